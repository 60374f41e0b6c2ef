// The demo's input assets: actions, the keyboard-and-mouse and gamepad contexts, and the input configuration.
#include "Content/ContentRegistry.h"
#include "DemoAssetPaths.h"
#include "Framework/InputConfig.h"
#include "InputAction.h"
#include "InputCoreTypes.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"
#include "InputTriggers.h"
#include "UObject/Package.h"

namespace
{
	struct FActionAsset
	{
		// Only the pointer is kept, also in the copies that the factories hold, so a name has to
		// be a string literal or something else that lives as long as the program.
		const TCHAR* Name;
		EInputActionValueType ValueType;
		/** Acts once per press: the character's jump is bound on Triggered, which a held key fires every frame. */
		bool bOncePerPress = false;
	};

	// Each name given to LoadAction below needs a row here, because these rows are what the action
	// factories are registered from.
	const FActionAsset GActions[] = {
		{TEXT("IA_Move"), EInputActionValueType::Axis2D},
		{TEXT("IA_Jump"), EInputActionValueType::Boolean, true},
		{TEXT("IA_Look"), EInputActionValueType::Axis2D},
		{TEXT("IA_AttackUse"), EInputActionValueType::Boolean},
		{TEXT("IA_Pause"), EInputActionValueType::Boolean},
		{TEXT("IA_RadialMenu"), EInputActionValueType::Boolean},
		{TEXT("IA_UsePotion"), EInputActionValueType::Boolean},
		{TEXT("IA_EquipWeapon"), EInputActionValueType::Boolean},
		{TEXT("IA_NameHero"), EInputActionValueType::Boolean},
	};

	// IA_Jump becomes the input directory followed by IA_Jump.IA_Jump, package first and object
	// second. Nothing adds a slash, so DEMO_INPUT_DIR has to end with one.
	FString AssetPath(const TCHAR* Name)
	{
		return FString(TEXT(DEMO_INPUT_DIR)) + Name + TEXT(".") + Name;
	}

	// The package gets the part of AssetPath before the dot and the object the part after it, so
	// the new object sits at the path its factory was registered for.
	template<class T>
	T* NewAsset(const TCHAR* Name)
	{
		return NewObject<T>(CreatePackage(*(FString(TEXT(DEMO_INPUT_DIR)) + Name)), T::StaticClass(), FName(Name), RF_Public);
	}

	// Loads the action instead of making one, so the contexts and the configuration share a single
	// object. Enhanced input matches keys to bindings by that object, and a second copy with the
	// same name would not respond.
	UInputAction* LoadAction(const TCHAR* Name)
	{
		return LoadObject<UInputAction>(nullptr, *AssetPath(Name));
	}

	enum class EDemoModifiers : uint8
	{
		None,
		Forward,  // a key on an axis action pushes Y, not X
		Backward, // Y, negated
	};

	struct FKeyBinding
	{
		const TCHAR* Action;
		FKey Key;
		EDemoModifiers Modifiers = EDemoModifiers::None;
	};

	void AddModifiers(UInputMappingContext* Context, FEnhancedActionKeyMapping& Mapping, EDemoModifiers Modifiers)
	{
		if (Modifiers == EDemoModifiers::None)
		{
			return;
		}
		// A pressed key yields (1, 0, 0). The swizzle's default order swaps X and Y, giving (0, 1,
		// 0) for W, and the negation that follows makes it (0, -1, 0) for S.
		Mapping.Modifiers.Add(NewObject<UInputModifierSwizzleAxis>(Context));
		if (Modifiers == EDemoModifiers::Backward)
		{
			Mapping.Modifiers.Add(NewObject<UInputModifierNegate>(Context));
		}
	}

	UInputMappingContext* MakeContext(const TCHAR* Name, std::initializer_list<FKeyBinding> Bindings)
	{
		UInputMappingContext* Context = NewAsset<UInputMappingContext>(Name);
		for (const FKeyBinding& Binding : Bindings)
		{
			// MapKey returns a reference into the context's own list of mappings, so the modifiers
			// land in the stored mapping. The reference must be used before the next MapKey call,
			// which may move the list as it grows.
			AddModifiers(Context, Context->MapKey(LoadAction(Binding.Action), Binding.Key), Binding.Modifiers);
		}
		return Context;
	}

	struct FDemoInputAssets
	{
		FDemoInputAssets()
		{
			FContentRegistry& Registry = FContentRegistry::Get();
			for (const FActionAsset& Action : GActions)
			{
				// The lambda copies its row, so it does not depend on the loop variable when it
				// runs later.
				Registry.RegisterFactory(FSoftObjectPath(AssetPath(Action.Name)), [Action]() -> UObject*
				{
					UInputAction* Asset = NewAsset<UInputAction>(Action.Name);
					Asset->ValueType = Action.ValueType;
					if (Action.bOncePerPress)
					{
						Asset->Triggers.Add(NewObject<UInputTriggerPressed>(Asset));
					}
					return Asset;
				});
			}
			Registry.RegisterFactory(FSoftObjectPath(DEMO_PATH_IMC_KBM), []() -> UObject*
			{
				// Mouse2D delivers both axes at once and needs no modifier, unlike the single keys
				// W and S. No key is mapped to sideways movement.
				return MakeContext(TEXT("IMC_KeyboardMouse"), {
					{TEXT("IA_Look"), EKeys::Mouse2D},
					{TEXT("IA_Move"), EKeys::W, EDemoModifiers::Forward},
					{TEXT("IA_Move"), EKeys::S, EDemoModifiers::Backward},
					{TEXT("IA_Jump"), EKeys::SpaceBar},
					{TEXT("IA_AttackUse"), EKeys::LeftMouseButton},
					{TEXT("IA_Pause"), EKeys::Escape},
					{TEXT("IA_RadialMenu"), EKeys::Tab},
					{TEXT("IA_UsePotion"), EKeys::Q},
					{TEXT("IA_EquipWeapon"), EKeys::One},
					{TEXT("IA_NameHero"), EKeys::N},
				});
			});
			Registry.RegisterFactory(FSoftObjectPath(DEMO_PATH_IMC_GAMEPAD), []() -> UObject*
			{
				// Both sticks already deliver X and Y, so no binding here has a modifier.
				// Equipping and naming the hero have no gamepad button.
				return MakeContext(TEXT("IMC_Gamepad"), {
					{TEXT("IA_Look"), EKeys::Gamepad_Right2D},
					{TEXT("IA_Move"), EKeys::Gamepad_Left2D},
					{TEXT("IA_Jump"), EKeys::Gamepad_FaceButton_Bottom},
					{TEXT("IA_AttackUse"), EKeys::Gamepad_FaceButton_Right},
					{TEXT("IA_Pause"), EKeys::Gamepad_Special_Right},
					{TEXT("IA_RadialMenu"), EKeys::Gamepad_LeftShoulder},
					{TEXT("IA_UsePotion"), EKeys::Gamepad_FaceButton_Top},
				});
			});
			Registry.RegisterFactory(FSoftObjectPath(DEMO_PATH_INPUT_CONFIG), []() -> UObject*
			{
				// Holds seven of the nine actions. IA_EquipWeapon and IA_NameHero have no field
				// set here; the hero's equip key and the name box load their actions themselves
				// and bind them directly.
				UInputConfig* Config = NewAsset<UInputConfig>(TEXT("DA_InputConfig"));
				Config->MoveInputAction = LoadAction(TEXT("IA_Move"));
				Config->JumpInputAction = LoadAction(TEXT("IA_Jump"));
				Config->LookInputAction = LoadAction(TEXT("IA_Look"));
				Config->AttackUseInputAction = LoadAction(TEXT("IA_AttackUse"));
				Config->PauseInputAction = LoadAction(TEXT("IA_Pause"));
				Config->ShowRadialMenuInputAction = LoadAction(TEXT("IA_RadialMenu"));
				Config->UsePotionInputAction = LoadAction(TEXT("IA_UsePotion"));
				return Config;
			});
		}
	};

	const FDemoInputAssets GDemoInputAssets;
}

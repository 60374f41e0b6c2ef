#pragma once

#include "CoreMinimal.h"
#include "ClimbHandlerBase.h"
#include "ClimbingComponent.h"
#include "Components/CapsuleComponent.h"
#include "Content/ContentClassBuilder.h"
#include "Content/PropertyValue.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using FClimbLines = std::vector<std::string>;

/* The enum value is used directly as the index, so the table has to follow the order of the
   enumerators and covers values 0 to 6. A new climbing type needs its name here at the same
   position. */
inline const char* ClimbingTypeName(EClimbingType Type)
{
	static const char* const Names[] = {"None", "ClimbUp", "Obstacle", "FreeClimb", "SnuggleClimb", "ShimmyClimb", "Ladder"};
	return Names[static_cast<uint8>(Type)];
}

/**
 * A playing standalone game with the project's input config and its first player's controller, content classes of the
 * climbing component and of a handler that log what they are told, a witness logging the component's broadcasts, and
 * helpers that reach protected fields by their reflected names, as content does.
 */
class FClimbingTest : public ::testing::Test
{
protected:
	/* One step of Tick, in seconds: Tick(30) advances the world by half a second. */
	static constexpr float FrameSeconds = 1.f / 60.f;

	/* The order matters: the paths are set before the config system starts, and the player exists
	   before play begins. A failed ASSERT leaves SetUp at once; the test body is then skipped, but
	   TearDown still runs. */
	void SetUp() override
	{
		FPaths::SetProjectDirForTesting(UTF8_TO_TCHAR(TALVENOR_PROJECT_DIR));
		FPaths::SetProjectSavedDirForTesting(UTF8_TO_TCHAR((::testing::TempDir() + "ClimbingSystemTests/Saved/").c_str()));
		FConfigCacheIni::InitializeConfigSystem();
		GameInstance = NewObject<UGameInstance>();
		GameInstance->InitializeStandalone();
		World = GameInstance->GetWorld();
		ASSERT_TRUE(World && World->SetGameMode(FURL()));
		/* With no default pawn the player's controller starts without a character, so the
		   characters in the world are the ones a test spawns. */
		World->GetAuthGameMode()->DefaultPawnClass = nullptr;
		FString Error;
		PlayerController = World->SpawnPlayActor(GameInstance->GetFirstGamePlayer(), Error);
		ASSERT_NE(PlayerController, nullptr) << TCHAR_TO_UTF8(*Error);
		World->BeginPlay();
		/* The cast gives null unless the player input object is the enhanced one, which would make
		   the mapping context below pointless. */
		PlayerInput = Cast<UEnhancedPlayerInput>(PlayerController->PlayerInput);
		ASSERT_NE(PlayerInput, nullptr);

		Move = NewObject<UInputAction>(GetTransientPackage(), FName(TEXT("IA_Move")));
		/* A two-axis value lets the stick's X and Y arrive together as one vector; the jump action
		   keeps its default type. */
		Move->ValueType = EInputActionValueType::Axis2D;
		Jump = NewObject<UInputAction>(GetTransientPackage(), FName(TEXT("IA_Jump")));
		UInputMappingContext* Context = NewObject<UInputMappingContext>();
		Context->MapKey(Move, EKeys::Gamepad_Left2D);
		Context->MapKey(Jump, EKeys::SpaceBar);
		/* The subsystem belongs to the local player, so this can only follow the creation of the
		   game instance and its first player. */
		ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(GameInstance->GetFirstGamePlayer())->AddMappingContext(Context, 0);
		/* Stays last: a failed ASSERT in there returns from that function only, and anything after
		   this call would still run. */
		BuildContentClasses();
	}

	/* Takes things down in reverse: the game first, then its world, and the object system once
	   nothing needs its objects any more. The path overrides are static state and would otherwise
	   carry over into the next test. */
	void TearDown() override
	{
		GameInstance->Shutdown();
		World->CleanupWorld();
		UE::CoreUObject::ShutdownObjectSystem();
		FPaths::SetProjectDirForTesting(FString());
		FPaths::SetProjectSavedDirForTesting(FString());
	}

	/* The accessors returning references expose the component's own storage, so assigning through
	   them changes its state without running any of its logic. The type given has to match the
	   type of the property with that name. */
	static EClimbingType& CurrentType(UClimbingComponent* Climbing) { return PropertyValue<EClimbingType>(Climbing, TEXT("CurrentClimbingType")); }
	static UClimbHandlerBase*& CurrentHandler(UClimbingComponent* Climbing) { return PropertyValue<UClimbHandlerBase*>(Climbing, TEXT("CurrentClimbHandler")); }
	static TMap<EClimbingType, UClimbHandlerBase*>& Handlers(UClimbingComponent* Climbing) { return PropertyValue<TMap<EClimbingType, UClimbHandlerBase*>>(Climbing, TEXT("ClimbHandlers")); }
	static TSet<EClimbingType>& HandleMoveTypes(UClimbingComponent* Climbing) { return PropertyValue<TSet<EClimbingType>>(Climbing, TEXT("HandleMoveClimbingTypes")); }
	static FClimbimgInputConfig& InputConfig(UClimbingComponent* Climbing) { return PropertyValue<FClimbimgInputConfig>(Climbing, TEXT("ClimbimgInputConfig")); }
	static ACharacter* OwnerCharacter(UClimbingComponent* Climbing) { return PropertyValue<TObjectPtr<ACharacter>>(Climbing, TEXT("OwnerCharacter")); }
	static EMovementMode Mode(ACharacter* Character) { return Character->GetCharacterMovement()->MovementMode; }

	/** A protected reflected function without parameters, called as content calls it. */
	static bool CallBool(UObject* Object, const TCHAR* Function)
	{
		/* The function's parameter block consists of its return value alone, so the address of one
		   bool serves as the whole block and receives the result. */
		bool bResult = false;
		Object->ProcessEvent(Object->FindFunction(FName(Function)), &bResult);
		return bResult;
	}
	static void CallWithDelta(UObject* Object, const TCHAR* Function, float DeltaTime)
	{
		/* The block here is a single float, and the by-value parameter already is one. */
		Object->ProcessEvent(Object->FindFunction(FName(Function)), &DeltaTime);
	}

	/* Empties the vector in place instead of replacing it, so the content lambdas that share it go
	   on writing to the same log. */
	FClimbLines TakeLog() { return std::exchange(*Log, {}); }
	void Note(const std::string& Line) { Log->push_back(Line); }
	static std::string Name(const UObject* Object) { return Object ? std::string(TCHAR_TO_UTF8(*Object->GetName())) : "null"; }

	/** A character standing nowhere in particular; its movement runs even while nobody possesses it. */
	ACharacter* SpawnCharacter(FVector Location = FVector::ZeroVector)
	{
		ACharacter* Character = World->SpawnActor<ACharacter>(Location, FRotator::ZeroRotator);
		/* Character movement is otherwise not simulated for a character without a controller. */
		Character->GetCharacterMovement()->bRunPhysicsWithNoController = true;
		return Character;
	}

	/** The content component, set up before it registers, so that its begin-play sees the setup; logs its broadcasts. */
	UClimbingComponent* AddClimbing(AActor* Owner, const std::function<void(UClimbingComponent*)>& Setup = {})
	{
		UClimbingComponent* Climbing = NewObject<UClimbingComponent>(Owner, ClimbingClass, FName(TEXT("Climbing")));
		/* These defaults come before Setup, so a test's callback can still change the speeds or
		   the actions. */
		Climbing->RotationSmoothSpeed = 0.f;
		Climbing->LocationSmoothSpeed = 0.f;
		InputConfig(Climbing).MoveInputAction = Move;
		InputConfig(Climbing).JumpInputAction = Jump;
		if (Setup)
		{
			Setup(Climbing);
		}
		/* Bound ahead of registration, so that a broadcast made during begin-play is logged too. */
		BindWitness(Climbing->OnClimbingTypeChanged, TEXT("TypeChanged"));
		BindWitness(Climbing->OnSmoothLocationFinished, TEXT("LocationFinished"));
		BindWitness(Climbing->OnSmoothRotationFinished, TEXT("RotationFinished"));
		Owner->AddInstanceComponent(Climbing);
		Climbing->RegisterComponent();
		return Climbing;
	}

	/** A logging handler of the content class (or of Class), stored under Type. */
	template<class T = UClimbHandlerBase>
	T* AddHandler(UClimbingComponent* Climbing, EClimbingType Type, const TCHAR* HandlerName, UClass* Class = nullptr)
	{
		/* The component is the handler's outer. The default class derives from UClimbHandlerBase
		   only, so a caller asking for a more derived T has to pass a matching Class. Adding under
		   a type already present replaces the earlier handler. */
		T* Handler = NewObject<T>(Climbing, Class ? Class : HandlerClass.Get(), FName(HandlerName));
		Handlers(Climbing).Add(Type, Handler);
		return Handler;
	}

	/* The player input collects key events and evaluates them when the controller ticks, so a
	   press has no effect on actions until the next Tick. */
	void Press(const FKey& Key) { PlayerInput->InputKey(FInputKeyParams(Key, IE_Pressed, FVector(1.0, 0.0, 0.0))); }
	void Release(const FKey& Key) { PlayerInput->InputKey(FInputKeyParams(Key, IE_Released, FVector::ZeroVector)); }
	void Stick(const FVector2D& Value) { PlayerInput->InputKey(FInputKeyParams(EKeys::Gamepad_Left2D, IE_Axis, FVector(Value.X, Value.Y, 0.0))); }
	void Tick(int32 Frames = 1)
	{
		for (; Frames > 0; --Frames)
		{
			World->Tick(LEVELTICK_All, FrameSeconds);
		}
	}

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	APlayerController* PlayerController = nullptr;
	UEnhancedPlayerInput* PlayerInput = nullptr;
	UInputAction* Move = nullptr;
	UInputAction* Jump = nullptr;
	/* Owned jointly with the lambdas of the content classes, so the vector lives as long as any of
	   them. */
	std::shared_ptr<FClimbLines> Log = std::make_shared<FClimbLines>();
	UClass* ClimbingClass = nullptr;
	TSubclassOf<UClimbHandlerBase> HandlerClass;

private:
	/* Binds by function name, so the name has to be one that BuildContentClasses gave to the
	   witness class. */
	void BindWitness(FMulticastScriptDelegate& Delegate, const TCHAR* Function)
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Witness, FName(Function));
		Delegate.Add(Binding);
	}

	void BuildContentClasses()
	{
		/* The lambdas capture this copy and not the fixture, so they don't depend on the fixture's
		   lifetime. */
		const std::shared_ptr<FClimbLines> Lines = Log;
		/* The disable event records the movement mode at the moment it runs, which shows whether
		   walking was already restored by then. */
		ClimbingClass = FContentClassBuilder(TEXT("/Game/Tests/BP_Climbing"), UClimbingComponent::StaticClass())
			.Override(TEXT("ReceiveEnableClimbingMode"), [Lines](UClimbingComponent*, EClimbingType Type) { Lines->push_back(std::string("ReceiveEnable ") + ClimbingTypeName(Type)); })
			.Override(TEXT("ReceiveDisableClimbingMode"), [Lines](UClimbingComponent* Self) { Lines->push_back(std::string("ReceiveDisable, mode ") + (Mode(OwnerCharacter(Self)) == MOVE_Walking ? "walking" : "other")); })
			.Override(TEXT("ReceiveHandleMovement"), [Lines](UClimbingComponent*, FVector2D Vector) { Lines->push_back("ReceiveHandleMovement " + std::string(TCHAR_TO_UTF8(*Vector.ToString()))); })
			.Build();
		/* Makes one logging callback per event. It keeps only the pointer What, which is fine for
		   string literals. */
		const auto LogHandler = [Lines](const char* What) { return [Lines, What](UClimbHandlerBase* Self) { Lines->push_back(Name(Self) + " " + What); }; };
		HandlerClass = FContentClassBuilder(TEXT("/Game/Tests/BP_Handler"), UClimbHandlerBase::StaticClass())
			.Override(TEXT("ReceiveInit"), LogHandler("Init"))
			.Override(TEXT("ReceiveEndClimb"), LogHandler("EndClimb"))
			.Override(TEXT("ReceiveHandleMovement"), [Lines](UClimbHandlerBase* Self, FVector2D Vector) { Lines->push_back(Name(Self) + " HandleMovement " + TCHAR_TO_UTF8(*Vector.ToString())); })
			.Build();
		/* Each function takes the signature of the delegate it listens to, so the broadcast's
		   parameters fit it. */
		UClass* WitnessClass = FContentClassBuilder(TEXT("/Game/Tests/BP_ClimbWitness"), UObject::StaticClass())
			.Function(TEXT("TypeChanged"), FClimbingTypeChanged::GetDelegateSignature(), [Lines](UObject*, EClimbingType Type) { Lines->push_back(std::string("TypeChanged ") + ClimbingTypeName(Type)); })
			.Function(TEXT("LocationFinished"), FSmoothLocationFinished::GetDelegateSignature(), [Lines](UObject*) { Lines->push_back("LocationFinished"); })
			.Function(TEXT("RotationFinished"), FSmoothRotationFinished::GetDelegateSignature(), [Lines](UObject*) { Lines->push_back("RotationFinished"); })
			.Build();
		ASSERT_NE(ClimbingClass, nullptr);
		ASSERT_NE(HandlerClass.Get(), nullptr);
		ASSERT_NE(WitnessClass, nullptr);
		Witness = NewObject<UObject>(GetTransientPackage(), WitnessClass, FName(TEXT("Witness")));
	}

	UObject* Witness = nullptr;
};

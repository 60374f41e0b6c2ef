#pragma once

#include "CoreMinimal.h"
#include "UObject/CodeGen.h"
#include "UObject/UnrealType.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/ScriptInterface.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "Misc/DateTime.h"
#include "Containers/EnumAsByte.h"

#include <string_view>
#include <type_traits>

namespace UE::CodeGen
{
	namespace Private
	{
		template<class T>
		inline constexpr bool TAlwaysFalse = false;

		/**
		 * The C++ name of T ("UAnimMontage") without needing its definition: object properties are often
		 * registered where their class is only forward-declared.
		 */
		template<class T>
		constexpr std::string_view GetTypeName()
		{
			constexpr std::string_view Function = __PRETTY_FUNCTION__;
			constexpr std::string_view Marker = "T = ";
			constexpr size_t Start = Function.find(Marker) + Marker.size();
			constexpr std::string_view Name = Function.substr(Start, Function.find_first_of(";]", Start) - Start);
			constexpr size_t LastScope = Name.rfind("::");
			return LastScope == std::string_view::npos ? Name : Name.substr(LastScope + 2);
		}

		/** Inner properties of an Instanced container are instanced too. */
		inline constexpr EPropertyFlags InnerPropagatedFlags = CPF_InstancedReference | CPF_ExportObject | CPF_PersistentInstance;

		inline EPropertyFlags GetContainerFlags(EPropertyFlags Flags)
		{
			return EnumHasAnyFlags(Flags, CPF_InstancedReference) ? Flags | CPF_ContainsInstancedReference : Flags;
		}

		template<class T>
		concept CHasStaticStruct = requires { { T::StaticStruct() } -> std::convertible_to<UScriptStruct*>; };

		/** The engine's structs that the header tool never sees, registered by hand (TBaseStructure). */
		template<class T>
		concept CIsCoreStruct = std::is_same_v<T, FVector> || std::is_same_v<T, FVector2D> || std::is_same_v<T, FVector2f>
			|| std::is_same_v<T, FRotator> || std::is_same_v<T, FQuat> || std::is_same_v<T, FTransform>
			|| std::is_same_v<T, FLinearColor> || std::is_same_v<T, FColor> || std::is_same_v<T, FIntPoint>
			|| std::is_same_v<T, FGuid> || std::is_same_v<T, FDateTime> || std::is_base_of_v<FSoftObjectPath, T>;

		template<class T>
		UScriptStruct* GetStaticStruct()
		{
			if constexpr (CHasStaticStruct<T>)
			{
				return T::StaticStruct();
			}
			else
			{
				// FSoftClassPath is an FSoftObjectPath with a promise about what it names.
				return TBaseStructure<std::conditional_t<std::is_base_of_v<FSoftObjectPath, T>, FSoftObjectPath, T>>::Get();
			}
		}

		template<class T>
		concept CIsMulticastDelegate = std::is_base_of_v<FMulticastScriptDelegate, T> && requires { T::GetDelegateSignature(); };

		template<class T>
		concept CIsDelegate = std::is_base_of_v<FScriptDelegate, T> && requires { T::GetDelegateSignature(); };
	}

	/** The property class for C++ type T; every reflectable type has a specialisation. */
	template<class T>
	struct TPropertyFactory
	{
		static_assert(Private::TAlwaysFalse<T>,
			"This type cannot be a UPROPERTY: use bool, an integer, float, double, FName, FString, FText, a UENUM, "
			"a USTRUCT, a UObject pointer or wrapper (TObjectPtr, TSubclassOf, TSoftObjectPtr, TSoftClassPtr, "
			"TWeakObjectPtr, TScriptInterface), a dynamic delegate, or a TArray/TSet/TMap of those.");
	};

	/** Creates the property of a member or container element of type T. */
	template<class T>
	FProperty* NewProperty(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
	{
		return TPropertyFactory<T>::Create(Owner, Name, Offset, Flags);
	}

	template<class TProperty>
	struct TSimplePropertyFactory
	{
		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			return new TProperty(Owner, Name, Offset, Flags);
		}
	};

	template<> struct TPropertyFactory<bool> : TSimplePropertyFactory<FBoolProperty> {};
	template<> struct TPropertyFactory<int8> : TSimplePropertyFactory<FInt8Property> {};
	template<> struct TPropertyFactory<int16> : TSimplePropertyFactory<FInt16Property> {};
	template<> struct TPropertyFactory<int32> : TSimplePropertyFactory<FIntProperty> {};
	template<> struct TPropertyFactory<int64> : TSimplePropertyFactory<FInt64Property> {};
	template<> struct TPropertyFactory<uint8> : TSimplePropertyFactory<FByteProperty> {};
	template<> struct TPropertyFactory<uint16> : TSimplePropertyFactory<FUInt16Property> {};
	template<> struct TPropertyFactory<uint32> : TSimplePropertyFactory<FUInt32Property> {};
	template<> struct TPropertyFactory<uint64> : TSimplePropertyFactory<FUInt64Property> {};
	template<> struct TPropertyFactory<float> : TSimplePropertyFactory<FFloatProperty> {};
	template<> struct TPropertyFactory<double> : TSimplePropertyFactory<FDoubleProperty> {};
	template<> struct TPropertyFactory<FName> : TSimplePropertyFactory<FNameProperty> {};
	template<> struct TPropertyFactory<FString> : TSimplePropertyFactory<FStrProperty> {};
	template<> struct TPropertyFactory<FText> : TSimplePropertyFactory<FTextProperty> {};

	template<class E>
		requires std::is_enum_v<E>
	struct TPropertyFactory<E>
	{
		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			using FUnderlying = std::underlying_type_t<E>;
			static_assert(std::is_integral_v<FUnderlying> && !std::is_same_v<FUnderlying, bool>, "A UENUM needs an integer underlying type.");
			FEnumProperty* Property = new FEnumProperty(Owner, Name, Offset, Flags, GetValueOps<E>(), &StaticEnum<E>);
			Property->AddCppProperty(static_cast<FNumericProperty*>(NewProperty<FUnderlying>(Property, Name, 0, CPF_None)));
			return Property;
		}
	};

	template<class E>
	struct TPropertyFactory<TEnumAsByte<E>>
	{
		static_assert(sizeof(TEnumAsByte<E>) == 1 && std::is_trivially_copyable_v<TEnumAsByte<E>>, "TEnumAsByte is stored as one byte.");

		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			return new FByteProperty(Owner, Name, Offset, Flags, &StaticEnum<E>);
		}
	};

	template<class T>
		requires(Private::CHasStaticStruct<T> || Private::CIsCoreStruct<T>)
	struct TPropertyFactory<T>
	{
		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			return new FStructProperty(Owner, Name, Offset, Flags, GetValueOps<T>(), &Private::GetStaticStruct<T>, GetNativeText());
		}

		static const FStructNativeText* GetNativeText()
		{
			if constexpr (std::is_base_of_v<FSoftObjectPath, T>)
			{
				static_assert(sizeof(T) == sizeof(FSoftObjectPath), "Soft path structs are read as FSoftObjectPath.");
				return &GetSoftObjectPathText();
			}
			else
			{
				return nullptr;
			}
		}
	};

	/** UClass references get a class property, whose meta class is UObject. */
	template<class T>
	FProperty* NewObjectProperty(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags, bool bObjectPtr)
	{
		if constexpr (std::is_same_v<T, UClass>)
		{
			return new FClassProperty(Owner, Name, Offset, Flags, Private::GetTypeName<UObject>(), bObjectPtr);
		}
		else
		{
			return new FObjectProperty(Owner, Name, Offset, Flags, Private::GetTypeName<T>(), bObjectPtr);
		}
	}

	template<class T>
	struct TPropertyFactory<T*>
	{
		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			return NewObjectProperty<std::remove_cv_t<T>>(Owner, Name, Offset, Flags, /*bObjectPtr*/ false);
		}
	};

	template<class T>
	struct TPropertyFactory<TObjectPtr<T>>
	{
		static_assert(sizeof(TObjectPtr<T>) == sizeof(UObject*), "TObjectPtr is stored as one pointer.");

		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			return NewObjectProperty<std::remove_cv_t<T>>(Owner, Name, Offset, Flags, /*bObjectPtr*/ true);
		}
	};

	template<class T>
	struct TPropertyFactory<TSubclassOf<T>>
	{
		static_assert(sizeof(TSubclassOf<T>) == sizeof(UClass*), "TSubclassOf is stored as one pointer.");

		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			return new FClassProperty(Owner, Name, Offset, Flags | CPF_UObjectWrapper, Private::GetTypeName<T>(), /*bObjectPtr*/ false);
		}
	};

	template<class T, class TWeakObjectPtrBase>
	struct TPropertyFactory<TWeakObjectPtr<T, TWeakObjectPtrBase>>
	{
		using FValue = TWeakObjectPtr<T, TWeakObjectPtrBase>;
		// The value is reached through its untyped base, so a forward-declared T is enough to register it;
		// the property checks the class of what is set.
		static_assert(sizeof(FValue) == sizeof(TWeakObjectPtrBase), "TWeakObjectPtr is stored as its base.");

		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			const FObjectValueAccessors Accessors{
				[](const void* Value) -> UObject* { return static_cast<const TWeakObjectPtrBase*>(Value)->Get(); },
				[](void* Value, UObject* Object) { *static_cast<TWeakObjectPtrBase*>(Value) = Object; }};
			return new FWeakObjectProperty(Owner, Name, Offset, Flags, GetValueOps<FValue>(), Private::GetTypeName<T>(), Accessors);
		}
	};

	template<class T>
	struct TPropertyFactory<TSoftObjectPtr<T>>
	{
		using FValue = TSoftObjectPtr<T>;

		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			const FSoftPathAccessors Accessors{
				[](const void* Value) { return static_cast<const FValue*>(Value)->ToSoftObjectPath(); },
				[](void* Value, const FSoftObjectPath& Path) { *static_cast<FValue*>(Value) = FValue(Path); }};
			return new FSoftObjectProperty(Owner, Name, Offset, Flags, GetValueOps<FValue>(), Private::GetTypeName<T>(), Accessors);
		}
	};

	template<class T>
	struct TPropertyFactory<TSoftClassPtr<T>>
	{
		using FValue = TSoftClassPtr<T>;

		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			const FSoftPathAccessors Accessors{
				[](const void* Value) { return static_cast<const FValue*>(Value)->ToSoftObjectPath(); },
				[](void* Value, const FSoftObjectPath& Path) { *static_cast<FValue*>(Value) = FValue(Path); }};
			return new FSoftClassProperty(Owner, Name, Offset, Flags | CPF_UObjectWrapper, GetValueOps<FValue>(), Private::GetTypeName<T>(), Accessors);
		}
	};

	template<class I>
	struct TPropertyFactory<TScriptInterface<I>>
	{
		using FValue = TScriptInterface<I>;

		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			const FObjectValueAccessors Accessors{
				[](const void* Value) -> UObject* { return static_cast<const FValue*>(Value)->GetObject(); },
				[](void* Value, UObject* Object) { *static_cast<FValue*>(Value) = FValue(Object); }};
			return new FInterfaceProperty(Owner, Name, Offset, Flags | CPF_UObjectWrapper, GetValueOps<FValue>(), Private::GetTypeName<I>(), Accessors);
		}
	};

	template<class X>
	struct TPropertyFactory<TArray<X>>
	{
		using FValue = TArray<X>;

		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			static const FScriptArrayOps Ops{
				[](const void* Array) -> int32 { return static_cast<const FValue*>(Array)->Num(); },
				[](void* Array, int32 Index) -> void* { return &(*static_cast<FValue*>(Array))[Index]; },
				[](void* Array) -> void* {
					FValue& Typed = *static_cast<FValue*>(Array);
					return &Typed[Typed.AddDefaulted()];
				},
				[](void* Array) { static_cast<FValue*>(Array)->Empty(); }};
			FArrayProperty* Property = new FArrayProperty(Owner, Name, Offset, Private::GetContainerFlags(Flags), GetValueOps<FValue, false>(), Ops);
			Property->AddCppProperty(NewProperty<X>(Property, Name, 0, Flags & Private::InnerPropagatedFlags));
			return Property;
		}
	};

	template<class X>
	struct TPropertyFactory<TSet<X>>
	{
		using FValue = TSet<X>;

		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			static const FScriptSetOps Ops{
				[](const void* Set) -> int32 { return static_cast<const FValue*>(Set)->Num(); },
				[](const void* Set, TFunctionRef<void(const void*)> Visitor) {
					for (const X& Element : *static_cast<const FValue*>(Set))
					{
						Visitor(&Element);
					}
				},
				[](const void* Set, const void* Element) -> bool { return static_cast<const FValue*>(Set)->Contains(*static_cast<const X*>(Element)); },
				[](void* Set, void* Element) { static_cast<FValue*>(Set)->Add(MoveTemp(*static_cast<X*>(Element))); },
				[](void* Set) { static_cast<FValue*>(Set)->Empty(); }};
			FSetProperty* Property = new FSetProperty(Owner, Name, Offset, Private::GetContainerFlags(Flags), GetValueOps<FValue, false>(), Ops);
			Property->AddCppProperty(NewProperty<X>(Property, Name, 0, Flags & Private::InnerPropagatedFlags));
			return Property;
		}
	};

	template<class K, class V>
	struct TPropertyFactory<TMap<K, V>>
	{
		using FValue = TMap<K, V>;

		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			static const FScriptMapOps Ops{
				[](const void* Map) -> int32 { return static_cast<const FValue*>(Map)->Num(); },
				[](void* Map, TFunctionRef<void(const void*, void*)> Visitor) {
					for (auto& Pair : *static_cast<FValue*>(Map))
					{
						Visitor(&Pair.Key, &Pair.Value);
					}
				},
				[](void* Map, const void* Key) -> void* { return static_cast<FValue*>(Map)->Find(*static_cast<const K*>(Key)); },
				[](void* Map, void* Key, void* Value) { static_cast<FValue*>(Map)->Add(MoveTemp(*static_cast<K*>(Key)), MoveTemp(*static_cast<V*>(Value))); },
				[](void* Map) { static_cast<FValue*>(Map)->Empty(); }};
			FMapProperty* Property = new FMapProperty(Owner, Name, Offset, Private::GetContainerFlags(Flags), GetValueOps<FValue, false>(), Ops);
			Property->AddCppProperty(NewProperty<K>(Property, FName(Name.ToString() + TEXT("_Key")), 0, CPF_None));
			Property->AddCppProperty(NewProperty<V>(Property, Name, 0, Flags & Private::InnerPropagatedFlags));
			return Property;
		}
	};

	template<class T>
		requires Private::CIsDelegate<T>
	struct TPropertyFactory<T>
	{
		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			return new FDelegateProperty(Owner, Name, Offset, Flags, GetValueOps<T>(), &T::GetDelegateSignature,
				[](void* Value) -> FScriptDelegate* { return static_cast<T*>(Value); });
		}
	};

	template<class T>
		requires Private::CIsMulticastDelegate<T>
	struct TPropertyFactory<T>
	{
		static FProperty* Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
		{
			return new FMulticastInlineDelegateProperty(Owner, Name, Offset, Flags, GetValueOps<T>(), &T::GetDelegateSignature);
		}
	};

	/** Registers the reflected member (or function parameter) described by Params on Owner. */
	template<class T>
	FProperty* AddProperty(UStruct* Owner, const FPropertyParams& Params)
	{
		FProperty* Property = NewProperty<T>(Owner, FName(Params.Name), int32(Params.Offset), Params.Flags);
		Property->SetAccessors(Params.SetterFunc, Params.GetterFunc);
		for (const FMetaDataPair& Pair : Params.MetaData)
		{
			Property->SetMetaData(FName(Pair.Name), FString(Pair.Value));
		}
		Owner->AddCppProperty(Property);
		return Property;
	}
}

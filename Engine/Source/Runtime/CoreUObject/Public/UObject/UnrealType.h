#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "UObject/Field.h"
#include "UObject/PropertyPortFlags.h"
#include "Serialization/Archive.h"
#include "Templates/Function.h"

#include <new>
#include <string>
#include <string_view>
#include <type_traits>

class FScriptDelegate;
class UObject;
class UClass;
class UEnum;
class UFunction;
class UScriptStruct;
struct FSoftObjectPath;

namespace UE::CodeGen
{
	/** The C++ operations of one property value type, generated where the property is registered. */
	struct FPropertyValueOps
	{
		int32 Size;
		int32 Alignment;
		void (*Construct)(void* Dest);
		void (*Destruct)(void* Dest);
		void (*Copy)(void* Dest, const void* Src);
		void (*Move)(void* Dest, void* Src);
		/** Null when the type has no operator==; the property then compares on its own. */
		bool (*Equals)(const void* A, const void* B);
		/** Null when the type has no GetTypeHash. */
		uint32 (*Hash)(const void* Value);
	};

	template<class T>
	concept CEqualityComparable = requires(const T& A, const T& B) { { A == B } -> std::convertible_to<bool>; };

	template<class T>
	concept CHashable = requires(const T& Value) { { GetTypeHash(Value) } -> std::convertible_to<uint32>; };

	/** bWithEquality is off for containers, whose operator== would demand it from every element type. */
	template<class T, bool bWithEquality = CEqualityComparable<T>>
	const FPropertyValueOps& GetValueOps()
	{
		static const FPropertyValueOps Ops{
			int32(sizeof(T)),
			int32(alignof(T)),
			[](void* Dest) { new (Dest) T(); },
			[](void* Dest) { static_cast<T*>(Dest)->~T(); },
			[](void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); },
			[](void* Dest, void* Src) { *static_cast<T*>(Dest) = MoveTemp(*static_cast<T*>(Src)); },
			[]() -> bool (*)(const void*, const void*) {
				if constexpr (bWithEquality)
				{
					return [](const void* A, const void* B) -> bool { return *static_cast<const T*>(A) == *static_cast<const T*>(B); };
				}
				else
				{
					return nullptr;
				}
			}(),
			[]() -> uint32 (*)(const void*) {
				if constexpr (CHashable<T>)
				{
					return [](const void* Value) -> uint32 { return GetTypeHash(*static_cast<const T*>(Value)); };
				}
				else
				{
					return nullptr;
				}
			}()};
		return Ops;
	}

	/** A reflected type a property refers to, fetched on first use so registration order never matters. */
	template<class T>
	class TLazyTypeRef
	{
	public:
		using FGetter = T* (*)();

		TLazyTypeRef(FGetter InGetter = nullptr) : Getter(InGetter) {}

		T* Get() const
		{
			if (!Cached && Getter)
			{
				Cached = Getter();
			}
			return Cached;
		}
		operator T*() const { return Get(); }
		T* operator->() const { return Get(); }

	private:
		FGetter Getter;
		mutable T* Cached = nullptr;
	};

	/** The native class whose C++ name ("UAnimMontage", "IInteractable" for an interface's U-class), null if none. */
	COREUOBJECT_API UClass* FindNativeClassByCppName(std::string_view CppName);

	/**
	 * A class a property refers to by its C++ name, found on first use: object properties are registered where
	 * their class may only be forward-declared.
	 */
	class FLazyClassRef
	{
	public:
		explicit FLazyClassRef(std::string_view InCppName) : CppName(InCppName) {}

		UClass* Get() const
		{
			if (!Cached)
			{
				Cached = FindNativeClassByCppName(CppName);
			}
			return Cached;
		}
		operator UClass*() const { return Get(); }
		UClass* operator->() const { return Get(); }
		FString GetCppName() const { return FString(std::string(CppName).c_str()); }

	private:
		std::string_view CppName;
		mutable UClass* Cached = nullptr;
	};

	/** Reads and writes the object held by a value type that is not a plain pointer (weak pointers, interfaces). */
	struct FObjectValueAccessors
	{
		UObject* (*Get)(const void* Value);
		void (*Set)(void* Value, UObject* Object);
	};

	struct FSoftPathAccessors
	{
		FSoftObjectPath (*Get)(const void* Value);
		void (*Set)(void* Value, const FSoftObjectPath& Path);
	};

	/** A struct whose text form is its own (soft paths are written as the path, not field by field). */
	struct FStructNativeText
	{
		void (*Export)(FString& ValueStr, const void* Value, int32 PortFlags);
		/** Returns the position past the text read, null when it is not a valid value. */
		const TCHAR* (*Import)(const TCHAR* Buffer, void* Value, int32 PortFlags);
		void (*Serialize)(FArchive& Ar, void* Value);
	};

	/** The text form of FSoftObjectPath and FSoftClassPath. */
	COREUOBJECT_API const FStructNativeText& GetSoftObjectPathText();

	/** Type-erased TArray<T>. Value ops (construct, copy...) come from FPropertyValueOps. */
	struct FScriptArrayOps
	{
		int32 (*Num)(const void* Array);
		void* (*GetElement)(void* Array, int32 Index);
		/** Appends a default element and returns it. */
		void* (*AddDefaulted)(void* Array);
		void (*Empty)(void* Array);
	};

	struct FScriptSetOps
	{
		int32 (*Num)(const void* Set);
		void (*ForEach)(const void* Set, TFunctionRef<void(const void* Element)> Visitor);
		bool (*Contains)(const void* Set, const void* Element);
		/** Moves Element in. */
		void (*Add)(void* Set, void* Element);
		void (*Empty)(void* Set);
	};

	struct FScriptMapOps
	{
		int32 (*Num)(const void* Map);
		/** Values are mutable, keys are not: changing a key would break the map's hashing. */
		void (*ForEachPair)(void* Map, TFunctionRef<void(const void* Key, void* Value)> Visitor);
		void* (*FindValue)(void* Map, const void* Key);
		/** Moves Key and Value in; an existing key gets the new value. */
		void (*Add)(void* Map, void* Key, void* Value);
		void (*Empty)(void* Map);
	};
}

class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField)

public:
	/** The generated wrappers of the native functions a property's Setter and Getter specifiers name. */
	using SetterFuncPtr = void (*)(void* Container, const void* InValue);
	using GetterFuncPtr = void (*)(const void* Container, void* OutValue);

	FProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps);

	int32 ArrayDim = 1;
	int32 ElementSize;
	EPropertyFlags PropertyFlags;
	/** Next property of the owner's PropertyLink chain (own properties first, then the super struct's). */
	FProperty* PropertyLinkNext = nullptr;

	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetSize() const { return ArrayDim * ElementSize; }
	int32 GetElementSize() const { return ElementSize; }
	int32 GetMinAlignment() const { return ValueOps.Alignment; }

	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return EnumHasAnyFlags(PropertyFlags, Flags); }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return EnumHasAllFlags(PropertyFlags, Flags); }
	void SetPropertyFlags(EPropertyFlags Flags) { PropertyFlags |= Flags; }
	void ClearPropertyFlags(EPropertyFlags Flags) { PropertyFlags &= ~Flags; }

	template<class ValueType>
	ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}
	template<class ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}

	bool HasSetter() const { return SetterFunc != nullptr; }
	bool HasGetter() const { return GetterFunc != nullptr; }
	bool HasSetterOrGetter() const { return HasSetter() || HasGetter(); }
	void SetAccessors(SetterFuncPtr InSetterFunc, GetterFuncPtr InGetterFunc)
	{
		SetterFunc = InSetterFunc;
		GetterFunc = InGetterFunc;
	}
	/** Writes the value through the native setter when there is one, else into the container's member. */
	void SetValue_InContainer(void* Container, const void* InValue) const;
	/** Reads the value through the native getter when there is one; OutValue is a constructed value of the type. */
	void GetValue_InContainer(const void* Container, void* OutValue) const;

	/** The C++ type as written in a header: "int32", "TArray<FString>", "TSubclassOf<UAttackBase>". */
	virtual FString GetCPPType() const = 0;
	bool SameType(const FProperty* Other) const;

	/** Constructs a value in uninitialized memory. */
	void InitializeValue(void* Dest) const { ValueOps.Construct(Dest); }
	void DestroyValue(void* Dest) const { ValueOps.Destruct(Dest); }
	void CopySingleValue(void* Dest, const void* Src) const { ValueOps.Copy(Dest, Src); }
	void CopyCompleteValue(void* Dest, const void* Src) const { ValueOps.Copy(Dest, Src); }
	void MoveValue(void* Dest, void* Src) const { ValueOps.Move(Dest, Src); }
	/** B may be null: A is then compared with a default-constructed value. */
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const;
	/** 0 for types without GetTypeHash (they lack CPF_HasGetValueTypeHash). */
	uint32 GetValueTypeHash(const void* Src) const { return ValueOps.Hash ? ValueOps.Hash(Src) : 0; }

	void InitializeValue_InContainer(void* Container) const { InitializeValue(ContainerPtrToValuePtr<void>(Container)); }
	void DestroyValue_InContainer(void* Container) const { DestroyValue(ContainerPtrToValuePtr<void>(Container)); }
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const
	{
		CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src));
	}
	void CopySingleValue_InContainer(void* Dest, const void* Src, int32 ArrayIndex = 0) const
	{
		CopySingleValue(ContainerPtrToValuePtr<void>(Dest, ArrayIndex), ContainerPtrToValuePtr<void>(Src, ArrayIndex));
	}
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const
	{
		return Identical(ContainerPtrToValuePtr<void>(A, ArrayIndex), B ? ContainerPtrToValuePtr<void>(B, ArrayIndex) : nullptr, PortFlags);
	}

	/** Appends the text form of PropertyValue; DefaultValue (may be null) lets structs write only what differs. */
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const = 0;
	/**
	 * Reads a value from text. Returns the position past what was read, or null when the text is not a valid value;
	 * the value is then left unchanged.
	 */
	const TCHAR* ImportText_Direct(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const;
	/** The container's value (and Delta's, when given) as the getter reads it, if there is one. */
	void ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	/** Like ImportText_Direct; the value read is written through the setter, if there is one. */
	const TCHAR* ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags) const;
	/**
	 * Import that may leave a partly written value behind on failure; struct and container imports call it on
	 * scratch values they only keep when the whole text was read.
	 */
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const = 0;

	/** Loading never reads past the archive's data: a bad stream sets the archive's error. */
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const = 0;

	/** Reports every stored object reference so callers can remap or instance it (set elements and map keys excepted). */
	virtual void VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const;
	virtual bool ContainsInstancedObjectProperty() const { return false; }

protected:
	/** Default: the type's operator==, else equal text forms. */
	virtual bool IdenticalValues(const void* A, const void* B) const;
	const UE::CodeGen::FPropertyValueOps& GetValueOps() const { return ValueOps; }

private:
	int32 Offset_Internal;
	const UE::CodeGen::FPropertyValueOps& ValueOps;
	SetterFuncPtr SetterFunc = nullptr;
	GetterFuncPtr GetterFunc = nullptr;
};

/** Owns a default-constructed value of a property's type, for scratch work. */
class COREUOBJECT_API FDefaultConstructedPropertyElement
{
public:
	explicit FDefaultConstructedPropertyElement(const FProperty* InProperty);
	~FDefaultConstructedPropertyElement();
	FDefaultConstructedPropertyElement(const FDefaultConstructedPropertyElement&) = delete;
	FDefaultConstructedPropertyElement& operator=(const FDefaultConstructedPropertyElement&) = delete;

	void* GetObjAddress() const { return Obj; }

private:
	const FProperty* Property;
	void* Obj;
};

/** Typed value access shared by the properties whose value is one plain C++ type. */
template<class InTCppType, class TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	using TCppType = InTCppType;

	TProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags)
		: TInPropertyBaseClass(InOwner, InName, InOffset, InFlags, UE::CodeGen::GetValueOps<TCppType>())
	{
	}

	static const TCppType& GetPropertyValue(const void* A) { return *static_cast<const TCppType*>(A); }
	static void SetPropertyValue(void* A, const TCppType& Value) { *static_cast<TCppType*>(A) = Value; }
	static TCppType* GetPropertyValuePtr(void* A) { return static_cast<TCppType*>(A); }
	static const TCppType* GetPropertyValuePtr(const void* A) { return static_cast<const TCppType*>(A); }

	const TCppType& GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const
	{
		return *this->template ContainerPtrToValuePtr<TCppType>(A, ArrayIndex);
	}
	void SetPropertyValue_InContainer(void* A, const TCppType& Value, int32 ArrayIndex = 0) const
	{
		*this->template ContainerPtrToValuePtr<TCppType>(A, ArrayIndex) = Value;
	}
	TCppType* GetPropertyValuePtr_InContainer(void* A, int32 ArrayIndex = 0) const
	{
		return this->template ContainerPtrToValuePtr<TCppType>(A, ArrayIndex);
	}
};

class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty)

public:
	using FProperty::FProperty;

	virtual bool IsInteger() const = 0;
	virtual bool IsFloatingPoint() const = 0;
	/** The enum of a TEnumAsByte byte property, else null. */
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
	bool IsEnum() const { return GetIntPropertyEnum() != nullptr; }

	/** Out-of-range values are converted as C++ converts them; floating-point values are truncated toward zero. */
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
};

template<class T>
class TProperty_Numeric : public TProperty<T, FNumericProperty>
{
public:
	using TProperty<T, FNumericProperty>::TProperty;

	virtual bool IsInteger() const override { return std::is_integral_v<T>; }
	virtual bool IsFloatingPoint() const override { return std::is_floating_point_v<T>; }
	virtual void SetIntPropertyValue(void* Data, int64 Value) const override { *static_cast<T*>(Data) = T(Value); }
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const override;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const override;
	virtual double GetFloatingPointPropertyValue(const void* Data) const override { return double(*static_cast<const T*>(Data)); }

	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
};

extern template class COREUOBJECT_API TProperty_Numeric<int8>;
extern template class COREUOBJECT_API TProperty_Numeric<int16>;
extern template class COREUOBJECT_API TProperty_Numeric<int32>;
extern template class COREUOBJECT_API TProperty_Numeric<int64>;
extern template class COREUOBJECT_API TProperty_Numeric<uint8>;
extern template class COREUOBJECT_API TProperty_Numeric<uint16>;
extern template class COREUOBJECT_API TProperty_Numeric<uint32>;
extern template class COREUOBJECT_API TProperty_Numeric<uint64>;
extern template class COREUOBJECT_API TProperty_Numeric<float>;
extern template class COREUOBJECT_API TProperty_Numeric<double>;

#define UE_DECLARE_NUMERIC_PROPERTY(TClass, TCpp) \
	class COREUOBJECT_API TClass : public TProperty_Numeric<TCpp> \
	{ \
		DECLARE_FIELD(TClass, TProperty_Numeric<TCpp>) \
	public: \
		using TProperty_Numeric<TCpp>::TProperty_Numeric; \
		virtual FString GetCPPType() const override { return TEXT(#TCpp); } \
	};

UE_DECLARE_NUMERIC_PROPERTY(FInt8Property, int8)
UE_DECLARE_NUMERIC_PROPERTY(FInt16Property, int16)
UE_DECLARE_NUMERIC_PROPERTY(FIntProperty, int32)
UE_DECLARE_NUMERIC_PROPERTY(FInt64Property, int64)
UE_DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16)
UE_DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32)
UE_DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64)
UE_DECLARE_NUMERIC_PROPERTY(FFloatProperty, float)
UE_DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double)

#undef UE_DECLARE_NUMERIC_PROPERTY

/** uint8, or TEnumAsByte<E> when it has an enum; enum values are written by name. */
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_FIELD(FByteProperty, TProperty_Numeric<uint8>)

public:
	FByteProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UEnum* (*InEnumGetter)() = nullptr);

	UE::CodeGen::TLazyTypeRef<UEnum> Enum;

	virtual FString GetCPPType() const override;
	virtual UEnum* GetIntPropertyEnum() const override { return Enum.Get(); }
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
};

using FBoolProperty_Super = TProperty<bool, FProperty>;

class COREUOBJECT_API FBoolProperty : public FBoolProperty_Super
{
	DECLARE_FIELD(FBoolProperty, FBoolProperty_Super)

public:
	using FBoolProperty_Super::FBoolProperty_Super;

	virtual FString GetCPPType() const override { return TEXT("bool"); }
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
};

using FNameProperty_Super = TProperty<FName, FProperty>;

class COREUOBJECT_API FNameProperty : public FNameProperty_Super
{
	DECLARE_FIELD(FNameProperty, FNameProperty_Super)

public:
	using FNameProperty_Super::FNameProperty_Super;

	virtual FString GetCPPType() const override { return TEXT("FName"); }
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
};

using FStrProperty_Super = TProperty<FString, FProperty>;

class COREUOBJECT_API FStrProperty : public FStrProperty_Super
{
	DECLARE_FIELD(FStrProperty, FStrProperty_Super)

public:
	using FStrProperty_Super::FStrProperty_Super;

	virtual FString GetCPPType() const override { return TEXT("FString"); }
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;

protected:
	/** Strings differing only in case are different values here, unlike FString's operator==. */
	virtual bool IdenticalValues(const void* A, const void* B) const override;
};

using FTextProperty_Super = TProperty<FText, FProperty>;

/** Written as NSLOCTEXT("Ns", "Key", "Source") when localized, else INVTEXT("..."). */
class COREUOBJECT_API FTextProperty : public FTextProperty_Super
{
	DECLARE_FIELD(FTextProperty, FTextProperty_Super)

public:
	using FTextProperty_Super::FTextProperty_Super;

	virtual FString GetCPPType() const override { return TEXT("FText"); }
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
};

/** An enum class (or plain enum with a fixed type), stored through its underlying numeric property. */
class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty)

public:
	FEnumProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, UEnum* (*InEnumGetter)());
	virtual ~FEnumProperty() override;

	/** Sets the underlying property, created with this property as its owner; owned from then on. */
	void AddCppProperty(FNumericProperty* Inner) { UnderlyingProp = Inner; }

	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	UEnum* GetEnum() const { return Enum.Get(); }

	virtual FString GetCPPType() const override;
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;

private:
	FNumericProperty* UnderlyingProp = nullptr;
	UE::CodeGen::TLazyTypeRef<UEnum> Enum;
};

class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty)

public:
	FStructProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, UScriptStruct* (*InStructGetter)(), const UE::CodeGen::FStructNativeText* InNativeText = nullptr);

	UE::CodeGen::TLazyTypeRef<UScriptStruct> Struct;

	virtual FString GetCPPType() const override;
	/** Field by field as (A=1,B="x"); with a DefaultValue only the fields that differ from it. */
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	/** Fields not named in the text keep their values; unknown fields are skipped. */
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
	virtual void VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const override;
	virtual bool ContainsInstancedObjectProperty() const override;

protected:
	virtual bool IdenticalValues(const void* A, const void* B) const override;

private:
	const UE::CodeGen::FStructNativeText* NativeText;
};

/** Object references of every flavour: text is the object's path ("/Script/Module.Class", "None"). */
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty)

public:
	/** InClassCppName is the referenced class as written in C++ ("UAnimMontage"); it is found by that name on first use. */
	FObjectPropertyBase(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, std::string_view InClassCppName);

	UE::CodeGen::FLazyClassRef PropertyClass;

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	/** An object this property does not accept leaves the value unchanged. */
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;
	UObject* GetObjectPropertyValue_InContainer(const void* ContainerAddress, int32 ArrayIndex = 0) const
	{
		return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex));
	}
	void SetObjectPropertyValue_InContainer(void* ContainerAddress, UObject* Value, int32 ArrayIndex = 0) const
	{
		SetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex), Value);
	}

	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
	virtual bool ContainsInstancedObjectProperty() const override { return HasAnyPropertyFlags(CPF_InstancedReference); }

	/** Whether Object (not null) may be stored here: an instance of PropertyClass. */
	virtual bool AcceptsObject(const UObject* Object) const;

protected:
	/** The object a path names, found in memory or loaded; null when it is missing or not accepted. */
	UObject* FindReferencedObject(const FString& Path) const;
	/** For class references: Object is a class deriving from Base. */
	static bool IsClassDerivedFrom(const UObject* Object, const UClass* Base);
};

/** T* and TObjectPtr<T>; both hold exactly one pointer. */
class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase)

public:
	FObjectProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, std::string_view InClassCppName, bool bInObjectPtr);

	virtual FString GetCPPType() const override;
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
	virtual void VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const override;

private:
	bool bObjectPtr;
};

/** UClass* and TSubclassOf<T> (which carries CPF_UObjectWrapper). */
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty)

public:
	FClassProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, std::string_view InMetaClassCppName, bool bInObjectPtr);

	UE::CodeGen::FLazyClassRef MetaClass;

	virtual FString GetCPPType() const override;
	/** A class deriving from MetaClass. */
	virtual bool AcceptsObject(const UObject* Object) const override { return IsClassDerivedFrom(Object, MetaClass); }
};

class COREUOBJECT_API FWeakObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FWeakObjectProperty, FObjectPropertyBase)

public:
	FWeakObjectProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, std::string_view InClassCppName, UE::CodeGen::FObjectValueAccessors InAccessors);

	virtual FString GetCPPType() const override;
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return Accessors.Get(PropertyValueAddress); }
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
	virtual void VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const override;

private:
	UE::CodeGen::FObjectValueAccessors Accessors;
};

/** TSoftObjectPtr<T>: text and saved form are the path, which is never loaded on import. */
class COREUOBJECT_API FSoftObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FSoftObjectProperty, FObjectPropertyBase)

public:
	FSoftObjectProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, std::string_view InClassCppName, UE::CodeGen::FSoftPathAccessors InAccessors);

	virtual FString GetCPPType() const override;
	/** The object if it is already in memory; never loads. */
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
	FSoftObjectPath GetPath(const void* PropertyValueAddress) const;
	void SetPath(void* PropertyValueAddress, const FSoftObjectPath& Path) const;

	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;

private:
	UE::CodeGen::FSoftPathAccessors Accessors;
};

class COREUOBJECT_API FSoftClassProperty : public FSoftObjectProperty
{
	DECLARE_FIELD(FSoftClassProperty, FSoftObjectProperty)

public:
	FSoftClassProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, std::string_view InMetaClassCppName, UE::CodeGen::FSoftPathAccessors InAccessors);

	UE::CodeGen::FLazyClassRef MetaClass;

	virtual FString GetCPPType() const override;
	/** A class deriving from MetaClass. */
	virtual bool AcceptsObject(const UObject* Object) const override { return IsClassDerivedFrom(Object, MetaClass); }
};

/** TScriptInterface<I>; the text and saved forms are the object's path. */
class COREUOBJECT_API FInterfaceProperty : public FProperty
{
	DECLARE_FIELD(FInterfaceProperty, FProperty)

public:
	/** InInterfaceCppName is the I-class ("IInteractable"); InterfaceClass is its U-class. */
	FInterfaceProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, std::string_view InInterfaceCppName, UE::CodeGen::FObjectValueAccessors InAccessors);

	UE::CodeGen::FLazyClassRef InterfaceClass;

	virtual FString GetCPPType() const override;
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
	virtual void VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const override;

private:
	/** The object at Path if it implements the interface, else null. */
	UObject* FindImplementingObject(const FString& Path) const;

	UE::CodeGen::FObjectValueAccessors Accessors;
};

/** TArray<T>; text (A,B,C). */
class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty)

public:
	FArrayProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, const UE::CodeGen::FScriptArrayOps& InArrayOps);
	virtual ~FArrayProperty() override;

	FProperty* Inner = nullptr;
	const UE::CodeGen::FScriptArrayOps& ArrayOps;

	/** Sets the inner property, created with this property as its owner; owned from then on. */
	void AddCppProperty(FProperty* Property) { Inner = Property; }

	virtual FString GetCPPType() const override;
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
	virtual void VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const override;
	virtual bool ContainsInstancedObjectProperty() const override { return Inner->ContainsInstancedObjectProperty(); }

protected:
	virtual bool IdenticalValues(const void* A, const void* B) const override;
};

/** TSet<T>; text (A,B). */
class COREUOBJECT_API FSetProperty : public FProperty
{
	DECLARE_FIELD(FSetProperty, FProperty)

public:
	FSetProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, const UE::CodeGen::FScriptSetOps& InSetOps);
	virtual ~FSetProperty() override;

	FProperty* ElementProp = nullptr;
	const UE::CodeGen::FScriptSetOps& SetOps;

	/** Sets the element property, created with this property as its owner; owned from then on. */
	void AddCppProperty(FProperty* Property) { ElementProp = Property; }

	FProperty* GetElementProperty() const { return ElementProp; }

	virtual FString GetCPPType() const override;
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
	virtual bool ContainsInstancedObjectProperty() const override { return ElementProp->ContainsInstancedObjectProperty(); }
	virtual void VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const override;

protected:
	virtual bool IdenticalValues(const void* A, const void* B) const override;
};

/** TMap<K, V>; text ((K1, V1),(K2, V2)). */
class COREUOBJECT_API FMapProperty : public FProperty
{
	DECLARE_FIELD(FMapProperty, FProperty)

public:
	FMapProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, const UE::CodeGen::FScriptMapOps& InMapOps);
	virtual ~FMapProperty() override;

	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;
	const UE::CodeGen::FScriptMapOps& MapOps;

	/** The first call sets the key property, the second the value property; both are owned from then on. */
	void AddCppProperty(FProperty* Property) { (KeyProp ? ValueProp : KeyProp) = Property; }

	FProperty* GetKeyProperty() const { return KeyProp; }
	FProperty* GetValueProperty() const { return ValueProp; }

	virtual FString GetCPPType() const override;
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
	virtual void VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const override;
	virtual bool ContainsInstancedObjectProperty() const override { return ValueProp->ContainsInstancedObjectProperty(); }

protected:
	virtual bool IdenticalValues(const void* A, const void* B) const override;
};

/** A single-cast dynamic delegate; text "Object.FunctionName" (the object's path), or "None". */
class COREUOBJECT_API FDelegateProperty : public FProperty
{
	DECLARE_FIELD(FDelegateProperty, FProperty)

public:
	/** AsScriptDelegate turns a value of the generated delegate type into its FScriptDelegate base. */
	FDelegateProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, UFunction* (*InSignatureGetter)(), FScriptDelegate* (*InAsScriptDelegate)(void* Value));

	UE::CodeGen::TLazyTypeRef<UFunction> SignatureFunction;

	virtual FString GetCPPType() const override;
	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
	virtual void VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const override;

private:
	/** The object bound and the function name, null when unbound. */
	UObject* FindBoundObject(const FString& Path, FName FunctionName) const;

	FScriptDelegate* (*AsScriptDelegate)(void* Value);
};

class COREUOBJECT_API FMulticastDelegateProperty : public FProperty
{
	DECLARE_FIELD(FMulticastDelegateProperty, FProperty)

public:
	FMulticastDelegateProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, UFunction* (*InSignatureGetter)());

	UE::CodeGen::TLazyTypeRef<UFunction> SignatureFunction;

	virtual FString GetCPPType() const override;
};

/**
 * A multicast dynamic delegate member. Its bindings are run-time state made by the code that binds them: the text
 * form is always "()", an import of "()" keeps the bindings, and nothing is saved.
 */
class COREUOBJECT_API FMulticastInlineDelegateProperty : public FMulticastDelegateProperty
{
	DECLARE_FIELD(FMulticastInlineDelegateProperty, FMulticastDelegateProperty)

public:
	using FMulticastDelegateProperty::FMulticastDelegateProperty;

	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
	virtual void VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const override;
};

template<class T>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags SuperClassFlags = EFieldIteratorFlags::IncludeSuper)
		: Struct(InStruct)
		, bIncludeSuper(SuperClassFlags == EFieldIteratorFlags::IncludeSuper)
	{
		Settle();
	}

	explicit operator bool() const { return Struct != nullptr; }
	bool operator!=(const TFieldIterator& Other) const { return Struct != Other.Struct || Index != Other.Index; }
	TFieldIterator& operator++()
	{
		++Index;
		Settle();
		return *this;
	}
	T* operator*() const { return static_cast<T*>(Struct->OwnedProperties[Index]); }
	T* operator->() const { return **this; }

private:
	/** Moves to the first field of type T at or after the current position. */
	void Settle()
	{
		while (Struct)
		{
			const TArray<FProperty*>& Properties = Struct->OwnedProperties;
			while (Index < Properties.Num() && !Properties[Index]->template IsA<T>())
			{
				++Index;
			}
			if (Index < Properties.Num())
			{
				return;
			}
			Struct = bIncludeSuper ? Struct->GetSuperStruct() : nullptr;
			Index = 0;
		}
	}

	const UStruct* Struct;
	int32 Index = 0;
	bool bIncludeSuper;
};

/** Range-for over TFieldIterator. */
template<class T>
struct TFieldRange
{
	explicit TFieldRange(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags SuperClassFlags = EFieldIteratorFlags::IncludeSuper)
		: Begin(InStruct, SuperClassFlags)
	{
	}

	TFieldIterator<T> begin() const { return Begin; }
	TFieldIterator<T> end() const { return TFieldIterator<T>(nullptr); }

private:
	TFieldIterator<T> Begin;
};

/** The property of that name in the struct or its supers (case-insensitive, like FName), if it is a T. */
template<class T = FProperty>
T* FindFProperty(const UStruct* Owner, FName FieldName)
{
	for (TFieldIterator<FProperty> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			return CastField<T>(*It);
		}
	}
	return nullptr;
}

namespace UE::Serialization
{
	/**
	 * The object's properties as tagged values (see UStruct::SerializeTaggedProperties), relative to its archetype.
	 * bSaveGameOnly keeps to CPF_SaveGame properties, as a save-game archive does.
	 */
	COREUOBJECT_API bool SaveObjectToBytes(UObject* Object, TArray<uint8>& OutBytes, bool bSaveGameOnly = false);
	/** False, with the object unchanged, when the bytes are truncated or corrupted. */
	COREUOBJECT_API bool LoadObjectFromBytes(UObject* Object, const TArray<uint8>& Bytes, bool bSaveGameOnly = false);
}

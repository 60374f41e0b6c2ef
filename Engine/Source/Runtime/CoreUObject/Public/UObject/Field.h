#pragma once

#include "CoreMinimal.h"

class UStruct;
class FField;

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper,
		IncludeSuper
	};
}

/** The kind of a field (IntProperty, ArrayProperty...), so kinds can be tested without RTTI. */
class COREUOBJECT_API FFieldClass
{
public:
	FFieldClass(const TCHAR* InName, FFieldClass* InSuperClass);
	FFieldClass(const FFieldClass&) = delete;
	FFieldClass& operator=(const FFieldClass&) = delete;

	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	FFieldClass* GetSuperClass() const { return SuperClass; }
	bool IsChildOf(const FFieldClass* Other) const;

private:
	FName Name;
	FFieldClass* SuperClass;
};

/** Declares the field-class plumbing of one FField subclass; IMPLEMENT_FIELD goes in its .cpp. */
#define DECLARE_FIELD(TClass, TSuperClass) \
public: \
	using Super = TSuperClass; \
	using ThisClass = TClass; \
	static FFieldClass* StaticClass(); \
	virtual FFieldClass* GetClass() const override { return TClass::StaticClass(); }

/** The class name drops the C++ prefix, as the engine names its field classes ("IntProperty"). */
#define IMPLEMENT_FIELD(TClass) \
	FFieldClass* TClass::StaticClass() \
	{ \
		static FFieldClass Class(&TEXT(#TClass)[1], TClass::Super::StaticClass()); \
		return &Class; \
	}

/** Where a field lives: directly in a struct (class, script struct, function) or inside another field. */
class FFieldVariant
{
public:
	FFieldVariant() = default;
	FFieldVariant(UStruct* InStruct) : Struct(InStruct) {}
	FFieldVariant(FField* InField) : Field(InField) {}

	bool IsUObject() const { return Struct != nullptr; }
	UStruct* ToStruct() const { return Struct; }
	FField* ToField() const { return Field; }

private:
	UStruct* Struct = nullptr;
	FField* Field = nullptr;
};

class COREUOBJECT_API FField
{
public:
	FField(FFieldVariant InOwner, FName InName);
	virtual ~FField() = default;
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	static FFieldClass* StaticClass();
	virtual FFieldClass* GetClass() const { return StaticClass(); }
	bool IsA(const FFieldClass* FieldClass) const { return GetClass()->IsChildOf(FieldClass); }
	template<class T>
	bool IsA() const { return IsA(T::StaticClass()); }

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	FFieldVariant GetOwnerVariant() const { return Owner; }
	/** The struct this field belongs to, through any container fields it is nested in. */
	UStruct* GetOwnerStruct() const;

	const FString* FindMetaData(const FName& Key) const { return MetaData.Find(Key); }
	/** Empty when the key is absent. */
	const FString& GetMetaData(const FName& Key) const;
	bool HasMetaData(const FName& Key) const { return MetaData.Contains(Key); }
	void SetMetaData(const FName& Key, const FString& Value) { MetaData.Add(Key, Value); }

	FName NamePrivate;
	FFieldVariant Owner;

private:
	TMap<FName, FString> MetaData;
};

template<class T>
T* CastField(FField* Field)
{
	return Field && Field->IsA<T>() ? static_cast<T*>(Field) : nullptr;
}

template<class T>
const T* CastField(const FField* Field)
{
	return Field && Field->IsA<T>() ? static_cast<const T*>(Field) : nullptr;
}

template<class T>
T* CastFieldChecked(FField* Field)
{
	check(Field && Field->IsA<T>());
	return static_cast<T*>(Field);
}

template<class T>
const T* CastFieldChecked(const FField* Field)
{
	check(Field && Field->IsA<T>());
	return static_cast<const T*>(Field);
}

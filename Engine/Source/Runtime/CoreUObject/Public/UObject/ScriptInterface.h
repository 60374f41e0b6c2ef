#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include <cstddef>

/** An object and the address of the interface it implements; the address is null for content-only implementers. */
class FScriptInterface
{
public:
	FScriptInterface() = default;
	FScriptInterface(UObject* InObject, void* InInterface)
		: ObjectPointer(InObject)
		, InterfacePointer(InInterface)
	{
	}

	UObject* GetObject() const { return ObjectPointer; }
	void* GetInterface() const { return ObjectPointer ? InterfacePointer : nullptr; }
	void SetObject(UObject* InObject) { ObjectPointer = InObject; }
	void SetInterface(void* InInterface) { InterfacePointer = InInterface; }

	explicit operator bool() const { return ObjectPointer != nullptr; }
	bool operator==(const FScriptInterface& Other) const { return ObjectPointer == Other.ObjectPointer; }

	friend uint32 GetTypeHash(const FScriptInterface& Interface) { return GetTypeHash(Interface.ObjectPointer); }

private:
	UObject* ObjectPointer = nullptr;
	void* InterfacePointer = nullptr;
};

/** An object implementing InterfaceType; an object that does not implement it is not taken. */
template<class InterfaceType>
class TScriptInterface : public FScriptInterface
{
public:
	TScriptInterface() = default;
	TScriptInterface(std::nullptr_t) {}
	template<class UObjectType>
		requires std::is_convertible_v<UObjectType*, const UObject*>
	TScriptInterface(UObjectType* Source)
	{
		SetObject(Source);
	}

	/** Takes the object only if its class implements the interface, natively or in content. */
	void SetObject(UObject* InObject)
	{
		using UClassType = typename InterfaceType::UClassType;
		const bool bImplements = InObject && InObject->template Implements<UClassType>();
		FScriptInterface::SetObject(bImplements ? InObject : nullptr);
		SetInterface(bImplements ? InObject->GetInterfaceAddress(UClassType::StaticClass()) : nullptr);
	}
	TScriptInterface& operator=(UObject* InObject)
	{
		SetObject(InObject);
		return *this;
	}

	InterfaceType* GetInterface() const { return static_cast<InterfaceType*>(FScriptInterface::GetInterface()); }
	InterfaceType* operator->() const { return GetInterface(); }
	InterfaceType& operator*() const { return *GetInterface(); }

	bool operator==(const TScriptInterface& Other) const { return GetObject() == Other.GetObject(); }
};

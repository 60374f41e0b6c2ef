#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

class FArchive;
class UObject;

/** The text and saved forms shared by every property that holds an object reference: the object's path, or None. */
namespace UE::PropertyText
{
	using FResolveObjectPath = TFunctionRef<UObject*(const FString& Path)>;

	void ExportObjectReference(FString& ValueStr, const UObject* Object);
	/** Fails when the path does not resolve; None gives null. */
	const TCHAR* ImportObjectReference(const TCHAR* Buffer, UObject*& OutObject, FResolveObjectPath Resolve);
	/** A path that no longer resolves loads as null. */
	void SerializeObjectReference(FArchive& Ar, UObject*& Object, FResolveObjectPath Resolve);
}

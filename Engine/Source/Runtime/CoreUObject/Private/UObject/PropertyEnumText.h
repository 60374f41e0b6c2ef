#pragma once

#include "CoreMinimal.h"

class FArchive;
class UEnum;

/** Enum values by enumerator name, shared by enum properties and TEnumAsByte byte properties. */
namespace UE::PropertyText
{
	/** The short name ("Windows"); a value the enum does not have is written as its number. */
	void ExportEnumValue(FString& ValueStr, const UEnum& Enum, int64 Value);
	/** The short or full name ("EPlatform::Windows"), or the number of a value the enum has. */
	const TCHAR* ImportEnumValue(const TCHAR* Buffer, const UEnum& Enum, int64& OutValue);
	/** Saved by name so reordered enumerators still load; an unknown name leaves Value as it was. */
	void SerializeEnumValue(FArchive& Ar, const UEnum& Enum, int64& Value);
}

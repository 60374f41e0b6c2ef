#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

#include <type_traits>

class FName;
class FText;
class UObject;

// Moves values to or from a byte stream. Loading never trusts the stream: a count or length
// that cannot fit in what is left sets the error flag and loads an empty value, and once the
// error is set every further read yields zeros. Numbers are stored in host (little-endian)
// byte order.
class CORE_API FArchive
{
public:
	virtual ~FArchive() = default;

	// Copies Num bytes to (saving) or from (loading) the stream.
	virtual void Serialize(void* /*Data*/, int64 /*Num*/) {}
	// INDEX_NONE when the archive has no position or size.
	virtual int64 Tell() { return INDEX_NONE; }
	virtual int64 TotalSize() { return INDEX_NONE; }
	virtual void Seek(int64 /*InPos*/) {}
	bool AtEnd();

	// Names go as their strings.
	virtual FArchive& operator<<(FName& Value);
	// A plain archive cannot store object references: it sets the error (and nulls Value when loading).
	virtual FArchive& operator<<(UObject*& Value);

	bool IsLoading() const { return bIsLoading; }
	bool IsSaving() const { return bIsSaving; }
	bool IsPersistent() const { return bIsPersistent; }
	bool IsError() const { return bIsError; }
	void SetIsLoading(bool bInIsLoading) { bIsLoading = bInIsLoading; }
	void SetIsSaving(bool bInIsSaving) { bIsSaving = bInIsSaving; }
	void SetIsPersistent(bool bInIsPersistent) { bIsPersistent = bInIsPersistent; }
	void SetError() { bIsError = true; }

	// For loaders: whether Count items of at least MinBytesPerItem bytes each can still come from
	// the stream. Sets the error when not.
	bool CanLoadCount(int32 Count, int64 MinBytesPerItem);

private:
	bool bIsLoading = false;
	bool bIsSaving = false;
	bool bIsPersistent = false;
	bool bIsError = false;
};

// Enum classes go as their underlying type (every value of which is a valid enum class value).
template<typename T>
	requires (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || (std::is_enum_v<T> && !std::is_convertible_v<T, std::underlying_type_t<T>>)
FArchive& operator<<(FArchive& Ar, T& Value)
{
	Ar.Serialize(&Value, sizeof(T));
	return Ar;
}

// Stored as a uint32 0 or 1; any other stored value is an error and loads false.
CORE_API FArchive& operator<<(FArchive& Ar, bool& Value);
// An int32 length in characters, then the UTF-16 characters.
CORE_API FArchive& operator<<(FArchive& Ar, FString& Value);
// As its display string; loads a culture-invariant text.
CORE_API FArchive& operator<<(FArchive& Ar, FText& Value);

// An int32 count, then the elements. A load that fails part-way leaves the array empty.
template<typename ElementType>
FArchive& operator<<(FArchive& Ar, TArray<ElementType>& Array)
{
	constexpr bool bBulk = std::is_arithmetic_v<ElementType> && !std::is_same_v<ElementType, bool>;
	int32 Num = Array.Num();
	Ar << Num;
	if (!Ar.IsLoading())
	{
		for (ElementType& Element : Array)
		{
			Ar << Element;
		}
		return Ar;
	}

	Array.Reset();
	if (Ar.IsError() || !Ar.CanLoadCount(Num, bBulk ? int64(sizeof(ElementType)) : 1))
	{
		return Ar;
	}
	if constexpr (bBulk)
	{
		Array.AddZeroed(Num);
		Ar.Serialize(Array.GetData(), int64(Num) * int64(sizeof(ElementType)));
	}
	else
	{
		for (int32 Index = 0; Index < Num && !Ar.IsError(); ++Index)
		{
			Ar << Array[Array.AddDefaulted()];
		}
	}
	if (Ar.IsError())
	{
		Array.Empty();
	}
	return Ar;
}

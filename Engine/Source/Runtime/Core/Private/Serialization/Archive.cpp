/*
 * Holds the archive behaviour that does not depend on where bytes are stored. Each operator works
 * in both directions, choosing by IsLoading, and composite values are reduced to simpler ones:
 * names and texts travel as strings, strings as a count plus raw characters. Failures are recorded
 * through SetError, and loaders check that state before trusting what they read.
 */
#include "Serialization/Archive.h"

#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"

namespace
{
	// Bounds loads from archives that cannot tell how much is left.
	constexpr int64 MaxUnboundedLoadBytes = int64(256) * 1024 * 1024;
}

bool FArchive::AtEnd()
{
	const int64 Pos = Tell();
	// An archive that cannot report its position is never considered at its end.
	return Pos != INDEX_NONE && Pos >= TotalSize();
}

bool FArchive::CanLoadCount(int32 Count, int64 MinBytesPerItem)
{
	const int64 Size = TotalSize();
	const int64 Pos = Tell();
	const int64 Available = (Size != INDEX_NONE && Pos != INDEX_NONE) ? Size - Pos : MaxUnboundedLoadBytes;
	// Widening before the multiply avoids int32 overflow: 100 items of 2 bytes need 200 bytes
	// left. This runs before allocation, so a corrupt count cannot request huge memory.
	if (Count < 0 || int64(Count) * MinBytesPerItem > Available)
	{
		SetError();
		return false;
	}
	return true;
}

FArchive& FArchive::operator<<(FName& Value)
{
	FString Text = IsLoading() ? FString() : Value.ToString();
	*this << Text;
	if (IsLoading())
	{
		Value = IsError() ? FName() : FName(*Text);
	}
	return *this;
}

FArchive& FArchive::operator<<(UObject*& Value)
{
	// Object pointers are refused at this level; a load also clears the pointer so no stale value
	// remains.
	SetError();
	if (IsLoading())
	{
		Value = nullptr;
	}
	return *this;
}

FArchive& operator<<(FArchive& Ar, bool& Value)
{
	uint32 Stored = Value ? 1 : 0;
	Ar << Stored;
	if (Ar.IsLoading())
	{
		// Only 0 and 1 are valid; another stored value sets the error and loads as false.
		if (Stored > 1)
		{
			Ar.SetError();
		}
		Value = (Stored == 1);
	}
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FString& Value)
{
	int32 Num = Value.Len();
	Ar << Num;
	if (!Ar.IsLoading())
	{
		Ar.Serialize(const_cast<TCHAR*>(*Value), int64(Num) * int64(sizeof(TCHAR)));
		return Ar;
	}

	// Emptied first, so each failure path returns an empty string.
	Value.Empty();
	if (Ar.IsError() || !Ar.CanLoadCount(Num, sizeof(TCHAR)) || Num == 0)
	{
		return Ar;
	}
	TArray<TCHAR> Chars;
	Chars.AddZeroed(Num);
	Ar.Serialize(Chars.GetData(), int64(Num) * int64(sizeof(TCHAR)));
	if (!Ar.IsError())
	{
		// The stored characters carry no terminator, so the string is built from an explicit
		// length.
		Value = FString(Num, Chars.GetData());
	}
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FText& Value)
{
	FString Text = Ar.IsLoading() ? FString() : Value.ToString();
	Ar << Text;
	if (Ar.IsLoading())
	{
		// Only the display string survives a round trip.
		Value = FText::FromString(Text);
	}
	return Ar;
}

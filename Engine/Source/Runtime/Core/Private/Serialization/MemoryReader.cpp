/*
 * Copies bytes from an array at an advancing offset in loading mode.
 */
#include "Serialization/MemoryReader.h"

#include "HAL/UnrealMemory.h"

FMemoryReader::FMemoryReader(const TArray<uint8>& InBytes, bool bIsPersistent)
	: Bytes(InBytes)
{
	SetIsLoading(true);
	SetIsPersistent(bIsPersistent);
}

void FMemoryReader::Serialize(void* Data, int64 Num)
{
	if (Num <= 0)
	{
		if (Num < 0)
		{
			SetError();
		}
		return;
	}
	// Once an error is set, later reads also come here; zeroing the output keeps callers from
	// using uninitialised data.
	if (IsError() || Num > Bytes.Num() - Offset)
	{
		SetError();
		FMemory::Memzero(Data, SIZE_T(Num));
		return;
	}
	FMemory::Memcpy(Data, Bytes.GetData() + Offset, SIZE_T(Num));
	Offset += Num;
}

/*
 * Writes bytes into an array at the current offset in saving mode, growing it when needed.
 */
#include "Serialization/MemoryWriter.h"

#include "HAL/UnrealMemory.h"

#include <limits>

FMemoryWriter::FMemoryWriter(TArray<uint8>& InBytes, bool bIsPersistent)
	: Bytes(InBytes)
{
	SetIsSaving(true);
	SetIsPersistent(bIsPersistent);
}

void FMemoryWriter::Serialize(void* Data, int64 Num)
{
	// Array sizes are int32, so the end position must fit one; subtracting avoids overflow in the
	// test.
	if (Num < 0 || Num > int64(std::numeric_limits<int32>::max()) - Offset)
	{
		SetError();
		return;
	}
	if (Num == 0)
	{
		return;
	}
	const int64 End = Offset + Num;
	// Writing after a backward seek overwrites in place and keeps the bytes beyond End.
	if (End > Bytes.Num())
	{
		Bytes.AddZeroed(int32(End - Bytes.Num()));
	}
	FMemory::Memcpy(Bytes.GetData() + Offset, Data, SIZE_T(Num));
	Offset = End;
}

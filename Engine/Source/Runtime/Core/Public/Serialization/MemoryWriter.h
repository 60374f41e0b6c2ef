#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Serialization/MemoryArchive.h"

// Writes into Bytes at the offset (from 0), overwriting and then growing the array.
class CORE_API FMemoryWriter : public FMemoryArchive
{
public:
	explicit FMemoryWriter(TArray<uint8>& InBytes, bool bIsPersistent = false);

	// A write that would take the array past its largest size sets the error and writes nothing.
	virtual void Serialize(void* Data, int64 Num) override;
	virtual int64 TotalSize() override { return Bytes.Num(); }

private:
	TArray<uint8>& Bytes;
};

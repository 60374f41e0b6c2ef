#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Serialization/MemoryArchive.h"

// Reads from Bytes, which must outlive the reader.
class CORE_API FMemoryReader : public FMemoryArchive
{
public:
	explicit FMemoryReader(const TArray<uint8>& InBytes, bool bIsPersistent = false);

	// A read past the end (or after an error) sets the error and zero-fills Data instead.
	virtual void Serialize(void* Data, int64 Num) override;
	virtual int64 TotalSize() override { return Bytes.Num(); }

private:
	const TArray<uint8>& Bytes;
};

#pragma once

#include "CoreTypes.h"
#include "Serialization/Archive.h"

// An archive over a byte array in memory, read or written at a movable offset.
class CORE_API FMemoryArchive : public FArchive
{
public:
	virtual int64 Tell() override { return Offset; }
	// A position outside [0, TotalSize()] sets the error and leaves the offset where it was.
	virtual void Seek(int64 InPos) override;

protected:
	int64 Offset = 0;
};

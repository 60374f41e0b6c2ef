/*
 * Moves the current offset, accepting zero through TotalSize inclusive and setting an error
 * otherwise.
 */
#include "Serialization/MemoryArchive.h"

void FMemoryArchive::Seek(int64 InPos)
{
	if (InPos < 0 || InPos > TotalSize())
	{
		SetError();
		return;
	}
	Offset = InPos;
}

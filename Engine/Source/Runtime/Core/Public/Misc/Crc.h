#pragma once

#include "CoreTypes.h"

struct CORE_API FCrc
{
	/** The CRC-32 (IEEE) of Length bytes, continuing from CRC (0 to start). */
	static uint32 MemCrc32(const void* Data, int32 Length, uint32 CRC = 0);
};

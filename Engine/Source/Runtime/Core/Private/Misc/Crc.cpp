/*
 * Computes a CRC-32 with one table lookup per byte, from a table built at compile time. CRC is
 * inverted on entry and exit, so the result for one block can be passed in to continue with the
 * next.
 */
#include "Misc/Crc.h"

#include <array>

namespace
{
	constexpr std::array<uint32, 256> MakeCrc32Table()
	{
		std::array<uint32, 256> Table{};
		for (uint32 Index = 0; Index < 256; ++Index)
		{
			uint32 Value = Index;
			for (int32 Bit = 0; Bit < 8; ++Bit)
			{
				Value = (Value & 1) ? (Value >> 1) ^ 0xEDB88320u : Value >> 1;
			}
			Table[Index] = Value;
		}
		return Table;
	}

	constexpr std::array<uint32, 256> Crc32Table = MakeCrc32Table();
}

uint32 FCrc::MemCrc32(const void* Data, int32 Length, uint32 CRC)
{
	const uint8* Bytes = static_cast<const uint8*>(Data);
	CRC = ~CRC;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		CRC = Crc32Table[(CRC ^ Bytes[Index]) & 0xFF] ^ (CRC >> 8);
	}
	return ~CRC;
}

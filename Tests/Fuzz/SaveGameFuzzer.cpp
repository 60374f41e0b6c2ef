// Loads a save game from arbitrary bytes: whatever they hold, the load gives a save game or null, never a crash.
#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/Crc.h"
#include "Saving/SaveGameMain.h"

namespace
{
	// Magic, version, payload size and payload checksum, four bytes each.
	constexpr int32 HeaderSize = 16;

	void LoadAndResave(const TArray<uint8>& Bytes)
	{
		if (USaveGame* Loaded = UGameplayStatics::LoadGameFromMemory(Bytes))
		{
			// A save that loads is one the game can write again.
			TArray<uint8> Again;
			if (!UGameplayStatics::SaveGameToMemory(Loaded, Again))
			{
				__builtin_trap();
			}
		}
	}

	/** The bytes with a header that matches their payload, so that mutations reach the payload's reader. */
	TArray<uint8> Resealed(TArray<uint8> Bytes)
	{
		const int32 PayloadSize = Bytes.Num() - HeaderSize;
		const uint32 Crc = FCrc::MemCrc32(Bytes.GetData() + HeaderSize, PayloadSize);
		FMemory::Memcpy(Bytes.GetData() + 8, &PayloadSize, 4);
		FMemory::Memcpy(Bytes.GetData() + 12, &Crc, 4);
		return Bytes;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	if (Size > size_t(MAX_int32))
	{
		return 0;
	}
	const TArray<uint8> Bytes(Data, int32(Size));
	LoadAndResave(Bytes);
	if (Bytes.Num() >= HeaderSize)
	{
		LoadAndResave(Resealed(Bytes));
	}
	UE::CoreUObject::ShutdownObjectSystem();
	return 0;
}

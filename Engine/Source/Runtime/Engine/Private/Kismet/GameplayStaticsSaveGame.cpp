/*
 * Turns save game objects into checked byte blocks and back, and stores those blocks in named
 * slots. A block is a header with size and checksum, then the class path, then the tagged
 * properties; loading checks the header and checksum before it creates anything. The slot
 * functions wrap the memory functions around the save game system, and the async ones do the slot
 * work later from the core ticker.
 */
#include "Kismet/GameplayStatics.h"

#include "Containers/Ticker.h"
#include "GameFramework/SaveGame.h"
#include "Misc/Crc.h"
#include "SaveGameSystem.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace
{
	// Written at the start of each block and compared on load, so changing it makes existing saves
	// unreadable.
	constexpr uint32 SaveGameMagic = 0x56534C54;

	// IsReadable accepts the range from Initial to Latest. A new format needs a new value and a
	// moved Latest, while Initial keeps older saves acceptable.
	enum class ESaveGameFileVersion : int32
	{
		Initial = 1,
		Latest = Initial,
	};

	/** What comes before the payload: the payload is the class path and the tagged properties. */
	struct FSaveGameHeader
	{
		uint32 Magic = SaveGameMagic;
		int32 FileVersion = int32(ESaveGameFileVersion::Latest);
		int32 PayloadSize = 0;
		uint32 PayloadCrc = 0;

		// One function both reads and writes, depending on the archive. The order of these four
		// 4-byte fields is the file format, 16 bytes in all.
		void Serialize(FArchive& Ar)
		{
			Ar << Magic << FileVersion << PayloadSize << PayloadCrc;
		}

		bool IsReadable() const
		{
			return Magic == SaveGameMagic && FileVersion >= int32(ESaveGameFileVersion::Initial) && FileVersion <= int32(ESaveGameFileVersion::Latest);
		}
	};

	/** The class a payload names, when it is one a save game can be made of. */
	UClass* LoadSaveGameClass(const FString& ClassPath)
	{
		// The base class argument keeps a path from naming a class that is not a save game.
		UClass* Class = ClassPath.IsEmpty() ? nullptr : StaticLoadClass(USaveGame::StaticClass(), nullptr, *ClassPath);
		// An abstract class cannot be instantiated, so it counts as not found.
		return Class && !Class->HasAnyClassFlags(CLASS_Abstract) ? Class : nullptr;
	}
}

USaveGame* UGameplayStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
	UClass* Class = SaveGameClass.Get();
	if (!Class || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	// Nothing here keeps the new object alive; the caller must hold a reference, or garbage
	// collection may take it.
	return NewObject<USaveGame>(GetTransientPackage(), Class);
}

bool UGameplayStatics::SaveGameToMemory(USaveGame* SaveGameObject, TArray<uint8>& OutSaveData)
{
	// Output is emptied first and again on a write error, so a false result leaves no partial
	// data.
	OutSaveData.Reset();
	TArray<uint8> Properties;
	if (!IsValid(SaveGameObject) || !UE::Serialization::SaveObjectToBytes(SaveGameObject, Properties))
	{
		return false;
	}

	// The payload is built in its own buffer because the header in front of it needs its final
	// size and checksum.
	TArray<uint8> Payload;
	FMemoryWriter PayloadWriter(Payload, /*bIsPersistent*/ true);
	FString ClassPath = SaveGameObject->GetClass()->GetPathName();
	// The path goes before the properties because loading must create the object before it can
	// fill it.
	PayloadWriter << ClassPath;
	PayloadWriter.Serialize(Properties.GetData(), Properties.Num());

	FSaveGameHeader Header;
	Header.PayloadSize = Payload.Num();
	Header.PayloadCrc = FCrc::MemCrc32(Payload.GetData(), Payload.Num());
	FMemoryWriter Writer(OutSaveData, /*bIsPersistent*/ true);
	Header.Serialize(Writer);
	Writer.Serialize(Payload.GetData(), Payload.Num());
	if (PayloadWriter.IsError() || Writer.IsError())
	{
		OutSaveData.Reset();
		return false;
	}
	return true;
}

USaveGame* UGameplayStatics::LoadGameFromMemory(const TArray<uint8>& InSaveData)
{
	FMemoryReader Reader(InSaveData, /*bIsPersistent*/ true);
	FSaveGameHeader Header;
	Header.Serialize(Reader);
	// The stated size must equal what is left after the header: a 116-byte block must say 100.
	// This rejects cut-off data, extra bytes and negative sizes before the size is used.
	if (Reader.IsError() || !Header.IsReadable() || Header.PayloadSize != Reader.TotalSize() - Reader.Tell())
	{
		return nullptr;
	}
	// This points at the payload without moving the reader, which still has to read the class path
	// from the same place.
	const uint8* Payload = InSaveData.GetData() + Reader.Tell();
	// The checksum is tested before the path is read, so damaged data does not cause a class to be
	// loaded.
	if (FCrc::MemCrc32(Payload, Header.PayloadSize) != Header.PayloadCrc)
	{
		return nullptr;
	}

	FString ClassPath;
	Reader << ClassPath;
	UClass* Class = Reader.IsError() ? nullptr : LoadSaveGameClass(ClassPath);
	if (!Class)
	{
		return nullptr;
	}
	// Whatever follows the class path is the property data.
	const TArray<uint8> Properties(InSaveData.GetData() + Reader.Tell(), int32(Reader.TotalSize() - Reader.Tell()));
	USaveGame* SaveGame = NewObject<USaveGame>(GetTransientPackage(), Class);
	if (!UE::Serialization::LoadObjectFromBytes(SaveGame, Properties))
	{
		// A partly filled object is discarded and not returned.
		SaveGame->ConditionalBeginDestroy();
		return nullptr;
	}
	return SaveGame;
}

bool UGameplayStatics::SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex)
{
	TArray<uint8> Data;
	// If serializing fails, the slot is not written and keeps its earlier contents.
	return SaveGameToMemory(SaveGameObject, Data) && FGenericSaveGameSystem::Get().SaveGame(false, *SlotName, UserIndex, Data);
}

USaveGame* UGameplayStatics::LoadGameFromSlot(const FString& SlotName, const int32 UserIndex)
{
	TArray<uint8> Data;
	// Null stands for both a slot that could not be read and data that was rejected.
	return FGenericSaveGameSystem::Get().LoadGame(false, *SlotName, UserIndex, Data) ? LoadGameFromMemory(Data) : nullptr;
}

void UGameplayStatics::AsyncSaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex, FAsyncSaveGameToSlotDelegate SavedDelegate)
{
	// The object is read now, as it is when the call is made; only the writing waits.
	TArray<uint8> Data;
	const bool bSerialized = SaveGameToMemory(SaveGameObject, Data);
	// The lambda holds its own copies, so the save object may change or go away before it runs.
	// The write happens on the thread that runs the ticker, not on a worker.
	FTSTicker::GetCoreTicker().AddTicker(TEXT("AsyncSaveGameToSlot"), 0.f, [bSerialized, Data, SlotName, UserIndex, SavedDelegate](float)
	{
		// A failed serialization is reported here too, as false, so a bound delegate hears of it
		// at the same point as a finished write.
		const bool bSaved = bSerialized && FGenericSaveGameSystem::Get().SaveGame(false, *SlotName, UserIndex, Data);
		SavedDelegate.ExecuteIfBound(SlotName, UserIndex, bSaved);
		// Returning false removes the ticker, so the save runs once.
		return false;
	});
}

void UGameplayStatics::AsyncLoadGameFromSlot(const FString& SlotName, const int32 UserIndex, FAsyncLoadGameFromSlotDelegate LoadedDelegate)
{
	FTSTicker::GetCoreTicker().AddTicker(TEXT("AsyncLoadGameFromSlot"), 0.f, [SlotName, UserIndex, LoadedDelegate](float)
	{
		// Reading and object creation both wait for the ticker. The delegate is called on failure
		// as well, with a null save game.
		LoadedDelegate.ExecuteIfBound(SlotName, UserIndex, LoadGameFromSlot(SlotName, UserIndex));
		return false;
	});
}

bool UGameplayStatics::DoesSaveGameExist(const FString& SlotName, const int32 UserIndex)
{
	// Asks about the slot alone; its data is not checked, so an existing slot can still load as
	// null.
	return FGenericSaveGameSystem::Get().DoesSaveGameExist(*SlotName, UserIndex);
}

bool UGameplayStatics::DeleteGameInSlot(const FString& SlotName, const int32 UserIndex)
{
	return FGenericSaveGameSystem::Get().DeleteGame(false, *SlotName, UserIndex);
}

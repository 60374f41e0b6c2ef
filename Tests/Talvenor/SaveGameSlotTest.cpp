/*
 * Exercises saving through UGameplayStatics against real files: round trips, queued saves and
 * loads, slot name checks, a write that runs out of room, and damaged bytes. MakeSave builds a
 * save with known values, the call under test writes or reads it, and ExpectSameSave compares what
 * comes back. Queued saves and loads do nothing until the core ticker is ticked, so those tests
 * tick by hand before they look at a result. The damage tests patch the bytes of a real save, with
 * Reseal and WithClassPath keeping the header consistent where a later check is the one to be
 * reached. Slot files land in the fixture's own Saved directory, which is removed after each test.
 */
#include "SavingTestFixture.h"

#include "Kismet/GameplayStatics.h"
#include "Misc/Crc.h"
#include "Misc/FileHelper.h"
#include "Serialization/MemoryWriter.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace
{
	// DestroyedCount is the lever for file size: the default 2 gives a small save, while 200 gives
	// one that outgrows it in the failed-write test.
	USaveGameMain* MakeSave(int32 Coins, int32 DestroyedCount = 2)
	{
		USaveGameMain* Save = Cast<USaveGameMain>(UGameplayStatics::CreateSaveGameObject(USaveGameMain::StaticClass()));
		Save->Level.LevelName = FName(TEXT("DemoLevel"));
		Save->Level.Checkpoint = FName(TEXT("Ledge"));
		Save->Level.Part = FName(TEXT("Two"));
		for (int32 Index = 1; Index <= DestroyedCount; ++Index)
		{
			// The index fills both the first and last word, so no two identifiers are equal and
			// the count ends up as DestroyedCount.
			Save->DestroyedActors.Add(FGuid(uint32(Index), 0xC0FFEE, 0, uint32(Index)));
		}
		Save->Coins = Coins;
		return Save;
	}

	void ExpectSameSave(const USaveGame* Loaded, const USaveGameMain* Saved)
	{
		const USaveGameMain* Main = Cast<const USaveGameMain>(Loaded);
		// An ASSERT here leaves this helper alone, not the calling test. It catches a failed load
		// as well as a save of another class, since the cast of either is null.
		ASSERT_NE(Main, nullptr);
		EXPECT_EQ(Main->Level.LevelName, Saved->Level.LevelName);
		EXPECT_EQ(Main->Level.Checkpoint, Saved->Level.Checkpoint);
		EXPECT_EQ(Main->Level.Part, Saved->Level.Part);
		EXPECT_EQ(Main->Coins, Saved->Coins);
		// With equal counts and distinct saved identifiers, finding each saved one in the loaded
		// save proves both hold the same set, whatever the order.
		ASSERT_EQ(Main->DestroyedActors.Num(), Saved->DestroyedActors.Num());
		for (const FGuid& Guid : Saved->DestroyedActors)
		{
			EXPECT_TRUE(Main->DestroyedActors.Contains(Guid));
		}
	}

	// The header: magic, file version, payload size and payload checksum, four bytes each; the payload follows.
	constexpr int32 HeaderSize = 16;

	/** Gives a payload edited by a test a header that matches it again. */
	TArray<uint8> Reseal(TArray<uint8> Bytes)
	{
		// Bytes must hold at least the 16 header bytes, or the size turns negative. A total of 100
		// bytes gives a payload of 84, stored at offset 8, and its checksum goes to offset 12. The
		// magic and version in the first eight bytes stay as the caller left them.
		const int32 PayloadSize = Bytes.Num() - HeaderSize;
		const uint32 Crc = FCrc::MemCrc32(Bytes.GetData() + HeaderSize, PayloadSize);
		FMemory::Memcpy(Bytes.GetData() + 8, &PayloadSize, 4);
		FMemory::Memcpy(Bytes.GetData() + 12, &Crc, 4);
		return Bytes;
	}

	/** A save of the class at that path, with the payload of a real save after it. */
	TArray<uint8> WithClassPath(const TArray<uint8>& Real, const TCHAR* ClassPath)
	{
		// The copied header is a placeholder for size and checksum, which Reseal rewrites once the
		// new payload is complete.
		TArray<uint8> Bytes(Real.GetData(), HeaderSize);
		int32 OldLength = 0;
		// The payload opens with the class path as a string: a four-byte count, then its
		// characters.
		FMemory::Memcpy(&OldLength, Real.GetData() + HeaderSize, 4);
		FString Path(ClassPath);
		FMemoryWriter Writer(Bytes);
		// Without the seek the path would be written over the header, from offset 0.
		Writer.Seek(HeaderSize);
		Writer << Path;
		// Skips the old path at two bytes a character: a stored count of 30 puts Rest at 16 + 4 +
		// 60 = 80, where the properties begin.
		const int32 Rest = HeaderSize + 4 + OldLength * 2;
		Bytes.Append(Real.GetData() + Rest, Real.Num() - Rest);
		return Reseal(Bytes);
	}
}

TEST_F(FSavingTest, SlotsRoundTripTheSaveAndCanBeDeleted)
{
	USaveGameMain* Saved = MakeSave(42);
	// The directory is new for this test, so the slot must be absent before the first save;
	// otherwise the later checks would prove nothing.
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot1"), 0));
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("Slot1"), 0), nullptr);

	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Saved, TEXT("Slot1"), 0));
	EXPECT_TRUE(std::filesystem::is_regular_file(SaveGamesDir() / "Slot1.sav"));
	EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot1"), 0));
	ExpectSameSave(UGameplayStatics::LoadGameFromSlot(TEXT("Slot1"), 0), Saved);

	TArray<uint8> Bytes;
	ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Saved, Bytes));
	ExpectSameSave(UGameplayStatics::LoadGameFromMemory(Bytes), Saved);

	EXPECT_TRUE(UGameplayStatics::DeleteGameInSlot(TEXT("Slot1"), 0));
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot1"), 0));
	// The second delete finds no file and reports false, so the return value tells whether
	// something was removed.
	EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot(TEXT("Slot1"), 0));

	EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(nullptr), nullptr);
	EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(USaveGame::StaticClass()), nullptr) << "the base save game is abstract";
	EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(nullptr, TEXT("Slot1"), 0));
}

TEST_F(FSavingTest, AsyncSlotsReportOnALaterFrameWithTheUserAndTheOutcome)
{
	USaveGameMain* Saved = MakeSave(7);
	TArray<FString> Reports;
	UGameplayStatics::AsyncSaveGameToSlot(Saved, TEXT("Slot2"), 3, FAsyncSaveGameToSlotDelegate::CreateLambda([&Reports](const FString& Slot, const int32 User, bool bSuccess)
	{
		Reports.Add(FString::Printf(TEXT("saved %s %d %d"), *Slot, User, bSuccess));
	}));
	// Changed after the request but before the tick, to show that the save was captured at the
	// call: the file must hold 7, not 99.
	Saved->Coins = 99;
	EXPECT_TRUE(Reports.IsEmpty());
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot2"), 3));

	// One tick both writes the file and calls the delegate. The lambda refers to locals of this
	// test, so the tick has to happen before they go out of scope.
	FTSTicker::GetCoreTicker().Tick(1.f / 60.f);
	ASSERT_EQ(Reports.Num(), 1);
	EXPECT_EQ(Reports[0], TEXT("saved Slot2 3 1"));

	USaveGame* Loaded = nullptr;
	// INDEX_NONE stands for "not reported yet", which a null Loaded could not tell apart from a
	// failed load.
	int32 LoadedUser = INDEX_NONE;
	UGameplayStatics::AsyncLoadGameFromSlot(TEXT("Slot2"), 3, FAsyncLoadGameFromSlotDelegate::CreateLambda([&](const FString&, const int32 User, USaveGame* Game)
	{
		Loaded = Game;
		LoadedUser = User;
	}));
	EXPECT_EQ(LoadedUser, INDEX_NONE);
	FTSTicker::GetCoreTicker().Tick(1.f / 60.f);
	EXPECT_EQ(LoadedUser, 3);
	SCOPED_TRACE("the save holds the object as it was when the save was asked for");
	// Puts the source object back to the value it had at the request, so that it can serve as the
	// expected save.
	Saved->Coins = 7;
	ExpectSameSave(Loaded, Saved);

	// A refused name and a missing slot still report, on the same tick. Loaded is non-null from
	// the earlier load, so finding null afterwards proves that the second delegate ran.
	UGameplayStatics::AsyncSaveGameToSlot(Saved, TEXT("../Escape"), 3, FAsyncSaveGameToSlotDelegate::CreateLambda([&Reports](const FString& Slot, const int32 User, bool bSuccess)
	{
		Reports.Add(FString::Printf(TEXT("saved %s %d %d"), *Slot, User, bSuccess));
	}));
	UGameplayStatics::AsyncLoadGameFromSlot(TEXT("Missing"), 3, FAsyncLoadGameFromSlotDelegate::CreateLambda([&](const FString&, const int32, USaveGame* Game) { Loaded = Game; }));
	FTSTicker::GetCoreTicker().Tick(1.f / 60.f);
	EXPECT_EQ(Reports.Last(), TEXT("saved ../Escape 3 0"));
	EXPECT_EQ(Loaded, nullptr);
}

TEST_F(FSavingTest, SlotNamesThatCouldLeaveTheSaveFolderOrThatFileSystemsRefuseAreNoSlots)
{
	USaveGameMain* Saved = MakeSave(1);
	// The rows cover an empty name, parent steps, both separators, a drive colon, reserved
	// characters, a control character, and a trailing dot or space. "a..b" is refused too,
	// although it names no parent folder.
	const char* const Refused[] = {"", "..", "../Outside", "Sub/Slot", "Sub\\Slot", "C:Slot", "a..b", "Star*", "Ask?", "Pipe|", "Less<", "Quote\"",
		"Tab\tName", "Dot.", "Space "};
	for (const char* Name : Refused)
	{
		SCOPED_TRACE(Name);
		const FString Slot(UTF8_TO_TCHAR(Name));
		EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(Saved, Slot, 0));
		EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(Slot, 0));
		EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(Slot, 0), nullptr);
		EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot(Slot, 0));
	}
	// Has to precede the accepted names below, whose saves create the directory. Its absence shows
	// that a refused save does not even make folders.
	EXPECT_FALSE(std::filesystem::exists(SavedDir)) << "nothing was written anywhere";

	// An inner space, a single inner dot and letters outside ASCII are allowed, so the check is
	// not simply a list of plain letters.
	for (const char* Name : {"Slot 1", "Hero.Autosave", "Tallinn-Ääre"})
	{
		SCOPED_TRACE(Name);
		EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(Saved, FString(UTF8_TO_TCHAR(Name)), 0));
		EXPECT_NE(UGameplayStatics::LoadGameFromSlot(FString(UTF8_TO_TCHAR(Name)), 0), nullptr);
	}
}

TEST_F(FSavingTest, AWriteThatFailsMidwayReportsFailureAndLeavesThePreviousSave)
{
	USaveGameMain* Previous = MakeSave(5);
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Previous, TEXT("Slot3"), 0));
	const auto PreviousSize = std::filesystem::file_size(SaveGamesDir() / "Slot3.sav");

	// The file system stops the write part-way: files may not grow past the size of the previous save.
	rlimit Original{};
	getrlimit(RLIMIT_FSIZE, &Original);
	// By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
	// write fail with an error that the save code can report.
	const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
	rlimit Limited = Original;
	// Lowering the soft limit alone leaves the hard limit in place, so the process may raise it
	// again afterwards.
	Limited.rlim_cur = PreviousSize;
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Limited), 0);
	// Two hundred identifiers of 16 bytes take 3200 bytes against 32 in the previous save, so this
	// write must hit the limit.
	const bool bSaved = UGameplayStatics::SaveGameToSlot(MakeSave(6, 200), TEXT("Slot3"), 0);
	// Starts as true, so a false afterwards means the delegate ran and reported failure.
	bool bAsyncSaved = true;
	UGameplayStatics::AsyncSaveGameToSlot(MakeSave(7, 200), TEXT("Slot3"), 0, FAsyncSaveGameToSlotDelegate::CreateLambda([&](const FString&, const int32, bool bSuccess) { bAsyncSaved = bSuccess; }));
	// The queued save has to run while the limit still holds; ticking after the restore would let
	// it succeed.
	FTSTicker::GetCoreTicker().Tick(0.f);
	// Limit and handler belong to the whole process, so both are put back before the outcome is
	// checked.
	setrlimit(RLIMIT_FSIZE, &Original);
	std::signal(SIGXFSZ, OldHandler);

	EXPECT_FALSE(bSaved);
	EXPECT_FALSE(bAsyncSaved);
	ExpectSameSave(UGameplayStatics::LoadGameFromSlot(TEXT("Slot3"), 0), Previous);
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveGamesDir()), std::filesystem::directory_iterator()), 1) << "no partial file is left beside the slot";
}

TEST_F(FSavingTest, DamagedSavesAreRefusedAndLeftInPlace)
{
	TArray<uint8> Real;
	ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(MakeSave(12), Real));
	// The control case: the same class path written back must still load, so a null further down
	// comes from the changed path and not from the helper.
	ASSERT_NE(UGameplayStatics::LoadGameFromMemory(WithClassPath(Real, TEXT("/Script/Talvenor.SaveGameMain"))), nullptr) << "the test's resealing keeps a sound save sound";

	// Tries each proper prefix, from no bytes to one byte short, so a cut inside the header, the
	// path or the properties is covered.
	for (int32 Length = 0; Length < Real.Num(); ++Length)
	{
		SCOPED_TRACE(Length);
		EXPECT_EQ(UGameplayStatics::LoadGameFromMemory(TArray<uint8>(Real.GetData(), Length)), nullptr);
	}
	for (int32 Index = 0; Index < Real.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		TArray<uint8> Flipped = Real;
		// A nonzero mask changes whatever byte it meets, for example 0x00 to 0x5A, so header and
		// payload are both probed at each position.
		Flipped[Index] ^= 0x5A;
		EXPECT_EQ(UGameplayStatics::LoadGameFromMemory(Flipped), nullptr);
	}

	struct FCase
	{
		const char* Name;
		std::function<TArray<uint8>()> Make;
	};
	// Overwrites a header word without resealing, which is enough because the checksum covers the
	// payload and not the magic or version.
	const auto WithWord = [&Real](int32 Offset, uint32 Word)
	{
		TArray<uint8> Bytes = Real;
		FMemory::Memcpy(Bytes.GetData() + Offset, &Word, 4);
		return Bytes;
	};
	// The trailing byte is not resealed, so the stored size no longer fits. The class cases and
	// the shortened properties are resealed, so size and checksum agree and the refusal must come
	// from reading the payload itself.
	const FCase Cases[] = {
		{"wrong magic", [&] { return WithWord(0, 0x46464952); }},
		{"newer version", [&] { return WithWord(4, 2); }},
		{"version zero", [&] { return WithWord(4, 0); }},
		{"trailing bytes", [&] { TArray<uint8> Bytes = Real; Bytes.Add(0); return Bytes; }},
		{"unknown class", [&] { return WithClassPath(Real, TEXT("/Script/Talvenor.NoSuchSave")); }},
		{"class that is no save game", [&] { return WithClassPath(Real, TEXT("/Script/Engine.Actor")); }},
		{"abstract save game class", [&] { return WithClassPath(Real, TEXT("/Script/Engine.SaveGame")); }},
		{"no class", [&] { return WithClassPath(Real, TEXT("")); }},
		{"properties cut short", [&] { TArray<uint8> Bytes = Real; Bytes.SetNum(Bytes.Num() - 3); return Reseal(Bytes); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const TArray<uint8> Damaged = Case.Make();
		EXPECT_EQ(UGameplayStatics::LoadGameFromMemory(Damaged), nullptr);
		// Written straight to the slot's file, since saving through the slot functions could not
		// produce such bytes.
		ASSERT_TRUE(FFileHelper::SaveArrayToFile(Damaged, *FString((SaveGamesDir() / "Damaged.sav").string().c_str())));
		EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("Damaged"), 0), nullptr);
		EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(TEXT("Damaged"), 0)) << "a damaged save is left for the player to keep";
	}
}

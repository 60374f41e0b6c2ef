/*
 * Saves reflected objects to byte arrays, reads them back and checks what survives, for sound
 * streams and for damaged ones. Most tests take the populated object from MakeSave, turn it into
 * bytes with SaveObjectToBytes, load those into another object with LoadObjectFromBytes, and
 * compare fields or the text from DescribeProperties. Streams a normal save would not give, such
 * as a tag with a false size, are written by hand through MakeTaggedStream. The last test leaves
 * these helpers aside and drives the proxy archive directly over a memory writer and reader.
 */
#include "PropertyTestTypes.h"

#include "ObjectTestFixture.h"
#include "ObjectText.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	class SerializationTest : public FObjectSystemTest
	{
	protected:
		static UPropTestSaveV1* MakeSave()
		{
			UPropTestSaveV1* Save = NewObject<UPropTestSaveV1>();
			// Level differs from its default of 1, and Scratch from its default of 0, so a test
			// can tell a restored value from an untouched one.
			Save->Level = 12;
			Save->Removed = TEXT("gone");
			Save->Checkpoints = {{1, 2, TEXT("gate")}, {3, 4, TEXT("tower")}};
			Save->Counters = {{TEXT("Kills"), 40}, {TEXT("Deaths"), 2}};
			Save->NotSaveGame = 5.f;
			Save->Scratch = 99;
			return Save;
		}

		/** A stream with one tag written by hand: Name, Type, Size, then Payload and the None tag. */
		static TArray<uint8> MakeTaggedStream(FName Name, FString Type, int32 Size, TFunctionRef<void(FArchive&)> Payload)
		{
			TArray<uint8> Bytes;
			FMemoryWriter Writer(Bytes);
			// Size is the caller's claim and is not compared with what Payload writes, which is
			// what lets the tests below lie about it.
			Writer << Name << Type << Size;
			Payload(Writer);
			FName None = NAME_None;
			Writer << None;
			return Bytes;
		}
	};
}

TEST_F(SerializationTest, EveryPropertyKindRoundTrips)
{
	UPropTestTarget* Target = NewObject<UPropTestTarget>(nullptr, FName(TEXT("SavedTarget")));
	UPropTestHolder* Source = NewObject<UPropTestHolder>();
	Source->bFlag = true;
	Source->Int8Value = -5;
	// Needs more than 32 bits, so a value narrowed on the way would not match; the unsigned value
	// below is 2^64 - 1, which no signed 64-bit type can hold.
	Source->Int64Value = -1234567890123;
	Source->ByteValue = 200;
	Source->UInt64Value = 18446744073709551615ull;
	// Neither 0.1 nor 1/3 has an exact binary form, so the exact comparisons at the end fail if
	// the value is rounded on its way through the stream.
	Source->FloatValue = 0.1f;
	Source->DoubleValue = 1.0 / 3.0;
	Source->NameValue = TEXT("Attack_2");
	Source->StringValue = TEXT("line\none \"quoted\"");
	Source->TextValue = NSLOCTEXT("Hud", "Greeting", "Hello");
	Source->Platform = EPropTestPlatform::Console;
	Source->Point = {1, -1, TEXT("p")};
	Source->Location = FVector(1.25, 2.5, -3.75);
	Source->Loadout.Spawn.X = 9;
	Source->Loadout.Items = {TEXT("Sword")};
	Source->Loadout.Owner = Target;
	Source->Target = Target;
	Source->RawTarget = Target;
	Source->ServiceClass = UPropTestSaveService::StaticClass();
	Source->AnyClass = UPropTestTarget::StaticClass();
	Source->SoftTarget = TSoftObjectPtr<UPropTestTarget>(FSoftObjectPath(TEXT("/Game/Dir/Asset.Asset")));
	Source->SoftService = TSoftClassPtr<UPropTestService>(UPropTestSaveService::StaticClass());
	Source->WeakTarget = Target;
	Source->Usable = Target;
	Source->AssetPath = FSoftObjectPath(TEXT("/Game/Maps/Arena.Arena"));
	Source->Numbers = {3, 1, 2};
	// The empty string must still count as an element: two words go in and two must come out.
	Source->Words = {TEXT("a"), TEXT("")};
	Source->ServiceClasses = {TSoftClassPtr<UPropTestService>(UPropTestService::StaticClass())};
	Source->NameSet = {TEXT("Climb"), TEXT("Swim")};
	Source->PointsByPlatform.Add(EPropTestPlatform::Linux, {7, 8, TEXT("l")});
	Source->TargetsByKey.Add(FPropTestKey{TEXT("Ability.Jump")}, Target);
	Source->OnValue.BindUFunction(Target, TEXT("ReceiveValue"));

	TArray<uint8> Bytes;
	ASSERT_TRUE(UE::Serialization::SaveObjectToBytes(Source, Bytes));
	UPropTestHolder* Loaded = NewObject<UPropTestHolder>();
	ASSERT_TRUE(UE::Serialization::LoadObjectFromBytes(Loaded, Bytes));
	// The text covers the properties together; the checks after it compare pointers and exact
	// floating-point values, where two different values could still print alike.
	EXPECT_EQ(UE::Test::DescribeProperties(Loaded), UE::Test::DescribeProperties(Source));
	EXPECT_EQ(Loaded->Target, Target);
	EXPECT_EQ(Loaded->OnValue.GetUObject(), Target);
	EXPECT_EQ(Loaded->FloatValue, 0.1f);
	EXPECT_EQ(Loaded->DoubleValue, 1.0 / 3.0);
}

TEST_F(SerializationTest, OnlyValuesThatDifferFromTheArchetypeAreWritten)
{
	TArray<uint8> Defaults;
	ASSERT_TRUE(UE::Serialization::SaveObjectToBytes(NewObject<UPropTestSaveV1>(), Defaults));
	TArray<uint8> Changed;
	ASSERT_TRUE(UE::Serialization::SaveObjectToBytes(MakeSave(), Changed));
	// The untouched object equals its archetype and so writes fewer tags, which shows as a shorter
	// stream.
	EXPECT_LT(Defaults.Num(), Changed.Num());

	// A default object loads nothing over the values already there.
	UPropTestSaveV1* Loaded = MakeSave();
	ASSERT_TRUE(UE::Serialization::LoadObjectFromBytes(Loaded, Defaults));
	// The saved object held the default 1, which wrote no tag, so the 12 that MakeSave put here
	// survives the load.
	EXPECT_EQ(Loaded->Level, 12);
}

TEST_F(SerializationTest, AddedAndRemovedPropertiesAreToleratedAcrossVersions)
{
	TArray<uint8> Bytes;
	ASSERT_TRUE(UE::Serialization::SaveObjectToBytes(MakeSave(), Bytes));

	// Tags are matched by property name, not by position or class, so a V1 stream can fill a V2
	// object. Added has no tag in that stream and keeps its default of 7.
	UPropTestSaveV2* Loaded = NewObject<UPropTestSaveV2>();
	ASSERT_TRUE(UE::Serialization::LoadObjectFromBytes(Loaded, Bytes));
	EXPECT_EQ(Loaded->Level, 12);
	EXPECT_EQ(Loaded->Added, 7.f);
	ASSERT_EQ(Loaded->Checkpoints.Num(), 2);
	EXPECT_EQ(Loaded->Checkpoints[1].Label, FString(TEXT("tower")));
	EXPECT_EQ(Loaded->Counters.FindRef(TEXT("Kills")), 40);
}

TEST_F(SerializationTest, TransientIsNeverSavedAndSaveGameArchivesKeepToSaveGameProperties)
{
	UPropTestSaveV1* Source = MakeSave();
	TArray<uint8> All;
	ASSERT_TRUE(UE::Serialization::SaveObjectToBytes(Source, All));
	TArray<uint8> SaveGame;
	ASSERT_TRUE(UE::Serialization::SaveObjectToBytes(Source, SaveGame, /*bSaveGameOnly*/ true));

	UPropTestSaveV1* FromAll = NewObject<UPropTestSaveV1>();
	ASSERT_TRUE(UE::Serialization::LoadObjectFromBytes(FromAll, All));
	EXPECT_EQ(FromAll->NotSaveGame, 5.f);
	// Scratch was 99 in the source, yet even the full stream leaves it at 0.
	EXPECT_EQ(FromAll->Scratch, 0);

	UPropTestSaveV1* FromSaveGame = NewObject<UPropTestSaveV1>();
	ASSERT_TRUE(UE::Serialization::LoadObjectFromBytes(FromSaveGame, SaveGame, true));
	EXPECT_EQ(FromSaveGame->Level, 12);
	// The source held 5, which the full stream above restored; here it stays at 0 because the
	// save-game stream leaves the property out.
	EXPECT_EQ(FromSaveGame->NotSaveGame, 0.f);

	// Serialize honours the flag on the proxy archive, as save systems set it.
	TArray<uint8> ViaProxy;
	FMemoryWriter Writer(ViaProxy);
	FObjectAndNameAsStringProxyArchive Proxy(Writer, false);
	// The flag must be set before Serialize runs, since it decides which properties are written.
	// Byte equality with SaveGame also shows that SaveObjectToBytes adds no header of its own
	// around what Serialize writes.
	Proxy.ArIsSaveGame = true;
	Source->Serialize(Proxy);
	EXPECT_EQ(ViaProxy, SaveGame);
}

TEST_F(SerializationTest, TagsOfTheWrongTypeAreSkippedBySize)
{
	const auto StringPayload = [](FArchive& Ar) {
		FString Value = TEXT("ten");
		Ar << Value;
	};
	// This first pass is there to measure the payload. The tag then carries a true size and its
	// type alone is wrong, so the loader can step over it and still succeed, leaving Level at its
	// default of 1.
	TArray<uint8> Payload;
	FMemoryWriter PayloadWriter(Payload);
	StringPayload(PayloadWriter);
	const TArray<uint8> Bytes = MakeTaggedStream(TEXT("Level"), TEXT("FString"), Payload.Num(), StringPayload);
	UPropTestSaveV1* Loaded = NewObject<UPropTestSaveV1>();
	ASSERT_TRUE(UE::Serialization::LoadObjectFromBytes(Loaded, Bytes));
	EXPECT_EQ(Loaded->Level, 1);
}

TEST_F(SerializationTest, EveryTruncationOfAStreamIsRefusedAndChangesNothing)
{
	TArray<uint8> Bytes;
	ASSERT_TRUE(UE::Serialization::SaveObjectToBytes(MakeSave(), Bytes));
	UPropTestSaveV1* Loaded = NewObject<UPropTestSaveV1>();
	const FString Fresh = UE::Test::DescribeProperties(Loaded);
	// Runs from the empty stream up to one that lacks just the last byte. The same object is used
	// throughout, so a change left by one failed load would also show in the rounds after it.
	for (int32 Length = 0; Length < Bytes.Num(); ++Length)
	{
		SCOPED_TRACE(Length);
		const TArray<uint8> Truncated(Bytes.GetData(), Length);
		EXPECT_FALSE(UE::Serialization::LoadObjectFromBytes(Loaded, Truncated));
		// A long prefix can hold whole, valid tags before the cut. Their values must not stay
		// behind, so a load takes effect completely or not at all.
		EXPECT_EQ(UE::Test::DescribeProperties(Loaded), Fresh);
	}
}

TEST_F(SerializationTest, CorruptedSizesAndLengthsAreRefused)
{
	const auto LevelPayload = [](FArchive& Ar) {
		int32 Value = 5;
		Ar << Value;
	};
	// An int32 value takes four bytes, so each claimed size for Level is wrong in its own way: -1
	// is negative, 1 << 30 runs far past the end, 2 cuts the value short and 8 reaches beyond it
	// into what follows.
	const TArray<uint8> Streams[] = {
		MakeTaggedStream(TEXT("Level"), TEXT("int32"), -1, LevelPayload),
		MakeTaggedStream(TEXT("Level"), TEXT("int32"), 1 << 30, LevelPayload),
		MakeTaggedStream(TEXT("Level"), TEXT("int32"), 2, LevelPayload),
		MakeTaggedStream(TEXT("Level"), TEXT("int32"), 8, LevelPayload),
		// An array count far beyond the bytes there are.
		MakeTaggedStream(TEXT("Checkpoints"), TEXT("TArray<FPropTestPoint>"), 4, [](FArchive& Ar) {
			// The largest int32. The tag's size of 4 is true for the count itself, so the refusal
			// has to come from checking the count against the bytes that remain.
			int32 Count = 0x7fffffff;
			Ar << Count;
		}),
	};
	for (const TArray<uint8>& Stream : Streams)
	{
		UPropTestSaveV1* Loaded = NewObject<UPropTestSaveV1>();
		EXPECT_FALSE(UE::Serialization::LoadObjectFromBytes(Loaded, Stream));
		EXPECT_EQ(Loaded->Level, 1);
		EXPECT_EQ(Loaded->Checkpoints.Num(), 0);
	}

	// A name whose length prefix claims more characters than the stream holds.
	for (const int32 NameLength : {0x7fffffff, -5, 1 << 20})
	{
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		int32 Length = NameLength;
		Writer << Length;
		EXPECT_FALSE(UE::Serialization::LoadObjectFromBytes(NewObject<UPropTestSaveV1>(), Bytes));
	}
}

TEST_F(SerializationTest, FlippingAnyByteNeverCrashesOrReadsOutOfBounds)
{
	TArray<uint8> Bytes;
	ASSERT_TRUE(UE::Serialization::SaveObjectToBytes(MakeSave(), Bytes));
	for (int32 Index = 0; Index < Bytes.Num(); ++Index)
	{
		TArray<uint8> Corrupted = Bytes;
		// XOR with a nonzero mask changes the byte whatever it was: 0x00 becomes 0xA5 and 0xA5
		// becomes 0x00.
		Corrupted[Index] ^= 0xA5;
		UPropTestSaveV1* Loaded = NewObject<UPropTestSaveV1>();
		const FString Fresh = UE::Test::DescribeProperties(Loaded);
		// A flip inside a value can leave a well-formed stream, so success is allowed and its
		// result is not checked. A refused load must leave the object as it was. Each round makes
		// a new object because an accepted load may have changed the previous one.
		if (!UE::Serialization::LoadObjectFromBytes(Loaded, Corrupted))
		{
			EXPECT_EQ(UE::Test::DescribeProperties(Loaded), Fresh);
		}
	}
}

TEST_F(SerializationTest, TheProxyArchiveStoresObjectReferencesAsPaths)
{
	UObject* Target = NewObject<UPropTestTarget>(nullptr, FName(TEXT("ProxyTarget")));
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	FObjectAndNameAsStringProxyArchive Saver(Writer, false);
	UObject* Saved[] = {Target, nullptr};
	for (UObject*& Object : Saved)
	{
		Saver << Object;
	}

	FMemoryReader Reader(Bytes);
	FObjectAndNameAsStringProxyArchive Loader(Reader, true);
	// Starts as the reverse of what was saved, so both slots must be overwritten for the checks to
	// pass; a load that skipped the null would leave Target in the second.
	UObject* Loaded[] = {nullptr, Target};
	for (UObject*& Object : Loaded)
	{
		Loader << Object;
	}
	EXPECT_FALSE(Loader.IsError());
	EXPECT_EQ(Loaded[0], Target);
	EXPECT_EQ(Loaded[1], nullptr);

	// Reading past the end is the inner archive's error and the proxy's too.
	UObject* Extra = Target;
	Loader << Extra;
	EXPECT_TRUE(Loader.IsError());
	EXPECT_EQ(Extra, nullptr);
}

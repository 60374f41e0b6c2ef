/*
 * Round-trips values of many types through an in-memory writer and reader, then gives the reader
 * cut, oversized or malformed input to pin down how loading fails. One Serialize method drives
 * both directions, so saving and loading share a single field order. Failure is reported through
 * an error flag that stays set on the archive, so the tests run an operation first and query
 * IsError afterwards. Small helpers build the byte streams, and a recording reader measures how
 * much a load asks for at once.
 */
#include "CoreMinimal.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	enum class ESampleKind : uint8
	{
		None,
		// Differs from the default None, which is 0, so a Kind that was not loaded cannot pass the
		// comparison.
		Sword = 7,
	};

	// One of everything the archive knows how to store.
	struct FSample
	{
		int8 I8 = 0;
		uint8 U8 = 0;
		int16 I16 = 0;
		uint16 U16 = 0;
		int32 I32 = 0;
		uint32 U32 = 0;
		int64 I64 = 0;
		uint64 U64 = 0;
		float F = 0;
		double D = 0;
		bool bFlag = false;
		ESampleKind Kind = ESampleKind::None;
		FString Text;
		FString Empty;
		FName Name;
		FText DisplayText;
		TArray<int32> Numbers;
		TArray<FString> Words;
		TArray<TArray<uint8>> Nested;

		// The archive decides the direction: a writer takes the fields' values, a reader
		// overwrites them. That is why this cannot be const and why Save works on its own copy.
		void Serialize(FArchive& Ar)
		{
			Ar << I8 << U8 << I16 << U16 << I32 << U32 << I64 << U64 << F << D << bFlag << Kind;
			Ar << Text << Empty << Name << DisplayText << Numbers << Words << Nested;
		}
	};

	// The signed integers are negative and the unsigned ones have their top bit set, so a load
	// with the wrong width or signedness changes the value. Empty is left unset to cover a
	// zero-length string.
	FSample MakeSample()
	{
		FSample Sample;
		Sample.I8 = -100;
		Sample.U8 = 200;
		Sample.I16 = -30000;
		Sample.U16 = 60000;
		Sample.I32 = std::numeric_limits<int32>::min();
		Sample.U32 = 0xDEADBEEF;
		Sample.I64 = -1234567890123456789;
		Sample.U64 = 0xFEDCBA9876543210ull;
		Sample.F = 1.5f;
		Sample.D = -2.25;
		Sample.bFlag = true;
		Sample.Kind = ESampleKind::Sword;
		// Mixes an accented letter with a character outside the 16-bit Unicode range, so text
		// beyond ASCII has to survive too.
		Sample.Text = FString(TEXT("K\u00e9y \U0001F5E1"));
		Sample.Name = FName(TEXT("Attack_3"));
		Sample.DisplayText = FText::FromString(TEXT("Hello"));
		Sample.Numbers = {1, -2, 3};
		Sample.Words = {FString(TEXT("a")), FString(), FString(TEXT("ccc"))};
		// The empty inner array sits between two filled ones, so a mishandled zero count would
		// shift what is read after it.
		Sample.Nested = {{1, 2}, {}, {3}};
		return Sample;
	}

	TArray<uint8> Save(FSample Sample)
	{
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		Sample.Serialize(Writer);
		// A non-fatal check is needed here, because gtest's ASSERT macros work only in functions
		// returning void.
		EXPECT_FALSE(Writer.IsError());
		return Bytes;
	}

	// Remembers the largest single read, to show a loader never asks for more than the stream holds.
	class FRecordingReader : public FMemoryReader
	{
	public:
		using FMemoryReader::FMemoryReader;
		// Notes the requested size before the base class can refuse it, so a failed request counts
		// as well.
		virtual void Serialize(void* Data, int64 Num) override
		{
			LargestRead = FMath::Max(LargestRead, Num);
			FMemoryReader::Serialize(Data, Num);
		}
		int64 LargestRead = 0;
	};

	// Writes one int32 length/count followed by Tail bytes.
	TArray<uint8> CountThenBytes(int32 Count, int32 Tail)
	{
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		Writer << Count;
		// Index is a uint8 and wraps after 255, so Tail must not exceed 255. A Tail of 0 leaves
		// just the four count bytes.
		for (uint8 Index = 0; Index < Tail; ++Index)
		{
			uint8 Byte = Index;
			Writer << Byte;
		}
		return Bytes;
	}
}

TEST(Archive, MemoryWriterAndReaderRoundTrip)
{
	const FSample Original = MakeSample();
	const TArray<uint8> Bytes = Save(Original);

	FSample Loaded;
	FMemoryReader Reader(Bytes, true);
	EXPECT_TRUE(Reader.IsLoading());
	EXPECT_FALSE(Reader.IsSaving());
	EXPECT_TRUE(Reader.IsPersistent());
	Loaded.Serialize(Reader);
	EXPECT_FALSE(Reader.IsError());
	// Bytes left over would mean that the writer and the reader disagree about the size of some
	// field.
	EXPECT_TRUE(Reader.AtEnd());

	EXPECT_EQ(Loaded.I8, Original.I8);
	EXPECT_EQ(Loaded.U8, Original.U8);
	EXPECT_EQ(Loaded.I16, Original.I16);
	EXPECT_EQ(Loaded.U16, Original.U16);
	EXPECT_EQ(Loaded.I32, Original.I32);
	EXPECT_EQ(Loaded.U32, Original.U32);
	EXPECT_EQ(Loaded.I64, Original.I64);
	EXPECT_EQ(Loaded.U64, Original.U64);
	EXPECT_EQ(Loaded.F, Original.F);
	EXPECT_EQ(Loaded.D, Original.D);
	EXPECT_EQ(Loaded.bFlag, Original.bFlag);
	EXPECT_EQ(Loaded.Kind, Original.Kind);
	// FString's == ignores case, so the text needs an explicit case-sensitive comparison.
	EXPECT_TRUE(Loaded.Text.Equals(Original.Text, ESearchCase::CaseSensitive));
	EXPECT_TRUE(Loaded.Empty.IsEmpty());
	EXPECT_EQ(Loaded.Name, Original.Name);
	EXPECT_EQ(Loaded.Name.GetNumber(), Original.Name.GetNumber());
	EXPECT_TRUE(Loaded.DisplayText.ToString().Equals(TEXT("Hello"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Loaded.Numbers, Original.Numbers);
	EXPECT_EQ(Loaded.Words, Original.Words);
	EXPECT_EQ(Loaded.Nested, Original.Nested);
}

// Loads each proper prefix of a full stream, from 0 bytes to one byte short. No field is optional,
// so losing even the last byte must set the error.
TEST(Archive, EveryTruncationOfAStreamFailsCleanly)
{
	const TArray<uint8> Full = Save(MakeSample());
	for (int32 Length = 0; Length < Full.Num(); ++Length)
	{
		const TArray<uint8> Truncated(Full.GetData(), Length);
		FSample Loaded;
		FMemoryReader Reader(Truncated);
		Loaded.Serialize(Reader);
		ASSERT_TRUE(Reader.IsError()) << "cut at " << Length;
		EXPECT_LE(Reader.Tell(), Length);
	}
}

TEST(Archive, ImpossibleLengthsSetTheErrorWithoutReadingOrAllocatingThem)
{
	// A claimed count and the number of bytes that really follow it. Each case is loaded as a
	// string, as an int32 array and as a string array.
	struct FCase
	{
		int32 Count;
		int32 Tail;
		const char* What;
	};
	const FCase Cases[] = {
		{std::numeric_limits<int32>::max(), 8, "absurd length"},
		{-1, 8, "negative length"},
		{std::numeric_limits<int32>::min(), 8, "most negative length"},
		{5, 9, "one byte short"},
	};
	for (const FCase& Case : Cases)
	{
		const TArray<uint8> Bytes = CountThenBytes(Case.Count, Case.Tail);
		{
			FRecordingReader Reader(Bytes);
			// Prefilled, so an empty result proves that the failed load cleared the old content.
			FString Text(TEXT("stale"));
			Reader << Text;
			EXPECT_TRUE(Reader.IsError()) << Case.What;
			EXPECT_TRUE(Text.IsEmpty()) << Case.What;
			EXPECT_LE(Reader.LargestRead, Bytes.Num()) << Case.What;
		}
		{
			FRecordingReader Reader(Bytes);
			TArray<int32> Numbers = {9};
			Reader << Numbers;
			EXPECT_TRUE(Reader.IsError()) << Case.What;
			EXPECT_EQ(Numbers.Num(), 0) << Case.What;
			// For Count 5 and Tail 9 the stream has 4 + 9 = 13 bytes, while five int32 values need
			// 20. Asking for all 20 at once would break this limit.
			EXPECT_LE(Reader.LargestRead, Bytes.Num()) << Case.What;
		}
		{
			FRecordingReader Reader(Bytes);
			TArray<FString> Words = {FString(TEXT("stale"))};
			Reader << Words;
			EXPECT_TRUE(Reader.IsError()) << Case.What;
			EXPECT_EQ(Words.Num(), 0) << Case.What;
			EXPECT_LE(Reader.LargestRead, Bytes.Num()) << Case.What;
		}
	}
}

TEST(Archive, ReadPastTheEndZeroFillsAndStaysFailed)
{
	const TArray<uint8> Bytes = {1, 2};
	FMemoryReader Reader(Bytes);
	int32 Value = -1;
	// Asks for four bytes where two exist. The value becomes 0 instead of keeping -1, and the
	// position does not move.
	Reader << Value;
	EXPECT_TRUE(Reader.IsError());
	EXPECT_EQ(Value, 0);
	EXPECT_EQ(Reader.Tell(), 0);

	// One byte would still fit in the stream, so a result of 0 shows that the earlier error blocks
	// it.
	uint8 Small = 9;
	Reader << Small;
	EXPECT_EQ(Small, 0) << "no reads succeed after an error";

	// Holds the int32 value 2, which a bool load must reject rather than treat as true.
	const TArray<uint8> BadBool = CountThenBytes(2, 0);
	FMemoryReader BoolReader(BadBool);
	bool bValue = true;
	BoolReader << bValue;
	EXPECT_TRUE(BoolReader.IsError());
	EXPECT_FALSE(bValue);
}

TEST(Archive, SeekTellAndOverwrite)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	int32 First = 1;
	int32 Second = 2;
	Writer << First << Second;
	EXPECT_EQ(Writer.Tell(), 8);
	Writer.Seek(0);
	int32 Replacement = 3;
	Writer << Replacement;
	EXPECT_EQ(Bytes.Num(), 8) << "overwriting does not grow";
	// The buffer is still 8 bytes long after the overwrite, so 9 lies beyond its end.
	Writer.Seek(9);
	EXPECT_TRUE(Writer.IsError());

	FMemoryReader Reader(Bytes);
	// Offset 4 skips the first int32. The overwrite left the second alone, so this reads 2, while
	// offset 0 later gives the replacement 3.
	Reader.Seek(4);
	int32 Loaded = 0;
	Reader << Loaded;
	EXPECT_EQ(Loaded, 2);
	EXPECT_TRUE(Reader.AtEnd());
	Reader.Seek(0);
	Reader << Loaded;
	EXPECT_EQ(Loaded, 3);
	Reader.Seek(-1);
	EXPECT_TRUE(Reader.IsError());
}

TEST(Archive, ObjectReferencesNeedAnObjectAwareArchive)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	// Even a null pointer is refused, so the error comes from the type and not from what it points
	// to.
	UObject* Object = nullptr;
	Writer << Object;
	EXPECT_TRUE(Writer.IsError());

	FMemoryReader Reader(Bytes);
	// Serves just as a non-null marker, so the null seen afterwards must have been set by the
	// load.
	UObject* Loaded = reinterpret_cast<UObject*>(&Bytes);
	Reader << Loaded;
	EXPECT_TRUE(Reader.IsError());
	EXPECT_EQ(Loaded, nullptr);
}

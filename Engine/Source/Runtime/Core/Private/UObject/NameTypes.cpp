/*
 * Turns text into small name values made of two table indices and a number, so that names
 * differing only in casing share a comparison index. Constructors split off a numeric suffix where
 * asked, then Init looks up or adds the remaining text in one process-wide table. That table uses
 * two hash indexes, one exact and one case-folded, over a shared list of entries. Printing reads
 * the text back through the display index and appends the number.
 */
#include "UObject/NameTypes.h"

#include "Containers/StringConv.h"
#include "Misc/Char.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace
{
	constexpr int32 MaxNumberDigits = 10;

	uint32 HashName(std::u16string_view Text, bool bIgnoreCase)
	{
		uint32 Hash = 2166136261u;
		for (const TCHAR Char : Text)
		{
			// Folding here must match NamesEqual, or texts that compare equal would land in
			// different probe chains.
			Hash = (Hash ^ (bIgnoreCase ? FChar::ToLower(Char) : Char)) * 16777619u;
		}
		return Hash;
	}

	bool NamesEqual(std::u16string_view A, std::u16string_view B, bool bIgnoreCase)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < A.size(); ++Index)
		{
			if (bIgnoreCase ? FChar::ToLower(A[Index]) != FChar::ToLower(B[Index]) : A[Index] != B[Index])
			{
				return false;
			}
		}
		return true;
	}

	/** Splits a trailing "_<digits>" into an internal number when it reads as one; returns the plain length. */
	int32 SplitNumber(const TCHAR* Name, int32 Length, uint32& OutNumber)
	{
		OutNumber = NAME_NO_NUMBER_INTERNAL;
		int32 Digits = 0;
		while (Digits < Length && FChar::IsDigit(Name[Length - 1 - Digits]))
		{
			++Digits;
		}
		const int32 Underscore = Length - Digits - 1;
		// "Item_7" has one digit and its underscore at 4, so it splits into "Item" and 7.
		// "Item_07" stays whole because the lost zero could not be printed back, and "_7" stays
		// whole because no text would remain.
		if (Digits == 0 || Digits > MaxNumberDigits || Underscore < 1 || Name[Underscore] != u'_' ||
			(Digits > 1 && Name[Length - Digits] == u'0'))
		{
			return Length;
		}
		int64 Value = 0;
		for (int32 Index = Length - Digits; Index < Length; ++Index)
		{
			Value = Value * 10 + (Name[Index] - u'0');
		}
		// Ten digits can exceed int32, hence the int64 sum; 2147483646 is the largest suffix
		// accepted.
		if (Value >= MAX_int32)
		{
			return Length;
		}
		OutNumber = static_cast<uint32>(NAME_EXTERNAL_TO_INTERNAL(Value));
		return Underscore;
	}

	/** Open-addressed index of entries, keyed by their text either exactly or case-folded. */
	class FNameIndex
	{
	public:
		explicit FNameIndex(bool bInIgnoreCase)
			: bIgnoreCase(bInIgnoreCase)
			, Slots(1024)
		{
		}

		template <typename GetTextType>
		uint32 Find(std::u16string_view Text, uint32 Hash, const GetTextType& GetText) const
		{
			// The slot count starts at 1024 and only doubles, so it stays a power of two and the
			// mask acts as a modulo.
			const size_t Mask = Slots.size() - 1;
			for (size_t Slot = Hash & Mask;; Slot = (Slot + 1) & Mask)
			{
				const FSlot& Entry = Slots[Slot];
				if (Entry.IndexPlusOne == 0)
				{
					// An empty slot ends the probe chain. Add keeps at least half the slots empty,
					// so the loop terminates.
					return MAX_uint32;
				}
				if (Entry.Hash == Hash && NamesEqual(GetText(Entry.IndexPlusOne - 1), Text, bIgnoreCase))
				{
					return Entry.IndexPlusOne - 1;
				}
			}
		}

		void Add(uint32 Hash, uint32 Index)
		{
			// Does not look for duplicates; callers must have missed in Find first. With 1024
			// slots, the 513th entry triggers doubling to 2048.
			if ((Count + 1) * 2 > Slots.size())
			{
				std::vector<FSlot> Old(Slots.size() * 2);
				Old.swap(Slots);
				for (const FSlot& Entry : Old)
				{
					if (Entry.IndexPlusOne != 0)
					{
						// The mask has changed, so each entry is placed again, using its stored
						// hash without touching the text.
						Insert(Entry);
					}
				}
			}
			Insert(FSlot{Hash, Index + 1});
			++Count;
		}

	private:
		struct FSlot
		{
			uint32 Hash = 0;
			// Zero marks an empty slot, which is why entry indices are stored one higher.
			uint32 IndexPlusOne = 0;
		};

		void Insert(const FSlot& Entry)
		{
			const size_t Mask = Slots.size() - 1;
			size_t Slot = Entry.Hash & Mask;
			while (Slots[Slot].IndexPlusOne != 0)
			{
				Slot = (Slot + 1) & Mask;
			}
			Slots[Slot] = Entry;
		}

		bool bIgnoreCase;
		std::vector<FSlot> Slots;
		size_t Count = 0;
	};

	/**
	 * Every name text ever made. An entry per distinct casing (the display index); each entry also records the entry of
	 * the first casing seen (the comparison index). Entry 0 is "None".
	 */
	class FNameTable
	{
	public:
		static FNameTable& Get()
		{
			// Never destroyed, so names stay readable during static destruction.
			static FNameTable* const Table = new FNameTable;
			return *Table;
		}

		// Tries the exact casing, then the folded one. If "Foo" became entry 5, a later "FOO"
		// misses exactly, finds 5 folded, and becomes a new entry with comparison index 5.
		void FindOrAdd(std::u16string_view Text, uint32& OutComparisonIndex, uint32& OutDisplayIndex)
		{
			const auto GetText = [this](uint32 Index) { return std::u16string_view(Entries[Index].Text); };
			const uint32 ExactHash = HashName(Text, false);
			const uint32 Existing = ExactIndex.Find(Text, ExactHash, GetText);
			if (Existing != MAX_uint32)
			{
				OutDisplayIndex = Existing;
				OutComparisonIndex = Entries[Existing].ComparisonIndex;
				return;
			}
			const uint32 NewIndex = static_cast<uint32>(Entries.size());
			const uint32 FoldedHash = HashName(Text, true);
			uint32 Comparison = FoldedIndex.Find(Text, FoldedHash, GetText);
			if (Comparison == MAX_uint32)
			{
				Comparison = NewIndex;
				// Only the first casing enters the folded index. The entry itself is pushed just
				// below, which works because Add never reads text.
				FoldedIndex.Add(FoldedHash, NewIndex);
			}
			Entries.push_back(FEntry{std::u16string(Text), Comparison});
			ExactIndex.Add(ExactHash, NewIndex);
			OutComparisonIndex = Comparison;
			OutDisplayIndex = NewIndex;
		}

		const std::u16string& GetText(uint32 Index) const { return Entries[Index].Text; }

	private:
		struct FEntry
		{
			std::u16string Text;
			uint32 ComparisonIndex;
		};

		FNameTable()
		{
			uint32 Comparison;
			uint32 Display;
			// Runs on an empty table, which is what puts this text at index 0.
			FindOrAdd(u"None", Comparison, Display);
		}

		// A deque keeps references to existing entries valid as it grows, so text returned by
		// GetText does not move.
		std::deque<FEntry> Entries;
		FNameIndex ExactIndex{false};
		FNameIndex FoldedIndex{true};
	};
}

FName::FName(const TCHAR* Name)
{
	const int32 Length = FCString::Strlen(Name);
	uint32 ParsedNumber;
	const int32 PlainLength = SplitNumber(Name, Length, ParsedNumber);
	Init(Name, PlainLength, ParsedNumber);
}

FName::FName(const ANSICHAR* Name)
	: FName(FUTF8ToTCHAR(Name).Get())
{
}

FName::FName(const FString& Name)
	: FName(*Name)
{
}

FName::FName(const TCHAR* Name, int32 InNumber)
{
	// No suffix is parsed here, and InNumber is stored directly as the internal number.
	Init(Name, FCString::Strlen(Name), static_cast<uint32>(InNumber));
}

void FName::Init(const TCHAR* Name, int32 Length, uint32 InNumber)
{
	Number = InNumber;
	// Empty text adds no entry and leaves both indices as they were.
	if (Length > 0)
	{
		FNameTable::Get().FindOrAdd(std::u16string_view(Name, static_cast<size_t>(Length)), ComparisonIndex, DisplayIndex);
	}
}

FString FName::ToString() const
{
	FString Out;
	AppendString(Out);
	return Out;
}

void FName::ToString(FString& Out) const
{
	Out.Reset();
	AppendString(Out);
}

void FName::AppendString(FString& Out) const
{
	const std::u16string& Text = FNameTable::Get().GetText(DisplayIndex);
	Out.AppendChars(Text.data(), static_cast<int32>(Text.size()));
	// The number is converted back to its external form, reversing SplitNumber.
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Out += FString::Printf(u"_%d", NAME_INTERNAL_TO_EXTERNAL(static_cast<int32>(Number)));
	}
}

FString FName::GetPlainNameString() const
{
	const std::u16string& Text = FNameTable::Get().GetText(DisplayIndex);
	return FString(static_cast<int32>(Text.size()), Text.data());
}

bool FName::operator==(const TCHAR* Other) const
{
	const int32 Length = FCString::Strlen(Other);
	if (Length == 0)
	{
		return IsNone();
	}
	uint32 OtherNumber;
	const int32 PlainLength = SplitNumber(Other, Length, OtherNumber);
	// Compares against the string without adding it to the table; the text ignores case and the
	// numbers must match.
	return OtherNumber == Number &&
		NamesEqual(FNameTable::Get().GetText(DisplayIndex), std::u16string_view(Other, static_cast<size_t>(PlainLength)), true);
}

int32 FName::Compare(const FName& Other) const
{
	// Different comparison indices mean different text ignoring case, so order comes from the
	// text. Otherwise the numbers decide.
	if (ComparisonIndex != Other.ComparisonIndex)
	{
		const FString A = GetPlainNameString();
		const FString B = Other.GetPlainNameString();
		return A.Compare(B, ESearchCase::IgnoreCase);
	}
	return Number < Other.Number ? -1 : (Number > Other.Number ? 1 : 0);
}

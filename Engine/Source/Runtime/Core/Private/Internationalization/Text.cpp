/*
 * Implements text values as handles to shared, constant data: a display string, an optional
 * namespace and key, and flags. The factories each build a new data block, and the queries and the
 * inspector read from it. Because blocks are shared between copies, a change means building
 * another block. Formatting resolves arguments through a callback and stores the finished string
 * without a key.
 */
#include "Internationalization/Text.h"

#include "Internationalization/TextInspector.h"
#include "Internationalization/TextNumberFormat.h"
#include "Misc/Char.h"

// The factories fill this by position, so the order of the fields must match their initialiser
// lists.
struct FText::FTextData
{
	FString Display;
	FString Namespace;
	FString Key;
	uint32 Flags = 0;
	// Separates a text without a key from one whose key or namespace is an empty string.
	bool bHasKey = false;
};

// Shares the one empty block, so default-constructed texts are identical to each other and need no
// allocation of their own.
FText::FText()
	: FText(GetEmpty())
{
}

FText::FText(TSharedRef<const FTextData> InData)
	: Data(MoveTemp(InData))
{
}

const FText& FText::GetEmpty()
{
	// Never deleted, so the reference stays valid even while other statics are destroyed at exit.
	// It is built from a data block because the default constructor calls back into this function.
	static const FText* const Empty = new FText(MakeShared<const FTextData>());
	return *Empty;
}

FText FText::FromString(const FString& String)
{
	return FromString(FString(String));
}

FText FText::FromString(FString&& String)
{
	return FText(MakeShared<const FTextData>(
		FTextData{MoveTemp(String), FString(), FString(), ETextFlag::CultureInvariant | ETextFlag::InitializedFromString, false}));
}

FText FText::FromName(const FName& Name)
{
	return FromString(Name.ToString());
}

FText FText::AsCultureInvariant(const FString& String)
{
	return AsCultureInvariant(FString(String));
}

FText FText::AsCultureInvariant(FString&& String)
{
	return FText(MakeShared<const FTextData>(FTextData{MoveTemp(String), FString(), FString(), ETextFlag::CultureInvariant, false}));
}

FText FText::AsCultureInvariant(const FText& Text)
{
	// Works on a copy since the block may be shared. The namespace and key are kept, but the
	// result is no longer IdenticalTo the source.
	FTextData Copy = *Text.Data;
	Copy.Flags |= ETextFlag::CultureInvariant;
	return FText(MakeShared<const FTextData>(MoveTemp(Copy)));
}

FText FText::AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* String)
{
	return FText(MakeShared<const FTextData>(FTextData{FString(String), FString(Namespace), FString(Key), 0, true}));
}

FText FText::AsNumber(int64 Value, const FNumberFormattingOptions* Options)
{
	return FText(MakeShared<const FTextData>(FTextData{UE::Core::Private::FormatInteger(Value, Options), FString(), FString(), 0, false}));
}

FText FText::AsNumber(uint64 Value, const FNumberFormattingOptions* Options)
{
	return FText(MakeShared<const FTextData>(FTextData{UE::Core::Private::FormatInteger(Value, Options), FString(), FString(), 0, false}));
}

FText FText::AsNumber(double Value, const FNumberFormattingOptions* Options)
{
	return FText(MakeShared<const FTextData>(FTextData{UE::Core::Private::FormatFloating(Value, Options), FString(), FString(), 0, false}));
}

// The result is a new culture-invariant text, without the source's namespace, key or other flags.
FText FText::TrimPreceding(const FText& Text)
{
	return AsCultureInvariant(Text.ToString().TrimStart());
}

FText FText::TrimTrailing(const FText& Text)
{
	return AsCultureInvariant(Text.ToString().TrimEnd());
}

const FString& FText::ToString() const
{
	return Data->Display;
}

bool FText::IsEmpty() const
{
	return Data->Display.IsEmpty();
}

bool FText::IsEmptyOrWhitespace() const
{
	for (const TCHAR Char : Data->Display)
	{
		if (!FChar::IsWhitespace(Char))
		{
			return false;
		}
	}
	return true;
}

bool FText::IsNumeric() const
{
	return Data->Display.IsNumeric();
}

bool FText::EqualTo(const FText& Other) const
{
	return Data->Display.Equals(Other.Data->Display, ESearchCase::CaseSensitive);
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
	return Data->Display.Equals(Other.Data->Display, ESearchCase::IgnoreCase);
}

// Compares the data blocks, not the characters: copies of one text are identical, while two texts
// built separately from the same string are not.
bool FText::IdenticalTo(const FText& Other) const
{
	return Data == Other.Data;
}

bool FText::IsCultureInvariant() const
{
	return (Data->Flags & ETextFlag::CultureInvariant) != 0;
}

bool FText::IsTransient() const
{
	return (Data->Flags & ETextFlag::Transient) != 0;
}

bool FText::IsInitializedFromString() const
{
	return (Data->Flags & ETextFlag::InitializedFromString) != 0;
}

// A keyed text with nothing to display is left out.
bool FText::ShouldGatherForLocalization() const
{
	return Data->bHasKey && !Data->Display.IsEmpty();
}

// Looks up each placeholder by name; the callback returns false for a name that has no argument.
FText FText::Format(const FTextFormat& Fmt, const FFormatNamedArguments& Arguments)
{
	FString Result = UE::Core::Private::FormatPattern(Fmt.GetSourceText().ToString(), [&Arguments](const FString& Name, FString& OutValue) {
		const FFormatArgumentValue* Value = Arguments.Find(Name);
		if (Value == nullptr)
		{
			return false;
		}
		OutValue = Value->ToFormattedString();
		return true;
	});
	return FText(MakeShared<const FTextData>(FTextData{MoveTemp(Result), FString(), FString(), 0, false}));
}

FText FText::Format(const FTextFormat& Fmt, const FFormatOrderedArguments& Arguments)
{
	FString Result = UE::Core::Private::FormatPattern(Fmt.GetSourceText().ToString(), [&Arguments](const FString& Name, FString& OutValue) {
		int32 Index = 0;
		// Here the placeholder's name is an index, so "1" picks the second argument. A name that
		// is not a number, or is out of range, is reported as not found.
		if (!LexTryParseString(Index, *Name) || !Arguments.IsValidIndex(Index))
		{
			return false;
		}
		OutValue = Arguments[Index].ToFormattedString();
		return true;
	});
	return FText(MakeShared<const FTextData>(FTextData{MoveTemp(Result), FString(), FString(), 0, false}));
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultWithGrouping()
{
	static const FNumberFormattingOptions Options;
	return Options;
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultNoGrouping()
{
	// Built once on first use, so callers may hold on to the reference.
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(false);
	return Options;
}

// An unset result means that the text has no key at all; a keyed text with an empty namespace
// returns a set, empty string.
TOptional<FString> FTextInspector::GetNamespace(const FText& Text)
{
	return Text.Data->bHasKey ? TOptional<FString>(Text.Data->Namespace) : TOptional<FString>();
}

TOptional<FString> FTextInspector::GetKey(const FText& Text)
{
	return Text.Data->bHasKey ? TOptional<FString>(Text.Data->Key) : TOptional<FString>();
}

const FString& FTextInspector::GetDisplayString(const FText& Text)
{
	return Text.Data->Display;
}

uint32 FTextInspector::GetFlags(const FText& Text)
{
	return Text.Data->Flags;
}

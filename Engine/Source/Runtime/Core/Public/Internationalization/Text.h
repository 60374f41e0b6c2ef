#pragma once

#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

#include <type_traits>

namespace ETextFlag
{
	enum Type : uint32
	{
		Transient = 1 << 0,
		CultureInvariant = 1 << 1,
		ConvertedProperty = 1 << 2,
		Immutable = 1 << 3,
		InitializedFromString = 1 << 4,
	};
}

struct CORE_API FNumberFormattingOptions
{
	bool UseGrouping = true;
	int32 MinimumIntegralDigits = 1;
	int32 MinimumFractionalDigits = 0;
	int32 MaximumFractionalDigits = 3;

	FNumberFormattingOptions& SetUseGrouping(bool bValue)
	{
		UseGrouping = bValue;
		return *this;
	}
	FNumberFormattingOptions& SetMinimumIntegralDigits(int32 Value)
	{
		MinimumIntegralDigits = Value;
		return *this;
	}
	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 Value)
	{
		MinimumFractionalDigits = Value;
		return *this;
	}
	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 Value)
	{
		MaximumFractionalDigits = Value;
		return *this;
	}

	static const FNumberFormattingOptions& DefaultWithGrouping();
	static const FNumberFormattingOptions& DefaultNoGrouping();
};

class FTextFormat;
class FFormatArgumentValue;
using FFormatNamedArguments = TMap<FString, FFormatArgumentValue>;
using FFormatOrderedArguments = TArray<FFormatArgumentValue>;

/**
 * Text shown to players. A literal (LOCTEXT/NSLOCTEXT) keeps its namespace and key for gathering; FromString text is
 * culture invariant and marked as made from a string. Copies share their data, which is what IdenticalTo tests. Numbers
 * use the invariant culture: '.' for decimals and ',' between thousands.
 */
class CORE_API FText
{
public:
	FText();

	static const FText& GetEmpty();
	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	static FText FromName(const FName& Name);
	static FText AsCultureInvariant(const FString& String);
	static FText AsCultureInvariant(FString&& String);
	static FText AsCultureInvariant(const FText& Text);
	/** What LOCTEXT and NSLOCTEXT make: no translation here, so the source is what is shown. */
	static FText AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* String);

	static FText AsNumber(int64 Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(uint64 Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(double Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(int32 Value, const FNumberFormattingOptions* Options = nullptr) { return AsNumber(static_cast<int64>(Value), Options); }
	static FText AsNumber(uint32 Value, const FNumberFormattingOptions* Options = nullptr) { return AsNumber(static_cast<uint64>(Value), Options); }
	static FText AsNumber(float Value, const FNumberFormattingOptions* Options = nullptr) { return AsNumber(static_cast<double>(Value), Options); }

	/** "{0}" picks an ordered argument, "{Name}" a named one; a backtick escapes the next brace. Unknown arguments stay as written. */
	static FText Format(const FTextFormat& Fmt, const FFormatNamedArguments& Arguments);
	static FText Format(const FTextFormat& Fmt, const FFormatOrderedArguments& Arguments);
	template <typename... ArgTypes>
		requires(sizeof...(ArgTypes) > 0 && (std::is_constructible_v<FFormatArgumentValue, ArgTypes&&> && ...))
	static FText Format(const FTextFormat& Fmt, ArgTypes&&... Args);
	template <typename... ArgTypes>
	static FText FormatNamed(const FTextFormat& Fmt, ArgTypes&&... Args);
	template <typename... ArgTypes>
	static FText FormatOrdered(const FTextFormat& Fmt, ArgTypes&&... Args)
	{
		return Format(Fmt, Forward<ArgTypes>(Args)...);
	}

	/** The text without the whitespace at its start (or end); culture invariant like any text made from a string. */
	static FText TrimPreceding(const FText& Text);
	static FText TrimTrailing(const FText& Text);

	const FString& ToString() const;
	bool IsEmpty() const;
	bool IsEmptyOrWhitespace() const;
	/** FString::IsNumeric on the displayed string. */
	bool IsNumeric() const;
	/** Same displayed string, including case. */
	bool EqualTo(const FText& Other) const;
	bool EqualToCaseIgnored(const FText& Other) const;
	/** Same shared data: copies of one text, not texts that merely read alike. */
	bool IdenticalTo(const FText& Other) const;

	bool IsCultureInvariant() const;
	bool IsTransient() const;
	bool IsInitializedFromString() const;
	/** Only literals with a key are gathered for translation. */
	bool ShouldGatherForLocalization() const;

private:
	friend class FTextInspector;
	struct FTextData;

	explicit FText(TSharedRef<const FTextData> InData);

	TSharedRef<const FTextData> Data;
};

class CORE_API FFormatArgumentValue
{
public:
	FFormatArgumentValue();
	FFormatArgumentValue(const FText& Value);
	FFormatArgumentValue(int32 Value);
	FFormatArgumentValue(uint32 Value);
	FFormatArgumentValue(int64 Value);
	FFormatArgumentValue(uint64 Value);
	FFormatArgumentValue(float Value);
	FFormatArgumentValue(double Value);

	/** The argument as it appears in formatted text. */
	FString ToFormattedString() const;

private:
	enum class EType : uint8
	{
		Int,
		UInt,
		Double,
		Text
	};

	EType Type = EType::Text;
	int64 IntValue = 0;
	uint64 UIntValue = 0;
	double DoubleValue = 0.0;
	FText TextValue;
};

class CORE_API FTextFormat
{
public:
	FTextFormat(const FText& InPattern)
		: Pattern(InPattern)
	{
	}
	static FTextFormat FromString(const FString& InPattern) { return FTextFormat(FText::FromString(InPattern)); }

	const FText& GetSourceText() const { return Pattern; }

private:
	FText Pattern;
};

template <typename... ArgTypes>
	requires(sizeof...(ArgTypes) > 0 && (std::is_constructible_v<FFormatArgumentValue, ArgTypes&&> && ...))
FText FText::Format(const FTextFormat& Fmt, ArgTypes&&... Args)
{
	FFormatOrderedArguments Arguments;
	(Arguments.Emplace(Forward<ArgTypes>(Args)), ...);
	return Format(Fmt, Arguments);
}

namespace UE::Core::Private
{
	inline void AddNamedArguments(FFormatNamedArguments&) {}

	template <typename NameType, typename ValueType, typename... RestTypes>
	void AddNamedArguments(FFormatNamedArguments& Arguments, NameType&& Name, ValueType&& Value, RestTypes&&... Rest)
	{
		Arguments.Add(FString(Name), FFormatArgumentValue(Forward<ValueType>(Value)));
		AddNamedArguments(Arguments, Forward<RestTypes>(Rest)...);
	}
}

/** FormatNamed(Fmt, TEXT("Name"), Value, TEXT("Other"), OtherValue, ...). */
template <typename... ArgTypes>
FText FText::FormatNamed(const FTextFormat& Fmt, ArgTypes&&... Args)
{
	static_assert(sizeof...(ArgTypes) % 2 == 0, "FormatNamed takes name/value pairs");
	FFormatNamedArguments Arguments;
	UE::Core::Private::AddNamedArguments(Arguments, Forward<ArgTypes>(Args)...);
	return Format(Fmt, Arguments);
}

#define LOCTEXT(InKey, InTextLiteral) FText::AsLocalizable_Advanced(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InTextLiteral))
#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) FText::AsLocalizable_Advanced(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))
#define INVTEXT(InTextLiteral) FText::AsCultureInvariant(FString(TEXT(InTextLiteral)))

#pragma once

#include "Containers/UnrealString.h"

/** One argument of FString::Format, kept with its type. */
struct CORE_API FStringFormatArg
{
	enum EType : uint8
	{
		Int,
		String,
	};

	FStringFormatArg(const FString& Value)
		: Type(String)
		, StringValue(Value)
	{
	}
	FStringFormatArg(FString&& Value)
		: Type(String)
		, StringValue(MoveTemp(Value))
	{
	}
	FStringFormatArg(const TCHAR* Value)
		: Type(String)
		, StringValue(Value)
	{
	}
	FStringFormatArg(int32 Value)
		: Type(Int)
		, IntValue(Value)
	{
	}
	FStringFormatArg(int64 Value)
		: Type(Int)
		, IntValue(Value)
	{
	}

	/** The argument as it appears in the formatted string. */
	FString ToString() const;

	EType Type;
	int64 IntValue = 0;
	FString StringValue;
};

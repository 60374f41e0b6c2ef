/*
 * Gives GoogleTest a PrintTo overload for each of three engine text types, converting the value to
 * UTF-8 and putting it in quotes, so that empty text still shows in a failure message.
 */
#pragma once

#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"

#include <ostream>

// GoogleTest printers, so failures show the text instead of bytes.
inline void PrintTo(const FString& String, std::ostream* Os)
{
	*Os << '"' << TCHAR_TO_UTF8(*String) << '"';
}

inline void PrintTo(const FName& Name, std::ostream* Os)
{
	*Os << "FName(\"" << TCHAR_TO_UTF8(*Name.ToString()) << "\")";
}

inline void PrintTo(const FText& Text, std::ostream* Os)
{
	*Os << "FText(\"" << TCHAR_TO_UTF8(*Text.ToString()) << "\")";
}

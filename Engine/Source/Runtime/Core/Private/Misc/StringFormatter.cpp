/*
 * Expands numbered placeholders in a pattern by handing FormatPattern a callback that reads each
 * placeholder name as an index into the ordered arguments.
 */
#include "Containers/StringFormatArg.h"

#include "Internationalization/TextNumberFormat.h"

FString FStringFormatArg::ToString() const
{
	return Type == Int ? LexToString(IntValue) : StringValue;
}

FString FString::Format(const TCHAR* InFormatString, const FStringFormatOrderedArguments& InOrderedArguments)
{
	return UE::Core::Private::FormatPattern(FString(InFormatString), [&InOrderedArguments](const FString& Name, FString& OutValue) {
		int32 Index = 0;
		// A name that is not a number, or an index outside the arguments, reports failure and
		// leaves OutValue untouched.
		if (!LexTryParseString(Index, *Name) || !InOrderedArguments.IsValidIndex(Index))
		{
			return false;
		}
		OutValue = InOrderedArguments[Index].ToString();
		return true;
	});
}

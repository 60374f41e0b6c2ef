/*
 * Converts FText values to and from macro-style text, and uses that same text as the archive form.
 * Export picks NSLOCTEXT or INVTEXT by whether the text has a namespace and key. Import tries the
 * macro table first and falls back to a quoted token or plain string. SerializeItem runs both
 * directions with PPF_Delimited, so the export and import code here must change together.
 */
#include "UObject/UnrealType.h"

#include "Internationalization/TextInspector.h"
#include "PropertyTextParsing.h"

IMPLEMENT_FIELD(FTextProperty)

namespace
{
	using namespace UE::PropertyText;

	/** Whether Buffer starts with Macro( : from there on it must be that macro, whatever follows. */
	bool StartsWithMacro(const TCHAR* Buffer, const TCHAR* Macro)
	{
		const int32 MacroLen = FCString::Strlen(Macro);
		// The bracket test keeps ordinary words apart from macros: "INVTEXTURE" matches the first
		// seven letters of INVTEXT, but the next character is 'U', so it is read as a plain
		// string.
		return FCString::Strncmp(Buffer, Macro, MacroLen) == 0 && *SkipWhitespace(Buffer + MacroLen) == '(';
	}

	/** Reads Macro("a", "b", ...) with exactly NumArgs quoted arguments. */
	const TCHAR* ReadTextMacro(const TCHAR* Buffer, const TCHAR* Macro, int32 NumArgs, TArray<FString>& OutArgs)
	{
		OutArgs.Reset();
		Buffer = ReadList(Buffer + FCString::Strlen(Macro), [&OutArgs](const TCHAR* Element) {
			return ReadQuotedString(Element, OutArgs[OutArgs.AddDefaulted()]);
		});
		// Too few or too many arguments fail as surely as bad syntax: INVTEXT("a", "b") fills two
		// slots where one is expected, so the result is null.
		return Buffer && OutArgs.Num() == NumArgs ? Buffer : nullptr;
	}

	// Ties a macro to its argument count and builder. Make indexes Args without checking, relying
	// on ReadTextMacro having enforced NumArgs; the two must agree in each table row.
	struct FTextMacro
	{
		const TCHAR* Name;
		int32 NumArgs;
		FText (*Make)(const TArray<FString>& Args);
	};

	const FTextMacro TextMacros[] = {
		{TEXT("NSLOCTEXT"), 3, [](const TArray<FString>& Args) { return FText::AsLocalizable_Advanced(*Args[0], *Args[1], *Args[2]); }},
		{TEXT("LOCTEXT"), 2, [](const TArray<FString>& Args) { return FText::AsLocalizable_Advanced(TEXT(""), *Args[0], *Args[1]); }},
		{TEXT("INVTEXT"), 1, [](const TArray<FString>& Args) { return FText::AsCultureInvariant(Args[0]); }},
	};

	const TCHAR* ImportTextValue(const TCHAR* Buffer, FText& OutText, int32 PortFlags)
	{
		const TCHAR* Start = SkipWhitespace(Buffer);
		for (const FTextMacro& Macro : TextMacros)
		{
			if (StartsWithMacro(Start, Macro.Name))
			{
				TArray<FString> Args;
				const TCHAR* End = ReadTextMacro(Start, Macro.Name, Macro.NumArgs, Args);
				if (End)
				{
					OutText = Macro.Make(Args);
				}
				// A malformed macro ends the import here with null and OutText unchanged, instead
				// of being taken as a literal string.
				return End;
			}
		}
		FString String;
		if (*Start == '"' || (PortFlags & PPF_Delimited))
		{
			Buffer = ReadToken(Start, String);
		}
		else
		{
			// Undelimited text takes the whole remaining buffer. It copies from Buffer rather than
			// Start, so leading whitespace is kept.
			String = Buffer;
			Buffer += String.Len();
		}
		if (Buffer)
		{
			OutText = String.IsEmpty() ? FText::GetEmpty() : FText::FromString(MoveTemp(String));
		}
		return Buffer;
	}
}

void FTextProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 PortFlags, UObject* /*ExportRootScope*/) const
{
	const FText& Text = GetPropertyValue(PropertyValue);
	if (Text.IsEmpty())
	{
		// Inside a list an empty text still needs a visible token, so delimited output gets a pair
		// of quotes; otherwise nothing is appended.
		ValueStr += (PortFlags & PPF_Delimited) ? TEXT("\"\"") : TEXT("");
		return;
	}
	const TOptional<FString> Namespace = FTextInspector::GetNamespace(Text);
	const TOptional<FString> Key = FTextInspector::GetKey(Text);
	// NSLOCTEXT needs both parts, so a text lacking either one is written as INVTEXT.
	if (Namespace.IsSet() && Key.IsSet())
	{
		ValueStr += TEXT("NSLOCTEXT(");
		AppendQuoted(ValueStr, Namespace.GetValue());
		ValueStr += TEXT(", ");
		AppendQuoted(ValueStr, Key.GetValue());
		ValueStr += TEXT(", ");
	}
	else
	{
		ValueStr += TEXT("INVTEXT(");
	}
	AppendQuoted(ValueStr, Text.ToString());
	ValueStr += TEXT(")");
}

const TCHAR* FTextProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* /*OwnerObject*/, int32 PortFlags) const
{
	return ImportTextValue(Buffer, *GetPropertyValuePtr(PropertyValue), PortFlags);
}

void FTextProperty::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	// Saved in the text form, which keeps the localization namespace and key.
	FString Saved;
	if (!Ar.IsLoading())
	{
		ExportTextItem_Direct(Saved, Value, nullptr, nullptr, PPF_Delimited);
	}
	Ar << Saved;
	if (Ar.IsLoading() && !Ar.IsError())
	{
		const TCHAR* End = ImportTextValue(*Saved, *GetPropertyValuePtr(Value), PPF_Delimited);
		// The saved string must be one complete value. Leftover characters after it count as
		// corrupt data and put the archive in error.
		if (!End || !IsRestEmpty(End))
		{
			Ar.SetError();
		}
	}
}

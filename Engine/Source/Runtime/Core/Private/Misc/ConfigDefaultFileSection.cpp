/*
 * Replaces one section inside raw ini bytes, working on byte ranges so that the text around it is
 * copied without being decoded and encoded again. ReadLines cuts the bytes into ranges and labels
 * each with ClassifyLine, and ReplaceSectionInIniBytes then copies ranges into a second buffer,
 * putting the new body where the old one was. The caller's array is overwritten only as the last
 * step, so the line ranges stay valid while copying.
 */
#include "Containers/StringConv.h"
#include "Misc/ConfigText.h"
#include "Misc/ConfigTypes.h"
#include "Misc/ConfigWriters.h"

namespace UE::ConfigText
{
namespace
{
	struct FByteLine
	{
		int32 Start = 0; // first byte
		int32 End = 0;   // one past the last byte before the line break
		int32 Next = 0;  // first byte of the next line
		ELineKind Kind = ELineKind::Ignored;
		FString Text;
	};

	// Bytes below 0x20 never occur inside a UTF-8 sequence, so garbage is found before decoding.
	bool HasControlBytes(const TArray<uint8>& Bytes, int32 Start, int32 End)
	{
		for (int32 Index = Start; Index < End; ++Index)
		{
			if ((Bytes[Index] < 0x20 && Bytes[Index] != '\t') || Bytes[Index] == 0x7F)
			{
				return true;
			}
		}
		return false;
	}

	// Splits and classifies the lines the way FConfigFile reads them.
	TArray<FByteLine> ReadLines(const TArray<uint8>& Bytes, int32 Start)
	{
		TArray<FByteLine> Lines;
		const int32 Num = Bytes.Num();
		while (Start < Num)
		{
			FByteLine Line;
			Line.Start = Start;
			Line.End = Start;
			while (Line.End < Num && Bytes[Line.End] != '\n' && Bytes[Line.End] != '\r')
			{
				++Line.End;
			}
			// A CR LF pair counts as one break, a lone CR or LF as a break of one byte. In
			// "a\r\nb" the first line has End 1 and Next 3. A last line without a break has Next
			// equal to End.
			const bool bCrLf = Line.End + 1 < Num && Bytes[Line.End] == '\r' && Bytes[Line.End + 1] == '\n';
			Line.Next = Line.End < Num ? Line.End + (bCrLf ? 2 : 1) : Num;
			// A line with control bytes is never decoded and keeps the kind Ignored.
			if (!HasControlBytes(Bytes, Line.Start, Line.End))
			{
				const FUTF8ToTCHAR Decoded(reinterpret_cast<const ANSICHAR*>(Bytes.GetData()) + Line.Start, Line.End - Line.Start);
				Line.Kind = ClassifyLine(FString(Decoded.Length(), Decoded.Get()), Line.Text);
			}
			Start = Line.Next;
			Lines.Add(MoveTemp(Line));
		}
		return Lines;
	}

	// The first LF decides for the whole file; text without any LF counts as LF text.
	bool UsesCrLf(const TArray<uint8>& Bytes)
	{
		for (int32 Index = 0; Index < Bytes.Num(); ++Index)
		{
			if (Bytes[Index] == '\n')
			{
				return Index > 0 && Bytes[Index - 1] == '\r';
			}
		}
		return false;
	}

	// The reader strips every leading mark, so the rewrite must look past all of them too.
	int32 LeadingByteOrderMarksEnd(const TArray<uint8>& Bytes)
	{
		int32 End = 0;
		while (End + 3 <= Bytes.Num() && Bytes[End] == 0xEF && Bytes[End + 1] == 0xBB && Bytes[End + 2] == 0xBF)
		{
			End += 3;
		}
		return End;
	}

	void AppendBytes(TArray<uint8>& Out, const TArray<uint8>& Bytes, int32 Start, int32 End)
	{
		for (int32 Index = Start; Index < End; ++Index)
		{
			Out.Add(Bytes[Index]);
		}
	}

	void AppendText(TArray<uint8>& Out, const FString& Text)
	{
		const FTCHARToUTF8 Encoded(*Text, Text.Len());
		for (int32 Index = 0; Index < Encoded.Length(); ++Index)
		{
			Out.Add(static_cast<uint8>(Encoded.Get()[Index]));
		}
	}
}

bool ReplaceSectionInIniBytes(TArray<uint8>& Bytes, const FString& SectionName, const FConfigSection& Contents)
{
	const bool bUtf16 = Bytes.Num() >= 2 && ((Bytes[0] == 0xFF && Bytes[1] == 0xFE) || (Bytes[0] == 0xFE && Bytes[1] == 0xFF));
	if (bUtf16)
	{
		return false;
	}
	const int32 TextStart = LeadingByteOrderMarksEnd(Bytes);
	const bool bHasBom = TextStart > 0;
	const TArray<FByteLine> Lines = ReadLines(Bytes, TextStart);
	const TCHAR* LineEnd = UsesCrLf(Bytes) ? TEXT("\r\n") : TEXT("\n");
	FString Body;
	AppendSectionBody(Body, Contents, LineEnd);

	TArray<uint8> Out;
	if (bHasBom)
	{
		Out.Append({0xEF, 0xBB, 0xBF});
	}
	// First source byte that is neither copied nor dropped yet. It starts past the leading marks
	// because a single mark has already been written for them.
	int32 Copied = TextStart;
	bool bWritten = false;
	for (int32 Index = 0; Index < Lines.Num();)
	{
		const FByteLine& Header = Lines[Index];
		if (Header.Kind != ELineKind::Header || !Header.Text.Equals(SectionName, ESearchCase::IgnoreCase))
		{
			++Index;
			continue;
		}
		// The replaced range ends at the last entry, or at the header when there is none. With
		// A=1, a comment, B=2 and a blank line, the comment goes with the old entries and the
		// blank line stays.
		int32 LastEntry = Index;
		// A bad header ends the body too, because the reader stops filling the section there.
		for (++Index; Index < Lines.Num() && Lines[Index].Kind != ELineKind::Header && Lines[Index].Kind != ELineKind::BadHeader; ++Index)
		{
			LastEntry = Lines[Index].Kind == ELineKind::Entry ? Index : LastEntry;
		}
		if (bWritten)
		{
			// A second header of the section would merge stale lines back in.
			AppendBytes(Out, Bytes, Copied, Header.Start);
		}
		else
		{
			AppendBytes(Out, Bytes, Copied, Header.Next);
			// Only a header on the last line without a break has Next equal to End; it needs one
			// here or the first key would run into the header.
			AppendText(Out, (Header.Next == Header.End ? FString(LineEnd) : FString()) + Body);
			bWritten = true;
		}
		Copied = Lines[LastEntry].Next;
	}
	AppendBytes(Out, Bytes, Copied, Bytes.Num());

	if (!bWritten)
	{
		// Out now holds the whole file, and a byte order mark alone does not count as text.
		const bool bHasText = Out.Num() > (bHasBom ? 3 : 0);
		FString Appended;
		if (bHasText && Out.Last() != '\n' && Out.Last() != '\r')
		{
			Appended += LineEnd;
		}
		// Text already there is set off by a blank line: "[A]\nX=1" plus section B with Y=2
		// becomes "[A]\nX=1\n\n[B]\nY=2\n".
		Appended += (bHasText ? FString(LineEnd) : FString()) + TEXT("[") + SectionName + TEXT("]") + LineEnd + Body;
		AppendText(Out, Appended);
	}
	Bytes = MoveTemp(Out);
	return true;
}
}

#include "DemoStory.h"

#include <cstdio>

namespace
{
	double GStoryTime = 0.0;
	TArray<FString> GStoryLines;
}

namespace DemoStory
{
	void SetTime(double Seconds)
	{
		GStoryTime = Seconds;
	}

	void Log(const FString& Line)
	{
		GStoryLines.Add(Line);
		std::printf("[%6.2fs] %s\n", GStoryTime, TCHAR_TO_UTF8(*Line));
		std::fflush(stdout);
	}

	int32 Count(const FString& Prefix)
	{
		int32 Matches = 0;
		for (const FString& Line : GStoryLines)
		{
			Matches += Line.StartsWith(Prefix, ESearchCase::CaseSensitive) ? 1 : 0;
		}
		return Matches;
	}
}

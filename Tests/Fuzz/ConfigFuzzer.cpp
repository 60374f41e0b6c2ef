// Reads arbitrary bytes as a project's DefaultGame.ini and rewrites one of its sections the way defaultconfig classes
// do: a refused rewrite leaves the file alone; otherwise the reloaded file holds what was written there and every
// other section as it was.
#include "FuzzInput.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
	std::filesystem::path ProjectRoot;

	std::filesystem::path DefaultGameIni() { return ProjectRoot / "Config" / "DefaultGame.ini"; }

	std::string ReadBytes(const std::filesystem::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::stringstream Bytes;
		Bytes << Stream.rdbuf();
		return Bytes.str();
	}

	/** Reads the project's config afresh, as the launcher does; the game branch's merged sections. */
	FConfigFile LoadGameConfig()
	{
		FConfigCacheIni::InitializeConfigSystem();
		return *GConfig->Find(GGameIni);
	}

	void RemoveProject() { std::filesystem::remove_all(ProjectRoot); }

	// The same keys in the same order, each with the same values. Pairs of different keys may interleave
	// differently: a written section groups each key's lines.
	bool ReadsTheSame(const FConfigSection* Section, const FConfigSection& Expected)
	{
		if (!Section)
		{
			return false;
		}
		TArray<FName> Keys;
		Section->GetKeys(Keys);
		TArray<FName> ExpectedKeys;
		Expected.GetKeys(ExpectedKeys);
		if (Keys != ExpectedKeys)
		{
			return false;
		}
		for (const FName Key : Keys)
		{
			TArray<FConfigValue> Values;
			TArray<FConfigValue> ExpectedValues;
			Section->MultiFind(Key, Values);
			Expected.MultiFind(Key, ExpectedValues);
			if (Values != ExpectedValues)
			{
				return false;
			}
		}
		return true;
	}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	ProjectRoot = std::filesystem::temp_directory_path() / ("ConfigFuzzer-" + std::to_string(getpid()));
	std::filesystem::create_directories(ProjectRoot / "Config");
	FPaths::SetProjectDirForTesting(FString((ProjectRoot.string() + "/").c_str()));
	std::atexit(RemoveProject);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
	std::ofstream(DefaultGameIni(), std::ios::binary | std::ios::trunc) << Bytes;
	std::filesystem::remove_all(ProjectRoot / "Saved");
	const FConfigFile Before = LoadGameConfig();

	// The first section gets the last one's lines, so that existing sections, repeats and odd headers are rewritten.
	TArray<FString> Names;
	Before.GetKeys(Names);
	const FString Section = Names.IsEmpty() ? FString(TEXT("Target")) : Names[0];
	const FConfigSection Contents = Names.IsEmpty() ? FConfigSection() : *Before.FindSection(Names.Last());
	if (!GConfig->UpdateDefaultConfigSection(*Section, Contents, GGameIni))
	{
		UE::Fuzz::Check(ReadBytes(DefaultGameIni()) == Bytes);
		return 0;
	}

	const FConfigFile After = LoadGameConfig();
	UE::Fuzz::Check(ReadsTheSame(After.FindSection(Section), Contents));
	for (const auto& Pair : Before)
	{
		UE::Fuzz::Check(Pair.Key == Section || ReadsTheSame(After.FindSection(Pair.Key), Pair.Value));
	}
	UE::Fuzz::Check(After.Num() == Before.Num() + (Before.FindSection(Section) ? 0 : 1));
	return 0;
}

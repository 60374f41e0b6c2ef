/*
 * Stores the project name for the whole process.
 */
#include "Misc/App.h"

#include "Containers/UnrealString.h"

namespace
{
	FString& ProjectName()
	{
		// Never deleted, so the name stays usable while other statics are destroyed.
		static FString* const Name = new FString;
		return *Name;
	}
}

const TCHAR* FApp::GetProjectName()
{
	return *ProjectName();
}

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	ProjectName() = InProjectName;
}

/*
 * Parses, stores and looks up object paths such as /Game/A.B:C, made of a package, an asset name
 * and a sub-object path. SetPath strips quotes, splits the text and checks its parts, then stores
 * the asset part as a name and the sub-object path as a string; text that fails leaves the path
 * null. ResolveObject looks for an object in memory and TryLoad asks the loader, both with the
 * string that ToString puts together.
 */
#include "UObject/SoftObjectPath.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Characters that never appear in a package or asset name; they would also break the text forms around a path.
	bool IsPathNameChar(TCHAR Char)
	{
		if (Char <= TEXT(' '))
		{
			return false;
		}
		for (const TCHAR* Reserved = TEXT("\\\"',:*?<>|()"); *Reserved; ++Reserved)
		{
			if (Char == *Reserved)
			{
				return false;
			}
		}
		return true;
	}

	bool IsValidLongPackageName(const FString& Package)
	{
		// The shortest package name accepted is a slash and one character.
		if (Package.Len() < 2 || Package[0] != TEXT('/') || Package[Package.Len() - 1] == TEXT('/'))
		{
			return false;
		}
		// Starting at 1 keeps Index - 1 in range for the double slash test, which refuses
		// /Game//A.
		for (int32 Index = 1; Index < Package.Len(); ++Index)
		{
			const TCHAR Char = Package[Index];
			if (Char == TEXT('.') || !IsPathNameChar(Char) || (Char == TEXT('/') && Package[Index - 1] == TEXT('/')))
			{
				return false;
			}
		}
		return true;
	}

	// Dots are allowed for sub-object paths, where they separate nested names, and refused in
	// asset names.
	bool IsValidObjectName(const FString& Name, bool bAllowDots)
	{
		if (Name.IsEmpty())
		{
			return false;
		}
		for (const TCHAR Char : Name)
		{
			if (Char == TEXT('/') || (Char == TEXT('.') && !bAllowDots) || !IsPathNameChar(Char))
			{
				return false;
			}
		}
		return true;
	}

	// Text forms wrap the path: "\"/Game/A.A\"" and "Class'/Game/A.A'".
	FString StripPathDecoration(const FString& Text)
	{
		const FString Path = Text.TrimStartAndEnd();
		const int32 Len = Path.Len();
		if (Len >= 2 && Path[0] == TEXT('"') && Path[Len - 1] == TEXT('"'))
		{
			return Path.Mid(1, Len - 2);
		}
		const int32 Quote = Path.Find(TEXT("'"));
		if (Quote != INDEX_NONE && Quote < Len - 1 && Path[Len - 1] == TEXT('\''))
		{
			// In Class'/A.B' the length is 11 and the first quote is at 5, so 11 - 5 - 2 = 4
			// characters are taken: /A.B.
			return Path.Mid(Quote + 1, Len - Quote - 2);
		}
		return Path;
	}
}

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
{
	if (Object)
	{
		SetPath(Object->GetPathName());
	}
}

void FSoftObjectPath::SetPath(const FString& Text)
{
	// Clearing first means that refused text gives a null path, not the previous one.
	Reset();
	const FString Path = StripPathDecoration(Text);
	// The asset ends at the first ':' or at a second '.'; what follows names a sub-object.
	const int32 Dot = Path.Find(TEXT("."));
	int32 AssetEnd = Path.Len();
	// For /Game/A.B:C.D the dot is at 7 and the asset ends at 9, giving package /Game/A, asset
	// name B and sub-path C.D. A colon before the first dot is not seen here; it stays in the
	// package part, which the check below refuses.
	for (int32 Index = Dot == INDEX_NONE ? 0 : Dot + 1; Index < Path.Len(); ++Index)
	{
		if (Path[Index] == TEXT(':') || (Dot != INDEX_NONE && Path[Index] == TEXT('.')))
		{
			AssetEnd = Index;
			break;
		}
	}
	const FString Asset = Path.Left(AssetEnd);
	const FString Package = Dot == INDEX_NONE ? Asset : Asset.Left(Dot);
	const bool bHasAssetName = Package.Len() < Asset.Len();
	const bool bHasSubPath = AssetEnd < Path.Len();
	const FString SubPath = bHasSubPath ? Path.RightChop(AssetEnd + 1) : FString();
	// A package alone is a valid path, but a sub-path needs an asset name before it. /Game/A.
	// fails because its asset name is empty.
	if (!IsValidLongPackageName(Package)
		|| (bHasAssetName && !IsValidObjectName(Asset.RightChop(Package.Len() + 1), false))
		|| (bHasSubPath && (!bHasAssetName || !IsValidObjectName(SubPath, true))))
	{
		return;
	}
	AssetPathName = FName(Asset);
	SubPathString = SubPath;
}

void FSoftObjectPath::Reset()
{
	AssetPathName = NAME_None;
	SubPathString.Empty();
}

FString FSoftObjectPath::ToString() const
{
	if (IsNull())
	{
		return FString();
	}
	FString Result = AssetPathName.ToString();
	if (!SubPathString.IsEmpty())
	{
		// The separator is a colon even if the text had a dot: /Game/A.B.C is written back as
		// /Game/A.B:C.
		Result += TEXT(":");
		Result += SubPathString;
	}
	return Result;
}

FString FSoftObjectPath::GetAssetPathString() const
{
	return IsNull() ? FString() : AssetPathName.ToString();
}

FString FSoftObjectPath::GetLongPackageName() const
{
	const FString Asset = GetAssetPathString();
	const int32 Dot = Asset.Find(TEXT("."));
	return Dot == INDEX_NONE ? Asset : Asset.Left(Dot);
}

FString FSoftObjectPath::GetAssetName() const
{
	const FString Asset = GetAssetPathString();
	const int32 Dot = Asset.Find(TEXT("."));
	return Dot == INDEX_NONE ? FString() : Asset.RightChop(Dot + 1);
}

UObject* FSoftObjectPath::ResolveObject() const
{
	if (IsNull())
	{
		return nullptr;
	}
	UObject* Found = StaticFindObject(UObject::StaticClass(), nullptr, *ToString());
	// An object that is found but no longer valid counts as missing.
	return ::IsValid(Found) ? Found : nullptr;
}

UObject* FSoftObjectPath::TryLoad() const
{
	return IsNull() ? nullptr : StaticLoadObject(UObject::StaticClass(), nullptr, *ToString());
}

FSoftClassPath::FSoftClassPath(const UClass* Class)
	: FSoftObjectPath(Class)
{
}

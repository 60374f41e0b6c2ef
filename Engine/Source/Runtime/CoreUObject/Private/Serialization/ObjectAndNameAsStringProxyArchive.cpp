/*
 * Wraps another archive and stores object references as path names, passing raw bytes and seeks
 * straight on. Errors flow one way, from the inner archive to this one, after each forwarded call.
 */
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"

#include "UObject/Object.h"

FObjectAndNameAsStringProxyArchive::FObjectAndNameAsStringProxyArchive(FArchive& InInnerArchive, bool bInLoadIfFindFails)
	: InnerArchive(InInnerArchive)
	, bLoadIfFindFails(bInLoadIfFindFails)
{
	// The mode must be copied because operator<< asks this archive, not the inner one, whether it
	// is loading.
	SetIsLoading(InInnerArchive.IsLoading());
	SetIsSaving(InInnerArchive.IsSaving());
	SetIsPersistent(InInnerArchive.IsPersistent());
	TakeInnerError();
}

void FObjectAndNameAsStringProxyArchive::Serialize(void* Data, int64 Num)
{
	InnerArchive.Serialize(Data, Num);
	TakeInnerError();
}

void FObjectAndNameAsStringProxyArchive::Seek(int64 InPos)
{
	InnerArchive.Seek(InPos);
	TakeInnerError();
}

FArchive& FObjectAndNameAsStringProxyArchive::operator<<(UObject*& Obj)
{
	// A null object is written as an empty path, which loads back as null.
	FString Path = !IsLoading() && Obj ? Obj->GetPathName() : FString();
	*this << Path;
	if (IsLoading())
	{
		UObject* Found = nullptr;
		// After a failed read the path cannot be relied on, so the reference becomes null instead
		// of being looked up.
		if (!IsError() && !Path.IsEmpty())
		{
			Found = bLoadIfFindFails ? StaticLoadObject(UObject::StaticClass(), nullptr, *Path) : StaticFindObject(nullptr, nullptr, *Path);
		}
		Obj = Found;
	}
	return *this;
}

bool FObjectAndNameAsStringProxyArchive::IsSaveGame(const FArchive& Ar)
{
	// An archive of any other type yields false, whatever its own settings are.
	const FObjectAndNameAsStringProxyArchive* Proxy = dynamic_cast<const FObjectAndNameAsStringProxyArchive*>(&Ar);
	return Proxy && Proxy->ArIsSaveGame;
}

void FObjectAndNameAsStringProxyArchive::TakeInnerError()
{
	if (InnerArchive.IsError())
	{
		SetError();
	}
}

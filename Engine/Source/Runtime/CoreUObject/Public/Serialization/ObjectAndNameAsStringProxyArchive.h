#pragma once

#include "CoreMinimal.h"
#include "Serialization/Archive.h"

/**
 * Wraps another archive and stores names and object references as strings (object paths), so the bytes can be
 * read back in another run. Save systems set ArIsSaveGame to keep to CPF_SaveGame properties.
 */
class COREUOBJECT_API FObjectAndNameAsStringProxyArchive : public FArchive
{
public:
	/** bInLoadIfFindFails: object paths not in memory are loaded rather than read as null. */
	FObjectAndNameAsStringProxyArchive(FArchive& InInnerArchive, bool bInLoadIfFindFails);

	bool ArIsSaveGame = false;

	virtual void Serialize(void* Data, int64 Num) override;
	virtual int64 Tell() override { return InnerArchive.Tell(); }
	virtual int64 TotalSize() override { return InnerArchive.TotalSize(); }
	virtual void Seek(int64 InPos) override;
	virtual FArchive& operator<<(UObject*& Obj) override;
	using FArchive::operator<<;

	/** Whether Ar is a proxy archive with ArIsSaveGame set. */
	static bool IsSaveGame(const FArchive& Ar);

private:
	void TakeInnerError();

	FArchive& InnerArchive;
	bool bLoadIfFindFails;
};

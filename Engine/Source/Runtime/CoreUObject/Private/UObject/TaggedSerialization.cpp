/*
 * Saves and loads the properties of a struct or object as a run of tags, closed by the name None.
 * A tag holds a name, a type, a byte size and the value. Saving leaves out values equal to their
 * defaults; loading matches tags by name and type, skips those it cannot place, and applies the
 * values after the run has ended without error. UObject::Serialize takes an object's archetype as
 * the defaults, and the byte array helpers wrap that call in an archive that stores objects and
 * names as strings.
 */
#include "UObject/UnrealType.h"

#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"
#include "UObject/Object.h"

#include <memory>
#include <vector>

namespace
{
	bool ShouldSerialize(const FProperty* Property, bool bSaveGameOnly)
	{
		return !Property->HasAnyPropertyFlags(CPF_Transient | CPF_SkipSerialization) && (!bSaveGameOnly || Property->HasAnyPropertyFlags(CPF_SaveGame));
	}

	const FProperty* FindTaggedProperty(const UStruct* Struct, FName Name, const FString& Type, bool bSaveGameOnly)
	{
		for (const FProperty* Property : TFieldRange<FProperty>(Struct))
		{
			if (Property->GetFName() == Name)
			{
				// The first property with this name settles the search. If its type differs or it
				// is not to be serialized, the tag's value is skipped.
				return ShouldSerialize(Property, bSaveGameOnly) && Property->GetCPPType().Equals(Type, ESearchCase::CaseSensitive) ? Property : nullptr;
			}
		}
		return nullptr;
	}

	/** The value's bytes are written first so the tag can give their size. */
	void SaveTaggedProperties(FArchive& Ar, const UStruct* Struct, uint8* Data, const UStruct* DefaultsStruct, const uint8* Defaults, bool bSaveGameOnly)
	{
		for (const FProperty* Property : TFieldRange<FProperty>(Struct))
		{
			if (!ShouldSerialize(Property, bSaveGameOnly))
			{
				continue;
			}
			void* Value = Property->ContainerPtrToValuePtr<void>(Data);
			// The defaults may belong to a parent type that lacks this property, and reading at
			// its offset would then run outside their data.
			const bool bHasDefault = Defaults && DefaultsStruct && DefaultsStruct->IsChildOf(Property->GetOwnerStruct());
			const void* Default = bHasDefault ? Property->ContainerPtrToValuePtr<void>(Defaults) : nullptr;
			if (Default && Property->Identical(Value, Default))
			{
				continue;
			}
			TArray<uint8> Bytes;
			FMemoryWriter Writer(Bytes);
			FObjectAndNameAsStringProxyArchive ValueArchive(Writer, false);
			// Nested structs ask their archive for this flag again, so it has to be passed on to
			// the inner one.
			ValueArchive.ArIsSaveGame = bSaveGameOnly;
			Property->SerializeItem(ValueArchive, Value, Default);

			FName Name = Property->GetFName();
			FString Type = Property->GetCPPType();
			int32 Size = Bytes.Num();
			Ar << Name << Type << Size;
			Ar.Serialize(Bytes.GetData(), Size);
		}
		FName None = NAME_None;
		Ar << None;
	}

	/** Steps over a value nobody reads; Size has been checked against what is left. */
	void SkipBytes(FArchive& Ar, int32 Size)
	{
		// An archive that reports its position can jump. Otherwise the bytes are read and dropped
		// in blocks: a size of 600 takes reads of 256, 256 and 88.
		if (Ar.Tell() != INDEX_NONE)
		{
			Ar.Seek(Ar.Tell() + Size);
			return;
		}
		uint8 Discard[256];
		for (int32 Left = Size; Left > 0 && !Ar.IsError(); Left -= int32(sizeof(Discard)))
		{
			Ar.Serialize(Discard, FMath::Min(Left, int32(sizeof(Discard))));
		}
	}

	/** Values go into scratch copies and reach Data only once the whole stream has read cleanly. */
	void LoadTaggedProperties(FArchive& Ar, const UStruct* Struct, uint8* Data, bool bSaveGameOnly)
	{
		std::vector<std::pair<const FProperty*, std::unique_ptr<FDefaultConstructedPropertyElement>>> Loaded;
		for (;;)
		{
			FName Name;
			Ar << Name;
			// Both the end marker and a read error leave the loop here; the error check after the
			// loop tells them apart.
			if (Ar.IsError() || Name.IsNone())
			{
				break;
			}
			FString Type;
			int32 Size = 0;
			Ar << Type << Size;
			const int64 Start = Ar.Tell();
			const int64 Total = Ar.TotalSize();
			// The size comes from the stream, so a negative one or one beyond the remaining bytes
			// is refused before it is used to skip. The upper limit applies only if the archive
			// knows its position and length.
			if (Ar.IsError() || Size < 0 || (Start != INDEX_NONE && Total != INDEX_NONE && Size > Total - Start))
			{
				Ar.SetError();
				break;
			}
			const FProperty* Property = FindTaggedProperty(Struct, Name, Type, bSaveGameOnly);
			if (!Property)
			{
				SkipBytes(Ar, Size);
				continue;
			}
			// Starting from the current value keeps the fields a struct's tags do not mention.
			auto Value = std::make_unique<FDefaultConstructedPropertyElement>(Property);
			Property->CopyCompleteValue(Value->GetObjAddress(), Property->ContainerPtrToValuePtr<void>(Data));
			Property->SerializeItem(Ar, Value->GetObjAddress(), nullptr);
			// A value has to use exactly the bytes its tag announced. If a tag said 8 and the
			// value took 4, the next name would be read from the middle of this one. The error
			// ends the loop on its next pass.
			if (Start != INDEX_NONE && Ar.Tell() != Start + Size)
			{
				Ar.SetError();
			}
			Loaded.emplace_back(Property, MoveTemp(Value));
		}
		if (Ar.IsError())
		{
			return;
		}
		for (auto& [Property, Value] : Loaded)
		{
			// Values are applied in stream order, so when a property is tagged twice the later
			// value stands.
			Property->MoveValue(Property->ContainerPtrToValuePtr<void>(Data), Value->GetObjAddress());
		}
	}
}

void UStruct::SerializeTaggedProperties(FArchive& Ar, uint8* Data, UStruct* DefaultsStruct, uint8* Defaults, const UObject* /*BreakRecursionIfFullyLoad*/) const
{
	const bool bSaveGameOnly = FObjectAndNameAsStringProxyArchive::IsSaveGame(Ar);
	if (Ar.IsLoading())
	{
		LoadTaggedProperties(Ar, this, Data, bSaveGameOnly);
	}
	else
	{
		SaveTaggedProperties(Ar, this, Data, DefaultsStruct, Defaults, bSaveGameOnly);
	}
}

void UObject::Serialize(FArchive& Ar)
{
	// Loading needs no defaults: a property without a tag keeps the value the object already has.
	UObject* Archetype = Ar.IsLoading() ? nullptr : GetArchetype();
	GetClass()->SerializeTaggedProperties(Ar, reinterpret_cast<uint8*>(this), Archetype ? Archetype->GetClass() : nullptr, reinterpret_cast<uint8*>(Archetype));
}

void UObject::Serialize(FStructuredArchive::FRecord Record)
{
	Serialize(Record.GetUnderlyingArchive());
}

namespace UE::Serialization
{
	bool SaveObjectToBytes(UObject* Object, TArray<uint8>& OutBytes, bool bSaveGameOnly)
	{
		// Earlier contents are dropped even when Object is null. After a failed save the array may
		// hold part of a run.
		OutBytes.Reset();
		if (!Object)
		{
			return false;
		}
		FMemoryWriter Writer(OutBytes, /*bIsPersistent*/ true);
		FObjectAndNameAsStringProxyArchive Ar(Writer, false);
		Ar.ArIsSaveGame = bSaveGameOnly;
		Object->Serialize(Ar);
		return !Ar.IsError();
	}

	bool LoadObjectFromBytes(UObject* Object, const TArray<uint8>& Bytes, bool bSaveGameOnly)
	{
		if (!Object)
		{
			return false;
		}
		FMemoryReader Reader(Bytes, /*bIsPersistent*/ true);
		FObjectAndNameAsStringProxyArchive Ar(Reader, true);
		// With the flag set, tags of properties not marked for save games are skipped even if the
		// bytes contain them.
		Ar.ArIsSaveGame = bSaveGameOnly;
		Object->Serialize(Ar);
		return !Ar.IsError();
	}
}

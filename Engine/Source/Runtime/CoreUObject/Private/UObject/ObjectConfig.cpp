/*
 * Moves property values between objects and the config cache GConfig as text. LoadConfig picks one
 * file, then a section for each property, gathers the values stored under the property's name and
 * passes them to LoadConfigProperty, which reads arrays, maps or sets, and single values
 * differently. Reading ends in ImportWholeValue, so text that does not parse leaves the current
 * value standing. SaveConfig and UpdateDefaultConfigFile go the other way through
 * ExportConfigValues. These three entry points do nothing when GConfig is null or the class has no
 * ClassConfigName.
 */
#include "UObject/UnrealType.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "PropertyTextParsing.h"
#include "UObject/Object.h"

namespace
{
	/** The config branch a class's ClassConfigName stands for. */
	FString GetConfigBranch(const UClass* Class)
	{
		const FName ConfigName = Class->ClassConfigName;
		if (ConfigName == TEXT("Game"))
		{
			return GGameIni;
		}
		if (ConfigName == TEXT("Engine"))
		{
			return GEngineIni;
		}
		if (ConfigName == TEXT("Input"))
		{
			return GInputIni;
		}
		if (ConfigName == TEXT("GameUserSettings"))
		{
			return GGameUserSettingsIni;
		}
		// Any other name is itself used as the branch name.
		return ConfigName.ToString();
	}

	/** A GlobalConfig property always reads the section of the class that declares it. */
	FString GetConfigSection(const UClass* Class, const FProperty* Property)
	{
		// If B derives from A and both properties are declared in A, B reads a GlobalConfig one
		// from A's section and a plain Config one from B's.
		const UStruct* Owner = Property->HasAnyPropertyFlags(CPF_GlobalConfig) ? Property->GetOwnerStruct() : Class;
		return Owner->GetPathName();
	}

	/** Changes Value only when all of Text reads as one value. */
	bool ImportWholeValue(const FProperty* Property, const FString& Text, void* Value, UObject* Owner)
	{
		const FDefaultConstructedPropertyElement Scratch(Property);
		// Scratch starts from the current value, so whatever the import leaves untouched is kept,
		// and a failed import spoils only the copy.
		Property->CopyCompleteValue(Scratch.GetObjAddress(), Value);
		const TCHAR* End = Property->ImportText_Internal(*Text, Scratch.GetObjAddress(), Owner, PPF_None);
		// Leftover text counts as failure: "12abc" is not accepted as the integer 12.
		if (!End || !UE::PropertyText::IsRestEmpty(End))
		{
			return false;
		}
		Property->MoveValue(Value, Scratch.GetObjAddress());
		return true;
	}

	/** One element per value (the +Key= lines); elements that do not read are left out, and if none reads the default stays. */
	void LoadConfigArray(const FArrayProperty* Array, const TArray<FConfigValue>& Values, void* Value, UObject* Owner)
	{
		// Loading starts from an empty array, so the configured elements replace the defaults
		// instead of being added to them.
		const FDefaultConstructedPropertyElement Loaded(Array);
		for (const FConfigValue& ConfigValue : Values)
		{
			// A new element for each value keeps a rejected or partial entry from leaking into the
			// next one.
			const FDefaultConstructedPropertyElement Element(Array->Inner);
			if (ImportWholeValue(Array->Inner, ConfigValue.GetValue(), Element.GetObjAddress(), Owner))
			{
				Array->Inner->MoveValue(Array->ArrayOps.AddDefaulted(Loaded.GetObjAddress()), Element.GetObjAddress());
			}
		}
		if (Array->ArrayOps.Num(Loaded.GetObjAddress()) > 0)
		{
			Array->MoveValue(Value, Loaded.GetObjAddress());
		}
	}

	/** Key=((K1, V1),(K2, V2)) as a whole, or one entry per value (+Key=(K, V)); entries that do not read are left out. */
	void LoadConfigMapOrSet(const FProperty* Property, const TArray<FConfigValue>& Values, void* Value, UObject* Owner)
	{
		// A lone value may be the whole container or just one entry, so the whole form is tried
		// first and the entry form only if that fails.
		if (Values.Num() == 1 && ImportWholeValue(Property, Values[0].GetValue(), Value, Owner))
		{
			return;
		}
		TArray<FString> Entries;
		for (const FConfigValue& ConfigValue : Values)
		{
			// Each entry is tested alone in a throwaway container, because one bad entry in the
			// joined text would make the whole import fail.
			const FDefaultConstructedPropertyElement Probe(Property);
			if (ImportWholeValue(Property, TEXT("(") + ConfigValue.GetValue() + TEXT(")"), Probe.GetObjAddress(), Owner))
			{
				Entries.Add(ConfigValue.GetValue());
			}
		}
		if (!Entries.IsEmpty())
		{
			// Values (A, 1), a broken one and (B, 2) are imported together as ((A, 1),(B, 2)).
			ImportWholeValue(Property, TEXT("(") + FString::Join(Entries, TEXT(",")) + TEXT(")"), Value, Owner);
		}
	}

	// Values must not be empty, since the last branch takes Last(); LoadConfig skips properties
	// that have none.
	void LoadConfigProperty(const FProperty* Property, const TArray<FConfigValue>& Values, void* Value, UObject* Owner)
	{
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			LoadConfigArray(Array, Values, Value, Owner);
		}
		else if (Property->IsA<FMapProperty>() || Property->IsA<FSetProperty>())
		{
			LoadConfigMapOrSet(Property, Values, Value, Owner);
		}
		else
		{
			// As in a layered file, the last value of a key is the one that counts.
			ImportWholeValue(Property, Values.Last().GetValue(), Value, Owner);
		}
	}

	/** The values SaveConfig and UpdateDefaultConfigFile write for a property: one per array element, else one. */
	TArray<FString> ExportConfigValues(const FProperty* Property, const void* Value, UObject* Owner)
	{
		// An empty array yields no lines, while any property that is not an array yields exactly
		// one, which is why SaveConfig can read Lines[0].
		TArray<FString> Lines;
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			void* ArrayValue = const_cast<void*>(Value);
			for (int32 Index = 0; Index < Array->ArrayOps.Num(ArrayValue); ++Index)
			{
				Array->Inner->ExportTextItem_Direct(Lines[Lines.AddDefaulted()], Array->ArrayOps.GetElement(ArrayValue, Index), nullptr, Owner, PPF_None);
			}
		}
		else
		{
			Property->ExportTextItem_Direct(Lines[Lines.AddDefaulted()], Value, nullptr, Owner, PPF_None);
		}
		return Lines;
	}
}

void UObject::LoadConfig(UClass* ConfigClass, const TCHAR* InFilename, uint32 /*PropagationFlags*/, FProperty* PropertyToLoad)
{
	// A given ConfigClass must be this object's class or a parent of it, because its properties
	// are written straight into this object; the IsA test below enforces that.
	UClass* Class = ConfigClass ? ConfigClass : GetClass();
	if (!GConfig || Class->ClassConfigName.IsNone() || !IsA(Class))
	{
		return;
	}
	const FString Filename = InFilename ? FString(InFilename) : GetConfigBranch(Class);
	const FConfigFile* File = GConfig->Find(Filename);
	if (!File)
	{
		return;
	}
	for (FProperty* Property : TFieldRange<FProperty>(Class))
	{
		if (!Property->HasAnyPropertyFlags(CPF_Config) || (PropertyToLoad && Property != PropertyToLoad))
		{
			continue;
		}
		// The section is looked up per property, since GlobalConfig and plain Config properties of
		// one class can live in different sections.
		const FConfigSection* Section = File->FindSection(GetConfigSection(Class, Property));
		TArray<FConfigValue> Values;
		if (Section)
		{
			Section->MultiFind(Property->GetFName(), Values);
		}
		if (!Values.IsEmpty())
		{
			LoadConfigProperty(Property, Values, Property->ContainerPtrToValuePtr<void>(this), this);
		}
	}
}

void UObject::SaveConfig(uint64 RequiredPropertyFlags, const TCHAR* InFilename)
{
	UClass* Class = GetClass();
	if (!GConfig || Class->ClassConfigName.IsNone())
	{
		return;
	}
	const FString Filename = InFilename ? FString(InFilename) : GetConfigBranch(Class);
	for (FProperty* Property : TFieldRange<FProperty>(Class))
	{
		// One matching bit is enough, and the caller's mask alone decides which properties are
		// written.
		if (!Property->HasAnyPropertyFlags(EPropertyFlags(RequiredPropertyFlags)))
		{
			continue;
		}
		const FString Section = GetConfigSection(Class, Property);
		const FString Key = Property->GetName();
		const TArray<FString> Lines = ExportConfigValues(Property, Property->ContainerPtrToValuePtr<void>(this), this);
		if (Property->IsA<FArrayProperty>())
		{
			GConfig->SetArray(*Section, *Key, Lines, Filename);
		}
		else
		{
			GConfig->SetString(*Section, *Key, *Lines[0], Filename);
		}
	}
	// Passing false writes the file but keeps it in the cache.
	GConfig->Flush(false, Filename);
}

void UObject::UpdateDefaultConfigFile(const FString& /*SpecificFileLocation*/)
{
	UClass* Class = GetClass();
	if (!GConfig || Class->ClassConfigName.IsNone())
	{
		return;
	}
	FConfigSection Contents;
	for (FProperty* Property : TFieldRange<FProperty>(Class))
	{
		// GlobalConfig properties are left out because the contents go to this class's own
		// section, while theirs is that of the declaring class.
		if (!Property->HasAnyPropertyFlags(CPF_Config) || Property->HasAnyPropertyFlags(CPF_GlobalConfig))
		{
			continue;
		}
		for (const FString& Line : ExportConfigValues(Property, Property->ContainerPtrToValuePtr<void>(this), this))
		{
			// The key repeats for each array element, so three elements give three entries under
			// the same name.
			Contents.Add(Property->GetFName(), FConfigValue(Line));
		}
	}
	GConfig->UpdateDefaultConfigSection(*Class->GetPathName(), Contents, GetConfigBranch(Class));
}

FString UObject::GetDefaultConfigFilename() const
{
	// A ClassConfigName of "Game" gives DefaultGame.ini in the project's config directory.
	return FPaths::Combine(FPaths::ProjectConfigDir(), TEXT("Default") + GetClass()->ClassConfigName.ToString() + TEXT(".ini"));
}

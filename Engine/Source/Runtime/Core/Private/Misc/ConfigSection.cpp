/*
 * Keeps a section as one flat list of key and value pairs in insertion order, where a key may
 * occur many times. Each lookup or edit scans that list, and the order of a key's pairs is the
 * order of its values.
 */
#include "Misc/ConfigTypes.h"

const FConfigValue* FConfigSection::Find(FName Key) const
{
	for (const FPair& Pair : Pairs)
	{
		if (Pair.Key == Key)
		{
			return &Pair.Value;
		}
	}
	return nullptr;
}

// Appends to OutValues without emptying it first.
void FConfigSection::MultiFind(FName Key, TArray<FConfigValue>& OutValues) const
{
	for (const FPair& Pair : Pairs)
	{
		if (Pair.Key == Key)
		{
			OutValues.Add(Pair.Value);
		}
	}
}

void FConfigSection::GetKeys(TArray<FName>& OutKeys) const
{
	for (const FPair& Pair : Pairs)
	{
		// Keys already in the array are skipped, so calls for two sections can gather one list
		// without repeats.
		OutKeys.AddUnique(Pair.Key);
	}
}

void FConfigSection::Add(FName Key, const FConfigValue& Value)
{
	Pairs.Add(FPair(Key, Value));
}

void FConfigSection::AddUnique(FName Key, const FConfigValue& Value)
{
	for (const FPair& Pair : Pairs)
	{
		if (Pair.Key == Key && Pair.Value == Value)
		{
			return;
		}
	}
	Add(Key, Value);
}

void FConfigSection::Replace(FName Key, const FConfigValue& Value)
{
	const int32 First = Pairs.IndexOfByPredicate([Key](const FPair& Pair) { return Pair.Key == Key; });
	if (First == INDEX_NONE)
	{
		Add(Key, Value);
		return;
	}
	// Keeps the position of the first pair: A=1, B=2, A=3 with A replaced by 9 becomes A=9, B=2.
	Pairs[First].Value = Value;
	// Runs backwards so that RemoveAt moves only pairs already checked.
	for (int32 Index = Pairs.Num() - 1; Index > First; --Index)
	{
		if (Pairs[Index].Key == Key)
		{
			Pairs.RemoveAt(Index);
		}
	}
}

int32 FConfigSection::Remove(FName Key)
{
	return Pairs.RemoveAll([Key](const FPair& Pair) { return Pair.Key == Key; });
}

int32 FConfigSection::Remove(FName Key, const FConfigValue& Value)
{
	return Pairs.RemoveAll([Key, &Value](const FPair& Pair) { return Pair.Key == Key && Pair.Value == Value; });
}

// Equal only when the same pairs stand in the same order.
bool FConfigSection::operator==(const FConfigSection& Other) const
{
	if (Pairs.Num() != Other.Pairs.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < Pairs.Num(); ++Index)
	{
		if (Pairs[Index].Key != Other.Pairs[Index].Key || Pairs[Index].Value != Other.Pairs[Index].Value)
		{
			return false;
		}
	}
	return true;
}

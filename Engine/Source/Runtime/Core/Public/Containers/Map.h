/*
 * Builds a key-to-value map as a thin layer over one TSet of pairs, which owns all storage,
 * hashing and slot handling. Key functions make that set hash and compare pairs by key alone, so
 * the set's uniqueness rule becomes one value per key. Additions funnel through a single emplace
 * path that overwrites, and lookups that must keep an existing value search first. Pointers,
 * references and iterators lead straight into the set's slots, so growing, emptying or sorting the
 * map can invalidate them.
 */
#pragma once

#include "Containers/Set.h"
#include "Templates/Tuple.h"

// The value takes no part in hashing or matching, so (1, A) and (1, B) count as the same element
// and adding the second replaces the first.
template <typename InKeyType, typename InValueType>
struct TDefaultMapKeyFuncs
{
	using KeyType = InKeyType;
	using ElementType = TPair<InKeyType, InValueType>;

	static const KeyType& GetSetKey(const ElementType& Element) { return Element.Key; }
	static bool Matches(const KeyType& A, const KeyType& B) { return A == B; }
	static uint32 GetKeyHash(const KeyType& Key) { return GetTypeHash(Key); }
};

/** Key-value pairs in a TSet keyed by the key, with the same slot order (see TSet). */
template <typename InKeyType, typename InValueType>
class TMap
{
public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = TPair<KeyType, ValueType>;

private:
	using FPairSet = TSet<ElementType, TDefaultMapKeyFuncs<KeyType, ValueType>>;

	// Wraps the set's iterator and adds key and value access; bConst selects the const or mutable
	// set iterator together with matching pair and value types.
	template <bool bConst>
	class TBaseIterator
	{
		using SetIteratorType = std::conditional_t<bConst, typename FPairSet::TConstIterator, typename FPairSet::TIterator>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;
		using ItValueType = std::conditional_t<bConst, const ValueType, ValueType>;

	public:
		explicit TBaseIterator(const SetIteratorType& InIterator)
			: It(InIterator)
		{
		}

		TBaseIterator& operator++()
		{
			++It;
			return *this;
		}

		explicit operator bool() const { return static_cast<bool>(It); }
		// A mutable iterator hands out the whole pair, key included. The key must keep its hash
		// and equality, because the set stores the hash at insertion and does not recompute it
		// after such a write.
		ItElementType& operator*() const { return *It; }
		ItElementType* operator->() const { return &*It; }
		const KeyType& Key() const { return It->Key; }
		ItValueType& Value() const { return It->Value; }

		/** Removes the current pair; iteration carries on with the next one. */
		void RemoveCurrent()
			requires(!bConst)
		{
			// Leaves a hole at the current slot without advancing, so step with ++ before
			// dereferencing again. Slot numbers of the other pairs do not change.
			It.RemoveCurrent();
		}

		// The comparison comes down to slot indices, so it is meaningful only for iterators of the
		// same map.
		friend bool operator!=(const TBaseIterator& A, const TBaseIterator& B) { return A.It != B.It; }
		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.It == B.It; }

	private:
		SetIteratorType It;
	};

public:
	using TIterator = TBaseIterator<false>;
	using TConstIterator = TBaseIterator<true>;

	TMap() = default;

	TMap(std::initializer_list<ElementType> InitList)
	{
		// With repeated keys the last pair wins but keeps the first one's slot: {1, A}, {2, B},
		// {1, C} iterates as (1, C), (2, B).
		for (const ElementType& Pair : InitList)
		{
			Pairs.Add(Pair);
		}
	}

	// Adding: an existing key is replaced (key and value) in its slot.

	ValueType& Add(const KeyType& InKey, const ValueType& InValue) { return Emplace(InKey, InValue); }
	ValueType& Add(const KeyType& InKey, ValueType&& InValue) { return Emplace(InKey, MoveTempIfPossible(InValue)); }
	ValueType& Add(KeyType&& InKey, const ValueType& InValue) { return Emplace(MoveTempIfPossible(InKey), InValue); }
	ValueType& Add(KeyType&& InKey, ValueType&& InValue) { return Emplace(MoveTempIfPossible(InKey), MoveTempIfPossible(InValue)); }
	// The value is value-initialised even when the key already exists, so this resets an existing
	// value; FindOrAdd keeps it.
	ValueType& Add(const KeyType& InKey) { return Emplace(InKey); }
	ValueType& Add(KeyType&& InKey) { return Emplace(MoveTempIfPossible(InKey)); }
	ValueType& Add(const ElementType& Pair) { return Emplace(Pair.Key, Pair.Value); }

	template <typename KeyArg, typename... ValueArgs>
	ValueType& Emplace(KeyArg&& InKey, ValueArgs&&... InValueArgs)
	{
		// With no value arguments this builds ValueType(), so numbers start at zero. The value is
		// complete before the set looks for the key or moves any slot, so the arguments may refer
		// into this map.
		const FSetElementId Id = Pairs.Emplace(std::forward<KeyArg>(InKey), ValueType(std::forward<ValueArgs>(InValueArgs)...));
		return Pairs[Id].Value;
	}

	ValueType& FindOrAdd(const KeyType& InKey)
	{
		// The search has to come first because Emplace would overwrite an existing value. A
		// missing key is therefore hashed twice, once here and once on insertion.
		if (ValueType* Found = Find(InKey))
		{
			return *Found;
		}
		return Emplace(InKey);
	}
	ValueType& FindOrAdd(KeyType&& InKey)
	{
		if (ValueType* Found = Find(InKey))
		{
			return *Found;
		}
		return Emplace(MoveTempIfPossible(InKey));
	}
	/** Adds InValue only when the key is missing; an existing value is kept. */
	template <typename ValueArg>
	ValueType& FindOrAdd(const KeyType& InKey, ValueArg&& InValue)
	{
		if (ValueType* Found = Find(InKey))
		{
			return *Found;
		}
		return Emplace(InKey, std::forward<ValueArg>(InValue));
	}

	void Append(const TMap& Other)
	{
		// For keys in both maps Other's value wins, in this map's slot: {1: A, 2: B} with {2: C,
		// 3: D} appended gives {1: A, 2: C, 3: D}.
		Pairs.Append(Other.Pairs);
	}

	// Finding

	ValueType* Find(const KeyType& InKey)
	{
		// The result points into the pair's slot and stays usable until that pair is removed or
		// the slots are reallocated by a growing add or reserve.
		ElementType* Pair = Pairs.Find(InKey);
		return Pair ? &Pair->Value : nullptr;
	}
	const ValueType* Find(const KeyType& InKey) const
	{
		const ElementType* Pair = Pairs.Find(InKey);
		return Pair ? &Pair->Value : nullptr;
	}

	/** A copy of the value, or a value-initialised one when the key is missing. */
	ValueType FindRef(const KeyType& InKey) const
	{
		const ValueType* Found = Find(InKey);
		return Found ? *Found : ValueType();
	}

	ValueType& FindChecked(const KeyType& InKey)
	{
		ValueType* Found = Find(InKey);
		// The key must be present; a missing one is a caller error caught by check, not a case
		// that yields a default.
		check(Found != nullptr);
		return *Found;
	}
	const ValueType& FindChecked(const KeyType& InKey) const
	{
		const ValueType* Found = Find(InKey);
		check(Found != nullptr);
		return *Found;
	}

	// Unlike std::map, indexing never inserts: the key must already exist.
	ValueType& operator[](const KeyType& InKey) { return FindChecked(InKey); }
	const ValueType& operator[](const KeyType& InKey) const { return FindChecked(InKey); }

	bool Contains(const KeyType& InKey) const { return Pairs.Contains(InKey); }

	/** The key of the first pair (in iteration order) whose value equals InValue. */
	const KeyType* FindKey(const ValueType& InValue) const
	{
		// Values are not indexed, so this walks the pairs one by one and its cost grows with the
		// size of the map.
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == InValue)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	// Removing

	int32 Remove(const KeyType& InKey) { return Pairs.Remove(InKey); }

	bool RemoveAndCopyValue(const KeyType& InKey, ValueType& OutRemovedValue)
	{
		// One lookup gives the slot used for both the move and the removal. InKey is not read
		// afterwards, so it may refer to the key being removed.
		const FSetElementId Id = Pairs.FindId(InKey);
		if (!Id.IsValidId())
		{
			return false;
		}
		// The value must be moved out before the removal destroys the pair. When the key is
		// missing, OutRemovedValue is left untouched.
		OutRemovedValue = MoveTemp(Pairs[Id].Value);
		Pairs.Remove(Id);
		return true;
	}

	ValueType FindAndRemoveChecked(const KeyType& InKey)
	{
		const FSetElementId Id = Pairs.FindId(InKey);
		check(Id.IsValidId());
		ValueType Result = MoveTemp(Pairs[Id].Value);
		Pairs.Remove(Id);
		return Result;
	}

	// Whole-map views

	void GenerateKeyArray(TArray<KeyType>& OutArray) const
	{
		// Keys come out in slot order, the same order GenerateValueArray uses, so equal indices in
		// the two arrays belong together if the map is unchanged between the calls.
		OutArray.Reset(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
	}

	void GenerateValueArray(TArray<ValueType>& OutArray) const
	{
		OutArray.Reset(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
	}

	/** Replaces OutKeys with the keys; returns their number. */
	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		GenerateKeyArray(OutKeys);
		return OutKeys.Num();
	}

	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	// Size

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.IsEmpty(); }
	// Releases the memory and then reserves room for the expected number, whereas Reset keeps the
	// allocation for refilling.
	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }
	void Reserve(int32 Number) { Pairs.Reserve(Number); }

	// Sorting puts the pairs in slots 0..Num-1.

	template <typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		// The predicate sees only keys, while whole pairs are moved out, sorted and added back.
		// Slots are renumbered, so earlier pointers and iterators no longer fit; later adds append
		// and do not keep the order.
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}

	template <typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}

	template <typename PredicateType>
	void KeyStableSort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}

	template <typename PredicateType>
	void ValueStableSort(const PredicateType& Predicate)
	{
		// Pairs whose values the predicate ranks equal keep their previous iteration order, which
		// ValueSort does not promise.
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}

	// Iteration

	TIterator CreateIterator() { return TIterator(Pairs.CreateIterator()); }
	TConstIterator CreateConstIterator() const { return TConstIterator(Pairs.CreateConstIterator()); }

	TIterator begin() { return TIterator(Pairs.begin()); }
	TIterator end() { return TIterator(Pairs.end()); }
	TConstIterator begin() const { return TConstIterator(Pairs.begin()); }
	TConstIterator end() const { return TConstIterator(Pairs.end()); }

	/** Same keys with equal values, in any order. */
	friend bool operator==(const TMap& A, const TMap& B)
	{
		// Keys are unique, so with equal counts it is enough to find each of A's pairs in B; no
		// reverse pass is needed.
		if (A.Num() != B.Num())
		{
			return false;
		}
		for (const ElementType& Pair : A.Pairs)
		{
			const ValueType* Other = B.Find(Pair.Key);
			if (!Other || !(*Other == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}
	friend bool operator!=(const TMap& A, const TMap& B) { return !(A == B); }

private:
	FPairSet Pairs;
};

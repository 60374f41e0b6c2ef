/*
 * Turns a tree of tag conditions into a compact byte stream plus a tag dictionary, and evaluates
 * that stream against a container. Each expression is a type byte, a count byte and that many
 * entries: dictionary indices for the tag kinds, nested expressions for the others. The writer and
 * FQueryEvaluator must agree on this layout and on the depth limit. A tree that cannot be written
 * gives an empty query, and an empty query matches nothing.
 */
#include "GameplayTagContainer.h"

namespace
{
	bool IsTagKind(EGameplayTagQueryExprType Type)
	{
		return Type == EGameplayTagQueryExprType::AnyTagsMatch || Type == EGameplayTagQueryExprType::AllTagsMatch
			|| Type == EGameplayTagQueryExprType::NoTagsMatch;
	}

	bool IsExprKind(EGameplayTagQueryExprType Type)
	{
		return Type == EGameplayTagQueryExprType::AnyExprMatch || Type == EGameplayTagQueryExprType::AllExprMatch
			|| Type == EGameplayTagQueryExprType::NoExprMatch;
	}
}

FGameplayTagQueryExpression& FGameplayTagQueryExpression::AddTag(const FGameplayTag& Tag)
{
	// Invalid tags are dropped here, so they never count as entries that an "all" expression would
	// have to match.
	if (Tag.IsValid())
	{
		TagSet.Add(Tag);
	}
	return *this;
}

FGameplayTagQueryExpression& FGameplayTagQueryExpression::AddTags(const FGameplayTagContainer& Tags)
{
	for (const FGameplayTag& Tag : Tags)
	{
		AddTag(Tag);
	}
	return *this;
}

FGameplayTagQueryExpression& FGameplayTagQueryExpression::AddExpr(const FGameplayTagQueryExpression& Expr)
{
	ExprSet.Add(Expr);
	return *this;
}

bool FGameplayTagQueryExpression::UsesTagSet() const
{
	return IsTagKind(ExprType);
}

bool FGameplayTagQueryExpression::UsesExprSet() const
{
	return IsExprKind(ExprType);
}

/** Flattens an expression tree into the query's token stream and dictionary. */
class FGameplayTagQueryWriter
{
public:
	explicit FGameplayTagQueryWriter(FGameplayTagQuery& InQuery) : Query(InQuery) {}

	// Writes depth first and gives up at the first thing that does not fit, which leaves a partial
	// stream behind; BuildQuery clears it. An expression whose type belongs to neither family is
	// also refused.
	bool Write(const FGameplayTagQueryExpression& Expr, int32 Depth)
	{
		if (Depth > FGameplayTagQuery::MaxExpressionDepth)
		{
			return false;
		}
		if (Expr.UsesTagSet())
		{
			return WriteHeader(Expr.ExprType, Expr.TagSet.Num()) && WriteTags(Expr.TagSet);
		}
		if (Expr.UsesExprSet() && WriteHeader(Expr.ExprType, Expr.ExprSet.Num()))
		{
			for (const FGameplayTagQueryExpression& SubExpr : Expr.ExprSet)
			{
				if (!Write(SubExpr, Depth + 1))
				{
					return false;
				}
			}
			return true;
		}
		return false;
	}

private:
	// Counts and dictionary indices are stored as single bytes, so an expression has at most 255
	// entries, while indices 0 to 255 allow 256 distinct tags in the whole query.
	static constexpr int32 MaxEntries = 255;

	bool WriteHeader(EGameplayTagQueryExprType Type, int32 NumEntries)
	{
		if (NumEntries > MaxEntries)
		{
			return false;
		}
		Query.QueryTokenStream.Add(static_cast<uint8>(Type));
		Query.QueryTokenStream.Add(static_cast<uint8>(NumEntries));
		return true;
	}

	bool WriteTags(const TArray<FGameplayTag>& Tags)
	{
		for (const FGameplayTag& Tag : Tags)
		{
			// AddUnique returns the index of the tag whether new or already there, so a tag used
			// by several expressions is stored once.
			const int32 DictionaryIndex = Query.TagDictionary.AddUnique(Tag);
			if (DictionaryIndex > MaxEntries)
			{
				return false;
			}
			Query.QueryTokenStream.Add(static_cast<uint8>(DictionaryIndex));
		}
		return true;
	}

	FGameplayTagQuery& Query;
};

namespace
{
	/** The three kinds of each family differ only in how many entries must match. */
	bool CombineMatches(EGameplayTagQueryExprType Type, int32 NumMatched, int32 NumEntries)
	{
		// With no entries the Any kinds fail, 0 > 0, while the All kinds hold, 0 == 0, and so do
		// the No kinds. The default stands for the two No kinds, as EvaluateExpr rejects types
		// outside both families first.
		switch (Type)
		{
		case EGameplayTagQueryExprType::AnyTagsMatch:
		case EGameplayTagQueryExprType::AnyExprMatch:
			return NumMatched > 0;
		case EGameplayTagQueryExprType::AllTagsMatch:
		case EGameplayTagQueryExprType::AllExprMatch:
			return NumMatched == NumEntries;
		default:
			return NumMatched == 0;
		}
	}

	/**
	 * Reads a stream that may come from text import, so every read is bounds-checked and any
	 * inconsistency marks the whole stream malformed rather than giving a partial answer.
	 */
	class FQueryEvaluator
	{
	public:
		FQueryEvaluator(const TArray<uint8>& InStream, const TArray<FGameplayTag>& InDictionary, const FGameplayTagContainer& InTags)
			: Stream(InStream), Dictionary(InDictionary), Tags(InTags)
		{
		}

		bool Evaluate()
		{
			const bool bResult = EvaluateExpr(1);
			// The stream must be used up exactly, so leftover bytes after the root expression make
			// the query fail. For "all of tags 0 and 1" the stream is type, 2, 0, 1, and the
			// cursor ends at 4.
			return bResult && !bMalformed && Cursor == Stream.Num();
		}

	private:
		uint8 Next()
		{
			if (Cursor >= Stream.Num())
			{
				// The 0 returned past the end is only a filler; bMalformed is what tells the
				// callers to disregard it.
				bMalformed = true;
				return 0;
			}
			return Stream[Cursor++];
		}

		bool EvaluateExpr(int32 Depth)
		{
			const EGameplayTagQueryExprType Type = static_cast<EGameplayTagQueryExprType>(Next());
			const int32 NumEntries = Next();
			const bool bTagKind = IsTagKind(Type);
			// The depth check bounds the recursion, whatever nesting the bytes claim. An
			// expression at the limit is still accepted, as in the writer.
			if (bMalformed || Depth > FGameplayTagQuery::MaxExpressionDepth || (!bTagKind && !IsExprKind(Type)))
			{
				return Reject();
			}
			// Every entry is read, even once the answer is known, to keep the cursor on the structure.
			int32 NumMatched = 0;
			for (int32 Entry = 0; Entry < NumEntries && !bMalformed; ++Entry)
			{
				const bool bEntryMatched = bTagKind ? EvaluateTag() : EvaluateExpr(Depth + 1);
				NumMatched += bEntryMatched ? 1 : 0;
			}
			// Without the malformed check a broken entry, which counts as unmatched, could make a
			// No expression true.
			return !bMalformed && CombineMatches(Type, NumMatched, NumEntries);
		}

		bool EvaluateTag()
		{
			const uint8 Index = Next();
			if (!Dictionary.IsValidIndex(Index))
			{
				return Reject();
			}
			// The match is hierarchical: a query for A is met by a container holding A.B.
			return Tags.HasTag(Dictionary[Index]);
		}

		bool Reject()
		{
			bMalformed = true;
			return false;
		}

		const TArray<uint8>& Stream;
		const TArray<FGameplayTag>& Dictionary;
		const FGameplayTagContainer& Tags;
		int32 Cursor = 0;
		bool bMalformed = false;
	};
}

FGameplayTagQuery FGameplayTagQuery::BuildQuery(const FGameplayTagQueryExpression& RootQueryExpr)
{
	FGameplayTagQuery Query;
	if (!FGameplayTagQueryWriter(Query).Write(RootQueryExpr, 1))
	{
		// A half-written stream must not escape, so failure yields the empty query.
		Query.Clear();
	}
	return Query;
}

FGameplayTagQuery FGameplayTagQuery::MakeQuery_MatchAnyTags(const FGameplayTagContainer& InTags)
{
	return BuildQuery(FGameplayTagQueryExpression().AnyTagsMatch().AddTags(InTags));
}

FGameplayTagQuery FGameplayTagQuery::MakeQuery_MatchAllTags(const FGameplayTagContainer& InTags)
{
	return BuildQuery(FGameplayTagQueryExpression().AllTagsMatch().AddTags(InTags));
}

FGameplayTagQuery FGameplayTagQuery::MakeQuery_MatchNoTags(const FGameplayTagContainer& InTags)
{
	return BuildQuery(FGameplayTagQueryExpression().NoTagsMatch().AddTags(InTags));
}

FGameplayTagQuery FGameplayTagQuery::MakeQuery_MatchTag(const FGameplayTag& InTag)
{
	// With an invalid InTag the expression stays empty, and "all of nothing" matches every
	// container.
	return BuildQuery(FGameplayTagQueryExpression().AllTagsMatch().AddTag(InTag));
}

bool FGameplayTagQuery::Matches(const FGameplayTagContainer& Tags) const
{
	return !IsEmpty() && FQueryEvaluator(QueryTokenStream, TagDictionary, Tags).Evaluate();
}

void FGameplayTagQuery::Clear()
{
	TagDictionary.Reset();
	QueryTokenStream.Reset();
}

bool FGameplayTagQuery::operator==(const FGameplayTagQuery& Other) const
{
	// Compares the stored form, not the meaning: the same tags added in another order can give a
	// different dictionary and so an unequal query.
	return TagDictionary == Other.TagDictionary && QueryTokenStream == Other.QueryTokenStream;
}

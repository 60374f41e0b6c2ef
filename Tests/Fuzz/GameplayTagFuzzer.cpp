// Requests gameplay tags by arbitrary names and evaluates queries built from arbitrary bytes: a requested tag is
// registered or invalid, matching follows the dotted hierarchy, and a query answers as its expression reads.
#include "FuzzInput.h"
#include "GameplayTagsManager.h"
#include "UObject/UnrealType.h"

namespace
{
	// Registered once at start-up. Several share a parent, so matching has siblings as well as
	// ancestors to tell apart.
	const TCHAR* const NativeTags[] = {TEXT("Combat.Attack.Light"), TEXT("Combat.Attack.Heavy"), TEXT("Combat.Block"),
		TEXT("Movement.Climb.Ledge"), TEXT("Movement.Sprint"), TEXT("State.Dead")};

	/** The bytes of the input in order, as choices; zero once they run out. */
	struct FByteReader
	{
		const uint8* Data;
		size_t Size;
		size_t Pos = 0;

		// Running dry is harmless to the callers: a zero makes BuildExpression choose a leaf and
		// PickContainer stop at no tags, so building ends for any input, even an empty one.
		uint8 Next() { return Pos < Size ? Data[Pos++] : 0; }
	};

	// The matching rule restated on plain names, as a second opinion on the tag code. The added
	// dot demands a whole segment: Combat.Attack.Light matches Combat.Attack but would not match
	// Combat.Att. An invalid Other matches nothing.
	bool MatchesByName(const FGameplayTag& Tag, const FGameplayTag& Other)
	{
		const FString Name = Tag.ToString();
		const FString OtherName = Other.ToString();
		return Other.IsValid() && (Name.Equals(OtherName, ESearchCase::IgnoreCase) || Name.StartsWith(OtherName + TEXT(".")));
	}

	void CheckRequest(const FString& Line)
	{
		const UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
		// A name ends at its first null character, as FName reads it.
		const FString Name(*Line);
		FString Fixed;
		const bool bValid = Manager.IsValidGameplayTagString(Name, nullptr, &Fixed);
		// A rejected name may come with a suggested correction, which must itself be accepted.
		UE::Fuzz::Check(bValid || Fixed.IsEmpty() || Manager.IsValidGameplayTagString(Fixed));
		// Passing false makes an unknown name an ordinary result, an invalid tag, which ends the
		// check here.
		const FGameplayTag Tag = Manager.RequestGameplayTag(FName(*Name), false);
		if (!Tag.IsValid())
		{
			return;
		}
		UE::Fuzz::Check(bValid && Tag.GetTagName() == FName(*Name));
		for (const FGameplayTag& Parent : Manager.RequestGameplayTagParents(Tag))
		{
			UE::Fuzz::Check(Tag.MatchesTag(Parent) && MatchesByName(Tag, Parent));
			// The parents include the tag itself, which is not among its own children, hence the
			// first condition.
			UE::Fuzz::Check(Parent == Tag || Manager.RequestGameplayTagChildren(Parent).HasTagExact(Tag));
		}
	}

	FGameplayTag PickTag(FByteReader& Reader, const TArray<FGameplayTag>& Tags)
	{
		const uint8 Choice = Reader.Next();
		// Bytes past the last index give an invalid tag, so empty tags get into the containers'
		// input too.
		return Choice < Tags.Num() ? Tags[Choice] : FGameplayTag();
	}

	FGameplayTagContainer PickContainer(FByteReader& Reader, const TArray<FGameplayTag>& Tags)
	{
		FGameplayTagContainer Container;
		// Draws up to three tags; repeated or invalid picks leave the container smaller.
		for (int32 Count = Reader.Next() % 4; Count > 0; --Count)
		{
			Container.AddTag(PickTag(Reader, Tags));
		}
		return Container;
	}

	/** Builds an expression from the bytes and returns what it should answer for Owned, read from its definition. */
	bool BuildExpression(FByteReader& Reader, const TArray<FGameplayTag>& Tags, const FGameplayTagContainer& Owned, int32 Depth, FGameplayTagQueryExpression& Out)
	{
		// Kinds 0 to 2 are leaves that list tags, 3 to 5 combine child expressions.
		const uint8 Kind = Reader.Next() % 6;
		if (Kind < 3)
		{
			const FGameplayTagContainer Listed = PickContainer(Reader, Tags);
			Out.AddTags(Listed);
			switch (Kind)
			{
			case 0: Out.AnyTagsMatch(); return Owned.HasAny(Listed);
			case 1: Out.AllTagsMatch(); return Owned.HasAll(Listed);
			default: Out.NoTagsMatch(); return !Owned.HasAny(Listed);
			}
		}
		int32 Matched = 0;
		// The root has depth 1 and children may reach two levels past the limit, so trees that are
		// too deep do occur while the recursion stays bounded.
		const int32 Count = Depth < FGameplayTagQuery::MaxExpressionDepth + 2 ? Reader.Next() % 3 : 0;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			FGameplayTagQueryExpression Child;
			// Children are built even when the answer is already settled, because the expression
			// needs them all and the reader has to move on.
			Matched += BuildExpression(Reader, Tags, Owned, Depth + 1, Child) ? 1 : 0;
			Out.AddExpr(Child);
		}
		switch (Kind)
		{
		case 3: Out.AnyExprMatch(); return Matched > 0;
		// Without children Matched and Count are both 0, so this kind and the next hold while
		// AnyExprMatch fails.
		case 4: Out.AllExprMatch(); return Matched == Count;
		default: Out.NoExprMatch(); return Matched == 0;
		}
	}

	// Counts levels as BuildExpression does: a leaf is 1, and a root over one leaf is 2.
	int32 ExpressionDepth(const FGameplayTagQueryExpression& Expression)
	{
		int32 Deepest = 0;
		for (const FGameplayTagQueryExpression& Child : Expression.ExprSet)
		{
			Deepest = FMath::Max(Deepest, ExpressionDepth(Child));
		}
		return Deepest + 1;
	}

	void CheckQuery(FByteReader& Reader, const TArray<FGameplayTag>& Tags)
	{
		const FGameplayTagContainer Owned = PickContainer(Reader, Tags);
		// Settles HasTag against the name rule for the registered tags before the queries are
		// judged by container matching.
		for (const FGameplayTag& Tag : Tags)
		{
			bool bByName = false;
			for (const FGameplayTag& Own : Owned)
			{
				bByName = bByName || MatchesByName(Own, Tag);
			}
			UE::Fuzz::Check(Owned.HasTag(Tag) == bByName);
		}

		FGameplayTagQueryExpression Root;
		const bool bExpected = BuildExpression(Reader, Tags, Owned, 1, Root);
		const FGameplayTagQuery Query = FGameplayTagQuery::BuildQuery(Root);
		// A tree beyond the limit must give an empty query, and an empty query must match nothing,
		// whatever the expression would have answered.
		const bool bTooDeep = ExpressionDepth(Root) > FGameplayTagQuery::MaxExpressionDepth;
		UE::Fuzz::Check(Query.IsEmpty() == bTooDeep);
		UE::Fuzz::Check(Query.Matches(Owned) == (bExpected && !bTooDeep));
	}

	/** A query whose stored token stream is the rest of the input, as a reflected write (a load) could leave it. */
	void CheckStoredStream(FByteReader& Reader, const TArray<FGameplayTag>& Tags)
	{
		// Starting from a real query over all tags leaves it with tags the replaced tokens can
		// refer to.
		FGameplayTagQuery Query = FGameplayTagQuery::MakeQuery_MatchAnyTags(FGameplayTagContainer::CreateFromArray(Tags));
		const FArrayProperty* Stream = FindFProperty<FArrayProperty>(FGameplayTagQuery::StaticStruct(), TEXT("QueryTokenStream"));
		TArray<uint8>& Tokens = *Stream->ContainerPtrToValuePtr<TArray<uint8>>(&Query);
		Tokens.Reset();
		// Takes whatever CheckQuery left unread.
		while (Reader.Pos < Reader.Size)
		{
			Tokens.Add(Reader.Next());
		}
		const FGameplayTagContainer Owned = FGameplayTagContainer::CreateFromArray(Tags);
		// Arbitrary tokens have no known right answer, so the check asks only that evaluation
		// returns and gives the same result twice.
		UE::Fuzz::Check(Query.Matches(Owned) == Query.Matches(Owned));
	}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	for (const TCHAR* Tag : NativeTags)
	{
		Manager.AddNativeGameplayTag(FName(Tag));
	}
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	TArray<FString> Lines;
	// Empty lines are kept, so the empty name is requested as well.
	UE::Fuzz::ToText(Data, Size).ParseIntoArrayLines(Lines, /*bCullEmpty*/ false);
	for (const FString& Line : Lines)
	{
		CheckRequest(Line);
	}

	FGameplayTagContainer All;
	UGameplayTagsManager::Get().RequestAllGameplayTags(All, false);
	// The bytes already read as text now serve as choices. Both checks share one reader, so their
	// order decides which bytes each of them gets.
	FByteReader Reader{Data, Size};
	CheckQuery(Reader, All.GetGameplayTagArray());
	CheckStoredStream(Reader, All.GetGameplayTagArray());
	return 0;
}

/*
 * Builds the tables of collision channels and named profiles from built-in defaults and config
 * lines, and converts between channels and the indices used by object and trace queries. Get loads
 * the tables on first use, and the UEngineTypes converters go through it. The load order matters:
 * custom channels must be named before the two type lists are made and before profile lines are
 * parsed, because both depend on channel names. Config lines that cannot be used are dropped
 * silently.
 */
#include "Engine/CollisionProfile.h"

#include "Misc/ConfigCacheIni.h"

namespace
{
	const TCHAR* const CollisionProfileSection = TEXT("/Script/Engine.CollisionProfile");

	FCollisionResponseTemplate MakeTemplate(const TCHAR* Name, ECollisionEnabled::Type CollisionEnabled, ECollisionChannel ObjectType, ECollisionResponse AllChannels)
	{
		FCollisionResponseTemplate Template;
		Template.Name = Name;
		Template.CollisionEnabled = CollisionEnabled;
		Template.ObjectType = ObjectType;
		Template.ResponseToChannels.SetAllChannels(AllChannels);
		return Template;
	}

	/** The value after Key= at the top level of a parenthesised struct text, unquoted; empty when absent. */
	FString ReadField(const FString& Text, const TCHAR* Key)
	{
		const FString Match = FString(Key) + TEXT("=");
		int32 Depth = 0;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const TCHAR Char = Text[Index];
			if (Char == TCHAR('(') || Char == TCHAR(')'))
			{
				Depth += Char == TCHAR('(') ? 1 : -1;
				continue;
			}
			// A key must follow a parenthesis or comma, or Name= would also match the tail of
			// ObjectTypeName=. The depth check below keeps keys of nested entries from being taken
			// for top-level ones.
			const bool bAtFieldStart = Index > 0 && (Text[Index - 1] == TCHAR('(') || Text[Index - 1] == TCHAR(','));
			if (Depth != 1 || !bAtFieldStart || Text.Mid(Index, Match.Len()) != Match)
			{
				continue;
			}
			int32 End = Index + Match.Len();
			const int32 Start = End;
			int32 ValueDepth = 0;
			bool bQuoted = false;
			// The value runs to the first comma or closing parenthesis outside quotes and nested
			// parentheses. A list such as ((Channel="Pawn",Response=ECR_Block)) therefore comes
			// back whole, ready for SplitEntries.
			for (; End < Text.Len(); ++End)
			{
				const TCHAR ValueChar = Text[End];
				if (ValueChar == TCHAR('"'))
				{
					bQuoted = !bQuoted;
				}
				else if (!bQuoted && ValueChar == TCHAR('('))
				{
					++ValueDepth;
				}
				else if (!bQuoted && (ValueChar == TCHAR(')') || ValueChar == TCHAR(',')) && ValueDepth == 0)
				{
					break;
				}
				else if (!bQuoted && ValueChar == TCHAR(')'))
				{
					--ValueDepth;
				}
			}
			FString Value = Text.Mid(Start, End - Start);
			// Only a pair of quotes around the whole value is stripped.
			if (Value.Len() >= 2 && Value[0] == TCHAR('"') && Value[Value.Len() - 1] == TCHAR('"'))
			{
				Value = Value.Mid(1, Value.Len() - 2);
			}
			return Value;
		}
		return FString();
	}

	/** The parenthesised entries of a list value such as ((A=1),(A=2)). */
	TArray<FString> SplitEntries(const FString& List)
	{
		TArray<FString> Entries;
		int32 Depth = 0;
		int32 EntryStart = INDEX_NONE;
		for (int32 Index = 0; Index < List.Len(); ++Index)
		{
			if (List[Index] == TCHAR('('))
			{
				// Depth 1 is the list itself and depth 2 an entry, so ((A=1),(A=2)) yields (A=1)
				// and (A=2). Entries keep their parentheses because ReadField looks for keys at
				// depth 1.
				if (++Depth == 2)
				{
					EntryStart = Index;
				}
			}
			else if (List[Index] == TCHAR(')'))
			{
				// The comparison sees the depth before this parenthesis closes, so 2 means that an
				// entry ends here.
				if (Depth-- == 2 && EntryStart != INDEX_NONE)
				{
					Entries.Add(List.Mid(EntryStart, Index - EntryStart + 1));
				}
			}
		}
		return Entries;
	}

	// The index of the matching name is cast to the enum, so Names must stay in enum order with
	// one entry per value. Without a match, OutResponse keeps its value, which lets callers preset
	// a default.
	bool ParseResponse(const FString& Text, ECollisionResponse& OutResponse)
	{
		static const TCHAR* const Names[] = {TEXT("ECR_Ignore"), TEXT("ECR_Overlap"), TEXT("ECR_Block")};
		for (int32 Index = 0; Index < ECR_MAX; ++Index)
		{
			if (Text == Names[Index])
			{
				OutResponse = static_cast<ECollisionResponse>(Index);
				return true;
			}
		}
		return false;
	}

	// As in ParseResponse, the order of Names must follow the enum values.
	bool ParseCollisionEnabled(const FString& Text, ECollisionEnabled::Type& OutCollisionEnabled)
	{
		static const TCHAR* const Names[] = {TEXT("NoCollision"), TEXT("QueryOnly"), TEXT("PhysicsOnly"), TEXT("QueryAndPhysics")};
		for (int32 Index = 0; Index <= ECollisionEnabled::QueryAndPhysics; ++Index)
		{
			if (Text == Names[Index])
			{
				OutCollisionEnabled = static_cast<ECollisionEnabled::Type>(Index);
				return true;
			}
		}
		return false;
	}
}

UCollisionProfile* UCollisionProfile::Get()
{
	// The class default object serves as the one shared instance. GetDefault returns it as const,
	// but the first call has to fill it.
	UCollisionProfile* Profile = const_cast<UCollisionProfile*>(GetDefault<UCollisionProfile>());
	if (!Profile->bLoaded)
	{
		Profile->LoadProfileConfig();
	}
	return Profile;
}

void UCollisionProfile::LoadProfileConfig()
{
	// Set up front, so the load runs once even if GConfig is null and only the built-in entries
	// are available.
	bLoaded = true;
	static const TCHAR* const BuiltInChannels[] = {
		TEXT("WorldStatic"), TEXT("WorldDynamic"), TEXT("Pawn"), TEXT("Visibility"), TEXT("Camera"), TEXT("PhysicsBody"), TEXT("Vehicle"), TEXT("Destructible")};
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		// BuiltInChannels is indexed by channel, so its order must match the enum. The remaining
		// channels stay unnamed until a config line names them.
		ChannelNames[Channel] = Channel < ECC_EngineTraceChannel1 ? FName(BuiltInChannels[Channel]) : NAME_None;
		bTraceTypeChannel[Channel] = Channel == ECC_Visibility || Channel == ECC_Camera;
	}
	DefaultResponses = FCollisionResponseContainer(ECR_Block);
	TArray<FString> Lines;
	if (GConfig)
	{
		GConfig->GetArray(CollisionProfileSection, TEXT("DefaultChannelResponses"), Lines, GEngineIni);
	}
	for (const FString& Line : Lines)
	{
		AddCustomChannel(Line);
	}

	// A channel's position in its list is its query index, so Visibility and Camera become trace
	// types 0 and 1. Unnamed channels are left out and take up no index.
	TraceTypes.Reset();
	ObjectTypes.Reset();
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		if (!ChannelNames[Channel].IsNone())
		{
			(bTraceTypeChannel[Channel] ? TraceTypes : ObjectTypes).Add(static_cast<ECollisionChannel>(Channel));
		}
	}

	FCollisionResponseTemplate Pawn = MakeTemplate(TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Block);
	// Pawns do not hide what is behind them from visibility traces.
	Pawn.ResponseToChannels.SetResponse(ECC_Visibility, ECR_Ignore);
	// These use fixed responses rather than DefaultResponses, so a custom channel's default
	// response reaches only the profiles read from config.
	Profiles = {
		MakeTemplate(TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore),
		MakeTemplate(TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block),
		MakeTemplate(TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block),
		MakeTemplate(TEXT("OverlapAll"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECR_Overlap),
		MakeTemplate(TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap),
		Pawn,
		MakeTemplate(TEXT("PhysicsActor"), ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block),
	};
	Lines.Reset();
	if (GConfig)
	{
		GConfig->GetArray(CollisionProfileSection, TEXT("Profiles"), Lines, GEngineIni);
	}
	// Runs after the built-ins are in place, so a config line can replace one of them by name.
	for (const FString& Line : Lines)
	{
		AddProfile(Line);
	}
}

void UCollisionProfile::AddCustomChannel(const FString& Text)
{
	const FString ChannelText = ReadField(Text, TEXT("Channel"));
	const FName Name(*ReadField(Text, TEXT("Name")));
	int32 Channel = INDEX_NONE;
	// Only the 18 game channels can be named here. The number in the text counts from 1, so
	// ECC_GameTraceChannel3 is ECC_GameTraceChannel1 + 2.
	for (int32 Index = ECC_GameTraceChannel1; Index <= ECC_GameTraceChannel18; ++Index)
	{
		if (ChannelText == FString::Printf(TEXT("ECC_GameTraceChannel%d"), Index - ECC_GameTraceChannel1 + 1))
		{
			Channel = Index;
		}
	}
	ECollisionResponse DefaultResponse = ECR_Block;
	const FString ResponseText = ReadField(Text, TEXT("DefaultResponse"));
	// All checks come before the first write, so a rejected line leaves nothing half set. A name
	// already in use is refused, while a missing DefaultResponse is accepted and means ECR_Block.
	if (Channel == INDEX_NONE || Name.IsNone() || FindChannelByName(Name) != ECC_MAX || (!ResponseText.IsEmpty() && !ParseResponse(ResponseText, DefaultResponse)))
	{
		return;
	}
	ChannelNames[Channel] = Name;
	bTraceTypeChannel[Channel] = ReadField(Text, TEXT("bTraceType")).Equals(TEXT("True"), ESearchCase::IgnoreCase);
	DefaultResponses.SetResponse(static_cast<ECollisionChannel>(Channel), DefaultResponse);
}

void UCollisionProfile::AddProfile(const FString& Text)
{
	FCollisionResponseTemplate Template;
	Template.Name = FName(*ReadField(Text, TEXT("Name")));
	// Starts from the channel defaults; CustomResponses then changes only the channels it lists.
	Template.ResponseToChannels = DefaultResponses;
	const ECollisionChannel ObjectType = FindChannelByName(FName(*ReadField(Text, TEXT("ObjectTypeName"))));
	// Name, object type and collision mode are all required, and the profile is dropped if one is
	// missing or unknown.
	if (Template.Name.IsNone() || ObjectType == ECC_MAX || !ParseCollisionEnabled(ReadField(Text, TEXT("CollisionEnabled")), Template.CollisionEnabled))
	{
		return;
	}
	Template.ObjectType = ObjectType;
	for (const FString& Entry : SplitEntries(ReadField(Text, TEXT("CustomResponses"))))
	{
		const ECollisionChannel Channel = FindChannelByName(FName(*ReadField(Entry, TEXT("Channel"))));
		ECollisionResponse Response = ECR_Block;
		// A bad entry is skipped on its own, and the rest of the profile still counts.
		if (Channel != ECC_MAX && ParseResponse(ReadField(Entry, TEXT("Response")), Response))
		{
			Template.ResponseToChannels.SetResponse(Channel, Response);
		}
	}
	// Removing the old entry first keeps names unique, so the last definition of a profile wins
	// and GetProfileTemplate can stop at its first match.
	Profiles.RemoveAll([&Template](const FCollisionResponseTemplate& Existing) { return Existing.Name == Template.Name; });
	Profiles.Add(Template);
}

bool UCollisionProfile::GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& ProfileData) const
{
	for (const FCollisionResponseTemplate& Template : Profiles)
	{
		if (Template.Name == ProfileName)
		{
			ProfileData = Template;
			return true;
		}
	}
	return false;
}

ECollisionChannel UCollisionProfile::ConvertToCollisionChannel(bool TraceType, int32 Index) const
{
	const TArray<ECollisionChannel>& Channels = TraceType ? TraceTypes : ObjectTypes;
	// An index outside the list gives ECC_MAX, which callers use as the sign for no channel.
	return Channels.IsValidIndex(Index) ? Channels[Index] : ECC_MAX;
}

// Inverse of ConvertToCollisionChannel for object types. A trace channel such as ECC_Camera is not
// in the list and gives ObjectTypeQuery_MAX.
EObjectTypeQuery UCollisionProfile::ConvertToObjectType(ECollisionChannel CollisionChannel) const
{
	const int32 Index = ObjectTypes.Find(CollisionChannel);
	return Index == INDEX_NONE ? ObjectTypeQuery_MAX : static_cast<EObjectTypeQuery>(Index);
}

ETraceTypeQuery UCollisionProfile::ConvertToTraceType(ECollisionChannel CollisionChannel) const
{
	const int32 Index = TraceTypes.Find(CollisionChannel);
	return Index == INDEX_NONE ? TraceTypeQuery_MAX : static_cast<ETraceTypeQuery>(Index);
}

FName UCollisionProfile::ReturnChannelNameFromContainerIndex(int32 ContainerIndex) const
{
	return ContainerIndex >= 0 && ContainerIndex < ECC_MAX ? ChannelNames[ContainerIndex] : NAME_None;
}

ECollisionChannel UCollisionProfile::FindChannelByName(FName ChannelName) const
{
	// Unnamed channels hold NAME_None, so without the IsNone test a search for None would return
	// the first of them.
	for (int32 Channel = 0; Channel < ECC_MAX && !ChannelName.IsNone(); ++Channel)
	{
		if (ChannelNames[Channel] == ChannelName)
		{
			return static_cast<ECollisionChannel>(Channel);
		}
	}
	return ECC_MAX;
}

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(ETraceTypeQuery TraceType)
{
	return UCollisionProfile::Get()->ConvertToCollisionChannel(true, TraceType);
}

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(EObjectTypeQuery ObjectType)
{
	return UCollisionProfile::Get()->ConvertToCollisionChannel(false, ObjectType);
}

EObjectTypeQuery UEngineTypes::ConvertToObjectType(ECollisionChannel CollisionChannel)
{
	return UCollisionProfile::Get()->ConvertToObjectType(CollisionChannel);
}

ETraceTypeQuery UEngineTypes::ConvertToTraceType(ECollisionChannel CollisionChannel)
{
	return UCollisionProfile::Get()->ConvertToTraceType(CollisionChannel);
}

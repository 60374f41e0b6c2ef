#pragma once

#include "CoreMinimal.h"
#include "Animation/AlphaBlend.h"
#include "Animation/AnimLinkableElement.h"
#include "Animation/AnimSequenceBase.h"
#include "AnimMontage.generated.h"

/** A named stretch of a montage, from its time to the next section's. */
USTRUCT()
struct ENGINE_API FCompositeSection : public FAnimLinkableElement
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Section")
	FName SectionName;

	/** The section that plays when this one ends; None ends the montage there. */
	UPROPERTY(EditAnywhere, Category = "Section")
	FName NextSectionName;
};

/**
 * A montage: sections over one timeline, played by an anim instance. Built in code by content and tests:
 *
 *   UAnimMontage* Montage = NewObject<UAnimMontage>(Package, TEXT("AM_Combo"));
 *   Montage->SetCompositeLength(2.f);
 *   Montage->AddAnimCompositeSection(TEXT("Attack1"), 0.f);
 *   Montage->AddAnimCompositeSection(TEXT("Attack2"), 1.f);
 *
 * Without sections the whole montage is the one section "Default".
 */
UCLASS(BlueprintType)
class ENGINE_API UAnimMontage : public UAnimSequenceBase
{
	GENERATED_BODY()

public:
	/** Kept in time order. */
	UPROPERTY()
	TArray<FCompositeSection> CompositeSections;

	UPROPERTY(EditAnywhere, Category = "BlendOption")
	FAlphaBlend BlendIn;

	UPROPERTY(EditAnywhere, Category = "BlendOption")
	FAlphaBlend BlendOut;

	/** A negative or NaN length is zero, which no anim instance plays. */
	void SetCompositeLength(float InLength);

	/** Adds a section, kept in time order; gives its index, or INDEX_NONE for a None or taken name. */
	int32 AddAnimCompositeSection(FName InSectionName, float StartTime);

	int32 GetNumSections() const;
	/** INDEX_NONE for a name no section has. */
	int32 GetSectionIndex(FName InSectionName) const;
	/** None for an index out of range. */
	FName GetSectionName(int32 SectionIndex) const;
	/** The section the position falls in; the last one at or past the end. */
	int32 GetSectionIndexFromPosition(float Position) const;
	/** False, with both times zero, for an index out of range. */
	bool GetSectionStartAndEndTime(int32 SectionIndex, float& OutStartTime, float& OutEndTime) const;
	/** The section that follows; INDEX_NONE when the montage ends with it. */
	int32 GetNextSectionIndex(int32 SectionIndex) const;
};

// The hero's climbing: the content side of the climbing component, with the traces that find walls and their edges.
#include "DemoClimbing.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "ClimbUpHandler.h"
#include "ClimbingComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SplineComponent.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "DemoAssetPaths.h"
#include "DemoBindings.h"
#include "DemoStory.h"
#include "EnhancedInputComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "InputAction.h"
#include "ShimmyClimbHandler.h"
#include "UObject/Package.h"

namespace
{
	// Lets a walking hero find a wall ahead and climb it. Move input runs a chain of traces
	// through the climbing component: forward to a face, the wall's tag to choose the kind of
	// climb, then down to its top. That ends in either a climb-up montage or a hang on the wall's
	// spline. The component's own signals later put the hero on the top and report type changes.
	// Classes and montages are registered under their paths by a global object, so the paths and
	// function names used for building, loading and binding must agree.
	const TCHAR* const HeroClimbingPath = TEXT("/Game/Characters/BP_HeroClimbing.BP_HeroClimbing_C");
	const TCHAR* const HeroClimbUpPath = TEXT("/Game/Characters/BP_HeroClimbUp.BP_HeroClimbUp_C");
	const TCHAR* const ClimbUpMontagePath = TEXT("/Game/Climbing/AM_ClimbUp.AM_ClimbUp");
	const TCHAR* const VaultMontagePath = TEXT("/Game/Climbing/AM_Vault.AM_Vault");
	/** How far ahead of the hero's centre a wall is close enough to climb. */
	constexpr double ClimbReach = 75.0;
	/** A walking capsule hovers this far above its floor. */
	constexpr double FloorHover = 2.15;

	// Gives the bare value name, such as "ClimbUp" without the enum's prefix, which is the form
	// the expected story compares.
	FString ClimbingTypeName(EClimbingType Type)
	{
		return StaticEnum<EClimbingType>()->GetNameStringByValue(static_cast<int64>(Type));
	}

	// Returns a reference into the component, found by the property's name: the name and the type
	// given here must match the property, and the compiler cannot check either.
	EClimbingType& CurrentType(UClimbingComponent* Climbing) { return PropertyValue<EClimbingType>(Climbing, TEXT("CurrentClimbingType")); }
	// The trace functions use the result without a null check, so the component needs its owner
	// character before they run.
	ACharacter* HeroOf(UClimbingComponent* Climbing) { return PropertyValue<TObjectPtr<ACharacter>>(Climbing, TEXT("OwnerCharacter")); }

	// Null both when the type has no handler and when its handler is of another class than T, so
	// callers need one check for the two cases.
	template<class T>
	T* HandlerOf(UClimbingComponent* Climbing, EClimbingType Type)
	{
		UClimbHandlerBase** Handler = PropertyValue<TMap<EClimbingType, UClimbHandlerBase*>>(Climbing, TEXT("ClimbHandlers")).Find(Type);
		return Handler ? Cast<T>(*Handler) : nullptr;
	}

	// Tests simple collision on the component's own trace channel and leaves out the hero, whose
	// capsule surrounds the start of the forward trace. True means a blocking hit.
	bool LineTrace(UClimbingComponent* Climbing, const FVector& Start, const FVector& End, FHitResult& OutHit)
	{
		const ACharacter* Hero = HeroOf(Climbing);
		const FCollisionQueryParams Params(TEXT("Climbing"), false, Hero);
		const ECollisionChannel Channel = UEngineTypes::ConvertToCollisionChannel(Climbing->TraceChannel.GetValue());
		return Hero->GetWorld()->LineTraceSingleByChannel(OutHit, Start, End, Channel, Params);
	}

	// The package and the object share one name, which gives the path the factory is registered
	// under: AM_Vault becomes /Game/Climbing/AM_Vault.AM_Vault. A new montage has no length, so it
	// is given one second to play.
	UAnimMontage* MakeMontage(const TCHAR* Name)
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>(CreatePackage(*(FString(TEXT("/Game/Climbing/")) + Name)), UAnimMontage::StaticClass(), FName(Name), RF_Public);
		Montage->SetCompositeLength(1.f);
		return Montage;
	}

	/** Straight ahead at the hero's centre, as far as it reaches. */
	void GetActorForwardTrace(UClimbingComponent* Climbing, double TraceDistance, float AngleDeg, FVector RotationAxis, FVector2D Offset, FVector& TraceStart, FVector& TraceEnd)
	{
		const ACharacter* Hero = HeroOf(Climbing);
		// Offset.X moves the start to the hero's right and Offset.Y moves it up, both in the
		// hero's own axes.
		TraceStart = Hero->GetActorLocation() + Hero->GetActorRightVector() * Offset.X + Hero->GetActorUpVector() * Offset.Y;
		// The angle turns the forward direction about the axis: 0 keeps it straight ahead, 90
		// about the up vector points it to the hero's right.
		const FVector Direction = FQuat(RotationAxis.GetSafeNormal(), FMath::DegreesToRadians(AngleDeg)).RotateVector(Hero->GetActorForwardVector());
		TraceEnd = TraceStart + Direction * TraceDistance;
	}

	/** Down onto the wall's top, just behind the face that was hit. */
	void GetEdge(UClimbingComponent* Climbing, const FHitResult& Hit, FHitResult& OutHit, bool& bEdgeIsSameActor)
	{
		// The normal points out of the wall, so going 10 against it puts the trace inside the
		// wall's outline, where a downward line can meet the top. The start is 400 above the hit:
		// a hit at height 240 starts it at 640, which clears a top at 600.
		const FVector AboveTop = Hit.ImpactPoint - Hit.ImpactNormal * 10.0 + FVector(0.0, 0.0, 400.0);
		// The trace stops at the height of the first hit, so only a surface above that point can
		// count as the edge.
		LineTrace(Climbing, AboveTop, FVector(AboveTop.X, AboveTop.Y, Hit.ImpactPoint.Z), OutHit);
		bEdgeIsSameActor = OutHit.bBlockingHit && OutHit.GetActor() == Hit.GetActor();
	}

	void HandleHit(UClimbingComponent*, FHitResult HitResult, EClimbingType& SurfaceClimbingType, bool& bResult)
	{
		const AActor* Wall = HitResult.GetActor();
		// The order decides for a wall with both tags: "Ledge" is asked first, so it is shimmied
		// along and not climbed onto. A wall with neither tag, or a hit without an actor, gives
		// None.
		SurfaceClimbingType = !Wall ? EClimbingType::None
			: Wall->ActorHasTag(TEXT("Ledge")) ? EClimbingType::ShimmyClimb
			: Wall->ActorHasTag(TEXT("Climbable")) ? EClimbingType::ClimbUp
			: EClimbingType::None;
		bResult = SurfaceClimbingType != EClimbingType::None;
	}

	/** Climbs up onto the edge, or hangs from the wall's ledge beside the nearest point of its spline. */
	void HandleClimbingType(UClimbingComponent* Climbing, FHitResult EdgeHit, EClimbingType ClimbingType, bool& bResult)
	{
		bResult = false;
		// The mode goes on before the move is tried, so the change of type is told ahead of the
		// montage; the last step takes it back if no move starts.
		Climbing->EnableClimbingMode(ClimbingType);
		if (ClimbingType == EClimbingType::ClimbUp)
		{
			UClimbUpHandler* ClimbUp = HandlerOf<UClimbUpHandler>(Climbing, EClimbingType::ClimbUp);
			// The handler gets the edge's world height and decides whether the climb starts. A
			// missing handler counts as a failure.
			bResult = ClimbUp && ClimbUp->FindAndStartClimbUp(static_cast<float>(EdgeHit.ImpactPoint.Z));
		}
		else if (ClimbingType == EClimbingType::ShimmyClimb)
		{
			UShimmyClimbHandler* Shimmy = HandlerOf<UShimmyClimbHandler>(Climbing, EClimbingType::ShimmyClimb);
			// The ledge is the first spline component found on the wall's actor; a wall tagged
			// "Ledge" without one cannot be hung from.
			USplineComponent* Ledge = EdgeHit.GetActor() ? EdgeHit.GetActor()->FindComponentByClass<USplineComponent>() : nullptr;
			if (Shimmy && Ledge)
			{
				Shimmy->SetupSplineComponent(Ledge);
				// Hang serves twice: it first holds the hero's place, from which the nearest
				// spline key is found, and then takes the hanging place that becomes the smoothing
				// target.
				FVector Hang = HeroOf(Climbing)->GetActorLocation();
				Shimmy->GetCharacterLocationAtSpline(Ledge->FindInputKeyClosestToWorldLocation(Hang), Hang);
				Climbing->SetTargetLocation(Hang);
				bResult = true;
			}
		}
		if (!bResult)
		{
			// Reached when a handler or spline is missing, when the climb-up finds no start, or
			// for a type with no branch above. Without it the hero would stay in climbing mode
			// with nothing to do.
			Climbing->DisableClimbingMode();
		}
	}

	// Each step is called on the component, so it runs the override registered in
	// BuildHeroClimbing. The result stays false through every early return, and only
	// HandleClimbingType can make it true.
	void TraceForClimbing(UClimbingComponent* Climbing, bool& bResult)
	{
		bResult = false;
		FVector Start;
		FVector End;
		Climbing->GetActorForwardTrace(ClimbReach, 0.f, FVector::UpVector, FVector2D::ZeroVector, Start, End);
		FHitResult Hit;
		if (!LineTrace(Climbing, Start, End, Hit))
		{
			return;
		}
		EClimbingType Type = EClimbingType::None;
		bool bClimbable = false;
		Climbing->HandleHit(Hit, Type, bClimbable);
		if (!bClimbable)
		{
			return;
		}
		FHitResult Edge;
		bool bSameWall = false;
		Climbing->GetEdge(Hit, Edge, bSameWall);
		// The top has to belong to the wall whose face was hit. A crate lying on the wall would
		// stop the downward trace first, and the hero would otherwise climb to the crate's height.
		if (!bSameWall)
		{
			return;
		}
		// Told before the climb is tried, so the edge comes ahead of the type change in the story.
		// The low wall gives 150 here.
		DemoStory::Record({EDemoStoryEvent::ClimbingEdgeFound, HeroOf(Climbing)->GetClass()->GetName(), Hit.GetActor()->GetClass()->GetName(), Edge.ImpactPoint.Z});
		Climbing->HandleClimbingType(Edge, Type, bResult);
	}

	/** At the end of the climb-up's move the montage has carried the hero onto the wall: it stands on the top. */
	void OnHeroAtEdge(UClimbingComponent* Climbing)
	{
		// The function is bound whatever the type of climb; a hero hanging from a ledge must stay
		// there, so only a climb-up goes on.
		if (CurrentType(Climbing) != EClimbingType::ClimbUp)
		{
			return;
		}
		ACharacter* Hero = HeroOf(Climbing);
		// The point lies 75 + 40 = 115 ahead. Even from a face at the full reach of 75, met head
		// on, that is 40 past the edge.
		const FVector OnTop = Hero->GetActorLocation() + Hero->GetActorForwardVector() * (ClimbReach + 40.0);
		FHitResult Top;
		if (LineTrace(Climbing, OnTop + FVector(0.0, 0.0, 300.0), OnTop - FVector(0.0, 0.0, 300.0), Top))
		{
			const double HalfHeight = Hero->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
			// The actor's location is its capsule's centre, so half its height and the hover are
			// added: a top at 150 and a half height of 90 give 242.15. The move is not swept, so
			// the wall's edge cannot stop it.
			Hero->SetActorLocation(FVector(OnTop.X, OnTop.Y, Top.ImpactPoint.Z + HalfHeight + FloorHover));
			DemoStory::Record({EDemoStoryEvent::ClimbedUp, Hero->GetClass()->GetName(), FString(), Top.ImpactPoint.Z});
		}
		// Outside the condition on purpose: the climb ends even when no top was found.
		Climbing->DisableClimbingMode();
	}

	/** The shimmy handler stops the hero at the ledge's end; the content tells it once per shimmy. */
	void ReceiveHandleMovement(UClimbingComponent* Climbing, FVector2D MovementVector)
	{
		UShimmyClimbHandler* Shimmy = HandlerOf<UShimmyClimbHandler>(Climbing, EClimbingType::ShimmyClimb);
		USplineComponent* Ledge = Shimmy ? PropertyValue<TObjectPtr<USplineComponent>>(Shimmy, TEXT("ClimbingSpline")).Get() : nullptr;
		// The component's flag is used here as the mark that the end has been told. Enabling
		// climbing mode clears it, so each new climb can tell its end again.
		bool& bToldEnd = PropertyValue<bool>(Climbing, TEXT("bClimbingInTimeout"));
		ACharacter* Hero = HeroOf(Climbing);
		// Sideways input with no velocity means the hero is held, or has not started to move yet;
		// the key below tells the two apart.
		if (CurrentType(Climbing) != EClimbingType::ShimmyClimb || !Ledge || bToldEnd || MovementVector.X == 0.0 || !Hero->GetVelocity().IsZero())
		{
			return;
		}
		const float Key = Ledge->FindInputKeyClosestToWorldLocation(Hero->GetActorLocation());
		// Keys on an open spline run from 0 to its number of segments. The ledge's three points
		// make two segments, so its ends are 0 and 2.
		if (Key <= 0.f || Key >= Ledge->GetNumberOfSplineSegments())
		{
			bToldEnd = true;
			DemoStory::Record({EDemoStoryEvent::ShimmyStopped, Hero->GetClass()->GetName(), FString(), Key});
		}
	}

	UObject* BuildHeroClimbUp()
	{
		return FContentClassBuilder(TEXT("/Game/Characters/BP_HeroClimbUp"), UClimbUpHandler::StaticClass())
			.Override(TEXT("ClimbUp"), [](UClimbUpHandler* Self, UAnimMontage* Montage)
			{
				// The handler may have no component, and the hero's mesh no animation instance;
				// then nothing is played and nothing is told.
				ACharacter* Hero = Self->ClimbingComponent ? HeroOf(Self->ClimbingComponent) : nullptr;
				UAnimInstance* Anim = Hero && Montage ? Hero->GetMesh()->GetAnimInstance() : nullptr;
				if (Anim)
				{
					DemoStory::Record({EDemoStoryEvent::MontagePlayed, Hero->GetClass()->GetName(), Montage->GetName()});
					Anim->Montage_Play(Montage);
				}
			})
			.Build();
	}

	UObject* BuildHeroClimbing()
	{
		// Overrides are matched by name, so each must take the parameters of the function it
		// replaces. The two added functions use the signatures of the delegates that BindClimbing
		// binds them to.
		return FContentClassBuilder(TEXT("/Game/Characters/BP_HeroClimbing"), UClimbingComponent::StaticClass())
			.Default(TEXT("bCheckForClimbing"), true)
			.Override(TEXT("TraceForClimbing"), &TraceForClimbing)
			.Override(TEXT("GetActorForwardTrace"), &GetActorForwardTrace)
			.Override(TEXT("GetEdge"), &GetEdge)
			.Override(TEXT("HandleHit"), &HandleHit)
			.Override(TEXT("HandleClimbingType"), &HandleClimbingType)
			.Override(TEXT("ReceiveHandleMovement"), &ReceiveHandleMovement)
			.Override(TEXT("ReceiveEnableClimbingMode"), [](UClimbingComponent* Self, EClimbingType) { PropertyValue<bool>(Self, TEXT("bClimbingInTimeout")) = false; })
			.Function(TEXT("OnHeroAtEdge"), FSmoothLocationFinished::GetDelegateSignature(), &OnHeroAtEdge)
			.Function(TEXT("OnClimbingTypeChanged"), FClimbingTypeChanged::GetDelegateSignature(), [](UClimbingComponent* Self, EClimbingType Type)
			{
				DemoStory::Record({EDemoStoryEvent::ClimbingTypeChanged, HeroOf(Self)->GetClass()->GetName(), ClimbingTypeName(Type)});
			})
			.Build();
	}

}

namespace DemoClimbing
{
	// The handlers are created with the given component as their outer and stored under the type
	// that HandlerOf looks up.
	void SetUpHeroClimbing(UClimbingComponent* Climbing)
	{
		Climbing->LocationSmoothSpeed = 10.f;
		Climbing->RotationSmoothSpeed = 10.f;
		PropertyValue<TSet<EClimbingType>>(Climbing, TEXT("HandleMoveClimbingTypes")) = {EClimbingType::ClimbUp, EClimbingType::ShimmyClimb};
		FClimbimgInputConfig& Input = PropertyValue<FClimbimgInputConfig>(Climbing, TEXT("ClimbimgInputConfig"));
		Input.MoveInputAction = LoadObject<UInputAction>(nullptr, DEMO_PATH_IA_MOVE);
		Input.JumpInputAction = LoadObject<UInputAction>(nullptr, TEXT("/Game/Input/IA_Jump.IA_Jump"));

		TMap<EClimbingType, UClimbHandlerBase*>& Handlers = PropertyValue<TMap<EClimbingType, UClimbHandlerBase*>>(Climbing, TEXT("ClimbHandlers"));
		// A low wall's edge lies at about 0.85 of the hero's height: the climb-up montage; a waist-high one would vault.
		UClimbUpHandler* ClimbUp = NewObject<UClimbUpHandler>(Climbing, LoadClass<UClimbUpHandler>(nullptr, HeroClimbUpPath), TEXT("ClimbUp"));
		// The keys are edge heights as fractions of the hero's height. The 150 high wall comes to
		// 0.84 and so gets the montage filed under 0.85.
		ClimbUp->ClimbUpMontages.Add(0.5f, LoadObject<UAnimMontage>(nullptr, VaultMontagePath));
		ClimbUp->ClimbUpMontages.Add(0.85f, LoadObject<UAnimMontage>(nullptr, ClimbUpMontagePath));
		Handlers.Add(EClimbingType::ClimbUp, ClimbUp);
		UShimmyClimbHandler* Shimmy = NewObject<UShimmyClimbHandler>(Climbing, TEXT("Shimmy"));
		Shimmy->ClimbingSpeedScale = 0.25f;
		Handlers.Add(EClimbingType::ShimmyClimb, Shimmy);
	}
}

namespace
{
	struct FDemoClimbingAssets
	{
		// A factory takes no arguments, so the montages are wrapped in lambdas that supply their
		// names.
		FDemoClimbingAssets()
		{
			FContentRegistry& Registry = FContentRegistry::Get();
			Registry.RegisterFactory(FSoftObjectPath(ClimbUpMontagePath), []() -> UObject* { return MakeMontage(TEXT("AM_ClimbUp")); });
			Registry.RegisterFactory(FSoftObjectPath(VaultMontagePath), []() -> UObject* { return MakeMontage(TEXT("AM_Vault")); });
			Registry.RegisterFactory(FSoftObjectPath(HeroClimbUpPath), &BuildHeroClimbUp);
			Registry.RegisterFactory(FSoftObjectPath(HeroClimbingPath), &BuildHeroClimbing);
		}
	};

	// Its construction at module start does the registering, so the factories are in place before
	// anything asks for the paths.
	const FDemoClimbingAssets GDemoClimbingAssets;
}

namespace DemoClimbing
{
	UClass* LoadHeroClimbingClass()
	{
		return LoadClass<UClimbingComponent>(nullptr, HeroClimbingPath);
	}

	void BindClimbing(ACharacter* Hero)
	{
		UClimbingComponent* Climbing = Hero->FindComponentByClass<UClimbingComponent>();
		UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Hero->InputComponent);
		const UInputAction* Move = LoadObject<UInputAction>(nullptr, DEMO_PATH_IA_MOVE);
		// The input component must exist by now: called earlier, this binds nothing, not even the
		// two component signals.
		if (!Climbing || !Input || !Move)
		{
			return;
		}
		BindContentFunction(Climbing->OnSmoothLocationFinished, Climbing, TEXT("OnHeroAtEdge"));
		BindContentFunction(Climbing->OnClimbingTypeChanged, Climbing, TEXT("OnClimbingTypeChanged"));
		// The input's value is ignored: any move input starts the look, and the trace follows the
		// hero's facing, not the stick.
		Input->BindActionValueLambda(Move, ETriggerEvent::Triggered, [Hero, Climbing](const FInputActionValue&)
		{
			// A hero already climbing or in the air is left alone, so one climb cannot start
			// another and a jump past a wall does not grab it.
			if (Climbing->bCheckForClimbing && CurrentType(Climbing) == EClimbingType::None && Hero->GetCharacterMovement()->IsMovingOnGround())
			{
				bool bClimbing = false;
				Climbing->TraceForClimbing(bClimbing);
				if (bClimbing)
				{
					// The climb takes over from here: this frame's walk does not carry the hero into the wall.
					Hero->ConsumeMovementInputVector();
				}
			}
		});
	}
}

/*
 * Keeps a component's world transform in step with its relative transform and its attachment
 * parent. World setters convert their input to the parent's space and store it as relative values;
 * UpdateComponentToWorld then recomputes the world transform and passes the change down to the
 * children. AttachParent and the parent's AttachChildren are two halves of one link.
 * SetupAttachment records only the first half before registration, and OnRegister completes it
 * through AttachToComponent.
 */
#include "Components/SceneComponent.h"

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeLocation(FVector NewLocation)
{
	RelativeLocation = NewLocation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation)
{
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	RelativeScale3D = NewScale3D;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	// All three parts are stored before the one update, so the children are not recomputed for
	// each part.
	RelativeLocation = NewTransform.GetLocation();
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
	UpdateComponentToWorld();
}

void USceneComponent::SetWorldLocation(FVector NewLocation)
{
	// With an unrotated parent at X 100 and scale 2, world X 150 becomes relative X (150 - 100) /
	// 2 = 25.
	SetRelativeLocation(AttachParent ? GetParentToWorld().InverseTransformPosition(NewLocation) : NewLocation);
}

// Without a parent the rotator is kept as given rather than round-tripped through a quaternion.
void USceneComponent::SetWorldRotation(FRotator NewRotation)
{
	if (AttachParent)
	{
		SetWorldRotation(NewRotation.Quaternion());
	}
	else
	{
		SetRelativeRotation(NewRotation);
	}
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation)
{
	// World rotation is parent times relative, so the parent's inverse goes on the left to leave
	// the relative part.
	SetRelativeRotation((AttachParent ? GetParentToWorld().GetRotation().Inverse() * NewRotation : NewRotation).Rotator());
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation)
{
	if (AttachParent)
	{
		const FTransform ParentToWorld = GetParentToWorld();
		RelativeLocation = ParentToWorld.InverseTransformPosition(NewLocation);
		RelativeRotation = (ParentToWorld.GetRotation().Inverse() * NewRotation.Quaternion()).Rotator();
	}
	else
	{
		RelativeLocation = NewLocation;
		RelativeRotation = NewRotation;
	}
	UpdateComponentToWorld();
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
	SetRelativeTransform(AttachParent ? NewTransform.GetRelativeTransform(GetParentToWorld()) : NewTransform);
}

void USceneComponent::AddWorldOffset(FVector DeltaLocation)
{
	SetWorldLocation(GetComponentLocation() + DeltaLocation);
}

void USceneComponent::AddWorldRotation(FRotator DeltaRotation)
{
	// The delta goes on the left, so it turns the component about the world axes rather than its
	// own.
	SetWorldRotation(DeltaRotation.Quaternion() * GetComponentQuat());
}

FTransform USceneComponent::GetSocketTransform(FName /*InSocketName*/) const
{
	// Any socket name gives the component's own transform here.
	return ComponentToWorld;
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	// The parent may not be this component or one of its descendants: a cycle would make
	// IsAttachedTo and UpdateComponentToWorld run without end.
	if (IsRegistered() || InParent == this || (InParent && InParent->IsAttachedTo(this)))
	{
		return;
	}
	AttachParent = InParent;
	AttachSocketName = InSocketName;
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (!IsValid(Parent) || Parent == this || Parent->IsAttachedTo(this))
	{
		return false;
	}
	// After SetupAttachment the parent and socket already match, but the parent does not list this
	// child yet; the last test lets that case go on and complete the link.
	if (Parent == AttachParent && SocketName == AttachSocketName && Parent->AttachChildren.Contains(this))
	{
		return true;
	}
	// Taken before relinking, because the KeepWorld rules need the old world placement.
	const FTransform WorldBefore = ComponentToWorld;
	RemoveFromParentChildren();
	AttachParent = Parent;
	AttachSocketName = SocketName;
	Parent->AttachChildren.Add(this);

	// With the component at world X 30 and the socket at X 10, neither rotated nor scaled,
	// KeepWorld stores 20 and SnapToTarget stores 0.
	const FTransform RelativeToSocket = WorldBefore.GetRelativeTransform(Parent->GetSocketTransform(SocketName));
	switch (AttachmentRules.LocationRule)
	{
	case EAttachmentRule::KeepRelative: break;
	case EAttachmentRule::KeepWorld: RelativeLocation = RelativeToSocket.GetLocation(); break;
	case EAttachmentRule::SnapToTarget: RelativeLocation = FVector::ZeroVector; break;
	}
	switch (AttachmentRules.RotationRule)
	{
	case EAttachmentRule::KeepRelative: break;
	case EAttachmentRule::KeepWorld: RelativeRotation = RelativeToSocket.Rotator(); break;
	case EAttachmentRule::SnapToTarget: RelativeRotation = FRotator::ZeroRotator; break;
	}
	switch (AttachmentRules.ScaleRule)
	{
	case EAttachmentRule::KeepRelative: break;
	case EAttachmentRule::KeepWorld: RelativeScale3D = RelativeToSocket.GetScale3D(); break;
	case EAttachmentRule::SnapToTarget: RelativeScale3D = FVector::OneVector; break;
	}
	UpdateComponentToWorld();
	return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (!AttachParent)
	{
		return;
	}
	const FTransform WorldBefore = ComponentToWorld;
	RemoveFromParentChildren();
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	// Without a parent relative and world values are the same, so KeepWorld copies the old world
	// values. Otherwise the relative numbers stay and are now measured from the world origin.
	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		RelativeLocation = WorldBefore.GetLocation();
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		RelativeRotation = WorldBefore.Rotator();
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		RelativeScale3D = WorldBefore.GetScale3D();
	}
	UpdateComponentToWorld();
}

bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
	for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		if (Parent == TestComp)
		{
			return true;
		}
	}
	return false;
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	Super::OnComponentDestroyed(bDestroyingHierarchy);
	DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	// A copy, because each child removes itself from AttachChildren as it detaches.
	const TArray<USceneComponent*> Children = AttachChildren;
	for (USceneComponent* Child : Children)
	{
		Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
}

void USceneComponent::OnRegister()
{
	Super::OnRegister();
	// Keeps the relative values set before registration. If the link is refused, the half-made
	// attachment is dropped so that the component stands alone.
	if (AttachParent && !AttachToComponent(AttachParent, FAttachmentTransformRules::KeepRelativeTransform, AttachSocketName))
	{
		AttachParent = nullptr;
		AttachSocketName = NAME_None;
	}
	// Needed when there is no parent, and when AttachToComponent found the link complete and
	// returned without an update.
	UpdateComponentToWorld();
}

void USceneComponent::UpdateComponentToWorld()
{
	// FTransform products apply the left side first: relative, then parent. Swapping them would
	// place rotated or scaled attachments wrongly.
	ComponentToWorld = GetRelativeTransform() * GetParentToWorld();
	// Runs with this component's new world transform in place but before its children have
	// followed.
	OnUpdateTransform();
	for (USceneComponent* Child : AttachChildren)
	{
		Child->UpdateComponentToWorld();
	}
}

FTransform USceneComponent::GetParentToWorld() const
{
	return AttachParent ? AttachParent->GetSocketTransform(AttachSocketName) : FTransform::Identity;
}

void USceneComponent::RemoveFromParentChildren()
{
	if (AttachParent)
	{
		AttachParent->AttachChildren.Remove(this);
	}
}

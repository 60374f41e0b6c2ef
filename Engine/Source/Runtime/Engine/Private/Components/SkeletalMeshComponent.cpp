/*
 * Gives a skeletal mesh component an animation instance when it registers and updates that
 * instance on each tick.
 */
#include "Components/SkeletalMeshComponent.h"

#include "Animation/AnimInstance.h"

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	// Animation is updated before the physics step of the same frame.
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
	bGenerateOverlapEvents = false;
}

void USkeletalMeshComponent::OnRegister()
{
	Super::OnRegister();
	// Registering again keeps the existing instance and its state; without an AnimClass a plain
	// UAnimInstance is made.
	if (!AnimScriptInstance)
	{
		UClass* InstanceClass = AnimClass ? AnimClass.Get() : UAnimInstance::StaticClass();
		AnimScriptInstance = NewObject<UAnimInstance>(this, InstanceClass);
		AnimScriptInstance->InitializeAnimation();
	}
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (AnimScriptInstance)
	{
		AnimScriptInstance->UpdateAnimation(DeltaTime);
	}
}

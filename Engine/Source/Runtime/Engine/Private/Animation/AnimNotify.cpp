/*
 * Passes a notify to the two-argument overload, empty by default, then to Received_Notify with the
 * event reference.
 */
#include "Animation/AnimNotifies/AnimNotify.h"

void UAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Notify(MeshComp, Animation);
	Received_Notify(MeshComp, Animation, EventReference);
}

void UAnimNotify::Notify(USkeletalMeshComponent*, UAnimSequenceBase*)
{
}

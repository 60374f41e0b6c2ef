/*
 * Looks up the running game instance and casts it; both getters return null for another class, and
 * the class argument is ignored.
 */
#include "Framework/BaseGameInstance.h"

#include "Kismet/GameplayStatics.h"

UBaseGameInstance* UBaseGameInstance::GetBaseGameInstance(const UObject* WorldContextObject)
{
	return Cast<UBaseGameInstance>(UGameplayStatics::GetGameInstance(WorldContextObject));
}

UBaseGameInstance* UBaseGameInstance::GetGameInstanceByClass(const UObject* WorldContextObject, TSubclassOf<UBaseGameInstance> /*GameInstanceClass*/)
{
	return GetBaseGameInstance(WorldContextObject);
}

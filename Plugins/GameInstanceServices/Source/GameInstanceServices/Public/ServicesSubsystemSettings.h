#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "ServicesSubsystemSettings.generated.h"

class UServiceBase;

/** Key of the per-platform replacement table. */
UENUM(BlueprintType)
enum class EServicesPlatformFilter : uint8
{
	Windows = 0,
	Android = 1,
	IOS = 2,
};

/** The service replacements that apply on one platform. */
USTRUCT(BlueprintType)
struct GAMEINSTANCESERVICES_API FPlatformServiceReference
{
	GENERATED_BODY()

	/** Requested service class to the class created instead. */
	UPROPERTY(EditDefaultsOnly, Category = "Services")
	TMap<TSoftClassPtr<UServiceBase>, TSoftClassPtr<UServiceBase>> ServicesReferences;
};

/** Which services exist from the start and which classes replace a requested one; read from the Game ini. */
UCLASS(config = Game, defaultconfig)
class GAMEINSTANCESERVICES_API UServicesSubsystemSettings : public UObject
{
	GENERATED_BODY()

public:
	/** Created, in this order, once the game instance has started. */
	UPROPERTY(EditDefaultsOnly, Config, Category = "Services")
	TArray<TSoftClassPtr<UServiceBase>> StartupServices;

	/** Requested service class to the class created instead, on every platform. */
	UPROPERTY(EditDefaultsOnly, Config, Category = "Services")
	TMap<TSoftClassPtr<UServiceBase>, TSoftClassPtr<UServiceBase>> ServicesReferences;

	/** Further replacements, used only for classes that ServicesReferences does not name. */
	UPROPERTY(EditDefaultsOnly, Config, Category = "Services")
	TMap<EServicesPlatformFilter, FPlatformServiceReference> PlatformServiceReferences;
};

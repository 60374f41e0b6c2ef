#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Subsystem.generated.h"

class FSubsystemCollectionBase;

/** A service that lives as long as what it belongs to (a game instance, a local player): one instance each. */
UCLASS(Abstract)
class ENGINE_API USubsystem : public UObject
{
	GENERATED_BODY()

public:
	/** Asked of the class default object with the would-be outer; false leaves the subsystem out. */
	virtual bool ShouldCreateSubsystem(UObject* Outer) const;
	/** Other subsystems this one needs can be made first with Collection.InitializeDependency. */
	virtual void Initialize(FSubsystemCollectionBase& Collection);
	virtual void Deinitialize();
};

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

class UWorld;

/** What GetWorldFromContextObject does when there is no world. */
enum class EGetWorldErrorMode
{
	ReturnNull,
	LogAndReturnNull,
	Assert,
};

/** The engine: runs the game instance's world every frame. */
UCLASS(abstract, transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	~UEngine() override;

	virtual void Init();
	/** Starts the game: loads the default map and starts play in it. */
	virtual void Start();
	/** One frame. */
	virtual void Tick(float DeltaSeconds, bool bIdleMode);
	/** Ends play and shuts the game down, ready for the object system to go. */
	virtual void PreExit();

	/** The world the object is in; null for a null object or one in no world, whatever the mode (nothing is logged or asserted). */
	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;
};

/** The running engine; null before the engine loop initializes and after it exits. */
extern ENGINE_API UEngine* GEngine;

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "UObject/SoftObjectPath.h"
#include "Engine.generated.h"

class UAssetManager;
class UGameUserSettings;
class UWorld;

/** What GetWorldFromContextObject does when there is no world. */
enum class EGetWorldErrorMode
{
	ReturnNull,
	LogAndReturnNull,
	Assert,
};

/** The engine: runs the game instance's world every frame, and owns the user settings and the asset manager. */
UCLASS(abstract, config = Engine, defaultconfig, transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	~UEngine() override;

	/** The class of the settings object; the engine's own when it names none that loads. */
	UPROPERTY(globalconfig, noclear, meta = (MetaClass = "/Script/Engine.GameUserSettings"))
	FSoftClassPath GameUserSettingsClassName = FSoftClassPath(TEXT("/Script/Engine.GameUserSettings"));

	/** The class of the asset manager; none is made when it names none. */
	UPROPERTY(globalconfig, noclear, meta = (MetaClass = "/Script/Engine.AssetManager"))
	FSoftClassPath AssetManagerClassName = FSoftClassPath(TEXT("/Script/Engine.AssetManager"));

	UPROPERTY(Transient)
	TObjectPtr<UAssetManager> AssetManager;

	/** Makes the asset manager and starts its initial loading. */
	virtual void Init();
	/** Starts the game: loads the default map and starts play in it. */
	virtual void Start();
	/** One frame. */
	virtual void Tick(float DeltaSeconds, bool bIdleMode);
	/** Ends play and shuts the game down, ready for the object system to go. */
	virtual void PreExit();

	/** The world the object is in; null for a null object or one in no world, whatever the mode (nothing is logged or asserted). */
	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;

	/** The settings object, made and loaded from the user's GameUserSettings ini on first use. */
	UGameUserSettings* GetGameUserSettings();

	/** Frames per second the engine may run at; 0 for no limit. */
	virtual void SetMaxFPS(const float MaxFPS);
	virtual float GetMaxFPS() const;

protected:
	UPROPERTY(Transient)
	TObjectPtr<UGameUserSettings> GameUserSettings;

private:
	float MaxFPS = 0.f;
};

/** The running engine; null before the engine loop initializes and after it exits. */
extern ENGINE_API UEngine* GEngine;

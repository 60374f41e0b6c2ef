/*
 * Supplies reflected types on which property code can be exercised: plain values, text, enums,
 * structs, object and class references, containers and delegates. The smaller types come first
 * because the holder uses them as its values, elements and keys. The two save classes share some
 * property names and differ in others, so that state from one can be matched against the other,
 * and the settings class puts similar kinds of property under config.
 */
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptInterface.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include "PropertyTestTypes.generated.h"

DECLARE_DYNAMIC_DELEGATE_OneParam(FPropTestOnValue, int32, Value);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPropTestOnChanged, int32, Value);

UENUM()
enum class EPropTestPlatform : uint8
{
	Windows,
	Linux,
	/* Skips 2 to 4, so names and values must be mapped through the enum and not by position: the
	   third entry is 5. */
	Console = 5,
};

USTRUCT()
struct COREUOBJECTTESTMODULE_API FPropTestPoint
{
	GENERATED_BODY()

	UPROPERTY()
	int32 X = 0;
	UPROPERTY()
	int32 Y = 0;
	UPROPERTY()
	FString Label;
};

/** Shaped like a gameplay tag: a struct used as a map key. */
USTRUCT()
struct COREUOBJECTTESTMODULE_API FPropTestKey
{
	GENERATED_BODY()

	UPROPERTY()
	FName TagName;

	/* Equality and hash both rest on TagName alone, as a map key needs: keys that compare equal
	   must hash alike. A field added to one must be considered for the other. */
	bool operator==(const FPropTestKey& Other) const { return TagName == Other.TagName; }
	friend uint32 GetTypeHash(const FPropTestKey& Key) { return GetTypeHash(Key.TagName); }
};

USTRUCT()
struct COREUOBJECTTESTMODULE_API FPropTestLoadout
{
	GENERATED_BODY()

	UPROPERTY()
	FPropTestPoint Spawn;
	UPROPERTY()
	TArray<FName> Items;
	UPROPERTY()
	TObjectPtr<UObject> Owner;
};

UINTERFACE()
class COREUOBJECTTESTMODULE_API UPropTestUsable : public UInterface
{
	GENERATED_BODY()
};

class COREUOBJECTTESTMODULE_API IPropTestUsable
{
	GENERATED_BODY()
};

UCLASS()
class COREUOBJECTTESTMODULE_API UPropTestTarget : public UObject, public IPropTestUsable
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Value = 0;

	/* Marked UFUNCTION so that a dynamic delegate can bind it by name; its one int32 parameter
	   matches FPropTestOnValue and FPropTestOnChanged. */
	UFUNCTION()
	void ReceiveValue(int32 InValue) { Value = InValue; }
};

UCLASS()
class COREUOBJECTTESTMODULE_API UPropTestService : public UObject
{
	GENERATED_BODY()
};

UCLASS()
class COREUOBJECTTESTMODULE_API UPropTestSaveService : public UPropTestService
{
	GENERATED_BODY()
};

/** One property of every kind the reflection maps. */
UCLASS()
class COREUOBJECTTESTMODULE_API UPropTestHolder : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	bool bFlag = false;
	UPROPERTY()
	int8 Int8Value = 0;
	UPROPERTY()
	int16 Int16Value = 0;
	UPROPERTY(EditAnywhere, Category = "Combat", meta = (ClampMin = "0"))
	int32 Int32Value = 0;
	UPROPERTY()
	int64 Int64Value = 0;
	UPROPERTY()
	uint8 ByteValue = 0;
	UPROPERTY()
	uint16 UInt16Value = 0;
	UPROPERTY()
	uint32 UInt32Value = 0;
	UPROPERTY()
	uint64 UInt64Value = 0;
	UPROPERTY()
	float FloatValue = 0.f;
	UPROPERTY()
	double DoubleValue = 0.0;
	UPROPERTY()
	FName NameValue;
	UPROPERTY()
	FString StringValue;
	UPROPERTY()
	FText TextValue;
	UPROPERTY()
	EPropTestPlatform Platform = EPropTestPlatform::Windows;
	UPROPERTY()
	FPropTestPoint Point;
	UPROPERTY()
	FVector Location = FVector::ZeroVector;
	UPROPERTY()
	FPropTestLoadout Loadout;
	UPROPERTY()
	TObjectPtr<UPropTestTarget> Target;
	UPROPERTY()
	UPropTestTarget* RawTarget = nullptr;
	UPROPERTY()
	TSubclassOf<UPropTestService> ServiceClass;
	UPROPERTY()
	UClass* AnyClass = nullptr;
	/* Holds a path and not a hard reference, so it can name a target that is not loaded. */
	UPROPERTY()
	TSoftObjectPtr<UPropTestTarget> SoftTarget;
	UPROPERTY()
	TSoftClassPtr<UPropTestService> SoftService;
	/* Does not keep its target alive and reads as null once the target is gone. */
	UPROPERTY()
	TWeakObjectPtr<UPropTestTarget> WeakTarget;
	UPROPERTY()
	TScriptInterface<IPropTestUsable> Usable;
	UPROPERTY()
	FSoftObjectPath AssetPath;
	UPROPERTY()
	TArray<int32> Numbers;
	UPROPERTY()
	TArray<FString> Words;
	UPROPERTY()
	TArray<TSoftClassPtr<UPropTestService>> ServiceClasses;
	UPROPERTY()
	TSet<FName> NameSet;
	UPROPERTY()
	TMap<EPropTestPlatform, FPropTestPoint> PointsByPlatform;
	UPROPERTY()
	TMap<FPropTestKey, TObjectPtr<UPropTestTarget>> TargetsByKey;
	UPROPERTY()
	TMap<TSoftClassPtr<UPropTestService>, TSoftClassPtr<UPropTestService>> ServiceOverrides;
	/* Instanced marks the elements as subobjects that belong to the holder, so a copy of the
	   holder gets its own copies and does not share them. */
	UPROPERTY(Instanced)
	TArray<TObjectPtr<UPropTestTarget>> InstancedTargets;
	UPROPERTY()
	FPropTestOnValue OnValue;
	UPROPERTY()
	FPropTestOnChanged OnChanged;
};

UCLASS()
class COREUOBJECTTESTMODULE_API UPropTestDerivedHolder : public UPropTestHolder
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Extra = 0;
};

/** Saved state, first version. */
UCLASS()
class COREUOBJECTTESTMODULE_API UPropTestSaveV1 : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	int32 Level = 1;
	UPROPERTY(SaveGame)
	FString Removed;
	UPROPERTY(SaveGame)
	TArray<FPropTestPoint> Checkpoints;
	UPROPERTY(SaveGame)
	TMap<FName, int32> Counters;
	/* Lacks the SaveGame flag, so an archive that saves only SaveGame properties leaves it out. */
	UPROPERTY()
	float NotSaveGame = 0.f;
	UPROPERTY(Transient)
	int32 Scratch = 0;
};

/** Saved state, second version: Removed is gone and Added is new. */
UCLASS()
class COREUOBJECTTESTMODULE_API UPropTestSaveV2 : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	int32 Level = 1;
	/* The default is not zero, so a value left alone by loading older state can be told from one
	   that was zeroed. */
	UPROPERTY(SaveGame)
	float Added = 7.f;
	UPROPERTY(SaveGame)
	TArray<FPropTestPoint> Checkpoints;
	UPROPERTY(SaveGame)
	TMap<FName, int32> Counters;
};

/* Config properties are read from the Game ini, and defaultconfig sends saved values to the
   project's default ini and not to the user's. */
UCLASS(config = Game, defaultconfig)
class COREUOBJECTTESTMODULE_API UPropTestSettings : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(Config)
	int32 MaxPlayers = 4;
	UPROPERTY(Config)
	FString Motd = TEXT("Welcome");
	UPROPERTY(Config)
	EPropTestPlatform DefaultPlatform = EPropTestPlatform::Windows;
	UPROPERTY(Config)
	FPropTestPoint SpawnPoint;
	UPROPERTY(Config)
	TArray<FString> Maps;
	UPROPERTY(Config)
	TArray<TSoftClassPtr<UPropTestService>> Services;
	UPROPERTY(Config)
	TMap<EPropTestPlatform, FPropTestPoint> PlatformSpawns;
	UPROPERTY(Config)
	TMap<TSoftClassPtr<UPropTestService>, TSoftClassPtr<UPropTestService>> ServiceOverrides;
	UPROPERTY(Config)
	TSet<FName> Features;
	/* No Config flag, so loading or saving the ini passes it by. */
	UPROPERTY()
	int32 NotConfig = 0;
};

#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Content/ContentCallable.h"
#include "UObject/Class.h"

#include <tuple>
#include <type_traits>

/**
 * The component templates of a content actor class, the stand-in's construction script. Every actor of the class
 * gets its own copy of each component when it spawns, after the native components register and before
 * PostInitializeComponents; scene components attach to the root unless a parent is named.
 *
 *   UClass* Torch = FActorContentClass(FContentClassBuilder(TEXT("/Game/Props/BP_Torch"), AActor::StaticClass()).Build())
 *       .Component(TEXT("Flame"), UFlameComponent::StaticClass(), [](UFlameComponent* Flame) { Flame->Heat = 3.f; })
 *       .Register();
 *
 * A step that does not fit (an unknown parent, a taken name, a class that is not a component, ...) adds nothing and
 * is recorded in GetErrors(); Build and Register then give null and discard the class.
 */
class HEADLESSCONTENT_API FActorContentClass
{
public:
	/** ActorClass must be a content class deriving from AActor. */
	explicit FActorContentClass(UClass* ActorClass);
	FActorContentClass(const FActorContentClass&) = delete;
	FActorContentClass& operator=(const FActorContentClass&) = delete;

	/** Setup fills the template's values; its parameter's class must be a base of ComponentClass. */
	template<class F>
		requires(!std::is_convertible_v<F, FName>)
	FActorContentClass& Component(const TCHAR* Name, UClass* ComponentClass, F&& Setup, FName AttachParentName = NAME_None)
	{
		using FArgs = typename UE::Content::Private::TCallableSignature<std::decay_t<F>>::FArgs;
		static_assert(std::tuple_size_v<FArgs> == 1, "Setup takes the template component only.");
		using FTemplate = std::remove_pointer_t<std::tuple_element_t<0, FArgs>>;
		static_assert(std::is_base_of_v<UActorComponent, FTemplate>, "Setup takes a component.");
		if (UActorComponent* Template = AddComponentTemplate(Name, ComponentClass, FTemplate::StaticClass(), AttachParentName))
		{
			Setup(static_cast<FTemplate*>(Template));
		}
		return *this;
	}
	FActorContentClass& Component(const TCHAR* Name, UClass* ComponentClass, FName AttachParentName = NAME_None);

	/** The class, or null (and the class discarded) when a step failed. */
	UClass* Build();
	/** Build, then make the class loadable by its path through the content registry. */
	UClass* Register();

	const TArray<FString>& GetErrors() const { return Errors; }

private:
	UActorComponent* AddComponentTemplate(const TCHAR* Name, UClass* ComponentClass, UClass* SetupClass, FName AttachParentName);
	/** A native component of the class or a template of a content class in its chain. */
	UObject* FindComponentArchetype(FName Name) const;

	UClass* Class = nullptr;
	TArray<FString> Errors;
};

/**
 * A map asset: loading the map's path builds a new world with these actors spawned in order, not yet playing, as a
 * level file would. Property values are text, set before the actor is initialized; "Mesh.BoxExtent" reaches into the
 * object the actor's Mesh property refers to.
 *
 *   FMapContentBuilder(TEXT("/Game/Maps/Arena"))
 *       .WorldSetting(TEXT("KillZ"), TEXT("-500"))
 *       .Actor(AStaticMeshActor::StaticClass(), FTransform(FVector(0, 0, -50)), {{TEXT("StaticMeshComponent.BoxExtent"), TEXT("(X=1000,Y=1000,Z=50)")}})
 *       .Actor(APlayerStart::StaticClass(), FTransform(FVector(0, 0, 100)))
 *       .Register();
 *
 * A value that does not import, or a property that does not exist, makes the map fail to load.
 */
class HEADLESSCONTENT_API FMapContentBuilder
{
public:
	using FPropertyValues = TArray<TPair<FString, FString>>;

	/** A package path like /Game/Maps/Arena; the map is /Game/Maps/Arena.Arena. */
	explicit FMapContentBuilder(const TCHAR* PackagePath);

	FMapContentBuilder& WorldSetting(const TCHAR* PropertyPath, const TCHAR* Value);
	FMapContentBuilder& Actor(UClass* ActorClass, const FTransform& Transform, FPropertyValues Properties = {});
	/** A content actor class placed by its path ("/Game/Characters/BP_Enemy.BP_Enemy_C"), loaded with the map. */
	FMapContentBuilder& Actor(const TCHAR* ActorClassPath, const FTransform& Transform, FPropertyValues Properties = {});

	/** False, registering nothing, when a step was refused. */
	bool Register();

	const TArray<FString>& GetErrors() const { return Errors; }

private:
	struct FPlacedActor
	{
		/** Null for a class placed by path. */
		UClass* Class = nullptr;
		FSoftObjectPath ClassPath;
		FTransform Transform;
		FPropertyValues Properties;
	};

	/** Null when a class placed by path does not load or cannot be placed. */
	static UClass* LoadPlacedClass(const FPlacedActor& Placed);

	FString PackagePath;
	FPropertyValues WorldSettings;
	TArray<FPlacedActor> Actors;
	TArray<FString> Errors;
};

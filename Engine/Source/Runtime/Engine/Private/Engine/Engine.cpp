#include "Engine/Engine.h"

UEngine* GEngine = nullptr;

UEngine::~UEngine()
{
	if (GEngine == this)
	{
		GEngine = nullptr;
	}
}

void UEngine::Init()
{
}

void UEngine::Start()
{
}

void UEngine::Tick(float /*DeltaSeconds*/, bool /*bIdleMode*/)
{
}

void UEngine::PreExit()
{
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode /*ErrorMode*/) const
{
	return Object ? Object->GetWorld() : nullptr;
}

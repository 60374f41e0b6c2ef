#pragma once

#include "CoreMinimal.h"

/**
 * Recreates the render state of every component when it goes out of scope, so that settings applied inside it reach
 * what is already on screen. The headless engine renders nothing: it counts the recreations.
 */
class ENGINE_API FGlobalComponentRecreateRenderStateContext
{
public:
	FGlobalComponentRecreateRenderStateContext() = default;
	~FGlobalComponentRecreateRenderStateContext();

	FGlobalComponentRecreateRenderStateContext(const FGlobalComponentRecreateRenderStateContext&) = delete;
	FGlobalComponentRecreateRenderStateContext& operator=(const FGlobalComponentRecreateRenderStateContext&) = delete;

	/** Stand-in only: how many times every component's render state has been recreated. */
	static int32 GetNumRecreationsForTesting();
};

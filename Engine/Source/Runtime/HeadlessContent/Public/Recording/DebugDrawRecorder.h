#pragma once

#include "CoreMinimal.h"
#include "DebugDrawDevice.h"

/**
 * The headless game's debug draw device: it draws nothing and keeps every debug shape in order, so tests can read
 * back what would be seen. It is installed as the main device on first use and when this module loads. The shapes
 * are kept until Reset; the world pointers in them are only for comparison.
 */
class HEADLESSCONTENT_API FDebugDrawRecorder : public FDebugDrawDevice
{
public:
	static FDebugDrawRecorder& Get();

	virtual void AddElement(const FDebugDrawElement& Element) override;

	const TArray<FDebugDrawElement>& GetElements() const { return Elements; }
	void Reset() { Elements.Reset(); }

private:
	FDebugDrawRecorder();
	virtual ~FDebugDrawRecorder() override;

	TArray<FDebugDrawElement> Elements;
};

#include "Recording/DebugDrawRecorder.h"

FDebugDrawRecorder& FDebugDrawRecorder::Get()
{
	static FDebugDrawRecorder Recorder;
	return Recorder;
}

FDebugDrawRecorder::FDebugDrawRecorder()
{
	FDebugDrawDevice::SetMainDebugDrawDevice(this);
}

FDebugDrawRecorder::~FDebugDrawRecorder()
{
	FDebugDrawDevice::SetMainDebugDrawDevice(nullptr);
}

void FDebugDrawRecorder::AddElement(const FDebugDrawElement& Element)
{
	Elements.Add(Element);
}

namespace
{
	// A game that links the headless content records its debug shapes from the first frame.
	struct FInstallRecorder
	{
		FInstallRecorder() { FDebugDrawRecorder::Get(); }
	};
	const FInstallRecorder GInstallRecorder;
}

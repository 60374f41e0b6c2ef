/*
 * Holds one global pointer to the main debug draw device, null until set.
 */
#include "DebugDrawDevice.h"

namespace
{
	FDebugDrawDevice* GMainDebugDrawDevice = nullptr;
}

FDebugDrawDevice* FDebugDrawDevice::GetMainDebugDrawDevice()
{
	return GMainDebugDrawDevice;
}

void FDebugDrawDevice::SetMainDebugDrawDevice(FDebugDrawDevice* Device)
{
	GMainDebugDrawDevice = Device;
}

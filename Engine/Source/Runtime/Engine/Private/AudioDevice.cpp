/*
 * Holds one shared pointer to the main audio device, null until set.
 */
#include "AudioDevice.h"

namespace
{
	FAudioDevice* GMainAudioDevice = nullptr;
}

FAudioDevice* FAudioDevice::GetMainAudioDevice()
{
	return GMainAudioDevice;
}

void FAudioDevice::SetMainAudioDevice(FAudioDevice* Device)
{
	GMainAudioDevice = Device;
}

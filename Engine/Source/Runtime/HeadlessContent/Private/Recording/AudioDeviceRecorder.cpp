#include "Recording/AudioDeviceRecorder.h"

FAudioDeviceRecorder& FAudioDeviceRecorder::Get()
{
	static FAudioDeviceRecorder Recorder;
	return Recorder;
}

FAudioDeviceRecorder::FAudioDeviceRecorder()
{
	FAudioDevice::SetMainAudioDevice(this);
}

FAudioDeviceRecorder::~FAudioDeviceRecorder()
{
	FAudioDevice::SetMainAudioDevice(nullptr);
}

void FAudioDeviceRecorder::AddNewActiveSound(const FActiveSound& NewActiveSound)
{
	if (!NewActiveSound.Sound)
	{
		return;
	}

	PlayedSounds.Add(NewActiveSound);
	if (OnSoundPlayed)
	{
		OnSoundPlayed(NewActiveSound);
	}
}

namespace
{
	// A game that links the headless content hears its sounds from the first frame, before anyone reads them.
	struct FInstallRecorder
	{
		FInstallRecorder() { FAudioDeviceRecorder::Get(); }
	};
	const FInstallRecorder GInstallRecorder;
}

/*
 * Keeps one process-wide list of played sounds, ignoring entries without a sound.
 */
#include "Sound/SoundRecorder.h"

FAudioDeviceRecorder& FAudioDeviceRecorder::Get()
{
	static FAudioDeviceRecorder Recorder;
	return Recorder;
}

void FAudioDeviceRecorder::Record(const FRecordedSound& Played)
{
	if (Played.Sound)
	{
		PlayedSounds.Add(Played);
	}
}

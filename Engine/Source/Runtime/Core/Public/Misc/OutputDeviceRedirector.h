#pragma once

#include "Containers/Array.h"
#include "Misc/OutputDevice.h"

/** Passes every log line to stderr and to the devices added (e.g. a test capturing warnings). */
class CORE_API FOutputDeviceRedirector final : public FOutputDevice
{
public:
	static FOutputDeviceRedirector* Get();

	void AddOutputDevice(FOutputDevice* Device);
	void RemoveOutputDevice(FOutputDevice* Device);

	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override;

private:
	TArray<FOutputDevice*> OutputDevices;
};

#include "Misc/OutputDeviceRedirector.h"

#include "Containers/StringConv.h"
#include "UObject/NameTypes.h"

#include <cstdio>

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	// Never destroyed: logging stays possible during static destruction.
	static FOutputDeviceRedirector* const Redirector = new FOutputDeviceRedirector;
	return Redirector;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* Device)
{
	if (Device)
	{
		OutputDevices.AddUnique(Device);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* Device)
{
	OutputDevices.Remove(Device);
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// The engine's line format: "Category: Verbosity: Message", with the verbosity left out for plain Log.
	FString Line = Category.ToString() + u": ";
	if ((Verbosity & ELogVerbosity::VerbosityMask) != ELogVerbosity::Log)
	{
		Line += ToString(Verbosity);
		Line += u": ";
	}
	Line += Message;
	std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Line));
	std::fflush(stderr);

	// A device may remove itself while being told.
	const TArray<FOutputDevice*> Devices = OutputDevices;
	for (FOutputDevice* Device : Devices)
	{
		if (OutputDevices.Contains(Device))
		{
			Device->Serialize(Message, Verbosity, Category);
		}
	}
}

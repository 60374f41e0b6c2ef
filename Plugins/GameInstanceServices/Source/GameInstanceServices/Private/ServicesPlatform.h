#pragma once

#include "ServicesSubsystemSettings.h"

#ifndef SERVICES_PLATFORM_FILTER
#define SERVICES_PLATFORM_FILTER Windows
#endif

namespace UE::GameInstanceServices
{
	/** The platform this build stands for; the headless build stands in for the Windows build. */
	inline constexpr EServicesPlatformFilter BuildPlatformFilter = EServicesPlatformFilter::SERVICES_PLATFORM_FILTER;
}

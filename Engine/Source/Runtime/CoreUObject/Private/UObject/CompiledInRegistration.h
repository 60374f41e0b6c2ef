#pragma once

#include "CoreMinimal.h"

namespace UE::CoreUObject::Private
{
	/** Queued at static initialisation by the generated registrars; run before any lookup. */
	void AddPendingRegistration(TFunction<void()> Registration);

	/**
	 * Runs every queued registration, so a type is found by path whatever library it lives in and whatever order the
	 * libraries were loaded in. A lookup made while registrations run sees only what is registered so far.
	 */
	void ProcessPendingRegistrations();
}

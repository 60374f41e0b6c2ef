/*
 * Collects registrations queued during static initialisation and runs them on demand. The
 * registrar constructors merely queue a call to a getter or a package creation, so no reflection
 * object is built before ProcessPendingRegistrations is called.
 */
#include "CompiledInRegistration.h"

#include "ObjectConstruction.h"
#include "UObject/CodeGen.h"

namespace UE::CoreUObject::Private
{
	namespace
	{
		struct FPendingRegistrations
		{
			TArray<TFunction<void()>> Queue;
			bool bProcessing = false;
		};

		FPendingRegistrations& GetPending()
		{
			// Never destroyed: registrars in other libraries may run before or after this library's statics.
			static FPendingRegistrations* const Pending = new FPendingRegistrations();
			return *Pending;
		}
	}

	void AddPendingRegistration(TFunction<void()> Registration)
	{
		GetPending().Queue.Add(MoveTemp(Registration));
	}

	void ProcessPendingRegistrations()
	{
		FPendingRegistrations& Pending = GetPending();
		// A registration may trigger a lookup that leads back here; returning at once prevents
		// recursion, and the outer loop picks up anything newly queued.
		if (Pending.bProcessing)
		{
			return;
		}
		Pending.bProcessing = true;
		while (!Pending.Queue.IsEmpty())
		{
			// Registrations may queue more (a library loaded meanwhile); those run in the next round.
			const TArray<TFunction<void()>> Batch = MoveTemp(Pending.Queue);
			// Makes the moved-from queue definitely empty before registrations add to it.
			// Iterating over Batch keeps those additions from disturbing the loop.
			Pending.Queue.Reset();
			for (const TFunction<void()>& Registration : Batch)
			{
				Registration();
			}
		}
		Pending.bProcessing = false;
	}
}

namespace UE::CodeGen
{
	using UE::CoreUObject::Private::AddPendingRegistration;

	FRegisterCompiledInObject::FRegisterCompiledInObject(UClass* (*Getter)())
	{
		AddPendingRegistration([Getter] { Getter(); });
	}

	FRegisterCompiledInObject::FRegisterCompiledInObject(UScriptStruct* (*Getter)())
	{
		AddPendingRegistration([Getter] { Getter(); });
	}

	FRegisterCompiledInObject::FRegisterCompiledInObject(UEnum* (*Getter)())
	{
		AddPendingRegistration([Getter] { Getter(); });
	}

	FRegisterCompiledInObject::FRegisterCompiledInObject(UFunction* (*Getter)())
	{
		AddPendingRegistration([Getter] { Getter(); });
	}

	FRegisterCompiledInPackage::FRegisterCompiledInPackage(const TCHAR* PackageName)
	{
		// Only the pointer is captured, so the name must stay alive until the queue runs, as a
		// string literal does.
		AddPendingRegistration([PackageName] { UE::CoreUObject::Private::FindOrCreateNativePackage(PackageName); });
	}
}

#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

/** Identifies one binding, e.g. to remove it from a multicast delegate later. Copies of a delegate share it. */
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType)
		: ID(GenerateNewID())
	{
	}

	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }

	friend bool operator==(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID == B.ID; }
	friend bool operator!=(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID != B.ID; }
	friend uint32 GetTypeHash(const FDelegateHandle& Handle) { return GetTypeHash(Handle.ID); }

private:
	CORE_API static uint64 GenerateNewID();

	uint64 ID = 0;
};

template <typename FuncType>
class IBaseDelegateInstance;

/** One binding: what to call and, for weak bindings, whether its target is still alive. Immutable once made. */
template <typename RetValType, typename... ParamTypes>
class IBaseDelegateInstance<RetValType(ParamTypes...)>
{
public:
	virtual ~IBaseDelegateInstance() = default;

	virtual RetValType Execute(ParamTypes... Params) const = 0;
	/** False once a weakly bound target is gone. */
	virtual bool IsSafeToExecute() const = 0;
	/** Whether this binding was made on Object (compared by address, so a dead target still matches). */
	virtual bool HasSameObject(const void* Object) const = 0;

	FDelegateHandle GetHandle() const { return Handle; }

private:
	FDelegateHandle Handle{FDelegateHandle::GenerateNewHandle};
};

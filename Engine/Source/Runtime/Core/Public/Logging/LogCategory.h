#pragma once

#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

/** A named log category with a run-time verbosity: messages more verbose than it are dropped. */
class CORE_API FLogCategoryBase
{
public:
	FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity);

	/** Fatal is never suppressed. */
	bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
	{
		const ELogVerbosity::Type Level = static_cast<ELogVerbosity::Type>(VerbosityLevel & ELogVerbosity::VerbosityMask);
		return Level != ELogVerbosity::Fatal && Level > Verbosity;
	}

	const FName& GetCategoryName() const { return CategoryFName; }
	ELogVerbosity::Type GetVerbosity() const { return Verbosity; }
	/** Clamped to the compile-time verbosity. */
	void SetVerbosity(ELogVerbosity::Type NewVerbosity);

private:
	FName CategoryFName;
	ELogVerbosity::Type Verbosity;
	ELogVerbosity::Type CompileTimeVerbosity;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
class FLogCategory : public FLogCategoryBase
{
public:
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	explicit FLogCategory(const TCHAR* CategoryName)
		: FLogCategoryBase(CategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};

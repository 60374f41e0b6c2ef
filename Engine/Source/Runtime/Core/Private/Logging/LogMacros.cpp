/*
 * Holds shared logging pieces: the global device pointer, verbosity names, the per-category limit
 * and the path of a single message. LogMessage itself does not compare the verbosity with a
 * category's limit; it forwards what it is given. A fatal message ends the process.
 */
#include "Logging/LogMacros.h"

#include "CoreGlobals.h"

#include <algorithm>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp);

FOutputDeviceRedirector* GLog = FOutputDeviceRedirector::Get();

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	// The mask strips any bits outside the level before the comparison.
	switch (Verbosity & ELogVerbosity::VerbosityMask)
	{
	case ELogVerbosity::NoLogging: return u"NoLogging";
	case ELogVerbosity::Fatal: return u"Fatal";
	case ELogVerbosity::Error: return u"Error";
	case ELogVerbosity::Warning: return u"Warning";
	case ELogVerbosity::Display: return u"Display";
	case ELogVerbosity::Log: return u"Log";
	case ELogVerbosity::Verbose: return u"Verbose";
	case ELogVerbosity::VeryVerbose: return u"VeryVerbose";
	default: return u"Unknown";
	}
}

// The starting level is capped by the compile-time one, the same ceiling that SetVerbosity keeps
// later.
FLogCategoryBase::FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
	: CategoryFName(CategoryName)
	, Verbosity(std::min(InDefaultVerbosity, InCompileTimeVerbosity))
	, CompileTimeVerbosity(InCompileTimeVerbosity)
{
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	Verbosity = std::min(static_cast<ELogVerbosity::Type>(NewVerbosity & ELogVerbosity::VerbosityMask), CompileTimeVerbosity);
}

void FMsg::LogMessage(const FName& Category, ELogVerbosity::Type Verbosity, const std::u16string& Message)
{
	FOutputDeviceRedirector::Get()->Serialize(Message.c_str(), Verbosity, Category);
	// Serialize comes first so that the message is handed over before abort, which runs no
	// destructors.
	if ((Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal)
	{
		std::abort();
	}
}

/*
 * Carries a log statement from macro to output. Each category gets its own struct type, so UE_LOG
 * can read the compile-time limit from the type and the run-time level from the object. A message
 * that passes both tests is formatted by Logf and handed to LogMessage. An extern declaration
 * needs one matching DEFINE_LOG_CATEGORY in a single source file.
 */
#pragma once

#include "Logging/LogCategory.h"
#include "Misc/PrintfArgs.h"

#include <type_traits>

struct FMsg
{
	/** Formats like FString::Printf and sends the line to GLog; Fatal then aborts. */
	template <typename... Types>
	static void Logf(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, const Types&... Args)
	{
		LogMessage(Category, Verbosity, UE::Core::FormatPrintfArgs(Format, Args...));
	}

	CORE_API static void LogMessage(const FName& Category, ELogVerbosity::Type Verbosity, const std::u16string& Message);
};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() \
			: FLogCategory(TEXT(#CategoryName)) \
		{ \
		} \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() \
			: FLogCategory(TEXT(#CategoryName)) \
		{ \
		} \
	} CategoryName;

/* Arguments are evaluated only if the message passes, so they must not carry needed side effects.
   With a compile-time limit of Warning (3), a Log (5) message generates no code. */
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= std::remove_reference_t<decltype(CategoryName)>::CompileTimeVerbosity) \
		{ \
			if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity)) \
			{ \
				FMsg::Logf(CategoryName.GetCategoryName(), ELogVerbosity::Verbosity, Format __VA_OPT__(, ) __VA_ARGS__); \
			} \
		} \
	} while (false)

/* Condition is evaluated first, even when the category would drop the message. */
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(, ) __VA_ARGS__); \
		} \
	} while (false)

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);

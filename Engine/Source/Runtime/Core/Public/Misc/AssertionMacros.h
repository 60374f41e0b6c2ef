/*
 * Provides two families of runtime checks. The check and verify macros abort when their condition
 * fails, while the ensure macros report the failure and carry on, yielding the condition as a bool
 * that can be used inside an if. Message arguments are evaluated and formatted only after a
 * failure, so a passing check costs just its condition.
 */
#pragma once

#include "HAL/Platform.h"
#include "Misc/PrintfArgs.h"

struct FDebug
{
	/** Prints the failed condition with its location and message to stderr, then aborts. */
	[[noreturn]] CORE_API static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const std::u16string& Message);

	/** Prints the failed condition once per call site (every time when bAlways); never aborts. Returns false. */
	CORE_API static bool EnsureFailed(bool bAlways, bool& bReported, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const std::u16string& Message);

	template <typename... Types>
	[[noreturn]] static void AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, const Types&... Args)
	{
		AssertFailed(Expr, File, Line, UE::Core::FormatPrintfArgs(Format, Args...));
	}

	template <typename... Types>
	static bool EnsureFailedf(bool bAlways, bool& bReported, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, const Types&... Args)
	{
		// Returns before formatting, so a site that keeps failing does not pay for a message that
		// would not be printed.
		if (bReported && !bAlways)
		{
			return false;
		}
		return EnsureFailed(bAlways, bReported, Expr, File, Line, UE::Core::FormatPrintfArgs(Format, Args...));
	}
};

// The do/while wrapper makes the macro a single statement, so it can stand before an else without
// braces.
#define check(expr) \
	do \
	{ \
		if (UNLIKELY(!(expr))) \
		{ \
			FDebug::AssertFailedf(#expr, __FILE__, __LINE__, TEXT("")); \
		} \
	} while (false)

// __VA_OPT__ drops the comma when there are no arguments after the format.
#define checkf(expr, format, ...) \
	do \
	{ \
		if (UNLIKELY(!(expr))) \
		{ \
			FDebug::AssertFailedf(#expr, __FILE__, __LINE__, format __VA_OPT__(, ) __VA_ARGS__); \
		} \
	} while (false)

#define checkNoEntry() FDebug::AssertFailedf("Enclosing block should never be called", __FILE__, __LINE__, TEXT(""))

// Same as check; in both the expression is evaluated exactly once.
#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format __VA_OPT__(, ) __VA_ARGS__)

#define LowLevelFatalError(format, ...) FDebug::AssertFailedf("LowLevelFatalError", __FILE__, __LINE__, format __VA_OPT__(, ) __VA_ARGS__)

// Each expansion owns its own flag, so "report once" is per call site.
#define UE_ENSURE_SITE_FLAG() ([]() -> bool& { static bool bReported = false; return bReported; }())

// An expression rather than a statement: || skips the report when the condition holds and
// otherwise yields the false that EnsureFailedf returns.
#define UE_ENSURE_IMPL(bAlways, expr, format, ...) \
	(LIKELY(!!(expr)) || FDebug::EnsureFailedf(bAlways, UE_ENSURE_SITE_FLAG(), #expr, __FILE__, __LINE__, format __VA_OPT__(, ) __VA_ARGS__))

#define ensure(expr) UE_ENSURE_IMPL(false, expr, TEXT(""))
#define ensureMsgf(expr, format, ...) UE_ENSURE_IMPL(false, expr, format __VA_OPT__(, ) __VA_ARGS__)
#define ensureAlways(expr) UE_ENSURE_IMPL(true, expr, TEXT(""))
#define ensureAlwaysMsgf(expr, format, ...) UE_ENSURE_IMPL(true, expr, format __VA_OPT__(, ) __VA_ARGS__)

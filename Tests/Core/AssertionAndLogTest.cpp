/*
 * Checks which log lines get through, how failed ensures are reported and what the aborting checks
 * print. A capture device joins the global log for as long as it is in scope and keeps the lines
 * it receives. Ensure and check text is read from standard error instead, through gtest's capture
 * or its death tests, which run the aborting statement in a child process.
 */
#include "CoreGlobals.h"
#include "CoreTestPrinters.h"
#include "Logging/LogMacros.h"
#include "Misc/AssertionMacros.h"
#include "Misc/OutputDevice.h"

#include <gtest/gtest.h>

#include <string>

// Starts at Log and is compiled up to Verbose: Verbose lines need a raised run-time level, and
// VeryVerbose ones are compiled out.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTest, Log, Verbose);

namespace
{
	struct FCapturedLine
	{
		FString Message;
		ELogVerbosity::Type Verbosity;
		FName Category;
	};

	class FCaptureDevice : public FOutputDevice
	{
	public:
		// The log is handed a raw pointer to this object, so the destructor has to withdraw it.
		FCaptureDevice() { GLog->AddOutputDevice(this); }
		~FCaptureDevice() override { GLog->RemoveOutputDevice(this); }
		void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// Building the FString copies the text, so the line no longer depends on the caller's
			// buffer.
			Lines.Add(FCapturedLine{Message, Verbosity, Category});
		}
		TArray<FCapturedLine> Lines;
	};

	class FAbilityBase
	{
	public:
		virtual ~FAbilityBase() = default;
		// The macro supplies a body, which lets the death test create this class and call the
		// method.
		virtual int32 GetCost() const PURE_VIRTUAL(FAbilityBase::GetCost, return 0;);
	};

	// Holds a single ensure, so calls from different places count as the same site.
	bool EnsureAtOneSite(bool bCondition)
	{
		return ensureMsgf(bCondition, TEXT("value was %d"), bCondition ? 1 : 0);
	}
}

TEST(LogTest, MessagesAreFormattedAndFilteredByVerbosity)
{
	FCaptureDevice Capture;
	UE_LOG(LogCoreTest, Warning, TEXT("Low health: %d%%"), 15);
	UE_LOG(LogCoreTest, Verbose, TEXT("above the default verbosity"));
	UE_LOG(LogTemp, Display, TEXT("%s"), TEXT("shown"));
	UE_CLOG(false, LogTemp, Error, TEXT("skipped"));

	// Four messages were attempted; the Verbose one is below the active level and the conditional
	// one has a false condition.
	ASSERT_EQ(Capture.Lines.Num(), 2);
	EXPECT_EQ(Capture.Lines[0].Message, FString(TEXT("Low health: 15%")));
	EXPECT_EQ(Capture.Lines[0].Verbosity, ELogVerbosity::Warning);
	EXPECT_EQ(Capture.Lines[0].Category, FName(TEXT("LogCoreTest")));
	EXPECT_EQ(Capture.Lines[1].Category, FName(TEXT("LogTemp")));

	// Raised as far as the compile-time verbosity allows, never further.
	LogCoreTest.SetVerbosity(ELogVerbosity::All);
	EXPECT_EQ(LogCoreTest.GetVerbosity(), ELogVerbosity::Verbose);
	UE_LOG(LogCoreTest, Verbose, TEXT("verbose now"));
	UE_LOG(LogCoreTest, VeryVerbose, TEXT("compiled out"));
	LogCoreTest.SetVerbosity(ELogVerbosity::Error);
	UE_LOG(LogCoreTest, Warning, TEXT("suppressed now"));
	// Puts back the level from the definition, since the category outlives this test.
	LogCoreTest.SetVerbosity(ELogVerbosity::Log);
	ASSERT_EQ(Capture.Lines.Num(), 3);
	EXPECT_EQ(Capture.Lines[2].Message, FString(TEXT("verbose now")));
}

namespace
{
	int32 CountOccurrences(const std::string& Text, const std::string& Needle)
	{
		int32 Count = 0;
		// Resumes one character after the start of each match, so overlapping matches would count
		// too.
		for (size_t At = Text.find(Needle); At != std::string::npos; At = Text.find(Needle, At + 1))
		{
			++Count;
		}
		return Count;
	}
}

TEST(AssertionTest, EnsureReturnsTheConditionAndReportsOncePerSite)
{
	testing::internal::CaptureStderr();
	EXPECT_TRUE(ensure(1 + 1 == 2));
	EXPECT_FALSE(EnsureAtOneSite(false));
	EXPECT_FALSE(EnsureAtOneSite(false));
	EXPECT_TRUE(EnsureAtOneSite(true));
	for (int32 Index = 0; Index < 2; ++Index)
	{
		// Index < 0 is false in both rounds, and this variant reports both: "always 0" and "always
		// 1".
		EXPECT_FALSE(ensureAlwaysMsgf(Index < 0, TEXT("always %d"), Index));
	}
	int32 Evaluations = 0;
	// The side effect proves that the macro evaluates its condition exactly once.
	EXPECT_TRUE(ensure(++Evaluations == 1));
	EXPECT_EQ(Evaluations, 1);
	const std::string Output = testing::internal::GetCapturedStderr();
	EXPECT_EQ(CountOccurrences(Output, "value was 0"), 1);
	EXPECT_EQ(CountOccurrences(Output, "always "), 2);
	EXPECT_EQ(CountOccurrences(Output, "Ensure condition failed: bCondition"), 1);
}

TEST(AssertionDeathTest, ChecksAbortWithTheirMessage)
{
	EXPECT_DEATH(check(1 == 2), "Assertion failed: 1 == 2");
	EXPECT_DEATH(checkf(false, TEXT("bad count %d"), 3), "bad count 3");
	EXPECT_DEATH(verifyf(false, TEXT("%s"), TEXT("verify")), "verify");
	EXPECT_DEATH(checkNoEntry(), "should never be called");
	// The expected text is a regular expression, so the parentheses are escaped.
	EXPECT_DEATH(FAbilityBase().GetCost(), "Pure virtual not implemented \\(FAbilityBase::GetCost\\)");
	EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("fatal %s"), TEXT("end")), "LogTemp: Fatal: fatal end");
}

/*
 * Checks calendar dates and time spans: validation, splitting into components, parsing, formatting
 * and arithmetic. Most tests walk a table of inputs with expected results, then add single checks
 * for edge cases. Two rules recur: a failed parse returns false and leaves its output as it was,
 * and arithmetic that runs past either end stops at that end instead of wrapping. The tests share
 * no state, so they can run in any order.
 */
#include "CoreMinimal.h"
#include "Misc/DateTime.h"
#include "Misc/Timespan.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	// Uses EXPECT rather than ASSERT, so one call reports every field that differs. Nothing finer
	// than a millisecond is compared; where that matters, compare whole dates instead.
	void ExpectComponents(const FDateTime& Date, int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
	{
		EXPECT_EQ(Date.GetYear(), Year);
		EXPECT_EQ(Date.GetMonth(), Month);
		EXPECT_EQ(Date.GetDay(), Day);
		EXPECT_EQ(Date.GetHour(), Hour);
		EXPECT_EQ(Date.GetMinute(), Minute);
		EXPECT_EQ(Date.GetSecond(), Second);
		EXPECT_EQ(Date.GetMillisecond(), Millisecond);
	}
}

TEST(DateTime, Validate)
{
	struct FCase
	{
		int32 Year, Month, Day, Hour, Minute, Second, Millisecond;
		bool bValid;
	};
	// Each invalid row breaks a single field, so a failure points at one range check. The February
	// rows cover the leap rule: 2000 divides by 400 and has a 29th, while 1900 divides by 100 but
	// not by 400 and has none. Second 60 is refused, so leap seconds cannot be expressed.
	const FCase Cases[] = {
		{2024, 2, 29, 0, 0, 0, 0, true},
		{2023, 2, 29, 0, 0, 0, 0, false},
		{2000, 2, 29, 0, 0, 0, 0, true},
		{1900, 2, 29, 0, 0, 0, 0, false},
		{1, 1, 1, 0, 0, 0, 0, true},
		{9999, 12, 31, 23, 59, 59, 999, true},
		{0, 1, 1, 0, 0, 0, 0, false},
		{10000, 1, 1, 0, 0, 0, 0, false},
		{2024, 13, 1, 0, 0, 0, 0, false},
		{2024, 0, 1, 0, 0, 0, 0, false},
		{2024, 4, 31, 0, 0, 0, 0, false},
		{2024, 4, 0, 0, 0, 0, 0, false},
		{2024, 4, 1, 24, 0, 0, 0, false},
		{2024, 4, 1, 0, 60, 0, 0, false},
		{2024, 4, 1, 0, 0, 60, 0, false},
		{2024, 4, 1, 0, 0, 0, 1000, false},
		{2024, 4, 1, -1, 0, 0, 0, false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FDateTime::Validate(Case.Year, Case.Month, Case.Day, Case.Hour, Case.Minute, Case.Second, Case.Millisecond), Case.bValid)
			<< Case.Year << "-" << Case.Month << "-" << Case.Day << " " << Case.Hour << ":" << Case.Minute << ":" << Case.Second << "." << Case.Millisecond;
	}
	EXPECT_EQ(FDateTime(2023, 2, 29), FDateTime::MinValue()) << "invalid components give the minimum date";
	EXPECT_EQ(FDateTime::DaysInMonth(2024, 2), 29);
	// A month out of range has zero days, so a loop from day 1 up to this count would not run at
	// all.
	EXPECT_EQ(FDateTime::DaysInMonth(2024, 13), 0);
	EXPECT_EQ(FDateTime::DaysInYear(2100), 365);
}

TEST(DateTime, ComponentsSurviveEveryDayOfTheCalendarCycleEdges)
{
	// Years at the edges of the 4-, 100- and 400-year cycles, where day counting goes wrong first.
	const int32 Years[] = {1, 2, 4, 99, 100, 101, 399, 400, 401, 1600, 1900, 2000, 2023, 2024, 9999};
	for (const int32 Year : Years)
	{
		FDateTime Previous;
		for (int32 Month = 1; Month <= 12; ++Month)
		{
			for (int32 Day = 1; Day <= FDateTime::DaysInMonth(Year, Month); ++Day)
			{
				// The time of day is the same for every date, so neighbouring dates must differ by
				// exactly one day of ticks, and the date must split correctly away from midnight
				// too.
				const FDateTime Date(Year, Month, Day, 13, 14, 15, 16);
				ASSERT_EQ(Date.GetYear(), Year);
				ASSERT_EQ(Date.GetMonth(), Month);
				ASSERT_EQ(Date.GetDay(), Day) << Year << "-" << Month;
				// January 1 is skipped because Previous starts afresh for each year and holds no
				// neighbouring day yet.
				if (Month > 1 || Day > 1)
				{
					ASSERT_EQ((Date - Previous).GetTicks(), ETimespan::TicksPerDay) << "consecutive days";
				}
				Previous = Date;
			}
		}
		// Day of year counts from 1, so December 31 must equal the length of the year: 365 or 366.
		EXPECT_EQ(FDateTime(Year, 12, 31).GetDayOfYear(), FDateTime::DaysInYear(Year));
	}
	ExpectComponents(FDateTime::MaxValue(), 9999, 12, 31, 23, 59, 59, 999);
	EXPECT_EQ(FDateTime(2024, 1, 1).GetDayOfWeek(), EDayOfWeek::Monday);
	EXPECT_EQ(FDateTime(2000, 1, 1).GetDayOfWeek(), EDayOfWeek::Saturday);
	// Half past midnight is 12 on a twelve-hour clock, not 0.
	EXPECT_EQ(FDateTime(2024, 3, 10, 0, 30).GetHour12(), 12);
	EXPECT_EQ(FDateTime(2024, 3, 10, 15, 30).GetTimeOfDay(), FTimespan(15, 30, 0));
	EXPECT_EQ(FDateTime(2024, 3, 10, 15, 30).GetDate(), FDateTime(2024, 3, 10));
}

TEST(DateTime, ParseEngineFormat)
{
	FDateTime Parsed;
	ASSERT_TRUE(FDateTime::Parse(TEXT("2024.02.29-13.05.09"), Parsed));
	ExpectComponents(Parsed, 2024, 2, 29, 13, 5, 9, 0);
	ASSERT_TRUE(FDateTime::Parse(TEXT("2024.2.3-4.5.6:78"), Parsed));
	ExpectComponents(Parsed, 2024, 2, 3, 4, 5, 6, 78);

	// Any of the engine's separators, runs of them included, divide the fields.
	ASSERT_TRUE(FDateTime::Parse(TEXT("2000.2.1.0.0.0"), Parsed));
	// Parsed still held 78 milliseconds from the call before, so the zero here shows that an
	// absent millisecond field is cleared rather than left over.
	ExpectComponents(Parsed, 2000, 2, 1, 0, 0, 0, 0);
	ASSERT_TRUE(FDateTime::Parse(TEXT("-2024-01-02 03:04:05 "), Parsed));
	ExpectComponents(Parsed, 2024, 1, 2, 3, 4, 5, 0);

	// Six fields are required and a seventh, milliseconds, is optional: a date alone has too few,
	// and the entry ending in .1.2 has eight. The others fail on a range, on a date that does not
	// exist or on a character that is not a digit.
	const TCHAR* const Bad[] = {
		TEXT(""),
		TEXT("2023.02.29-00.00.00"),
		TEXT("2024.01.01"),
		TEXT("2024.01.01-00.00.00:1000"),
		TEXT("2024.01.01-24.00.00"),
		TEXT("2024.01.01-00.00.00.1.2"),
		TEXT("2024.01.01-00.00.0x"),
		TEXT("year.01.01-00.00.00"),
		TEXT("0.1.1.0.0.0"),
	};
	for (const TCHAR* Text : Bad)
	{
		// Starts from a recognisable date, so a parser that stores fields before it has checked
		// them all would be caught.
		FDateTime Untouched(2001, 1, 1);
		EXPECT_FALSE(FDateTime::Parse(Text, Untouched)) << TCHAR_TO_UTF8(Text);
		EXPECT_EQ(Untouched, FDateTime(2001, 1, 1));
	}

	const FDateTime Date(1999, 12, 31, 23, 59, 58);
	EXPECT_TRUE(Date.ToString().Equals(TEXT("1999.12.31-23.59.58"), ESearchCase::CaseSensitive));
	ASSERT_TRUE(FDateTime::Parse(Date.ToString(), Parsed));
	EXPECT_EQ(Parsed, Date);
}

TEST(DateTime, ParseIso8601)
{
	struct FCase
	{
		const TCHAR* Text;
		FDateTime Expected;
	};
	// Text without an offset is read as UTC. An offset is subtracted to reach UTC, which can
	// change the day: 01:00 at +02:30 becomes 22:30 on February 29, and 23:00 at -05 becomes 04:00
	// on the next New Year's Day. Extra fraction digits are cut, not rounded, so .1239 gives 123
	// milliseconds.
	const FCase Cases[] = {
		{TEXT("2024-03-01"), FDateTime(2024, 3, 1)},
		{TEXT("2024-03-01T10:20"), FDateTime(2024, 3, 1, 10, 20)},
		{TEXT("2024-03-01T10:20:30Z"), FDateTime(2024, 3, 1, 10, 20, 30)},
		{TEXT("2024-03-01T10:20:30.5"), FDateTime(2024, 3, 1, 10, 20, 30, 500)},
		{TEXT("2024-03-01T10:20:30.1239Z"), FDateTime(2024, 3, 1, 10, 20, 30, 123)},
		{TEXT("2024-03-01T10:20:30+02:00"), FDateTime(2024, 3, 1, 8, 20, 30)},
		{TEXT("2024-03-01T01:00:00+0230"), FDateTime(2024, 2, 29, 22, 30)},
		{TEXT("2024-12-31T23:00:00-05"), FDateTime(2025, 1, 1, 4, 0)},
	};
	for (const FCase& Case : Cases)
	{
		FDateTime Parsed;
		EXPECT_TRUE(FDateTime::ParseIso8601(Case.Text, Parsed)) << TCHAR_TO_UTF8(Case.Text);
		EXPECT_EQ(Parsed, Case.Expected) << TCHAR_TO_UTF8(Case.Text) << " gave " << TCHAR_TO_UTF8(*Parsed.ToIso8601());
	}

	// Fields need their full width, and T is the only accepted separator before the time. The last
	// two entries are well formed, but their offsets push the result before year 1 or past year
	// 9999; parsing fails there, whereas date arithmetic would clamp.
	const TCHAR* const Bad[] = {
		TEXT("2024-3-01"),
		TEXT("2024-03-01T"),
		TEXT("2024-03-01T25:00:00"),
		TEXT("2024-03-01T10:20:30."),
		TEXT("2024-03-01T10:20:30+"),
		TEXT("2024-03-01T10:20:30+02:"),
		TEXT("2024-03-01T10:20:30+24:00"),
		TEXT("2024-03-01 10:20:30"),
		TEXT("0001-01-01T00:00:00+01:00"),
		TEXT("9999-12-31T23:00:00-02:00"),
	};
	for (const TCHAR* Text : Bad)
	{
		FDateTime Untouched(2001, 1, 1);
		EXPECT_FALSE(FDateTime::ParseIso8601(Text, Untouched)) << TCHAR_TO_UTF8(Text);
		EXPECT_EQ(Untouched, FDateTime(2001, 1, 1));
	}
	FDateTime Out;
	EXPECT_FALSE(FDateTime::ParseIso8601(nullptr, Out));

	const FDateTime Date(2024, 7, 4, 9, 8, 7, 6);
	EXPECT_TRUE(Date.ToIso8601().Equals(TEXT("2024-07-04T09:08:07.006Z"), ESearchCase::CaseSensitive));
	ASSERT_TRUE(FDateTime::ParseIso8601(*Date.ToIso8601(), Out));
	EXPECT_EQ(Out, Date);
}

TEST(DateTime, FormatCodes)
{
	const FDateTime Date(2024, 2, 5, 15, 4, 3, 21);
	struct FCase
	{
		const TCHAR* Format;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{TEXT("%Y-%m-%d %H:%M:%S.%s"), TEXT("2024-02-05 15:04:03.021")},
		{TEXT("%a %A %b %B"), TEXT("Mon Monday Feb February")},
		{TEXT("%e/%y %l %I%p"), TEXT("5/24 3 03PM")},
		{TEXT("%j 100%% %q"), TEXT("036 100% %q")},
	};
	for (const FCase& Case : Cases)
	{
		const FString Text = Date.ToString(Case.Format);
		EXPECT_TRUE(Text.Equals(Case.Expected, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Text);
	}
}

TEST(DateTime, ArithmeticSaturatesAtTheCalendarEnds)
{
	const FDateTime Date(2024, 2, 28, 23);
	EXPECT_EQ(Date + FTimespan::FromHours(2), FDateTime(2024, 2, 29, 1));
	// 28 days back reaches January 31 and 31 more reach December 31, which makes 59; the hour
	// stays at 23.
	EXPECT_EQ(Date - FTimespan::FromDays(59), FDateTime(2023, 12, 31, 23));
	EXPECT_EQ(FDateTime(2025, 1, 1) - FDateTime(2024, 1, 1), FTimespan::FromDays(366));
	EXPECT_TRUE(FDateTime(2024, 1, 1) < FDateTime(2024, 1, 2));
	EXPECT_EQ(FDateTime::MaxValue() + FTimespan::FromDays(1), FDateTime::MaxValue());
	EXPECT_EQ(FDateTime::MinValue() - FTimespan::FromSeconds(1), FDateTime::MinValue());
	// Both operands are at their maximum, so the sum must be limited without first wrapping round
	// to an early date.
	EXPECT_EQ(FDateTime::MaxValue() + FTimespan::MaxValue(), FDateTime::MaxValue());
	EXPECT_EQ(FDateTime(int64(-5)), FDateTime::MinValue());

	FDateTime Moving = Date;
	Moving += FTimespan(1, 0, 0);
	EXPECT_EQ(Moving, FDateTime(2024, 2, 29));
}

TEST(DateTime, ClockIsPlausible)
{
	const FDateTime Utc = FDateTime::UtcNow();
	EXPECT_GE(Utc.GetYear(), 2024);
	// Local time zones lie between 12 hours behind UTC and 14 ahead, so 15 hours also leaves room
	// for the moment between the two clock reads.
	EXPECT_LE(FMath::Abs((FDateTime::Now() - Utc).GetTotalHours()), 15.0);
	EXPECT_EQ(FDateTime::Today().GetTimeOfDay(), FTimespan::Zero());
}

TEST(Timespan, ComponentsConversionsAndText)
{
	const FTimespan Span = FTimespan(1, 2, 3, 4) + FTimespan::FromMilliseconds(500);
	EXPECT_EQ(Span.GetDays(), 1);
	EXPECT_EQ(Span.GetHours(), 2);
	EXPECT_EQ(Span.GetMinutes(), 3);
	EXPECT_EQ(Span.GetSeconds(), 4);
	EXPECT_EQ(Span.GetFractionMilli(), 500);
	// 86400 + 7200 + 180 + 4 + 0.5 seconds.
	EXPECT_DOUBLE_EQ(Span.GetTotalSeconds(), 93784.5);
	EXPECT_DOUBLE_EQ(FTimespan::FromMinutes(90).GetTotalHours(), 1.5);
	EXPECT_TRUE(Span.ToString().Equals(TEXT("+1.02:03:04.500"), ESearchCase::CaseSensitive));
	// The day part is left out when it is zero, while the sign is written for positive and
	// negative spans alike.
	EXPECT_TRUE((-FTimespan::FromSeconds(61.25)).ToString().Equals(TEXT("-00:01:01.250"), ESearchCase::CaseSensitive));
	// These codes differ from the date codes: here %m is minutes and %s is seconds. %N adds
	// nothing for a positive span.
	EXPECT_TRUE(FTimespan(0, 5, 7).ToString(TEXT("%N%m:%s")).Equals(TEXT("05:07"), ESearchCase::CaseSensitive));

	const FTimespan Negative = -Span;
	// Every component carries the sign of the span, so code that prints them one by one must not
	// add its own minus to each.
	EXPECT_EQ(Negative.GetDays(), -1);
	EXPECT_EQ(Negative.GetHours(), -2);
	EXPECT_LT(Negative, FTimespan::Zero());

	// NaN has no nearer end to clamp to, so it becomes zero, while huge finite values go to the
	// end on their side.
	EXPECT_EQ(FTimespan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), FTimespan::Zero());
	EXPECT_EQ(FTimespan::FromDays(1.e300), FTimespan::MaxValue());
	EXPECT_EQ(FTimespan::FromDays(-1.e300), FTimespan::MinValue());
	EXPECT_EQ(FTimespan::MaxValue() + FTimespan(1), FTimespan::MaxValue());
	// The lowest signed 64-bit value has no positive counterpart, so negating it must clamp
	// instead of overflowing.
	EXPECT_EQ(-FTimespan::MinValue(), FTimespan::MaxValue());
	EXPECT_EQ(FTimespan::MaxValue() * 2.0, FTimespan::MaxValue());
	// This many days is about 1.9e21 ticks, far above the 64-bit limit of about 9.2e18, so the
	// multiplication itself must not wrap.
	EXPECT_EQ(FTimespan(std::numeric_limits<int32>::max(), 0, 0, 0), FTimespan::MaxValue());
	EXPECT_TRUE(FTimespan::MinValue().ToString().StartsWith(TEXT("-")));
}

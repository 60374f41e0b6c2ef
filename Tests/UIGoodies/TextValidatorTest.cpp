/*
 * Checks the text validators by feeding each one a table of texts and comparing both the result
 * and the error message. A test creates its validator through the fixture, sets the messages and
 * limits, and passes it to ExpectValidation, where an empty expected message stands for a pass.
 * Tests that depend on today's date first put a fixed clock in scope. After each test the fixture
 * resets the content registry and shuts the object system down, so no validator may be kept from
 * one test to the next.
 */
#include "AgeValidator.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "CoreTestPrinters.h"
#include "DateTextValidator.h"
#include "IsNumberValidator.h"
#include "NotEmptyTextValidator.h"
#include "NumberInRangeTextValidator.h"
#include "RegexTextValidator.h"
#include "TextLenghtValidator.h"
#include "Time/FixedSystemClock.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>

namespace
{
	/** A text and what a validator answers: the empty message means it passes. */
	struct FValidationCase
	{
		const TCHAR* Text;
		const TCHAR* ExpectedError;
	};

	// A passing validator leaves the message as it was given.
	const TCHAR* const Untouched = TEXT("untouched");

	// Error starts as a marker text, not empty, so a passing validator that clears or rewrites the
	// message is caught.
	void ExpectValidation(UTextValidatorBase* Validator, std::initializer_list<FValidationCase> Cases)
	{
		for (const FValidationCase& Case : Cases)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Case.Text));
			FText Error = FText::FromString(Untouched);
			const bool bPassed = Validator->ValidateText(FText::FromString(Case.Text), Error);
			EXPECT_EQ(bPassed, FString(Case.ExpectedError).IsEmpty());
			// The message is judged by the actual result: a case that wrongly passes is still held
			// to the marker.
			EXPECT_EQ(Error.ToString(), bPassed ? FString(Untouched) : FString(Case.ExpectedError));
		}
	}

	FText Message(const TCHAR* Text) { return FText::FromString(Text); }
}

class FTextValidatorTest : public testing::Test
{
protected:
	// Runs even after a failed ASSERT, so the next test never meets classes or objects left by
	// this one.
	void TearDown() override
	{
		FContentRegistry::Get().Reset();
		UE::CoreUObject::ShutdownObjectSystem();
	}

	template <typename T>
	T* New()
	{
		return NewObject<T>(GetTransientPackage());
	}

	// Leaves MinAge and MaxAge at the class defaults, which the age cases below pin to 18 and 100.
	UAgeValidator* NewAgeValidator()
	{
		UAgeValidator* Validator = New<UAgeValidator>();
		Validator->ErrorMessage = Message(TEXT("not a date"));
		Validator->MinAgeErrorMessage = Message(TEXT("too young"));
		Validator->MaxAgeErrorMessage = Message(TEXT("too old"));
		return Validator;
	}

	// T needs both limits and both messages as accessible members. The limits are not put in
	// order, so a test can ask for an empty range such as 5 to 3.
	template <typename T>
	T* NewRangeValidator(int32 MinValue, int32 MaxValue)
	{
		T* Validator = New<T>();
		Validator->MinValue = MinValue;
		Validator->MaxValue = MaxValue;
		Validator->MinValueErrorMessage = Message(TEXT("below"));
		Validator->MaxValueErrorMessage = Message(TEXT("above"));
		return Validator;
	}
};

TEST_F(FTextValidatorTest, DateIsDayMonthYearOfARealCalendarDay)
{
	UDateTextValidator* Validator = New<UDateTextValidator>();
	Validator->ErrorMessage = Message(TEXT("not a date"));
	ExpectValidation(Validator, {
		{TEXT("1.2.2000"), TEXT("")},
		{TEXT("1..2.2000."), TEXT("")},
		{TEXT("29.2.2000"), TEXT("")},
		{TEXT("31.12.9999"), TEXT("")},
		{TEXT("1.2"), TEXT("not a date")},
		{TEXT("1.2.3.4"), TEXT("not a date")},
		{TEXT("31.2.2000"), TEXT("not a date")},
		{TEXT("29.2.2001"), TEXT("not a date")},
		{TEXT("1.13.2000"), TEXT("not a date")},
		{TEXT("2000.2.1"), TEXT("not a date")},
		{TEXT("1.1.0"), TEXT("not a date")},
		{TEXT("a.b.c"), TEXT("not a date")},
		{TEXT(""), TEXT("not a date")},
	});
}

TEST_F(FTextValidatorTest, AgeIsTheCalendarAgeOnTodaysLocalDate)
{
	struct FAgeCase
	{
		FDateTime Now;
		const TCHAR* BirthDate;
		const TCHAR* ExpectedError;
	};
	// Each pair of dates straddles a limit. Someone born on 1.1.2000 has 17 full years one second
	// before midnight on 31.12.2017 and 18 on the next day. Born on 2.1.1999, they are one day
	// short of 101 on 1.1.2100 and still count as 100.
	const FAgeCase Cases[] = {
		// The 18th birthday and the day before it, late at night.
		{FDateTime(2017, 12, 31, 23, 59, 59), TEXT("1.1.2000"), TEXT("too young")},
		{FDateTime(2018, 1, 1), TEXT("1.1.2000"), TEXT("")},
		{FDateTime(2019, 6, 14), TEXT("15.6.2001"), TEXT("too young")},
		{FDateTime(2019, 6, 15), TEXT("15.6.2001"), TEXT("")},
		// Born on 29 February: the birthday comes on 1 March in other years.
		{FDateTime(2018, 2, 28), TEXT("29.2.2000"), TEXT("too young")},
		{FDateTime(2018, 3, 1), TEXT("29.2.2000"), TEXT("")},
		// Exactly 100 passes; 101 is too old.
		{FDateTime(2100, 1, 1), TEXT("1.1.2000"), TEXT("")},
		{FDateTime(2100, 1, 1), TEXT("2.1.1999"), TEXT("")},
		{FDateTime(2100, 1, 1), TEXT("1.1.1999"), TEXT("too old")},
		// Not a date is not an age.
		{FDateTime(2018, 1, 1), TEXT("1.1"), TEXT("not a date")},
		{FDateTime(2018, 1, 1), TEXT("30.2.2000"), TEXT("not a date")},
	};
	UAgeValidator* Validator = NewAgeValidator();
	for (const FAgeCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Case.Now.ToString()));
		// The clock lives for one pass of the loop and must exist before ValidateText works out
		// the age.
		const FFixedSystemClock Clock(Case.Now);
		ExpectValidation(Validator, {{Case.BirthDate, Case.ExpectedError}});
	}
}

TEST_F(FTextValidatorTest, BirthDateInTheFutureIsTooYoungWhateverTheMinimum)
{
	const FFixedSystemClock Clock(FDateTime(2024, 5, 10, 12, 0, 0));
	UAgeValidator* Validator = NewAgeValidator();
	// With a minimum of 0, someone born today is 0 years old and passes, but tomorrow's date
	// already fails.
	Validator->MinAge = 0;
	ExpectValidation(Validator, {{TEXT("10.5.2024"), TEXT("")}, {TEXT("11.5.2024"), TEXT("too young")}});
	// 1.1.2026 lies less than two years ahead, well within a minimum of -5, so comparing the age
	// with the minimum alone would let it pass. A future date must be refused separately.
	Validator->MinAge = -5;
	ExpectValidation(Validator, {{TEXT("1.1.2026"), TEXT("too young")}});
}

// Against the range 5 to 3 the value 4 breaks both limits; the answer "below" shows which one is
// tested first.
TEST_F(FTextValidatorTest, RangeTestsTheMinimumFirstAndBothEndsAreIncluded)
{
	// The defaults accept only 0.
	ExpectValidation(NewRangeValidator<UNumberInRangeTextValidator>(0, 0), {
		{TEXT("0"), TEXT("")}, {TEXT("-1"), TEXT("below")}, {TEXT("1"), TEXT("above")},
	});
	// These objects bypass the helper, so the zeros are the class's own defaults and tie the table
	// above to them.
	EXPECT_EQ(New<UNumberInRangeTextValidator>()->MinValue, 0);
	EXPECT_EQ(New<UNumberInRangeTextValidator>()->MaxValue, 0);

	// An empty range refuses everything, values under its minimum as too small.
	ExpectValidation(NewRangeValidator<UNumberInRangeTextValidator>(5, 3), {
		{TEXT("2"), TEXT("below")}, {TEXT("4"), TEXT("below")}, {TEXT("5"), TEXT("above")}, {TEXT("9"), TEXT("above")},
	});
}

TEST_F(FTextValidatorTest, NumberInRangeReadsTheIntegerPartAndPassesWhatIsNotNumeric)
{
	// The fraction is cut off, not rounded: 20.9 reads as 20 and passes, 9.99 reads as 9 and is
	// below. 4294967306 is 2^32 + 10, which would wrap to 10 and wrongly pass if the value did not
	// saturate. Text such as "abc" passes, so refusing it takes another validator.
	ExpectValidation(NewRangeValidator<UNumberInRangeTextValidator>(10, 20), {
		{TEXT("10"), TEXT("")},
		{TEXT("+20"), TEXT("")},
		{TEXT("12.7"), TEXT("")},
		{TEXT("20.9"), TEXT("")},
		{TEXT("21"), TEXT("above")},
		{TEXT("9.99"), TEXT("below")},
		// A lone minus sign is numeric and reads as 0.
		{TEXT("-"), TEXT("below")},
		{TEXT("abc"), TEXT("")},
		{TEXT(""), TEXT("")},
		{TEXT(" 15"), TEXT("")},
		// Beyond int32 the value saturates instead of wrapping to the other side.
		{TEXT("99999999999"), TEXT("above")},
		{TEXT("4294967306"), TEXT("above")},
		{TEXT("-99999999999"), TEXT("below")},
	});
}

TEST_F(FTextValidatorTest, TextLengthCountsCharacters)
{
	// Lengths 3 and 8 both pass, as the ends are included. Spaces count like other characters, and
	// the empty text has length 0.
	ExpectValidation(NewRangeValidator<UTextLenghtValidator>(3, 8), {
		{TEXT("ab"), TEXT("below")},
		{TEXT("abc"), TEXT("")},
		{TEXT("   "), TEXT("")},
		{TEXT("J\u00F6rd"), TEXT("")},
		{TEXT("12345678"), TEXT("")},
		{TEXT("123456789"), TEXT("above")},
		{TEXT(""), TEXT("below")},
	});
}

TEST_F(FTextValidatorTest, IsNumberTakesASignDigitsAndOneDot)
{
	UIsNumberValidator* Validator = New<UIsNumberValidator>();
	Validator->ErrorMessage = Message(TEXT("not a number"));
	// No digit is required, as the lone minus sign passes. The empty text fails here, although the
	// number range validator lets it through.
	ExpectValidation(Validator, {
		{TEXT("42"), TEXT("")},
		{TEXT("+3.5"), TEXT("")},
		{TEXT("-"), TEXT("")},
		{TEXT("1e5"), TEXT("not a number")},
		{TEXT("1.2.3"), TEXT("not a number")},
		{TEXT(" 1"), TEXT("not a number")},
		{TEXT(""), TEXT("not a number")},
	});
}

TEST_F(FTextValidatorTest, NotEmptyCountsSpaces)
{
	UNotEmptyTextValidator* Validator = New<UNotEmptyTextValidator>();
	Validator->ErrorMessage = Message(TEXT("empty"));
	// The text is not trimmed: three spaces are content, and just the zero-length text fails.
	ExpectValidation(Validator, {{TEXT("   "), TEXT("")}, {TEXT("x"), TEXT("")}, {TEXT(""), TEXT("empty")}});
}

TEST_F(FTextValidatorTest, RegexFindsAMatchAnywhereAndABadPatternFails)
{
	URegexTextValidator* Validator = New<URegexTextValidator>();
	Validator->ErrorMessage = Message(TEXT("no match"));
	// Without anchors one digit anywhere is enough. The same validator gets new patterns below, so
	// it must not keep using an earlier one.
	Validator->RegexPattern = TEXT("[0-9]");
	ExpectValidation(Validator, {{TEXT("a1b"), TEXT("")}, {TEXT("abc"), TEXT("no match")}, {TEXT(""), TEXT("no match")}});

	// The anchors make the whole text count, so the trailing digit in "Hero1" breaks the match.
	Validator->RegexPattern = TEXT("^[A-Z][a-z]+$");
	ExpectValidation(Validator, {{TEXT("Hero"), TEXT("")}, {TEXT("Hero1"), TEXT("no match")}});

	// The group is never closed, so the pattern is invalid. Even its own text fails, which shows
	// that it is not searched for literally instead.
	Validator->RegexPattern = TEXT("([0-9]");
	ExpectValidation(Validator, {{TEXT("1"), TEXT("no match")}, {TEXT("([0-9]"), TEXT("no match")}});

	// An empty pattern matches everything.
	Validator->RegexPattern = FString();
	ExpectValidation(Validator, {{TEXT("anything"), TEXT("")}, {TEXT(""), TEXT("")}});
}

TEST_F(FTextValidatorTest, RegexThatBacktracksWithoutEndFailsInBoundedTime)
{
	URegexTextValidator* Validator = New<URegexTextValidator>();
	Validator->ErrorMessage = Message(TEXT("no match"));
	// The nested repeats can split 40 letters into groups in 2^39 ways, and the final "!" makes
	// each of them fail, so plain backtracking would practically never finish.
	Validator->RegexPattern = TEXT("^(a+)+$");
	// Kept in a named string because the case below holds just a pointer to its characters.
	const FString Ambiguous = FString::ChrN(40, TEXT('a')) + TEXT("!");

	const auto Start = std::chrono::steady_clock::now();
	ExpectValidation(Validator, {{*Ambiguous, TEXT("no match")}});
	EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count(), 10.0);
}

TEST_F(FTextValidatorTest, ContentValidatorAnswersTheEventAndAnUnansweredOneFailsSilently)
{
	UClass* YesClass = FContentClassBuilder(TEXT("/Game/UI/BP_SayYes"), UTextValidatorBase::StaticClass())
		.Override(TEXT("ReceiveValidateText"), [](UTextValidatorBase*, const FText& InText, FText& OutErrorMessage) {
			if (InText.ToString() == TEXT("yes"))
			{
				// Returns without touching the message, so the caller's marker survives as for the
				// native validators.
				return true;
			}
			OutErrorMessage = FText::FromString(TEXT("say yes"));
			return false;
		})
		.Build();
	UClass* SilentClass = FContentClassBuilder(TEXT("/Game/UI/BP_Silent"), UTextValidatorBase::StaticClass()).Build();
	// Stops the test before NewObject would be given a null class.
	ASSERT_NE(YesClass, nullptr);
	ASSERT_NE(SilentClass, nullptr);

	ExpectValidation(NewObject<UTextValidatorBase>(GetTransientPackage(), YesClass), {{TEXT("yes"), TEXT("")}, {TEXT("no"), TEXT("say yes")}});

	// Called directly because a failure with an empty message cannot be written as a case, where
	// an empty message means a pass.
	UTextValidatorBase* Silent = NewObject<UTextValidatorBase>(GetTransientPackage(), SilentClass);
	FText Error;
	EXPECT_FALSE(Silent->ValidateText(FText::FromString(TEXT("anything")), Error));
	EXPECT_TRUE(Error.IsEmpty());
}

TEST_F(FTextValidatorTest, ValidatorsAreInlineInstancedClassesOfTheModule)
{
	for (const TCHAR* Name : {TEXT("TextValidatorBase"), TEXT("DateTextValidator"), TEXT("AgeValidator"), TEXT("InRangeTextValidator"),
			 TEXT("NumberInRangeTextValidator"), TEXT("TextLenghtValidator"), TEXT("IsNumberValidator"), TEXT("NotEmptyTextValidator"),
			 TEXT("RegexTextValidator")})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Name));
		// Classes are looked up by their script path, without the U prefix, so renaming one or
		// moving it to another module fails here.
		const UClass* Class = FindObject<UClass>(nullptr, *(FString(TEXT("/Script/UIGoodies.")) + Name));
		ASSERT_NE(Class, nullptr);
		EXPECT_TRUE(Class->IsChildOf(UTextValidatorBase::StaticClass()));
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced));
	}
	// The abstract classes cannot be created themselves, yet content classes built on the base
	// can, as the event test does.
	EXPECT_TRUE(UTextValidatorBase::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(UInRangeTextValidator::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(UNumberInRangeTextValidator::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
}

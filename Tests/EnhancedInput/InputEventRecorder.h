#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "InputEventRecorder.generated.h"

#include <string>
#include <vector>

/** Stands in for a pawn or widget that handles input: writes down every handler call, in order. */
UCLASS()
class UInputEventRecorder : public UObject
{
	GENERATED_BODY()

public:
	/** Bound with the label as payload: BindAction(Action, Event, Recorder, &UInputEventRecorder::Record, "Jump"). */
	void Record(const FInputActionValue& Value, const char* Label)
	{
		Calls.emplace_back(Label);
		Values.push_back(Value);
	}

	void RecordWithoutValue(const char* Label) { Calls.emplace_back(Label); }

	UFUNCTION()
	void OnActionDynamic(FInputActionValue ActionValue, float ElapsedTime, float TriggeredTime, const UInputAction* SourceAction)
	{
		Calls.emplace_back("Dynamic");
		Values.push_back(ActionValue);
		LastSourceAction = SourceAction;
		LastElapsedTime = ElapsedTime;
		LastTriggeredTime = TriggeredTime;
	}

	UFUNCTION()
	void OnActionWithoutParameters() { Calls.emplace_back("NoParameters"); }

	UFUNCTION()
	void OnActionWithOtherParameters(int32 Count) { Calls.emplace_back("OtherParameters " + std::to_string(Count)); }

	/** The calls since the last time, joined by spaces: "Started Triggered". */
	std::string TakeCalls()
	{
		std::string Joined;
		for (const std::string& Call : Calls)
		{
			Joined += (Joined.empty() ? "" : " ") + Call;
		}
		Calls.clear();
		return Joined;
	}

	std::vector<std::string> Calls;
	std::vector<FInputActionValue> Values;
	const UInputAction* LastSourceAction = nullptr;
	float LastElapsedTime = 0.0f;
	float LastTriggeredTime = 0.0f;
};

/*
 * Gives the tests a leaf widget that turns pointer handlers into lines of text, so the order of
 * events can be compared with a list of strings. The pointer handlers all go through Record, which
 * appends to a log that several recorders may share. Painting stays out of the log and leaves a
 * count and a layer number instead.
 */
#pragma once

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

/** An item widget that writes every pointer event it gets to a shared log, as "<Name> <Event>", and takes drags. */
class SEventRecorder : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SEventRecorder) : _DesiredSize(FVector2D(20.0, 20.0)) {}
	SLATE_ARGUMENT(FString, Name)
	SLATE_ARGUMENT(FVector2D, DesiredSize)
	SLATE_ARGUMENT(TSharedPtr<TArray<FString>>, Log)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		Name = InArgs._Name;
		Desired = InArgs._DesiredSize;
		Log = InArgs._Log;
	}

	int32 GetPaintCount() const { return PaintCount; }
	int32 GetLastPaintLayer() const { return LastPaintLayer; }

	/* The reply is unhandled, so a press goes on from this preview to the widget under the
	   pointer. */
	FReply OnPreviewMouseButtonDown(const FGeometry&, const FPointerEvent& E) override { return Record(TEXT("Preview ") + E.GetEffectingButton().ToString()); }
	FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent&) override { return Record(TEXT("Down")); }
	FReply OnMouseButtonUp(const FGeometry&, const FPointerEvent&) override { return Record(TEXT("Up")); }
	FReply OnMouseMove(const FGeometry&, const FPointerEvent&) override { return Record(TEXT("Move")); }
	/* Handled, unlike the press, release and move above, which bubble on to the parent. */
	FReply OnMouseButtonDoubleClick(const FGeometry&, const FPointerEvent&) override { return Record(TEXT("DoubleClick"), FReply::Handled()); }
	void OnMouseEnter(const FGeometry&, const FPointerEvent&) override { Record(TEXT("Enter")); }
	void OnMouseLeave(const FPointerEvent&) override { Record(TEXT("Leave")); }
	FReply OnDragDetected(const FGeometry&, const FPointerEvent&) override { return Record(TEXT("DragDetected"), FReply::Handled()); }

protected:
	int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32 LayerId, const FWidgetStyle&, bool) const override
	{
		++PaintCount;
		LastPaintLayer = LayerId;
		return LayerId;
	}
	FVector2D ComputeDesiredSize(float) const override { return Desired; }

private:
	FReply Record(const FString& Event, FReply Reply = FReply::Unhandled())
	{
		/* A recorder made without a log still answers events, but leaves no trace. */
		if (Log)
		{
			Log->Add(Name + TEXT(" ") + Event);
		}
		return Reply;
	}

	FString Name;
	FVector2D Desired;
	TSharedPtr<TArray<FString>> Log;
	mutable int32 PaintCount = 0;
	/* Stays INDEX_NONE until the first paint. */
	mutable int32 LastPaintLayer = INDEX_NONE;
};

#pragma once

#include "CoreMinimal.h"
/** Whether a widget is drawn, takes space and takes pointer hits (itself and its children). */
struct SLATECORE_API EVisibility
{
	static const EVisibility Visible;
	/** Not drawn and takes no space. */
	static const EVisibility Collapsed;
	/** Not drawn but takes its space. */
	static const EVisibility Hidden;
	/** Drawn; neither it nor its children take pointer hits. */
	static const EVisibility HitTestInvisible;
	/** Drawn; its children take pointer hits, it does not. */
	static const EVisibility SelfHitTestInvisible;
	/** A filter accepting every visibility but Collapsed. */
	static const EVisibility All;

	constexpr EVisibility() : Value(VIS_Visible) {}

	bool IsVisible() const { return (Value & VISPRIVATE_Visible) != 0; }
	bool IsHitTestVisible() const { return (Value & VISPRIVATE_SelfHitTestVisible) != 0; }
	bool AreChildrenHitTestVisible() const { return (Value & VISPRIVATE_ChildrenHitTestVisible) != 0; }
	/** Whether a widget of this visibility passes a filter. */
	static bool DoesVisibilityPassFilter(const EVisibility InVisibility, const EVisibility InVisibilityFilter)
	{
		return (InVisibility.Value & InVisibilityFilter.Value) != 0;
	}

	bool operator==(const EVisibility& Other) const { return Value == Other.Value; }
	bool operator!=(const EVisibility& Other) const { return Value != Other.Value; }

	FString ToString() const;

private:
	enum Private : uint8
	{
		VISPRIVATE_Visible = 0x1 << 0,
		VISPRIVATE_Hidden = 0x1 << 1,
		VISPRIVATE_SelfHitTestVisible = 0x1 << 2,
		VISPRIVATE_ChildrenHitTestVisible = 0x1 << 3,
		VIS_Visible = VISPRIVATE_Visible | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_Collapsed = 0,
		VIS_Hidden = VISPRIVATE_Hidden,
		VIS_HitTestInvisible = VISPRIVATE_Visible,
		VIS_SelfHitTestInvisible = VISPRIVATE_Visible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_All = VISPRIVATE_Visible | VISPRIVATE_Hidden | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
	};

	constexpr explicit EVisibility(uint8 InValue) : Value(InValue) {}

	uint8 Value;
};

// Constant-initialised, so widgets made during static initialisation see them.
inline constexpr EVisibility EVisibility::Visible(EVisibility::VIS_Visible);
inline constexpr EVisibility EVisibility::Collapsed(EVisibility::VIS_Collapsed);
inline constexpr EVisibility EVisibility::Hidden(EVisibility::VIS_Hidden);
inline constexpr EVisibility EVisibility::HitTestInvisible(EVisibility::VIS_HitTestInvisible);
inline constexpr EVisibility EVisibility::SelfHitTestInvisible(EVisibility::VIS_SelfHitTestInvisible);
inline constexpr EVisibility EVisibility::All(EVisibility::VIS_All);

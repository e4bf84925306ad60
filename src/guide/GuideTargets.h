#pragma once
// Whether the control a guide step points at can be pressed now: the rule that keeps the guide from holding
// the player over a control that is hidden, disabled or covered by another window.

namespace dl {

class GameUIManager;
struct GuideTarget;

/// The target's window is on show and no other window is drawn over it (the overlay and the editor excepted).
bool targetWindowOpen(const GameUIManager& windows, const GuideTarget& target);
/// Whether a control can be pressed: its window is open as above and the widget exists, is visible and
/// enabled.
bool guideTargetReachable(const GameUIManager& windows, const GuideTarget& target);
/// The first of a target and its alternatives that can be pressed now, or null.
const GuideTarget* reachableTarget(const GameUIManager& windows, const GuideTarget& target);

} // namespace dl

#pragma once
// How a guide element walks its points: straight legs at a steady speed, one pass after another, jumping back
// to the first point to start each pass. One point is a place and no walk.
#include "guide/GuideTables.h"

#include <functional>
#include <memory>

namespace dl {

class Node;

/// The speed a path runs at: the element's, or 150 px a second when it gives none or 0.
double guidePathSpeed(const GuideElement& e);

/// Puts `node` on the element's first point and walks it along the rest: `repeatTimes` passes, 0 for ever.
/// `backToStart` returns it to the first point at the end of every pass, the last one too; `onPass` runs at
/// the start of each pass. Any walk the node was on stops first.
void walkGuidePath(Node& node, const GuideElement& e, bool backToStart = false,
                   const std::function<void()>& onPass = {});
void stopGuidePath(Node& node);

} // namespace dl

#pragma once
// The tweens every window uses for pop-ins, fades and slides. Each first stops whatever the node is running,
// so a node runs one tween at a time: starting another cancels the first, whose callback never runs. Waits
// that are not given are kDefaultDelay.
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <string_view>

namespace dl {

class AssetCache;
class Node;
class TileGrid;

namespace TweenActions {

constexpr double kDefaultDelay = 0.5;

/// Waits, then scales to `scale` in `duration`.
void ScaleTo(Node& node, double duration, float scale, std::function<void()> callback = {},
             double delay = kDefaultDelay);
/// Waits, then overshoots and settles: scale + 0.5, scale - 0.2, scale + 0.05, scale, the first step taking
/// `duration` and the others 0.05 s less; ends exactly at `scale`.
void ScaleToSpringback1(Node& node, double duration, float scale, std::function<void()> callback = {},
                        double delay = kDefaultDelay);
/// From clear: waits, then fades to full opacity in `duration`.
void FadeIn(Node& node, double duration, std::function<void()> callback = {}, double delay = kDefaultDelay);
/// From full opacity: waits, then fades out in `duration`. A missing node does nothing.
void FadeOut(Node* node, double duration, std::function<void()> callback = {}, double delay = kDefaultDelay);
/// Places the node at `from`, waits, then moves it to `to` in `duration`; the callback gets the node.
void MoveTo(Node& node, double duration, double delay, Vec2 from, Vec2 to,
            std::function<void(Node&)> callback = {});

/// A new grid node showing `picture` at `position`, for the caller to attach: after 1 s its tiles shuffle
/// apart (150 by 150, always the same shuffle) while it fades out over `duration`; then it removes itself and
/// calls the callback.
std::shared_ptr<TileGrid> ShuffleTiles(AssetCache& assets, double duration, std::string_view picture,
                                       Vec2 position, std::function<void()> callback = {});

} // namespace TweenActions
} // namespace dl

#pragma once
// Small pieces the heads-up display's files share: its tuning and null-safe widget setters.
#include "engine/scene/Node.h"
#include "engine/widget/WidgetValues.h"

#include <memory>
#include <string>
#include <string_view>

namespace dl::hud {

inline constexpr double kHintInterval = 0.5;
inline constexpr int kMagazinesBought = 10, kMagazinesOnEmpty = 3;
/// The clip below which the ammunition lesson starts, and the clock second at which the grenade lesson goes
/// on.
inline constexpr int kLowClip = 10, kGrenadeLessonSecond = 30;
inline constexpr Color3 kRed{255, 0, 0}, kWhite{255, 255, 255};
inline constexpr std::string_view kButtonSound = "sounds/Button.mp3";

inline void setText(const std::shared_ptr<Node>& node, std::string text) {
    if (node)
        setWidgetText(*node, std::move(text));
}

inline void setPercent(const std::shared_ptr<Node>& node, double percent) {
    if (node)
        setWidgetPercent(*node, percent);
}

inline void setShown(const std::shared_ptr<Node>& node, bool on) {
    if (node)
        node->setVisible(on);
}

} // namespace dl::hud

#pragma once
// Small pieces the heads-up display's files share: its tuning and null-safe widget setters.
#include "engine/scene/Node.h"
#include "engine/widget/WidgetValues.h"

#include <memory>
#include <string>
#include <string_view>

namespace dl::hud {

inline constexpr double kHintInterval = 0.5;
/// The hand that points at the ammunition button when the player fires dry, in stages up to the tenth.
inline constexpr int kLastHandStage = 10;
inline constexpr std::string_view kHandRig = "CUI/Armature/js_cjtx.ExportJson";
/// The fire button is drawn half as large again as its layout, and grows by a fifth while pressed.
inline constexpr float kFireScale = 1.5f, kPressedScale = 1.2f;
inline constexpr int kMagazinesBought = 10, kMagazinesOnEmpty = 3;
/// The reload dial's movement at speed 1, its speed times the weapon's change time, and the shortest change
/// time taken.
inline constexpr double kReloadDialSeconds = 6, kReloadDialRate = 6, kShortestReload = 0.1;

/// The healing crosses: twice their size, 50 below the middle, at the middle and 280 to either side.
inline constexpr float kHealingScale = 2, kHealingDrop = 50, kHealingSpread = 280;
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

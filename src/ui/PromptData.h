#pragma once
// What the prompt box shows: the panel and the texts, pictures and callbacks for it. Either a purchase
// question made from a copy of a prompt-table row, or something obtained (a tank, grenades, a gun) made by
// the caller. Absent fields keep what the layout shows.
#include "platform/Geometry.h"
#include "player/WindowPort.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace dl {

enum class PromptPanel { Avehicle, PromptGold, Weapon };

/// "Image_Avehicle", "Image_PromptGold", "Image_Weapon".
std::string_view panelName(PromptPanel panel);
/// Throws std::invalid_argument on any other name.
PromptPanel parsePanel(std::string_view name);

/// The title picture of the obtained panel.
enum class ObtainedTitle { Vehicle = 1, Item = 2, Weapon = 3 };

struct PromptData {
    struct Picture {
        Vec2 offset{0, 0};
        float scale = 1;
        std::string path; // below "CUI/", without ".png"
    };
    struct Animation {
        Vec2 offset{0, 0};
        float scale = 1;
        std::string file, armature, movement;
    };

    PromptPanel modes = PromptPanel::PromptGold;
    /// The obtained panel's title picture (any other number keeps the layout's), or a purchase's title text.
    std::variant<std::monostate, int, std::string> Title;
    std::optional<std::string> Name;
    std::optional<Picture> Image_Prot;
    std::optional<Animation> Image_Anima;
    std::optional<std::string> Label_Num, PngPath, Image_pay, BitmapLabel_pay;
    std::optional<int> WqID;
    std::function<void()> CallbuttonOK, CallbuttonNo;
    std::optional<int> NotEnoughID;

    static PromptData fromPurchase(PurchasePrompt prompt);
};

} // namespace dl

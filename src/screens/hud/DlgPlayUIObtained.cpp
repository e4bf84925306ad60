// The "obtained" box of a pickup, shown over the display in the prompt box.
#include "screens/hud/DlgPlayUI.h"

#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "ui/GameUIManager.h"
#include "ui/PromptData.h"

namespace dl {

bool DlgPlayUI::showObtained(const ObtainedPrompt& prompt, std::function<void()> confirmed) {
    PromptData box;
    box.modes = PromptPanel::Avehicle;
    box.Title = prompt.title;
    // A gun goes by its name in the gun table, a vehicle by its description; an item brings its own name.
    if (prompt.title == static_cast<int>(ObtainedTitle::Weapon))
        box.Name = services_.data.getGunData(prompt.weaponId).name;
    else if (prompt.title == static_cast<int>(ObtainedTitle::Vehicle))
        box.Name = services_.data.getAvehicleConfig(prompt.weaponId).Description;
    else
        box.Name = prompt.name;
    const Vec2 offset{static_cast<float>(prompt.offset.x), static_cast<float>(prompt.offset.y)};
    const auto scale = static_cast<float>(prompt.scale);
    if (!prompt.picture.empty())
        box.Image_Prot = PromptData::Picture{offset, scale, prompt.picture};
    else if (!prompt.movement.empty())
        box.Image_Anima = PromptData::Animation{offset, scale, "", prompt.armature, prompt.movement};
    box.CallbuttonOK = std::move(confirmed);
    services_.windows->show_window(WindowId::PromptBox, std::move(box));
    return true;
}

} // namespace dl

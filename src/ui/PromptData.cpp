/*
 * Translates between panels and their names, and turns a purchase prompt into prompt box data.
 * panelName holds the names and parsePanel searches through it, so both directions agree.
 */
#include "ui/PromptData.h"

#include <stdexcept>

namespace dl {

std::string_view panelName(PromptPanel panel) {
    switch (panel) {
    case PromptPanel::Avehicle:
        return "Image_Avehicle";
    case PromptPanel::PromptGold:
        return "Image_PromptGold";
    case PromptPanel::Weapon:
        return "Image_Weapon";
    }
    return "";
}

PromptPanel parsePanel(std::string_view name) {
    // A new panel has to be added here as well as to the switch, or its name will be rejected.
    for (PromptPanel p : {PromptPanel::Avehicle, PromptPanel::PromptGold, PromptPanel::Weapon})
        if (panelName(p) == name)
            return p;
    throw std::invalid_argument("prompt box: no panel \"" + std::string(name) + "\"");
}

PromptData PromptData::fromPurchase(PurchasePrompt prompt) {
    // Refers into the by-value parameter: the texts are copied from it, and moving the callbacks
    // out leaves the row intact.
    const PromptRecord& row = prompt.row;
    PromptData d;
    d.modes = parsePanel(row.modes);
    d.Title = row.Title;
    d.Label_Num = row.Label_Num;
    d.PngPath = row.PngPath;
    d.Image_pay = row.Image_pay;
    d.BitmapLabel_pay = row.BitmapLabel_pay;
    d.NotEnoughID = row.NotEnoughID;
    d.CallbuttonOK = std::move(prompt.CallbuttonOK);
    d.CallbuttonNo = std::move(prompt.CallbuttonNo);
    return d;
}

} // namespace dl

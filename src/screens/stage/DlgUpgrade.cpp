/*
 * Pays out level rewards when the pop-up opens and decides on closing whether a weapon reveal
 * follows. show() grants the rewards and first notes in gunLock_ the level the player's copy of
 * the unlocked gun had; setButton() goes by that note, as the profile already contains the grant
 * by then. The payout does not depend on the button being pressed.
 */
#include "screens/stage/DlgUpgrade.h"

#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "screens/armoury/DlgWeapon.h"
#include "screens/stage/DlgWQPrompt.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

namespace dl {

DlgUpgrade::DlgUpgrade(WindowServices& services)
    : DlgEffectsbase(services, WindowId::LevelUp),
      row_(services.engine, services.data, {"Image", "BitmapLabel", ""}) {
    reset();
}

void DlgUpgrade::reset() {
    DlgEffectsbase::reset();
    setBackdropAlpha(150);
    data_ = {};
    gunLock_.reset();
}

void DlgUpgrade::create() {
    DlgEffectsbase::create();
    std::array<std::shared_ptr<Node>, RewardRow::kNodes> nodes;
    for (int i = 1; i <= RewardRow::kNodes; ++i)
        nodes[static_cast<size_t>(i - 1)] = seekNode(fmt::format("Image_Node{}", i));
    row_.setNodes(nodes);
    createAnimation({{"Animation_guang", "Image_Animation", "js_cjtx_1", "cg", 2}});
    if (auto button = seek<Widget>("Button"))
        UIButton::create(button, "Button", [this] { setButton(); });
}

// Guns pair up as an odd base id and the even id after it. Gun 3 gives false once gun 4 has a
// level above 0; gun 4 gives true in any case.
bool DlgUpgrade::Compare_Gun(int gun) const {
    const bool base = gun % 2 == 1;
    return !(base && services_.props->slot("Table_Gunlevel", gun + 1) > 0);
}

void DlgUpgrade::show() {
    DlgEffectsbase::show();
    data_ = dataAs<LevelUpData>() ? *dataAs<LevelUpData>() : LevelUpData{};
    playSound("sounds/LevelUp.mp3");
    auto glow = seekNode("Image_Animation");
    if (glow)
        glow->setVisible(false);
    if (auto label = seekNode("Label_level"))
        setWidgetText(*label, fmt::format("LV.{}", data_.level));

    const DataManager& data = services_.data;
    PropManager& props = *services_.props;
    const auto& levels = data.getAllPlaylevel();
    auto grant = [&](int level) {
        // A level without a table row grants nothing and leaves gunLock_ alone. Otherwise each
        // level overwrites it, so the last one granted decides.
        const auto it = levels.find(level);
        if (it == levels.end())
            return;
        // What the level's own reward grants must not count as already owned.
        gunLock_ = it->second.unlockGun > 0 ? props.slot("Table_Gunlevel", it->second.unlockGun) : 0;
        props.AddProp_ALLList(it->second.levelReward);
    };
    // Going from 3 to 5 grants the rewards of 4 and 5, while the row below shows only that of 5.
    // When level is not above lastlevel, the reward of level alone is granted.
    if (data_.level > data_.lastlevel)
        for (int level = data_.lastlevel + 1; level <= data_.level; ++level)
            grant(level);
    else
        grant(data_.level);
    services_.play->init();

    row_.clear();
    if (const auto it = levels.find(data_.level); it != levels.end())
        for (const PropItem& item : it->second.levelReward)
            if (RewardRow::shown(item.prop))
                row_.add(item, item.amount);
    row_.place(false);
    if (auto panel = seekNode("Image_Upgrade"))
        OpenUI(*panel, [glow] {
            if (glow)
                glow->setVisible(true);
        });
}

void DlgUpgrade::setButton() {
    playSound("sounds/Button.mp3");
    auto panel = seekNode("Image_Upgrade");
    CloseUI(*panel, [this] {
        services_.windows->hide_window(WindowId::LevelUp);
        const auto& levels = services_.data.getAllPlaylevel();
        const auto it = levels.find(data_.level);
        const int gun = it == levels.end() ? 0 : it->second.unlockGun;
        // The reveal needs an unlocked gun whose level was 0 before the grant. An unset gunLock_
        // counts as 1, so nothing is revealed if nothing was granted.
        if (gun <= 0 || !Compare_Gun(gun) || gunLock_.value_or(1) != 0)
            return;
        // The continuation, the window manager and the gun are copied, so the reveal's button does
        // not rely on data_, which reset() clears.
        auto call = data_.call;
        GameUIManager* windows = services_.windows;
        services_.windows->show_window(WindowId::WeaponReveal,
                                       WeaponRevealData{gun, [call, windows, gun] {
                                                            if (call)
                                                                call();
                                                            windows->show_window(WindowId::Armoury,
                                                                                 ArmouryData{gun});
                                                        }});
    });
}

} // namespace dl

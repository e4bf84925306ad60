// The display's reloading, ammunition buying, grenades and medkits.
#include "screens/hud/DlgPlayUI.h"
#include "screens/hud/HudWidgets.h"

#include "battle/Battle.h"
#include "core/Audio.h"
#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/General.h"
#include "player/LogServerManager.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

#include <algorithm>

namespace dl {

using namespace hud;

// The price covers ten packs: at 30 a pack it is 300. Without a weapon it is 0.
double DlgPlayUI::ammunitionPrice() const {
    const Hero* weapon = const_cast<Battle&>(battle_).controller().get_hero();
    return weapon ? services_.data.getGunData(weapon->ID).bulletPackDollar * 10 : 0;
}

bool DlgPlayUI::sellsMagazines() const {
    // A tank, a vehicle or a picked-up gun takes no magazines, so nothing is sold for it.
    const Hero* weapon = const_cast<Battle&>(battle_).controller().get_hero();
    return weapon && !weapon->isTank() && weapon->saveID == 0;
}

void DlgPlayUI::startReload(std::function<void(bool)>) {
    // A shot that empties the clip reloads through the reload button's own action, lesson step and all.
    reload();
}

// Opens a reload that finishReload closes: Change_Bullet(false) now and Change_Bullet(true) at the
// end. In between, reloading_ makes reload() return early and the button is disabled.
void DlgPlayUI::runReload() {
    Hero* weapon = battle_.controller().get_hero();
    reloading_ = true;
    reload_->btn().setEnabled(false);
    // The dial plays at six over the weapon's change time and its movement lasts six seconds at speed 1: the
    // reload takes the change time.
    const double change = std::max(kShortestReload, weapon ? weapon->bulletPackChangeTime : 0.0);
    // A change time of 2 seconds gives speed 3, and six seconds of movement at that speed last 2.
    // kShortestReload replaces a shorter time, including the 0 used when there is no weapon.
    const double speed = kReloadDialRate / change;
    if (reloadFx_) {
        reloadFx_->setVisible(true);
        reloadFx_->animation().setSpeedScale(speed);
        reloadFx_->animation().play("reload");
    } else {
        // Without the dial there is no movement to end the reload, so a delay of the same length
        // calls finishReload.
        reload_->btn().runAction(
            act::sequence(act::delay(kReloadDialSeconds / speed), act::call([this] { finishReload(); })));
    }
    battle_.controller().weapons().Change_Bullet(false);
}

void DlgPlayUI::finishReload() {
    reloading_ = false;
    reload_->btn().setEnabled(true);
    battle_.controller().weapons().Change_Bullet(true);
}

void DlgPlayUI::reload() {
    if (reloading_)
        return;
    auto& controller = battle_.controller();
    Hero* weapon = controller.get_hero();
    if (!weapon)
        return;
    // Magazines are bought here only when clip and reserve are both known to be 0; otherwise the
    // reload goes straight on.
    if (buttleNum_ == 0 && buttleTotalNum_ == 0) {
        const double rest = services_.props->number("Label_Money") - ammunitionPrice();
        // Gold equal to the price leaves 0 and still buys. Below that the game pauses for the
        // prompt and goes on whatever the answer; the reload itself is not resumed.
        if (rest < 0) {
            controller.gamePuse();
            services_.general->SetPrompt(1, [this, &controller](Result, std::optional<double>) {
                services_.play->init();
                services_.bus.send("PLAYupdate", WindowId::Hud, std::string());
                controller.gameContinue();
            });
            return;
        }
        // Magazines reach only the loadout gun: with a picked-up weapon in hand nothing is bought.
        if (weapon->saveID != 0)
            return;
        controller.weapons().Add_Bullet(kMagazinesOnEmpty);
        services_.props->SaveProp_str("Label_Money", rest);
    }
    guideEvent(1, 2, 3);
    runReload();
}

void DlgPlayUI::buyAmmunition() {
    auto& controller = battle_.controller();
    if (!sellsMagazines())
        return;
    const double price = ammunitionPrice();
    const double rest = services_.props->number("Label_Money") - price;
    // Shared by both ways of paying, directly or after the prompt. An empty clip is reloaded at
    // once with the new magazines.
    auto complete = [this, price, &controller] {
        controller.weapons().Add_Bullet(kMagazinesBought);
        if (buttleNum_ == 0)
            reload();
        setBlink(false);
        showSpentGold(price);
        stopHand();
    };
    if (rest < 0) {
        controller.gamePuse();
        services_.general->SetPromptEx(
            Currency::Gold, price, [this, price, complete, &controller](Result r, std::optional<double>) {
                // The game continues before the answer is looked at, so a declined prompt cannot
                // leave it paused.
                controller.gameContinue();
                if (r != Result::Done)
                    return;
                // The gold is read again because the prompt may have changed it, and rest is
                // negative here: 100 gold against a price of 300 made it -200.
                services_.props->SaveProp_str("Label_Money", services_.props->number("Label_Money") - price);
                complete();
            });
        return;
    }
    complete();
    guideEvent(1, 2, 2);
    playSound("sounds/FightButtle.mp3");
    services_.props->SaveProp_str("Label_Money", rest);
}

void DlgPlayUI::throwGrenade() {
    auto& controller = battle_.controller();
    // Only a known count of 0 opens the prompt; an unknown count goes on to the throw.
    if (boom_ == 0) {
        controller.gamePuse();
        services_.general->SetPromptExx(11, [this, &controller](Result r, std::optional<double> n) {
            controller.gameContinue();
            if (r != Result::Done || !n)
                return;
            // An answer of 4 sets the count to 5, and it is handed to the combat before boom() is
            // called there.
            boom_ = static_cast<int>(*n) + 1;
            controller.combat().setboom(*boom_);
            controller.combat().boom();
        });
        return;
    }
    // Taken before the throw, so the log gets the count held beforehand, or 0 if it was unknown.
    const int before = boom_.value_or(0);
    controller.combat().boom();
    // Both go out: only the one that follows the grenade lesson's last step is taken.
    guideEvent(1, 3, 7);
    guideEvent(1, 3, 9);
    if (eventLog_)
        eventLog_->addSlotLog(LogSlot::GrenadeThrown, before);
}

void DlgPlayUI::takeMedkit() {
    auto& controller = battle_.controller();
    // Used both for a medkit in stock and for one just obtained through the prompt, where the new
    // count must reach the combat first.
    auto heal = [this, &controller] {
        controller.combat().addFubenHP();
        showHealing();
        playSound("sounds/FightHP.mp3");
    };
    if (medical_ == 0) {
        controller.gamePuse();
        services_.general->SetPromptExx(12, [this, heal, &controller](Result r, std::optional<double> n) {
            controller.gameContinue();
            if (r != Result::Done || !n)
                return;
            medical_ = static_cast<int>(*n) + 1;
            controller.combat().setCharge(*medical_);
            heal();
        });
        return;
    }
    const int before = medical_.value_or(0);
    heal();
    // A medkit re-arms the empty-count hints and keeps the life hints from timing out.
    grenadeHint_.lowSign2 = medkitHint_.lowSign2 = true;
    grenadeHint_.emptySign2 = medkitHint_.emptySign2 = false;
    if (eventLog_)
        eventLog_->addSlotLog(LogSlot::MedkitUsed, before);
}

// A hand already on show is left alone, so repeated calls do not restart its movement.
void DlgPlayUI::playHand() {
    if (!hand_ || hand_->visible())
        return;
    hand_->setVisible(true);
    hand_->animation().play("an_n");
}

void DlgPlayUI::stopHand() {
    if (!hand_)
        return;
    hand_->animation().stop();
    hand_->setVisible(false);
}

// Places two particle systems at each of three spots, six in all, around the middle of the screen.
// Without the panel the armature effect is skipped too.
void DlgPlayUI::showHealing() {
    auto panel = need("Panel");
    if (!panel)
        return;
    auto& particles = services_.engine.service<ParticleFactory>();
    for (const float dx : {0.f, -kHealingSpread, kHealingSpread})
        for (const char* file : {"CUI/Armature/zhiliao_lizi_1.plist", "CUI/Armature/zhiliao_lizi_2.plist"}) {
            auto crosses = particles.create(file);
            crosses->setScale(kHealingScale);
            crosses->setPosition(Engine::kDesignSize.width / 2 + dx,
                                 Engine::kDesignSize.height / 2 - kHealingDrop);
            // Each system leaves the panel when it is finished, otherwise every heal would add six
            // more children.
            crosses->setRemoveWhenDone(true);
            panel->addChild(crosses);
        }
    playEffect(shakeFx_, "zliao");
}

void DlgPlayUI::showSpentGold(double amount) {
    if (!frameMoney_)
        return;
    setText(labelSubGold_, fmt::format("-{}", displayText(amount)));
    frameMoney_->setVisible(true);
    // The slide ends ten units lower, at 508, so the frame is put back to 518 each time; without
    // this it would sink further with every purchase.
    frameMoney_->setPosition(1005, 518);
    frameMoney_->runAction(act::sequence(act::moveBy(0.2, {0, -10}), act::hide()));
}

} // namespace dl

// The display's hints and warnings: blinking buttons, the low-life and empty-count hints.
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
#include "engine/widget/Lookup.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/General.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

#include <algorithm>

namespace dl {

using namespace hud;

// Each round lasts one second and ends faded out, so the node is left transparent after the last
// one. A new call drops the rounds still to come and starts over.
void DlgPlayUI::flash(const std::shared_ptr<Node>& node, int times) {
    if (!node)
        return;
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(act::repeat(act::sequence(act::fadeIn(0.5), act::fadeOut(0.5)), times));
}

void DlgPlayUI::TestWaring() {
    flash(warning_, 3);
}

// hintTick asks for the same state on tick after tick; returning when nothing changes lets the
// pulse run on instead of restarting.
void DlgPlayUI::setBlink(bool on) {
    if (!buttle_ || blinking_ == on)
        return;
    blinking_ = on;
    buttle_->stopAllActions();
    if (on) {
        buttle_->setColor(kRed);
        buttle_->runAction(act::forever(act::sequence(act::scaleTo(0.5, 0.9f), act::scaleTo(0.5, 1.05f))));
    } else {
        buttle_->setColor(kWhite);
        // The stopped pulse can leave any size between 0.9 and 1.05, so the resting size is set
        // outright.
        buttle_->setScale(0.9f);
    }
}

void DlgPlayUI::playHint(Hint& hint, bool on) {
    if (!hint.fx)
        return;
    if (on) {
        playEffect(hint.fx, "lei_1");
        return;
    }
    hint.fx->animation().stop();
    hint.fx->setVisible(false);
}

// lowSign is true while the hint is armed and false once it was raised for the current stay in the
// range, so it starts once per entry.
void DlgPlayUI::lifeHint(Hint& hint, bool trigger) {
    if (trigger && hint.lowSign) {
        hint.lowSign = hint.lowSign2 = false;
        playHint(hint, true);
    } else if (!trigger && !hint.lowSign) {
        // Only once life has left the range: read as a plain "otherwise" this would stop and restart the
        // hint on every tick.
        hint.lowSign = true;
        playHint(hint, false);
    }
}

// Hides the hint on the tenth counted tick. lowSign stays false, so it does not return until life
// has left the range and come back.
void DlgPlayUI::lifeHintTimeout(Hint& hint) {
    if (!hint.lowSign && !hint.lowSign2 && ++hint.lowTime >= 10) {
        playHint(hint, false);
        hint.lowSign2 = true;
        hint.lowTime = 0;
    }
}

// An unknown count matches neither branch and leaves the state alone. A count of 0 raises the hint
// once; after ten ticks it is hidden although the count is still 0.
void DlgPlayUI::emptyHint(Hint& hint, std::optional<int> count) {
    if (count == 0 && !hint.emptySign) {
        hint.emptySign = true;
        playHint(hint, true);
        hint.emptySign2 = false;
    } else if (count && *count != 0 && hint.emptySign) {
        hint.emptySign = false;
        playHint(hint, false);
    }
    if (hint.emptySign && !hint.emptySign2 && ++hint.emptyTime >= 10) {
        playHint(hint, false);
        hint.emptySign2 = true;
        hint.emptyTime = 0;
    }
}

void DlgPlayUI::hintTick() {
    // With no readable bar, life counts as 100, which starts no life hint and no low-life sound.
    const double life = barLife_ ? widgetPercent(*barLife_).value_or(100) : 100;
    lifeHint(grenadeHint_, life < 50);
    emptyHint(grenadeHint_, boom_);
    lifeHintTimeout(grenadeHint_);
    if (services_.audio) {
        // Life of exactly 50 neither starts nor stops the sound. A start that yields no handle
        // leaves lowLife_ empty, so the next tick tries again.
        if (!lowLife_ && life > 0 && life < 50) {
            if (SoundHandle h = services_.audio->playSound("sounds/lessblood.mp3", true))
                lowLife_ = h;
        } else if (lowLife_ && (life > 50 || life == 0)) {
            stopLowLifeSound();
        }
    }
    lifeHint(medkitHint_, life > 50 && life < 100);
    lifeHintTimeout(medkitHint_);
    emptyHint(medkitHint_, medical_);
    Hero* weapon = battle_.controller().get_hero();
    // A tank with no ammunition does not start the blinking, and an unknown total changes nothing.
    const bool tank = weapon && weapon->isTank();
    if (buttleTotalNum_ == 0 && !tank)
        setBlink(true);
    else if (buttleTotalNum_ && *buttleTotalNum_ != 0)
        setBlink(false);
}

void DlgPlayUI::stopLowLifeSound() {
    if (lowLife_ && services_.audio)
        services_.audio->stopSound(*lowLife_);
    lowLife_.reset();
}

} // namespace dl

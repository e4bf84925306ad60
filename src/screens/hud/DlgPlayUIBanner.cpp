// The display's end of a stage: the victory banner played by its armature, the defeat text typed in
// character by character, and the events the player log keeps about how the stage went.
#include "screens/hud/DlgPlayUI.h"
#include "screens/hud/HudWidgets.h"

#include "battle/Battle.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "player/LogServerManager.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"

namespace dl {

using namespace hud;

namespace {

/// Gold and diamonds are logged after wins up to this stage, the stages' modes up to the second one.
constexpr int kLastMoneyLogStage = 10, kLastModesLogStage = 30;
constexpr int kModesLogLead = 5;
/// Each defeat character flies in from ten times its size, starting this long after the one before it.
constexpr double kTypeStep = 0.3, kTypeGrow = 0.3, kTypeHoldPerChar = 0.5, kBannerFade = 1;
constexpr float kTypeStartScale = 10;
/// The defeat ribbon unrolls from a tenth of its width.
constexpr double kRibbonOpen = 0.15;
constexpr float kRibbonOpenFrom = 0.1f;

} // namespace

int DlgPlayUI::typedTextLength() const {
    return static_cast<int>(utf8Length(defeatText_));
}

void DlgPlayUI::SuccessShow(std::function<void()> done, int result) {
    stageOver_ = true;
    stopLowLifeSound();
    hintTimer_.stop();
    if (!panelBanner_ || !isBeShowing()) {
        done();
        return;
    }
    panelBanner_->setVisible(true);
    setShown(defeatRibbon_, false);
    setShown(defeatLabel_, false);
    auto finish = [this, done] {
        panelBanner_->setVisible(false);
        done();
    };
    if (result == 1) {
        playVictory(finish);
        logVictory();
    } else {
        typeDefeat(finish);
        if (eventLog_)
            eventLog_->addSlotLog(LogSlot::StageLost, battle_.controller().fubenID);
    }
}

void DlgPlayUI::playVictory(std::function<void()> finish) {
    if (!services_.engine.assets().exists(std::string(kHandRig))) {
        finish();
        return;
    }
    if (victory_)
        victory_->removeFromParent();
    auto& rigs = services_.engine.service<ArmatureCache>();
    rigs.load(std::string(kHandRig));
    victory_ = rigs.create("js_cjtx");
    victory_->setName("Armature_Victory");
    victory_->setCascadesOpacity(true);
    victory_->setPosition(Engine::kDesignSize.width / 2, Engine::kDesignSize.height / 2);
    panelBanner_->addChild(victory_);
    victory_->animation().play("rwcg1");
    // The banner holds until its own movement says it is done, then fades away with the panel.
    std::weak_ptr<Armature> weak = victory_;
    victory_->animation().setFrameEventCallFunc([weak, finish](Bone*, const std::string& event, int, int) {
        auto banner = weak.lock();
        if (!banner || event != "end")
            return;
        banner->setOpacity(255);
        banner->runAction(act::sequence(act::fadeOut(kBannerFade), act::call(finish)));
    });
}

void DlgPlayUI::logVictory() {
    if (!eventLog_)
        return;
    const auto& checkpoint = services_.play->Temporary_Checkpoint();
    const int stage = checkpoint.empty() ? 0 : static_cast<int>(checkpoint[0]);
    if (stage <= kLastMoneyLogStage) {
        eventLog_->addSlotLog(LogSlot::EarlyWinGold, services_.props->number("Label_Money"));
        eventLog_->addSlotLog(LogSlot::EarlyWinDiamonds, services_.props->number("Label_SpecialMoney"));
    }
    if (stage <= kLastModesLogStage) {
        const ProfileList& modes = services_.props->list("Table_CheckpointMode");
        eventLog_->addSlotLog(
            LogSlot::StageModes,
            LogServerManager::digitNumber(kModesLogLead, modes ? *modes : std::vector<double>{}));
    }
}

void DlgPlayUI::typeDefeat(std::function<void()> finish) {
    auto label = std::dynamic_pointer_cast<Label>(defeatLabel_);
    if (!label) {
        finish();
        return;
    }
    if (defeatRibbon_) {
        defeatRibbon_->stopAllActions();
        defeatRibbon_->setVisible(true);
        defeatRibbon_->setOpacity(255);
        defeatRibbon_->setScale(kRibbonOpenFrom, 1);
        defeatRibbon_->runAction(act::scaleTo(kRibbonOpen, 1.f));
    }
    label->setVisible(true);
    label->setOpacity(255);
    label->setCascadesOpacity(true);
    label->stopAllActions();
    label->removeAllChildren();
    // The label draws nothing itself: each character is a label of its own, laid where the text puts it, so
    // that it can grow and fade alone.
    label->setString(defeatText_);
    const TextLayout layout = label->layout();
    const Size box = label->contentSize();
    const float lineWidth = layout.lineWidths.empty() ? 0 : layout.lineWidths.front();
    const float left = label->alignment() == TextAlign::Center  ? (box.width - lineWidth) / 2
                       : label->alignment() == TextAlign::Right ? box.width - lineWidth
                                                                : 0;
    const float lineHeight = layout.lineCount() > 0 ? box.height / layout.lineCount() : box.height;
    // The label itself is left empty; the characters keep the places the whole text gave them.
    label->setString(std::string());
    const Size emptyBox = label->contentSize();
    const Vec2 shift{(box.width - emptyBox.width) * label->anchor().x,
                     (box.height - emptyBox.height) * label->anchor().y};
    const std::u32string chars = decodeUtf8(defeatText_);
    int shown = 0;
    for (std::size_t i = 0; i < layout.chars.size() && i < chars.size(); ++i) {
        const LaidChar& c = layout.chars[i];
        if (!c.shown)
            continue;
        auto letter = Label::create(label->font(), encodeUtf8(std::u32string(1, chars[i])));
        letter->setAnchor({0.5f, 0.5f});
        letter->setPosition(left + c.x + c.advance / 2 - shift.x,
                            box.height - (c.line + 0.5f) * lineHeight - shift.y);
        letter->setScale(kTypeStartScale);
        letter->setOpacity(0);
        letter->runAction(act::sequence(act::delay(shown * kTypeStep),
                                        act::spawn(act::scaleTo(kTypeGrow, 1.f), act::fadeIn(kTypeGrow))));
        label->addChild(letter);
        ++shown;
    }
    // The ribbon goes with its text.
    const double hold = typedTextLength() * kTypeHoldPerChar;
    if (defeatRibbon_ && defeatRibbon_.get() == label->parent())
        defeatRibbon_->runAction(act::sequence(act::delay(hold), act::fadeOut(kBannerFade)));
    label->runAction(act::sequence(act::delay(hold), act::fadeOut(kBannerFade), act::call(finish)));
}

} // namespace dl

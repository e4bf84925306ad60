/*
 * Runs the calendar off two profile counters: `int_DailyLogin` picks the row that is paid, and
 * `Table_DailyLogin` counts the tiles stamped in the current week. show() advances the first and
 * has UpdateLoginData() bring both into range and save them; claim() then reads them back from the
 * profile, so it relies on that pass having run. A claim pays and saves before its stamp
 * animation, whose last step starts the reveal, and onContinue() answers only once that reveal has
 * finished.
 */
#include "screens/rewards/DlgDailyLogin.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Log.h"
#include "player/LogServerManager.h"
#include "player/PropManager.h"
#include "screens/rewards/RewardItems.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <cmath>
#include <fmt/format.h>

namespace dl {

namespace {
constexpr int kRows = 14;
constexpr Color3 kClaimedTint{125, 125, 125};
constexpr Color3 kWhite{255, 255, 255};
constexpr double kPop = 0.3;

// Yields null when the node is null or is not a Widget, so callers that dereference the result
// need the layout's named node to be a widget.
std::shared_ptr<Widget> asWidget(const std::shared_ptr<Node>& node) {
    return std::dynamic_pointer_cast<Widget>(node);
}
} // namespace

DlgDailyLogin::DlgDailyLogin(WindowServices& services, const ScreenServices& screens)
    : Dlgbase(services, WindowId::DailyLogin), screens_(screens), reveal_(services.engine, screens.timers) {
    reset();
}

// The constructor calls this itself, since a virtual call made in the base constructor would not
// reach this override.
void DlgDailyLogin::reset() {
    setBackdropAlpha(100);
    panel_ = reveal01_ = claimButton_ = tip_ = tipText_ = name_ = show_ = nullptr;
    tiles_ = {};
    stamps_ = {};
    week_ = 0;
    claimed_ = continued_ = false;
}

void DlgDailyLogin::create() {
    Dlgbase::create();
    panel_ = seekNode("Panel");
    reveal01_ = seekNode("Panel_01");
    claimButton_ = seekNode("Button_GetReward");
    tip_ = seekNode("Image_Tip");
    tipText_ = seekNode("Lable_RewardInfo");
    tip_->setCascadesOpacity(true);
    tip_->setCascadesColor(true);
    for (int i = 0; i < kTiles; ++i) {
        const std::string n = std::to_string(i + 1);
        tiles_[i] = seekNode("Image_Day" + n);
        stamps_[i] = seekNode("Image_Rewarded" + n);
        // The grey set on a claimed tile has to reach the picture and the label inside it.
        tiles_[i]->setCascadesColor(true);
        UIButton::create(asWidget(tiles_[i]), "Image_Day" + n, [this, i] { showTip(i + 1); });
    }
    UIButton::create(asWidget(claimButton_), "Button_GetReward", [this] { claim(); });

    // The reveal panel's nodes and the armatures it plays.
    name_ = seekNode("Label_Name", reveal01_.get());
    show_ = seekNode("Image_Show", reveal01_.get());
    auto button = seekNode("Button_Continue", reveal01_.get());
    reveal_.create({reveal01_,
                    seekNode("Image_Head1", reveal01_.get()),
                    name_,
                    seekNode("Label_continue", reveal01_.get()),
                    show_,
                    button,
                    {}},
                   {{568, 320}, {568, 320}}, [this](const std::string& file) { playSound(file); });
    UIButton::create(asWidget(button), "Button_Continue", [this] { onContinue(); });

    // A glow behind the seventh day for as long as the window lives.
    auto& cache = services_.engine.service<ArmatureCache>();
    if (auto glow = cache.create("js_cjtx_1")) {
        glow->setScale(0.7f);
        glow->setPosition(tiles_[kTiles - 1]->position());
        glow->animation().play("dz");
        // The glow is the tile's sibling, one z step lower: the tile draws over it, and the tile's
        // claimed tint does not colour it.
        tiles_[kTiles - 1]->parent()->addChild(glow, tiles_[kTiles - 1]->localZ() - 1);
    }
}

void DlgDailyLogin::show() {
    auto& props = *services_.props;
    // Returning before the counter moves keeps a second visit on the same day from skipping a row.
    if (props.number("int_DailyLogin_Get") == 1) {
        callBack();
        return;
    }
    Dlgbase::show();
    claimed_ = continued_ = false;
    asWidget(claimButton_)->setEnabled(true);
    reveal01_->setVisible(false);
    tip_->setVisible(false);
    // showTip() disables the tiles until its animation ends, so a new showing enables them again.
    setTipButton(true);
    // A pop left unfinished would go on moving the panel against the new one, which grows from a
    // hundredth of its size at {568, 320} to full size at {0, 0}.
    panel_->stopAllActions();
    panel_->setScale(0.01f);
    panel_->setPosition({568, 320});
    view()->setVisible(true);
    panel_->runAction(act::spawn(act::moveTo(kPop, {0, 0}), act::scaleTo(kPop, 1)));
    // This saves the raw step, which may leave the calendar: 14 becomes 15, and UpdateLoginData()
    // turns that into row 8.
    props.SaveProp_str("int_DailyLogin", props.number("int_DailyLogin") + 1);
    UpdateLoginData();
}

void DlgDailyLogin::UpdateLoginData() {
    auto& props = *services_.props;
    // Worked values for the wrap below: 15 gives 8 + (7 mod 7) = 8, 16 gives 9, 21 gives 14 and 22
    // gives 8 again.
    double n = std::floor(props.number("int_DailyLogin"));
    double c = std::floor(props.number("Table_DailyLogin"));
    // Past the last row the second week comes round again. A counter no showing could leave (a damaged
    // save) is brought back onto the calendar the same way, or to its start.
    if (n > kRows)
        n = kTiles + 1 + std::fmod(n - kTiles - 1, kTiles);
    // The negated test also catches NaN, for which `n >= 1` is false. An infinite counter ends
    // here too, because fmod turns it into NaN.
    if (!(n >= 1))
        n = 1;
    // Rows 1 to 7 give week 0 and rows 8 to 14 give week 1. showTip() reads the same value to find
    // a tile's row.
    week_ = static_cast<int>(std::floor((n - 1) / kTiles));
    // Seven stamps mean a finished week, so the next showing starts with none. With stray values
    // and NaN also sent to 0, the count is left at 0 to 6, and claim() can always stamp tile c +
    // 1.
    if (c == kTiles || !(c >= 0 && c <= kTiles))
        c = 0;
    for (int i = 1; i <= kTiles; ++i) {
        const LoginDayRecord& row = services_.data.getEveryDayConfig(i + kTiles * week_);
        auto tile = tiles_[i - 1];
        const std::string amount =
            row.type != 1 || row.item.empty() ? "x1" : fmt::format("x{}", row.item.front().amount);
        setWidgetText(*seekNode("Label_Num", tile.get()), amount);
        if (auto image = seek<ImageView>("Image_Reward1", tile.get()))
            image->setPicture(services_.engine.assets(), picture(row));
        const bool stamped = i <= c;
        stamps_[i - 1]->setVisible(stamped);
        // claim() animates this scale, so drawing puts it back to normal size.
        stamps_[i - 1]->setScale(1);
        tile->setColor(stamped ? kClaimedTint : kWhite);
    }
    // Saved after correction because claim() takes both numbers from the profile.
    props.SaveProp_str("Table_DailyLogin", c);
    props.SaveProp_str("int_DailyLogin", n);
    if (screens_.eventLog)
        screens_.eventLog->addSlotLog(LogSlot::DailyLogin, props.number("DailyLoginDays"));
}

// Types 2 and 3 have fixed package art. Any other row shows its first item, and a row without
// items gives an empty path.
std::string DlgDailyLogin::picture(const LoginDayRecord& row) const {
    if (row.type == 2)
        return "CUI/NewUI/DailyLogin/Package_1.png";
    if (row.type == 3)
        return "CUI/NewUI/DailyLogin/Package_2.png";
    return row.item.empty() ? std::string() : rewardItemPicture(services_.data, row.item.front());
}

void DlgDailyLogin::claim() {
    // One claim a showing, however fast the taps come.
    if (claimed_)
        return;
    claimed_ = true;
    asWidget(claimButton_)->setEnabled(false);
    auto& props = *services_.props;
    const int r = static_cast<int>(props.number("int_DailyLogin"));
    const LoginDayRecord& row = services_.data.getEveryDayConfig(r);
    // The type doubles as the number of items to pay, capped by what the row holds: type 2 with
    // three items pays the first two, type 3 with two items pays both.
    const std::size_t granted = std::min<std::size_t>(static_cast<std::size_t>(row.type), row.item.size());
    for (std::size_t i = 0; i < granted; ++i)
        grantRewardItem(props, row.item[i]);
    // The tile to stamp follows the claim count, while the row paid follows the login counter.
    // With two tiles stamped, k is 3.
    const int k = std::min(kTiles, static_cast<int>(props.number("Table_DailyLogin")) + 1);
    props.SaveProp_str("Table_DailyLogin", static_cast<double>(k));
    props.SaveProp_str("DailyLoginDays", props.number("DailyLoginDays") + 1);

    auto stamp = stamps_[k - 1];
    auto tile = tiles_[k - 1];
    stamp->stopAllActions();
    // The stamp grows to 3 while still hidden, then appears and shrinks to 1, as if pressed onto
    // the tile. The reward and counters are already saved, so nothing but display depends on this
    // sequence completing.
    stamp->runAction(act::sequence(act::scaleTo(0.1, 3), act::call([stamp] { stamp->setVisible(true); }),
                                   act::scaleTo(0.1, 1), act::call([this, tile, r] {
                                       tile->setColor(kClaimedTint);
                                       const LoginDayRecord& shown = services_.data.getEveryDayConfig(r);
                                       setWidgetText(*name_, shown.itemName);
                                       if (auto image = std::dynamic_pointer_cast<ImageView>(show_))
                                           image->setPicture(services_.engine.assets(), picture(shown));
                                       reveal01_->setVisible(true);
                                       reveal_.play();
                                   })));
}

void DlgDailyLogin::onContinue() {
    // A tap during the reveal is dropped, not remembered, and a second tap after it cannot run the
    // continuation twice.
    if (continued_ || !reveal_.finished())
        return;
    continued_ = true;
    reveal01_->setVisible(false);
    services_.windows->hide_window(WindowId::DailyLogin);
    // Saved before the continuation runs, so whatever that checks already finds today taken.
    services_.props->SaveProp_str("int_DailyLogin_Get", 1.0);
    callBack();
}

void DlgDailyLogin::callBack() {
    if (const Done* done = dataAs<Done>(); done && *done)
        (*done)();
}

// `tile` counts from 1: tile 3 in week 1 reads row 10. The tiles stay disabled for the second the
// tip takes to rise, so one tip runs at a time.
void DlgDailyLogin::showTip(int tile) {
    const LoginDayRecord& row = services_.data.getEveryDayConfig(tile + kTiles * week_);
    setWidgetText(*tipText_, row.itemName);
    setTipButton(false);
    tip_->stopAllActions();
    tip_->setPosition({567, 320});
    tip_->setVisible(true);
    tip_->runAction(act::sequence(act::moveTo(1, {567, 520}), act::call([this] {
                                      tip_->setVisible(false);
                                      setTipButton(true);
                                  })));
}

void DlgDailyLogin::setTipButton(bool enabled) {
    for (auto& tile : tiles_)
        asWidget(tile)->setEnabled(enabled);
}

void DlgDailyLogin::Error(const FieldSource&) {
    logError("DlgDailyLogin:Error");
}

} // namespace dl

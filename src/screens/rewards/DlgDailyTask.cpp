/*
 * Keeps a claim state for each mission in `Table_DailyTask` (0 short of the target, 1 claimable, 2
 * paid) and its current tier in `Table_DailyTaskLevel`, and draws the rows from them.
 * updateButton() recomputes the states and setScrollViewShow() sorts by them, so they run in that
 * order both on showing and after a claim. offered() decides in both passes whether a mission
 * takes part. Missions and tiers count from 1, while `rows_` and the record's vectors count from
 * 0.
 */
#include "screens/rewards/DlgDailyTask.h"

#include "core/Utils.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Random.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "ui/GameUIManager.h"
#include "ui/TQScrollView.h"
#include "ui/UIButton.h"

#include <cmath>
#include <fmt/format.h>

namespace dl {

namespace {
constexpr int kGunMission = 6;
constexpr int kGoldReward = 1;
constexpr const char* kTaskArt = "CUI/NewUI/Task/";

// Does nothing for a null node or one that is not a Widget.
void enable(const std::shared_ptr<Node>& node, bool on) {
    if (auto* w = dynamic_cast<Widget*>(node.get()))
        w->setEnabled(on);
}
} // namespace

DlgDailyTask::DlgDailyTask(WindowServices& services, const ScreenServices& screens)
    : Dlgbase(services, WindowId::DailyTasks), screens_(screens) {
    reset();
}

void DlgDailyTask::reset() {
    setBackdropAlpha(100);
    list_ = nullptr;
    slider_ = reset_ = close_ = touchLayer_ = nullptr;
    rows_ = {};
    flying_ = 0;
}

double DlgDailyTask::sliderPercent(double innerY, double innerHeight) {
    if (innerHeight <= kVisibleHeight)
        return 0;
    return std::clamp(100 + 100 * innerY / (innerHeight - kVisibleHeight), 0.0, 100.0);
}

void DlgDailyTask::create() {
    Dlgbase::create();
    RegBtn();
    list_ = seek<ScrollView>("ScrollView");
    slider_ = seekNode("Slider_0");
    reset_ = seekNode("Label_ResetTask");
    close_ = seekNode("btn_01");
    UIButton::create(std::dynamic_pointer_cast<Widget>(close_), "btn_01", [this] {
        playSound("sounds/PartnerSlide.mp3");
        services_.windows->hide_window(WindowId::DailyTasks);
    });
    // The template leaves the list; only its clones stand there.
    auto row = seekNode("Panel_Node");
    row->removeFromParent();
    for (int i = 1; i <= kMissions; ++i) {
        auto clone = row->clone();
        clone->setCascadesOpacity(true);
        list_->inner()->addChild(clone);
        Row& r = rows_[i - 1];
        r.node = clone;
        r.showPre = seekNode("Button_ShowPre", clone.get());
        r.finish = seekNode("Button_Finish", clone.get());
        // Two nodes are called `Label_Per`: this one inside the finish button is its caption, and
        // the one inside `showPre` carries the percentage that refreshRow() writes.
        r.finishCaption = seekNode("Label_Per", r.finish.get());
        r.kill = seekNode("Label_KillNum", clone.get());
        r.num = seekNode("Label_Num", clone.get());
        r.finishImage = seekNode("Image_Finish", clone.get());
        r.sign = seekNode("Image_FinishSign", clone.get());
        enable(r.showPre, false);
        // The icon is chosen once, from the first tier's reward type, and later refreshes leave it
        // alone; claim() looks up the type of the tier it pays.
        const MissionRecord& m = services_.data.getMissionConfig(i);
        if (!m.rewardType.empty() && m.rewardType.front() != kGoldReward)
            if (auto icon = seek<ImageView>("Image_Reward", clone.get()))
                icon->setPicture(services_.engine.assets(), std::string(kTaskArt) + "Diamonds.png");
        UIButton::create(std::dynamic_pointer_cast<Widget>(r.finish), "Button_Finish",
                         [this, i] { claim(i); });
    }
    // The slider and the list drive each other: moving the slider scrolls the list here, and the
    // touch layer's second callback below sets the slider from the list's position.
    if (auto slider = std::dynamic_pointer_cast<Slider>(slider_))
        slider->onPercentChanged = [this](Slider&, double percent) {
            list_->scrollToPercentVertical(percent, 0.1, true);
        };
    touchLayer_ = TQScrollView::MouseGame(
        *widget(), [](float, float) {},
        [this](float, float) {
            if (auto slider = std::dynamic_pointer_cast<Slider>(slider_))
                slider->setPercent(sliderPercent(list_->innerPosition().y, list_->innerSize().height));
        },
        [](float, float) {});
}

void DlgDailyTask::show() {
    Dlgbase::show();
    updateButton();
    setScrollViewShow();
    guideEvent(3, 1, 2);
    guideEvent(4, 6, 2);
}

bool DlgDailyTask::offered(int i) const {
    const MissionRecord& m = services_.data.getMissionConfig(i);
    // A claim on the last tier leaves the level one past the end, for example 4 of 3, and this
    // test then drops the mission from the list.
    const int t = static_cast<int>(services_.props->slot("Table_DailyTaskLevel", i));
    if (t < 1 || t > m.tiers() || static_cast<std::size_t>(t) > m.opening.size())
        return false;
    const auto& modes = *services_.props->list("Table_CheckpointMode");
    // The tier's opening value is a stage number counted from 1, and the tier is open once that
    // stage's entry in `Table_CheckpointMode` is at least 2.
    const int stage = m.opening[static_cast<std::size_t>(t) - 1];
    return stage >= 1 && static_cast<std::size_t>(stage) <= modes.size() &&
           modes[static_cast<std::size_t>(stage) - 1] >= 2;
}

void DlgDailyTask::refreshRow(int i) {
    if (!offered(i))
        return;
    auto& props = *services_.props;
    const MissionRecord& m = services_.data.getMissionConfig(i);
    const int t = static_cast<int>(props.slot("Table_DailyTaskLevel", i));
    const auto k = static_cast<std::size_t>(t) - 1;
    const double counter = props.slot("Table_DailyTaskNum", i);
    const double target = m.value[k];
    ProfileList states = props.list("Table_DailyTask");
    // The list is padded before the reference below is taken, because a later resize could move
    // the elements and leave the reference dangling.
    if (states->size() < static_cast<std::size_t>(i))
        states->resize(static_cast<std::size_t>(i), 0.0);
    double& state = (*states)[static_cast<std::size_t>(i) - 1];
    Row& r = rows_[i - 1];
    // When there is no percentage the stored state stands, so a 1 or 2 set earlier survives the
    // refresh.
    const std::optional<double> p = screens_.play.missionPercent(m, t);
    if (p) {
        // Measured against the tier now current, also right after a claim moved it on: a tier already
        // reached is claimable at once. An achievement's tier says nothing until it is reached.
        state = *p >= 100 ? 1 : 0;
        setWidgetText(*seekNode("Label_Per", r.showPre.get()), fmt::format("{}%", *p));
    }
    r.sign->setVisible(false);
    // The button appears for states 1 and 2 but answers taps in state 1 alone.
    r.finish->setVisible(state != 0);
    r.finishImage->setVisible(state != 0);
    enable(r.finish, state == 1);
    setWidgetText(*r.finishCaption, state == 2 ? "已领取" : "领取金币");
    // These two missions show the tier number as their goal instead of the target value.
    const double shownTarget = i == kGunMission || i == 13 ? t : target;
    const std::string info = k < m.info.size() ? m.info[k] : std::string();
    // Progress is capped at the target, so a count of 12 against 10 reads 10/10.
    setWidgetText(*r.kill, fmt::format("{} ({}/{})", info, std::min(counter, target), shownTarget));
    // A tier beyond the reward list earns the last listed reward, so the list must not be empty.
    // claim() applies the same rule, which keeps the amount shown equal to the amount paid.
    const double reward = k < m.rewardValue.size() ? m.rewardValue[k] : m.rewardValue.back();
    setWidgetText(*r.num, fmt::format("x{}", reward));
    props.SaveProp_str("Table_DailyTask", states);
}

void DlgDailyTask::updateButton() {
    for (int i = 1; i <= kMissions; ++i)
        refreshRow(i);
    // The states are stored by now, and the menu is told last.
    screens_.play.setDailyTask();
    screens_.play.init();
    services_.bus.send("PLAYupdate", WindowId::Menu, std::string());
}

void DlgDailyTask::setScrollViewShow() {
    std::vector<int> order;
    for (int i = 1; i <= kMissions; ++i) {
        const bool shown = offered(i);
        rows_[i - 1].node->setVisible(shown);
        if (!shown)
            continue;
        // Inserting at the front reverses the claimable missions: with 2 and 5 claimable and 1 and
        // 3 not, the order is 5, 2, 1, 3.
        if (services_.props->slot("Table_DailyTask", i) == 1)
            order.insert(order.begin(), i);
        else
            order.push_back(i);
    }
    // With nothing to offer, the label takes the list's place and the list keeps its old size.
    reset_->setVisible(order.empty());
    if (order.empty())
        return;
    const auto n = static_cast<float>(order.size());
    list_->setInnerSize({kListWidth, std::max(kVisibleHeight, kRowHeight * n)});
    // Rows are placed by height from the bottom. Six rows make the list 480 high, with the first
    // at 400 and the last at 0. Two rows are stacked as if there were four and raised by 321 - 320
    // = 1, which puts them at 241 and 161, at the top of the view.
    const float top = std::max(n, 4.0f);
    for (std::size_t k = 0; k < order.size(); ++k)
        rows_[static_cast<std::size_t>(order[k]) - 1].node->setPosition(
            {0,
             kRowHeight * (top - static_cast<float>(k) - 1) + (n < 4 ? kVisibleHeight - 4 * kRowHeight : 0)});
    // The inner height may just have changed, so the same scroll position can mean another
    // percentage.
    if (auto slider = std::dynamic_pointer_cast<Slider>(slider_))
        slider->setPercent(sliderPercent(list_->innerPosition().y, list_->innerSize().height));
}

void DlgDailyTask::claim(int i) {
    auto& props = *services_.props;
    // Paying sets the state to 2, so a repeated tap finds nothing to claim.
    if (props.slot("Table_DailyTask", i) != 1)
        return;
    playSound("sounds/Button.mp3");
    const MissionRecord& m = services_.data.getMissionConfig(i);
    const int t = static_cast<int>(props.slot("Table_DailyTaskLevel", i));
    const auto k = static_cast<std::size_t>(t) - 1;
    const double reward = k < m.rewardValue.size() ? m.rewardValue[k] : m.rewardValue.back();
    const int type = k < m.rewardType.size() ? m.rewardType[k] : m.rewardType.back();
    const bool gold = type == kGoldReward;
    const char* key = gold ? "Label_Money" : "Label_SpecialMoney";
    // The balance is saved before the play manager and the menu are told to refresh.
    props.SaveProp_str(key, props.number(key) + reward);
    screens_.play.init();
    services_.bus.send("PLAYupdate", WindowId::Menu, std::string());
    Row& r = rows_[i - 1];
    flyCoins(r.finish->toWorld({0, 0}).y, gold ? "Gold.png" : "Diamonds.png");
    r.sign->setVisible(true);
    r.finishImage->setVisible(true);
    setWidgetText(*r.finishCaption, "已领取");
    enable(r.finish, false);
    ProfileList states = props.list("Table_DailyTask");
    (*states)[static_cast<std::size_t>(i) - 1] = 2;
    props.SaveProp_str("Table_DailyTask", states);
    ProfileList levels = props.list("Table_DailyTaskLevel");
    (*levels)[static_cast<std::size_t>(i) - 1] = t + 1;
    props.SaveProp_str("Table_DailyTaskLevel", levels);
    // The row is refreshed while fully faded out, so its text changes to the next tier unseen, and
    // the rows are reordered after it has faded back in. If no tier is left, updateButton() skips
    // the mission and setScrollViewShow() hides its row.
    r.node->runAction(act::sequence(act::delay(0.3), act::call([this] { guideEvent(3, 1, 3); }),
                                    act::fadeTo(0.3, 0), act::call([this] { updateButton(); }),
                                    act::fadeTo(0.3, 255), act::call([this] { setScrollViewShow(); })));
}

void DlgDailyTask::flyCoins(float y, const char* picture) {
    // One generator shared by all calls, used when the screen services bring none.
    static Random fallback;
    Random& random = screens_.rules ? *screens_.rules : fallback;
    enable(close_, false);
    // Counts bursts still in the air. If a second claim comes half a second after the first, the
    // first to end takes the count from 2 to 1 and the close button stays disabled until the
    // second ends.
    ++flying_;
    for (int c = 0; c < 10; ++c) {
        auto coin = ImageView::create(services_.engine.assets(), std::string(kTaskArt) + picture);
        const Vec2 start{568.0f + static_cast<float>(random.range(-80, 80)),
                         y + static_cast<float>(random.range(-10, 10))};
        coin->setPosition(start);
        widget()->addChild(coin, 1000);
        coin->runAction(act::sequence(
            act::spawn(act::bezierTo(1, {start.x, 320}, {568, 320}, {656, 595}), act::scaleTo(1, 1.2f)),
            act::call([this, coin] { coin->removeFromParent(); })));
    }
    widget()->runAction(act::sequence(act::delay(1), act::call([this] {
                                          if (--flying_ == 0)
                                              enable(close_, true);
                                      })));
}

} // namespace dl

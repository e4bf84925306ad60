/*
 * Runs the endless result as a chain in which each step starts the next: Updata books the run and
 * slides the panel in, Count ticks the seconds up, afterCount opens the reward pop-up, and
 * rewardClosed works out the milestones that setPropList reveals one by one. show() must come
 * before Updata, because it reads the old best time. That value stays in best_ for the whole
 * chain, so the milestones can still be compared with it after the profile has been overwritten.
 */
#include "screens/stage/DlgSettlementII.h"

#include "battle/Battle.h"
#include "core/Audio.h"
#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "screens/stage/DlgProps.h"
#include "screens/stage/DlgWQPrompt.h"
#include "screens/stage/LoadoutBoosts.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

#include <cmath>

namespace dl {

namespace {

// The first four entries of the path and name lists go with the time thresholds; index 4, the one
// after them, goes with the no-reload boost.
constexpr size_t kTimeGoals = 4;

// Whole seconds, rounded down: 59.9 shows as "59 S".
std::string seconds(double value) {
    return fmt::format("{} S", static_cast<long long>(std::floor(value)));
}

// A list that is too short yields an empty value; it is static, so the returned reference stays
// valid.
template <typename T> const T& entry(const std::vector<T>& list, size_t i) {
    static const T none{};
    return i < list.size() ? list[i] : none;
}

} // namespace

EndlessMilestones endlessMilestones(const EndlessGoals& goals, double best, double time, double unlimitedHeld,
                                    double noReloadHeld, double runs) {
    EndlessMilestones m;
    // A threshold equal to the old best counts as already passed, one equal to the new time as
    // reached. With thresholds 60, 120, 180 and 240, a best of 120 and a time of 200 reveal only
    // 180.
    if (unlimitedHeld <= 0 && time >= best)
        for (size_t i = 0; i < kTimeGoals && i < goals.playTime.size(); ++i)
            if (goals.playTime[i] > best && time >= goals.playTime[i])
                m.reveals.push_back({entry(goals.path, i), entry(goals.name, i)});
    // The run just finished is already in runs, since Updata adds it beforehand.
    if (noReloadHeld <= 0 && runs >= goals.playTimes) {
        m.grantNoReload = true;
        m.reveals.push_back({entry(goals.path, kTimeGoals), entry(goals.name, kTimeGoals)});
    }
    return m;
}

DlgSettlementII::DlgSettlementII(WindowServices& services, TimerRegistry& timers, Battle& battle)
    : DlgEffectsbase(services, WindowId::EndlessResult), battle_(battle),
      time_(services.engine.scheduler(), timers) {
    reset();
}

void DlgSettlementII::reset() {
    DlgEffectsbase::reset();
    setBackdropAlpha(150);
    time_.stop();
    best_ = Time = counted_ = remaining_ = 0;
    finished_ = newBest_ = false;
    PropList.clear();
    riseSound_.reset();
}

void DlgSettlementII::create() {
    DlgEffectsbase::create();
    createAnimation({{"Animation_01", "Image_Biglight", "js_cjtx_1", "cg"},
                     {"Animation_02", "Image_Circle", "js_cjtx", "wj_1_1"},
                     {"light", "Image_light", "js_cjtx", "ji_1"}});
    if (Armature* ring = animation("Animation_02"))
        ring->setLocalZ(-1);
    // The new-best light flashes once, then glints again after every glint.
    if (Armature* light = animation("light"))
        light->animation().setMovementEventCallFunc([](Armature& a, MovementEvent event, const std::string&) {
            if (event == MovementEvent::Complete)
                a.animation().play("ji_1_1");
        });
    if (auto button = seek<Widget>("btn_01"))
        UIButton::create(button, "btn_01", [this] {
            playSound("sounds/Button.mp3");
            battle_.leave();
            services_.windows->hide_window(WindowId::Hud);
            services_.windows->hide_window(WindowId::EndlessResult);
            services_.windows->show_window(WindowId::Menu);
        });
}

void DlgSettlementII::show() {
    DlgEffectsbase::show();
    Attribute = Attributes{};
    best_ = services_.props->number("Label_MaxHistoryTime");
    if (auto light = seekNode("Image_light"))
        light->setVisible(false);
    if (auto button = seek<Widget>("btn_01")) {
        button->setCascadesOpacity(true);
        button->setOpacity(0);
        button->setEnabled(false);
    }
}

void DlgSettlementII::Updata(const FieldSource& fields) {
    time_.stop();
    const auto value = fields.field("Time");
    // A missing field, or one that holds something other than a double, counts as a time of zero.
    const double* t = value ? std::get_if<double>(&*value) : nullptr;
    Time = t ? *t : 0;
    PropManager& props = *services_.props;
    props.SaveProp_str("int_Endless_Times", props.number("int_Endless_Times") + 1);
    // A tie is no new best. Only the profile is overwritten; best_ keeps the former value for
    // rewardClosed.
    newBest_ = Time > best_;
    if (newBest_)
        props.SaveProp_str("Label_MaxHistoryTime", Time);
    if (auto label = seekNode("Label_MaxHistoryTime"))
        setWidgetText(*label, seconds(newBest_ ? Time : best_));
    if (auto label = seekNode("BitmapLabel_Time"))
        setWidgetText(*label, seconds(0));
    auto panel = seekNode("Panel");
    // Count() hangs on the end of the slide, so a slide still running is stopped first; otherwise
    // its count would start as well.
    panel->stopAllActions();
    panel->setPosition({0, 640});
    panel->runAction(
        act::sequence(act::ease(Ease::InExpo, act::moveTo(0.5, {0, 0})), act::call([this] { Count(); })));
}

void DlgSettlementII::Count() {
    counted_ = 0;
    remaining_ = Time;
    // Above 30 seconds the count takes about a hundred ticks whatever the time: 120 moves by 1.2 a
    // tick. Up to 30 it moves by half a second, so 10 seconds take 20 ticks.
    step_ = Time > 30 ? Time / 100 : 0.5;
    finished_ = false;
    if (services_.audio)
        if (SoundHandle h = services_.audio->playSound("sounds/EndRise.mp3", true))
            riseSound_ = h;
    time_.start(0.01, [this](double) {
        // The end is handled one tick after remaining_ was found used up. A time of zero takes the
        // same path and still reaches the reward.
        if (finished_) {
            time_.stop();
            if (riseSound_ && services_.audio)
                services_.audio->stopSound(*riseSound_);
            riseSound_.reset();
            services_.play->init();
            afterCount();
            return;
        }
        if (remaining_ <= 0) {
            finished_ = true;
            return;
        }
        // The last step takes only what is left, so the count ends on the exact time.
        const double move = std::min(step_, remaining_);
        remaining_ -= move;
        counted_ = remaining_ <= 0 ? Time : counted_ + move;
        if (auto label = seekNode("BitmapLabel_Time"))
            setWidgetText(*label, seconds(counted_));
    });
}

void DlgSettlementII::afterCount() {
    if (newBest_)
        if (auto light = seekNode("Image_light")) {
            light->setVisible(true);
            light->stopAllActions();
            light->runAction(act::forever(act::sequence(act::scaleTo(0.4, 1.15f), act::scaleTo(0.4, 1.f))));
            if (Armature* glint = animation("light"))
                glint->animation().play("ji_1");
        }
    services_.windows->show_window(WindowId::StageReward,
                                   StageRewardData{kEndlessStage, [this] { rewardClosed(); }});
    // The 1.3 seconds until the button works run from the opening of the reward pop-up, not from
    // its closing.
    if (auto button = seek<Widget>("btn_01"))
        button->runAction(act::sequence(act::delay(0.5), act::fadeIn(0.8),
                                        act::call([button] { button->setEnabled(true); })));
}

void DlgSettlementII::rewardClosed() {
    PropManager& props = *services_.props;
    spendOneStageBoosts(props);
    const auto m = endlessMilestones(services_.data.endlessGoals(), best_, Time, props.slot("Table_Prop", 1),
                                     props.slot("Table_Prop", 2), props.number("int_Endless_Times"));
    if (m.grantNoReload) {
        // Index 1 is the slot read as number 2 above: slot() counts from one, the list from zero.
        const ProfileList& stock = props.list("Table_Prop");
        (*stock)[1] = 1;
        props.SaveProp_str("Table_Prop", stock);
    }
    PropList = m.reveals;
    setPropList();
}

void DlgSettlementII::setPropList() {
    if (PropList.empty())
        return;
    // The entry is copied and removed before the window opens, because the window's callback calls
    // this method again and must find the next reveal in front.
    const auto next = PropList.front();
    PropList.erase(PropList.begin());
    services_.windows->show_window(WindowId::PropReveal,
                                   PropRevealData{next.path, next.name, [this] { setPropList(); }});
}

} // namespace dl

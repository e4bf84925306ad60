#include "screens/stage/DlgSceneLoading.h"

#include "battle/scene/GameFireSence.h"
#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Random.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "screens/hud/DlgPlayUI.h"
#include "ui/GameUIManager.h"

#include <fmt/format.h>

#include <cmath>

namespace dl {

namespace {

constexpr float kCentreX = 568;
constexpr int kTips = 7, kHoles = 9;
/// What the loading counts through: the first-run stage's smaller set, every stage's, a boss stage's two
/// more.
constexpr int kFirstRunSteps = 31, kNormalSteps = 42, kBossSteps = 2;

} // namespace

StageEntry stageEntryOf(const std::vector<double>& checkpoint) {
    const int stage = checkpoint.empty() ? 0 : static_cast<int>(checkpoint[0]);
    const int config = checkpoint.size() >= 2 ? static_cast<int>(checkpoint[1]) : stage;
    return {config, static_cast<StageKind>(stageTableOf(config))};
}

DlgSceneLoading::DlgSceneLoading(WindowServices& services, TimerRegistry& timers, Random& dice)
    : Dlgbase(services, WindowId::StageLoading), dice_(dice), timer_(services.engine.scheduler(), timers),
      holes_(services.engine.scheduler(), timers) {
    reset();
}

void DlgSceneLoading::reset() {
    setBackdropAlpha(50);
    setZ(1000);
    timer_.stop();
    holes_.stop();
    step_ = steps_ = hole_ = 0;
}

void DlgSceneLoading::show() {
    Dlgbase::show();
    timer_.stop();
    holes_.stop();
    if (auto panel = seekNode("Panel"))
        panel->setPosition(0, 0);
    // Drawn afresh each time, so the same tip may come twice; the range is the shipped tips', whatever the
    // table holds.
    tip_ = static_cast<int>(dice_.range(1, kTips));
    auto info = seekNode("Label_Info");
    if (info)
        setWidgetText(*info, services_.data.getTipsConfig(tip_).info);
    auto percent = seekNode("Lable_num");
    if (percent) {
        setWidgetText(*percent, "0%");
        percent->setVisible(false);
    }
    if (info)
        info->setVisible(false);
    auto ring = seekNode("Image_28");
    if (ring)
        ring->setVisible(false);
    for (int i = 1; i <= kHoles; ++i)
        if (auto hole = seekNode(fmt::format("Image_sp{}", i)))
            hole->setVisible(false);
    auto up = seekNode("Image_up"), down = seekNode("Image_down");
    if (!up || !down)
        return;
    down->runAction(act::ease(Ease::InExpo, act::moveTo(0.5, {kCentreX, 162})));
    up->runAction(act::sequence(act::ease(Ease::InExpo, act::moveTo(0.5, {kCentreX, 482})), act::delay(0.1),
                                act::call([this] { spin(); })));
}

void DlgSceneLoading::spin() {
    for (const char* name : {"Image_up", "Image_down"})
        if (auto node = seekNode(name))
            node->stopAllActions();
    if (auto frame = seekNode("Image_Frame1"))
        frame->runAction(act::forever(act::rotateBy(0.75, 180)));
    if (auto frame = seekNode("Image_Frame2"))
        frame->runAction(act::forever(act::rotateBy(0.75, -180)));
    for (const char* name : {"Lable_num", "Label_Info", "Image_28"})
        if (auto node = seekNode(name))
            node->setVisible(true);
    view()->runAction(act::sequence(act::delay(0.1), act::call([this] { preload(); })));
}

void DlgSceneLoading::preload() {
    checkpoint_ = services_.play->Temporary_Checkpoint();
    const int stage = checkpoint_.empty() ? 0 : static_cast<int>(checkpoint_[0]);
    const bool firstRun = services_.props->flag("bExperienceLevels");
    steps_ = firstRun ? kFirstRunSteps : kNormalSteps;
    if (!firstRun && stage <= 9000 && services_.data.getRaidData(stage).raidType == RaidType::Boss)
        steps_ += kBossSteps;
    step_ = 1;
    services_.engine.assets().removeUnusedTextures();
    timer_.start(0.01, [this](double) {
        if (auto percent = seekNode("Lable_num"))
            setWidgetText(*percent, fmt::format("{}%", step_ * 100 / steps_));
        if (++step_ > steps_) {
            timer_.stop();
            startBattle();
        }
    });
}

void DlgSceneLoading::startBattle() {
    hole_ = 0;
    holes_.start(0.12, [this](double) {
        ++hole_;
        playSound("sounds/q_M4.wav");
        if (auto hole = seekNode(fmt::format("Image_sp{}", hole_)))
            hole->setVisible(true);
        if (hole_ == 1 || hole_ == 3 || hole_ == 5 || hole_ == 6 || hole_ == 8)
            if (auto panel = seekNode("Panel"))
                panel->runAction(act::sequence(act::moveTo(0.04, {5, -5}), act::moveTo(0.04, {-4, 4}),
                                               act::moveTo(0.04, {0, 0})));
        if (hole_ >= kHoles) {
            holes_.stop();
            open();
        }
    });
    GameUIManager& windows = *services_.windows;
    windows.hide_window(WindowId::Loadout);
    windows.show_window(WindowId::Hud, stageEntryOf(checkpoint_));
    // The crosshair stays away while the shutters and the holes are up.
    if (auto* hud = dynamic_cast<DlgPlayUI*>(windows.find_window(WindowId::Hud)))
        hud->setGunAim(false);
    view()->runAction(act::sequence(act::delay(0.1), act::call([&windows] {
                                        if (auto* hud =
                                                dynamic_cast<DlgPlayUI*>(windows.find_window(WindowId::Hud)))
                                            hud->pauseBattle();
                                    })));
}

void DlgSceneLoading::open() {
    auto up = seekNode("Image_up"), down = seekNode("Image_down");
    if (!up || !down) {
        handOver();
        return;
    }
    down->runAction(act::ease(Ease::InExpo, act::moveTo(0.7, {kCentreX, -264})));
    up->runAction(act::sequence(act::ease(Ease::InExpo, act::moveTo(0.7, {kCentreX, 987})), act::delay(0.5),
                                act::call([this] { handOver(); })));
}

void DlgSceneLoading::handOver() {
    GameUIManager& windows = *services_.windows;
    for (const char* name : {"Image_Frame1", "Image_Frame2"})
        if (auto node = seekNode(name))
            node->stopAllActions();
    const bool endless = checkpoint_.size() >= 2 && checkpoint_[1] > 9000;
    windows.hide_window(WindowId::StageLoading);
    if (auto* hud = dynamic_cast<DlgPlayUI*>(windows.find_window(WindowId::Hud))) {
        if (endless)
            hud->showEndlessTip();
        else
            hud->showTip();
        hud->setGunAim(true);
    }
}

} // namespace dl

/*
 * Plays the loading sequence as a chain in which each step starts the next: show() closes the
 * shutters, spin() reveals the labels, preload() reads one file per timer tick, startBattle()
 * opens the battle window and fires the holes, open() parts the shutters and handOver() closes the
 * screen. The links are action callbacks and two timers, and timer_ has stopped before holes_
 * starts. preload() stores the checkpoint that startBattle() and handOver() read, so it must run
 * before them.
 */
#include "screens/stage/DlgSceneLoading.h"

#include "battle/scene/GameFireSence.h"
#include "core/Audio.h"
#include "core/Shake.h"
#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ProgressSprite.h"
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
constexpr const char* kRingPicture = "CUI/NewUI/SceneLoading/bg_loading_005.png";
constexpr const char* kPreloadFormat = "RGBA4444";
// Each hole that lands hard shakes the whole screen a little.
constexpr Shake::Parameters kHoleShake{{5, 5}, 1, 10, 100};

constexpr std::array kFirstRunArmatures = {"CUI/Armature/dorvanex_monster2.ExportJson",
                                           "CUI/Armature/dorvanex_monster4.ExportJson",
                                           "CUI/Armature/dorvanex_monster5.ExportJson",
                                           "CUI/Armature/helmet1/dorvanex_helmet1.ExportJson",
                                           "CUI/Armature/dorvanex_train.ExportJson",
                                           "CUI/Armature/DE.ExportJson",
                                           "CUI/Armature/cjing.ExportJson",
                                           "CUI/Armature/xh_zhunxing.ExportJson"};
constexpr std::array kStageArmatures = {"CUI/Armature/dorvanex_monster1.ExportJson",
                                        "CUI/Armature/dorvanex_monster2.ExportJson",
                                        "CUI/Armature/dorvanex_monster3.ExportJson",
                                        "CUI/Armature/dorvanex_monster4.ExportJson",
                                        "CUI/Armature/dorvanex_monster5.ExportJson",
                                        "CUI/Armature/dorvanex_monster6.ExportJson",
                                        "CUI/Armature/dorvanex_monster7.ExportJson",
                                        "CUI/Armature/dorvanex_monster8.ExportJson",
                                        "CUI/Armature/dorvanex_monster14.ExportJson",
                                        "CUI/Armature/dorvanex_monster15.ExportJson",
                                        "CUI/Armature/dorvanex_monster16.ExportJson",
                                        "CUI/Armature/helmet1/dorvanex_helmet1.ExportJson",
                                        "CUI/Armature/dorvanex_train.ExportJson",
                                        "CUI/Armature/DE.ExportJson",
                                        "CUI/Armature/M4.ExportJson",
                                        "CUI/Armature/AUG.ExportJson",
                                        "CUI/Armature/M500.ExportJson",
                                        "CUI/Armature/cjing.ExportJson",
                                        "CUI/Armature/xh_zhunxing.ExportJson"};
constexpr std::array kBossArmatures = {"CUI/Armature/dorvanex_boss1.ExportJson",
                                       "CUI/Armature/dorvanex_boss2.ExportJson"};
// The battle's flashes and hurt frames, read by every stage.
constexpr std::array kEffectPictures = {
    "models/effect_headshoot_1.png",    "models/effect_headshoot_2.png",
    "models/effect_headshoot_3.png",    "models/effect_headshoot_2_1.png",
    "models/effect_headshoot_2_2.png",  "models/effect_headshoot_line_1.png",
    "models/effect_headshoot_no_1.png", "models/effect_nohurt_1.png",
    "models/effect_nohurt_floor_1.png", "models/effect_nohurt2_1.png",
    "models/mercenary_fire1_1.png",     "models/mercenary_fire2_1.png",
    "models/mercenary_fire3_1.png",     "models/mercenary_fire4_1.png",
    "models/mercenary_fire5_1.png",     "models/playhurt1_1.png",
    "models/playhurt2_1.png",           "models/playhurt3_1.png",
    "models/playhurt4_1.png",           "models/playhurt5_1.png",
    "models/playhurt6_1.png",           "models/playhurt.png",
    "CUI/NewUI/Fight/Headshot.png"};

template <std::size_t N>
void append(std::vector<PreloadEntry>& list, const std::array<const char*, N>& files,
            PreloadEntry::Kind kind) {
    for (const char* file : files)
        list.push_back({file, kind});
}

} // namespace

// The order here is the loading order, and the length sets the percentage steps: 8 armatures and
// 23 pictures make 31 on a first run, 19 and 23 make 42 on other stages, and the two bosses raise
// that to 44. The result is not empty in either case, which preload() relies on when it divides by
// the length.
std::vector<PreloadEntry> preloadList(bool firstRun, bool boss) {
    std::vector<PreloadEntry> list;
    using Kind = PreloadEntry::Kind;
    if (firstRun) {
        append(list, kFirstRunArmatures, Kind::Armature);
        append(list, kEffectPictures, Kind::Image);
        return list;
    }
    append(list, kStageArmatures, Kind::Armature);
    append(list, kEffectPictures, Kind::Image);
    if (boss)
        append(list, kBossArmatures, Kind::Armature);
    return list;
}

// An empty checkpoint gives stage 0, and one with a single number uses that number as the table id
// too. So {3} gives id 3, while {3, 1003} gives 1003; the kind follows from the id, not from the
// stage number.
StageEntry stageEntryOf(const std::vector<double>& checkpoint) {
    const int stage = checkpoint.empty() ? 0 : static_cast<int>(checkpoint[0]);
    const int config = checkpoint.size() >= 2 ? static_cast<int>(checkpoint[1]) : stage;
    return {config, static_cast<StageKind>(stageTableOf(config))};
}

DlgSceneLoading::DlgSceneLoading(WindowServices& services, TimerRegistry& timers, Random& random)
    : Dlgbase(services, WindowId::StageLoading), timers_(timers), random_(random),
      timer_(services.engine.scheduler(), timers), holes_(services.engine.scheduler(), timers) {
    reset();
}

DlgSceneLoading::~DlgSceneLoading() = default;

// Stops both timers and the shake, and drops the ring so that the next show() makes a new one.
// checkpoint_ is left alone, since preload() overwrites it before the later steps read it.
void DlgSceneLoading::reset() {
    setBackdropAlpha(50);
    setZ(1000);
    timer_.stop();
    holes_.stop();
    step_ = hole_ = 0;
    list_.clear();
    ring_ = nullptr;
    if (shake_)
        shake_->shakeStop();
    shake_ = nullptr;
}

void DlgSceneLoading::show() {
    Dlgbase::show();
    timer_.stop();
    holes_.stop();
    if (auto panel = seekNode("Panel"))
        panel->setPosition(0, 0);
    auto info = seekNode("Label_Info");
    if (info)
        setWidgetText(*info, services_.data.getTipsConfig(static_cast<int>(random_.range(1, kTips))).info);
    auto percent = seekNode("Lable_num");
    if (percent) {
        setWidgetText(*percent, "0%");
        percent->setVisible(false);
    }
    if (info)
        info->setVisible(false);
    auto holder = seekNode("Image_28");
    if (holder) {
        holder->setVisible(false);
        // The ring fills round the spinning frames as the files come in.
        if (!ring_ && services_.engine.assets().findPicture(kRingPicture)) {
            // Built only while ring_ is null, so a second show() adds no second ring. Without the
            // picture ring_ stays null, and the steps that fill it pass it over.
            ring_ =
                ProgressSprite::create(services_.engine.assets(), kRingPicture, ProgressSprite::Kind::Radial);
            ring_->setPosition({holder->contentSize().width / 2, holder->contentSize().height / 2});
            holder->addChild(ring_, 2);
        }
    }
    if (ring_)
        ring_->setPercent(0);
    for (int i = 1; i <= kHoles; ++i)
        if (auto hole = seekNode(fmt::format("Image_sp{}", i)))
            hole->setVisible(false);
    auto up = seekNode("Image_up"), down = seekNode("Image_down");
    if (!up || !down)
        return;
    // Both shutters take 0.5 seconds, but only the upper one carries the callback, so spin() runs
    // once, 0.6 seconds after the start.
    down->runAction(act::ease(Ease::InExpo, act::moveTo(0.5, {kCentreX, 162})));
    up->runAction(act::sequence(act::ease(Ease::InExpo, act::moveTo(0.5, {kCentreX, 482})), act::delay(0.1),
                                act::call([this] { spin(); })));
}

void DlgSceneLoading::spin() {
    for (const char* name : {"Image_up", "Image_down"})
        if (auto node = seekNode(name))
            node->stopAllActions();
    // Half a turn in 0.75 seconds makes a full turn every 1.5 seconds, and the second frame turns
    // the other way. Both repeat without end, so handOver() has to stop them.
    if (auto frame = seekNode("Image_Frame1"))
        frame->runAction(act::forever(act::rotateBy(0.75, 180)));
    if (auto frame = seekNode("Image_Frame2"))
        frame->runAction(act::forever(act::rotateBy(0.75, -180)));
    for (const char* name : {"Lable_num", "Label_Info", "Image_28"})
        if (auto node = seekNode(name))
            node->setVisible(true);
    view()->runAction(act::sequence(act::delay(0.1), act::call([this] { preload(); })));
}

// Loads one entry per timer tick, so the screen can redraw between files. The checkpoint is copied
// into a member first, and the later steps use that copy even if the player's own changes
// meanwhile.
void DlgSceneLoading::preload() {
    checkpoint_ = services_.play->Temporary_Checkpoint();
    const int stage = checkpoint_.empty() ? 0 : static_cast<int>(checkpoint_[0]);
    // A bonus stage is looked up by its stage number, so it reads the bosses when its stage has them.
    const bool boss = stage <= 9000 && services_.data.getRaidData(stage).raidType == RaidType::Boss;
    step_ = 1;
    if (ring_)
        ring_->setPercent(0);
    // Clearing comes before the first load: the files read below have no user yet, so a later
    // clearing could drop them again.
    services_.engine.assets().removeUnusedTextures();
    timer_.start(0.01, [this, boss](double) {
        // The first-run flag is read on every tick: the list in force is the one the player is in now.
        list_ = preloadList(services_.props->flag("bExperienceLevels"), boss);
        const int steps = static_cast<int>(list_.size());
        // step_ counts from 1 and is clamped to the length, because the list is rebuilt on each
        // tick and may have become shorter; without the clamp the index could pass its end.
        load(list_[static_cast<size_t>(std::min(step_, steps) - 1)]);
        if (ring_)
            ring_->setPercent(ring_->percent() + 100.0 / steps);
        // Integer division rounds down: with 42 files the first shows 2%, the 21st 50% and the
        // last 100%.
        if (auto percent = seekNode("Lable_num"))
            setWidgetText(*percent, fmt::format("{}%", step_ * 100 / steps));
        if (++step_ > steps) {
            timer_.stop();
            startBattle();
        }
    });
}

void DlgSceneLoading::load(const PreloadEntry& entry) {
    AssetCache& assets = services_.engine.assets();
    switch (entry.kind) {
    case PreloadEntry::Kind::Armature:
        // A file the stage does not ship still counts as a step.
        if (assets.exists(entry.file))
            services_.engine.service<ArmatureCache>().load(entry.file);
        break;
    case PreloadEntry::Kind::Image: {
        const std::string page = assets.textureOf(entry.file);
        if (page.empty())
            break;
        // The pixel format is a setting of the cache, not of one texture. It is switched to 16
        // bits a pixel for this load and then put back, or textures loaded later would take on the
        // reduced format too.
        const std::string format = assets.pixelFormat();
        assets.setPixelFormat(kPreloadFormat);
        assets.texture(page);
        assets.setPixelFormat(format);
        break;
    }
    case PreloadEntry::Kind::Sound:
        if (services_.audio)
            services_.audio->preloadSound(entry.file);
        break;
    }
}

// Runs two things side by side: the nine holes, one every 0.12 seconds and so about 1.1 seconds in
// all, and the battle window that opens beneath them. The tick of the last hole calls open().
void DlgSceneLoading::startBattle() {
    hole_ = 0;
    holes_.start(0.12, [this](double) {
        ++hole_;
        playSound("sounds/q_M4.wav");
        if (auto hole = seekNode(fmt::format("Image_sp{}", hole_)))
            hole->setVisible(true);
        if (hole_ == 1 || hole_ == 3 || hole_ == 5 || hole_ == 6 || hole_ == 8)
            if (auto panel = seekNode("Panel")) {
                // The previous shake is stopped first, so that two never move the panel together.
                if (shake_)
                    shake_->shakeStop();
                shake_ = Shake::shake(services_.engine.scheduler(), timers_, kHoleShake);
                shake_->shakeStart(panel);
            }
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
    // The battle gets 0.1 seconds to come up before it is paused, which falls due before the first
    // hole at 0.12. The window is looked up again inside the callback, so no pointer to it is held
    // across the wait.
    view()->runAction(act::sequence(act::delay(0.1), act::call([&windows] {
                                        if (auto* hud =
                                                dynamic_cast<DlgPlayUI*>(windows.find_window(WindowId::Hud)))
                                            hud->pauseBattle();
                                    })));
}

// The shutters part in 0.7 seconds and handOver() follows 0.5 seconds later. If a shutter is
// missing there is no action to carry the callback, so handOver() is called directly.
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

// Ends the effects before the window is hidden, and puts the panel back at the origin in case the
// shake stopped while it was displaced. Only then does the battle window show its tip and get back
// the crosshair that startBattle() took away.
void DlgSceneLoading::handOver() {
    GameUIManager& windows = *services_.windows;
    if (shake_)
        shake_->shakeStop();
    if (auto panel = seekNode("Panel"))
        panel->setPosition(0, 0);
    for (const char* name : {"Image_Frame1", "Image_Frame2"})
        if (auto node = seekNode(name))
            node->stopAllActions();
    // The second checkpoint number, the table id, tells endless play: 9001 counts as endless,
    // while 1003 or a checkpoint with a single number does not.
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

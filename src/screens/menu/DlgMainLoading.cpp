/*
 * Loads a fixed list of files one per timer tick, so the ring and the percentage can move between
 * loads, then plays an intro armature whose frame events drive the rest. show() either withdraws
 * at once for the first-run stage or starts loading(); tick() walks index_ through the list and
 * calls intro() after the last entry. The intro's "Begin" event shakes the panel and its "End"
 * event opens the menu and destroys this window. create() must come before show(), because
 * loading() uses the ring without a check.
 */
#include "screens/menu/DlgMainLoading.h"

#include "core/Audio.h"
#include "core/Shake.h"
#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ProgressSprite.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Log.h"
#include "player/PlayManager.h"
#include "ui/GameUIManager.h"

#include <cmath>
#include <fmt/format.h>

namespace dl {

namespace {

constexpr double kTick = 0.1;
constexpr Vec2 kRingAt{1061, 579};
constexpr const char* kIntroFile = "CUI/Armature/js_action.ExportJson";
constexpr const char* kIntroGlowFile = "CUI/Armature/js_cjtx_1.ExportJson";

} // namespace

const std::vector<DlgMainLoading::Entry>& DlgMainLoading::preloadList() {
    // Built on the first call and shared afterwards, so the reference stays valid and index_ means
    // the same entry on each tick. Entries that give no kind are armatures.
    static const std::vector<Entry> list = [] {
        std::vector<Entry> files;
        for (int i = 1; i <= 8; ++i)
            files.push_back({fmt::format("CUI/Armature/dorvanex_monster{}.ExportJson", i)});
        for (int i : {14, 15, 16})
            files.push_back({fmt::format("CUI/Armature/dorvanex_monster{}.ExportJson", i)});
        // The supply train stands twice; loading a file again is harmless.
        for (const char* name :
             {"dorvanex_train", "dorvanex_train", "DE", "M4", "cjing", "weapons", "dorvanex_effect", "arms",
              "js_cjtx", "dropItem", "xh_zhunxing", "js_action"})
            files.push_back({ArmatureCache::defaultFile(name)});
        return files;
    }();
    return list;
}

DlgMainLoading::DlgMainLoading(WindowServices& services, const ScreenServices& screens)
    : Dlgbase(services, WindowId::GameLoading), screens_(screens),
      timer_(services.engine.scheduler(), screens.timers) {
    copyPixelFormat();
    reset();
}

void DlgMainLoading::reset() {
    setBackdropAlpha(10);
    timer_.stop();
    panel_.reset();
    percentLabel_.reset();
    ring_.reset();
    intro_.reset();
    shake_.reset();
    index_ = 0;
}

void DlgMainLoading::create() {
    Dlgbase::create();
    panel_ = seekNode("Panel");
    percentLabel_ = panel_ ? childWidget(*panel_, "Prent") : nullptr;
    if (auto tip = panel_ ? childWidget(*panel_, "Label_02") : nullptr)
        tip->setVisible(false);
    ring_ = ProgressSprite::create(services_.engine.assets(), "CUI/NewUI/Loding/ImageView34.png",
                                   ProgressSprite::Kind::Radial);
    ring_->setPosition(kRingAt);
    ring_->setPercent(0);
    widget()->addChild(ring_, 5);
}

void DlgMainLoading::show() {
    // The flag stays raised here; the menu lowers it when it is shown.
    if (services_.props->flag("bExperienceLevels")) {
        // The first-run stage has not been played: straight into it, with no menu in between. This window
        // stays off screen, so it is not counted as shown either.
        screens_.play.setCheckpoint(0, NextWindow::Loading);
        withdraw();
        return;
    }
    Dlgbase::show();
    loading();
}

double DlgMainLoading::ringPercent() const {
    return ring_ ? ring_->percent() : 0;
}

void DlgMainLoading::loading() {
    auto& cache = services_.engine.service<ArmatureCache>();
    // Loaded ahead of the list, so it has no share in the percentage.
    if (services_.engine.assets().exists(kIntroGlowFile))
        cache.load(kIntroGlowFile);
    ring_->setPercent(0);
    index_ = 0;
    // A repeated call starts the list over but keeps the timer already running, so there is still
    // one file per tick.
    if (timer_.isIdle())
        timer_.start(kTick, [this](double) { tick(); });
}

void DlgMainLoading::tick() {
    const auto& list = preloadList();
    const double before = ring_->percent();
    logDebug("加载.......{}", index_ + 1);
    auto& assets = services_.engine.assets();
    const Entry& entry = list[index_];
    // The format is switched for this one load and set again below. A file that does not exist
    // skips the load but still moves the ring and the index, so the list reaches its end
    // regardless.
    assets.setPixelFormat("RGBA4444");
    if (assets.exists(entry.file)) {
        switch (entry.kind) {
        case Kind::Armature:
            services_.engine.service<ArmatureCache>().load(entry.file);
            break;
        case Kind::Image:
            assets.texture(entry.file);
            break;
        case Kind::Sound:
            if (services_.audio)
                services_.audio->preloadSound(entry.file);
            break;
        }
    }
    assets.setPixelFormat("RGB5A1");
    // Each entry has an equal share whatever its size. The list has 23 entries, the train counted
    // twice, so a tick adds about 4.35: the label reads 4% after the first and 8% after the
    // second.
    const double after = before + 100.0 / static_cast<double>(list.size());
    ring_->setPercent(after);
    if (percentLabel_)
        setWidgetText(*percentLabel_, fmt::format("loading...{}%", static_cast<int>(std::floor(after))));
    // The index is raised before the test and the timer stopped on the last entry, so no further
    // tick reads past the end of the list.
    if (++index_ >= list.size()) {
        timer_.stop();
        intro();
    }
}

void DlgMainLoading::intro() {
    intro_ = services_.engine.service<ArmatureCache>().create("js_action");
    intro_->setPosition({568, 320});
    // As a child of the panel, the title moves with it during the shake.
    panel_->addChild(intro_, 10);
    intro_->animation().setFrameEventCallFunc([this](Bone*, const std::string& event, int, int) {
        if (event == "Begin") {
            shake_ = Shake::shake(services_.engine.scheduler(), screens_.timers, {{10, 10}, 1, 5, 100});
            shake_->shakeStart(panel_);
        } else if (event == "End") {
            services_.windows->show_window(WindowId::Menu);
            services_.windows->destroy_window(WindowId::GameLoading);
        }
    });
    intro_->animation().play("zhognhe01");
}

void DlgMainLoading::distroy() {
    // Stopped before the base tears the window down, since the shake works on the panel.
    if (shake_ && shake_->running())
        shake_->shakeStop();
    Dlgbase::distroy();
    auto& cache = services_.engine.service<ArmatureCache>();
    // The intro's file is unloaded before the sweep, so textures that only it was holding can go
    // too.
    cache.unload(kIntroFile);
    services_.engine.assets().removeUnusedTextures();
}

} // namespace dl

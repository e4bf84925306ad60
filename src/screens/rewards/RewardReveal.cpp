/*
 * Runs a reward celebration as a chain of timed actions on nodes lent by a window. `create` hangs
 * a halo and a burst on the panel, and `play` resets the nodes and sends the picture flying. The
 * end of that flight calls `burstStep`, and the burst's end event calls `burstEnded`, which wakes
 * the button. Either armature may be missing, and the chain still reaches its end.
 */
#include "screens/rewards/RewardReveal.h"

#include "core/Shake.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/Widget.h"

namespace dl {

namespace {
constexpr const char* kHalo = "js_cjtx_1";
constexpr const char* kBurst = "js_cjtx";
constexpr const char* kSound = "sounds/guard_full.mp3";
constexpr float kStartY = -400;

// Nodes that aren't widgets have no enabled state and are left as they are.
void setButtonEnabled(Node& node, bool on) {
    if (auto* widget = dynamic_cast<Widget*>(&node))
        widget->setEnabled(on);
}
} // namespace

void RewardReveal::create(Nodes nodes, Placement placement,
                          std::function<void(const std::string&)> playSound) {
    nodes_ = std::move(nodes);
    placement_ = placement;
    playSound_ = std::move(playSound);
    auto& cache = engine_.service<ArmatureCache>();
    for (const char* name : {kHalo, kBurst}) {
        const std::string file = ArmatureCache::defaultFile(name);
        // Loads art only when it isn't cached yet and its file exists; otherwise `create` below
        // decides whether there is an armature.
        if (!cache.isLoaded(name) && engine_.assets().exists(file))
            cache.load(file);
    }
    halo_ = cache.create(kHalo);
    burst_ = cache.create(kBurst);
    for (auto* armature : {halo_.get(), burst_.get()}) {
        if (!armature)
            continue;
        armature->setPosition(placement_.centre);
        armature->setVisible(false);
    }
    // Order -1 puts the halo behind the panel's default children, and the burst's 1 puts it in
    // front of them.
    if (halo_)
        nodes_.panel->addChild(halo_, -1);
    if (burst_) {
        nodes_.panel->addChild(burst_, 1);
        burst_->animation().setFrameEventCallFunc([this](Bone*, const std::string& event, int, int) {
            if (event == kBurstEnd)
                burstEnded();
        });
    }
}

void RewardReveal::play(std::function<void()> atBurstEnd) {
    atBurstEnd_ = std::move(atBurstEnd);
    finished_ = false;
    for (auto& node : {nodes_.name, nodes_.hint, nodes_.button})
        node->setOpacity(0);
    for (auto& node : nodes_.extras)
        node->setOpacity(0);
    setButtonEnabled(*nodes_.button, false);
    // Actions left from an earlier reveal are stopped, or an old fade could enable the button in
    // the middle of the new flight.
    nodes_.button->stopAllActions();
    nodes_.hint->stopAllActions();
    nodes_.picture->stopAllActions();
    nodes_.picture->setScale(1);
    nodes_.picture->setPosition({nodes_.picture->position().x, kStartY});
    nodes_.head->runAction(act::sequence(act::scaleTo(0.1, 1.5f), act::scaleTo(0.1, 1)));
    // The flight takes 0.6 + 0.2 + 0.1 = 0.9 seconds: wait, fly while growing to four times the
    // size, settle back to 1, then burst.
    nodes_.picture->runAction(
        act::sequence(act::delay(0.6), act::spawn(act::moveTo(0.2, placement_.target), act::scaleTo(0.2, 4)),
                      act::scaleTo(0.1, 1), act::call([this] { burstStep(); })));
}

void RewardReveal::burstStep() {
    // A shake still running from an earlier burst is stopped before its handle is replaced.
    if (shake_)
        shake_->shakeStop();
    shake_ = Shake::shake(engine_.scheduler(), timers_, {{25, 25}, 1, 10, 100});
    shake_->shakeStart(nodes_.panel);
    for (auto* armature : {burst_.get(), halo_.get()})
        if (armature)
            armature->setVisible(true);
    if (burst_)
        burst_->animation().play("js_qpsg");
    if (halo_)
        halo_->animation().play("hd");
    nodes_.name->setOpacity(255);
    for (auto& node : nodes_.extras)
        node->setOpacity(255);
    if (playSound_)
        playSound_(kSound);
    // Without the burst's art there is no end event; the reveal still has to let the player out.
    if (!burst_)
        burstEnded();
}

// `finished_` and the button turn on after the half-second fade, whereas the continuation runs at
// once, as the fade begins.
void RewardReveal::burstEnded() {
    nodes_.button->runAction(act::sequence(act::fadeIn(0.5), act::call([this] {
                                               finished_ = true;
                                               setButtonEnabled(*nodes_.button, true);
                                           })));
    nodes_.hint->runAction(act::fadeIn(0.5));
    // Moved out and cleared before the call, so it runs once and may itself call `play` with a new
    // continuation.
    if (auto done = std::move(atBurstEnd_)) {
        atBurstEnd_ = nullptr;
        done();
    }
}

} // namespace dl

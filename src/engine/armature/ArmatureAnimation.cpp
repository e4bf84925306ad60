/*
 * Plays one movement at a time on its owning armature, turning elapsed seconds into frames, firing
 * frame and movement events, and posing the owner. Starting, stopping and jumping raise a
 * generation counter, and update compares it after its handlers return, because a handler may call
 * straight back into this object. The next event index moves along with the frame, so the two must
 * be reset together.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {
// Absorbs rounding in summed frame steps, so 11.9999999 counts as frame 12.
constexpr double kEpsilon = 1e-6;
// Bounds the work of one step when a tiny looping movement runs at an absurd speed.
constexpr int kMaxLoopsPerStep = 64;
} // namespace

bool ArmatureAnimation::play(std::string_view name) {
    const MovementData* m = owner_.data().movement(name);
    if (!m) {
        // A missing movement would leave the armature frozen in silence: say which.
        logError("armature {}: no movement '{}'", owner_.data().name, name);
        return false;
    }
    start(*m);
    return true;
}

bool ArmatureAnimation::playWithIndex(int index) {
    const auto& movements = owner_.data().movements;
    if (index < 0 || index >= static_cast<int>(movements.size()))
        return false;
    start(movements[index]);
    return true;
}

void ArmatureAnimation::start(const MovementData& movement) {
    ++generation_;
    movement_ = &movement;
    frame_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    // The Start event waits for the next update, so a handler set right after play still receives
    // it. The first pose is applied at once.
    startPending_ = true;
    owner_.applyPose(movement_, frame_);
}

// Movement and frame are kept, so the armature holds its current pose.
void ArmatureAnimation::stop() {
    ++generation_;
    playing_ = false;
    paused_ = false;
}

void ArmatureAnimation::pause() {
    if (movement_ && playing_)
        paused_ = true;
}

void ArmatureAnimation::resume() {
    paused_ = false;
}

void ArmatureAnimation::gotoAndPlay(int frame) {
    jump(frame, false);
}
void ArmatureAnimation::gotoAndPause(int frame) {
    jump(frame, true);
}

// Also revives a stopped or completed movement. The frame is clamped to the movement's length.
void ArmatureAnimation::jump(int frame, bool paused) {
    if (!movement_)
        return;
    ++generation_;
    frame_ = std::clamp(frame, 0, movement_->duration);
    const auto& events = movement_->events;
    nextEvent_ = 0;
    // Events before the target are skipped, but those on it still fire. With events at 3, 5 and 8,
    // a jump to 5 leaves the one at 5 next.
    while (nextEvent_ < events.size() && events[nextEvent_].frame < frame_)
        ++nextEvent_;
    playing_ = true;
    paused_ = paused;
    complete_ = false;
    owner_.applyPose(movement_, frame_);
}

const std::string& ArmatureAnimation::movementName() const {
    static const std::string kNone;
    return movement_ ? movement_->name : kNone;
}

int ArmatureAnimation::movementCount() const {
    return static_cast<int>(owner_.data().movements.size());
}

void ArmatureAnimation::emitMovement(MovementEvent type) {
    if (!movementHandler_)
        return;
    MovementHandler handler = movementHandler_; // the handler may replace itself
    std::string id = movement_->name;
    handler(owner_, type, id);
}

// The generation catches a restart of the same movement, which comparing movement pointers would
// miss. A changed parent means the armature was removed or moved, which also ends the step.
bool ArmatureAnimation::stillCurrent(std::uint64_t generation, const Node* parent) const {
    return generation == generation_ && isPlaying() && owner_.parent() == parent;
}

void ArmatureAnimation::update(double dt) {
    if (!isPlaying())
        return;
    const std::uint64_t generation = generation_;
    const Node* parent = owner_.parent();
    if (startPending_) {
        startPending_ = false;
        emitMovement(MovementEvent::Start);
        if (!stillCurrent(generation, parent))
            return;
    }
    const MovementData& m = *movement_;
    const double duration = m.duration;
    // Half a second at 24 frames a second and speed 1 adds 12 frames. A negative speed adds none,
    // so playback never runs backwards.
    double target = frame_ + std::max(0.0, dt * owner_.data().frameRate * speed_);
    for (int loops = 0; loops < kMaxLoopsPerStep; ++loops) {
        const double reach = std::min(target, duration);
        const int shown = static_cast<int>(std::floor(reach + kEpsilon));
        while (nextEvent_ < m.events.size() && m.events[nextEvent_].frame <= reach + kEpsilon) {
            // The index moves on before the handler runs, so a handler that stops playback does
            // not leave this event to fire twice.
            const FrameEventData& event = m.events[nextEvent_++];
            // The event's own frame is what shows while its handler runs, so stopping there holds it.
            frame_ = event.frame;
            owner_.applyPose(movement_, frame_);
            if (frameHandler_) {
                FrameHandler handler = frameHandler_;
                handler(owner_.bone(event.bone), event.name, event.frame, shown);
                if (!stillCurrent(generation, parent))
                    return;
            }
        }
        // A looping movement that lands on its last frame rests there and wraps at the next
        // update. One of zero length falls through to the loop handling instead.
        if (target < duration - kEpsilon || (target < duration + kEpsilon && m.loop && duration > 0)) {
            frame_ = target;
            break;
        }
        if (!m.loop) {
            frame_ = duration;
            owner_.applyPose(movement_, frame_);
            // The state is settled before the event goes out, so the handler can start another
            // movement without it being overwritten here.
            playing_ = false;
            complete_ = true;
            emitMovement(MovementEvent::Complete);
            return;
        }
        frame_ = duration;
        owner_.applyPose(movement_, frame_);
        emitMovement(MovementEvent::LoopComplete);
        if (!stillCurrent(generation, parent))
            return;
        nextEvent_ = 0;
        frame_ = 0;
        // A looping movement of no length reports one loop per update; without this it would
        // repeat up to the limit.
        if (duration <= 0)
            break;
        // Carries the remainder over: length 10, frame 8 and a step of 5 give 13, which wraps to
        // 3.
        target -= duration;
    }
    // If the loop limit was hit, the frame is 0 and the remaining time is dropped.
    owner_.applyPose(movement_, frame_);
}

} // namespace dl

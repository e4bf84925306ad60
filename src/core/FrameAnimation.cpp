/*
 * Turns the progress of a timed action into a frame index and gives the target sprite that frame's
 * texture, rectangle and anchor, touching the sprite only when the index changes.
 */
#include "core/FrameAnimation.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace dl {

FrameAnimation::FrameAnimation(std::shared_ptr<const FrameAnimationFrames> frames)
    : TimedAction(static_cast<double>(frames->steps.size()) * frames->delay), frames_(std::move(frames)) {
}

void FrameAnimation::start(Node& target) {
    // Forgets the last index, so a replay sets its first frame again even if it ended on the same
    // one.
    shown_ = -1;
    TimedAction::start(target);
}

void FrameAnimation::update(double t) {
    auto* sprite = dynamic_cast<Sprite*>(target());
    const auto count = static_cast<int>(frames_->steps.size());
    if (!sprite || count == 0)
        return;
    // With 4 frames, t = 0.5 gives step 2; t = 1 gives 4, which the clamp brings back to 3, the
    // last frame.
    int step = std::clamp(static_cast<int>(std::floor(t * count)), 0, count - 1);
    if (step == shown_)
        return;
    shown_ = step;
    const ShownFrame& frame = frames_->steps[static_cast<std::size_t>(step)];
    sprite->setTexture(frame.texture, frame.rect);
    sprite->setAnchor(frame.anchor);
}

} // namespace dl

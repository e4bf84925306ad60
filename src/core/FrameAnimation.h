#pragma once
// A sprite-sheet animation: a list of frames shown one a step, and the action that shows them on a sprite.
#include "engine/action/Action.h"
#include "platform/Geometry.h"

#include <memory>
#include <vector>

namespace dl {

class Texture;
struct EffectFrame;
struct Picture;

/// One step: a rectangle of a texture, and the anchor that puts the frame where its table says. An empty
/// rectangle shows nothing.
struct ShownFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vec2 anchor{0.5f, 0.5f};
};

/// Where a frame of an untrimmed page picture lies in its (possibly packed and trimmed) texture, and the
/// anchor that centres the whole frame, moved by its offset, on the sprite's position.
ShownFrame cutFrame(const Picture& picture, std::shared_ptr<Texture> texture, const EffectFrame& frame);

struct FrameAnimationFrames {
    std::vector<ShownFrame> steps;
    double delay = 0.1; ///< seconds a step
};

class FrameAnimation final : public TimedAction {
public:
    explicit FrameAnimation(std::shared_ptr<const FrameAnimationFrames> frames);
    void start(Node& target) override;
    void update(double t) override;
    std::shared_ptr<Action> clone() const override { return std::make_shared<FrameAnimation>(frames_); }
    const FrameAnimationFrames& frames() const { return *frames_; }

private:
    std::shared_ptr<const FrameAnimationFrames> frames_;
    int shown_ = -1;
};

} // namespace dl

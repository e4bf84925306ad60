#pragma once
// A sprite that plays named animations cut from an effect frame table. Each action's animation is built once,
// at the speed set when it is built, and kept for the model's life. A once-played action calls back at its
// end and otherwise leaves the sprite as it is. After destroy() the model does nothing.
#include "core/FrameAnimation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace dl {

class Effect;
class Engine;
class Node;
class Sprite;

class Model {
public:
    Model(Engine& engine, std::string name);

    Sprite& sprite() { return *sprite_; }
    /// Moves the sprite to `parent` (none: off its parent).
    void setParent(Node* parent);
    /// Takes the sprite off its parent, remembering the parent.
    void removeSprite();
    void destroy();
    bool destroyed() const { return destroyed_; }
    void setPosition(float x, float y);
    void setAnimationPlaySpeed(double seconds) { playSpeed_ = seconds; }
    /// An effect above the model, made on first request.
    Effect& upEffectSlot();
    void setMirror(bool mirrored);
    /// Plays `action` over and over, or once and then `onDone`; an action the table lacks changes nothing.
    void play(const std::string& action, bool once = false, std::function<void()> onDone = {});
    /// The animation built for an action, or null before its first play.
    std::shared_ptr<const FrameAnimationFrames> built(const std::string& action) const;

private:
    std::shared_ptr<const FrameAnimationFrames> build(const std::string& action);

    Engine& engine_;
    std::string name_;
    std::shared_ptr<Sprite> sprite_;
    std::map<std::string, std::shared_ptr<const FrameAnimationFrames>> animations_;
    std::weak_ptr<Action> current_;
    Node* parent_ = nullptr;
    std::shared_ptr<Effect> upEffect_;
    double playSpeed_ = 0.1;
    bool destroyed_ = false;
};

} // namespace dl

/*
 * Drives one sprite through animations looked up by action name. A play request gets its frames
 * from build, which caches them, wraps them in a looping or one-time action and runs that on the
 * sprite. A weak reference to the running action lets the next request stop it. The sprite is
 * shared with its parent node, so it has to be detached before the model is given up.
 */
#include "extras/Model.h"

#include "core/Effect.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace dl {

Model::Model(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), sprite_(std::make_shared<Sprite>()) {
}

void Model::setParent(Node* parent) {
    if (destroyed_)
        return;
    auto keep = sprite_;
    // Moving to another parent also ends the running animation, so play has to be called again
    // afterwards.
    sprite_->stopAllActions();
    sprite_->removeFromParent();
    parent_ = parent;
    if (parent)
        parent->addChild(sprite_);
}

void Model::removeSprite() {
    if (destroyed_ || !parent_)
        return;
    auto keep = sprite_;
    sprite_->stopAllActions();
    sprite_->removeFromParent();
}

void Model::destroy() {
    // The detaching must come before the flag, because setParent does nothing once the model is
    // marked destroyed.
    setParent(nullptr);
    destroyed_ = true;
}

void Model::setPosition(float x, float y) {
    if (!destroyed_)
        sprite_->setPosition(x, y);
}

Effect& Model::upEffectSlot() {
    if (!upEffect_) {
        upEffect_ = Effect::create(engine_, "effect5");
        upEffect_->set_parent(sprite_.get());
        upEffect_->setPosition(0, 60);
        upEffect_->set_scale(0.7f);
    }
    return *upEffect_;
}

void Model::setMirror(bool mirrored) {
    // Sets the horizontal scale to exactly 1 or -1, replacing any other width scale, while the
    // height scale is kept.
    sprite_->setScale(mirrored ? -1.0f : 1.0f, sprite_->scaleY());
}

std::shared_ptr<const FrameAnimationFrames> Model::built(const std::string& action) const {
    auto it = animations_.find(action);
    return it == animations_.end() ? nullptr : it->second;
}

std::shared_ptr<const FrameAnimationFrames> Model::build(const std::string& action) {
    if (auto it = animations_.find(action); it != animations_.end())
        return it->second;
    // An action first played at 0.1 seconds per frame keeps that speed even if 0.2 is set later. A
    // failed build is not cached, so the next play tries again.
    auto frames = buildEffectFrames(engine_, name_, action, playSpeed_);
    if (!frames)
        return nullptr;
    return animations_[action] = frames;
}

void Model::play(const std::string& action, bool once, std::function<void()> onDone) {
    if (destroyed_)
        return;
    auto frames = build(action);
    if (!frames)
        return;
    // Reached only once the new frames exist, so an unknown action leaves the current one running.
    // The reference is empty when the earlier action has ended and been released.
    if (auto previous = current_.lock())
        sprite_->stopAction(*previous);
    auto animation = std::make_shared<FrameAnimation>(frames);
    // The callback belongs to the one-time form only; a looping play drops it uncalled.
    ActionPtr running = once ? act::sequence({animation, act::call([onDone = std::move(onDone)] {
                                                  if (onDone)
                                                      onDone();
                                              })})
                             : act::forever(animation);
    current_ = running;
    sprite_->runAction(running);
}

} // namespace dl

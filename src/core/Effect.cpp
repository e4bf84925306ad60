/*
 * Builds frame animations from effect tables and plays them on a sprite. play() gets its frames
 * from animation(), which reuses a list still in use or has buildEffectFrames make one, cutting
 * each step out of its page with cutFrame. A single play keeps its effect alive through the
 * closing callback, while a loop relies on its owner. destroy() gives up the sprite, so the
 * methods that use it test destroyed_ first.
 */
#include "core/Effect.h"

#include "core/FrameAnimation.h"
#include "core/FrameTables.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"

#include <algorithm>

namespace dl {

// Clips the frame to what the page kept and moves the anchor so that the picture does not shift.
// With an offset of (4, 0) and a 20 by 20 frame at (0, 0) without an offset of its own, 16 by 20
// pixels remain; the centre is then 6 pixels from their left edge, giving the anchor (0.375, 0.5).
ShownFrame cutFrame(const Picture& picture, std::shared_ptr<Texture> texture, const EffectFrame& frame) {
    const Rect& f = frame.rect;
    // What the packer kept of the picture, in the picture's own pixels.
    const float keptX = picture.offset.x, keptY = picture.offset.y;
    const float left = std::max(f.x, keptX), top = std::max(f.y, keptY);
    const float right = std::min(f.maxX(), keptX + picture.rect.width);
    const float bottom = std::min(f.maxY(), keptY + picture.rect.height);
    ShownFrame shown;
    shown.texture = std::move(texture);
    // Nothing of the frame was kept. Returning here also avoids dividing by a zero width or height
    // below.
    if (right <= left || bottom <= top) {
        shown.rect = {};
        return shown;
    }
    shown.rect = {picture.rect.x + left - keptX, picture.rect.y + top - keptY, right - left, bottom - top};
    // The point of the frame that sits on the position, from the kept part's bottom left, y up.
    const float pointX = f.width / 2 - frame.offset.x - (left - f.x);
    const float pointY = f.height / 2 - frame.offset.y - (f.maxY() - bottom);
    shown.anchor = {pointX / shown.rect.width, pointY / shown.rect.height};
    return shown;
}

std::shared_ptr<Effect> Effect::create(Engine& engine, std::string name) {
    return std::make_shared<Effect>(engine, std::move(name));
}

Effect::Effect(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), sprite_(std::make_shared<Sprite>()) {
    sprite_->setName(name_);
}

void Effect::set_parent(Node* node, std::optional<int> z) {
    if (destroyed_)
        return;
    auto keep = sprite_;
    sprite_->removeFromParent();
    if (node)
        node->addChild(sprite_, z.value_or(0));
}

void Effect::setPosition(float x, float y) {
    if (!destroyed_)
        sprite_->setPosition(x, y);
}

void Effect::setColor(Color3 color) {
    if (!destroyed_)
        sprite_->setColor(color);
}

void Effect::set_scale(float scale) {
    if (!destroyed_)
        sprite_->setScale(scale);
}

std::shared_ptr<const FrameAnimationFrames> buildEffectFrames(Engine& engine, const std::string& name,
                                                              const std::string& action, double delay,
                                                              const char* pixelFormat) {
    const FrameTable* table = engine.service<FrameTables>().find(name);
    if (!table)
        return nullptr;
    auto steps = table->actions.find(action);
    if (steps == table->actions.end())
        return nullptr;

    auto frames = std::make_shared<FrameAnimationFrames>();
    frames->delay = delay;
    AssetCache& assets = engine.assets();
    int page = 0;
    const Picture* picture = nullptr;
    std::shared_ptr<Texture> texture;
    for (int number : steps->second) {
        // Frame numbers count from 1. The first one out of range ends the animation there, keeping
        // the steps already built.
        if (number < 1 || static_cast<std::size_t>(number) > table->frames.size())
            break;
        const EffectFrame& frame = table->frames[static_cast<std::size_t>(number) - 1];
        // A page is looked up only when it changes; the test for an empty list forces the lookup
        // for the first step, whatever its page number.
        if (frame.page != page || frames->steps.empty()) {
            page = frame.page;
            if (pixelFormat)
                assets.setPixelFormat(pixelFormat);
            picture = assets.findPicture(FrameTables::pagePicture(name, page));
            texture = picture ? assets.texture(picture->texture) : nullptr;
            // The format is a setting of the shared cache, so it is put to RGBA8888 at once, or
            // later loads elsewhere would become 16-bit too.
            if (pixelFormat)
                assets.setPixelFormat("RGBA8888");
            if (!picture)
                logError("effect {}: no picture {}", name, FrameTables::pagePicture(name, page));
        }
        // A missing page still adds a blank step, so the timing of the others holds.
        frames->steps.push_back(picture ? cutFrame(*picture, texture, frame) : ShownFrame{});
    }
    return frames;
}

std::shared_ptr<const FrameAnimationFrames> Effect::animation(const std::string& action) {
    // The cache holds weak pointers, so a list is rebuilt once nothing uses it. The step time is
    // fixed at building: a new play speed has no effect on a list still alive.
    if (auto built = animations_[action].lock())
        return built;
    // Effect pages are marked 16-bit to save memory where the device honours it.
    auto frames = buildEffectFrames(engine_, name_, action, playSpeed_, "RGBA4444");
    if (frames)
        animations_[action] = frames;
    return frames;
}

void Effect::play(const std::string& action, bool once, std::optional<float> rotation, bool hideOnly,
                  Done onDone) {
    if (destroyed_)
        return;
    sprite_->setVisible(true);
    auto frames = animation(action);
    if (!frames)
        return;
    // Stops only what play() started, not other actions on the sprite. The closing callback of a
    // replaced single play never runs, and its hold on the effect goes with it, so the caller
    // needs a pointer of its own.
    if (auto previous = current_.lock())
        sprite_->stopAction(*previous);

    auto animationAction = std::make_shared<FrameAnimation>(frames);
    ActionPtr running;
    if (!once) {
        if (rotation)
            sprite_->setRotation(*rotation);
        // A loop holds no reference to the effect. Dropping the last pointer without destroy()
        // leaves the sprite running under its parent.
        running = act::repeat(animationAction, Repeat::kForeverTimes);
    } else {
        std::vector<ActionPtr> parts;
        if (rotation)
            parts.push_back(act::rotateTo(0, *rotation));
        parts.push_back(animationAction);
        // The sequence holds the effect until it completes, so a flash nobody keeps plays to its end.
        parts.push_back(act::call([self = shared_from_this(), hideOnly, onDone = std::move(onDone)] {
            // onDone takes precedence over hideOnly, and in both cases the effect lives on and can
            // be played again if someone still holds it.
            if (onDone)
                onDone(*self->sprite_);
            else if (hideOnly)
                self->sprite_->setVisible(false);
            else
                self->destroy();
        }));
        running = act::sequence(std::move(parts));
    }
    // Recorded before the move below empties running.
    current_ = running;
    sprite_->runAction(std::move(running));
}

void Effect::destroy() {
    if (destroyed_)
        return;
    // Raised before the teardown, so a call arriving during it returns early instead of using the
    // sprite pointer, which is null from the next line on.
    destroyed_ = true;
    auto sprite = std::move(sprite_);
    // Also breaks the cycle of a single play, in which the sprite owns the action, the action the
    // effect and the effect the sprite.
    sprite->stopAllActions();
    sprite->removeFromParent();
    animations_.clear();
    current_.reset();
}

} // namespace dl

/*
 * Builds an inverted clipping node whose stencil is the hole and whose child is the dark layer,
 * and registers a touch listener that claims touches outside the hole. The hole is kept twice: as
 * a stencil for drawing and as points_ for the touch test. The draw methods go through setHole,
 * which replaces both together. destroy undoes the set-up, and the destructor reuses it without
 * the dispatcher.
 */
#include "core/Mask.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "platform/Log.h"

#include <cmath>
#include <numbers>

namespace dl {

namespace {

constexpr Color4 kHoleInk{255, 255, 255, 255};
constexpr int kCirclePoints = 200;

} // namespace

std::unique_ptr<Mask> Mask::create(TouchDispatcher& touches, std::shared_ptr<Node> maskDisp,
                                   std::shared_ptr<Node> stencil) {
    std::unique_ptr<Mask> mask(new Mask(touches));
    mask->clip_ = ClippingNode::create(nullptr);
    mask->clip_->setName("mask");
    mask->clip_->setInverted(true);
    // Every pixel the stencil draws counts as hole.
    mask->clip_->setAlphaThreshold(0);
    if (stencil) {
        // A stencil passed in brings no outline: points_ stays empty, inHole is false everywhere,
        // and touches are claimed across the whole window until one of the draw methods sets a
        // hole.
        mask->draw_ = std::move(stencil);
        mask->clip_->setStencil(mask->draw_);
    } else {
        // Needs clip_ to exist already, since setHole hands the new stencil to it.
        mask->drawCircle({320, 578}, 100);
    }
    if (!maskDisp) {
        maskDisp = ColorLayer::create({0, 0, 0, 200}, Size{1136, 640});
    }
    mask->maskDisp_ = std::move(maskDisp);

    // The listener's callbacks hold a bare pointer to the mask, which is why the destructor has to
    // clear them.
    Mask* self = mask.get();
    mask->listener_ = std::make_shared<TouchListener>();
    mask->listener_->swallow = true;
    mask->listener_->onBegan = [self](const Touch& touch) {
        bool inside = self->inHole(touch.location);
        logInfo("Mask:onTouchBegan {}", inside);
        return !inside;
    };
    mask->listener_->onEnded = [self](const Touch&) {
        if (!self->onTouchEndFun_)
            return;
        logInfo("Mask:onTouchEnded");
        // Taken out of the member before the call, so the callback can set the next one through
        // setOnTouchEndFun without having it wiped afterwards.
        auto callback = std::move(self->onTouchEndFun_);
        self->onTouchEndFun_ = nullptr;
        callback();
    };
    touches.add(mask->listener_, mask->maskDisp_);
    mask->clip_->addChild(mask->maskDisp_, 1);
    return mask;
}

Mask::~Mask() {
    // The dispatcher may be gone already (the whole scene is going away): silence the listener instead of
    // reaching for it. It hears nothing more, and holds nothing of this mask.
    if (listener_) {
        listener_->enabled = false;
        listener_->onBegan = nullptr;
        listener_->onEnded = nullptr;
    }
    // With no dispatcher set, destroy skips the removal and only takes the nodes down.
    touches_ = nullptr;
    destroy();
}

std::shared_ptr<DrawNode> Mask::setHole(std::vector<Vec2> outline, float border) {
    auto stencil = DrawNode::create();
    stencil->drawPolygon(outline, kHoleInk, border, kHoleInk);
    // Moved only after the polygon is drawn, because drawPolygon still reads the outline.
    points_ = std::move(outline);
    draw_ = stencil;
    if (clip_)
        clip_->setStencil(stencil);
    return stencil;
}

std::shared_ptr<DrawNode> Mask::drawCircle(Vec2 centre, float radius) {
    std::vector<Vec2> outline;
    for (int i = 1; i <= kCirclePoints; ++i) {
        // The points are 1.8 degrees apart: i = 50 gives a quarter turn, the point at centre.y +
        // radius, and i = 200 closes the circle at angle 0.
        double a = i * 2 * std::numbers::pi / kCirclePoints;
        outline.push_back(centre + Vec2{static_cast<float>(radius * std::cos(a)),
                                        static_cast<float>(radius * std::sin(a))});
    }
    return setHole(std::move(outline), 4);
}

std::shared_ptr<DrawNode> Mask::drawPolygon(std::vector<Vec2> points) {
    return setHole(std::move(points), 1);
}

std::shared_ptr<DrawNode> Mask::drawRect(Vec2 c, float a, float b) {
    // `b` is the full width but `a` half the height: the defaults span x from -50 to 50 and y from
    // -100 to 100.
    return setHole(
        {{c.x - b / 2, c.y - a}, {c.x + b / 2, c.y - a}, {c.x + b / 2, c.y + a}, {c.x - b / 2, c.y + a}}, 4);
}

void Mask::setOnTouchEndFun(std::function<void()> callback) {
    if (callback)
        logInfo("已绑定遮罩层触摸事件");
    onTouchEndFun_ = std::move(callback);
}

void Mask::destroy() {
    if (listener_ && touches_)
        touches_->remove(*listener_);
    // Without a listener a second call skips the dispatcher. clip_ and maskDisp_ are kept, so
    // clip() still returns a node.
    listener_.reset();
    if (maskDisp_)
        maskDisp_->removeFromParent();
    if (clip_)
        clip_->removeFromParent();
    points_.clear();
    draw_.reset();
    onTouchEndFun_ = nullptr;
}

void Mask::setInverted(bool inverted) {
    clip_->setInverted(inverted);
}
void Mask::setAlphaThreshold(float threshold) {
    clip_->setAlphaThreshold(threshold);
}

bool Mask::inHole(Vec2 at) const {
    bool inside = false;
    const std::size_t n = points_.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = points_[i], b = points_[j];
        // One end is compared strictly and the other not, so a corner exactly at this height is
        // not counted for both edges that pass through it. Level edges never cross, which keeps
        // b.y - a.y below from being zero.
        bool crosses = (a.y < at.y && b.y >= at.y) || (b.y < at.y && a.y >= at.y);
        if (crosses && (a.x <= at.x || b.x <= at.x)) {
            float x = a.x + (at.y - a.y) / (b.y - a.y) * (b.x - a.x);
            // Counts crossings to the left of the point. In a square from (0, 0) to (10, 10), the
            // point (5, 5) has only the edge at x = 0 on its left: one crossing, so inside.
            if (x < at.x)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace dl

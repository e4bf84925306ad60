/*
 * Scrolls inner_ inside a view by finger, by release inertia and by timed moves from code. Touches
 * come from the view's own listener or, through childTouch, from a widget inside it, and both meet
 * in follow, which turns them into a drag and a velocity. On release startRelease chooses between
 * a bounce and a glide, and advance carries either on step by step. Drags, glides and animations
 * move through moveInner, which raises the events; resizing sets the position directly and raises
 * none. clock_ runs only in advance and is the time base for the velocity.
 */
#include "engine/widget/ScrollView.h"

#include "engine/widget/ProgressBar.h"
#include "engine/widget/WidgetPicture.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

constexpr double kGlideDecay = 3.5;    ///< per second, while gliding inside the range
constexpr double kOvershootDecay = 28; ///< per second, once a glide passes an edge
constexpr float kStopSpeed = 15;       ///< units a second below which a glide ends
constexpr float kGlideSpeed = 80;      ///< release speed below which no glide starts
constexpr double kBounceTime = 0.3;
constexpr float kEdge = 0.5f;

/// Keeps a flag true for the length of a scope, whatever leaves it.
struct Raising {
    explicit Raising(bool& flag) : flag_(flag) { flag_ = true; }
    ~Raising() { flag_ = false; }
    bool& flag_;
};

} // namespace

std::shared_ptr<ScrollView> ScrollView::create(Size view, Direction direction) {
    auto scroll = std::make_shared<ScrollView>();
    scroll->direction_ = direction;
    scroll->setContentSize(view);
    return scroll;
}

ScrollView::ScrollView() : inner_(Node::create()) {
    setAnchor({0, 0});
    setTouchEnabled(true);
    inner_->setAnchor({0, 0});
    addChild(inner_);
    // Advances even at rest, because follow reads clock_ to measure speed and how long the finger
    // has rested.
    wantAdvance(true);
}

Vec2 ScrollView::minPosition() const {
    const Size view = contentSize(), inner = innerSize();
    // A 100 tall view on a 300 tall inner area gives -200. An inner area no larger than the view
    // gives 0, so the lower bound in clamped never exceeds the upper one.
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clamped(Vec2 p) const {
    const Vec2 low = minPosition();
    return {std::clamp(p.x, low.x, 0.0f), std::clamp(p.y, low.y, 0.0f)};
}

bool ScrollView::outOfRange(Vec2 p) const {
    Vec2 c = clamped(p);
    return std::abs(c.x - p.x) > 0.01f || std::abs(c.y - p.y) > 0.01f;
}

void ScrollView::setContentSize(Size s) {
    // Must be read before the size changes, as minPosition depends on it. With view 100, inner 300
    // and y -150 the distance is 50; a view of 120 moves the lowest y to -180 and so y to -130.
    const float fromTop = inner_->position().y - minPosition().y;
    Widget::setContentSize(s);
    const Size inner = inner_->contentSize();
    inner_->setContentSize({std::max(inner.width, s.width), std::max(inner.height, s.height)});
    inner_->setPosition(clamped({inner_->position().x, minPosition().y + fromTop}));
}

void ScrollView::setInnerSize(Size size) {
    const float fromTop = inner_->position().y - minPosition().y;
    const Size view = contentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    inner_->setPosition(clamped({inner_->position().x, minPosition().y + fromTop}));
}

void ScrollView::setInnerPosition(Vec2 position) {
    // A running animation or glide would otherwise move the area on from here at the next advance.
    stopScrolling();
    moveInner(clamped(position));
}

double ScrollView::percentVertical() const {
    const float range = -minPosition().y;
    if (range <= 0) {
        return 0;
    }
    // With a range of 200, y -200 reads 0, y -50 reads 75 and y 0 reads 100; an overshoot is
    // clamped.
    return clampPercent((inner_->position().y - minPosition().y) / range * 100.0);
}

double ScrollView::percentHorizontal() const {
    const float range = -minPosition().x;
    if (range <= 0) {
        return 0;
    }
    return clampPercent(-inner_->position().x / range * 100.0);
}

void ScrollView::jumpToPercentVertical(double percent) {
    scrollToPercentVertical(percent, 0);
}
void ScrollView::jumpToPercentHorizontal(double percent) {
    scrollToPercentHorizontal(percent, 0);
}

void ScrollView::scrollToPercentVertical(double percent, double seconds, bool attenuated) {
    const float low = minPosition().y;
    const auto y = static_cast<float>(low - low * clampPercent(percent) / 100.0);
    scrollTo({inner_->position().x, y}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(double percent, double seconds, bool attenuated) {
    const auto x = static_cast<float>(minPosition().x * clampPercent(percent) / 100.0);
    scrollTo({x, inner_->position().y}, seconds, attenuated);
}

void ScrollView::scrollToPercentBoth(Vec2 percent, double seconds, bool attenuated) {
    const Vec2 low = minPosition();
    const auto x = static_cast<float>(low.x * clampPercent(percent.x) / 100.0);
    const auto y = static_cast<float>(low.y - low.y * clampPercent(percent.y) / 100.0);
    scrollTo({x, y}, seconds, attenuated);
}

void ScrollView::scrollTo(Vec2 target, double seconds, bool attenuated) {
    gliding_ = false;
    animation_.reset();
    target = clamped(target);
    // Also keeps a zero duration out of the division in advance.
    if (seconds <= 0) {
        moveInner(target);
        return;
    }
    animation_ = Animation{inner_->position(), target, seconds, 0, attenuated};
}

// Leaves dragging_ and touchId_ alone, so a finger that is down goes on dragging afterwards.
void ScrollView::stopScrolling() {
    animation_.reset();
    gliding_ = false;
    velocity_ = {0, 0};
}

bool ScrollView::moving() const {
    return dragging_ || gliding_ || animation_.has_value();
}

void ScrollView::moveInner(Vec2 p) {
    if (p == inner_->position()) {
        return; // nothing moved: no events, so a handler that holds the view still comes to rest
    }
    inner_->setPosition(p);
    raise(Event::Scrolling);
    const Vec2 low = minPosition();
    const bool vertical = direction_ != Direction::Horizontal, horizontal = direction_ != Direction::Vertical;
    // Raises an edge event only on arrival, when the flag turns from false to true. The flag is
    // updated for unwatched axes too, and also when raise stays silent.
    auto edge = [&](bool now, bool& was, bool watched, Event event) {
        if (now && !was && watched) {
            raise(event);
        }
        was = now;
    };
    edge(p.y <= low.y + kEdge, atTop_, vertical, Event::ScrolledToTop);
    edge(p.y >= -kEdge, atBottom_, vertical, Event::ScrolledToBottom);
    edge(p.x >= -kEdge, atLeft_, horizontal, Event::ScrolledToLeft);
    edge(p.x <= low.x + kEdge, atRight_, horizontal, Event::ScrolledToRight);
}

void ScrollView::raise(Event event) {
    // A handler that scrolls from code moves the view but raises nothing more until it returns.
    if (raising_ || !onScroll) {
        return;
    }
    Raising scope(raising_);
    auto keep = shared_from_this();
    auto handler = onScroll;
    handler(*this, event);
}

void ScrollView::advance(double dt) {
    clock_ += dt;
    if (animation_) {
        Animation& a = *animation_;
        a.elapsed += dt;
        const double t = std::min(1.0, a.elapsed / a.duration);
        // Cubic ease-out: halfway through the time, 1 - 0.5^3 = 0.875 of the way is done.
        const double eased = a.attenuated ? 1 - std::pow(1 - t, 3) : t;
        const Vec2 at = a.from + (a.to - a.from) * static_cast<float>(eased);
        const bool last = t >= 1;
        // Cleared before moveInner, so that a scroll started by a handler during this last step is
        // kept.
        if (last) {
            animation_.reset();
        }
        moveInner(at);
        return;
    }
    if (dragging_) {
        return;
    }
    if (gliding_) {
        Vec2 p = inner_->position() + velocity_ * static_cast<float>(dt);
        const bool beyond = outOfRange(p);
        // Exponential decay keeps the slowdown independent of the frame rate. Over 1/60 s the
        // speed keeps about 94 percent inside the range and about 63 percent beyond it.
        velocity_ *= static_cast<float>(std::exp(-(beyond ? kOvershootDecay : kGlideDecay) * dt));
        if (beyond && !bounce_) {
            p = clamped(p);
            velocity_ = {0, 0};
        }
        moveInner(p);
        // Past an edge, startRelease now bounces back. Inside the range the view comes to rest,
        // since kStopSpeed is below kGlideSpeed and no new glide can start.
        if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) {
            gliding_ = false;
            startRelease();
        }
    }
}

void ScrollView::startRelease() {
    const Vec2 p = inner_->position();
    if (outOfRange(p)) {
        const Vec2 c = clamped(p);
        // A y below the range means a gap at the top of the view, hence BounceTop; an x above 0
        // means one at the left.
        if (c.y > p.y) {
            raise(Event::BounceTop);
        } else if (c.y < p.y) {
            raise(Event::BounceBottom);
        }
        if (c.x < p.x) {
            raise(Event::BounceLeft);
        } else if (c.x > p.x) {
            raise(Event::BounceRight);
        }
        scrollTo(c, kBounceTime, true);
        return;
    }
    if (std::hypot(velocity_.x, velocity_.y) > kGlideSpeed) {
        gliding_ = true;
    }
}

void ScrollView::childTouch(TouchPhase phase, const Touch& touch, Widget& child) {
    if (touchEnabled() && enabled()) {
        follow(phase, touch, &child);
    }
}

bool ScrollView::touchBegan(const Touch& touch) {
    // Refusing makes Widget::began drop the touch, so moves that already come through a child are
    // not applied a second time.
    if (touchId_) {
        return false; // already following this touch through a child, or another finger
    }
    follow(TouchPhase::Began, touch, nullptr);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    follow(TouchPhase::Moved, touch, nullptr);
}
void ScrollView::touchEnded(const Touch& touch) {
    follow(TouchPhase::Ended, touch, nullptr);
}
void ScrollView::touchCancelled(const Touch& touch) {
    follow(TouchPhase::Cancelled, touch, nullptr);
}

void ScrollView::follow(TouchPhase phase, const Touch& touch, Widget* child) {
    if (phase == TouchPhase::Began) {
        if (!touchId_) {
            touchId_ = touch.id;
            dragging_ = false;
            stopScrolling();
            lastMoveAt_ = clock_;
        }
        return;
    }
    if (touchId_ != touch.id) {
        return;
    }
    // Zeroes the axis the view does not scroll, for the threshold and the movement alike: 30
    // sideways and 4 up count as 4 in a vertical view, which is no drag yet.
    const Vec2 axes{direction_ == Direction::Vertical ? 0.0f : 1.0f,
                    direction_ == Direction::Horizontal ? 0.0f : 1.0f};
    if (phase == TouchPhase::Moved) {
        if (!dragging_) {
            const Vec2 travelled = (touch.location - touch.start) * axes;
            if (std::hypot(travelled.x, travelled.y) <= kDragThreshold) {
                return;
            }
            dragging_ = true;
            // The child stops reacting, yet Widget::moved goes on passing its moves here, which
            // keeps the drag alive.
            if (child) {
                child->cancelTouch();
            }
        }
        Vec2 delta = touch.delta() * axes;
        const Vec2 now = inner_->position();
        if (outOfRange(now)) {
            delta *= 0.5f; // the elastic edge gives half as much
        }
        Vec2 next = now + delta;
        if (!bounce_) {
            next = clamped(next);
        }
        // Several moves can arrive between two advances with the same clock_; the floor avoids
        // dividing by zero then.
        const double since = std::max(clock_ - lastMoveAt_, 1.0 / 60);
        // Blends in the newest speed: from rest, 10 units in 1/60 s are 600 a second and give 420.
        velocity_ = velocity_ * 0.3f + delta / static_cast<float>(since) * 0.7f;
        lastMoveAt_ = clock_;
        moveInner(next);
        return;
    }
    // Ended or cancelled.
    touchId_.reset();
    if (dragging_) {
        dragging_ = false;
        if (clock_ - lastMoveAt_ > 0.1) {
            velocity_ = {0, 0}; // the finger rested before lifting
        }
        // Runs even with no speed left, since the view may have been let go beyond an edge.
        startRelease();
    }
}

void ScrollView::setBackground(AssetCache& assets, std::string_view picture,
                               std::optional<WidgetPicture::Insets> insets) {
    background_.set(assets, picture, insets);
}

void ScrollView::draw(DrawContext& ctx) {
    drawBackdrop(ctx, contentSize(), fill_, background_);
}

void ScrollView::visit(const DrawContext& parent) {
    visitClipped(*this, parent, clip_, [this](const DrawContext& inside) { Node::visit(inside); });
}

void ScrollView::copyScrollInto(ScrollView& target) const {
    copyWidgetInto(target);
    // The constructor of target already added an inner node; without this the copy would hold that
    // one beside the cloned one.
    target.removeChild(*target.inner_);
    cloneChildrenInto(target);
    const auto& mine = children();
    for (std::size_t i = 0; i < mine.size(); ++i) {
        // Finds the clone of inner_ by its index, which relies on cloneChildrenInto keeping the
        // order of the children.
        if (mine[i] == inner_) {
            target.inner_ = target.children()[i];
        }
    }
    target.direction_ = direction_;
    target.bounce_ = bounce_;
    target.background_ = background_.copy();
    target.fill_ = fill_;
    target.clip_ = clip_;
}

std::shared_ptr<Node> ScrollView::clone() const {
    auto copy = std::make_shared<ScrollView>();
    copyScrollInto(*copy);
    return copy;
}

} // namespace dl

/*
 * Gives a node touch input, one touch at a time. The TouchListener forwards to began, moved and
 * finished, which check the touch, call the virtual hook, report to onTouchEvent and lastly show
 * the touch to the ScrollViews above. touching_ marks a touch being followed, and cancelled_ one
 * whose own handling cancelTouch has ended early. Such a touch still reaches the ScrollViews,
 * which is how a drag begun on a child goes on scrolling.
 */
#include "engine/widget/Widget.h"

#include "engine/Engine.h"
#include "engine/widget/ScrollView.h"

namespace dl {

Widget::Widget() : listener_(std::make_shared<TouchListener>()) {
    setAnchor({0.5f, 0.5f});
    listener_->enabled = false;
    listener_->swallow = swallow_;
}

Widget::~Widget() = default;

void Widget::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    // The listener hears touches only while both flags hold, so both setters work it out again and
    // may be called in either order.
    listener_->enabled = touchEnabled_ && enabled_;
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    listener_->swallow = on;
}

void Widget::setEnabled(bool on) {
    enabled_ = on;
    listener_->enabled = touchEnabled_ && enabled_;
}

bool Widget::hitLocal(Vec2 local) const {
    return Rect{0, 0, contentSize().width, contentSize().height}.contains(local);
}

bool Widget::touchHit(Vec2 world) const {
    if (!hitLocal(toLocal(world))) {
        return false;
    }
    // A child scrolled out of a clipping ancestor still has its box there, so the point must lie
    // inside each such ancestor as well.
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        auto* widget = dynamic_cast<const Widget*>(n);
        if (widget && widget->clipsChildren() && !widget->hitLocal(widget->toLocal(world))) {
            return false;
        }
    }
    return true;
}

void Widget::onEnter(Engine& engine) {
    Node::onEnter(engine);
    // Entering the same engine again must not add the listener twice.
    if (listeningIn_ == &engine) {
        return;
    }
    // The listener lives as long as this widget; the dispatcher drops it with the node.
    listeningIn_ = &engine;
    // A shared pointer here would form a cycle, as the widget owns the listener and the listener
    // its callbacks.
    std::weak_ptr<Widget> self = std::static_pointer_cast<Widget>(shared_from_this());
    listener_->onBegan = [self](const Touch& t) {
        auto w = self.lock();
        return w && w->began(t);
    };
    listener_->onMoved = [self](const Touch& t) {
        if (auto w = self.lock()) {
            w->moved(t);
        }
    };
    listener_->onEnded = [self](const Touch& t) {
        if (auto w = self.lock()) {
            w->finished(t, false);
        }
    };
    listener_->onCancelled = [self](const Touch& t) {
        if (auto w = self.lock()) {
            w->finished(t, true);
        }
    };
    engine.touches().add(listener_, shared_from_this());
}

bool Widget::began(const Touch& touch) {
    if (!touchEnabled_ || !enabled_ || touching_ || !touchHit(touch.location)) {
        return false;
    }
    touch_ = touch;
    if (!touchBegan(touch)) {
        return false;
    }
    touching_ = true;
    inside_ = true;
    cancelled_ = false;
    auto keep = shared_from_this(); // a handler may remove this widget
    report(TouchPhase::Began);
    showToScrollViews(TouchPhase::Began, touch);
    return true;
}

void Widget::moved(const Touch& touch) {
    if (!touching_ || touch.id != touch_.id) {
        return;
    }
    touch_ = touch;
    inside_ = touchHit(touch.location);
    auto keep = shared_from_this();
    if (!cancelled_) {
        touchMoved(touch);
        report(TouchPhase::Moved);
    }
    showToScrollViews(TouchPhase::Moved, touch);
}

void Widget::finished(const Touch& touch, bool cancel) {
    if (!touching_ || touch.id != touch_.id) {
        return;
    }
    touch_ = touch;
    // Cleared before the hooks, so cancelTouch called from a handler does nothing by now.
    touching_ = false;
    // When the finger lifts without moving, the last answer stands, even if the widget has shifted
    // under it.
    if (touch.location != touch.previous) {
        inside_ = touchHit(touch.location);
    }
    cancel = cancel || (endsOnlyInside() && !inside_);
    auto keep = shared_from_this();
    if (!cancelled_) {
        if (cancel) {
            touchCancelled(touch);
            report(TouchPhase::Cancelled);
        } else {
            touchEnded(touch);
            report(TouchPhase::Ended);
        }
    }
    cancelled_ = false;
    showToScrollViews(cancel ? TouchPhase::Cancelled : TouchPhase::Ended, touch);
}

void Widget::cancelTouch() {
    if (!touching_ || cancelled_) {
        return;
    }
    // touching_ stays true, so moved and finished go on passing the touch to the ScrollViews while
    // the hooks stay silent.
    cancelled_ = true;
    auto keep = shared_from_this();
    touchCancelled(touch_);
    report(TouchPhase::Cancelled);
}

void Widget::report(TouchPhase phase) {
    if (onTouchEvent) {
        auto handler = onTouchEvent; // the handler may replace itself
        handler(*this, phase);
    }
}

void Widget::showToScrollViews(TouchPhase phase, const Touch& touch) {
    // Starts at the parent, so a ScrollView never shows a touch to itself; nested ones each get
    // it.
    for (Node* n = parent(); n != nullptr; n = n->parent()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(n)) {
            scroll->childTouch(phase, touch, *this);
        }
    }
}

bool Widget::touchBegan(const Touch&) {
    return true;
}
void Widget::touchMoved(const Touch&) {
}
void Widget::touchEnded(const Touch&) {
}
void Widget::touchCancelled(const Touch&) {
}

std::shared_ptr<Node> Widget::clone() const {
    auto copy = std::make_shared<Widget>();
    copyWidgetInto(*copy);
    cloneChildrenInto(*copy);
    return copy;
}

void Widget::copyWidgetInto(Widget& target) const {
    copyInto(target);
    // Goes through the setters so that the copy's listener, disabled by the constructor, matches
    // the flags. onTouchEvent and a touch in progress are not copied here.
    target.setTouchEnabled(touchEnabled_);
    target.setSwallowTouches(swallow_);
    target.setEnabled(enabled_);
}

} // namespace dl

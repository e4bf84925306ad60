#pragma once
// The base of interface widgets: a node that can take touches. A widget that takes touches claims a touch
// that begins inside it (and inside every clipping widget above it), follows it to its end or cancel, and
// swallows it when asked. A touch released outside is a cancel; where the finger rests, the widget's box as
// it was when the finger last moved counts, so a widget that shrinks under a resting finger still gets its
// end. A touch a widget follows is also shown to the scroll views above it, so that a drag starting on a
// button scrolls the list and cancels the button's click. Disabled widgets take no new touches.
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>

namespace dl {

class AssetCache;
class ScrollView;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    Widget();
    ~Widget() override;

    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool on);
    bool swallowsTouches() const { return swallow_; }
    void setSwallowTouches(bool on);
    /// A disabled widget takes no new touches; buttons and check boxes also show their disabled look.
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool on);

    /// Hears every phase of the touches this widget follows, after the widget's own handling.
    std::function<void(Widget&, TouchPhase)> onTouchEvent;

    /// Whether a point in design space lies inside this widget and inside every clipping widget above it.
    bool touchHit(Vec2 world) const;
    /// Whether a point in this widget's own space counts as on it (default: inside its box).
    virtual bool hitLocal(Vec2 local) const;
    /// Whether this widget hides what its children draw outside its box (and so their touches there too).
    virtual bool clipsChildren() const { return false; }
    /// Whether the widget follows a touch for itself (not after the touch was cancelled early).
    bool touching() const { return touching_ && !cancelled_; }
    /// Whether the followed touch is inside the widget (as of its last move).
    bool touchInside() const { return inside_; }
    /// The touch this widget follows (or followed last).
    const Touch& touch() const { return touch_; }
    /// Ends the touch this widget follows as cancelled: its cancel is reported now, and the rest of the touch
    /// is only shown to the scroll views above it.
    void cancelTouch();

    std::shared_ptr<Node> clone() const override;

protected:
    /// The widget's own reaction. `touchBegan` decides whether the widget takes the touch (default: yes).
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    /// Whether a touch released outside counts as a cancel (scroll views and sliders end wherever).
    virtual bool endsOnlyInside() const { return true; }

    void onEnter(Engine& engine) override;
    /// Copies the widget settings (not the children) into a clone.
    void copyWidgetInto(Widget& target) const;

private:
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void finished(const Touch& touch, bool cancel);
    void report(TouchPhase phase);
    void showToScrollViews(TouchPhase phase, const Touch& touch);

    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool enabled_ = true;
    bool touching_ = false;
    bool inside_ = false;
    bool cancelled_ = false; ///< the followed touch was cancelled early; the rest goes to scroll views only
    Touch touch_;
    std::shared_ptr<TouchListener> listener_;
    Engine* listeningIn_ = nullptr;
};

} // namespace dl

#pragma once
// A clipped view onto a larger inner area that the finger drags, with inertia and an elastic bounce at the
// edges. The inner area is never smaller than the view; its y runs from (view height - inner height), where
// its top shows, to 0, where its bottom shows, and resizing either keeps what shows at the top. Vertical
// percent 0 is the top and 100 the bottom; horizontal 0 the left. With nothing to scroll every percent reads
// 0. A drag that starts on a child widget scrolls the view and cancels the child's touch. Scrolling from code
// moves the view at once or over a time; events raised meanwhile are not raised again from inside a handler.
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetPicture.h"

#include <functional>
#include <optional>

namespace dl {

class ScrollView : public Widget {
public:
    enum class Direction { Vertical, Horizontal, Both };
    enum class Event {
        Scrolling,
        ScrolledToTop,
        ScrolledToBottom,
        ScrolledToLeft,
        ScrolledToRight,
        BounceTop,
        BounceBottom,
        BounceLeft,
        BounceRight,
    };
    /// How far a finger moves before a touch becomes a drag, in design units.
    static constexpr float kDragThreshold = 10;

    static std::shared_ptr<ScrollView> create(Size view, Direction direction = Direction::Vertical);
    ScrollView();

    /// The node that holds the scrolled content, anchored at its bottom left.
    const std::shared_ptr<Node>& inner() const { return inner_; }
    Size innerSize() const { return inner_->contentSize(); }
    void setInnerSize(Size size);
    Vec2 innerPosition() const { return inner_->position(); }
    /// Moves the inner area, within its range, at once.
    void setInnerPosition(Vec2 position);
    void setContentSize(Size s) override;

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    bool bounces() const { return bounce_; }
    void setBounces(bool on) { bounce_ = on; }

    double percentVertical() const;
    double percentHorizontal() const;
    void jumpToPercentVertical(double percent);
    void jumpToPercentHorizontal(double percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    /// Scrolls over `seconds` (at once when 0), slowing towards the end when `attenuated`.
    void scrollToPercentVertical(double percent, double seconds, bool attenuated = true);
    void scrollToPercentHorizontal(double percent, double seconds, bool attenuated = true);
    /// Both at once: `percent` is (horizontal, vertical).
    void scrollToPercentBoth(Vec2 percent, double seconds, bool attenuated = true);
    void jumpToPercentBoth(Vec2 percent) { scrollToPercentBoth(percent, 0); }
    void scrollToTop(double seconds, bool attenuated = true) {
        scrollToPercentVertical(0, seconds, attenuated);
    }
    void scrollToBottom(double seconds, bool attenuated = true) {
        scrollToPercentVertical(100, seconds, attenuated);
    }
    /// Stops any scroll from code, inertia or bounce where it is.
    void stopScrolling();
    /// Dragged, gliding, bouncing or scrolling from code.
    bool moving() const;

    std::function<void(ScrollView&, Event)> onScroll;

    /// A backdrop drawn behind the content: a picture (whole or cut in nine) or a plain fill.
    void setBackground(AssetCache& assets, std::string_view picture,
                       std::optional<WidgetPicture::Insets> insets = std::nullopt);
    void setFill(std::optional<Color4> fill) { fill_ = fill; }
    /// Whether content outside the view is hidden (it always is for touches).
    void setClipping(bool on) { clip_ = on; }
    void draw(DrawContext& ctx) override;

    bool clipsChildren() const override { return true; }
    std::shared_ptr<Node> clone() const override;
    void visit(const DrawContext& parent) override;

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool endsOnlyInside() const override { return false; }
    void advance(double dt) override;
    void copyScrollInto(ScrollView& target) const;

private:
    friend class Widget;
    struct Animation {
        Vec2 from{0, 0}, to{0, 0};
        double duration = 0, elapsed = 0;
        bool attenuated = true;
    };

    /// A touch followed by a child widget, shown to this view.
    void childTouch(TouchPhase phase, const Touch& touch, Widget& child);
    void follow(TouchPhase phase, const Touch& touch, Widget* child);
    Vec2 minPosition() const; ///< the top-left end of the range (x, y both at their lowest)
    Vec2 clamped(Vec2 p) const;
    bool outOfRange(Vec2 p) const;
    void moveInner(Vec2 p);
    void scrollTo(Vec2 target, double seconds, bool attenuated);
    void startRelease();
    void raise(Event event);

    std::shared_ptr<Node> inner_;
    WidgetPicture background_;
    std::optional<Color4> fill_;
    bool clip_ = true;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = true;

    std::optional<int> touchId_;
    bool dragging_ = false;
    Vec2 velocity_{0, 0};
    double clock_ = 0;
    double lastMoveAt_ = 0;
    bool gliding_ = false;
    std::optional<Animation> animation_;
    bool raising_ = false;
    bool atTop_ = true, atBottom_ = true, atLeft_ = true, atRight_ = true;
};

} // namespace dl

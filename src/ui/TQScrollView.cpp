/*
 * Fills a scroll view with copies of one row, stacks them downwards and turns scroll offsets into
 * percents for snapping. The stored percent is the shared state: Move computes it from the current
 * offset, scrollToPercentVerticales drives the view to it, and the handler from listViewEvent
 * keeps returning the view there while the play flag is on. The touch layer is separate and
 * reports only positions, so its callbacks have to call Move themselves.
 */
#include "ui/TQScrollView.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

// Hears every touch that begins while it is on screen, and lets it through to everything else.
class TouchLayer final : public Widget {
public:
    TQScrollView::TouchFn began, moved, ended;
    bool hitLocal(Vec2) const override { return true; }

protected:
    bool touchBegan(const Touch& t) override {
        call(began, t);
        return true;
    }
    void touchMoved(const Touch& t) override { call(moved, t); }
    void touchEnded(const Touch& t) override { call(ended, t); }
    // A cancelled touch is reported as an ended one, so a drag that began still gets its closing
    // callback.
    void touchCancelled(const Touch& t) override { call(ended, t); }
    bool endsOnlyInside() const override { return false; }

private:
    static void call(const TQScrollView::TouchFn& fn, const Touch& t) {
        if (fn) {
            // The call goes through a copy, so a callback that replaces the stored function or
            // drops the layer does not destroy itself while running.
            auto f = fn;
            f(t.location.x, t.location.y);
        }
    }
};

} // namespace

std::shared_ptr<TQScrollView> TQScrollView::Create(std::shared_ptr<ScrollView> view, const Node& item,
                                                   double n) {
    auto list = std::make_shared<TQScrollView>();
    list->fill(std::move(view), item, n);
    return list;
}

// The template gives the row size and is not added itself. A fractional n rounds down (2.5 makes
// two rows), and below 1 there are none. The clones are owned by both the view and the list.
void TQScrollView::fill(std::shared_ptr<ScrollView> view, const Node& item, double n) {
    view_ = view ? std::move(view) : ScrollView::create({0, 0});
    width_ = item.contentSize().width;
    height_ = item.contentSize().height;
    for (int i = 1; i <= n; ++i) {
        auto clone = item.clone();
        clone->setAnchor({0.5f, 0.5f});
        view_->inner()->addChild(clone);
        listNode_.push_back(std::move(clone));
    }
}

// With an inner height of 1000 in a view of 400 the range is 600, so y = 150 gives 25 and y = 700
// is held at 100.
double TQScrollView::getHeightPercent(double y) const {
    const double range = view_->innerSize().height - view_->contentSize().height;
    // A list that fits its view has nothing to scroll.
    const double percent = range > 0 ? std::clamp(y / range * 100, 0.0, 100.0) : 0.0;
    logDebug("TQScrollView:getHeightPercent {} {}", y, percent);
    return percent;
}

std::shared_ptr<Node> TQScrollView::MouseGame(Node& node, TouchFn began, TouchFn moved, TouchFn ended) {
    auto layer = std::make_shared<TouchLayer>();
    layer->setContentSize(node.contentSize());
    layer->setTouchEnabled(true);
    layer->setSwallowTouches(false);
    layer->began = std::move(began);
    layer->moved = std::move(moved);
    layer->ended = std::move(ended);
    node.addChild(layer, 50);
    return layer;
}

std::shared_ptr<TQScrollViewVERTICAL> TQScrollViewVERTICAL::Create(std::shared_ptr<ScrollView> view,
                                                                   const Node& item, double n) {
    auto list = std::make_shared<TQScrollViewVERTICAL>();
    list->layOut(std::move(view), item, n);
    return list;
}

void TQScrollViewVERTICAL::layOut(std::shared_ptr<ScrollView> view, const Node& item, double n) {
    fill(std::move(view), item, n);
    ScrollView& v = *view_;
    v.setInnerSize({width_, static_cast<float>(height_ * n)});
    v.setDirection(ScrollView::Direction::Vertical);
    // The height is read back from the view, so the rows hang from the top of the area it really
    // has. With h = 300 and rows of 100, the centres fall at 250, 150 and 50.
    const double h = v.innerSize().height;
    for (std::size_t i = 0; i < listNode_.size(); ++i)
        listNode_[i]->setPosition(width_ / 2, static_cast<float>(h - height_ * (i + 1.0) + height_ / 2));
    percent_ = 0;
    direction_ = "VERTICAL";
    size_ = h - v.contentSize().height;
    bplay_ = true;
    logDebug("TQScrollViewVERTICAL:Create {} {} {}", v.contentSize().height, h, percent_);
}

void TQScrollViewVERTICAL::scrollToPercentVerticales() {
    if (listNode_.size() >= 2)
        view_->scrollToPercentVertical(percent_, kSnapSeconds, true);
}

// The inner area sits at -size_ when the top shows and at 0 when the bottom does. With size_ =
// 600, an inner y of -450 means 150 scrolled.
double TQScrollViewVERTICAL::getY() const {
    return view_->innerPosition().y + size_;
}

// Finds the row k (from 1) lying across the view's top edge, then snaps to its top or to the next
// row's. With rows of 100, y = 230 gives k = 3 and 30 scrolled out: forward passes the threshold
// of 10 and goes to 300, while backward stays below 85 and goes to 200.
void TQScrollViewVERTICAL::Move(bool backward) {
    double y = getY();
    std::size_t k = 0;
    for (std::size_t i = 1; i <= listNode_.size(); ++i) {
        if (y < height_ * static_cast<double>(i)) {
            k = i;
            break;
        }
    }
    const double t = backward ? height_ - height_ / 10 * 1.5 : height_ / 10;
    const double out = y - height_ * (static_cast<double>(k) - 1);
    // Forward, the next item needs more than the threshold scrolled out; backward, the previous one needs
    // more than 15 % shown. Exactly on the threshold the drag has not passed it.
    const bool next = backward ? out >= t : out > t;
    const double top = height_ * (next ? static_cast<double>(k) : static_cast<double>(k) - 1);
    setPercent(getHeightPercent(std::max(0.0, top)));
    logDebug("TQScrollViewVERTICAL:Move {} {}", k, percent_);
    scrollToPercentVerticales();
}

void TQScrollViewVERTICAL::listViewEvent() {
    // The list owns the view and the view owns this handler, so a strong pointer here would keep
    // both alive for good.
    std::weak_ptr<TQScrollView> weak = weak_from_this();
    view_->onScroll = [weak](ScrollView&, ScrollView::Event event) {
        auto self = std::static_pointer_cast<TQScrollViewVERTICAL>(weak.lock());
        if (!self)
            return;
        if (event == ScrollView::Event::Scrolling && self->bplay_)
            self->scrollToPercentVerticales();
    };
}

} // namespace dl

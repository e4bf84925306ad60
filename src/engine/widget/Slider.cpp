/*
 * Turns a touch along a bar into a percent and draws bar, fill and knob from it. Widget delivers
 * the touch to touchBegan and touchMoved, and both go to follow, which stores the percent and
 * calls onPercentChanged. draw reads percent_ afresh, so nothing else has to be updated. The
 * content size is that of the bar picture until setContentSize is called, which ownSize_ records.
 */
#include "engine/widget/Slider.h"

#include <algorithm>

namespace dl {

std::shared_ptr<Slider> Slider::create(AssetCache& assets, std::string_view bar, std::string_view progress,
                                       std::string_view knob, std::optional<WidgetPicture::Insets> insets) {
    auto slider = std::make_shared<Slider>();
    slider->setPictures(assets, bar, progress, knob, insets);
    return slider;
}

Slider::Slider() {
    setTouchEnabled(true);
}

void Slider::setPictures(AssetCache& assets, std::string_view bar, std::string_view progress,
                         std::string_view knob, std::optional<WidgetPicture::Insets> insets) {
    bar_.set(assets, bar, insets);
    knob_.set(assets, knob);
    progress_.set(assets, progress, insets);
    if (!ownSize_) {
        Widget::setContentSize(bar_.naturalSize());
    }
}

void Slider::setPercent(double percent) {
    percent_ = clampPercent(percent);
}

void Slider::setContentSize(Size s) {
    ownSize_ = true;
    Widget::setContentSize(s);
}

bool Slider::hitLocal(Vec2 local) const {
    // The knob may stand out of the bar: its height counts, and half of it past either end.
    const Size size = contentSize();
    const Size knob = knob_.naturalSize();
    const float height = std::max(size.height, knob.height);
    // A 200 by 20 bar with a 40 by 60 knob is hit from x -20 to 220 and from y -20 to 40.
    return Rect{-knob.width / 2, (size.height - height) / 2, size.width + knob.width, height}.contains(local);
}

bool Slider::touchBegan(const Touch& touch) {
    follow(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    follow(touch);
}

void Slider::follow(const Touch& touch) {
    const float width = contentSize().width;
    if (width <= 0) {
        return;
    }
    double percent = clampPercent(toLocal(touch.location).x / width * 100.0);
    // Dragging on past an end reports nothing more: x 250 on a 200 wide bar clamps to 100 each
    // time.
    if (percent == percent_) {
        return;
    }
    setPercent(percent);
    if (onPercentChanged) {
        auto handler = onPercentChanged;
        handler(*this, percent_);
    }
}

void Slider::draw(DrawContext& ctx) {
    const Size size = contentSize();
    bar_.draw(ctx, {0, 0, size.width, size.height});
    progress_.draw(ctx, size, percent_, false);
    const Size knob = knob_.naturalSize();
    const float x = size.width * static_cast<float>(percent_ / 100.0);
    // Centres the knob on the percent: 25 on a 200 wide bar is x 50, so a 40 wide knob starts at
    // 30.
    knob_.draw(ctx, {x - knob.width / 2, (size.height - knob.height) / 2, knob.width, knob.height});
}

// onPercentChanged is not carried over; a copy needs a handler of its own.
std::shared_ptr<Node> Slider::clone() const {
    auto copy = std::make_shared<Slider>();
    copyWidgetInto(*copy);
    copy->bar_ = bar_.copy();
    copy->knob_ = knob_.copy();
    copy->progress_ = progress_.copy();
    copy->percent_ = percent_;
    copy->ownSize_ = ownSize_;
    cloneChildrenInto(*copy);
    return copy;
}

} // namespace dl

/*
 * Draws the shown part of a bar picture, for ProgressBar here and for Slider, which holds a
 * BarFill of its own. BarFill::set picks one of two ways to draw: a ProgressSprite in cut_ for a
 * plain picture, or stretch_ when insets are given. ProgressBar keeps the percent, direction and
 * size and hands them to the fill anew in draw, so changing them needs no other update.
 */
#include "engine/widget/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace dl {

double clampPercent(double percent) {
    // std::clamp would hand a NaN back unchanged, since its comparisons are false, so it is caught
    // first.
    return std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 100.0);
}

void BarFill::set(AssetCache& assets, std::string_view picture, std::optional<WidgetPicture::Insets> insets) {
    cut_.reset();
    stretch_ = {};
    if (picture.empty()) {
        return;
    }
    if (insets) {
        stretch_.set(assets, picture, insets);
    } else {
        cut_ = ProgressSprite::create(assets, picture, ProgressSprite::Kind::FromLeft);
    }
}

Size BarFill::naturalSize() const {
    return cut_ ? cut_->contentSize() : stretch_.naturalSize();
}

void BarFill::draw(DrawContext& ctx, Size box, double percent, bool fromRight) const {
    const auto shown = static_cast<float>(clampPercent(percent) / 100.0);
    if (cut_) {
        cut_->setKind(fromRight ? ProgressSprite::Kind::FromRight : ProgressSprite::Kind::FromLeft);
        cut_->setPercent(percent);
        if (cut_->contentSize() != box) {
            cut_->setContentSize(box);
        }
        cut_->draw(ctx);
    } else if (shown > 0) {
        // A 200 wide box at 25 percent gives a width of 50, starting at 0 from the left or at 150
        // from the right.
        const float width = box.width * shown;
        stretch_.draw(ctx, {fromRight ? box.width - width : 0, 0, width, box.height});
    }
}

BarFill BarFill::copy() const {
    BarFill out;
    if (cut_) {
        // draw changes the sprite's kind, percent and size, so a copy needs a sprite of its own.
        out.cut_ = std::static_pointer_cast<ProgressSprite>(cut_->clone());
    }
    out.stretch_ = stretch_.copy();
    return out;
}

std::shared_ptr<ProgressBar> ProgressBar::create(AssetCache& assets, std::string_view picture,
                                                 Direction direction,
                                                 std::optional<WidgetPicture::Insets> insets) {
    auto bar = std::make_shared<ProgressBar>();
    bar->direction_ = direction;
    bar->setPicture(assets, picture, insets);
    return bar;
}

ProgressBar::ProgressBar() = default;

void ProgressBar::setPicture(AssetCache& assets, std::string_view picture,
                             std::optional<WidgetPicture::Insets> insets) {
    fill_.set(assets, picture, insets);
    if (!ownSize_) {
        // Calls the base directly: the override would set ownSize_, and later pictures would no
        // longer resize the bar.
        Widget::setContentSize(fill_.naturalSize());
    }
}

void ProgressBar::setContentSize(Size s) {
    ownSize_ = true;
    Widget::setContentSize(s);
}

void ProgressBar::draw(DrawContext& ctx) {
    fill_.draw(ctx, contentSize(), percent_, direction_ == Direction::FromRight);
}

std::shared_ptr<Node> ProgressBar::clone() const {
    auto copy = std::make_shared<ProgressBar>();
    copyWidgetInto(*copy);
    copy->fill_ = fill_.copy();
    copy->percent_ = percent_;
    copy->direction_ = direction_;
    copy->ownSize_ = ownSize_;
    cloneChildrenInto(*copy);
    return copy;
}

} // namespace dl

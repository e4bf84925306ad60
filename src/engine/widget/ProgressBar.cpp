#include "engine/widget/ProgressBar.h"

#include "engine/widget/WidgetPicture.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {
ProgressSprite::Kind kindOf(ProgressBar::Direction direction) {
    return direction == ProgressBar::Direction::FromLeft ? ProgressSprite::Kind::FromLeft
                                                         : ProgressSprite::Kind::FromRight;
}
} // namespace

double clampPercent(double percent) {
    return std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 100.0);
}

std::shared_ptr<ProgressBar> ProgressBar::create(AssetCache& assets, std::string_view picture,
                                                 Direction direction) {
    auto bar = std::make_shared<ProgressBar>();
    bar->direction_ = direction;
    bar->setPicture(assets, picture);
    return bar;
}

ProgressBar::ProgressBar() = default;

void ProgressBar::setPicture(AssetCache& assets, std::string_view picture) {
    bar_ = ProgressSprite::create(assets, picture, kindOf(direction_));
    bar_->setPercent(percent_);
    if (!ownSize_) {
        Widget::setContentSize(bar_->contentSize());
    }
}

void ProgressBar::setPercent(double percent) {
    percent_ = clampPercent(percent);
    if (bar_) {
        bar_->setPercent(percent_);
    }
}

void ProgressBar::setDirection(Direction direction) {
    direction_ = direction;
    if (bar_) {
        bar_->setKind(kindOf(direction));
    }
}

void ProgressBar::setContentSize(Size s) {
    ownSize_ = true;
    Widget::setContentSize(s);
}

void ProgressBar::draw(DrawContext& ctx) {
    if (!bar_) {
        return;
    }
    if (bar_->contentSize() != contentSize()) {
        bar_->setContentSize(contentSize());
    }
    bar_->draw(ctx);
}

std::shared_ptr<Node> ProgressBar::clone() const {
    auto copy = std::make_shared<ProgressBar>();
    copyWidgetInto(*copy);
    if (bar_) {
        copy->bar_ = std::static_pointer_cast<ProgressSprite>(bar_->clone());
    }
    copy->percent_ = percent_;
    copy->direction_ = direction_;
    copy->ownSize_ = ownSize_;
    cloneChildrenInto(*copy);
    return copy;
}

} // namespace dl

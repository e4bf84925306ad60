/*
 * Draws a box picture with a mark over it and flips its state on touch. setPictures takes its size
 * from the box picture until setContentSize fixes one.
 */
#include "engine/widget/CheckBox.h"

namespace dl {

std::shared_ptr<CheckBox> CheckBox::create(AssetCache& assets, std::string_view box, std::string_view check,
                                           std::string_view boxSelected) {
    auto checkBox = std::make_shared<CheckBox>();
    checkBox->setPictures(assets, box, check, boxSelected);
    return checkBox;
}

CheckBox::CheckBox() {
    setTouchEnabled(true);
}

void CheckBox::setPictures(AssetCache& assets, std::string_view box, std::string_view check,
                           std::string_view boxSelected) {
    box_.set(assets, box);
    check_.set(assets, check);
    boxSelected_.set(assets, boxSelected);
    if (!ownSize_) {
        // The base version is called by name because the override would set ownSize_ and stop
        // later pictures from resizing the widget.
        Widget::setContentSize(box_.naturalSize());
    }
}

void CheckBox::setContentSize(Size s) {
    ownSize_ = true;
    Widget::setContentSize(s);
}

void CheckBox::touchEnded(const Touch&) {
    selected_ = !selected_;
    if (onSelect) {
        // Calling a copy lets the handler replace or clear onSelect without destroying the
        // function that is running.
        auto handler = onSelect;
        handler(*this, selected_);
    }
}

void CheckBox::draw(DrawContext& ctx) {
    const Rect box{0, 0, contentSize().width, contentSize().height};
    DrawContext look = enabled() ? ctx : tintedContext(ctx, {150, 150, 150});
    (selected_ && !boxSelected_.empty() ? boxSelected_ : box_).draw(look, box);
    if (selected_) {
        // The mark keeps its own size, centred on the box.
        Size mark = check_.naturalSize();
        // A 20 by 30 mark in a 40 by 40 box lands at (10, 5); a mark larger than the box gets
        // negative offsets and overhangs it evenly.
        check_.draw(look,
                    {(box.width - mark.width) / 2, (box.height - mark.height) / 2, mark.width, mark.height});
    }
}

std::shared_ptr<Node> CheckBox::clone() const {
    auto copy = std::make_shared<CheckBox>();
    copyWidgetInto(*copy);
    copy->box_ = box_.copy();
    copy->boxSelected_ = boxSelected_.copy();
    copy->check_ = check_.copy();
    copy->selected_ = selected_;
    copy->ownSize_ = ownSize_;
    cloneChildrenInto(*copy);
    return copy;
}

} // namespace dl

/*
 * Draws a fill and background picture behind its children and can clip what is drawn inside it.
 */
#include "engine/widget/Panel.h"

namespace dl {

std::shared_ptr<Panel> Panel::create(Size size) {
    auto panel = std::make_shared<Panel>();
    panel->setContentSize(size);
    return panel;
}

Panel::Panel() {
    // Children's coordinates start at the lower left corner, so anchoring there makes the panel's
    // position that same point.
    setAnchor({0, 0});
}

void Panel::setBackground(AssetCache& assets, std::string_view picture,
                          std::optional<WidgetPicture::Insets> insets) {
    background_.set(assets, picture, insets);
}

void Panel::draw(DrawContext& ctx) {
    drawBackdrop(ctx, contentSize(), fill_, background_);
}

void Panel::visit(const DrawContext& parent) {
    // The lambda names Node::visit explicitly, since a virtual call would come straight back here.
    visitClipped(*this, parent, clip_, [this](const DrawContext& inside) { Node::visit(inside); });
}

std::shared_ptr<Node> Panel::clone() const {
    auto copy = std::make_shared<Panel>();
    copyWidgetInto(*copy);
    copy->background_ = background_.copy();
    copy->fill_ = fill_;
    copy->clip_ = clip_;
    cloneChildrenInto(*copy);
    return copy;
}

} // namespace dl

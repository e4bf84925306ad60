/*
 * Shows one picture stretched over the widget's content size. Both setPicture forms end in
 * fitPicture, which follows the picture's natural size until setContentSize has been called from
 * outside.
 */
#include "engine/widget/ImageView.h"

namespace dl {

std::shared_ptr<ImageView> ImageView::create(AssetCache& assets, std::string_view picture,
                                             std::optional<WidgetPicture::Insets> insets) {
    auto image = std::make_shared<ImageView>();
    image->setPicture(assets, picture, insets);
    return image;
}

ImageView::ImageView() = default;

void ImageView::setPicture(AssetCache& assets, std::string_view picture,
                           std::optional<WidgetPicture::Insets> insets) {
    picture_.set(assets, picture, insets);
    fitPicture();
}

void ImageView::setPicture(std::shared_ptr<Texture> texture, Rect rectFromTopLeft) {
    picture_.set(std::move(texture), rectFromTopLeft);
    fitPicture();
}

void ImageView::fitPicture() {
    if (!ownSize_) {
        // Going through the override here would set ownSize_, and the next picture could no longer
        // change the size.
        Widget::setContentSize(picture_.naturalSize());
    }
}

void ImageView::setContentSize(Size s) {
    ownSize_ = true;
    Widget::setContentSize(s);
}

void ImageView::draw(DrawContext& ctx) {
    picture_.draw(ctx, {0, 0, contentSize().width, contentSize().height});
}

std::shared_ptr<Node> ImageView::clone() const {
    auto copy = std::make_shared<ImageView>();
    copyWidgetInto(*copy);
    copy->picture_ = picture_.copy();
    // Carried over so that a later setPicture on the copy treats its size as the source would.
    copy->ownSize_ = ownSize_;
    cloneChildrenInto(*copy);
    return copy;
}

} // namespace dl

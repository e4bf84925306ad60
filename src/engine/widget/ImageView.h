#pragma once
// A picture as a widget: its content size is the picture's own until a size is set (or cut in nine, whose
// size is always the widget's). The picture can be swapped; a swap keeps a set size.
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetPicture.h"

#include <optional>

namespace dl {

class ImageView : public Widget {
public:
    static std::shared_ptr<ImageView> create(AssetCache& assets, std::string_view picture,
                                             std::optional<WidgetPicture::Insets> insets = std::nullopt);
    ImageView();

    void setPicture(AssetCache& assets, std::string_view picture,
                    std::optional<WidgetPicture::Insets> insets = std::nullopt);
    void setPicture(std::shared_ptr<Texture> texture, Rect rectFromTopLeft);
    const WidgetPicture& picture() const { return picture_; }
    void setContentSize(Size s) override;

    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

private:
    void fitPicture();

    WidgetPicture picture_;
    bool ownSize_ = false;
};

} // namespace dl

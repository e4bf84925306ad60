#pragma once
// A box that holds other widgets: a background picture (whole or cut in nine) or a plain fill, and optionally
// clipping its children to its box. Anchored at its bottom left. Takes no touches unless asked; a panel that
// takes and swallows touches keeps them from everything below it (that is how a window is made modal).
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetPicture.h"

#include <optional>

namespace dl {

class Panel : public Widget {
public:
    static std::shared_ptr<Panel> create(Size size = {});
    Panel();

    void setBackground(AssetCache& assets, std::string_view picture,
                       std::optional<WidgetPicture::Insets> insets = std::nullopt);
    const WidgetPicture& background() const { return background_; }
    std::optional<Color4> fill() const { return fill_; }
    void setFill(std::optional<Color4> fill) { fill_ = fill; }
    bool clipping() const { return clip_; }
    void setClipping(bool on) { clip_ = on; }
    bool clipsChildren() const override { return clip_; }

    std::shared_ptr<Node> clone() const override;
    void visit(const DrawContext& parent) override;
    void draw(DrawContext& ctx) override;

private:
    WidgetPicture background_;
    std::optional<Color4> fill_;
    bool clip_ = false;
};

} // namespace dl

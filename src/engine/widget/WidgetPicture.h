#pragma once
// A picture a widget draws over a box of its own: whole (stretched) or cut in nine by insets, swappable by
// name. Not a child node, so a widget's children stay exactly those its layout or owner gave it.
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dl {

class WidgetPicture {
public:
    using Insets = NineSliceSprite::Insets;

    /// Shows the picture `name` (none when empty); throws AssetError naming it when it does not exist.
    void set(AssetCache& assets, std::string_view name, std::optional<Insets> insets = std::nullopt);
    /// A picture from a texture rectangle (from its top left).
    void set(std::shared_ptr<Texture> texture, Rect rect);
    bool empty() const { return !sprite_ && !nine_; }
    const std::string& name() const { return name_; }
    /// The picture's own size (zero when empty).
    Size naturalSize() const { return natural_; }

    /// Draws the picture stretched over `box` (from the widget's bottom left), in `ctx`.
    void draw(DrawContext& ctx, Rect box) const;
    /// A copy that shares the textures.
    WidgetPicture copy() const;

private:
    std::string name_;
    Size natural_;
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<NineSliceSprite> nine_;
};

/// The draw context of a child placed at `box` and scaled by `zoom` around the box's middle.
DrawContext placedContext(const DrawContext& ctx, Rect box, float zoom = 1.0f);
/// A draw context tinted further (the disabled look).
DrawContext tintedContext(const DrawContext& ctx, Color3 tint);

} // namespace dl

namespace dl {

/// A rectangle of plain colour (premultiplied by the context) in the context's space.
void fillRect(const DrawContext& ctx, Rect box, Color4 color);
/// A plain fill, then a picture, over a widget's whole box.
void drawBackdrop(DrawContext& ctx, Size box, const std::optional<Color4>& fill,
                  const WidgetPicture& picture);
/// Runs `visit` (the node's Node::visit) with what it draws clipped to the node's box when `clip` is on; the
/// context it hands on shows only that box.
void visitClipped(Node& node, const DrawContext& parent, bool clip,
                  const std::function<void(const DrawContext&)>& visit);

} // namespace dl

#pragma once
// A picture on a node. Made from a picture name (the catalogue's untrimmed size becomes the content size) or
// from a texture and a rectangle counted from its top left; the rectangle may start below 0 and pass the
// texture's edge, and what lies outside is clear. Setting a content size stretches the picture over it.
// Anchor defaults to the middle.
#include "engine/scene/AssetCache.h"
#include "engine/scene/Node.h"
#include "platform/Renderer.h"

#include <memory>
#include <string_view>

namespace dl {

class Sprite : public Node {
public:
    /// Throws AssetError naming the picture when it does not exist.
    static std::shared_ptr<Sprite> create(AssetCache& assets, std::string_view picture);
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rectFromTopLeft);
    /// The whole texture.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture);
    Sprite();

    /// Swaps the picture; the content size follows unless one was set.
    void setPicture(AssetCache& assets, std::string_view picture);
    void setTexture(std::shared_ptr<Texture> texture, Rect rectFromTopLeft);
    /// Shows `frame` of `texture` (a frame of an animation, a picture looked up elsewhere).
    void setFrame(std::shared_ptr<Texture> texture, Picture frame);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Where the picture lies in its texture.
    const Picture& frame() const { return frame_; }

    void setContentSize(Size s) override;
    bool flippedX() const { return flipX_; }
    bool flippedY() const { return flipY_; }
    void setFlippedX(bool on) { flipX_ = on; }
    void setFlippedY(bool on) { flipY_ = on; }
    BlendMode blend() const { return blend_; }
    void setBlend(BlendMode blend) { blend_ = blend; }

    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

protected:
    void copySpriteInto(Sprite& target) const;

private:
    std::shared_ptr<Texture> texture_;
    Picture frame_;
    bool ownSize_ = false; ///< a content size was set: stretch
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

/// A picture cut in nine by insets (left, top, right, bottom, in the picture's pixels): corners keep their
/// size, edges stretch one way, the middle both ways, to fill the content size.
class NineSliceSprite : public Node {
public:
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    static std::shared_ptr<NineSliceSprite> create(AssetCache& assets, std::string_view picture,
                                                   Insets insets);
    NineSliceSprite();

    void setPicture(AssetCache& assets, std::string_view picture);
    void setInsets(Insets insets) { insets_ = insets; }
    Insets insets() const { return insets_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

private:
    std::shared_ptr<Texture> texture_;
    Picture frame_;
    Insets insets_;
};

} // namespace dl

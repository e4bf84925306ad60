#pragma once
// A picture shown in part: a bar that fills from one side, or a radial sweep clockwise from twelve o'clock.
// Percent is clamped to 0..100. Sizes and anchor are those of a sprite of the same picture.
#include "engine/scene/Sprite.h"

namespace dl {

class ProgressSprite : public Sprite {
public:
    enum class Kind { FromLeft, FromRight, FromBottom, FromTop, Radial };
    static std::shared_ptr<ProgressSprite> create(AssetCache& assets, std::string_view picture, Kind kind);
    static std::shared_ptr<ProgressSprite> create(std::shared_ptr<Texture> texture, Rect rectFromTopLeft,
                                                  Kind kind);

    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    double percent() const { return percent_; }
    void setPercent(double percent);

    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

private:
    Kind kind_ = Kind::FromLeft;
    double percent_ = 100;
};

} // namespace dl

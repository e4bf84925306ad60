#pragma once
// A sprite turned in 3D about its horizontal middle line and drawn in perspective, as if seen from a camera
// `eyeDistance` in front of the screen: a negative tilt leans the top away. Drawn in strips so the picture
// stays straight across the fold of the two triangles.
#include "engine/scene/Sprite.h"

namespace dl {

class TiltedSprite : public Sprite {
public:
    static std::shared_ptr<TiltedSprite> create(AssetCache& assets, std::string_view picture);
    static std::shared_ptr<TiltedSprite> create(std::shared_ptr<Texture> texture);

    /// Degrees about the x axis.
    void setRotation3DX(float degrees) { tilt_ = degrees; }
    float rotation3DX() const { return tilt_; }
    void setEyeDistance(float d) { eye_ = d; }

    /// Where a point of the untilted sprite (node space) lands.
    Vec2 project(Vec2 p) const;

    void draw(DrawContext& ctx) override;

private:
    float tilt_ = 0;
    float eye_ = 800;
};

} // namespace dl

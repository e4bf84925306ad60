#pragma once
// Small value types shared by every layer: points, sizes, rectangles, colours and the 2D affine transform.
// Design units, y up, angles in degrees clockwise.
#include <cstdint>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace dl {

using Vec2 = glm::vec2;
/// A 2D affine transform in homogeneous form (column-major, as glm keeps it).
using Affine = glm::mat3;

struct Size {
    float width = 0;
    float height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float minX() const { return x; }
    float minY() const { return y; }
    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool intersects(const Rect& o) const {
        return !(o.x > maxX() || o.maxX() < x || o.y > maxY() || o.maxY() < y);
    }
    bool operator==(const Rect&) const = default;
};

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const Color4&) const = default;
};

/// The design area: everything is laid out in these units and stretched over the window on each axis.
inline constexpr Size kDesignSize{1136, 640};

} // namespace dl

#pragma once
// Splits a simple polygon (convex or concave, either winding, no self-crossings) into triangles by ear
// clipping, as indices into its points, so that concave clip masks and filled shapes can be drawn as triangle
// lists.
#include "platform/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dl {

std::vector<std::uint16_t> triangulate(std::span<const Vec2> polygon);

} // namespace dl

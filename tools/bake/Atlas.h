// Packs trimmed pictures into as few pages as it can (each at most 2048 x 2048, a power-of-two width and a
// height cut to the rows in use), the same way every time for the same input. Each picture gets a 2 px
// border copied from its own edge.
#pragma once

#include "bake/Image.h"

#include <vector>

namespace dl::bake {

constexpr int kAtlasBleed = 2;
constexpr int kAtlasMaxSide = 2048;
/// Page heights are a multiple of this.
constexpr int kAtlasRowStep = 4;

struct AtlasPlacement {
    int page = 0;
    Rect rect; ///< where the picture itself lies on its page (inside its bleed)
};

struct AtlasLayout {
    std::vector<std::pair<int, int>> pageSizes;
    std::vector<AtlasPlacement> placements; ///< one per input, in input order
};

/// `sizes` are the trimmed pictures' widths and heights, each at most kAtlasMaxSide - 2 * kAtlasBleed.
AtlasLayout packAtlas(const std::vector<std::pair<int, int>>& sizes);

/// Copies `picture` to `at` on `page` and repeats its edge pixels outward by kAtlasBleed.
void blitWithBleed(Image& page, const Image& picture, int x, int y);

} // namespace dl::bake

/*
 * Lays pictures out on atlas pages and copies their pixels there. packAtlas sorts the picture
 * indices once, then fills page after page: tryPack tests the page sizes from small to large, and
 * pictures that found no room go on to the next round. Rects are padded by the bleed on all four
 * sides while the placements point inside that padding, so their x and y suit blitWithBleed, which
 * paints the border as well.
 */
#include "bake/Atlas.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_rect_pack.h>
#pragma GCC diagnostic pop

namespace dl::bake {

namespace {

// Tries to place `items` on a page of w x h; returns how many fit and fills their rects.
std::vector<stbrp_rect> tryPack(const std::vector<std::pair<int, int>>& sizes, const std::vector<int>& items,
                                int w, int h) {
    std::vector<stbrp_rect> rects(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // The id is the position in `items`, not the picture's own index; packAtlas maps it back
        // through `remaining`.
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[static_cast<size_t>(items[i])].first + 2 * kAtlasBleed;
        rects[i].h = sizes[static_cast<size_t>(items[i])].second + 2 * kAtlasBleed;
    }
    // One node per pixel of page width lets stb_rect_pack work with exact widths instead of
    // rounding them up.
    std::vector<stbrp_node> nodes(static_cast<size_t>(w));
    stbrp_context context;
    stbrp_init_target(&context, w, h, nodes.data(), w);
    stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    // Rects that found no room come back too, with was_packed at 0, so callers test that before
    // they use x and y.
    return rects;
}

} // namespace

AtlasLayout packAtlas(const std::vector<std::pair<int, int>>& sizes) {
    static const std::pair<int, int> pageSizes[] = {{128, 128},   {256, 128},   {256, 256},
                                                    {512, 256},   {512, 512},   {1024, 512},
                                                    {1024, 1024}, {2048, 1024}, {2048, 2048}};
    AtlasLayout layout;
    layout.placements.resize(sizes.size());
    // Tallest first, then widest, then input order: a fixed order gives the same pages every time.
    std::vector<int> remaining(sizes.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::stable_sort(remaining.begin(), remaining.end(), [&](int a, int b) {
        const auto& sa = sizes[static_cast<size_t>(a)];
        const auto& sb = sizes[static_cast<size_t>(b)];
        return sa.second != sb.second ? sa.second > sb.second : sa.first > sb.first;
    });
    while (!remaining.empty()) {
        std::vector<stbrp_rect> rects;
        // If no size holds everything, `rects` is left from the last and largest try, so `chosen`
        // has to start as that same page.
        std::pair<int, int> chosen = pageSizes[std::size(pageSizes) - 1];
        for (const auto& size : pageSizes) {
            rects = tryPack(sizes, remaining, size.first, size.second);
            if (std::all_of(rects.begin(), rects.end(), [](const stbrp_rect& r) { return r.was_packed; })) {
                chosen = size;
                break;
            }
        }
        // The page ends below its lowest picture: the rows under it would only take memory in the game.
        int usedHeight = 0;
        for (const auto& rect : rects) {
            if (rect.was_packed) {
                usedHeight = std::max(usedHeight, rect.y + rect.h);
            }
        }
        // Rounds up to the row step: a lowest edge at 101 gives (101 + 3) / 4 * 4 = 104.
        chosen.second =
            std::min(chosen.second, (usedHeight + kAtlasRowStep - 1) / kAtlasRowStep * kAtlasRowStep);
        const int page = static_cast<int>(layout.pageSizes.size());
        layout.pageSizes.push_back(chosen);
        std::vector<bool> placed(rects.size(), false);
        for (const auto& rect : rects) {
            const int item = remaining[static_cast<size_t>(rect.id)];
            if (rect.was_packed) {
                const auto& size = sizes[static_cast<size_t>(item)];
                layout.placements[static_cast<size_t>(item)] = {
                    page, {rect.x + kAtlasBleed, rect.y + kAtlasBleed, size.first, size.second}};
                placed[static_cast<size_t>(rect.id)] = true;
            }
        }
        // Without this throw the loop would never end, as `remaining` would stay the same. A
        // picture 2045 px wide needs 2045 + 4 = 2049 px and fits nowhere; it is handed on from
        // page to page until only such pictures are left.
        if (std::none_of(placed.begin(), placed.end(), [](bool p) { return p; })) {
            throw std::invalid_argument("a picture is larger than an atlas page");
        }
        std::vector<int> left; // what did not fit, still in packing order
        for (size_t i = 0; i < remaining.size(); ++i) {
            if (!placed[i]) {
                left.push_back(remaining[i]);
            }
        }
        remaining = std::move(left);
    }
    return layout;
}

// Walks the picture plus its border and clamps the source position to the nearest edge pixel: at a
// height of 10, rows -2 and -1 read row 0, and rows 10 and 11 read row 9. The picture must be at
// least 1 x 1, because std::clamp needs a lower bound no greater than the upper.
void blitWithBleed(Image& page, const Image& picture, int x, int y) {
    for (int row = -kAtlasBleed; row < picture.height + kAtlasBleed; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= page.height) {
            continue;
        }
        const int sy = std::clamp(row, 0, picture.height - 1);
        for (int col = -kAtlasBleed; col < picture.width + kAtlasBleed; ++col) {
            const int tx = x + col;
            if (tx >= 0 && tx < page.width) {
                std::memcpy(page.at(tx, ty), picture.at(std::clamp(col, 0, picture.width - 1), sy), 4);
            }
        }
    }
}

} // namespace dl::bake

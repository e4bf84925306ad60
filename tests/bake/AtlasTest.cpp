// Atlas packing: every picture inside its page, no two (with their bleed) overlapping, pages only as large as
// needed, and the bleed a copy of the picture's own edge.
#include "bake/Atlas.h"

#include <gtest/gtest.h>

namespace dl::bake {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    const int g = 2 * kAtlasBleed;
    return a.x < b.x + b.width + g && b.x < a.x + a.width + g && a.y < b.y + b.height + g &&
           b.y < a.y + a.height + g;
}

TEST(Atlas, PacksWithoutOverlapIntoFewSmallPages) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> sizes;
        size_t pages;
    };
    std::vector<std::pair<int, int>> many;
    for (int i = 0; i < 300; ++i) {
        many.emplace_back(40 + (i * 37) % 200, 30 + (i * 53) % 170);
    }
    std::vector<std::pair<int, int>> big(6, {1000, 1000});
    const Case cases[] = {{"one small", {{10, 20}}, 1}, {"many mixed", many, 0}, {"six large", big, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AtlasLayout layout = packAtlas(c.sizes);
        if (c.pages) {
            EXPECT_EQ(layout.pageSizes.size(), c.pages);
        }
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            const auto& [page, rect] = layout.placements[i];
            const auto [w, h] = layout.pageSizes[static_cast<size_t>(page)];
            EXPECT_EQ(rect.width, c.sizes[i].first);
            EXPECT_EQ(rect.height, c.sizes[i].second);
            EXPECT_GE(rect.x, kAtlasBleed);
            EXPECT_GE(rect.y, kAtlasBleed);
            EXPECT_LE(rect.x + rect.width + kAtlasBleed, w);
            EXPECT_LE(rect.y + rect.height + kAtlasBleed, h);
            for (size_t j = 0; j < i; ++j) {
                if (layout.placements[j].page == page) {
                    ASSERT_FALSE(overlap(rect, layout.placements[j].rect)) << i << " and " << j;
                }
            }
        }
    }
    // The smallest page, cut below the picture and its bleed to a whole row step.
    EXPECT_EQ(packAtlas({{10, 20}}).pageSizes[0], std::make_pair(128, 24));
    EXPECT_EQ(packAtlas({{10, 21}}).pageSizes[0], std::make_pair(128, 28));
}

TEST(Atlas, BleedRepeatsTheEdge) {
    Image picture(2, 2);
    const std::uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 128}};
    for (int i = 0; i < 4; ++i) {
        std::copy(colours[i], colours[i] + 4, picture.at(i % 2, i / 2));
    }
    Image page(8, 8);
    blitWithBleed(page, picture, 3, 3);
    EXPECT_EQ(page.at(1, 1)[0], 255); // beyond the top left corner: the top left pixel
    EXPECT_EQ(page.at(6, 1)[1], 255); // beyond the top right
    EXPECT_EQ(page.at(1, 6)[2], 255); // beyond the bottom left
    EXPECT_EQ(page.at(6, 6)[3], 128); // beyond the bottom right
    EXPECT_EQ(page.at(0, 0)[3], 0);   // outside the bleed: untouched
}

} // namespace
} // namespace dl::bake

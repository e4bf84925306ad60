#pragma once
// A picture cut into a grid of tiles that can be shuffled: shuffleTiles() sends every tile, over `seconds`,
// to the place of another chosen by a seeded shuffle, so the picture breaks apart into a scrambled mosaic.
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <vector>

namespace dl {

class TileGrid : public Sprite {
public:
    static std::shared_ptr<TileGrid> create(AssetCache& assets, std::string_view picture);

    void shuffleTiles(double seconds, int columns, int rows, std::uint64_t seed);
    /// 0 before a shuffle, 1 once it is done.
    double progress() const { return duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 0; }
    /// The tile now standing at cell `index` came from there (row by row from the bottom left).
    const std::vector<int>& order() const { return order_; }

    void draw(DrawContext& ctx) override;

private:
    int columns_ = 1, rows_ = 1;
    std::vector<int> order_{0};
    double elapsed_ = 0, duration_ = 0;
};

} // namespace dl

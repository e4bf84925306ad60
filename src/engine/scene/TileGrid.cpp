/*
 * Draws a picture as a grid of tiles sliding from their own cells to shuffled ones. shuffleTiles()
 * fixes the destinations and starts the clock, an update callback advances it, and draw() places
 * each tile by progress(). Before a shuffle, the 1x1 grid draws the picture as a single tile.
 */
#include "engine/scene/TileGrid.h"

#include "engine/scene/PictureDraw.h"
#include "platform/Random.h"

#include <numeric>

namespace dl {

std::shared_ptr<TileGrid> TileGrid::create(AssetCache& assets, std::string_view picture) {
    auto grid = std::make_shared<TileGrid>();
    grid->setPicture(assets, picture);
    return grid;
}

void TileGrid::shuffleTiles(double seconds, int columns, int rows, std::uint64_t seed) {
    // At least one cell is kept, so order_.size() - 1 below can't wrap round and draw() never
    // divides by zero.
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    order_.resize(std::size_t(columns_) * std::size_t(rows_));
    std::iota(order_.begin(), order_.end(), 0);
    Random random(seed);
    // A Fisher-Yates shuffle from the back, starting from the identity order, so the result
    // depends on the seed and the grid but not on an earlier shuffle.
    for (std::size_t i = order_.size() - 1; i > 0; --i)
        std::swap(order_[i], order_[std::size_t(random.range(0, std::int64_t(i)))]);
    elapsed_ = 0;
    duration_ = seconds;
    setUpdate([this](double dt) {
        elapsed_ += dt;
        if (elapsed_ >= duration_)
            setUpdate({});
    });
}

void TileGrid::draw(DrawContext& ctx) {
    if (!texture())
        return;
    const Size size = contentSize(), src = frame().size;
    const float tw = size.width / float(columns_), th = size.height / float(rows_);
    const float sw = src.width / float(columns_), sh = src.height / float(rows_);
    const float t = float(progress());
    Mesh mesh;
    auto flush = [&] {
        drawMesh(ctx, texture().get(), mesh, displayedColor(ctx), BlendMode::Normal, shader().get());
        mesh.clear();
    };
    for (int cell = 0; cell < int(order_.size()); ++cell) {
        const int from = order_[std::size_t(cell)];
        const float fx = float(from % columns_), fy = float(from / columns_);
        const float cx = float(cell % columns_), cy = float(cell / columns_);
        const float x = (fx + (cx - fx) * t) * tw, y = (fy + (cy - fy) * t) * th;
        // Tiles count from the bottom row but source y runs down: with 3 rows of 30, row 0 is cut
        // at y 60.
        addPicturePart(mesh, *texture(), frame(), {fx * sw, src.height - (fy + 1) * sh, sw, sh},
                       {x, y, tw, th});
        // Indices are 16 bits wide, so a batch is sent well before its vertices pass 65536.
        if (mesh.vertices.size() > 60000)
            flush();
    }
    flush();
}

} // namespace dl

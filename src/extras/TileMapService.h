#pragma once
// Shows one tile map and reads a second map of the same name ("NAME_floor.tmx") as a barrier grid: a cell is
// a barrier when its tile on the layer "floor" has the property Collidable = "True". Converts between
// positions (from the bottom left) and tile coordinates (from the top left); outside the map counts as
// barrier, and with no barrier map nothing does. A second, unattached copy of the shown map is kept for
// whoever wants its layers; the home point is never set here.
#include "engine/tilemap/TileMap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class AssetCache;
class Node;

struct TileCoord {
    int column = 0, row = 0;
    bool operator==(const TileCoord&) const = default;
};

class TileMapService {
public:
    /// Loads NAME.tmx onto `parent`, and NAME_floor.tmx, when there is one, as the barrier grid.
    void init(AssetCache& assets, Node& parent, const std::string& name);
    /// Uses `barrier` as the barrier map (without one, clears the grid).
    void setBarrierMap(std::optional<TileMapData> barrier);
    /// The barrier grid, row by row from the top: 1 barrier, 0 free.
    const std::vector<std::vector<int>>& blockMap() const { return blockMap_; }

    TileCoord tileCoordForPosition(double x, double y) const;
    /// The top-left corner of a tile, as a position from the bottom left.
    std::pair<double, double> positionForTileCoord(int column, int row) const;
    bool isInTheBarrier(double x, double y) const;
    const TileLayer* barrierLayer() const;
    const std::shared_ptr<TileMap>& worldMap() const { return worldMap_; }
    /// The unattached copy of the shown map.
    const std::shared_ptr<TileMap>& modelMap() const { return modelMap_; }
    const std::optional<std::pair<double, double>>& homePoint() const { return homePoint_; }
    /// Takes the shown map off its parent and forgets everything.
    void destroyMap();

private:
    std::shared_ptr<TileMap> worldMap_, modelMap_;
    std::optional<std::pair<double, double>> homePoint_;
    std::optional<TileMapData> barrier_;
    std::vector<std::vector<int>> blockMap_;
};

} // namespace dl

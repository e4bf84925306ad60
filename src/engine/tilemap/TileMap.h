#pragma once
// An orthogonal tile map read from TMX: its size, tilesets with per-tile properties, tile layers whose data
// is CSV or plain XML, object groups, and the map's own properties. Tiles are looked up by column and row
// counted from the top left; a gid of 0 is an empty cell. parseTileMap() throws std::runtime_error naming the
// file.
#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

class AssetCache;
class Texture;

using TileProperties = std::map<std::string, std::string, std::less<>>;

struct Tileset {
    std::uint32_t firstGid = 1;
    std::string name;
    int tileWidth = 0, tileHeight = 0;
    int tileCount = 0;
    int columns = 0;
    std::string image; ///< path of the sheet below the assets folder, may be empty
    int imageWidth = 0, imageHeight = 0;
    std::map<int, TileProperties> tiles; ///< by local tile id
};

struct TileLayer {
    std::string name;
    int width = 0, height = 0;
    bool visible = true;
    float opacity = 1;
    TileProperties properties;
    std::vector<std::uint32_t> gids; ///< row by row from the top, flip flags already removed

    /// The gid at a cell, 0 when empty or outside the layer.
    std::uint32_t gidAt(int column, int row) const;
};

/// A placed object of an object group: a point or a rectangle in map pixels from the top left.
struct TileObject {
    int id = 0;
    std::string name, type;
    float x = 0, y = 0, width = 0, height = 0;
    TileProperties properties;
};

struct TileObjectGroup {
    std::string name;
    TileProperties properties;
    std::vector<TileObject> objects;
};

struct TileMapData {
    std::string file;
    int width = 0, height = 0; ///< in tiles
    int tileWidth = 0, tileHeight = 0;
    TileProperties properties;
    std::vector<Tileset> tilesets; ///< by rising first gid
    std::vector<TileLayer> layers; ///< in drawing order
    std::vector<TileObjectGroup> objectGroups;

    const TileLayer* layer(std::string_view name) const;
    /// The tileset a gid belongs to, or null (also for 0).
    const Tileset* tilesetOf(std::uint32_t gid) const;
    /// The properties of the tile a gid shows, or null when it has none.
    const TileProperties* propertiesOf(std::uint32_t gid) const;
    /// One property of a tile, or "" when absent.
    std::string property(std::uint32_t gid, std::string_view name) const;
};

/// Reads the text of a TMX file. `readFile` fetches an external tileset (.tsx) by its path below the assets
/// folder; it may be empty when the map has none.
TileMapData parseTileMap(std::string_view text, const std::string& file,
                         const std::function<std::string(const std::string&)>& readFile = {});

/// A node showing a tile map: content size is the map's size in design units, its tile layers drawn bottom
/// row at y 0. Layers and tiles are read through the shared data.
class TileMap : public Node {
public:
    /// Loads "PATH.tmx" from the assets. Throws naming the file.
    static std::shared_ptr<TileMap> load(AssetCache& assets, const std::string& file);
    TileMap(std::shared_ptr<const TileMapData> data, std::vector<std::shared_ptr<Texture>> sheets);

    const TileMapData& data() const { return *data_; }
    /// Shows other data with the same tilesets; the content size follows.
    void setData(std::shared_ptr<const TileMapData> data);
    const TileLayer* layer(std::string_view name) const { return data_->layer(name); }
    /// The gid on a layer at a cell counted from the top left; 0 when empty, outside or no such layer.
    std::uint32_t gidAt(std::string_view layer, int column, int row) const;
    const TileProperties* tileProperties(std::uint32_t gid) const { return data_->propertiesOf(gid); }
    const TileProperties& properties() const { return data_->properties; }

    void draw(DrawContext& ctx) override;
    std::shared_ptr<Node> clone() const override;

private:
    std::shared_ptr<const TileMapData> data_;
    std::vector<std::shared_ptr<Texture>> sheets_; ///< one a tileset, null where it has no image
};

} // namespace dl

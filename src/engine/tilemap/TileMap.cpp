/*
 * Parses TMX text into plain data and draws that data as textured quads. parseTileMap() checks
 * sizes, tileset order and tile counts and throws at the first failure, and the lookups and draw()
 * rely on those checks instead of repeating them. A gid leads to its tileset through tilesetOf(),
 * and its distance from that tileset's first gid is the local id that selects both properties and
 * sheet position. TileMap shares the parsed data and pairs it with textures by tileset index, so
 * the two lists must stay in step.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/scene/AssetCache.h"
#include "engine/scene/PictureDraw.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace dl {

namespace {

// TMX keeps a tile's flips in the top three bits of its gid. They are cleared on reading, so
// 0x80000005 becomes 5 and is drawn unflipped.
constexpr std::uint32_t kFlipFlags = 0xE0000000u;
// With both factors at this limit a map is 16,777,216 pixels a side, which still fits an int and
// is exact in a float; draw() computes positions in both.
constexpr int kMaxSide = 4096; ///< tiles a side, and pixels a tile side

[[noreturn]] void fail(const std::string& file, std::string_view where, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}: {}", file, where, what));
}

// Zero passes in spite of the name, and a missing optional attribute also reads as 0, so callers
// that need at least 1 test for it themselves.
int positiveAttribute(pugi::xml_node n, const char* name, const std::string& file, std::string_view where,
                      bool required = true) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) {
        if (required)
            fail(file, where, fmt::format("attribute '{}' is missing", name));
        return 0;
    }
    std::string_view text = a.value();
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "32px", "1.5" and an empty value are rejected, not
    // cut to their leading digits.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        fail(file, where, fmt::format("attribute '{}' is not a whole number: '{}'", name, text));
    return value;
}

// An owner without properties gives an empty map, since pugixml lets lookups run on null nodes. A
// property without a value attribute takes its element text, the form used for multi-line strings.
// When a name repeats, the last one wins.
TileProperties readProperties(pugi::xml_node owner) {
    TileProperties out;
    for (pugi::xml_node p : owner.child("properties").children("property"))
        out[p.attribute("name").value()] =
            p.attribute("value") ? p.attribute("value").value() : p.text().as_string();
    return out;
}

// Resolves a path against the folder of the file that mentions it: "../tiles/a.png" in
// "maps/town.tmx" becomes "tiles/a.png". It works on the path's text alone and gives forward
// slashes on every platform.
std::string joinPath(const std::string& base, const std::string& relative) {
    return (std::filesystem::path(base).parent_path() / relative).lexically_normal().generic_string();
}

// `file` must be the file holding this tileset element, because the image path is resolved against
// it. The first gid is left to the caller, as it belongs to the map and not to the tileset.
void readTileset(pugi::xml_node node, Tileset& t, const std::string& file, const std::string& where) {
    t.name = node.attribute("name").value();
    t.tileWidth = positiveAttribute(node, "tilewidth", file, where);
    t.tileHeight = positiveAttribute(node, "tileheight", file, where);
    if (t.tileWidth < 1 || t.tileHeight < 1 || t.tileWidth > kMaxSide || t.tileHeight > kMaxSide)
        fail(file, where, fmt::format("tile sizes must be 1 to {}", kMaxSide));
    t.tileCount = positiveAttribute(node, "tilecount", file, where, false);
    t.columns = positiveAttribute(node, "columns", file, where, false);
    if (pugi::xml_node image = node.child("image")) {
        t.image = joinPath(file, image.attribute("source").value());
        t.imageWidth = positiveAttribute(image, "width", file, where, false);
        t.imageHeight = positiveAttribute(image, "height", file, where, false);
        // Derives the columns from the image: 256 pixels with 32-pixel tiles gives 8. With no
        // image width either, columns stays 0 and draw() skips the tileset.
        if (t.columns == 0 && t.tileWidth > 0)
            t.columns = t.imageWidth / t.tileWidth;
    }
    for (pugi::xml_node tile : node.children("tile")) {
        int id = positiveAttribute(tile, "id", file, where + ", tile");
        TileProperties props = readProperties(tile);
        // Tiles without properties get no entry, which is why propertiesOf() can answer null for
        // them.
        if (!props.empty())
            t.tiles[id] = std::move(props);
    }
}

std::vector<std::uint32_t> readLayerData(pugi::xml_node data, std::size_t cells, const std::string& file,
                                         const std::string& where) {
    std::vector<std::uint32_t> gids;
    // The cap keeps a declared 4096 by 4096 layer from reserving room for 16,777,216 tiles before
    // one has been read.
    gids.reserve(std::min<std::size_t>(cells, 1 << 20)); // the size is checked once the data is read
    std::string_view encoding = data.attribute("encoding").value();
    if (encoding == "csv") {
        std::string_view text = data.text().get();
        std::size_t i = 0;
        while (i < text.size()) {
            // Commas and white space are skipped as one run, so line ends and a trailing comma add
            // no tile. An empty field adds none either: "1,,2" gives two tiles, and the count
            // check below then decides.
            while (i < text.size() && (text[i] == ',' || std::isspace(static_cast<unsigned char>(text[i]))))
                ++i;
            if (i == text.size())
                break;
            std::uint32_t gid = 0;
            auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), gid);
            // A successful read consumes at least one digit, so the outer loop moves on; anything
            // else, a minus sign or a number above 32 bits included, stops the load.
            if (ec != std::errc())
                fail(file, where, fmt::format("tile {} is not a tile number", gids.size()));
            gids.push_back(gid & ~kFlipFlags);
            i = static_cast<std::size_t>(end - text.data());
        }
    } else if (encoding.empty()) {
        // A tile element without a gid counts as an empty cell and keeps its place in the row.
        for (pugi::xml_node tile : data.children("tile"))
            gids.push_back(static_cast<std::uint32_t>(tile.attribute("gid").as_ullong(0)) & ~kFlipFlags);
    } else {
        fail(file, where, fmt::format("tile data encoding '{}' is not read (use csv or plain)", encoding));
    }
    // gidAt() computes an index from the layer's width and height without looking at the vector's
    // size, so the count has to match exactly.
    if (gids.size() != cells)
        fail(file, where, fmt::format("holds {} tiles where its size needs {}", gids.size(), cells));
    return gids;
}

} // namespace

// Cells outside the layer read as empty, so callers may probe past the edges. In a layer 10 wide,
// column 3 of row 2 is entry 23.
std::uint32_t TileLayer::gidAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height)
        return 0;
    return gids[static_cast<std::size_t>(row) * width + column];
}

// The first layer of that name wins. The pointer leads into the vector, so it lasts only as long
// as this data stays alive and its layers unchanged.
const TileLayer* TileMapData::layer(std::string_view name) const {
    for (const TileLayer& l : layers)
        if (l.name == name)
            return &l;
    return nullptr;
}

// Takes the last tileset starting at or below the gid, which is right only because the list rises.
// With first gids 1 and 65, gid 64 belongs to the first and 65 to the second. The tile count is
// not consulted, so a gid past the end of the last tileset still yields that tileset.
const Tileset* TileMapData::tilesetOf(std::uint32_t gid) const {
    const Tileset* found = nullptr;
    for (const Tileset& t : tilesets)
        if (gid != 0 && t.firstGid <= gid)
            found = &t;
    return found;
}

const TileProperties* TileMapData::propertiesOf(std::uint32_t gid) const {
    const Tileset* t = tilesetOf(gid);
    if (!t)
        return nullptr;
    // Properties are keyed by local id: gid 70 in a tileset starting at 65 is tile 5.
    auto it = t->tiles.find(static_cast<int>(gid - t->firstGid));
    return it == t->tiles.end() ? nullptr : &it->second;
}

// A property stored with an empty value cannot be told from a missing one here; propertiesOf()
// shows the difference.
std::string TileMapData::property(std::uint32_t gid, std::string_view name) const {
    const TileProperties* props = propertiesOf(gid);
    if (!props)
        return "";
    auto it = props->find(name);
    return it == props->end() ? "" : it->second;
}

TileMapData parseTileMap(std::string_view text, const std::string& file,
                         const std::function<std::string(const std::string&)>& readFile) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed)
        fail(file, fmt::format("byte {}", parsed.offset),
             fmt::format("not readable XML ({})", parsed.description()));
    pugi::xml_node map = doc.child("map");
    if (!map)
        fail(file, "top level", "holds no <map>");
    std::string_view orientation = map.attribute("orientation").value();
    if (orientation != "orthogonal")
        fail(file, "map", fmt::format("orientation '{}' is not read (only orthogonal)", orientation));
    TileMapData out;
    out.file = file;
    out.width = positiveAttribute(map, "width", file, "map");
    out.height = positiveAttribute(map, "height", file, "map");
    out.tileWidth = positiveAttribute(map, "tilewidth", file, "map");
    out.tileHeight = positiveAttribute(map, "tileheight", file, "map");
    // Closes the gap positiveAttribute() leaves, since it lets 0 through.
    for (int v : {out.width, out.height, out.tileWidth, out.tileHeight})
        if (v < 1 || v > kMaxSide)
            fail(file, "map", fmt::format("sizes must be 1 to {}", kMaxSide));
    out.properties = readProperties(map);
    for (pugi::xml_node node : map.children("tileset")) {
        Tileset t;
        std::string where = fmt::format("tileset {}", out.tilesets.size());
        t.firstGid = static_cast<std::uint32_t>(positiveAttribute(node, "firstgid", file, where));
        // Gid 0 stands for an empty cell, so no tileset may claim it.
        if (t.firstGid == 0)
            fail(file, where, "firstgid must be above 0");
        // pugixml gives "" for a missing attribute, so an empty source means the tileset is
        // written out in the map itself.
        if (const char* source = node.attribute("source").value(); *source) {
            std::string path = joinPath(file, source);
            if (!readFile)
                fail(file, where, fmt::format("external tileset '{}' cannot be read here", path));
            std::string tsxText = readFile(path);
            pugi::xml_document tsx;
            if (!tsx.load_buffer(tsxText.data(), tsxText.size()) || !tsx.child("tileset"))
                fail(path, "top level", "not a readable tileset");
            // Passing the tileset's own path makes its image resolve against the .tsx folder, and
            // errors name that file.
            readTileset(tsx.child("tileset"), t, path, "tileset");
        } else {
            readTileset(node, t, file, where);
        }
        // tilesetOf() depends on this order, and equal first gids would leave the earlier tileset
        // unreachable.
        if (!out.tilesets.empty() && t.firstGid <= out.tilesets.back().firstGid)
            fail(file, where, "first gids must rise");
        out.tilesets.push_back(std::move(t));
    }
    for (pugi::xml_node node : map.children("layer")) {
        TileLayer l;
        l.name = node.attribute("name").value();
        std::string where = fmt::format("layer '{}'", l.name);
        l.width = positiveAttribute(node, "width", file, where, false);
        l.height = positiveAttribute(node, "height", file, where, false);
        // The map's size stands in only when both sides are absent or 0.
        if (l.width == 0 && l.height == 0)
            l.width = out.width, l.height = out.height;
        if (l.width > kMaxSide || l.height > kMaxSide)
            fail(file, where, fmt::format("sizes must be at most {}", kMaxSide));
        l.visible = node.attribute("visible").as_int(1) != 0;
        l.opacity = node.attribute("opacity").as_float(1);
        l.properties = readProperties(node);
        pugi::xml_node data = node.child("data");
        if (!data)
            fail(file, where, "has no <data>");
        l.gids = readLayerData(data, static_cast<std::size_t>(l.width) * l.height, file, where);
        out.layers.push_back(std::move(l));
    }
    // Object attributes are read leniently, unlike sizes: a missing one becomes 0 or empty text
    // without an error, so a point simply has width and height 0.
    for (pugi::xml_node node : map.children("objectgroup")) {
        TileObjectGroup g;
        g.name = node.attribute("name").value();
        g.properties = readProperties(node);
        for (pugi::xml_node o : node.children("object")) {
            TileObject object;
            object.id = o.attribute("id").as_int();
            object.name = o.attribute("name").value();
            object.type = o.attribute("type").value();
            object.x = o.attribute("x").as_float();
            object.y = o.attribute("y").as_float();
            object.width = o.attribute("width").as_float();
            object.height = o.attribute("height").as_float();
            object.properties = readProperties(o);
            g.objects.push_back(std::move(object));
        }
        out.objectGroups.push_back(std::move(g));
    }
    return out;
}

std::shared_ptr<TileMap> TileMap::load(AssetCache& assets, const std::string& file) {
    auto read = [&](const std::string& path) { return assets.readText(path); };
    auto data = std::make_shared<const TileMapData>(parseTileMap(assets.readText(file), file, read));
    std::vector<std::shared_ptr<Texture>> sheets;
    // A tileset without an image, or whose image is not among the assets, still gets a null entry.
    // Leaving it out would shift the later sheets onto the wrong tilesets.
    for (const Tileset& t : data->tilesets)
        sheets.push_back(!t.image.empty() && assets.exists(t.image) ? assets.texture(t.image) : nullptr);
    return std::make_shared<TileMap>(std::move(data), std::move(sheets));
}

TileMap::TileMap(std::shared_ptr<const TileMapData> data, std::vector<std::shared_ptr<Texture>> sheets)
    : sheets_(std::move(sheets)) {
    setData(std::move(data));
}

// The sheets stay as they are, and draw() indexes them by tileset, so the new data must not have
// more tilesets than there are sheets. It must not be null either, as its size is read at once.
void TileMap::setData(std::shared_ptr<const TileMapData> data) {
    data_ = std::move(data);
    setContentSize({static_cast<float>(data_->width) * static_cast<float>(data_->tileWidth),
                    static_cast<float>(data_->height) * static_cast<float>(data_->tileHeight)});
}

std::uint32_t TileMap::gidAt(std::string_view name, int column, int row) const {
    const TileLayer* l = data_->layer(name);
    return l ? l->gidAt(column, row) : 0;
}

// Builds one mesh for each pair of layer and tileset, so a mesh needs a single texture. Within a
// layer, tiles of a later tileset are therefore drawn over those of an earlier one where they
// overlap, whatever their cells.
void TileMap::draw(DrawContext& ctx) {
    const float mapHeight = static_cast<float>(data_->height * data_->tileHeight);
    for (const TileLayer& layer : data_->layers) {
        if (!layer.visible)
            continue;
        // Adding 0.5 rounds to the nearest step: an opacity of 0.5 gives 128, and 1 gives 255.
        const auto opacity = static_cast<std::uint8_t>(std::clamp(layer.opacity, 0.0f, 1.0f) * 255 + 0.5f);
        const Color4 c = displayedColor(ctx, Color4{255, 255, 255, opacity});
        for (std::size_t s = 0; s < data_->tilesets.size(); ++s) {
            const Tileset& t = data_->tilesets[s];
            const Texture* sheet = sheets_[s].get();
            // Column count and sheet size are divisors below, so a zero in any of them rules the
            // tileset out.
            if (!sheet || t.columns <= 0 || sheet->width() <= 0 || sheet->height() <= 0)
                continue;
            Mesh mesh;
            for (int row = 0; row < layer.height; ++row) {
                for (int column = 0; column < layer.width; ++column) {
                    std::uint32_t gid = layer.gidAt(column, row);
                    // Comparing addresses leaves each tile to the pass of its own tileset, which
                    // also guarantees that the gid is not below firstGid in the subtraction that
                    // follows.
                    if (gid == 0 || data_->tilesetOf(gid) != &t)
                        continue;
                    int id = static_cast<int>(gid - t.firstGid);
                    // Tile 10 in a sheet of 8 columns sits in column 2 of row 1; with 32-pixel
                    // tiles on a 256-pixel square sheet that gives u0 0.25 and v0 0.125.
                    float u0 = static_cast<float>((id % t.columns) * t.tileWidth) / sheet->width();
                    float v0 = static_cast<float>((id / t.columns) * t.tileHeight) / sheet->height();
                    float u1 = u0 + static_cast<float>(t.tileWidth) / sheet->width();
                    float v1 = v0 + static_cast<float>(t.tileHeight) / sheet->height();
                    // Rows count down from the map's top; a tile taller than its cell stands on the cell's
                    // bottom edge.
                    float x0 = static_cast<float>(column * data_->tileWidth);
                    // In a map of 10 rows of 32 pixels, row 0 has its bottom edge at 288 and row 9
                    // at 0.
                    float y0 = mapHeight - static_cast<float>((row + 1) * data_->tileHeight);
                    float x1 = x0 + t.tileWidth, y1 = y0 + t.tileHeight;
                    // v grows down the sheet while y grows up, so the bottom corners take v1 and
                    // the top ones v0.
                    mesh.addQuad(corner(x0, y0, u0, v1), corner(x1, y0, u1, v1), corner(x1, y1, u1, v0),
                                 corner(x0, y1, u0, v0));
                    // Keeps a mesh within 65,535 vertices. At four a quad, 16,383 quads make
                    // 65,532, so the mesh is drawn and emptied before another is added.
                    if (mesh.vertices.size() + 4 > 65535) {
                        drawMesh(ctx, sheet, mesh, c);
                        mesh.clear();
                    }
                }
            }
            // Draws what has gathered since the last flush; the mesh may be empty here when no
            // cell uses this tileset.
            drawMesh(ctx, sheet, mesh, c);
        }
    }
}

// The copy shares the map data and textures. A later setData() on either node swaps only that
// node's pointer, so the other keeps showing the old data.
std::shared_ptr<Node> TileMap::clone() const {
    auto copy = std::make_shared<TileMap>(data_, sheets_);
    copyInto(*copy);
    cloneChildrenInto(*copy);
    return copy;
}

} // namespace dl

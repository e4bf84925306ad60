/*
 * Reads tile maps from text and from disk, then draws one. A single generator, tmx(), writes the
 * sample map, and its two arguments swap the floor tiles or append a layer, so the tests share one
 * known layout. The first test looks up tiles and their properties by gid, the second breaks the
 * sample in one way at a time and checks the error text. The last writes files to a temporary
 * folder, loads them through AssetCache and inspects the triangles the recording renderer kept.
 */
#include "engine/tilemap/TileMap.h"
#include "engine/scene/AssetCache.h"

#include "RecordingRenderer.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dl {
namespace {

using ::testing::HasSubstr;

// Three columns by two rows of 64 x 64: a floor tile top right, walls below; the second layer in plain XML.
std::string tmx(const std::string& floorData = "0,0,1,\n3,3,0", const std::string& extra = "") {
    // A gid is the tileset's firstgid plus the tile's id, so ids 0 and 2 of the first set are gids
    // 1 and 3, and id 0 of the second is 5. The last tile of the second layer is 2147483653, which
    // is 5 with the top bit set, the flag for a horizontal flip.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="3" height="2" tilewidth="64" tileheight="64">
 <properties><property name="theme" value="dusk"/></properties>
 <tileset firstgid="1" name="blocks" tilewidth="64" tileheight="64" tilecount="4" columns="2">
  <image source="blocks.png" width="128" height="128"/>
  <tile id="0"><properties><property name="floor" value="TRUE"/></properties></tile>
  <tile id="2"><properties><property name="WallLeft" value="TRUE"/><property name="note">multi
line</property></properties></tile>
 </tileset>
 <tileset firstgid="5" name="more" tilewidth="64" tileheight="64" tilecount="1" columns="1">
  <tile id="0"><properties><property name="sky" value="TRUE"/></properties></tile>
 </tileset>
 <layer id="1" name="floorLayer" width="3" height="2">
  <data encoding="csv">)" +
           floorData + R"(</data>
 </layer>
 <layer id="2" name="Mata" width="3" height="2" visible="0">
  <data><tile gid="5"/><tile/><tile/><tile/><tile/><tile gid="2147483653"/></data>
 </layer>)" +
           extra + "\n</map>\n";
}

TEST(TileMap, ReadsLayersTilesAndPropertiesByGid) {
    TileMapData map = parseTileMap(tmx(), "CUI/sence/map1.tmx");
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.tileHeight, 64);
    EXPECT_EQ(map.properties.at("theme"), "dusk");
    const TileLayer& floor = *map.layer("floorLayer");
    EXPECT_EQ(floor.gidAt(2, 0), 1u); // top row, right column
    EXPECT_EQ(floor.gidAt(0, 1), 3u);
    // Tiles run row by row, so without a check on the column, index 3 would yield the 3 that
    // starts the next row.
    EXPECT_EQ(floor.gidAt(3, 0), 0u); // outside
    EXPECT_EQ(floor.gidAt(0, -1), 0u);
    EXPECT_EQ(map.property(1, "floor"), "TRUE");
    EXPECT_EQ(map.property(3, "WallLeft"), "TRUE");
    EXPECT_EQ(map.property(3, "note"), "multi\nline");
    EXPECT_EQ(map.property(3, "floor"), "");
    // Gid 2 belongs to the first tileset but has no tile entry there, and gid 0 marks an empty
    // cell; both give null, whereas property() gives an empty string for a missing name.
    EXPECT_EQ(map.propertiesOf(2), nullptr); // a tile without properties
    EXPECT_EQ(map.propertiesOf(0), nullptr);
    const TileLayer& mata = *map.layer("Mata");
    EXPECT_FALSE(mata.visible);
    EXPECT_EQ(mata.gidAt(2, 1), 5u); // flip flags dropped
    EXPECT_EQ(map.property(mata.gidAt(0, 0), "sky"), "TRUE");
    EXPECT_EQ(map.layer("nope"), nullptr);
}

TEST(TileMap, BadFilesNameTheFileAndThePlace) {
    // Each pair is a broken map and a part of the message it must cause. Tiles in messages count
    // from 0, so the `x` in third place is tile 2, and six tiles are needed because the layer is 3
    // by 2.
    const std::pair<std::string, std::string> cases[] = {
        {tmx().substr(0, 300), "not readable XML"},
        {"<tileset/>", "holds no <map>"},
        {tmx("0,0,1,3"), "layer 'floorLayer': holds 4 tiles where its size needs 6"},
        {tmx("0,0,x,3,3,0"), "layer 'floorLayer': tile 2 is not a tile number"},
        {std::string(tmx()).replace(tmx().find("width=\"3\""), 9, "width=\"three\""),
         "map: attribute 'width' is not a whole number"},
        {std::string(tmx()).replace(tmx().find("orthogonal"), 10, "isometric"), "only orthogonal"},
        {tmx("0,0,1,3,3,0",
             R"(<layer name="packed" width="3" height="2"><data encoding="base64">AAAA</data></layer>)"),
         "encoding 'base64'"},
    };
    for (const auto& [text, says] : cases) {
        try {
            parseTileMap(text, "CUI/sence/bad.tmx");
            // Reached only if the parser accepted the text; this records a failure without
            // throwing, so the loop goes on to the next case.
            ADD_FAILURE() << "accepted: " << says;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr("CUI/sence/bad.tmx")) << says;
            EXPECT_THAT(e.what(), HasSubstr(says));
        }
    }
}

TEST(TileMap, LoadsFromTheAssetsAndDrawsItsVisibleLayers) {
    auto dir = std::filesystem::temp_directory_path() / "tilemap-test";
    std::filesystem::create_directories(dir / "CUI/sence");
    std::ofstream(dir / "CUI/sence/map1.tmx") << tmx();
    // The content need not be a picture, since the recording renderer's loadTexture ignores its
    // path and opens nothing.
    std::ofstream(dir / "CUI/sence/blocks.png") << "x";
    test::RecordingRenderer renderer; // sheets load as 64 x 32 stand-ins
    // Keeps to the order of declaration: the cache is given the renderer's address, so the
    // renderer must be destroyed after it.
    AssetCache assets(dir, &renderer);
    auto map = TileMap::load(assets, "CUI/sence/map1.tmx");
    EXPECT_EQ(map->contentSize(), (Size{192, 128}));
    EXPECT_EQ(map->gidAt("floorLayer", 2, 0), 1u);
    EXPECT_EQ(map->gidAt("missing", 0, 0), 0u);
    EXPECT_EQ(map->tileProperties(1)->at("floor"), "TRUE");
    DrawContext ctx{renderer, Affine(1.0f), 1.0f, Color3{}};
    map->draw(ctx);
    ASSERT_EQ(renderer.calls.size(), 1u); // the hidden layer and the sheetless tileset draw nothing
    const auto& v = renderer.calls[0].vertices;
    // Gids 1, 3 and 3 are the cells that are not empty, each two triangles of three vertices, all
    // in one draw call.
    ASSERT_EQ(v.size(), 18u); // three tiles
    // The first tile (top right) sits in the top row, counted down from the map's top edge.
    EXPECT_EQ(v[0].x, 128);
    // The map is 128 high with y up, so the top row spans 64 to 128 and this vertex is the tile's
    // lower left corner; its x is column 2 times 64.
    EXPECT_EQ(v[0].y, 64);
    // A tileset kept in its own file beside the map.
    std::string external = tmx();
    auto from = external.find("<tileset firstgid=\"1\"");
    // The 10 is the length of the closing tag, so the cut takes in the whole element.
    auto to = external.find("</tileset>", from) + 10;
    std::ofstream(dir / "CUI/sence/blocks.tsx") << external.substr(from, to - from);
    // Must follow the write above, which copies the element that this replaces. The firstgid stays
    // in the map, so the gids keep their meaning.
    external.replace(from, to - from, R"(<tileset firstgid="1" source="blocks.tsx"/>)");
    std::ofstream(dir / "CUI/sence/map2.tmx") << external;
    auto shared = TileMap::load(assets, "CUI/sence/map2.tmx");
    EXPECT_EQ(shared->tileProperties(3)->at("WallLeft"), "TRUE");
    // The image is named relative to the tileset's own folder and comes out as a path from the
    // asset root.
    EXPECT_EQ(shared->data().tilesets[0].image, "CUI/sence/blocks.png");
    // Wrapped in a lambda because ThrowsMessage needs something to call, not a result.
    EXPECT_THAT([&] { TileMap::load(assets, "CUI/sence/map9.tmx"); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("CUI/sence/map9.tmx")));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace dl

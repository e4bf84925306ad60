#include "extras/TileMapService.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// 3 by 2 tiles of 10 by 20; tile 1 is a barrier, 2 says "true" (not a barrier), 3 has no property.
constexpr const char* kFloor = R"(<?xml version="1.0"?>
<map version="1.0" orientation="orthogonal" width="3" height="2" tilewidth="10" tileheight="20">
 <tileset firstgid="1" name="t" tilewidth="10" tileheight="20" tilecount="3" columns="3">
  <tile id="0"><properties><property name="Collidable" value="True"/></properties></tile>
  <tile id="1"><properties><property name="Collidable" value="true"/></properties></tile>
 </tileset>
 <layer name="floor" width="3" height="2"><data encoding="csv">2,3,1,
3,2,0</data></layer>
</map>)";

TEST(TileMapService, BarrierGridFromTheFloorLayer) {
    TileMapService service;
    EXPECT_FALSE(service.isInTheBarrier(-5, -5)); // no barrier map: nothing blocks
    service.setBarrierMap(parseTileMap(kFloor, "floor.tmx"));
    EXPECT_EQ(service.blockMap(), (std::vector<std::vector<int>>{{0, 0, 1}, {0, 0, 0}}));
    EXPECT_TRUE(service.isInTheBarrier(25, 30));  // top row, right column
    EXPECT_FALSE(service.isInTheBarrier(25, 10)); // the tile below it
    EXPECT_FALSE(service.isInTheBarrier(5, 30));  // "true" in lower case is free
    EXPECT_TRUE(service.isInTheBarrier(-1, 10));
    EXPECT_TRUE(service.isInTheBarrier(5, -1));
    EXPECT_TRUE(service.isInTheBarrier(30, 10)); // the right edge lies outside the grid
    EXPECT_TRUE(service.isInTheBarrier(5, 0));   // so does the bottom edge
    EXPECT_EQ(service.tileCoordForPosition(0, 40), (TileCoord{0, 0}));
    EXPECT_EQ(service.positionForTileCoord(0, 0), std::pair(0.0, 40.0));
    service.destroyMap();
    EXPECT_TRUE(service.blockMap().empty());
    EXPECT_FALSE(service.isInTheBarrier(25, 30));
}

TEST(TileMapService, ShowsOneMapKeepsAnUnattachedCopyAndForgetsBothOnDestroy) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    auto parent = Node::create();
    TileMapService service;
    service.init(engine.assets(), *parent, "CUI/sence/map1");
    ASSERT_TRUE(service.worldMap() && service.modelMap());
    EXPECT_EQ(service.worldMap()->parent(), parent.get());
    EXPECT_EQ(service.modelMap()->parent(), nullptr);
    EXPECT_NE(service.modelMap(), service.worldMap());
    EXPECT_FALSE(service.isInTheBarrier(-5, -5)) << "no floor map beside it";
    EXPECT_FALSE(service.homePoint());
    service.destroyMap();
    EXPECT_TRUE(parent->children().empty());
    EXPECT_FALSE(service.modelMap());
}

} // namespace
} // namespace dl

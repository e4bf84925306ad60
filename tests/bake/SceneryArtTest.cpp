// The baked battlefields against the map layouts: every cover and decoration a map names is a movement of the
// scenery armature that shows a picture; monsters that stay behind a cover keep their heads above its box; no
// monster is drawn over a decoration it stands behind; every point where monsters appear, walk or stop lies
// on ground of its barrier map; and the scene objects' armatures have the movements and events that the
// battle waits for.
#include "data/MapTables.h"
#include "engine/armature/ArmatureData.h"
#include "engine/tilemap/TileMap.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace dl {
namespace {

const std::filesystem::path kAssets = DL_ASSETS_DIR;

std::string readAsset(const std::filesystem::path& path) {
    std::ifstream in(kAssets / path);
    EXPECT_TRUE(in) << path << " is not baked";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const MapTables& maps() {
    static const MapTables t = loadMapTables(kAssets / "data");
    return t;
}

TEST(SceneryArt, EveryCoverAndDecorationIsAMovementShowingAPicture) {
    const ArmatureData cjing = parseArmature(readAsset("CUI/Armature/cjing.ExportJson"), "cjing");
    for (const auto& [id, map] : maps().maps) {
        std::vector<std::string> names;
        for (const auto& cover : map.SceneObject) {
            names.push_back(cover.res);
        }
        for (const auto& prop : map.SceneProps) {
            names.push_back(prop.res);
        }
        for (const auto& name : names) {
            const MovementData* movement = cjing.movement(name);
            ASSERT_NE(movement, nullptr) << "map " << id << " names " << name;
            bool shows = false;
            for (const auto& [bone, keys] : movement->tracks) {
                for (const auto& key : keys) {
                    shows = shows || key.display.value_or(-1) >= 0;
                }
            }
            EXPECT_TRUE(shows) << name << " shows no picture";
        }
    }
}

struct Box {
    double left, right, bottom, top;
};

// The box of the picture that movement `res` shows first, with the armature's origin on `at`.
Box pictureBox(const ArmatureData& cjing, const nlohmann::json& pictures, const std::string& res, Point at) {
    const auto& [bone, keys] = *cjing.movement(res)->tracks.begin();
    const BoneData& data = cjing.bones[bone];
    const DisplayData& display = data.displays[*keys.front().display];
    const auto& size = pictures.at(display.picture).at("size");
    const double x = at.x + data.position.x + display.offset.x, y = at.y + data.position.y + display.offset.y;
    const double halfWidth = size.at(0).get<double>() / 2, halfHeight = size.at(1).get<double>() / 2;
    return {x - halfWidth, x + halfWidth, y - halfHeight, y + halfHeight};
}

Box coverBox(const ArmatureData& cjing, const nlohmann::json& pictures, const CoverObject& cover) {
    return pictureBox(cjing, pictures, cover.res, cover.Position);
}

// Where a monster stands for a while: a point, or the span of an attack line, with its scale there.
struct Stand {
    double left, right, y, scale;
};

void addLines(std::vector<Stand>& stands, const std::vector<AttackLine>& lines) {
    for (const auto& line : lines) {
        stands.push_back({line.point.x - line.size, line.point.x + line.size, line.point.y, line.scale});
    }
}

void addPoints(std::vector<Stand>& stands, const std::vector<SpawnSet>& sets) {
    for (const auto& set : sets) {
        for (const Point& p : set.BorthPoint) {
            stands.push_back({p.x, p.x, p.y, set.scale});
        }
    }
}

TEST(SceneryArt, HeadsOfThrowersAndPatrollersShowAboveTheCoverBeforeThem) {
    // A bullet that meets a cover's box stops there, so a monster that stands behind one for good must keep
    // its head above it, or a gun that only fires bullets cannot kill it.
    constexpr double kLowestHeadCentre = 71; // of any look, unscaled, above its feet
    const ArmatureData cjing = parseArmature(readAsset("CUI/Armature/cjing.ExportJson"), "cjing");
    const nlohmann::json pictures = nlohmann::json::parse(readAsset("pictures.json")).at("pictures");
    for (const auto& [id, map] : maps().maps) {
        std::vector<Stand> stands;
        addLines(stands, map.firstAttackPoint2);
        addPoints(stands, map.monsterBorthPoint3);
        for (const auto& cover : map.SceneObject) {
            const Box box = coverBox(cjing, pictures, cover);
            for (const Stand& s : stands) {
                if (s.y > cover.depthLine() && s.right > box.left && s.left < box.right) {
                    EXPECT_GT(s.y + kLowestHeadCentre * s.scale, box.top)
                        << "map " << id << ": " << cover.res;
                }
            }
        }
    }
}

TEST(SceneryArt, NoMonsterIsDrawnOverADecorationItStandsBehind) {
    // Decorations are drawn beneath every monster. So one on the ground stays clear of the monsters behind
    // it, and one that hangs or sits on a wall stays above the tallest monster that can pass below it.
    constexpr double kTallest = 225, kHalfWidest = 142; // of any walking look, unscaled
    const ArmatureData cjing = parseArmature(readAsset("CUI/Armature/cjing.ExportJson"), "cjing");
    const nlohmann::json pictures = nlohmann::json::parse(readAsset("pictures.json")).at("pictures");
    for (const auto& [id, map] : maps().maps) {
        std::vector<Stand> stands;
        for (const auto* sets : {&map.monsterBorthPoint, &map.monsterBorthPoint2, &map.monsterBorthPoint3}) {
            addPoints(stands, *sets);
        }
        addLines(stands, map.firstAttackPoint);
        addLines(stands, map.firstAttackPoint2);
        for (const auto& prop : map.SceneProps) {
            const Box box = pictureBox(cjing, pictures, prop.res, prop.Position);
            for (const Stand& s : stands) {
                const bool overlaps = s.left - kHalfWidest * s.scale < box.right &&
                                      s.right + kHalfWidest * s.scale > box.left &&
                                      s.y + kTallest * s.scale > box.bottom && s.y < box.top;
                if (overlaps) {
                    EXPECT_LT(s.y, box.bottom)
                        << "map " << id << ": " << prop.res << " at (" << prop.Position.x << ", "
                        << prop.Position.y << ") behind a monster at y " << s.y;
                }
            }
        }
    }
}

TEST(SceneryArt, MonstersAppearWalkAndStopOnTheGround) {
    std::map<std::string, TileMapData> barriers;
    for (const auto& [id, map] : maps().maps) {
        if (!barriers.contains(map.mapName)) {
            const std::string file = "CUI/sence/" + map.mapName + ".tmx";
            barriers.emplace(map.mapName, parseTileMap(readAsset(file), file));
        }
        const TileMapData& barrier = barriers.at(map.mapName);
        const TileLayer* floor = barrier.layer("floorLayer");
        ASSERT_NE(floor, nullptr) << map.mapName;
        auto onGround = [&](Point p, const char* what) {
            const int column = static_cast<int>(std::floor(p.x / barrier.tileWidth));
            const int row = static_cast<int>(
                std::floor((barrier.height * barrier.tileHeight - p.y) / barrier.tileHeight));
            EXPECT_EQ(barrier.property(floor->gidAt(column, row), "floor"), "TRUE")
                << "map " << id << ": " << what << " (" << p.x << ", " << p.y << ")";
        };
        for (const auto* sets : {&map.monsterBorthPoint, &map.monsterBorthPoint2, &map.monsterBorthPoint3}) {
            for (const auto& set : *sets) {
                for (const Point& p : set.BorthPoint) {
                    onGround(p, "spawn or walk point");
                }
            }
        }
        for (const auto* lines : {&map.firstAttackPoint, &map.firstAttackPoint2}) {
            for (const auto& line : *lines) {
                onGround({line.point.x - line.size, line.point.y}, "left end of an attack line");
                onGround({line.point.x + line.size, line.point.y}, "right end of an attack line");
            }
        }
    }
}

ArmatureData bakedArmature(const std::string& name) {
    return parseArmature(readAsset("CUI/Armature/" + name + ".ExportJson"), name);
}

TEST(SceneryArt, SceneObjectMovementsPlayAsTheBattleWaitsForThem) {
    const ArmatureData fx = bakedArmature("xh_zhunxing");
    // blasts, hits and bursts are waited for until they complete; drives, rings, fires and markers run on
    std::vector<std::pair<std::string, bool>> movements = {
        {"yt_1", false}, {"che_baozha", false}, {"bujiping_1", false}, {"c2", false},
        {"yt_2", true},  {"c1", true},          {"jinggai_1", true},   {"nitu_1", true}};
    for (int car = 1; car <= 7; ++car) {
        movements.emplace_back("che" + std::to_string(car) + "_1", true);
        movements.emplace_back("che" + std::to_string(car) + "_2", false);
    }
    for (const auto& [name, loops] : movements) {
        const MovementData* movement = fx.movement(name);
        ASSERT_NE(movement, nullptr) << name;
        EXPECT_EQ(movement->loop, loops) << name;
    }

    const ArmatureData carrier = bakedArmature("dropItem");
    const MovementData* walk = carrier.movement("Walk_action");
    const MovementData* death = carrier.movement("Death_action1");
    ASSERT_TRUE(walk && death);
    ASSERT_FALSE(walk->events.empty());
    EXPECT_EQ(walk->events.front().frame, 0);
    EXPECT_EQ(walk->events.front().name, "2");
    for (const auto& event : walk->events) {
        EXPECT_NE(event.name, "1") << "a carrier never selects the first frame";
    }
    EXPECT_FALSE(death->loop);
    ASSERT_FALSE(death->events.empty());
    EXPECT_EQ(death->events.back().name, "remove");

    const ArmatureData train = bakedArmature("dorvanex_train");
    for (const char* name : {"head", "box_1", "box_2", "box_3", "bad"}) {
        EXPECT_NE(train.movement(name), nullptr) << name;
    }
}

} // namespace
} // namespace dl

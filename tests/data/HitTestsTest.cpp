/*
 * Checks which points count as hits on polygons, circles, depth tiles and animated monsters, and
 * how a broken monster table is reported. A world point is first brought into a shape's own space
 * and then tested there; monsters add a frame number, counted from 1, that picks the shape to
 * test. Points on the borders get the most attention, since each kind of shape has its own rule
 * for them. Frames without an entry must give no hit instead of reading past a table.
 */
#include "data/HitTests.h"
#include "data/MapTables.h"
#include "data/MonsterTables.h"
#include "data/RecordReader.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace dl;

namespace {

const Polygon kBirdBody = {{-300, 0}, {-300, 400}, {300, 400}, {300, 0}};

} // namespace

// With this rule two shapes that share a side never both claim a point on it. A corner is inside
// only when both its sides are, so of the four corners just (300, 400) counts.
TEST(HitTests, PolygonEdgesAreHalfOpen) {
    struct Case {
        Point p;
        bool inside;
    };
    // Right and top sides belong to the shape, left and bottom ones do not.
    for (const Case& c : {Case{{0, 200}, true},
                          {{300, 200}, true},
                          {{0, 400}, true},
                          {{300, 400}, true},
                          Case{{-300, 200}, false},
                          {{0, 0}, false},
                          {{-300, 400}, false},
                          {{300, 0}, false},
                          Case{{300.01, 200}, false},
                          {{0, 400.01}, false}})
        EXPECT_EQ(polygonContains(kBirdBody, c.p), c.inside) << c.p.x << ", " << c.p.y;
}

TEST(HitTests, ScaledSceneObjectPolygons) {
    // Reaches 70 to the right but 75 to the left, so a mirrored x would change the results.
    const Polygon barrel = {{70, 45}, {70, -45}, {-75, -45}, {-75, 45}};
    const Polygon car = {{200, 200}, {200, 0}, {-250, 0}, {-250, 200}};
    const Polygon trapezoid = {{80, 70}, {80, -70}, {-70, -60}, {-70, 60}};
    struct Case {
        const Polygon* shape;
        double scale;
        Point offset;
        bool inside;
    };
    // Offsets are in world units and shapes in their own. At scale 2 the car's left side at -250
    // lies 500 away, hence -499 inside and -501 outside. At scale 0.5 the offset (39.5, 32.5)
    // becomes (79, 65), under the trapezoid's slanted top of about 69.9; at x = -69 that top is
    // only about 60.1, so 65 is outside.
    const Point at{1000, 300};
    for (const Case& c : {Case{&barrel, 1, {70, 0}, true},
                          {&barrel, 1, {0, 45}, true},
                          {&barrel, 1, {-75, 0}, false},
                          Case{&barrel, 1, {0, -45}, false},
                          {&barrel, 1, {71, 0}, false},
                          Case{&car, 2, {-499, 1}, true},
                          {&car, 2, {-501, 1}, false},
                          {&car, 2, {10, -1}, false},
                          Case{&trapezoid, 0.5, {39.5, 32.5}, true},
                          {&trapezoid, 0.5, {-34.5, 32.5}, false}}) {
        auto local = toShapeSpace({at.x + c.offset.x, at.y + c.offset.y}, at, c.scale);
        // The conversion yields no point for some scales, so the result is checked before it is
        // read.
        ASSERT_TRUE(local);
        EXPECT_EQ(polygonContains(*c.shape, *local), c.inside) << c.offset.x << ", " << c.offset.y;
    }
}

TEST(HitTests, DegenerateShapesContainNothing) {
    // A single point does not contain even itself, and two points enclose no area.
    EXPECT_FALSE(polygonContains({{-80, 115}}, {-80, 115}));
    EXPECT_FALSE(polygonContains({{0, 0}, {10, 10}}, {5, 5}));
    // A zero scale cannot be divided out, so there is no local point.
    EXPECT_FALSE(toShapeSpace({10, 10}, {0, 0}, 0));
}

TEST(HitTests, CircleKeepsItsBoundaryWhateverTheRadiusSign) {
    // The size of the radius counts, not its sign: (10, 65) is exactly 28 below the centre and
    // still inside, 64.9 is not.
    const HeadCircle head{{10, 93}, -28};
    EXPECT_TRUE(circleContains(head, {10, 65}));
    EXPECT_FALSE(circleContains(head, {10, 64.9}));
    EXPECT_TRUE(circleContains({{0, 0}, 0}, {0, 0}));
    // (10, 46.5) from the origin, divided by 0.5, is (20, 93).
    auto local = toShapeSpace({1010, 346.5}, {1000, 300}, 0.5);
    ASSERT_TRUE(local);
    EXPECT_EQ(*local, (Point{20, 93}));
}

TEST(HitTests, FrameEventsSelectEntries) {
    const std::vector<int> table = {1, 2, 3};
    // An event name is a hit frame only if it reads as a number; a fraction is cut off, and other
    // text gives nothing.
    EXPECT_EQ(frameOfEvent("12"), 12);
    EXPECT_EQ(frameOfEvent("2.7"), 2);
    EXPECT_FALSE(frameOfEvent("Attack_end"));
    EXPECT_FALSE(frameOfEvent(""));
    // Frames count from 1, so 3 is the last entry and 0 is as invalid as 4. An absent frame is
    // accepted too, which lets the result of frameOfEvent be passed straight on.
    EXPECT_EQ(*frameEntry(table, 3), 3);
    EXPECT_EQ(frameEntry(table, 4), nullptr);
    EXPECT_EQ(frameEntry(table, 0), nullptr);
    EXPECT_EQ(frameEntry(table, std::nullopt), nullptr);
}

TEST(DepthLookup, ReadsTheTileUnderThePoint) {
    DepthGrid grid{};
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 32; ++col)
            grid[row][col] = 100 * (row + 1) + col + 1; // row and column from 1, bottom row first
    struct Case {
        Point p;
        std::optional<int> value;
    };
    // Tiles are 64 by 64. A column owns its left edge but a row owns its top one, so y = 64 is
    // still row 1 while x = 64 is column 2. The same rule makes y = 1024 valid and y = 0 not. For
    // (1000, 500) the column is 16 and the row 8, which gives 816.
    for (const Case& c : {Case{{0.5, 0.5}, 101},
                          {{63.9, 64}, 101},
                          {{64, 64.5}, 202},
                          {{2047.9, 1024}, 1632},
                          Case{{1000, 500}, 816},
                          {{10, 0}, std::nullopt},
                          {{-1, 10}, std::nullopt},
                          Case{{2048, 10}, std::nullopt},
                          {{10, 1024.5}, std::nullopt}})
        EXPECT_EQ(depthValue(grid, c.p), c.value) << c.p.x << ", " << c.p.y;
}

TEST(HitTests, HelmetQuadWidensTheBodyOnlyWhileWorn) {
    const std::vector<Polygon> body = {{{-50, 0}, {-50, 100}, {50, 100}, {50, 0}},
                                       {{-50, 0}, {-50, 100}, {50, 100}, {50, 0}}};
    const std::vector<HeadCircle> head = {{{0, 80}, -15}, {{0, 80}, 15}};
    // Frame 1 is a real quad reaching up to 137, above the body's top at 100. This table has three
    // frames where body and head have two.
    const HelmetQuadTable helmet = {
        {{-40, 67}, {40, 67}, {40, 137}, {-40, 137}}, {{-80, 115}}, {{0, 0}, {1, 1}, {0, 1}}};
    // Holds pointers to the three tables, which must outlive it.
    const MonsterShapes shapes{&body, &head, &helmet};
    const Point aboveBody{0, 130}, inHead{0, 75};
    EXPECT_TRUE(monsterBodyHit(shapes, 1, true, aboveBody));
    EXPECT_FALSE(monsterBodyHit(shapes, 1, false, aboveBody));
    EXPECT_TRUE(monsterHelmetHit(shapes, 1, aboveBody));
    EXPECT_TRUE(monsterHeadHit(shapes, 1, inHead));
    // A one-point frame encloses nothing; a frame past the body table is no hit at all.
    EXPECT_FALSE(monsterHelmetHit(shapes, 2, {-80, 115}));
    // The point lies inside the helmet's third shape, but without a body entry for that frame the
    // helmet is not used either.
    EXPECT_FALSE(monsterBodyHit(shapes, 3, true, {0.5, 0.9}));
    EXPECT_FALSE(monsterBodyHit(shapes, std::nullopt, true, inHead));
    EXPECT_FALSE(monsterHeadHit(shapes, 3, inHead));
}

TEST(TableLoaders, ErrorsNameFileRecordAndField) {
    auto dir = std::filesystem::temp_directory_path() / ("dl_loader_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "modelConfig.json")
        << R"({"bird": {"id": "bird", "model": "dorvanex_bird", "collisionPoint": "bird_body", "headshotArea": "bird_head",
              "hurtType": 0, "attackEffect": "playhurt5", "attackSound": "bird_att.mp3", "deathSound": "d.mp3",
              "headshotEffect1": "a", "headshotEffect2": "b"}})";
    // The bird model that the monster refers to exists above, so the unknown monsterType is what
    // the load must report.
    std::ofstream(dir / "helmetQuads.json") << "{}";
    std::ofstream(dir / "monsterConfig.json")
        << R"({"50000": {"id": 50000, "modelConfig": "bird", "monsterType": 5, "boss": 0, "blood": 300}})";
    try {
        loadMonsterTables(dir);
        // Records the failure without leaving the test, so the folder is still removed at the end.
        ADD_FAILURE() << "an unknown monster kind loaded";
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(),
                     "monsterConfig.json, record 50000, field 'monsterType': has the unknown value 5");
    }
    std::filesystem::remove_all(dir);
}

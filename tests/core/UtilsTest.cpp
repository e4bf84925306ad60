/*
 * Pins down the results of small pure helpers: table copying and printing, string splitting,
 * number and time formatting, tile directions and plane geometry. The tests share no state, and
 * most lines give one input with its exact answer. The inputs favour the edges, such as empty
 * strings, absent values, negative numbers and points lying right on a border.
 */
#include "core/Utils.h"
#include "core/ActionNames.h"
#include "core/DynamicTable.h"
#include "core/GameUtils.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dl {
namespace {

using Pieces = std::vector<std::string>;

TEST(UtilsTest, DynamicTablesCopyDeeplyCountAndPrint) {
    // Builds a table keyed 1.0, 2.0 and so on, in the order of the arguments.
    auto list = [](std::initializer_list<double> xs) {
        auto t = std::make_shared<DynamicTable>();
        double k = 1;
        for (double x : xs)
            t->emplace(k++, x);
        return t;
    };
    // Two string keys and one number key. The count of 3 below covers these top entries only, not
    // the values inside the nested lists.
    const DynamicTable record{{"waves", list({1, 2})}, {"bonus", list({3})}, {1.0, std::string("one")}};
    DynamicTable copy = utils::tableClone(record);
    EXPECT_EQ(utils::tableRealCount(copy), 3u);
    auto& waves = std::get<std::shared_ptr<DynamicTable>>(copy.at("waves"));
    EXPECT_NE(waves.get(), record.at("waves").table()) << "a new list";
    // Equal contents in a different object; the write that follows must then reach the copy alone.
    EXPECT_EQ(*waves, *record.at("waves").table());
    (*waves)[1.0] = 9.0;
    EXPECT_EQ(std::get<double>(record.at("waves").table()->at(1.0)), 1) << "the source stays";
    // A value that is not a table gives no copy rather than an empty table.
    EXPECT_EQ(utils::tableDeepcopy(DynamicValue(3.0)), std::nullopt);
    EXPECT_EQ(utils::tableDeepcopy(DynamicValue(list({5})))->size(), 1u);

    LogCapture log;
    // The rule above the nested table starts with seven dots where the outer one has a single dot,
    // so depth shows in the log.
    utils::printTableKeyValue(
        {{"a", 1500.0}, {"b", std::make_shared<DynamicTable>(DynamicTable{{1.0, true}})}}, 1);
    EXPECT_TRUE(log.contains(".===================================="));
    EXPECT_TRUE(log.contains("a\t1500"));
    EXPECT_TRUE(log.contains(".......===================================="));
    EXPECT_TRUE(log.contains("1\ttrue"));
}

// Every separator ends a piece, so three commas give four pieces, and an empty text still gives
// one. An empty separator has no answer.
TEST(UtilsTest, SplitKeepsEmptyPieces) {
    EXPECT_EQ(utils::split("1,2,3", ","), (Pieces{"1", "2", "3"}));
    EXPECT_EQ(utils::split("", ","), (Pieces{""}));
    EXPECT_EQ(utils::split("1,,2,", ","), (Pieces{"1", "", "2", ""}));
    EXPECT_EQ(utils::split(",a", ","), (Pieces{"", "a"}));
    EXPECT_EQ(utils::split("tex=>frame", "=>"), (Pieces{"tex", "frame"}));
    EXPECT_EQ(utils::split("a", ""), std::nullopt);
}

TEST(UtilsTest, NumbersAndTimes) {
    // Halves go up, towards plus infinity: -2.5 gives -2 while 2.5 gives 3.
    for (auto [x, rounded] : {std::pair{2.5, 3.0}, {-2.5, -2.0}, {-2.6, -3.0}, {2.49, 2.0}})
        EXPECT_EQ(utils::mathRound(x), rounded) << x;
    EXPECT_EQ(utils::getIntPart(-2.7), -2);
    // Units start at the largest one needed, and smaller ones then stay even at zero, as the full
    // day below shows.
    EXPECT_EQ(utils::formatTime(3600 + 120 + 5), "1小时2分5秒");
    EXPECT_EQ(utils::formatTime(59), "59秒");
    EXPECT_EQ(utils::formatTime(86400), "1天0小时0分0秒");
    EXPECT_EQ(utils::formatTime2(3725), "1:2:5");
    // Whole days drop out: 86400 + 3661 seconds leaves 1:1:1.
    EXPECT_EQ(utils::secondTo24TimeStr(86400 + 3661), "1:1:1");
    EXPECT_EQ(utils::secondTo24TimeStr(std::nullopt), "0:0:0");
    // Only minutes and seconds are shown, so 3665 seconds loses its hour and reads 01:05.
    EXPECT_EQ(utils::secondTo24TimeStrWith0(3600 + 65), "01:05");
    EXPECT_EQ(utils::secondTo24TimeStrWith0(-1), "00:00");
    EXPECT_EQ(utils::hexToDec(255), "ff");
    EXPECT_EQ(utils::hexToDec(5), "05");
    EXPECT_EQ(utils::hexToDec(0), "00");
    EXPECT_EQ(utils::hexToDec(std::nullopt), "00");
    EXPECT_EQ(utils::colorToHex(255), "0000ff");
    // Bytes are counted from 1: position 2 of 12 34 56 is the middle one.
    EXPECT_EQ(utils::byteAt(0x123456, 2), 0x34);
    EXPECT_EQ(utils::bitAt(6, 2), 1);
    EXPECT_EQ(utils::complementToNum(255), -1);
    // Positions count characters from 1, both ends included, not the several UTF-8 bytes each one
    // takes.
    EXPECT_EQ(utils::chineseChars("暮色防线", 2, 3), "色防");
}

TEST(ActionNamesTest, DirectionsAreJudgedOnTiles) {
    EXPECT_EQ(calDirection(0, 0, 49, 29), Direction::Right); // the same tile: a zero vector
    EXPECT_EQ(calDirection(0, 0, 50, 30), Direction::RightUp);
    // Tiles are 50 wide and 30 high and found by rounding down, so x = -1 is already the tile to
    // the left.
    EXPECT_EQ(calDirection(0, 0, -1, 0), Direction::Left);
    EXPECT_EQ(calDirection(0, 0, 0, -30), Direction::Down);
    EXPECT_EQ(calDirection(0, 0, -50, -30), Direction::LeftDown);
    // 67.5 degrees lies exactly between right-up and up.
    EXPECT_EQ(directionOf(std::cos(3 * std::numbers::pi / 8), std::sin(3 * std::numbers::pi / 8)),
              Direction::Down)
        << "a border falls through to down";
    EXPECT_EQ(movementFor(EntityState::Stand), "Walk_action");
    EXPECT_EQ(movementFor(EntityState::Die2, Direction::Left), "Death_action2");
    EXPECT_EQ(kDirections[7].name, "right");
}

TEST(GameUtilsTest, Geometry) {
    using namespace gameutils;
    // A positive angle turns the positive x axis towards negative y.
    auto turned = anglePos({0, 0}, {10, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-9);
    EXPECT_NEAR(turned.y, -10, 1e-9);
    // The distance is exactly 5, so the rim lies outside this circle.
    EXPECT_FALSE(isPointInCircle({3, 4}, {0, 0}, 5));
    EXPECT_TRUE(isPointInFan({10, 0}, {0, 0}, 20, 0, 1));
    EXPECT_FALSE(isPointInFan({0, 10}, {0, 0}, 20, 0, 1));
    // This point has the same bearing as (0, 10), which was refused; so close to the centre the
    // bearing does not rule it out.
    EXPECT_TRUE(isPointInFan({0, 4}, {0, 0}, 20, 0, 1));
    // The curve rises to 5 halfway and is back at 0 at the end point.
    auto abc = hitFlyCoefficients({0, 0}, {10, 0}, 5);
    EXPECT_NEAR(hitFlyY(abc, 5), 5, 1e-9);
    EXPECT_NEAR(hitFlyY(abc, 10), 0, 1e-9);
}

} // namespace
} // namespace dl

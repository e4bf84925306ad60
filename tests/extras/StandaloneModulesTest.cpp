/*
 * Covers small modules that share nothing but this file: a key and value store, a coroutine
 * demonstration, argument binding, game constants, heap figures and a memory test page. Each test
 * builds what it needs, and only the last one starts an engine. Where a module reports through the
 * log, a LogCapture is made before the call so that no line is missed.
 */
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "extras/ArgumentBinder.h"
#include "extras/CoroutineDemo.h"
#include "extras/GameConfig.h"
#include "extras/KeyValueSql.h"
#include "extras/MemoryTestPage.h"
#include "platform/HeapFigures.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace dl {
namespace {

TEST(KeyValueSql, QuotesAreStoredAsGivenAndCannotWidenAStatement) {
    KeyValueSql sql;
    sql.open(":memory:");
    sql.createTable("a");
    sql.createTable("b");
    // The key holds a quote and a whole statement of its own. Read as part of the SQL it would
    // drop table b, and the later insert into b would fail; as plain data it comes back unchanged.
    const std::string tricky = "x'); DROP TABLE b; --";
    sql.insertData(tricky, "it's", "a");
    sql.insertData("k", "1", "a");
    sql.insertData("k", "1", "b");
    EXPECT_EQ(sql.getDataInfo(tricky, "a"), "it's");
    sql.updateData("k", "2' OR '1'='1", "a"); // changes only table a, row k
    EXPECT_EQ(sql.getDataInfo("k", "a"), "2' OR '1'='1");
    EXPECT_EQ(sql.getDataInfo(tricky, "a"), "it's");
    EXPECT_EQ(sql.getDataInfo("k", "b"), "1");
    sql.deleteData("k", "a");
    // A missing row gives nullopt, whereas a missing table, a repeated key or a closed database
    // throws. Keys are unique per table only: "k" was stored in both a and b.
    EXPECT_EQ(sql.getDataInfo("k", "a"), std::nullopt);
    EXPECT_THROW(sql.insertData(tricky, "again", "a"), std::runtime_error); // the key is the primary key
    sql.deleTable("b");
    EXPECT_THROW(sql.getDataInfo("k", "b"), std::runtime_error);
    sql.close();
    EXPECT_THROW(sql.createTable("c"), std::runtime_error);
}

TEST(CoroutineDemo, SaysHiTenTimesAndRefusesTheLastResume) {
    LogCapture log;
    runCoroutineDemo();
    int hi = 0;
    // The comparison adds 1 for each matching line. Counting is needed because a search for
    // "hi\t1" would also be satisfied by "hi\t10".
    for (const auto& line : log.lines())
        hi += line.text.starts_with("hi\t");
    EXPECT_EQ(hi, 10);
    EXPECT_TRUE(log.contains("hi\t10"));
    EXPECT_TRUE(log.contains("cannot resume dead coroutine"));
}

TEST(ArgumentBinder, BoundListsStopAtTheirFirstMissingValue) {
    std::function<std::vector<int>(std::vector<int>)> echo = [](std::vector<int> v) { return v; };
    // The third case shows the rule: the bound list 1, missing, 3 is cut at the gap, so the 3 is
    // dropped although it has a value, and the call's 4 follows directly after the 1.
    const struct {
        std::vector<std::optional<int>> bound, call;
        std::vector<int> expected;
    } cases[] = {{{1, 2}, {3}, {1, 2, 3}}, {{}, {4}, {4}}, {{1, std::nullopt, 3}, {4}, {1, 4}}};
    for (const auto& c : cases)
        EXPECT_EQ(bindArguments(echo, c.bound)(c.call), c.expected);
}

TEST(ArgumentBinder, AHandlerCallsTheMethodOnItsObject) {
    struct Counter {
        int total = 0;
        int add(int a, int b) { return total += a + b; }
    } counter;
    // The handler works on the object itself, not on a copy: the second call adds 2 to the 5 left
    // by the first, and counter.total shows the same 7. The object must therefore outlive the
    // handler.
    auto add = handler(&counter, &Counter::add);
    EXPECT_EQ(add(2, 3), 5);
    EXPECT_EQ(add(1, 1), 7);
    EXPECT_EQ(counter.total, 7);
}

TEST(GameConfig, EachEnumerationOwnsABlockOfSixteen) {
    using namespace gameconfig;
    // Block k starts at 16 * k, so a value tells its enumeration by value / 16: 35 is entry 3 of
    // block 2, and 114 is entry 2 of block 7. Inserting an enumerator before one of these moves it
    // and fails here.
    const std::pair<int, int> values[] = {
        {int(bullet_state::track), 3},   {int(pfighter_state::speed_reducer), 18},
        {int(enemy_state::dispose), 35}, {int(enemy_type::wingman), 49},
        {int(wepon_belong::enemy), 66},  {int(fighter_type::player), 81},
        {int(broke_type::hit), 98},      {int(skill_state::die), 114},
    };
    for (const auto& [value, expected] : values)
        EXPECT_EQ(value, expected);
    EXPECT_FALSE(EditModel || TestModel);
}

TEST(HeapFigures, SeeALargeAllocation) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own figures";
#endif
    const auto before = heapFigures();
    auto block = std::make_unique<char[]>(8 << 20);
    block[0] = 1;
    const auto during = heapFigures();
    // At least, not exactly: the allocator may count its own overhead on top of the 8 MiB
    // requested.
    EXPECT_GE(during.inUse, before.inUse + (8 << 20));
    EXPECT_GE(during.held, during.inUse);
}

TEST(HeapFigures, LargeBlocksGoBackToTheSystemWhenFreedEvenAmongSmallOnes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own figures";
#endif
    constexpr std::size_t kBig = 8 << 20;
    // Must come before the allocations it is to affect. The limit of 1 MiB puts the 8 MiB blocks
    // above it and the 64 byte one below.
    keepLargeBlocksApart(1 << 20);
    // Left to itself the allocator would take this free as a hint to keep later blocks of this size.
    std::make_unique<char[]>(kBig)[0] = 1;
    auto big = std::make_unique<char[]>(kBig);
    // Memory on a common heap is usually given back only from its end, so a small block behind the
    // big one would hold it there. Figures that fall all the same show that the big block was kept
    // apart.
    auto pin = std::make_unique<char[]>(64); // a small block allocated after the big one
    const auto during = heapFigures();
    big.reset();
    EXPECT_LE(heapFigures().held + kBig, during.held);
    // The peak does not sink when memory is freed, so it still covers the big block after the
    // reset.
    EXPECT_GE(peakResidentBytes(), kBig);
}

TEST(MemoryTestPage, LogsEachStepAndShowsTwoPictures) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    auto parent = Node::create();
    // Made after the engine, so start-up lines stay out, and before the page, whose steps are
    // logged while it is being built.
    LogCapture log;
    memoryTestPage(engine, *parent);
    for (const char* step : {"memory1:", "memory2:", "memory3:", "size:image>>>>>>:"})
        EXPECT_TRUE(log.contains(step)) << step;
    ASSERT_EQ(parent->children().size(), 1u);
    EXPECT_EQ(parent->children()[0]->children().size(), 2u);
}

} // namespace
} // namespace dl

#include "screens/stage/DlgSceneLoading.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dl::test {
namespace {

TEST(StagePreload, EachStageKindReadsItsOwnListOneFileATick) {
    struct Case {
        bool firstRun, boss;
        size_t length;
    };
    for (const Case& c :
         {Case{true, false, 31}, Case{true, true, 31}, Case{false, false, 42}, Case{false, true, 44}}) {
        const auto list = preloadList(c.firstRun, c.boss);
        EXPECT_EQ(list.size(), c.length) << c.firstRun << c.boss;
        const auto armatures = std::count_if(list.begin(), list.end(), [](const PreloadEntry& e) {
            return e.kind == PreloadEntry::Kind::Armature;
        });
        // The battle's 23 flash and hurt pictures come with every list.
        EXPECT_EQ(list.size() - static_cast<size_t>(armatures), 23u);
    }
    // A boss stage reads its two bosses last, after the pictures.
    const auto boss = preloadList(false, true);
    EXPECT_EQ(boss[42].file, "CUI/Armature/dorvanex_boss1.ExportJson");
    EXPECT_EQ(boss[43].file, "CUI/Armature/dorvanex_boss2.ExportJson");
    EXPECT_EQ(boss[41].kind, PreloadEntry::Kind::Image);
}

} // namespace
} // namespace dl::test

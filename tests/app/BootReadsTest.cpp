#include "app/BootReads.h"
#include "app/Game.h"

#include "core/UncaughtErrors.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace dl {
namespace {

namespace fs = std::filesystem;

// The baked content linked file by file into a folder of its own, with one table (or none) cut short.
class ContentWithBrokenTable {
public:
    explicit ContentWithBrokenTable(const std::string& table) {
        root_ = fs::temp_directory_path() / ("boot-reads-" + std::to_string(std::random_device{}()));
        const fs::path baked = DL_ASSETS_DIR;
        fs::create_directories(root_ / "data");
        for (const auto& entry : fs::directory_iterator(baked))
            if (entry.path().filename() != "data")
                fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(baked / "data")) {
            const fs::path to = root_ / "data" / entry.path().filename();
            if (entry.path().filename() == table)
                std::ofstream(to) << "{\"1\": {\"id\": 1,";
            else
                fs::create_symlink(entry.path(), to);
        }
    }
    ~ContentWithBrokenTable() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

struct Outcome {
    std::optional<std::string> error;
    int reported = 0;
    bool reachedScene = false;
};

Outcome boot(const fs::path& assets, bool readAhead) {
    MemoryStore store;
    FixedClock clock{1767225600};
    LogCapture quiet;
    Game game({.assets = assets,
               .store = store,
               .clock = clock,
               .reads = readAhead ? BootReads::start(assets) : BootReads{}});
    Outcome outcome;
    try {
        game.boot();
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    outcome.reported = game.uncaughtErrors().count();
    outcome.reachedScene = game.bootStates().state() == "scene" && game.hasBattle();
    return outcome;
}

// Tables read before the window opens are taken where the boot would have read them: a sound set boots the
// same, and a broken table of either kind stops the boot with the same message, reported once.
TEST(BootReadsTest, ReadingAheadBootsAndFailsAsReadingInPlace) {
    for (const std::string table : {"", "mapConfig.json", "windows.json"}) {
        ContentWithBrokenTable content(table);
        const Outcome inPlace = boot(content.root(), false);
        const Outcome ahead = boot(content.root(), true);
        EXPECT_EQ(ahead.error, inPlace.error) << table;
        EXPECT_EQ(ahead.reported, inPlace.reported) << table;
        EXPECT_EQ(ahead.reachedScene, inPlace.reachedScene) << table;
        if (table.empty()) {
            EXPECT_TRUE(ahead.reachedScene);
            EXPECT_EQ(ahead.reported, 0);
        } else {
            ASSERT_TRUE(ahead.error.has_value()) << table;
            EXPECT_NE(ahead.error->find(table), std::string::npos) << *ahead.error;
            EXPECT_EQ(ahead.reported, 1) << table;
        }
    }
}

} // namespace
} // namespace dl

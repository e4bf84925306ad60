/*
 * Boots the whole game on the baked assets and checks what a start leaves behind: the order of the
 * boot steps, the layer tree, the first window, the saved profile and the error report. Most tests
 * go through Booted, which has finished booting by the time its constructor returns. The store
 * belongs to the test rather than to the game, so a second game built on the same store stands for
 * a later start. Time passes only through step(), and 48 steps make one second.
 */
#include "app/Game.h"

#include "engine/scene/Node.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "player/PropManager.h"
#include "player/Server.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// A game already booted on the caller's store, which must outlive it. An exception from boot()
// leaves the constructor, so the test on a failing boot builds its Game directly.
struct Booted {
    explicit Booted(MemoryStore& store, int gameTest = 1)
        : game({.assets = DL_ASSETS_DIR,
                .store = store,
                .clock = clock,
                .settings = Settings::forBuild(gameTest)}) {
        game.boot();
    }
    // Declared before `game`, because members are built in declaration order and the game is
    // handed this clock.
    FixedClock clock{1767225600};
    Game game;
};

// Direct children only, in the order the node holds them, so the comparisons below check order as
// well as names.
std::vector<std::string> names(const Node& node) {
    std::vector<std::string> out;
    for (const auto& child : node.children())
        out.push_back(child->name());
    return out;
}

TEST(GameTest, BootsInOrderAndRestsInTheSceneState) {
    // The boot steps are read back from the log, so the level goes to Debug before the boot and is
    // put back after it; the setting would otherwise outlast this test.
    LogLevel before = logLevel();
    setLogLevel(LogLevel::Debug);
    LogCapture log;
    MemoryStore store;
    Booted booted(store);
    setLogLevel(before);

    std::vector<std::string> steps;
    // The prefix is six characters long: "boot: world" gives "world". Lines without it are passed
    // over.
    for (const auto& line : log.lines())
        if (line.text.starts_with("boot: "))
            steps.push_back(line.text.substr(6));
    EXPECT_EQ(steps,
              (std::vector<std::string>{"world", "tables", "managers", "windows", "profile", "stage run",
                                        "guide", "battle", "event log", "first window 37"}));
    EXPECT_EQ(booted.game.bootStates().state(), "scene");
    EXPECT_EQ(booted.game.bootStates().gameRoot().get(), booted.game.engine().scene());
}

TEST(GameTest, LayerTreeHangsUnderTheRoot) {
    MemoryStore store;
    Booted booted(store);
    const Node& root = *booted.game.bootStates().gameRoot();
    EXPECT_EQ(names(root), (std::vector<std::string>{"layer_world", "layer_ui"}));
    EXPECT_EQ(names(*booted.game.layers().world()),
              (std::vector<std::string>{"layer_terrain", "layer_model", "layer_effect"}));
}

TEST(GameTest, TheLoginSettingPicksTheFirstWindow) {
    for (auto [gameTest, window] :
         {std::pair{1, kStoreLoginWindow}, {0, kLoadingWindow}, {2, kStoreLoginWindow}}) {
        MemoryStore store;
        Booted booted(store, gameTest);
        // The first window may open others at once (a first run goes straight on to the first stage).
        ASSERT_FALSE(booted.game.requestedWindows().empty()) << "build switch " << gameTest;
        EXPECT_EQ(booted.game.requestedWindows().front(), window) << "build switch " << gameTest;
    }
}

TEST(GameTest, FirstStartWritesTheProfileInOneCommitAndALaterStartReadsIt) {
    MemoryStore store;
    {
        // The inner scope destroys the first game before the next start, so the later ones have
        // only the store to go by.
        Booted first(store);
        EXPECT_TRUE(first.game.firstRun());
        EXPECT_EQ(store.commits(), 1);
        EXPECT_EQ(store.getBool("firstOpen"), true);
        first.game.props().SaveProp_str("Label_Money", 777.0);
        // The new amount must have reached the store after this single step, since the game is
        // destroyed next.
        first.game.step();
    }
    // Three starts, so that a later boot that reset the profile or took itself for a first run
    // would show on the next round.
    for (int i = 0; i < 3; ++i) {
        Booted again(store);
        EXPECT_FALSE(again.game.firstRun());
        EXPECT_EQ(again.game.props().number("Label_Money"), 777);
        for (int f = 0; f < 48; ++f)
            again.game.step();
        // 48 steps give 1.0 on every round: game time starts from zero with each game and is not
        // carried on, which would give 2.0 on the second.
        EXPECT_NEAR(again.game.gameClock().game_time(), 1.0, 1e-9);
    }
}

TEST(GameTest, ABootFailureIsReportedAndThrown) {
    MemoryStore store;
    FixedClock clock{0};
    LogCapture log;
    Game game({.assets = "no-such-folder", .store = store, .clock = clock});
    EXPECT_ANY_THROW(game.boot());
    // Exactly one: the failure is counted once even though it is also thrown on to the caller.
    EXPECT_EQ(game.uncaughtErrors().count(), 1);
    EXPECT_TRUE(log.contains(UncaughtErrors::kRule));
}

} // namespace
} // namespace dl

namespace dl {
namespace {

// Keeps the key codes it is handed, in order, so a test can tell a release that arrived from one
// that did not.
struct KeyRecorder final : KeySystem {
    // "UI" is the window manager's.
    std::string_view sysType() const override { return "TEST"; }
    void OnKeyEven(int keyCode) override { released.push_back(keyCode); }
    std::vector<int> released;
};

TEST(GameTest, KeyReleasesReachTheKeySystems) {
    MemoryStore store;
    Booted booted(store);
    KeyRecorder recorder;
    booted.game.keypad().RegSYS(recorder);
    InputEvent press{.type = InputType::KeyPressed, .key = Key::Back};
    InputEvent release{.type = InputType::KeyReleased, .key = Key::Back};
    booted.game.engine().handle(press);
    // The press alone must deliver nothing; the code arrives with the release.
    EXPECT_TRUE(recorder.released.empty());
    booted.game.engine().handle(release);
    EXPECT_EQ(recorder.released, std::vector<int>{static_cast<int>(Key::Back)});
}

} // namespace
} // namespace dl

namespace dl {
namespace {

TEST(GameTest, ADamagedSaveIsToldOverEveryWindowAndFadesAway) {
    MemoryStore store;
    FixedClock clock{1767225600};
    Game game({.assets = DL_ASSETS_DIR, .store = store, .clock = clock, .notice = "存档文件损坏"});
    game.boot();
    auto notice = game.layers().ui()->childByName("save_notice");
    ASSERT_TRUE(notice);
    EXPECT_GT(notice->localZ(), 1000);
    EXPECT_EQ(widgetText(*notice->findByName("Label_Notice")), "存档文件损坏");
    // Ten seconds of steps. Afterwards the lookup must come back empty, so the notice has to be
    // removed from the layer, not just faded to nothing.
    for (int i = 0; i < 48 * 10; ++i)
        game.step();
    EXPECT_FALSE(game.layers().ui()->childByName("save_notice"));
}

} // namespace
} // namespace dl

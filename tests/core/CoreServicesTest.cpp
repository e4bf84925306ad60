/*
 * Checks the services beneath the game itself: build settings, boot states, the game clock, audio,
 * error reporting and the game tick. Where time matters, an Engine without a window is stepped by
 * hand, and 48 steps make one second at normal speed. Messages are part of the tested behaviour,
 * so a LogCapture is set up before the calls whose output is checked.
 */
#include "core/Audio.h"
#include "core/BootStates.h"
#include "core/GameClock.h"
#include "core/GameTick.h"
#include "core/Settings.h"
#include "core/UncaughtErrors.h"

#include "engine/Engine.h"
#include "engine/ErrorReporter.h"
#include "engine/Scheduler.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(SettingsTest, TheBuildSwitchDecidesDebugFrameStatisticsAndLogin) {
    struct Case {
        int gameTest, debug;
        bool fps;
        const char* login;
        int first;
    };
    // Builds 0 and 2 agree on debugging and frame statistics but differ in the first window, so
    // the login setting alone separates them there.
    for (auto c : {Case{1, 0, false, "360", kStoreLoginWindow}, Case{0, 1, true, "", kLoadingWindow},
                   Case{2, 1, true, "360", kStoreLoginWindow}}) {
        Settings s = Settings::forBuild(c.gameTest);
        EXPECT_EQ(s.debug, c.debug) << c.gameTest;
        EXPECT_EQ(s.debugFps, c.fps) << c.gameTest;
        EXPECT_EQ(s.loginSdk, c.login) << c.gameTest;
        EXPECT_EQ(firstWindow(s), c.first) << c.gameTest;
    }
    EXPECT_DOUBLE_EQ(Settings{}.frameInterval(), 1.0 / 48);
    EXPECT_DOUBLE_EQ(Settings::kViewWidth, 1136 / 1.2);
}

TEST(BootStatesTest, EntriesChainInsideTheFirstCallAndRestInScene) {
    std::vector<std::string> trace;
    // The callbacks need the machine they are passed to, which does not exist yet. They capture
    // this pointer by reference, and it is filled in before the first setState runs them.
    BootStates* machine = nullptr;
    BootStates boot({[&] { trace.push_back("world:" + machine->state()); },
                     [&] { trace.push_back("scene:" + machine->state()); }});
    machine = &boot;
    EXPECT_EQ(boot.state(), "");
    EXPECT_TRUE(boot.setState("loading"));
    // The entry of "loading" moves on to "scene" by itself, and the state has already changed when
    // the second callback reads it. Both have run by the time setState returns.
    EXPECT_EQ(trace, (std::vector<std::string>{"world:loading", "scene:scene"}));
    EXPECT_EQ(boot.state(), "scene");

    LogCapture log;
    EXPECT_FALSE(boot.setState("lobby"));
    EXPECT_TRUE(log.contains("GameStateManager has not this state:\tlobby"));
    EXPECT_EQ(boot.state(), "scene");

    // Entering the current state again runs its entry again.
    EXPECT_TRUE(boot.setState("scene"));
    EXPECT_EQ(trace.back(), "scene:scene");
    // Two entries from the first call and one from the repeat. The refused "lobby" ran no callback
    // and left the state as it was.
    EXPECT_EQ(trace.size(), 3u);
}

TEST(GameClockTest, FollowsTheScaledSchedulerTime) {
    Engine engine(".", nullptr);
    GameClock clock(engine.scheduler());
    for (int i = 0; i < 48; ++i)
        engine.step();
    EXPECT_NEAR(clock.game_time(), 1.0, 1e-9);
    engine.setTimeScale(0.4);
    for (int i = 0; i < 48; ++i)
        engine.step();
    // The second 48 steps run at 0.4 speed and add 0.4 seconds to the 1.0 already counted.
    EXPECT_NEAR(clock.game_time(), 1.4, 1e-9);
}

TEST(AudioTest, SwitchesGateOnlyNewPlays) {
    AudioDevice device(".");
    Audio audio(device, 2);
    LogCapture log;
    audio.bMusic = false;
    // The switch is tested before the file name, so even an invalid name goes unreported while
    // music is off.
    audio.playMusic("");
    audio.playMusic("sounds/mainbgSound.mp3");
    EXPECT_TRUE(log.lines().empty()) << "a switched-off music plays and reports nothing";

    audio.bMusic = true;
    audio.playMusic("");
    EXPECT_TRUE(log.contains("audio.playMusic() - invalid filename", LogLevel::Error));
    // Leaving the loop choice open means the music loops, as the logged line shows.
    audio.playMusic("sounds/mainbgSound.mp3", std::nullopt);
    EXPECT_TRUE(log.contains("audio.playMusic() - filename: sounds/mainbgSound.mp3, isLoop: true"));

    audio.bSound = false;
    // Zero stands for "no sound". Stopping it is reported as an invalid handle, even with the
    // sound switch off.
    EXPECT_EQ(audio.playSound("sounds/Button.mp3"), 0u);
    audio.stopSound(0);
    EXPECT_TRUE(log.contains("audio.stopSound() - invalid handle", LogLevel::Error));
    audio.setMusicVolume(0.5);
    EXPECT_TRUE(log.contains("audio.setMusicVolume() - volume: 0.5"));
}

TEST(AudioTest, LogsNothingBelowDebugTwo) {
    AudioDevice device(".");
    Audio audio(device, 1);
    LogCapture log;
    audio.setMusicVolume(0.5);
    audio.pauseAllSounds();
    audio.resumeAllSounds();
    EXPECT_TRUE(log.lines().empty());
}

TEST(UncaughtErrorsTest, ReportsBetweenTwoRulesAsWrittenAndTheGameGoesOn) {
    Engine engine(".", nullptr);
    UncaughtErrors errors(engine, 0);
    LogCapture log;
    int later = 0;
    // The percent signs would be damaged if the message were ever used as a format string; it has
    // to reach the log unchanged.
    engine.scheduler().once(0, [] { throw std::runtime_error("100%d done %s"); });
    engine.scheduler().schedule(0, [&](double) { ++later; });
    engine.step();
    engine.step();
    EXPECT_EQ(errors.count(), 1);
    // The counter ran in both steps, so the exception did not cost the other callbacks their turn
    // in the step in which it was thrown.
    EXPECT_EQ(later, 2);
    ASSERT_EQ(log.lines().size(), 5u);
    EXPECT_EQ(log.lines()[0].text, std::string(40, '-'));
    EXPECT_NE(log.lines()[1].text.find("100%d done %s"), std::string::npos);
    EXPECT_EQ(log.lines()[2].text, "");
    EXPECT_EQ(log.lines()[4].text, std::string(40, '-'));
}

TEST(UncaughtErrorsTest, AtDebugTwoThePanelCoversTheUpperHalf) {
    Engine engine(".", nullptr);
    // The panel is hung on the running scene, so there has to be one before the error is reported.
    engine.runScene(Node::create());
    UncaughtErrors errors(engine, 2);
    LogCapture log;
    engine.errors().report("touch", "boom");
    auto panel = engine.scene()->childByName("uncaught_error");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->localZ(), 10000);
    EXPECT_EQ(panel->boundingBox().y, 320);
    EXPECT_EQ(panel->contentSize().height, 320);
}

} // namespace
} // namespace dl

namespace dl {
namespace {

TEST(GameTickTest, CountsSecondsCollectsWhenDirtyAndGivesUpAfterSeventySeconds) {
    Engine engine(".", nullptr);
    TimerRegistry timers;
    ResourceManager resources(engine.assets());
    GameTick tick(engine.scheduler(), timers, resources);
    LogCapture log;
    tick.startGameTick();
    // Were this to start a second tick, three seconds of steps would count as six.
    tick.startGameTick(); // already running: nothing
    for (int i = 0; i < 48 * 3; ++i)
        engine.step();
    EXPECT_EQ(tick.totalSeconds(), 3);
    EXPECT_NEAR(tick.totalMilliseconds(), 3000, 1e-6);
    resources.setResourceDirty();
    engine.step();
    EXPECT_FALSE(resources.dirty());
    EXPECT_TRUE(log.contains("引擎检查资源回收"));
    for (int i = 0; i < 48 * 70; ++i)
        engine.step();
    EXPECT_FALSE(tick.running());
    // 3505 steps have passed in all, about 73 seconds. The count stands at 71, the first second
    // beyond the limit of seventy, because the tick stopped itself there.
    EXPECT_EQ(tick.totalSeconds(), 71);
    EXPECT_TRUE(log.contains("连接已经断开！！！！"));
}

} // namespace
} // namespace dl

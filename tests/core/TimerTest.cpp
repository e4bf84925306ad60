/*
 * Drives timers and shakes frame by frame on a bare scheduler, without an engine. A Timer enters
 * itself in both the scheduler and the registry while it runs, so the tests check that both are
 * empty once it has ended. A Shake runs on the same two objects: it moves a node each frame, puts
 * it back where it was and then reports completion.
 */
#include "core/Timer.h"
#include "core/Shake.h"

#include "engine/ErrorReporter.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

constexpr double kFrame = 1.0 / 48;

struct Frames {
    // Declared before the scheduler, which is built from it and must not outlive it.
    ErrorReporter errors;
    TimerRegistry registry;
    Scheduler scheduler{errors};
    void run(int n) {
        for (int i = 0; i < n; ++i)
            scheduler.tick(kFrame, 1.0);
    }
};

TEST(TimerTest, StartsStopsAndIsListedWhileItRuns) {
    Frames f;
    Timer timer(f.scheduler, f.registry);
    EXPECT_TRUE(timer.isIdle());
    timer.stop(); // idle: nothing
    int calls = 0;
    // An interval of zero calls back on each tick, with the frame's own length as the argument.
    timer.start(0, [&](double dt) {
        EXPECT_NEAR(dt, kFrame, 1e-12);
        ++calls;
    });
    EXPECT_FALSE(timer.isIdle());
    ASSERT_EQ(f.registry.size(), 1u);
    // The entry records the source file that called start, so a timer left running can be traced
    // to its owner.
    EXPECT_TRUE(f.registry.running().begin()->second.file.ends_with("TimerTest.cpp"));
    f.run(5);
    EXPECT_EQ(calls, 5);
    timer.stop();
    f.run(5);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(timer.isIdle());
    EXPECT_EQ(f.registry.size(), 0u);
}

TEST(TimerTest, StartingTwiceOrWithoutACallbackThrowsAndKeepsTheEntry) {
    Frames f;
    Timer timer(f.scheduler, f.registry);
    // An empty callback is refused before anything is entered, so the timer stays idle and can
    // still be started properly.
    EXPECT_THROW(timer.start(0.1, {}), std::logic_error);
    EXPECT_TRUE(timer.isIdle());
    int calls = 0;
    timer.start(0, [&](double) { ++calls; });
    // The refused second start must leave the first callback in place, as the two calls counted
    // below show.
    EXPECT_THROW(timer.start(0, [](double) {}), std::logic_error);
    f.run(2);
    EXPECT_EQ(calls, 2);
}

TEST(TimerTest, ACallbackMayStopItsOwnTimerAndADroppedTimerNeverCallsAgain) {
    Frames f;
    Timer timer(f.scheduler, f.registry);
    int calls = 0;
    timer.start(0, [&](double) {
        // Stopping from inside the callback takes effect at once: four ticks run, but only two
        // calls are made.
        if (++calls == 2)
            timer.stop();
    });
    f.run(4);
    EXPECT_EQ(calls, 2);

    auto dropped = std::make_unique<Timer>(f.scheduler, f.registry);
    dropped->start(0, [&](double) { ++calls; });
    // Destroying a running timer also removes it from the scheduler and the registry. Otherwise
    // the callback would go on raising the shared counter.
    dropped.reset();
    f.run(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(f.scheduler.count(), 0u);
    EXPECT_EQ(f.registry.size(), 0u);
}

struct ShakeCase {
    Shake::Parameters parameters;
    int movedFrames;
    std::vector<float> firstOffsets;
};

TEST(ShakeTest, DampsAlternatesAndStopsOnTheRightFrame) {
    // The third parameter is the percentage lost at each swing: 25 x 0.9 = 22.5, then 20.25, with
    // the sign changing each time. The second is the number of frames an offset is held, as the
    // pairs of -8 and 6.4 show. A shake ends when its duration in frames is used up or after its
    // offset has dropped below 1: 25 x 0.9^31 is about 0.95, hence 31 frames.
    const std::vector<ShakeCase> cases{
        {{{25, 25}, 1, 10, 100}, 31, {-22.5f, 20.25f, -18.225f, 16.4025f}},
        {{{25, 25}, 1, 10, 20}, 20, {-22.5f, 20.25f, -18.225f}},
        {{{10, 10}, 2, 20, 5}, 5, {-8, -8, 6.4f, 6.4f, -5.12f}},
        {{{20, 20}, 1, 20, 10}, 10, {-16, 12.8f}},
        {{{10, 10}, 1, 5, 100}, 45, {-9.5f, 9.025f}},
        {{{5, 5}, 1, 10, 100}, 16, {-4.5f, 4.05f}},
    };
    for (const auto& c : cases) {
        Frames f;
        auto node = Node::create();
        node->setPosition(100, 50);
        int done = 0;
        // The returned shake is not kept, and it still runs to its end.
        Shake::shake(f.scheduler, f.registry, c.parameters, [&] { ++done; })->shakeStart(node);
        std::vector<float> offsets;
        int moved = 0;
        for (int i = 0; i < 200 && !done; ++i) {
            f.run(1);
            // On the frame that completes the shake the node is already back at its base, so that
            // frame is not counted as a movement.
            if (!done) {
                ++moved;
                offsets.push_back(node->position().x - 100);
                EXPECT_NEAR(node->position().x - 100, node->position().y - 50, 1e-4);
            }
        }
        EXPECT_EQ(moved, c.movedFrames) << "duration " << c.parameters.duration;
        for (std::size_t i = 0; i < c.firstOffsets.size(); ++i)
            EXPECT_NEAR(offsets[i], c.firstOffsets[i], 1e-4) << "frame " << i + 1;
        EXPECT_EQ(done, 1);
        EXPECT_EQ(node->position(), (Vec2{100, 50}));
        EXPECT_EQ(f.scheduler.count(), 0u);
    }
}

TEST(ShakeTest, TheRestoreOverridesTheCompletionAndNoDampingStopsAtOnce) {
    Frames f;
    auto node = Node::create();
    node->setPosition(10, 10);
    Shake::shake(f.scheduler, f.registry, {{25, 25}, 1, 10, 3}, [&] {
        // The node is put back after the completion has run, so a position set in there is
        // overwritten.
        node->setPosition(99, 99);
    })->shakeStart(node);
    f.run(10);
    EXPECT_EQ(node->position(), (Vec2{10, 10}));

    bool done = false;
    // With zero as the second parameter the shake ends on its first tick, though its duration
    // allows 100 frames.
    Shake::shake(f.scheduler, f.registry, {{25, 25}, 0, 10, 100}, [&] { done = true; })->shakeStart(node);
    f.run(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(node->position(), (Vec2{10, 10}));
}

TEST(ShakeTest, OverlappingShakesEachRestoreTheirOwnBase) {
    Frames f;
    auto node = Node::create();
    node->setPosition(0, 0);
    Shake::shake(f.scheduler, f.registry, {{10, 10}, 1, 10, 3})->shakeStart(node);
    f.run(1); // moved to -9
    // A shake remembers the position at its own start, so this one takes -9 as its base while the
    // first still holds 0.
    Shake::shake(f.scheduler, f.registry, {{10, 10}, 1, 10, 10})->shakeStart(node);
    f.run(30);
    EXPECT_NEAR(node->position().x, -9, 1e-4) << "the later shake ends last and puts back where it began";
}

TEST(ShakeTest, AShakeWhoseNodeIsGoneEndsAndSaysSo) {
    Frames f;
    LogCapture log;
    auto node = Node::create();
    bool done = false;
    auto shake = Shake::shake(f.scheduler, f.registry, {{25, 25}, 1, 10, 100}, [&] { done = true; });
    shake->shakeStart(node);
    f.run(2);
    // The shake does not keep its node alive. On the next tick it finds the node missing, logs a
    // warning, still runs the completion and leaves the scheduler.
    node.reset();
    f.run(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(shake->running());
    EXPECT_EQ(f.scheduler.count(), 0u);
    EXPECT_TRUE(log.contains("node is gone", LogLevel::Warning));
}

} // namespace
} // namespace dl

/*
 * Drives timers by stepping an engine that has no renderer, so time moves only when a test calls
 * steps(). A step is 1/48 of a second, which is why 48 steps stand for one second and the expected
 * frame numbers are multiples of that. Callbacks count their calls or note engine.frame(), which
 * reads 1 during the first step. Timers stay in the fixture's scheduler for the whole test unless
 * they are stopped, run out or lose their owner.
 */
#include "engine/Scheduler.h"
#include "engine/Engine.h"
#include "engine/ErrorReporter.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace dl {
namespace {

struct SchedulerTest : ::testing::Test {
    Engine engine{"", nullptr};
    // Bound from `engine`, so it has to be declared after it.
    Scheduler& scheduler = engine.scheduler();
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine.step();
        }
    }
};

TEST_F(SchedulerTest, CallsPerSecondCarryTheRemainder) {
    struct Case {
        double interval;
        int callsInOneSecond;
    };
    // 0.05 s is 20 a second, not the 16 a frame-rounded timer would give; below a frame means every frame.
    for (const Case c : {Case{0.05, 20}, Case{0.1, 10}, Case{1.0, 1}, Case{1.0 / 48, 48}, Case{0.01, 48},
                         Case{0.0, 48}, Case{0.25, 4}}) {
        int calls = 0;
        // An interval of 0.05 s is 2.4 frames, so calls fall on frames 3, 5, 8, 10 and 12, and 20
        // of them fit in 48.
        const TimerId id = scheduler.schedule(c.interval, [&](double) { ++calls; });
        steps(48);
        EXPECT_EQ(calls, c.callsInOneSecond) << "interval " << c.interval;
        // The callback holds a reference to this round's `calls`, so the timer must be gone before
        // the next round.
        scheduler.unschedule(id);
    }
}

TEST_F(SchedulerTest, FirstCallOneIntervalAfterStartWithTimeSinceLastCall) {
    std::vector<std::pair<std::uint64_t, double>> calls;
    scheduler.schedule(0.1, [&](double since) { calls.emplace_back(engine.frame(), since); });
    steps(12);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, 5u); // 5 frames = 0.104 s
    EXPECT_NEAR(calls[0].second, 5.0 / 48, 1e-9);
    // Due at 9.6 frames, counted from the first due time of 4.8 and not from the call on frame 5.
    // The time passed in is still the real gap of five frames.
    EXPECT_EQ(calls[1].first, 10u);
    EXPECT_NEAR(calls[1].second, 5.0 / 48, 1e-9);
}

TEST_F(SchedulerTest, TimerMadeDuringAFrameFiresOnALaterOne) {
    std::vector<std::uint64_t> inner;
    // The outer timer fires on frame 1, and the one it makes waits until frame 2.
    scheduler.once(0, [&] { scheduler.everyFrame([&](double) { inner.push_back(engine.frame()); }); });
    steps(3);
    EXPECT_EQ(inner, (std::vector<std::uint64_t>{2, 3}));
}

TEST_F(SchedulerTest, StoppingForgetsThePartRunAndWorksInsideItsOwnCall) {
    int calls = 0;
    TimerId id = scheduler.schedule(0.5, [&](double) { ++calls; });
    steps(20);
    scheduler.unschedule(id);
    // Captures `id` by reference, so by the time it runs it sees the second timer's id and stops
    // itself.
    id = scheduler.schedule(0.5, [&](double) {
        ++calls;
        scheduler.unschedule(id);
    });
    steps(20);
    EXPECT_EQ(calls, 0); // 20 frames < 24: the first run's part did not count
    // Makes 50 frames for the second timer: due on frame 24, and again on 48 had it not stopped
    // itself.
    steps(30);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler.scheduled(id));
    EXPECT_EQ(scheduler.count(), 0u);
}

TEST_F(SchedulerTest, TimeScaleStretchesScaledTimersOnly) {
    int scaled = 0, unscaled = 0, perFrame = 0;
    scheduler.schedule(0.5, [&](double) { ++scaled; });
    scheduler.schedule(0.5, [&](double) { ++unscaled; }, {.scaled = false});
    scheduler.everyFrame([&](double) { ++perFrame; }, {.scaled = false});
    engine.setTimeScale(0.5);
    // At half speed 48 frames are 0.5 s of scaled time, enough for one call, while the unscaled
    // timer fires on frames 24 and 48.
    steps(48);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 2);
    EXPECT_EQ(perFrame, 48);
    engine.setTimeScale(0);
    steps(48);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(perFrame, 96);
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
    std::vector<std::uint64_t> frames;
    // The delay replaces the first interval: 0.5 s is frame 24, then 12 frames apart. A fourth
    // call would fall on frame 60, well within the 96 steps.
    scheduler.schedule(0.25, [&](double) { frames.push_back(engine.frame()); }, {.repeat = 3, .delay = 0.5});
    steps(96);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{24, 36, 48}));
}

TEST_F(SchedulerTest, AnErrorIsReportedAndTheGameGoesOn) {
    std::vector<std::string> reports;
    engine.errors().setHandler([&](const std::string& m) { reports.push_back(m); });
    int after = 0;
    scheduler.everyFrame([](double) { throw std::runtime_error("boom"); });
    scheduler.everyFrame([&](double) { ++after; });
    steps(2);
    EXPECT_EQ(after, 2);
    // One report a step shows that a timer which throws stays scheduled.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("boom"), std::string::npos);
}

TEST_F(SchedulerTest, OwnedTimerRestsWhileItsNodeIsDetachedAndEndsWithIt) {
    auto scene = Node::create();
    engine.runScene(scene);
    auto node = Node::create();
    scene->addChild(node);
    int calls = 0;
    scheduler.everyFrame([&](double) { ++calls; }, {.owner = node});
    steps(2);
    node->removeFromParent();
    steps(2);
    EXPECT_EQ(calls, 2);
    scene->addChild(node);
    steps(1);
    EXPECT_EQ(calls, 3);
    node->removeFromParent();
    // Drops the last reference to the node, which works only because the timer does not keep its
    // owner alive. The step that follows gives the scheduler a frame to discard the timer.
    node.reset();
    steps(1);
    EXPECT_EQ(scheduler.count(), 0u);
}

} // namespace
} // namespace dl

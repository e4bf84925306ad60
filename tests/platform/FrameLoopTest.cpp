#include "platform/FrameLoop.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// A fake clock: sleeping and slow hooks move it on, nothing else does.
struct FakeTime {
    double now = 100;
    double slept = 0;
    FrameLoop::Timer timer() {
        return {[this] { return now; },
                [this](double s) {
                    now += s;
                    slept += s;
                }};
    }
};

TEST(FrameLoop, StepsFollowTimeNotTheDisplay) {
    struct Case {
        const char* name;
        double drawCost; // seconds a draw takes
    };
    for (Case c : {Case{"fast display", 0.0}, Case{"30 Hz display", 1.0 / 30}, Case{"slow draw", 0.05}}) {
        SCOPED_TRACE(c.name);
        FakeTime time;
        int steps = 0, draws = 0;
        FrameLoop loop({{},
                        [&] { ++steps; },
                        [&] {
                            ++draws;
                            time.now += c.drawCost;
                        }},
                       time.timer());
        while (time.now < 110)
            loop.runFrame();
        EXPECT_NEAR(steps, 480, 2); // ten seconds at 48 a second
        EXPECT_LE(draws, steps);
        EXPECT_EQ(loop.steps(), steps);
    }
}

TEST(FrameLoop, SleepsBetweenFramesAndReportsTimes) {
    FakeTime time;
    FrameLoop loop({{}, [&] { time.now += 0.002; }, [&] { time.now += 0.004; }}, time.timer());
    while (time.now < 102)
        loop.runFrame();
    EXPECT_GT(time.slept, 1.2); // most of each frame is spent asleep
    EXPECT_NEAR(loop.times().fps, 48, 1);
    EXPECT_NEAR(loop.times().stepMs, 2, 0.01);
    EXPECT_NEAR(loop.times().drawMs, 4, 0.01);
}

TEST(FrameLoop, CatchUpIsAtMostFourSteps) {
    FakeTime time;
    int steps = 0;
    FrameLoop loop({{}, [&] { ++steps; }, {}}, time.timer());
    loop.runFrame();
    time.now += 1.0; // a stall of a second
    EXPECT_EQ(loop.runFrame(), 4);
    EXPECT_EQ(loop.runFrame(), 1); // the rest of the stall is forgotten: the frame after is an ordinary one
    time.now += 2.5 * FrameLoop::kStep;
    EXPECT_EQ(loop.runFrame(), 3); // a short delay is made up in full, beside the step that was due
}

TEST(FrameLoop, RunStepsUsesNoRealTimeAndStopEndsTheRun) {
    int polls = 0, steps = 0, draws = 0;
    FrameLoop::Timer noTime{[]() -> double { throw std::logic_error("read the clock"); },
                            [](double) { throw std::logic_error("slept"); }};
    FrameLoop loop({[&] { ++polls; }, [&] { ++steps; }, [&] { ++draws; }}, noTime);
    loop.runSteps(48);
    EXPECT_EQ(steps, 48);
    EXPECT_EQ(draws, 0);
    loop.runSteps(1, true);
    EXPECT_EQ(draws, 1);
    EXPECT_DOUBLE_EQ(loop.gameTime(), 49.0 / 48);

    FakeTime time;
    FrameLoop running({{}, nullptr, nullptr}, time.timer());
    running = FrameLoop({{},
                         [&] {
                             if (running.steps() == 10)
                                 running.stop();
                         },
                         [&] { ++draws; }},
                        time.timer());
    running.run();
    EXPECT_EQ(running.steps(), 10);
}

TEST(FixedClock, MovesOnlyWithTheFrames) {
    FixedClock clock(1'700'000'000);
    FrameLoop loop({{}, [&] { clock.advanceFrame(FrameLoop::kStep); }, {}});
    loop.runSteps(96);
    EXPECT_DOUBLE_EQ(clock.now(), 1'700'000'002);
    clock.advance(86400);
    EXPECT_DOUBLE_EQ(clock.now(), 1'700'086'402);
    SystemClock system;
    EXPECT_GT(system.now(), 1'700'000'000);
}

} // namespace
} // namespace dl

/*
 * Turns elapsed clock time into whole fixed steps, carrying the unused part over in a backlog. A
 * frame polls, runs the due steps, draws once if it stepped, and sleeps for what is left of the
 * step. Steps and draws also feed averages that are refreshed about once a second.
 */
#include "platform/FrameLoop.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace dl {

FrameLoop::Timer FrameLoop::realTimer() {
    return {
        [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        },
        [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }};
}

FrameLoop::FrameLoop(Hooks hooks, Timer timer) : hooks_(std::move(hooks)), timer_(std::move(timer)) {
}

void FrameLoop::run() {
    running_ = true;
    while (running_)
        runFrame();
}

void FrameLoop::timed(const std::function<void()>& hook, double& total, int& count) {
    double start = timer_.now();
    if (hook)
        hook();
    total += timer_.now() - start;
    ++count;
}

int FrameLoop::runFrame() {
    double now = timer_.now();
    if (!started_) {
        started_ = true;
        last_ = now - kStep; // the first frame steps at once
        windowStart_ = now;
    }
    backlog_ += now - last_;
    last_ = now;
    // A small epsilon: a sleep that wakes a hair early still counts as on time.
    int due = static_cast<int>(std::floor(backlog_ / kStep + 1e-6));
    if (due > kMaxCatchUp) {
        // Half a second of stall is 24 steps due: four run and the other twenty are forgotten.
        due = kMaxCatchUp;
        backlog_ = 0;
    } else {
        // The epsilon can grant a step slightly early, which would leave the backlog a hair below
        // zero.
        backlog_ = std::max(0.0, backlog_ - due * kStep);
    }

    if (hooks_.poll)
        hooks_.poll();
    stopRequested_ = false;
    for (int i = 0; i < due && !stopRequested_; ++i) {
        ++steps_;
        timed(hooks_.step, windowStepTime_, windowSteps_);
    }
    if (due > 0 && !stopRequested_)
        timed(hooks_.draw, windowDrawTime_, windowFrames_);

    double end = timer_.now();
    if (end - windowStart_ >= 1.0) {
        // Dividing by the true span keeps fps right when the window overshoots: 60 frames in 1.25
        // s give 48.
        double span = end - windowStart_;
        times_.fps = windowFrames_ / span;
        times_.stepMs = windowSteps_ ? windowStepTime_ / windowSteps_ * 1000 : 0;
        times_.drawMs = windowFrames_ ? windowDrawTime_ / windowFrames_ * 1000 : 0;
        windowStart_ = end;
        windowFrames_ = windowSteps_ = 0;
        windowStepTime_ = windowDrawTime_ = 0;
    }
    // Work done since the frame began counts against the wait, as does time already in the
    // backlog.
    double wait = kStep - (backlog_ + (end - last_));
    if (wait > 0 && timer_.sleep)
        timer_.sleep(wait);
    return due;
}

void FrameLoop::runSteps(int count, bool draw) {
    for (int i = 0; i < count; ++i) {
        ++steps_;
        if (hooks_.step)
            hooks_.step();
    }
    if (draw && hooks_.draw)
        hooks_.draw();
}

} // namespace dl

/*
 * Runs a per-frame tick that lets the resource manager collect when marked dirty, counts whole
 * seconds, and stops itself once too many of them pass without a reset.
 */
#include "core/GameTick.h"

#include "engine/scene/AssetCache.h"
#include "platform/Log.h"

namespace dl {

void ResourceManager::garbageCollection() {
    if (!dirty_)
        return;
    logInfo("引擎检查资源回收");
    assets_.removeUnusedTextures();
    dirty_ = false;
}

GameTick::GameTick(Scheduler& scheduler, TimerRegistry& timers, ResourceManager& resources)
    : timer_(scheduler, timers), resources_(resources) {
}

void GameTick::startGameTick() {
    if (timer_.isIdle())
        timer_.start(0, [this](double dt) { tick(dt); });
}

void GameTick::tick(double dt) {
    elapsed_ += dt;
    resources_.garbageCollection();
    // At most one second is counted per tick: after a 3 second frame, seconds_ catches up over
    // three ticks.
    if (elapsed_ - static_cast<double>(seconds_) >= 1)
        secondTick();
}

void GameTick::secondTick() {
    ++seconds_;
    connectCheck();
}

void GameTick::connectCheck() {
    // Checks 1 to 70 pass; the 71st without a reset stops the tick.
    if (++connectChecks_ > kConnectLimit) {
        logInfo("连接已经断开！！！！");
        stopGameTick();
    }
}

} // namespace dl

#pragma once
// A game tick with a connection watchdog, and the texture collector it drives. The game has no server to
// watch, so nothing starts the tick; it counts seconds, collects unused textures when asked to, and gives up
// after 70 seconds without a reset.
#include "core/Timer.h"

namespace dl {

class AssetCache;

/// Frees cached textures nobody uses, once something marked the cache dirty.
class ResourceManager {
public:
    explicit ResourceManager(AssetCache& assets) : assets_(assets) {}
    void setResourceDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    void garbageCollection();

private:
    AssetCache& assets_;
    bool dirty_ = false;
};

class GameTick {
public:
    static constexpr int kConnectLimit = 70;

    GameTick(Scheduler& scheduler, TimerRegistry& timers, ResourceManager& resources);

    /// Starts the per-frame tick unless it runs.
    void startGameTick();
    void stopGameTick() { timer_.stop(); }
    bool running() const { return !timer_.isIdle(); }
    long long totalSeconds() const { return seconds_; }
    double totalMilliseconds() const { return elapsed_ * 1000; }
    void resetConnectCheckCount() { connectChecks_ = 0; }

private:
    void tick(double dt);
    void secondTick();
    void connectCheck();

    Timer timer_;
    ResourceManager& resources_;
    double elapsed_ = 0;
    long long seconds_ = 0;
    int connectChecks_ = 0;
};

} // namespace dl

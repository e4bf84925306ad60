#pragma once
// Spawning: a wave's ids spread over 0.8 s, monsters placed at their birth and attack points, flying
// monsters, projectiles. A wave that has begun keeps spawning through a pause; what it makes then is paused
// at once.
#include "battle/BattleEntity.h"
#include "core/Timer.h"

#include <deque>
#include <list>
#include <memory>
#include <optional>

namespace dl {

class GameSenceManager;

class WaveSpawner {
public:
    explicit WaveSpawner(GameSenceManager& battle) : battle_(battle) {}

    void reset();
    void manager_monster(const WaveEntry& wave);
    std::shared_ptr<BattleEntity> Create_monster(int id, int birthKind, const SpawnPointEntry* entry);
    void createBirdInPoint(Point at);
    std::shared_ptr<BattleEntity> monster_Projectile(const std::shared_ptr<BattleEntity>& thrower,
                                                     EntityType type, Point at, std::optional<int> direction);
    /// Ends every wave still spawning.
    void stopAll() { waves_.clear(); }
    int mapBorthCount = 1;

private:
    struct Wave {
        WaveEntry entry;
        std::size_t next = 0;
        std::unique_ptr<Timer> timer;
    };
    void spawnNext(Wave& wave);

    GameSenceManager& battle_;
    std::list<Wave> waves_;
};

} // namespace dl

#pragma once
// Everything a battle is made of, built once when the game enters its scene state and kept for the life of
// the game: its tables, the live-entity registry, the scene and the controller. Between stages the
// battle's layer is hidden.
#include "battle/ArmatureManager.h"
#include "battle/BattleTables.h"
#include "battle/FieldHost.h"
#include "battle/controller/GameSenceManager.h"
#include "battle/scene/GameFireSence.h"

#include <memory>

namespace dl {

class PlayManager;
class PropManager;
class WorldLayers;

class Battle {
public:
    struct Services {
        Engine& engine;
        TimerRegistry& timers;
        Random& rules;
        Random& decoration;
        const DataManager& data;
        Audio* audio;
        PropManager& props;
        PlayManager& play;
        const WorldLayers& layers;
    };
    /// `tables` as BattleTables::load reads them (the game reads them while it starts its windows).
    Battle(Services services, BattleTables tables);
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    /// Starts a stage of a table kind.
    void start(int stage, StageKind kind);
    /// The stage's result has been handed over: the battle view goes.
    void leave();

    GameFireSence& scene() { return *scene_; }
    GameSenceManager& controller() { return *controller_; }
    ArmatureManager& registry() { return *registry_; }
    FieldHost& field() { return *field_; }
    const BattleTables& tables() const { return tables_; }
    BattleContext& context() { return context_; }

private:
    BattleTables tables_;
    BattleContext context_;
    std::unique_ptr<ArmatureManager> registry_;
    std::unique_ptr<GameFireSence> scene_;
    std::unique_ptr<GameSenceManager> controller_;
    std::unique_ptr<FieldHost> field_;
};

} // namespace dl

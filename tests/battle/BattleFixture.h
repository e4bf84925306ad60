/*
 * Builds a whole battle for tests and lets them step it by hand. Construction runs the scene, lays
 * the world layers on its root, loads the tables into the battle and only then makes the links
 * that need the battle, namely stage scoring and the dummy's entity type. A test calls start() for
 * a stage, places dummies and advances with seconds(). Results are read from the dummies' recorded
 * hits, the battle's counters and the windows asked for.
 */
#pragma once
// A battle on the shipped tables with no window layer and no drawing, and a stand-in monster: it stands
// where it is put, is hit within its radius, dies after its blood and counts the kill.
#include "battle/Battle.h"
#include "battle/MobileArmature.h"
#include "core/WorldLayers.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/WindowPort.h"

#include <cmath>
#include <memory>
#include <vector>

namespace dl::test {

class Dummy : public MobileArmature {
public:
    static constexpr double kRadius = 40;
    void onEnterWorld() override {
        setNode(Node::create());
        if (parent())
            parent()->addChild(node());
        MobileArmature::onEnterWorld();
        setBlood(100);
    }
    // The comparison is strict, so a point exactly 40 away misses, and a dummy without blood is no
    // longer a target.
    bool isBeShoot(Point p) override {
        return blood() > 0 && std::hypot(p.x - position().x, p.y - position().y) < kRadius;
    }
    // The blow is recorded before the blood check, so hurts also lists blows to a dead dummy,
    // while the early return keeps its kill from being counted twice. A weapon's harm goes before
    // info.harm; without a weapon, harm 30 takes the blood from 100 to 70.
    void hurt(const HurtInfo& info) override {
        hurts.push_back(info);
        if (blood() <= 0)
            return;
        setBlood(blood() - (info.weapon ? info.weapon->harm : info.harm));
        if (blood() <= 0) {
            auto* battle = context().controller;
            battle->set_destroy_monster_num(battle->get_destroy_monster_num() + 1);
        }
    }
    double fullBlood() const override { return 100; }
    std::vector<HurtInfo> hurts;
};

struct Windows final : WindowPort {
    void showWindow(int id) override { shown.push_back(id); }
    void showPrompt(PurchasePrompt) override {}
    void updateWindow(int, const FieldSource&) override {}
    std::vector<int> shown;
};

// The initialisers rely on the order of the members below: props needs data and store, and
// props.init() runs through fresh before play is built on props.
struct BattleFixture {
    BattleFixture()
        : data(std::filesystem::path(DL_ASSETS_DIR) / "data"), props(data, store), fresh(props.init()),
          play(data, props, windows, [] { return std::int64_t{1767225600}; }) {
        engine.runScene(root);
        layers.init(*root);
        battle = std::make_unique<Battle>(
            Battle::Services{engine, timers, rules, decoration, data, nullptr, props, play, layers},
            BattleTables::load(std::filesystem::path(DL_ASSETS_DIR) / "data"));
        data.attachStages(battle->tables().scoring());
        battle->registry().registerType(EntityType::Zombie, [] { return std::make_shared<Dummy>(); });
    }
    // The battle goes first, while the engine, layers and player data it was built with still
    // exist.
    ~BattleFixture() { battle.reset(); }

    GameFireSence& scene() { return battle->scene(); }
    GameSenceManager& controller() { return battle->controller(); }
    StageClock& clock() { return battle->scene().clock(); }

    void start(int stage, StageKind kind = StageKind::Normal) {
        play.setCheckpointEx(stage);
        battle->start(stage, kind);
    }
    // Runs 48 engine steps to the second, rounded to the nearest: 0.2 is 9.6 and runs as 10. The
    // number of steps does not depend on the engine's time scale.
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(std::lround(s * 48)); i < n; ++i)
            engine.step();
    }
    /// A stand-in monster under the crosshair (or at a map point).
    std::shared_ptr<Dummy> dummyAt(std::optional<Point> at = {}) {
        auto id = battle->registry().create(EntityType::Zombie, {.parent = scene().sence3()});
        auto dummy = battle->registry().find<Dummy>(*id);
        dummy->setPosition(at ? *at : controller().shots().aimPoint());
        return dummy;
    }

    Engine engine{DL_ASSETS_DIR, nullptr};
    std::shared_ptr<Node> root = Node::create();
    WorldLayers layers;
    TimerRegistry timers;
    Random rules{7}, decoration{8};
    MemoryStore store;
    DataManager data;
    PropManager props;
    bool fresh; ///< the profile was made new
    Windows windows;
    PlayManager play;
    std::unique_ptr<Battle> battle;
};

} // namespace dl::test

// A running battle: stage 1 with 30 live monsters spread over the view and the fire button held. Compare
// BattleFrame (step, draw, finish) with Floor, and BattleStep (no drawing) with it too.
#include "app/Game.h"
#include "battle/Battle.h"
#include "battle/BattleArt.h"
#include "battle/MobileArmature.h"
#include "engine/armature/Armature.h"
#include "platform/SaveStore.h"
#include "platform/Window.h"
#include "player/PlayManager.h"
#include "ui/GameUIManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace dl {
namespace {

/// Stands in for the monsters until their own type is registered: an armature that walks on the spot.
class StandIn : public MobileArmature {
public:
    void onEnterWorld() override {
        if (auto armature = armatureOrNone(context().engine, "dorvanex_monster1")) {
            armature->animation().play("Walk_action");
            setNode(armature);
        } else {
            setNode(Node::create());
        }
        parent()->addChild(node());
        MobileArmature::onEnterWorld();
        setBlood(1e12);
    }
    bool isBeShoot(Point p) override { return std::hypot(p.x - position().x, p.y - position().y - 80) < 60; }
    void hurt(const HurtInfo& info) override {
        setBlood(blood() - (info.weapon ? info.weapon->harm : info.harm));
    }
};

struct BattleStage {
    bool offscreen = setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0;
    Window window{{.title = "bench", .width = 1136, .height = 640, .hidden = true}};
    MemoryStore store;
    FixedClock clock{1767225600};
    Game game{{.assets = DL_ASSETS_DIR, .store = store, .clock = clock, .renderer = &window.renderer()}};

    BattleStage() {
        game.boot();
        const std::vector<int> shown = game.ui().shownStack();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            game.ui().hide_window(*it);
        game.play().setCheckpointEx(1);
        Battle& battle = game.battle();
        if (!battle.registry().knows(EntityType::Zombie))
            battle.registry().registerType(EntityType::Zombie, [] { return std::make_shared<StandIn>(); });
        battle.start(1, StageKind::Normal);
        auto& controller = battle.controller();
        controller.getProp().Infinite = 1;
        const Point aim = controller.shots().aimPoint();
        for (int i = 0; i < 30; ++i) {
            auto id = battle.registry().create(EntityType::Zombie, {.parent = battle.scene().sence3()});
            auto monster = battle.registry().find(*id);
            monster->setPosition({aim.x - 300 + (i % 10) * 60, aim.y - 120 + (i / 10) * 80});
            if (auto* walker = dynamic_cast<MobileArmature*>(monster.get())) {
                walker->setSpeed(30);
                walker->move({aim.x, aim.y - 200});
            }
        }
        controller.weapons().HeroFire(true);
        for (int i = 0; i < 48; ++i)
            game.step();
    }
};

void BattleStep(benchmark::State& state) {
    BattleStage stage;
    for (auto _ : state)
        stage.game.step();
    state.counters["monsters"] = static_cast<double>(stage.game.battle().registry().size());
}
BENCHMARK(BattleStep)->Unit(benchmark::kMillisecond);

void BattleFrame(benchmark::State& state) {
    BattleStage stage;
    for (auto _ : state) {
        stage.game.step();
        stage.game.draw();
        stage.window.renderer().finish();
        stage.window.present();
    }
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dl

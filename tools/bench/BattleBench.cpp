// A running battle: stage 1 with thirty of its monsters walking up and the fire button held (aimed at the
// sky, so they live). Compare BattleFrame (step, draw, finish) and BattleStep (no drawing) with Floor.
#include "app/Game.h"
#include "battle/Battle.h"
#include "platform/SaveStore.h"
#include "platform/Window.h"
#include "player/PlayManager.h"
#include "ui/GameUIManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace dl {
namespace {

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
        battle.start(1, StageKind::Normal);
        auto& controller = battle.controller();
        controller.getProp().Infinite = 1;
        // The crosshair on the sky: the shots miss, so all thirty stay alive; the player cannot die.
        battle.scene().placeLayers({568, -128});
        battle.scene().clock().setFubenHP(1e12);
        for (int i = 0; i < 30; ++i)
            controller.Create_monster(10011 + i % 3, 0, nullptr);
        controller.weapons().HeroFire(true);
        for (int i = 0; i < 48; ++i)
            game.step();
    }
};

void BattleStep(benchmark::State& state) {
    BattleStage stage;
    for (auto _ : state)
        stage.game.step();
    state.counters["entities"] = static_cast<double>(stage.game.battle().registry().size());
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
    state.counters["entities"] = static_cast<double>(stage.game.battle().registry().size());
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dl

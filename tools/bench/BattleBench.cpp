// A running battle under its heads-up display: stage 1 with thirty of its monsters walking up and the fire
// button held (aimed at the sky, so they live). Compare BattleFrame (step, draw, finish) and BattleStep (no
// drawing) with Floor.
#include "app/Game.h"
#include "battle/Battle.h"
#include "data/WindowTable.h"
#include "platform/SaveStore.h"
#include "platform/Window.h"
#include "player/PlayManager.h"
#include "screens/hud/DlgPlayUI.h"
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
        // The stage starts as its loading screen starts it: the display shows and enters the battle.
        game.ui().show_window(WindowId::Hud, StageEntry{1, StageKind::Normal});
        game.step();
        Battle& battle = game.battle();
        auto& controller = battle.controller();
        controller.getProp().Infinite = 1;
        // The crosshair on the sky: the shots miss, so all thirty stay alive; the player cannot die.
        battle.scene().placeLayers({568, -128});
        battle.scene().clock().setFubenHP(1e12);
        // The stage's own waves are held off (its segment seems to have begun long ago), so thirty stay
        // thirty.
        battle.scene().clock().m_fubenTime_befor = -1'000'000;
        for (int i = 0; i < 30; ++i)
            controller.Create_monster(10010 + i % 3, 0, nullptr);
        controller.weapons().HeroFire(true);
        for (int i = 0; i < 48; ++i)
            game.step();
    }
    /// Walkers alive: all thirty should be, from the first frame to the last.
    double monsters() {
        int alive = 0;
        for (const auto& entity : game.battle().registry().snapshot())
            if (entity->type() == EntityType::Zombie && entity->blood() > 0)
                ++alive;
        return alive;
    }
};

void BattleStep(benchmark::State& state) {
    BattleStage stage;
    for (auto _ : state)
        stage.game.step();
    state.counters["monsters"] = stage.monsters();
}
BENCHMARK(BattleStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BattleFrame(benchmark::State& state) {
    BattleStage stage;
    for (auto _ : state) {
        stage.game.step();
        stage.game.draw();
        stage.window.renderer().finish();
        stage.window.present();
    }
    state.counters["monsters"] = stage.monsters();
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace dl

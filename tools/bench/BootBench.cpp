// Boot: from nothing to the first drawn frame — the window, the save store, the whole boot chain, one step
// and one draw. Compare with EmptyWindow, which opens a window and shows one cleared frame. Neither counts
// closing down again, which a player never waits for before the first frame.
#include "app/BootReads.h"
#include "app/Game.h"
#include "platform/Clock.h"
#include "platform/SqliteStore.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace dl {
namespace {

void Boot(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto folder = std::filesystem::temp_directory_path() / "bench-boot";
    std::filesystem::remove_all(folder);
    for (auto _ : state) {
        // In the game's own order: the save, the reads that overlap the window, the window, the game.
        auto store = std::make_unique<SqliteStore>(folder / "save.db");
        BootReads reads = BootReads::start(DL_ASSETS_DIR);
        auto window = std::make_unique<Window>(
            WindowOptions{.title = "bench", .width = 1136, .height = 640, .hidden = true});
        FixedClock clock(1767225600);
        auto game = std::make_unique<Game>(GameSetup{.assets = DL_ASSETS_DIR,
                                                     .store = *store,
                                                     .clock = clock,
                                                     .renderer = &window->renderer(),
                                                     .reads = std::move(reads)});
        game->boot();
        game->step();
        game->draw();
        window->renderer().finish();
        window->present();
        state.PauseTiming();
        game.reset();
        store.reset();
        window.reset();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(Boot)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace dl

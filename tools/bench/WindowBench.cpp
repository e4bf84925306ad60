// OpenWindow: every window of the window table, in a game booted on a fresh save after a second on the
// title, opened in turn and timed from the request to its first finished frame (one step and one draw). Each
// is then closed and destroyed with every window it led on to, so that nothing it started runs into the next
// one's time. Its time is the slowest opening; the counters name that window and count the openings over five
// frames' time.
#include "app/Game.h"
#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "platform/Clock.h"
#include "platform/SqliteStore.h"
#include "platform/Window.h"
#include "ui/GameUIManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace dl {
namespace {

constexpr int kSomePrompt = 1;

/// The window the game always has open when it opens another, as the bench opens it first: the loading
/// screen opens the menu and closes only after it (the pictures they share stay), and the daily tasks report
/// to the menu.
int openedFrom(int id) {
    switch (id) {
    case WindowId::Menu:
        return WindowId::GameLoading;
    case WindowId::DailyTasks:
        return WindowId::Menu;
    default:
        return 0;
    }
}

void OpenWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto folder = std::filesystem::temp_directory_path() / "bench-open-window";
    std::filesystem::remove_all(folder);
    Window window({.title = "bench", .width = 1136, .height = 640, .hidden = true});
    SqliteStore store(folder / "save.db");
    FixedClock clock(1767225600);
    Game game({.assets = DL_ASSETS_DIR, .store = store, .clock = clock, .renderer = &window.renderer()});
    game.boot();
    // A second on the title screen first, as a player would spend.
    for (int frame = 0; frame < 48; ++frame) {
        game.step();
        game.draw();
        window.renderer().finish();
    }
    std::vector<int> ids;
    for (const auto& [id, row] : game.data().getAllUIData())
        ids.push_back(id);
    const double limit = 5 * Engine::kFrameTime;
    for (auto _ : state) {
        double slowest = 0;
        int slowestId = 0, overLimit = 0, refused = 0;
        for (int id : ids) {
            if (const int from = openedFrom(id)) {
                game.ui().show_window(from);
                game.step();
            }
            const auto start = std::chrono::steady_clock::now();
            try {
                if (id == WindowId::PromptBox)
                    game.ui().showPrompt({game.data().prompt(kSomePrompt), {}, {}});
                else
                    game.ui().show_window(id);
            } catch (const std::exception&) {
                ++refused; // needs what only its caller gives
                continue;
            }
            game.step();
            game.draw();
            window.renderer().finish();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            overLimit += seconds > limit;
            if (seconds > slowest) {
                slowest = seconds;
                slowestId = id;
            }
            // Whatever the opening led on to goes too (the loading screen, say, starts the first stage).
            for (int other : ids) {
                game.ui().hide_window(other);
                game.ui().destroy_window(other);
            }
            for (int frame = 0; frame < 24; ++frame)
                game.step();
        }
        state.SetIterationTime(slowest);
        state.counters["slowestWindow"] = slowestId;
        state.counters["overFiveFrames"] = overLimit;
        state.counters["windows"] = static_cast<double>(ids.size());
        state.counters["refused"] = refused;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace dl

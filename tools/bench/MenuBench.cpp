// The main menu with all hundred stage markers built, its map scrolling back and forth a little every frame.
// Compare MenuFrame (step, draw, finish) with Floor.
#include "app/Game.h"
#include "engine/widget/ScrollView.h"
#include "platform/SaveStore.h"
#include "platform/Window.h"
#include "player/PropManager.h"
#include "screens/menu/DlgMenu.h"
#include "ui/GameUIManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace dl {
namespace {

struct MenuStage {
    // Members are initialised in the order declared, so the driver is chosen before the window
    // opens; the final 0 keeps a value already set in the environment.
    bool offscreen = setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0;
    Window window{{.title = "bench", .width = 1136, .height = 640, .hidden = true}};
    MemoryStore store;
    FixedClock clock{1767225600};
    // Declared after the window, store and clock it is given, so it is built after them and
    // destroyed before them.
    Game game{{.assets = DL_ASSETS_DIR, .store = store, .clock = clock, .renderer = &window.renderer()}};
    DlgMenu* menu = nullptr;

    MenuStage() {
        game.boot();
        game.props().SaveProp_str("bExperienceLevels", false);
        game.props().SaveProp_str("bool_FirstShowAvehicle", false);
        game.ui().destroy_window(WindowId::StoreLogin);
        game.ui().show_window(WindowId::Menu);
        menu = dynamic_cast<DlgMenu*>(game.ui().find_window(WindowId::Menu));
        // These steps run before timing begins, which keeps the menu's first frames out of the
        // measurement.
        for (int i = 0; i < 96; ++i)
            game.step();
    }
};

void MenuFrame(benchmark::State& state) {
    MenuStage stage;
    ScrollView& view = stage.menu->map()->view();
    int frame = 0;
    for (auto _ : state) {
        // The sine keeps the position between 0 and 100 percent: frame 0 gives 50, frame 31 nearly
        // 100, and a full swing takes about 126 frames.
        view.jumpToPercentHorizontal(50 + 50 * std::sin(frame++ * 0.05));
        stage.game.step();
        stage.game.draw();
        stage.window.renderer().finish();
        stage.window.present();
    }
    state.counters["markers"] = static_cast<double>(stage.menu->map()->markers().size());
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dl

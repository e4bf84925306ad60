// duskline: the game in a window. Opens the save (refusing a second running copy), boots the game and runs
// the frame loop until the window is closed.
#include "app/BootReads.h"
#include "app/Game.h"
#include "engine/Engine.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/SqliteStore.h"
#include "platform/Window.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <utility>

namespace {

dl::WindowOptions windowOptions(const dl::CommandLine& args) {
    dl::WindowOptions options;
    options.width = static_cast<int>(std::lround(dl::Settings::kViewWidth));
    options.height = static_cast<int>(std::lround(dl::Settings::kViewHeight));
    if (auto size = args.value("size")) {
        int w = 0, h = 0;
        char extra = 0;
        if (std::sscanf(size->c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w < 64 || h < 64)
            throw dl::UsageError("--size wants WIDTHxHEIGHT, at least 64x64, not '" + *size + "'");
        options.width = w;
        options.height = h;
    }
    return options;
}

int run(const dl::CommandLine& args) {
    std::filesystem::path savePath =
        args.value("save") ? std::filesystem::path(*args.value("save")) : dl::SqliteStore::defaultPath();
    std::filesystem::path assets = args.value("assets").value_or(DL_ASSETS_DIR);

    dl::SqliteStore store(savePath);
    std::string notice = store.notice();
    if (!notice.empty())
        dl::logWarning("{}", notice);

    // The tables are read while the window opens, which takes about as long.
    dl::BootReads reads = dl::BootReads::start(assets);
    dl::Window window(windowOptions(args));
    dl::SystemClock clock;
    dl::Game game({.assets = assets,
                   .store = store,
                   .clock = clock,
                   .seed = static_cast<std::uint64_t>(std::floor(clock.now())),
                   .renderer = &window.renderer(),
                   .notice = notice,
                   .reads = std::move(reads)});
    game.boot();

    dl::FrameLoop* running = nullptr;
    bool focused = window.hasFocus();
    dl::FrameLoop loop({.poll =
                            [&] {
                                for (const auto& event : window.pollEvents()) {
                                    if (event.type == dl::InputType::CloseRequested)
                                        running->stop();
                                    else
                                        game.engine().handle(event);
                                }
                                // A player who turns to another window comes back to a paused stage.
                                if (std::exchange(focused, window.hasFocus()) && !focused)
                                    game.windowLeft();
                                if (game.quitRequested())
                                    running->stop();
                            },
                        .step = [&] { game.step(); },
                        .draw =
                            [&] {
                                game.draw();
                                window.present();
                            }});
    running = &loop;
    loop.run();
    game.close();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    dl::CommandLine args("duskline",
                         {{"save", "FILE", "the save file (default: DUSKLINE_SAVE, else the data folder)"},
                          {"size", "WxH", "the window's size in points"},
                          {"assets", "DIR", "the baked content folder"}});
    try {
        args.parse(argc, argv);
        if (args.helpRequested()) {
            std::fputs(args.usage().c_str(), stdout);
            return 0;
        }
        return run(args);
    } catch (const dl::UsageError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    } catch (const dl::DisplayError& e) {
        std::fprintf(stderr, "duskline: cannot open the window: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        // A second copy, a save that cannot be opened, content that is not all there: said on the terminal
        // and, for a player who started from an icon, in a box on the desktop.
        std::fprintf(stderr, "duskline: %s\n", e.what());
        dl::showErrorBox("暮色防线 Duskline", e.what());
        return 1;
    }
}

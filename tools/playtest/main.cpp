// playtest: drives the real game from a script and checks what it shows and stores. Exit 0 when every line
// held; otherwise 1, naming script, line, what was expected and what was found.
#include "Runner.h"

#include "platform/CommandLine.h"
#include "platform/Window.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Reads the whole script before any of it runs. A file that cannot be opened is a UsageError,
// which main turns into exit code 2.
std::string readScript(const std::string& name) {
    std::ostringstream text;
    if (name == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream in(name);
    if (!in)
        throw dl::UsageError("cannot read the script '" + name + "'");
    text << in.rdbuf();
    return text.str();
}

// Starts from the defaults in Options and overrides what the command line gives. needsDrawing is
// left to main, which needs the parsed script to decide it.
dl::playtest::Options options(const dl::CommandLine& args) {
    dl::playtest::Options o;
    o.assets = args.value("assets").value_or(DL_ASSETS_DIR);
    if (auto save = args.value("save"))
        o.save = *save;
    o.seed = static_cast<std::uint64_t>(args.integer("seed", 1));
    o.clock = static_cast<double>(args.integer("clock", static_cast<std::int64_t>(o.clock)));
    if (auto size = args.value("size")) {
        char extra = 0;
        // The trailing %c catches leftovers: 800x600 converts two fields and passes, 800x600p
        // converts three and is refused, as is 800 alone with one.
        if (std::sscanf(size->c_str(), "%dx%d%c", &o.width, &o.height, &extra) != 2 || o.width < 64 ||
            o.height < 64)
            throw dl::UsageError("--size wants WIDTHxHEIGHT, at least 64x64, not '" + *size + "'");
    }
    o.watch = args.has("watch");
    return o;
}

} // namespace

int main(int argc, char** argv) {
    dl::CommandLine args("playtest", {{"save", "FILE", "play on this save (default: a fresh one)"},
                                      {"seed", "N", "the seed of the game's rules (default 1)"},
                                      {"clock", "EPOCH", "the wall clock at start, in seconds"},
                                      {"size", "WxH", "the window's size for shots and --watch"},
                                      {"watch", "", "open a window and play at real speed"},
                                      {"assets", "DIR", "the baked content folder"}});
    std::string scriptName;
    try {
        args.parse(argc, argv);
        if (args.helpRequested()) {
            std::cout << args.usage() << "SCRIPT is a file, or - for standard input.\n";
            return 0;
        }
        if (args.positional().size() != 1)
            throw dl::UsageError("give one SCRIPT (or -); see --help");
        scriptName = args.positional()[0];
        auto opts = options(args);
        auto lines = dl::playtest::parseScript(readScript(scriptName));
        // words[0] exists because parseScript drops lines without words. Repeats are already
        // written out, so a shot inside one counts. The Runner takes its options by value, so this
        // has to be settled before it is built.
        for (const auto& line : lines)
            opts.needsDrawing = opts.needsDrawing || line.words[0] == "shot" || line.words[0] == "draw" ||
                                (line.words[0] == "campaign" && std::getenv("DUSKLINE_CAMPAIGN_SHOT"));
        // The variables go in before the Runner is built so that it starts under them. The last
        // argument, 0, keeps a driver already set in the environment.
        if (!opts.watch) {
            // Scripted runs need no display and no sound card.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            setenv("SDL_AUDIODRIVER", "dummy", 0);
        }

        dl::playtest::Runner runner(opts);
        const dl::playtest::Line* current = nullptr;
        try {
            for (const auto& line : lines) {
                current = &line;
                runner.run(line);
            }
            current = nullptr;
            runner.finish();
        } catch (const dl::playtest::Failure& f) {
            // Failure has to be caught ahead of its base std::exception, or expected and found
            // would not be printed separately.
            std::cerr << scriptName << ":" << (current ? current->number : 0) << ": "
                      << (current ? current->text : std::string("(end of script)"))
                      << "\n  expected: " << f.expected << "\n  found:    " << f.found << "\n";
            return 1;
        } catch (const std::exception& e) {
            std::cerr << scriptName << ":" << (current ? current->number : 0) << ": "
                      << (current ? current->text : std::string("(end of script)")) << "\n  " << e.what()
                      << "\n";
            return 1;
        }
        return 0;
    } catch (const dl::UsageError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        // Takes errors from outside the run loop, such as a ScriptError from parsing or an
        // exception from the Runner's constructor.
        std::cerr << "playtest: " << (scriptName.empty() ? "" : scriptName + ": ") << e.what() << "\n";
        return 1;
    }
}

// The content baker's command line:
//   bake all --src content --out build/assets [-j N] [-v] [--strict]
//   bake sheet PICTURE_FOLDER|RIG OUT.png [--out build/assets]
#include "bake/Bake.h"
#include "bake/BakeError.h"
#include "bake/Sheet.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// The font library the renderer uses keeps its caches for the life of the process: not our leak, and the
// bake runs under the build, before any test environment is set.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace {

// The machine is shared while building: use at most four cores unless told otherwise.
constexpr int kDefaultJobCap = 4;

int usage() {
    std::cerr << "usage: bake all --src DIR --out DIR [-j N] [-v] [--strict]\n"
                 "       bake sheet PICTURE_FOLDER|RIG OUT.png [--out DIR]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string command = argv[1];
    dl::bake::BakeOptions options;
    options.source = "content";
    options.output = "build/assets";
    options.jobs = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kDefaultJobCap);
    std::vector<std::string> positional;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::invalid_argument(arg + " needs a value");
            }
            return argv[++i];
        };
        try {
            if (arg == "--src") {
                options.source = value();
            } else if (arg == "--out") {
                options.output = value();
            } else if (arg == "-j") {
                options.jobs = std::max(1, std::stoi(value()));
            } else if (arg.starts_with("-j") && arg.size() > 2) {
                options.jobs = std::max(1, std::stoi(arg.substr(2)));
            } else if (arg == "--strict") {
                options.strict = true;
            } else if (arg == "-v") {
                options.verbose = true;
            } else if (arg.starts_with("-")) {
                return usage();
            } else {
                positional.push_back(arg);
            }
        } catch (const std::exception& error) {
            std::cerr << "bake: " << error.what() << "\n";
            return usage();
        }
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        if (command == "all" && positional.empty()) {
            dl::bake::bakeAll(options);
        } else if (command == "sheet" && positional.size() == 2) {
            dl::bake::writeSheet(options, positional[0], positional[1]);
        } else {
            return usage();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "bake " << command << ": done in " << seconds << " s\n";
    } catch (const dl::bake::BakeError& error) {
        std::cerr << "bake: error: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "bake: error: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

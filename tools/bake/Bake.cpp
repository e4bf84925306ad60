#include "bake/Bake.h"

#include "bake/Copies.h"
#include "bake/Fonts.h"
#include "bake/Layouts.h"
#include "bake/Pictures.h"
#include "bake/Rigs.h"
#include "bake/Sounds.h"

#include "bake/tables/Tables.h"

#include <future>
#include <iostream>
#include <mutex>

namespace dl::bake {

void Context::log(const std::string& line) const {
    if (options.verbose) {
        static std::mutex mutex;
        std::lock_guard lock(mutex);
        std::cout << "  " << line << "\n";
    }
}

void bakeAll(const BakeOptions& options) {
    Context context(options);
    std::filesystem::create_directories(context.cache / "stamps");
    // Sounds need nothing the other stages make: they are made alongside, in the same job slots.
    auto sounds = std::async(std::launch::async, [&context] { bakeSounds(context); });
    try {
        bakePictures(context);
        bakeFonts(context);
        bakeCopies(context);
        bakeLayouts(context);
        bakeRigs(context);
    } catch (...) {
        sounds.wait();
        throw;
    }
    sounds.get();
    if (std::filesystem::is_directory(context.src("tables"))) {
        ::bake::bakeTables(context.src("tables"), context.out("data"));
    }
}

} // namespace dl::bake

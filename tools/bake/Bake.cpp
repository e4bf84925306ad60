/*
 * Runs the bake stages one after another on a shared Context, with sounds on a thread of their
 * own. The order matters because stages read indexes that earlier ones filled: copies, for
 * instance, look up context.pictures. Tables come last, after the sounds have joined, and their
 * references are checked even when the tables themselves were current.
 */
#include "bake/Bake.h"

#include "bake/Copies.h"
#include "bake/Files.h"
#include "bake/Fonts.h"
#include "bake/Layouts.h"
#include "bake/Pictures.h"
#include "bake/References.h"
#include "bake/Rigs.h"
#include "bake/Sounds.h"

#include "bake/tables/Tables.h"

#include <chrono>
#include <future>
#include <iostream>
#include <mutex>

namespace dl::bake {

void Context::log(const std::string& line) const {
    if (options.verbose) {
        // One mutex for all contexts keeps lines whole when the sound thread and a stage log at
        // once.
        static std::mutex mutex;
        std::lock_guard lock(mutex);
        std::cout << "  " << line << "\n";
    }
}

namespace {

// The table expander rewrites everything it makes, so it runs only when a table or the baker itself changed.
void bakeTablesIfChanged(Context& context) {
    std::uint64_t signature = 0;
    std::error_code error;
    // If the link can't be read, the signature starts from 0 and covers the table sources alone.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        signature = hashBytes(std::to_string(fs::file_size(self, error)) + "@" +
                              std::to_string(fs::last_write_time(self, error).time_since_epoch().count()));
    }
    for (const auto& file : listFiles(context.src("tables"))) {
        signature = hashFile(file, signature);
    }
    if (context.stamps.upToDate("tables", signature)) {
        return;
    }
    ::bake::bakeTables(context.src("tables"), context.out("data"));
    context.stamps.record("tables", signature, listFiles(context.out("data"), ".json"));
}

} // namespace

void bakeAll(const BakeOptions& options) {
    Context context(options);
    std::filesystem::create_directories(context.cache / "stamps");
    // Sounds need nothing the other stages make: they are made alongside, in the same job slots.
    auto sounds = std::async(std::launch::async, [&context] { bakeSounds(context); });
    const auto stage = [&context](const char* name, void (*run)(Context&)) {
        const auto start = std::chrono::steady_clock::now();
        run(context);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        context.log(std::string(name) + " stage: " + std::to_string(took.count()) + " s");
    };
    try {
        stage("fonts", prepareFonts);
        stage("pictures", bakePictures);
        stage("bitmap fonts", bakeBitmapFonts);
        stage("copies", bakeCopies);
        stage("layouts", bakeLayouts);
        stage("rigs", bakeRigs);
    } catch (...) {
        // wait() leaves an error from the sounds unread, so the failed stage's own error is the
        // one that reaches the caller.
        sounds.wait();
        throw;
    }
    // Rethrows a failure from the sound thread, in which case no table is baked.
    sounds.get();
    if (std::filesystem::is_directory(context.src("tables"))) {
        stage("tables", bakeTablesIfChanged);
        checkTableReferences(context, options.strict);
    }
}

} // namespace dl::bake

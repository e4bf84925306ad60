/*
 * Keeps one text list per stage in the cache, one output path per line, and compares it with the
 * current run's paths to delete leftovers.
 */
#include "bake/Manifest.h"

#include "bake/Context.h"
#include "bake/Files.h"

#include <sstream>

namespace dl::bake {

Manifest::Manifest(const Context& context, const std::string& stage)
    : output_(context.options.output), file_(context.cache / ("manifest-" + stage + ".txt")) {
}

// Call it last: a path not yet added by then is deleted if the previous list names it.
void Manifest::commit() {
    std::error_code error;
    if (fs::exists(file_, error)) {
        std::istringstream previous(readFile(file_));
        std::string line;
        while (std::getline(previous, line)) {
            if (!line.empty() && !files_.contains(line) && line.find("..") == std::string::npos) {
                fs::remove(output_ / line, error);
            }
        }
    }
    std::string text;
    for (const auto& file : files_) {
        text += file + "\n";
    }
    writeFileAtomic(file_, text);
}

} // namespace dl::bake

/*
 * Gathers the paths listed in the baker's manifests that do not exist under the assets folder,
 * then throws one error giving the total and the first few names in sorted order. It returns
 * quietly when the lists folder is absent or nothing is missing.
 */
#include "app/ContentCheck.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

namespace dl {

void checkContent(const std::filesystem::path& assets) {
    namespace fs = std::filesystem;
    const fs::path lists = assets / ".bake";
    // With an error code passed in, a folder that is not there answers false instead of throwing.
    std::error_code error;
    if (!fs::is_directory(lists, error))
        return;
    std::vector<std::string> missing;
    for (const auto& entry : fs::directory_iterator(lists, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("manifest-", 0) != 0)
            continue;
        std::ifstream in(entry.path());
        for (std::string file; std::getline(in, file);)
            if (!file.empty() && !fs::exists(assets / file, error))
                missing.push_back(file);
    }
    if (missing.empty())
        return;
    std::sort(missing.begin(), missing.end());
    // At most five names are printed: with 8 missing, five are listed and the last line says "and
    // 3 more".
    const size_t shown = std::min<size_t>(missing.size(), 5);
    std::string names;
    for (size_t i = 0; i < shown; ++i)
        names += fmt::format("\n  {}", missing[i]);
    if (missing.size() > shown)
        names += fmt::format("\n  and {} more", missing.size() - shown);
    throw ContentError(fmt::format(
        "the game's content in {} is incomplete; {} missing:{}\nBake it again with "
        "./play (or tools/bake all).",
        assets.string(), missing.size() == 1 ? "one file is" : fmt::format("{} files are", missing.size()),
        names));
}

} // namespace dl

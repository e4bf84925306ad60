/*
 * Keeps a small text file for a job, with the signature in hex on the first line and one output
 * path on each line after it; record writes this layout and upToDate reads it back, so the two
 * must change together.
 */
#include "bake/Stamps.h"

#include "bake/Files.h"

#include <sstream>

namespace dl::bake {

fs::path Stamps::fileFor(const std::string& job) const {
    // The name is hashed because a job name can hold a path, whose slashes cannot stand in a file
    // name.
    return folder_ / (hexHash(hashBytes(job)) + ".stamp");
}

bool Stamps::upToDate(const std::string& job, std::uint64_t signature) const {
    const fs::path file = fileFor(job);
    std::error_code error;
    if (!fs::exists(file, error)) {
        return false;
    }
    std::istringstream in(readFile(file));
    std::string line;
    if (!std::getline(in, line) || line != hexHash(signature)) {
        return false;
    }
    while (std::getline(in, line)) {
        if (!line.empty() && !fs::exists(line, error)) {
            return false;
        }
    }
    return true;
}

void Stamps::record(const std::string& job, std::uint64_t signature,
                    const std::vector<fs::path>& outputs) const {
    std::string text = hexHash(signature) + "\n";
    for (const auto& output : outputs) {
        text += output.string() + "\n";
    }
    writeFileAtomic(fileFor(job), text);
}

} // namespace dl::bake

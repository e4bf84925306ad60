// What one stage wrote into the output folder, kept between runs, so that a file whose source was removed or
// renamed is removed too instead of lingering where the game could still find it.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace dl::bake {

struct Context;

class Manifest {
public:
    Manifest(const Context& context, const std::string& stage);

    /// A file (path below the output folder) that this run made or kept.
    void add(const std::string& relative) { files_.insert(relative); }
    /// Removes what the last successful run made and this one did not, and records this run's files.
    void commit();

private:
    std::filesystem::path output_;
    std::filesystem::path file_;
    std::set<std::string> files_;
};

} // namespace dl::bake

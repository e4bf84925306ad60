// Runs an outside program (python3, sox, lame, ...) with a fixed argument list, no shell, and collects what
// it printed on its error stream.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace dl::bake {

struct ProcessResult {
    int exitCode = 0;
    std::string errors; ///< the program's stderr, then its stdout
};

ProcessResult runProcess(const std::vector<std::string>& argv, const std::filesystem::path& workingDir = {},
                         const std::vector<std::pair<std::string, std::string>>& extraEnv = {});

} // namespace dl::bake

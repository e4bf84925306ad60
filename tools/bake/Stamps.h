// What the last bake made from which inputs. A job whose input signature matches its stamp, and whose outputs
// all still exist, is skipped. Stamps live in the output folder, one small file a job.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dl::bake {

class Stamps {
public:
    explicit Stamps(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool upToDate(const std::string& job, std::uint64_t signature) const;
    /// Records a finished job and the files it wrote (paths relative to the output folder or absolute).
    void record(const std::string& job, std::uint64_t signature,
                const std::vector<std::filesystem::path>& outputs) const;

private:
    std::filesystem::path fileFor(const std::string& job) const;

    std::filesystem::path folder_;
};

} // namespace dl::bake

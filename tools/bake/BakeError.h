// The one error the baker raises: which source file, where in it, and why. The bake stops on the first one
// and writes nothing for the source that failed.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace dl::bake {

class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& place, const std::string& reason)
        : std::runtime_error(format(file, place, reason)), file_(file.string()), place_(place),
          reason_(reason) {}

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }
    const std::string& reason() const { return reason_; }

private:
    static std::string format(const std::filesystem::path& file, const std::string& place,
                              const std::string& reason) {
        return file.string() + (place.empty() ? "" : ": " + place) + ": " + reason;
    }

    std::string file_;
    std::string place_;
    std::string reason_;
};

} // namespace dl::bake

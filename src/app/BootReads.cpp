/*
 * Launches both reads at once, each holding its own copy of the data folder's path.
 */
#include "app/BootReads.h"

namespace dl {

BootReads BootReads::start(const std::filesystem::path& assets) {
    const auto folder = assets / "data";
    return {std::async(std::launch::async, [folder] { return std::make_unique<DataManager>(folder); }),
            std::async(std::launch::async, BattleTables::load, folder)};
}

} // namespace dl

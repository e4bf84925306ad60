#pragma once
// The boot's two largest reads, the configuration tables and the battle's tables, started on worker threads
// by the host before it opens the window, so that the reading overlaps the window's making. The game takes
// each where it would otherwise have read it; a broken file throws there, as if it had been read in place.
#include "battle/BattleTables.h"
#include "data/DataManager.h"

#include <filesystem>
#include <future>
#include <memory>

namespace dl {

struct BootReads {
    std::future<std::unique_ptr<DataManager>> data;
    std::future<BattleTables> battleTables;

    /// Starts both reads from the baked content folder `assets`.
    static BootReads start(const std::filesystem::path& assets);
};

} // namespace dl

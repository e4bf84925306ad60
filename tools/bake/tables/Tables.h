#pragma once
// Expands the compact table sources (shared lists, base rows, slot patterns, repeats) into the flat tables
// the game loads, checks them against each other, and writes one JSON object per table into the data folder.
// Any fault throws std::runtime_error reading "table: record: field: reason".
#include <filesystem>

namespace bake {

void bakeTables(const std::filesystem::path& tablesDir, const std::filesystem::path& outDataDir);

} // namespace bake

// File helpers for the baker: whole-file reads, writes that land complete or not at all (temp and rename),
// content hashes for stamps, sorted directory walks, and JSON that reports file, line and column on error.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dl::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);

/// Writes through a temporary file beside the target and renames it into place. Leaves the target untouched
/// when its bytes are already the same, so that an unchanged bake keeps file times.
void writeFileAtomic(const fs::path& path, std::string_view bytes);
void copyFileAtomic(const fs::path& from, const fs::path& to);

/// Every regular file below `root` whose name ends in `suffix`, sorted by path.
std::vector<fs::path> listFiles(const fs::path& root, std::string_view suffix = "");

/// Path of `path` below `root` with forward slashes.
std::string relativeName(const fs::path& path, const fs::path& root);

bool endsWith(std::string_view text, std::string_view suffix);
bool startsWith(std::string_view text, std::string_view prefix);

/// 64-bit FNV-1a, chained through `seed`.
std::uint64_t hashBytes(std::string_view bytes, std::uint64_t seed = 14695981039346656037ull);
std::uint64_t hashFile(const fs::path& path, std::uint64_t seed = 14695981039346656037ull);
std::string hexHash(std::uint64_t hash);

/// Parses a JSON file; a syntax error becomes a BakeError naming the file, line and column.
nlohmann::json readJson(const fs::path& path);
/// Sorted keys, two-space indent, a newline at the end: the same value always gives the same bytes.
std::string dumpJson(const nlohmann::json& value);
/// Sorted keys; objects down to `depth` levels get a line a member, anything deeper is one compact line.
std::string dumpJsonLines(const nlohmann::json& value, int depth = 1);

} // namespace dl::bake

/*
 * Reads, writes, lists and hashes files for the bake stages, and turns JSON into text and back.
 * Failures to read, write or parse content are raised as BakeError with the path. Stable results
 * run through it all: unchanged bytes are not rewritten, listings are sorted, and hashes chain
 * through a seed, so callers can fold many files into one signature.
 */
#include "bake/Files.h"

#include "bake/BakeError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace dl::bake {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw BakeError(path, "", "cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFileAtomic(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // Sizes are compared first, so the old file is read only when it could be equal.
    if (fs::exists(path, error) && fs::file_size(path, error) == bytes.size() && readFile(path) == bytes) {
        return;
    }
    fs::create_directories(path.parent_path());
    static std::atomic<unsigned> counter{0};
    fs::path temp = path;
    // Process id and counter keep parallel jobs and separate processes from sharing a temporary
    // file. It lies in the target's folder because a rename can't cross file systems.
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, since buffered bytes may fail to reach the disk only at this
        // point.
        out.close();
        if (!out) {
            fs::remove(temp, error);
            throw BakeError(path, "", "cannot be written");
        }
    }
    fs::rename(temp, path);
}

void copyFileAtomic(const fs::path& from, const fs::path& to) {
    writeFileAtomic(to, readFile(from));
}

std::vector<fs::path> listFiles(const fs::path& root, std::string_view suffix) {
    std::vector<fs::path> files;
    // A missing folder counts as empty, so optional source folders need no check by the caller.
    if (!fs::is_directory(root)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && endsWith(entry.path().filename().string(), suffix)) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; without the sort, chained signatures could change between
    // runs.
    std::sort(files.begin(), files.end());
    return files;
}

std::string relativeName(const fs::path& path, const fs::path& root) {
    return path.lexically_relative(root).generic_string();
}

bool endsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::uint64_t hashBytes(std::string_view bytes, std::uint64_t seed) {
    std::uint64_t hash = seed;
    for (unsigned char c : bytes) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    // Mix the length in so that "ab" + "c" and "a" + "bc" differ when chained.
    return (hash ^ bytes.size()) * 1099511628211ull;
}

std::uint64_t hashFile(const fs::path& path, std::uint64_t seed) {
    // The path is hashed ahead of the content, so renaming a file changes the signature too.
    return hashBytes(readFile(path), hashBytes(path.generic_string(), seed));
}

std::string hexHash(std::uint64_t hash) {
    static const char* digits = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the right, four bits at a time: 0x1f gives fourteen zeros and then "1f".
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        text[static_cast<size_t>(i)] = digits[hash & 15];
    }
    return text;
}

nlohmann::json readJson(const fs::path& path) {
    const std::string text = readFile(path);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        size_t line = 1;
        size_t column = 1;
        const size_t end = std::min<size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string reason = error.what();
        // Cuts the library's prefix with its own position, as the place is reported separately.
        if (auto at = reason.find("syntax error"); at != std::string::npos) {
            reason = reason.substr(at);
        }
        throw BakeError(path, "line " + std::to_string(line) + ", column " + std::to_string(column), reason);
    }
}

std::string dumpJson(const nlohmann::json& value) {
    return value.dump(2) + "\n";
}

namespace {

// Recurses one level per nested object; arrays, plain values, empty objects and whatever lies at
// depth 0 go out compact. With depth 1, {"a":{"b":1}} puts "a" on its own line, followed by
// {"b":1} in one piece.
void dumpLines(const nlohmann::json& value, int depth, const std::string& indent, std::string& text) {
    if (depth == 0 || !value.is_object() || value.empty()) {
        text += value.dump();
        return;
    }
    text += "{\n";
    size_t index = 0;
    for (const auto& [key, member] : value.items()) {
        // Dumping the key as a JSON string adds the quotes and escapes.
        text += indent + "  " + nlohmann::json(key).dump() + ": ";
        dumpLines(member, depth - 1, indent + "  ", text);
        text += ++index < value.size() ? ",\n" : "\n";
    }
    text += indent + "}";
}

} // namespace

std::string dumpJsonLines(const nlohmann::json& value, int depth) {
    std::string text;
    dumpLines(value, depth, "", text);
    return text + "\n";
}

} // namespace dl::bake

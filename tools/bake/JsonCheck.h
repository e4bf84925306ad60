// A place in a JSON source (file plus field path like `root.children[2].normal`) with checked reads. Every
// failed check throws a BakeError naming the file and the field.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dl::bake {

struct Context;

class JsonPlace {
public:
    JsonPlace(std::filesystem::path file, const nlohmann::json& value, std::string path = {})
        : file_(std::move(file)), value_(&value), path_(std::move(path)) {}

    const nlohmann::json& value() const { return *value_; }
    const std::string& path() const { return path_; }
    const std::filesystem::path& file() const { return file_; }

    [[noreturn]] void fail(const std::string& reason) const;

    bool has(std::string_view key) const { return value_->is_object() && value_->contains(key); }
    /// The member `key`, which must be there.
    JsonPlace at(std::string_view key) const;
    JsonPlace required(std::string_view key) const { return at(key); }
    JsonPlace at(size_t index) const;

    /// Fails on any member not in `keys` (catches misspelt fields); fails too when this is no object.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    std::string string() const;
    double number() const;
    int integer() const;
    bool boolean() const;
    /// A string that names a baked picture.
    std::string picture(const Context& context) const;

private:
    std::filesystem::path file_;
    const nlohmann::json* value_;
    std::string path_;
};

} // namespace dl::bake

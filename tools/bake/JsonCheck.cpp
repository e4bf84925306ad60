/*
 * Walks a parsed JSON document and turns a wrong type, a missing member or an unknown field into a
 * BakeError. Each step down with at returns a new place with a longer path and a pointer into the
 * same document, so that document must outlive the places made from it.
 */
#include "bake/JsonCheck.h"

#include "bake/BakeError.h"
#include "bake/Context.h"

#include <algorithm>

namespace dl::bake {

void JsonPlace::fail(const std::string& reason) const {
    throw BakeError(file_, path_, reason);
}

JsonPlace JsonPlace::at(std::string_view key) const {
    if (!value_->is_object()) {
        fail("expected an object");
    }
    // "root" and "normal" give "root.normal"; at the top, where the path is empty, there is no
    // leading dot.
    const std::string childPath = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    const auto it = value_->find(key);
    if (it == value_->end()) {
        throw BakeError(file_, childPath, "missing");
    }
    return JsonPlace(file_, *it, childPath);
}

JsonPlace JsonPlace::at(size_t index) const {
    const std::string childPath = path_ + "[" + std::to_string(index) + "]";
    if (!value_->is_array() || index >= value_->size()) {
        throw BakeError(file_, childPath, "missing");
    }
    return JsonPlace(file_, (*value_)[index], childPath);
}

void JsonPlace::allowOnly(std::initializer_list<std::string_view> keys) const {
    if (!value_->is_object()) {
        fail("expected an object");
    }
    for (const auto& [key, member] : value_->items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            // Stepping into the member first makes the error name the unknown field, not its
            // parent.
            at(key).fail("unknown field");
        }
    }
}

std::string JsonPlace::string() const {
    if (!value_->is_string()) {
        fail("expected a string");
    }
    return value_->get<std::string>();
}

double JsonPlace::number() const {
    if (!value_->is_number()) {
        fail("expected a number");
    }
    return value_->get<double>();
}

int JsonPlace::integer() const {
    // A value written as 3.0 is stored as a float and is refused here, though number() takes it.
    if (!value_->is_number_integer()) {
        fail("expected a whole number");
    }
    return value_->get<int>();
}

bool JsonPlace::boolean() const {
    if (!value_->is_boolean()) {
        fail("expected true or false");
    }
    return value_->get<bool>();
}

std::string JsonPlace::picture(const Context& context) const {
    const std::string name = string();
    if (!context.pictures.contains(name)) {
        fail("no picture \"" + name + "\"");
    }
    return name;
}

} // namespace dl::bake

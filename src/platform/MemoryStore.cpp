/*
 * Keeps the entries in one map of tagged values that lives as long as the object. Each setter
 * replaces the whole entry, kind included, and each getter goes through find() and answers only
 * when the stored kind is its own.
 */
#include "platform/SaveStore.h"

namespace dl {

// The pointer reaches into values_, so it is good only until that key is removed.
const MemoryStore::Value* MemoryStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<bool> MemoryStore::getBool(std::string_view key) const {
    const Value* v = find(key);
    // Kinds are not converted: after setInt("a", 1), getBool("a") answers nothing, just as for a
    // key that was never set.
    if (!v || v->kind != Value::Kind::Bool)
        return std::nullopt;
    return v->number != 0;
}

std::optional<std::int64_t> MemoryStore::getInt(std::string_view key) const {
    const Value* v = find(key);
    if (!v || v->kind != Value::Kind::Int)
        return std::nullopt;
    return v->number;
}

std::optional<std::string> MemoryStore::getText(std::string_view key) const {
    const Value* v = find(key);
    if (!v || v->kind != Value::Kind::Text)
        return std::nullopt;
    return v->text;
}

void MemoryStore::setBool(std::string_view key, bool value) {
    values_.insert_or_assign(std::string(key), Value{Value::Kind::Bool, value ? 1 : 0, {}});
}

void MemoryStore::setInt(std::string_view key, std::int64_t value) {
    values_.insert_or_assign(std::string(key), Value{Value::Kind::Int, value, {}});
}

void MemoryStore::setText(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value{Value::Kind::Text, 0, std::string(value)});
}

void MemoryStore::remove(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end())
        values_.erase(it);
}

} // namespace dl

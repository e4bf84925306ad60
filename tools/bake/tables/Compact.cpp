/*
 * Expands compact table sources into plain JSON. Shared lists and "$with" are resolved
 * recursively, then each record is laid over "$base" or over the expanded record it copies. Shared
 * lists are kept unresolved and expanded at each use, so one list may refer to another. The free
 * helpers unpack run texts, order keys and raise errors in one format.
 */
#include "bake/tables/Compact.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace bake {

void fail(const std::string& table, const std::string& record, const std::string& field,
          const std::string& reason) {
    std::string message = table;
    for (const std::string* part : {&record, &field})
        if (!part->empty())
            message += ": " + *part;
    throw std::runtime_error(message + ": " + reason);
}

// Keeps a reference to the document, which must outlive the expander; only the shared lists are
// copied.
Expander::Expander(std::string table, const json& doc) : table_(std::move(table)), doc_(doc) {
    lists_ = doc.contains("$lists") ? doc["$lists"] : json::object();
}

json Expander::resolve(const json& value, const std::string& record, const std::string& field) const {
    return resolveAt(value, record, field, 0);
}

json Expander::resolveAt(const json& value, const std::string& record, const std::string& field,
                         int depth) const {
    // Depth grows only when an "@name" or a "$with" is followed, so plainly nested data does not
    // count towards the limit.
    if (depth > 32)
        fail(table_, record, field, "shared lists refer to each other in a circle");
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // A lone "@" is ordinary text and passes through.
        if (text.size() < 2 || text[0] != '@')
            return value;
        auto it = lists_.find(text.substr(1));
        if (it == lists_.end())
            fail(table_, record, field, "names no shared list " + text);
        return resolveAt(*it, record, field, depth + 1);
    }
    if (value.is_array()) {
        json out = json::array();
        for (const json& item : value)
            out.push_back(resolveAt(item, record, field, depth));
        return out;
    }
    if (value.is_object()) {
        json out = json::object();
        // The "$with" value goes in first so that the object's own fields win: {"$with": "@a",
        // "x": 2} with a = {"x": 1, "y": 3} gives x 2 and y 3.
        if (auto with = value.find("$with"); with != value.end()) {
            out = resolveAt(*with, record, field, depth + 1);
            if (!out.is_object())
                fail(table_, record, field, "\"$with\" names no record");
        }
        for (auto it = value.begin(); it != value.end(); ++it)
            if (it.key() != "$with")
                out[it.key()] = resolveAt(it.value(), record, field.empty() ? it.key() : field, depth);
        return out;
    }
    return value;
}

// Replaces whole fields: a nested object in `top` is not merged with the one below it.
json layered(json under, const json& top) {
    for (auto it = top.begin(); it != top.end(); ++it)
        under[it.key()] = it.value();
    return under;
}

// Finished records are remembered in `done`, so a record copied several times is expanded once. An
// entry is stored only after its own "$like" chain is complete; a circle therefore never finds one
// and runs into the depth limit.
json Expander::expandRecord(const std::string& id, std::map<std::string, json>& done, int depth) const {
    if (auto it = done.find(id); it != done.end())
        return it->second;
    if (depth > 16)
        fail(table_, id, "$like", "records copy each other in a circle");
    const json& all = doc_["$records"];
    auto raw = all.find(id);
    if (raw == all.end())
        fail(table_, id, "", "no such record");
    json own = resolve(*raw, id);
    json start = doc_.contains("$base") ? resolve(doc_["$base"], id) : json::object();
    if (auto like = own.find("$like"); like != own.end()) {
        // Accepts both 12 and "12", since the dump of a number is its digits.
        std::string other = like->is_string() ? like->get<std::string>() : like->dump();
        if (!all.contains(other))
            fail(table_, id, "$like", "names no record " + other);
        // Replaces the "$base" start, as the copied record already contains those fields.
        start = expandRecord(other, done, depth + 1);
        own.erase("$like");
    }
    json out = layered(start, own);
    // Set after layering, because `start` may carry the id of the copied record.
    out["id"] = std::stoi(id);
    done[id] = out;
    return out;
}

json Expander::records() const {
    json out = json::object();
    if (!doc_.contains("$records"))
        return out;
    std::map<std::string, json> done;
    for (const std::string& id : orderedKeys(doc_["$records"])) {
        // Checked before expansion, which turns the key into a number.
        if (id.empty() || !std::all_of(id.begin(), id.end(), ::isdigit))
            fail(table_, id, "id", "is not a whole number");
        out[id] = expandRecord(id, done, 0);
    }
    return out;
}

json Expander::modules() const {
    json out = json::object();
    if (!doc_.contains("$modules"))
        return out;
    for (auto it = doc_["$modules"].begin(); it != doc_["$modules"].end(); ++it)
        out[it.key()] = resolve(it.value(), it.key());
    return out;
}

std::vector<json> runs(const std::string& text, const std::string& table, const std::string& record,
                       const std::string& field) {
    std::vector<json> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        // "9x6" is the value 9 six times; a token without an x counts once, and a count of zero or
        // less adds nothing.
        std::size_t x = token.find('x');
        std::string value = token.substr(0, x);
        int count = 1;
        if (x != std::string::npos) {
            try {
                count = std::stoi(token.substr(x + 1));
            } catch (const std::exception&) {
                fail(table, record, field, "bad run \"" + token + "\"");
            }
        }
        json v;
        // Values with a slash or colon stay text. Others are tried as JSON, so 8 becomes a number,
        // while a bare word fails to parse and stays text.
        if (value.find('/') == std::string::npos && value.find(':') == std::string::npos) {
            try {
                v = json::parse(value);
            } catch (const std::exception&) {
                v = value;
            }
        } else {
            v = value;
        }
        for (int i = 0; i < count; ++i)
            out.push_back(v);
    }
    return out;
}

std::vector<std::string> orderedKeys(const json& table) {
    std::vector<std::string> keys;
    for (auto it = table.begin(); it != table.end(); ++it)
        keys.push_back(it.key());
    auto numeric = [](const std::string& k) {
        return !k.empty() && std::all_of(k.begin(), k.end(), ::isdigit);
    };
    // Puts all-digit keys before the others and compares them as numbers, so "9" comes before
    // "10".
    std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
        if (numeric(a) && numeric(b))
            return std::stoll(a) < std::stoll(b);
        if (numeric(a) != numeric(b))
            return numeric(a);
        return a < b;
    });
    return keys;
}

} // namespace bake

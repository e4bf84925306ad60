#include "bake/References.h"

#include "bake/BakeError.h"
#include "bake/Files.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <map>

namespace dl::bake {

namespace {

using nlohmann::json;

struct Reference {
    fs::path file;
    std::string place;
};

void collect(const json& value, const fs::path& file, const std::string& place,
             std::map<std::string, Reference>& sounds) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (endsWith(text, ".mp3") || endsWith(text, ".wav")) {
            sounds.try_emplace(text, Reference{file, place});
        }
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            collect(member, file, place.empty() ? key : place + "." + key, sounds);
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) {
            collect(value[i], file, place + "[" + std::to_string(i) + "]", sounds);
        }
    }
}

} // namespace

void checkTableSounds(const Context& context, bool strict) {
    std::map<std::string, Reference> named;
    for (const auto& file : listFiles(context.out("data"), ".json")) {
        collect(readJson(file), file, "", named);
    }
    std::vector<std::pair<std::string, Reference>> missing;
    for (const auto& [sound, where] : named) {
        if (!context.sounds.contains("sounds/" + sound)) {
            missing.emplace_back(sound, where);
        }
    }
    if (missing.empty()) {
        return;
    }
    if (strict) {
        const auto& [sound, where] = missing.front();
        throw BakeError(where.file, where.place, "no sound \"sounds/" + sound + "\" is baked");
    }
    std::cerr << "bake: warning: " << missing.size() << " sounds named by the tables are not made yet:";
    for (size_t i = 0; i < missing.size(); ++i) {
        std::cerr << (i % 6 == 0 ? "\n    " : " ") << missing[i].first;
    }
    std::cerr << "\n";
}

} // namespace dl::bake

/*
 * Reads the baked tables back from the output folder, gathers the sound names and undrawable
 * characters in their texts, and reports them. It relies on the fonts and sounds already entered
 * in the context, so it has to run after the stages that fill them and after the tables are
 * written.
 */
#include "bake/References.h"

#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/FontFace.h"
#include "bake/Fonts.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <map>

namespace dl::bake {

namespace {

using nlohmann::json;

struct Reference {
    fs::path file;
    std::string place;
};

struct Found {
    std::map<std::string, Reference> sounds;     ///< by sound name
    std::map<char32_t, Reference> missingGlyphs; ///< characters the fallback face lacks
};

// Walks the value recursively and builds the place as it goes, such as "items[0].name". Only
// values are checked, not keys. A sound or character met again keeps its first place, so each is
// reported once.
void collect(const json& value, const fs::path& file, const std::string& place, const FontFace& face,
             Found& found) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (endsWith(text, ".mp3") || endsWith(text, ".wav")) {
            found.sounds.try_emplace(text, Reference{file, place});
        }
        for (char32_t c : decodeUtf8(text)) {
            // Control characters such as line breaks are not drawn, so the face need not have
            // them.
            if (c >= 0x20 && !face.has(c)) {
                found.missingGlyphs.try_emplace(c, Reference{file, place});
            }
        }
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            collect(member, file, place.empty() ? key : place + "." + key, face, found);
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) {
            collect(value[i], file, place + "[" + std::to_string(i) + "]", face, found);
        }
    }
}

// In strict mode only the first fault is named, first by sound name or character code and not by
// file. Warnings list them all, six to a line.
void report(const std::vector<std::pair<std::string, Reference>>& faults, const std::string& what,
            const std::string& one, bool strict) {
    if (faults.empty()) {
        return;
    }
    if (strict) {
        throw BakeError(faults.front().second.file, faults.front().second.place,
                        faults.front().first + " " + one);
    }
    std::cerr << "bake: warning: " << faults.size() << " " << what << ":";
    for (size_t i = 0; i < faults.size(); ++i) {
        std::cerr << (i % 6 == 0 ? "\n    " : " ") << faults[i].first;
    }
    std::cerr << "\n";
}

} // namespace

void checkTableReferences(const Context& context, bool strict) {
    Found found;
    const FontFace& fallback = *context.faces.at(kFallbackFace);
    for (const auto& file : listFiles(context.out("data"), ".json")) {
        collect(readJson(file), file, "", fallback, found);
    }
    std::vector<std::pair<std::string, Reference>> sounds, glyphs;
    for (const auto& [sound, where] : found.sounds) {
        // Tables leave out the folder: "hit.mp3" is looked up as "sounds/hit.mp3".
        if (!context.sounds.contains("sounds/" + sound)) {
            sounds.emplace_back(sound, where);
        }
    }
    for (const auto& [c, where] : found.missingGlyphs) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        glyphs.emplace_back(encodeUtf8(c) + " (" + code + ")", where);
    }
    // Sounds go first, so in strict mode a missing sound hides missing characters until it is
    // made.
    report(sounds, "sounds named by the tables are not made yet", "is named but no recipe makes it", strict);
    report(glyphs, "characters in the tables are in neither font face", "is in neither font face", strict);
}

} // namespace dl::bake

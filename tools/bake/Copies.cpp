/*
 * Bakes the sources that need no conversion: each is read, checked where a check exists, and
 * written unchanged under the path its kind has in the output. Particle files go through both
 * parseXml and checkParticle, maps through parseXml alone, and shaders through neither. Names
 * written are collected in a manifest that is committed only after the last file, so a BakeError
 * on the way skips the commit while files already written stay.
 */
#include "bake/Copies.h"

#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/Manifest.h"

#include "engine/particle/ParticleConfig.h"

#include <pugixml.hpp>

#include <algorithm>

namespace dl::bake {

namespace {

pugi::xml_document parseXml(const fs::path& file, const std::string& text) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        const auto end =
            text.begin() + std::min<std::ptrdiff_t>(parsed.offset, static_cast<std::ptrdiff_t>(text.size()));
        const auto line = 1 + std::count(text.begin(), end, '\n');
        throw BakeError(file, "line " + std::to_string(line),
                        std::string("not well-formed XML: ") + parsed.description());
    }
    return doc;
}

// A particle file must read as the engine reads it and name a picture that exists; a missing one would draw
// nothing.
void checkParticle(const Context& context, const fs::path& file, const std::string& text) {
    ParticleConfig config;
    try {
        // Rethrown as a BakeError so that the message carries the file and place like other bake
        // failures.
        config = parseParticleConfig(text, file.string());
    } catch (const std::runtime_error& e) {
        throw BakeError(file, "particle", e.what());
    }
    if (!context.pictures.contains(config.picture)) {
        throw BakeError(file, "picture", "no picture \"" + config.picture + "\"");
    }
}

} // namespace

void bakeCopies(Context& context) {
    Manifest manifest(context, "copies");
    const auto write = [&](const std::string& name, const std::string& text) {
        writeFileAtomic(context.out(name), text);
        manifest.add(name);
    };
    for (const auto& file : listFiles(context.src("particles"), ".plist")) {
        const std::string text = readFile(file);
        // The document is dropped; the call is made for its throw on malformed XML.
        parseXml(file, text);
        checkParticle(context, file, text);
        // A few effects live beside the armatures they dress ("CUI/Armature/..."): those keep their path.
        const std::string name = relativeName(file, context.src("particles"));
        // "rain.plist" becomes "Particles/rain.plist", while "CUI/Armature/rain.plist" is kept as
        // it is.
        write(name.starts_with("CUI/") ? name : "Particles/" + name, text);
    }
    for (const auto& file : listFiles(context.src("shaders"))) {
        write("scripts/opengl/shader/" + relativeName(file, context.src("shaders")), readFile(file));
    }
    for (const auto& file : listFiles(context.src("maps"), ".tmx")) {
        const std::string text = readFile(file);
        parseXml(file, text);
        write("CUI/sence/" + relativeName(file, context.src("maps")), text);
    }
    manifest.commit();
}

} // namespace dl::bake

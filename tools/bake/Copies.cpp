#include "bake/Copies.h"

#include "bake/BakeError.h"
#include "bake/Files.h"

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

// A particle file names its texture as a picture; a missing one would draw nothing.
void checkParticleTexture(const Context& context, const fs::path& file, const pugi::xml_document& doc) {
    for (const auto& key : doc.select_nodes("//dict/key[text()='textureFileName']")) {
        const auto value = key.node().next_sibling("string");
        const std::string picture = value.text().as_string();
        if (!picture.empty() && !context.pictures.contains(picture)) {
            throw BakeError(file, "textureFileName", "no picture \"" + picture + "\"");
        }
    }
}

} // namespace

void bakeCopies(Context& context) {
    for (const auto& file : listFiles(context.src("particles"), ".plist")) {
        const std::string text = readFile(file);
        checkParticleTexture(context, file, parseXml(file, text));
        writeFileAtomic(context.out("Particles/" + relativeName(file, context.src("particles"))), text);
    }
    for (const auto& file : listFiles(context.src("shaders"))) {
        copyFileAtomic(file,
                       context.out("scripts/opengl/shader/" + relativeName(file, context.src("shaders"))));
    }
    for (const auto& file : listFiles(context.src("maps"), ".tmx")) {
        const std::string text = readFile(file);
        parseXml(file, text);
        writeFileAtomic(context.out("CUI/sence/" + relativeName(file, context.src("maps"))), text);
    }
}

} // namespace dl::bake

/*
 * Draws contact sheets of baked output as a single PNG, for looking over a folder of pictures or
 * the movements of a rig. writeSheet picks the kind, and pictureSheet or rigSheet then builds SVG
 * text cell by cell, asking PictureDefs for each picture so that its data is embedded once however
 * often it is drawn. The definitions are complete only when the last cell is done, so they are
 * joined to the body at the very end and passed to render. Everything is read from an earlier
 * bake's output and cache, and nothing is baked here.
 */
#include "bake/Sheet.h"

#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/Pictures.h"
#include "bake/Posing.h"
#include "bake/SvgRender.h"

#include "engine/armature/ArmatureData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

namespace dl::bake {

namespace {

using nlohmann::json;

// Sizes are in sheet pixels. Each cell is a square of kCell with a strip of kLabel under it for
// text, so rows are 190 apart.
constexpr int kCell = 160;
constexpr int kLabel = 30;
constexpr int kColumns = 8;
// Evenly spaced frames per movement; frames that carry events are added to these.
constexpr int kFramesPerStrip = 10;
constexpr const char* kBackground = "#3b3540";

// Takes three bytes at a time as 24 bits and writes them as four 6-bit letters. The casts to
// unsigned char matter, since a negative char would spread its sign bits over its neighbours.
std::string base64(const std::string& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int k = 18; k >= 0; k -= 6) {
            out += table[(n >> k) & 63];
        }
    }
    // One or two bytes are left over and are padded with "=" to four letters: the single byte "M"
    // gives "TQ==".
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// For text placed inside SVG elements. Going through the input once keeps the "&" of an entity
// just written from being escaped again.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The pictures used by a sheet, each embedded once and drawn by reference.
class PictureDefs {
public:
    explicit PictureDefs(const Context& context) : pictures_(context) {}

    /// The id of the picture's definition, and its untrimmed size.
    std::pair<std::string, Image*> use(const std::string& name) {
        auto it = images_.find(name);
        if (it == images_.end()) {
            // Pictures live in a std::map, whose entries stay put as others are added, so the
            // pointers handed out remain valid as long as this object does.
            it = images_.emplace(name, pictures_.get(name)).first;
            // Numbered by how many ids exist so far: p0, p1 and so on. The file name itself is
            // never used as an id.
            const std::string id = fmt::format("p{}", ids_.size());
            ids_[name] = id;
            defs_ += fmt::format(R"(<image id="{}" width="{}" height="{}" href="data:image/png;base64,{}"/>)",
                                 id, it->second.width, it->second.height, base64(encodePng(it->second)));
        }
        return {ids_[name], &it->second};
    }
    const std::string& defs() const { return defs_; }

private:
    BakedPictures pictures_;
    std::map<std::string, Image> images_;
    std::map<std::string, std::string> ids_;
    std::string defs_;
};

// SvgDocument is given a file, so the text goes through a temporary one. Its name comes from a
// hash of the sheet's path, which keeps sheets with different paths apart.
void render(const std::string& svg, const fs::path& sheet) {
    const fs::path temp =
        fs::temp_directory_path() / ("dl-sheet-" + hexHash(hashBytes(sheet.string())) + ".svg");
    writeFileAtomic(temp, svg);
    const Image image = SvgDocument(temp).render();
    fs::remove(temp);
    writeFileAtomic(sheet, encodePng(image));
}

void pictureSheet(const Context& context, std::string folder, const fs::path& sheet) {
    // The folder may be given as a path into the output or relative to it, with or without a
    // closing slash. With output "out", both "out/mobs/" and "mobs" become "mobs".
    const std::string outPrefix = context.options.output.generic_string() + "/";
    if (folder.starts_with(outPrefix)) {
        folder = folder.substr(outPrefix.size());
    }
    while (folder.ends_with("/")) {
        folder.pop_back();
    }
    const json index = readJson(context.out("pictures.json"));
    std::vector<std::string> names;
    for (const auto& [name, entry] : index["pictures"].items()) {
        // Comparing with the slash added keeps "mob" from also matching "mobs/". An empty folder
        // takes every picture, and names come out sorted because the json type sorts its members.
        if (folder.empty() || name.starts_with(folder + "/")) {
            names.push_back(name);
        }
    }
    if (names.empty()) {
        throw BakeError(folder, "", "no baked pictures in this folder");
    }
    PictureDefs defs(context);
    std::string body;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto [id, image] = defs.use(names[i]);
        // Fills rows from the left: picture 10 is in column 2 of row 1, at x 320 and y 190.
        const int x = static_cast<int>(i % kColumns) * kCell;
        const int y = static_cast<int>(i / kColumns) * (kCell + kLabel);
        // Shrinks to fit but never enlarges, leaving six pixels on each side. A picture 296 wide
        // is drawn at 0.5, one of 50 by 30 at full size.
        const double fit = std::min(1.0, (kCell - 12.0) / std::max(image->width, image->height));
        const double w = image->width * fit, h = image->height * fit;
        body += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#4a4450"/>)", x + 3, y + 3,
                            kCell - 6, kCell - 6);
        // The raw string needs its own delimiter, because the closing bracket and quote after
        // scale would otherwise end it.
        body += fmt::format(R"~(<use href="#{}" transform="translate({:.1f} {:.1f}) scale({:.4f})"/>)~", id,
                            x + (kCell - w) / 2, y + (kCell - h) / 2, fit);
        const std::string shortName = names[i].substr(folder.empty() ? 0 : folder.size() + 1);
        body += fmt::format(R"(<text x="{}" y="{}" font-size="11" fill="#f0e8dc" text-anchor="middle" )"
                            R"(font-family="sans-serif">{}</text>)",
                            x + kCell / 2, y + kCell + 11, escape(shortName));
        body += fmt::format(R"(<text x="{}" y="{}" font-size="10" fill="#b0a8b8" text-anchor="middle" )"
                            R"(font-family="sans-serif">{} x {}</text>)",
                            x + kCell / 2, y + kCell + 24, image->width, image->height);
    }
    // Rounds up, so nine pictures take two rows. The sheet is only as wide as its fullest row:
    // three pictures make it 480 wide.
    const int rows = static_cast<int>((names.size() + kColumns - 1) / kColumns);
    const int width = static_cast<int>(std::min<size_t>(names.size(), kColumns)) * kCell;
    const int height = rows * (kCell + kLabel);
    render(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><rect width="100%" )"
                       R"(height="100%" fill="{}"/><defs>{}</defs>{}</svg>)",
                       width, height, kBackground, defs.defs(), body),
           sheet);
}

// Accepts a baked armature file, a rig source or a bare armature name. A source is read only for
// its "name", with the file's stem used if it gives none; the armature itself always comes from
// the baked output.
fs::path findArmature(const Context& context, const std::string& what) {
    if (what.ends_with(".ExportJson") && fs::exists(what)) {
        return what;
    }
    std::string name = what;
    if (what.ends_with(".json") && fs::exists(what)) {
        const json rig = readJson(what);
        name = rig.value("name", fs::path(what).stem().string());
    }
    const fs::path baked = context.out("CUI/Armature/" + name + ".ExportJson");
    if (!fs::exists(baked)) {
        throw BakeError(what, "", "no baked armature " + baked.string());
    }
    return baked;
}

// glm stores columns first, and SVG lists its six numbers in that same order, so the entries go
// out column by column with the translation last.
std::string matrix(const glm::mat3& m) {
    return fmt::format("matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})", m[0][0], m[0][1], m[1][0],
                       m[1][1], m[2][0], m[2][1]);
}

// Draws the armature posed at `frame` of `movement` into a cell whose origin (the armature's) is `origin`.
std::string posed(const ArmatureData& armature, const MovementData* movement, double frame, PictureDefs& defs,
                  glm::vec2 origin, double scale) {
    // y up in the armature, y down in the sheet.
    const glm::mat3 cell(glm::vec3(scale, 0, 0), glm::vec3(0, -scale, 0), glm::vec3(origin, 1));
    std::string out;
    // Parts are written in the order poseParts returns them, and SVG paints later elements over
    // earlier ones, so that order decides what is in front.
    for (const auto& part : poseParts(armature, movement, frame, [&](const std::string& picture) {
             const Image* image = defs.use(picture).second;
             return glm::vec2(image->width, image->height);
         })) {
        out += fmt::format(R"(<use href="#{}" transform="{}" opacity="{:.2f}"/>)",
                           defs.use(part.picture).first, matrix(cell * part.transform), part.opacity);
    }
    return out;
}

// The body polygon (green) and head circle (red) of hit shape entry `index`, drawn in a cell.
std::string shapeOverlay(const json& bodies, const json& heads, int index, glm::vec2 origin, double scale) {
    std::string out;
    const auto at = [&](double x, double y) {
        return fmt::format("{:.1f},{:.1f}", origin.x + x * scale, origin.y - y * scale);
    };
    // An index outside the table draws nothing, and the two tables are tested apart because they
    // may differ in length. The sign is tested before the cast, which would turn -1 into a huge
    // number.
    if (index >= 0 && static_cast<size_t>(index) < bodies.size()) {
        std::string points;
        for (const auto& p : bodies[static_cast<size_t>(index)]) {
            points += at(p[0], p[1]) + " ";
        }
        out += fmt::format(R"(<polygon points="{}" fill="#40ff60" fill-opacity="0.15" stroke="#60ff80" )"
                           R"(stroke-width="1.2"/>)",
                           points);
    }
    if (index >= 0 && static_cast<size_t>(index) < heads.size()) {
        const auto& head = heads[static_cast<size_t>(index)];
        out +=
            fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="none" stroke="#ff4050" )"
                        R"(stroke-width="1.5"/>)",
                        origin.x + head[0][0].get<double>() * scale,
                        origin.y - head[0][1].get<double>() * scale, std::abs(head[1].get<double>()) * scale);
    }
    return out;
}

void rigSheet(const Context& context, const std::string& what, const fs::path& sheet) {
    const fs::path file = findArmature(context, what);
    const ArmatureData armature = parseArmature(readFile(file), file.string());
    PictureDefs defs(context);

    // Fit the setup pose's drawn parts into a cell, leaving room for the movements to reach out.
    const auto [low, high] = partBounds(poseParts(armature, nullptr, 0, [&](const std::string& picture) {
        const Image* image = defs.use(picture).second;
        return glm::vec2(image->width, image->height);
    }));
    // At least one unit each way, so an armature with no extent does not divide by zero. A span of
    // 200 by 320 gives 128 / 320, a scale of 0.4; small rigs are not enlarged.
    const glm::vec2 span = glm::max(high - low, glm::vec2(1));
    const double scale = std::min(1.0, kCell * 0.8 / std::max(span.x, span.y));
    const glm::vec2 centre = (low + high) * 0.5f;
    // Traced hit shapes, if the rig has them: entry k belongs to the frames of event "k".
    json bodies = json::array(), heads = json::array();
    if (const fs::path shapes = context.cache / "shapes" / (armature.name + ".json"); fs::exists(shapes)) {
        const json traced = readJson(shapes);
        for (const auto& [table, entries] : traced.items()) {
            // The file says which table is which only by shape: a head entry is a pair ending in a
            // plain number, its radius, whereas the second item of an outline is a point.
            const bool isHead = !entries.empty() && entries[0].size() == 2 && entries[0][1].is_number();
            (isHead ? heads : bodies) = entries;
        }
    }
    const int labelWidth = 150;
    std::string body;
    int row = 0;
    for (const auto& movement : armature.movements) {
        // The set sorts the frames and drops repeats. A duration of 30 gives 0, 3, 7, 10, 13, 17,
        // 20, 23, 27 and 30, a very short movement gives fewer, and an event on one of these adds
        // no extra cell.
        std::set<int> frames;
        for (int k = 0; k < kFramesPerStrip; ++k) {
            frames.insert(static_cast<int>(std::lround(movement.duration * k / double(kFramesPerStrip - 1))));
        }
        for (const auto& event : movement.events) {
            frames.insert(event.frame);
        }
        const int y = row * (kCell + kLabel);
        body += fmt::format(
            R"(<text x="8" y="{}" font-size="14" fill="#ffd890" font-family="sans-serif">{}</text>)",
            y + kCell / 2, escape(movement.name));
        body += fmt::format(R"(<text x="8" y="{}" font-size="11" fill="#b0a8b8" font-family="sans-serif">)"
                            R"({} frames{}</text>)",
                            y + kCell / 2 + 16, movement.duration, movement.loop ? ", loops" : "");
        int column = 0;
        for (int frame : frames) {
            const int x = labelWidth + column * kCell;
            body += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#4a4450"/>)", x + 3,
                                y + 3, kCell - 6, kCell - 6);
            // Puts the middle of the setup pose in the middle of the cell. The y term is added
            // because the sheet runs downwards: with the centre 80 units up and scale 0.4, the
            // origin is 32 pixels below the middle.
            const glm::vec2 origin(x + kCell / 2.0f - centre.x * static_cast<float>(scale),
                                   y + kCell / 2.0f + centre.y * static_cast<float>(scale));
            if (origin.y < y + kCell - 4) { // the ground under the armature's origin
                body += fmt::format(R"(<line x1="{}" x2="{}" y1="{}" y2="{}" stroke="#6a6470"/>)", x + 10,
                                    x + kCell - 10, origin.y, origin.y);
            }
            body += posed(armature, &movement, frame, defs, origin, scale);
            std::string events;
            for (const auto& event : movement.events) {
                // Under four digits, so std::stoi cannot overflow. Event "1" draws entry 0 of the
                // shape tables, and "0" becomes -1, which draws nothing.
                const bool numbered = !event.name.empty() && event.name.size() < 4 &&
                                      std::all_of(event.name.begin(), event.name.end(),
                                                  [](unsigned char c) { return std::isdigit(c) != 0; });
                if (event.frame == frame && numbered) {
                    body += shapeOverlay(bodies, heads, std::stoi(event.name) - 1, origin, scale);
                }
                // Events on the same frame share a caption, parted by spaces, as in "1 hit". A
                // caption left empty also means the cell gets no red frame.
                if (event.frame == frame) {
                    if (!events.empty()) {
                        events.push_back(' ');
                    }
                    events.append(event.name);
                }
            }
            body +=
                fmt::format(R"(<text x="{}" y="{}" font-size="11" fill="#f0e8dc" font-family="sans-serif">)"
                            R"({}</text>)",
                            x + 8, y + kCell + 12, frame);
            if (!events.empty()) {
                body +=
                    fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#ff5040" )"
                                R"(stroke-width="2"/><text x="{}" y="{}" font-size="10" fill="#ff8070" )"
                                R"(font-family="sans-serif">{}</text>)",
                                x + 3, y + 3, kCell - 6, kCell - 6, x + 8, y + kCell + 25, escape(events));
            }
            ++column;
        }
        ++row;
    }
    // Room for the evenly spaced frames and four more that only events ask for.
    const int width = labelWidth + (kFramesPerStrip + 4) * kCell;
    render(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><rect width="100%" )"
                       R"(height="100%" fill="{}"/><defs>{}</defs>{}</svg>)",
                       width, std::max(1, row) * (kCell + kLabel), kBackground, defs.defs(), body),
           sheet);
}

} // namespace

// A name ending in .json or .ExportJson always means a rig, even if no such file exists, and
// findArmature then reports it. Any other name is a rig if an armature was baked under it, and a
// picture folder otherwise.
void writeSheet(const BakeOptions& options, const std::string& what, const fs::path& sheet) {
    const Context context(options);
    const bool isRig = what.ends_with(".ExportJson") || what.ends_with(".json") ||
                       fs::exists(context.out("CUI/Armature/" + what + ".ExportJson"));
    if (isRig) {
        rigSheet(context, what, sheet);
    } else {
        pictureSheet(context, what, sheet);
    }
}

} // namespace dl::bake

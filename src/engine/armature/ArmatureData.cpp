/*
 * Turns the JSON text of an armature file into ArmatureData, checking types, ranges and references
 * between parts as it goes. parseArmature() reads the bones first, because parents, tracks and
 * display keys are checked against bones already parsed, and then the movements with their keys
 * and events. Each JSON object is wrapped in a Reader, which carries the file name and the place
 * for error texts. The first problem throws, so a caller never receives half-filled data.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace dl {

namespace {

using Json = nlohmann::ordered_json;

/// Reads typed fields out of one JSON object and names the file and the place in every error.
class Reader {
public:
    // Keeps references to the object and the file name, so both must outlive the reader; the place
    // is held by value because callers pass freshly formatted text. Refusing anything but an
    // object here lets the other methods look fields up by name.
    Reader(const Json& object, const std::string& file, std::string where)
        : object_(object), file_(file), where_(std::move(where)) {
        if (!object_.is_object())
            fail("", "is not an object");
    }

    // Builds the place from what is known: "bone 2" and field "x" give "bone 2, field 'x'", an
    // empty place and field "frameRate" give just "frameRate", and two empty ones give "top
    // level".
    [[noreturn]] void fail(std::string_view field, std::string_view what) const {
        std::string place = where_;
        if (!field.empty())
            place += place.empty() ? std::string(field) : fmt::format(", field '{}'", field);
        throw std::runtime_error(fmt::format("{}: {}: {}", file_, place.empty() ? "top level" : place, what));
    }

    // A field holding null counts as present, so it fails the type check of the typed readers
    // instead of taking their fallback. Fallbacks stand in for absent fields only.
    bool has(const char* field) const { return object_.contains(field); }
    const Json& at(const char* field) const {
        if (!has(field))
            fail(field, "is missing");
        return object_.at(field);
    }

    float number(const char* field, float fallback) const {
        if (!has(field))
            return fallback;
        const Json& v = object_.at(field);
        if (!v.is_number())
            fail(field, "is not a number");
        double d = v.get<double>();
        if (!std::isfinite(d))
            fail(field, "is not finite");
        return static_cast<float>(d);
    }
    // Keeps "absent" apart from 0, which a key needs: an absent channel is taken from neighbouring
    // keys, while 0 is a value of its own. The fallback passed on is never used, since the field
    // is known to exist.
    std::optional<float> optNumber(const char* field) const {
        if (!has(field))
            return std::nullopt;
        return number(field, 0);
    }
    int integer(const char* field, int fallback) const {
        if (!has(field))
            return fallback;
        const Json& v = object_.at(field);
        // A value written as 3.0 is parsed as floating point and is refused here as well.
        if (!v.is_number_integer())
            fail(field, "is not a whole number");
        return v.get<int>();
    }
    std::optional<int> optInteger(const char* field) const {
        if (!has(field))
            return std::nullopt;
        return integer(field, 0);
    }
    std::string text(const char* field, std::string fallback) const {
        if (!has(field))
            return fallback;
        const Json& v = object_.at(field);
        if (!v.is_string())
            fail(field, "is not a text");
        return v.get<std::string>();
    }
    bool flag(const char* field, bool fallback) const {
        if (!has(field))
            return fallback;
        const Json& v = object_.at(field);
        if (!v.is_boolean())
            fail(field, "is not true or false");
        return v.get<bool>();
    }
    std::optional<Color3> optColor(const char* field) const {
        if (!has(field))
            return std::nullopt;
        const Json& v = object_.at(field);
        // A fourth component is accepted, but neither checked nor kept.
        if (!v.is_array() || v.size() < 3 || v.size() > 4)
            fail(field, "is not a colour [r, g, b]");
        std::uint8_t c[3];
        for (int i = 0; i < 3; ++i) {
            if (!v[i].is_number_integer() || v[i].get<int>() < 0 || v[i].get<int>() > 255)
                fail(field, "has a component outside 0-255");
            c[i] = static_cast<std::uint8_t>(v[i].get<int>());
        }
        return Color3{c[0], c[1], c[2]};
    }
    // A missing field is an error here, so callers with an optional list ask has() first.
    const Json& array(const char* field) const {
        const Json& v = at(field);
        if (!v.is_array())
            fail(field, "is not a list");
        return v;
    }

private:
    const Json& object_;
    const std::string& file_;
    std::string where_;
};

// An absent curve means linear, but an unknown name is an error. No return is needed at the end
// because fail() never returns.
Ease parseEase(const Reader& r) {
    std::string name = r.text("ease", "linear");
    if (auto ease = easeFromName(name))
        return *ease;
    r.fail("ease", fmt::format("'{}' is not a known curve", name));
}

DisplayData parseDisplay(const Json& j, const std::string& file, const std::string& where) {
    Reader r(j, file, where);
    DisplayData d;
    d.picture = r.text("picture", "");
    if (d.picture.empty())
        r.fail("picture", "is missing or empty");
    d.offset = {r.number("x", 0), r.number("y", 0)};
    d.rotation = r.number("rotation", 0);
    d.scaleX = r.number("scaleX", 1);
    d.scaleY = r.number("scaleY", 1);
    return d;
}

BoneData parseBone(const Json& j, const ArmatureData& data, const std::string& file, std::size_t index) {
    // The first reader names the bone by its index, as its name is not known yet; once the name is
    // read, a second one puts it in the messages.
    Reader r(j, file, fmt::format("bone {}", index));
    BoneData b;
    b.name = r.text("name", "");
    if (b.name.empty())
        r.fail("name", "is missing or empty");
    Reader named(j, file, fmt::format("bone '{}'", b.name));
    // `data` holds only the bones parsed so far, so this finds earlier ones. Names must be unique
    // because parents and tracks refer to bones by name.
    if (data.boneIndex(b.name) >= 0)
        named.fail("name", "is used by an earlier bone");
    std::string parent = named.text("parent", "");
    if (!parent.empty()) {
        // A parent must come earlier in the file, so its index is always below the child's. This
        // rules out cycles and lets code that walks the bones in order meet each parent before its
        // children.
        b.parent = data.boneIndex(parent);
        if (b.parent < 0)
            named.fail("parent", fmt::format("'{}' is not an earlier bone", parent));
    }
    b.position = {named.number("x", 0), named.number("y", 0)};
    b.rotation = named.number("rotation", 0);
    b.scaleX = named.number("scaleX", 1);
    b.scaleY = named.number("scaleY", 1);
    b.z = named.integer("z", 0);
    if (named.has("displays")) {
        const Json& displays = named.array("displays");
        for (std::size_t i = 0; i < displays.size(); ++i)
            b.displays.push_back(
                parseDisplay(displays[i], file, fmt::format("bone '{}', display {}", b.name, i)));
    }
    // Without a choice in the file the first display shows, or none when the list is empty. The
    // size is cast to int because comparing -1 with an unsigned size would turn it into a huge
    // number. Two displays allow -1, 0 and 1.
    b.display = named.integer("display", b.displays.empty() ? -1 : 0);
    if (b.display < -1 || b.display >= static_cast<int>(b.displays.size()))
        named.fail("display", "is not one of the bone's displays");
    return b;
}

KeyData parseKey(const Json& j, const BoneData& bone, const std::string& file, const std::string& where) {
    Reader r(j, file, where);
    KeyData k;
    k.frame = r.integer("frame", -1);
    if (!r.has("frame") || k.frame < 0)
        r.fail("frame", "is missing or negative");
    k.ease = parseEase(r);
    k.x = r.optNumber("x");
    k.y = r.optNumber("y");
    k.rotation = r.optNumber("rotation");
    k.scaleX = r.optNumber("scaleX");
    k.scaleY = r.optNumber("scaleY");
    k.opacity = r.optNumber("opacity");
    if (k.opacity && (*k.opacity < 0 || *k.opacity > 255))
        r.fail("opacity", "is outside 0-255");
    k.display = r.optInteger("display");
    // The index is checked against the displays of the track's own bone, which is why the bone is
    // passed in.
    if (k.display && (*k.display < -1 || *k.display >= static_cast<int>(bone.displays.size())))
        r.fail("display", "is not one of the bone's displays");
    k.z = r.optInteger("z");
    k.tint = r.optColor("tint");
    return k;
}

MovementData parseMovement(const std::string& name, const Json& j, const ArmatureData& data,
                           const std::string& file) {
    std::string where = fmt::format("movement '{}'", name);
    Reader r(j, file, where);
    MovementData m;
    m.name = name;
    m.duration = r.integer("duration", -1);
    if (m.duration < 0)
        r.fail("duration", "is missing or negative");
    m.loop = r.flag("loop", false);
    if (r.has("tracks")) {
        const Json& tracks = r.at("tracks");
        if (!tracks.is_object())
            r.fail("tracks", "is not an object");
        for (const auto& [boneName, keys] : tracks.items()) {
            int bone = data.boneIndex(boneName);
            std::string trackWhere = fmt::format("{}, track '{}'", where, boneName);
            if (bone < 0)
                throw std::runtime_error(fmt::format("{}: {}: no such bone", file, trackWhere));
            if (!keys.is_array())
                throw std::runtime_error(fmt::format("{}: {}: is not a list", file, trackWhere));
            // An empty key list still makes an entry here; poseAt() treats it like a missing track
            // and keeps the setup pose.
            auto& out = m.tracks[bone];
            for (std::size_t i = 0; i < keys.size(); ++i) {
                out.push_back(
                    parseKey(keys[i], data.bones[bone], file, fmt::format("{}, key {}", trackWhere, i)));
                // Frames must rise strictly, so 0, 5, 5 fails at key 2. Pose evaluation relies on
                // it: it stops searching at the first later key and divides by the distance
                // between two keys, which must not be 0.
                if (i > 0 && out[i].frame <= out[i - 1].frame)
                    throw std::runtime_error(
                        fmt::format("{}: {}, key {}: frames must rise", file, trackWhere, i));
            }
        }
    }
    if (r.has("events")) {
        const Json& events = r.array("events");
        for (std::size_t i = 0; i < events.size(); ++i) {
            Reader e(events[i], file, fmt::format("{}, event {}", where, i));
            FrameEventData ev;
            ev.frame = e.integer("frame", -1);
            // The missing-frame default of -1 falls into the same check. A duration of 24 allows
            // frames 0 to 24, so the duration has to be read before the events.
            if (ev.frame < 0 || ev.frame > m.duration)
                e.fail("frame", "is missing or outside the movement");
            ev.name = e.text("name", "");
            ev.bone = e.text("bone", "");
            m.events.push_back(std::move(ev));
        }
        // The file may list events in any order. A stable sort keeps file order within a frame:
        // frames 8, 3, 3 become 3, 3, 8 with the two at 3 in their written order.
        std::stable_sort(m.events.begin(), m.events.end(),
                         [](const FrameEventData& a, const FrameEventData& b) { return a.frame < b.frame; });
    }
    return m;
}

} // namespace

// Also used during parsing, while the list is still growing, and then sees only the bones added so
// far.
int ArmatureData::boneIndex(std::string_view bone) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone)
            return static_cast<int>(i);
    return -1;
}

// The pointer leads into `movements`, so it holds only while this data lives and that list is
// unchanged.
const MovementData* ArmatureData::movement(std::string_view name) const {
    for (const MovementData& m : movements)
        if (m.name == name)
            return &m;
    return nullptr;
}

ArmatureData parseArmature(std::string_view text, const std::string& file) {
    // With exceptions switched off, bad text gives a discarded value, so the error thrown below
    // can name the file.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded())
        throw std::runtime_error(fmt::format("{}: is not valid JSON (truncated?)", file));
    Reader r(root, file, "");
    ArmatureData data;
    data.file = file;
    data.name = r.text("name", "");
    if (data.name.empty())
        r.fail("name", "is missing or empty");
    data.frameRate = r.number("frameRate", 24);
    if (data.frameRate <= 0)
        r.fail("frameRate", "must be above 0");
    const Json& bones = r.array("bones");
    // Each bone is appended only after it is parsed, so it cannot find itself as its own parent or
    // as a duplicate.
    for (std::size_t i = 0; i < bones.size(); ++i)
        data.bones.push_back(parseBone(bones[i], data, file, i));
    if (r.has("movements")) {
        const Json& movements = r.at("movements");
        if (!movements.is_object())
            r.fail("movements", "is not an object");
        // The ordered JSON type yields movements in file order; a sorted one would change what an
        // index refers to.
        for (const auto& [name, movement] : movements.items())
            data.movements.push_back(parseMovement(name, movement, data, file));
    }
    return data;
}

} // namespace dl

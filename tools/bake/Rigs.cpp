/*
 * Turns the rig sources under the rigs folder into armature files and one table of hit shapes.
 * bakeRigs hands each source to RigBaker::bake, which merges the rig with its bases, places bones
 * and sheet parts, checks the movements and loads its own result as a test. The finished text
 * waits in pending_, and a rig with traced hit shapes also leaves a job in traces_. traceAll has
 * to follow the last bake, because it runs those jobs, writes the waiting armatures and gathers
 * the shape files from the cache. The maps of names in the baker live across rigs, so two rigs
 * cannot claim one armature or table name.
 */
#include "bake/Rigs.h"

#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/HitShapes.h"
#include "bake/JsonCheck.h"
#include "bake/Manifest.h"
#include "bake/WorkerPool.h"

#include "engine/action/Easing.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Pose.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace dl::bake {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A rig with its bases merged in, each bone and movement remembering the file it came from.
struct MergedRig {
    fs::path file;
    json top = json::object(); ///< frameRate, sheet, origin
    // The path goes into the JsonPlace made for the bone, so a complaint about an inherited bone
    // names the file that last wrote it and not the look being baked.
    std::vector<std::pair<json, fs::path>> bones;
    // A list and not a json object, since the plain json type sorts its names and the order here
    // is the order in the baked file.
    std::vector<std::pair<std::string, std::pair<json, fs::path>>> movements; ///< in order
};

// Two decimals, halves away from zero: 12.3456 becomes 1234.56, then 1235, then 12.35.
double rounded(double value) {
    return std::round(value * 100.0) / 100.0;
}

// Member names in the order the file gives them (the sorted json loses it).
std::vector<std::string> memberOrder(const std::string& text, const char* member) {
    // Parses the same text a second time, as only ordered_json keeps members as written. A member
    // that is absent or not an object gives an empty list, so the caller's loop does nothing.
    const auto ordered = ordered_json::parse(text);
    std::vector<std::string> names;
    if (ordered.contains(member) && ordered[member].is_object()) {
        for (const auto& [key, value] : ordered[member].items()) {
            names.push_back(key);
        }
    }
    return names;
}

// Holds what must outlive a single rig: the names already taken, the armatures waiting to be
// written and the trace jobs. One baker serves a whole run, with bake called per rig and traceAll
// once at the end.
class RigBaker {
public:
    explicit RigBaker(Context& context) : context_(context), root_(context.src("rigs")) {}

    // Works from the merged rig, so inherited and own parts pass the same checks. Nothing is
    // queued until the armature has been loaded back and its name found free; the code after a
    // check relies on fail not returning.
    void bake(const fs::path& file) {
        const MergedRig rig = merge(file, 0);
        const JsonPlace top(file, rig.top);
        const double frameRate = rig.top.contains("frameRate") ? top.at("frameRate").number() : 24.0;
        if (frameRate <= 0) {
            top.at("frameRate").fail("frameRate must be positive");
        }
        std::string sheet;
        glm::vec2 origin{0, 0};
        // Sheet pixels to an armature unit: art shown enlarged is drawn at twice its size.
        const float sheetScale =
            rig.top.contains("sheetScale") ? static_cast<float>(top.at("sheetScale").number()) : 1.0f;
        if (sheetScale <= 0) {
            top.at("sheetScale").fail("sheetScale must be positive");
        }
        // Without a sheet the name stays empty, and that is what later refuses a bone's "at" or
        // "part". With one, the origin is required, since sheet points mean nothing until they are
        // measured from it.
        if (rig.top.contains("sheet")) {
            sheet = top.at("sheet").string();
            const auto at = top.required("origin");
            if (!at.value().is_array() || at.value().size() != 2) {
                at.fail("origin is the sheet point [x, y] (pixels, y down) of the armature's origin");
            }
            origin = {at.at(0).number(), at.at(1).number()};
        }
        std::string name = relativeName(file, root_);
        // Cuts the five characters of ".json". A rig without a name of its own keeps its folder in
        // the name: helmet1/x.json is called "helmet1/x".
        name = name.substr(0, name.size() - 5);
        // A named rig in a folder bakes into that folder: rigs/helmet1/x.json named "h" is helmet1/h.
        std::string path = name;
        if (rig.top.contains("name")) {
            name = top.at("name").string();
            const auto slash = path.rfind('/');
            path = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + name;
        }

        ordered_json out;
        out["name"] = name;
        out["frameRate"] = frameRate;
        out["bones"] = ordered_json::array();
        // boneIndex gives a bone's position in the list, and world and displayCounts are filled in
        // that same order, so one index serves all three. Keep the pushes below in step.
        std::map<std::string, size_t> boneIndex;
        std::vector<glm::mat3> world;
        std::vector<size_t> displayCounts;
        for (size_t i = 0; i < rig.bones.size(); ++i) {
            const auto& [bone, from] = rig.bones[i];
            const std::string boneName = bone.value("name", "");
            const JsonPlace place(from, bone, "bones." + boneName);
            place.allowOnly({"name", "parent", "x", "y", "at", "rotation", "scaleX", "scaleY", "z", "part",
                             "picture", "displays", "display"});
            const std::string parent = bone.contains("parent") ? place.at("parent").string() : "";
            // Only bones already finished are in boneIndex, so this refuses a later bone, an
            // unknown one and the bone itself. It also means the parent's world matrix exists by
            // the time it is read.
            if (!parent.empty() && !boneIndex.contains(parent)) {
                place.at("parent").fail("no earlier bone \"" + parent + "\" (parents come first)");
            }
            const glm::mat3 parentWorld = parent.empty() ? glm::mat3(1.0f) : world[boneIndex[parent]];
            glm::vec2 position{number(place, "x", 0), number(place, "y", 0)};
            // A sheet point wins over x and y. It is first measured from the origin with y turned
            // upwards, then taken into the parent's space. With origin (100, 200), sheetScale 2
            // and at [120, 150], the point is (10, 25) before the parent's inverse is applied.
            if (bone.contains("at")) {
                const auto at = place.at("at");
                if (sheet.empty() || !at.value().is_array() || at.value().size() != 2) {
                    at.fail("at is a sheet point [x, y] and needs the rig's sheet");
                }
                const glm::vec3 local =
                    glm::inverse(parentWorld) * glm::vec3((at.at(0).number() - origin.x) / sheetScale,
                                                          (origin.y - at.at(1).number()) / sheetScale, 1);
                position = {local.x, local.y};
            }
            const float rotation = static_cast<float>(number(place, "rotation", 0));
            const float scaleX = static_cast<float>(number(place, "scaleX", 1));
            const float scaleY = static_cast<float>(number(place, "scaleY", 1));
            // Uses the unrounded position, so the rounding of the written x and y does not add up
            // along a chain of bones.
            world.push_back(parentWorld * makeTransform(position, rotation, scaleX, scaleY));

            ordered_json baked;
            baked["name"] = boneName;
            baked["parent"] = parent;
            baked["x"] = rounded(position.x);
            baked["y"] = rounded(position.y);
            baked["rotation"] = rotation;
            baked["scaleX"] = scaleX;
            baked["scaleY"] = scaleY;
            // Without a z, the place in the merged list is used, so a look's own bones get higher
            // defaults than the ones it inherits.
            baked["z"] = bone.contains("z") ? place.at("z").integer() : static_cast<int>(i);
            // Must come after the push above: the bone's own world matrix is needed to put sheet
            // parts where the sheet shows them.
            baked["displays"] = displays(place, sheet, origin, sheetScale, world.back());
            const int shown = static_cast<int>(baked["displays"].size());
            // The first display by default, or -1 for a bone that has none. With two displays, the
            // check below accepts -1, 0 and 1.
            const int display = bone.contains("display") ? place.at("display").integer() : (shown ? 0 : -1);
            if (display < -1 || display >= shown) {
                place.at("display").fail("no display " + std::to_string(display));
            }
            baked["display"] = display;
            displayCounts.push_back(baked["displays"].size());
            // Entered last, once the bone is complete, which keeps a bone from being its own
            // parent.
            boneIndex[boneName] = i;
            out["bones"].push_back(std::move(baked));
        }

        out["movements"] = ordered_json::object();
        // Movements come after the bones because their tracks and events are checked against the
        // full boneIndex and displayCounts.
        for (const auto& [movementName, entry] : rig.movements) {
            const auto& [movement, from] = entry;
            out["movements"][movementName] = bakeMovement(
                JsonPlace(from, movement, "movements." + movementName), boneIndex, displayCounts);
        }
        if (rig.movements.empty()) {
            top.fail("a rig needs at least one movement");
        }
        const std::string text = out.dump(1) + "\n";
        ArmatureData armature;
        // Reads the text back with the engine's own parser, so a rig the engine would refuse stops
        // the bake here. The parsed armature is then reused for tracing.
        try {
            armature = parseArmature(text, file.string());
        } catch (const std::exception& error) {
            throw BakeError(file, "", std::string("the baked armature does not load: ") + error.what());
        }
        // Compared by name and not by output path, so two rigs in different folders that both call
        // themselves "h" still clash.
        if (baked_.contains(name)) {
            top.fail("armature \"" + name + "\" also baked from " + baked_[name].string());
        }
        baked_[name] = file;
        pending_.emplace_back("CUI/Armature/" + path + ".ExportJson", text);
        // The shapes can only be this file's own, as merge drops any that came from a base, so the
        // place is rightly reported against this file.
        if (rig.top.contains("hitShapes")) {
            queueTrace(JsonPlace(file, rig.top).at("hitShapes"), std::move(armature), text);
        }
    }

    /// Traces every queued rig's hit shapes, writes the armatures, (in parallel, skipping those whose art and
    /// armature are unchanged) and writes them, all looks together, to the monster shape table.
    void traceAll() {
        // The jobs produce the cache files listed in traced_, so they must be finished before
        // those files are read back below.
        runParallel(traces_, context_.slots);
        // Only now that every rig is sound is anything written.
        Manifest manifest(context_, "rigs");
        for (const auto& [file, text] : pending_) {
            writeFileAtomic(context_.out(file), text);
            manifest.add(file);
        }
        // The plain json type sorts its keys, so the written table does not depend on the order in
        // which rigs were baked. Names cannot overwrite each other here, because queueTrace
        // refuses a table name that is already owned.
        json tables = json::object();
        for (const auto& file : traced_) {
            const json traced = readJson(file);
            for (const auto& [name, table] : traced.items()) {
                tables[name] = table;
            }
        }
        if (!traced_.empty()) {
            writeFileAtomic(context_.out("data/monsterShapes.json"), dumpJsonLines(tables));
            manifest.add("data/monsterShapes.json");
        }
        // Comes last, when the manifest has been told of the armatures and of the shape table if
        // there is one.
        manifest.commit();
    }

private:
    // Optional members go through here, so an absent one takes the fallback while a present one is
    // still checked as a number.
    static double number(const JsonPlace& place, const char* key, double fallback) {
        return place.has(key) ? place.at(key).number() : fallback;
    }

    // Starts from a complete copy of the base, made by recursion, and lays this file over it:
    // settings, new bones, replaced fields, movements, tracks, then numbers. The order matters,
    // since each later step may refer to what an earlier one has just added.
    MergedRig merge(const fs::path& file, int depth) {
        // The rig itself is depth 0, so a chain of eight bases passes and a ninth is refused. A
        // loop always reaches this limit, which is what ends the recursion.
        if (depth > 8) {
            throw BakeError(file, "extends", "rigs extend each other in a loop");
        }
        const std::string text = readFile(file);
        const json source = readJson(file);
        const JsonPlace top(file, source);
        top.allowOnly({"extends", "name", "frameRate", "sheet", "sheetScale", "origin", "bones", "replace",
                       "movements", "tracks", "numbers", "hitShapes"});
        MergedRig rig;
        if (source.contains("extends")) {
            const std::string base = top.at("extends").string();
            const fs::path baseFile = root_ / (base + ".json");
            if (!fs::exists(baseFile)) {
                top.at("extends").fail("no rig \"" + base + "\" under rigs/");
            }
            rig = merge(baseFile, depth + 1);
            // A look's name and hit shape tables are its own.
            rig.top.erase("name");
            rig.top.erase("hitShapes");
        }
        rig.file = file;
        // Each setting is taken whole from the nearest file that gives it; an origin pair, for
        // instance, is never mixed from two files.
        for (const char* key : {"name", "frameRate", "sheet", "sheetScale", "origin", "hitShapes"}) {
            if (source.contains(key)) {
                rig.top[key] = source[key];
            }
        }
        auto findBone = [&](const std::string& name) {
            return std::find_if(rig.bones.begin(), rig.bones.end(),
                                [&](const auto& bone) { return bone.first.value("name", "") == name; });
        };
        if (source.contains("bones")) {
            const auto bones = top.at("bones");
            if (!bones.value().is_array()) {
                bones.fail("bones is a list, parents first");
            }
            for (size_t i = 0; i < bones.value().size(); ++i) {
                const std::string name = bones.at(i).required("name").string();
                // The search covers inherited bones too, so a look cannot redefine a base's bone
                // by listing it again.
                if (findBone(name) != rig.bones.end()) {
                    bones.at(i).at("name").fail("bone \"" + name + "\" is already defined (use replace)");
                }
                // Appended after the inherited bones, which lets a new bone hang from any of them
                // and keeps parents first.
                rig.bones.emplace_back(bones.value()[i], file);
            }
        }
        if (source.contains("replace")) {
            const auto replace = top.at("replace");
            for (const auto& [name, fields] : replace.value().items()) {
                auto bone = findBone(name);
                if (bone == rig.bones.end()) {
                    replace.at(name).fail("no bone \"" + name + "\" to replace");
                }
                // New art clears all the old art first. displays looks for "part" before
                // "picture", so a part left over from the base would hide the new picture, and an
                // old "display" number could point past the new list.
                if (fields.contains("part") || fields.contains("picture") || fields.contains("displays")) {
                    for (const char* key : {"part", "picture", "displays", "display"}) {
                        bone->first.erase(key);
                    }
                }
                // A merge patch sets the given fields, and null erases one. A base bone placed by
                // "at" ignores a new x while "at" is there, so {"at": null, "x": 3} is the way to
                // move it by number.
                bone->first.merge_patch(fields);
                bone->second = file;
            }
        }
        if (source.contains("movements")) {
            const auto movements = top.at("movements");
            for (const auto& name : memberOrder(text, "movements")) {
                auto entry = std::make_pair(source["movements"][name], file);
                auto it = std::find_if(rig.movements.begin(), rig.movements.end(),
                                       [&](const auto& m) { return m.first == name; });
                // An override replaces the whole movement, tracks and events included, but keeps
                // its place in the list. New movements go to the end.
                if (it != rig.movements.end()) {
                    it->second = std::move(entry);
                } else {
                    rig.movements.emplace_back(name, std::move(entry));
                }
            }
        }
        if (source.contains("tracks")) {
            // A look's own bones move within the movements it inherits: {"Attack_action": {"bomb": [keys]}}.
            const auto tracks = top.at("tracks");
            for (const auto& [name, bones] : tracks.value().items()) {
                auto it = std::find_if(rig.movements.begin(), rig.movements.end(),
                                       [&](const auto& m) { return m.first == name; });
                if (it == rig.movements.end() || !bones.is_object()) {
                    tracks.at(name).fail("no movement \"" + name + "\" to add tracks to");
                }
                for (const auto& [bone, keys] : bones.items()) {
                    // Adds the bone's keys, or replaces them all if the movement already moves
                    // that bone. The other tracks stay as they are.
                    it->second.first["tracks"][bone] = keys;
                }
            }
        }
        // Last, so that it counts the events of movements this file has just replaced. A base has
        // already applied its own numbers by now, and events it dropped are no longer there to
        // count.
        if (source.contains("numbers")) {
            renumber(top.at("numbers"), rig);
        }
        return rig;
    }

    // Looks that share movements number their hit shape frames each their own way: a look lists, for a
    // movement, the numbers its numbered events take in the order the movement lists them (null drops one).
    static void renumber(const JsonPlace& numbers, MergedRig& rig) {
        // Rebuilds each named movement's events. With events "1", "2", "hit", "3" and the list [4,
        // null, 5], "1" becomes "4", "2" is dropped, "hit" passes unchanged and "3" becomes "5".
        for (const auto& [name, list] : numbers.value().items()) {
            const auto place = numbers.at(name);
            auto it = std::find_if(rig.movements.begin(), rig.movements.end(),
                                   [&](const auto& m) { return m.first == name; });
            if (it == rig.movements.end()) {
                place.fail("no movement \"" + name + "\" to number");
            }
            json& movement = it->second.first;
            json events = json::array();
            size_t used = 0;
            for (const auto& event : movement.value("events", json::array())) {
                const std::string eventName = event.value("name", "");
                // Only a name made wholly of digits counts as numbered. Others are copied and use
                // up no number.
                if (eventName.empty() || !std::all_of(eventName.begin(), eventName.end(),
                                                      [](unsigned char c) { return std::isdigit(c) != 0; })) {
                    events.push_back(event);
                    continue;
                }
                if (!list.is_array() || used >= list.size()) {
                    place.fail("the movement has more numbered events than the " +
                               std::to_string(list.size()) + " numbers given");
                }
                // The number is used up even when it is null, so a dropped event still has its own
                // slot in the list.
                const json& number = list[used++];
                if (number.is_null()) {
                    continue;
                }
                if (!number.is_number_integer() || number.get<int>() < 1) {
                    place.at(used - 1).fail("a frame number is a whole number from 1, or null");
                }
                json renamed = event;
                renamed["name"] = std::to_string(number.get<int>());
                events.push_back(std::move(renamed));
            }
            // Too few numbers fails inside the loop; this catches too many. An exact match is
            // required so that a changed movement cannot quietly shift the numbering.
            if (used != list.size()) {
                place.fail("the movement has " + std::to_string(used) + " numbered events, not " +
                           std::to_string(list.size()));
            }
            movement["events"] = std::move(events);
        }
    }

    // Gathers the bone's art into one list of places and then bakes each by its kind: a sheet part
    // gets a computed position, a plain picture name sits at the bone, and an object gives its own
    // placement. "part" is preferred to "picture", and "picture" to "displays".
    ordered_json displays(const JsonPlace& bone, const std::string& sheet, glm::vec2 origin, float sheetScale,
                          const glm::mat3& world) {
        ordered_json list = ordered_json::array();
        std::vector<std::pair<JsonPlace, bool>> sources; // place, is a bare part name
        if (bone.has("part")) {
            sources.emplace_back(bone.at("part"), true);
        } else if (bone.has("picture")) {
            sources.emplace_back(bone.at("picture"), false);
        } else if (bone.has("displays")) {
            const auto all = bone.at("displays");
            for (size_t i = 0; all.value().is_array() && i < all.value().size(); ++i) {
                sources.emplace_back(all.at(i), false);
            }
        }
        for (const auto& [place, bare] : sources) {
            ordered_json display;
            if (bare || (place.value().is_object() && place.has("part"))) {
                const JsonPlace part = bare ? place : place.at("part");
                if (sheet.empty()) {
                    part.fail("a part needs the rig's sheet");
                }
                // Parts are looked up beside their sheet: sheet "mobs/rat" and part "leg" give
                // "mobs/leg.png", while a sheet without a folder gives "leg.png".
                const std::string folder =
                    sheet.find('/') == std::string::npos ? "" : sheet.substr(0, sheet.rfind('/') + 1);
                const std::string picture = folder + part.string() + ".png";
                const auto info = context_.pictures.find(picture);
                // A picture of that name may exist without being cut from this sheet, and then its
                // rectangle would belong to another drawing.
                if (info == context_.pictures.end() || info->second.sheet != sheet) {
                    part.fail("no part \"" + part.string() + "\" on sheet " + sheet);
                }
                const Rect& r = info->second.onSheet;
                // The middle of the part's rectangle, measured from the origin with y up. A 40 by
                // 30 part at (10, 20) with origin (50, 60) gives (-20, 25), and (-10, 12.5) when
                // sheetScale is 2.
                const glm::vec2 centre =
                    glm::vec2(r.x + r.width / 2.0f - origin.x, origin.y - (r.y + r.height / 2.0f)) /
                    sheetScale;
                // From armature space into the bone's own space, so that the bone's transform
                // brings the part back to the spot it has on the sheet.
                const glm::vec3 local = glm::inverse(world) * glm::vec3(centre, 1);
                // Keep the part upright as drawn whatever the bone's setup angle and scale.
                const float rotation = std::atan2(world[1][0], world[0][0]) * 180.0f / 3.14159265f;
                display["picture"] = picture;
                display["x"] = rounded(local.x);
                display["y"] = rounded(local.y);
                display["rotation"] = rounded(-rotation);
                // Undoes both the bone's scale, read as the length of the matrix column, and the
                // sheet's enlargement. With sheetScale 2 and a bone that does not scale, this is
                // 0.5.
                display["scaleX"] = rounded(1.0 / (sheetScale * glm::length(glm::vec2(world[0]))));
                display["scaleY"] = rounded(1.0 / (sheetScale * glm::length(glm::vec2(world[1]))));
            } else if (place.value().is_string()) {
                display["picture"] = place.picture(context_);
                display["x"] = 0;
                display["y"] = 0;
            } else {
                place.allowOnly({"picture", "x", "y", "rotation", "scaleX", "scaleY"});
                display["picture"] = place.at("picture").picture(context_);
                for (const char* key : {"x", "y", "rotation", "scaleX", "scaleY"}) {
                    // Only the members that are given are written, so the defaults for the rest
                    // are left to whoever reads the armature.
                    if (place.has(key)) {
                        display[key] = place.at(key).number();
                    }
                }
            }
            list.push_back(std::move(display));
        }
        return list;
    }

    // Checks and copies one movement. The bone map and the display counts are the ones bake has
    // just filled, so a track is held to the bones and displays of the merged rig.
    ordered_json bakeMovement(const JsonPlace& movement, const std::map<std::string, size_t>& bones,
                              const std::vector<size_t>& displayCounts) {
        movement.allowOnly({"duration", "loop", "ease", "tracks", "events"});
        const int duration = movement.required("duration").integer();
        if (duration <= 0) {
            movement.at("duration").fail("duration must be at least one frame");
        }
        // Applies to keys without an ease of their own. It is checked even if no key ends up using
        // it.
        std::string defaultEase = "linear";
        if (movement.has("ease")) {
            defaultEase = ease(movement.at("ease"));
        }
        ordered_json out;
        out["duration"] = duration;
        out["loop"] = movement.has("loop") ? movement.at("loop").boolean() : false;
        out["tracks"] = ordered_json::object();
        if (movement.has("tracks")) {
            const auto tracks = movement.at("tracks");
            for (const auto& [boneName, keys] : tracks.value().items()) {
                const auto track = tracks.at(boneName);
                const auto bone = bones.find(boneName);
                if (bone == bones.end()) {
                    track.fail("no bone \"" + boneName + "\"");
                }
                if (!keys.is_array() || keys.empty()) {
                    track.fail("a track is a list of keys");
                }
                // A key with nothing but its frame is the setup pose for every channel the track moves.
                static const std::pair<const char*, json> kSetup[] = {
                    {"x", 0},      {"y", 0},         {"rotation", 0},          {"scaleX", 1},
                    {"scaleY", 1}, {"opacity", 255}, {"tint", {255, 255, 255}}};
                // Looks through the whole track, not just the keys before the current one, so a
                // first key can rest on a channel that only a later key moves.
                const auto moved = [&keys](const char* channel) {
                    return std::any_of(keys.begin(), keys.end(),
                                       [channel](const json& key) { return key.contains(channel); });
                };
                ordered_json bakedKeys = ordered_json::array();
                // Starting at -1 lets the first key sit on frame 0. After that, frames must
                // strictly rise, so two keys cannot share one, and the last may equal the
                // duration.
                int lastFrame = -1;
                for (size_t k = 0; k < keys.size(); ++k) {
                    const auto key = track.at(k);
                    key.allowOnly({"frame", "x", "y", "rotation", "scaleX", "scaleY", "display", "opacity",
                                   "tint", "z", "ease"});
                    const int frame = key.required("frame").integer();
                    if (frame <= lastFrame || frame > duration) {
                        key.at("frame").fail("frames rise through 0-" + std::to_string(duration));
                    }
                    lastFrame = frame;
                    ordered_json baked;
                    baked["frame"] = frame;
                    for (const char* channel : {"x", "y", "rotation", "scaleX", "scaleY", "opacity"}) {
                        if (key.has(channel)) {
                            baked[channel] = key.at(channel).number();
                        }
                    }
                    if (key.has("display")) {
                        const int display = key.at("display").integer();
                        if (display < -1 || display >= static_cast<int>(displayCounts[bone->second])) {
                            key.at("display").fail("bone \"" + boneName + "\" has no display " +
                                                   std::to_string(display));
                        }
                        baked["display"] = display;
                    }
                    if (key.has("z")) {
                        baked["z"] = key.at("z").integer();
                    }
                    if (key.has("tint")) {
                        const auto tint = key.at("tint");
                        if (!tint.value().is_array() || tint.value().size() != 3) {
                            tint.fail("tint is [r, g, b]");
                        }
                        baked["tint"] = tint.value();
                    }
                    // Worked out for the last key as well, so a misspelt ease there is still
                    // caught although it is not written.
                    const std::string curve = key.has("ease") ? ease(key.at("ease")) : defaultEase;
                    // A size of 1 means only the frame was given; the ease is left out of the
                    // count because it is added further down. For keys {"frame": 0, "x": 5} and
                    // {"frame": 10}, the second becomes x 0. Display and z are not filled in.
                    if (baked.size() == 1) {
                        for (const auto& [channel, value] : kSetup) {
                            if (moved(channel)) {
                                baked[channel] = value;
                            }
                        }
                    }
                    // Linear is left out of the file, and so is the ease of the last key, which
                    // has no following key to run towards.
                    if (curve != "linear" && k + 1 < keys.size()) {
                        baked["ease"] = curve;
                    }
                    bakedKeys.push_back(std::move(baked));
                }
                out["tracks"][boneName] = std::move(bakedKeys);
            }
        }
        out["events"] = ordered_json::array();
        if (movement.has("events")) {
            const auto events = movement.at("events");
            for (size_t e = 0; e < events.value().size(); ++e) {
                const auto event = events.at(e);
                event.allowOnly({"frame", "name", "bone"});
                ordered_json baked;
                const int frame = event.required("frame").integer();
                // Both ends are allowed, so an event can sit on the movement's closing frame.
                if (frame < 0 || frame > duration) {
                    event.at("frame").fail("event frame outside 0-" + std::to_string(duration));
                }
                baked["frame"] = frame;
                baked["name"] = event.required("name").string();
                if (event.has("bone")) {
                    const std::string bone = event.at("bone").string();
                    if (!bones.contains(bone)) {
                        event.at("bone").fail("no bone \"" + bone + "\"");
                    }
                    baked["bone"] = bone;
                }
                out["events"].push_back(std::move(baked));
            }
        }
        return out;
    }

    // Returns the name and not a curve: the engine's own list decides whether it is known, and the
    // armature stores the text.
    static std::string ease(const JsonPlace& place) {
        const std::string name = place.string();
        if (!easeFromName(name)) {
            place.fail("unknown ease \"" + name + "\"");
        }
        return name;
    }

    // Claims the table names, then either stores given shapes at once or queues a trace job. Both
    // ways leave a file of the same form in the cache, one member for the body table and one for
    // the head table, so traceAll need not tell them apart.
    void queueTrace(const JsonPlace& place, ArmatureData armature, const std::string& text) {
        place.allowOnly({"body", "head", "headBone", "given"});
        const std::string body = place.required("body").string();
        const std::string head = place.required("head").string();
        // The head bone is only needed for tracing; given shapes are already complete.
        const std::string headBone = place.has("given") ? "" : place.required("headBone").string();
        // Each name is claimed as it is checked, so this also refuses a rig that uses one name for
        // both its body and its head.
        for (const auto& table : {body, head}) {
            if (tableOwners_.contains(table)) {
                place.fail("shape table \"" + table + "\" is also traced from " +
                           tableOwners_[table].string());
            }
            tableOwners_[table] = place.file();
        }
        const fs::path cached = context_.cache / "shapes" / (armature.name + ".json");
        traced_.push_back(cached);
        if (place.has("given")) {
            // Shapes that are data, not art: a look whose hit area is a plain box is given it whole.
            const auto given = place.at("given");
            given.allowOnly({"body", "head"});
            const json tables = {{body, given.required("body").value()},
                                 {head, given.required("head").value()}};
            // The cached file is left untouched when it already holds the same tables.
            if (!fs::exists(cached) || readJson(cached) != tables) {
                fs::create_directories(cached.parent_path());
                writeFileAtomic(cached, dumpJson(tables));
            }
            return;
        }
        // Covers whatever the trace depends on: the baked armature, the table names, the head bone
        // and the hash of each picture on display. Every hash is fed into the next, so a change in
        // any of them gives a new signature.
        std::uint64_t signature = hashBytes(text + body + head + headBone);
        for (const auto& bone : armature.bones) {
            for (const auto& display : bone.displays) {
                signature = hashBytes(context_.pictures.at(display.picture).hash, signature);
            }
        }
        // The job runs later and beside others, so it owns copies of its inputs, the armature
        // moved in whole, and shares only the baker's context. Each job opens pictures for itself.
        traces_.push_back([this, file = place.file(), armature = std::move(armature), body, head, headBone,
                           signature, cached] {
            const std::string job = "shapes:" + armature.name;
            if (context_.stamps.upToDate(job, signature)) {
                return;
            }
            context_.log("hit shapes " + armature.name);
            BakedPictures pictures(context_);
            const TracedShapes shapes = traceHitShapes(armature, pictures, headBone, file);
            json bodies = json::array(), heads = json::array();
            for (const auto& outline : shapes.body) {
                // A body entry is a list of [x, y] points and a head entry is [[x, y], radius].
                // Casting to int cuts the fraction towards zero, so 3.9 becomes 3 and -3.9 becomes
                // -3.
                json points = json::array();
                for (const auto& p : outline) {
                    points.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
                }
                bodies.push_back(std::move(points));
            }
            for (const auto& circle : shapes.head) {
                heads.push_back({{static_cast<int>(circle.centre.x), static_cast<int>(circle.centre.y)},
                                 static_cast<int>(circle.radius)});
            }
            writeFileAtomic(cached, dumpJson({{body, bodies}, {head, heads}}));
            // Recorded only after the file is written, so a trace that throws does not count as
            // done for this signature.
            context_.stamps.record(job, signature, {cached});
        });
    }

    Context& context_;
    fs::path root_;
    // Armature name to the rig that made it, kept to name both files when two rigs clash.
    std::map<std::string, fs::path> baked_;
    // Hit shape table name to the rig that claimed it. Body and head tables share this one set of
    // names.
    std::map<std::string, fs::path> tableOwners_;
    std::vector<std::function<void()>> traces_;
    // Cache files to gather into the shared table, including those whose trace was skipped or
    // whose shapes were given.
    std::vector<fs::path> traced_;
    std::vector<std::pair<std::string, std::string>> pending_; ///< output path, bytes
};

} // namespace

void bakeRigs(Context& context) {
    RigBaker baker(context);
    for (const auto& file : listFiles(context.src("rigs"), ".json")) {
        // Tests the file name alone, not its folders. A base skipped here is still read by merge
        // when a look extends it.
        if (!file.filename().string().starts_with("_")) {
            baker.bake(file);
        }
    }
    baker.traceAll();
}

} // namespace dl::bake

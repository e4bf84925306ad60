/*
 * Loads hit polygons, part models and scene objects from three JSON files in one directory, and
 * tests points against an object's outline. Polygons and models are loaded first, because objects
 * refer to them by name and named turns those names into pointers into the filled tables. A name
 * that leads nowhere, or an object or yield kind that is not listed, throws and ends the load.
 * sceneObjectHit works on such a polygon table, choosing the outline by frame.
 */
#include "data/SceneObjectTables.h"

#include "data/RecordReader.h"

#include <nlohmann/json.hpp>
#include <set>

namespace dl {

// The pointer leads into parts, so it is good only while that entry lives; null means the model
// has no such part.
const PartEntry* PartModel::find(std::string_view part) const {
    auto it = parts.find(part);
    return it == parts.end() ? nullptr : &it->second;
}

namespace {

// A part's name decides how it is read: the first of these substrings that it holds.
std::optional<PartEntry::Kind> partKind(const std::string& name) {
    // This test must come before the one for Animation, which such a name also holds; the other
    // way round a body would be read as a plain armature and its death movement not loaded.
    if (name.find("Animation_MustBe") != std::string::npos)
        return PartEntry::Kind::Body;
    if (name.find("Animation") != std::string::npos)
        return PartEntry::Kind::Armature;
    if (name.find("Sprite") != std::string::npos)
        return PartEntry::Kind::Sprite;
    if (name.find("INT") != std::string::npos)
        return PartEntry::Kind::Value;
    return std::nullopt;
}

PartModel readModel(const std::string& name, const RecordReader& r) {
    PartModel model{name, {}};
    for (const std::string& partName : r.keys()) {
        auto kind = partKind(partName);
        // Members of no known kind are skipped without an error.
        if (!kind)
            continue;
        RecordReader p = r.child(partName.c_str());
        PartEntry e;
        e.kind = *kind;
        if (e.kind == PartEntry::Kind::Value) {
            // A value part is a bare text rather than an object, so it is taken from the raw JSON;
            // the named-field readers would reject it.
            e.value = p.raw().get<std::string>();
        } else {
            e.point = p.point("point");
            e.scale = p.number("scale");
            e.z = p.optInteger("z");
            if (e.kind == PartEntry::Kind::Sprite) {
                e.image = p.text("image");
            } else {
                e.file = p.text("file");
                e.armature = p.text("armature");
                e.movement = p.text(e.kind == PartEntry::Kind::Body ? "normal" : "movement");
                if (e.kind == PartEntry::Kind::Body)
                    e.death = p.text("death");
                e.bplay = p.has("bplay") && p.flag("bplay");
            }
        }
        model.parts.emplace(partName, std::move(e));
    }
    // The lookup is by exact name, so a part called Animation_MustBe2 is read as a body but does
    // not meet this demand.
    if (!model.find("Animation_MustBe"))
        r.fail("Animation_MustBe", "every part model needs its body");
    return model;
}

template <typename T>
const T* named(const std::map<std::string, T, std::less<>>& table, const RecordReader& r, const char* field) {
    // std::map entries keep their address while others are added and when the map is moved, so the
    // returned pointer stays good as long as its entry exists.
    auto it = table.find(r.text(field));
    if (it == table.end())
        r.fail(field, "names nothing");
    return &it->second;
}

} // namespace

SceneObjectTables loadSceneObjectTables(const std::filesystem::path& dataDir) {
    SceneObjectTables t;
    forEachRecord(dataDir / "hitPolygons.json", [&](const std::string& key, const RecordReader& r) {
        HitPolygonTable frames;
        // A record here is a list of frames without field names, so each frame is wrapped in a
        // one-field object for points() to read; the temporary lasts until the points are copied
        // out.
        for (std::size_t i = 0; i < r.raw().size(); ++i)
            frames.push_back(RecordReader(nlohmann::json{{"frame", r.raw()[i]}}, "frame").points("frame"));
        t.polygons.emplace(key, std::move(frames));
    });
    forEachRecord(dataDir / "partModels.json", [&](const std::string& key, const RecordReader& r) {
        t.models.emplace(key, readModel(key, r));
    });
    forEachRecord(dataDir / "dropItemConfig.json", [&](const std::string& key, const RecordReader& r) {
        SceneObjectRecord o;
        o.id = r.integer("id");
        // Comparing as text also turns away a key such as 07 for id 7.
        if (std::to_string(o.id) != key)
            r.fail("id", "does not match the record's key");
        o.Describe = r.text("Describe");
        o.monsterType = r.integer("monsterType");
        o.blood = r.number("blood");
        o.Speed = r.number("Speed");
        o.bulletValue = r.integer("bulletValue");
        // The field has two forms: a list goes to deathRrewardMonsters, a single number to
        // deathRrewardDollar, and the other member keeps its default.
        if (r.raw()["deathRrewardDollar"].is_array())
            o.deathRrewardMonsters = r.integers("deathRrewardDollar");
        else
            o.deathRrewardDollar = r.integer("deathRrewardDollar");
        o.deathSound = r.text("deathSound");
        o.dropItemProbability = r.integer("dropItemProbability");
        o.dropItemType = r.integer("dropItemType");
        std::vector<int> kind = r.integers("dropItemType_All");
        if (kind.size() != 2)
            r.fail("dropItemType_All", "expected {object kind, parameter}");
        static const std::set<int> kinds = {0, 11, 12, 14, 15, 42, 43, 44, 48, 49};
        // The cast below would take other numbers too, so a new ObjectKind must also be added to
        // this set or its records are refused.
        if (!kinds.count(kind[0]))
            r.fail("dropItemType_All", "names the unknown object kind " + std::to_string(kind[0]));
        o.kind = static_cast<ObjectKind>(kind[0]);
        o.parameter = kind[1];
        for (const RecordReader& row : r.elements("dropItemId")) {
            const auto& v = row.raw();
            if (!v.is_array() || v.size() != 3)
                r.fail("dropItemId", "expected {threshold, yield kind, value}");
            static const std::set<int> yields = {1, 2, 11, 12, 14, 15, 19, 42, 63};
            if (!yields.count(v[1].get<int>()))
                r.fail("dropItemId", "names the unknown yield kind " + v[1].dump());
            // A row of 50, 2, 10 gives threshold 50, kind 2 and amount 10; 50, 2, [3, 4] leaves
            // amount at 0 and fills monsters with 3 and 4.
            YieldRow y{v[0].get<int>(), static_cast<YieldKind>(v[1].get<int>()), 0, {}};
            if (v[2].is_array())
                y.monsters = v[2].get<std::vector<int>>();
            else
                y.amount = v[2].get<int>();
            o.dropItemId.push_back(std::move(y));
        }
        o.collisionPoint = named(t.polygons, r, "collisionPoint");
        if (r.has("headshotArea"))
            o.headshotArea = named(t.polygons, r, "headshotArea");
        o.model = named(t.models, r, "model");
        o.num = r.optInteger("num");
        // Attack must be present in the record, but an empty one leaves o.Attack untouched.
        RecordReader attack = r.child("Attack");
        if (!attack.raw().empty())
            o.Attack = BarrelBlast{attack.number("damage"), attack.number("w"), attack.number("h")};
        t.objects.emplace(o.id, std::move(o));
    });
    return t;
}

bool sceneObjectHit(const HitPolygonTable& table, std::optional<int> frame, Point position, double scale,
                    Point mapPoint) {
    const Polygon* shape = frameEntry(table, frame);
    auto local = toShapeSpace(mapPoint, position, scale);
    // shape and local are tested before they are dereferenced, so a frame without an outline or a
    // point without a local position counts as no hit.
    return shape && local && polygonContains(*shape, *local);
}

} // namespace dl

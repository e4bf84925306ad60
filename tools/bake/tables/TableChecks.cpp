/*
 * Checks the map, scene-object and monster tables record by record, then hands over to the stage
 * checks. checkTables sets the order, and each wraps every record in a Rec that knows its table
 * and id before passing it to checkMap, checkSceneObject or checkMonster. These look up references
 * in other tables through names. Stages come last because their checks index fields of maps, scene
 * objects and monsters, such as dropItemType_All, without testing the shape again.
 */
#include "bake/tables/Checks.h"
#include "bake/tables/TableBakers.h"

#include <set>

namespace bake {

// Defined in StageChecks.cpp and declared here by hand, so the two signatures must stay alike or
// the program will not link.
void checkStages(const Modules& tables);

namespace {

// Table keys are text, while references may be text or numbers. A string is used as it is, because
// dump would add quotes; a number such as 12 becomes the key 12.
bool names(const json& table, const json& key) {
    return table.contains(key.is_string() ? key.get<std::string>() : key.dump());
}

// The number of points must match exactly: checkMap asks for 2 in ordinary and bird spawns and 3
// in monsterBorthPoint3. The tests run from the outside in, so that nothing is indexed before it
// is known to exist.
void spawnSet(const Rec& r, const char* field, const json& set, std::size_t points) {
    if (!set.is_object() || !set.contains("scale") || !set["scale"].is_number() ||
        !set.contains("BorthPoint") || !set["BorthPoint"].is_array() || set["BorthPoint"].size() != points ||
        !std::all_of(set["BorthPoint"].begin(), set["BorthPoint"].end(), isPoint))
        r.fail(field,
               "expected {scale, BorthPoint: " + std::to_string(points) + " points}, found " + set.dump());
}

// AttackPoint is a list of points here and must not be empty, because checkMap reads the height of
// its first point.
void attackEntry(const Rec& r, const char* field, const json& e) {
    if (!e.is_object() || !e.contains("scale") || !e.contains("size") || !e.contains("AttackPoint") ||
        !e["AttackPoint"].is_array() || e["AttackPoint"].empty() || !isPoint(e["AttackPoint"][0]))
        r.fail(field, "expected {scale, size, AttackPoint}, found " + e.dump());
}

void checkMap(const Rec& r, const Modules& tables) {
    r.needs({"mapName", "mapRes", "map_scale", "mapChangePoint", "SceneObject", "SceneProps", "dropItem",
             "monsterBorthPoint", "monsterBorthPoint2", "firstAttackPoint", "bossAttackPoint",
             "birdBorthPoint", "birdAttackPoint", "SuppliesPoint", "SuppliesCarPoint",
             "MoveDemandBorthPoint"});
    r.text("mapName");
    std::string scenery = r["mapName"].get<std::string>();
    // The length test comes first, so that the fourth character can be read.
    if (scenery.size() != 4 || scenery.rfind("map", 0) != 0 || scenery[3] < '1' || scenery[3] > '4')
        r.fail("mapName", "expected map1 to map4, found " + scenery);
    for (const char* field : {"mapRes", "map_scale"}) {
        if (!names(tableOf(tables, field), r[field]))
            r.fail(field, "names no " + std::string(field) + " " + r[field].dump());
        // Scenery map2 requires both fields to be the number 2. A string would dump with its
        // quotes and fail, even though names accepts it.
        if (r[field].dump() != scenery.substr(3))
            r.fail(field, "differs from the number of " + scenery);
    }
    r.point("mapChangePoint");
    for (const json& c : r.list("SceneObject", true))
        if (!c.contains("res") || !c.contains("Position") || !isPoint(c["Position"]))
            r.fail("SceneObject", "expected {res, z, Position}, found " + c.dump());
    for (const json& e : r.list("monsterBorthPoint", true))
        spawnSet(r, "monsterBorthPoint", e, 2);
    for (const json& e : r.list("monsterBorthPoint2", true))
        spawnSet(r, "monsterBorthPoint2", e, 2);
    // Optional, because only maps that field a type 7 monster need it; checkSegment insists on it
    // there.
    if (r.has("monsterBorthPoint3"))
        for (const json& e : r.list("monsterBorthPoint3", true))
            spawnSet(r, "monsterBorthPoint3", e, 3);
    for (const json& e : r.list("birdBorthPoint", true))
        spawnSet(r, "birdBorthPoint", e, 2);
    for (const char* field : {"firstAttackPoint", "firstAttackPoint2", "birdAttackPoint"})
        if (r.has(field))
            for (const json& e : r.list(field, true))
                attackEntry(r, field, e);
    // A depth line needs two different heights.
    for (const json& spawn : r["monsterBorthPoint"])
        for (const json& line : r["firstAttackPoint"])
            if (spawn["BorthPoint"][0][1] == line["AttackPoint"][0][1])
                r.fail("monsterBorthPoint", "a spawn point stands on the attack line's height");
    for (const json& path : r.list("SuppliesPoint", true))
        if (!path.is_array() || path.size() < 2)
            r.fail("SuppliesPoint", "a flight path needs two waypoints");
    for (const json& path : r.list("SuppliesCarPoint", true))
        if (!path.is_array() || path.size() < 2)
            r.fail("SuppliesCarPoint", "a truck path needs two waypoints");
    // AttackPoint is a single point in these rows, so index 1 is the height itself, unlike the
    // list of points in firstAttackPoint.
    const json& depth = r["MoveDemandBorthPoint"];
    if (!depth.contains("far") || !depth.contains("near") ||
        depth["far"]["AttackPoint"][1] == depth["near"]["AttackPoint"][1])
        r.fail("MoveDemandBorthPoint", "needs a far and a near row at different heights");
    for (const json& item : r.list("dropItem"))
        if (!item.contains("res") || !names(tableOf(tables, "dropItemConfig"), item["res"]))
            r.fail("dropItem", "names no scene object " + item.value("res", json()).dump());
    if (r.has("goTipPoint"))
        for (const json& g : r.list("goTipPoint"))
            if (!g.is_array() || g.size() != 5)
                r.fail("goTipPoint", "expected [x, y, picture, scaleX, scaleY], found " + g.dump());
}

// Ids that a monster's drop row may name although dropItemConfig has no record for them. The
// comparison is between JSON values, so a number does not match the same digits held as a string.
bool dead(const Modules& tables, const json& id) {
    const json& list = tableOf(tables, "$deadIds");
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An empty list fails as well, since the fields checked with this must yield at least one monster.
void monsterList(const Rec& r, const char* field, const json& ids, const Modules& tables) {
    if (!ids.is_array() || ids.empty())
        r.fail(field, "expected a list of monster ids, found " + ids.dump());
    for (const json& id : ids)
        if (!names(tableOf(tables, "monsterConfig"), id))
            r.fail(field, "names no monster " + id.dump());
}

void checkSceneObject(const Rec& r, const Modules& tables) {
    r.needs({"Describe", "monsterType", "blood", "Speed", "bulletValue", "deathRrewardDollar", "deathSound",
             "dropItemProbability", "dropItemType", "dropItemType_All", "dropItemId", "collisionPoint",
             "model", "Attack"});
    int id = r.integer("id");
    if (id <= 90000)
        r.fail("id", "scene-object ids lie above 90000");
    const json& kind = r.list("dropItemType_All");
    if (kind.size() != 2)
        r.fail("dropItemType_All", "expected {object kind, parameter}");
    // The first number is the object's kind; what the second one means depends on that kind, as
    // the rules below show.
    int objectKind = kind[0].get<int>(), parameter = kind[1].get<int>();
    static const std::set<int> kinds = {0, 11, 12, 14, 15, 42, 43, 44, 48, 49};
    if (!kinds.count(objectKind))
        r.fail("dropItemType_All", "unknown object kind " + std::to_string(objectKind));
    for (const char* field : {"collisionPoint", "headshotArea"})
        if (r.has(field) && !names(tableOf(tables, "hitPolygons"), r[field]))
            r.fail(field, "names no hit polygon table " + r[field].dump());
    if (!names(tableOf(tables, "partModels"), r["model"]))
        r.fail("model", "names no part model " + r["model"].dump());
    // These are the kinds that checkSegment lets a wave bring in. For other kinds headshotArea is
    // optional, but it must name a known table when present.
    if (objectKind == 43 || objectKind == 44 || objectKind == 49)
        r.needs({"headshotArea"});
    if (objectKind == 49) {
        if (r.integer("num") < 1)
            r.fail("num", "a train needs a car");
        // For a train this field is a list of monster ids and not an amount. The same holds below
        // for kinds 43 and 44 when their parameter is 19.
        monsterList(r, "deathRrewardDollar", r["deathRrewardDollar"], tables);
    }
    if ((objectKind == 43 || objectKind == 44) && parameter == 19)
        monsterList(r, "deathRrewardDollar", r["deathRrewardDollar"], tables);
    int chained = r.integer("dropItemType");
    // Zero means that nothing is chained.
    if (chained != 0) {
        const json& objects = tableOf(tables, "dropItemConfig");
        if (!names(objects, chained))
            r.fail("dropItemType", "names no scene object " + std::to_string(chained));
        int chainedKind = objects[std::to_string(chained)]["dropItemType_All"][0].get<int>();
        // An object of kind 0 must chain to a pickup of kind 14; any other must chain to the kind
        // given by its own parameter. An object with the pair 43, 12 therefore needs a chained
        // record of kind 12.
        int wanted = objectKind == 0 ? 14 : parameter;
        if (chainedKind != wanted)
            r.fail("dropItemType", "chains a pickup of kind " + std::to_string(chainedKind) + ", not " +
                                       std::to_string(wanted));
    }
    // Starting below 0 lets the first threshold be 0. Equal neighbours are accepted: 0, 40, 40,
    // 100 passes, while 40, 30 fails.
    int last = -1;
    for (const json& row : r.list("dropItemId")) {
        if (!row.is_array() || row.size() != 3)
            r.fail("dropItemId", "expected {threshold, yield kind, value}, found " + row.dump());
        int threshold = row[0].get<int>();
        if (threshold < 0 || threshold > 100 || threshold < last)
            r.fail("dropItemId", "thresholds must rise from 0 to 100");
        last = threshold;
        // Yield kind 19 carries a list of monster ids as its value, so those ids are looked up
        // too.
        if (row[1] == 19)
            monsterList(r, "dropItemId", row[2], tables);
    }
    // Every map is searched, but only for a barrel without a blast, and an unplaced one passes.
    if (objectKind == 48 && r["Attack"].empty()) {
        // Only barrels that a map places blow up; those must carry their blast.
        for (auto& [mapId, map] : tableOf(tables, "mapConfig").items())
            for (const json& item : map["dropItem"])
                if (item["res"] == id)
                    r.fail("Attack", "a barrel placed by map " + mapId + " has no blast");
    }
}

void checkMonster(const Rec& r, const Modules& tables) {
    r.needs({"modelConfig",
             "monsterType",
             "boss",
             "blood",
             "speed",
             "harm",
             "harmSize",
             "attackType",
             "attackTime",
             "moveRule",
             "monsterColor",
             "headDefenseValue",
             "bodyDefenseValue",
             "deathRrewardDollar",
             "deathRrewardEXP",
             "headshotDollar",
             "headshotComboDollar",
             "dropItemProbability",
             "dropItemId",
             "goldMonsterblood",
             "goldMonsterDollar"});
    int id = r.integer("id");
    // The upper limit borders on the scene-object ids, which start at 90001, so an id alone tells
    // which table it belongs to.
    if (id < 1 || id > 90000)
        r.fail("id", "monster ids lie between 1 and 90000");
    const json& models = tableOf(tables, "modelConfig");
    if (!names(models, r["modelConfig"]))
        r.fail("modelConfig", "names no model config " + r["modelConfig"].dump());
    int type = r.oneOf("monsterType", {1, 3, 4, 6, 7});
    r.oneOf("boss", {0, 1, 2});
    int attack = r.oneOf("attackType", {0, 1, 2});
    // Must follow the names test, since a const json may not be indexed with an absent key. The
    // reference has to be a string: a number would pass names but throw in get.
    const json& model = models[r["modelConfig"].get<std::string>()];
    // Comparing the two truth values tests both directions at once: a type 6 monster without the
    // bird look fails, and so does any other type with it.
    if ((type == 6) != (model["id"] == "bird"))
        r.fail("modelConfig", "flying monsters, and only they, wear the bird look");
    if (attack == 2 && !(model["attack_point"].is_array() && model["attack_point"].size() == 2 &&
                         isPoint(model["attack_point"][0])))
        r.fail("modelConfig", "a missile attack needs a look with two launch points");
    if (r.has("headHea") && !names(tableOf(tables, "helmetQuads"), r["headHea"]))
        r.fail("headHea", "names no helmet quad table " + r["headHea"].dump());
    if (r.has("headMaskLV")) {
        int level = r.oneOf("headMaskLV", {0, 1, 2, 3, 4});
        // Level 0 needs no helmet data; from level 1 both the quad table and a positive
        // headMaskblood are required.
        if (level > 0 && (!r.has("headHea") || r.number("headMaskblood") <= 0))
            r.fail("headMaskLV", "a helmet needs a quad table and helmet blood");
    }
    const json& colour = r["monsterColor"];
    if (!(colour == 0 || (colour.is_array() && colour.size() == 3)))
        r.fail("monsterColor", "expected {red, green, blue} or 0");
    r.number("blood");
    r.number("speed");
    // With a probability of 0 the drop rows are not examined at all. The rows differ from those of
    // scene objects under the same field name: the middle value here is a scene-object id, not a
    // yield kind.
    if (r.integer("dropItemProbability") > 0)
        for (const json& row : r.list("dropItemId", true)) {
            if (!row.is_array() || row.size() != 3)
                r.fail("dropItemId", "expected {threshold, scene object, count}, found " + row.dump());
            // An id on the dead list is accepted without a record, so a drop row may keep naming
            // it.
            if (!names(tableOf(tables, "dropItemConfig"), row[1]) && !dead(tables, row[1]))
                r.fail("dropItemId", "names no scene object " + row[1].dump());
        }
}

// An absent table is skipped without complaint, so its own check never runs. The name passed in
// becomes part of each Rec, and checkStage picks rules by such a name.
template <typename Check> void each(const Modules& tables, const std::string& name, Check check) {
    auto it = tables.find(name);
    if (it == tables.end())
        return;
    for (auto& [id, record] : it->second.items())
        check(Rec(name, id, record), tables);
}

} // namespace

// Maps go first because checkSceneObject walks their dropItem entries and reads res, which
// checkMap has confirmed by then.
void checkTables(const Modules& tables) {
    each(tables, "mapConfig", checkMap);
    each(tables, "dropItemConfig", checkSceneObject);
    each(tables, "monsterConfig", checkMonster);
    checkStages(tables);
}

} // namespace bake

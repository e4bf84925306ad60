/*
 * Loads the monster tables and tests shots against a monster's shapes. Looks and helmet quads are
 * read before the monster records, which keep pointers to them, while the traced body and head
 * shapes are read on a second thread and moved in at the end. For a shot, shapesOf collects the
 * tables that belong to one record, and the three hit tests pick the current frame's entry and
 * pass it to the polygon or circle test. A missing table or frame counts as a miss.
 */
#include "data/MonsterTables.h"

#include "data/RecordReader.h"

#include <nlohmann/json.hpp>

#include <future>

namespace dl {

namespace {

// Reads an integer and casts it to an enum once it appears in `values`. The list is given by the
// caller, not derived from the enum, so a new enumerator is refused until its number is added at
// the call. The function has no return after fail and so depends on fail not returning.
template <typename E> E oneOf(const RecordReader& r, const char* field, std::initializer_list<int> values) {
    int v = r.integer(field);
    for (int allowed : values)
        if (v == allowed)
            return static_cast<E>(v);
    r.fail(field, "has the unknown value " + std::to_string(v));
}

ModelConfig readModel(const RecordReader& r) {
    ModelConfig m;
    m.id = r.text("id");
    m.model = r.text("model");
    m.collisionPoint = r.text("collisionPoint");
    m.headshotArea = r.text("headshotArea");
    if (r.has("foot_indest"))
        m.foot_indest = r.texts("foot_indest");
    if (r.has("attack_point")) {
        // A single point, or a list of them.
        const auto& v = r.raw()["attack_point"];
        // The first element tells the two forms apart: [12, 30] starts with a number and is one
        // point, while [[12, 30], [5, 8]] starts with an array and is a list. Testing the size
        // alone would mistake a list of two points for a single one.
        if (v.is_array() && v.size() == 2 && v[0].is_number())
            m.attack_point = {r.point("attack_point")};
        else
            m.attack_point = r.points("attack_point");
    }
    m.hurtType = r.integer("hurtType");
    m.attackEffect = r.text("attackEffect");
    m.attackSound = r.text("attackSound");
    m.deathSound = r.text("deathSound");
    m.headshotEffect1 = r.text("headshotEffect1");
    m.headshotEffect2 = r.text("headshotEffect2");
    m.headmaskY = r.optNumber("headmaskY");
    if (r.has("QTE_point"))
        for (const RecordReader& row : r.elements("QTE_point")) {
            const auto& v = row.raw();
            if (!v.is_array() || v.size() != 4)
                r.fail("QTE_point", "expected {name, speed, count, places}");
            RingRow ring{v[0].get<std::string>(), v[1].get<double>(), v[2].get<int>(), {}};
            // Each place is laid out as [[x, y], size, scale], so [[100, 50], 2, 0.5] gives the
            // point (100, 50), size 2 and scale 0.5.
            for (const auto& place : v[3])
                ring.places.push_back({{place[0][0].get<double>(), place[0][1].get<double>()},
                                       place[1].get<double>(),
                                       place[2].get<double>()});
            m.QTE_point.push_back(std::move(ring));
        }
    return m;
}

} // namespace

MonsterTables loadMonsterTables(const std::filesystem::path& dataDir) {
    // The traced shapes share nothing with the records: they are read beside them.
    auto shapes = std::async(std::launch::async, [&dataDir] {
        // The task fills tables of its own, so the two threads never write to the same map and
        // need no lock.
        MonsterTables traced;
        // Without the file both shape tables stay empty; loading still succeeds, and shapesOf
        // later leaves the body and head pointers null.
        if (const auto file = dataDir / "monsterShapes.json"; std::filesystem::exists(file))
            forEachRecord(file, [&](const std::string& key, const RecordReader& r) {
                // A body table is a list of outlines; a head table a list of {centre, radius}.
                const auto& frames = r.raw();
                // The first frame decides for the whole table. [[3, 140], 22] has a number in
                // second place and is a circle; [[0, 0], [10, 0], [10, 90]] has a point there and
                // is an outline. Even an outline of two points is not mistaken for a circle, as
                // its second element is an array.
                const bool head = !frames.empty() && frames[0].size() == 2 && frames[0][1].is_number();
                for (std::size_t i = 0; i < frames.size(); ++i) {
                    if (head) {
                        // The reader takes values by field name, so the bare pair is first wrapped
                        // in an object with named fields.
                        nlohmann::json circle = nlohmann::json::object();
                        circle["centre"] = frames[i][0];
                        circle["radius"] = frames[i][1];
                        const RecordReader frame(circle, key);
                        traced.heads[key].push_back({frame.point("centre"), frame.number("radius")});
                    } else {
                        // One polygon is pushed per frame, even a degenerate one, because
                        // frameEntry finds frame k at index k - 1 and a skipped entry would shift
                        // all later frames. The temporary object lives until the end of the full
                        // expression, so it is still there while points() runs.
                        traced.bodies[key].push_back(
                            RecordReader(nlohmann::json{{"frame", frames[i]}}, key).points("frame"));
                    }
                }
            });
        return traced;
    });
    MonsterTables t;
    forEachRecord(dataDir / "modelConfig.json", [&](const std::string& key, const RecordReader& r) {
        t.models.emplace(key, readModel(r));
    });
    // Helmet tables must be complete before the monsters are read, since headHea is resolved to an
    // address in t.helmets. As with the body outlines, the position in the list is the frame
    // number less one.
    forEachRecord(dataDir / "helmetQuads.json", [&](const std::string& key, const RecordReader& r) {
        HelmetQuadTable frames;
        for (std::size_t i = 0; i < r.raw().size(); ++i)
            frames.push_back(RecordReader(nlohmann::json{{"frame", r.raw()[i]}}, key).points("frame"));
        t.helmets.emplace(key, std::move(frames));
    });
    forEachRecord(dataDir / "monsterConfig.json", [&](const std::string& key, const RecordReader& r) {
        MonsterRecord m;
        m.id = r.integer("id");
        if (std::to_string(m.id) != key)
            r.fail("id", "does not match the record's key");
        auto model = t.models.find(r.text("modelConfig"));
        if (model == t.models.end())
            r.fail("modelConfig", "names no model config");
        // A std::map entry keeps its address when others are added and when the map is moved, so
        // this pointer survives the return of t. Copying the tables would leave it pointing into
        // the source.
        m.modelConfig = &model->second;
        if (r.has("headHea")) {
            auto helmet = t.helmets.find(r.text("headHea"));
            if (helmet == t.helmets.end())
                r.fail("headHea", "names no helmet quad table");
            m.headHea = &helmet->second;
        }
        // The numbers allowed here are the MonsterKind values; 2 and 5 have no enumerator and fail
        // the record.
        m.monsterType = oneOf<MonsterKind>(r, "monsterType", {1, 3, 4, 6, 7});
        m.boss = oneOf<BossKind>(r, "boss", {0, 1, 2});
        m.blood = r.number("blood");
        m.speed = r.number("speed");
        m.harm = r.number("harm");
        m.harmSize = r.number("harmSize");
        m.attackType = oneOf<AttackKind>(r, "attackType", {0, 1, 2});
        m.attackTime = r.number("attackTime");
        std::vector<double> move = r.numbers("moveRule");
        if (move.size() != 2)
            r.fail("moveRule", "expected two numbers");
        m.moveRule = {move[0], move[1]};
        // The field holds either a colour list or the number 0. A list must have three entries, 0
        // leaves the optional empty, and another number fails.
        if (r.raw()["monsterColor"].is_array()) {
            std::vector<int> c = r.integers("monsterColor");
            if (c.size() != 3)
                r.fail("monsterColor", "expected {red, green, blue}");
            m.monsterColor = std::array<int, 3>{c[0], c[1], c[2]};
        } else if (r.integer("monsterColor") != 0) {
            r.fail("monsterColor", "expected {red, green, blue} or 0");
        }
        m.headDefenseValue = r.number("headDefenseValue");
        m.bodyDefenseValue = r.number("bodyDefenseValue");
        m.headMaskLV = r.optInteger("headMaskLV");
        m.headMaskblood = r.optNumber("headMaskblood");
        m.QTEHurt = r.optNumber("QTEHurt");
        m.deathRrewardDollar = r.integer("deathRrewardDollar");
        m.deathRrewardEXP = r.integer("deathRrewardEXP");
        m.headshotDollar = r.integer("headshotDollar");
        m.headshotComboDollar = r.integer("headshotComboDollar");
        m.dropItemProbability = r.integer("dropItemProbability");
        for (const RecordReader& row : r.elements("dropItemId")) {
            const auto& v = row.raw();
            // A row [30, 2, 1] becomes threshold 30, scene object 2 and count 1. The lone number 0
            // is skipped without a row, and is_number is tested before get because get<int> throws
            // on a string or an array.
            if (v.is_array() && v.size() == 3)
                m.dropItemId.push_back({v[0].get<int>(), v[1].get<int>(), v[2].get<int>()});
            else if (!(v.is_number() && v.get<int>() == 0))
                r.fail("dropItemId", "expected {threshold, scene object, count} rows, found " + v.dump());
        }
        m.goldMonsterblood = r.integer("goldMonsterblood");
        m.goldMonsterDollar = r.integer("goldMonsterDollar");
        t.monsters.emplace(m.id, std::move(m));
    });
    // Waits for the shape task. An exception thrown while reading the shapes is rethrown here, so
    // a broken shape file fails the load just as a broken record does.
    MonsterTables traced = shapes.get();
    t.heads = std::move(traced.heads);
    t.bodies = std::move(traced.bodies);
    return t;
}

std::string helmetMovementName(std::string_view look, int level, std::string_view state) {
    return std::string(look) + "_t" + std::to_string(level) + "_" + std::string(state);
}

// The result borrows from `tables` and `record` and owns nothing, so it must not be used after
// they are gone. Body and head are found by the names in the look, while the helmet quads were
// already resolved at load time.
MonsterShapes shapesOf(const MonsterTables& tables, const MonsterRecord& record) {
    MonsterShapes shapes;
    shapes.helmet = record.headHea;
    if (record.modelConfig) {
        if (auto body = tables.bodies.find(record.modelConfig->collisionPoint); body != tables.bodies.end())
            shapes.body = &body->second;
        if (auto head = tables.heads.find(record.modelConfig->headshotArea); head != tables.heads.end())
            shapes.head = &head->second;
    }
    return shapes;
}

bool monsterHelmetHit(const MonsterShapes& shapes, std::optional<int> frame, Point local) {
    if (!shapes.helmet)
        return false;
    const Polygon* quad = frameEntry(*shapes.helmet, frame);
    return quad && polygonContains(*quad, local);
}

// The helmet extends the body test but does not replace it: a frame with no body entry is a miss
// even where the quad would be hit. An entry of fewer than three points does count as an entry, so
// it contains nothing itself but still lets a worn helmet be hit.
bool monsterBodyHit(const MonsterShapes& shapes, std::optional<int> frame, bool helmetWorn, Point local) {
    const Polygon* body = shapes.body ? frameEntry(*shapes.body, frame) : nullptr;
    if (!body)
        return false;
    return polygonContains(*body, local) || (helmetWorn && monsterHelmetHit(shapes, frame, local));
}

// Takes no account of a helmet, so a caller that wants the helmet to shield the head has to make
// that decision itself.
bool monsterHeadHit(const MonsterShapes& shapes, std::optional<int> frame, Point local) {
    const HeadCircle* head = shapes.head ? frameEntry(*shapes.head, frame) : nullptr;
    return head && circleContains(*head, local);
}

} // namespace dl

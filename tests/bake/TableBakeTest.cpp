// Bakes the real table sources into a scratch folder, loads them with the game's loaders, and checks the
// design's own totals and spot values (repeats and listed exceptions among them).
#include "bake/tables/Tables.h"
#include "data/DataManager.h"
#include "data/MapTables.h"
#include "data/MonsterTables.h"
#include "data/SceneObjectTables.h"
#include "data/StageTables.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

using nlohmann::json;
using namespace dl;

namespace {

// The path is fixed at compile time by DL_SOURCE_DIR. Tests that need altered tables copy this
// folder first, so nothing here writes to it.
const std::filesystem::path kSources = std::filesystem::path(DL_SOURCE_DIR) / "content/tables";

// The process id keeps two test programs running at once out of each other's folders. It stays the
// same for the life of the process, so the final cleanup works out the same path again.
std::filesystem::path scratchRoot() {
    return std::filesystem::temp_directory_path() / ("dl_tables_" + std::to_string(::getpid()));
}

// Empties the named folder by removing it and hands back a path that does not exist yet. A caller
// that puts input files there must create it first. Asking twice for one name destroys what the
// first call's user left there.
std::filesystem::path scratch(const std::string& name) {
    auto dir = scratchRoot() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

// Leaves no scratch folder behind.
class ScratchCleanup : public ::testing::Environment {
public:
    // An environment is torn down once, after the last test, so the tables that the tests share
    // stay on disk while any test may still load them. Removing a folder that was never made is no
    // error.
    void TearDown() override { std::filesystem::remove_all(scratchRoot()); }
};
// The variable exists so that the registration runs during static initialisation, before the tests
// start. GoogleTest takes ownership of the environment, so nothing here may delete it.
const auto* const kCleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

const std::filesystem::path& baked() {
    // The real sources are baked once, on first use, and every loader below reads that one result.
    // If the bake throws, the static stays uninitialised and the next caller tries again, in a
    // folder that scratch() has emptied.
    static const std::filesystem::path dir = [] {
        auto out = scratch("baked");
        bake::bakeTables(kSources, out);
        return out;
    }();
    return dir;
}

// The tables must stay one object, handed out by reference. Tests compare a record's headHea with
// the address of an entry in helmets, and a second load would put those entries elsewhere.
const MonsterTables& monsters() {
    static const MonsterTables t = loadMonsterTables(baked());
    return t;
}
const SceneObjectTables& objects() {
    static const SceneObjectTables t = loadSceneObjectTables(baked());
    return t;
}
const StageRecords& stages() {
    static const StageRecords t = loadStageTables(baked());
    return t;
}
// Counts ids, not entries: three entries carrying 1, 2 and 6 ids give 9. Ids of scene objects such
// as 90101 count like those of monsters.
int released(const StageSegment& segment) {
    int n = 0;
    for (const WaveEntry& e : segment)
        n += int(e.ids.size());
    return n;
}
const MapTables& maps() {
    static const MapTables t = loadMapTables(baked());
    return t;
}

// Tallies the monster records by whatever the key function returns, and that return type becomes
// the map's key type. Values that no record has are missing from the result, not zero, so
// comparing with a full expected map also catches an unexpected value.
template <typename Key> auto countBy(Key key) {
    std::map<decltype(key(std::declval<const MonsterRecord&>())), int> out;
    for (const auto& [id, r] : monsters().monsters)
        ++out[key(r)];
    return out;
}

} // namespace

TEST(TableBake, MonsterTotalsMatchTheDesign) {
    const auto& m = monsters().monsters;
    EXPECT_EQ(m.size(), 495u);
    // The eleven counts add up to the 495 records, so each record has one of these models. The
    // parentheses around the expected map are needed because the preprocessor would otherwise
    // split the macro's arguments at the commas inside the braces.
    EXPECT_EQ((countBy([](auto& r) { return std::string(r.modelConfig->id); })),
              (std::map<std::string, int>{{"monster1", 127},
                                          {"monster2", 116},
                                          {"monster3", 46},
                                          {"monster4", 75},
                                          {"monster5", 28},
                                          {"monster6", 18},
                                          {"monster7", 28},
                                          {"monster8", 38},
                                          {"boss1", 6},
                                          {"boss2", 7},
                                          {"bird", 6}}));
    // A record points at its helmet table without knowing the name, so the name is found by
    // comparing addresses. Equal contents in another table would not match, and a record without a
    // helmet matches none.
    std::map<std::string, int> helmets;
    for (const auto& [id, r] : m)
        for (const auto& [name, table] : monsters().helmets)
            if (r.headHea == &table)
                ++helmets[name];
    // These add up to 429, which leaves 66 of the 495 records pointing at none of the named
    // tables. A table that no record uses would not show up here at all.
    EXPECT_EQ(helmets, (std::map<std::string, int>{{"helmet_A1", 135},
                                                   {"helmet_A2", 19},
                                                   {"helmet_A3", 9},
                                                   {"helmet_A4", 58},
                                                   {"helmet_B1", 47},
                                                   {"helmet_B2", 17},
                                                   {"helmet_B3", 3},
                                                   {"helmet_B4", 44},
                                                   {"helmet_D1", 27},
                                                   {"helmet_D2", 3},
                                                   {"helmet_D3", 42},
                                                   {"helmet_D4", 3},
                                                   {"helmet_E1", 22}}));
    // The -1 stands for records without a level, which keeps those 63 apart from the 217 whose
    // level is 0.
    EXPECT_EQ((countBy([](auto& r) { return r.headMaskLV.value_or(-1); })),
              (std::map<int, int>{{-1, 63}, {0, 217}, {1, 42}, {2, 24}, {3, 51}, {4, 98}}));
    // Each row is a first stage, a last stage, and the least and greatest blood expected between
    // them. A stage owns ten ids from 10000 + 10 * stage, so stages 31 to 60 cover 10310 up to and
    // including 10609; the upper bound starts from 10010 to take in the last stage's ten. Bosses
    // are left out because their blood would hide the maximum: 10904 has 98000 where the row
    // allows 41000.
    for (auto [low, high, least, most] :
         {std::array<int, 4>{31, 60, 5180, 32000}, {61, 90, 10180, 41000}, {91, 100, 18200, 40800}}) {
        // Both start outside the possible results, so a range that matched no record would fail
        // the checks below instead of passing by accident.
        double lo = 1e9, hi = 0;
        for (const auto& [id, r] : m)
            if (id >= 10000 + 10 * low && id < 10010 + 10 * high && !r.isBoss()) {
                lo = std::min(lo, r.blood);
                hi = std::max(hi, r.blood);
            }
        EXPECT_EQ(lo, least) << low;
        EXPECT_EQ(hi, most) << low;
    }
    EXPECT_EQ((countBy([](auto& r) { return int(r.monsterType); })),
              (std::map<int, int>{{1, 377}, {3, 50}, {4, 38}, {6, 6}, {7, 24}}));
    EXPECT_EQ((countBy([](auto& r) { return r.harm; })),
              (std::map<double, int>{{1, 6}, {5, 392}, {10, 87}, {25, 10}}));
    // Here one count is checked, not the whole spread: the other 90 records may have any attack
    // time. Indexing an absent key yields 0, so a missing value shows up as a wrong count and not
    // as an exception.
    EXPECT_EQ((countBy([](auto& r) { return r.attackTime; }))[2], 405);
    EXPECT_EQ((countBy([](auto& r) { return r.goldMonsterblood; }))[1], 189);
    EXPECT_EQ((countBy([](auto& r) { return r.dropItemProbability; }))[100], 43);
}

TEST(TableBake, MonsterSpotValues) {
    // Adding 300 to an id gives the same slot thirty stages later. From 10010 to 10310 blood goes
    // from 180 to 7180, and from 10276 to 10576 from 1 to 7001, both 7000 more; 10243 to 10543
    // goes from 1000 to 14000 and so needs its own row.
    struct Case {
        int id;
        double blood, head, body;
        // Empty means the record must have no such value, which differs from 0: 10105 has 15,
        // while 10405, thirty stages on, has none.
        std::optional<double> qte;
        int level;
    };
    // Pattern records, their repeats, and the repeats that break the rule.
    for (const Case& c : {Case{10010, 180, 2, 1, {}, 0},
                          {10310, 7180, 2, 1, {}, 0},
                          {10104, 20000, 0.1, 0.05, 8, 0},
                          Case{10304, 75000, 0.2, 0.1, 8, 0},
                          {10604, 85000, 0.1, 0.05, 8, 0},
                          Case{10904, 98000, 0.1, 0.05, 8, 0},
                          {10105, 15000, 2, 1, 15, 0},
                          Case{10405, 29000, 2, 1, {}, 0},
                          {11004, 74000, 0.1, 0.05, 8, 0},
                          Case{10800, 27500, 2, 1, {}, 4},
                          {10040, 180, 5, 1, {}, 1},
                          {10276, 1, 2, 1, {}, 0},
                          Case{10576, 7001, 2, 1, {}, 0},
                          {10243, 1000, 1, 1, {}, 0},
                          {10543, 14000, 1, 1, {}, 0},
                          Case{50001, 9300, 2, 1, {}, 0},
                          {10154, 1500, 3, 0.05, {}, 0},
                          {10902, 41000, 2, 1, {}, 0}}) {
        // An id missing from the table throws here, which fails the test and leaves the remaining
        // rows unchecked.
        const MonsterRecord& r = monsters().monsters.at(c.id);
        EXPECT_EQ(r.blood, c.blood) << c.id;
        EXPECT_EQ(r.headDefenseValue, c.head) << c.id;
        EXPECT_EQ(r.bodyDefenseValue, c.body) << c.id;
        EXPECT_EQ(r.QTEHurt, c.qte) << c.id;
        EXPECT_EQ(r.helmetLevel(), c.level) << c.id;
    }
    const auto& m = monsters().monsters;
    // Helmet blood and helmet level are independent: this record has 300 of the one and level 0 of
    // the other.
    EXPECT_EQ(m.at(10073).headMaskblood, 300);
    EXPECT_EQ(m.at(10073).helmetLevel(), 0);
    // A monster without a helmet has neither a quad table nor a level; an empty level is what the
    // tally by headMaskLV counts as -1.
    EXPECT_EQ(m.at(10060).headHea, nullptr);
    EXPECT_FALSE(m.at(10060).headMaskLV);
    // Pointers are compared, so the two records must share one table and one model, not hold equal
    // copies.
    EXPECT_EQ(m.at(10012).headHea, m.at(10021).headHea);
    EXPECT_EQ(m.at(10012).modelConfig, m.at(10021).modelConfig);
    EXPECT_EQ(m.at(10454).monsterType, MonsterKind::Teleporter);
    EXPECT_EQ(m.at(10454).speed, 0.1);
    EXPECT_EQ(m.at(10079).dropItemId.at(0).sceneObject, 90002);
    // The size is tested first, so an empty list fails the expectation before its first element is
    // touched.
    EXPECT_TRUE(m.at(10062).dropItemId.size() == 1 && m.at(10062).dropItemId[0].threshold == 0);
    EXPECT_TRUE(m.at(10104).dropItemId.empty());
    // Repeats can have gaps: 10106 exists, as the next line shows, but 10406, thirty stages later,
    // must not.
    EXPECT_FALSE(m.count(10406) || m.count(10107) || m.count(10000));
    EXPECT_EQ(m.at(10106).attackTime, 4);
    EXPECT_EQ(m.at(89913).blood, m.at(89910).blood);
    const ModelConfig& boss = *m.at(10204).modelConfig;
    // This stops the test when the count is wrong, because the next line indexes the list
    // unchecked. The size checks on the quad tables below do the same for their indexes.
    ASSERT_EQ(boss.QTE_point.size(), 2u);
    EXPECT_EQ(boss.QTE_point[0].places.size(), 5u);
    EXPECT_EQ(m.at(10180).modelConfig->attack_point, (std::vector<Point>{{115, 100}, {-105, 90}}));
    EXPECT_EQ(m.at(10010).modelConfig->attack_point, (std::vector<Point>{{0, 0}}));
    const HelmetQuadTable& shield = *m.at(10110).headHea;
    ASSERT_EQ(shield.size(), 35u);
    const HelmetQuadTable& a4 = monsters().helmets.at("helmet_A4");
    ASSERT_EQ(a4.size(), 33u);
    // Index 32 is the last of the 33 entries and holds a single quad, while the one before it
    // holds four.
    EXPECT_EQ(a4[32].size(), 1u);
    EXPECT_EQ(a4[31].size(), 4u);
}

TEST(TableBake, SceneObjectSpotValues) {
    const auto& o = objects().objects;
    EXPECT_EQ(o.size(), 296u);
    // Some numbers in these records are ids of other records: dropItemType names a scene object,
    // and deathRrewardMonsters names monsters. The bake refuses such an id when it does not exist,
    // as the fault cases show.
    EXPECT_EQ(o.at(90001).dropItemType, 90003);
    EXPECT_EQ(o.at(90001).kind, ObjectKind::Crate);
    EXPECT_EQ(o.at(90107).deathRrewardMonsters, std::vector<int>{10093});
    ASSERT_EQ(o.at(90107).dropItemId.size(), 2u);
    EXPECT_EQ(o.at(90107).dropItemId[1].monsters, std::vector<int>{10091});
    EXPECT_EQ(o.at(90101).dropItemId[0].amount, 20);
    EXPECT_EQ(o.at(90130).num, 3);
    EXPECT_EQ(o.at(90130).Speed, 5);
    EXPECT_EQ(o.at(91413).deathRrewardMonsters, std::vector<int>{10420});
    EXPECT_EQ(o.at(91822).deathRrewardMonsters, std::vector<int>{10922});
    EXPECT_EQ(o.at(91822).dropItemId[0].monsters, std::vector<int>{10420});
    EXPECT_EQ(o.at(91412).dropItemType, 91804);
    EXPECT_EQ(o.at(90812).dropItemType, 90804);
    EXPECT_EQ(o.at(90118).dropItemType, 0);
    // The outline is shared with the polygon table by address, not copied, so the tables object
    // must outlive its records.
    EXPECT_EQ(o.at(90021).collisionPoint, &objects().polygons.at("monster1_hurt"));
    // Attack can be absent, so its presence is asserted before the next line reads through it.
    ASSERT_TRUE(o.at(90007).Attack);
    EXPECT_EQ(o.at(90007).Attack->w, 400);
    EXPECT_FALSE(o.at(90607).Attack && o.at(90807).Attack);
    EXPECT_EQ(o.at(90402).bulletValue, 60);
    EXPECT_EQ(o.at(91612).blood, 11100);
    EXPECT_FALSE(o.count(90010) || o.count(90134) || o.count(90208));
    const PartModel& truck = *o.at(90101).model;
    // The part values and the movement must agree: car 3 plays che3_1, one of the looping car
    // movements that the scenery tests look for in the baked armature.
    EXPECT_EQ(truck.find("INT_CarID")->value, "3");
    EXPECT_EQ(truck.find("T_Animation_k_3")->z, 0);
    EXPECT_EQ(truck.find("Animation_ACar")->movement, "che3_1");
    EXPECT_EQ(o.at(90002).model->find("Sprite_Tank")->image, "NewUI/Fight/Tank");
    EXPECT_EQ(o.at(90002).model->body().death, "Death_action1");
}

TEST(TableBake, MapSpotValues) {
    const auto& m = maps().maps;
    EXPECT_EQ(m.size(), 36u);
    // The fault case that gives a stage the map id 9 relies on this gap; adding a map 9 would make
    // that case bake without a fault.
    EXPECT_FALSE(m.count(9));
    const MapRecord& one = m.at(1);
    ASSERT_EQ(one.dropItem.size(), 4u);
    EXPECT_EQ(one.dropItem[3].FirePoint[0].p, (Point{880, 460}));
    // The same field differs between maps: 25 here, 30 on map 14, and an empty list on map 11.
    EXPECT_EQ(one.dropItem[0].time, std::vector<double>{25});
    EXPECT_EQ(m.at(14).dropItem.at(0).time, std::vector<double>{30});
    EXPECT_TRUE(m.at(11).dropItem.at(0).time.empty());
    EXPECT_EQ(m.at(11).dropItem.at(0).FirePoint.size(), 7u);
    EXPECT_EQ(m.at(1001).dropItem.at(1).z, 1024);
    EXPECT_EQ(m.at(2).monsterBorthPoint2.size(), 12u);
    EXPECT_EQ(m.at(3).monsterBorthPoint2.size(), 16u);
    EXPECT_EQ(m.at(1005).goTipPoint.size(), 2u);
    EXPECT_EQ(m.at(1005).mapChangePoint, (Point{1060, 540}));
    EXPECT_EQ(m.at(20).firstAttackPoint.at(0).size, 200);
    EXPECT_EQ(m.at(17).firstAttackPoint2.at(0).point, (Point{1138, 460}));
    EXPECT_EQ(m.at(17).MoveDemandBorthPoint.far.AttackPoint.y, 520);
    EXPECT_FALSE(m.at(17).MoveDemandBorthPoint.SuppliesCarDropZombie);
    EXPECT_EQ(m.at(6).SuppliesPoint.size(), 2u);
    EXPECT_FALSE(m.at(6).MoveDemandBorthPoint.Droppoint);
    EXPECT_EQ(m.at(30).bossAttackPoint.at(0), (Point{800, 270}));
    EXPECT_TRUE(m.at(999).TrainSet && !m.at(1).TrainSet);
    EXPECT_EQ(m.at(1017).dropItem.at(0).res, 90009);
    EXPECT_EQ(m.at(1017).monsterBorthPoint.size(), 2u);
    EXPECT_EQ(m.at(10).SuppliesCarPoint.at(0).back(), (Point{0, 435}));
    // How many of the 36 maps have each optional part, in this order: scene objects, a patrol
    // path, a ranged line, a drop point, and zombies dropped from the supply car. Adding a bool
    // adds 0 or 1.
    int optional[] = {0, 0, 0, 0, 0};
    for (const auto& [id, r] : m) {
        optional[0] += !r.SceneBorthObject.empty();
        optional[1] += r.hasPatrolPath();
        optional[2] += r.hasRangedLine();
        optional[3] += r.MoveDemandBorthPoint.Droppoint.has_value();
        optional[4] += r.MoveDemandBorthPoint.SuppliesCarDropZombie.has_value();
        // The fourth character of the map's name is a digit that selects the image set, so a name
        // with 2 there must point at set 2. One character is read, so the rule reaches sets 0 to
        // 9.
        EXPECT_EQ(r.mapRes, &maps().imageSets.at(r.mapName[3] - '0')) << id;
    }
    // The array becomes a vector so that one comparison covers the five counts and a failure
    // prints them all.
    EXPECT_EQ(std::vector<int>(optional, optional + 5), (std::vector<int>{25, 16, 15, 29, 23}));
    EXPECT_EQ(depthValue(*m.at(2).map_scale, {1000, 500}), 4); // grid 1, row 8, column 16
    EXPECT_EQ(depthValue(*m.at(13).map_scale, {1050, 620}), 1);
    EXPECT_EQ(maps().imageSets.at(1).rec1, (TableRect{-168, -286, 2048, 1024}));
}

TEST(TableBake, PlainTablesPassThrough) {
    auto dir = scratch("plain");
    std::filesystem::create_directories(dir / "in");
    // The $ and @ marks have a meaning in the structured tables, as in $records and @nope. A table
    // without that structure must come out unchanged even when a key or a text begins with one.
    json plain = {{"1", {{"id", 1}, {"$odd", "kept"}}}, {"2", {{"id", 2}, {"name", "@not a list"}}}};
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // bake reads it.
    std::ofstream(dir / "in/small.json") << plain.dump();
    bake::bakeTables(dir / "in", dir / "out");
    std::ifstream in(dir / "out/small.json");
    // Parsed values are compared, so spacing and key order in the baked file do not matter.
    EXPECT_EQ(json::parse(in), plain);
}

TEST(TableBake, FaultsNameTableRecordAndField) {
    // One deliberate mistake: the table, the place in its source, the value put there, and the
    // exact message the bake must give.
    struct Case {
        const char* file;
        json::json_pointer at;
        json value;
        const char* message;
    };
    // Messages name the record as it is after patterns are expanded, not the place in the source:
    // slot 32 of pattern B is reported as 90132, and variant v1 of pattern stage 4 as 10041.
    // Segments and entries count from 1, so times/6 is segment 7, and in the list 2 10 20 30 40 50
    // 60 60 80 90 the repeated 60 is entry 8.
    const Case cases[] = {
        {"mapConfig", json::json_pointer("/$records/2/SuppliesCarPoint"), "@nope",
         "mapConfig: 2: SuppliesCarPoint: names no shared list @nope"},
        {"mapConfig", json::json_pointer("/$records/25/dropItem"), json::array({{{"res", 90099}}}),
         "mapConfig: 25: dropItem: names no scene object 90099"},
        {"dropItemConfig", json::json_pointer("/$patterns/A/slots/01/dropItemType"), 90099,
         "dropItemConfig: 90001: dropItemType: names no scene object 90099"},
        {"dropItemConfig", json::json_pointer("/$patterns/B/slots/32/deathRrewardDollar"),
         json::array({10107}), "dropItemConfig: 90132: deathRrewardDollar: names no monster 10107"},
        {"raidConfig", json::json_pointer("/$records/1/times/0/waves"),
         "M2_01 M4_01 M4_01 M2_01 M1_01 M1_02 M2_01 M2_01 M2_01 M2_01 M1_01 M1_02 M6_01 M5_01",
         "raidConfig: 1: times: the stage releases 35 monsters for a kill total of 36"},
        {"raidConfig", json::json_pointer("/$records/1/times/0/waves"),
         "M2_01 M4_01 M4_01 M2_01 M1_01 M1_02 M2_01 M2_01 M2_01 M2_01 M1_01 M1_02 M6_01 M1_201",
         "raidConfig: 1: times: the stage must release monsters only, but brings 1 scene objects"},
        {"raidConfig", json::json_pointer("/$records/13/times/0/types"),
         "1 0 1 0 0 1 0 1 0 0 1 0 0 1 0 0 1 0 0 1 0 0 1 0",
         "raidConfig: 13: times: segment 1 entry 1: ranged monster 10132 with spawn type 1; ranged walkers "
         "enter "
         "with type 0"},
        {"raidConfig", json::json_pointer("/$records/10/times/0/at"), "2 10 20 30 40 50 60 60 80 90",
         "raidConfig: 10: times: segment 1 entry 8: seconds must rise, 60 follows 60"},
        {"raidConfig", json::json_pointer("/$records/10/times/0/waves"),
         "M1_01 M1_04 M2_01 M1_02 M1_03 M2_02 M1_01 M1_03 M1_02 M1_01",
         "raidConfig: 10: times: segment 1 entry 2: boss 10104 outside the opening wave"},
        {"raidConfig", json::json_pointer("/$records/3/MapID"), 9, "raidConfig: 3: MapID: names no map 9"},
        {"raid_WConfig", json::json_pointer("/$records/9001/times/6/kills"), 44,
         "raid_WConfig: 9001: times: segment 7 releases 44 monsters for a kill total of 43"},
        {"monsterConfig", json::json_pointer("/surcharge/31"), "7 13",
         "monsterConfig: stage 31: surcharge: gives 2 values for 3 variants"},
        {"monsterConfig", json::json_pointer("/patternStages/4/v1"), json{{"headMaskblood", 0}},
         "monsterConfig: 10041: headMaskLV: a helmet needs a quad table and helmet blood"},
    };
    for (const Case& c : cases) {
        // Clearing the folder for each case matters twice: the next copy starts from unchanged
        // sources, and an out folder found at the end can only come from this case.
        auto dir = scratch("fault");
        // The copy creates its target folder but not the parents of it, so the scratch folder has
        // to exist first.
        std::filesystem::create_directories(dir);
        // The whole folder is copied, not just the altered table, because the checks follow ids
        // from one table into another.
        std::filesystem::copy(kSources, dir / "in", std::filesystem::copy_options::recursive);
        json doc;
        {
            // The inner scope closes the input before the same file is opened for writing below.
            std::ifstream in(dir / "in" / (std::string(c.file) + ".json"));
            doc = json::parse(in);
        }
        // A JSON pointer replaces just the value it leads to, so the rest of the table stays
        // correct and the message can only be about this change.
        doc[c.at] = c.value;
        std::ofstream(dir / "in" / (std::string(c.file) + ".json")) << doc.dump();
        try {
            bake::bakeTables(dir / "in", dir / "out");
            // Reached when the bake accepts the mistake. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no fault for " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // A refused bake must leave no output folder behind, so that a partial set of tables
        // cannot be loaded later.
        EXPECT_FALSE(std::filesystem::exists(dir / "out"));
    }
}

TEST(TableBake, StageTotalsAndRules) {
    const StageRecords& s = stages();
    // Stage 0 is a record too, which makes 101, while the list length counts the 100 numbered
    // stages.
    EXPECT_EQ(s.normal.size(), 101u);
    EXPECT_EQ(listLength(s.normal), 100);
    std::vector<int> bonusIds;
    for (const auto& [id, r] : s.bonus)
        bonusIds.push_back(id);
    EXPECT_EQ(bonusIds,
              (std::vector<int>{1002, 1006, 1009, 1012, 1016, 1022, 1026, 1032, 1036, 1039, 1042, 1046,
                                1052, 1056, 1062, 1066, 1069, 1072, 1076, 1082, 1086, 1092, 1096}));
    int entries = 0, bonusEntries = 0;
    // Types are taken from the first id of an entry and sizes from its number of ids, so each
    // entry counts once in both maps. Each map therefore adds up to the 2159 entries.
    std::map<int, int> types, sizes;
    for (const auto& [id, r] : s.normal) {
        int ids = 0;
        for (const StageSegment& seg : r.times) {
            entries += int(seg.size());
            ids += released(seg);
            for (const WaveEntry& e : seg) {
                ++types[e.spawnTypeOf(0)];
                ++sizes[int(e.ids.size())];
            }
        }
        // The goal value is a number of kills only in this mode. Stage 57 asks for 145 seconds yet
        // releases 94 in its first segment, so the comparison would be wrong there.
        if (r.winMode == WinMode::Kills) {
            EXPECT_EQ(ids, r.winModeValue) << id;
        }
        if (r.raidType == RaidType::Boss) { // the boss timeline holds in every boss stage, repeats too
            std::vector<int> seconds;
            for (const WaveEntry& e : r.times.at(0))
                seconds.push_back(e.second);
            EXPECT_EQ(seconds, (std::vector<int>{2, 10, 20, 30, 40, 50, 60, 70, 80, 90})) << id;
        }
        // Stage 0 is exempt from the reward rule: 500 for a boss stage, 600 for a bonus stage, 300
        // for the others.
        if (id >= 1) {
            EXPECT_EQ(r.raidRewardDollar.at(0).amount, r.raidType == RaidType::Boss    ? 500
                                                       : r.raidType == RaidType::Bonus ? 600
                                                                                       : 300)
                << id;
        }
    }
    // Sets count distinct wave names. The 2159 entries of the normal stages share 602 waves, so a
    // wave is often released more than once.
    std::set<std::string> normalNames, bonusNames;
    for (const auto& [id, r] : s.normal)
        for (const StageSegment& seg : r.times)
            for (const WaveEntry& e : seg)
                normalNames.insert(e.wave);
    for (const auto& [id, r] : s.bonus) {
        bonusEntries += int(r.times.at(0).size());
        for (const WaveEntry& e : r.times.at(0))
            bonusNames.insert(e.wave);
    }
    EXPECT_EQ(normalNames.size(), 602u);
    EXPECT_EQ(bonusNames.size(), 172u);
    EXPECT_EQ(entries, 2159);
    EXPECT_EQ(types, (std::map<int, int>{{0, 1694}, {1, 233}, {2, 152}, {3, 80}}));
    EXPECT_EQ(sizes, (std::map<int, int>{{1, 1259}, {2, 459}, {3, 52}, {4, 180}, {5, 71}, {6, 138}}));
    EXPECT_EQ(bonusEntries, 433);
}

TEST(TableBake, StageSpotValues) {
    const auto& n = stages().normal;
    const auto& b = stages().bonus;
    // The goal is compared as a number and again as the text the player reads, so the two cannot
    // drift apart: 77 for stage 14 goes with a line that says 77 seconds.
    struct Case {
        int id;
        int map;
        int goal;
        const char* title;
        const char* goalLine;
        std::array<int, 2> gun;
        double markerX;
    };
    // Stage 44 repeats stage 14 thirty stages on, with the same map and the same 77 seconds but
    // other guns and another marker position.
    for (const Case& c : {Case{0, 999, 55, "第999关: ", "坚守55秒", {1, 1}, 231},
                          {1, 1, 36, "第1关: ", "消灭36只僵尸", {1, 1}, 200},
                          Case{10, 10, 1, "第10关: ", "击杀BOSS", {3, 3}, 2200},
                          {14, 14, 77, "第14关: ", "坚守77秒", {3, 3}, 3400},
                          Case{19, 19, 80, "第19关: ", "坚守80秒", {5, 2}, 5000},
                          {44, 14, 77, "第44关: ", "坚守77秒", {6, 2}, 12200},
                          Case{57, 27, 145, "第57关: ", "坚守145秒", {8, 3}, 16200},
                          {72, 6, 80, "第72关: ", "奖励关卡", {6, 4}, 21800},
                          Case{100, 20, 1, "第100关: ", "击杀BOSS", {4, 4}, 33000}}) {
        const StageRecord& r = n.at(c.id);
        EXPECT_EQ(r.MapID, c.map) << c.id;
        EXPECT_EQ(r.winModeValue, c.goal) << c.id;
        EXPECT_EQ(r.raidInfo, c.title) << c.id;
        EXPECT_EQ(r.raidInfo1, c.goalLine) << c.id;
        EXPECT_EQ(r.weaponId, c.gun) << c.id;
        EXPECT_EQ(r.mainPonit->position.x, c.markerX) << c.id;
    }
    EXPECT_EQ(n.at(1).mainPonit->prefix, "Area_1_00");
    EXPECT_EQ(n.at(31).mainPonit->prefix, "Area_9_00");
    EXPECT_EQ(n.at(19).mainPonit->prefix, "Area_10_00");
    EXPECT_EQ(n.at(2).mainPonit->position.y, 170);
    EXPECT_EQ(n.at(34).mainPonit->number, 90);
    // The first segment of 5 and its repeats plays the tables of the stage before.
    EXPECT_EQ(n.at(35).times.at(0).at(0).wave.substr(3), "3401");
    EXPECT_EQ(n.at(35).times.at(1).at(0).ids, std::vector<int>{90611});
    // Boss stages open with their boss at a fixed spawn point.
    const WaveEntry& opening = n.at(20).times.at(0).at(0);
    EXPECT_EQ(opening.ids, std::vector<int>{10204});
    EXPECT_EQ(opening.spawnTypeOf(0), 3);
    EXPECT_EQ(opening.spawnPointOf(0)->dropHeight(), 500);
    EXPECT_EQ(opening.spawnPointOf(0)->borth_info.BorthPoint.at(1), (Point{1016, 300}));
    EXPECT_EQ(n.at(10).times.at(0).at(0).spawnPointOf(0)->dropHeight(), 0);
    // Repeats with their listed changes.
    EXPECT_EQ(n.at(10).times[0][3].wave, "M1_1002");
    EXPECT_EQ(n.at(40).times[0][3].wave, "M1_4001");
    // Stage 40 repeats stage 10, but its fifth entry uses spawn type 0 where the next line expects
    // 1 for the original.
    EXPECT_EQ(n.at(40).times[0][4].spawnTypeOf(0), 0);
    EXPECT_EQ(n.at(10).times[0][4].spawnTypeOf(0), 1);
    EXPECT_EQ(n.at(71).times[0][3].wave, "M1_7101");
    // The repeat at 57 releases 94 where stage 27 releases 82, twelve more.
    EXPECT_EQ(released(n.at(57).times[0]), 94);
    EXPECT_EQ(released(n.at(27).times[0]), 82);
    EXPECT_EQ(n.at(57).times[0][8].second, 31);
    EXPECT_TRUE(n.at(75).times[0][5].spawnPoints.empty());
    EXPECT_EQ(n.at(45).times[0][5].spawnPointOf(0)->borth_info.scale, 0.2);
    EXPECT_EQ(n.at(49).times[0][5].spawnTypeOf(0), 0);
    EXPECT_EQ(n.at(19).times[0][5].spawnTypeOf(0), 2);
    // Cards only in the first cycle; 31, 32, 61 and 62 carry blank ones.
    EXPECT_EQ(n.at(1).tips_times.at(0).at(0).id, 90007);
    EXPECT_TRUE(n.at(31).tips_times.empty());
    // A blank card is one space, not an empty text. The length checks at the end of the file pass
    // over it because the stage has no tips.
    EXPECT_EQ(n.at(31).monsterInfo1, " ");
    EXPECT_EQ(n.at(34).monsterInfoID, 10040);
    // Bonus records and their differences.
    EXPECT_EQ(n.at(12).MapID, 6);
    // Normal stage 12 and bonus record 1012 do not share a map: the first plays on 6, the second
    // on 12.
    EXPECT_EQ(b.at(1012).MapID, 12);
    EXPECT_EQ(b.at(1012).difficulty, 3);
    EXPECT_EQ(b.at(1012).weaponId, (std::array<int, 2>{3, 2}));
    EXPECT_EQ(b.at(1012).raidScore.at(0).lowest, 70);
    EXPECT_EQ(b.at(1042).MapID, 6);
    EXPECT_EQ(b.at(1072).weaponId, (std::array<int, 2>{4, 4}));
    EXPECT_EQ(b.at(1009).GlobalType, 0);
    EXPECT_EQ(b.at(1039).GlobalType, 1);
    EXPECT_EQ(b.at(1016).raidInfo2, "");
    EXPECT_EQ(b.at(1026).mainPonit->position.x, 4000);
    EXPECT_EQ(b.at(1002).monsterWeaponInfo, "推荐武器：手枪DE ");
    EXPECT_EQ(b.at(1002).tips_times.at(0).at(0).id, 90011);
    // An entry may release a scene object in place of a monster; 90101 is the object checked among
    // the scene object values.
    EXPECT_EQ(b.at(1002).times.at(0).at(7).ids, std::vector<int>{90101});
    // The endless stage: its chain, continuations and fee.
    const StageRecord& e = stages().endless.at(9001);
    ASSERT_EQ(e.times.size(), 22u);
    EXPECT_EQ(e.nextTarget.back(), 930);
    EXPECT_EQ(e.NextMapID.back(), 30);
    EXPECT_EQ(released(e.times[4]), 103);
    EXPECT_EQ(released(e.times[5]), 1);
    EXPECT_EQ(e.times[4][8].wave, "M6_703");
    ASSERT_EQ(e.fuben_rand_times_info.size(), 5u);
    // A continuation's target equals what its segment releases, 46 in both, so the target can be
    // reached by killing everything in it.
    EXPECT_EQ(e.fuben_rand_times_info[4].nextTarget, 46);
    EXPECT_EQ(released(e.fuben_rand_times_info[4].segment), 46);
    EXPECT_EQ(e.pay.at(3).amount, 30);
    std::map<int, int> sizes, types;
    std::set<std::string> names;
    // Only the first five of the 22 segments are tallied. They hold 75 entries, the sum of either
    // map below, and draw on just 24 different waves.
    for (std::size_t k = 0; k < 5; ++k)
        for (const WaveEntry& w : e.times[k]) {
            ++sizes[int(w.ids.size())];
            ++types[w.spawnTypeOf(0)];
            names.insert(w.wave);
        }
    EXPECT_EQ(sizes, (std::map<int, int>{{1, 20}, {2, 21}, {3, 9}, {4, 10}, {6, 15}}));
    EXPECT_EQ(types, (std::map<int, int>{{0, 43}, {1, 12}, {2, 12}, {3, 8}}));
    EXPECT_EQ(names.size(), 24u);
    EXPECT_EQ(e.warm.at(0).second, 42);
    EXPECT_EQ(e.scoring().raidScore.at(3).highest, 2);
}

namespace {

// In UTF-8 each byte after the first of a character has the form 10xxxxxx, so counting the other
// bytes counts code points. The goal line 坚守55秒 has 11 bytes, three for each of its three Chinese
// characters and one for each digit, and gives 5.
std::size_t characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

TEST(TableBake, StageTextsKeepTheirLengths) {
    // Both bounds are inclusive, and spaces count as characters.
    auto within = [](const std::string& text, std::size_t low, std::size_t high) {
        return characters(text) >= low && characters(text) <= high;
    };
    for (const auto* table : {&stages().normal, &stages().bonus})
        for (const auto& [id, r] : *table) {
            // The title grows with the stage number and ends in a colon and a space: 第1关 with them
            // has 5 characters, 第999关 has 7.
            EXPECT_TRUE(within(r.raidInfo, 5, 7)) << id << " " << r.raidInfo;
            EXPECT_TRUE(within(r.raidInfo1, 4, 7)) << id << " " << r.raidInfo1;
            // This line may be missing, as in bonus record 1016, but when present it must fit the
            // range.
            EXPECT_TRUE(r.raidInfo2.empty() || within(r.raidInfo2, 5, 19)) << id << " " << r.raidInfo2;
            // Stages without tips carry no card text or a blank one, which would fail the minimum
            // lengths.
            if (!r.tips_times.empty()) {
                EXPECT_TRUE(within(r.monsterInfo1, 15, 32)) << id << " " << r.monsterInfo1;
                EXPECT_TRUE(within(r.monsterWeaponInfo, 10, 12)) << id << " " << r.monsterWeaponInfo;
                // The closing space is part of the text and of its length: 推荐武器：手枪DE with it has
                // exactly the minimum of 10.
                EXPECT_EQ(r.monsterWeaponInfo.back(), ' ') << id;
            }
        }
    const StageRecord& endless = stages().endless.at(9001);
    EXPECT_EQ(characters(endless.raidInfo), 6u);
    EXPECT_EQ(characters(endless.raidInfo1), 8u);
    EXPECT_EQ(characters(endless.raidInfo2), 16u);
}

/*
 * Reads the shipped game tables and checks their contents, then breaks copies of them and checks
 * the error. Loading happens in the DataManager constructor, which throws a DataError naming file,
 * record and, where there is one, field; asking a loaded manager for an absent id throws
 * MissingRecord instead. Tests on good data share one read-only manager, while those on broken
 * data work in scratch folders of their own. Messages are mostly compared in full, so rewording
 * one means changing it here too.
 */
#include "data/DataManager.h"
#include "data/StageTables.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

using namespace dl;

namespace {

/// A scratch folder of this test's own, so that test programs running side by side never share one.
std::filesystem::path scratch(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / fmt::format("dl_{}_{}", name, ::getpid());
    // Clears what an earlier run with the same process id may have left. The folder does not exist
    // on return, so callers create it or copy into it.
    std::filesystem::remove_all(dir);
    return dir;
}

const DataManager& tables() {
    // Loaded on first use and kept until the program ends, so tests may hold references into its
    // records.
    static const DataManager data(DL_SOURCE_DIR "/content/tables");
    return data;
}

} // namespace

TEST(Tables, MissingRecordsThrowTheirTablesMessage) {
    struct Case {
        std::function<void()> lookup;
        const char* message;
    };
    const DataManager& d = tables();
    // Level 31 and achievement 41 are one past the last row. UI row 14 is a gap inside the table,
    // since row 31 exists. Some messages carry the number asked for and others the literal text
    // [id]; spaces count as well.
    Case cases[] = {
        {[&] { d.getLevelID(31); }, "Playlevel[31] is nil!"},
        {[&] { d.getAchievement(41); }, "data_achievementConfig[41]"},
        {[&] { d.getUIData(14); }, "data_UI_Configs[14] is nil !"},
        {[&] { d.getItemData(11); }, "data_itemConfig[id] is nil !"},
        {[&] { d.getJRaidData(1003); }, "data_raid_JConfigs[id] is nil !"},
        {[&] { d.getAvehicleConfig(3); }, " data_Avehicle[3] is nil"},
    };
    for (const Case& c : cases) {
        try {
            c.lookup();
            // Notes the failure and goes on, so one silent lookup does not hide the remaining
            // cases.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const MissingRecord& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Tables, RowCountsAndShapes) {
    const DataManager& d = tables();
    EXPECT_EQ(d.getAllPlaylevel().size(), 30u);
    EXPECT_EQ(d.getAllAchievementData().size(), 40u);
    EXPECT_EQ(d.getAllMissionConfig().size(), 16u);
    EXPECT_EQ(d.getAllEveryDayConfig().size(), 14u);
    EXPECT_EQ(d.getAllUIData().size(), 36u);
    EXPECT_EQ(d.getAllArmorConfidData().size(), 20u);
    EXPECT_EQ(d.getAllGunData().size(), 8u);
    EXPECT_EQ(d.getMissionConfig(14).tiers(), 3); // one tier of text, three values
    // Eight chances and eight prices for each wheel: the two lists must stay the same length.
    for (int w = 1; w <= 9; ++w) {
        EXPECT_EQ(d.getLuckWinData(w).rewardProbability.size(), 8u);
        EXPECT_EQ(d.getLuckWinData(w).pay.size(), 8u);
    }
    EXPECT_EQ(d.getArmorConfigsData(19).armorValue, 280);
    EXPECT_EQ(d.getArmorConfigsData(20).armorValue, 300);
    EXPECT_FALSE(d.getUIData(31).format.has_value());
    EXPECT_EQ(d.getGunData(2).haveArmor, 1);
    EXPECT_EQ(d.getGunData(1).statsAt(0).Crit, 0.2);
    EXPECT_EQ(d.getGunData(1).statsAt(1).Frequency, 16);
    EXPECT_EQ(d.getPropConfig(13).picture(3), "CUI/NewUI/Ready/Hurt.png");
    EXPECT_EQ(d.getPropConfig(1).picture(0), "CUI/NewUI/common/Gold.png");
    // Unlike the lookups by id, an unknown message name gives null instead of throwing, so the
    // pointer is checked before it is read.
    ASSERT_NE(d.message("4_btn_02"), nullptr);
    EXPECT_EQ(d.message("4_btn_02")->hide, (std::vector<int>{3, 4}));
    EXPECT_EQ(d.message("3_btn_10"), nullptr);
}

// What a player is shown must be what happens.
TEST(Tables, ShownValuesMatchWhatIsGranted) {
    const DataManager& d = tables();
    for (const auto& [id, p] : d.PromptConfig()) {
        if (!p.isOffer()) {
            // The label must be the bare number, so an amount of 50 has to read 50, without
            // separators or a unit.
            EXPECT_EQ(p.BitmapLabel_pay, fmt::format("{}", p.Price[0].amount)) << "prompt " << id;
        }
    }
    for (const auto& [id, s] : d.shopConfig()) {
        // The widget is found by name, not position, so the order of the buttons is free. A row
        // without this label stops the test before the iterator is read.
        auto label = std::find_if(s.ContentButton.begin(), s.ContentButton.end(),
                                  [](const WidgetSpec& w) { return w.name == "TextBMFont_Num"; });
        ASSERT_NE(label, s.ContentButton.end());
        EXPECT_EQ(label->string, fmt::format("{}", s.Price[0].amount)) << "shop row " << id;
    }
    for (const auto& [id, offer] : d.WeaponPrompt()) {
        // Indexes the offer's widgets by name; if a name came twice, the last would count. A name
        // the offer lacks yields a default-built widget in the checks below, not a crash.
        std::map<std::string, WidgetSpec> w;
        for (const WidgetSpec& s : offer.ContentMode)
            w[s.name] = s;
        EXPECT_EQ(w["TextBMFont_prop01"].string, fmt::format("{}", offer.getProp[0].amount))
            << "offer " << id;
        EXPECT_EQ(w["TextBMFont_prop02"].string, fmt::format("{}", offer.getProp[1].amount))
            << "offer " << id;
        // The picture must belong to the very gun the offer unlocks, found through its name in the
        // gun table.
        EXPECT_EQ(w["Sprite_wq"].path, "CUI/NewUI/Weapon/" + d.getGunData(offer.UnlockGun).name + ".png");
    }
    EXPECT_EQ(d.getEveryDayConfig(13).itemName, "金币x50000");
}

TEST(Tables, GoldMineDrawsTryRowsInOrder) {
    // The cases below hold references to this record's own lists, which stay valid because the
    // shared tables are never unloaded.
    const GoldMineRecord& mine = tables().getgoldConfig(1);
    struct Case {
        const std::vector<Chance>& rows;
        double r;
        double value;
    } cases[] = {
        {mine.paygoldNum, 0.99, 400},       // past the paid gold rows, which cover 0.98: the first row
        {mine.payCritProbability, 0.99, 4}, // the range from 0.99 up to 1
        {mine.paygoldNum, 1.00, 400},       // no row holds 1
        {mine.payCritProbability, 1.00, 1},  {mine.freeGoldNum, 0.50, 250}, // 0.5 opens the second row
        {mine.freeCritProbability, 0.50, 1}, {mine.paygoldNum, 0.49, 450},
    };
    // A row holds its lower bound but not its upper one, so 0.5 already belongs to the second free
    // gold row. A draw that no row holds falls back to the first row: 0.99 gives 400 for paid
    // gold, and 1.00 gives 1 for the paid multiplier although 0.99 gives 4.
    for (const Case& c : cases)
        EXPECT_EQ(chooseByChance(c.rows, c.r).value, c.value) << c.r;
}

TEST(Tables, StatBarsShowTheCurrentAndNextLevel) {
    // Level 0 is accepted and gives a full pair of rows. At level 4 both rows show 15, so there is
    // no further gain to display.
    const WeaponRecord& de = tables().getGunData(1);
    struct Case {
        int level;
        double current, next; // first column of each row
    } cases[] = {{0, 5, 5}, {1, 5, 5}, {3, 10, 15}, {4, 15, 15}};
    for (const Case& c : cases) {
        auto [current, next] = de.barRows(c.level);
        EXPECT_EQ(current[0], c.current) << c.level;
        EXPECT_EQ(next[0], c.next) << c.level;
    }
    // In the first column both rows read 5 at level 0, so the second column has to prove that they
    // differ: 60 now, 65 next.
    auto [current, next] = de.barRows(0);
    EXPECT_EQ(current[1], 60);
    EXPECT_EQ(next[1], 65);
}

TEST(Tables, BrokenRecordNamesFileRecordAndField) {
    auto dir = scratch("broken_record");
    std::filesystem::create_directories(dir);
    // levelExp holds text where a number belongs; the message must quote the value it found.
    std::ofstream(dir / "levels.json")
        << R"({"1": {"id": 1, "levelExp": "lots", "unlockGun": 0, "levelReward": []}})";
    try {
        // Reads a single table through its record reader, so the folder needs no other file.
        readTable<LevelRecord>(dir / "levels.json", readLevel);
        FAIL();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "levels.json, record 1, field 'levelExp': expected a number, found \"lots\"");
    }
}

TEST(Tables, GrantsMustNameProfileKeys) {
    auto dir = scratch("grants");
    // Copies the shipped files so that the rest of the set stays valid and only levels.json,
    // rewritten for each case, can be at fault.
    std::filesystem::copy(DL_SOURCE_DIR "/content/tables", dir);
    // In a reward the first number names the prop and the third the slot. Prop 3 is refused
    // whatever the slot; prop 13 is a list, so its slot 0 is refused.
    struct Case {
        const char* row;
        const char* message;
    } cases[] = {
        {R"("levelReward": [[3, 5, 0]])", "levels.json, record 2: prop 3 is not a profile key"},
        {R"("levelReward": [[13, 5, 0]])",
         "levels.json, record 2: Table_Prop is a list and needs a slot from 1"},
    };
    for (const Case& c : cases) {
        // Record 1 is sound, so the message has to single out record 2.
        std::ofstream(dir / "levels.json")
            << R"({"1": {"id": 1, "levelExp": 500, "unlockGun": 1, "levelReward": []},)"
            << R"("2": {"id": 2, "levelExp": 1100, "unlockGun": 0, )" << c.row << "}}";
        try {
            DataManager broken(dir);
            ADD_FAILURE() << c.row;
        } catch (const DataError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// A table edited into a shape its readers would index past, or with a record gone, stops the start and says
// where.
TEST(Tables, MisshapenTablesStopTheStart) {
    using nlohmann::json;
    auto dir = scratch("misshapen");
    // Names a table without its extension, one edit that spoils it, and the exact message. The
    // edits shorten a list, drop a record or put a value just outside its range, such as gun 9
    // where there are eight.
    struct Case {
        const char* file;
        std::function<void(json&)> edit;
        const char* message;
    } cases[] = {
        {"tuning", [](json& t) { t.erase("2"); }, "tuning.json: record 2 is missing"},
        {"tips", [](json& t) { t = json::object(); }, "tips.json: holds no records"},
        {"guns", [](json& t) { t["3"]["updateDollarArray"].erase(2); },
         "guns.json, record 3, field 'updateDollarArray': expected 3 prices, one an upgrade"},
        {"vehicles", [](json& t) { t["2"]["updatePropertyArray"].erase(4); },
         "vehicles.json, record 2, field 'updatePropertyArray': expected 5 rows, one an owned level"},
        {"guns",
         [](json& t) {
             // Two strings in braces become a JSON array, here two names long instead of four.
             t["2"]["fightSound"] = {"q_M500.wav", "q_M500.wav"};
         },
         "guns.json, record 2, field 'fightSound': expected 4 sound names"},
        {"levels", [](json& t) { t["9"]["levelExp"] = 0; },
         "levels.json, record 9, field 'levelExp': expected more than 0"},
        {"levels", [](json& t) { t["12"]["unlockGun"] = 9; },
         "levels.json, record 12: unlockGun 9 is not a gun"},
        {"achievements", [](json& t) { t.erase("17"); },
         "achievements.json: records must be numbered from 1 without a gap, and 17 is missing"},
        {"guns", [](json& t) { t["4"]["type"][0] = 3; }, "guns.json, record 4: expected class 2, stage 2"},
        {"prize_wheels", [](json& t) { t["5"]["pay"].erase(7); },
         "prize_wheels.json, record 5, field 'pay': expected 8 prices, one a spin"},
        {"prize_wheels", [](json& t) { t["2"]["rewardProbability"][3][0] = 9; },
         "prize_wheels.json, record 2, field 'rewardProbability': expected the slots 1 to 8 in order"},
        {"gold_mine", [](json& t) { t["1"]["winNum"] = 0; },
         "gold_mine.json, record 1, field 'winNum': expected at least 1"},
        {"gold_mine", [](json& t) { t["1"]["payCritProbability"] = json::array(); },
         "gold_mine.json, record 1, field 'payCritProbability': expected at least one row"},
        {"login_days", [](json& t) { t["7"]["type"] = 4; },
         "login_days.json, record 7, field 'type': expected 1, 2 or 3"},
        {"shop", [](json& t) { t["4"]["ContentMode"]["Sprite_Diamonds"].erase("path"); },
         "shop.json, record 4, field 'ContentMode' 'Sprite_Diamonds', field 'path': is missing"},
        {"weapon_offers",
         [](json& t) {
             // The doubled braces make an object with the key path; a single pair would make an
             // array of two strings.
             t["1"]["ContentMode"]["Label_Name"] = {{"path", "x.fnt"}};
         },
         "weapon_offers.json, record 1, field 'ContentMode' 'Label_Name': a widget name must hold \"Sprite\" "
         "or \"TextBMFont\""},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh files, so an earlier edit cannot cause the error. The
        // removal is also needed because this form of copy fails on files that already exist.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(DL_SOURCE_DIR "/content/tables", dir);
        const auto file = dir / (std::string(c.file) + ".json");
        json table = json::parse(std::ifstream(file));
        c.edit(table);
        // The temporary stream closes at the end of this statement, so the whole table is on disk
        // before the manager reads it.
        std::ofstream(file) << table.dump();
        try {
            DataManager broken(dir);
            ADD_FAILURE() << c.message;
        } catch (const DataError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Tables, WaveSpawnTypesApplyToAllOrOneEach) {
    // One number places every id of the wave; a list places id k by element k, and ids past its end by 0.
    struct Case {
        std::vector<int> types;
        // Needed beside the values, because a lone 2 and a list holding just 2 store the same
        // vector. The first places ids 0, 1 and 2 by 2, 2, 2, the second by 2, 0, 0.
        bool list;
        std::vector<int> placed; // the types of ids 0, 1 and 2
    };
    for (const Case& c : {Case{{2}, false, {2, 2, 2}}, Case{{2}, true, {2, 0, 0}},
                          Case{{1, 3}, true, {1, 3, 0}}, Case{{}, false, {0, 0, 0}}}) {
        WaveEntry wave;
        wave.spawnTypes = c.types;
        wave.spawnTypeList = c.list;
        EXPECT_EQ((std::vector<int>{wave.spawnTypeOf(0), wave.spawnTypeOf(1), wave.spawnTypeOf(2)}), c.placed)
            << c.types.size() << (c.list ? " as a list" : "");
    }
}

TEST(Tables, RecordsComeInFileOrderAndANameWrittenTwiceKeepsItsFirstPlace) {
    const auto dir = scratch("record_order");
    std::filesystem::create_directories(dir);
    // Writes one file and returns its path, ready for the reader.
    auto write = [&](const char* name, const char* text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    };
    const auto file =
        write("t.json", R"({"b": {"v": 1, "inner": {"z": 0, "a": 0}}, "10": {"v": 2}, "2": {"v": 3},
                                          "b": {"v": 4}})");
    std::vector<std::pair<std::string, int>> seen;
    forEachRecord(
        file, [&](const std::string& key, const RecordReader& r) { seen.emplace_back(key, r.integer("v")); });
    // The repeated b keeps its first place but takes its last value, 4. Next comes 10 before 2 as
    // written, so the keys are sorted neither as numbers nor as text. The keys of the inner object
    // are not reported as records.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"b", 4}, {"10", 2}, {"2", 3}}));

    // Text cut short and a well-formed file of the wrong shape both end in a DataError that names
    // the file. Only parts of the message are looked for, as the rest may come from the JSON
    // parser.
    for (const auto& [text, problem] : std::vector<std::pair<const char*, const char*>>{
             {R"({"1": {"v": 1},)", "syntax error"}, {"[1, 2]", "expected an object of records"}}) {
        const auto broken = write("broken.json", text);
        try {
            forEachRecord(broken, [](const std::string&, const RecordReader&) {});
            ADD_FAILURE() << text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

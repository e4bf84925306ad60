/*
 * Checks how the player profile is created, stored, changed and repaired. PropManager keeps the
 * values in memory and writes them to a SaveStore; init() returns true on a first start, which
 * writes the defaults, and false when it loads an existing profile. The restart tests put a second
 * manager over the same store, so that just the stored values carry over. Lists are shared objects
 * with slots counted from 1, and a change made in place reaches the store when the key is saved.
 */
#include "Fixtures.h"
#include "platform/Log.h"
#include "player/PropManager.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

using namespace dl;
using namespace dl::test;

namespace {

// Returns a copy, so a later change to the live list does not alter a result already taken. The
// name must belong to a list key.
std::vector<double> listOf(const PropManager& p, const char* name) {
    return *p.list(name);
}

// The store is declared before props, which takes it in its constructor. The assertion makes sure
// that the tests start from a freshly written default profile.
struct Profile : ::testing::Test {
    MemoryStore store;
    PropManager props{tables(), store};
    void SetUp() override { ASSERT_TRUE(props.init()); }
};

} // namespace

TEST(ProfileStart, FirstStartWritesTheWholeProfileAndARestartReadsItBack) {
    TransactionalStore store;
    {
        PropManager first(tables(), store);
        EXPECT_TRUE(first.init());
        // Level 1's reward is set over the defaults, not added to them.
        EXPECT_EQ(first.number("Label_Money"), 1500);
        EXPECT_EQ(first.number("Label_SpecialMoney"), 0);
        EXPECT_EQ(listOf(first, "Table_Gunlevel"), (std::vector<double>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(first.number("Label_Grenades"), 2);
        EXPECT_EQ(first.number("Label_Charge"), 1);
        EXPECT_EQ(listOf(first, "Table_Propunlock"), (std::vector<double>{1, 1, 0, 0, 0, 0}));
    }
    // Checks that the first start wrote each configured key, in the form that its kind is stored
    // in. A key left out would read as zero or empty on the next start, not as its default.
    for (const auto& [id, key] : tables().getAllPropConfig()) {
        bool stored = key.types == KeyKind::Int    ? store.getInt(key.name).has_value()
                      : key.types == KeyKind::Bool ? store.getBool(key.name).has_value()
                                                   : store.getText(key.name).has_value();
        EXPECT_TRUE(stored) << key.name;
    }
    EXPECT_EQ(store.getText("Table_CheckpointMode")->size(), 199u); // 100 ones, 99 commas
    // An empty list is stored as an empty text, which is different from a key that was never
    // written.
    EXPECT_EQ(store.getText("Int_Buttle"), "");
    EXPECT_EQ(store.getText("Table_Gundeputy"), "1");
    EXPECT_EQ(store.getBool("Music"), true);
    EXPECT_EQ(store.getInt("Sensitivity"), 20);

    PropManager second(tables(), store);
    EXPECT_FALSE(second.init());
    EXPECT_EQ(second.number("Label_Money"), 1500);
    EXPECT_EQ(listOf(second, "Table_Gunlevel").size(), 10u); // its own length, not `longs`
    EXPECT_EQ(listOf(second, "LuckID").size(), 9u);
    EXPECT_EQ(listOf(second, "Table_Gundeputy"), std::vector<double>{1});
    EXPECT_TRUE(listOf(second, "Int_Buttle").empty());
    EXPECT_TRUE(second.flag("bOpenGuide"));
}

TEST(ProfileStart, AnInterruptedFirstStartLeavesNothingBehind) {
    TransactionalStore store;
    // The first-run test looks at firstOpen and not at other keys, so this profile still counts as
    // new and the 5 is overwritten with 1500.
    store.setInt("Label_Money", 5); // a stray value from before
    store.commit();
    {
        PropManager first(tables(), store);
        first.init();
        store.crash(); // nothing pending: the first start committed as a whole
    }
    EXPECT_EQ(store.getBool("firstOpen"), true);
    EXPECT_EQ(store.getInt("Label_Money"), 1500);

    // A crash before the commit loses the whole first start, and the next start is a first run again.
    TransactionalStore fresh;
    // Passes the calls through but turns commit into a crash, so the queued writes are lost at the
    // very moment they should become permanent.
    struct CrashingStore : SaveStore {
        TransactionalStore& inner;
        explicit CrashingStore(TransactionalStore& s) : inner(s) {}
        std::optional<bool> getBool(std::string_view k) const override { return inner.getBool(k); }
        std::optional<std::int64_t> getInt(std::string_view k) const override { return inner.getInt(k); }
        std::optional<std::string> getText(std::string_view k) const override { return inner.getText(k); }
        void setBool(std::string_view k, bool v) override { inner.setBool(k, v); }
        void setInt(std::string_view k, std::int64_t v) override { inner.setInt(k, v); }
        void setText(std::string_view k, std::string_view v) override { inner.setText(k, v); }
        void remove(std::string_view k) override { inner.remove(k); }
        void commit() override { inner.crash(); }
    } crashing(fresh);
    PropManager interrupted(tables(), crashing);
    interrupted.init();
    // Neither the marker nor a value may survive. A marker without its values would make the next
    // start load an empty profile.
    EXPECT_FALSE(fresh.getBool("firstOpen").has_value());
    EXPECT_FALSE(fresh.getInt("Label_Money").has_value());
    PropManager retry(tables(), fresh);
    EXPECT_TRUE(retry.init());
}

TEST(ProfileStart, KeysMissingFromAnExistingProfileReadEmptyNotDefault) {
    MemoryStore store;
    // The marker alone makes init take this for an existing profile, so no defaults are filled in
    // and the absent keys read as 0, false and an empty list.
    store.setBool("firstOpen", true);
    store.setText("Table_Prop", "3,x,-5,0,0,0");
    PropManager props(tables(), store);
    EXPECT_FALSE(props.init());
    EXPECT_EQ(props.number("Sensitivity"), 0);
    EXPECT_FALSE(props.flag("bOpenGuide"));
    EXPECT_TRUE(listOf(props, "Table_CheckpointMode").empty());
    EXPECT_EQ(listOf(props, "Table_Prop"), (std::vector<double>{3, 0, -5, 0, 0, 0}));
}

TEST(ListText, RoundTrips) {
    struct Case {
        std::vector<double> list;
        const char* text;
    } cases[] = {{{3, 0, 12}, "3,0,12"}, {{-5}, "-5"}, {{}, ""}, {{1500.75, 2}, "1500,2"}};
    for (const Case& c : cases) {
        EXPECT_EQ(UserManager::listText(c.list), c.text);
        // The fractional case works one way only: 1500.75 is stored as 1500, so parsing the text
        // cannot give the original list back.
        if (c.list != std::vector<double>{1500.75, 2}) {
            EXPECT_EQ(UserManager::parseList(c.text), c.list) << c.text;
        }
    }
    // A piece that is not a number is a missing slot: 0 inside the list, gone at its end.
    EXPECT_EQ(UserManager::parseList("3,x,-5"), (std::vector<double>{3, 0, -5}));
    // The 0 before the last comma was really written and stays, while the empty piece after it is
    // dropped.
    EXPECT_EQ(UserManager::parseList("3,0,"), (std::vector<double>{3, 0}));
    // The pieces x, empty and empty are all missing and all at the end, so one entry is left.
    EXPECT_EQ(UserManager::parseList("1,x,,"), std::vector<double>{1});
    EXPECT_TRUE(UserManager::parseList(",").empty());
    EXPECT_EQ(UserManager::getNUM("42"), 42);
    EXPECT_EQ(UserManager::getNUM(""), std::nullopt);
    EXPECT_EQ(UserManager::getNUM("abc"), std::nullopt);
}

TEST_F(Profile, NumbersStayFractionalUntilStored) {
    props.AddProp_str("Label_Money", 0.5, 0);
    EXPECT_EQ(props.number("Label_Money"), 1500.5);
    // The fraction is cut when the value is written: memory holds 1500.5 while the store holds
    // 1500.
    EXPECT_EQ(store.getInt("Label_Money"), 1500);
}

TEST_F(Profile, AddingAppliesTheCaps) {
    // The cases run in order on one profile, so a repeated row starts from the result of the row
    // before it. Table_Gunlevel slot 2 goes from 0 to 3 and then stops at 4, Table_Propunlock slot
    // 3 stops at 1, and GunInit_Tabel slot 1 stops at 2. Reordering the rows changes the expected
    // values.
    struct Case {
        const char* key;
        int slot;
        double add;
        double expected;
    } cases[] = {
        {"Table_Gunlevel", 2, 3, 3},   {"Table_Gunlevel", 2, 3, 4}, // 3 + 3 stops at 4
        {"Table_Propunlock", 3, 1, 1}, {"Table_Propunlock", 3, 1, 1},    {"GunInit_Tabel", 1, 1, 2},
        {"GunInit_Tabel", 1, 1, 2},    {"Label_Money", 0, 1e6, 1001500}, // no cap
    };
    for (const Case& c : cases) {
        props.AddProp_str(c.key, c.add, c.slot);
        EXPECT_EQ(props.slot(c.key, c.slot), c.expected) << c.key << " slot " << c.slot;
    }
    props.SubProp_Str("Label_Grenades", 5, 0); // no floor
    EXPECT_EQ(props.number("Label_Grenades"), -3);
}

TEST_F(Profile, PricesAreTestedAsAWholeBeforeAnythingIsTaken) {
    props.SaveProp_str("Label_Money", 100.0);
    props.SaveProp_str("Label_SpecialMoney", 4.0);
    std::optional<PropItem> shortItem;
    Result result = Result::Done;
    // Gold covers its price exactly, but 4 diamonds do not cover 5, so the purchase is refused as
    // a whole and the gold stays at 100. The callback runs before BuyProp returns and names the
    // item that fell short with its full price of 5, not the missing 1.
    props.BuyProp({{1, 100, 0}, {2, 5, 0}}, 0, [&](Result r, std::optional<PropItem> s) {
        result = r;
        shortItem = s;
    });
    EXPECT_EQ(result, Result::Refused);
    EXPECT_EQ(shortItem, (PropItem{2, 5, 0}));
    EXPECT_EQ(props.number("Label_Money"), 100);

    // False means that the price is covered: 100 held against 100 asked.
    EXPECT_FALSE(props.isEnough_Str("Label_Money", 100, 0)); // equal is enough
    props.UseProp({{1, 100, 0}, {2, 4, 0}}, [&](Result r, std::optional<PropItem>) { result = r; });
    EXPECT_EQ(result, Result::Done);
    EXPECT_EQ(props.number("Label_Money"), 0);
    EXPECT_EQ(props.number("Label_SpecialMoney"), 0);

    // An offer is confirmed at once and takes nothing.
    props.BuyProp({{2, 500, 0}}, 3, [&](Result r, std::optional<PropItem>) { result = r; });
    // The profile holds 0 diamonds at this point, so Done for a price of 500 shows that the funds
    // are not tested for an offer.
    EXPECT_EQ(result, Result::Done);
}

TEST_F(Profile, ListsAreLiveAndShared) {
    // This is the profile's own list, not a copy. Index 3 of the vector is slot 4 in calls such as
    // slot().
    const ProfileList& unlocks = props.list("Table_Propunlock");
    (*unlocks)[3] = 1;
    EXPECT_EQ(props.slot("Table_Propunlock", 4), 1);             // seen at once, through the same list
    EXPECT_EQ(store.getText("Table_Propunlock"), "1,1,0,0,0,0"); // but stored only when saved
    props.SaveProp_str("Table_Propunlock", unlocks);
    EXPECT_EQ(store.getText("Table_Propunlock"), "1,1,0,1,0,0");
    // Setting the slot after the last one makes the list longer.
    props.SavePropItem_Id({Prop::CarriedGuns, 4, 2});
    // The list held the single entry 1, so slot 2 lies just past its end and the 4 is appended.
    EXPECT_EQ(listOf(props, "Table_Gundeputy"), (std::vector<double>{1, 4}));
}

TEST_F(Profile, UnsavedChangesStayInMemoryUntilTheKeyIsSaved) {
    props.NoSaveProp_str("Label_Money", 42, 0);
    // The value comes before the slot: this puts level 3 into slot 2.
    props.NoSaveProp_strId(Prop::GunLevels, 3, 2);
    EXPECT_EQ(props.number("Label_Money"), 42);
    EXPECT_EQ(props.slot("Table_Gunlevel", 2), 3);
    EXPECT_EQ(store.getInt("Label_Money"), 1500);
    // Loading does not bring the stored 1500 back over the unsaved 42.
    props.AllLoadProp();
    EXPECT_EQ(props.number("Label_Money"), 42);
    props.AllSaveProp();
    EXPECT_EQ(store.getInt("Label_Money"), 42);
    // The level set in memory by id earlier is written here too, although its key was never saved
    // by name.
    EXPECT_EQ(store.getText("Table_Gunlevel"), "2,3,0,0,0,0,0,0,0,0");
}

TEST_F(Profile, SavingOneSlotByNameOrAWholeValueById) {
    // Value 4 goes into slot 3. The call saves at once and returns the whole list, not just the
    // slot.
    EXPECT_EQ(*props.SaveProp_str_id("Table_Gunlevel", 4, 3),
              (std::vector<double>{2, 0, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(store.getText("Table_Gunlevel"), "2,0,4,0,0,0,0,0,0,0");
    props.SaveProp(Prop::Diamonds, 7.0);
    EXPECT_EQ(store.getInt("Label_SpecialMoney"), 7);
}

TEST_F(Profile, SubSameNamesTheFirstItemThatDiffers) {
    // The result is the position of the first differing item counted from 1, which leaves 0 free
    // to mean that nothing differs. An empty list therefore gives 0.
    EXPECT_EQ(props.SubSame_IDALL_List({}), 0);
    EXPECT_EQ(props.SubSame_IDALL_List({{Prop::Gold, 1500, 0}, {Prop::Grenades, 2, 0}}), 0);
    // Item 2 asks for 3 grenades where 2 are held. Item 3 differs as well, but the search has
    // already stopped.
    EXPECT_EQ(props.SubSame_IDALL_List({{Prop::Gold, 1500, 0}, {Prop::Grenades, 3, 0}, {Prop::Gold, 1, 0}}),
              2);
}

TEST_F(Profile, UnregisteredNamesAreErrors) {
    EXPECT_THROW(props.getlistdata_str("Label_Gold"), std::logic_error);
    try {
        // Called again to read the text, because EXPECT_THROW checks just the type. The message
        // must end in the name that was asked for.
        props.getlistdata_str("Label_Gold");
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "危险错误未注册的ID:Label_Gold");
    }
}

TEST_F(Profile, UnlimitedBulletsArmEveryGunHoweverTheyAreObtained) {
    // The shop's row grants the boost and unlocks it.
    props.AddProp_ALLList(tables().shopConfig().at(7).getProp);
    EXPECT_EQ(listOf(props, "GunUnlimitedBullet"), std::vector<double>(8, 1));
    // The store has the eight ones as well, so granting the item needs no separate save.
    EXPECT_EQ(store.getText("GunUnlimitedBullet"), "1,1,1,1,1,1,1,1");
}

TEST_F(Profile, PropUpdatePushesTheProfileIntoTheSender) {
    RecordingWindows windows;
    props.setWindows(&windows);
    props.even(*tables().message("PROP_Update"), 22, {});
    props.even(*tables().message("AddProp"), 22, {});
    // One entry after two messages: PROP_Update refreshed window 22, its sender, and AddProp
    // refreshed nothing.
    ASSERT_EQ(windows.updated, std::vector<int>{22});
    EXPECT_EQ(std::get<double>(*windows.lastFields->field("Label_Money")), 1500);
    // The first-run marker is not offered to windows as a field.
    EXPECT_FALSE(windows.lastFields->field("firstOpen"));
}

TEST(ProfileRepair, ALoadedProfileIsPutBackInRangeAndAHealthyOneIsLeftAlone) {
    struct Case {
        const char* key;
        const char* stored; // as the save holds it: a number or a list text
        const char* expected;
    };
    // Numbers are moved to the nearest allowed value: level 31 becomes 30 and gold -40 becomes 0.
    // In "2,9,-1" the 9 drops to 4, the -1 rises to 0, and the missing slots are filled up to ten.
    // The text "3,x" parses to the single entry 3, and five default slots follow it. The last two
    // rows hold values that look damaged but are normal in play, so they must come back unchanged.
    const Case cases[] = {
        {"Label_level", "0", "1"},
        {"Label_level", "31", "30"},
        {"Label_Money", "-40", "0"},
        {"Table_Checkpoint", "-3", "1"},
        {"Table_Prop", "3,x", "3,0,0,0,0,0"}, // fixed length: cut short, the default tail comes back
        {"Table_Gunlevel", "2,9,-1", "2,4,0,0,0,0,0,0,0,0"}, // every slot capped: fixed length and in range
        {"GunInit_Tabel", "1,9", "1,4,5,7"},                 // a family's gun stays inside the family
        {"Table_Gundeputy", "99", "1"},                      // a gun that does not exist
        {"Table_Gundeputy", "1,1", "1,0"},                   // one gun in both slots
        {"Table_Gundeputy", "1,3", "1,0"},                   // a gun not owned
        {"Table_Gundeputy", "1,0,5", "1,0"},
        {"LuckID", "4,2", "4,2"},            // shrinks in play: left as it is
        {"NewGuidelines_3", "-1,2", "-1,2"}, // a finished module
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        MemoryStore store;
        { // a profile from an earlier start
            // Writes a complete healthy profile first, so the value stored below is the one thing
            // for the next start to repair.
            PropManager first(tables(), store);
            ASSERT_TRUE(first.init());
        }
        // Table_Checkpoint is stored as a plain number in spite of its prefix, so it cannot be
        // recognised as one by name the way the Label_ keys are.
        if (std::string_view(c.key).rfind("Label_", 0) == 0 || std::string_view(c.key) == "Table_Checkpoint")
            store.setInt(c.key, std::stoll(c.stored));
        else
            store.setText(c.key, c.stored);
        PropManager props(tables(), store);
        // init must report an existing profile. On a first start the defaults would overwrite the
        // bad value and the repair would never run.
        ASSERT_FALSE(props.init());
        const ProfileValue& v = props.getlistdata_str(c.key);
        const std::string now = std::holds_alternative<double>(v)
                                    ? fmt::format("{}", std::get<double>(v))
                                    : UserManager::listText(*std::get<ProfileList>(v));
        EXPECT_EQ(now, c.expected);
        if (std::holds_alternative<double>(v))
            EXPECT_EQ(store.getInt(c.key), std::stoll(c.expected)); // the repair is written back
        else
            EXPECT_EQ(store.getText(c.key), c.expected);
    }

    MemoryStore store;
    PropManager first(tables(), store);
    ASSERT_TRUE(first.init());
    // Capturing begins after the first start, so the empty log speaks for the reload alone: a
    // healthy profile is loaded without a repair message.
    LogCapture log;
    PropManager again(tables(), store);
    ASSERT_FALSE(again.init());
    EXPECT_TRUE(log.lines().empty());
}

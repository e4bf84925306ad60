// How the display ends a stage and what it leaves in the player log: the victory banner waits for its own
// movement, the defeat text types itself in, and the log keeps the events each outcome and stage calls for.
#include "StageUnderWay.h"

#include "battle/Battle.h"
#include "player/PropManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace dl {
namespace {

struct StageEnd : StageUnderWay {
    StageEnd() {
        // The guide's lessons would hold the battle; here they are left out.
        game.ui().services().guideEvent = [this](int module, std::optional<int> id, std::optional<int> step,
                                                 bool) {
            if (module == 1 && id == 2 && step == 3)
                ++reloadLessons;
        };
    }
    DlgPlayUI& hud() { return *dynamic_cast<DlgPlayUI*>(game.ui().find_window(WindowId::Hud)); }
    Node* find(const char* name) { return game.windowView(WindowId::Hud)->findByName(name).get(); }
    void seconds(double s) { frames(static_cast<int>(s * 48 + 0.5)); }
    void end(int result) {
        hud().SuccessShow([this] { ++done; }, result);
    }
    /// Every value the log holds under `id`, whatever its kind.
    std::vector<double> logged(const std::string& id) const {
        std::vector<double> values;
        for (const char* kind : {"Single", "Reiteration", "Player"}) {
            const auto j = nlohmann::json::parse(store.getText(kind).value_or("{}"));
            for (const auto& [key, entries] : j.items()) {
                // Keys are the kind's letter and the id.
                if (key.size() != id.size() + 1 || key.compare(1, id.size(), id) != 0)
                    continue;
                if (entries.is_array())
                    for (const auto& e : entries)
                        values.push_back(e["v"].get<double>());
                else
                    values.push_back(entries["v"].get<double>());
            }
        }
        return values;
    }

    int done = 0;
    int reloadLessons = 0;
};

TEST(HudStageEnd, TheVictoryBannerHoldsUntilItsMovementEndsThenFadesForASecond) {
    StageEnd stage;
    stage.end(1);
    ASSERT_NE(stage.find("Armature_Victory"), nullptr);
    EXPECT_TRUE(stage.find("Panel_01")->visible());
    // The movement's "end" comes 40 frames in at 24 a second; the fade takes a second more.
    stage.seconds(2.5);
    EXPECT_EQ(stage.done, 0);
    stage.seconds(0.4);
    EXPECT_EQ(stage.done, 1);
    EXPECT_FALSE(stage.find("Panel_01")->visible());
    stage.seconds(2);
    EXPECT_EQ(stage.done, 1);
}

TEST(HudStageEnd, TheDefeatTextComesInCharacterByCharacterAndGoesAfterHalfASecondEach) {
    StageEnd stage;
    stage.end(2);
    Node* label = stage.find("TestLabel_0");
    ASSERT_TRUE(label && label->visible());
    // "失败": two characters, each its own node, the second starting 0.3 s after the first.
    ASSERT_EQ(label->children().size(), 2u);
    Node& first = *label->children()[0];
    Node& second = *label->children()[1];
    EXPECT_FLOAT_EQ(first.scaleX(), 10);
    EXPECT_EQ(first.opacity(), 0);
    stage.seconds(0.25);
    EXPECT_LT(first.scaleX(), 10);
    EXPECT_GT(first.opacity(), 0);
    EXPECT_FLOAT_EQ(second.scaleX(), 10);
    EXPECT_EQ(second.opacity(), 0);
    stage.seconds(0.4);
    for (Node* letter : {&first, &second}) {
        EXPECT_NEAR(letter->scaleX(), 1, 1e-3);
        EXPECT_EQ(letter->opacity(), 255);
    }
    // Two characters hold for 1 s, then the text fades for 1 s.
    stage.seconds(1.25);
    EXPECT_EQ(stage.done, 0);
    stage.seconds(0.2);
    EXPECT_EQ(stage.done, 1);
    EXPECT_FALSE(stage.find("Panel_01")->visible());
}

TEST(HudStageEnd, TheLogKeepsMoneyAndModesForEarlyWinsAndTheStageOfEveryLoss) {
    struct Case {
        int stage, result;
        bool money, modes, loss;
    };
    for (const Case c : {Case{3, 1, true, true, false}, Case{11, 1, false, true, false},
                         Case{31, 1, false, false, false}, Case{31, 2, false, false, true}}) {
        SCOPED_TRACE(c.stage * 10 + c.result);
        StageEnd stage;
        stage.game.ui().hide_window(WindowId::Hud);
        stage.start(c.stage);
        stage.game.props().SaveProp_str("Label_Money", 1234.0);
        stage.game.props().SaveProp_str("Label_SpecialMoney", 56.0);
        stage.game.props().SaveProp_str("Table_CheckpointMode",
                                        std::make_shared<std::vector<double>>(std::vector<double>{3, 2}));
        stage.end(c.result);
        EXPECT_EQ(stage.logged("id_20001"), c.money ? std::vector<double>{1234} : std::vector<double>{});
        EXPECT_EQ(stage.logged("id_30001"), c.money ? std::vector<double>{56} : std::vector<double>{});
        EXPECT_EQ(stage.logged("id_40001"), c.modes ? std::vector<double>{532} : std::vector<double>{});
        EXPECT_EQ(stage.logged("id_21"),
                  c.loss ? std::vector<double>{static_cast<double>(c.stage)} : std::vector<double>{});
    }
}

TEST(HudStageEnd, OnlyTheFirstRunStagesGoalTipLogsItsButton) {
    for (const int number : {0, 3}) {
        SCOPED_TRACE(number);
        StageEnd stage;
        stage.game.ui().hide_window(WindowId::Hud);
        stage.start(number);
        stage.hud().showTip();
        stage.seconds(1.2);
        stage.tap(*stage.find("Button_GoOn"));
        EXPECT_FALSE(stage.find("Panel_02")->visible());
        EXPECT_EQ(stage.logged("id_10001"), number == 0 ? std::vector<double>{1} : std::vector<double>{});
    }
}

TEST(HudStageEnd, TheLastPelletReloadsThroughTheReloadActionAndItsDial) {
    StageEnd stage;
    auto& weapons = stage.game.battle().controller().weapons();
    Hero& gun = *weapons.get_hero();
    gun.Bullets = 1;
    stage.frames(2);
    weapons.spendPellet();
    EXPECT_EQ(stage.reloadLessons, 1);
    Node* dial = stage.find("Armature_Reload");
    ASSERT_NE(dial, nullptr);
    EXPECT_TRUE(dial->visible());
    // The dial turns for the gun's change time, then the clip is full again.
    const double change = gun.bulletPackChangeTime;
    ASSERT_GT(change, 0.5);
    stage.seconds(change - 0.2);
    EXPECT_EQ(gun.Bullets, 0);
    EXPECT_TRUE(dial->visible());
    stage.seconds(0.9);
    EXPECT_FALSE(dial->visible());
    EXPECT_EQ(gun.Bullets, gun.bulletPack);
}

} // namespace
} // namespace dl

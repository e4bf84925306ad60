/*
 * Feeds battle results to PlayManager and reads back score, grade, gold and experience. Choosing a
 * stage fixes the grade bands and base experience, so it has to come before GameOver; what a
 * result leaves behind carries over to the next one until a new choice or init. Windows are only
 * recorded, which lets the tests check which one was shown or updated. The last test needs no
 * fixture and checks the level arithmetic alone.
 */
#include "Fixtures.h"
#include "player/PlayManager.h"

#include <gtest/gtest.h>

using namespace dl;
using namespace dl::test;

namespace {

struct StageRun : ::testing::Test {
    MemoryStore store;
    PropManager props{tables(), store};
    RecordingWindows windows;
    std::int64_t clock = 20000 * 86400LL;
    std::unique_ptr<PlayManager> play;

    void SetUp() override {
        props.init();
        // Created only after props.init(), so play starts from an initialised profile. The lambda
        // reads the clock member at each call, so a test that changes clock changes the time play
        // sees.
        play = std::make_unique<PlayManager>(tables(), props, windows, [this] { return clock; });
    }
    // An outcome of 1 is a win and 2 a loss; fields not set here keep the defaults of
    // BattleResult.
    BattleResult result(double life, double headshots, double hits, double shots, double gold,
                        int outcome = 1) {
        BattleResult r;
        r.win_or_lost = outcome;
        r.fubenHp = life;
        r.combo_num_all = headshots;
        r.hit_rate = hits;
        r.fire_all_indest = shots;
        r.RewardGold = gold;
        return r;
    }
};

} // namespace

TEST_F(StageRun, WorkedResults) {
    struct Case {
        int stage; // stage 3 carries the {90,100} bands, stage 4 {70,100}, 9001 the endless ones
        double life, headshots, hits, shots;
        double score, percentage;
        const char* grade;
        // With shots fired, the expected scores agree with 0.7 × life + 20 × headshots / shots +
        // 10 × hits / shots, rounded down: 55 life, 12 headshots and 30 hits in 60 shots give 38.5
        // + 4 + 5 = 47.5, so 47. Without shots the score keeps its fraction and only the
        // percentage drops it, as 69.3 and 69 show. Gold is multiplied by 2 for s, 1.5 for a, 1.3
        // for b and 1 for d, without rounding: 333 becomes 499.5.
        double goldIn, goldOut;
    } cases[] = {
        {3, 100, 40, 90, 120, 84, 84, "a", 1200, 1800}, {3, 100, 30, 40, 40, 95, 95, "s", 1000, 2000},
        {3, 80, 10, 60, 100, 64, 64, "b", 1000, 1300},  {4, 55, 12, 30, 60, 47, 47, "a", 333, 499.5},
        {4, 100, 0, 0, 0, 70, 70, "s", 500, 1000},      {4, 99, 0, 0, 0, 69.3, 69, "d", 500, 500},
        {9001, 0, 5, 20, 40, 7, 7, "b", 300, 390},
    };
    for (const Case& c : cases) {
        play->setCheckpointEx(c.stage);
        play->GameOver(result(c.life, c.headshots, c.hits, c.shots, c.goldIn));
        EXPECT_DOUBLE_EQ(*play->ScorePing(), c.score) << "stage " << c.stage << " life " << c.life;
        EXPECT_EQ(*play->Percentage(), c.percentage);
        EXPECT_EQ(*play->rank(), c.grade);
        EXPECT_DOUBLE_EQ(*play->RewardGold(), c.goldOut);
    }
}

TEST_F(StageRun, ChoosingAStagePicksTheRecordPlayedAndTheWindow) {
    play->setCheckpoint(2);
    // The pair holds the stage chosen and the record played: 2 plays record 1002, while 0 and 9001
    // play themselves.
    EXPECT_EQ(play->Temporary_Checkpoint(), (std::vector<double>{2, 1002}));
    EXPECT_EQ(play->deathRrewardEXP(), 1300);
    play->setCheckpoint(0, NextWindow::Loading);
    EXPECT_EQ(play->Temporary_Checkpoint(), (std::vector<double>{0, 0}));
    EXPECT_EQ(play->deathRrewardEXP(), 510);
    play->setCheckpoint(9001);
    EXPECT_EQ(play->Temporary_Checkpoint(), (std::vector<double>{9001, 9001}));
    EXPECT_EQ(windows.shown,
              (std::vector<int>{WindowId::Briefing, WindowId::StageLoading, WindowId::Briefing}));
    // An id without a record throws instead of falling back to another stage.
    EXPECT_THROW(play->setCheckpoint(101), MissingRecord);
}

TEST_F(StageRun, ResultWindowAndExperience) {
    play->setCheckpoint(1);
    BattleResult win = result(100, 0, 0, 0, 0);
    win.deathRrewardEXP = 240;
    play->GameOver(win);
    // Stage 1 brings 700 experience with the choice, and the kills add 240.
    EXPECT_EQ(play->deathRrewardEXP(), 940);
    EXPECT_EQ(windows.updated.back(), WindowId::StageResult);

    // Endless runs open their own result window.
    play->setCheckpoint(9001);
    play->GameOver(result(50, 0, 0, 0, 0, 2));
    EXPECT_EQ(windows.updated.back(), WindowId::EndlessResult);

    // Without a new choice the bands of stage 1 apply, the stage result window opens, and a loss earns only
    // kills.
    BattleResult loss = result(0, 15, 20, 20, 100, 2);
    loss.deathRrewardEXP = 240;
    play->GameOver(loss);
    EXPECT_EQ(*play->ScorePing(), 25);
    EXPECT_EQ(*play->rank(), "b");
    EXPECT_DOUBLE_EQ(*play->RewardGold(), 130);
    // The loss replaces the earlier total with its own 240, so the win below ends at 240 + 60 =
    // 300, without the 700 of stage 1.
    EXPECT_EQ(play->deathRrewardEXP(), 240);
    EXPECT_EQ(windows.updated.back(), WindowId::StageResult);
    EXPECT_EQ(std::get<double>(*play->field("Int_Rifleman")), 15); // the battle's count until the next init
    // A win without a new choice adds its kills' experience to what the last result left.
    BattleResult again = result(100, 0, 0, 0, 0);
    again.deathRrewardEXP = 60;
    play->GameOver(again);
    EXPECT_EQ(play->deathRrewardEXP(), 300);
    play->init();
    EXPECT_EQ(std::get<double>(*play->field("Int_Rifleman")), 0);
}

TEST_F(StageRun, DoubleGoldAndDoubleExperiencePayOnce) {
    const ProfileList& use = props.list("Table_PropUse");
    *use = {1, 0, 1, 0, 1, 1};
    // The list was edited in place through the pointer; play is handed the same values here, and
    // getReadyDate returns them as named switches in slot order.
    play->setAttribute("Table_PropUse", use);
    BoostSwitches b = play->getReadyDate();
    EXPECT_EQ((std::array{b.Infinite, b.InPlay, b.Damage, b.FiringRate, b.Gold, b.Experience}),
              (std::array{1, 0, 1, 0, 1, 1}));
    play->setCheckpoint(1);
    BattleResult r = result(100, 40, 90, 120, 1200);
    r.deathRrewardEXP = 300;
    play->GameOver(r);
    // The battle that earns an a on stage 3 earns an s on stage 1: 1200 × 2 = 2400, and the gold
    // boost doubles that.
    EXPECT_DOUBLE_EQ(*play->RewardGold(), 4800); // grade s, then the boost
    EXPECT_EQ(play->deathRrewardEXP(), 2000);    // (700 + 300) × 2
}

TEST_F(StageRun, PlayUpdatePushesTheRunIntoTheSender) {
    props.SaveProp_str("Label_Experience", 250.0);
    play->init();
    play->even(*tables().message("PLAYupdate"), WindowId::Menu, {});
    // This is a percentage: 250 is half of the 500 experience that level 1 takes.
    EXPECT_EQ(play->Temporary_Experience(), 50);
    EXPECT_EQ(windows.updated, std::vector<int>{WindowId::Menu});
    EXPECT_EQ(std::get<double>(*windows.lastFields->field("Label_Money")), 1500);
    EXPECT_FALSE(windows.lastFields->field("rank")); // never set yet
}

TEST(LevelGain, StopsAtTheLastLevelWithAFullBar) {
    struct Case {
        int level;
        double experience, gained;
        LevelGain expected;
    } cases[] = {
        {1, 0, 499, {1, 499, 0}},   {1, 400, 1300, {3, 100, 2}}, // 500 then 1100
        {29, 0, 20000, {30, 0, 1}}, {29, 0, 500000, {30, 100000, 1}}, {30, 99000, 5000, {30, 100000, 0}},
    };
    for (const Case& c : cases) {
        LevelGain g = gainExperience(tables(), c.level, c.experience, c.gained);
        EXPECT_EQ(g.level, c.expected.level) << c.level << " + " << c.gained;
        EXPECT_EQ(g.experience, c.expected.experience) << c.level << " + " << c.gained;
        EXPECT_EQ(g.levelsGained, c.expected.levelsGained);
    }
}

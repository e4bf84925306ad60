#pragma once
// The stage run: which stage was chosen and which stage record is played, the boost switches handed to the
// battle, and the result of a battle turned into a score, a grade, gold and experience. It mirrors nineteen
// profile values so that windows can bind them by name, and answers "PLAYupdate" by pushing itself into the
// sender. The progression rules the main menu runs are operations of the same object.
#include "player/PropManager.h"

#include <cstdint>

namespace dl {

/// What the battle hands over when a stage ends.
struct BattleResult {
    int win_or_lost = 2;            // 1 win, 2 loss
    double fire_all_indest = 0;     // shots
    double hit_rate = 0;            // shots that hit
    double combo_num_all = 0;       // headshots
    double combo_num_max = 0;       // longest headshot run
    double destroy_monster_num = 0; // kills
    PropItems RewerProp;
    double RewardGold = 0;
    double deathRrewardEXP = 0; // experience from kills
    int fubenID = 0;
    double Time = 0;    // seconds
    double fubenHp = 0; // life left, 0 to 100
    double Label_SpecialMoney = 0;
};

/// The six boost switches for a battle, each 0 or 1, in boost slot order.
struct BoostSwitches {
    int Infinite = 0, InPlay = 0, Damage = 0, FiringRate = 0, Gold = 0, Experience = 0;
};

/// Which window a chosen stage opens.
enum class NextWindow { Briefing, Loading };

/// The level and experience after gaining experience; the last level keeps a full bar instead of passing the
/// table.
struct LevelGain {
    int level = 1;
    double experience = 0;
    int levelsGained = 0;
};
LevelGain gainExperience(const DataManager& data, int level, double experience, double gained);

constexpr int kEndlessStage = 9001;
constexpr int kBonusOffset = 1000;

class PlayManager final : public BusSystem, public FieldSource {
public:
    /// Made once the profile is open; `now` gives the wall clock in seconds since the epoch.
    PlayManager(const DataManager& data, PropManager& props, WindowPort& windows,
                std::function<std::int64_t()> now);

    /// Re-reads the mirrored profile values.
    void init();

    std::optional<FieldValue> getAttribute(std::string_view name) const { return field(name); }
    /// Sets a mirrored list and saves the profile key of that name.
    void setAttribute(std::string_view name, ProfileValue value);

    void setCheckpoint(int stage, NextWindow next = NextWindow::Briefing);
    /// The same choice, opening no window.
    void setCheckpointEx(int stage);
    BoostSwitches getReadyDate();
    void GameOver(const BattleResult& result);

    // The progression rules, run by the main menu.
    void setUnlockGunTimes();
    void setGunLessButtles();
    void setLuckID();
    void setTaskLevel();
    void setDailyLogin();
    void setGoldStoneTimes();
    void setAchievement();
    /// How far an achievement's rule is met, 0 to 100; 100 is reached.
    double achievementPercent(const AchievementRecord& a) const;
    bool achievementReached(const AchievementRecord& a) const;
    void setDailyTask();
    /// How far mission `m` stands on its tier `tier`, in whole percent: its counter against the target, the
    /// guns it counts, or a gun's level against its top. A mission that waits on an achievement answers 100
    /// once that achievement is reached and nothing before.
    std::optional<double> missionPercent(const MissionRecord& m, int tier) const;
    static bool waitsOnAchievement(const MissionRecord& m);
    int CountFinishCheckpoint() const;
    int returnLuckNum(int wheel) const;

    std::string_view sysType() const override { return "PLAY"; }
    void even(const MessageRow& row, int from, const std::any& data) override;
    std::optional<FieldValue> field(std::string_view name) const override;

    // The result of the last battle.
    const std::vector<double>& Temporary_Checkpoint() const { return checkpoint_; }
    double deathRrewardEXP() const { return deathRrewardEXP_; }
    double Temporary_Experience() const { return experiencePercent_; }
    std::optional<double> RewardGold() const { return rewardGold_; }
    std::optional<double> ScorePing() const { return score_; }
    std::optional<double> Percentage() const { return percentage_; }
    std::optional<std::string> rank() const { return rank_; }

private:
    const StageScoring& choose(int stage);
    double mirrored(std::string_view name) const;
    std::int64_t today() const;

    const DataManager& data_;
    PropManager& props_;
    WindowPort& windows_;
    std::function<std::int64_t()> now_;

    std::map<std::string, ProfileValue, std::less<>> mirror_;
    std::vector<double> checkpoint_;
    std::optional<std::vector<ScoreBand>> raid_;
    double deathRrewardEXP_ = 0;
    double experiencePercent_ = 0;
    std::optional<int> winOrLost_;
    std::optional<double> fubenHp_, time_, rewardGold_, diamonds_, score_, percentage_;
    std::optional<std::string> rank_;
};

} // namespace dl

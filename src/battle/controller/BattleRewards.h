#pragma once
// What the player wins in a battle (gold, experience, diamonds) and the counters the result reports
// (kills, boss kills, shots, hits), with the two career counters kept in the profile at the moment of the
// kill. At the end the battle result goes to the stage run.
#include "player/PlayManager.h"

#include <optional>

namespace dl {

class GameSenceManager;

class BattleRewards {
public:
    explicit BattleRewards(GameSenceManager& battle) : battle_(battle) {}

    void reset();
    void Destroy_monster_reward(double gold, double exp, double third = 0,
                                std::optional<double> diamonds = {});
    double getRewardGold() const { return deathRrewardGold + headshotGold; }
    double getLabel_SpecialMoney() const { return Label_SpecialMoney; }
    void add_kill_boss_num();
    void add_PenetrationKill();
    /// The battle result of outcome 1 (won) or 2 (lost).
    BattleResult result(int outcome) const;

    double deathRrewardGold = 0, deathRrewardEXP = 0, headshotGold = 0, Label_SpecialMoney = 0;
    int destroy_monster_num = 0, destroy_boss_num = 0, hit_rate = 0, fire_all_indest = 0;
    bool SlowMotion_enable = true;

private:
    GameSenceManager& battle_;
};

} // namespace dl

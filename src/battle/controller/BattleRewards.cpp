/*
 * Adds up the winnings and counters of one battle and copies them, with the combat and clock
 * values, into the result. Some kills are also written to the profile as they happen, and those
 * entries are not undone by reset().
 */
#include "battle/controller/BattleRewards.h"

#include "battle/controller/GameSenceManager.h"
#include "battle/scene/GameFireSence.h"
#include "player/PropManager.h"

namespace dl {

void BattleRewards::reset() {
    deathRrewardGold = deathRrewardEXP = headshotGold = Label_SpecialMoney = 0;
    destroy_monster_num = destroy_boss_num = hit_rate = fire_all_indest = 0;
    SlowMotion_enable = true;
}

// The third amount is not used here; headshot gold is held in headshotGold and joins the total in
// getRewardGold().
void BattleRewards::Destroy_monster_reward(double gold, double exp, double, std::optional<double> diamonds) {
    deathRrewardGold += gold;
    deathRrewardEXP += exp;
    if (diamonds)
        Label_SpecialMoney += *diamonds;
}

void BattleRewards::add_kill_boss_num() {
    ++destroy_boss_num;
    battle_.props().AddProp_str("killboss", 1, 0);
}

void BattleRewards::add_PenetrationKill() {
    battle_.props().AddProp_str("PenetrationKill", 1, 0);
}

// Reads the live counters, so it must be called before reset() clears them.
BattleResult BattleRewards::result(int outcome) const {
    const auto& combat = battle_.combat();
    const auto& clock = battle_.scene().clock();
    BattleResult r;
    r.win_or_lost = outcome;
    r.fire_all_indest = fire_all_indest;
    r.hit_rate = hit_rate;
    r.combo_num_all = combat.combo_num_all;
    r.combo_num_max = combat.combo_num_max;
    r.destroy_monster_num = destroy_monster_num;
    r.RewardGold = getRewardGold();
    r.deathRrewardEXP = deathRrewardEXP;
    r.fubenID = battle_.fubenID;
    r.Time = clock.m_fubenTime;
    r.fubenHp = clock.fubenHp;
    r.Label_SpecialMoney = Label_SpecialMoney;
    return r;
}

} // namespace dl

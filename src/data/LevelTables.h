#pragma once
// The player levels (experience per level, level rewards, presented gun, medal) and the three tuning records.
#include "data/RecordReader.h"

namespace dl {

struct LevelRecord {
    int id = 0;
    double levelExp = 0;
    int unlockGun = 0; // 0: none
    PropItems levelReward;
    std::string AchievementName;
};

/// Tuning record 1: endless and combo numbers.
struct GeneralTuning {
    int armorUnlockLevel = 0, endlessFreeTimes = 0, endlessUnlockLevel = 0, partnerUnlockLevel = 0;
    double endlessRewardDollar = 0, endlessRewardGold = 0, lostReward = 0, superheatValueA = 0;
    std::vector<double> endlessBuyGold, combo, comboHurt;
};

/// Tuning record 2: burning damage of oil-barrel fires.
struct BurnTuning {
    double debuffHurt = 0;         // percent of full life per burning hit
    double debuffHurtInterval = 0; // burning ticks between hits
    double fireLifeTime = 0;       // seconds
};

/// Tuning record 3: the goals of the endless stage.
struct EndlessGoals {
    std::vector<double> playTime; // best survival times, seconds
    double playTimes = 0;         // finished runs
    std::vector<std::string> path, name;
};

LevelRecord readLevel(const RecordReader& r);
GeneralTuning readGeneralTuning(const RecordReader& r);
BurnTuning readBurnTuning(const RecordReader& r);
EndlessGoals readEndlessGoals(const RecordReader& r);

} // namespace dl

#pragma once
// The 40 achievements and the 16 daily missions with their tiers.
#include "data/RecordReader.h"

namespace dl {

struct AchievementRecord {
    int id = 0;
    int type = 0;       // 1 weapons, 2 kills and destruction, 3 skill, 4 items and unlocks
    double value = 0;   // the target count (for type 1 the gun id)
    int rewardType = 0; // 1 gold, otherwise diamonds
    double rewardValue = 0;
    std::string name, info, iconPng;
};

struct MissionRecord {
    int id = 0;
    int Repeat = 0; // 1: back to the first tier every new day
    int type = 0;   // 1 counter, 2 guns owned or an achievement, 3 an achievement
    std::vector<std::string> info;
    std::vector<double> value; // one target a tier; its length is the number of tiers
    std::vector<int> rewardType;
    std::vector<double> rewardValue;
    std::vector<int> opening; // the stage that must be open for the tier to count

    int tiers() const { return static_cast<int>(value.size()); }
};

AchievementRecord readAchievement(const RecordReader& r);
MissionRecord readMission(const RecordReader& r);

} // namespace dl

#pragma once
// The daily login days, the prize wheels and the gold mine's tuning.
#include "data/RecordReader.h"

namespace dl {

struct LoginDayRecord {
    int id = 0;
    std::string itemName;
    int type = 1; // how many leading items a claim grants, and how the tile looks
    PropItems item;
};

struct WheelPrize {
    int slot = 0;
    PropItem prize;
    double weight = 0; // relative chance among the slots not yet won
};

struct WheelPrice {
    int currency = 0; // 0 free, 1 gold, 2 diamonds
    double price = 0;
};

struct WheelRecord {
    int id = 0;
    std::vector<WheelPrize> rewardProbability;
    std::vector<WheelPrice> pay; // the price of the 1st to 8th spin
};

struct Chance {
    double value = 0;
    double probability = 0;
};

struct GoldMineRecord {
    int id = 0;
    int winNum = 0; // cleared stages per free dig
    std::vector<Chance> freeGoldNum, freeCritProbability;
    std::vector<double> payNum; // diamond price of each paid dig
    std::vector<Chance> paygoldNum, payCritProbability;
};

/// One draw r (0 to 1) against rows tried in order: the first row whose range [sum of the earlier
/// probabilities, that sum plus its own) holds r, or the first row when none does.
const Chance& chooseByChance(const std::vector<Chance>& rows, double r);

LoginDayRecord readLoginDay(const RecordReader& r);
WheelRecord readWheel(const RecordReader& r);
GoldMineRecord readGoldMine(const RecordReader& r);

} // namespace dl

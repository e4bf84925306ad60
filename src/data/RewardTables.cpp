#include "data/RewardTables.h"

namespace dl {

LoginDayRecord readLoginDay(const RecordReader& r) {
    return {r.integer("id"), r.text("itemName"), r.integer("type"), r.items("item")};
}

WheelRecord readWheel(const RecordReader& r) {
    WheelRecord w{r.integer("id"), {}, {}};
    for (const auto& row : r.rows("rewardProbability")) {
        if (row.size() != 5)
            r.fail("rewardProbability", "expected rows of {slot, prop, amount, index, weight}");
        w.rewardProbability.push_back(
            {static_cast<int>(row[0]), {static_cast<int>(row[1]), row[2], static_cast<int>(row[3])}, row[4]});
    }
    for (const auto& row : r.rows("pay")) {
        if (row.size() != 2)
            r.fail("pay", "expected rows of {currency, price}");
        w.pay.push_back({static_cast<int>(row[0]), row[1]});
    }
    return w;
}

const Chance& chooseByChance(const std::vector<Chance>& rows, double r) {
    double low = 0;
    for (const Chance& c : rows) {
        if (low <= r && r < low + c.probability)
            return c;
        low += c.probability;
    }
    return rows.front();
}

static std::vector<Chance> chances(const RecordReader& r, const char* field) {
    std::vector<Chance> out;
    for (const auto& row : r.rows(field)) {
        if (row.size() != 2)
            r.fail(field, "expected rows of {value, probability}");
        out.push_back({row[0], row[1]});
    }
    return out;
}

GoldMineRecord readGoldMine(const RecordReader& r) {
    return {r.integer("id"),
            r.integer("winNum"),
            chances(r, "freeGoldNum"),
            chances(r, "freeCritProbability"),
            r.numbers("payNum"),
            chances(r, "paygoldNum"),
            chances(r, "payCritProbability")};
}

} // namespace dl

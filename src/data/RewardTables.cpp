/*
 * Reads login days, wheels and gold mine settings, and checks more than types. Rows must have the
 * right width, and the counts that later lookups depend on must hold, so such errors surface at
 * load. chances builds the lists that chooseByChance can draw from and refuses an empty one,
 * because the draw falls back on the first row.
 */
#include "data/RewardTables.h"

#include <fmt/format.h>

namespace dl {

namespace {

/// The wheel's slots: the window draws one prize and one price for each, by slot number.
constexpr size_t kWheelSlots = 8;

} // namespace

LoginDayRecord readLoginDay(const RecordReader& r) {
    LoginDayRecord d{r.integer("id"), r.text("itemName"), r.integer("type"), r.items("item")};
    if (d.type < 1 || d.type > 3)
        r.fail("type", "expected 1, 2 or 3");
    if (d.item.empty())
        r.fail("item", "a day must grant something");
    return d;
}

WheelRecord readWheel(const RecordReader& r) {
    WheelRecord w{r.integer("id"), {}, {}};
    for (const auto& row : r.rows("rewardProbability")) {
        if (row.size() != 5)
            r.fail("rewardProbability", "expected rows of {slot, prop, amount, index, weight}");
        // A row of 3, 1, 500, 0, 10 becomes slot 3 with the prize 1, 500, 0 and the weight 10.
        w.rewardProbability.push_back(
            {static_cast<int>(row[0]), {static_cast<int>(row[1]), row[2], static_cast<int>(row[3])}, row[4]});
    }
    for (const auto& row : r.rows("pay")) {
        if (row.size() != 2)
            r.fail("pay", "expected rows of {currency, price}");
        w.pay.push_back({static_cast<int>(row[0]), row[1]});
    }
    // The count comes first so that the loop below cannot index past the end; then index 0 must
    // hold slot 1, and so on to index 7 with slot 8.
    if (w.rewardProbability.size() != kWheelSlots)
        r.fail("rewardProbability", fmt::format("expected {} prizes, one a slot", kWheelSlots));
    for (size_t i = 0; i < kWheelSlots; ++i)
        if (w.rewardProbability[i].slot != static_cast<int>(i) + 1)
            r.fail("rewardProbability", fmt::format("expected the slots 1 to {} in order", kWheelSlots));
    if (w.pay.size() != kWheelSlots)
        r.fail("pay", fmt::format("expected {} prices, one a spin", kWheelSlots));
    return w;
}

// The result refers into rows, so it must not outlive that vector, and rows must not be empty.
const Chance& chooseByChance(const std::vector<Chance>& rows, double r) {
    double low = 0;
    for (const Chance& c : rows) {
        // With probabilities 0.2 and 0.5, r = 0.2 is just outside the first range and takes the
        // second, [0.2, 0.7); r = 0.9 lies past both and gets the first row.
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
    // A draw always takes a row, the first when none holds it.
    if (out.empty())
        r.fail(field, "expected at least one row");
    return out;
}

GoldMineRecord readGoldMine(const RecordReader& r) {
    GoldMineRecord g{r.integer("id"),
                     r.integer("winNum"),
                     chances(r, "freeGoldNum"),
                     chances(r, "freeCritProbability"),
                     r.numbers("payNum"),
                     chances(r, "paygoldNum"),
                     chances(r, "payCritProbability")};
    // Free digs are counted in steps of winNum cleared stages, and the price of a paid dig is looked up by
    // its number.
    if (g.winNum < 1)
        r.fail("winNum", "expected at least 1");
    if (g.payNum.empty())
        r.fail("payNum", "expected at least one price");
    return g;
}

} // namespace dl

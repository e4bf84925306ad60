#pragma once
// The loadout's six boosts as three profile lists: the stock of each, its switch for the next stage and its
// unlock. Boosts 1 and 2 are permanent (a stock of one or more owns them); 3 to 6 are consumables whose unit
// moves from the stock into the switch when it is switched on and back when it is switched off.
#include <array>
#include <string>
#include <vector>

namespace dl {

class PropManager;

/// After a stage: every one-stage boost that was on is switched off, its unit spent; the two permanent ones
/// keep their switches.
void spendOneStageBoosts(PropManager& props);

class LoadoutBoosts {
public:
    static constexpr int kCount = 6;

    /// How one cell shows after a refresh.
    struct Cell {
        bool locked = false, equipped = false, glowing = false;
        std::string count;
    };

    /// Lists shorter than six read as 0 in the missing slots and are padded.
    LoadoutBoosts(std::vector<double> stock, std::vector<double> use, std::vector<double> unlock);

    static bool permanent(int boost) { return boost <= 2; }
    bool unlocked(int boost) const { return at(unlock_, boost) >= 1; }
    bool on(int boost) const { return at(use_, boost) == 1; }
    double stock(int boost) const { return at(stock_, boost); }

    /// On show: every owned, unlocked boost is switched on; a consumable switched on here takes its unit.
    void equipOwned();
    /// A touch buys when the boost is unlocked, off and out of stock.
    bool wantsPurchase(int boost) const;
    /// After a purchase granted the stock: switched on, a consumable taking one of the new units.
    void equipBought(int boost);
    /// A touch that does not buy: an unlocked boost flips, a consumable giving back or taking its unit.
    void toggle(int boost);

    /// The cell's look; `unlockLevel` names the level a locked cell waits for.
    Cell cell(int boost, int unlockLevel) const;

    const std::vector<double>& stockList() const { return stock_; }
    const std::vector<double>& useList() const { return use_; }

private:
    static double at(const std::vector<double>& list, int boost) {
        return list[static_cast<size_t>(boost - 1)];
    }
    double& slot(std::vector<double>& list, int boost) { return list[static_cast<size_t>(boost - 1)]; }

    std::vector<double> stock_, use_, unlock_;
};

} // namespace dl

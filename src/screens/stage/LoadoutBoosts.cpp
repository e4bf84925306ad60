/*
 * Keeps stock and switches in step for the loadout: a consumable's unit sits either in the stock
 * or in its switch, so moving it changes both lists together. Permanent boosts change only their
 * switch. Touch handling asks wantsPurchase first, then uses equipBought after a purchase or
 * toggle otherwise.
 */
#include "screens/stage/LoadoutBoosts.h"

#include "player/PropManager.h"

#include <fmt/format.h>

namespace dl {

void spendOneStageBoosts(PropManager& props) {
    const ProfileList& use = props.list("Table_PropUse");
    if (!use)
        return;
    // Starts at index 2, which is boost 3, so [1, 1, 1, 0] becomes [1, 1, 0, 0]. The stock needs
    // no change, as the unit left it when the boost was switched on.
    for (size_t i = 2; i < use->size(); ++i)
        if ((*use)[i] == 1)
            (*use)[i] = 0;
    props.SaveProp_str("Table_PropUse", use);
}

LoadoutBoosts::LoadoutBoosts(std::vector<double> stock, std::vector<double> use, std::vector<double> unlock)
    : stock_(std::move(stock)), use_(std::move(use)), unlock_(std::move(unlock)) {
    for (auto* list : {&stock_, &use_, &unlock_})
        if (list->size() < kCount)
            list->resize(kCount, 0);
}

void LoadoutBoosts::equipOwned() {
    for (int b = 1; b <= kCount; ++b) {
        if (!unlocked(b))
            continue;
        // A permanent switch is derived afresh from ownership. A consumable already on is passed
        // over, or repeated showings would take a unit each time.
        if (permanent(b)) {
            slot(use_, b) = stock(b) >= 1 ? 1 : 0;
        } else if (!on(b) && stock(b) >= 1) {
            slot(stock_, b) -= 1;
            slot(use_, b) = 1;
        }
    }
}

bool LoadoutBoosts::wantsPurchase(int boost) const {
    return stock(boost) == 0 && unlocked(boost) && !on(boost);
}

void LoadoutBoosts::equipBought(int boost) {
    slot(use_, boost) = 1;
    if (!permanent(boost))
        slot(stock_, boost) -= 1;
}

void LoadoutBoosts::toggle(int boost) {
    // Expects wantsPurchase to have been false: a consumable that is off with stock 0 would
    // otherwise drop to -1.
    if (!unlocked(boost) || stock(boost) < 0)
        return;
    const bool wasOn = on(boost);
    slot(use_, boost) = wasOn ? 0 : 1;
    if (!permanent(boost))
        slot(stock_, boost) += wasOn ? 1 : -1;
}

LoadoutBoosts::Cell LoadoutBoosts::cell(int boost, int unlockLevel) const {
    Cell c;
    c.locked = !unlocked(boost);
    if (c.locked) {
        c.count = fmt::format("{}级解锁", unlockLevel);
        return c;
    }
    c.equipped = on(boost);
    c.glowing = c.equipped && stock(boost) >= 0;
    if (permanent(boost))
        c.count = stock(boost) >= 1 ? "∞" : "0";
    else
        c.count = fmt::format("{}", static_cast<long long>(stock(boost)));
    return c;
}

} // namespace dl

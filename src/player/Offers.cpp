/*
 * Both functions scan a data table and return pointers to its rows, not copies.
 */
#include "player/Offers.h"

namespace dl {

std::vector<const ShopRecord*> shopTab(const DataManager& data, int tab) {
    std::vector<const ShopRecord*> rows;
    for (const auto& [id, row] : data.shopConfig())
        if (row.Types == tab)
            rows.push_back(&row);
    return rows;
}

const WeaponOfferRecord* nextWeaponOffer(const DataManager& data, const PropManager& props) {
    for (const auto& [id, offer] : data.WeaponPrompt())
        if (props.slot("Table_WeaponPrompt", id) == 0 && props.slot("Table_Gunlevel", offer.UnlockGun) == 0)
            return &offer;
    return nullptr;
}

} // namespace dl

#pragma once
// Which goods the shop and the weapon offer present, decided from the tables and the profile.
#include "player/PropManager.h"

namespace dl {

/// The shop rows of one tab, in id order.
std::vector<const ShopRecord*> shopTab(const DataManager& data, int tab);

/// The weapon offer to present: the first, in id order, not yet taken and whose gun is still locked; none
/// when every one is taken or its gun owned.
const WeaponOfferRecord* nextWeaponOffer(const DataManager& data, const PropManager& props);

} // namespace dl

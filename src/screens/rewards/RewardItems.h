#pragma once
// What a reward window does with an item triple: grants it by the profile's item rule (an unlock slot is set
// once, any other slot or number is added to), and names the picture a reward of it shows; and the medal
// a player level wears.
#include "data/Types.h"

#include <string>

namespace dl {

class DataManager;
class PropManager;

/// Index 0 adds to the key; index k addresses slot k of a list key, where the unlock lists (gun levels,
/// boost unlocks) become 1 when they are 0 and are otherwise left alone. Saved at once.
void grantRewardItem(PropManager& props, const PropItem& item);

/// The picture of one item: currencies use the prepared reward heaps, every other key its registry picture.
std::string rewardItemPicture(const DataManager& data, const PropItem& item);

/// The rank medal of a player level, "Achi_1.png" for a level that names none.
std::string levelMedalPicture(const DataManager& data, int level);

} // namespace dl

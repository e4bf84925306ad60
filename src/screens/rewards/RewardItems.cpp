/*
 * Applies item triples to the profile and turns items and player levels into picture paths. The
 * grant writes through the prop manager, while the two picture functions only read the data
 * tables.
 */
#include "screens/rewards/RewardItems.h"

#include "data/DataManager.h"
#include "player/PropManager.h"

namespace dl {

void grantRewardItem(PropManager& props, const PropItem& item) {
    const bool unlockList = item.prop == Prop::GunLevels || item.prop == Prop::BoostUnlocks;
    if (item.index > 0 && unlockList) {
        if (props.slot(props.nameOf(item.prop), item.index) == 0)
            props.SaveProp_Id(item.prop, 1, item.index);
        return;
    }
    props.AddProp(item.prop, item.amount, item.index);
}

std::string rewardItemPicture(const DataManager& data, const PropItem& item) {
    const ProfileKeyRecord& key = data.getPropConfig(item.prop);
    if (item.prop == Prop::Gold || item.prop == Prop::Diamonds) {
        // Index 3 reads `itemPng[2]`, and index 0 reads the first heap; a slot past the list adds
        // no file name to the folder.
        const std::size_t slot = item.index > 0 ? static_cast<std::size_t>(item.index - 1) : 0;
        return "CUI/NewUI/Ready/" + (slot < key.itemPng.size() ? key.itemPng[slot] : std::string());
    }
    return key.picture(item.index);
}

std::string levelMedalPicture(const DataManager& data, int level) {
    std::string name = "Achi_1.png";
    // The count test comes first, so `getLevelID` is asked only for levels the table holds.
    if (data.getAllPlaylevel().count(level) && !data.getLevelID(level).AchievementName.empty())
        name = data.getLevelID(level).AchievementName;
    return "CUI/NewUI/Achievement/" + name;
}

} // namespace dl

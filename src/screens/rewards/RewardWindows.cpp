/*
 * Constructs eight windows for rewards, tasks, the shop and offers and hands each to the window
 * manager, which takes ownership through the unique pointer.
 */
#include "screens/rewards/RewardWindows.h"

#include "screens/rewards/DlgAchievement.h"
#include "screens/rewards/DlgBundleOffers.h"
#include "screens/rewards/DlgDailyLogin.h"
#include "screens/rewards/DlgDailyTask.h"
#include "screens/rewards/DlgGoldStone.h"
#include "screens/rewards/DlgLottery.h"
#include "screens/rewards/DlgShop.h"
#include "ui/GameUIManager.h"

namespace dl {

void addRewardWindows(GameUIManager& windows, const ScreenServices& screens) {
    // The manager's own services go to each window. The two gift bags at the end take nothing
    // else, while the other six also get the screen services.
    auto& s = windows.services();
    windows.add(std::make_unique<DlgDailyLogin>(s, screens));
    windows.add(std::make_unique<DlgShop>(s, screens));
    windows.add(std::make_unique<DlgLottery>(s, screens));
    windows.add(std::make_unique<DlgGoldStone>(s, screens));
    windows.add(std::make_unique<DlgDailyTask>(s, screens));
    windows.add(std::make_unique<DlgAchievement>(s, screens));
    windows.add(std::make_unique<DlgFirstRushedGiftBag>(s));
    windows.add(std::make_unique<DlgPremiumGiftBag>(s));
}

} // namespace dl

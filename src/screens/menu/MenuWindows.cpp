/*
 * Builds five menu windows over the manager's shared services and the caller's screen services,
 * and hands each one over as a unique_ptr, so the manager owns them from then on.
 */
#include "screens/menu/MenuWindows.h"

#include "screens/menu/DlgLogin.h"
#include "screens/menu/DlgMainLoading.h"
#include "screens/menu/DlgMenu.h"
#include "screens/menu/DlgSetSystem.h"
#include "screens/menu/DlgVehicle.h"
#include "ui/GameUIManager.h"

namespace dl {

void addMenuWindows(GameUIManager& windows, const ScreenServices& screens) {
    auto& s = windows.services();
    windows.add(std::make_unique<DlgLogin>(s, screens));
    windows.add(std::make_unique<DlgMainLoading>(s, screens));
    windows.add(std::make_unique<DlgMenu>(s, screens));
    windows.add(std::make_unique<DlgVehicle>(s, screens));
    windows.add(std::make_unique<DlgSetSystem>(s, screens));
}

} // namespace dl

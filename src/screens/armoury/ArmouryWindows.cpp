/*
 * Hands the manager ownership of both windows, which keep using the services, screens and general
 * passed here, so those must outlive them.
 */
#include "screens/armoury/ArmouryWindows.h"

#include "screens/armoury/DlgAvehicle.h"
#include "screens/armoury/DlgWeapon.h"
#include "ui/GameUIManager.h"

namespace dl {

void addArmouryWindows(GameUIManager& windows, const ScreenServices& screens, General& general) {
    windows.add(std::make_unique<DlgWeapon>(windows.services(), screens, general));
    windows.add(std::make_unique<DlgAvehicle>(windows.services(), screens));
}

} // namespace dl

#pragma once
// Enters the armoury and the tank boarding screen into the window manager.
#include "screens/menu/ScreenServices.h"

namespace dl {

class GameUIManager;
class General;

void addArmouryWindows(GameUIManager& windows, const ScreenServices& screens, General& general);

} // namespace dl

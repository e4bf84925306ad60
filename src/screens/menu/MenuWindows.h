#pragma once
// Enters the start-up screens, the main menu and its pop-ups into the window manager.
#include "screens/menu/ScreenServices.h"

namespace dl {

class GameUIManager;

void addMenuWindows(GameUIManager& windows, const ScreenServices& screens);

} // namespace dl

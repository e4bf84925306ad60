#pragma once
// Enters the reward, task and offer windows into the window manager.
#include "screens/menu/ScreenServices.h"

namespace dl {

class GameUIManager;

void addRewardWindows(GameUIManager& windows, const ScreenServices& screens);

} // namespace dl

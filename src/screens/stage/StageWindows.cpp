/*
 * Opens the new-enemy card with the monster's number as its window data.
 */
#include "screens/stage/StageWindows.h"

#include "data/WindowTable.h"
#include "ui/GameUIManager.h"

namespace dl {

bool StageWindows::showIntroduction(int monster) {
    windows_.show_window(WindowId::NewZombie, monster);
    return true;
}

} // namespace dl

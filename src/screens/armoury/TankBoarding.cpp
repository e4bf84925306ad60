/*
 * Moves the caller's callback into the boarding window's data, opens it and answers true.
 */
#include "screens/armoury/TankBoarding.h"

#include "screens/armoury/DlgAvehicle.h"
#include "ui/GameUIManager.h"

namespace dl {

bool TankBoarding::showBoarding(std::function<void()> boarded) {
    windows_.show_window(WindowId::Boarding, BoardingData{std::move(boarded)});
    return true;
}

} // namespace dl

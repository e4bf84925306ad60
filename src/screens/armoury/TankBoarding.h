#pragma once
// The battle's way to the screens it opens on its way: here, the boarding screen when the player climbs into
// the tank. Windows the screens do not have yet answer false, and the battle goes on without them.
#include "battle/BattleDisplay.h"

namespace dl {

class GameUIManager;

class TankBoarding final : public BattleWindows {
public:
    explicit TankBoarding(GameUIManager& windows) : windows_(windows) {}
    bool showBoarding(std::function<void()> boarded) override;

private:
    GameUIManager& windows_;
};

} // namespace dl

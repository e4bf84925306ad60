#pragma once
// The screens the battle opens on its way: the new-enemy card, and the boarding screen of the tank.
#include "battle/BattleDisplay.h"
#include "screens/armoury/TankBoarding.h"

namespace dl {

class GameUIManager;

class StageWindows final : public BattleWindows {
public:
    explicit StageWindows(GameUIManager& windows) : windows_(windows), boarding_(windows) {}
    bool showIntroduction(int monster) override;
    bool showBoarding(std::function<void()> boarded) override {
        return boarding_.showBoarding(std::move(boarded));
    }

private:
    GameUIManager& windows_;
    TankBoarding boarding_;
};

} // namespace dl

#pragma once
// The main menu: gold, diamonds, level and medal, the stage map every stage starts from, the buttons to the
// other screens (each revealed once, when the stage that earns it is cleared) and the countdown to the
// tank. Every show runs the same sequence, and within it the return sequence: daily login, prize wheel,
// the map's clear animation, the reveals, the badges. A mask swallows touches meanwhile.
#include "core/Timer.h"
#include "screens/menu/ScreenServices.h"
#include "screens/menu/StageMap.h"
#include "ui/DlgEffectsbase.h"

#include <map>
#include <memory>

namespace dl {

class PropManager;

class DlgMenu final : public DlgEffectsbase {
public:
    static constexpr double kTankWait = 36000;

    DlgMenu(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;
    void Updata(const FieldSource& fields) override;

    /// Runs the return sequence, then arms stage picking.
    void setcheckpoint();
    void setVehicleBtn();
    /// The first tank reveal; also run by the tank pop-up's confirm.
    void BShowAvehicle();
    StageMap* map() const { return map_.get(); }
    /// "hh:mm:ss" of a remaining time.
    static std::string countdownText(std::int64_t remaining);
    /// Seconds until the tank is ready, from the first menu show; below zero once the wait is over.
    static std::int64_t tankRemaining(const PropManager& props, std::int64_t now);

protected:
    void reset() override;
    void OnEnterOrExit(std::string_view event) override;

private:
    void BShowzp();
    void afterWheel();
    void afterMap();
    void reveals();
    void setopen(const std::string& button, int stage, const char* flag);
    void BShowAvehicle1();
    void BShowWeapon();
    void BShowsd();
    void BShowsclb();
    void BShowczlb();
    void setAvehicle();
    void setsclb();
    /// A bundle taken from the menu: the labels show the new amounts and a taken starter bundle leaves.
    void onOffer(const std::string& result);
    void setczlb();
    void setBadges();
    void setBadge(const std::string& button, int count);
    void setkuangqipao();
    void setAchievementMedal();
    void UpdataFun();
    void tickCountdown();
    bool pending(const char* flag) const;
    bool cleared(int stage) const;
    Node* button(const std::string& name) const;
    /// A button's size as the layout gives it; a pop-in grows to it.
    float fullScale(const std::string& name) const;
    void place(const std::string& name, Vec2 at) const;
    void slide(const std::string& name, Vec2 from, Vec2 to, std::function<void()> done = {}) const;

    ScreenServices screens_;
    Timer countdown_;
    std::unique_ptr<StageMap> map_;
    std::shared_ptr<Node> mask_, timeLabel_, timeBack_;
    std::map<std::string, std::shared_ptr<Node>, std::less<>> buttons_;
    std::map<std::string, Vec2, std::less<>> stored_;
    std::map<std::string, float, std::less<>> fullScale_;
};

} // namespace dl

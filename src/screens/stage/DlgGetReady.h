#pragma once
// The loadout: the two weapon slots with the gun list that fills them, the second slot and gun unlocks for
// diamonds, the shield (upgraded for diamonds, repaired for gold, working only while the M500 is carried),
// the six boosts switched on for the next stage, and grenades and medkits bought before it. Every change is
// written to the profile at once; the start button hands the boost switches to the stage run and opens the
// loading screen.
#include "ui/DlgEffectsbase.h"

#include "core/Timer.h"

#include <array>
#include <memory>
#include <optional>

namespace dl {

class General;
class UIButton;
class Widget;

class DlgGetReady final : public DlgEffectsbase {
public:
    static constexpr double kSecondSlotPrice = 50;
    static constexpr int kShieldGun = 2;

    DlgGetReady(WindowServices& services, TimerRegistry& timers);
    ~DlgGetReady() override;

    void create() override;
    void show() override;

protected:
    void reset() override;
    void OnEnterOrExit(std::string_view event) override;

private:
    // Weapon slots and the gun list.
    void wireButtons();
    void initGunList();
    void setGunView();
    void setButtonPanel03();
    void SetGun(int gun);
    void SetGun2(int gun);
    void setButton(int family);
    void chooseFamily(int family);
    void ChangeGun();
    void unlockGun();
    void buySecondSlot();
    void slideList(bool in);
    // Shield.
    void initArmor();
    void upgradeShield();
    void repairShield();
    void useShieldGun();
    void floatUp(const char* name, Vec2 from, std::function<void()> done);
    void initArmate();
    // Boosts, grenades and medkits.
    void initScrollView();
    void SetScrollView(bool equip);
    void touchBoost(int boost);
    void buyConsumable(int row, const char* label, const char* key);

    std::vector<double>& slots() const;
    int gunLevel(int gun) const;
    bool carried(int gun) const;
    void pay(const char* key, double price);
    void refresh();

    Timer glint_;
    // Which slot the gun list fills: 1 or 2.
    int chosenSlot_ = 1;
    int ChoseGunID = 0, gunid = 0;
    double unlockGold = 0;
    bool repairing_ = false;
    std::array<std::shared_ptr<Node>, 4> familyButtons_{};
    std::array<std::shared_ptr<Node>, 6> cells_{};
    std::shared_ptr<Node> panel02_, panel03_, panel04_;
};

} // namespace dl

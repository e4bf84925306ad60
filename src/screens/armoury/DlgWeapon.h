#pragma once
// The armoury: the four gun families in a list, the chosen gun large with its stars and statistics, and the
// actions on it: unlock, upgrade, evolve, buy rounds, equip into a slot (buying the second slot) and
// unequip. Unlocks and evolutions end in a reveal whose button puts the gun in the first slot. Everything
// shown is read again from the profile at each show; the window keeps no selection between visits.
#include "screens/menu/ScreenServices.h"
#include "ui/Dlgbase.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class Armature;
class General;
class RenderTexture;
class Shake;
class GunStatBars;
struct WeaponRecord;

/// Window data: the gun to preselect.
struct ArmouryData {
    int Gid = 0;
};

class DlgWeapon final : public Dlgbase {
public:
    static constexpr int kFamilies = 4;
    static constexpr double kSecondSlotPrice = 50;
    static constexpr int kSecondSlotFreeLevel = 5;
    static constexpr double kRoundsPerPurchase = 50;

    DlgWeapon(WindowServices& services, const ScreenServices& screens, General& general);
    ~DlgWeapon() override;
    void create() override;
    void show() override;

    /// The family whose current gun is `gun`; a base gun whose family has moved on to its evolved gun is
    /// found by its own family.
    std::optional<int> ChangeGunID(int gun) const;
    void selectGun(int family);
    /// Gold for a new player: 12000 more while below 12000.
    void AddMomey();

    int gunuse() const { return gunuse_; }
    bool upgrading() const { return bgunUpdata_; }

protected:
    void reset() override;
    std::vector<std::string> armatures() const override { return {"weapons", "js_cjtx"}; }

private:
    // Redraws (DlgWeapon.cpp).
    void setButton();
    void setScrollView();
    void setGunView();
    void setGunlevel(bool animate);
    void setPanel_01();
    void setPanel_02();
    void revealStepDone(const std::string& movement);
    void revealDone();
    void restartBars();
    void refreshMoney();
    void setAchievementMedal();
    void redrawAll();

    // Actions (DlgWeaponActions.cpp).
    void wireActions();
    void unlock();
    void completeUnlock();
    void upgrade();
    /// The upgrade step: true when the gun gained a level (and its price is due).
    bool raiseLevel(bool throughOffer);
    double upgradePrice() const;
    void evolve();
    void completeEvolve(bool payDirect);
    void buyBullets();
    void unequip();
    void changeSlot1();
    void changeSlot2();
    void buySecondSlot();
    void openSecondSlot();
    void onGunFrameEvent(const std::string& event);
    void guideUpgradeEvents();

    // Helpers.
    int gun() const;
    int level(int gun) const;
    const WeaponRecord& record(int gun) const;
    bool equipped(int gun) const;
    void putInSlot1(int gun);
    void saveList(const char* key) const;
    void pay(const char* key, double price);

    ScreenServices screens_;
    General& general_;
    int gunuse_ = 1;
    bool bUnlock_ = true, blevelMax_ = false, bgunUpdata_ = false, upgradeViaOffer_ = false;
    std::vector<std::shared_ptr<Node>> rows_;
    std::shared_ptr<Armature> gunView_, revealGun_, revealGlow_, revealBurst_;
    std::array<std::shared_ptr<Node>, 3> stars_, fullStars_;
    std::unique_ptr<GunStatBars> bars_;
    std::shared_ptr<Node> panel01_, panel02_, panel03_;
    std::shared_ptr<Shake> revealShake_;
    std::shared_ptr<RenderTexture> revealStream_;
    std::string revealAwaiting_;
};

} // namespace dl

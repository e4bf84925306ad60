#pragma once
// The two bundles the main menu offers, each a gift-bag row granted free on confirmation. The value bundle
// grants and closes. The starter bundle also makes gun 4 the machine-gun class's gun and the primary gun,
// takes itself off the menu, shows the gun and closes when the gun's card is dismissed; it tells the menu
// whenever it closes.
#include "screens/rewards/DlgOfferCard.h"

namespace dl {

class DlgPremiumGiftBag final : public DlgOfferCard {
public:
    DlgPremiumGiftBag(WindowServices& services, const ScreenServices& screens);

protected:
    void confirm() override;
};

class DlgFirstRushedGiftBag final : public DlgOfferCard {
public:
    DlgFirstRushedGiftBag(WindowServices& services, const ScreenServices& screens);

    static constexpr int kGun = 4;

protected:
    void confirm() override;
    bool callsOnClose() const override { return true; }
};

} // namespace dl

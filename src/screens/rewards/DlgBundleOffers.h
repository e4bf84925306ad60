#pragma once
// The two bundles the main menu offers, each a gift-bag row granted free on confirmation. The value bundle
// grants and closes. The starter bundle also makes gun 4 the machine-gun class's gun and the primary gun,
// takes itself off the menu, reveals the gun and closes when the reveal is dismissed; it tells the menu
// whenever it closes.
#include "ui/OfferCard.h"

#include <functional>
#include <string>

namespace dl {

/// Window data of a bundle. `callok` hears "1" after a grant; `CallOk` runs whenever the starter bundle
/// closes.
struct OfferCalls {
    std::function<void(const std::string& result)> callok;
    std::function<void()> CallOk;
};

class DlgBundleOffer : public OfferCard {
public:
    void show() override;

protected:
    DlgBundleOffer(WindowServices& services, int id) : OfferCard(services, id) {}
    void reset() override;
    void callok(const std::string& result) const;

    OfferCalls calls_;
};

class DlgPremiumGiftBag final : public DlgBundleOffer {
public:
    explicit DlgPremiumGiftBag(WindowServices& services);

protected:
    void confirm() override;
    void decline() override { close(); }
};

class DlgFirstRushedGiftBag final : public DlgBundleOffer {
public:
    explicit DlgFirstRushedGiftBag(WindowServices& services);

    static constexpr int kGun = 4;

protected:
    void confirm() override;
    void decline() override { closeAndTell(); }

private:
    void closeAndTell();
};

} // namespace dl

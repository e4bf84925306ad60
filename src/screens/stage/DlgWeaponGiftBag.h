#pragma once
// The two offers the battle's way out makes. The revive offer, after the player's life has run out, grants
// its grenades and medkits and answers yes with their counts, or answers no. The weapon pack offer, after a
// lost stage, presents the first pack not yet taken whose gun is still locked; confirming grants it and
// reveals the gun. Each answers once a showing, and the weapon pack's continuation runs whether it is taken
// or declined, so the level rewards behind it are never lost.
#include "ui/OfferCard.h"

#include <functional>
#include <memory>
#include <vector>

namespace dl {

class GunStatBars;

/// Window data of the revive offer: the answer, with the granted grenade and medkit counts when taken.
struct ReviveOfferData {
    std::function<void(bool taken, const std::vector<double>& counts)> callok;
};

/// Window data of the weapon pack offer: what follows it.
struct WeaponOfferData {
    std::function<void()> callok;
};

class DlgResurrectionGiftBag final : public OfferCard {
public:
    static constexpr int kRow = 3;
    explicit DlgResurrectionGiftBag(WindowServices& services);
    void show() override;

protected:
    void confirm() override;
    void decline() override;
};

class DlgWeaponGiftBag final : public OfferCard {
public:
    explicit DlgWeaponGiftBag(WindowServices& services);
    ~DlgWeaponGiftBag() override;
    void create() override;
    void show() override;

protected:
    void reset() override;
    void confirm() override;
    void decline() override;

private:
    int pack_ = 0, gun_ = 0;
    /// The offered gun's statistics at the level it comes with.
    std::unique_ptr<GunStatBars> bars_;
};

} // namespace dl

/*
 * Credits a gift bag's contents from its configuration row when the player confirms, and reports
 * to the opener through the callbacks passed in as window data. The value bag closes straight
 * away; the starter bag also rearranges the carried guns, and closes only when the weapon reveal
 * it opens calls back.
 */
#include "screens/rewards/DlgBundleOffers.h"

#include "data/DataManager.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "screens/stage/DlgWQPrompt.h"
#include "ui/GameUIManager.h"

namespace dl {

namespace {
constexpr int kValueRow = 1, kStarterRow = 2;

// Gives 0 for an empty slot, an unknown gun or a gun without a type.
int gunClass(const DataManager& data, double gun) {
    if (gun <= 0 || !data.getAllGunData().count(static_cast<int>(gun)))
        return 0;
    const auto& type = data.getGunData(static_cast<int>(gun)).type;
    return type.empty() ? 0 : type.front();
}
} // namespace

void DlgBundleOffer::reset() {
    OfferCard::reset();
    calls_ = {};
}

void DlgBundleOffer::show() {
    const auto* calls = dataAs<OfferCalls>();
    // Opened without data, the window gets empty callbacks, and each is checked before it is
    // called.
    calls_ = calls ? *calls : OfferCalls{};
    popIn();
}

void DlgBundleOffer::callok(const std::string& result) const {
    if (calls_.callok)
        calls_.callok(result);
}

DlgPremiumGiftBag::DlgPremiumGiftBag(WindowServices& services)
    : DlgBundleOffer(services, WindowId::ValueBagOffer) {
    reset();
}

void DlgPremiumGiftBag::confirm() {
    services_.props->AddProp_ALLList(services_.data.GiftBagConfig().at(kValueRow).getProp);
    callok("1");
    close();
}

DlgFirstRushedGiftBag::DlgFirstRushedGiftBag(WindowServices& services)
    : DlgBundleOffer(services, WindowId::FirstBagOffer) {
    reset();
}

void DlgFirstRushedGiftBag::closeAndTell() {
    close([this] {
        if (calls_.CallOk)
            calls_.CallOk();
    });
}

void DlgFirstRushedGiftBag::confirm() {
    auto& props = *services_.props;
    const GiftBagRecord& row = services_.data.GiftBagConfig().at(kStarterRow);
    props.AddProp_ALLList(row.getProp);
    // Read before InitProp is stored, which can overwrite the first slot.
    const double primary = props.slot("Table_Gundeputy", 1);
    props.SavePropItem_Id_List(row.InitProp);
    // The gun now primary leaves the second slot: the old primary takes its place there, unless that gun
    // is of the same class, which has only one gun to carry.
    ProfileList slots = props.list("Table_Gundeputy");
    // With slots {5, 9} and gun 9 becoming primary, the list reads {9, 9}; it becomes {9, 5}, or
    // {9, 0} when 5 and 9 share a class.
    if (slots->size() >= 2 && (*slots)[1] == (*slots)[0]) {
        (*slots)[1] =
            gunClass(services_.data, primary) == gunClass(services_.data, (*slots)[0]) ? 0 : primary;
        props.SaveProp_str("Table_Gundeputy", slots);
    }
    props.SaveProp_str("bool_Receivesclb", false);
    callok("1");
    if (services_.play)
        services_.play->init();
    services_.bus.send("PLAYupdate", WindowId::Menu, std::string());
    services_.windows->show_window(WindowId::WeaponReveal,
                                   WeaponRevealData{kGun, [this] { closeAndTell(); }});
}

} // namespace dl

#include "screens/rewards/DlgBundleOffers.h"

#include "data/DataManager.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "ui/GameUIManager.h"
#include "ui/PromptData.h"

namespace dl {

namespace {
constexpr int kValueRow = 1, kStarterRow = 2;

int gunClass(const DataManager& data, double gun) {
    if (gun <= 0 || !data.getAllGunData().count(static_cast<int>(gun)))
        return 0;
    const auto& type = data.getGunData(static_cast<int>(gun)).type;
    return type.empty() ? 0 : type.front();
}
} // namespace

DlgPremiumGiftBag::DlgPremiumGiftBag(WindowServices& services, const ScreenServices& screens)
    : DlgOfferCard(services, screens, WindowId::ValueBagOffer) {
    reset();
}

void DlgPremiumGiftBag::confirm() {
    services_.props->AddProp_ALLList(services_.data.GiftBagConfig().at(kValueRow).getProp);
    callok("1");
    close();
}

DlgFirstRushedGiftBag::DlgFirstRushedGiftBag(WindowServices& services, const ScreenServices& screens)
    : DlgOfferCard(services, screens, WindowId::FirstBagOffer) {
    reset();
}

void DlgFirstRushedGiftBag::confirm() {
    auto& props = *services_.props;
    const GiftBagRecord& row = services_.data.GiftBagConfig().at(kStarterRow);
    props.AddProp_ALLList(row.getProp);
    const double primary = props.slot("Table_Gundeputy", 1);
    props.SavePropItem_Id_List(row.InitProp);
    // The gun now primary leaves the second slot: the old primary takes its place there, unless that gun
    // is of the same class, which has only one gun to carry.
    ProfileList slots = props.list("Table_Gundeputy");
    if (slots->size() >= 2 && (*slots)[1] == (*slots)[0]) {
        (*slots)[1] =
            gunClass(services_.data, primary) == gunClass(services_.data, (*slots)[0]) ? 0 : primary;
        props.SaveProp_str("Table_Gundeputy", slots);
    }
    props.SaveProp_str("bool_Receivesclb", false);
    callok("1");
    screens_.play.init();
    services_.bus.send("PLAYupdate", WindowId::Menu, std::string());

    PromptData gun;
    gun.modes = PromptPanel::Weapon;
    gun.Name = services_.data.getGunData(kGun).name;
    gun.WqID = kGun;
    gun.CallbuttonOK = [this] { close(); };
    services_.windows->show_window(WindowId::PromptBox, std::move(gun));
}

} // namespace dl

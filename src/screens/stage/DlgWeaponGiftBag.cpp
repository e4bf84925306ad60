/*
 * Runs two purchase cards on the common offer base, both answering through the callback in their
 * window data. The revive card grants a fixed record and passes its counts on. The weapon card
 * picks its pack in show, remembers the pack and gun ids, and uses them in confirm to grant the
 * pack, open the weapon reveal and record the pack as taken. When no pack is left it withdraws and
 * lets the flow continue.
 */
#include "screens/stage/DlgWeaponGiftBag.h"

#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/Offers.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "screens/stage/DlgWQPrompt.h"
#include "screens/stage/RewardRow.h"
#include "ui/DlgEffectsbase.h"
#include "ui/GameUIManager.h"
#include "ui/GunStatBars.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

namespace dl {

DlgResurrectionGiftBag::DlgResurrectionGiftBag(WindowServices& services)
    : OfferCard(services, WindowId::ReviveOffer) {
    reset();
}

void DlgResurrectionGiftBag::show() {
    popIn();
}

// Two fields of the record are used: getProp is what the player is granted, getProps is the list
// of counts handed to the callback. Missing window data or an empty callback is tolerated, and the
// card closes either way.
void DlgResurrectionGiftBag::confirm() {
    const GiftBagRecord& bag = services_.data.GiftBagConfig().at(kRow);
    services_.props->AddProp_ALLList(bag.getProp);
    if (const auto* data = dataAs<ReviveOfferData>(); data && data->callok)
        data->callok(true, bag.getProps);
    close();
}

void DlgResurrectionGiftBag::decline() {
    // The empty list goes with the false answer, as nothing was granted.
    if (const auto* data = dataAs<ReviveOfferData>(); data && data->callok)
        data->callok(false, {});
    close();
}

DlgWeaponGiftBag::DlgWeaponGiftBag(WindowServices& services) : OfferCard(services, WindowId::WeaponOffer) {
    reset();
}

// Defined here, where GunStatBars is a complete type; the header only forward-declares it, and the
// unique_ptr needs the full type to delete it.
DlgWeaponGiftBag::~DlgWeaponGiftBag() = default;

void DlgWeaponGiftBag::create() {
    OfferCard::create();
    std::array<GunStatBars::Pair, 4> pairs;
    for (int i = 0; i < 4; ++i) {
        auto row = seekNode(fmt::format("Image_ProgressBar_{}", i + 1));
        // One missing row leaves bars_ null for the whole card, and show then skips the bars.
        if (!row)
            return;
        pairs[static_cast<size_t>(i)] = {findWidget<ProgressBar>(*row, "ProgressBar_01"),
                                         findWidget<ProgressBar>(*row, "ProgressBar_02")};
    }
    bars_ = std::make_unique<GunStatBars>(services_.engine.service<ParticleFactory>(), pairs, nullptr, false);
}

void DlgWeaponGiftBag::reset() {
    OfferCard::reset();
    pack_ = gun_ = 0;
    bars_.reset();
}

void DlgWeaponGiftBag::show() {
    const WeaponOfferRecord* offer = nextWeaponOffer(services_.data, *services_.props);
    if (!offer) {
        // Nothing left to offer: the flow goes straight on and the card never comes up.
        withdraw([callok = dataAs<WeaponOfferData>() ? dataAs<WeaponOfferData>()->callok : nullptr] {
            if (callok)
                callok();
        });
        return;
    }
    // Kept so that confirm grants exactly the pack on display instead of searching for an offer
    // again.
    pack_ = offer->id;
    gun_ = offer->UnlockGun;
    const WeaponRecord& gun = services_.data.getGunData(gun_);
    if (auto picture = seek<ImageView>("Sprite_wq"))
        picture->setPicture(services_.engine.assets(), "CUI/NewUI/Weapon/" + gun.name + ".png");
    if (auto name = seekNode("TextBMFont_Name"))
        setWidgetText(*name, gun.name);
    if (auto text = seekNode("TextBMFont_prop03"))
        setWidgetText(*text, gun.Description);
    // The empty third name turns off the name labels. Only two nodes are given, so add refuses a
    // third item; it goes undisplayed but is still granted on confirm. place is not called, so the
    // nodes stay where the layout has them.
    RewardRow row(services_.engine, services_.data, {"Image_png", "BitmapLabel_Num", ""});
    row.setNodes({seekNode("Image_Node1"), seekNode("Image_Node2"), nullptr, nullptr});
    row.clear();
    for (const PropItem& item : offer->getProp)
        if (RewardRow::shown(item.prop))
            row.add(item, item.amount);
    if (bars_) {
        // The gun is not owned yet: its bars show its values as it would come.
        const auto [current, next] = gun.barRows(0);
        bars_->run(current, next);
    }
    popIn();
}

void DlgWeaponGiftBag::confirm() {
    const WeaponOfferRecord& offer = services_.data.WeaponPrompt().at(pack_);
    services_.props->AddProp_ALLList(offer.getProp);
    // The card stays open beneath the reveal. The reveal's OK runs this lambda first and hides
    // itself afterwards, so the card is gone before the reveal is.
    services_.windows->show_window(WindowId::WeaponReveal, WeaponRevealData{gun_, [this] { close(); }});
    const ProfileList& taken = services_.props->list("Table_WeaponPrompt");
    // Pack ids count from 1 and list slots from 0. With pack 3 and a list of one entry, the list
    // grows to three, padded with 0, and slot 2 becomes 1. Without the resize the write would land
    // outside the list.
    if (taken->size() < static_cast<size_t>(pack_))
        taken->resize(static_cast<size_t>(pack_), 0);
    (*taken)[static_cast<size_t>(pack_ - 1)] = 1;
    services_.props->SaveProp_str("Table_WeaponPrompt", taken);
    if (const auto* data = dataAs<WeaponOfferData>(); data && data->callok)
        data->callok();
}

void DlgWeaponGiftBag::decline() {
    close();
    // Declining keeps the pack on offer, and the level rewards that follow still come.
    if (const auto* data = dataAs<WeaponOfferData>(); data && data->callok)
        data->callok();
}

} // namespace dl

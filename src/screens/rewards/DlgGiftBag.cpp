/*
 * Picks a card from the row's id, fills it from the row and sends a single answer to the caller.
 * create() builds the four cards once with hidden item slots; show() then copies the offered row
 * into `row_`, from which the confirm button later grants. Confirming, declining and an exhausted
 * row all finish in end(), where `answered_` lets one answer through per showing.
 */
#include "screens/rewards/DlgGiftBag.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/WidgetValues.h"
#include "player/PropManager.h"
#include "screens/rewards/RewardItems.h"
#include "ui/GameUIManager.h"
#include "ui/GunStatBars.h"
#include "ui/UIButton.h"

#include <algorithm>
#include <fmt/format.h>

namespace dl {

namespace {
// The order matters: entries 0 to 2 serve the rows with ids 1 to 3, and the last serves any other
// id. cardName() and show() both index by this rule.
constexpr const char* kCards[] = {"Image_Background_czlb", "Image_Background_sclb", "Image_Background_fhlb",
                                  "Image_Background_xslb"};
constexpr std::size_t kGunCardA = 1, kStatsCard = 3;
constexpr Vec2 kGunOffset{-50, 20};
constexpr float kGunScale = 0.4f;
} // namespace

DlgGiftBag::DlgGiftBag(WindowServices& services) : DlgEffectsbase(services, WindowId::GiftBag) {
    reset();
}

// Defined here because the header only forward-declares GunStatBars, and destroying the unique_ptr
// needs the complete type.
DlgGiftBag::~DlgGiftBag() = default;

void DlgGiftBag::reset() {
    setBackdropAlpha(200);
    cards_.clear();
    bars_.reset();
    row_.reset();
    call_ = nullptr;
    answered_ = false;
}

std::string DlgGiftBag::cardName(int row) {
    return kCards[row >= 1 && row <= 3 ? row - 1 : 3];
}

std::vector<DlgGiftBag::Shown> DlgGiftBag::layOut(const GiftBagRecord& row, const DataManager& data) {
    std::vector<Shown> shown;
    const std::size_t n = std::min<std::size_t>(kSlots, row.getProp.size());
    for (std::size_t i = 0; i < n; ++i) {
        const PropItem& item = row.getProp[i];
        // Despite its name, `Ruleout` lists the props that are shown; an item missing from it is
        // skipped.
        if (std::find(row.Ruleout.begin(), row.Ruleout.end(), item.prop) == row.Ruleout.end())
            continue;
        // Slot and point keep the item's own index, so skipping an item does not shift the rest:
        // of three items with the second unlisted, slots 0 and 2 are used with points 0 and 2. An
        // item without a point gets a default one.
        const Point at = i < row.Point.size() ? row.Point[i] : Point{};
        shown.push_back({static_cast<int>(i),
                         {static_cast<float>(at.x), static_cast<float>(at.y)},
                         rewardItemPicture(data, item),
                         fmt::format("x{}", item.amount)});
    }
    return shown;
}

void DlgGiftBag::create() {
    DlgEffectsbase::create();
    auto& cache = services_.engine.service<ArmatureCache>();
    if (!cache.isLoaded("weapons"))
        cache.load("CUI/Armature/weapons.ExportJson");
    auto item = seekNode("Image_Node");
    // The template is taken out of the window and serves only as the source of the clones, ten for
    // each card.
    item->removeFromParent();
    for (std::size_t c = 0; c < std::size(kCards); ++c) {
        Card card{seekNode(kCards[c]), {}, nullptr};
        for (int i = 0; i < kSlots; ++i) {
            auto clone = item->clone();
            clone->setVisible(false);
            card.node->addChild(clone, 5);
            card.slots.push_back(clone);
        }
        if (c == kGunCardA || c == kStatsCard) {
            auto holder = seekNode("Image_Gun", card.node.get());
            card.gun = cache.create("weapons");
            card.gun->setPosition(Vec2{holder->contentSize().width / 2, holder->contentSize().height / 2} +
                                  kGunOffset);
            card.gun->setScale(kGunScale);
            card.gun->animation().play("DE-1");
            holder->addChild(card.gun);
        }
        cards_.push_back(std::move(card));
    }
    // Needs the loop above to have finished, since the statistics card is the last one added.
    auto stats = seekNode("Image_109", cards_[kStatsCard].node.get());
    std::array<GunStatBars::Pair, 4> pairs;
    for (std::size_t i = 0; i < 4; ++i) {
        auto holder = seekNode("Image_ProgressBar_" + std::to_string(i + 1), stats.get());
        pairs[i] = {seek<ProgressBar>("ProgressBar_01", holder.get()),
                    seek<ProgressBar>("ProgressBar_02", holder.get())};
    }
    bars_ = std::make_unique<GunStatBars>(services_.engine.service<ParticleFactory>(), pairs, nullptr, false);

    UIButton::create(seek<Widget>("Button_OK"), "Button_OK", [this] {
        // end() has the same guard, but it comes after the grant; without this check a second tap
        // would grant the row again.
        if (answered_)
            return;
        if (row_)
            services_.props->AddProp_ALLList(row_->getProp);
        end("1");
    });
    UIButton::create(seek<Widget>("Button_NO"), "Button_NO", [this] { end("0"); });
}

void DlgGiftBag::show() {
    DlgEffectsbase::show();
    const auto* data = dataAs<GiftBagData>();
    if (!data)
        return;
    // Cleared before the limit check below, because end() would otherwise ignore that answer.
    answered_ = false;
    if (data->call)
        call_ = data->call;
    if (!data->GiftBagID && !data->row)
        return;
    for (auto& card : cards_)
        card.node->setVisible(false);
    // A row brought by the caller wins over the table. `row_` holds its own copy, so the grant
    // does not depend on the window data still being there.
    row_ = data->row ? *data->row : services_.data.GiftBagConfig().at(*data->GiftBagID);
    const int id = row_->id;
    // A `Repeat` of 0 or less means no limit. With a limit of 1 and one already taken, the offer
    // is answered "0" without drawing a card.
    if (row_->Repeat > 0 && services_.props->slot("Table_GiftBag", id) >= row_->Repeat) {
        end("0");
        return;
    }
    const std::size_t c = id >= 1 && id <= 3 ? static_cast<std::size_t>(id) - 1 : kStatsCard;
    Card& card = cards_[c];
    // Cards without a gun node skip this, as does a row with no gun id; the bars run on the
    // statistics card alone, from the gun's current level.
    if (card.gun && row_->GunID > 0) {
        const WeaponRecord& gun = services_.data.getGunData(row_->GunID);
        card.gun->animation().play(gun.name + "-1");
        if (c == kStatsCard) {
            const auto [current, next] =
                gun.barRows(static_cast<int>(services_.props->slot("Table_Gunlevel", gun.id)));
            bars_->run(current, next);
        }
    }
    card.node->setVisible(true);
    // Slots filled by an earlier row are hidden first, since the new row may use fewer or
    // different ones.
    for (auto& slot : card.slots)
        slot->setVisible(false);
    for (const Shown& s : layOut(*row_, services_.data)) {
        Node& slot = *card.slots[static_cast<std::size_t>(s.slot)];
        slot.setPosition(s.at);
        slot.setVisible(true);
        if (auto image = seek<ImageView>("Image", &slot))
            image->setPicture(services_.engine.assets(), s.picture);
        setWidgetText(*seekNode("BitmapLabel", &slot), s.text);
    }
}

void DlgGiftBag::end(const std::string& result) {
    if (answered_)
        return;
    // Set before the callback, so a callback that leads back here cannot answer twice.
    answered_ = true;
    if (call_)
        call_(result);
    services_.windows->hide_window(WindowId::GiftBag);
}

} // namespace dl

#pragma once
// What can be had outside battle: the shop, the gift bags, the weapon offers and the purchase prompts, with
// the widget descriptions that their windows draw.
#include "data/RecordReader.h"

#include <optional>

namespace dl {

/// One widget drawn from data: a name holding "Sprite" makes a picture of `path`, one holding "TextBMFont" a
/// bitmap-font text in the font `path`; `point` is the offset from the parent's centre.
struct WidgetSpec {
    std::string name;
    std::string path;
    std::optional<std::string> string;
    std::optional<double> scale;
    std::optional<Point> point, anchorPoint;
    std::optional<int> zorder;
};

using WidgetSpecs = std::vector<WidgetSpec>;

struct ShopRecord {
    int id = 0;
    int Types = 0; // the shop tab
    PropItems Price, getProp;
    WidgetSpecs Title, ContentMode, ContentButton;
};

struct GiftBagRecord {
    int id = 0;
    PropItems getProp;            // added on confirmation
    std::vector<double> getProps; // counts handed to the revive offer's continuation
    PropItems InitProp;           // set on confirmation
    WidgetSpecs ContentMode;
    // Read by the gift-bag card only; the bundles shipped today carry none of the last three.
    int Repeat = 0;               // how many times the row may be taken; 0 for no limit
    int GunID = 0;                // the gun shown; 0 for none
    std::vector<dl::Point> Point; // where each item of getProp stands on the card
    std::vector<int> Ruleout;     // the prop ids whose items the card shows
};

struct WeaponOfferRecord {
    int id = 0;
    int UnlockGun = 0;
    PropItems getProp;
    WidgetSpecs ContentMode;
};

/// A purchase question or an offer of the prompt box. An offer has an empty `Price`.
struct PromptRecord {
    int id = 0;
    std::string Title, Label_Num, PngPath, modes, Image_pay, BitmapLabel_pay;
    PropItems Price, getProp;
    int NotEnoughID = 0; // the refill offer opened when the price is short; 0 for none

    bool isOffer() const { return Price.empty(); }
};

ShopRecord readShopItem(const RecordReader& r);
GiftBagRecord readGiftBag(const RecordReader& r);
WeaponOfferRecord readWeaponOffer(const RecordReader& r);
PromptRecord readPrompt(const RecordReader& r);
WidgetSpecs readWidgets(const RecordReader& r, const char* field);

} // namespace dl

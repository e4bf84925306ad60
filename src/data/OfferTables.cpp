#include "data/OfferTables.h"

namespace dl {

WidgetSpecs readWidgets(const RecordReader& r, const char* field) {
    WidgetSpecs out;
    RecordReader map = r.child(field);
    for (const std::string& name : map.keys()) {
        RecordReader w = map.member(name);
        WidgetSpec spec{name, w.optText("path"),     w.optText("string"), w.optNumber("scale"), {},
                        {},   w.optInteger("zorder")};
        if (w.has("point"))
            spec.point = w.point("point");
        if (w.has("anchorPoint"))
            spec.anchorPoint = w.point("anchorPoint");
        out.push_back(std::move(spec));
    }
    return out;
}

ShopRecord readShopItem(const RecordReader& r) {
    return {r.integer("id"),
            r.integer("Types"),
            r.items("Price"),
            r.items("getProp"),
            readWidgets(r, "Title"),
            readWidgets(r, "ContentMode"),
            readWidgets(r, "ContentButton")};
}

GiftBagRecord readGiftBag(const RecordReader& r) {
    return {r.integer("id"), r.items("getProp"), r.numbers("getProps"), r.items("InitProp"),
            readWidgets(r, "ContentMode")};
}

WeaponOfferRecord readWeaponOffer(const RecordReader& r) {
    return {r.integer("id"), r.integer("UnlockGun"), r.items("getProp"), readWidgets(r, "ContentMode")};
}

PromptRecord readPrompt(const RecordReader& r) {
    PromptRecord p{r.integer("id"),    r.text("Title"),         r.text("Label_Num"),       r.text("PngPath"),
                   r.text("modes"),    r.text("Image_pay"),     r.text("BitmapLabel_pay"), r.items("Price"),
                   r.items("getProp"), r.integer("NotEnoughID")};
    if (p.getProp.empty())
        r.fail("getProp", "a prompt must grant something");
    return p;
}

} // namespace dl

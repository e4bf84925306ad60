/*
 * Builds one typed struct from each JSON record, with RecordReader doing the lookups and type
 * checks, so that a missing required field or a wrong type throws instead of giving a half-filled
 * record. Widget lists go through readWidgets, which walks a nested map by widget name. The
 * functions share no state.
 */
#include "data/OfferTables.h"

namespace dl {

WidgetSpecs readWidgets(const RecordReader& r, const char* field) {
    WidgetSpecs out;
    RecordReader map = r.child(field);
    for (const std::string& name : map.keys()) {
        RecordReader w = map.member(name);
        // The name says what to make and `path` what to make it of; a widget short of either draws nothing.
        if (name.find("Sprite") == std::string::npos && name.find("TextBMFont") == std::string::npos)
            w.fail(nullptr, "a widget name must hold \"Sprite\" or \"TextBMFont\"");
        // point and anchorPoint start empty and are filled below if present, so an absent one
        // stays distinct from a written [0, 0].
        WidgetSpec spec{name, w.text("path"),        w.optText("string"), w.optNumber("scale"), {},
                        {},   w.optInteger("zorder")};
        if (w.has("point"))
            spec.point = w.point("point");
        if (w.has("anchorPoint"))
            spec.anchorPoint = w.point("anchorPoint");
        out.push_back(std::move(spec));
    }
    return out;
}

// The braces fill ShopRecord by position; the three widget lists share a type, so swapping two of
// them here would still compile.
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
    GiftBagRecord g;
    g.id = r.integer("id");
    g.getProp = r.items("getProp");
    g.getProps = r.numbers("getProps");
    g.InitProp = r.items("InitProp");
    g.ContentMode = readWidgets(r, "ContentMode");
    // An absent Repeat or GunID reads as 0, the same as a written 0.
    g.Repeat = r.optInteger("Repeat").value_or(0);
    g.GunID = r.optInteger("GunID").value_or(0);
    if (r.has("Point"))
        g.Point = r.points("Point");
    if (r.has("Ruleout"))
        g.Ruleout = r.integers("Ruleout");
    return g;
}

WeaponOfferRecord readWeaponOffer(const RecordReader& r) {
    return {r.integer("id"), r.integer("UnlockGun"), r.items("getProp"), readWidgets(r, "ContentMode")};
}

PromptRecord readPrompt(const RecordReader& r) {
    PromptRecord p{r.integer("id"),    r.text("Title"),         r.text("Label_Num"),       r.text("PngPath"),
                   r.text("modes"),    r.text("Image_pay"),     r.text("BitmapLabel_pay"), r.items("Price"),
                   r.items("getProp"), r.integer("NotEnoughID")};
    // Price may be empty, since that is what makes isOffer() true; getProp may not.
    if (p.getProp.empty())
        r.fail("getProp", "a prompt must grant something");
    return p;
}

} // namespace dl

/*
 * Builds or refreshes a parent's children from a list of specs, matching them by name.
 * CreateObj_list finds or makes each child, loads its picture or font, then hands it to CreateObj
 * for the optional fields. The name is the only link between a spec and its child, so two specs
 * sharing a name act on one child, the later applied last.
 */
#include "ui/TQObjectManager.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/FontLibrary.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Log.h"

namespace dl::TQObjectManager {

namespace {

bool has(const std::string& name, std::string_view word) {
    return name.find(word) != std::string::npos;
}

} // namespace

void CreateObj_list(Engine& engine, const WidgetSpecs& specs, Node& parent) {
    for (const WidgetSpec& spec : specs) {
        logDebug("TQObjectManager:CreateObj_list {}", spec.name);
        const bool sprite = has(spec.name, "Sprite");
        if (!sprite && !has(spec.name, "TextBMFont")) {
            logWarning("TQObjectManager: '{}' is neither a Sprite nor a TextBMFont", spec.name);
            continue;
        }
        std::shared_ptr<Node> child = parent.childByName(spec.name);
        if (!child) {
            // "Sprite" decides first, so a name holding both words makes a picture.
            if (sprite)
                child = std::make_shared<Sprite>();
            else
                child =
                    BitmapLabel::create(engine.service<FontLibrary>().bitmapFont(spec.path, engine.assets()));
            child->setName(spec.name);
            // The draw order is set only on creation; a refresh leaves it alone.
            parent.addChild(child, spec.zorder.value_or(0));
        }
        if (auto* s = dynamic_cast<Sprite*>(child.get()))
            s->setPicture(engine.assets(), spec.path);
        else if (auto* label = dynamic_cast<BitmapLabel*>(child.get()))
            label->setFont(engine.service<FontLibrary>().bitmapFont(spec.path, engine.assets()));
        CreateObj(*child, spec, parent);
    }
}

// Fields absent from the spec leave the child as it was. The point is an offset from the parent's
// centre: in a parent 200 wide, x = -30 puts the child at 70.
void CreateObj(Node& child, const WidgetSpec& spec, const Node& parent) {
    if (spec.point)
        child.setPosition(static_cast<float>(parent.contentSize().width / 2 + spec.point->x),
                          static_cast<float>(parent.contentSize().height / 2 + spec.point->y));
    if (spec.scale)
        child.setScale(static_cast<float>(*spec.scale));
    if (spec.string)
        setWidgetText(child, *spec.string);
    if (spec.anchorPoint)
        child.setAnchor({static_cast<float>(spec.anchorPoint->x), static_cast<float>(spec.anchorPoint->y)});
}

} // namespace dl::TQObjectManager

#include "extras/Demonstrations.h"

#include "core/Effect.h"
#include "core/FrameTables.h"
#include "core/Mask.h"
#include "engine/Engine.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <nlohmann/json.hpp>

#include <string>

namespace dl {

namespace {

// Over whatever windows are open.
constexpr int kAboveWindows = 3000;

void effectGallery(Engine& engine, Node& parent) {
    auto doc = nlohmann::json::parse(engine.assets().readText(FrameTables::kFile));
    auto gallery = ColorLayer::create({58, 48, 64, 255});
    gallery->setName("effects");
    parent.addChild(gallery, kAboveWindows);
    constexpr int kColumns = 7;
    constexpr float kCellW = 1136.0f / kColumns, kCellH = 160;
    int i = 0;
    for (const auto& [name, table] : doc.items()) {
        float x = kCellW * (static_cast<float>(i % kColumns) + 0.5f);
        float y = 640 - kCellH * (static_cast<float>(i / kColumns) + 0.5f);
        auto effect = Effect::create(engine, name);
        effect->set_parent(gallery.get());
        effect->setPosition(x, y);
        effect->set_scale(0.5f);
        effect->play("playeffect");
        // The looping effect lives as long as its sprite's node keeps it.
        auto holder = Node::create();
        holder->setName(name);
        holder->onExitCallback = [effect] {};
        gallery->addChild(holder);
        ++i;
    }
}

/// The guide's spotlight over the effect gallery: a circle and a polygon cut out of the dark.
void spotlight(Engine& engine, Node& parent) {
    effectGallery(engine, parent);
    std::shared_ptr<Mask> circle = Mask::create(engine.touches());
    circle->drawCircle({568, 400}, 120);
    parent.addChild(circle->clip(), kAboveWindows);
    std::shared_ptr<Mask> polygon = Mask::create(engine.touches(), ColorLayer::create({0, 0, 0, 120}));
    polygon->drawPolygon();
    parent.addChild(polygon->clip(), kAboveWindows);
    auto holder = Node::create();
    holder->setName("spotlight");
    holder->onExitCallback = [circle, polygon] {};
    parent.addChild(holder);
}

} // namespace

bool openDemonstration(std::string_view name, Engine& engine, Node& parent) {
    if (name == "effects") {
        effectGallery(engine, parent);
        return true;
    }
    if (name == "spotlight") {
        spotlight(engine, parent);
        return true;
    }
    return false;
}

} // namespace dl

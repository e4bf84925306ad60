/*
 * Opens a demonstration by name on top of the running game, under a given parent node.
 * `openDemonstration` compares the name with its own demonstrations and also offers it to the kit
 * ones. The galleries built here are plain node trees, and helper objects that are not nodes are
 * kept alive by a callback on an empty holder node. The spotlight is built on top of the effect
 * gallery.
 */
#include "extras/Demonstrations.h"

#include "core/Effect.h"
#include "core/FrameTables.h"
#include "core/Mask.h"
#include "data/MonsterTables.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "extras/KitSheet.h"
#include "extras/ShaderDemos.h"
#include "ui/FloatingNotice.h"

#include <nlohmann/json.hpp>

#include <string>

namespace dl {

namespace {

// Over whatever windows are open.
constexpr int kAboveWindows = 3000;

// Lays out one looping effect for each top-level key of the frame table file, in the parser's
// sorted key order.
void effectGallery(Engine& engine, Node& parent) {
    auto doc = nlohmann::json::parse(engine.assets().readText(FrameTables::kFile));
    auto gallery = ColorLayer::create({58, 48, 64, 255});
    gallery->setName("effects");
    parent.addChild(gallery, kAboveWindows);
    constexpr int kColumns = 7;
    constexpr float kCellW = 1136.0f / kColumns, kCellH = 160;
    int i = 0;
    for (const auto& [name, table] : doc.items()) {
        // Middle of the cell, filling rows from the top left. Cells are about 162.3 wide, so
        // effect 8 sits in column 1, row 1, at x 243.4 and y 400. A height of 640 holds four rows,
        // or 28 effects.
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
        // The callback does nothing when called; its capture is what owns the effect, so clearing
        // or replacing the callback would let go of it.
        holder->onExitCallback = [effect] {};
        gallery->addChild(holder);
        ++i;
    }
}

/// The guide's spotlight over the effect gallery: a circle and a polygon cut out of the dark.
void spotlight(Engine& engine, Node& parent) {
    // Comes first because the gallery and both masks share one z, which leaves the order of adding
    // to put the masks on top.
    effectGallery(engine, parent);
    std::shared_ptr<Mask> circle = Mask::create(engine.touches());
    circle->drawCircle({568, 400}, 120);
    parent.addChild(circle->clip(), kAboveWindows);
    std::shared_ptr<Mask> polygon = Mask::create(engine.touches(), ColorLayer::create({0, 0, 0, 120}));
    polygon->drawPolygon();
    parent.addChild(polygon->clip(), kAboveWindows);
    auto holder = Node::create();
    holder->setName("spotlight");
    // Only the masks' clip nodes join the tree, so this capture keeps the two mask objects
    // themselves alive after the function returns.
    holder->onExitCallback = [circle, polygon] {};
    parent.addChild(holder);
}

/// Every monster look walking on a battlefield, near (a row at full size) and far (a row at a fifth), the
/// helmeted walkers wearing their helmets and shields.
void monsterGallery(Engine& engine, Node& parent) {
    auto gallery = ColorLayer::create({58, 48, 64, 255});
    gallery->setName("monsters");
    parent.addChild(gallery, kAboveWindows);
    // The battlefield is optional: without the picture the monsters walk on the plain colour.
    if (engine.assets().findPicture("CUI/sence/map1-map4.jpg")) {
        auto field = Sprite::create(engine.assets(), "CUI/sence/map1-map4.jpg");
        field->setPosition(568, 320);
        field->setScale(0.6f);
        gallery->addChild(field);
    }
    auto& cache = engine.service<ArmatureCache>();
    // Loaded ahead of the loop, which creates a helmet armature for each look that names one.
    cache.load(kHelmetArmatureFile);
    struct Look {
        const char* id;
        const char* helmet; // a helmet movement prefix, or none
    };
    const Look looks[] = {{"monster1", "monster1_t1_"},
                          {"monster2", "monster2_t4_"},
                          {"monster3", nullptr},
                          {"monster4", "monster4_t3_"},
                          {"monster5", nullptr},
                          {"monster6", nullptr},
                          {"monster7", nullptr},
                          {"monster8", nullptr},
                          {"boss1", nullptr},
                          {"boss2", nullptr},
                          {"bird", nullptr}};
    float nearX = 40;
    int i = 0;
    for (const Look& look : looks) {
        const std::string name = std::string("dorvanex_") + look.id;
        for (const bool nearby : {true, false}) {
            auto armature = cache.create(name);
            armature->setName(std::string(look.id) + (nearby ? "_near" : "_far"));
            const bool bird = std::string_view(look.id) == "bird";
            // Near is 0.62 and far 0.2, with the bird shrunk further to 0.217 and 0.07.
            const float scale = (nearby ? 0.62f : 0.2f) * (bird ? 0.35f : 1.0f);
            // Width before scaling, used only to place the near row.
            const float width =
                (std::string_view(look.id).starts_with("boss") || std::string_view(look.id) == "monster7" ||
                 std::string_view(look.id) == "monster8")
                    ? 210
                    : 120;
            // Adding half the scaled width puts the look's left edge at `nearX`: the first stands
            // at 40 + 37.2 = 77.2. Looks alternate between y 60 and 230, so neighbours at one
            // height are 184 apart, more than the 130.2 of the widest. The bird flies above both
            // rows.
            if (nearby)
                armature->setPosition(nearX + width * scale / 2, bird ? 470 : 60 + (i % 2) * 170);
            else
                armature->setPosition(420 + 30.0f * static_cast<float>(i), bird ? 500 : 400);
            armature->setScale(scale);
            armature->animation().play("Walk_action");
            // The helmet is an armature of its own, added as a child so that it moves and scales
            // with the monster. Its movement name is the prefix plus the monster's movement, as in
            // "monster1_t1_Walk_action", and both start in the same pass to keep in step.
            if (look.helmet) {
                auto helmet = cache.create(kHelmetArmature);
                helmet->animation().play(std::string(look.helmet) + "Walk_action");
                helmet->setPosition(armature->origin());
                armature->addChild(helmet, 200);
            }
            // Near monsters get the higher z, so they cover the far ones where they overlap.
            gallery->addChild(armature, nearby ? 10 : 5);
        }
        // The step is the same for every look, whatever its width, and is taken once per look,
        // after both its near and far copies.
        nearX += 92;
        ++i;
    }
}

} // namespace

// Answers whether the name was known; for an unknown one it returns false. Names are matched
// exactly, including case.
bool openDemonstration(std::string_view name, Engine& engine, Node& parent) {
    if (name == "effects") {
        effectGallery(engine, parent);
        return true;
    }
    if (name == "monsters") {
        monsterGallery(engine, parent);
        return true;
    }
    if (name == "shader-menu" || name == "shader-scene") {
        // Both shader demonstrations build into this stage, which carries the requested name, so
        // one node holds all they add to it along with the backdrop.
        auto stage = Node::create();
        stage->setName(std::string(name));
        // The demonstrations are see-through: hide the game behind them.
        stage->addChild(ColorLayer::create({24, 26, 34, 255}), -1);
        parent.addChild(stage, kAboveWindows);
        if (name == "shader-menu")
            shaderdemos::openMenu(engine, *stage);
        else
            shaderdemos::compositeScene(engine, *stage);
        return true;
    }
    // Asked before the last two names, so "notice" and "spotlight" are reached only if the kit
    // declines them.
    if (openKitDemonstration(name, engine, parent))
        return true;
    if (name == "notice") {
        // The floating notice over the open screen, as a shortage would show it.
        using Kind = FontCollection::Kind;
        // The row reads as text, picture, text: a message that diamonds are short, the diamond
        // icon, then the missing amount.
        auto row = SetPromptkuang(engine, nullptr, parent,
                                  {{{Kind::Label, "", 24, "钻石不足，还差"},
                                    {Kind::Image, "CUI/NewUI/Task/Diamonds.png", 1, ""},
                                    {Kind::Label, "", 24, "x120"}}});
        // The helper receives the parent but no z, so the row is raised above the windows
        // afterwards.
        row->setLocalZ(kAboveWindows);
        row->setName("notice");
        return true;
    }
    if (name == "spotlight") {
        spotlight(engine, parent);
        return true;
    }
    return false;
}

} // namespace dl

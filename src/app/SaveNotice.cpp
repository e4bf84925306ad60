/*
 * Builds a strip holding a centred, wrapped message, adds it to the given layer and leaves the
 * rest to one action sequence, so the caller need not keep the returned node.
 */
#include "app/SaveNotice.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"

namespace dl {

namespace {

constexpr float kHeight = 72;
constexpr double kShownSeconds = 8, kFadeSeconds = 1;
constexpr int kAboveWindows = 2000; // above every window, the loading screen (1000) included

} // namespace

std::shared_ptr<Node> showSaveNotice(Engine& engine, Node& layer, const std::string& message) {
    auto strip = ColorLayer::create({29, 20, 32, 230}, Size{1136, kHeight});
    strip->setName("save_notice");
    // Heights count from the bottom, so 640 - 72 = 568 puts the strip's upper edge at the top of
    // the screen.
    strip->setPosition(0, 640 - kHeight);
    // Lets the fade reach the label and the rim, which are children of the strip.
    strip->setCascadesOpacity(true);
    auto label = Label::create(engine.service<FontLibrary>().font("body"), message);
    label->setName("Label_Notice");
    label->setWrapWidth(1136 - 80);
    label->setAlignment(TextAlign::Center);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(568, kHeight / 2);
    strip->addChild(label);
    auto edge = ColorLayer::create({255, 180, 60, 255}, Size{1136, 3}); // the kit's amber rim
    strip->addChild(edge);
    layer.addChild(strip, kAboveWindows);
    // Fully shown for 8 seconds, faded over 1, then taken off the layer.
    strip->runAction(act::sequence(act::delay(kShownSeconds), act::fadeOut(kFadeSeconds), act::removeSelf()));
    return strip;
}

} // namespace dl

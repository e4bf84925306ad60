/*
 * Logs the heap in use before and after two picture sprites are made, so the second and third
 * figures bracket their cost, then shows the finished page.
 */
#include "extras/MemoryTestPage.h"

#include "engine/Engine.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "platform/HeapFigures.h"
#include "platform/Log.h"

namespace dl {

void memoryTestPage(Engine& engine, Node& parent) {
    constexpr float W = 1136, H = 640;
    auto kilobytes = [] { return heapFigures().inUse / 1024; };
    auto layer = ColorLayer::create({255, 255, 255, 255});
    logInfo("memory1:\t{}", kilobytes());
    logInfo("memory2:\t{}", kilobytes());
    const char* pictures[] = {"CUI/NewUI/Menu/Warzone_001.png", "CUI/NewUI/Menu/Warzone_002.png"};
    for (int i = 0; i < 2; ++i) {
        auto sprite = Sprite::create(engine.assets(), pictures[i]);
        // The centres lie at x 284 and 852, both at y 320.
        sprite->setPosition(i == 0 ? W / 4 : 3 * W / 4, H / 2);
        layer->addChild(sprite);
    }
    logInfo("memory3:\t{}", kilobytes());
    logInfo("size:image>>>>>>:\t{} textures", engine.assets().textureCount());
    // Attached last, so none of the logged figures includes the cost of joining the parent.
    parent.addChild(layer);
}

} // namespace dl

/*
 * Builds two views of the interface kit and hangs the one asked for on the given parent. The sheet
 * takes its picture names from the catalogue, divides an area of 1136 by 640 into cells and fills
 * them row by row from the top left. The sample loads a ready layout instead. Both are put
 * together on a node of their own, over a backdrop at order -1, and join the parent as the last
 * step.
 */
#include "extras/KitSheet.h"

#include "engine/Engine.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/widget/LayoutLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace dl {
namespace {

constexpr int kAboveWindows = 3000;
constexpr std::string_view kKitFolder = "CUI/kit/";

std::vector<std::string> kitPictures(AssetCache& assets) {
    // Malformed JSON or a catalogue without "pictures" throws, and the exception passes through to
    // the caller.
    const auto catalogue = nlohmann::json::parse(assets.readText("pictures.json"));
    std::vector<std::string> names;
    for (const auto& [name, _] : catalogue.at("pictures").items())
        if (name.starts_with(kKitFolder))
            names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// Each picture scaled down to fit its cell, never up, with its short name beneath.
void kitSheet(Engine& engine, Node& parent) {
    auto sheet = Node::create();
    sheet->setName("kit-sheet");
    sheet->addChild(ColorLayer::create({40, 34, 46, 255}), -1);
    auto& fonts = engine.service<FontLibrary>();
    auto caption = fonts.hasStyle("body_small") ? fonts.font("body_small") : fonts.font("body");

    const std::vector<std::string> names = kitPictures(engine.assets());
    const int columns = 14;
    // Division rounded up: 30 pictures give 43 / 14 = 3 rows. With no pictures the minimum of 1
    // keeps the cell height from dividing by zero.
    const int rows = std::max(1, (static_cast<int>(names.size()) + columns - 1) / columns);
    const float cellW = 1136.0f / columns;
    const float cellH = 640.0f / static_cast<float>(rows);
    // The lowest 14 units of a cell are kept for the caption, which is centred 7 above the cell's
    // bottom edge.
    const float pictureH = cellH - 14;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Picture 15 falls in column 1 of row 1, both counted from 0, so its centre is at 1.5 cell
        // widths, about 121.7.
        const float x = (static_cast<float>(i % columns) + 0.5f) * cellW;
        const float top = 640.0f - static_cast<float>(i / columns) * cellH;
        auto sprite = Sprite::create(engine.assets(), names[i]);
        const Size size = sprite->contentSize();
        // The cap of 1 prevents enlarging, and the lower bound of 1 on each size avoids dividing
        // by zero. A cell is about 81.1 wide, so a picture 150 wide gets about 75.1 / 150 = 0.5,
        // or less if its height demands it.
        const float fit = std::min(
            {1.0f, (cellW - 6) / std::max(size.width, 1.0f), (pictureH - 4) / std::max(size.height, 1.0f)});
        sprite->setScale(fit);
        sprite->setPosition(x, top - pictureH / 2);
        sheet->addChild(sprite);

        std::string shortName = names[i].substr(kKitFolder.size());
        // Only the last extension is cut. A name without a dot stays whole, since rfind then
        // returns npos.
        shortName = shortName.substr(0, shortName.rfind('.'));
        auto label = Label::create(caption, shortName);
        // The factor 0.6 comes after the fitting, so a caption takes up at most 60 percent of the
        // width allowed for it.
        label->setScale(std::min(1.0f, (cellW - 4) / std::max(label->contentSize().width, 1.0f)) * 0.6f);
        label->setPosition(x, top - cellH + 7);
        sheet->addChild(label, 1);
    }
    parent.addChild(sheet, kAboveWindows);
}

void kitSample(Engine& engine, Node& parent) {
    auto stage = Node::create();
    stage->setName("kit");
    stage->addChild(ColorLayer::create({40, 34, 46, 255}), -1);
    stage->addChild(LayoutLoader(engine).load("CUI/kit_sample.json"));
    parent.addChild(stage, kAboveWindows);
}

} // namespace

bool openKitDemonstration(std::string_view name, Engine& engine, Node& parent) {
    if (name == "kit-sheet") {
        kitSheet(engine, parent);
        return true;
    }
    if (name == "kit") {
        kitSample(engine, parent);
        return true;
    }
    return false;
}

} // namespace dl

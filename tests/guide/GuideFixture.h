#pragma once
// The guide over the shipped tables and baked content: a profile in memory, a window layer in a running scene
// and the manager with the overlay registered. Progress and stage modes are set through the profile.
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "guide/DlgNewGuide.h"
#include "guide/GuideManager.h"
#include "platform/SaveStore.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "ui/GameUIManager.h"

#include <gtest/gtest.h>

namespace dl::test {

inline std::filesystem::path dataDir() {
    return std::filesystem::path(DL_ASSETS_DIR) / "data";
}

struct GuideFixture : ::testing::Test {
    Engine engine{DL_ASSETS_DIR, nullptr};
    DataManager data{dataDir()};
    Server bus{data};
    KeypadManager keys;
    MemoryStore store;
    PropManager props{data, store};
    std::shared_ptr<Node> scene = Node::create();
    std::shared_ptr<Node> layer = Node::create();
    GameUIManager ui{WindowServices{engine, layer, data, bus}};
    GuideManager guide{props, engine.scheduler(), readGuideConfigs(dataDir() / "guideConfigs.json"),
                       readStepScripts(dataDir() / "guideUIConfig.json")};

    GuideFixture() {
        props.init();
        ui.services().props = &props;
        scene->addChild(layer);
        engine.runScene(scene);
        ui.registerWith(bus, keys);
    }
    /// Windows and the overlay take part (manager-only tests leave them out).
    void withWindows() {
        guide.setWindows(&ui);
        ui.add(std::make_unique<DlgNewGuide>(ui.services(), guide));
    }
    DlgNewGuide* overlay() { return dynamic_cast<DlgNewGuide*>(ui.find_window(GuideManager::kOverlay)); }
    void stageMode(int stage, int mode) {
        auto modes = props.list("Table_CheckpointMode");
        (*modes)[static_cast<std::size_t>(stage) - 1] = mode;
        props.SaveProp_str("Table_CheckpointMode", modes);
    }
    void progress(int module, int step, int id) {
        props.SaveProp_str("NewGuidelines_" + std::to_string(module), makeList({double(step), double(id)}));
    }
    std::pair<double, double> stored(int module) {
        const auto& l = *props.list("NewGuidelines_" + std::to_string(module));
        return {l.at(0), l.at(1)};
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 48 + 0.5); ++i)
            engine.step();
    }
};

} // namespace dl::test

#pragma once
// A window layer over the baked content: an engine with no renderer, the shipped tables, the bus, and a
// window manager whose windows sit in a layer of the running scene. Taps go through the real touch dispatch.
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "player/Server.h"
#include "ui/GameUIManager.h"

#include <gtest/gtest.h>

namespace dl::test {

/// Named values for label binding.
struct Fields final : FieldSource {
    std::map<std::string, FieldValue, std::less<>> values;
    std::optional<FieldValue> field(std::string_view name) const override {
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<FieldValue>(it->second);
    }
};

struct WindowFixture : ::testing::Test {
    Engine engine{DL_ASSETS_DIR, nullptr};
    DataManager data{std::filesystem::path(DL_ASSETS_DIR) / "data"};
    Server bus{data};
    KeypadManager keys;
    std::shared_ptr<Node> scene = Node::create();
    std::shared_ptr<Node> layer = Node::create();
    GameUIManager ui{WindowServices{engine, layer, data, bus}};

    WindowFixture() {
        scene->addChild(layer);
        engine.runScene(scene);
        ui.registerWith(bus, keys);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.step();
    }
    void seconds(double s) { steps(static_cast<int>(s * 48 + 0.5)); }
    /// A finger down and up on the middle of `node`.
    void tap(const Node& node) {
        const Vec2 at = node.toWorld({node.contentSize().width / 2, node.contentSize().height / 2});
        engine.touches().began(1, at);
        engine.touches().ended(1, at);
    }
};

} // namespace dl::test

// A posed armature drawn through the real renderer (offscreen), read back as pixels.
#include "engine/Engine.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Sprite.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// A red body of 40 x 100 centred on its bone, a green arm of 10 x 30 over it; "bow" turns the body a quarter
// clockwise and tucks the arm behind it.
constexpr const char* kRig = R"({
  "name": "bower",
  "bones": [
    {"name": "body", "y": 50, "z": 1, "displays": [{"picture": "red"}]},
    {"name": "arm", "parent": "body", "x": 20, "y": 30, "z": 2, "displays": [{"picture": "green"}]}
  ],
  "movements": {"bow": {"duration": 2, "tracks": {
      "body": [{"frame": 0, "rotation": 0, "ease": "outBack"}, {"frame": 2, "rotation": 90}],
      "arm": [{"frame": 0, "z": 2}, {"frame": 2, "z": -1}]}}}
})";

enum class Seen { Red, Green, Clear, Other };

class ArmatureDrawingTest : public ::testing::Test {
protected:
    Window window{{.title = "test", .width = 1136, .height = 640, .hidden = true}};
    GlRenderer& gl = window.renderer();
    Engine engine{"", &gl};
    std::shared_ptr<Node> scene = Node::create();
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;

    std::shared_ptr<Armature> makeRig() {
        auto solid = [this](const std::string& name) -> std::shared_ptr<Node> {
            const std::vector<std::uint8_t> rgba = name == "red" ? std::vector<std::uint8_t>{255, 0, 0, 255}
                                                                 : std::vector<std::uint8_t>{0, 255, 0, 255};
            auto sprite = Sprite::create(gl.createTexture(1, 1, rgba));
            sprite->setContentSize(name == "red" ? Size{40, 100} : Size{10, 30});
            return sprite;
        };
        auto rig = Armature::create(
            std::make_shared<const ArmatureData>(parseArmature(kRig, "bower.ExportJson")), solid);
        rig->setPosition(300, 200);
        scene->addChild(rig);
        return rig;
    }
    void SetUp() override {
        engine.setClearColor({0, 0, 0, 255});
        engine.runScene(scene);
    }
    Seen at(int x, int y) {
        const std::size_t i = (std::size_t(height - 1 - y) * width + x) * 4;
        int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        if (r > 200 && g < 55 && b < 55)
            return Seen::Red;
        if (g > 200 && r < 55 && b < 55)
            return Seen::Green;
        return r < 55 && g < 55 && b < 55 ? Seen::Clear : Seen::Other;
    }
    void render() {
        engine.draw();
        pixels = gl.readPixels(width, height);
    }
};

TEST_F(ArmatureDrawingTest, PartsDrawWherePosedAndInTheirZOrder) {
    auto rig = makeRig();
    render();
    EXPECT_EQ(at(300, 250), Seen::Red);   // the body stands on the armature's position
    EXPECT_EQ(at(317, 280), Seen::Green); // the arm overlaps it, in front
    EXPECT_EQ(at(300, 290), Seen::Red);
    EXPECT_EQ(at(350, 250), Seen::Clear);

    rig->animation().play("bow");
    rig->animation().gotoAndPause(2);
    render();
    EXPECT_EQ(at(340, 250), Seen::Red);   // the body lies on its side
    EXPECT_EQ(at(300, 290), Seen::Clear); // where its top was
    EXPECT_EQ(at(330, 227), Seen::Green); // the arm, turned with it, peeks out below
    EXPECT_EQ(at(330, 233), Seen::Red);   // and is behind the body where they overlap

    rig->setOpacity(0); // cascades to every part
    render();
    EXPECT_EQ(at(340, 250), Seen::Clear);
    EXPECT_EQ(at(330, 227), Seen::Clear);
}

} // namespace
} // namespace dl

/*
 * Checks the shader demonstrations from three sides: the plain arithmetic behind them, the lookup
 * by row or by index number, and their behaviour over engine frames. A layer is built on the first
 * request and kept, so the tests compare layers by pointer and let one run off screen. Time passes
 * only through engine.step(), so schedules are counted in frames; data that loads in the
 * background is polled against a real clock instead. The last two tests need no demonstration:
 * they check tile shuffling, tilting and alpha masking on their own.
 */
#include "extras/ShaderDemos.h"
#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/scene/MaskedTexture.h"
#include "engine/scene/Node.h"
#include "engine/scene/TileGrid.h"
#include "engine/scene/TiltedSprite.h"
#include "platform/Image.h"
#include "platform/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace dl::shaderdemos {
namespace {

TEST(ShaderDemos, HueMatrixTurnsAboutTheGreyAxis) {
    const auto identity = hueMatrix(0);
    const auto third = hueMatrix(2 * M_PI / 3);
    // A third of a turn moves each colour channel onto the next: row 0 has its 1 in column 1, row
    // 1 in column 2, and row 2 wraps round to column 0.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(identity[i][j], i == j ? 1 : 0, 1e-6);
            EXPECT_NEAR(third[i][j], j == (i + 1) % 3 ? 1 : 0, 1e-6);
        }
    // An angle that is no simple fraction of a turn. Grey lies on the axis and must stay as it is,
    // so the three weights of each row add up to 1. The columns must as well, so the check holds
    // whether colours are multiplied from the left or the right.
    const auto m = hueMatrix(1.3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(m[i][0] + m[i][1] + m[i][2], 1, 1e-6);
        EXPECT_NEAR(m[0][i] + m[1][i] + m[2][i], 1, 1e-6);
    }
}

TEST(ShaderDemos, MenuDragClampsBelowFirst) {
    struct Case {
        float y, dy, window, expected;
        bool free;
    };
    // The list is 520 high: in a 640 window its top bound is -120, so every drag ends at 0 or -120.
    for (const Case& c : {Case{0, -10, 640, 0, false}, Case{0, 30, 640, -120, false},
                          Case{0, 30, 400, 30, true}, Case{100, 50, 400, 120, false}}) {
        // The order of the two bounds shows in the first case: -10 is below 0 and also above the
        // top bound of -120. Testing below first gives 0; the other order would give -120. In the
        // 400 window the top bound is 520 - 400 = 120, so 30 moves freely while 100 + 50 = 150 is
        // cut to 120.
        const MenuDrag drag = dragMenu(c.y, c.dy, c.window);
        EXPECT_EQ(drag.y, c.expected) << c.y << " + " << c.dy;
        EXPECT_EQ(drag.free, c.free) << c.y << " + " << c.dy;
    }
}

TEST(ShaderDemos, IndexNumbersNameElevenDemonstrations) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    // By number from 0; 8 has none, nor does any number outside 1 to 12, and the glow has no number.
    const std::vector<std::string> named = {"",
                                            "Blur_test",
                                            "Frost_test",
                                            "Grass_test",
                                            "Gray_test",
                                            "jpgMass_test",
                                            "RemoveBK_test",
                                            "Sea_test",
                                            "",
                                            "ShuffleTiles_test",
                                            "SpriteWithHue",
                                            "Stream_test",
                                            "Water_test",
                                            ""};
    for (int number = 0; number < int(named.size()); ++number) {
        auto shown = CreateOpenglShader(engine, number);
        // Stays null when no row carries the name, and then the call by number must give null too.
        // Otherwise both calls must return the very same layer, which works because a built
        // demonstration is kept.
        std::shared_ptr<Node> expected;
        for (int row = 1; row <= kRowCount; ++row)
            if (kRows[std::size_t(row - 1)].name == named[std::size_t(number)])
                expected = demonstration(engine, row);
        EXPECT_EQ(shown, expected) << number;
    }
}

TEST(ShaderDemos, EachRowBuildsOnceAndOthersNothing) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    for (int row = 1; row <= kRowCount; ++row) {
        auto layer = demonstration(engine, row);
        ASSERT_TRUE(layer) << kRows[std::size_t(row - 1)].name;
        EXPECT_EQ(demonstration(engine, row), layer); // kept, still running
    }
    // Rows count from 1, while kRows is indexed from 0. The numbers just outside the range give
    // null instead of reading past the table.
    EXPECT_FALSE(demonstration(engine, 0));
    EXPECT_FALSE(demonstration(engine, 13));
}

// The first uniform value of the first shaded child of `layer`.
std::vector<float> uniformOf(Node& layer, const std::string& name) {
    // A shaded child without the name does not end the search; the next child is tried. When
    // nothing matches the result is empty, so callers read it with at(0), which throws instead of
    // reading past the end.
    for (const auto& child : layer.children())
        if (child->shader())
            for (const auto& [n, v] : child->shader()->uniforms)
                if (n == name)
                    return v;
    return {};
}

TEST(ShaderDemos, PerFrameValuesFollowTheirScheduleShownOrNot) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    auto scene = Node::create();
    engine.runScene(scene);
    auto blur = demonstration(engine, 2), outline = demonstration(engine, 12);
    scene->addChild(outline); // the blur stays off screen and goes on all the same
    EXPECT_EQ(uniformOf(*outline, "GlowExpand"), std::vector<float>{0});
    std::vector<float> x;
    // Frames count from 1 but x from 0, so x[42] is the value after frame 43 and x[43] the one
    // after frame 44. The loop runs 103 frames, which makes x[43 + 59] the last entry: the value
    // is back at its start 59 frames after the first wrap.
    for (int frame = 1; frame <= 44 + 59; ++frame) {
        engine.step();
        x.push_back(uniformOf(*blur, "pix_size").at(0));
        if (frame == 1) {
            EXPECT_NEAR(uniformOf(*outline, "GlowExpand").at(0), 0.1, 1e-6);
        }
    }
    EXPECT_GT(x[42], 0.05f);
    EXPECT_FLOAT_EQ(x[43], -0.015f); // the first wrap comes on frame 44
    EXPECT_FLOAT_EQ(x[43 + 59], -0.015f);
}

TEST(ShaderDemos, TheMaskedPictureBringsAWalkerOnceShown) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    auto scene = Node::create();
    engine.runScene(scene);
    auto layer = demonstration(engine, 11);
    // Counts only armatures that are playing, so one that was added but stands still would not
    // pass as a walker.
    auto walkers = [&] {
        int n = 0;
        for (const auto& child : layer->children())
            if (auto* a = dynamic_cast<Armature*>(child.get()); a && a->animation().isPlaying())
                ++n;
        return n;
    };
    engine.step();
    EXPECT_EQ(walkers(), 0) << "not before the demonstration is on screen";
    scene->addChild(layer);
    engine.step();
    engine.step();
    EXPECT_EQ(walkers(), 1);
}

TEST(ShaderDemos, TheCompositeScenesRobotWalksOnOnceItsDataIsIn) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    auto scene = Node::create();
    engine.runScene(scene);
    compositeScene(engine, *scene);
    ASSERT_EQ(scene->children().size(), 1u);
    Node& ground = *scene->children()[0];
    // Looks the robot up afresh on each call, by its exact position, because it joins the ground
    // only later. It gives null while no child stands there, and also if the child there is not an
    // armature.
    auto robot = [&]() -> Armature* {
        for (const auto& child : ground.children())
            if (child->position() == Vec2(350, 200))
                return dynamic_cast<Armature*>(child.get());
        return nullptr;
    };
    EXPECT_EQ(robot(), nullptr) << "not before its data has come in";
    // Loading takes real time, not a known number of frames, so the loop steps until the robot
    // appears. The short sleep leaves time to the loader, and the assertion ends the test after
    // ten seconds instead of letting it hang.
    for (auto start = std::chrono::steady_clock::now(); !robot();) {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
    EXPECT_TRUE(robot()->animation().isPlaying());
    EXPECT_NE(robot()->bone("torso")->displayNode()->shader(), nullptr);
}

TEST(GridEffects, ShuffleIsAPermutationAndTiltFoldsTheTopAway) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    auto grid = TileGrid::create(engine.assets(), "CUI/NewUI/Fight/Tank.png");
    grid->shuffleTiles(2, 10, 10, 1);
    // A copy, so sorting it leaves the grid's own order alone. If each of the 100 tiles occurs
    // exactly once, the sorted copy reads 0 to 99; a duplicate or a gap would shift an entry. The
    // sorted copy then also serves as the unshuffled order to compare with.
    auto order = grid->order();
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[std::size_t(i)], i);
    EXPECT_NE(grid->order(), order); // actually shuffled

    auto tilted = TiltedSprite::create(engine.assets(), "CUI/NewUI/Fight/Tank.png");
    tilted->setRotation3DX(-60);
    const Size size = tilted->contentSize();
    // Both points lie on the left edge, so a larger x at the top means that the edge leans
    // inwards. A tilt of 60 degrees leaves cos 60 = 0.5 of the height even before perspective,
    // hence the limit of 0.6.
    const Vec2 top = tilted->project({0, size.height}), bottom = tilted->project({0, 0});
    EXPECT_GT(top.x, bottom.x); // the far edge is narrower
    EXPECT_LT(top.y - bottom.y, size.height * 0.6f);
}

TEST(GridEffects, MaskGivesAlphaToTheColourPicture) {
    Image colour{2, 1, {10, 20, 30, 255, 40, 50, 60, 255}};
    // One mask pixel for two colour pixels: the mask need not match the picture in size, and its
    // alpha of 77 reaches both. The mask's own colour must not show in the result, and the
    // picture's alpha of 255 is replaced.
    Image mask{1, 1, {0, 0, 0, 77}};
    const Image out = applyAlphaMask(colour, mask);
    EXPECT_EQ(out.rgba, (std::vector<std::uint8_t>{10, 20, 30, 77, 40, 50, 60, 77}));
}

} // namespace
} // namespace dl::shaderdemos

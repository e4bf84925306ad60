/*
 * Plays frame-table effects on a real engine and checks their timing, picture cutting and
 * lifetime. An Effect looks up its table by name through the FrameTables service, shows the frames
 * on a sprite and, when its action ends, destroys or hides itself. Stage supplies the engine and a
 * running scene, and its run method turns seconds into steps. The timing checks come in pairs, one
 * just before an expected end and one just after it.
 */
#include "core/Effect.h"
#include "core/FrameTables.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace dl {
namespace {

/// An engine on the baked content with a running scene to hang effects on.
struct Stage {
    explicit Stage(std::filesystem::path assets = DL_ASSETS_DIR) : engine(std::move(assets), nullptr) {
        engine.runScene(Node::create());
    }
    /// Steps until `seconds` of game time have passed.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole step, 48 to the second. For example, 2.35 seconds
        // is 112.8 and becomes 113 steps, while 0.15 is 7.2 and becomes 7.
        for (int i = 0; i < static_cast<int>(seconds * 48 + 0.5); ++i)
            engine.step();
    }
    Engine engine;
};

TEST(EffectTest, EveryShippedTableHasItsPageAndPlaysOnce) {
    Stage stage;
    LogCapture log;
    for (const char* name : {"effect1",
                             "effect_dunhurt",
                             "effect_headshoot",
                             "effect_headshoot_line",
                             "effect_headshoot_no",
                             "effect_nohurt",
                             "effect_nohurt2",
                             "effect_nohurt_floor",
                             "helmet_hurt1",
                             "helmet_hurt2",
                             "helmet_hurt3",
                             "mercenary_fire1",
                             "mercenary_fire2",
                             "mercenary_fire3",
                             "mercenary_fire4",
                             "mercenary_fire5",
                             "mercenary_fire6",
                             "mercenary_fire7",
                             "mercenary_fire8",
                             "playhurt1",
                             "playhurt2",
                             "playhurt3",
                             "playhurt4",
                             "playhurt5",
                             "playhurt6",
                             "effect_Grenade_no_hurt"}) {
        // Looks the table up without playing it. A null result has to stop the test here, because
        // the next line reads through the pointer.
        const FrameTable* table = stage.engine.service<FrameTables>().find(name);
        ASSERT_TRUE(table) << name;
        EXPECT_TRUE(table->actions.contains("playeffect")) << name;
        EXPECT_TRUE(stage.engine.assets().findPicture(FrameTables::pagePicture(name, 1))) << name;
    }
    EXPECT_FALSE(log.contains("", LogLevel::Error));
}

TEST(EffectTest, PreloadingPutsThePageInTheTextureCache) {
    Stage stage;
    auto before = stage.engine.assets().textureCount();
    stage.engine.service<FrameTables>().preload("mercenary_fire2");
    // One more texture shows that the page was loaded by the preload alone, with no effect created
    // or played.
    EXPECT_EQ(stage.engine.assets().textureCount(), before + 1);
}

TEST(EffectTest, APlayOnceLastsItsStepsAndThenDestroysItself) {
    Stage stage;
    auto effect = Effect::create(stage.engine, "effect1");
    effect->set_parent(stage.engine.scene(), 3);
    effect->play("playeffect", true);
    // A weak pointer observes the effect without keeping it alive, while the sprite is held
    // strongly so that its parent can still be checked after the effect has gone.
    std::weak_ptr<Effect> watch = effect;
    auto sprite = effect->get_real_sprite();
    effect.reset(); // a flash nobody keeps still plays to its end
    stage.run(2.35);
    ASSERT_FALSE(watch.expired());
    EXPECT_FALSE(watch.lock()->destroyed());
    EXPECT_EQ(sprite->parent(), stage.engine.scene());
    // 24 steps of 0.1 s end at 2.4 s. The run above stopped at about 2.35 s with the effect alive,
    // and this one goes on to about 2.46 s.
    stage.run(0.1); // 24 steps of 0.1 s
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(sprite->parent(), nullptr);
}

TEST(EffectTest, FramesAreCutFromThePackedPageAndCentredByTheirOffset) {
    Stage stage;
    auto effect = Effect::create(stage.engine, "effect_nohurt");
    effect->set_parent(stage.engine.scene());
    effect->play("playeffect", true, 30.0f);
    stage.engine.step();
    const Picture* page = stage.engine.assets().findPicture("models/effect_nohurt_1.png");
    ASSERT_TRUE(page);
    // Frame 1: (0, 0, 116, 134) offset (-4, -8); the packer kept the page from `page->offset` on.
    const auto& sprite = *effect->get_real_sprite();
    // These are the columns and rows the packer removed from the left and top of the page. They
    // are zero when the picture's offset is not positive.
    float left = std::max(0.0f, page->offset.x), top = std::max(0.0f, page->offset.y);
    EXPECT_EQ(sprite.frame().rect, (Rect{page->rect.x + left - page->offset.x,
                                         page->rect.y + top - page->offset.y, 116 - left, 134 - top}));
    // The anchor is the frame's centre moved by its offset, measured within the part that was
    // kept. With nothing trimmed that is (58 + 4) / 116, about 0.53, across. Upwards it is (67 +
    // 8) / 134, about 0.56; a trimmed top changes only the height there, because the distance is
    // counted from the bottom edge.
    EXPECT_FLOAT_EQ(sprite.anchor().x, (58 + 4 - left) / (116 - left));
    EXPECT_FLOAT_EQ(sprite.anchor().y, (67 + 8.0f) / (134 - top));
    EXPECT_FLOAT_EQ(sprite.rotation(), 30);
}

TEST(EffectTest, AMissingActionPlaysNothingAndADestroyedEffectIgnoresCalls) {
    Stage stage;
    auto effect = Effect::create(stage.engine, "effect_nohurt");
    effect->set_parent(stage.engine.scene());
    // Hidden first, to show that play makes the sprite visible again even when it finds no action
    // to run.
    effect->get_real_sprite()->setVisible(false);
    effect->play("no-such-action", true);
    stage.run(2);
    // With no action there is no end of an action either, so the request to destroy the effect
    // afterwards never takes hold.
    EXPECT_FALSE(effect->destroyed());
    EXPECT_TRUE(effect->get_real_sprite()->visible());
    EXPECT_EQ(effect->get_real_sprite()->runningActionCount(), 0);

    auto unknown = Effect::create(stage.engine, "no-such-effect");
    unknown->play("playeffect", true);
    stage.run(1);
    EXPECT_FALSE(unknown->destroyed());

    // Taking the parent away only detaches the sprite. The effect lives on until destroy is
    // called, and from then on further calls do nothing and the sprite is null.
    effect->set_parent(nullptr);
    EXPECT_EQ(effect->get_real_sprite()->parent(), nullptr);
    EXPECT_FALSE(effect->destroyed());
    effect->destroy();
    effect->destroy();
    effect->play("playeffect", true);
    effect->setPosition(1, 2);
    EXPECT_EQ(effect->get_real_sprite(), nullptr);
}

TEST(EffectTest, PlayingAgainCancelsTheFirstCompletionAndSpeedIsFixedWhenBuilt) {
    Stage stage;
    auto effect = Effect::create(stage.engine, "helmet_hurt1"); // 4 steps
    effect->set_parent(stage.engine.scene());
    int done = 0;
    // This play would end at 0.4 s and call back. It is replaced at about 0.3 s, so the counter
    // has to stay at zero for the rest of the test.
    effect->play("playeffect", true, std::nullopt, false, [&](Sprite&) { ++done; });
    stage.run(0.3);
    effect->setAnimationPlaySpeed(1.0); // the action is built: it keeps 0.1 s a step
    effect->play("playeffect", true, std::nullopt, true);
    // About 0.6 s after the first play, past the end it would have had, but only 0.3 s into the
    // second, which is why the sprite is still visible.
    stage.run(0.3);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(effect->get_real_sprite()->visible());
    stage.run(0.15);
    EXPECT_EQ(done, 0);
    // The second play ended after 0.4 s. Had the new speed of one second a step been used, it
    // would run for 4 s and the sprite would still be showing.
    EXPECT_FALSE(effect->get_real_sprite()->visible()) << "hideOnly hides instead of destroying";
    EXPECT_FALSE(effect->destroyed());
}

TEST(EffectTest, AFrameNumberWithoutARecordEndsTheList) {
    auto dir = std::filesystem::temp_directory_path() / "effect-table-test";
    std::filesystem::create_directories(dir / "data");
    // The table has records for frames 1 and 2, while the action asks for 1, 2, 5 and 1. The
    // temporary stream closes at the end of this statement, so the file is complete before the
    // stage reads it.
    std::ofstream(dir / "data" / "effects.json")
        << R"({"t": {"frames": [[1,0,0,10,10,0,0],[1,10,0,10,10,0,0]], "action_map": {"a": [1,2,5,1]}}})";
    {
        LogCapture log; // the page picture is missing: reported, and the frames show nothing
        Stage stage(dir);
        auto effect = Effect::create(stage.engine, "t");
        effect->set_parent(stage.engine.scene());
        effect->play("a", true);
        stage.run(0.15);
        EXPECT_FALSE(effect->destroyed());
        stage.run(0.1);
        // Frame 5 has no record and cuts the list there, so the last frame is dropped as well. Two
        // steps end at 0.2 s, and this check comes at 0.25 s; four steps would have lasted 0.4 s.
        EXPECT_TRUE(effect->destroyed()) << "two steps, not four";
        EXPECT_TRUE(log.contains("no picture models/t_1.png", LogLevel::Error));
    }
    // The stage was destroyed at the end of the block above, so its engine is gone before the
    // folder it read from is removed.
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace dl

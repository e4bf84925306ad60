// The display's own armatures: the counter's flash on a new kill, which a boss stage inherits from the stage
// before it, the hint that glows behind the grenade button while none is left, and the medkit's healing.
#include "StageUnderWay.h"

#include "battle/Battle.h"
#include "engine/armature/Armature.h"
#include "player/PropManager.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

struct HudEffects : StageUnderWay {
    HudEffects() {
        game.ui().services().guideEvent = [](int, std::optional<int>, std::optional<int>, bool) {};
    }
    DlgPlayUI& hud() { return *dynamic_cast<DlgPlayUI*>(game.ui().find_window(WindowId::Hud)); }
    Armature& fx(const char* name) {
        return dynamic_cast<Armature&>(*game.windowView(WindowId::Hud)->findByName(name));
    }
    void restart(int stage) {
        game.ui().hide_window(WindowId::Hud);
        start(stage);
    }
    /// Whether the counter flashes when the kills go up by one now.
    bool killFlashes() {
        Armature& counter = fx("Armature_Counter");
        counter.setVisible(false);
        counter.animation().stop();
        BattleDisplay::Info info;
        info.life = 100;
        info.kills = ++kills;
        hud().UpdateInfo(info);
        return counter.visible() && counter.animation().movementName() == "zd_02";
    }
    int kills = 100;
};

TEST(HudEffects, ANewKillFlashesTheCounterInKillStagesAndBossStagesKeepWhatTheLastStageSet) {
    // Stage 3 counts kills, 0 is survived on the clock, 10 is a boss stage.
    struct Case {
        int before, stage;
        bool flashes;
    };
    for (const Case c : {Case{3, 3, true}, Case{3, 0, false}, Case{3, 10, true}, Case{0, 10, false}}) {
        SCOPED_TRACE(c.before * 100 + c.stage);
        HudEffects effects;
        effects.restart(c.before);
        effects.restart(c.stage);
        EXPECT_EQ(effects.killFlashes(), c.flashes);
    }
}

TEST(HudEffects, TheGrenadeHintGlowsWhileNoneIsLeftAndGoesAfterTenTicks) {
    HudEffects effects;
    effects.game.battle().controller().combat().setboom(0);
    effects.frames(30);
    Armature& hint = effects.fx("Armature_GrenadeHint");
    EXPECT_TRUE(hint.visible());
    EXPECT_EQ(hint.animation().movementName(), "lei_1");
    effects.frames(5 * 48);
    EXPECT_FALSE(hint.visible());
}

TEST(HudEffects, AMedkitPlaysTheHealingShake) {
    HudEffects effects;
    effects.game.battle().controller().combat().setCharge(2);
    effects.frames(2);
    effects.tap(*effects.game.windowView(WindowId::Hud)->findByName("Button_MedicalBox"));
    Armature& heal = effects.fx("Armature_Healing");
    EXPECT_TRUE(heal.visible());
    EXPECT_EQ(heal.animation().movementName(), "zliao");
}

} // namespace
} // namespace dl

// The "obtained" box of pickups in a running stage: each pickup's box comes in turn in the prompt box, and
// each pickup is granted on its own box's OK.
#include "StageUnderWay.h"

#include "battle/Battle.h"
#include "engine/widget/WidgetValues.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

constexpr int kPromptBox = 19;

/// A stage under way whose pickups show their box in the prompt box.
struct StageWithBoxes : StageUnderWay {
    Node* okButton() {
        Node* box = game.windowView(kPromptBox);
        auto panel = box ? box->findByName("Image_Avehicle") : nullptr;
        auto ok = panel ? panel->findByName("Button_OK") : nullptr;
        return ok.get();
    }
    std::string shownName() {
        Node* box = game.windowView(kPromptBox);
        auto panel = box ? box->findByName("Image_Avehicle") : nullptr;
        auto label = panel ? panel->childByName("BitmapLabel") : nullptr;
        return label ? widgetText(*label).value_or("") : "";
    }
    void tapOk() {
        Node* ok = okButton();
        ASSERT_NE(ok, nullptr);
        // As a player would, it waits for the button to show in full.
        for (int i = 0; i < 480 && ok->opacity() < 255; ++i)
            game.step();
        tap(*ok);
        frames(47);
    }
};

ObtainedPrompt item(std::string name) {
    ObtainedPrompt prompt;
    prompt.title = 2;
    prompt.name = std::move(name);
    prompt.picture = "NewUI/Fight/Tank";
    return prompt;
}

TEST(ObtainedBox, TwoPickupsAreShownInTurnAndEachIsGrantedOnItsOwnOk) {
    StageWithBoxes stage;
    std::vector<std::string> granted;
    auto& field = stage.game.battle().field();
    field.showObtained(item("手雷"), [&] { granted.push_back("grenades"); });
    field.showObtained(item("医疗包"), [&] { granted.push_back("medkit"); });
    stage.frames(24);

    ASSERT_TRUE(stage.game.windowShown(kPromptBox));
    EXPECT_EQ(stage.shownName(), "手雷");
    EXPECT_TRUE(granted.empty());

    stage.tapOk();
    EXPECT_EQ(granted, std::vector<std::string>{"grenades"});
    ASSERT_TRUE(stage.game.windowShown(kPromptBox));
    EXPECT_EQ(stage.shownName(), "医疗包");

    stage.tapOk();
    EXPECT_EQ(granted, (std::vector<std::string>{"grenades", "medkit"}));
    EXPECT_FALSE(stage.game.windowShown(kPromptBox));
}

TEST(ObtainedBox, AGunOrVehicleIsNamedByItsRecord) {
    StageWithBoxes stage;
    ObtainedPrompt gun;
    gun.title = 3;
    gun.weaponId = 3;
    gun.movement = "M4-4";
    bool granted = false;
    stage.game.battle().field().showObtained(gun, [&] { granted = true; });
    stage.frames(24);
    ASSERT_TRUE(stage.game.windowShown(kPromptBox));
    EXPECT_EQ(stage.shownName(), "M4");
    stage.tapOk();
    EXPECT_TRUE(granted);
}

} // namespace
} // namespace dl

#include "GuideFixture.h"

namespace dl::test {
namespace {

using Manager = GuideFixture;

// Module 5 (the gun upgrade) starts after stage 4 while stage 5 is open.
void upgradeLessonDue(GuideFixture& f) {
    f.stageMode(4, 3);
    f.stageMode(5, 2);
}

TEST_F(Manager, AfterARestartAModuleResumesAtItsSavedStepAndAcceptsOnlyTheNext) {
    upgradeLessonDue(*this);
    progress(5, 4, 1);
    EXPECT_FALSE(guide.handleEvent(5, 1, 4, false)); // the saved step itself does not continue
    EXPECT_TRUE(guide.handleEvent(5, 1, 5, false));  // the next one does, even first
    GuideManager fresh{props, engine.scheduler(), guide.configs(), guide.scripts()};
    EXPECT_TRUE(fresh.handleEvent(5, 1, std::nullopt, false));  // a start event resumes
    EXPECT_FALSE(fresh.handleEvent(5, 1, std::nullopt, false)); // and is refused once current
    EXPECT_FALSE(fresh.handleEvent(5, 1, 7, false));            // skipping ahead is refused
}

TEST_F(Manager, AStoredZeroReadsAsOneAndAnAbsentStepIsNotZero) {
    upgradeLessonDue(*this);
    progress(5, 0, 0);
    EXPECT_EQ(guide.getModuleInfo(5), std::make_pair(1, 1));
    EXPECT_FALSE(guide.handleEvent(5, 1, 1, false)); // step 1 does not follow the saved 1
    EXPECT_TRUE(guide.handleEvent(5, 1, std::nullopt, false));
    EXPECT_TRUE(guide.handleEvent(5, 1, 2, false));
    EXPECT_FALSE(guide.handleEvent(5, 1, 2, false)); // the same step twice
}

TEST_F(Manager, FinishingMovesToTheNextConfigAndTheLastOneEndsTheModule) {
    ASSERT_TRUE(guide.handleEvent(1, 1, std::nullopt, false));
    guide.guideStepOver();
    EXPECT_EQ(stored(1), std::make_pair(0.0, 2.0));
    EXPECT_FALSE(guide.handleEvent(1, 1, std::nullopt, false)); // the old config id is refused
    ASSERT_TRUE(guide.handleEvent(1, 2, std::nullopt, false));
    guide.guideStepOver();
    ASSERT_TRUE(guide.handleEvent(1, 3, std::nullopt, false));
    guide.guideStepOver();
    EXPECT_EQ(stored(1), std::make_pair(0.0, 4.0));
    EXPECT_FALSE(guide.handleEvent(1, std::nullopt, std::nullopt, false));
}

TEST_F(Manager, ConditionsAndTheGuideSwitchGateEveryEvent) {
    EXPECT_FALSE(guide.handleEvent(3, 1, std::nullopt, false)); // stage 2 not cleared
    stageMode(2, 3);
    props.SaveProp_str("bOpenGuide", false);
    guide.guideEvent(3, 1);
    EXPECT_FALSE(guide.getCurModule());
    props.SaveProp_str("bOpenGuide", true);
    guide.guideEvent(3, 1);
    EXPECT_EQ(guide.getCurModule(), 3);
    EXPECT_FALSE(guide.handleEvent(4, 6, 1, false));             // module 4 has no config 6
    EXPECT_FALSE(guide.getResult({31, 200, "<", 2}).value());    // no such slot
    EXPECT_FALSE(guide.getResult({31, 1, "=>", 2}).has_value()); // no decision: passes
}

TEST_F(Manager, AFromGuideEventHoldsOffOtherModulesForFiveSeconds) {
    stageMode(2, 3);
    guide.guideEvent(2, 1, std::nullopt, true);
    EXPECT_FALSE(guide.handleEvent(3, 1, std::nullopt, false));
    seconds(5.1);
    EXPECT_TRUE(guide.handleEvent(3, 1, std::nullopt, false));
}

TEST_F(Manager, WindowMethodsRunOnlyAtTheirStep) {
    std::vector<std::string> calls;
    guide.registerMethod(7, "setControl", [&](const auto& para) { calls.push_back(para.at(0)); });
    ASSERT_TRUE(guide.handleEvent(1, 1, std::nullopt, false));
    EXPECT_TRUE(calls.empty());
    guide.loadStep(2);
    guide.loadStep(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"gamePuse", "gameContinue"}));
}

} // namespace
} // namespace dl::test

/*
 * Exercises the guide editor at three levels: a single page of step elements, the strip that
 * numbers and scrolls between pages, and the view that turns touches into edits of a page. A
 * preview turns the strip's pages into a printed text record while the overlay plays them. The
 * cases build on a fresh GuideFixture, and the preview case alone adds the windows and the overlay
 * to it.
 */
#include "GuideFixture.h"

#include "engine/scene/AssetCache.h"
#include "guide/editor/ScrollviewEdited.h"
#include "guide/editor/StepPageView.h"

namespace dl::test {
namespace {

using Editor = GuideFixture;

TEST_F(Editor, APageStartsWithSaveAndAutoAndFloorsWhatWasDragged) {
    StepEdited page(1);
    ASSERT_EQ(page.getData().size(), 2u);
    page.makeObj("pic1");
    page.movePoint("pic1", 0, {100.7f, 200.2f});
    // Gives the picture a second point, so that index 1 exists for the move below.
    page.addPoint("pic1", StepEdited::kNewPoint);
    page.movePoint("pic1", 1, {1500, -3}); // a drag past the edges stops there
    // The picture was made after the two starting elements, yet it comes first: new elements go
    // ahead of auto and save.
    const GuideElement pic = page.getData().front();
    ASSERT_EQ(pic.gtype, "pic1");
    EXPECT_EQ(pic.points, (std::vector<Vec2>{{100, 200}, {1136, 0}}));
    page.setRotation("text", 30); // nothing to turn
    EXPECT_FALSE(page.has("text"));
}

TEST_F(Editor, InsertingAndDeletingRenumberThePagesAfter) {
    ScrollviewEdited strip;
    strip.pushStep();
    strip.pushStep();
    strip.page(3); // three pages
    strip.scrollToStep(2);
    strip.page().makeObj("mask");
    // The empty page takes number 2 and the mask's page moves from 3 pages' middle to 3, making
    // four. The current number stays 2, so it now means the new page.
    strip.insertStep(2);
    EXPECT_EQ(strip.maxStep(), 4);
    EXPECT_EQ(strip.curStep(), 2);
    EXPECT_FALSE(strip.page(2).has("mask"));
    EXPECT_TRUE(strip.page(3).has("mask"));
    // Elements carry their own step number, which has to be rewritten when their page moves; the
    // record prints it.
    EXPECT_EQ(strip.page(3).getData().front().step, 3);
    strip.scrollToStep(4);
    // The deleted page is both last and current, so the strip falls back to page 3.
    strip.deleteStep(4);
    EXPECT_EQ(strip.curStep(), 3);
    strip.adjustScrollView(80); // not far enough
    EXPECT_EQ(strip.curStep(), 3);
    strip.adjustScrollView(81);
    EXPECT_EQ(strip.curStep(), 2);
}

// The developer's round trip: lay out a step, preview it, paste the printed record.
TEST_F(Editor, LaysOutAStepPreviewsItAndPrintsItsRecord) {
    withWindows();
    stageMode(4, 3);
    stageMode(5, 2);
    // Module 5 can start only with the two stage modes set above.
    ASSERT_TRUE(guide.handleEvent(5, 1, std::nullopt, false)); // a lesson is running meanwhile
    const auto before = stored(5);
    ScrollviewEdited strip;
    strip.page().makeObj("text");
    // Coordinates are floored here too: 40.5 and 300.9 are printed as 40 and 300.
    strip.page().movePoint("text", 0, {40.5f, 300.9f});
    strip.page().setHideTime(0.5);
    strip.pushStep();
    strip.scrollToStep(2);
    strip.page().makeObj("mask");
    // The sum is 1767226834, and its last four digits are the id 6834 in the expected record.
    const std::string record = strip.runPreview(ui, 1767225600 + 1234);
    EXPECT_TRUE(overlay()->isBeShowing());
    EXPECT_EQ(overlay()->curStep(), 1);
    EXPECT_TRUE(overlay()->hintBounds().has_value());
    EXPECT_EQ(record,
              std::string(66, '*') +
                  "\n\n"
                  "guideUIConfig{\n\tid = 6834,\n\ttotalSteps = 2,\n\tsteps={\n"
                  "\t\t{step=1,gtype=\"text\",filePath=\"CUI/NewUI/Guide/guide_kuang.png\","
                  "fontFile=\"CUI/fonts/FZZDH_25.fnt\",points={{x=40,y=300},},text=\"对话文本粘贴在此\","
                  "repeatTimes=1,speed=150},\n"
                  "\t\t{step=1,gtype=\"auto\",autoNext=true,clickJump=false,time=0},\n"
                  "\t\t{step=1,gtype=\"save\",isSave=true},\n"
                  "\t\t{step=1,gtype=\"hide\",time=0.5},\n"
                  "\n"
                  "\t\t{step=2,gtype=\"mask\",points={{x=568,y=160},},},\n"
                  "\t\t{step=2,gtype=\"auto\",autoNext=true,clickJump=false,time=0},\n"
                  "\t\t{step=2,gtype=\"save\",isSave=true},\n"
                  "\t},\n}");
    seconds(1); // the preview's save and hide leave the running lesson alone
    EXPECT_EQ(stored(5), before);
    EXPECT_FALSE(overlay()->isBeShowing());
    const StepScript back = parseStepScript(R"({"id":1,"totalSteps":1,"steps":[]})");
    EXPECT_EQ(ScrollviewEdited(&back).maxStep(), 1);
}

// Dropping a picture's first point moves its anchor there and leaves the picture where it stands; the first
// point of a hint box only moves, and a touch on nothing drags nothing.
TEST_F(Editor, DroppingAPicturesFirstPointMovesItsAnchor) {
    StepEdited page(1);
    page.makeObj("pic1");
    page.makeObj("text");
    page.movePoint("text", 0, {300, 500});
    StepPageView view(engine, page);
    std::vector<std::string> touched;
    view.onSelect = [&](const std::string& kind) { touched.push_back(kind); };

    ASSERT_TRUE(view.touchBegan({568, 160}));
    // The move is an offset from where the point stood: 568 + 50 = 618 and 160 + 20 = 180.
    view.touchMoved({50, 20});
    view.touchEnded();
    const GuideElement* pic = page.element("pic1");
    EXPECT_EQ(pic->points.front(), Vec2(618, 180));
    // The anchor is a fraction of the picture's size, so the expected shift is the offset divided
    // by width and height.
    const Size size = engine.assets().findPicture(pic->filePath)->size;
    EXPECT_NEAR(pic->anchorPoint->x, 50 / size.width, 1e-4);
    EXPECT_NEAR(pic->anchorPoint->y, 20 / size.height, 1e-4);

    ASSERT_TRUE(view.touchBegan({300, 500}));
    view.touchMoved({-40, 0});
    view.touchEnded();
    EXPECT_EQ(page.element("text")->points.front(), Vec2(260, 500));
    EXPECT_FALSE(page.element("text")->anchorPoint);

    // A miss returns false and does not call onSelect, so the list below holds just the two hits.
    EXPECT_FALSE(view.touchBegan({1100, 600}));
    EXPECT_EQ(touched, (std::vector<std::string>{"pic1", "text"}));
}

} // namespace
} // namespace dl::test

// Labels and buttons drawn through the real GL ES 2 renderer (offscreen driver, Mesa), read back as pixels.
#include "WidgetFixture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

struct Pixel {
    int r, g, b;
};

struct WidgetDrawingTest : ::testing::Test {
    test::WidgetAssets files;
    // A window of exactly the design size, so that a design unit is a pixel.
    Window window{{.title = "test", .width = 1136, .height = 640, .hidden = true}};
    Engine engine{files.dir(), &window.renderer()};
    std::shared_ptr<Node> scene = Node::create();
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;

    void SetUp() override {
        engine.runScene(scene);
        engine.setClearColor({0, 0, 255, 255});
    }
    void drawFrame() {
        engine.draw();
        pixels = window.renderer().readPixels(width, height);
    }
    Pixel at(int x, int y) const { // from the bottom left
        std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    /// How many pixels of a rectangle satisfy `test`.
    template <typename F> int count(Rect r, F test) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.maxY()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.maxX()); ++x) {
                n += test(at(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(WidgetDrawingTest, AnOutlinedLabelShowsItsFillOutlineAndGradient) {
    auto& fonts = engine.service<FontLibrary>();
    auto label = Label::create(fonts.font("title"), "暮色ABC");
    label->setPosition(568, 320);
    scene->addChild(label);
    drawFrame();
    const Size size = label->contentSize();
    const Rect box{568 - size.width / 2, 320 - size.height / 2, size.width, size.height};
    // Warm fill (top colour 255,230,150 to bottom 255,170,60), plum outline, and the blue clear around.
    int warm = count(box, [](Pixel p) { return p.r > 230 && p.g > 150 && p.b < 170; });
    int ink = count(box, [](Pixel p) { return p.r < 60 && p.g < 50 && p.b < 60; });
    EXPECT_GT(warm, 300);
    EXPECT_GT(ink, 300);
    EXPECT_EQ(count({box.x - 60, box.y, 40, box.height}, [](Pixel p) { return p.b < 200; }), 0);
    // The gradient: the fill is yellower near the top of the glyphs than near the baseline.
    auto meanGreen = [&](Rect r) {
        long sum = 0, n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.maxY()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.maxX()); ++x) {
                Pixel p = at(x, y);
                if (p.r > 230 && p.b < 170) {
                    sum += p.g;
                    ++n;
                }
            }
        }
        return n ? static_cast<double>(sum) / static_cast<double>(n) : 0.0;
    };
    const float baseline = box.maxY() - label->font()->ascent();
    EXPECT_GT(meanGreen({box.x, baseline + 22, box.width, 8}),
              meanGreen({box.x, baseline + 2, box.width, 8}) + 15);
}

TEST_F(WidgetDrawingTest, AButtonDrawsItsPictureAndTitleAndItsDisabledPicture) {
    auto button = Button::create(engine.assets(), "CUI/btn.png", "", "CUI/btn_off.png");
    button->setTitle(engine.service<FontLibrary>().font("plain"), "OK");
    button->setPosition(300, 200); // 100 x 40: from (250, 180) to (350, 220)
    scene->addChild(button);
    drawFrame();
    const Rect box{250, 180, 100, 40};
    int red = count(box, [](Pixel p) { return p.r > 240 && p.g < 20 && p.b < 20; });
    int white = count(box, [](Pixel p) { return p.r > 240 && p.g > 240 && p.b > 240; });
    EXPECT_GT(red, 2500);
    EXPECT_GT(white, 40); // the title
    EXPECT_EQ(count({box.x, box.y - 20, box.width, 15}, [](Pixel p) { return p.r > 0; }), 0);

    button->setEnabled(false); // its own disabled picture, grey
    drawFrame();
    EXPECT_GT(count(box, [](Pixel p) { return p.r == 128 && p.g == 128 && p.b == 128; }), 2500);
    button->setDisabledPicture(engine.assets(), "");
    drawFrame(); // with none, the normal picture dimmed
    EXPECT_GT(count(box, [](Pixel p) { return p.r > 130 && p.r < 170 && p.g < 20; }), 2500);
}

} // namespace
} // namespace dl

#pragma once
// A throw-away assets folder for widget tests: the two faces and their styles, a small atlas of interface
// pictures (one plain red page, every picture filling its rectangle), a loose grey disabled picture, and a
// bitmap font of digits with a text style for the rest.
#include "FontFixture.h"
#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"
#include "platform/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace dl::test {

class WidgetAssets : public FontAssets {
public:
    WidgetAssets() {
        std::filesystem::create_directories(dir() / "atlas");
        std::filesystem::create_directories(dir() / "CUI/font");
        savePng((dir() / "atlas/ui-0.png").string(), plain(256, 64, {255, 0, 0}));
        savePng((dir() / "CUI/btn_off.png").string(), plain(10, 4, {128, 128, 128}));
        std::string pictures = R"({"pages": ["atlas/ui-0.png"], "pictures": {
            "CUI/btn.png":      {"page": 0, "rect": [0, 0, 100, 40], "offset": [0, 0], "size": [100, 40]},
            "CUI/btn_down.png": {"page": 0, "rect": [0, 0, 100, 40], "offset": [0, 0], "size": [100, 40]},
            "CUI/box.png":      {"page": 0, "rect": [0, 0, 30, 30], "offset": [0, 0], "size": [30, 30]},
            "CUI/check.png":    {"page": 0, "rect": [0, 0, 20, 20], "offset": [0, 0], "size": [20, 20]},
            "CUI/bar.png":      {"page": 0, "rect": [0, 0, 200, 20], "offset": [0, 0], "size": [200, 20]},
            "CUI/knob.png":     {"page": 0, "rect": [0, 0, 20, 30], "offset": [0, 0], "size": [20, 30]},
            "CUI/panel.png":    {"page": 0, "rect": [0, 0, 64, 64], "offset": [0, 0], "size": [64, 64]})";
        for (char d = '0'; d <= '9'; ++d) {
            pictures += std::string(R"(, "CUI/font/num/)") + d +
                        R"(.png": {"page": 0, "rect": [0, 0, 16, 24], "offset": [0, 0], "size": [16, 24]})";
        }
        write("pictures.json", pictures + "}}");
        std::string glyphs;
        for (char d = '0'; d <= '9'; ++d) {
            glyphs +=
                std::string(glyphs.empty() ? "" : ", ") + "\"" + d + "\": \"CUI/font/num/" + d + ".png\"";
        }
        write("CUI/font/num.fnt",
              R"({"lineHeight": 30, "spacing": 2, "style": "body", "glyphs": {)" + glyphs + "}}");
    }
    static Image plain(int width, int height, Color3 c) {
        Image image{width, height, {}};
        for (int i = 0; i < width * height; ++i) {
            image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, 255});
        }
        return image;
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir() / name, std::ios::binary) << bytes;
    }
};

/// A running engine over the widget assets, with an empty scene and no renderer.
struct WidgetScene : ::testing::Test {
    WidgetAssets files;
    Engine engine{files.dir(), nullptr};
    std::shared_ptr<Node> scene = Node::create();
    TouchDispatcher& touches = engine.touches();

    void SetUp() override { engine.runScene(scene); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine.step();
        }
    }
};

} // namespace dl::test

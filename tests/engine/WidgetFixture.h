#pragma once
// A throw-away assets folder for widget tests: the two faces and their styles, a small atlas of interface
// pictures (one red page), a loose disabled picture, and a bitmap font of digits with a text style for the
// rest.
#include "FontFixture.h"
#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace dl::test {

// A 5 x 3 red PNG: the atlas page and the loose picture.
inline constexpr std::uint8_t kRedPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x03, 0x08, 0x06, 0x00, 0x00, 0x00, 0x5b,
    0x36, 0xc5, 0xf8, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xf0, 0x1f, 0x1d, 0x33, 0x10, 0x2d, 0x08, 0x00, 0xad, 0xbb, 0x1d, 0xe3, 0x07,
    0xbf, 0xd3, 0xba, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class WidgetAssets : public FontAssets {
public:
    WidgetAssets() {
        std::filesystem::create_directories(dir() / "atlas");
        std::filesystem::create_directories(dir() / "CUI/font");
        write("atlas/ui-0.png", std::string(reinterpret_cast<const char*>(kRedPng), sizeof kRedPng));
        write("CUI/btn_off.png", std::string(reinterpret_cast<const char*>(kRedPng), sizeof kRedPng));
        std::string pictures = R"({"pages": ["atlas/ui-0.png"], "pictures": {
            "CUI/btn.png":      {"page": 0, "rect": [0, 0, 5, 3], "offset": [0, 0], "size": [100, 40]},
            "CUI/btn_down.png": {"page": 0, "rect": [0, 0, 5, 3], "offset": [0, 0], "size": [100, 40]},
            "CUI/box.png":      {"page": 0, "rect": [0, 0, 5, 3], "offset": [0, 0], "size": [30, 30]},
            "CUI/check.png":    {"page": 0, "rect": [0, 0, 5, 3], "offset": [0, 0], "size": [20, 20]},
            "CUI/bar.png":      {"page": 0, "rect": [0, 0, 5, 3], "offset": [0, 0], "size": [200, 20]},
            "CUI/knob.png":     {"page": 0, "rect": [0, 0, 5, 3], "offset": [0, 0], "size": [20, 30]},
            "CUI/panel.png":    {"page": 0, "rect": [0, 0, 5, 3], "offset": [0, 0], "size": [64, 64]})";
        for (char d = '0'; d <= '9'; ++d) {
            pictures += std::string(R"(, "CUI/font/num/)") + d +
                        R"(.png": {"page": 0, "rect": [0, 0, 5, 3], "offset": [0, 0], "size": [16, 24]})";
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

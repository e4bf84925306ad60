// The baker end to end on a small content tree made in a temporary folder: what it writes, that it writes
// the same bytes twice, that a second run redoes nothing, and that each kind of broken source fails with
// its file and reason and leaves no half-written output.
#include "bake/Bake.h"
#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/Image.h"
#include "bake/Sheet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <thread>
#include <unistd.h>

namespace dl::bake {
namespace {

using nlohmann::json;

// Every key is a path under the content folder and every value is that file's whole text. Sizes
// and positions are plain numbers so that expected results can be worked out by hand: the button
// is a 120 by 60 canvas with a 100 by 50 rectangle at (10, 5). The sources also lean on each
// other: menu.json uses the style in kit.json and includes _bar, monster1 extends _walker, and
// icons.py imports palette.py. Changing one entry can therefore shift what several tests expect.
const std::map<std::string, std::string> kTree = {
    {"art/CUI/kit/btn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60">
        <rect x="10" y="5" width="100" height="50" rx="8" fill="#3a7"/></svg>)"},
    {"art/CUI/Sence Maps/Map One.jpg.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
        <rect width="64" height="32" fill="#a73"/></svg>)"},
    {"art/CUI/sence/sky.jpg.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="20">
        <rect width="1100" height="20" fill="#2040c0"/></svg>)"},
    {"art/CUI/sence/street.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="20">
        <rect x="550" width="550" height="20" fill="#c02010"/></svg>)"},
    {"art/first-screen.json", R"({"page": ["CUI/kit/btn.png"],
        "backdrops": [{"name": "CUI/sence/title.png", "layers": ["CUI/sence/sky.jpg", "CUI/sence/street.png"],
                       "crop": [500, 0, 200, 20]}]})"},
    {"art/models/m1/body.parts.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="300">
        <g id="head"><rect x="60" y="20" width="80" height="80" fill="#6a4"/></g>
        <g id="torso"><rect x="60" y="100" width="80" height="120" fill="#486"/></g></svg>)"},
    {"art/lib/palette.py", "INK = '#1d1420'\n"},
    {"art/CUI/kit/icons.py", R"(import os, sys
from palette import INK
os.makedirs(os.path.join(sys.argv[1], 'CUI/kit'), exist_ok=True)
for i in range(2):
    with open(os.path.join(sys.argv[1], f'CUI/kit/icon{i}.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="{10 + i * 10}" fill="{INK}"/></svg>')
)"},
    {"fonts/styles.json",
     R"({"title": {"face": "display", "size": 40, "fill": [[255, 230, 150], [255, 170, 60]],
                                      "outline": {"color": [29, 20, 32], "width": 3}},
                            "body": {"face": "body", "size": 22, "fill": [240, 232, 220]}})"},
    {"fonts/CUI/font/num.fnt.json", R"({"style": "title", "characters": "12"})"},
    {"layouts/kit.json", R"({"styles": {"green": {"type": "Button", "normal": "CUI/kit/btn.png",
                                                  "scale9": [10, 10, 10, 10], "font": "title"}}})"},
    {"layouts/_bar.json", R"({"root": {"type": "Node", "name": "bar",
                                       "children": [{"type": "Image", "name": "icon", "picture": "CUI/kit/icon1.png"}]}})"},
    {"layouts/menu.json",
     R"({"root": {"type": "Panel", "name": "Panel_root", "width": 1136, "height": 640, "children": [
        {"style": "green", "name": "Button_OK", "x": 568, "y": 120, "text": "确定"},
        {"include": "_bar", "x": 10, "children": [{"type": "Label", "name": "Label_t", "text": "暮色 1", "font": "body"}]}]}})"},
    {"rigs/_walker.json", R"({"sheet": "models/m1/body", "origin": [100, 280],
        "bones": [{"name": "hip", "at": [100, 220], "part": "torso"},
                  {"name": "head", "parent": "hip", "at": [100, 100], "part": "head"},
                  {"name": "arm", "parent": "hip", "at": [100, 160], "rotation": 90, "part": "head"},
                  {"name": "socket", "parent": "arm", "x": 10}],
        "movements": {"Walk_action": {"duration": 24, "loop": true, "ease": "inOutSine",
                        "tracks": {"head": [{"frame": 0, "rotation": -5}, {"frame": 24, "rotation": 5}]},
                        "events": [{"frame": 0, "name": "1"}, {"frame": 12, "name": "2"}]},
                      "Attack_action": {"duration": 12, "tracks": {"hip": [{"frame": 0}, {"frame": 6, "y": 10}]}}}})"},
    {"rigs/monster1.json", R"({"extends": "_walker", "name": "dorvanex_monster1",
        "hitShapes": {"body": "monster1_body", "head": "monster1_head", "headBone": "head"}})"},
    {"particles/fire.plist", R"(<?xml version="1.0"?><plist><dict><key>picture</key>
        <string>CUI/kit/icon0.png</string></dict></plist>)"},
    {"particles/CUI/Armature/heal.plist",
     R"(<plist><dict><key>picture</key><string>CUI/kit/icon0.png</string></dict></plist>)"},
    {"sounds/loop.wav.json", R"({"layers": [{"synth": [0.3, "sine", 220]}], "seconds": 0.1, "loop": true})"},
    {"sounds/hit.wav.json",
     R"({"layers": [{"synth": [0.05, "sine", 440]}, {"synth": [0.05, "pinknoise"], "gain": -12}]})"},
};

// Gives each test its own root folder with the sources in "content" and the results beside them in
// "out" or another named folder. Tests edit the sources through put() and bake again, so the
// caches and outputs of earlier bakes in the same test stay in place unless another output name is
// passed.
class BakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep test processes that run at the same
        // time out of each other's folders.
        root_ = fs::temp_directory_path() / ("dl-bake-test-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again after a run that was killed before TearDown, so
        // anything left under this name goes first.
        fs::remove_all(root_);
        for (const auto& [path, text] : kTree) {
            put(path, text);
        }
    }
    void TearDown() override { fs::remove_all(root_); }

    // Writes a source, replacing one already there. The path is relative to the content folder,
    // and parent folders are made first because most of the tree's paths are nested.
    void put(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / "content" / path).parent_path());
        writeFileAtomic(root_ / "content" / path, text);
    }
    // The fields are filled by position, so this line depends on the order in which BakeOptions
    // declares them. Another `out` name bakes the same content into a separate folder.
    BakeOptions options(const std::string& out = "out") const {
        return {root_ / "content", root_ / out, 2, false};
    }
    // Points into the default "out" folder whatever name was passed to options(), so results baked
    // elsewhere have to be read through baked().
    fs::path out(const std::string& path) const { return root_ / "out" / path; }

    // Every baked file (not the baker's own cache) with its bytes.
    std::map<std::string, std::string> baked(const std::string& folder) const {
        // Keyed by name and therefore sorted, so two snapshots compare equal whatever order the
        // folder listing came in.
        std::map<std::string, std::string> files;
        for (const auto& file : listFiles(root_ / folder)) {
            // Names are taken relative to the baked folder. Without that, the same file under "a"
            // and "b" would have two different keys.
            const std::string name = relativeName(file, root_ / folder);
            if (!name.starts_with(".bake/")) {
                files[name] = readFile(file);
            }
        }
        return files;
    }

    fs::path root_;
};

// One bake feeds all the checks below. The expected values are derived from the numbers in kTree,
// so a change there has to be carried through here.
TEST_F(BakeTest, BakesEveryKindIntoItsPlace) {
    bakeAll(options());
    const json pictures = readJson(out("pictures.json"));
    const json& btn = pictures["pictures"]["CUI/kit/btn.png"];
    // The size is the whole canvas while the offset and rect describe only the drawn part, with
    // the clear margin trimmed away: 10 at the left and 5 at the top leave 100 by 50. Only the
    // rect's width and height are pinned, since its position depends on how the page was packed.
    EXPECT_EQ(btn["size"], json({120, 60}));
    EXPECT_EQ(btn["offset"], json({10, 5}));
    EXPECT_EQ(btn["rect"][2], 100);
    EXPECT_EQ(btn["rect"][3], 50);
    // Comparing the whole object also proves that a picture kept as its own file carries no page,
    // rect or offset.
    EXPECT_EQ(pictures["pictures"]["CUI/Sence Maps/Map One.jpg"],
              json({{"file", "CUI/Sence Maps/Map One.jpg"}, {"size", {64, 32}}}));
    EXPECT_TRUE(fs::exists(out("CUI/Sence Maps/Map One.jpg")));
    EXPECT_TRUE(pictures["pictures"].contains("CUI/kit/icon1.png"));
    // A part is named by its sheet's folder and its group's id, and its size is that of the part
    // alone, not of the 200 by 300 sheet.
    EXPECT_EQ(pictures["pictures"]["models/m1/head.png"]["size"], json({80, 80}));
    for (const auto& page : pictures["pages"]) {
        EXPECT_TRUE(fs::exists(out(page.get<std::string>()))) << page;
    }

    // The first screen's pictures: its own page, and the street flattened onto its sky, cut and stored.
    const auto pageOf = [&](const char* name) {
        // A picture stores its page as an index into the "pages" array, so the name takes two
        // lookups.
        return pictures["pages"][pictures["pictures"][name]["page"].get<size_t>()].get<std::string>();
    };
    // Both pictures come from CUI/kit, but first-screen.json lists only the button under "page",
    // which moves it to the first-screen page and leaves the icon on its folder's page.
    EXPECT_EQ(pageOf("CUI/kit/btn.png"), "atlas/first-0.png");
    EXPECT_EQ(pageOf("CUI/kit/icon0.png"), "atlas/CUI-kit-0.png");
    EXPECT_EQ(pictures["pictures"]["CUI/sence/title.png"],
              json({{"file", "CUI/sence/title.png"}, {"size", {200, 20}}}));
    const Image title = decodeImage(readFile(out("CUI/sence/title.png")));
    // Fatal checks, because the pixel reads below would run outside a smaller image.
    ASSERT_EQ(title.width, 200);
    ASSERT_EQ(title.height, 20);
    // The raw pixels take 200 * 20 * 4 = 16000 bytes. Two flat colours would compress to far less,
    // so reaching that size shows that the pixels were stored uncompressed.
    EXPECT_GE(fs::file_size(out("CUI/sence/title.png")), 200u * 20 * 4);
    // The crop starts at x 500, so column 10 is column 510 of the layers, left of the street that
    // begins at 550. Column 150 is 650 and falls on the street, whose colours must match exactly
    // because it never passes through a JPEG.
    EXPECT_NEAR(title.at(10, 10)[2], 0xc0, 8); // the sky where the street is clear (through its JPEG)
    EXPECT_EQ(title.at(150, 10)[0], 0xc0);     // the street where it is drawn
    EXPECT_EQ(title.at(150, 10)[2], 0x10);
    EXPECT_EQ(title.at(150, 10)[3], 255);

    const json menu = readJson(out("CUI/menu.json"));
    // The style "green" is replaced by the fields it stands for, so the baked node has the type
    // and picture from kit.json and no trace of the style's name.
    const json& button = menu["root"]["children"][0];
    EXPECT_EQ(button["type"], "Button");
    EXPECT_EQ(button["normal"], "CUI/kit/btn.png");
    EXPECT_FALSE(button.contains("style"));
    // The include yields the root of _bar.json with the including node's own fields laid over it,
    // here x. The including node's children follow those already there, which puts the icon at
    // index 0 and the label at index 1.
    const json& bar = menu["root"]["children"][1];
    EXPECT_EQ(bar["name"], "bar");
    EXPECT_EQ(bar["x"], 10);
    ASSERT_EQ(bar["children"].size(), 2u);
    EXPECT_EQ(bar["children"][1]["name"], "Label_t");

    // Parts sit where the sheet shows them: the torso's centre (100, 160) is 60 above the hip at (100, 220).
    const json armature = readJson(out("CUI/Armature/dorvanex_monster1.ExportJson"));
    // The sheet's y runs down and the armature's runs up from the origin, so the hip at 220 under
    // an origin at 280 gives 280 - 220 = 60.
    EXPECT_EQ(armature["bones"][0]["y"], 60);
    EXPECT_EQ(armature["bones"][0]["displays"][0]["picture"], "models/m1/torso.png");
    EXPECT_EQ(armature["bones"][0]["displays"][0]["y"], 60);
    // A child bone is placed relative to its parent: 220 - 100 = 120 above the hip. The head's
    // picture has its centre at (100, 60) on the sheet, which is 100 - 60 = 40 above the bone.
    EXPECT_EQ(armature["bones"][1]["y"], 120);
    EXPECT_EQ(armature["bones"][1]["displays"][0]["y"], 40);
    EXPECT_EQ(armature["movements"]["Walk_action"]["events"][1]["name"], "2");
    // A key with only its frame holds the setup pose for what the track moves.
    EXPECT_EQ(armature["movements"]["Attack_action"]["tracks"]["hip"][0], json({{"frame", 0}, {"y", 0}}));
    // A turned bone's part is turned back upright and still lands where the sheet has it.
    const json& arm = armature["bones"][2];
    // The arm sits 220 - 160 = 60 above the hip. The centre of its picture is 160 - 60 = 100
    // straight above the arm, and in the axes of a bone turned by 90 that distance lies along
    // negative x, hence (-100, 0).
    EXPECT_EQ(arm["y"], 60);
    EXPECT_EQ(arm["displays"][0]["rotation"], -90);
    EXPECT_EQ(arm["displays"][0]["x"], -100);
    EXPECT_EQ(arm["displays"][0]["y"], 0);

    EXPECT_EQ(armature["bones"][3]["display"], -1); // a bone that only carries others shows nothing

    // The sheets are written beside "out" rather than into it, so they don't mix with the baked
    // files.
    writeSheet(options(), "CUI/kit", root_ / "kit.png");
    // A sheet's cells are 160 wide and the three pictures share a single row.
    EXPECT_EQ(decodeImage(readFile(root_ / "kit.png")).width, 3 * 160); // btn, icon0, icon1
    writeSheet(options(), "dorvanex_monster1", root_ / "rig.png");
    EXPECT_GT(decodeImage(readFile(root_ / "rig.png")).height, 2 * 160); // two movements

    // Traced from the posed art: the outline hugs head and torso, the head circle has the head's area.
    const json shapes = readJson(out("data/monsterShapes.json"));
    // One outline for each numbered event, stored at the number minus one. Only Walk_action has
    // such events, "1" and "2", so Attack_action adds none.
    ASSERT_EQ(shapes["monster1_body"].size(), 2u);
    // Event "2" is on frame 12, halfway between the keys at -5 and 5 degrees. The inOutSine ease
    // is symmetric, so the rotation there is 0 and the expected points follow straight from the
    // sheet.
    const json& outline = shapes["monster1_body"][1]; // event "2": the head upright
    // Thirty points are 12 degrees apart, which makes index 15 the direction opposite to index 0.
    ASSERT_EQ(outline.size(), 30u);
    EXPECT_EQ(outline[0][0], 0); // straight up: the top of the head
    // The head's top edge is at 20 on the sheet and the torso's bottom edge at 220, so measured up
    // from the origin they are 280 - 20 = 260 and 280 - 220 = 60. One unit is left for rounding.
    EXPECT_NEAR(outline[0][1].get<int>(), 260, 1);
    EXPECT_EQ(outline[15][0], 0); // straight down: the bottom of the torso
    EXPECT_NEAR(outline[15][1].get<int>(), 60, 1);
    // The centre (100, 60) becomes (0, 220). The head is an 80 by 80 square, and a circle of the
    // same area, 6400, has a radius of about 45.1, stored as 45.
    EXPECT_EQ(shapes["monster1_head"][1], json({{0, 220}, 45}));
    EXPECT_FALSE(fs::exists(out("CUI/Armature/_walker.ExportJson")));

    // A bitmap font drawn from a style: a picture a character, all of one height, their padding taken back.
    const json numbers = readJson(out("CUI/font/num.fnt"));
    EXPECT_EQ(numbers["style"], "title");
    EXPECT_LT(numbers["spacing"], 0);
    ASSERT_EQ(numbers["glyphs"].size(), 2u);
    // Glyphs map a character to a picture name, and that name has to be found in pictures.json
    // like any other.
    const json& one = pictures["pictures"][numbers["glyphs"]["1"].get<std::string>()];
    const json& two = pictures["pictures"][numbers["glyphs"]["2"].get<std::string>()];
    EXPECT_EQ(one["size"][1], two["size"][1]);
    EXPECT_GT(one["size"][1].get<int>(), numbers["lineHeight"].get<int>());
    EXPECT_TRUE(fs::exists(out("fonts/styles.json")));
    EXPECT_TRUE(fs::exists(out("fonts/wqy-microhei.ttc")));
    // A particle file normally goes to "Particles", but one whose source path continues with
    // CUI/Armature is written to that place instead.
    EXPECT_TRUE(fs::exists(out("Particles/fire.plist")));
    EXPECT_TRUE(fs::exists(out("CUI/Armature/heal.plist")));
    EXPECT_GT(fs::file_size(out("sounds/hit.wav")), 1000u);
    // The layer lasts 0.3 seconds but "seconds" cuts it to 0.1, which is 4410 samples of two bytes
    // after a 44 byte WAV header: 8864 bytes.
    EXPECT_EQ(fs::file_size(out("sounds/loop.wav")), 44u + 4410 * 2); // cut to the loop, 16-bit mono
}

// The baker keeps its cache inside the output folder, so two output names force two full bakes and
// the second can't simply reuse what the first made.
TEST_F(BakeTest, SameSourcesGiveSameBytes) {
    bakeAll(options("a"));
    bakeAll(options("b"));
    const auto a = baked("a");
    // Two empty snapshots would also be equal, so this shows first that something was baked.
    EXPECT_GT(a.size(), 8u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of every picture and
    // sound.
    EXPECT_TRUE(a == baked("b"));
}

// File times stand in for work done: an unchanged time means that the file was not written again.
// The steps build on each other, each bake starting from the output and cache that the one before
// it left.
TEST_F(BakeTest, SecondRunRedoesOnlyWhatChanged) {
    bakeAll(options());
    // The cached drawing of the script, which shows whether icons.py ran again even when the pages
    // are repacked for another reason.
    const auto icons = out(".bake/drawn/CUI/kit/icons.py/CUI/kit/icon0.svg");
    const auto page = readJson(out("pictures.json"))["pages"][0].get<std::string>();
    const auto iconsTime = fs::last_write_time(icons);
    const auto pageTime = fs::last_write_time(out(page));
    const auto soundTime = fs::last_write_time(out("sounds/hit.wav"));

    const auto start = std::chrono::steady_clock::now();
    bakeAll(options());
    // Drawing, tracing and running the sound tool again would cost far more than checking that
    // nothing changed, so the time limit catches repeated work that leaves no mark on the files.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(fs::last_write_time(out(page)), pageTime);

    // Moves the clock on, so that files written from here get times that differ from the recorded
    // ones even where the file system's clock is coarse.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The same picture with its rectangle narrowed from 100 to 90, which shows up as the new rect
    // width. The icons and the sound don't depend on it and must keep their times.
    put("art/CUI/kit/btn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60">
        <rect x="10" y="5" width="90" height="50" fill="#a37"/></svg>)");
    bakeAll(options());
    EXPECT_EQ(readJson(out("pictures.json"))["pictures"]["CUI/kit/btn.png"]["rect"][2], 90);
    EXPECT_EQ(fs::last_write_time(icons), iconsTime);
    EXPECT_EQ(fs::last_write_time(out("sounds/hit.wav")), soundTime);

    // The palette is no picture itself; icons.py imports it. A change to it has to make the script
    // run again although the script's own text is the same.
    put("art/lib/palette.py", "INK = '#201018'\n");
    bakeAll(options());
    EXPECT_NE(fs::last_write_time(icons), iconsTime);

    // What a removed source made goes with it.
    fs::remove(root_ / "content/layouts/menu.json");
    fs::remove(root_ / "content/art/CUI/Sence Maps/Map One.jpg.svg");
    bakeAll(options());
    EXPECT_FALSE(fs::exists(out("CUI/menu.json")));
    EXPECT_FALSE(fs::exists(out("CUI/Sence Maps/Map One.jpg")));
    // The clean-up must be limited to outputs whose source is gone, so the armature, whose source
    // is still there, has to survive it.
    EXPECT_TRUE(fs::exists(out("CUI/Armature/dorvanex_monster1.ExportJson")));
}

// One way to break the content tree. The error message has to contain both the file's path and the
// reason.
struct BrokenCase {
    const char* what;
    // Relative to the content folder, and it must name a file of kTree, because the test reads the
    // good text before it replaces it.
    const char* file;
    const char* text;
    const char* reason; ///< a piece of the error message
};

const BrokenCase kBroken[] = {
    {"bad JSON", "layouts/menu.json", R"({"root": {"type": "Panel" "name": "x"}})", "line 1, column 32"},
    {"missing picture", "layouts/menu.json", R"({"root": {"type": "Image", "picture": "CUI/kit/nope.png"}})",
     "root.picture: no picture \"CUI/kit/nope.png\""},
    {"misspelt field", "layouts/menu.json", R"({"root": {"type": "Image", "pictre": "CUI/kit/btn.png"}})",
     "root.pictre: unknown field"},
    {"glyph in neither face", "layouts/menu.json",
     R"({"root": {"type": "Label", "text": "a\u2603", "font": "body"}})", "U+2603"},
    {"unknown font style", "layouts/menu.json", R"({"root": {"type": "Label", "text": "a", "font": "huge"}})",
     "no font style \"huge\""},
    {"unknown bone", "rigs/monster1.json",
     R"({"extends": "_walker", "movements": {"Die_action": {"duration": 4, "tracks": {"tail": [{"frame": 0}]}}}})",
     "movements.Die_action.tracks.tail: no bone \"tail\""},
    {"unknown ease", "rigs/monster1.json",
     R"({"extends": "_walker", "movements": {"Die_action": {"duration": 4, "tracks": {"hip": [{"frame": 0, "ease": "wobbly"}]}}}})",
     "unknown ease \"wobbly\""},
    {"missing part", "rigs/monster1.json", R"({"extends": "_walker", "replace": {"head": {"part": "hat"}}})",
     "no part \"hat\""},
    {"event past the end", "rigs/monster1.json",
     R"({"extends": "_walker", "movements": {"Die_action": {"duration": 4, "events": [{"frame": 9, "name": "x"}]}}})",
     "event frame outside 0-4"},
    {"drop shadow", "art/CUI/kit/btn.svg",
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><filter id="f"><feDropShadow/></filter></svg>)",
     "feDropShadow"},
    {"css var", "art/CUI/kit/btn.svg",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\">\n<rect style=\"fill: "
     "var(--x)\"/></svg>",
     "line 2: CSS var()"},
    {"parent reference", "art/CUI/kit/btn.svg",
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><use href="../lib/a.svg#b"/></svg>)",
     "leaves the picture's folder"},
    {"failing script", "art/CUI/kit/icons.py", "import sys\nsys.exit('no ink today')\n", "no ink today"},
    {"silent script", "art/CUI/kit/icons.py", "print('drawn elsewhere')\n", "wrote no SVG"},
    {"bitmap font glyph in neither face", "fonts/CUI/font/num.fnt.json",
     R"({"style": "title", "characters": "1\u2603"})", "characters: glyph"},
    {"bad particle XML", "particles/fire.plist", "<plist><dict></plist>", "not well-formed XML"},
    {"bad font style", "fonts/styles.json", R"({"body": {"face": "body", "size": 22, "fill": [240, 232]}})",
     "body.fill: a colour is"},
    {"gap in numbered events", "rigs/monster1.json",
     R"({"extends": "_walker", "hitShapes": {"body": "b", "head": "h", "headBone": "head"},
         "movements": {"Walk_action": {"duration": 4, "events": [{"frame": 0, "name": "1"}, {"frame": 2, "name": "3"}]}}})",
     "no frame event \"2\""},
    {"first page names a loose picture", "art/first-screen.json", R"({"page": ["CUI/sence/sky.jpg"]})",
     "CUI/sence/sky.jpg: not a picture that goes on a page"},
    {"backdrop cut outside its layers", "art/first-screen.json",
     R"({"backdrops": [{"name": "CUI/sence/t.png", "layers": ["CUI/sence/sky.jpg"], "crop": [1000, 0, 200, 20]}]})",
     "crop lies outside the layers"},
    {"backdrop over a loose picture", "art/first-screen.json",
     R"({"backdrops": [{"name": "CUI/sence/sky.jpg", "layers": ["CUI/sence/street.png"], "crop": [0, 0, 9, 9]}]})",
     "a picture of that name is drawn already"},
    {"bad sound", "sounds/hit.wav.json", R"({"layers": [{"synth": [0.05, "squiggle"]}]})",
     "layers[0]: sox failed"},
};

TEST_F(BakeTest, BrokenSourceFailsWithFileAndReasonAndLeavesNoPartialOutput) {
    bakeAll(options());
    // The bytes of a complete bake, against which both the state after each failure and the final
    // bake are measured.
    const auto good = baked("out");
    for (const auto& broken : kBroken) {
        SCOPED_TRACE(broken.what);
        const std::string original = readFile(root_ / "content" / broken.file);
        put(broken.file, broken.text);
        try {
            bakeAll(options());
            // Not fatal, so a case that wrongly bakes is reported and the loop still goes on to
            // restore its file.
            ADD_FAILURE() << "bake succeeded";
        } catch (const BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(broken.file), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(broken.reason), std::string::npos) << error.what();
        }
        // After a failure each file still in place must hold its earlier bytes. Files that the
        // good bake didn't have are let through, as long as they aren't temporary ones.
        for (const auto& [name, bytes] : baked("out")) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
            EXPECT_TRUE(!good.contains(name) || good.at(name) == bytes) << name;
        }
        // Without the restore the next bake would meet two broken files and might report the wrong
        // one.
        put(broken.file, original);
    }
    // With all sources restored the output must match the first bake byte for byte, which shows
    // that none of the failed runs left anything in the cache that a later bake would pick up.
    bakeAll(options());
    EXPECT_TRUE(good == baked("out"));
}

} // namespace
} // namespace dl::bake

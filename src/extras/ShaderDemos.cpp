/*
 * Shows shader effects one at a time from a scrolling menu, and a number of them together in one
 * composite scene. openMenu() lists the rows of kRows; a chosen row goes to demonstration(), which
 * has build() make it once and keeps it in Kept, and the result then takes the menu's place until
 * its "MainMenu" item opens the menu again. Effects are ShaderState objects made by program(), and
 * animation works by changing their uniforms frame by frame. The composite scene shares the
 * helpers but is built anew on each call and is not kept.
 */
#include "extras/ShaderDemos.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/armature/Bone.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/MaskedTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileGrid.h"
#include "engine/scene/TiltedSprite.h"
#include "engine/text/TextStyle.h"
#include "engine/widget/TextMenu.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "ui/TQShader.h"

#include <cmath>
#include <map>

namespace dl::shaderdemos {

// The position in this table is the row number, counted from 1, and the name selects the branch in
// build(). CreateOpenglShader() holds row numbers of its own, so moving a row here means changing
// its table as well.
const std::array<Row, kRowCount> kRows = {{{"灰化", "Gray_test"},
                                           {"高斯模糊", "Blur_test"},
                                           {"流光", "Stream_test"},
                                           {"水纹", "Water_test"},
                                           {"霜冻", "Frost_test"},
                                           {"动态小草", "Grass_test"},
                                           {"海面", "Sea_test"},
                                           {"精灵Hue", "SpriteWithHue"},
                                           {"瓷砖式爆破", "ShuffleTiles_test"},
                                           {"去除jpg的背景", "RemoveBK_test"},
                                           {"jpg>png", "jpgMass_test"},
                                           {"外发光", "outline_test"}}};

namespace {

constexpr float W = 1136, H = 640;
constexpr const char* kShaders = "scripts/opengl/shader/";
constexpr const char* kPicture = "CUI/NewUI/Fight/Tank.png";
constexpr const char* kIcon = "CUI/kit/icon/gift.png";
constexpr const char* kPhoto = "CUI/NewUI/Menu/Background.jpg";
constexpr const char* kScenery = "CUI/sence/map1_2.png"; // see-through around its shapes
constexpr const char* kRobot = "dorvanex_boss2";

TextStyle menuStyle() {
    TextStyle style;
    style.face = "fonts/wqy-microhei.ttc";
    style.size = 24;
    return style;
}

// What outlives a visit: the built demonstrations and the menu's scroll offset.
struct Kept {
    explicit Kept(Engine&) {}
    // These references keep a demonstration alive while it is off the screen, with its nodes and
    // uniforms as they were left.
    std::map<int, std::shared_ptr<Node>> layers;
    Vec2 scroll{0, 0};
    // Set by openMenu() and not owned: the node must outlive any "MainMenu" item that may still be
    // chosen.
    Node* root = nullptr;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

Kept& kept(Engine& engine) {
    return engine.service<Kept>();
}

using Uniforms = std::vector<std::pair<std::string, std::vector<float>>>;

// Without a renderer the state still carries its uniforms but has no program, so callers need no
// check of their own. Each call makes a separate state; nodes share uniform changes when they are
// given the same one.
std::shared_ptr<ShaderState> program(Engine& engine, const std::string& file, const Uniforms& uniforms) {
    auto state = std::make_shared<ShaderState>();
    if (Renderer* renderer = engine.renderer())
        state->program = renderer->compileShader(file, engine.assets().readText(kShaders + file));
    for (const auto& [name, value] : uniforms)
        TQShader::setUniform(*state, name, value);
    return state;
}

// Procedural textures: value noise, and two kinds of wave.
std::shared_ptr<Texture> texture(Engine& engine, const std::string& name) {
    auto& cache = kept(engine).textures;
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    Renderer* renderer = engine.renderer();
    // This null is not put in the cache, so a later call with a renderer still creates the
    // texture.
    if (!renderer)
        return nullptr;
    constexpr int n = 128;
    std::vector<std::uint8_t> rgba(n * n * 4, 255);
    Random random(7);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            auto* p = &rgba[std::size_t((y * n + x) * 4)];
            if (name == "grass") {
                // Blades of uneven height, rooted on the bottom row, darker at the root.
                const int blade = x / 4, tall = 40 + int((blade * 37) % 80);
                // Each blade is three columns wide with a clear fourth one beside it. For x = 4
                // the blade is 1 and its height 40 + 37 = 77, so the pixels from y = 51 down to
                // the bottom row, 127, are opaque.
                const bool on = x % 4 != 3 && n - 1 - y < tall;
                const double shade = double(n - 1 - y) / double(tall);
                p[0] = std::uint8_t(40 + 60 * shade);
                p[1] = std::uint8_t(110 + 120 * shade);
                p[2] = 40;
                p[3] = on ? 255 : 0;
                continue;
            }
            if (name == "noise") {
                p[0] = std::uint8_t(random.range(0, 255));
                p[1] = std::uint8_t(random.range(0, 255));
            } else {
                const double k = name == "wave1" ? 1 : 2;
                // 127 plus or minus 120 stays between 7 and 247, inside a byte. Every term runs
                // through whole cycles over the 128 pixels, so the pattern meets itself at the
                // edges when it is repeated.
                p[0] = std::uint8_t(127 + 120 * std::sin(k * 2 * M_PI * x / n + std::sin(2 * M_PI * y / n)));
                p[1] = std::uint8_t(127 + 120 * std::cos(k * 2 * M_PI * y / n + std::sin(4 * M_PI * x / n)));
            }
            p[2] = p[0];
        }
    return cache[name] = renderer->createTexture(n, n, rgba);
}

// A null texture, as texture() gives without a renderer, leaves the sampler unset instead of
// adding an empty entry.
void setSampler(ShaderState& state, const std::string& name, std::shared_ptr<Texture> texture) {
    if (texture)
        state.samplers.emplace_back(name, std::move(texture));
}

// Without a renderer the requested file is ignored and kPicture stands in, so the sprite's size
// then comes from that picture.
std::shared_ptr<Sprite> photo(Engine& engine, const char* file) {
    if (Renderer* renderer = engine.renderer())
        return Sprite::create(renderer->loadTexture(engine.assets().pathOf(file).string()));
    return Sprite::create(engine.assets(), kPicture);
}

std::shared_ptr<Armature> runner(Engine& engine, Vec2 at, const std::shared_ptr<ShaderState>& state) {
    auto armature = engine.service<ArmatureCache>().create("gtx");
    armature->setAnchor({0.5f, 0.5f});
    armature->setPosition(at);
    armature->animation().play("run");
    if (state) {
        armature->setShader(state);
        for (const auto& bone : armature->bones())
            if (Node* shown = bone->displayNode())
                shown->setShader(state);
        // Displays change as it runs: keep them shaded.
        Armature* raw = armature.get();
        // The armature holds this update, so it captures a raw pointer to itself; a shared one
        // would form a cycle and keep the armature alive for good. The state is captured by value
        // and lives as long as the update.
        armature->setUpdate([raw, state](double) {
            for (const auto& bone : raw->bones())
                if (Node* shown = bone->displayNode())
                    shown->setShader(state);
        });
    }
    return armature;
}

// A demonstration's changes run every frame from the moment it is built, shown or not, for as long as the
// engine runs: coming back to one finds it where it had got to.
void everyFrame(Engine& engine, Scheduler::Callback change) {
    // The scheduler calls a copy; the change keeps its running values in the one it was given.
    auto kept = std::make_shared<Scheduler::Callback>(std::move(change));
    engine.scheduler().everyFrame([kept](double dt) { (*kept)(dt); });
}

// The shared frame of a demonstration: its ground, and "MainMenu" back to the list.
std::shared_ptr<ColorLayer> frame(Engine& engine, Color4 ground) {
    auto layer = ColorLayer::create(ground);
    auto menu = TextMenu::create();
    ColorLayer* raw = layer.get();
    // Outlined, so that it reads on the white grounds as on the dark ones.
    TextStyle back = menuStyle();
    back.outline = TextOutline{};
    menu->addItem(engine, back, "MainMenu", {W - 100, 50}, 1, [&engine, raw](Node&) {
        // Holds the layer until the handler returns, since the handler belongs to a menu inside
        // the layer that is being taken off its parent.
        auto keep = raw->shared_from_this();
        raw->removeFromParent();
        // Null as long as openMenu() has not run, for instance when a demonstration was obtained
        // directly; the item then just removes the layer.
        if (Node* root = kept(engine).root)
            openMenu(engine, *root);
    });
    layer->addChild(menu, 100);
    return layer;
}

// A plain picture on the left and a shaded one on the right; answers the shaded one.
std::shared_ptr<Sprite> pair(Node& layer, const std::function<std::shared_ptr<Sprite>()>& make,
                             const std::shared_ptr<ShaderState>& state, float scale = 1) {
    // The maker runs twice because each side needs a node of its own. They are centred at x = 284
    // and x = 852, the quarter points of the width.
    auto plain = make(), shaded = make();
    plain->setPosition(W / 4, H / 2);
    shaded->setPosition(3 * W / 4, H / 2);
    // Multiplied, not set, so a scale chosen by the maker survives: the 0.4 of a photograph stays
    // 0.4 with the default factor, while a maker that leaves its sprite at 1 can pass 0.4 here.
    plain->setScale(plain->scaleX() * scale);
    shaded->setScale(shaded->scaleX() * scale);
    shaded->setShader(state);
    layer.addChild(plain, 10);
    layer.addChild(shaded, 10);
    return shaded;
}

std::shared_ptr<Node> build(Engine& engine, int row) {
    auto& assets = engine.assets();
    auto tank = [&assets] { return Sprite::create(assets, kPicture); };
    // A whole texture: these shaders reach past the picture's own texels.
    auto picture = [&engine] {
        auto sprite = photo(engine, kPhoto);
        sprite->setScale(0.4f);
        return sprite;
    };
    // The row counts from 1 and must lie within the table; demonstration() checks that before
    // calling.
    const std::string name = kRows[std::size_t(row - 1)].name;
    if (name == "Gray_test") {
        auto layer = frame(engine, {0, 0, 0, 0});
        pair(*layer, picture, program(engine, "gray.fsh", {}));
        return layer;
    }
    if (name == "Blur_test") {
        auto layer = frame(engine, {0, 0, 0, 0});
        auto state = program(engine, "blur.fsh", {{"pix_size", {0.0029296875f, 0.00390625f}}});
        pair(*layer, picture, state);
        // The offset grows by 0.0012 a frame and jumps back to -0.015 once it passes 0.055, so
        // after the first pass a cycle takes 59 frames. The step ignores the elapsed time, so the
        // speed follows the frame rate. The start value equals the uniform set above, which avoids
        // a jump on the first frame.
        everyFrame(engine, [state, x = 0.0029296875f](double) mutable {
            x += 0.0012f;
            if (x > 0.055f)
                x = -0.015f;
            TQShader::setUniform(*state, "pix_size", {x, 0.00390625f});
        });
        return layer;
    }
    if (name == "Stream_test") {
        auto layer = frame(engine, {0, 0, 0, 0});
        pair(
            *layer, picture,
            program(
                engine, "stream.fsh",
                {{"color", {1, 1, 1}}, {"factor", {1}}, {"width", {0.1f}}, {"offset", {0}}, {"speed", {4}}}));
        return layer;
    }
    if (name == "Water_test") {
        auto layer = frame(engine, {0, 0, 0, 0});
        auto plain = tank();
        plain->setPosition(W / 4, H / 2);
        layer->addChild(plain, 10);
        auto state = program(engine, "water.fsh", {{"time", {1}}});
        auto sea = photo(engine, kPhoto);
        sea->setScale(0.6f);
        sea->setPosition(W / 2 + 150, H / 2);
        sea->setShader(state);
        layer->addChild(sea, 10);
        everyFrame(engine, [state, t = 1.0f](double) mutable {
            t += 0.003f;
            TQShader::setUniform(*state, "time", {t});
        });
        return layer;
    }
    if (name == "Frost_test") {
        auto layer = frame(engine, {0, 0, 0, 0});
        auto state = program(engine, "frost.fsh", {{"pix_size", {0.005f, 0.005f}}});
        setSampler(*state, "tex_noise", texture(engine, "noise"));
        pair(*layer, picture, state);
        // This runner shares its state with the right-hand picture, so a uniform changed on one
        // changes both. The second runner gets no state and serves as the plain comparison.
        layer->addChild(runner(engine, {W / 2 + 100, H / 2 - 150}, state), 10);
        layer->addChild(runner(engine, {W / 2 - 100, H / 2 - 150}, nullptr), 10);
        return layer;
    }
    if (name == "Grass_test") {
        auto layer = frame(engine, {0, 0, 0, 0});
        pair(
            *layer,
            [&engine, &assets] {
                auto tex = texture(engine, "grass");
                // Without a renderer there is no generated texture, and an icon takes its place so
                // that pair() still gets a sprite.
                auto sprite = tex ? Sprite::create(tex) : Sprite::create(assets, kIcon);
                sprite->setScale(2.5f);
                return sprite;
            },
            program(engine, "ActiveGrass.fsh", {{"speed", {8}}, {"bendFactor", {0.2f}}}));
        return layer;
    }
    if (name == "Sea_test") {
        auto layer = frame(engine, {0, 0, 0, 0});
        auto state = program(engine, "water2.fsh", {{"saturateValue", {1.2f}}, {"time", {1}}});
        setSampler(*state, "u_wave1", texture(engine, "wave2"));
        setSampler(*state, "u_wave2", texture(engine, "wave1"));
        // Laid out like pair(), at the same quarter points: both pictures are tilted alike, and
        // the shader goes on the right one alone.
        for (int i = 0; i < 2; ++i) {
            std::shared_ptr<TiltedSprite> sea;
            if (Renderer* renderer = engine.renderer())
                sea = TiltedSprite::create(renderer->loadTexture(assets.pathOf(kPhoto).string()));
            else
                sea = TiltedSprite::create(assets, kPicture);
            sea->setRotation3DX(-60);
            sea->setScale(0.45f);
            sea->setPosition(i == 0 ? W / 4 : 3 * W / 4, H / 2);
            if (i == 1)
                sea->setShader(state);
            layer->addChild(sea, 0);
        }
        everyFrame(engine, [state, t = 1.0f](double) mutable {
            t += 0.005f;
            TQShader::setUniform(*state, "time", {t});
        });
        return layer;
    }
    if (name == "SpriteWithHue") {
        auto layer = frame(engine, {255, 255, 255, 0});
        auto plain = tank();
        plain->setScale(0.5f);
        plain->setPosition(W / 4 - 150, H / 2);
        layer->addChild(plain, 10);
        Random random(11);
        for (int k = 1; k <= 10; ++k) {
            // The angle is in radians, so 0 to 100 spans almost sixteen full turns and the hues
            // land all around the circle. Each pass makes its own state, shared by the small
            // picture and the runner above it.
            const auto m = hueMatrix(double(random.range(0, 100)));
            auto state = program(engine, "Hue.fsh",
                                 {{"u_hue1", {m[0][0], m[0][1], m[0][2]}},
                                  {"u_hue2", {m[1][0], m[1][1], m[1][2]}},
                                  {"u_hue3", {m[2][0], m[2][1], m[2][2]}},
                                  {"u_alpha", {1}}});
            // The columns run from x = 234 for k = 1 to x = 864 for k = 10, 70 apart.
            const float x = W / 4 - 120 + 70 * float(k);
            auto copy = tank();
            copy->setScale(0.3f);
            copy->setPosition(x, H / 2 - 60);
            copy->setShader(state);
            layer->addChild(copy, 10);
            auto armature = runner(engine, {x, H / 2 + 120}, state);
            armature->setScale(0.6f);
            for (const auto& bone : armature->bones())
                logInfo("{}\t{}", bone->name(), bone->displayNode() ? bone->displayNode()->name() : "");
            layer->addChild(armature, 10);
        }
        return layer;
    }
    if (name == "ShuffleTiles_test") {
        auto layer = frame(engine, {0, 0, 0, 0});
        auto grid = TileGrid::create(assets, "CUI/NewUI/Menu/Warzone_001.png");
        grid->setScale(3);
        grid->setPosition(568, 320);
        layer->addChild(grid, 0, 1);
        TileGrid* raw = grid.get();
        // The call only starts the shuffle, so the fade to 0 runs alongside it after the first
        // delay. The sequence is started when the layer is built, and since the layer is kept, a
        // later visit does not start it again. The grid holds the action, hence the raw pointer
        // inside it.
        grid->runAction(std::make_shared<Sequence>(std::vector<ActionPtr>{
            std::make_shared<Delay>(1), std::make_shared<Call>([raw] { raw->shuffleTiles(2, 100, 100, 1); }),
            std::make_shared<FadeTo>(2, 0), std::make_shared<Delay>(1)}));
        return layer;
    }
    if (name == "RemoveBK_test") {
        auto layer = frame(engine, {255, 255, 255, 0});
        pair(
            *layer, [&engine] { return photo(engine, "CUI/NewUI/Menu/Background.jpg"); },
            program(engine, "RemoveBK.fsh", {}), 0.4f);
        return layer;
    }
    if (name == "jpgMass_test") {
        auto layer = frame(engine, {255, 255, 255, 255});
        auto plain = photo(engine, kPhoto);
        plain->setScale(0.4f);
        plain->setPosition(W / 4, H / 2);
        layer->addChild(plain, 10);
        // The masked picture exists only with a renderer; without one the layer itself runs the
        // action, so the monster appears either way.
        std::shared_ptr<Node> host = layer;
        if (Renderer* renderer = engine.renderer()) {
            // The colour of the photograph, the alpha of a separate mask picture.
            auto masked = Sprite::create(
                maskedTexture(*renderer, assets.pathOf(kPhoto).string(), assets.pathOf(kScenery).string()));
            masked->setScale(0.4f);
            masked->setPosition(3 * W / 4, H / 2);
            layer->addChild(masked, 10);
            host = masked;
        }
        // A monster walks in somewhere about the middle, made by an action on the masked picture as it
        // starts.
        ColorLayer* ground = layer.get();
        // The layer is captured as a raw pointer because the action belongs to the layer or to a
        // child of it, and a shared pointer would make the layer hold itself.
        host->runAction(act::call([&engine, ground] {
            Random random(13);
            auto walker = engine.service<ArmatureCache>().create("dorvanex_monster8");
            walker->setAnchor({0.5f, 0.5f});
            walker->setScale(0.6f);
            // With the centre at (568, 320), x falls between 68 and 1068 and y between 20 and 620,
            // so the anchor point stays inside the 1136 by 640 area.
            walker->setPosition(W / 2 + float(random.range(-500, 500)),
                                H / 2 + float(random.range(-300, 300)));
            walker->animation().play("Walk_action");
            ground->addChild(walker, 10);
        }));
        return layer;
    }
    if (name == "outline_test") {
        auto layer = frame(engine, {255, 255, 255, 255});
        auto ground = photo(engine, kPhoto);
        ground->setPosition(W / 2, H / 2);
        layer->addChild(ground, 1);
        auto state = program(engine, "outline.fsh", {{"GlowColor", {255, 255, 0}}, {"GlowRange", {10}}});
        auto scenery = [&engine] {
            auto sprite = photo(engine, kScenery);
            sprite->setScale(0.25f);
            return sprite;
        };
        auto shaded = pair(*layer, scenery, state);
        // The size can be read only after pair() has made the sprite, which is why TextureSize is
        // set here and not in the program() call. The state is shared, so the sprite sees the late
        // value.
        const Size size = shaded->contentSize();
        TQShader::setUniform(*state, "TextureSize", {size.width, size.height});
        TQShader::setUniform(*state, "GlowExpand", {0});
        everyFrame(engine, [state, phi = 0.0](double) mutable {
            // One plus the sine, divided by ten, swings between 0 and 0.2 and never goes negative.
            // It starts at 0.1, and a full pulse takes about 314 frames at 0.02 a frame.
            TQShader::setUniform(*state, "GlowExpand", {float((1 + std::sin(phi)) / 10)});
            phi += 0.02;
        });
        return layer;
    }
    return nullptr;
}

} // namespace

// Adds the drag to the menu's offset and clamps the sum. The flag is true only for an offset that
// needed no clamping: from 10, a drag of -30 gives -20 and so {0, false}, while a drag of 5 gives
// {15, true} if the list overhangs the window by at least 15.
MenuDrag dragMenu(float menuY, float dy, float windowHeight) {
    const float y = menuY + dy;
    const float top = (kRowCount + 1) * kRowPitch - windowHeight;
    // The lower bound is tested first: in a window taller than the list, every drag ends at 0 or at top.
    if (y < 0)
        return {0, false};
    if (y > top)
        return {top, false};
    return {y, true};
}

// Rotates colour space by theta about the grey diagonal, the line where red, green and blue are
// equal. Greys therefore stay as they are and each row of the matrix sums to 1. An angle of 0
// gives the identity, and whole turns change nothing.
std::array<std::array<float, 3>, 3> hueMatrix(double theta) {
    using M = std::array<std::array<double, 3>, 3>;
    auto mul = [](const M& a, const M& b) {
        M out{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    out[i][j] += a[i][k] * b[k][j];
        return out;
    };
    auto rx = [](double s, double c) { return M{{{1, 0, 0}, {0, c, s}, {0, -s, c}}}; };
    auto ry = [](double s, double c) { return M{{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}}; };
    auto rz = [](double s, double c) { return M{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}}; };
    // Each pair is the sine and cosine of one fixed angle: r2 with r2 for 45 degrees, r3 with q
    // because 1/3 + 2/3 = 1.
    const double r2 = 1 / std::sqrt(2.0), r3 = 1 / std::sqrt(3.0), q = std::sqrt(2.0) / std::sqrt(3.0);
    // The outer factors undo each other: ry(r3, q) reverses ry(-r3, q), and rx(-r2, r2) reverses
    // rx(r2, r2). Between them the diagonal lies on the z axis, where rz does the turning.
    // Changing the order of the product would move the axis away from grey.
    const M m = mul(mul(mul(mul(rx(r2, r2), ry(-r3, q)), rz(std::sin(theta), std::cos(theta))), ry(r3, q)),
                    rx(-r2, r2));
    std::array<std::array<float, 3>, 3> out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[std::size_t(i)][std::size_t(j)] = float(m[i][j]);
    return out;
}

// Gives null for a row outside 1 to kRowCount, otherwise the one layer kept for that row, built on
// first request. Callers share that layer, so it has to leave its old parent before it gets a new
// one.
std::shared_ptr<Node> demonstration(Engine& engine, int row) {
    if (row < 1 || row > kRowCount)
        return nullptr;
    auto& layer = kept(engine).layers[row];
    if (!layer)
        layer = build(engine, row);
    return layer;
}

// Translates an outside number to a row of kRows: 1 gives row 2, the blur, and 4 gives row 1, the
// grey picture. Number 8 has no row and gives null, as does a number outside 1 to 12. Row 12, the
// outline, has no number and is reached through the menu.
std::shared_ptr<Node> CreateOpenglShader(Engine& engine, int number) {
    // Row of each index number, 0 where the number has none.
    constexpr std::array<int, 12> kRowOfNumber = {2, 5, 6, 1, 11, 10, 7, 0, 9, 8, 3, 4};
    if (number < 1 || number > int(kRowOfNumber.size()) || kRowOfNumber[std::size_t(number - 1)] == 0)
        return nullptr;
    return demonstration(engine, kRowOfNumber[std::size_t(number - 1)]);
}

void openMenu(Engine& engine, Node& root) {
    // Remembered so that a demonstration's "MainMenu" item knows where to reopen the list.
    kept(engine).root = &root;
    auto layer = ColorLayer::create({20, 24, 32, 255});
    auto menu = TextMenu::create();
    // The height must stay the same expression as in dragMenu(), whose upper bound is this height
    // less the window's.
    menu->setContentSize({W, (kRowCount + 1) * kRowPitch});
    menu->setPosition(kept(engine).scroll);
    // Row k sits k pitches below the top edge. Its tag is kItemTag + k, and the handler subtracts
    // kItemTag to get the row back.
    for (int k = 1; k <= kRowCount; ++k)
        menu->addItem(engine, menuStyle(), kRows[std::size_t(k - 1)].label, {W / 2, H - kRowPitch * float(k)},
                      kItemTag + k, [&engine, &root](Node& item) {
                          logInfo("{}", item.tag());
                          auto shown = demonstration(engine, item.tag() - kItemTag);
                          // Checked before the menu is removed, so a row that yields nothing
                          // leaves the menu on screen.
                          if (!shown)
                              return;
                          if (auto menu = root.childByTag(kMenuTag))
                              menu->removeFromParent();
                          // The kept layer may still hang under another parent, for instance one
                          // that got it from CreateOpenglShader(), so it is detached before being
                          // added here.
                          shown->removeFromParent();
                          root.addChild(shown, kMenuTag);
                      });
    auto scroll = std::make_shared<TouchListener>();
    TextMenu* raw = menu.get();
    // A drag is measured from the point last taken: one that hits a bound leaves that point where it was.
    auto recorded = std::make_shared<Vec2>();
    scroll->onBegan = [recorded](const Touch& t) {
        *recorded = t.location;
        return true;
    };
    scroll->onMoved = [raw, recorded, &engine](const Touch& t) {
        const Vec2 at = raw->position();
        // Suppose the menu is at 5 and the recorded point at 100. Moving the finger to 80 gives
        // -15, so the menu stops at 0 and the point stays 100. At 90 the sum is -10 and the menu
        // still rests; at 103 it moves to 3. The finger thus has to come back past the recorded
        // point before the list follows again.
        const MenuDrag drag = dragMenu(at.y, t.location.y - recorded->y, H);
        if (!drag.free) {
            raw->setPosition(0, drag.y);
            return;
        }
        raw->setPosition(at.x, drag.y);
        *recorded = t.location;
        // Only a free move is remembered; openMenu() puts the menu back at this offset on the next
        // visit.
        kept(engine).scroll = {at.x, drag.y};
    };
    engine.touches().add(scroll, layer);
    // Does nothing when called; its capture keeps the listener alive for as long as the layer
    // holds the callback.
    layer->onExitCallback = [scroll] {};
    layer->addChild(menu);
    root.addChild(layer, kMenuTag, kMenuTag);
}

// Makes a fresh scene on each call and leaves it to the parent. Its animation is the layer's own
// update, not everyFrame(), so it is tied to this layer and not to the engine's run.
void compositeScene(Engine& engine, Node& parent) {
    auto& assets = engine.assets();
    auto layer = ColorLayer::create({0, 255, 255, 255});
    auto place = [&](std::shared_ptr<Node> node, float x, float y, int z, float scale,
                     std::shared_ptr<ShaderState> state) {
        // Scale and position are set here for each node, so the makers below return sprites at
        // their natural size. A null state leaves the node unshaded.
        node->setPosition(x, y);
        node->setScale(scale);
        if (state)
            node->setShader(std::move(state));
        layer->addChild(std::move(node), z);
    };
    auto seaState = program(engine, "water2.fsh", {{"saturateValue", {1.2f}}, {"time", {1}}});
    setSampler(*seaState, "u_wave1", texture(engine, "wave2"));
    setSampler(*seaState, "u_wave2", texture(engine, "wave1"));
    std::shared_ptr<TiltedSprite> sea =
        engine.renderer()
            ? TiltedSprite::create(engine.renderer()->loadTexture(assets.pathOf(kPhoto).string()))
            : TiltedSprite::create(assets, kPicture);
    sea->setRotation3DX(-60);
    place(sea, W / 2, H / 2 - 60, 0, 0.9f, seaState);

    auto waterState = program(engine, "water.fsh", {{"time", {1}}});
    auto icon = [&assets] { return Sprite::create(assets, kIcon); };
    auto tank = [&assets] { return Sprite::create(assets, kPicture); };
    place(tank(), W / 8, 7 * H / 8, 10, 0.4f, waterState);
    auto streamState = program(
        engine, "stream.fsh",
        {{"color", {1, 1, 1}}, {"factor", {1}}, {"width", {0.03f}}, {"offset", {0}}, {"speed", {10}}});
    place(tank(), 2 * W / 8, 7 * H / 8, 11, 0.4f, streamState);
    place(icon(), 3 * W / 8, 7 * H / 8, 11, 1, program(engine, "gray.fsh", {}));
    auto blurState = program(engine, "blur.fsh", {{"pix_size", {0.0029296875f, 0.00390625f}}});
    place(tank(), 4 * W / 8, 7 * H / 8, 11, 0.4f, blurState);
    auto frostState = program(engine, "frost.fsh", {{"pix_size", {0.005f, 0.005f}}});
    setSampler(*frostState, "tex_noise", texture(engine, "noise"));
    place(icon(), 5 * W / 8, 7 * H / 8, 11, 1, frostState);
    place(icon(), 6 * W / 8, 7 * H / 8, 11, 1,
          program(engine, "ActiveGrass.fsh", {{"speed", {8}}, {"bendFactor", {0.2f}}}));
    place(tank(), 4 * W / 8, 5 * H / 8, 11, 0.6f,
          program(engine, "bloom.fsh", {{"pix_size", {0.01f, 0}}, {"factor", {4}}}));
    // Shares its state with the frosted icon above; the runner beside it stays plain for
    // comparison.
    layer->addChild(runner(engine, {100, 150}, frostState), 10);
    layer->addChild(runner(engine, {200, 150}, nullptr), 10);
    // The robot's data is read on a loading thread; it walks on once all of it is in, its body streaked with
    // light.
    std::weak_ptr<Node> shown = layer;
    auto& armatures = engine.service<ArmatureCache>();
    armatures.loadInBackground({ArmatureCache::defaultFile(kRobot)},
                               [&armatures, shown, streamState](double in) {
                                   // The load may finish after the scene is gone. The weak pointer
                                   // lets the layer be freed in the meantime, and the callback
                                   // then returns without making a robot.
                                   auto ground = shown.lock();
                                   if (!ground || in < 1)
                                       return;
                                   auto robot = armatures.create(kRobot);
                                   robot->setPosition(350, 200);
                                   robot->setScale(0.7f);
                                   robot->animation().playWithIndex(0);
                                   // A robot without this bone, or whose bone shows nothing at the
                                   // moment, is still added, just without the streak. The shader
                                   // is set once here, whereas runner() sets it again on every
                                   // update.
                                   if (Bone* body = robot->bone("torso"))
                                       if (Node* display = body->displayNode())
                                           display->setShader(streamState);
                                   ground->addChild(robot, 10);
                               });
    // Sea and water run on one clock, t, while the blur uses the same step and wrap as its
    // demonstration. t and x live inside the closure and start at the uniform values set above, so
    // the first frame continues from them.
    layer->setUpdate([seaState, waterState, blurState, t = 1.0f, x = 0.0029296875f](double) mutable {
        t += 0.005f;
        TQShader::setUniform(*seaState, "time", {t});
        TQShader::setUniform(*waterState, "time", {t});
        x += 0.0012f;
        if (x > 0.055f)
            x = -0.015f;
        TQShader::setUniform(*blurState, "pix_size", {x, 0.00390625f});
    });
    parent.addChild(layer, 3000);
}

} // namespace dl::shaderdemos

// Drawing cost of the scene graph through the real renderer: 900 sprites sharing a texture (one batch)
// against 900 sprites with a texture each, and a step of 900 nodes each running an action.
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace dl {
namespace {

constexpr int kSprites = 900;

// Every call makes a new texture, even though the pixels are the same, so sprites given separate
// ones cannot share a batch by texture.
std::shared_ptr<Texture> makeTexture(Renderer& renderer) {
    std::vector<std::uint8_t> rgba(16 * 16 * 4, 200);
    return renderer.createTexture(16, 16, rgba);
}

void drawSprites(benchmark::State& state, bool shareTexture) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window window{{.title = "bench", .width = 1136, .height = 640, .hidden = true}};
    GlRenderer& gl = window.renderer();
    // Built after the window because it keeps drawing through the window's renderer; being
    // declared later, it is also destroyed first.
    Engine engine{"", &gl};
    auto scene = Node::create();
    engine.runScene(scene);
    auto shared = makeTexture(gl);
    for (int i = 0; i < kSprites; ++i) {
        auto sprite = Sprite::create(shareTexture ? shared : makeTexture(gl));
        // Integer arithmetic lays out rows of 40 at a spacing of 28: sprite 41 lands at (28, 28)
        // and the last, 899, at (532, 616), within the 1136 by 640 window.
        sprite->setPosition(static_cast<float>(i % 40 * 28), static_cast<float>(i / 40 * 28));
        scene->addChild(sprite);
    }
    for (auto _ : state) {
        engine.draw();
        int w = 0, h = 0;
        benchmark::DoNotOptimize(gl.readPixels(w, h)); // waits for the GPU to finish
    }
    state.counters["drawCalls"] = gl.stats().drawCalls;
}

void BM_SpritesOneTexture(benchmark::State& state) {
    drawSprites(state, true);
}
void BM_SpritesTextureEach(benchmark::State& state) {
    drawSprites(state, false);
}
BENCHMARK(BM_SpritesOneTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpritesTextureEach)->Unit(benchmark::kMillisecond);

void BM_StepNodesWithActions(benchmark::State& state) {
    // With no renderer this engine is only stepped, never drawn, so no window is needed.
    Engine engine{"", nullptr};
    auto scene = Node::create();
    engine.runScene(scene);
    for (int i = 0; i < kSprites; ++i) {
        auto node = Node::create();
        // The two moves cancel out, so nodes return to their start each round and the endless
        // action keeps the load the same however many iterations run.
        node->runAction(act::forever(act::sequence(act::moveBy(0.5, {10, 0}), act::moveBy(0.5, {-10, 0}))));
        scene->addChild(node);
    }
    for (auto _ : state) {
        engine.step();
    }
}
BENCHMARK(BM_StepNodesWithActions)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dl

// Defines main for the whole benchmark program, so no other file linked into it may define one.
BENCHMARK_MAIN();

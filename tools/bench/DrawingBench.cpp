// The floor every other drawing benchmark is measured against: an empty frame, three full-screen layers, and
// 900 sprites of one texture drawn as one batch or as 900 draw calls; and an empty window opened from
// nothing.
#include "platform/Window.h"

#include <benchmark/benchmark.h>
#include <memory>

#include <array>
#include <cstdlib>
#include <vector>

namespace dl {
namespace {

constexpr Color4 kWhite{255, 255, 255, 255};

std::shared_ptr<Texture> layerTexture(Renderer& gl, int width, int height, std::uint8_t alpha) {
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<std::uint8_t>(i * 7);
        rgba[i + 1] = static_cast<std::uint8_t>(i >> 5);
        rgba[i + 2] = 90;
        rgba[i + 3] = alpha;
    }
    return gl.createTexture(width, height, rgba);
}

void quad(Renderer& gl, const Texture* texture, Rect r, Rect uv = {0, 0, 1, 1}) {
    std::array<Vertex, 4> v{
        Vertex{r.x, r.y, uv.x, uv.maxY(), kWhite}, Vertex{r.maxX(), r.y, uv.maxX(), uv.maxY(), kWhite},
        Vertex{r.maxX(), r.maxY(), uv.maxX(), uv.y, kWhite}, Vertex{r.x, r.maxY(), uv.x, uv.y, kWhite}};
    std::array<std::uint16_t, 6> i{0, 1, 2, 0, 2, 3};
    gl.drawTriangles(texture, v, i);
}

/// A window of the design size, hidden, for the duration of one benchmark; offscreen unless a display is
/// chosen.
struct Stage {
    bool offscreen = setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0;
    Window window{{.title = "bench", .width = 1136, .height = 640, .hidden = true}};
    GlRenderer& gl = window.renderer();
    void frameDone() {
        gl.finish();
        window.present();
    }
};

void BareWindow(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        stage.gl.beginFrame({0, 0, 0, 255});
        stage.frameDone();
    }
}
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);

/// From nothing to an empty GL window's first frame: what `Boot` is measured against.
void EmptyWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (auto _ : state) {
        auto window = std::make_unique<Window>(
            WindowOptions{.title = "bench", .width = 1136, .height = 640, .hidden = true});
        window->renderer().beginFrame({0, 0, 0, 255});
        window->renderer().finish();
        window->present();
        state.PauseTiming(); // closing is not part of it
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(EmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void Floor(benchmark::State& state) {
    Stage stage;
    std::array layers{layerTexture(stage.gl, 1136, 640, 255), layerTexture(stage.gl, 1136, 640, 160),
                      layerTexture(stage.gl, 1136, 640, 100)};
    for (auto _ : state) {
        stage.gl.beginFrame({0, 0, 0, 255});
        for (const auto& layer : layers)
            quad(stage.gl, layer.get(), {0, 0, 1136, 640});
        stage.frameDone();
    }
    state.counters["draws"] = stage.gl.stats().drawCalls;
}
BENCHMARK(Floor)->Unit(benchmark::kMillisecond);

/// 900 sprites of 38x22 from one 256x256 atlas; arg 1 breaks the batch after every sprite.
void Sprites900(benchmark::State& state) {
    Stage stage;
    auto atlas = layerTexture(stage.gl, 256, 256, 200);
    bool separate = state.range(0) != 0;
    for (auto _ : state) {
        stage.gl.beginFrame({0, 0, 0, 255});
        for (int i = 0; i < 900; ++i) {
            quad(stage.gl, atlas.get(), {float(i % 30) * 38, float(i / 30) * 21, 38, 22},
                 {0.25f, 0.25f, 0.3f, 0.3f});
            if (separate)
                stage.gl.flush();
        }
        stage.frameDone();
    }
    state.counters["draws"] = stage.gl.stats().drawCalls;
}
BENCHMARK(Sprites900)->Arg(0)->Arg(1)->ArgName("separate")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dl

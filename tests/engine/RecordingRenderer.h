/*
 * Turns the renderer calls of a draw walk into plain records that a test can compare afterwards.
 * Each triangle call adds one entry to `calls` with its indices already resolved, while clip
 * pushes and pops add words to `events`. Textures are objects that know only a size, and targets
 * and shader programs come back null. A record holds raw pointers to its texture and shader, so
 * these must outlive any test that looks through them.
 */
#pragma once
// A renderer that draws nothing and keeps what it was asked to draw, for tests of the draw walk.
#include "platform/Image.h"
#include "platform/Renderer.h"

#include <vector>

namespace dl::test {

class FakeTexture : public Texture {
public:
    FakeTexture(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }

private:
    int w_, h_;
};

struct DrawCall {
    const Texture* texture;
    std::vector<Vertex> vertices; ///< expanded from the indices: three a triangle
    BlendMode blend;
    const ShaderState* shader;
};

class RecordingRenderer : public Renderer {
public:
    std::vector<DrawCall> calls;
    std::vector<std::string> events; ///< clip pushes and pops, targets

    // Only `calls` starts afresh here; `events` keeps growing over frames until a test clears it.
    void beginFrame(Color4) override { calls.clear(); }
    void endFrame() override {}
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, BlendMode blend,
                       const ShaderState* shader) override {
        DrawCall call{texture, {}, blend, shader};
        // Indices 0,1,2,2,1,3 over four corners become six vertices in that order. Every index
        // must lie inside `vertices`, as the span's [] does not check it.
        for (auto i : indices) {
            call.vertices.push_back(vertices[i]);
        }
        calls.push_back(std::move(call));
    }
    void flush() override {}
    void pushClip(const std::function<void()>& drawMask, bool inverted, float) override {
        events.push_back(inverted ? "clip inverted" : "clip");
        // Runs between the two events, so triangles of the mask land in `calls` like any others.
        drawMask();
        events.push_back("mask drawn");
    }
    void popClip() override { events.push_back("unclip"); }
    std::unique_ptr<RenderTarget> createTarget(int, int) override { return nullptr; }
    void beginTarget(RenderTarget&, Color4) override {}
    void endTarget() override {}
    std::shared_ptr<Texture> createTexture(int width, int height, std::span<const std::uint8_t>) override {
        return std::make_shared<FakeTexture>(width, height);
    }
    std::shared_ptr<Texture> loadTexture(const std::string&) override {
        return std::make_shared<FakeTexture>(64, 32);
    }
    std::shared_ptr<Texture> adoptTexture(Image&& image) override {
        return std::make_shared<FakeTexture>(image.width, image.height);
    }
    std::shared_ptr<ShaderProgram> compileShader(const std::string&, const std::string&) override {
        return nullptr;
    }
    std::vector<std::uint8_t> readPixels(int& width, int& height) override {
        width = height = 0;
        return {};
    }
    FrameStats stats() const override { return {}; }
};

} // namespace dl::test

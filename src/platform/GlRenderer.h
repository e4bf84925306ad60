#pragma once
// The OpenGL ES 2 renderer. Needs a current GL ES 2 context with an 8-bit stencil (the window makes one) and
// must be destroyed while that context is current; textures that outlive it become inert. Batches consecutive
// triangles of one texture, blend mode and shader state into one draw call.
#include "platform/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace dl {

class GlProgram;

class GlRenderer final : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// The window's drawable size in pixels; the design area is stretched over it on each axis.
    void setScreenSize(int width, int height);

    void beginFrame(Color4 clear) override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, BlendMode blend = BlendMode::Normal,
                       const ShaderState* shader = nullptr) override;
    void flush() override;

    void pushClip(const std::function<void()>& drawMask, bool inverted = false,
                  float alphaThreshold = 0.0f) override;
    void popClip() override;

    std::unique_ptr<RenderTarget> createTarget(int width, int height) override;
    void beginTarget(RenderTarget& target, Color4 clear) override;
    void beginTarget(RenderTarget& target, Color4 clear, Rect view) override;
    void endTarget() override;

    std::shared_ptr<Texture> createTexture(int width, int height,
                                           std::span<const std::uint8_t> rgba) override;
    std::shared_ptr<Texture> createCoverageTexture(int width, int height,
                                                   std::span<const std::uint8_t> coverage) override;
    std::shared_ptr<Texture> loadTexture(const std::string& path) override;
    std::shared_ptr<Texture> adoptTexture(Image&& image) override;
    std::shared_ptr<ShaderProgram> compileShader(const std::string& name, const std::string& source) override;

    std::vector<std::uint8_t> readPixels(int& width, int& height) override;
    FrameStats stats() const override { return stats_; }
    void setTime(double seconds) override { time_ = seconds; }
    /// Waits until the GPU has done everything sent so far (for timing).
    void finish();

private:
    struct Surface {
        unsigned framebuffer = 0;
        int width = 0;
        int height = 0;
        Rect view;
        bool flipped = false; // render targets store their top row first, like loaded pictures
        int clipDepth = 0;
    };
    struct BatchKey {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        std::shared_ptr<ShaderProgram> program;
        std::vector<std::pair<std::string, std::vector<float>>> uniforms;
        std::vector<std::pair<std::string, std::shared_ptr<Texture>>> samplers;
        bool operator==(const BatchKey&) const = default;
    };

    void bindSurface(const Surface& s);
    void applyStencil();
    void fillSurface(); // the whole current surface, through the stencil state, colour writes as they are
    GlProgram& builtinFor(const Texture* texture);
    void useProgram(GlProgram& program);

    std::shared_ptr<bool> alive_;
    std::unique_ptr<GlProgram> spriteProgram_, colorProgram_, coverageProgram_, spriteMaskProgram_,
        colorMaskProgram_;
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    int screenWidth_ = 1136, screenHeight_ = 640;
    Surface surface_;
    std::vector<Surface> targetStack_;
    unsigned projectionVersion_ = 1;

    BatchKey key_;
    std::shared_ptr<const Texture> heldTexture_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;

    bool maskMode_ = false;
    float maskThreshold_ = 0;
    double time_ = 0;
    FrameStats stats_;
};

} // namespace dl

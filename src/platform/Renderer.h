#pragma once
// The drawing interface the engine's nodes use. It batches textured triangles of one texture, blend mode and
// shader into one draw call, clips by stencil, renders into textures and reads pixels back. Coordinates
// handed to it are already in design units (the projection maps the 1136x640 design area onto the current
// target).
#include "platform/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace dl {

/// A GPU texture. Pixels are 32-bit RGBA with premultiplied alpha. Owned by shared_ptr; freed when the last
/// user lets go. `pixelFormat` records what the content asked for, but storage is always 32-bit.
struct Image;

class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    std::string pixelFormat = "RGBA8888";
};

/// A compiled fragment program over the default sprite vertex stage, with named uniforms.
class ShaderProgram {
public:
    virtual ~ShaderProgram() = default;
    virtual bool hasUniform(const std::string& name) const = 0;
};

/// Per-draw values of a shader's uniforms. "time" (seconds) is supplied by the renderer to shaders that use
/// it.
struct ShaderState {
    std::shared_ptr<ShaderProgram> program;
    std::vector<std::pair<std::string, std::vector<float>>> uniforms; // 1 to 4 floats each
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> samplers;
};

enum class BlendMode { Normal, Additive, Multiply, Screen, None };

/// One corner of a triangle: position in design units, texture coordinates, premultiplied colour.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color4 color;
};

class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual std::shared_ptr<Texture> texture() const = 0;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Starts a frame on the window (or the current target), cleared to `clear`.
    virtual void beginFrame(Color4 clear) = 0;
    virtual void endFrame() = 0;

    /// Queues triangles; consecutive calls with the same texture, blend and shader share one draw call.
    /// A null texture draws plain colour. `indices` index into `vertices`.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, BlendMode blend = BlendMode::Normal,
                               const ShaderState* shader = nullptr) = 0;
    /// Sends whatever is queued.
    virtual void flush() = 0;

    /// Stencil clipping, nestable. Everything drawn by `drawMask` (pixels with alpha above `alphaThreshold`)
    /// becomes the clip; `inverted` clips to the outside of it. Ends with popClip.
    virtual void pushClip(const std::function<void()>& drawMask, bool inverted = false,
                          float alphaThreshold = 0.0f) = 0;
    virtual void popClip() = 0;

    /// Render-to-texture. Draws between beginTarget and endTarget land in the target, in design units scaled
    /// to it.
    virtual std::unique_ptr<RenderTarget> createTarget(int width, int height) = 0;
    virtual void beginTarget(RenderTarget& target, Color4 clear) = 0;
    /// The same, with `view` (design units) mapped onto the whole target instead of the design area.
    virtual void beginTarget(RenderTarget& target, Color4 clear, Rect view) {
        (void)view;
        beginTarget(target, clear);
    }
    virtual void endTarget() = 0;

    /// Textures from decoded pixels (straight alpha RGBA, premultiplied here) or from a PNG/JPEG file.
    virtual std::shared_ptr<Texture> createTexture(int width, int height,
                                                   std::span<const std::uint8_t> rgba) = 0;
    virtual std::shared_ptr<Texture> loadTexture(const std::string& path) = 0;
    /// A texture of one coverage byte a pixel (text), drawn as white with that alpha would be. The built-in
    /// programs read it so; a custom shader sees black with the coverage as alpha. A quarter of the memory.
    virtual std::shared_ptr<Texture> createCoverageTexture(int width, int height,
                                                           std::span<const std::uint8_t> coverage) {
        std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
        for (std::size_t i = 0; i < coverage.size(); ++i)
            rgba[i * 4 + 3] = coverage[i];
        return createTexture(width, height, rgba);
    }
    /// A texture that takes over a decoded image's pixels (premultiplied here unless they already are).
    virtual std::shared_ptr<Texture> adoptTexture(Image&& image) = 0;
    /// Compiles a fragment program; throws std::runtime_error naming `name` on a compile error. The source is
    /// GLSL ES 1.00 and may use `varying vec2 v_texCoord`, `varying vec4 v_color` (premultiplied), `uniform
    /// sampler2D u_texture` and `uniform float time`; a default float precision is added when it declares
    /// none.
    virtual std::shared_ptr<ShaderProgram> compileShader(const std::string& name,
                                                         const std::string& source) = 0;

    /// Reads back the current target as straight-alpha RGBA rows, top row first.
    virtual std::vector<std::uint8_t> readPixels(int& width, int& height) = 0;

    /// Draw calls and triangles sent since beginFrame.
    virtual FrameStats stats() const = 0;

    /// The seconds handed to shaders as "time". The frame loop sets it from the frame count, so it follows
    /// steps.
    virtual void setTime(double seconds) { (void)seconds; }
};

} // namespace dl

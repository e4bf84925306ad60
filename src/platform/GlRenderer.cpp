/*
 * Draws batched triangles through OpenGL ES 2. Triangles queue up in memory while texture, blend
 * mode and shader state stay the same, and flush() sends them as one draw call. Whatever changes
 * the surface, the stencil or the mask mode has to flush first, because a batch is drawn with the
 * state in force when it is sent, not when it was queued. Off-screen targets nest on a stack of
 * surfaces, and clips nest as counts in each surface's stencil. Textures, targets and programs
 * share a flag with the renderer that tells them whether it still exists.
 */
#include "platform/GlRenderer.h"

#include "platform/HeapFigures.h"
#include "platform/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace dl {
namespace {

constexpr float kDesignWidth = kDesignSize.width;
constexpr float kDesignHeight = kDesignSize.height;
// Fixed attribute slots, bound by name in GlProgram before linking, so that the vertex layout set
// up once in the GlRenderer constructor fits whichever program is in use.
constexpr GLuint kPosition = 0, kTexCoord = 1, kColor = 2;
// A software GL keeps texture storage in the process's own heap: a block this large or larger (a picture of
// 512x512 and up) is mapped on its own, so that a released texture gives its memory back to the system.
constexpr std::size_t kOwnMappingBytes = std::size_t(1) << 20;

// The one vertex stage that GlProgram links with whatever fragment source it is given; a fragment
// shader can read v_texCoord and v_color.
const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

const char* kSpriteSource = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }
)";

// Coverage textures hold alpha alone: white where the sprite program would read white.
const char* kCoverageSource = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord).a; }
)";

const char* kColorSource = R"(
varying vec4 v_color;
void main() { gl_FragColor = v_color; }
)";

// Mask shaders: a fragment whose alpha does not pass the threshold leaves the stencil alone.
const char* kSpriteMaskSource = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_threshold;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    if (c.a <= u_threshold) discard;
    gl_FragColor = c;
}
)";

const char* kColorMaskSource = R"(
varying vec4 v_color;
uniform float u_threshold;
void main() {
    if (v_color.a <= u_threshold) discard;
    gl_FragColor = v_color;
}
)";

// Returns a shader the caller must delete. On failure it deletes the shader itself and throws with
// the driver's log; the zero-filled buffer keeps an empty log a valid string.
GLuint compileStage(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error("shader " + name + ": " + log.data());
    }
    return shader;
}

// Maps `view` onto clip space from -1 to 1, column by column. With the view 0, 0, 1136, 640, y = 0
// goes to -1 and y = 640 to 1. Flipped, the two change places, so the top of the picture lands in
// a target's first row, the order uploaded images use.
std::array<float, 16> projection(Rect view, bool flipped) {
    float sx = 2.0f / view.width, sy = (flipped ? -2.0f : 2.0f) / view.height;
    float tx = -1.0f - view.x * sx, ty = (flipped ? 1.0f : -1.0f) - view.y * sy;
    return {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
}

// The factors expect premultiplied colour, so the source is taken as it is (GL_ONE) instead of
// being scaled by its alpha again. Half-transparent white arrives as 0.5 in all four channels and
// adds to half of what lies beneath.
void setBlend(BlendMode mode) {
    if (mode == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
    case BlendMode::Normal:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case BlendMode::Multiply:
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Screen:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        break;
    case BlendMode::None:
        break;
    }
}

class GlTexture final : public Texture, public std::enable_shared_from_this<GlTexture> {
public:
    // Leaves the new texture bound, and the callers rely on that: their glTexImage2D goes straight
    // to it. Without mipmaps the minifying filter must be a plain one, and ES 2 samples sizes that
    // are not powers of two only with clamped edges.
    GlTexture(std::shared_ptr<bool> alive, int width, int height)
        : alive_(std::move(alive)), w_(width), h_(height) {
        glGenTextures(1, &id_);
        glBindTexture(GL_TEXTURE_2D, id_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    ~GlTexture() override {
        // Once the renderer is gone the id is left alone: a texture may be held longer than the
        // renderer, when there may be no GL context to call.
        if (*alive_)
            glDeleteTextures(1, &id_);
    }
    int width() const override { return w_; }
    int height() const override { return h_; }
    GLuint id() const { return id_; }

    /// One byte of alpha a pixel instead of four of premultiplied colour.
    bool coverage = false;

private:
    std::shared_ptr<bool> alive_;
    GLuint id_ = 0;
    int w_, h_;
};

// Owns its framebuffer and stencil buffer but only shares the texture, so a picture drawn into it
// can be kept after the target is destroyed.
class GlTarget final : public RenderTarget {
public:
    GlTarget(std::shared_ptr<bool> alive, std::shared_ptr<GlTexture> texture)
        : alive_(std::move(alive)), texture_(std::move(texture)) {}
    ~GlTarget() override {
        if (*alive_) {
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteRenderbuffers(1, &stencil);
        }
    }
    std::shared_ptr<Texture> texture() const override { return texture_; }
    const GlTexture& glTexture() const { return *texture_; }

    GLuint framebuffer = 0;
    GLuint stencil = 0;

private:
    std::shared_ptr<bool> alive_;
    std::shared_ptr<GlTexture> texture_;
};

} // namespace

/// A linked program over the sprite vertex stage, with its uniform locations.
class GlProgram final : public ShaderProgram {
public:
    GlProgram(std::shared_ptr<bool> alive, const std::string& name, std::string fragment)
        : alive_(std::move(alive)) {
        // ES 2 fragment shaders have no default precision for floats and would not compile without
        // one. A source that sets its own keeps it.
        if (fragment.find("precision ") == std::string::npos)
            fragment = "precision mediump float;\n" + fragment;
        GLuint vs = compileStage(GL_VERTEX_SHADER, kVertexSource, name);
        GLuint fs = 0;
        try {
            fs = compileStage(GL_FRAGMENT_SHADER, fragment, name);
        } catch (...) {
            // The vertex shader has no owner yet, so a fragment error must release it here.
            glDeleteShader(vs);
            throw;
        }
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        // Attribute slots take effect only at link time, so they are bound before glLinkProgram.
        glBindAttribLocation(id_, kPosition, "a_position");
        glBindAttribLocation(id_, kTexCoord, "a_texCoord");
        glBindAttribLocation(id_, kColor, "a_color");
        glLinkProgram(id_);
        // The linked program no longer needs the shaders; GL frees them once nothing has them
        // attached.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            std::array<char, 2048> log{};
            glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
            glDeleteProgram(id_);
            throw std::runtime_error("shader " + name + ": " + log.data());
        }
        GLint count = 0;
        glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i) {
            std::array<char, 256> uniform{};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(id_, i, uniform.size(), nullptr, &size, &type, uniform.data());
            std::string uniformName = uniform.data();
            // GL reports an array as "name[0]"; it is stored as "name", so callers look it up
            // without the bracket.
            if (auto bracket = uniformName.find('['); bracket != std::string::npos)
                uniformName.resize(bracket);
            uniforms_[uniformName] = glGetUniformLocation(id_, uniform.data());
        }
        // Looked up once here because useProgram() needs them for each batch. A uniform the shader
        // does not declare, or that the linker dropped as unused, stays at -1.
        projection = location("u_projection");
        texture = location("u_texture");
        time = location("time");
        threshold = location("u_threshold");
    }
    ~GlProgram() override {
        if (*alive_)
            glDeleteProgram(id_);
    }
    bool hasUniform(const std::string& name) const override { return uniforms_.contains(name); }
    GLint location(const std::string& name) const {
        auto it = uniforms_.find(name);
        return it == uniforms_.end() ? -1 : it->second;
    }
    GLuint id() const { return id_; }

    GLint projection = -1, texture = -1, time = -1, threshold = -1;
    // The renderer's projection version this program last received; useProgram() uploads the
    // matrix again when the two differ.
    unsigned projectionVersion = 0;

private:
    std::shared_ptr<bool> alive_;
    GLuint id_ = 0;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

// Needs a current GL context. The two buffers stay bound from here on: the attribute pointers
// refer to the vertex buffer bound when they are set, and flush() and fillSurface() refill both
// without binding them again. Code that binds another buffer must put these back.
GlRenderer::GlRenderer() : alive_(std::make_shared<bool>(true)) {
    keepLargeBlocksApart(kOwnMappingBytes);
    spriteProgram_ = std::make_unique<GlProgram>(alive_, "sprite", kSpriteSource);
    colorProgram_ = std::make_unique<GlProgram>(alive_, "colour", kColorSource);
    coverageProgram_ = std::make_unique<GlProgram>(alive_, "coverage", kCoverageSource);
    spriteMaskProgram_ = std::make_unique<GlProgram>(alive_, "sprite mask", kSpriteMaskSource);
    colorMaskProgram_ = std::make_unique<GlProgram>(alive_, "colour mask", kColorMaskSource);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    // Normalised, so the shader sees colour bytes 0 to 255 as 0 to 1.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Rows are packed tight. With GL's default of 4, a coverage texture 5 pixels wide would be
    // read as 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    surface_ = {0, screenWidth_, screenHeight_, {0, 0, kDesignWidth, kDesignHeight}, false, 0};
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

// The programs go while the flag is still true, so that their destructors delete them in GL.
// Clearing it last tells textures, targets and shaders still held elsewhere to make no more GL
// calls.
GlRenderer::~GlRenderer() {
    spriteProgram_.reset();
    colorProgram_.reset();
    coverageProgram_.reset();
    spriteMaskProgram_.reset();
    colorMaskProgram_.reset();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    *alive_ = false;
}

// Takes effect at the next beginFrame(), which copies the size into the surface. A minimised
// window of 0x0 becomes 1x1.
void GlRenderer::setScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

void GlRenderer::bindSurface(const Surface& s) {
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(0, 0, s.width, s.height);
    // Each program holds its own copy of the matrix, so a new surface makes them all stale at
    // once; each one catches up when it is next used.
    ++projectionVersion_;
}

// Ordinary drawing tests the stencil but never writes it, so the clip counts change only in
// pushClip() and popClip(). With no clip open the test is off.
void GlRenderer::applyStencil() {
    if (surface_.clipDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, surface_.clipDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Sends what was queued to the old surface first, then starts again on the screen with no targets
// and no clips open. Statistics are reset last, so that leftover batch is not counted in the new
// frame.
void GlRenderer::beginFrame(Color4 clear) {
    flush();
    targetStack_.clear();
    surface_ = {0, screenWidth_, screenHeight_, {0, 0, kDesignWidth, kDesignHeight}, false, 0};
    bindSurface(surface_);
    applyStencil();
    // The clear colour is premultiplied like everything else on the surface: red 255 at alpha 128
    // is cleared as about 0.5, 0, 0, 0.5.
    float a = clear.a / 255.0f;
    glClearColor(clear.r / 255.0f * a, clear.g / 255.0f * a, clear.b / 255.0f * a, a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    stats_ = {};
}

void GlRenderer::endFrame() {
    flush();
    heldTexture_.reset(); // a frame keeps nothing alive past its end
}

void GlRenderer::finish() {
    flush();
    glFinish();
}

// Called when a batch is sent, not when it is queued, so maskMode_ must not change while triangles
// are waiting. The cast relies on textures coming from this renderer.
GlProgram& GlRenderer::builtinFor(const Texture* texture) {
    // In a mask only alpha counts, which coverage and colour textures sample alike.
    if (maskMode_)
        return texture ? *spriteMaskProgram_ : *colorMaskProgram_;
    // A coverage texture samples as black with alpha, so the sprite program would draw its glyphs
    // black; it needs its own program.
    if (!texture)
        return *colorProgram_;
    return static_cast<const GlTexture*>(texture)->coverage ? *coverageProgram_ : *spriteProgram_;
}

// Copies the triangles into the current batch, so the spans need not outlive the call. The checks
// run before anything is touched: a call that throws leaves the queue as it was.
void GlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, BlendMode blend,
                               const ShaderState* shader) {
    if (indices.empty())
        return;
    if (vertices.size() > 0xffff)
        throw std::invalid_argument("drawTriangles: more than 65535 vertices in one call");
    for (std::uint16_t i : indices)
        if (i >= vertices.size())
            throw std::out_of_range("drawTriangles: index " + std::to_string(i) + " past " +
                                    std::to_string(vertices.size()) + " vertices");
    // Uniforms and samplers are compared by value, so two sprites that use one shader with
    // different settings are drawn separately. Without a shader, the batch must have none either.
    bool sameKey = key_.texture == texture && key_.blend == blend &&
                   (shader ? key_.program == shader->program && key_.uniforms == shader->uniforms &&
                                 key_.samplers == shader->samplers
                           : !key_.program);
    // Indices are 16 bits wide, so a batch stops at 65535 vertices: with 65533 queued, a quad of 4
    // starts a new batch even if its state matches.
    if (!sameKey || vertices_.size() + vertices.size() > 0xffff) {
        flush();
        key_.texture = texture;
        // Held until the batch is sent: a node may let go of its texture after queueing it.
        heldTexture_ = texture ? static_cast<const GlTexture*>(texture)->weak_from_this().lock() : nullptr;
        key_.blend = blend;
        if (shader) {
            key_.program = shader->program;
            key_.uniforms = shader->uniforms;
            key_.samplers = shader->samplers;
        } else {
            key_.program.reset();
            key_.uniforms.clear();
            key_.samplers.clear();
        }
    }
    auto base = static_cast<std::uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices count from the call's own first vertex and are shifted to their place in the batch:
    // after 4 queued vertices, 0, 1, 2 become 4, 5, 6.
    for (std::uint16_t i : indices)
        indices_.push_back(static_cast<std::uint16_t>(base + i));
}

// Makes the program current before setting its uniforms, since glUniform calls act on the current
// program.
void GlRenderer::useProgram(GlProgram& program) {
    glUseProgram(program.id());
    if (program.projectionVersion != projectionVersion_) {
        auto m = projection(surface_.view, surface_.flipped);
        glUniformMatrix4fv(program.projection, 1, GL_FALSE, m.data());
        program.projectionVersion = projectionVersion_;
    }
    if (program.texture >= 0)
        glUniform1i(program.texture, 0);
    if (program.time >= 0)
        glUniform1f(program.time, static_cast<float>(time_));
    if (program.threshold >= 0)
        glUniform1f(program.threshold, maskThreshold_);
}

// Sends the queued triangles as one draw call and empties the queue; with nothing queued it does
// nothing. The key is kept, so later triangles with the same state can begin the next batch
// without setting it again.
void GlRenderer::flush() {
    if (indices_.empty())
        return;
    auto* custom = static_cast<GlProgram*>(key_.program.get());
    GlProgram& program = custom ? *custom : builtinFor(key_.texture);
    useProgram(program);
    if (custom) {
        // Names the shader does not have are skipped. Uniform values stay in a program between
        // uses, so one that is left out keeps what an earlier batch gave it.
        for (const auto& [name, values] : key_.uniforms) {
            GLint at = program.location(name);
            if (at < 0 || values.empty())
                continue;
            switch (values.size()) {
            case 1:
                glUniform1fv(at, 1, values.data());
                break;
            case 2:
                glUniform2fv(at, 1, values.data());
                break;
            case 3:
                glUniform3fv(at, 1, values.data());
                break;
            // Four values or more; only the first four are used.
            default:
                glUniform4fv(at, 1, values.data());
                break;
            }
        }
        // Unit 0 belongs to the batch's own texture, so extra samplers start at 1. A skipped
        // sampler uses up no unit.
        int unit = 1;
        for (const auto& [name, sampler] : key_.samplers) {
            GLint at = program.location(name);
            if (at < 0 || !sampler)
                continue;
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture&>(*sampler).id());
            glUniform1i(at, unit++);
        }
        // Back to unit 0, where the batch's texture is bound next and where new textures expect to
        // be bound and filled.
        glActiveTexture(GL_TEXTURE0);
    }
    if (key_.texture)
        glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture*>(key_.texture)->id());
    setBlend(key_.blend);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

// Bypasses the queue, so callers flush first to keep the order of drawing. Both callers have
// colour writes off: the quad exists only to change stencil counts.
void GlRenderer::fillSurface() {
    // A quad over the whole surface in its own design units, drawn at once and not counted.
    Rect v = surface_.view;
    Color4 white{255, 255, 255, 255};
    std::array<Vertex, 4> quad{Vertex{v.x, v.y, 0, 0, white}, Vertex{v.maxX(), v.y, 0, 0, white},
                               Vertex{v.maxX(), v.maxY(), 0, 0, white}, Vertex{v.x, v.maxY(), 0, 0, white}};
    std::array<std::uint16_t, 6> idx{0, 1, 2, 0, 2, 3};
    useProgram(*colorProgram_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(idx), idx.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
}

// The stencil holds, at each pixel, how many of the open clips it lies inside; drawing passes where that
// equals the depth. Both passes test for the depth they write from, so overlapping mask triangles count once.
void GlRenderer::pushClip(const std::function<void()>& drawMask, bool inverted, float alphaThreshold) {
    // Triangles queued so far belong under the old clip.
    flush();
    int depth = surface_.clipDepth;
    // The stencil has 8 bits, so 255 is the highest count, and the new depth is one more than the
    // current one.
    if (depth >= 255)
        throw std::runtime_error("pushClip: clips nested too deep");
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (inverted) {
        // First everything inside the open clips is raised by one, then the mask takes it back
        // where it draws. At depth 1 the surface goes from 1 to 2 and the masked shape returns to
        // 1, so drawing at depth 2 passes only outside the shape.
        glStencilFunc(GL_EQUAL, depth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        fillSurface();
        glStencilFunc(GL_EQUAL, depth + 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    } else {
        // At depth 1 the first triangle over a pixel raises it from 1 to 2; a second one there
        // finds 2, fails the test and changes nothing.
        glStencilFunc(GL_EQUAL, depth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    }
    // Switches the built-in programs to the ones that discard fragments at or below the threshold;
    // with 0, only fully transparent fragments are left out. drawMask should only draw: a nested
    // pushClip() would turn colour writes back on halfway through the mask.
    maskMode_ = true;
    maskThreshold_ = alphaThreshold;
    auto restore = [&] {
        maskMode_ = false;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        surface_.clipDepth = depth + 1;
        applyStencil();
    };
    try {
        drawMask();
        // The mask has to be sent before restore() runs, or its last batch would be drawn as
        // visible colour.
        flush();
    } catch (...) {
        // Mask triangles still waiting are dropped so that they cannot show up in the picture
        // later.
        vertices_.clear();
        indices_.clear();
        restore();
        throw;
    }
    restore();
}

void GlRenderer::popClip() {
    if (surface_.clipDepth == 0)
        throw std::logic_error("popClip without pushClip");
    flush();
    int depth = surface_.clipDepth - 1;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // GL compares the reference with the stored value, so this passes where depth is less than the
    // count. Closing the second clip, depth is 1: pixels at 2 are set back to 1, and those at 0 or
    // 1 stay. The mask need not be drawn again.
    glStencilFunc(GL_LESS, depth, 0xff); // wherever the count is above depth
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    fillSurface();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    surface_.clipDepth = depth;
    applyStencil();
}

std::unique_ptr<RenderTarget> GlRenderer::createTarget(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("createTarget: empty size");
    auto texture = std::make_shared<GlTexture>(alive_, width, height);
    // Allocates storage only; the pixels are undefined until beginTarget() clears them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    auto target = std::make_unique<GlTarget>(alive_, texture);
    glGenFramebuffers(1, &target->framebuffer);
    glGenRenderbuffers(1, &target->stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target->stencil);
    // Eight bits a pixel, which is what the limit of 255 clips relies on. Each target has its own
    // stencil, so its clips are independent of the screen's.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->stencil);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Queued triangles are still meant for the current surface, so its framebuffer is bound again
    // before the status check can throw. On failure the target's destructor releases what was
    // created.
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.framebuffer);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("createTarget: framebuffer incomplete (" + std::to_string(status) + ")");
    return target;
}

void GlRenderer::beginTarget(RenderTarget& target, Color4 clear) {
    beginTarget(target, clear, {0, 0, kDesignWidth, kDesignHeight});
}

// Stretches `view` over the whole target. The surface in use is saved with its clip depth, so
// targets can be nested and begun inside a clip; the new one starts with no clips and a cleared
// stencil.
void GlRenderer::beginTarget(RenderTarget& target, Color4 clear, Rect view) {
    flush();
    auto& gl = static_cast<GlTarget&>(target);
    targetStack_.push_back(surface_);
    surface_ = {gl.framebuffer, gl.glTexture().width(), gl.glTexture().height(), view, true, 0};
    bindSurface(surface_);
    applyStencil();
    float a = clear.a / 255.0f;
    glClearColor(clear.r / 255.0f * a, clear.g / 255.0f * a, clear.b / 255.0f * a, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::endTarget() {
    if (targetStack_.empty())
        throw std::logic_error("endTarget without beginTarget");
    flush();
    // The saved clip depth still matches the counts in that surface's own stencil, so its clips go
    // on where they left off.
    surface_ = targetStack_.back();
    targetStack_.pop_back();
    bindSurface(surface_);
    applyStencil();
}

// Wants at least four bytes a pixel, 24 for 2x3, and ignores any beyond that. The pixels are
// copied because adoptTexture() takes an image of its own.
std::shared_ptr<Texture> GlRenderer::createTexture(int width, int height,
                                                   std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("createTexture: " + std::to_string(width) + "x" + std::to_string(height) +
                                    " needs " + std::to_string(std::size_t(width) * height * 4) + " bytes");
    return adoptTexture(Image{width, height, {rgba.begin(), rgba.begin() + std::size_t(width) * height * 4}});
}

std::shared_ptr<Texture> GlRenderer::createCoverageTexture(int width, int height,
                                                           std::span<const std::uint8_t> coverage) {
    if (width <= 0 || height <= 0 || coverage.size() < static_cast<std::size_t>(width) * height)
        throw std::invalid_argument("createCoverageTexture: " + std::to_string(width) + "x" +
                                    std::to_string(height) + " needs " +
                                    std::to_string(std::size_t(width) * height) + " bytes");
    auto texture = std::make_shared<GlTexture>(alive_, width, height);
    texture->coverage = true;
    // One byte a pixel, a quarter of the RGBA size; the coverage flag makes builtinFor() pick the
    // program that reads alpha alone.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, width, height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, coverage.data());
    return texture;
}

std::shared_ptr<Texture> GlRenderer::loadTexture(const std::string& path) {
    return adoptTexture(loadImage(path));
}

std::shared_ptr<Texture> GlRenderer::adoptTexture(Image&& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        throw std::invalid_argument("adoptTexture: " + std::to_string(image.width) + "x" +
                                    std::to_string(image.height) + " without its pixels");
    auto texture = std::make_shared<GlTexture>(alive_, image.width, image.height);
    // Runs before the format is looked at, since rgb565 decides which upload follows: two bytes a
    // pixel in that form, four otherwise.
    prepareForTexture(image);
    if (image.rgb565) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     image.rgba.data());
        return texture;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    return texture;
}

std::shared_ptr<ShaderProgram> GlRenderer::compileShader(const std::string& name, const std::string& source) {
    return std::make_shared<GlProgram>(alive_, name, source);
}

// Reads whichever surface is current, the screen or a target, and returns rows top first with
// colour no longer premultiplied. Waiting triangles are sent first so that they are in the
// picture.
std::vector<std::uint8_t> GlRenderer::readPixels(int& width, int& height) {
    flush();
    width = surface_.width;
    height = surface_.height;
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::size_t row = std::size_t(width) * 4;
    // GL returns the bottom row first. On the screen that is the bottom of the picture, so rows
    // are swapped in pairs: of 5 rows, 0 and 4, then 1 and 3, while 2 stays. Targets are drawn
    // upside down and already come out right.
    if (!surface_.flipped)
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                             pixels.begin() + (height - 1 - y) * row);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        // Alpha 0 would divide by zero, and alpha 255 changes nothing.
        if (a == 0 || a == 255)
            continue;
        // Divides by alpha with rounding: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. A
        // channel brighter than its alpha would pass 255, so it is capped.
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<std::uint8_t>(std::min(255u, (pixels[i + c] * 255u + a / 2) / a));
    }
    return pixels;
}

} // namespace dl

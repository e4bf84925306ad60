/*
 * Creates shader states and fills their uniforms, mainly for a glowing outline. A state is shared
 * by pointer, so a uniform set through one node changes every node holding the same state.
 * Create_OutLine leaves the texture size open until setOutLine_Sprite supplies it, whereas the
 * armature variant sets everything in one go.
 */
#include "ui/TQShader.h"

#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/scene/AssetCache.h"
#include "platform/Log.h"

#include <fstream>
#include <sstream>

namespace dl::TQShader {

namespace {

constexpr float kSpriteRange = 6, kArmatureRange = 3;
const std::vector<float> kGlowColor = {255, 255, 0};

std::shared_ptr<ShaderState> outlineState(Engine& engine) {
    auto state = Create_Program(engine, kOutlineFile);
    setUniform(*state, "GlowColor", kGlowColor);
    return state;
}

} // namespace

// The file is opened only when there is a renderer, so a missing file throws with one and goes
// unnoticed without one. Every call reads and compiles the source again.
std::shared_ptr<ShaderState> Create_Program(Engine& engine, std::string_view file) {
    auto state = std::make_shared<ShaderState>();
    if (Renderer* renderer = engine.renderer()) {
        std::ifstream in(engine.assets().pathOf(file), std::ios::binary);
        if (!in)
            throw std::runtime_error(std::string(file) + ": missing");
        std::stringstream source;
        source << in.rdbuf();
        state->program = renderer->compileShader(std::string(file), source.str());
    }
    return state;
}

// Replaces the value in place when the name exists and appends it otherwise, so each name keeps a
// single entry.
void setUniform(ShaderState& state, std::string_view uniform, std::vector<float> value) {
    for (auto& [name, v] : state.uniforms) {
        if (name == uniform) {
            v = std::move(value);
            return;
        }
    }
    state.uniforms.emplace_back(std::string(uniform), std::move(value));
}

std::shared_ptr<ShaderState> Create_OutLine(Engine& engine) {
    auto state = outlineState(engine);
    setUniform(*state, "GlowRange", {kSpriteRange});
    return state;
}

// The size is written into the state, not the sprite: two sprites of different sizes need a state
// each, or the last size applies to both.
void setOutLine_Sprite(Node& sprite, const std::shared_ptr<ShaderState>& state) {
    sprite.setShader(state);
    setUniform(*state, "TextureSize", {sprite.contentSize().width, sprite.contentSize().height});
}

void Create_OutLine_Armature(Engine& engine, Armature& armature, Size textureSize) {
    auto state = outlineState(engine);
    armature.setShader(state);
    setUniform(*state, "TextureSize", {textureSize.width, textureSize.height});
    setUniform(*state, "GlowRange", {kArmatureRange});
    // One state serves the armature and its chosen bones. A bone may have no display node at the
    // moment, and is then passed over.
    for (const auto& bone : armature.bones()) {
        logDebug("TQShader: bone {}", bone->name());
        if (Node* display = bone->displayNode();
            display && (bone->name() == "Box_1" || bone->name() == "Car"))
            display->setShader(state);
    }
}

void setUniformFloat(Node& node, std::string_view uniform, float value) {
    if (const auto& state = node.shader())
        setUniform(*state, uniform, {value});
}

} // namespace dl::TQShader

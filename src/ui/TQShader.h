#pragma once
// Shader states for sprites: the glowing outline the battle puts on barrels and supply boxes (given to
// sprites with their size, or to chosen bones of an armature), and any other program read from the assets.
// Without a renderer a state carries its uniforms and no program.
#include "platform/Geometry.h"
#include "platform/Renderer.h"

#include <memory>
#include <string_view>

namespace dl {

class Armature;
class Engine;
class Node;

namespace TQShader {

constexpr std::string_view kOutlineFile = "scripts/opengl/shader/outline.fsh";

/// A new state of the program built from `file` under the assets folder; without a renderer it carries only
/// its uniforms.
std::shared_ptr<ShaderState> Create_Program(Engine& engine, std::string_view file);
/// A new state of a freshly built outline program: yellow glow, range 6.
std::shared_ptr<ShaderState> Create_OutLine(Engine& engine);
/// Gives the sprite the state, sized to the sprite.
void setOutLine_Sprite(Node& sprite, const std::shared_ptr<ShaderState>& state);
/// Outlines the armature's "Box_1" and "Car" bones, range 3.
void Create_OutLine_Armature(Engine& engine, Armature& armature, Size textureSize);
/// Sets a uniform of the node's state; nothing when the node has none.
void setUniformFloat(Node& node, std::string_view uniform, float value);
void setUniform(ShaderState& state, std::string_view uniform, std::vector<float> value);

} // namespace TQShader
} // namespace dl

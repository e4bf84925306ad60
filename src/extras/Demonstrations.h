#pragma once
// Scenes the running game never opens, for looking at content: `open NAME` in playtest. "effects" shows every
// battle flash looping in a grid, "spotlight" the guide's mask over it, "monsters" every monster look walking
// near and far; "shader-menu" the list of shader demonstrations and "shader-scene" several shaders at once;
// "notice" the floating notice rising over the screen.
#include <memory>
#include <string_view>
#include <vector>

namespace dl {

class Engine;
class Node;

/// Builds the demonstration `name` under `parent`; false when there is none of that name. What it makes stays
/// alive as long as `parent` holds it.
bool openDemonstration(std::string_view name, Engine& engine, Node& parent);

} // namespace dl

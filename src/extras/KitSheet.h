#pragma once
// The interface kit drawn by the engine: every kit picture in a labelled grid (`open kit-sheet`), and the
// sample prompt box built from the kit's layout styles (`open kit`). For looking at the kit, not part of the
// game.
#include <string_view>

namespace dl {

class Engine;
class Node;

/// Adds the named kit demonstration to `parent`; false when `name` is not one.
bool openKitDemonstration(std::string_view name, Engine& engine, Node& parent);

} // namespace dl

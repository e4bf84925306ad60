#pragma once
// Tells the player, over everything else, what happened to a save that could not be read: a dark strip across
// the top of the screen with the message, which fades away after a while.
#include <memory>
#include <string>

namespace dl {

class Engine;
class Node;

/// Adds the notice to `layer` (the interface layer) and returns it; it removes itself when it has faded.
std::shared_ptr<Node> showSaveNotice(Engine& engine, Node& layer, const std::string& message);

} // namespace dl

#pragma once
// What every window reaches: the engine (pictures, layouts, armatures), the layer windows sit in, the
// tables, the bus its buttons talk through, the sound, the profile, and the window manager itself.
#include <memory>

namespace dl {

class Audio;
class DataManager;
class Engine;
class GameUIManager;
class Node;
class PropManager;
class Server;

struct WindowServices {
    Engine& engine;
    std::shared_ptr<Node> uiLayer;
    const DataManager& data;
    Server& bus;
    /// Null where there is no sound or no profile (some tests).
    Audio* audio = nullptr;
    PropManager* props = nullptr;
    /// Set by the window manager to itself.
    GameUIManager* windows = nullptr;
};

} // namespace dl

#pragma once
// What every window reaches: the engine (pictures, layouts, armatures), the layer windows sit in, the
// tables, the bus its buttons talk through, the sound, the profile, the stage run, the purchase prompts, the
// wall clock, and the window manager itself.
#include <memory>

namespace dl {

class Audio;
class DataManager;
class Engine;
class GameUIManager;
class General;
class PlayManager;
class WallClock;
class Node;
class PropManager;
class Server;

struct WindowServices {
    Engine& engine;
    std::shared_ptr<Node> uiLayer;
    const DataManager& data;
    Server& bus;
    /// Null where there is no such service (some tests).
    Audio* audio = nullptr;
    PropManager* props = nullptr;
    PlayManager* play = nullptr;
    General* general = nullptr;
    const WallClock* clock = nullptr;
    /// Set by the window manager to itself.
    GameUIManager* windows = nullptr;
};

} // namespace dl

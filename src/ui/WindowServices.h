#pragma once
// What every window reaches: the engine (pictures, layouts, armatures), the layer windows sit in, the
// tables, the bus its buttons talk through, the sound, the profile, the stage run, the purchase prompts, the
// wall clock, and the window manager itself.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    /// The new-player guide, as two plain calls so that windows need not know it: report what the player just
    /// did (module, config id, step, from a guide step), and offer a method the guide may call by name.
    /// Empty where there is no guide (tests).
    std::function<void(int module, std::optional<int> id, std::optional<int> step, bool fromGuide)>
        guideEvent = {};
    std::function<void(int window, std::string name, std::function<void(const std::vector<std::string>&)>)>
        guideMethod = {};
};

} // namespace dl

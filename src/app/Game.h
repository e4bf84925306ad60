#pragma once
// The game: owns every manager and service and hands out references. Made from what the host supplies (the
// baked content folder, a save store, a wall clock, a seed, and a renderer or none), booted once by boot(),
// then stepped frame by frame. Nothing here is global: any number of games may be made and dropped in one
// process.
#include "app/BootReads.h"
#include "battle/BattleTables.h"
#include "core/Audio.h"
#include "core/BootStates.h"
#include "core/Effect.h"
#include "core/GameClock.h"
#include "core/GameTick.h"
#include "core/Settings.h"
#include "core/Timer.h"
#include "core/UncaughtErrors.h"
#include "core/WorldLayers.h"
#include "engine/Engine.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "player/WindowPort.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace dl {

class AudioDevice;
class Battle;
class DataManager;
class GameUIManager;
class GuideManager;
class General;
class KeypadManager;
struct KeyListener;
class LogServerManager;
class PhoneBridge;
class PlayManager;
class PropManager;
class Renderer;
class SaveStore;
class SdkMgr;
class BattleWindows;
class Server;

struct GameSetup {
    std::filesystem::path assets;
    SaveStore& store;
    WallClock& clock;
    /// Seeds the rules' generator; the decoration's is derived from it.
    std::uint64_t seed = 1;
    /// Null: no drawing (tests, scripted runs).
    Renderer* renderer = nullptr;
    Settings settings = Settings::forBuild(1);
    /// The phone side, when there is one.
    PhoneBridge* phone = nullptr;
    /// Something the player must be told at start (a damaged save kept aside); empty for nothing.
    std::string notice{};
    /// Reads the host started before opening the window; the game starts whichever is missing itself.
    BootReads reads{};
};

class Game final : public WindowPort {
public:
    explicit Game(GameSetup setup);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Builds the root scene and runs the boot states to "scene", which asks for the first window. An error
    /// is reported as any uncaught error is, then thrown again.
    void boot();
    /// One fixed step, then the frame's writes go to the store as one commit.
    void step();
    void draw();
    /// What the window's close button does: the last writes are committed.
    void close();
    /// The settings panel's quit: the host stops its loop at the end of the frame and closes the game.
    void requestQuit() { quitRequested_ = true; }
    /// The window lost the focus: a stage under way pauses, as on a phone sent to the background.
    void windowLeft();
    bool quitRequested() const { return quitRequested_; }

    // Services.
    const Settings& settings() const { return settings_; }
    Engine& engine() { return *engine_; }
    Scheduler& scheduler();
    TimerRegistry& timers() { return timers_; }
    /// The new-player guide; windows send it their guide events.
    GuideManager& guide() { return *guide_; }
    UncaughtErrors& uncaughtErrors() { return *errors_; }
    BootStates& bootStates() { return *boot_; }
    WorldLayers& layers() { return layers_; }
    GameClock& gameClock() { return *gameClock_; }
    Audio& audio() { return *audio_; }
    ResourceManager& resources() { return *resources_; }
    /// The server watchdog's tick; the game has no server, so nothing starts it.
    GameTick& gameTick() { return *gameTick_; }
    /// A new battle flash of the frame table `name`.
    std::shared_ptr<Effect> makeEffect(std::string name) { return Effect::create(*engine_, std::move(name)); }
    SaveStore& store() { return store_; }
    WallClock& wallClock() { return clock_; }
    /// The game's rules draw from one generator, decoration from another.
    Random& rules() { return rules_; }
    Random& decoration() { return decoration_; }

    // Managers, made by the boot.
    DataManager& data() { return *data_; }
    PropManager& props() { return *props_; }
    PlayManager& play() { return *play_; }
    Server& server() { return *server_; }
    General& general() { return *general_; }
    KeypadManager& keypad() { return *keypad_; }
    LogServerManager& eventLog() { return *eventLog_; }
    /// Null off the phone.
    SdkMgr* phone() { return phone_.get(); }
    /// The window layer as the player services see it.
    WindowPort& windows() { return *this; }
    GameUIManager& ui() { return *ui_; }
    /// The battle, built when the boot reaches its scene state.
    Battle& battle() { return *battle_; }
    bool hasBattle() const { return battle_ != nullptr; }
    /// What the player is told at start, over every window.
    const std::string& notice() const { return notice_; }
    /// Whether this boot created the profile.
    bool firstRun() const { return firstRun_; }

    /// The view of window `id` while it is created; null otherwise.
    Node* windowView(int id) const;
    /// True while window `id`'s view is on screen.
    bool windowShown(int id) const;

    /// Windows asked for through showWindow so far, in order.
    const std::vector<int>& requestedWindows() const { return requested_; }

    // WindowPort: handed on to the window manager.
    void showWindow(int id) override;
    void showPrompt(PurchasePrompt prompt) override;
    void updateWindow(int id, const FieldSource& fields) override;

private:
    void loadWorld();
    void openScene();
    /// Starts decoding every window's pictures in the background, so that later windows open quickly.
    void warmWindowPictures();
    std::int64_t now() const;

    Settings settings_;
    std::filesystem::path assetsPath_;
    SaveStore& store_;
    WallClock& clock_;
    PhoneBridge* phoneSide_;
    std::string notice_;
    Random rules_, decoration_;
    // The timer registry outlives the engine, whose scheduler may drop timers as it goes.
    TimerRegistry timers_;
    std::unique_ptr<AudioDevice> audioDevice_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<UncaughtErrors> errors_;
    std::unique_ptr<BootStates> boot_;
    std::unique_ptr<ResourceManager> resources_;
    std::unique_ptr<GameTick> gameTick_;
    WorldLayers layers_;
    std::unique_ptr<GameClock> gameClock_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<DataManager> data_;
    std::unique_ptr<SdkMgr> phone_;
    std::unique_ptr<LogServerManager> eventLog_;
    std::unique_ptr<Server> server_;
    std::unique_ptr<PropManager> props_;
    std::unique_ptr<PlayManager> play_;
    std::unique_ptr<General> general_;
    std::unique_ptr<KeypadManager> keypad_;
    std::unique_ptr<GuideManager> guide_;
    std::unique_ptr<GameUIManager> ui_;
    // Read on workers from the host's start, or from the start of the world, until they are first needed.
    BootReads reads_;
    std::unique_ptr<Battle> battle_;
    std::unique_ptr<BattleWindows> battleWindows_;
    std::shared_ptr<KeyListener> keyListener_;
    bool firstRun_ = false;
    bool quitRequested_ = false;
    bool toldSaveFailing_ = false;
    enum class Warming { NotDrawn, Drawn, Started } warming_ = Warming::NotDrawn;
    std::vector<int> requested_;
};

} // namespace dl

#pragma once
// Runs a playtest script against the real game: boots it on a save, steps it 48 frames a game second as fast
// as it can, touches it through the real dispatch and checks what it shows and stores. Any uncaught error or
// error line in the game's log fails the run at the line that caused it.
#include "Bot.h"
#include "Script.h"

#include "app/Game.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Log.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace dl {
class DlgNewGuideEdit;
class Node;
class SqliteStore;
class Window;
} // namespace dl

namespace dl::playtest {

struct Options {
    std::filesystem::path assets;
    std::optional<std::filesystem::path> save; ///< none: a fresh file removed afterwards
    std::uint64_t seed = 1;
    double clock = 1767225600; ///< the wall clock at start, seconds since the epoch
    int width = 1136, height = 640;
    bool watch = false;
    bool needsDrawing = false; ///< the script takes screenshots or draws
};

/// A line that did not hold: what was expected and what was found.
class Failure : public std::runtime_error {
public:
    Failure(std::string expected, std::string found)
        : std::runtime_error("expected " + expected + ", found " + found), expected(std::move(expected)),
          found(std::move(found)) {}
    std::string expected, found;
};

class Runner {
public:
    explicit Runner(Options options);
    ~Runner();

    /// Carries out one line; throws Failure or ScriptError.
    void run(const Line& line);
    /// Steps until the game has settled its last frame, then checks the log once more.
    void finish();

private:
    void start();
    void stop();
    Game& game();
    void frame();
    void frames(int count);
    void checkHealth();

    std::string value(const std::vector<std::string>& words, std::size_t& at);
    bool compare(const std::string& found, const std::string& op, const std::string& literal) const;
    Node* widget(const std::string& path);
    Vec2 centreOf(Node& node) const;
    void touch(InputType type, int id, Vec2 at);
    void tap(const std::vector<std::string>& words);
    void key(const std::vector<std::string>& words);
    void set(const std::string& key, const std::string& literal);
    void shot(const std::string& file);
    /// Hides every window and starts stage N with no briefing.
    void stage(int stage);
    Hands hands();
    /// The prompt box's demonstrations of `open`; false for another name.
    bool open(const std::string& name);
    /// The guide editor's panel, once opened.
    DlgNewGuideEdit* editor();
    /// A touch at `at` that must reach the widget at `path`.
    void tapAt(Vec2 at, const std::string& path);
    /// `alsoReaches` accepts other claimants as reaching the target.
    void tapAt(Vec2 at, Node& target, const std::string& what,
               const std::function<bool(const Node*)>& alsoReaches = {});

    Options options_;
    std::filesystem::path tempDir_;
    std::filesystem::path savePath_;
    FixedClock clock_;
    LogCapture log_;
    std::size_t logRead_ = 0;
    std::vector<std::string> allowedErrors_; // error lines holding one of these are expected by the script
    std::unique_ptr<Window> window_;
    std::unique_ptr<SqliteStore> store_;
    std::unique_ptr<Game> game_;
    /// The guide editor's pages, once a script opens it.
    int errorsSeen_ = 0;
};

} // namespace dl::playtest

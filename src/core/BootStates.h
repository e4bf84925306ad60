#pragma once
// The boot state machine. Six named states; the game boots by entering "loading", whose entry builds the
// world and switches to "login", which switches to "scene", which opens the first window. All of it runs
// inside the first setState call, and the machine rests in "scene" for good. A state may switch from inside
// its own entry: the new state is current before its entry runs.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

class Node;

class BootStates {
public:
    struct Hooks {
        std::function<void()> loadWorld; ///< builds the world services and the managers
        std::function<void()> openScene; ///< starts the battle module, the event log and the first window
    };
    explicit BootStates(Hooks hooks);

    void init(std::shared_ptr<Node> root) { root_ = std::move(root); }
    const std::shared_ptr<Node>& gameRoot() const { return root_; }

    /// Leaves the current state and enters `name`; false (and nothing changes) for a name it does not know.
    bool setState(std::string_view name);
    /// Empty before the first setState.
    const std::string& state() const { return current_; }

    // Replies of a game server the game does not have; nothing calls them.
    static void connSuccess() {}
    static void connFailure();
    static void connClose();

private:
    struct State {
        std::string name;
        std::function<void()> enter;
        std::function<void()> leave;
    };
    const State* find(std::string_view name) const;

    Hooks hooks_;
    std::vector<State> states_;
    std::shared_ptr<Node> root_;
    std::string current_;
};

} // namespace dl

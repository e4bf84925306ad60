#pragma once
// An observer registry by kind, with a message entry point that picks out messages for the interface. Its
// interface handler and its notifications are hooks that do nothing yet.
#include <any>
#include <map>
#include <string>
#include <vector>

namespace dl {

class NotificationCenter {
public:
    static constexpr const char* UI_CENTER = "UI_CENTER";

    struct Message {
        std::string type;
        std::any information;
    };
    /// Observers are known by identity only.
    using Observer = const void*;

    /// Forgets every observer.
    void init() { observers_.clear(); }
    void registerObserver(Observer observer, const std::string& kind) {
        observers_[kind].push_back(observer);
    }
    /// Removes the first registration of `observer` under `kind`; nothing for a kind nobody registered.
    void unregisterObserver(Observer observer, const std::string& kind);
    const std::vector<Observer>* observers(const std::string& kind) const;

    void msn_to_center(const Message* message) { analyze(message); }
    /// Hands an interface message's information to UI_analyze; ignores a missing message and other types.
    void analyze(const Message* message);
    virtual void UI_analyze(const std::any& /*information*/) {}
    virtual void notify() {}
    virtual void notify_to_taget() {}
    virtual ~NotificationCenter() = default;

private:
    std::map<std::string, std::vector<Observer>> observers_;
};

} // namespace dl

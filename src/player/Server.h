#pragma once
// The in-process message bus. A message id is looked up in the message table and handed, synchronously, to
// the system the row names ("UI", "PROP" or "PLAY"); a handler may send further messages before `send`
// returns.
#include "data/DataManager.h"

#include <any>
#include <map>

namespace dl {

/// A receiver of bus messages. Systems are registered for the life of the game.
class BusSystem {
public:
    virtual ~BusSystem() = default;
    virtual std::string_view sysType() const = 0;
    virtual void even(const MessageRow& row, int from, const std::any& data) = 0;
};

class Server {
public:
    explicit Server(const DataManager& data);

    /// Registers a system under its `sysType`; another object under a taken key replaces the first.
    void RegSYS(BusSystem& system);
    /// Delivers the message to its row's system; an unknown id or an unregistered system drops it.
    void send(std::string_view id, int from, const std::any& data = {});
    /// The system addressed by the most recently started delivery.
    BusSystem* sys() const { return sys_; }

private:
    const DataManager& data_;
    std::map<std::string, BusSystem*, std::less<>> list_;
    BusSystem* sys_ = nullptr;
};

/// A receiver of key releases.
class KeySystem {
public:
    virtual ~KeySystem() = default;
    virtual std::string_view sysType() const = 0;
    virtual void OnKeyEven(int keyCode) = 0;
};

/// Hands every key release to the registered key systems; presses are not reported. The first system of a key
/// stays registered.
class KeypadManager {
public:
    void RegSYS(KeySystem& system);
    void OnKeyEven(int keyCode);

private:
    std::vector<KeySystem*> systems_;
};

} // namespace dl

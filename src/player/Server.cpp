/*
 * Routes messages by the system name in their table row, and key releases to each key system in
 * order of registration. Both registries keep bare pointers, so a registered system must outlive
 * them.
 */
#include "player/Server.h"

#include "platform/Log.h"
#include <algorithm>

namespace dl {

Server::Server(const DataManager& data) : data_(data) {
}

void Server::RegSYS(BusSystem& system) {
    // Compares objects, not names: registering the same object twice only warns, while a different
    // object of the same type reaches the assignment below.
    for (const auto& [key, registered] : list_) {
        if (registered == &system) {
            logWarning(">>>>该类型已存在:{}", system.sysType());
            return;
        }
    }
    list_.insert_or_assign(std::string(system.sysType()), &system);
}

void Server::send(std::string_view id, int from, const std::any& data) {
    logDebug("Server:send {} {}", id, from);
    const MessageRow* row = data_.message(id);
    if (!row) {
        logWarning(">>>>消息ID不存在:{}", id);
        return;
    }
    auto it = list_.find(systemName(row->sysType));
    if (it == list_.end()) {
        logWarning(">>>>系统类型不存在:{}", systemName(row->sysType));
        return;
    }
    // Set before the handler runs, so after a nested send it names the inner message's system.
    sys_ = it->second;
    // The row is the table's own and outlives the delivery, also when a handler sends further messages.
    it->second->even(*row, from, data);
}

void KeypadManager::RegSYS(KeySystem& system) {
    bool taken = std::any_of(systems_.begin(), systems_.end(),
                             [&](const KeySystem* s) { return s->sysType() == system.sysType(); });
    if (!taken)
        systems_.push_back(&system);
}

void KeypadManager::OnKeyEven(int keyCode) {
    // Iterates over a copy, because a handler that registers a system may reallocate the vector;
    // the newcomer gets the next release.
    auto systems = systems_;
    for (KeySystem* s : systems)
        s->OnKeyEven(keyCode);
}

} // namespace dl

/*
 * Keeps lists of observer pointers by kind and passes interface messages on to the UI_analyze
 * hook.
 */
#include "player/NotificationCenter.h"

#include "platform/Log.h"

#include <algorithm>

namespace dl {

void NotificationCenter::unregisterObserver(Observer observer, const std::string& kind) {
    auto it = observers_.find(kind);
    if (it == observers_.end())
        return;
    auto& list = it->second;
    if (auto at = std::find(list.begin(), list.end(), observer); at != list.end()) {
        list.erase(at);
        logDebug("unregister {}", observer);
    }
}

// Null means the kind was not registered since the last init; a kind whose observers have all left
// gives an empty list.
const std::vector<NotificationCenter::Observer>*
NotificationCenter::observers(const std::string& kind) const {
    auto it = observers_.find(kind);
    return it == observers_.end() ? nullptr : &it->second;
}

void NotificationCenter::analyze(const Message* message) {
    // Compares text, since type is a std::string.
    if (message && message->type == UI_CENTER)
        UI_analyze(message->information);
}

} // namespace dl

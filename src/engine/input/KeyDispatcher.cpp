/*
 * Passes key presses and releases to listeners, the newest first, and remembers which keys are
 * down so that a repeated press or a stray release reaches nobody. The state changes before
 * dispatch(), so a handler asking isDown() sees the new one. Handlers run inside the error
 * reporter's guard.
 */
#include "engine/input/KeyDispatcher.h"

#include "engine/ErrorReporter.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace dl {

struct KeyDispatcher::Entry {
    std::shared_ptr<KeyListener> listener;
    // Tells a listener added without a node from one whose node has died, since the weak pointer
    // is empty in both cases.
    bool hasNode = false;
    std::weak_ptr<Node> node;
    bool removed = false;
};

KeyDispatcher::KeyDispatcher(const ErrorReporter& errors) : errors_(errors) {
}
KeyDispatcher::~KeyDispatcher() = default;

void KeyDispatcher::add(std::shared_ptr<KeyListener> listener, const std::shared_ptr<Node>& node) {
    auto entry = std::make_shared<Entry>();
    entry->listener = std::move(listener);
    entry->hasNode = node != nullptr;
    entry->node = node;
    entries_.push_back(std::move(entry));
}

void KeyDispatcher::remove(const KeyListener& listener) {
    std::erase_if(entries_, [&](const auto& e) {
        if (e->listener.get() == &listener) {
            // A dispatch under way walks its own copy of the list, so erasing alone would not stop
            // it from calling this listener.
            e->removed = true;
        }
        return e->removed;
    });
}

template <typename Pick> void KeyDispatcher::dispatch(Key key, Pick pick) {
    std::erase_if(entries_, [](const auto& e) { return e->hasNode && e->node.expired(); });
    // Handlers may add or remove listeners while this loop runs; one added now first hears the
    // next key event.
    const auto entries = entries_;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const auto& entry = *it;
        if (entry->removed || !entry->listener->enabled) {
            continue;
        }
        std::shared_ptr<Node> node = entry->node.lock();
        if (entry->hasNode && (!node || !node->running())) {
            continue;
        }
        auto handler = pick(*entry->listener);
        if (handler) {
            errors_.guard("key", [&] { handler(key); });
        }
    }
}

void KeyDispatcher::pressed(Key key) {
    if (isDown(key)) {
        return;
    }
    down_.push_back(key);
    dispatch(key, [](const KeyListener& l) { return l.onPressed; });
}

void KeyDispatcher::released(Key key) {
    if (!isDown(key)) {
        return;
    }
    std::erase(down_, key);
    dispatch(key, [](const KeyListener& l) { return l.onReleased; });
}

void KeyDispatcher::releaseAll() {
    while (!down_.empty()) {
        // released() takes the key out of the list before calling handlers, which is what moves
        // this loop on.
        released(down_.back());
    }
}

bool KeyDispatcher::isDown(Key key) const {
    return std::find(down_.begin(), down_.end(), key) != down_.end();
}

} // namespace dl

/*
 * Turns the platform's touch events into listener calls and remembers who claimed which touch. A
 * new touch asks ordered() for a ranked snapshot of entries_, offers itself down that list and is
 * stored in active_ with the listeners it won; later moves and ends go to those stored listeners
 * without ranking again. Entries are shared between entries_, snapshots and active touches, so the
 * removed flag is what silences a listener that an older list still holds. Handlers may call back
 * into the dispatcher, so the code copies or detaches its state before it calls them.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/ErrorReporter.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>

namespace dl {

// One registration, holding either a one-by-one or an all-at-once listener; the other pointer
// stays null, and callers test it before use.
struct TouchDispatcher::Entry {
    std::shared_ptr<TouchListener> one;
    std::shared_ptr<MultiTouchListener> multi;
    // Tells a fixed listener from one whose node has been destroyed, since the weak pointer locks
    // to null for both.
    bool hasNode = false;
    std::weak_ptr<Node> node;
    int priority = 0;
    unsigned order = 0;
    // Set as the entry leaves entries_, for the snapshots and active touches that still share it.
    bool removed = false;
    long rank = 0; ///< place in the current dispatch, higher hears first
};

// A touch that is down, with the listeners that will hear the rest of it. The list is settled in
// began(), and only cancelOthers() shortens it.
struct TouchDispatcher::Active {
    Touch touch;
    std::vector<std::shared_ptr<Entry>> claimed;
    std::vector<std::shared_ptr<Entry>> multis;
};

namespace {

// Numbers the visible nodes of a tree in the order they draw.
void numberInDrawOrder(Node& node, std::unordered_map<const Node*, long>& order) {
    if (!node.visible()) {
        return;
    }
    const auto children = node.children();
    auto it = children.begin();
    // Children below zero localZ draw before their parent and so get lower numbers. The walk stops
    // at the first child at zero or above, so it relies on children() being sorted by localZ.
    for (; it != children.end() && (*it)->localZ() < 0; ++it) {
        numberInDrawOrder(**it, order);
    }
    // The size is read before the new key is inserted, so numbers run from 0 without gaps.
    order[&node] = static_cast<long>(order.size());
    for (; it != children.end(); ++it) {
        numberInDrawOrder(**it, order);
    }
}

} // namespace

TouchDispatcher::TouchDispatcher(const ErrorReporter& errors, std::function<Node*()> scene)
    : errors_(errors), scene_(std::move(scene)) {
}
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::add(std::shared_ptr<TouchListener> listener, const std::shared_ptr<Node>& node) {
    auto entry = std::make_shared<Entry>();
    entry->one = std::move(listener);
    // Set even when the node is null; such an entry counts as expired and is dropped at the next
    // ordered().
    entry->hasNode = true;
    entry->node = node;
    entry->order = nextOrder_++;
    entries_.push_back(std::move(entry));
}

void TouchDispatcher::addFixed(std::shared_ptr<TouchListener> listener, int priority) {
    auto entry = std::make_shared<Entry>();
    entry->one = std::move(listener);
    entry->priority = priority;
    entry->order = nextOrder_++;
    entries_.push_back(std::move(entry));
}

void TouchDispatcher::add(std::shared_ptr<MultiTouchListener> listener, const std::shared_ptr<Node>& node) {
    auto entry = std::make_shared<Entry>();
    entry->multi = std::move(listener);
    entry->hasNode = true;
    entry->node = node;
    entry->order = nextOrder_++;
    entries_.push_back(std::move(entry));
}

void TouchDispatcher::addFixed(std::shared_ptr<MultiTouchListener> listener) {
    auto entry = std::make_shared<Entry>();
    entry->multi = std::move(listener);
    entry->order = nextOrder_++;
    entries_.push_back(std::move(entry));
}

void TouchDispatcher::remove(const TouchListener& listener) {
    std::erase_if(entries_, [&](const auto& e) {
        if (e->one.get() == &listener) {
            // Erasing alone would not reach a dispatch in progress or a touch already claimed, as
            // both hold the entry themselves.
            e->removed = true;
        }
        return e->removed;
    });
}

void TouchDispatcher::remove(const MultiTouchListener& listener) {
    std::erase_if(entries_, [&](const auto& e) {
        if (e->multi.get() == &listener) {
            e->removed = true;
        }
        return e->removed;
    });
}

void TouchDispatcher::removeAllFor(const Node& node) {
    std::erase_if(entries_, [&](const auto& e) {
        // An entry whose node is already destroyed locks to null and cannot match here; ordered()
        // sweeps those out.
        if (e->hasNode && e->node.lock().get() == &node) {
            e->removed = true;
        }
        return e->removed;
    });
}

std::size_t TouchDispatcher::activeCount() const {
    return active_.size();
}

std::vector<std::shared_ptr<Node>> TouchDispatcher::claimants(int id) const {
    std::vector<std::shared_ptr<Node>> nodes;
    for (const auto& active : active_) {
        if (active.touch.id != id) {
            continue;
        }
        for (const auto& entry : active.claimed) {
            // Fixed listeners have no node to lock, so they are left out of the answer.
            if (auto node = entry->node.lock()) {
                nodes.push_back(std::move(node));
            }
        }
    }
    return nodes;
}

std::size_t TouchDispatcher::listenerCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        // Entries of destroyed nodes linger until the next ordered(), so they are discounted here.
        return !e->removed && (!e->hasNode || !e->node.expired());
    }));
}

// Builds the snapshot for one new touch, leaving out listeners whose node is not running or not
// numbered. Without a scene no node is numbered, so only fixed listeners remain.
std::vector<std::shared_ptr<TouchDispatcher::Entry>> TouchDispatcher::ordered() {
    Node* scene = scene_ ? scene_() : nullptr;
    // Listeners of nodes that are gone go now.
    std::erase_if(entries_, [](const auto& e) { return e->hasNode && e->node.expired(); });

    std::unordered_map<const Node*, long> drawOrder;
    if (scene != nullptr) {
        numberInDrawOrder(*scene, drawOrder);
    }
    // Keeps the three groups apart. With 3 visible nodes the nodes rank 0 to 2 and the band is 4:
    // fixed priority -1 ranks 9 and -5 ranks 13, ahead of them, while priority 0 ranks -1 and 5
    // ranks -6, behind them. Within the fixed listeners a lower priority thus hears first.
    const long nodeBand = static_cast<long>(drawOrder.size()) + 1;
    std::vector<std::shared_ptr<Entry>> result;
    for (const auto& entry : entries_) {
        if (entry->hasNode) {
            auto node = entry->node.lock();
            if (!node || !node->running()) {
                continue;
            }
            // Hidden nodes and anything under them are not numbered, and take no touches.
            auto found = drawOrder.find(node.get());
            if (found == drawOrder.end()) {
                continue;
            }
            entry->rank = found->second;
        } else if (entry->priority < 0) {
            entry->rank = nodeBand * 2 - entry->priority;
        } else {
            entry->rank = -1 - entry->priority;
        }
        result.push_back(entry);
    }
    // Top-most first; on one node, or at one priority, the listener added last first.
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        return a->rank != b->rank ? a->rank > b->rank : a->order > b->order;
    });
    return result;
}

void TouchDispatcher::began(int id, Vec2 location) {
    // An id that is still down has its old touch cancelled first, so active_ never holds one id
    // twice and the lookups by id can stop at the first match.
    if (std::any_of(active_.begin(), active_.end(), [id](const Active& a) { return a.touch.id == id; })) {
        cancelled(id, location);
    }
    Active active;
    active.touch = Touch{id, location, location, location};
    const auto listeners = ordered();
    bool swallowed = false;
    for (const auto& entry : listeners) {
        // The flags are read again for each entry, because an earlier handler in this same loop
        // may have removed or disabled a later listener.
        if (!entry->one || entry->removed || !entry->one->enabled || !entry->one->onBegan) {
            continue;
        }
        const auto listener = entry->one;
        // Calls a copy, so that a handler may replace or clear its own onBegan while it runs.
        auto onBegan = listener->onBegan;
        bool claimed = false;
        errors_.guard("touch began", [&] { claimed = onBegan(active.touch); });
        if (claimed) {
            active.claimed.push_back(entry);
            if (listener->swallow) {
                swallowed = true;
                break;
            }
        }
    }
    if (!swallowed) {
        const std::vector<Touch> touches{active.touch};
        for (const auto& entry : listeners) {
            if (!entry->multi || entry->removed || !entry->multi->enabled) {
                continue;
            }
            // Joins before the handler is looked at, so a listener without onBegan still hears
            // moves and the end.
            active.multis.push_back(entry);
            auto onBegan = entry->multi->onBegan;
            if (onBegan) {
                errors_.guard("touches began", [&] { onBegan(touches); });
            }
        }
    }
    // Stored only after the handlers have run: during onBegan the touch is not yet counted by
    // activeCount(), and cancelOthers() with its id finds nothing. A touch nobody took is
    // forgotten, and its later events are ignored.
    if (!active.claimed.empty() || !active.multis.empty()) {
        active_.push_back(std::move(active));
    }
}

namespace {

// Calls the handler `pick` gives for each listener still there, holding its node meanwhile. A listener whose
// node has been destroyed hears nothing more: its handlers may point into that node.
template <typename Entries, typename Pick, typename Arg>
void deliver(const ErrorReporter& errors, const Entries& entries, Pick pick, const Arg& arg,
             const char* where) {
    for (const auto& entry : entries) {
        const auto node = entry->node.lock();
        if (entry->removed || (entry->hasNode && !node)) {
            continue;
        }
        // The pick lambdas return the handler by value, so the call survives a handler that resets
        // its own field.
        auto handler = pick(*entry);
        if (handler) {
            errors.guard(where, [&] { handler(arg); });
        }
    }
}

} // namespace

void TouchDispatcher::moved(int id, Vec2 location) {
    auto it =
        std::find_if(active_.begin(), active_.end(), [id](const Active& a) { return a.touch.id == id; });
    if (it == active_.end()) {
        return;
    }
    it->touch.previous = it->touch.location;
    it->touch.location = location;
    // Copies: a listener may end this touch or start others.
    const Touch touch = it->touch;
    const auto claimed = it->claimed;
    const auto multis = it->multis;
    deliver(
        errors_, claimed, [](const Entry& e) { return e.one->onMoved; }, touch, "touch moved");
    deliver(
        errors_, multis, [](const Entry& e) { return e.multi->onMoved; }, std::vector<Touch>{touch},
        "touches moved");
}

void TouchDispatcher::ended(int id, Vec2 location) {
    finish(id, location, false);
}
void TouchDispatcher::cancelled(int id, Vec2 location) {
    finish(id, location, true);
}

void TouchDispatcher::cancelAll() {
    // Takes the front afresh each time, since finish() erases it and handlers may change the list.
    // A touch that a handler starts meanwhile is cancelled too.
    while (!active_.empty()) {
        const Active& first = active_.front();
        finish(first.touch.id, first.touch.location, true);
    }
}

// Only the claims are taken away; the all-at-once listeners in multis go on hearing the touch. If
// the keeper never claimed it, no claimant is left.
void TouchDispatcher::cancelOthers(int id, const TouchListener& keeper) {
    auto it =
        std::find_if(active_.begin(), active_.end(), [id](const Active& a) { return a.touch.id == id; });
    if (it == active_.end()) {
        return;
    }
    std::vector<std::shared_ptr<Entry>> others;
    std::erase_if(it->claimed, [&](const std::shared_ptr<Entry>& e) {
        if (e->one.get() == &keeper) {
            return false;
        }
        // Collected first and told afterwards, when the claims are already settled and a handler
        // may safely change active_.
        others.push_back(e);
        return true;
    });
    const Touch touch = it->touch;
    deliver(
        errors_, others, [](const Entry& e) { return e.one->onCancelled; }, touch, "touch cancelled");
}

// The common end of a touch. An unknown id is ignored, so a second end or cancel for the same
// touch does nothing.
void TouchDispatcher::finish(int id, Vec2 location, bool cancel) {
    auto it =
        std::find_if(active_.begin(), active_.end(), [id](const Active& a) { return a.touch.id == id; });
    if (it == active_.end()) {
        return;
    }
    // Out of the list before anyone hears of it, so that a listener may start new touches.
    Active active = std::move(*it);
    active_.erase(it);
    active.touch.previous = active.touch.location;
    active.touch.location = location;
    const Touch& touch = active.touch;
    if (cancel) {
        deliver(
            errors_, active.claimed, [](const Entry& e) { return e.one->onCancelled; }, touch,
            "touch cancelled");
        deliver(
            errors_, active.multis, [](const Entry& e) { return e.multi->onCancelled; },
            std::vector<Touch>{touch}, "touches cancelled");
    } else {
        deliver(
            errors_, active.claimed, [](const Entry& e) { return e.one->onEnded; }, touch, "touch ended");
        deliver(
            errors_, active.multis, [](const Entry& e) { return e.multi->onEnded; },
            std::vector<Touch>{touch}, "touches ended");
    }
}

} // namespace dl

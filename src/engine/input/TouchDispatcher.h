#pragma once
// Touch dispatch. Listeners tied to a node hear a new touch in reverse draw order (the top-most first), and
// only while their node is running, visible all the way up and enabled; opacity does not matter. A one-by-one
// listener claims a touch by answering true to onBegan and then hears its moves and its end or cancel,
// whatever happens to the node meanwhile. A claiming listener that swallows keeps the touch from those below.
// All-at-once listeners come last and get only touches nothing swallowed. Fixed listeners, tied to no node,
// go before (priority < 0) or after the nodes.
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace dl {

class ErrorReporter;
class Node;

/// One finger (or the mouse), in design units, y up.
struct Touch {
    int id = 0;
    Vec2 location{0, 0};
    Vec2 previous{0, 0}; ///< the location at the last event
    Vec2 start{0, 0};    ///< where it went down
    Vec2 delta() const { return location - previous; }
};

struct TouchListener {
    /// Answer true to claim the touch.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallow = false;
    /// A disabled listener takes no new touches; the ones it claimed still end.
    bool enabled = true;
};

/// Hears every touch that nothing swallowed, several at a time.
struct MultiTouchListener {
    std::function<void(const std::vector<Touch>&)> onBegan;
    std::function<void(const std::vector<Touch>&)> onMoved;
    std::function<void(const std::vector<Touch>&)> onEnded;
    std::function<void(const std::vector<Touch>&)> onCancelled;
    bool enabled = true;
};

class TouchDispatcher {
public:
    /// `scene` gives the running scene, whose draw order ranks the listeners.
    TouchDispatcher(const ErrorReporter& errors, std::function<Node*()> scene);
    ~TouchDispatcher();

    /// `node`'s place in the draw order ranks the listener; it hears nothing while the node is detached or
    /// hidden.
    void add(std::shared_ptr<TouchListener> listener, const std::shared_ptr<Node>& node);
    void addFixed(std::shared_ptr<TouchListener> listener, int priority);
    void add(std::shared_ptr<MultiTouchListener> listener, const std::shared_ptr<Node>& node);
    void addFixed(std::shared_ptr<MultiTouchListener> listener);
    /// Removes a listener; it hears nothing more, not even the end of touches it claimed.
    void remove(const TouchListener& listener);
    void remove(const MultiTouchListener& listener);
    void removeAllFor(const Node& node);

    /// Events from the platform, in design units.
    void began(int id, Vec2 location);
    void moved(int id, Vec2 location);
    void ended(int id, Vec2 location);
    void cancelled(int id, Vec2 location);
    /// Cancels every touch down (focus lost, window hidden).
    void cancelAll();
    /// Takes touch `id` from every listener but `keeper`, telling them it was cancelled (a scroll view that
    /// starts dragging takes the touch from the button under the finger).
    void cancelOthers(int id, const TouchListener& keeper);

    /// Touches down now.
    std::size_t activeCount() const;
    /// The nodes whose listeners claimed a touch that is down, in the order they heard it (for scripted
    /// taps).
    std::vector<std::shared_ptr<Node>> claimants(int id) const;
    std::size_t listenerCount() const;

private:
    struct Entry;
    struct Active;
    void finish(int id, Vec2 location, bool cancel);
    std::vector<std::shared_ptr<Entry>> ordered();

    const ErrorReporter& errors_;
    std::function<Node*()> scene_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<Active> active_;
    unsigned nextOrder_ = 0;
};

} // namespace dl

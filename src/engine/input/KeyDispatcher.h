#pragma once
// Key dispatch: press and release, no auto-repeat. Listeners tied to a node hear keys only while the node
// runs; the newest listener hears a key first. Losing focus releases every key held.
#include "platform/Input.h"

#include <functional>
#include <memory>
#include <vector>

namespace dl {

class ErrorReporter;
class Node;

struct KeyListener {
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;
    bool enabled = true;
};

class KeyDispatcher {
public:
    explicit KeyDispatcher(const ErrorReporter& errors);
    ~KeyDispatcher();

    void add(std::shared_ptr<KeyListener> listener, const std::shared_ptr<Node>& node = nullptr);
    void remove(const KeyListener& listener);

    /// A repeated press of a key already down is ignored.
    void pressed(Key key);
    void released(Key key);
    void releaseAll();
    bool isDown(Key key) const;

private:
    struct Entry;
    template <typename Pick> void dispatch(Key key, Pick pick);

    const ErrorReporter& errors_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<Key> down_;
};

} // namespace dl

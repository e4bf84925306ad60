#pragma once
// An action changes a node over time: moves, fades, sequences, callbacks. It is stepped by the engine while its
// node is attached and its node's actions are not paused, with the frame time stretched by the time scale.
#include <memory>

namespace dl {

class Node;

class Action : public std::enable_shared_from_this<Action> {
public:
    virtual ~Action() = default;

    /// Binds the action to its node and resets it to its start.
    virtual void start(Node& target);
    /// Advances by `dt` seconds. Called only between start() and done().
    virtual void step(double dt) = 0;
    virtual bool done() const = 0;
    /// Ends early; callbacks not yet run never run.
    virtual void stop();

    /// A fresh copy that can run on another node (sequences and repeats copy their parts).
    virtual std::shared_ptr<Action> clone() const = 0;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* target() const { return target_; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = -1;
};

} // namespace dl

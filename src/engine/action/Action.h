#pragma once
// An action changes a node over time: moves, fades, sequences, callbacks. It is stepped by the engine while
// its node is attached and its node's actions are not paused, with the frame time stretched by the time
// scale. Timed actions map elapsed time to a fraction 0..1 through update(); composites copy nothing at run
// time, they restart their parts. The concrete actions and their builders are in Actions.h.
#include <limits>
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
    bool stopped() const { return stopped_; }

    /// A fresh copy that can run on another node (sequences and repeats copy their parts).
    virtual std::shared_ptr<Action> clone() const = 0;
    /// Seconds from start to end; 0 for instant actions, infinity for endless ones.
    virtual double duration() const { return 0; }
    /// The part of the last step's time that went past the end (a sequence hands it to the next part).
    virtual double leftover() const { return 0; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* target() const { return target_; }

protected:
    Node* target_ = nullptr;
    bool stopped_ = false;

private:
    int tag_ = -1;
};

/// An action with a fixed duration. update(t) is called with t from 0 to 1; the last step always reaches 1.
class TimedAction : public Action {
public:
    explicit TimedAction(double duration) : duration_(duration) {}
    void start(Node& target) override;
    void step(double dt) override;
    bool done() const override { return finished_; }
    double duration() const override { return duration_; }
    double leftover() const override { return leftover_; }
    /// Sets the state at fraction `t` of the way (eased actions pass values outside 0..1).
    virtual void update(double t) = 0;

private:
    double duration_;
    double elapsed_ = 0;
    double leftover_ = 0;
    bool finished_ = false;
};

/// An action that does its work in one go when reached.
class InstantAction : public Action {
public:
    void start(Node& target) override;
    void step(double dt) override;
    bool done() const override { return done_; }
    double leftover() const override { return leftover_; }

protected:
    virtual void run() = 0;

private:
    bool done_ = false;
    double leftover_ = 0;
};

inline constexpr double kForever = std::numeric_limits<double>::infinity();

} // namespace dl

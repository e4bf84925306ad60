#pragma once
// The "obtained" prompts of pickups, one at a time: a prompt asked for while another is up waits its turn,
// so every pickup that asked is granted when its own prompt is confirmed.
#include "battle/EntityHost.h"

#include <deque>
#include <functional>
#include <memory>

namespace dl {

class ObtainedQueue {
public:
    /// Shows one prompt; the box calls `ok` when it is confirmed.
    using Show = std::function<void(const ObtainedPrompt&, std::function<void()> ok)>;
    explicit ObtainedQueue(Show show);

    void push(ObtainedPrompt prompt, std::function<void()> confirmed);
    bool showing() const { return state_->showing; }
    std::size_t waiting() const { return state_->queue.size(); }
    /// Forgets the waiting prompts (the stage ended); the one up stays the box's.
    void clear() { state_->queue.clear(); }

private:
    struct State {
        Show show;
        std::deque<std::pair<ObtainedPrompt, std::function<void()>>> queue;
        bool showing = false;
        int shown = 0; // prompts shown so far; tells each box's answer apart
    };
    static void showNext(const std::shared_ptr<State>& state);
    std::shared_ptr<State> state_;
};

} // namespace dl

/*
 * Passes prompts to the show callback in the order they were pushed; the box's ok runs the
 * pickup's confirmation and then brings up the next prompt.
 */
#include "battle/item/ObtainedQueue.h"

namespace dl {

ObtainedQueue::ObtainedQueue(Show show) : state_(std::make_shared<State>()) {
    state_->show = std::move(show);
}

void ObtainedQueue::push(ObtainedPrompt prompt, std::function<void()> confirmed) {
    state_->queue.emplace_back(std::move(prompt), std::move(confirmed));
    if (!state_->showing)
        showNext(state_);
}

void ObtainedQueue::showNext(const std::shared_ptr<State>& state) {
    if (state->queue.empty())
        return;
    auto [prompt, confirmed] = std::move(state->queue.front());
    state->queue.pop_front();
    state->showing = true;
    const int shown = ++state->shown;
    // The box holds the state weakly, so an answer that comes after the queue is gone does
    // nothing.
    std::weak_ptr<State> weak = state;
    state->show(prompt, [weak, shown, confirmed = std::move(confirmed)] {
        auto live = weak.lock();
        // Only the box that is up confirms, and only once.
        if (!live || !live->showing || live->shown != shown)
            return;
        live->showing = false;
        if (confirmed)
            confirmed();
        showNext(live);
    });
}

} // namespace dl

/*
 * Turns raw finger, mouse and key calls into InputEvents and queues them in call order until
 * take() empties the queue. The held state (fingers_, mouseDown_, keysDown_) decides whether a
 * call yields an event: a move or release without its press is dropped, and so is a second press.
 * focusLost() uses the same state to close whatever is still open.
 */
#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace dl {
namespace {
constexpr float kDesignWidth = kDesignSize.width;
constexpr float kDesignHeight = kDesignSize.height;
} // namespace

Vec2 InputTranslator::toDesign(Vec2 p) const {
    // A window size of zero falls back to the design size, which avoids dividing by zero. In a
    // window 800 high, a point at 200 from the top lands at three quarters of the design height.
    float w = window_.width > 0 ? window_.width : kDesignWidth;
    float h = window_.height > 0 ? window_.height : kDesignHeight;
    return {p.x / w * kDesignWidth, (1.0f - p.y / h) * kDesignHeight};
}

Vec2 InputTranslator::fromNormalized(Vec2 n) const {
    return {n.x * kDesignWidth, (1.0f - n.y) * kDesignHeight};
}

void InputTranslator::touch(InputType type, int id, Vec2 design) {
    InputEvent e;
    e.type = type;
    e.touch = id;
    e.position = design;
    queue_.push_back(e);
}

void InputTranslator::fingerDown(std::int64_t finger, Vec2 normalized) {
    if (fingers_.contains(finger))
        return;
    // The lowest id no other finger holds, so ids stay small and are reused.
    int id = 1;
    // With ids 1 and 3 held, the new finger gets 2.
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second.first == id; }))
        ++id;
    Vec2 pos = fromNormalized(normalized);
    fingers_[finger] = {id, pos};
    touch(InputType::TouchBegan, id, pos);
}

void InputTranslator::fingerMove(std::int64_t finger, Vec2 normalized) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end())
        return;
    it->second.second = fromNormalized(normalized);
    touch(InputType::TouchMoved, it->second.first, it->second.second);
}

void InputTranslator::fingerUp(std::int64_t finger, Vec2 normalized) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end())
        return;
    // Copied first, because erase() invalidates the iterator.
    int id = it->second.first;
    fingers_.erase(it);
    touch(InputType::TouchEnded, id, fromNormalized(normalized));
}

void InputTranslator::mouseDown(Vec2 points) {
    if (mouseDown_)
        return;
    mouseDown_ = true;
    lastMouse_ = toDesign(points);
    touch(InputType::TouchBegan, kMouseTouch, lastMouse_);
}

void InputTranslator::mouseMove(Vec2 points) {
    if (!mouseDown_)
        return;
    lastMouse_ = toDesign(points);
    touch(InputType::TouchMoved, kMouseTouch, lastMouse_);
}

void InputTranslator::mouseUp(Vec2 points) {
    if (!mouseDown_)
        return;
    mouseDown_ = false;
    touch(InputType::TouchEnded, kMouseTouch, toDesign(points));
}

void InputTranslator::keyEvent(InputType type, Key key, int code) {
    InputEvent e;
    e.type = type;
    e.key = key;
    e.code = code;
    queue_.push_back(e);
}

void InputTranslator::keyDown(Key key, int code, bool repeat) {
    // insert() reports false for a pair already held. The code is part of the pair, so two
    // Key::Other keys are tracked separately.
    if (!repeat && keysDown_.insert({static_cast<int>(key), code}).second)
        keyEvent(InputType::KeyPressed, key, code);
}

void InputTranslator::keyUp(Key key, int code) {
    if (keysDown_.erase({static_cast<int>(key), code}) > 0)
        keyEvent(InputType::KeyReleased, key, code);
}

void InputTranslator::focusLost() {
    if (mouseDown_) {
        mouseDown_ = false;
        // Losing focus brings no position, so the last known one is sent.
        touch(InputType::TouchCancelled, kMouseTouch, lastMouse_);
    }
    for (const auto& [_, held] : fingers_)
        touch(InputType::TouchCancelled, held.first, held.second);
    fingers_.clear();
    // Releases come out in (key, code) order, not in the order of pressing.
    for (auto [key, code] : std::exchange(keysDown_, {}))
        keyEvent(InputType::KeyReleased, static_cast<Key>(key), code);
}

void InputTranslator::closeRequested() {
    // A default InputEvent already has the type CloseRequested.
    queue_.push_back(InputEvent{});
}

std::vector<InputEvent> InputTranslator::take() {
    return std::exchange(queue_, {});
}

} // namespace dl

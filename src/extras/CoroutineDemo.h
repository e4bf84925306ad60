#pragma once
// A counting coroutine shown step by step in the log: a body that writes "hi" and k for k from 1 to 10,
// suspending after each, is resumed until it ends, and one resume more is refused.
#include <coroutine>
#include <exception>
#include <stdexcept>
#include <utility>

namespace dl {

/// A coroutine that runs only when resumed and suspends at each co_await std::suspend_always{}.
class Steps {
public:
    struct promise_type {
        Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Steps& operator=(Steps&&) = delete;
    ~Steps() {
        if (handle_)
            handle_.destroy();
    }

    bool finished() const { return handle_.done(); }
    /// "suspended" or "dead".
    const char* status() const { return finished() ? "dead" : "suspended"; }
    /// Runs to the next suspension; throws std::logic_error once the body has ended.
    void resume() {
        if (finished())
            throw std::logic_error("cannot resume dead coroutine");
        handle_.resume();
    }

private:
    explicit Steps(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

/// Runs the demonstration, writing each step to the log.
void runCoroutineDemo();

} // namespace dl

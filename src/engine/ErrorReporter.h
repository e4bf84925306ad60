#pragma once
// Where errors thrown by callbacks go. The engine runs every timer, action, listener and update through
// guard(): an exception is reported with where it happened, that callback is abandoned, and the frame goes
// on. The game sets the handler (its log, a test's collector); by default the report goes to the log as an
// error.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace dl {

class ErrorReporter {
public:
    using Handler = std::function<void(const std::string& message)>;

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void report(std::string_view where, std::string_view what) const;
    int count() const { return count_; }

    /// Runs `fn`; returns false when it threw (the error is reported).
    template <typename F> bool guard(std::string_view where, F&& fn) const {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            report(where, e.what());
        } catch (...) {
            report(where, "unknown exception");
        }
        return false;
    }

private:
    Handler handler_;
    mutable int count_ = 0;
};

} // namespace dl

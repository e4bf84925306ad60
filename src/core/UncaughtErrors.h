#pragma once
// The report of an error that escaped a callback: the message and where it happened, framed by two lines of
// 40 dashes, each line printed as it stands. At debug level 2 the report is also laid over the upper half of
// the screen. Hooked into the engine's error reporter, so timers, touches, actions, keys and windows all end
// here; the failing callback is abandoned and the game goes on.
#include <string>
#include <vector>

namespace dl {

class Engine;

class UncaughtErrors {
public:
    static constexpr const char* kRule = "----------------------------------------";
    static constexpr const char* kPrefix = "uncaught error: ";

    /// The report's lines for a message ("error in WHERE: WHAT") as the engine hands it over.
    static std::vector<std::string> reportLines(const std::string& message);

    /// Routes `engine`'s errors here. The engine must outlive this object.
    UncaughtErrors(Engine& engine, int debug);
    ~UncaughtErrors();
    UncaughtErrors(const UncaughtErrors&) = delete;
    UncaughtErrors& operator=(const UncaughtErrors&) = delete;

    void report(const std::string& message);
    /// Reports made so far.
    int count() const { return count_; }
    const std::string& last() const { return last_; }

private:
    void showOnScreen(const std::string& message);

    Engine& engine_;
    int debug_;
    int count_ = 0;
    std::string last_;
};

} // namespace dl

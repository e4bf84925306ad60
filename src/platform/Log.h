#pragma once
// The game's log: one line per call, with a level, to stderr. Lines are formatted with fmt ("{}") or
// printf-style (logf). Tests may capture lines with LogCapture; while one is alive, lines go to it instead of
// stderr.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace dl {

enum class LogLevel { Debug, Info, Warning, Error };

/// Lines below this level are dropped. Info by default; DUSKLINE_LOG=debug lowers it.
void setLogLevel(LogLevel level);
LogLevel logLevel();

void logLine(LogLevel level, std::string_view text);
/// printf-style, for callers whose formats come from data.
void logf(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

template <typename... Args> void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (logLevel() <= LogLevel::Debug)
        logLine(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args> void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args> void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args> void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects every logged line (of any level) while it lives. Captures nest; the newest one receives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    /// True when some line of at least `level` contains `fragment`.
    bool contains(std::string_view fragment, LogLevel level = LogLevel::Debug) const;

private:
    friend void logLine(LogLevel, std::string_view);
    std::vector<Line> lines_;
    LogCapture* previous_;
};

} // namespace dl

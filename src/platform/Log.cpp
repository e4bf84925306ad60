/*
 * Drops lines below an atomic level, then sends each of the rest, under one mutex, to the newest
 * LogCapture or, without one, to stderr. logf() builds its text first and hands it to logLine().
 * Live captures form a stack linked through previous_, with its top in capture.
 */
#include "platform/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace dl {
namespace {

// The log is the one process-wide sink: every part of the game writes to it, and tests swap it out by scope.
std::mutex& sinkMutex() {
    // Built on first use, so code running during static initialisation can already log.
    static std::mutex mutex;
    return mutex;
}
LogCapture* capture = nullptr;

LogLevel initialLevel() {
    const char* env = std::getenv("DUSKLINE_LOG");
    return env && std::strcmp(env, "debug") == 0 ? LogLevel::Debug : LogLevel::Info;
}
std::atomic<LogLevel>& level() {
    // The environment is read once, on first use; setLogLevel() then replaces the value.
    static std::atomic<LogLevel> value{initialLevel()};
    return value;
}

const char* prefix(LogLevel l) {
    switch (l) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "";
}

} // namespace

void setLogLevel(LogLevel l) {
    level() = l;
}
LogLevel logLevel() {
    return level();
}

void logLine(LogLevel l, std::string_view text) {
    if (l < logLevel())
        return;
    std::lock_guard lock(sinkMutex());
    if (capture) {
        capture->lines_.push_back({l, std::string(text)});
        return;
    }
    // A string_view need not end in a null, so its length is passed.
    std::fprintf(stderr, "[%s] %.*s\n", prefix(l), static_cast<int>(text.size()), text.data());
}

void logf(LogLevel l, const char* format, ...) {
    if (l < logLevel())
        return;
    va_list args;
    va_start(args, format);
    // vsnprintf uses up its argument list, so the measuring pass gets a copy and args stays fresh
    // for the writing pass.
    va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    logLine(l, text);
}

LogCapture::LogCapture() {
    std::lock_guard lock(sinkMutex());
    previous_ = capture;
    capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(sinkMutex());
    // Puts back the capture that was current at construction, so nested captures must be destroyed
    // newest first.
    capture = previous_;
}

bool LogCapture::contains(std::string_view fragment, LogLevel atLeast) const {
    for (const Line& line : lines_)
        if (line.level >= atLeast && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace dl

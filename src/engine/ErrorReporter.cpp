/*
 * Counts a reported error and passes its composed text to the handler, or to the log when no
 * handler is set.
 */
#include "engine/ErrorReporter.h"

#include "platform/Log.h"

namespace dl {

void ErrorReporter::report(std::string_view where, std::string_view what) const {
    ++count_;
    std::string message = "error in ";
    message.append(where).append(": ").append(what);
    if (handler_) {
        // The call runs on a copy, so a handler that installs another one is not destroyed while
        // it runs.
        auto handler = handler_;
        handler(message);
        return;
    }
    logError("{}", message);
}

} // namespace dl

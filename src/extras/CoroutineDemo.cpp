/*
 * Logs a coroutine's status as it is resumed from start to end and once beyond.
 */
#include "extras/CoroutineDemo.h"

#include "platform/Log.h"

namespace dl {
namespace {

Steps countToTen() {
    for (int k = 1; k <= 10; ++k) {
        logInfo("hi\t{}", k);
        co_await std::suspend_always{};
    }
}

} // namespace

void runCoroutineDemo() {
    Steps steps = countToTen();
    logInfo("coroutine\t{}\tmain", steps.status());
    steps.resume();
    logInfo("main\t{}", steps.status());
    // The first resume logged 1; nine of these log 2 to 10, and the tenth lets the body end.
    for (int i = 0; i < 10; ++i)
        steps.resume();
    logInfo("{}", steps.status());
    try {
        steps.resume();
    } catch (const std::logic_error& refused) {
        logInfo("false\t{}", refused.what());
    }
}

} // namespace dl

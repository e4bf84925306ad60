/*
 * Spreads a vector of jobs over worker threads plus the calling thread, all drawing indices from
 * one shared atomic counter. The first exception is kept under a mutex and rethrown after the
 * joins, because the workers use this function's locals by reference.
 */
#include "bake/WorkerPool.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace dl::bake {

void runParallel(const std::vector<std::function<void()>>& jobs, JobSlots& slots) {
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr firstError;
    std::mutex errorMutex;
    auto work = [&] {
        while (!failed) {
            const size_t index = next++;
            if (index >= jobs.size()) {
                return;
            }
            slots.acquire();
            try {
                jobs[index]();
                slots.release();
            } catch (...) {
                slots.release();
                std::lock_guard lock(errorMutex);
                if (!firstError) {
                    firstError = std::current_exception();
                }
                failed = true;
            }
        }
    };
    const size_t count = std::min<size_t>(static_cast<size_t>(slots.count()), jobs.size());
    std::vector<std::thread> pool;
    // Starts at 1 because the caller runs work() too: 4 slots and 10 jobs start 3 threads.
    for (size_t i = 1; i < count; ++i) {
        pool.emplace_back(work);
    }
    work();
    for (auto& thread : pool) {
        thread.join();
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace dl::bake

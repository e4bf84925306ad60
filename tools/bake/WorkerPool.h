// Runs a batch of independent jobs on a few threads and waits for all of them. Batches that run at the same
// time (pictures beside sounds) share one set of job slots, so no more than the slot count run at once. The
// first job that throws stops its batch from starting more; its error is rethrown to the caller.
#pragma once

#include <functional>
#include <semaphore>
#include <vector>

namespace dl::bake {

class JobSlots {
public:
    explicit JobSlots(int count) : count_(count < 1 ? 1 : count), free_(count_) {}

    int count() const { return count_; }
    void acquire() { free_.acquire(); }
    void release() { free_.release(); }

private:
    int count_;
    std::counting_semaphore<> free_;
};

void runParallel(const std::vector<std::function<void()>>& jobs, JobSlots& slots);

} // namespace dl::bake

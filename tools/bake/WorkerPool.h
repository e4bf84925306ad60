// Runs a batch of independent jobs on a fixed number of threads and waits for all of them. The first job
// that throws stops the others from starting; its error is rethrown to the caller.
#pragma once

#include <functional>
#include <vector>

namespace dl::bake {

void runParallel(const std::vector<std::function<void()>>& jobs, int threads);

} // namespace dl::bake

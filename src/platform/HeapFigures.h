#pragma once
// What the allocator reports about the heap (bytes in use, bytes it holds from the system), how it places
// large blocks, and the process's peak resident size.
#include <cstddef>

namespace dl {

struct HeapFigures {
    std::size_t inUse = 0;
    std::size_t held = 0;
};

HeapFigures heapFigures();

/// The most memory the process has had resident at once since it started.
std::size_t peakResidentBytes();

/// From now on every block of `bytes` or more gets a mapping of its own that goes back to the system when it
/// is freed. Without this the allocator raises that limit as large blocks come and go, and big pictures
/// freed between smaller blocks stay held by the process for good.
void keepLargeBlocksApart(std::size_t bytes);

} // namespace dl

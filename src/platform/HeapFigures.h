#pragma once
// What the allocator reports about the heap: bytes in use and bytes it holds from the system.
#include <cstddef>

namespace dl {

struct HeapFigures {
    std::size_t inUse = 0;
    std::size_t held = 0;
};

HeapFigures heapFigures();

} // namespace dl

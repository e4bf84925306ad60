/*
 * Reads glibc's malloc counters and the kernel's usage record, and sets one malloc option.
 */
#include "platform/HeapFigures.h"

#include <malloc.h>
#include <sys/resource.h>

namespace dl {

HeapFigures heapFigures() {
    const struct mallinfo2 info = mallinfo2();
    // Blocks with their own mapping are counted only in hblkhd, so both sums add it.
    return {info.uordblks + info.hblkhd, info.arena + info.hblkhd};
}

std::size_t peakResidentBytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024; // kilobytes on Linux
}

void keepLargeBlocksApart(std::size_t bytes) {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
}

} // namespace dl

#include "platform/HeapFigures.h"

#include <malloc.h>

namespace dl {

HeapFigures heapFigures() {
    const struct mallinfo2 info = mallinfo2();
    return {info.uordblks + info.hblkhd, info.arena + info.hblkhd};
}

void keepLargeBlocksApart(std::size_t bytes) {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
}

} // namespace dl

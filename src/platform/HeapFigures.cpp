#include "platform/HeapFigures.h"

#include <malloc.h>

namespace dl {

HeapFigures heapFigures() {
    const struct mallinfo2 info = mallinfo2();
    return {info.uordblks + info.hblkhd, info.arena + info.hblkhd};
}

} // namespace dl

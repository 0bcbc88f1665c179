/*
 * Sets glibc's mapping threshold through mallopt and trims its heaps through malloc_trim.
 */
#include "engine/sdl/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fs {

void HeapTrim::MapLargeBlocks() {
#if defined(__GLIBC__)
    // Setting the threshold explicitly also stops glibc from sliding it.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlock));
#endif
}

void HeapTrim::ReturnFree() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace fs

#include "autoplay/HeapInUse.h"

#include <cstddef>
#include <malloc.h>

// The sanitizer runtime's own count; GCC ships the runtime but not its interface headers.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace fs {

long long HeapInUseKiB() {
    long long bytes = 0;
    if constexpr (kUnderAddressSanitizer) {
        // Blocks waiting in the quarantine count as freed here.
        if (__sanitizer_get_current_allocated_bytes)
            bytes = static_cast<long long>(__sanitizer_get_current_allocated_bytes());
    } else {
        // Small blocks from the arenas plus the big ones mapped on their own.
        const struct mallinfo2 info = mallinfo2();
        bytes = static_cast<long long>(info.uordblks) + static_cast<long long>(info.hblkhd);
    }
    return bytes / 1024;
}

} // namespace fs

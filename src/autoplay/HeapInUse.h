// What the program's own allocations hold right now, in KiB: the allocator's count of
// bytes handed out and not yet given back, not the pages it has mapped. The pages lag
// behind and breathe (freed memory kept for reuse, and under AddressSanitizer its
// quarantine of freed blocks), so a leak shows here long before it shows there.
//   const long long before = HeapInUseKiB();  ...  HeapInUseKiB() - before
#pragma once

namespace fs {

long long HeapInUseKiB();

// Built with AddressSanitizer: its allocator does the counting, and the mapped pages
// carry its quarantine too.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

} // namespace fs

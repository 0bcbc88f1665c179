// Memory the picture work frees goes back to the system instead of staying with the
// allocator. A raster is a few megabytes made on a worker and freed on the main thread
// once uploaded, and a texture nobody drew for a while is dropped: with glibc's sliding
// mapping threshold those blocks end up inside the heaps of the threads that made them,
// where they stay resident for the run. A fixed threshold maps every big block on its own
// (returned the moment it is freed), and once a scene's pictures are made the small
// leftovers are trimmed. Elsewhere (another C library) both do nothing.
//
//   HeapTrim::MapLargeBlocks();              // once, before the workers start
//   if (preparedAll) HeapTrim::ReturnFree(); // in a gap between frames
#pragma once

#include <cstddef>

namespace fs {

class HeapTrim {
public:
    // Blocks of this size and above are mapped on their own: a 512x512 raster is one.
    static constexpr std::size_t kLargeBlock = std::size_t{1} << 20;

    static void MapLargeBlocks();
    // Gives the free pages of every heap back; a few milliseconds, never inside a frame.
    static void ReturnFree();
};

} // namespace fs

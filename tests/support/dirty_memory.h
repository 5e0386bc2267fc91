// Filling freed heap memory and the unused stack with a pattern, so that a decoder that shows
// memory it never wrote shows something else on the next run.
#pragma once

#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vorl::testing {

// Keeps large blocks on the heap instead of fresh (zeroed) pages from the system, so that a
// picture's pixel memory is memory that was used before.
inline void keepLargeBlocksOnTheHeap() {
  mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
}

// Blocks of many sizes up to largest bytes, filled with pattern and freed again; then the stack
// below the caller.
inline void dirtyMemory(std::uint8_t pattern, std::size_t largest = std::size_t{8} << 20) {
  std::vector<void*> blocks;
  for (std::size_t size = 64; size <= largest; size *= 2)
    for (int copy = 0; copy < 3; ++copy)
      if (void* block = std::malloc(size)) {
        std::memset(block, pattern, size);
        blocks.push_back(block);
      }
  for (void* block : blocks) std::free(block);
  volatile std::uint8_t stack[64 * 1024];
  for (volatile std::uint8_t& byte : stack) byte = pattern;
}

}  // namespace vorl::testing

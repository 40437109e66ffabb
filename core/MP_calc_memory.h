#pragma once
// Picture-sized buffers. A 24-megapixel RGB48 picture spans 36000 pages of 4 KB, and
// the first touch of every page costs a fault; asked for large pages (2 MB), the
// system maps such a buffer with a few dozen faults instead. Blocks from these
// functions are plain malloc blocks: they are freed with free().

#include <cstddef>

// Buffers from this size on are advised to use large pages.
constexpr size_t MP_LARGE_BUFFER_BYTES = size_t(8) << 20;

// Advises the whole large pages inside [p, p + bytes) to be mapped as large pages.
// Nothing for blocks below MP_LARGE_BUFFER_BYTES or where the system has no such advice.
void MP_AdviseLargePages(void* p, size_t bytes);

// malloc(bytes), advised to use large pages when it is picture-sized.
void* MP_AllocLarge(size_t bytes);

// calloc(bytes, 1), the same. Large blocks come zeroed from the system, so the
// zeroing touches no page before the first pass that writes them.
void* MP_AllocLargeZeroed(size_t bytes);

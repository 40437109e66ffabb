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

// The decoders and the image library allocate their picture-sized blocks with plain
// malloc, on small pages. The C library can put its whole heap on large pages, but
// only when told so in the environment the process starts with. This starts
// `program` in place of the calling process with that setting added to
// GLIBC_TUNABLES, keeping the arguments and any tunables already set. It returns
// (and nothing changes) when the setting is there already, so a process restarts at
// most once, or when the start fails; then the process carries on with small pages.
void MP_RestartWithLargePageHeap(const char* program, char* const argv[]);

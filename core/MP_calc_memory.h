#pragma once
// Picture-sized buffers. A 24-megapixel RGB48 picture spans 36000 pages of 4 KB, and
// the first touch of every page costs a fault; asked for large pages (2 MB), the
// system maps such a buffer with a few dozen faults instead. Blocks from these
// functions are plain malloc blocks: they are freed with free().

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

// Buffers from this size on are advised to use large pages.
constexpr size_t MP_LARGE_BUFFER_BYTES = size_t(8) << 20;

// Advises the whole large pages inside [p, p + bytes) to be mapped as large pages.
// Nothing for blocks below MP_LARGE_BUFFER_BYTES or where the system has no such advice.
void MP_AdviseLargePages(void* p, size_t bytes);

// malloc(bytes), advised to use large pages when it is picture-sized. A picture-sized
// request takes a block that MP_FreeLarge kept, when one of about its size is there:
// its pages are mapped already, where a fresh block pays a fault on the first touch of
// every page (on some virtual machines more than the passes over it). The content is
// undefined either way.
void* MP_AllocLarge(size_t bytes);

// Frees a block of malloc (null is allowed). A picture-sized block is kept for the next
// MP_AllocLarge instead, while the kept blocks stay within a small share of the memory;
// the oldest go first.
void MP_FreeLarge(void* p);

// A working block of a pass, smaller than a picture (a strip's copy per task): at least
// `bytes` rounded up to a multiple of 64, aligned to 64, or null. `bytes` becomes the
// block's size. The smallest large-enough block given back earlier is taken, so its
// pages are mapped already; several callers at once take one each.
void* MP_TakeWorkBlock(size_t& bytes);

// Gives back a block of MP_TakeWorkBlock with the size it returned (null is allowed).
// A few are kept (the smallest goes when all places are taken); large ones are freed.
void MP_GiveWorkBlock(void* p, size_t bytes);

// Frees every kept block, working blocks too (the memory goes back to the system);
// returns their bytes.
size_t MP_ReleaseKeptLargeBlocks();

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

// Owner of one malloc'd block (a run's scratch plane): frees it on every way out
// (through MP_FreeLarge, so the next run's plane is mapped already).
struct MP_Owned
{
    void* p = nullptr;
    MP_Owned() = default;
    MP_Owned(const MP_Owned&) = delete;
    MP_Owned& operator=(const MP_Owned&) = delete;
    ~MP_Owned() { MP_FreeLarge(p); }
    // Frees the block now.
    void release()
    {
        MP_FreeLarge(p);
        p = nullptr;
    }
};

// The working block of one pass, given back on every way out.
struct MP_WorkBlock
{
    size_t bytes;
    char* p;
    explicit MP_WorkBlock(size_t n) : bytes(n), p(static_cast<char*>(MP_TakeWorkBlock(bytes))) {}
    MP_WorkBlock(const MP_WorkBlock&) = delete;
    MP_WorkBlock& operator=(const MP_WorkBlock&) = delete;
    ~MP_WorkBlock() { MP_GiveWorkBlock(p, bytes); }
};

// A picture-sized scratch block kept between runs and reused while it is large
// enough: the first touch of a fresh block's pages costs more than the passes over
// it. One driving thread at a time (the core lock) may use a block.
struct MP_KeptBlock
{
    void* (*allocate)(size_t) = malloc;
    void* p = nullptr;
    size_t size = 0;
    // The block, grown to at least `bytes`; null (and nothing kept) when it cannot be had.
    void* get(size_t bytes)
    {
        if (p && size >= bytes)
            return p;
        free(p);
        p = allocate(bytes);
        size = p ? bytes : 0;
        return p;
    }
    // Frees the block.
    void release()
    {
        free(p);
        p = nullptr;
        size = 0;
    }
};

// width x height x bytesPerPixel in bytes, or 0 when it does not fit into 64 bits
// or a size_t (or bytesPerPixel is not positive).
inline uint64_t MP_PlaneBytes(int width, int height, int bytesPerPixel)
{
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    if (bytesPerPixel <= 0 || pixels > std::numeric_limits<uint64_t>::max() / uint64_t(bytesPerPixel))
        return 0;
    const uint64_t bytes = pixels * uint64_t(bytesPerPixel);
    return bytes <= uint64_t(std::numeric_limits<size_t>::max()) ? bytes : 0;
}

// Picture-sized buffers on large pages.

#include "core/MP_calc_memory.h"

#include <cstdint>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

void MP_AdviseLargePages(void* p, size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kLargePage = uintptr_t(2) << 20;
    if (!p || bytes < MP_LARGE_BUFFER_BYTES)
        return;
    const uintptr_t first = (reinterpret_cast<uintptr_t>(p) + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(kLargePage - 1);
    // Only an advice: where the system declines it, the buffer keeps its small pages.
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

void* MP_AllocLarge(size_t bytes)
{
    void* p = malloc(bytes);
    MP_AdviseLargePages(p, bytes);
    return p;
}

void* MP_AllocLargeZeroed(size_t bytes)
{
    void* p = calloc(bytes, 1);
    MP_AdviseLargePages(p, bytes);
    return p;
}

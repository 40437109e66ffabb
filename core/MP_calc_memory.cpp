// Picture-sized buffers on large pages.

#include "core/MP_calc_memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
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

void MP_RestartWithLargePageHeap(const char* program, char* const argv[])
{
#ifdef __linux__
    static const char kSetting[] = "glibc.malloc.hugetlb=1";
    const char* tunables = getenv("GLIBC_TUNABLES");
    if (tunables && strstr(tunables, "glibc.malloc.hugetlb="))
        return;
    std::string value = tunables && *tunables ? std::string(tunables) + ":" + kSetting : std::string(kSetting);
    if (setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0)
        return;
    execv(program, argv);
    // Not started: the setting stays in the environment so nothing tries again.
#else
    (void)program;
    (void)argv;
#endif
}

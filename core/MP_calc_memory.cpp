// Picture-sized buffers on large pages.

#include "core/MP_calc_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <malloc.h>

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

namespace {

// Picture-sized blocks freed by the drivers, newest last, for their next runs, and
// the smaller working blocks of passes (MP_TakeWorkBlock), each best fit.
struct KeptLargeBlocks
{
    struct Block
    {
        void* p;
        size_t size;
    };
    std::mutex lock;
    std::vector<Block> blocks;
    size_t total = 0;
    Block work[4] = {};
    size_t workCount = 0;
};

// Working blocks above this size are not kept.
constexpr size_t kMaxKeptWorkBytes = size_t(64) << 20;

// Never destroyed: a block freed by a static owner at exit still finds it, and the
// kept blocks stay reachable to the leak checker.
KeptLargeBlocks& keptLargeBlocks()
{
    static KeptLargeBlocks* kept = new KeptLargeBlocks;
    return *kept;
}

constexpr size_t kMaxKeptBlocks = 8;

// At most 1 GB, and at most a sixteenth of the memory.
size_t keptLargeBlockLimit()
{
    size_t limit = size_t(1) << 30;
#ifdef __linux__
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
    if (pages > 0 && page > 0)
        limit = std::min(limit, size_t(pages) / 16 * size_t(page));
#endif
    return limit;
}

} // namespace

void* MP_AllocLarge(size_t bytes)
{
    if (bytes >= MP_LARGE_BUFFER_BYTES) {
        // The smallest kept block that holds the request without wasting more than half
        // of it again.
        KeptLargeBlocks& kept = keptLargeBlocks();
        std::lock_guard<std::mutex> guard(kept.lock);
        auto best = kept.blocks.end();
        for (auto b = kept.blocks.begin(); b != kept.blocks.end(); ++b)
            if (b->size >= bytes && b->size - bytes <= bytes / 2 && (best == kept.blocks.end() || b->size < best->size))
                best = b;
        if (best != kept.blocks.end()) {
            void* p = best->p;
            kept.total -= best->size;
            kept.blocks.erase(best);
            return p;
        }
    }
    void* p = malloc(bytes);
    MP_AdviseLargePages(p, bytes);
    return p;
}

void MP_FreeLarge(void* p)
{
    if (!p)
        return;
    const size_t size = malloc_usable_size(p);
    static const size_t limit = keptLargeBlockLimit();
    if (size < MP_LARGE_BUFFER_BYTES || size > limit) {
        free(p);
        return;
    }
    std::vector<void*> dropped;
    {
        KeptLargeBlocks& kept = keptLargeBlocks();
        std::lock_guard<std::mutex> guard(kept.lock);
        kept.blocks.push_back({p, size});
        kept.total += size;
        while (kept.total > limit || kept.blocks.size() > kMaxKeptBlocks) {
            dropped.push_back(kept.blocks.front().p);
            kept.total -= kept.blocks.front().size;
            kept.blocks.erase(kept.blocks.begin());
        }
    }
    for (void* q : dropped)
        free(q);
}

void* MP_TakeWorkBlock(size_t& bytes)
{
    bytes = (bytes + 63) & ~size_t(63);
    {
        KeptLargeBlocks& kept = keptLargeBlocks();
        std::lock_guard<std::mutex> guard(kept.lock);
        size_t best = kept.workCount; // the smallest kept block that is large enough
        for (size_t i = 0; i < kept.workCount; ++i)
            if (kept.work[i].size >= bytes && (best == kept.workCount || kept.work[i].size < kept.work[best].size))
                best = i;
        if (best < kept.workCount) {
            void* p = kept.work[best].p;
            bytes = kept.work[best].size;
            kept.work[best] = kept.work[--kept.workCount];
            return p;
        }
    }
    return aligned_alloc(64, bytes);
}

void MP_GiveWorkBlock(void* p, size_t bytes)
{
    if (!p)
        return;
    void* dropped = p;
    if (bytes <= kMaxKeptWorkBytes) {
        KeptLargeBlocks& kept = keptLargeBlocks();
        std::lock_guard<std::mutex> guard(kept.lock);
        constexpr size_t places = sizeof(kept.work) / sizeof(kept.work[0]);
        if (kept.workCount < places) {
            kept.work[kept.workCount++] = {p, bytes};
            dropped = nullptr;
        } else {
            size_t smallest = 0;
            for (size_t i = 1; i < kept.workCount; ++i)
                if (kept.work[i].size < kept.work[smallest].size)
                    smallest = i;
            if (kept.work[smallest].size < bytes) {
                dropped = kept.work[smallest].p;
                kept.work[smallest] = {p, bytes};
            }
        }
    }
    free(dropped);
}

size_t MP_ReleaseKeptLargeBlocks()
{
    std::vector<KeptLargeBlocks::Block> blocks;
    {
        KeptLargeBlocks& kept = keptLargeBlocks();
        std::lock_guard<std::mutex> guard(kept.lock);
        blocks.swap(kept.blocks);
        kept.total = 0;
        blocks.insert(blocks.end(), kept.work, kept.work + kept.workCount);
        kept.workCount = 0;
    }
    size_t bytes = 0;
    for (const KeptLargeBlocks::Block& b : blocks) {
        bytes += b.size;
        free(b.p);
    }
    return bytes;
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

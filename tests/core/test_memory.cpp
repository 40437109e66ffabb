// Picture-sized buffers: plain malloc blocks, zeroed where asked, and advised to use
// large pages from the picture size on.

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether the mapping that holds address p carries the large-page advice ("hg" in
// its VmFlags); false where the system does not say.
bool advisedLargePages(const void* p)
{
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    while (std::getline(maps, line)) {
        unsigned long long lo = 0, hi = 0;
        // Mapping headers start "lo-hi "; the field lines never hold two such numbers.
        if (sscanf(line.c_str(), "%llx-%llx ", &lo, &hi) == 2) {
            inside = a >= lo && a < hi;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0)
            return line.find(" hg") != std::string::npos;
    }
    return false;
}

} // namespace

TEST(LargeBuffers, ZeroedBlocksAreZeroAndWritable)
{
    struct Case
    {
        size_t bytes;
    } cases[] = {{1}, {4096 * 3 + 5}, {MP_LARGE_BUFFER_BYTES - 1}, {MP_LARGE_BUFFER_BYTES}, {size_t(48) << 20}};
    for (const Case& c : cases) {
        auto* p = static_cast<unsigned char*>(MP_AllocLargeZeroed(c.bytes));
        ASSERT_NE(p, nullptr) << c.bytes;
        size_t nonzero = 0;
        for (size_t i = 0; i < c.bytes; i += 997)
            nonzero += p[i] != 0;
        EXPECT_EQ(nonzero + (p[c.bytes - 1] != 0), 0u) << c.bytes;
        p[0] = 1;
        p[c.bytes - 1] = 2;
        free(p);
        auto* q = static_cast<unsigned char*>(MP_AllocLarge(c.bytes));
        ASSERT_NE(q, nullptr) << c.bytes;
        q[c.bytes / 2] = 3;
        EXPECT_EQ(q[c.bytes / 2], 3);
        free(q);
    }
}

TEST(LargeBuffers, PictureSizedBlocksAskForLargePages)
{
#if defined(__linux__)
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(mode, modes);
    if (modes.find("[never]") != std::string::npos || modes.empty())
        GTEST_SKIP() << "the system has no large pages";
    const size_t picture = size_t(6000) * 4000 * 6;
    void* large = MP_AllocLarge(picture);
    void* zeroed = MP_AllocLargeZeroed(picture / 3);
    void* small = MP_AllocLarge(size_t(64) << 10);
    ASSERT_TRUE(large && zeroed && small);
    EXPECT_TRUE(advisedLargePages(static_cast<char*>(large) + picture / 2));
    EXPECT_TRUE(advisedLargePages(static_cast<char*>(zeroed) + picture / 6));
    free(large);
    free(zeroed);
    free(small);
#else
    GTEST_SKIP() << "large pages are advised on Linux only";
#endif
}

// A picture-sized block freed through MP_FreeLarge serves the next request of about its
// size, mapped already; requests it would not fit or would fit with more than half of
// it to spare get a block of their own, small blocks are freed, and the kept blocks are
// bounded and released on demand.
TEST(LargeBuffers, FreedPictureSizedBlocksServeTheNextRequestOfAboutTheirSize)
{
    MP_ReleaseKeptLargeBlocks();
    const size_t mb = size_t(1) << 20;
    auto* first = static_cast<unsigned char*>(MP_AllocLarge(48 * mb));
    ASSERT_NE(first, nullptr);
    first[0] = 7;
    MP_FreeLarge(first);
    struct Case
    {
        size_t bytes;
        bool reused;
    } cases[] = {{100 * mb, false}, {20 * mb, false}, {40 * mb, true}, {48 * mb, true}};
    for (const Case& c : cases) {
        auto* p = static_cast<unsigned char*>(MP_AllocLarge(c.bytes));
        ASSERT_NE(p, nullptr) << c.bytes;
        EXPECT_EQ(p == first, c.reused) << c.bytes;
        p[c.bytes - 1] = 1;
        // Back into the keeping; the reused block is the only one of its size there.
        MP_FreeLarge(p);
    }
    void* small = MP_AllocLarge(64 << 10);
    MP_FreeLarge(small);
    MP_FreeLarge(nullptr);
    EXPECT_GE(MP_ReleaseKeptLargeBlocks(), 48 * mb);
    EXPECT_EQ(MP_ReleaseKeptLargeBlocks(), 0u);

    // Never more than eight blocks kept.
    std::vector<void*> blocks;
    for (int i = 0; i < 10; ++i)
        blocks.push_back(MP_AllocLarge(16 * mb));
    for (void* b : blocks)
        MP_FreeLarge(b);
    const size_t kept = MP_ReleaseKeptLargeBlocks();
    EXPECT_GE(kept, 16 * mb);
    EXPECT_LE(kept, 8 * (16 * mb + 4096));
}

// A pass's working block is 64-aligned, given back for the next pass (the smallest kept
// one that is large enough), at most four are kept, blocks above 64 MB are freed, and
// the release frees the kept ones with the picture-sized blocks.
TEST(LargeBuffers, WorkingBlocksAreAlignedKeptBestFitAndReleased)
{
    MP_ReleaseKeptLargeBlocks();
    const size_t mb = size_t(1) << 20;
    size_t small = 1000, large = 3 * mb;
    void* a = MP_TakeWorkBlock(small);
    void* b = MP_TakeWorkBlock(large);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 64, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 64, 0u);
    EXPECT_EQ(small, 1024u);
    MP_GiveWorkBlock(a, small);
    MP_GiveWorkBlock(b, large);
    MP_GiveWorkBlock(nullptr, 0);

    size_t want = 512;
    void* c = MP_TakeWorkBlock(want);
    EXPECT_EQ(c, a); // the smallest that fits, with its size
    EXPECT_EQ(want, 1024u);
    size_t mid = 2 * mb;
    void* d = MP_TakeWorkBlock(mid);
    EXPECT_EQ(d, b);
    EXPECT_EQ(mid, 3 * mb);
    size_t none = 4 * mb;
    void* e = MP_TakeWorkBlock(none); // nothing kept is large enough
    EXPECT_NE(e, b);
    static_cast<char*>(e)[none - 1] = 1;
    MP_GiveWorkBlock(c, want);
    MP_GiveWorkBlock(d, mid);
    MP_GiveWorkBlock(e, none);
    size_t huge = 65 * mb;
    MP_GiveWorkBlock(MP_TakeWorkBlock(huge), huge);
    EXPECT_EQ(MP_ReleaseKeptLargeBlocks(), 1024 + 3 * mb + 4 * mb);

    // Never more than four kept; the smallest go first.
    std::vector<std::pair<void*, size_t>> blocks;
    for (size_t i = 1; i <= 6; ++i) {
        size_t n = i * mb;
        blocks.push_back({MP_TakeWorkBlock(n), n});
    }
    for (const auto& [p, n] : blocks)
        MP_GiveWorkBlock(p, n);
    EXPECT_EQ(MP_ReleaseKeptLargeBlocks(), (3 + 4 + 5 + 6) * mb);
}

namespace {

// Runs MP_RestartWithLargePageHeap in a child whose environment holds `tunables`
// (none for null), restarting into a shell that prints GLIBC_TUNABLES; returns what
// the child printed, or "kept:" when the call returned instead of restarting.
std::string restartedTunables(const char* tunables)
{
    int out[2];
    if (pipe(out) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        if (tunables)
            setenv("GLIBC_TUNABLES", tunables, 1);
        else
            unsetenv("GLIBC_TUNABLES");
        char sh[] = "sh", c[] = "-c", script[] = "printf '%s' \"$GLIBC_TUNABLES\"";
        char* const argv[] = {sh, c, script, nullptr};
        MP_RestartWithLargePageHeap("/bin/sh", argv);
        const char kept[] = "kept:";
        (void)!write(1, kept, sizeof(kept) - 1);
        _exit(0);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof(buffer))) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

} // namespace

TEST(PictureBuffers, ProcessRestartsOnceWithTheLargePageHeap)
{
    struct Case {
        const char* before;
        const char* printed;
    } const cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // Already set (also to another value, which the user chose): no restart.
        {"glibc.malloc.hugetlb=1", "kept:"},
        {"glibc.malloc.hugetlb=0", "kept:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(restartedTunables(c.before), c.printed) << (c.before ? c.before : "(unset)");
}

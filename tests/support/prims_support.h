#pragma once
// Helpers of the core primitive tests: pictures and the thread-count check.

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace prims {

inline int allCores() { return std::max(2, QThread::idealThreadCount()); }

// Heights on which every multi-threaded primitive must give the same bytes for
// one thread and all cores: 1, N - 1, N x 64 - 1, N x 64 + 1 and an odd large one.
inline std::vector<int> identityHeights()
{
    const int n = allCores();
    return {1, n - 1, n * 64 - 1, n * 64 + 1, 1201};
}

template <typename T>
std::vector<T> randomPicture(size_t count, unsigned seed, int lo = 0, int hi = 65535)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> dist(lo, hi);
    std::vector<T> v(count);
    for (auto& x : v)
        x = T(dist(gen));
    return v;
}

// Runs `run(height)` (which returns the bytes it produced) with one thread and with
// all cores on every identity height and expects the same bytes.
template <typename F>
void expectSameForThreadCounts(F run)
{
    for (int h : identityHeights()) {
        MP_UI_SetIdealThreadCount(1);
        const auto one = run(h);
        MP_UI_SetIdealThreadCount(allCores());
        const auto all = run(h);
        ASSERT_EQ(one.size(), all.size()) << "height " << h;
        EXPECT_TRUE(one == all) << "height " << h;
    }
}

// Starts the core once per test process.
class CoreTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", allCores()); }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(allCores());
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

} // namespace prims

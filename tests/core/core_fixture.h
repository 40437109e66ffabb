#pragma once
// Shared set-up of the core tests: the core started once, pictures made in the test
// and a helper that runs a multi-threaded function with a given thread count.

#include "core/MP_calc.h"

#include <QThread>
#include <cstdint>
#include <vector>

inline void startCore()
{
    static bool started = false;
    if (!started) {
        MP_UI_Init(nullptr, QThread::idealThreadCount());
        started = true;
    }
}

inline int allCores() { return QThread::idealThreadCount() > 1 ? QThread::idealThreadCount() : 4; }

// A reproducible RGB48 picture with structure and noise.
inline std::vector<uint16_t> noisyPicture(int width, int height, uint32_t seed = 12345)
{
    std::vector<uint16_t> p(size_t(width) * size_t(height) * 3);
    uint32_t s = seed;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                const int base = (x * 65535 / (width + 1) + y * 30000 / (height + 1) + c * 9000) % 60000;
                p[(size_t(y) * width + x) * 3 + c] = uint16_t(base + int(s >> 22));
            }
    return p;
}

inline std::vector<uint16_t> constantPicture(int width, int height, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> p(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

// Runs `run` with the core set to `threads` threads and restores the count.
template <typename F>
void withThreads(int threads, F run)
{
    const int before = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(threads);
    run();
    MP_UI_SetIdealThreadCount(before);
}

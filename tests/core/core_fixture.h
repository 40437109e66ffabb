#pragma once
// Shared set-up of the core tests: the core started once, pictures made in the test
// and a helper that runs a multi-threaded function with a given thread count.

#include "core/MP_calc.h"

#include <FreeImage.h>
#include <QThread>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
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

// The OldHouse2 photograph of the test set (1080 x 720) as RGB48, rows top down;
// empty when it cannot be loaded.
inline std::vector<uint16_t> oldHousePhotograph(int& width, int& height)
{
    const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg";
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), 0);
    if (!bitmap)
        return {};
    width = int(FreeImage_GetWidth(bitmap));
    height = int(FreeImage_GetHeight(bitmap));
    std::vector<uint16_t> rgb48(size_t(width) * height * 3);
    MP_own_FreeImage_frombitmap(width, height, bitmap, int(FreeImage_GetPitch(bitmap)), rgb48.data());
    FreeImage_Unload(bitmap);
    return rgb48;
}

// The three OldHouse brackets of the test set (1080 x 720) fused per pixel with
// hat weights on their own luminance (well-exposed pixels count most), as RGB48
// rows top down; empty when they cannot be loaded.
inline std::vector<uint16_t> mergedOldHouseBrackets(int& width, int& height)
{
    std::vector<std::vector<uint16_t>> frames;
    for (const char* f : {"OldHouse1.jpg", "OldHouse2.jpg", "OldHouse3.jpg"}) {
        const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/" + f;
        FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), 0);
        if (!bitmap)
            return {};
        width = int(FreeImage_GetWidth(bitmap));
        height = int(FreeImage_GetHeight(bitmap));
        frames.emplace_back(size_t(width) * height * 3);
        MP_own_FreeImage_frombitmap(width, height, bitmap, int(FreeImage_GetPitch(bitmap)), frames.back().data());
        FreeImage_Unload(bitmap);
        if (frames.back().size() != frames.front().size())
            return {};
    }
    std::vector<uint16_t> out(frames[0].size());
    for (size_t i = 0; i < out.size(); i += 3) {
        double acc[3] = {0, 0, 0}, wsum = 0;
        for (const auto& fr : frames) {
            const double l = (0.299 * fr[i] + 0.587 * fr[i + 1] + 0.114 * fr[i + 2]) / 65535.0;
            const double wt = 1e-3 + 1.0 - std::fabs(2.0 * l - 1.0);
            for (int ch = 0; ch < 3; ++ch)
                acc[ch] += wt * fr[i + ch];
            wsum += wt;
        }
        for (int ch = 0; ch < 3; ++ch)
            out[i + ch] = uint16_t(std::lround(acc[ch] / wsum));
    }
    return out;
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

// Runs the kernel `name` over `picture` twice, into destinations first filled with two
// different values, and checks what any kernel must do: it returns 0, writes every
// pixel of its destination (both runs give the same bytes), and turns a picture of one
// colour into an output of one value per channel. `dstBytes`: 2 (a map) or 6 (RGB48).
// The output of the first run.
inline std::vector<uint16_t> expectKernelWritesEveryPixel(const char* name, const std::vector<uint16_t>& picture,
                                                          int width, int height, int dstBytes, MP_Params params,
                                                          bool uniform)
{
    const size_t values = size_t(width) * size_t(height) * size_t(dstBytes / 2);
    std::vector<uint16_t> first(values, 7), second(values, 0xFFFF);
    MP_Params p1 = params, p2 = params;
    EXPECT_EQ(MP_UI_executeKernel(name, width, height, const_cast<uint16_t*>(picture.data()), first.data(), 6,
                                  dstBytes, &p1, -1, 0.0f, 1.0f),
              0)
        << name;
    EXPECT_EQ(MP_UI_executeKernel(name, width, height, const_cast<uint16_t*>(picture.data()), second.data(), 6,
                                  dstBytes, &p2, -1, 0.0f, 1.0f),
              0)
        << name;
    EXPECT_EQ(first, second) << name << ": a pixel was left unwritten";
    if (uniform) {
        const size_t channels = size_t(dstBytes / 2);
        for (size_t i = 0; i < values; ++i)
            if (first[i] != first[i % channels]) {
                ADD_FAILURE() << name << ": a picture of one colour gave different values at " << i;
                break;
            }
    }
    return first;
}

// Zero-fills a series record of w x h and links the exposures' buffers into its slots.
inline void linkFusionRecord(MP_HDRFUSION_DATA& data, int w, int h, std::vector<std::vector<uint16_t>>& images,
                             std::vector<std::vector<uint16_t>>& weights, std::vector<std::vector<int16_t>>& manual)
{
    std::memset(&data, 0, sizeof(data));
    data.width = w;
    data.height = h;
    for (size_t i = 0; i < images.size(); ++i) {
        data.image[i] = images[i].data();
        data.weightmap[i] = weights[i].data();
        data.manualweightmap[i] = manual[i].data();
    }
    data.sigmoid = 0.5f;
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

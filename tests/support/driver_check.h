#pragma once
// The contract every effect driver keeps, checked on any driver by its kernel
// name:
//  - one buffer as src and dst gives the same bytes as two buffers (and src
//    stays untouched then), on the reduced and on the full path;
//  - 1, 3 and all cores give the same bytes on heights 1, N - 1, N x 64 +- 1
//    (for N = 3 and all cores) and an odd large height, on both paths;
//  - a pixel of mask opacity 0 gets its scaled source back, whatever the layer.
//
// Use, in a core test:
//     drivercheck::Driver d{"MP_calcPixelVignette", 5, 6, fillVignette};
//     drivercheck::ExpectFrameContract(d);
// where fillVignette(MP_Params&) sets the effect's own slots to a setting that
// changes the picture (the check sets the layer and mask slots itself). Drivers
// that map their input into 0.001..1 set `mappedInput`; drivers that must run
// in place (they read dst) set `inPlaceOnly`; drivers whose masked-out pixels
// keep their source bytes as they are (no scaling) set `rawSource`; drivers
// that leave random channels alone give a `picture` they change.

#include "core/MP_calc.h"
#include "core/MP_calc_dispatch.h"
#include "core/MP_calc_maskedpixel_lanes.h"

#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace drivercheck {

struct Driver
{
    const char* kernel;
    int layerSlot;
    int maskSlot;
    void (*fill)(MP_Params&); // the effect's own slots
    bool mappedInput = false;  // the source is mapped into 0.001..1 before the tail
    bool inPlaceOnly = false;  // the driver reads its picture from dst
    int width = 37;
    bool rawSource = false;    // a pixel of mask opacity 0 keeps its source bytes
    // The test pictures, for effects that leave random channels as they are
    // (null: Picture below).
    std::vector<uint16_t> (*picture)(int width, int height, unsigned seed) = nullptr;
};

inline int AllCores() { return std::max(2, QThread::idealThreadCount()); }

// A block with the run's usual fields and everything else 0.
inline MP_Params BaseParams()
{
    MP_Params p;
    memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 1.0f;
    p.kernel_exponent = 2.0f;
    return p;
}

// Random channels over the whole range, with black and white among them.
inline std::vector<uint16_t> Picture(int width, int height, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> dist(0, 65535);
    std::vector<uint16_t> p(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = i % 23 == 0 ? 0 : (i % 29 == 0 ? 65535 : uint16_t(dist(gen)));
    return p;
}

// The test picture of a driver.
inline std::vector<uint16_t> PictureFor(const Driver& d, int width, int height, unsigned seed)
{
    return d.picture ? d.picture(width, height, seed) : Picture(width, height, seed);
}

// Layer group: blend mode and opacity in percent.
inline void SetLayer(MP_Params& p, const Driver& d, float mode, float opacity)
{
    p.p[d.layerSlot][0] = mode;
    p.p[d.layerSlot][1] = opacity;
}

// A mask of four shapes: three additive ones of different softness and one
// subtractive one cutting into the first.
inline void SetFourShapeMask(float* slot)
{
    const float shapes[4][8] = {{1, 0.35f, 0.4f, 0.5f, 0.5f, 1.0f, 0.3f, 0.4f},
                                {1, 0.2f, 0.25f, 0.8f, 0.3f, 0.8f, 0.7f, 0.6f},
                                {1, 0.3f, 0.12f, 0.2f, 0.7f, 1.0f, 0.5f, 0.9f},
                                {2, 0.12f, 0.15f, 0.5f, 0.5f, 0.7f, 0.35f, 0.45f}};
    for (int k = 0; k < 4; ++k)
        std::copy(shapes[k], shapes[k] + 8, slot + 8 * k);
}

// The settings of a path: the reduced one (normal mode at 100 %, no mask) or
// the full one (blend mode "average" at 50 % and the four-shape mask).
inline MP_Params PathParams(const Driver& d, bool full)
{
    MP_Params p = BaseParams();
    d.fill(p);
    SetLayer(p, d, full ? 4.0f : 0.0f, full ? 50.0f : 100.0f);
    if (full)
        SetFourShapeMask(p.p[d.maskSlot]);
    return p;
}

// Runs the driver of the kernel table on a copy of `params` (the driver rewrites
// its mask slot), in place or into a second buffer; returns dst.
inline std::vector<uint16_t> Run(const Driver& d, const MP_Params& params, const std::vector<uint16_t>& src,
                                 int width, int height, bool inPlace, int* status = nullptr)
{
    const MP_KernelDriver driver = MP_FindKernelDriver(d.kernel);
    EXPECT_NE(driver, nullptr) << d.kernel;
    if (!driver)
        return {};
    MP_Params p = params;
    std::vector<uint16_t> in = src;
    std::vector<uint16_t> out = inPlace ? std::vector<uint16_t>() : std::vector<uint16_t>(src.size(), 4321);
    uint16_t* dst = inPlace ? in.data() : out.data();
    const int result = driver(width, height, in.data(), dst, 6, 6, &p);
    if (status)
        *status = result;
    if (inPlace)
        return in;
    EXPECT_TRUE(in == src) << d.kernel << ": the source changed";
    return out;
}

// The driver's bytes at instruction level 0, and the same bytes at AVX2 alone
// and AVX-512 (where the processor has them), its groups stored plainly and
// streamed past the caches (each row's first pixels one by one up to dst's
// first 16 bytes); `where` names the case. Returns the plain bytes.
inline std::vector<uint16_t> ExpectWideFormsGiveThePlainBytes(const Driver& d, const MP_Params& params,
                                                              const std::vector<uint16_t>& src, int width, int height,
                                                              const std::string& where)
{
    const int before = MP_SetInstructionLimit(0);
    const auto plain = Run(d, params, src, width, height, false);
    const uint64_t streamMin = MP_streamMinBytes;
    for (bool streamed : {false, true})
        for (int level : {2, 3}) {
            MP_SetInstructionLimit(level);
            MP_streamMinBytes = streamed ? 0 : streamMin;
            const auto wide = Run(d, params, src, width, height, false);
            MP_streamMinBytes = streamMin;
            EXPECT_TRUE(plain == wide) << where << ", level " << level << (streamed ? ", streamed" : "");
        }
    MP_SetInstructionLimit(before);
    return plain;
}

// The heights of the thread-count check: 1, N - 1, N x 64 +- 1 for N = 3 and
// all cores, and an odd large one.
inline std::vector<int> Heights()
{
    std::vector<int> h{1, 1001};
    for (int n : {3, AllCores()})
        for (int v : {n - 1, n * 64 - 1, n * 64 + 1})
            if (v >= 1 && std::find(h.begin(), h.end(), v) == h.end())
                h.push_back(v);
    return h;
}

// Scaled source as the tail writes it back: (int)(65535 x v), v the channel
// scaled by the single-precision 1/65535 (and mapped into 0.001..1 for the
// drivers that map).
inline uint16_t ScaledSource(uint16_t c, bool mapped)
{
    float v = float(c) * 1.5259022e-05f;
    if (mapped)
        v = v * 0.999f + 0.001f;
    return uint16_t(int(65535.0f * v));
}

inline void ExpectInPlaceEqualsTwoBuffers(const Driver& d)
{
    if (d.inPlaceOnly)
        return;
    const int w = d.width, h = 23;
    const auto src = PictureFor(d, w, h, 7);
    for (bool full : {false, true}) {
        const MP_Params p = PathParams(d, full);
        int a = -9, b = -9;
        const auto two = Run(d, p, src, w, h, false, &a);
        const auto one = Run(d, p, src, w, h, true, &b);
        EXPECT_EQ(a, 0) << d.kernel;
        EXPECT_EQ(b, 0) << d.kernel;
        EXPECT_TRUE(one == two) << d.kernel << (full ? " full" : " reduced") << ": in place differs";
        EXPECT_FALSE(one == src) << d.kernel << (full ? " full" : " reduced") << ": the setting changes nothing";
    }
}

inline void ExpectSameBytesOnAnyThreadCount(const Driver& d)
{
    const int before = MP_UI_GetIdealThreadCount();
    for (bool full : {false, true}) {
        const MP_Params p = PathParams(d, full);
        for (int h : Heights()) {
            const auto src = PictureFor(d, d.width, h, unsigned(h));
            std::vector<uint16_t> first;
            for (int n : {1, 3, AllCores()}) {
                MP_UI_SetIdealThreadCount(n);
                const auto out = Run(d, p, src, d.width, h, d.inPlaceOnly);
                if (first.empty())
                    first = out;
                else
                    EXPECT_TRUE(out == first) << d.kernel << (full ? " full" : " reduced") << ", height " << h
                                              << ", " << n << " threads";
            }
        }
    }
    MP_UI_SetIdealThreadCount(before);
}

inline void ExpectMaskOpacityZeroWritesTheScaledSource(const Driver& d)
{
    const int w = d.width, h = 19;
    const auto src = PictureFor(d, w, h, 3);
    MP_Params p = PathParams(d, true);
    // One small additive shape far outside the picture: no pixel is covered.
    memset(p.p[d.maskSlot], 0, sizeof p.p[d.maskSlot]);
    const float outside[8] = {1, 0.05f, 0.05f, 0.5f, 0.5f, 1.0f, 3.0f, 3.0f};
    std::copy(outside, outside + 8, p.p[d.maskSlot]);
    const auto out = Run(d, p, src, w, h, d.inPlaceOnly);
    ASSERT_EQ(out.size(), src.size());
    size_t wrong = 0;
    for (size_t i = 0; i < src.size(); ++i)
        wrong += out[i] != (d.rawSource ? src[i] : ScaledSource(src[i], d.mappedInput));
    EXPECT_EQ(wrong, 0u) << d.kernel;
}

// All three parts of the contract.
inline void ExpectFrameContract(const Driver& d)
{
    SCOPED_TRACE(d.kernel);
    ASSERT_NE(MP_FindKernelDriver(d.kernel), nullptr) << d.kernel << " has no driver in the kernel table";
    ExpectInPlaceEqualsTwoBuffers(d);
    ExpectSameBytesOnAnyThreadCount(d);
    ExpectMaskOpacityZeroWritesTheScaledSource(d);
}

} // namespace drivercheck

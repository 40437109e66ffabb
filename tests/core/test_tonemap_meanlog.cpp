// The mean-log tone-mapping operator's exact bytes on an odd-sized textured picture:
// the neighbourhood walk may be reorganised for speed (rows, lanes, threads), but each
// pixel's sums keep their order, so the output stays the same to the byte. The hashes
// below were recorded from the plain one-pixel-at-a-time walk.

#include "core/MP_calc.h"
#include "prims_support.h"
#include "texture_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using prims::allCores;

// Both sizes are odd, so the picture divides evenly into neither pairs of rows nor pairs of
// columns.
constexpr int kWidth = 333;
constexpr int kHeight = 217;

// Three channels from shifted views of one texture, with bright and dark regions.
std::vector<uint16_t> texturedPicture()
{
    const Texture t(11);
    // Pixels are interleaved three channels at a time; the size_t casts keep the index arithmetic
    // out of int.
    std::vector<uint16_t> v(size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint16_t* p = &v[(size_t(y) * kWidth + x) * 3];
            const float offsets[3][2] = {{0.0f, 0.0f}, {37.0f, 11.0f}, {-19.0f, 53.0f}};
            for (int ch = 0; ch < 3; ++ch) {
                const float a = t.at(float(x) + offsets[ch][0], float(y) + offsets[ch][1]);
                // Squaring with a 1.6 gain darkens low values and saturates high ones: a = 0.5
                // gives 0.4, stored as 26214, while any a at or above about 0.79 clamps to 65535.
                const float s = MP_clamp(1.6f * a * a, 0.0f, 1.0f);
                p[ch] = uint16_t(65535.0f * s);
            }
        }
    return v;
}

uint64_t fnv1a(const std::vector<uint16_t>& v)
{
    // This is the standard 64-bit FNV-1a offset basis; the prime below is FNV's 64-bit prime.
    uint64_t h = 1469598103934665603ull;
    for (uint16_t w : v)
        for (int b = 0; b < 2; ++b) {
            h ^= uint64_t((w >> (8 * b)) & 0xFF);
            h *= 1099511628211ull;
        }
    return h;
}

struct Case
{
    const char* what;
    float radius;
    float loopstepMultiplier;
    float edgeMultiplier;
    float opacity;   // "Deckkraft" in percent; below 100 takes the full path
    int blendmode;
    int panorama;
    int adaptive;
    // Expected FNV-1a of the whole output buffer.
    uint64_t hash;
};

// The parameter block as the kernel entry hands it over.
MP_Params paramsFor(const Case& c)
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = c.loopstepMultiplier;
    p.kernel_exponent = 4.0f;
    p.tmedgeprotectexp = 1.0f;
    p.tmedgeprotectmul = c.edgeMultiplier;
    p.p[0][0] = c.radius;
    p.p[1][0] = 0.501f;
    p.p[2][0] = 0.25f;
    // This fills six pairs in row 5, running from (0, 0.3) up to (1.0, 0.9).
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * float(i);
        p.p[5][2 * i + 1] = 0.3f + 0.12f * float(i);
    }
    p.p[6][0] = float(c.blendmode);
    p.p[6][1] = c.opacity;
    // The table size is 500 times the radius times the 0.5 multiplier, truncated and at least 1:
    // radius 0.2 gives 50, and radius 0.05 gives 12.
    MP_setKernelSuperquadricTable(MP_imax(1, int(500.0f * c.radius * p.unit_kernel_multiplier)), &p);
    return p;
}

class MeanlogBytesTest : public prims::CoreTest
{
protected:
    void TearDown() override
    {
        // The modes are global, so they are reset here; this also covers an ASSERT that leaves the
        // loop early with panorama or adaptive mode still set.
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        prims::CoreTest::TearDown();
    }
};

TEST_F(MeanlogBytesTest, OutputBytesStayAsRecordedForOneAndAllThreads)
{
    const Case cases[] = {
        {"reduced, stepped", 0.2f, 10.2375f, 0.0f, 100.0f, 0, 0, 0, 0xe4841512116e5ab7ull},
        {"reduced, stepped, edge protection", 0.2f, 10.2375f, 0.5f, 100.0f, 0, 0, 0, 0xbd6d7379a7dc423cull},
        {"reduced, every neighbour", 0.05f, 100.0f, 0.0f, 100.0f, 0, 0, 0, 0x0ec7ea42e8d5266dull},
        {"reduced, radius beyond the picture", 1.0f, 30.0f, 0.25f, 100.0f, 0, 0, 0, 0xb6797a231d86c83bull},
        {"full, opacity and blend mode", 0.12f, 12.0f, 0.5f, 70.0f, 3, 0, 0, 0xb6e79ff94b898b36ull},
        {"reduced, panorama", 0.2f, 10.2375f, 0.5f, 100.0f, 0, 1, 0, 0x4896d1f68b774875ull},
        {"full, panorama", 0.1f, 17.5f, 0.0f, 55.0f, 0, 1, 0, 0x6d10feb51698cb42ull},
        {"reduced, adaptive luminance", 0.16f, 10.0f, 0.5f, 100.0f, 0, 0, 4641, 0xe1109253d0a45ed7ull},
    };
    const std::vector<uint16_t> src = texturedPicture();
    for (const Case& c : cases) {
        MP_UI_SetPanoramaMode(c.panorama);
        MP_UI_SetAdaptiveLumPerPixelMode(c.adaptive);
        // The single-threaded run and the all-cores run must both reproduce the same recorded
        // hash.
        for (int threads : {1, allCores()}) {
            MP_UI_SetIdealThreadCount(threads);
            // Each run gets a freshly built parameter block.
            MP_Params p = paramsFor(c);
            // The 0x5A5A fill means any sample the call leaves unwritten changes the hash.
            std::vector<uint16_t> dst(src.size(), 0x5A5A);
            ASSERT_EQ(MP_calcPixelTMmeanlog(kWidth, kHeight, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p),
                      0)
                << c.what;
            // Opacity below 100 must report variant 0, and full opacity variant 1.
            EXPECT_EQ(MP_TMLastPixelVariant(), c.opacity < 100.0f ? 0 : 1) << c.what;
            // On a mismatch, the actual hash is printed in hex beside the case name and thread
            // count.
            EXPECT_EQ(fnv1a(dst), c.hash) << c.what << " on " << threads << " threads: 0x" << std::hex << fnv1a(dst);
        }
    }
}

} // namespace

// The grain generators: added grain's position hash and its seed, fractal
// grain's levels and fixed seeds, analog grain's texture maps and tint, each
// against a plain reference of its noise, and the frame contract.

#include "core/MP_calc_spline.h"
#include "core/MP_calc_textures.h"
#include "core/effects/MP_calccl_grain.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using drivercheck::BaseParams;

void grainFlatCurve(float* slot, float y)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y;
    }
}

// A falling mask curve: dark pixels take more grain than bright ones.
void grainFallingCurve(float* slot)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = 1.0f - 0.12f * float(k);
    }
}

void grainFillAdd(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.1f;
    grainFallingCurve(p.p[2]);
}
void grainFillFractal(MP_Params& p)
{
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.05f; // two levels
    grainFallingCurve(p.p[3]);
}
void grainFillAnalog(MP_Params& p)
{
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.251f;
    p.p[3][0] = 0.5f;
    grainFallingCurve(p.p[4]);
    p.p[5][2] = 1.0f;
    p.p[5][3] = 0.8f;
    p.p[5][4] = 0.6f;
}

// The generators' linear congruential step and its 15 bits.
int grainLcg(uint32_t& s)
{
    s = s * 214013u + 2531011u;
    return int(s >> 16 & 0x7FFF);
}

// `count` block seeds drawn from `global` as the grains draw them: each from two
// draws, then taken `extra` further double draws on.
void grainBlockSeeds(uint32_t& global, uint32_t* seeds, int count, int extra)
{
    for (int i = 0; i < count; ++i) {
        const int a = grainLcg(global), b = grainLcg(global);
        seeds[i] = (uint32_t(a) << 16) + uint32_t(b);
        for (int z = 0; z < extra; ++z) {
            const int c = grainLcg(seeds[i]), d = grainLcg(seeds[i]);
            seeds[i] = (uint32_t(c) << 16) + uint32_t(d);
        }
    }
}

// The generator state fractal grain starts its blocks from: the fixed seed
// 305419896 advanced by 17351 draws.
uint32_t grainFractalStart()
{
    uint32_t global = 305419896u;
    for (int i = 0; i < 17351; ++i)
        grainLcg(global);
    return global;
}

// A grain texture of 64 x 64 RGB48 texels in slot `id`: a round grain in
// green, other values in red and blue.
void grainInstallTexture(int id)
{
    MP_UI_AllocTextureData(id, 64, 64, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(id));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double d = std::hypot(x - 31.5, y - 31.5) / 32.0;
            uint16_t* px = t + (size_t(y) * 64 + x) * 3;
            px[0] = uint16_t(x * 1000);
            px[1] = uint16_t(d < 1.0 ? 65535.0 * (1.0 - d * d) : 0.0);
            px[2] = uint16_t(y * 1000);
        }
}

std::vector<uint16_t> grainRun(const char* kernel, const MP_Params& p, const std::vector<uint16_t>& src, int w, int h,
                               int* status = nullptr)
{
    const drivercheck::Driver d{kernel, 0, 0, nullptr};
    return drivercheck::Run(d, p, src, w, h, false, status);
}

std::vector<uint16_t> grainFlatPicture(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

// The noisy channel with the mask curve at 1: the channel plus the noise, limited.
uint16_t grainPlus(int c, int n) { return uint16_t(std::clamp(c + n, 0, 65535)); }

// The mix as written for a curve slot: the mask index from weights of 16383,
// the 14-bit mask weight and the noisy channel mixed with the source by it.
struct GrainMixReference
{
    std::vector<float> curve = std::vector<float>(65536);
    int64_t kr, kg, kb;

    GrainMixReference(const MP_Params& p, const float* slot)
    {
        MP_cubicSplineTableFromSlot(0, 65536, curve.data(), slot);
        kr = int64_t(16383.0f * p.lumr);
        kg = int64_t(16383.0f * p.lumg);
        kb = int64_t(16383.0f * p.lumb);
    }
    uint16_t operator()(const uint16_t* s, int c, int n) const
    {
        const int64_t mw = int(16384.0f * curve[size_t((kr * s[0] + kg * s[1] + kb * s[2]) >> 14 & 0xFFFF)]);
        return uint16_t(std::clamp(int((mw * grainPlus(s[c], n) + (16384 - mw) * s[c]) >> 14), 0, 65535));
    }
};

// Analog grain's seven maps as written, summed less their neutral value.
std::vector<int> grainAnalogReference(int W, int H, const MP_Params& p, const uint16_t* texture)
{
    const float A = std::min(32767.0f, std::pow(p.p[1][0], 0.5f));
    uint32_t global = 305419896u;
    const int Z = int(A * 253.0f) + int(1000.0f * p.p[3][0]);
    uint32_t seeds[7];
    grainBlockSeeds(global, seeds, 7, Z);
    const float s = std::pow(p.p[2][0], 1.5f) * 10.0f * p.previewscalingfactor + 1.0f;
    const float a7 = A / 7.0f;
    std::vector<std::vector<uint16_t>> maps(7, std::vector<uint16_t>(size_t(W) * H, 32639));
    for (int k = 0; k < 7; ++k) {
        float l = s;
        for (int i = 0; i < k + 1; ++i)
            l = l * 0.9f + 0.1f;
        uint32_t st = seeds[k];
        for (int gy = 0; float(2 * gy - 1) * l < float(H) + l; ++gy)
            for (int gx = 0; float(2 * gx - 1) * l < float(W) + l; ++gx) {
                const float by = float(2 * gy - 1) * l, bx = float(2 * gx - 1) * l;
                const float cx = bx + float(grainLcg(st) - 16383) * l / 16384.0f;
                const float cy = by + float(grainLcg(st) - 16383) * l / 16384.0f;
                const int I = int(float(grainLcg(st) - 16383) * a7 * 1.5259022e-05f * 32639.0f);
                for (int y = int(cy - l); y <= int(cy + l); ++y)
                    for (int x = int(cx - l); x <= int(cx + l); ++x) {
                        const int tx = std::clamp(int((cx - float(x)) * (64 * 0.5f) / l + 64 * 0.5f), 0, 63);
                        const int ty = std::clamp(int((cy - float(y)) * (64 * 0.5f) / l + 64 * 0.5f), 0, 63);
                        const int texel = texture[(size_t(ty) * 64 + tx) * 3 + 1];
                        uint16_t& m = maps[size_t(k)][size_t((y % H + H) % H) * W + size_t((x % W + W) % W)];
                        m = uint16_t(m + ((I * texel) >> 14));
                    }
            }
    }
    std::vector<int> noise(size_t(W) * H, -7 * 32639);
    for (const auto& m : maps)
        for (size_t i = 0; i < noise.size(); ++i)
            noise[i] += m[i];
    return noise;
}

class GrainTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void SetUp() override { savedSeed = MP_UI_GetRandomSeed(); }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(allCores());
        MP_UI_SetRandomSeed(savedSeed);
        for (int id = 900; id <= 917; ++id)
            MP_UI_FreeTextureData(id);
    }
    int savedSeed = 0;
};

} // namespace

TEST_F(GrainTest, EveryDriverKeepsTheFrameContract)
{
    grainInstallTexture(900);
    MP_UI_SetRandomSeed(987654321);
    const drivercheck::Driver drivers[] = {{"MP_calcPixelAddGrain", 3, 4, grainFillAdd},
                                           {"MP_calcPixelFractalGrain", 4, 5, grainFillFractal},
                                           {"MP_calcPixelAnalogGrain", 6, 7, grainFillAnalog}};
    for (const drivercheck::Driver& d : drivers)
        drivercheck::ExpectFrameContract(d);
}

// --- Added grain -------------------------------------------------------------------------------

// On a picture one pixel wide the blur has no room (its radius is limited to
// width - 1 = 0) and only its fixed-point mean acts, (65536 (s >> 8)) >> 8,
// which keeps the noise's multiple of 256 below it: every channel gets the
// position hash's noise of its row so rounded. At "Körnung" 0 the amplitude
// is 1 and the hash gives -1 or 0, both.
TEST_F(GrainTest, AddedGrainIsThePositionHashOfTheSeed)
{
    const int w = 1, h = 300;
    const auto src = drivercheck::Picture(w, h, 3);
    struct Case
    {
        float grain;
        int seed;
        int amp;
    };
    const Case cases[] = {{0.5f, 12345, 1229}, {0.5f, -77, 1229}, {0.5f, 2134756169, 1229}, {0.0f, 4242, 1}};
    for (const Case& c : cases) {
        MP_UI_SetRandomSeed(c.seed);
        MP_Params p = BaseParams();
        p.p[0][0] = c.grain;
        grainFlatCurve(p.p[2], 1.0f);
        p.p[3][1] = 100.0f;
        const auto out = grainRun("MP_calcPixelAddGrain", p, src, w, h);
        ASSERT_EQ(int(1.0f + c.grain * 32766.0f * float(h) / 4000.0f), c.amp);
        size_t wrong = 0;
        int seen[2] = {0, 0};
        for (int y = 0; y < h; ++y) {
            const uint32_t s = uint32_t(7 * y + 236);
            const uint32_t t = uint32_t(667927u * uint32_t(y) + 12639234u);
            const int q = int((t * s + uint32_t(c.seed) * 2134756169u) >> 16 & 0x7FFF);
            const int n = ((q * 2 * c.amp) >> 15) - c.amp;
            ASSERT_GE(n, -c.amp);
            ASSERT_LT(n, c.amp);
            if (c.amp == 1)
                ++seen[n + 1];
            const int rounded = n >= 0 ? n / 256 * 256 : -((-n + 255) / 256) * 256;
            for (int ch = 0; ch < 3; ++ch)
                wrong += out[size_t(y) * 3 + ch] != grainPlus(src[size_t(y) * 3 + ch], rounded);
        }
        EXPECT_EQ(wrong, 0u) << c.seed;
        EXPECT_EQ(MP_UI_GetRandomSeed(), c.seed); // added grain only reads the seed
        if (c.amp == 1) {
            EXPECT_GT(seen[0], 0);
            EXPECT_GT(seen[1], 0);
        }
    }
}

// The same seed draws the same pattern on 1, 2 and 8 threads, another seed
// another pattern; after a fractal grain the seed is fixed, so added grain
// then draws one pattern whatever seed came before.
TEST_F(GrainTest, AddedGrainFollowsTheSeedAndFractalGrainFixesIt)
{
    const int w = 97, h = 131;
    const auto src = drivercheck::Picture(w, h, 9);
    MP_Params p = BaseParams();
    grainFillAdd(p);
    p.p[3][1] = 100.0f;
    MP_UI_SetRandomSeed(555);
    std::vector<uint16_t> first;
    for (int threads : {1, 2, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        const auto out = grainRun("MP_calcPixelAddGrain", p, src, w, h);
        if (first.empty())
            first = out;
        EXPECT_EQ(out, first) << threads << " threads";
    }
    MP_UI_SetRandomSeed(556);
    EXPECT_NE(grainRun("MP_calcPixelAddGrain", p, src, w, h), first);

    // The seed fractal grain leaves: 305419896 advanced by 17351 + 16 draws.
    uint32_t expected = grainFractalStart();
    for (int i = 0; i < 16; ++i)
        grainLcg(expected);
    MP_Params fractal = BaseParams();
    grainFillFractal(fractal);
    fractal.p[4][1] = 100.0f;
    std::vector<uint16_t> after;
    for (int seed : {1, 99999}) {
        MP_UI_SetRandomSeed(seed);
        grainRun("MP_calcPixelFractalGrain", fractal, src, w, h);
        EXPECT_EQ(MP_UI_GetRandomSeed(), int(expected));
        const auto out = grainRun("MP_calcPixelAddGrain", p, src, w, h);
        if (after.empty())
            after = out;
        EXPECT_EQ(out, after) << seed;
    }
}

// --- Fractal grain -----------------------------------------------------------------------------

// A side of 15 pixels or less: no level runs and the pixels keep their values.
TEST_F(GrainTest, FractalGrainLeavesSmallPicturesAlone)
{
    for (auto [w, h] : {std::pair{15, 40}, std::pair{40, 15}, std::pair{8, 8}}) {
        const auto src = drivercheck::Picture(w, h, 4);
        MP_Params p = BaseParams();
        grainFillFractal(p);
        grainFlatCurve(p.p[3], 1.0f);
        p.p[4][1] = 100.0f;
        EXPECT_EQ(grainRun("MP_calcPixelFractalGrain", p, src, w, h), src) << w << " x " << h;
    }
}

// "Iterationen" below 0.02: one level of the picture's size at the full
// amplitude, eight blocks of rows each drawn from its own seed.
TEST_F(GrainTest, FractalGrainBelowTwoHundredthsIsOneFullLevel)
{
    const int w = 37, h = 29;
    const auto src = drivercheck::Picture(w, h, 8);
    MP_Params p = BaseParams();
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.004f; // four further double draws per seed
    p.p[2][0] = 0.019f;
    grainFlatCurve(p.p[3], 1.0f);
    p.p[4][1] = 100.0f;
    uint32_t global = grainFractalStart();
    uint32_t seeds[8];
    grainBlockSeeds(global, seeds, 8, 4); // four further double draws per seed
    const int amp = std::min(32767, int(std::pow(0.3f, 0.75f) * 32766.0f + 1.0f));
    std::vector<int> noise(size_t(w) * h);
    for (int l = 0; l < 8; ++l) {
        uint32_t st = seeds[l];
        for (int y = int(l * 0.125f * h); y < std::min(h, int((l + 1) * 0.125f * h)); ++y)
            for (int x = 0; x < w; ++x) {
                const int n = ((amp * grainLcg(st)) >> 14) - amp;
                noise[size_t(y) * w + x] = std::clamp(32639 + n, 0, 65535) - 32639;
            }
    }
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        const auto out = grainRun("MP_calcPixelFractalGrain", p, src, w, h);
        size_t wrong = 0;
        for (size_t i = 0; i < noise.size(); ++i)
            for (int c = 0; c < 3; ++c)
                wrong += out[3 * i + c] != grainPlus(src[3 * i + c], noise[i]);
        EXPECT_EQ(wrong, 0u) << threads << " threads";
    }
}

// More levels add more grain of the same amplitude per level: the noise of a
// flat picture is never 0 throughout, and stays within the amplitude of one
// level times their number.
TEST_F(GrainTest, FractalGrainLevelsStayWithinTheirAmplitude)
{
    const int w = 200, h = 120;
    const auto src = grainFlatPicture(w, h, 32000, 32000, 32000);
    MP_Params p = BaseParams();
    p.p[0][0] = 0.1f;
    p.p[2][0] = 0.1f; // L = 5
    grainFlatCurve(p.p[3], 1.0f);
    p.p[4][1] = 100.0f;
    const auto out = grainRun("MP_calcPixelFractalGrain", p, src, w, h);
    const int amp0 = int(std::pow(0.1f, 0.75f) * 32766.0f + 1.0f);
    const int amp = int(float(amp0) / (std::sqrt(5.0f) + 1.0f));
    int largest = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
        EXPECT_EQ(out[i], out[i + 1]);
        EXPECT_EQ(out[i], out[i + 2]);
        largest = std::max(largest, std::abs(int(out[i]) - 32000));
    }
    EXPECT_GT(largest, amp / 4);
    EXPECT_LE(largest, 6 * amp);
}

// --- Analog grain ------------------------------------------------------------------------------

// A slot without texels (never filled, all green 0 as a missing file leaves
// it, or not of 16-bit RGB texels) returns -1 and leaves the picture and the
// seed as they were.
TEST_F(GrainTest, AnalogGrainWithoutTexelsReturnsMinusOne)
{
    const int w = 30, h = 20;
    const auto src = drivercheck::Picture(w, h, 2);
    MP_Params p = BaseParams();
    grainFillAnalog(p);
    p.p[6][1] = 100.0f;
    const auto check = [&](const char* what) {
        MP_UI_SetRandomSeed(31337);
        int status = 0;
        const auto out = grainRun("MP_calcPixelAnalogGrain", p, src, w, h, &status);
        EXPECT_EQ(status, -1) << what;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4321; })) << what;
        EXPECT_EQ(MP_UI_GetRandomSeed(), 31337) << what;
    };
    check("empty slot");
    MP_UI_AllocTextureData(900, 64, 64, 6, 0);
    memset(MP_UI_GetTexturePointer(900), 0, 64 * 64 * 6);
    check("green all 0");
    MP_UI_AllocTextureData(900, 64, 64, 3, 0);
    memset(MP_UI_GetTexturePointer(900), 200, 64 * 64 * 3);
    check("8-bit texels");
}

// "Typ" picks texture 900 + (int)(17 x type + 0.05): type 1 is 917.
TEST_F(GrainTest, AnalogGrainTypeOneUsesTheLastTexture)
{
    const int w = 30, h = 20;
    const auto src = drivercheck::Picture(w, h, 2);
    grainInstallTexture(917);
    MP_Params p = BaseParams();
    grainFillAnalog(p);
    p.p[6][1] = 100.0f;
    int status = 1;
    grainRun("MP_calcPixelAnalogGrain", p, src, w, h, &status);
    EXPECT_EQ(status, -1); // type 0: slot 900 is empty
    p.p[0][0] = 1.0f;
    const auto out = grainRun("MP_calcPixelAnalogGrain", p, src, w, h, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out, src);
    p.p[0][0] = 16.96f / 17.0f; // (int)(16.96 + 0.05) = 17
    EXPECT_EQ(grainRun("MP_calcPixelAnalogGrain", p, src, w, h, &status), out);
}

// The seven maps against their reference; the white tint adds the same noise
// to all channels and (0.5, 0.5, 0.5) is normalised to it; a coloured tint
// scales each channel's noise by its share of the largest.
TEST_F(GrainTest, AnalogGrainMapsAndTint)
{
    const int w = 45, h = 31;
    grainInstallTexture(900);
    const auto* texture = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(900));
    const auto src = grainFlatPicture(w, h, 30000, 30000, 30000);
    MP_Params p = BaseParams();
    grainFillAnalog(p);
    p.p[1][0] = 0.8f;
    p.p[2][0] = 0.4f;
    grainFlatCurve(p.p[4], 1.0f);
    p.p[6][1] = 100.0f;
    const std::vector<int> noise = grainAnalogReference(w, h, p, texture);

    for (float white : {1.0f, 0.5f}) {
        p.p[5][2] = p.p[5][3] = p.p[5][4] = white;
        const auto out = grainRun("MP_calcPixelAnalogGrain", p, src, w, h);
        size_t wrong = 0;
        for (size_t i = 0; i < noise.size(); ++i)
            for (int c = 0; c < 3; ++c)
                wrong += out[3 * i + c] != grainPlus(30000, noise[i]);
        EXPECT_EQ(wrong, 0u) << "tint " << white;
    }
    p.p[5][2] = 0.2f;
    p.p[5][3] = 0.8f;
    p.p[5][4] = 0.4f;
    const float tint[3] = {0.2f / 0.8f, 0.8f / 0.8f, 0.4f / 0.8f}; // each over the largest
    const auto out = grainRun("MP_calcPixelAnalogGrain", p, src, w, h);
    size_t wrong = 0;
    for (size_t i = 0; i < noise.size(); ++i)
        for (int c = 0; c < 3; ++c)
            wrong += out[3 * i + c] != grainPlus(30000, (int(16384.0f * tint[c]) * noise[i]) >> 14);
    EXPECT_EQ(wrong, 0u) << "coloured tint";
}

// The maps are built band by band inside the pixel tasks: against the whole
// maps as written, with a falling mask curve and a coloured tint, on pictures
// of many bands and odd widths, grains smaller than a band, larger than one
// and larger than the picture (their footprints wrap more than once), on 1, 3
// and all threads.
TEST_F(GrainTest, AnalogGrainBandsMatchTheWholeMaps)
{
    grainInstallTexture(900);
    const auto* texture = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(900));
    struct Case
    {
        int w, h;
        float size;
    };
    const Case cases[] = {{53, 101, 0.251f}, {29, 70, 0.9f}, {19, 13, 1.0f}, {61, 37, 0.05f}};
    for (const Case& c : cases) {
        const auto src = drivercheck::Picture(c.w, c.h, 17);
        MP_Params p = BaseParams();
        grainFillAnalog(p);
        p.p[1][0] = 0.7f;
        p.p[2][0] = c.size;
        p.p[6][1] = 100.0f;
        const std::vector<int> noise = grainAnalogReference(c.w, c.h, p, texture);
        const GrainMixReference mix(p, p.p[4]);
        const float tint[3] = {1.0f, 0.8f, 0.6f};
        for (int threads : {1, 3, allCores()}) {
            MP_UI_SetIdealThreadCount(threads);
            const auto out = grainRun("MP_calcPixelAnalogGrain", p, src, c.w, c.h);
            size_t wrong = 0;
            for (size_t i = 0; i < noise.size(); ++i)
                for (int ch = 0; ch < 3; ++ch)
                    wrong += out[3 * i + ch] !=
                             mix(&src[3 * i], ch, int((int64_t(int(16384.0f * tint[ch])) * noise[i]) >> 14));
            EXPECT_EQ(wrong, 0u) << c.w << " x " << c.h << ", size " << c.size << ", " << threads << " threads";
        }
    }
}

// On a large picture of odd width (rows end in pixels after their last group
// of eight), with a falling mask curve: one full-size fractal level, its eight
// blocks of draws, against its noise as written and the mix as written, on 1
// and all threads.
TEST_F(GrainTest, FractalGrainMixOnALargePicture)
{
    const int w = 1501, h = 1003;
    const auto src = drivercheck::Picture(w, h, 12);
    MP_Params p = BaseParams();
    p.p[0][0] = 0.05f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = 0.0f;
    grainFallingCurve(p.p[3]);
    p.p[4][1] = 100.0f;
    uint32_t global = grainFractalStart();
    uint32_t seeds[8];
    grainBlockSeeds(global, seeds, 8, 0);
    const int amp = std::min(32767, int(std::pow(0.05f, 0.75f) * 32766.0f + 1.0f));
    const GrainMixReference mix(p, p.p[3]);
    std::vector<uint16_t> want(src.size());
    for (int l = 0; l < 8; ++l) {
        uint32_t st = seeds[l];
        for (int y = int(l * 0.125f * h); y < std::min(h, int((l + 1) * 0.125f * h)); ++y)
            for (int x = 0; x < w; ++x) {
                const int n = std::clamp(32639 + ((amp * grainLcg(st)) >> 14) - amp, 0, 65535) - 32639;
                const size_t i = (size_t(y) * w + x) * 3;
                for (int c = 0; c < 3; ++c)
                    want[i + c] = mix(&src[i], c, n);
            }
    }
    for (int threads : {1, allCores()}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(grainRun("MP_calcPixelFractalGrain", p, src, w, h), want) << threads << " threads";
    }
}

// Every grain gives the bytes of its plain loops at every instruction level
// (noise drawn and hashed eight values at a time, the 32-bit mix lanes on
// eight and sixteen pixels), on widths with and without pixels after the last
// groups of sixteen and eight, on 1 and all threads; the fractal grain over
// several levels, whose map starts neutral only where its first level reads it.
TEST_F(GrainTest, EveryGrainGivesThePlainBytesAtEveryInstructionLevel)
{
    grainInstallTexture(900);
    struct Case
    {
        const char* kernel;
        void (*fill)(MP_Params&);
        int layerSlot;
    };
    const Case cases[] = {
        {"MP_calcPixelAddGrain", grainFillAdd, 3},
        {"MP_calcPixelFractalGrain", grainFillFractal, 4},
        {"MP_calcPixelFractalGrain", [](MP_Params& p) { grainFillFractal(p); p.p[2][0] = 0.3f; }, 4},
        {"MP_calcPixelAnalogGrain", grainFillAnalog, 6},
    };
    const std::pair<int, int> sizes[] = {{16, 17}, {61, 47}, {301, 203}};
    for (const auto& [w, h] : sizes) {
        const auto src = drivercheck::Picture(w, h, unsigned(w + 3 * h));
        for (const Case& c : cases)
            for (int seed : {4711, -90210}) {
                MP_Params p = BaseParams();
                c.fill(p);
                p.p[c.layerSlot][1] = 100.0f;
                MP_UI_SetRandomSeed(seed);
                const int before = MP_SetInstructionLimit(0);
                const auto plain = grainRun(c.kernel, p, src, w, h);
                for (int limit : {2, 3})
                    for (int threads : {1, allCores()}) {
                        MP_SetInstructionLimit(limit);
                        MP_UI_SetIdealThreadCount(threads);
                        MP_UI_SetRandomSeed(seed);
                        EXPECT_TRUE(grainRun(c.kernel, p, src, w, h) == plain)
                            << c.kernel << ", " << w << " x " << h << ", seed " << seed << ", level " << limit << ", "
                            << threads << " threads";
                    }
                MP_SetInstructionLimit(before);
                EXPECT_NE(plain, src) << c.kernel << ", " << w << " x " << h;
            }
    }
}

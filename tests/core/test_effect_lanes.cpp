// The effect frame on eight pixels at a time against its scalar form: every
// effect on the lanes gives the scalar bytes (odd widths, row tails, masks on
// and off, every blend mode the lanes take and one they leave to the scalar
// frame, in place), and the power on the lanes gives powf's bytes over every
// 16-bit input.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_maskedpixel_lanes.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Settings that reach the effects' branches: gains above 1 and an all-zero
// curve, a weak and a strong intensity, a soft and a hard gradient line, a
// darkening tinted and a brightening untinted vignette, centre light falling
// and rising (and at its identity).
void lanesGradationRising(MP_Params& p)
{
    const float y[3][6] = {{0.0f, 0.5f, 0.7f, 0.8f, 0.95f, 1.0f},
                           {0.0f, 0.1f, 0.2f, 0.45f, 0.7f, 1.0f},
                           {0.1f, 0.3f, 0.4f, 0.6f, 0.75f, 0.9f}};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 6; ++k) {
            p.p[c][2 * k] = 0.2f * float(k);
            p.p[c][2 * k + 1] = y[c][k];
        }
}
void lanesGradationZero(MP_Params& p)
{
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 6; ++k)
            p.p[c][2 * k] = 0.2f * float(k);
}
void lanesIntensityWeak(MP_Params& p)
{
    p.p[0][0] = 0.2f;
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = 0.2f * float(k);
        p.p[1][2 * k + 1] = 0.2f * float(k);
    }
}
void lanesIntensityStrong(MP_Params& p)
{
    p.p[0][0] = 0.9f;
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = 0.2f * float(k);
        p.p[1][2 * k + 1] = 1.0f;
    }
}
void lanesTiltSoft(MP_Params& p) // softness 0.3: the weight takes powf
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.3f;
    const float line[4] = {0.1f, 0.2f, 0.9f, 0.7f};
    std::copy(line, line + 4, p.p[2]);
}
void lanesTiltSquare(MP_Params& p) // softness 0.5: the squared distance itself
{
    p.p[0][0] = 0.8f;
    p.p[1][0] = 0.5f;
    const float line[4] = {0.2f, 0.9f, 0.6f, 0.1f};
    std::copy(line, line + 4, p.p[2]);
}
void lanesVignetteTinted(MP_Params& p)
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.7f;
    p.p[3][0] = 0.4f;
    p.p[3][1] = 0.6f;
    p.p[4][2] = 1.0f;
    p.p[4][3] = 0.7f;
    p.p[4][4] = 0.4f;
}
void lanesVignetteBright(MP_Params& p)
{
    p.p[0][0] = 0.85f;
    p.p[1][0] = 0.05f;
    p.p[2][0] = 0.0f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
}
void lanesCentreFalling(MP_Params& p)
{
    p.p[0][0] = 0.9f;
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.3f;
    p.p[3][0] = 0.35f;
    p.p[3][1] = 0.6f;
}
void lanesCentreRising(MP_Params& p)
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.8f;
    p.p[2][0] = 1.0f;
    p.p[3][0] = p.p[3][1] = 0.5f;
}
void lanesCentreIdentity(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = p.p[3][1] = 0.5f;
}

// The tone curves on the lanes: a luminance curve with gains above 1, the
// tonal ranges lifted above white, brightness, contrast and gamma with a
// falling mask curve, and the percentile levels.
void lanesLuminanceCurve(MP_Params& p)
{
    const float y[6] = {0.0f, 0.45f, 0.6f, 0.7f, 0.9f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        p.p[0][2 * k] = 0.2f * float(k);
        p.p[0][2 * k + 1] = y[k];
    }
}
void lanesTonalRanges(MP_Params& p)
{
    const float s[8] = {0.2f, 0.3f, 0.36f, 0.4f, 0.6f, 0.7f, 0.85f, 0.99f};
    for (int k = 0; k < 8; ++k)
        p.p[k][0] = s[k];
}
void lanesBasicTools(MP_Params& p)
{
    p.p[0][0] = 0.65f;
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.3f;
    const float y[6] = {1.0f, 0.9f, 0.7f, 0.6f, 0.4f, 0.2f};
    for (int k = 0; k < 6; ++k) {
        p.p[3][2 * k] = 0.2f * float(k);
        p.p[3][2 * k + 1] = y[k];
    }
}
// The mask curve at 1 everywhere: the full strength at every luminance.
void lanesBasicToolsFullStrength(MP_Params& p)
{
    p.p[0][0] = 0.35f;
    p.p[1][0] = 0.8f;
    p.p[2][0] = 0.6f;
    for (int k = 0; k < 6; ++k) {
        p.p[3][2 * k] = 0.2f * float(k);
        p.p[3][2 * k + 1] = 1.0f;
    }
}
void lanesPercentile(MP_Params& p)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.7f;
}

void lanesManualPoint(MP_Params& p)
{
    p.p[0][0] = 0.15f;
    p.p[1][0] = 0.7f;
}

const drivercheck::Driver kLaneDrivers[] = {
    {"MP_calcPixelGradationLagrange", 1, 2, lanesLuminanceCurve},
    {"MP_calcPixelAdjustLuminance", 8, 9, lanesTonalRanges},
    {"MP_calcPixelBasicTools", 4, 5, lanesBasicTools},
    {"MP_calcPixelBasicTools", 4, 5, lanesBasicToolsFullStrength},
    {"MP_calcPixelpercentbwpoint", 3, 4, lanesPercentile},
    {"MP_calcPixelmanualbwpoint", 2, 3, lanesManualPoint},
    {"MP_calcPixelColorGradation", 3, 4, lanesGradationRising},
    {"MP_calcPixelColorGradation", 3, 4, lanesGradationZero},
    {"MP_calcPixelColorIntensity", 2, 3, lanesIntensityWeak, true},
    {"MP_calcPixelColorIntensity", 2, 3, lanesIntensityStrong, true},
    {"MP_calcPixelTiltGamma", 3, 4, lanesTiltSoft},
    {"MP_calcPixelTiltGamma", 3, 4, lanesTiltSquare},
    {"MP_calcPixelVignette", 5, 6, lanesVignetteTinted},
    {"MP_calcPixelVignette", 5, 6, lanesVignetteBright},
    {"MP_calcPixelCenterLight", 4, 5, lanesCentreFalling},
    {"MP_calcPixelCenterLight", 4, 5, lanesCentreRising},
    {"MP_calcPixelCenterLight", 4, 5, lanesCentreIdentity},
};

class EffectLanesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void SetUp() override
    {
        if (!MP_CpuHasAvx2())
            GTEST_SKIP() << "no AVX2 on this processor: the scalar frame is the only one";
    }
    void TearDown() override { MP_SetInstructionLimit(3); }
};

// The driver's bytes with the lanes allowed (2) or not (0).
std::vector<uint16_t> lanesRun(int limit, const drivercheck::Driver& d, const MP_Params& p,
                               const std::vector<uint16_t>& src, int w, int h, bool inPlace)
{
    MP_SetInstructionLimit(limit);
    return drivercheck::Run(d, p, src, w, h, inPlace);
}

// Up to six shapes of random kind (additive or subtractive), size, edge,
// opacity and place, some of them reaching over the picture's edges.
void lanesRandomMask(float* slot, std::mt19937& random)
{
    std::uniform_real_distribution<float> unit(0.0f, 1.0f), place(-0.2f, 1.2f);
    const int shapes = 1 + int(random() % 6);
    for (int k = 0; k < shapes; ++k) {
        float* rec = slot + 8 * k;
        rec[0] = random() % 3 == 0 ? 2.0f : 1.0f;
        rec[1] = 0.05f + 0.6f * unit(random);
        rec[2] = 0.05f + 0.6f * unit(random);
        rec[3] = unit(random);
        rec[4] = unit(random);
        rec[5] = 0.3f + 0.7f * unit(random);
        rec[6] = place(random);
        rec[7] = place(random);
    }
}

TEST_F(EffectLanesTest, EveryEffectOnTheLanesGivesTheScalarBytes)
{
    // Blend modes: those with a lane form, and difference (7), which the lanes
    // leave to the scalar frame; a random one of all 43 beside them. Widths
    // below, at and just above one group of eight, one group of sixteen and
    // one of eight with no pixel left over, and a long row with a tail.
    const int modes[] = {0, 1, 2, 3, 4, 9, 12, 16, 7, -1};
    const int widths[] = {1, 5, 7, 9, 24, 37, 61, 1001};
    enum Mask { None, FourShapes, Random };
    std::mt19937 random(36);
    for (const drivercheck::Driver& d : kLaneDrivers)
        for (int w : widths) {
            const int h = w > 100 ? 3 : 11; // the long row in few rows: its tail matters, not its height
            const auto src = drivercheck::Picture(w, h, unsigned(w));
            for (int listed : modes)
                for (float opacity : {100.0f, 50.0f})
                    for (Mask mask : {None, FourShapes, Random}) {
                        const int mode = listed >= 0 ? listed : int(random() % 43);
                        MP_Params p = drivercheck::BaseParams();
                        d.fill(p);
                        drivercheck::SetLayer(p, d, float(mode), opacity);
                        if (mask == FourShapes)
                            drivercheck::SetFourShapeMask(p.p[d.maskSlot]);
                        else if (mask == Random)
                            lanesRandomMask(p.p[d.maskSlot], random);
                        const bool inPlace = w == 37 || w == 9;
                        const auto scalar = lanesRun(0, d, p, src, w, h, inPlace);
                        ASSERT_EQ(scalar.size(), src.size());
                        for (int limit : {2, 3}) { // AVX2, and AVX-512's loads and stores where present
                            const auto lanes = lanesRun(limit, d, p, src, w, h, inPlace);
                            EXPECT_TRUE(lanes == scalar) << d.kernel << " width " << w << " mode " << mode << " at "
                                                         << opacity << " %, mask " << int(mask) << ", limit "
                                                         << limit;
                        }
                    }
        }
}

// The driver's bytes written into a dst that starts `offset` values past a
// place on 16 bytes, inside a larger block whose values around dst must stay
// as they were.
std::vector<uint16_t> lanesRunAt(const drivercheck::Driver& d, const MP_Params& params,
                                 const std::vector<uint16_t>& src, int w, int h, int offset)
{
    constexpr uint16_t kGuard = 4321;
    MP_Params p = params;
    std::vector<uint16_t> in = src;
    std::vector<uint16_t> block(src.size() + 32, kGuard);
    uint16_t* aligned = block.data() + ((16 - (reinterpret_cast<uintptr_t>(block.data()) & 15)) & 15) / 2;
    uint16_t* dst = aligned + offset;
    EXPECT_EQ(MP_FindKernelDriver(d.kernel)(w, h, in.data(), dst, 6, 6, &p), 0) << d.kernel;
    EXPECT_TRUE(in == src) << d.kernel << ": the source changed";
    for (const uint16_t* g = block.data(); g < dst; ++g)
        EXPECT_EQ(*g, kGuard) << d.kernel << ": written before dst";
    for (const uint16_t* g = dst + src.size(); g < block.data() + block.size(); ++g)
        EXPECT_EQ(*g, kGuard) << d.kernel << ": written after dst";
    return std::vector<uint16_t>(dst, dst + src.size());
}

// Restores the smallest streamed picture when the test ends.
struct StreamEverything
{
    const uint64_t kept = MP_streamMinBytes;
    StreamEverything() { MP_streamMinBytes = 0; }
    ~StreamEverything() { MP_streamMinBytes = kept; }
};

TEST_F(EffectLanesTest, StreamedRowsGiveTheUnstreamedBytesWhereverDstStarts)
{
    // Every picture streamed; dst at every even place within 16 bytes, so that
    // rows start their streamed groups after 0 to 7 pixels written one by one
    // (and rows narrower than that have none). Both paths, one and all threads.
    const int widths[] = {1, 5, 9, 37, 61};
    for (const drivercheck::Driver& d : kLaneDrivers)
        for (int w : widths) {
            const int h = 13;
            const auto src = drivercheck::Picture(w, h, unsigned(w) + 7u);
            for (bool full : {false, true}) {
                MP_Params p = drivercheck::BaseParams();
                d.fill(p);
                drivercheck::SetLayer(p, d, full ? 12.0f : 0.0f, full ? 50.0f : 100.0f);
                if (full)
                    drivercheck::SetFourShapeMask(p.p[d.maskSlot]);
                const auto plain = lanesRun(0, d, p, src, w, h, false);
                ASSERT_EQ(plain.size(), src.size());
                const StreamEverything streaming;
                for (int limit : {0, 2, 3})
                    for (int threads : {1, drivercheck::AllCores()})
                        for (int offset = 0; offset < 8; ++offset) {
                            MP_SetInstructionLimit(limit);
                            MP_UI_SetIdealThreadCount(threads);
                            const auto streamed = lanesRunAt(d, p, src, w, h, offset);
                            MP_UI_SetIdealThreadCount(drivercheck::AllCores());
                            EXPECT_TRUE(streamed == plain) << d.kernel << " width " << w << (full ? " full" : " reduced")
                                                           << ", limit " << limit << ", " << threads
                                                           << " threads, dst at +" << 2 * offset << " bytes";
                        }
            }
        }
}

// Powers of the 65536 inputs c / 65535 (on the effects' single-precision
// scale) at one exponent, on the lanes: the nearest value, the neighbours
// powf may give instead and the lanes left to powf.
struct LanesPowers
{
    float nearest[8];
    float around[2][8];
    int again;
    int32_t stored[8]; // MP_PowStoreUnit8's values
    int storedAgain;   // and the lanes it leaves to powf
};

__attribute__((target("avx2"))) LanesPowers lanesPowers(const MP_PowTables& tables, int c, const float* x, float p)
{
    LanesPowers r;
    __m256 nearest, around[2];
    const __m256 raw = _mm256_add_ps(_mm256_set1_ps(float(c)), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    r.again = MP_PowBracket8(tables, raw, _mm256_loadu_ps(x), _mm256_set1_ps(p), nearest, around);
    __m256i stored;
    r.storedAgain = MP_PowStoreUnit8(tables, raw, _mm256_loadu_ps(x), _mm256_set1_ps(p), stored);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(r.stored), stored);
    _mm256_storeu_ps(r.nearest, nearest);
    for (int i = 0; i < 2; ++i)
        _mm256_storeu_ps(r.around[i], around[i]);
    return r;
}

// The AVX-512 form of the stored values: sixteen lanes from c (c a multiple
// of 16) and the lanes they leave to powf.
struct WidePowers
{
    int32_t stored[16];
    unsigned again;
};

__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) WidePowers widePowers(const MP_PowTables& tables, int c,
                                                                                 const float* x, float p)
{
    WidePowers r;
    const __m512i channel = _mm512_add_epi32(_mm512_set1_epi32(c),
                                             _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    __m512i stored;
    r.again = MP_LanesAvx512::powStoreUnit16(tables, channel, _mm512_loadu_ps(x), _mm512_set1_ps(p), stored);
    _mm512_storeu_si512(r.stored, stored);
    return r;
}

uint32_t lanesBits(float f)
{
    uint32_t b;
    memcpy(&b, &f, 4);
    return b;
}

TEST_F(EffectLanesTest, LanePowerBracketsPowfOverEveryInput)
{
    // Exponents of centre light's range (0 .. 8) with odd fractions, 1 (exact),
    // and ones outside it that leave lanes to powf (0, negative, no number).
    std::vector<float> exponents;
    for (int i = 1; i <= 160; ++i)
        exponents.push_back(float(i) * 0.0501f);
    for (float e : {1.0f, 0.5f, 2.0f, 3.0f, 1e-6f, 1.0000001f, 0.9999999f, 0.0f, -0.7f, NAN, INFINITY})
        exponents.push_back(e);
    std::vector<float> inputs(65536);
    for (int c = 0; c < 65536; ++c)
        inputs[c] = float(c) * MP_UNIT;

    const MP_PowTables* tables = MP_GetPowTables();
    ASSERT_NE(tables, nullptr);
    long notBracketed = 0, otherBytes = 0, leftToPowf = 0, bytesDiffer = 0;
    long storedOther = 0, storedLeft = 0;
    const bool wide = MP_CpuHasAvx512();
    long wideOther = 0, wideLeft = 0;
    for (float e : exponents)
        for (int c = 0; c < 65536; c += 8) {
            const LanesPowers r = lanesPowers(*tables, c, &inputs[c], e);
            if (wide && c % 16 == 0) {
                const WidePowers w = widePowers(*tables, c, &inputs[c], e);
                for (int lane = 0; lane < 16; ++lane) {
                    if (w.again >> lane & 1)
                        ++wideLeft;
                    else
                        wideOther += w.stored[lane] != MP_StoreUnit(powf(inputs[c + lane], e));
                }
            }
            for (int k = 0; k < 8; ++k) {
                // The stored values, settled in single precision or by the
                // bracket: powf's bytes wherever a lane is not left to powf.
                if (r.storedAgain >> k & 1)
                    ++storedLeft;
                else
                    storedOther += r.stored[k] != MP_StoreUnit(powf(inputs[c + k], e));
                if (r.again >> k & 1) {
                    ++leftToPowf;
                    continue;
                }
                const float want = powf(inputs[c + k], e);
                // powf's float is the nearest one or a neighbour given ...
                bool found = lanesBits(r.nearest[k]) == lanesBits(want);
                for (int i = 0; i < 2; ++i)
                    found = found || lanesBits(r.around[i][k]) == lanesBits(want);
                notBracketed += !found;
                // ... and where they all store the same bytes, those are powf's.
                const uint16_t stored = MP_StoreUnit(r.nearest[k]);
                bool same = true;
                for (int i = 0; i < 2; ++i)
                    same = same && MP_StoreUnit(r.around[i][k]) == stored;
                bytesDiffer += !same;
                otherBytes += same && stored != MP_StoreUnit(want);
            }
        }
    EXPECT_EQ(notBracketed, 0);
    EXPECT_EQ(otherBytes, 0);
    // Only the exponents outside the domain (0 with input 0, negative with
    // input 0, no number) leave lanes to powf; of the rest, fewer than one in
    // 200 need it for their bytes.
    EXPECT_EQ(leftToPowf, 2L * 65536 + 1);
    EXPECT_LT(bytesDiffer, long(exponents.size()) * 65536 / 200);
    EXPECT_EQ(storedOther, 0);
    EXPECT_LE(storedLeft, leftToPowf + bytesDiffer);
    // The sixteen lanes of AVX-512: powf's stored values, and no more lanes
    // left than the bracket leaves.
    EXPECT_EQ(wideOther, 0);
    EXPECT_LE(wideLeft, leftToPowf + bytesDiffer);
}

} // namespace

// The monochrome conversions: greyscale by six hue shares, black and white
// against a local luminance percentile, bleach bypass; their worked values,
// plain reference loops of their formulas and the frame contract.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_spline.h"
#include "core/effects/MP_calccl_monochrome.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using drivercheck::BaseParams;

constexpr float kMonoUnit = 1.5259022e-05f;

void monoFlatCurve(float* slot, float y)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y;
    }
}

void monoFillGreyscale(MP_Params& p)
{
    const float shares[6] = {0.8f, 0.3f, 0.55f, 0.2f, 0.9f, 0.4f};
    for (int k = 0; k < 6; ++k)
        p.p[k][0] = shares[k];
}
void monoFillBlackWhite(MP_Params& p)
{
    p.p[0][0] = 0.02f; // r = 10
    p.p[1][0] = 0.4f;
    monoFlatCurve(p.p[2], 0.9f);
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 5.0f; // t = 3, r = 9
    MP_setKernelSuperquadricTable(10, &p);
}
void monoFillBleach(MP_Params& p)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.3f;
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * float(k);
        p.p[2][2 * k + 1] = 1.0f - 0.15f * float(k);
    }
}

// The same with a flat mask curve (the catalogue's): the lanes read the gain table alone.
void monoFillBleachFlatMask(MP_Params& p)
{
    monoFillBleach(p);
    monoFlatCurve(p.p[2], 0.75f);
}

std::vector<uint16_t> monoRun(const char* kernel, const MP_Params& p, const std::vector<uint16_t>& src, int w, int h,
                              int* status = nullptr)
{
    const drivercheck::Driver d{kernel, 0, 0, nullptr};
    return drivercheck::Run(d, p, src, w, h, false, status);
}

// The greyscale formula as written: on the raw channels, the hue weight by
// sector, the gain by saturation, the mean with 0.3333.
float monoGreyReference(const float* shares, float R, float G, float B)
{
    float w[6];
    for (int k = 0; k < 6; ++k)
        w[k] = 2.0f * shares[k];
    const float v = std::max(std::max(R, G), B);
    float gain = 1.0f;
    if (v > 0.0f) {
        float C = v - std::min(std::min(R, G), B);
        if (C <= 0.0f)
            C = 0.001f;
        const float S = C / v;
        float h;
        if (R == v)
            h = (G - B) / C;
        else if (G == v)
            h = (B - R) / C + 2.0f;
        else
            h = (R - G) / C + 4.0f;
        float H = 60.0f * h;
        if (H < 0.0f)
            H += 360.0f;
        float weight;
        if (H < 60.0f)
            weight = (60.0f - H) * w[0] + H * w[1];
        else if (H < 120.0f)
            weight = (120.0f - H) * w[1] + (H - 60.0f) * w[2];
        else if (H < 180.0f)
            weight = (180.0f - H) * w[2] + (H - 120.0f) * w[3];
        else if (H < 240.0f)
            weight = (240.0f - H) * w[3] + (H - 180.0f) * w[4];
        else if (H < 300.0f)
            weight = (300.0f - H) * w[4] + (H - 240.0f) * w[5];
        else
            weight = (360.0f - H) * w[5] + (H - 300.0f) * w[0];
        gain = weight * S * 0.016666668f + (1.0f - S);
    }
    return gain * ((R + G + B) * 0.3333f);
}

// Black and white as written: per pixel 256 counters over the neighbourhood on
// the step grid, summed from 0 until they exceed n W (stopping at the last
// counter, threshold 1 then), black or white against that level.
std::vector<uint16_t> monoBlackWhiteReference(const std::vector<uint16_t>& src, int w, int h, const MP_Params& p,
                                              int r, int t, bool panorama)
{
    std::vector<float> curve(65536);
    MP_cubicSplineTableFromSlot(0, 65536, curve.data(), p.p[2]);
    const int kr = int(16384.0f * p.lumr), kg = int(16384.0f * p.lumg), kb = int(16384.0f * p.lumb);
    std::vector<int> plane(size_t(w) * h);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = (((kr * src[3 * i] + kg * src[3 * i + 1] + kb * src[3 * i + 2]) >> 14) & 0xFFFF) >> 8;
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int count[256] = {};
            int n = 0;
            int dy = panorama ? std::max(-r, -y) : -r;
            while (!panorama && y + dy < 0)
                dy += t;
            for (; dy <= std::min(r, h - 1 - y); dy += t) {
                const int hw = p.lx[500 + dy];
                int dx = -hw;
                while (!panorama && x + dx < 0)
                    dx += t;
                for (; dx <= (panorama ? hw : std::min(hw, w - 1 - x)); dx += t) {
                    const int col = panorama ? ((x + dx) % w + w) % w : x + dx;
                    ++count[plane[size_t(y + dy) * w + col]];
                    ++n;
                }
            }
            const int c = int(float(n) * p.p[1][0]);
            float A = 1.0f;
            if (c < 0) {
                A = 0.0f;
            } else {
                int sum = 0;
                for (int k = 0; k < 256; ++k) {
                    sum += count[k];
                    if (sum > c) {
                        A = float(k + 1) * 0.00390625f;
                        break;
                    }
                }
            }
            const uint16_t* s = &src[(size_t(y) * w + x) * 3];
            const float v[3] = {s[0] * kMonoUnit, s[1] * kMonoUnit, s[2] * kMonoUnit};
            const float L = p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2];
            const float E = curve[size_t(int(65535.0f * L))];
            const float b = L >= A ? 1.0f : 0.0f;
            for (int ch = 0; ch < 3; ++ch)
                out[(size_t(y) * w + x) * 3 + ch] = uint16_t(int(65535.0f * (v[ch] * (1.0f - E) + b * E)));
        }
    return out;
}

class MonochromeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(allCores());
        MP_UI_SetPanoramaMode(0);
    }
};

} // namespace

TEST_F(MonochromeTest, EveryDriverKeepsTheFrameContract)
{
    const drivercheck::Driver drivers[] = {{"MP_calcPixelGreyscale", 6, 7, monoFillGreyscale},
                                           {"MP_calcPixelBlackWhite", 3, 4, monoFillBlackWhite},
                                           {"MP_calcPixelBleachBypass", 3, 4, monoFillBleach}};
    for (const drivercheck::Driver& d : drivers)
        drivercheck::ExpectFrameContract(d);
}

// --- Greyscale ---------------------------------------------------------------------------------

// At the default shares white gives 65528, pure red 21842 and black 0, on both
// paths (the full one with a mask that covers everything).
TEST_F(MonochromeTest, GreyscaleWorkedValuesAtTheDefaultShares)
{
    const std::vector<uint16_t> src = {65535, 65535, 65535, 65535, 0, 0, 0, 0, 0};
    for (bool full : {false, true}) {
        MP_Params p = BaseParams();
        for (int k = 0; k < 6; ++k)
            p.p[k][0] = 0.5f;
        p.p[6][1] = 100.0f;
        if (full) {
            const float shape[8] = {2, 0.05f, 0.05f, 0.5f, 0.5f, 1.0f, 3.0f, 3.0f};
            std::copy(shape, shape + 8, p.p[7]);
        }
        const auto out = monoRun("MP_calcPixelGreyscale", p, src, 3, 1);
        EXPECT_EQ(out, std::vector<uint16_t>({65528, 65528, 65528, 21842, 21842, 21842, 0, 0, 0})) << full;
    }
}

// Every hue sector, grey and saturated pixels, with six different shares: the
// reduced path writes the grey limited to 16 bits, the full path the grey
// scaled to 0..1 (limited) and back.
TEST_F(MonochromeTest, GreyscaleFollowsTheHueSharesOnEveryPixel)
{
    const int w = 61, h = 37;
    const auto src = drivercheck::Picture(w, h, 11);
    const float shares[6] = {0.8f, 0.3f, 0.55f, 0.2f, 0.9f, 0.4f};
    for (bool full : {false, true}) {
        MP_Params p = BaseParams();
        monoFillGreyscale(p);
        p.p[6][1] = full ? 99.999f : 100.0f; // just below 100 % runs the full task
        const auto out = monoRun("MP_calcPixelGreyscale", p, src, w, h);
        size_t wrong = 0;
        for (size_t i = 0; i < size_t(w) * h; ++i) {
            const float g = monoGreyReference(shares, src[3 * i], src[3 * i + 1], src[3 * i + 2]);
            int want;
            if (!full) {
                want = g <= 0.0f ? 0 : (g >= 65535.0f ? 65535 : int(g));
            } else {
                const float e = std::clamp(g * kMonoUnit, 0.0f, 1.0f);
                const float s[3] = {src[3 * i] * kMonoUnit, src[3 * i + 1] * kMonoUnit, src[3 * i + 2] * kMonoUnit};
                // Opacity just below 1: e mixed with the source, each channel on its own.
                const float opacity = 99.999f * 0.01f;
                for (int c = 0; c < 3; ++c) {
                    const float o = std::clamp(e * opacity + s[c] * (1.0f - opacity), 0.0f, 1.0f);
                    wrong += std::abs(int(out[3 * i + c]) - int(65535.0f * o)) > 0;
                }
                continue;
            }
            for (int c = 0; c < 3; ++c)
                wrong += out[3 * i + c] != want;
        }
        EXPECT_EQ(wrong, 0u) << (full ? "full" : "reduced");
    }
}

// --- Black and white ---------------------------------------------------------------------------

TEST_F(MonochromeTest, BlackWhiteRadiusAndStepFromTheSliders)
{
    struct Case
    {
        float radius, multiplier;
        int loopstep, r, t;
    };
    const Case cases[] = {
        {0.5f, 17.5f, 1, 240, 15}, // the catalogue's default: 250 on a grid of 15
        {0.02f, 5.0f, 1, 9, 3},    // 10 on a grid of 3
        {0.0005f, 1.0f, 1, 1, 1},  // a tiny radius rounds to 0: r = 1
        {0.001f, 1.0f, 0, 1, 1},   // r = 0 with a loop step of 0: the step stays 1
        {2.0f, 1.0f, 0, 500, 500}, // beyond the kernel table: 500
    };
    for (const Case& c : cases) {
        MP_Params p = BaseParams();
        p.p[0][0] = c.radius;
        p.loopstep = c.loopstep;
        p.cpu_loopstep_mulitplier = c.multiplier;
        const MP_BlackWhiteReach reach = MP_BlackWhiteReach::decode(p);
        EXPECT_EQ(reach.radius, c.r) << c.radius;
        EXPECT_EQ(reach.step, c.t) << c.radius;
    }
}

// The sliding neighbourhood against the per-pixel scan, on both paths'
// reduced form: white shares 0 (only the darkest occupied level turns black),
// 0.5, 0.85 and 1 (the scan stops at the last counter: threshold 1), grids of
// step 1 and 3, the tiny radius (r = 1 on a grid of 4: one row above), and in
// panorama mode with a kernel wider than the picture; on wider pictures of odd
// widths, grids of step 3 and 5 whose rows have long insides (counted sixteen
// pixels at a time, with a tail), and a step of 16 on a tiny radius.
TEST_F(MonochromeTest, BlackWhiteMatchesThePercentileScan)
{
    struct Case
    {
        float white;
        int radius, multiplier, shape;
        bool panorama;
        int width;
    };
    const Case cases[] = {
        {0.0f, 9, 5, 10, false, 41},   {0.5f, 9, 5, 10, false, 41}, {0.85f, 6, 1000, 6, false, 41},
        {1.0f, 9, 5, 10, false, 41},   {0.5f, 1, 1000, 3, false, 41}, {0.5f, 12, 4, 25, true, 17},
        {0.3f, 20, 10, 20, true, 23},  {0.5f, 20, 5, 20, false, 97}, {0.7f, 24, 10, 6, false, 103},
        {0.0f, 15, 1, 10, false, 71},
    };
    const int h = 29;
    for (const Case& c : cases) {
        const auto src = drivercheck::Picture(c.width, h, 5);
        MP_Params p = BaseParams();
        p.p[0][0] = float(c.radius) / 500.0f + 1e-6f;
        p.p[1][0] = c.white;
        for (int k = 0; k < 6; ++k) {
            p.p[2][2 * k] = 0.2f * float(k);
            p.p[2][2 * k + 1] = 0.6f + 0.08f * float(k);
        }
        p.p[3][1] = 100.0f;
        p.loopstep = c.radius == 1 ? 3 : 1;
        p.cpu_loopstep_mulitplier = float(c.multiplier);
        MP_setKernelSuperquadricTable(c.shape, &p);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const MP_BlackWhiteReach reach = MP_BlackWhiteReach::decode(p);
        const auto want = monoBlackWhiteReference(src, c.width, h, p, reach.radius, reach.step, c.panorama);
        // The pixel pass on the lanes and in plain loops (instruction level 0).
        for (int limit : {0, 3})
            for (int threads : {1, allCores()}) {
                MP_UI_SetIdealThreadCount(threads);
                const int before = MP_SetInstructionLimit(limit);
                EXPECT_EQ(monoRun("MP_calcPixelBlackWhite", p, src, c.width, h), want)
                    << "white " << c.white << ", r " << reach.radius << ", t " << reach.step << ", panorama "
                    << c.panorama << ", " << threads << " threads, level " << limit;
                MP_SetInstructionLimit(before);
            }
    }
}

// White share 0 on a picture of two flat halves (dark left, bright right):
// a pixel turns black when it lies in the darkest level its neighbourhood
// holds, so only the bright pixels that see the dark half stay white; white
// share 1 turns everything below 1 black.
TEST_F(MonochromeTest, BlackWhiteAtTheEndsOfTheWhiteShare)
{
    const int w = 20, h = 5;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = x < 10 ? 10000 : 50000;
    MP_Params p = BaseParams();
    p.p[0][0] = 3.0f / 500.0f + 1e-6f;
    monoFlatCurve(p.p[2], 1.0f);
    p.p[3][1] = 100.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 1000.0f;
    MP_setKernelSuperquadricTable(3, &p);
    auto out = monoRun("MP_calcPixelBlackWhite", p, src, w, h);
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(out[size_t(2 * w + x) * 3], x >= 10 && x <= 12 ? 65535 : 0) << x; // half-width 3 in row 2
    p.p[1][0] = 1.0f;
    out = monoRun("MP_calcPixelBlackWhite", p, src, w, h);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 0; }));
}

// --- Bleach bypass -----------------------------------------------------------------------------

// With the mask curve at 1: decolouring 0 keeps the curved colours (each
// channel times the gain curve / luminance, limited), decolouring 1 gives all
// three channels their luminance.
TEST_F(MonochromeTest, BleachBypassBetweenCurvedColoursAndTheirLuminance)
{
    const int w = 53, h = 11;
    const auto src = drivercheck::Picture(w, h, 23);
    const float S = 0.4f;
    const float a = std::pow(0.2f, 1.0f + S), b = std::pow(0.4f, 1.0f + S);
    std::vector<float> gain(65536);
    MP_cubicSplineTable(0, 65536, gain.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, a, b, 1.0f - b, 1.0f - a,
                        1.0f);
    for (int i = 0; i < 65536; ++i)
        gain[size_t(i)] /= float(std::max(i, 1)) * kMonoUnit;
    for (float decolour : {0.0f, 1.0f}) {
        MP_Params p = BaseParams();
        p.p[0][0] = S;
        p.p[1][0] = decolour;
        monoFlatCurve(p.p[2], 1.0f);
        p.p[3][1] = 100.0f;
        const auto out = monoRun("MP_calcPixelBleachBypass", p, src, w, h);
        size_t wrong = 0;
        for (size_t i = 0; i < size_t(w) * h; ++i) {
            const uint16_t* c = &src[3 * i];
            const float L = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            const float g = gain[size_t(std::clamp(int(L), 0, 65535))];
            float curved[3];
            for (int k = 0; k < 3; ++k)
                curved[k] = std::min(float(c[k]) * g, 65535.0f);
            const float Y = p.lumr * curved[0] + p.lumg * curved[1] + p.lumb * curved[2];
            for (int k = 0; k < 3; ++k) {
                const float want = decolour == 0.0f ? curved[k] : Y;
                wrong += std::abs(float(out[3 * i + size_t(k)]) - want) > 1.0f;
            }
        }
        EXPECT_EQ(wrong, 0u) << "decolouring " << decolour;
    }
}

// Bleach bypass darkens the darker half and lightens the brighter one (the
// S curve), and the mask curve at 0 leaves the picture as it is.
TEST_F(MonochromeTest, BleachBypassCurveAndMask)
{
    const std::vector<uint16_t> src = {13000, 13000, 13000, 52000, 52000, 52000};
    MP_Params p = BaseParams();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;
    monoFlatCurve(p.p[2], 1.0f);
    p.p[3][1] = 100.0f;
    auto out = monoRun("MP_calcPixelBleachBypass", p, src, 2, 1);
    EXPECT_LT(out[0], 13000);
    EXPECT_GT(out[3], 52000);
    monoFlatCurve(p.p[2], 0.0f);
    out = monoRun("MP_calcPixelBleachBypass", p, src, 2, 1);
    EXPECT_EQ(out, src);
}

// --- Large pictures ------------------------------------------------------------------------------

// A large picture of odd width (each row ends in pixels after its last group
// of eight) gives, into a second buffer and in place, on 1 and all threads,
// the bytes of the same pixels run as strips of a few rows on their own.
TEST_F(MonochromeTest, LargePicturesGiveTheBytesOfSmallOnes)
{
    const int w = 1501, h = 1003, strip = 59;
    const auto src = drivercheck::Picture(w, h, 31);
    struct Case
    {
        const char* kernel;
        void (*fill)(MP_Params&);
        int layerSlot;
    };
    const Case cases[] = {{"MP_calcPixelGreyscale", monoFillGreyscale, 6},
                          {"MP_calcPixelBleachBypass", monoFillBleach, 3},
                          {"MP_calcPixelBleachBypass", monoFillBleachFlatMask, 3}};
    for (const Case& c : cases) {
        MP_Params p = BaseParams();
        c.fill(p);
        p.p[c.layerSlot][1] = 100.0f;
        std::vector<uint16_t> want;
        for (int y = 0; y < h; y += strip) {
            const int rows = std::min(strip, h - y);
            const std::vector<uint16_t> part(src.begin() + ptrdiff_t(y) * w * 3, src.begin() + ptrdiff_t(y + rows) * w * 3);
            const auto out = monoRun(c.kernel, p, part, w, rows);
            want.insert(want.end(), out.begin(), out.end());
        }
        const drivercheck::Driver d{c.kernel, 0, 0, nullptr};
        for (int threads : {1, allCores()}) {
            MP_UI_SetIdealThreadCount(threads);
            for (bool inPlace : {false, true})
                EXPECT_EQ(drivercheck::Run(d, p, src, w, h, inPlace), want)
                    << c.kernel << ", " << threads << " threads" << (inPlace ? ", in place" : "");
        }
    }
}

// --- Instruction levels --------------------------------------------------------------------------

namespace {

// A picture with the pixels where the greyscale rule branches: black, grey,
// two channels equal at the top, and the primaries and secondaries (hue exactly
// on the sector edges) among the random ones.
std::vector<uint16_t> monoEdgePicture(int w, int h, unsigned seed)
{
    auto src = drivercheck::Picture(w, h, seed);
    const uint16_t edges[][3] = {{0, 0, 0},         {777, 777, 777},   {65535, 65535, 65535}, {65535, 0, 0},
                                 {40000, 40000, 0}, {0, 50000, 0},     {0, 30000, 30000},     {0, 0, 65535},
                                 {9000, 0, 9000},   {30000, 30000, 5}, {1, 0, 0},             {65535, 65534, 65535}};
    for (size_t i = 0; i < size_t(w) * h; i += 3)
        std::copy(edges[i / 3 % std::size(edges)], edges[i / 3 % std::size(edges)] + 3, src.begin() + 3 * i);
    return src;
}

// The driver into a buffer placed `offset` pixels past 64 bytes (a streamed row
// starts its groups after the pixels before its first 16 or 64 bytes).
std::vector<uint16_t> monoRunAt(const char* kernel, const MP_Params& params, const std::vector<uint16_t>& src, int w,
                                int h, int offset)
{
    MP_Params p = params;
    std::vector<uint16_t> in = src, block(src.size() + 128, 4321);
    uint16_t* aligned = block.data() + ((64 - (reinterpret_cast<uintptr_t>(block.data()) & 63)) & 63) / 2;
    EXPECT_EQ(MP_FindKernelDriver(kernel)(w, h, in.data(), aligned + offset, 6, 6, &p), 0) << kernel;
    return std::vector<uint16_t>(aligned + offset, aligned + offset + src.size());
}

} // namespace

// The reduced rows of greyscale and bleach bypass on AVX2 (eight lanes) and
// AVX-512 (thirty-two or sixteen, then eight, then one by one) give the bytes
// of the plain loops, on widths around the groups, into a second buffer at
// places within 16 and 64 bytes (streamed and not), in place, on 1 and all
// threads.
TEST_F(MonochromeTest, ReducedRowsGiveThePlainBytesOnEveryInstructionLevel)
{
    struct Case
    {
        const char* kernel;
        void (*fill)(MP_Params&);
        int layerSlot;
    };
    const Case cases[] = {{"MP_calcPixelGreyscale", monoFillGreyscale, 6},
                          {"MP_calcPixelBleachBypass", monoFillBleach, 3},
                          {"MP_calcPixelBleachBypass", monoFillBleachFlatMask, 3}};
    const uint64_t streamMin = MP_streamMinBytes;
    for (const Case& c : cases)
        for (int w : {5, 15, 16, 24, 31, 41, 63, 64, 87, 125}) {
            const int h = 7;
            const auto src = monoEdgePicture(w, h, unsigned(w));
            MP_Params p = BaseParams();
            c.fill(p);
            p.p[c.layerSlot][1] = 100.0f;
            const int before = MP_SetInstructionLimit(0);
            const auto plain = monoRun(c.kernel, p, src, w, h);
            EXPECT_NE(plain, src) << c.kernel;
            for (int level : {1, 2, 3})
                for (int threads : {1, allCores()}) {
                    MP_SetInstructionLimit(level);
                    MP_UI_SetIdealThreadCount(threads);
                    const std::string where = std::string(c.kernel) + " width " + std::to_string(w) + ", level " +
                                              std::to_string(level) + ", " + std::to_string(threads) + " threads";
                    EXPECT_EQ(drivercheck::Run({c.kernel, 0, 0, nullptr}, p, src, w, h, true), plain) << where;
                    for (bool streamed : {false, true})
                        for (int offset : {0, 1, 5, 7, 13, 22, 31}) {
                            MP_streamMinBytes = streamed ? 0 : streamMin;
                            EXPECT_EQ(monoRunAt(c.kernel, p, src, w, h, offset), plain)
                                << where << ", dst at +" << offset << (streamed ? ", streamed" : "");
                            MP_streamMinBytes = streamMin;
                        }
                }
            MP_SetInstructionLimit(before);
        }
}

// Erosion, dilation, the Doppler detail effect and the error-diffusion dither:
// the frame contract, plain reference loops over small pictures (panorama on
// and off), the worked values of their settings and the dither on the merged
// real photograph.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_spline.h"
#include "core/effects/MP_calccl_morphology.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace morphtest {

constexpr float kUnit = 1.5259022e-05f;

struct Pic
{
    int w = 0, h = 0;
    std::vector<uint16_t> px;
    const uint16_t* at(int x, int y) const { return &px[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
    uint16_t* at(int x, int y) { return &px[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
};

// A curve slot of six points at height y.
void flatCurve(float* slot, float y)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y;
    }
}

// A rising curve, so that the mix differs by luminance.
void risingCurve(float* slot)
{
    const float y[6] = {0.2f, 0.5f, 0.7f, 0.9f, 1.0f, 0.8f};
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y[k];
    }
}

MP_Params params(float s0, float s1)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = s0;
    p.p[1][0] = s1;
    flatCurve(p.p[2], 1.0f);
    p.p[3][1] = 100.0f;
    return p;
}

// The curve's 65536 entries as the spline of the core makes them.
std::vector<float> curveTable(const float* slot)
{
    std::vector<float> t(65536);
    MP_cubicSplineTableFromSlot(0, 65536, t.data(), slot);
    return t;
}

// 14-bit integer luminance of a pixel.
int planeValue(const uint16_t* c)
{
    const int r = int(0.299f * 16384.0f), g = int(0.587f * 16384.0f), b = int(0.114f * 16384.0f);
    return std::min(65535, (c[0] * r + c[1] * g + c[2] * b) >> 14);
}

// --- Plain reference loops ------------------------------------------------------------------

// One erosion or dilation pass.
Pic morphPass(const Pic& in, float s1, bool dilate, bool panorama, const std::vector<float>& curve)
{
    const float f = 0.98f * s1 + 0.5f;
    Pic out = in;
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            const uint16_t* c = in.at(x, y);
            const int P = int(0.299f * float(c[0]) + 0.587f * float(c[1]) + 0.114f * float(c[2]));
            float S = 0, Sr = 0, Sg = 0, Sb = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = y + dy;
                    int xx = x + dx;
                    if (yy < 0 || yy >= in.h)
                        continue;
                    if (xx < 0 || xx >= in.w) {
                        if (!panorama)
                            continue;
                        xx = (xx + in.w) % in.w;
                    }
                    const uint16_t* n = in.at(xx, yy);
                    const int L = planeValue(n);
                    if (dilate ? L > P : L < P) {
                        const float w = expf(-float(dx * dx + dy * dy) * f) * kUnit;
                        S += w;
                        Sr += w * float(n[0]);
                        Sg += w * float(n[1]);
                        Sb += w * float(n[2]);
                    }
                }
            if (S > 0) {
                const float Q = curve[size_t(P)];
                const float sums[3] = {Sr, Sg, Sb};
                for (int ch = 0; ch < 3; ++ch)
                    out.at(x, y)[ch] = uint16_t(int(float(c[ch]) * (1.0f - Q) + sums[ch] * (Q / S)));
            }
        }
    return out;
}

Pic morphPasses(Pic pic, int passes, float s1, bool dilate, bool panorama, const std::vector<float>& curve)
{
    for (int k = 0; k < passes; ++k)
        pic = morphPass(pic, s1, dilate, panorama, curve);
    return pic;
}

// The Doppler effect of radius r.
Pic dopplerRef(const Pic& in, int r, float s1, bool panorama, const std::vector<float>& curve)
{
    const float sigma = float(r) * (0.5f * s1 + 0.5f), v = powf(s1, 0.75f);
    Pic out = in;
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            const uint16_t* c = in.at(x, y);
            const float cs[3] = {c[0] * kUnit, c[1] * kUnit, c[2] * kUnit};
            const int J = int(65535.0f * (0.299f * cs[0] + 0.587f * cs[1] + 0.114f * cs[2]));
            float S = 0, Sc[3] = {0, 0, 0};
            for (int dy = -r; dy <= r; ++dy) {
                if (y + dy < 0 || y + dy >= in.h)
                    continue;
                for (int dx = -r; dx <= r; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= in.w) {
                        if (!panorama)
                            continue;
                        xx = ((xx % in.w) + in.w) % in.w;
                    }
                    const uint16_t* n = in.at(xx, y + dy);
                    const int P = planeValue(n);
                    if (P == J)
                        continue;
                    const float T = (expf(-float(dx * dx + dy * dy) / (sigma * sigma)) * v + (1.0f - v)) * kUnit;
                    const float q = float(std::abs(P - J)) * T;
                    S += q;
                    for (int ch = 0; ch < 3; ++ch)
                        Sc[ch] += float(n[ch]) * q;
                }
            }
            const float N = curve[size_t(J)];
            for (int ch = 0; ch < 3; ++ch) {
                const float m = S > 0 ? Sc[ch] * (kUnit / S) : cs[ch];
                const float e = cs[ch] * (1.0f - N) + m * N;
                out.at(x, y)[ch] = uint16_t(int(65535.0f * e));
            }
        }
    return out;
}

Pic randomPic(int w, int h, unsigned seed) { return {w, h, drivercheck::Picture(w, h, seed)}; }

Pic run(const char* kernel, const MP_Params& p, const Pic& pic, int* status = nullptr)
{
    const drivercheck::Driver d{kernel, 3, 4, nullptr};
    return {pic.w, pic.h, drivercheck::Run(d, p, pic.px, pic.w, pic.h, false, status)};
}

// How many channel values differ.
size_t differing(const Pic& a, const Pic& b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.px.size(); ++i)
        n += a.px[i] != b.px[i];
    return n;
}

class MorphologyTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIdealThreadCount(allCores());
    }
};

void fillMorphology(MP_Params& p)
{
    p.p[0][0] = 0.112f;
    p.p[1][0] = 0.75f;
    risingCurve(p.p[2]);
}
void fillDoppler(MP_Params& p)
{
    p.p[0][0] = 0.223f;
    p.p[1][0] = 0.3f;
    risingCurve(p.p[2]);
}
void fillDither(MP_Params& p) { p.p[0][0] = 0.5f; }

// The driver's bytes at instruction level 0 on one thread (which must change the
// picture) against those at each of `limits` on one thread and on all cores, apart
// and in place; `label` names the case in a failure.
void expectWideFormsGiveThePlainBytes(const drivercheck::Driver& d, const MP_Params& p,
                                      const std::vector<uint16_t>& src, int w, int h, std::initializer_list<int> limits,
                                      const std::string& label)
{
    MP_SetInstructionLimit(0);
    MP_UI_SetIdealThreadCount(1);
    const std::vector<uint16_t> plain = drivercheck::Run(d, p, src, w, h, false);
    ASSERT_NE(plain, src) << label;
    for (int limit : limits)
        for (int threads : {1, allCores()})
            for (bool inPlace : {false, true}) {
                MP_SetInstructionLimit(limit);
                MP_UI_SetIdealThreadCount(threads);
                EXPECT_EQ(drivercheck::Run(d, p, src, w, h, inPlace), plain)
                    << label << ", " << w << " x " << h << ", limit " << limit << ", " << threads
                    << " threads, in place " << inPlace;
            }
}

} // namespace morphtest

using namespace morphtest;

TEST_F(MorphologyTest, EveryDriverKeepsTheFrameContract)
{
    const drivercheck::Driver drivers[] = {
        {"MP_calcPixelErode", 3, 4, fillMorphology},
        {"MP_calcPixelDilate", 3, 4, fillMorphology},
        {"MP_calcPixelDoppler", 3, 4, fillDoppler},
        {"MP_calcPixelDitherFS", 1, 2, fillDither},
    };
    for (const drivercheck::Driver& d : drivers)
        drivercheck::ExpectFrameContract(d);
}

// --- Erosion and dilation -----------------------------------------------------------------

// The passes of the quality slider, each run against the reference loop, with
// the columns clipped and wrapped; at normal mode, 100 % and no mask dst gets
// the last pass itself (no scaling on the way).
TEST_F(MorphologyTest, ErosionAndDilationFollowTheReferencePasses)
{
    struct Case
    {
        float s0, s1;
        int passes;
    } const cases[] = {{0.0f, 0.75f, 1}, {0.112f, 0.75f, 2}, {0.4f, 0.2f, 4}, {1.0f, 1.0f, 10}};
    for (int width : {29, 2}) {
        const Pic src = randomPic(width, 17, unsigned(width));
        for (const Case& c : cases)
            for (bool dilate : {false, true})
                for (int pano : {0, 1}) {
                    MP_UI_SetPanoramaMode(pano);
                    MP_Params p = params(c.s0, c.s1);
                    risingCurve(p.p[2]);
                    const Pic expected = morphPasses(src, c.passes, c.s1, dilate, pano != 0, curveTable(p.p[2]));
                    int status = -9;
                    const Pic out = run(dilate ? "MP_calcPixelDilate" : "MP_calcPixelErode", p, src, &status);
                    EXPECT_EQ(status, 0);
                    EXPECT_EQ(differing(out, expected), 0u)
                        << (dilate ? "dilation" : "erosion") << ", " << c.passes << " passes, width " << width
                        << ", panorama " << pano;
                    // One pass fewer is a different picture: the count is the slider's.
                    EXPECT_NE(differing(out, morphPasses(src, c.passes - 1, c.s1, dilate, pano != 0,
                                                         curveTable(p.p[2]))),
                              0u);
                }
    }
}

// Through the layer pass (a mask that covers every pixel fully), the result is
// the last pass scaled to 0..1 and back.
TEST_F(MorphologyTest, LayerPassLaysTheLastPassOverTheSource)
{
    const Pic src = randomPic(23, 15, 5);
    MP_Params p = params(0.112f, 0.75f);
    const float everywhere[8] = {2, 0.05f, 0.05f, 0.5f, 0.5f, 1.0f, 3.0f, 3.0f}; // subtractive, far away
    std::copy(everywhere, everywhere + 8, p.p[4]);
    for (bool dilate : {false, true}) {
        Pic expected = morphPasses(src, 2, 0.75f, dilate, false, curveTable(p.p[2]));
        for (auto& v : expected.px)
            v = drivercheck::ScaledSource(v, false);
        const Pic out = run(dilate ? "MP_calcPixelDilate" : "MP_calcPixelErode", p, src);
        EXPECT_EQ(differing(out, expected), 0u) << dilate;
    }
}

// A flat picture stays flat up to the rounding of the float mix: dilation finds
// no brighter cell (the plane's integer weights never exceed the float ones);
// erosion may count every cell darker than the centre, and their mean is the
// pixel's own colour, truncated: at most one step lower a pass.
TEST_F(MorphologyTest, FlatPictureStaysFlat)
{
    const uint16_t colours[][3] = {{30000, 20000, 10000}, {65535, 65535, 65535}, {0, 0, 0}, {4097, 60000, 12}};
    for (const auto& c : colours)
        for (const char* kernel : {"MP_calcPixelErode", "MP_calcPixelDilate"})
            for (float s0 : {0.0f, 1.0f}) {
                const Pic src{19, 11, constantPicture(19, 11, c[0], c[1], c[2])};
                const Pic out = run(kernel, params(s0, 0.75f), src);
                const int tolerance = std::string(kernel) == "MP_calcPixelDilate" ? 0 : (s0 > 0.5f ? 10 : 1);
                for (size_t i = 0; i < out.px.size(); ++i)
                    if (std::abs(int(out.px[i]) - int(src.px[i])) > tolerance) {
                        ADD_FAILURE() << kernel << " s0 " << s0 << " colour " << c[0] << " at " << i << ": "
                                      << out.px[i];
                        break;
                    }
            }
}

// A single bright pixel on black: dilation grows it into the square of
// Chebyshev radius n (the pixel itself, the brightest, kept); erosion dims it
// pass by pass and leaves the black around it.
TEST_F(MorphologyTest, SingleBrightPixelGrowsOrShrinksPassByPass)
{
    const int w = 31, h = 27, cx = 15, cy = 13;
    Pic src{w, h, constantPicture(w, h, 0, 0, 0)};
    const uint16_t bright[3] = {60000, 50000, 40000};
    std::copy(bright, bright + 3, src.at(cx, cy));
    int previous = 65536;
    for (int n = 1; n <= 10; ++n) {
        const float s0 = (float(n) - 0.5f) / 9.0f; // int(9 s0 + 1.01) = n
        const Pic grown = run("MP_calcPixelDilate", params(s0, 0.75f), src);
        const Pic shrunk = run("MP_calcPixelErode", params(s0, 0.75f), src);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int d = std::max(std::abs(x - cx), std::abs(y - cy));
                const int lum = planeValue(grown.at(x, y));
                if (d <= n) {
                    EXPECT_GT(lum, 10000) << "n " << n << " at " << x << "," << y;
                } else {
                    EXPECT_EQ(lum, 0) << "n " << n << " at " << x << "," << y;
                }
                if (d > 0) {
                    EXPECT_EQ(planeValue(shrunk.at(x, y)), 0) << "n " << n << " at " << x << "," << y;
                }
            }
        EXPECT_TRUE(std::equal(bright, bright + 3, grown.at(cx, cy))) << n;
        const int centre = planeValue(shrunk.at(cx, cy));
        if (previous > 0) {
            EXPECT_LT(centre, previous) << n;
        } else {
            EXPECT_EQ(centre, 0) << n;
        }
        previous = centre;
    }
    EXPECT_EQ(previous, 0);
}

TEST_F(MorphologyTest, DilationNeverMovesTheBrightestPixelOfItsWindow)
{
    const Pic src = randomPic(41, 33, 11);
    const Pic out = run("MP_calcPixelDilate", params(0.0f, 0.75f), src);
    int checked = 0;
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            const int L = planeValue(src.at(x, y));
            bool brightest = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < src.w && y + dy >= 0 && y + dy < src.h)
                        brightest = brightest && planeValue(src.at(x + dx, y + dy)) <= L;
            if (brightest) {
                ++checked;
                EXPECT_TRUE(std::equal(src.at(x, y), src.at(x, y) + 3, out.at(x, y))) << x << "," << y;
            }
        }
    EXPECT_GT(checked, 40);
}

TEST_F(MorphologyTest, ZeroCurveKeepsEveryPixel)
{
    const Pic src = randomPic(25, 13, 17);
    for (const char* kernel : {"MP_calcPixelErode", "MP_calcPixelDilate"}) {
        MP_Params p = params(0.5f, 0.75f);
        flatCurve(p.p[2], 0.0f);
        EXPECT_EQ(differing(run(kernel, p, src), src), 0u) << kernel;
    }
}

// Panorama mode: a bright pixel at the left edge reaches the right edge.
TEST_F(MorphologyTest, PanoramaDilationWrapsColumnsNotRows)
{
    const int w = 12, h = 9;
    Pic src{w, h, constantPicture(w, h, 0, 0, 0)};
    std::fill(src.at(0, 0), src.at(0, 0) + 3, uint16_t(50000));
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        const Pic out = run("MP_calcPixelDilate", params(0.0f, 0.75f), src);
        EXPECT_EQ(planeValue(out.at(w - 1, 0)) > 0, pano != 0);
        EXPECT_EQ(planeValue(out.at(w - 1, 1)) > 0, pano != 0);
        EXPECT_EQ(planeValue(out.at(0, h - 1)), 0); // rows never wrap
        EXPECT_GT(planeValue(out.at(1, 1)), 0);
    }
}

TEST_F(MorphologyTest, DriversReturnMinusOneWhenTheirBuffersCannotBeHad)
{
    const int huge = 1 << 30;
    std::vector<uint16_t> pic(3, 1000), out(3, 7);
    for (const char* kernel : {"MP_calcPixelErode", "MP_calcPixelDilate", "MP_calcPixelDoppler", "MP_calcPixelDitherFS"}) {
        MP_Params p = params(0.5f, 0.5f);
        EXPECT_EQ(MP_FindKernelDriver(kernel)(huge, huge, pic.data(), out.data(), 6, 6, &p), -1) << kernel;
        EXPECT_EQ(out, std::vector<uint16_t>(3, 7)) << kernel;
    }
}

// The wide forms (AVX2, AVX-512 with its prepared rows) against plain C++ on
// sizes around their lane counts, with the columns clipped and wrapped, in place
// and apart, on one thread and on all cores; Doppler at radii whose windows
// leave no inner column, some, and most.
TEST_F(MorphologyTest, WideFormsGiveThePlainBytes)
{
    struct Size
    {
        int w, h;
    } const sizes[] = {{1, 3}, {2, 1}, {3, 2}, {17, 5}, {40, 9}, {67, 4}};
    struct Setting
    {
        const char* kernel;
        float s0, s1;
    } const settings[] = {{"MP_calcPixelErode", 0.0f, 0.75f},   {"MP_calcPixelErode", 0.4f, 0.2f},
                          {"MP_calcPixelDilate", 0.112f, 0.75f}, {"MP_calcPixelDilate", 0.0f, 1.0f},
                          {"MP_calcPixelDoppler", 0.0f, 0.3f},   {"MP_calcPixelDoppler", 0.223f, 0.0f},
                          {"MP_calcPixelDoppler", 0.6f, 1.0f}};
    const int before = MP_SetInstructionLimit(3);
    for (const Size& z : sizes)
        for (const Setting& s : settings)
            for (int pano : {0, 1}) {
                MP_UI_SetPanoramaMode(pano);
                const drivercheck::Driver d{s.kernel, 3, 4, nullptr};
                MP_Params p = params(s.s0, s.s1);
                risingCurve(p.p[2]);
                const std::vector<uint16_t> src = drivercheck::Picture(z.w, z.h, unsigned(z.w * 7 + z.h));
                expectWideFormsGiveThePlainBytes(d, p, src, z.w, z.h, {2, 3},
                                                 std::string(s.kernel) + " s0 " + std::to_string(s.s0) +
                                                     ", panorama " + std::to_string(pano));
            }
    MP_SetInstructionLimit(before);
}

// Erosion and dilation on AVX-512 run every pass in one walk over the rows,
// each row range making the rows near its ends again: against the plain pass by
// pass on pictures tall enough for several ranges of many rows (one for
// several chunks of the short ranges that one or two passes take), up to ten
// passes, with the flat default curve (taken without the table) and a rising
// one, through the layer pass too, in place and apart, on one thread and all.
TEST_F(MorphologyTest, OneWalkOfAllPassesGivesThePlainBytes)
{
    struct Size
    {
        int w, h;
    } const sizes[] = {{33, 150}, {16, 97}, {5, 41}, {9, 1100}};
    struct Setting
    {
        const char* kernel;
        float s0;      // 1, 2 and 10 passes
        bool flat;     // flat curve at 0.6, else rising
        float opacity; // percent: below 100 takes the layer pass
    } const settings[] = {{"MP_calcPixelErode", 0.0f, true, 100.0f},     {"MP_calcPixelErode", 0.112f, false, 100.0f},
                          {"MP_calcPixelErode", 1.0f, true, 60.0f},      {"MP_calcPixelDilate", 0.112f, true, 100.0f},
                          {"MP_calcPixelDilate", 1.0f, false, 100.0f},   {"MP_calcPixelDilate", 0.0f, false, 60.0f}};
    const int before = MP_SetInstructionLimit(3);
    for (const Size& z : sizes)
        for (const Setting& s : settings)
            for (int pano : {0, 1}) {
                MP_UI_SetPanoramaMode(pano);
                const drivercheck::Driver d{s.kernel, 3, 4, nullptr};
                MP_Params p = params(s.s0, 0.6f);
                if (s.flat)
                    flatCurve(p.p[2], 0.6f);
                else
                    risingCurve(p.p[2]);
                p.p[3][1] = s.opacity;
                const std::vector<uint16_t> src = drivercheck::Picture(z.w, z.h, unsigned(z.w + 3 * z.h));
                expectWideFormsGiveThePlainBytes(d, p, src, z.w, z.h, {3},
                                                 std::string(s.kernel) + " s0 " + std::to_string(s.s0) + ", flat " +
                                                     std::to_string(s.flat) + ", opacity " +
                                                     std::to_string(s.opacity) + ", panorama " + std::to_string(pano));
            }
    MP_SetInstructionLimit(before);
}

// --- Doppler --------------------------------------------------------------------------------

TEST_F(MorphologyTest, DopplerFollowsTheReferenceWindow)
{
    struct Case
    {
        float s0, s1;
        int radius;
    } const cases[] = {{0.223f, 0.3f, 3}, {0.0f, 0.3f, 1}, {0.223f, 0.0f, 3}, {0.6f, 1.0f, 6}};
    const Pic src = randomPic(27, 19, 23);
    for (const Case& c : cases)
        for (int pano : {0, 1}) {
            MP_UI_SetPanoramaMode(pano);
            MP_Params p = params(c.s0, c.s1);
            risingCurve(p.p[2]);
            const Pic expected = dopplerRef(src, c.radius, c.s1, pano != 0, curveTable(p.p[2]));
            int status = -9;
            const Pic out = run("MP_calcPixelDoppler", p, src, &status);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(differing(out, expected), 0u) << "radius " << c.radius << " s1 " << c.s1 << " pano " << pano;
            EXPECT_NE(differing(out, dopplerRef(src, c.radius + 1, c.s1, pano != 0, curveTable(p.p[2]))), 0u);
        }
}

// A flat curve is taken without its table on the wide forms: the same bytes as
// the plain rule, with and without inner columns, clipped and wrapped.
TEST_F(MorphologyTest, DopplerFlatCurveGivesThePlainBytes)
{
    struct Size
    {
        int w, h;
    } const sizes[] = {{40, 9}, {67, 30}, {7, 12}};
    const int before = MP_SetInstructionLimit(3);
    const drivercheck::Driver d{"MP_calcPixelDoppler", 3, 4, nullptr};
    for (const Size& z : sizes)
        for (float s0 : {0.223f, 0.6f})
            for (int pano : {0, 1}) {
                MP_UI_SetPanoramaMode(pano);
                MP_Params p = params(s0, 0.3f);
                flatCurve(p.p[2], 0.6f);
                const std::vector<uint16_t> src = drivercheck::Picture(z.w, z.h, unsigned(5 * z.w + z.h));
                expectWideFormsGiveThePlainBytes(d, p, src, z.w, z.h, {2, 3},
                                                 "s0 " + std::to_string(s0) + ", panorama " + std::to_string(pano));
            }
    MP_SetInstructionLimit(before);
}

// The AVX-512 rows run the inner columns sixteen at a time, the last sixteen
// overlapping the block before them, in strips of 256 columns (the last one
// taking a rest below sixteen), four rows at a time sharing their windows'
// rows, and take the columns near the sides from the source: inner spans just
// below, at and above those widths, clipped and wrapped, at radius 1, 3 and
// 10, on rows split into several ranges (groups of one to four rows), and on a
// picture tall enough for several chunks of ranges.
TEST_F(MorphologyTest, DopplerVectorBlocksGiveThePlainBytes)
{
    const int before = MP_SetInstructionLimit(3);
    const drivercheck::Driver d{"MP_calcPixelDoppler", 3, 4, nullptr};
    for (float s0 : {0.0f, 0.223f, 1.0f}) {
        const int r = int(9.0f * s0 + 1.01f);
        struct Span
        {
            int inner, h;
        } const spans[] = {{15, 23}, {16, 23}, {17, 23}, {31, 23}, {32, 23}, {33, 23}, {47, 23}, {50, 23},
                           {33, 293}, {271, 6}, {272, 5}, {290, 7}, {529, 2}};
        for (const Span& z : spans)
            for (int pano : {0, 1}) {
                MP_UI_SetPanoramaMode(pano);
                MP_Params p = params(s0, 0.3f);
                risingCurve(p.p[2]);
                const int w = z.inner + 2 * r;
                const std::vector<uint16_t> src = drivercheck::Picture(w, z.h, unsigned(11 * w + r));
                expectWideFormsGiveThePlainBytes(d, p, src, w, z.h, {3},
                                                 "radius " + std::to_string(r) + ", inner " + std::to_string(z.inner) +
                                                     ", height " + std::to_string(z.h) + ", panorama " +
                                                     std::to_string(pano));
            }
    }
    MP_SetInstructionLimit(before);
}

// s1 = 0: every cell of the window weighs by its luminance difference only, so
// a pixel between a dark and a bright neighbour goes to the side that differs
// more, whatever the distance.
TEST_F(MorphologyTest, DopplerWithoutSpatialShareWeighsByLuminanceOnly)
{
    const int w = 7, h = 1;
    Pic src{w, h, constantPicture(w, h, 20000, 20000, 20000)};
    std::fill(src.at(0, 0), src.at(0, 0) + 3, uint16_t(60000)); // far, differs by 40000
    std::fill(src.at(2, 0), src.at(2, 0) + 3, uint16_t(10000)); // near, differs by 10000
    MP_Params p = params(0.223f, 0.0f);                          // radius 3
    const Pic out = run("MP_calcPixelDoppler", p, src);
    // Pixel 3: the grey cells differ from it by a few steps of the plane's
    // rounding only; the white one far away (40000 steps) outweighs the dark
    // one next to it (10000 steps) four to one.
    const Pic expected = dopplerRef(src, 3, 0.0f, false, curveTable(p.p[2]));
    EXPECT_EQ(differing(out, expected), 0u);
    EXPECT_NEAR(out.at(3, 0)[0], (60000.0 * 4 + 10000.0) / 5, 300.0);
}

// A flat picture: every cell has the pixel's colour (or none counts), so the
// weighted mean is that colour up to the float rounding. A curve at 0 keeps
// every pixel as the scaling brings it back.
TEST_F(MorphologyTest, DopplerKeepsFlatPicturesAndZeroCurvePixels)
{
    const Pic flat{21, 13, constantPicture(21, 13, 40000, 30000, 5000)};
    const Pic smooth = run("MP_calcPixelDoppler", params(0.223f, 0.3f), flat);
    for (size_t i = 0; i < flat.px.size(); ++i)
        ASSERT_LE(std::abs(int(smooth.px[i]) - int(flat.px[i])), 1) << i;

    const Pic src = randomPic(21, 13, 31);
    MP_Params p = params(0.223f, 0.3f);
    flatCurve(p.p[2], 0.0f);
    Pic expected = src;
    for (auto& v : expected.px)
        v = drivercheck::ScaledSource(v, false);
    EXPECT_EQ(differing(run("MP_calcPixelDoppler", p, src), expected), 0u);
}

TEST_F(MorphologyTest, DopplerMaskOpacityZeroReturnsTheSource)
{
    const Pic src = randomPic(21, 13, 37);
    MP_Params p = params(0.223f, 0.3f);
    const float outside[8] = {1, 0.05f, 0.05f, 0.5f, 0.5f, 1.0f, 3.0f, 3.0f}; // additive, covers nothing
    std::copy(outside, outside + 8, p.p[4]);
    Pic expected = src;
    for (auto& v : expected.px)
        v = drivercheck::ScaledSource(v, false);
    EXPECT_EQ(differing(run("MP_calcPixelDoppler", p, src), expected), 0u);
}

// --- Dither -----------------------------------------------------------------------------------

Pic dither(float s0, const Pic& src)
{
    MP_Params p = params(s0, 0.0f);
    p.p[1][0] = 0.0f;
    p.p[1][1] = 100.0f; // the layer group of the dither
    const drivercheck::Driver d{"MP_calcPixelDitherFS", 1, 2, nullptr};
    return {src.w, src.h, drivercheck::Run(d, p, src.px, src.w, src.h, false)};
}

TEST_F(MorphologyTest, DitherLevelsFollowTheIntensity)
{
    // Slot 0 at 0: 65535 levels, no error reaches the next pixel.
    const Pic src = randomPic(33, 21, 41);
    const Pic fine = dither(0.0f, src);
    for (size_t i = 0; i < src.px.size(); ++i)
        ASSERT_LE(std::abs(int(fine.px[i]) - int(src.px[i])), 1) << i;

    // At 1: 32 levels, white stays white; at the default 0.5, 77.387 levels
    // put the top level at 77 / 77.387 of white: 65207.
    const Pic white{9, 7, constantPicture(9, 7, 65535, 65535, 65535)};
    EXPECT_EQ(dither(1.0f, white).px, white.px);
    EXPECT_EQ(dither(0.5f, white).px, std::vector<uint16_t>(white.px.size(), 65207));

    // At 1 every value is one of the 32 levels.
    const Pic coarse = dither(1.0f, src);
    for (uint16_t v : coarse.px) {
        const int level = int(std::lround(double(v) * 32.0 / 65535.0));
        ASSERT_LE(std::abs(int(v) - int(level * 65535.0 / 32.0)), 1) << v;
    }
}

// A 1-pixel-wide column: the lower neighbour takes the share 5 of the error.
// Top 1000 at 32 levels: level 0, E = int(1000 / 65535 x 512) = 7. A lower
// pixel of 40300 gains (40300 x 5 x 7) >> 11 = 688 and reaches level 20
// (40988 / 65535 x 32 = 20.01); one of 40100 gains 685 and stays at level 19,
// which the share 7 (959) would have lifted.
TEST_F(MorphologyTest, DitherOnOnePixelWidePictureGivesTheLowerNeighbourFiveShares)
{
    struct Case
    {
        uint16_t lower, expected;
    } const cases[] = {{40300, 40959}, {40100, 38911}};
    for (const Case& c : cases) {
        Pic src{1, 2, {1000, 1000, 1000, c.lower, c.lower, c.lower}};
        const Pic out = dither(1.0f, src);
        EXPECT_EQ(out.px, (std::vector<uint16_t>{0, 0, 0, c.expected, c.expected, c.expected})) << c.lower;
    }
}

// The plain error diffusion: a working copy of the start values, each pixel's
// error added to its four neighbours one at a time, every sum limited to
// 0..65535. `multipliers` per channel or, with perPixel, one per pixel; the
// mask opacity of a pixel from the prepared mask rows of `p` (none: 1).
std::vector<uint16_t> plainDiffusion(int w, int h, const std::vector<uint16_t>& src,
                                     const std::vector<uint16_t>& start, const std::vector<uint16_t>& multipliers,
                                     bool perPixel, float levels, float scale, int mode, float opacity,
                                     const MP_Params& p)
{
    std::vector<uint16_t> work = start, out(src.size());
    const float inverse = 1.0f / levels;
    MP_GeometryRow mask;
    for (int y = 0; y < h; ++y) {
        if (p.geometry_needed)
            MP_calcGeometryRow(y, &p, &mask);
        for (int x = 0; x < w; ++x) {
            const size_t at = (size_t(y) * size_t(w) + size_t(x)) * 3;
            const float c[3] = {src[at] * kUnit, src[at + 1] * kUnit, src[at + 2] * kUnit};
            const float o = p.geometry_needed ? MP_calcGeometryRowOpacity(mask, x) : 1.0f;
            if (o <= 0.0f) {
                for (int ch = 0; ch < 3; ++ch)
                    out[at + ch] = uint16_t(int(65535.0f * c[ch]));
                continue;
            }
            float q[3];
            int E[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = work[at + ch] * kUnit;
                q[ch] = float(int(levels * v)) * inverse;
                E[ch] = int((v - q[ch]) * scale);
            }
            const auto give = [&](int xx, int yy, int weight) {
                if (xx < 0 || xx >= w || yy >= h)
                    return;
                const size_t to = (size_t(yy) * size_t(w) + size_t(xx)) * 3;
                for (int ch = 0; ch < 3; ++ch) {
                    const int m = perPixel ? multipliers[to / 3] : multipliers[to + size_t(ch)];
                    const int v = work[to + ch] + ((m * weight * E[ch]) >> 11);
                    work[to + ch] = uint16_t(std::clamp(v, 0, 65535));
                }
            };
            give(x + 1, y, 7);
            give(x - 1, y + 1, 3);
            give(x, y + 1, 5);
            give(x + 1, y + 1, 1);
            MP_StoreLayeredPixel(&out[at], mode, opacity, c[0], c[1], c[2], q[0], q[1], q[2], o);
        }
    }
    return out;
}

// The dither's levels at an intensity, as its slider sets them.
float ditherLevels(float s0) { return (1.0f - powf(s0, 0.001f)) * 65503.0f + 32.0f; }

// The shared diffusion against the plain scan: the dither's form (the source
// as start and per-channel multipliers, error x 512, and x 384, which is no
// power of two) and the artefact reduction's (a start picture of its own, one
// multiplier per pixel, error x 128), on odd sizes, normal mode at 100 %, a blend mode at 60 % and a
// four-shape mask, in place and apart, plain C++, AVX2 and the widest
// instructions, on one thread and on all cores; wide enough for rows that scan
// side by side in blocks, with rows left over, tall enough for many bands of
// four and of sixteen rows and for more than 1024 rows, and bands of sixteen
// rows narrower than the two columns each row trails the one above it by.
TEST_F(MorphologyTest, DiffusionDitherFollowsThePlainScan)
{
    struct Size
    {
        int w, h;
    } const sizes[] = {{1, 1},  {1, 6},   {2, 5},   {9, 1},   {31, 7},   {67, 4},
                       {451, 9}, {333, 47}, {70, 1031}, {1, 37}, {5, 33}, {29, 17}};
    struct Form
    {
        bool perPixel;
        float levels, scale;
    } const forms[] = {{false, ditherLevels(0.5f), 512.0f}, {false, 32.0f, 512.0f}, {false, 601.5f, 512.0f},
                       {false, ditherLevels(0.5f), 384.0f}, {true, 14.0f, 128.0f},  {true, 77.0f, 128.0f}};
    struct Layer
    {
        int mode;
        float opacity;
        bool mask;
    } const layers[] = {{0, 1.0f, false}, {2, 0.6f, false}, {0, 1.0f, true}};
    const int before = MP_SetInstructionLimit(3);
    for (const Size& z : sizes)
        for (const Form& f : forms)
            for (const Layer& l : layers) {
                const unsigned seed = unsigned(z.w * 131 + z.h);
                const std::vector<uint16_t> src = drivercheck::Picture(z.w, z.h, seed);
                const std::vector<uint16_t> other = drivercheck::Picture(z.w, z.h, seed + 7);
                std::vector<uint16_t> flat(size_t(z.w) * size_t(z.h));
                for (size_t i = 0; i < flat.size(); ++i)
                    flat[i] = other[3 * i]; // black and white among them
                const std::vector<uint16_t>& start = f.perPixel ? other : src;
                const std::vector<uint16_t>& multipliers = f.perPixel ? flat : src;
                MP_Params p = drivercheck::BaseParams();
                if (l.mask)
                    drivercheck::SetFourShapeMask(p.p[2]);
                MP_calcPrepareGeometry(z.w, z.h, 2, &p);
                const std::vector<uint16_t> expected = plainDiffusion(z.w, z.h, src, start, multipliers, f.perPixel,
                                                                      f.levels, f.scale, l.mode, l.opacity, p);
                for (int limit : {0, 2, 3})
                    for (int threads : {1, allCores()})
                        for (bool inPlace : {false, true}) {
                            MP_SetInstructionLimit(limit);
                            MP_UI_SetIdealThreadCount(threads);
                            std::vector<uint16_t> in = src, out(src.size(), 4321);
                            MP_DiffusionDither d;
                            d.width = z.w;
                            d.height = z.h;
                            d.src = in.data();
                            d.dst = inPlace ? in.data() : out.data();
                            d.start = f.perPixel ? start.data() : in.data();
                            d.multipliers = f.perPixel ? multipliers.data() : in.data();
                            d.perPixel = f.perPixel;
                            d.levels = f.levels;
                            d.errorScale = f.scale;
                            d.blendmode = l.mode;
                            d.opacity = l.opacity;
                            ASSERT_EQ(MP_RunDiffusionDither(d, &p), 0);
                            EXPECT_EQ(inPlace ? in : out, expected)
                                << z.w << " x " << z.h << ", levels " << f.levels << ", mode " << l.mode
                                << ", mask " << l.mask << ", limit " << limit << ", " << threads
                                << " threads, in place " << inPlace;
                            if (!inPlace) {
                                EXPECT_EQ(in, src);
                            }
                        }
            }
    MP_SetInstructionLimit(before);
}

// The driver itself against the plain scan on the merged photograph's top
// rows (the shares of bright neighbours reach 65535), and intensities from a
// preset beyond the slider taken as its ends.
TEST_F(MorphologyTest, DitherDriverFollowsThePlainScan)
{
    int w = 0, h = 0;
    std::vector<uint16_t> photo = mergedOldHouseBrackets(w, h);
    ASSERT_FALSE(photo.empty()) << "test pictures not found";
    h = std::min(h, 24);
    photo.resize(size_t(w) * size_t(h) * 3);
    const Pic src{w, h, photo};
    const MP_Params none = drivercheck::BaseParams();
    for (float s0 : {0.5f, 0.97f, 1.0f}) {
        const auto expected =
            plainDiffusion(w, h, src.px, src.px, src.px, false, ditherLevels(s0), 512.0f, 0, 1.0f, none);
        EXPECT_EQ(dither(s0, src).px, expected) << s0;
    }
    EXPECT_EQ(dither(3.0f, src).px, dither(1.0f, src).px);
    EXPECT_EQ(dither(-2.0f, src).px, dither(0.0f, src).px);
}

// The hat-weighted fusion of the three brackets.
Pic mergedOldHouseForDither()
{
    int w = 0, h = 0;
    std::vector<uint16_t> px = mergedOldHouseBrackets(w, h);
    return Pic{w, h, std::move(px)};
}

// The levels lie at most one step (1 / 77.387 of white) below the source, and
// the diffusion gives part of that back: every block's mean luminance stays
// within 2 % of the full scale.
TEST_F(MorphologyTest, DitherKeepsTheBlockMeansOfTheMergedPhotograph)
{
    const Pic src = mergedOldHouseForDither();
    ASSERT_FALSE(src.px.empty()) << "test pictures not found";
    const Pic out = dither(0.5f, src);
    int blocks = 0;
    double worst = 0.0; // of the full scale
    for (int by = 0; by + 32 <= src.h; by += 32)
        for (int bx = 0; bx + 32 <= src.w; bx += 32) {
            double a = 0, b = 0;
            for (int y = by; y < by + 32; ++y)
                for (int x = bx; x < bx + 32; ++x) {
                    a += 0.299 * src.at(x, y)[0] + 0.587 * src.at(x, y)[1] + 0.114 * src.at(x, y)[2];
                    b += 0.299 * out.at(x, y)[0] + 0.587 * out.at(x, y)[1] + 0.114 * out.at(x, y)[2];
                }
            worst = std::max(worst, std::fabs(b - a) / (1024.0 * 65535.0));
            ++blocks;
        }
    EXPECT_GT(blocks, 500);
    EXPECT_LE(worst, 0.02);
}

// The kernel entry runs the four by name, as presets and the document run of
// the chain name them.
TEST_F(MorphologyTest, KernelEntryRunsThemByName)
{
    const int w = 24, h = 18;
    const auto flat = constantPicture(w, h, 30000, 20000, 10000);
    for (const char* kernel : {"MP_calcPixelErode", "MP_calcPixelDilate", "MP_calcPixelDoppler", "MP_calcPixelDitherFS"}) {
        const bool dither = std::string(kernel) == "MP_calcPixelDitherFS";
        MP_Params p = params(0.112f, 0.75f);
        if (dither)
            p.p[1][1] = 100.0f;
        // Dilation keeps a flat picture exactly; the others round or spread.
        expectKernelWritesEveryPixel(kernel, flat, w, h, 6, p, std::string(kernel) == "MP_calcPixelDilate");
    }
}

// The averaging denoise and the two sub-steps of tone mapping (sharpen and
// averaging): their border rules, worked values, plain reference loops over
// pictures wider than a span, the frame contract and the progress they report.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_spline.h"
#include "core/effects/MP_calccl_denoise.h"
#include "core/effects/MP_calccl_rows3_simd.h"
#include "core/effects/MP_calccl_sharpen.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kSubUnit = 1.5259022e-05f;
using SubWindow = std::vector<std::pair<int, int>>; // (x, y) of every pixel a window counts

struct SubPicture
{
    int w = 0, h = 0;
    std::vector<uint16_t> px;
    const uint16_t* at(int x, int y) const { return &px[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
};

SubPicture subNoisy(int w, int h, unsigned seed) { return {w, h, drivercheck::Picture(w, h, seed)}; }

class DenoiseSubstepTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIdealThreadCount(allCores());
        MP_SetProgressSink(nullptr);
    }
};

MP_Params substepParams(float first, float second)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = first;
    p.p[1][0] = second;
    return p;
}

std::vector<uint16_t> substepRun(const char* kernel, const MP_Params& p, const SubPicture& pic)
{
    const drivercheck::Driver d{kernel, 3, 2, nullptr};
    return drivercheck::Run(d, p, pic.px, pic.w, pic.h, false);
}

std::array<uint16_t, 3> pixelOf(const std::vector<uint16_t>& out, int w, int x, int y)
{
    const uint16_t* q = &out[(size_t(y) * size_t(w) + size_t(x)) * 3];
    return {q[0], q[1], q[2]};
}

// --- Averaging sub-step: the rule on an explicit window ------------------------------------

std::array<uint16_t, 3> subAverageExpected(const SubPicture& pic, int cx, int cy, const SubWindow& window, float s0,
                                           float s1)
{
    const int64_t wR = int64_t(0.299f * 16383.0f), wG = int64_t(0.587f * 16383.0f), wB = int64_t(0.114f * 16383.0f);
    int64_t S[3] = {0, 0, 0};
    for (const auto& [x, y] : window)
        for (int ch = 0; ch < 3; ++ch)
            S[ch] += pic.at(x, y)[ch];
    const int64_t n = int64_t(window.size());
    const uint16_t* c = pic.at(cx, cy);
    const int64_t Lc = (wR * c[0] + wG * c[1] + wB * c[2]) >> 14;
    const int64_t Lm = ((wR * S[0] + wG * S[1] + wB * S[2]) / n) >> 14;
    const int64_t M = int64_t(s1 * 16384.0f);
    const int64_t Lb = (Lm * M + Lc * (16384 - M)) >> 14;
    const int64_t d = Lc - Lb / n;
    const float inv = 1.0f / float(n);
    const float e = (float(std::llabs(d)) * inv) * kSubUnit;
    const float a = ((inv * s1) * (1.0f - e)) * s0;
    const float b = ((1.0f - s1) * (1.0f - e) + e) * s0 + (1.0f - s0);
    std::array<uint16_t, 3> out{};
    for (int ch = 0; ch < 3; ++ch) {
        const float r = float(S[ch]) * a + float(c[ch]) * b;
        out[size_t(ch)] = r <= 0.0f ? 0 : (r >= 65535.0f ? 65535 : uint16_t(int(r)));
    }
    return out;
}

// The window of (x, y): normal mode clamps the rows and leaves out a column
// beyond the edge; panorama mode wraps the columns and leaves out a row beyond.
SubWindow subAverageWindow(int x, int y, int w, int h, bool panorama)
{
    std::vector<int> rows, cols;
    if (!panorama) {
        rows = {std::max(y - 1, 0), y, std::min(y + 1, h - 1)};
        for (int c = x - 1; c <= x + 1; ++c)
            if (c >= 0 && c < w)
                cols.push_back(c);
    } else {
        for (int r = y - 1; r <= y + 1; ++r)
            if (r >= 0 && r < h)
                rows.push_back(r);
        cols = {(x - 1 + w) % w, x, (x + 1) % w};
    }
    SubWindow win;
    for (int r : rows)
        for (int c : cols)
            win.emplace_back(c, r);
    return win;
}

SubWindow subGrid(std::initializer_list<int> cols, std::initializer_list<int> rows)
{
    SubWindow win;
    for (int r : rows)
        for (int c : cols)
            win.emplace_back(c, r);
    return win;
}

// --- Sub-sharpen: plain reference -----------------------------------------------------------

std::vector<uint16_t> subSharpenReference(const SubPicture& pic, float c, float a, bool panorama)
{
    const int64_t wr = int64_t(0.299f * 16384.0f), wg = int64_t(0.587f * 16384.0f), wb = int64_t(0.114f * 16384.0f);
    const auto lum = [&](int x, int y) {
        const uint16_t* q = pic.at(x, y);
        return int64_t((wr * q[0] + wg * q[1] + wb * q[2]) >> 14);
    };
    std::vector<uint16_t> out(pic.px.size());
    const int64_t f = int64_t(16384.0f * a);
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            int64_t mn = 1 << 30, mx = -1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int yy = y + dy, xx = x + dx;
                    if (!panorama) {
                        yy = std::clamp(yy, 0, pic.h - 1);
                        if (xx < 0 || xx >= pic.w)
                            continue;
                    } else {
                        if (yy < 0 || yy >= pic.h)
                            continue;
                        xx = (xx + pic.w) % pic.w;
                    }
                    mn = std::min(mn, lum(xx, yy));
                    mx = std::max(mx, lum(xx, yy));
                }
            const int64_t v = lum(x, y);
            const float lo = float((16384 - f) * v + f * mn) * 4.656684e-10f;
            const float hi = float((16384 - f) * v + f * mx) * 4.656684e-10f;
            const float l = float(v) * kSubUnit;
            const float factor = (1.0f - c) + c * ((l - lo) / (((hi + 0.5f) - lo) * (l + 0.001f)));
            for (int ch = 0; ch < 3; ++ch) {
                const float p = float(pic.at(x, y)[ch]) * factor;
                out[(size_t(y) * size_t(pic.w) + size_t(x)) * 3 + size_t(ch)] = p > 65535.0f ? 65535 : uint16_t(int(p));
            }
        }
    return out;
}

// --- Averaging denoise: plain reference -----------------------------------------------------

// The effect of every pixel on the 0..1 scale, three values a pixel.
std::vector<float> averageReferenceEffect(const SubPicture& pic, float s, const float curve[6], bool panorama)
{
    std::vector<float> T(65536), T2(65536);
    for (int d = 0; d < 65536; ++d)
        T[size_t(d)] = d == 0 ? 0.0f : powf(float(d) * kSubUnit, s + 0.005f);
    MP_cubicSplineTable(0, 65536, T2.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, curve[0], curve[1], curve[2],
                        curve[3], curve[4], curve[5]);
    const int wr = int(16383.0f * 0.299f), wg = int(16383.0f * 0.587f), wb = int(16383.0f * 0.114f);
    std::vector<float> out(pic.px.size());
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const uint16_t* c = pic.at(x, y);
            const float v[3] = {c[0] * kSubUnit, c[1] * kSubUnit, c[2] * kSubUnit};
            const int Lc = int(65535.0f * (0.299f * v[0] + 0.587f * v[1] + 0.114f * v[2]));
            float w = 0.0f;
            int S[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = std::clamp(y + dy, 0, pic.h - 1);
                    int xx = x + dx;
                    if (xx < 0 || xx >= pic.w)
                        xx = panorama ? (xx + pic.w) % pic.w : std::clamp(xx, 0, pic.w - 1);
                    const uint16_t* q = pic.at(xx, yy);
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += q[ch];
                    if (dx != 0 || dy != 0) {
                        const int Ln = (wr * q[0] + wg * q[1] + wb * q[2]) >> 14;
                        w += T[size_t(std::abs(Lc - Ln) & 0xFFFF)];
                    }
                }
            const float J = w * 0.11111111f;
            const float k = (1.0f - J) * 1.6954469e-06f;
            const float m = T2[size_t(Lc)];
            for (int ch = 0; ch < 3; ++ch)
                out[(size_t(y) * size_t(pic.w) + size_t(x)) * 3 + size_t(ch)] =
                    v[ch] * (1.0f - m) + (v[ch] * J + float(S[ch]) * k) * m;
        }
    return out;
}

std::vector<uint16_t> averageReference(const SubPicture& pic, float s, const float curve[6], bool panorama)
{
    const std::vector<float> effect = averageReferenceEffect(pic, s, curve, panorama);
    std::vector<uint16_t> out(effect.size());
    for (size_t i = 0; i < effect.size(); ++i) {
        const float e = effect[i];
        out[i] = e <= 0.0f ? 0 : (e >= 1.0f ? 65535 : uint16_t(int(65535.0f * e)));
    }
    return out;
}

// Strength, mask curve and the layer group at normal mode, 100 %.
void averageFill(MP_Params& p, float s, const float curve[6])
{
    p.p[0][0] = s;
    p.p[2][1] = 100.0f;
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = 0.2f * float(k);
        p.p[1][2 * k + 1] = curve[k];
    }
}

constexpr float kFlatCurve[6] = {1, 1, 1, 1, 1, 1};
constexpr float kRisingCurve[6] = {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f};
constexpr float kHalfCurve[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};

void fillAverageForCheck(MP_Params& p) { averageFill(p, 0.6f, kRisingCurve); }
void fillSubSharpenForCheck(MP_Params& p)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.5f;
}
void fillSubAverageForCheck(MP_Params& p)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.5f;
}

// A picture of one grey with a single pixel of another in the middle.
SubPicture subSpot(int w, int h, uint16_t ground, uint16_t spot)
{
    SubPicture p{w, h, constantPicture(w, h, ground, ground, ground)};
    uint16_t* q = &p.px[(size_t(h / 2) * size_t(w) + size_t(w / 2)) * 3];
    q[0] = q[1] = q[2] = spot;
    return p;
}

} // namespace

// --- The frame contract ---------------------------------------------------------------------

TEST_F(DenoiseSubstepTest, DriversKeepTheFrameContract)
{
    drivercheck::ExpectFrameContract({"MP_calcPixelDeNoiseAverage", 2, 3, fillAverageForCheck});
    // The sub-steps have no layer group (slot 3 is left unread) and keep a
    // masked-out pixel's bytes.
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        drivercheck::Driver sharpen{"MP_calcPixelSubSharpen", 3, 2, fillSubSharpenForCheck};
        sharpen.rawSource = true;
        drivercheck::ExpectFrameContract(sharpen);
        drivercheck::Driver average{"MP_calcPixelSubDeNoiseAverage", 3, 2, fillSubAverageForCheck};
        average.rawSource = true;
        drivercheck::ExpectFrameContract(average);
    }
}

// --- Averaging sub-step ---------------------------------------------------------------------

TEST_F(DenoiseSubstepTest, AveragingSubStepWindowsFollowTheBorderRule)
{
    const SubPicture pic = subNoisy(5, 4, 11);
    const SubPicture column = subNoisy(1, 4, 12);
    struct Case
    {
        const char* what;
        const SubPicture* pic;
        bool panorama;
        int x, y;
        SubWindow window;
    } cases[] = {
        {"inside", &pic, false, 2, 1, subGrid({1, 2, 3}, {0, 1, 2})},
        {"first column", &pic, false, 0, 2, subGrid({0, 1}, {1, 2, 3})},
        {"last column", &pic, false, 4, 2, subGrid({3, 4}, {1, 2, 3})},
        {"first column, panorama", &pic, true, 0, 2, subGrid({4, 0, 1}, {1, 2, 3})},
        {"top row counts row 0 twice", &pic, false, 2, 0, subGrid({1, 2, 3}, {0, 0, 1})},
        {"top left corner", &pic, false, 0, 0, subGrid({0, 1}, {0, 0, 1})},
        {"bottom right corner", &pic, false, 4, 3, subGrid({3, 4}, {2, 3, 3})},
        {"top row, panorama", &pic, true, 2, 0, subGrid({1, 2, 3}, {0, 1})},
        {"one pixel wide", &column, false, 0, 1, subGrid({0}, {0, 1, 2})},
        {"one pixel wide, panorama", &column, true, 0, 1, subGrid({0, 0, 0}, {0, 1, 2})},
    };
    const float s0 = 0.8f, s1 = 0.6f;
    for (const Case& c : cases) {
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const auto out = substepRun("MP_calcPixelSubDeNoiseAverage", substepParams(s0, s1), *c.pic);
        EXPECT_EQ(pixelOf(out, c.pic->w, c.x, c.y), subAverageExpected(*c.pic, c.x, c.y, c.window, s0, s1)) << c.what;
    }
}

TEST_F(DenoiseSubstepTest, AveragingSubStepMatchesThePlainRuleAcrossSpans)
{
    // Wider than one span of columns, in both modes, at a mix below and above 1.
    const SubPicture pic = subNoisy(301, 5, 21);
    for (bool panorama : {false, true})
        for (float s1 : {0.3f, 1.4285715f}) {
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            const auto out = substepRun("MP_calcPixelSubDeNoiseAverage", substepParams(0.9f, s1), pic);
            int wrong = 0;
            for (int y = 0; y < pic.h; ++y)
                for (int x = 0; x < pic.w; ++x)
                    wrong += pixelOf(out, pic.w, x, y) !=
                             subAverageExpected(pic, x, y, subAverageWindow(x, y, pic.w, pic.h, panorama), 0.9f, s1);
            EXPECT_EQ(wrong, 0) << panorama << " " << s1;
        }
}

TEST_F(DenoiseSubstepTest, AveragingSubStepWithoutStrengthOrOutsideTheMaskKeepsTheSource)
{
    const SubPicture pic = subNoisy(23, 9, 5);
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        EXPECT_EQ(substepRun("MP_calcPixelSubDeNoiseAverage", substepParams(0.0f, 0.7f), pic), pic.px);
        // A mask whose one shape lies outside the picture: every pixel has opacity 0.
        MP_Params p = substepParams(1.0f, 0.7f);
        const float outside[8] = {1, 0.05f, 0.05f, 0.5f, 0.5f, 1.0f, 3.0f, 3.0f};
        std::copy(outside, outside + 8, p.p[2]);
        EXPECT_EQ(substepRun("MP_calcPixelSubDeNoiseAverage", p, pic), pic.px);
        EXPECT_NE(substepRun("MP_calcPixelSubDeNoiseAverage", substepParams(1.0f, 0.7f), pic), pic.px);
    }
}

// From 15 rounds on the tone-mapping run passes a mix above 1: the centre
// weight turns negative and results leave 0..65535. They are limited, never
// wrapped to their low 16 bits.
TEST_F(DenoiseSubstepTest, AveragingSubStepLimitsResultsAtTwentyRounds)
{
    const float s1 = 20.0f / (20.0f * (18.0f / -18.0f + 1.7f)); // the last of 20 rounds
    // A bright pixel a little below its bright surroundings overshoots 65535.
    const SubPicture bright = subSpot(7, 7, 65535, 64000);
    const auto out = substepRun("MP_calcPixelSubDeNoiseAverage", substepParams(1.0f, s1), bright);
    EXPECT_EQ(pixelOf(out, 7, 3, 3), (std::array<uint16_t, 3>{65535, 65535, 65535}));
    // An isolated bright pixel over dark ground undershoots 0.
    const SubPicture isolated = subSpot(7, 7, 0, 65535);
    const auto low = substepRun("MP_calcPixelSubDeNoiseAverage", substepParams(1.0f, s1), isolated);
    EXPECT_EQ(pixelOf(low, 7, 3, 3), (std::array<uint16_t, 3>{0, 0, 0}));
}

// --- Sub-sharpen ----------------------------------------------------------------------------

TEST_F(DenoiseSubstepTest, SubSharpenWorkedValues)
{
    const SubPicture pic = subNoisy(19, 7, 31);
    // c = 0: the factor is 1.
    EXPECT_EQ(substepRun("MP_calcPixelSubSharpen", substepParams(0.0f, 0.8f), pic), pic.px);

    // a = 0: the factor 1 - c + c l / (l + 0.001), whatever the neighbours.
    const float c = 0.7f;
    const auto out = substepRun("MP_calcPixelSubSharpen", substepParams(c, 0.0f), pic);
    int far = 0;
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const uint16_t* q = pic.at(x, y);
            const int v = (int(0.299f * 16384.0f) * q[0] + int(0.587f * 16384.0f) * q[1] +
                           int(0.114f * 16384.0f) * q[2]) >> 14;
            const double l = v / 65535.0;
            const double factor = 1.0 - c + c * l / (l + 0.001);
            for (int ch = 0; ch < 3; ++ch) {
                const double expected = std::min(65535.0, q[ch] * factor);
                far += std::fabs(pixelOf(out, pic.w, x, y)[size_t(ch)] - expected) > 1.0;
            }
        }
    EXPECT_EQ(far, 0);

    // A pixel of luminance 0 (only green and blue, weighed 0) gets 1 - c.
    MP_Params p = substepParams(c, 0.6f);
    p.lumr = 1.0f;
    p.lumg = 0.0f;
    p.lumb = 0.0f;
    SubPicture dark{3, 3, constantPicture(3, 3, 30000, 30000, 30000)};
    uint16_t* centre = &dark.px[4 * 3];
    centre[0] = 0, centre[1] = 40000, centre[2] = 20000;
    const auto d = substepRun("MP_calcPixelSubSharpen", p, dark);
    EXPECT_EQ(pixelOf(d, 3, 1, 1), (std::array<uint16_t, 3>{0, uint16_t(int(40000.0f * (1.0f - c))),
                                                           uint16_t(int(20000.0f * (1.0f - c)))}));
}

TEST_F(DenoiseSubstepTest, SubSharpenMatchesThePlainRule)
{
    struct Case
    {
        int w, h;
        bool panorama;
    } cases[] = {{301, 5, false}, {301, 5, true}, {1, 6, false}, {1, 6, true}, {2, 1, true}};
    for (const Case& k : cases) {
        MP_UI_SetPanoramaMode(k.panorama ? 1 : 0);
        const SubPicture pic = subNoisy(k.w, k.h, unsigned(k.w + k.h));
        const auto out = substepRun("MP_calcPixelSubSharpen", substepParams(0.8f, 0.7f), pic);
        EXPECT_EQ(out, subSharpenReference(pic, 0.8f, 0.7f, k.panorama)) << k.w << "x" << k.h << " " << k.panorama;
    }
    // On one column the panorama's wrapped columns are the pixel itself.
    const SubPicture column = subNoisy(1, 6, 3);
    MP_UI_SetPanoramaMode(1);
    const auto wrapped = substepRun("MP_calcPixelSubSharpen", substepParams(0.8f, 0.7f), column);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(wrapped, substepRun("MP_calcPixelSubSharpen", substepParams(0.8f, 0.7f), column));
}

// --- Averaging denoise ----------------------------------------------------------------------

TEST_F(DenoiseSubstepTest, AverageDenoiseKeepsFlatAndSinglePixelPictures)
{
    // Every window mean equals the pixel (a single pixel's window is itself):
    // the picture comes back but for the truncation of the scaling.
    MP_Params p = drivercheck::BaseParams();
    averageFill(p, 0.7f, kFlatCurve);
    for (const SubPicture& pic : {SubPicture{9, 6, constantPicture(9, 6, 257, 31000, 65535)},
                                  SubPicture{1, 1, constantPicture(1, 1, 12345, 257, 60000)}}) {
        const auto out = substepRun("MP_calcPixelDeNoiseAverage", p, pic);
        ASSERT_EQ(out.size(), pic.px.size());
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_LE(std::abs(int(out[i]) - int(pic.px[i])), 1) << pic.w << "x" << pic.h << " at " << i;
    }
}

TEST_F(DenoiseSubstepTest, AverageDenoiseStrengthDecidesHowMuchOfANoisyPixelStays)
{
    // A grey pixel 10000 above its ground keeps about 8/9 of its distance at
    // s = 0; at s = 1 a small difference of 300 is averaged almost fully.
    struct Case
    {
        float s;
        uint16_t spot;
        double keptMin, keptMax;
    } cases[] = {{0.0f, 40000, 0.85, 8.0 / 9.0}, {1.0f, 30300, 0.0, 0.02}};
    for (const Case& c : cases) {
        const SubPicture pic = subSpot(5, 5, 30000, c.spot);
        MP_Params p = drivercheck::BaseParams();
        averageFill(p, c.s, kFlatCurve);
        const auto out = substepRun("MP_calcPixelDeNoiseAverage", p, pic);
        const double mean = (8.0 * 30000 + c.spot) / 9.0;
        const double kept = (pixelOf(out, 5, 2, 2)[1] - mean) / (c.spot - mean);
        EXPECT_GE(kept, c.keptMin) << c.s;
        EXPECT_LE(kept, c.keptMax) << c.s;
    }
}

TEST_F(DenoiseSubstepTest, AverageDenoiseMatchesThePlainRuleWithSideColumnsInBothModes)
{
    const SubPicture pic = subNoisy(301, 6, 41);
    for (bool panorama : {false, true})
        for (float s : {0.0f, 0.45f, 1.0f}) {
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            MP_Params p = drivercheck::BaseParams();
            averageFill(p, s, kRisingCurve);
            EXPECT_EQ(substepRun("MP_calcPixelDeNoiseAverage", p, pic), averageReference(pic, s, kRisingCurve, panorama))
                << panorama << " " << s;
            // The full path (a mask over everything, normal mode at 100 %) gives the same bytes.
            const float everywhere[8] = {2, 0.05f, 0.05f, 0.5f, 0.5f, 1.0f, 3.0f, 3.0f};
            std::copy(everywhere, everywhere + 8, p.p[3]);
            EXPECT_EQ(substepRun("MP_calcPixelDeNoiseAverage", p, pic), averageReference(pic, s, kRisingCurve, panorama))
                << "full " << panorama << " " << s;
        }
    // Side columns: with the panorama the first column is smoothed with the last.
    SubPicture sides{8, 3, constantPicture(8, 3, 20000, 20000, 20000)};
    for (int y = 0; y < 3; ++y)
        for (int ch = 0; ch < 3; ++ch)
            sides.px[(size_t(y) * 8 + 7) * 3 + size_t(ch)] = 21000;
    MP_Params p = drivercheck::BaseParams();
    averageFill(p, 1.0f, kFlatCurve);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(pixelOf(substepRun("MP_calcPixelDeNoiseAverage", p, sides), 8, 0, 1)[0], drivercheck::ScaledSource(20000, false));
    MP_UI_SetPanoramaMode(1);
    EXPECT_GT(pixelOf(substepRun("MP_calcPixelDeNoiseAverage", p, sides), 8, 0, 1)[0], 20100);
}

// The full path lays the effect over the source by blend mode, layer opacity
// and mask: with a mask of shapes that leave columns and rows out, every pixel
// the mask reaches gets the plain effect through the frame's tail, every other
// pixel its scaled source, at every instruction level, in both modes.
TEST_F(DenoiseSubstepTest, AverageDenoiseFullPathLaysThePlainEffectWhereverTheMaskReaches)
{
    const SubPicture pic = subNoisy(301, 67, 43);
    for (bool panorama : {false, true})
        for (int limit : {0, 2, 3}) {
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            MP_Params p = drivercheck::BaseParams();
            averageFill(p, 0.45f, kRisingCurve);
            p.p[2][0] = 12.0f;
            p.p[2][1] = 50.0f;
            drivercheck::SetFourShapeMask(p.p[3]);
            std::vector<uint16_t> out(pic.px.size());
            const int before = MP_SetInstructionLimit(limit);
            ASSERT_EQ(MP_calcPixelDeNoiseAverage(pic.w, pic.h, const_cast<uint16_t*>(pic.px.data()), out.data(), 6, 6, &p), 0);
            MP_SetInstructionLimit(before);
            ASSERT_GT(p.geometry_needed, 0);
            const std::vector<float> effect = averageReferenceEffect(pic, 0.45f, kRisingCurve, panorama);
            MP_FramePass frame;
            frame.set(pic.w, pic.h, pic.px.data(), nullptr, p.p[2]);
            int wrong = 0, outside = 0;
            MP_GeometryRow mask;
            for (int y = 0; y < pic.h; ++y) {
                MP_calcGeometryRow(y, &p, &mask);
                for (int x = 0; x < pic.w; ++x) {
                    const size_t i = (size_t(y) * size_t(pic.w) + size_t(x)) * 3;
                    const uint16_t* c = pic.at(x, y);
                    const float m = MP_calcGeometryRowOpacity(mask, x);
                    uint16_t expected[3];
                    if (m <= 0.0f) {
                        MP_StoreSourcePixel(expected, c[0] * kSubUnit, c[1] * kSubUnit, c[2] * kSubUnit);
                        ++outside;
                    } else {
                        MP_StoreLayeredPixel(expected, frame.layer.blendmode, frame.layer.opacity, c[0] * kSubUnit,
                                             c[1] * kSubUnit, c[2] * kSubUnit, effect[i], effect[i + 1],
                                             effect[i + 2], m);
                    }
                    wrong += !std::equal(expected, expected + 3, out.begin() + std::ptrdiff_t(i));
                }
            }
            EXPECT_EQ(wrong, 0) << "panorama " << panorama << " limit " << limit;
            EXPECT_GT(outside, pic.w * pic.h / 10) << "the mask leaves pixels out";
            EXPECT_LT(outside, pic.w * pic.h / 2) << "the mask reaches most pixels";
        }
}

TEST_F(DenoiseSubstepTest, ProgressAfterEveryFourthOrEighthChunk)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int category, float progress) {
        if (category == 6)
            reports.push_back(progress);
    });
    MP_UI_SetIdealThreadCount(1);
    const SubPicture pic = subNoisy(4, 9 * 64, 2); // 9 chunks on one thread
    struct Case
    {
        const char* kernel;
        std::vector<int> chunks;
    } cases[] = {{"MP_calcPixelDeNoiseAverage", {0, 4, 8}}, {"MP_calcPixelSubDeNoiseAverage", {0, 8}}};
    for (const Case& c : cases) {
        reports.clear();
        _category = 6;
        _progressstart = 0.2f;
        _progressdelta = 0.5f;
        MP_Params p = drivercheck::BaseParams();
        averageFill(p, 0.5f, kFlatCurve);
        substepRun(c.kernel, p, pic);
        std::vector<float> expected;
        for (int chunk : c.chunks)
            expected.push_back(float((chunk + 1) * 64) / float(9 * 64) * 0.5f + 0.2f);
        EXPECT_EQ(reports, expected) << c.kernel;
    }
    _category = -1;
}

// The eight-pixel AVX2 rows give the bytes of the plain rows (one thread, into
// a second buffer), on odd sizes, in both modes, at mixes inside and outside
// their range, on one thread and on all cores, in place and into a second
// buffer (in place the rows at the tasks' boundaries come from copies).
TEST_F(DenoiseSubstepTest, VectorRowsGiveThePlainRowsBytes)
{
    struct Case
    {
        const char* kernel;
        float first, second;
        bool full; // the averaging denoise at blend mode "soft light", 50 %, and a mask
        const float* curve = kRisingCurve; // the averaging denoise's mask curve
    } cases[] = {{"MP_calcPixelSubSharpen", 0.8f, 0.7f, false},        {"MP_calcPixelSubSharpen", 0.5f, 1.9f, false},
                 {"MP_calcPixelSubSharpen", 0.5f, 2.5f, false},        {"MP_calcPixelSubDeNoiseAverage", 0.9f, 0.4f, false},
                 {"MP_calcPixelSubDeNoiseAverage", 1.0f, 1.43f, false}, {"MP_calcPixelSubDeNoiseAverage", 1.0f, 2.5f, false},
                 {"MP_calcPixelDeNoiseAverage", 0.3f, 0.0f, false},     {"MP_calcPixelDeNoiseAverage", 1.0f, 0.0f, false},
                 {"MP_calcPixelDeNoiseAverage", 0.6f, 0.0f, true},
                 {"MP_calcPixelDeNoiseAverage", 0.6f, 0.0f, false, kFlatCurve},
                 {"MP_calcPixelDeNoiseAverage", 0.2f, 0.0f, false, kHalfCurve},
                 {"MP_calcPixelDeNoiseAverage", 0.8f, 0.0f, true, kHalfCurve}};
    // The flat curves hold one value throughout their table.
    for (const float* curve : {kFlatCurve, kHalfCurve}) {
        std::vector<float> table(65536);
        MP_cubicSplineTable(0, 65536, table.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, curve[0], curve[1], curve[2],
                            curve[3], curve[4], curve[5]);
        EXPECT_EQ(std::count(table.begin(), table.end(), curve[0]), 65536);
    }
    const int sizes[][2] = {{3, 4}, {17, 5}, {34, 7}, {267, 6}, {1001, 3}, {37, 203}};
    for (const Case& c : cases)
        for (const auto& size : sizes)
            for (bool panorama : {false, true}) {
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                const SubPicture pic = subNoisy(size[0], size[1], unsigned(size[0] * 7 + size[1]));
                MP_Params p = substepParams(c.first, c.second);
                if (std::string(c.kernel) == "MP_calcPixelDeNoiseAverage") {
                    averageFill(p, c.first, c.curve);
                    if (c.full) {
                        p.p[2][0] = 12.0f;
                        p.p[2][1] = 50.0f;
                        drivercheck::SetFourShapeMask(p.p[3]);
                    }
                }
                const int before = MP_SetInstructionLimit(0);
                MP_UI_SetIdealThreadCount(1);
                const auto plain = substepRun(c.kernel, p, pic);
                for (int limit : {2, 3}) // AVX2, and AVX-512 where the processor has it
                    for (int threads : {1, allCores()})
                        for (bool inPlace : {false, true}) {
                            MP_SetInstructionLimit(limit);
                            MP_UI_SetIdealThreadCount(threads);
                            const drivercheck::Driver d{c.kernel, 3, 2, nullptr};
                            EXPECT_EQ(plain, drivercheck::Run(d, p, pic.px, pic.w, pic.h, inPlace))
                                << c.kernel << " " << c.second << (c.full ? " full " : " ") << size[0] << "x"
                                << size[1] << " panorama " << panorama << " limit " << limit << " threads " << threads
                                << " in place " << inPlace;
                        }
                MP_SetInstructionLimit(before);
            }
    // Flat windows whose weighted mean luminance is a whole number: the eight
    // rows' quotient must not come out one low.
    for (uint16_t grey : {16384, 32768, 49152, 65535})
        for (float mix : {0.4f, 1.43f}) {
            const SubPicture pic{19, 4, constantPicture(19, 4, grey, grey, grey)};
            const MP_Params p = substepParams(1.0f, mix);
            const int before = MP_SetInstructionLimit(0);
            const auto plain = substepRun("MP_calcPixelSubDeNoiseAverage", p, pic);
            MP_SetInstructionLimit(2);
            EXPECT_EQ(plain, substepRun("MP_calcPixelSubDeNoiseAverage", p, pic)) << grey << " " << mix;
            MP_SetInstructionLimit(before);
        }
}

// A smooth picture: a gradient with a little noise, so that neighbours differ
// by a few units and whole runs share one luminance (the small table indices
// of real photographs), with a bright block that clips near white.
SubPicture subSmooth(int w, int h, unsigned seed)
{
    SubPicture p{w, h, std::vector<uint16_t>(size_t(w) * size_t(h) * 3)};
    unsigned state = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool bright = x > w / 2 && y % 4 == 1;
            for (int ch = 0; ch < 3; ++ch) {
                state = state * 1103515245u + 12345u;
                const int value = bright ? 65535 - int((state >> 16) % 3)
                                         : 9000 + 40 * x + 300 * y + 900 * ch + int((state >> 16) % 7);
                p.px[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(ch)] = uint16_t(std::min(value, 65535));
            }
        }
    return p;
}

// The averaging denoise's wide rows give the bytes of the plain rows on smooth
// and noisy pictures, on widths around their blocks of 16 and 32 columns and
// their spans (the last block of a row starting over columns already done),
// with luminance weights of at most 1 in sum (16-bit rows) and above 1 (the
// 32-bit rows), mask curves of exactly 1, of one other value and rising, both
// paths, both modes, every instruction level, one thread and all cores, in
// place and into a second buffer. With the usual weights the reduced path
// also matches the plain reference loop.
TEST_F(DenoiseSubstepTest, AverageDenoiseWideRowsGiveThePlainBytes)
{
    struct Weights
    {
        float r, g, b;
        bool usual;
    } weights[] = {{0.299f, 0.587f, 0.114f, true}, {0.9f, 0.8f, 0.7f, false}};
    const float* curves[] = {kFlatCurve, kHalfCurve, kRisingCurve};
    const int sizes[][2] = {{33, 5}, {34, 4}, {49, 3}, {65, 4}, {290, 3}, {531, 2}};
    for (const Weights& wt : weights)
        for (const float* curve : curves)
            for (bool full : {false, true})
                for (const auto& size : sizes)
                    for (bool smooth : {true, false})
                        for (bool panorama : {false, true}) {
                            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                            const unsigned seed = unsigned(size[0] * 13 + size[1]);
                            const SubPicture pic =
                                smooth ? subSmooth(size[0], size[1], seed) : subNoisy(size[0], size[1], seed);
                            MP_Params p = drivercheck::BaseParams();
                            p.lumr = wt.r, p.lumg = wt.g, p.lumb = wt.b;
                            averageFill(p, 0.35f, curve);
                            if (full) {
                                p.p[2][0] = 12.0f;
                                p.p[2][1] = 50.0f;
                                drivercheck::SetFourShapeMask(p.p[3]);
                            }
                            const std::string what = std::to_string(size[0]) + "x" + std::to_string(size[1]) +
                                                     (smooth ? " smooth" : " noisy") + (full ? " full" : " reduced") +
                                                     " curve " + std::to_string(curve[0]) + " weights " +
                                                     std::to_string(wt.r) + " panorama " + std::to_string(panorama);
                            const int before = MP_SetInstructionLimit(0);
                            MP_UI_SetIdealThreadCount(1);
                            const auto plain = substepRun("MP_calcPixelDeNoiseAverage", p, pic);
                            if (wt.usual && !full) {
                                EXPECT_EQ(plain, averageReference(pic, 0.35f, curve, panorama)) << what;
                            }
                            for (int limit : {2, 3})
                                for (int threads : {1, allCores()})
                                    for (bool inPlace : {false, true}) {
                                        MP_SetInstructionLimit(limit);
                                        MP_UI_SetIdealThreadCount(threads);
                                        const drivercheck::Driver d{"MP_calcPixelDeNoiseAverage", 3, 2, nullptr};
                                        EXPECT_EQ(plain, drivercheck::Run(d, p, pic.px, pic.w, pic.h, inPlace))
                                            << what << " limit " << limit << " threads " << threads << " in place "
                                            << inPlace;
                                    }
                            MP_SetInstructionLimit(before);
                        }
}

// The luminance rows of the neighbourhood effects give the plain rule's values
// at every instruction level: widths around the 8- and 16-pixel blocks, rows
// read from a buffer that ends with them, weights that sum above 1 (values
// past 65535 are limited) and the extremes of the channels.
TEST_F(DenoiseSubstepTest, LuminanceRowsGiveThePlainValuesAtEveryLevel)
{
    struct Weights
    {
        float r, g, b;
    } weights[] = {{0.299f, 0.587f, 0.114f}, {1.0f, 1.0f, 1.0f}, {0.9f, 0.05f, 0.7f}, {0.0f, 0.0f, 0.0f}};
    const int widths[] = {1, 7, 8, 15, 16, 17, 31, 33, 47, 48, 49, 203};
    for (const Weights& wt : weights)
        for (int width : widths) {
            MP_Params p = drivercheck::BaseParams();
            p.lumr = wt.r, p.lumg = wt.g, p.lumb = wt.b;
            const MP_rows3::LumPlaneWeights w = MP_rows3::LumPlaneWeights::of(&p);
            std::vector<uint16_t> row = drivercheck::Picture(width, 1, unsigned(width));
            row[0] = row[1] = row[2] = 65535; // the brightest pixel first, a black one last
            row[row.size() - 3] = row[row.size() - 2] = row[row.size() - 1] = 0;
            // The plain rule by hand.
            std::vector<uint16_t> expected(static_cast<size_t>(width));
            for (int x = 0; x < width; ++x) {
                const uint32_t v = (w.r * row[3 * size_t(x)] + w.g * row[3 * size_t(x) + 1] + w.b * row[3 * size_t(x) + 2]) >> 14;
                expected[size_t(x)] = uint16_t(std::min<uint32_t>(v, 65535u));
            }
            for (int limit : {0, 2, 3}) {
                const int before = MP_SetInstructionLimit(limit);
                std::vector<uint16_t> got(size_t(width), 1);
                MP_rows3::lumPlaneRow(row.data(), got.data(), width, w);
                MP_SetInstructionLimit(before);
                EXPECT_EQ(got, expected) << "weights " << wt.r << " " << wt.g << " " << wt.b << " width " << width
                                         << " limit " << limit;
            }
        }
}

// The run's twenty rounds (sharpen, then average, one more sharpen at the
// end) spread an isolated bright pixel over its neighbours, and it stays bright.
TEST_F(DenoiseSubstepTest, TwentyRoundsKeepAnIsolatedBrightPixelBright)
{
    const int n = 20;
    const float F = float(n) * (float(n - 2) / -18.0f + 1.7f);
    for (float s0 : {0.3f, 0.6f, 1.0f}) {
        SubPicture pic = subSpot(9, 9, 3000, 60000);
        for (int j = 1; j <= n; ++j) {
            pic.px = substepRun("MP_calcPixelSubSharpen", substepParams(s0, float(j) / F), pic);
            pic.px = substepRun("MP_calcPixelSubDeNoiseAverage", substepParams(s0, float(j) / F), pic);
        }
        pic.px = substepRun("MP_calcPixelSubSharpen", substepParams(s0, float(n) / F), pic);
        for (uint16_t c : pixelOf(pic.px, 9, 4, 4))
            EXPECT_GT(c, 4 * 3000) << s0;
    }
}

// The averaging denoise in place is staged: a run cut short by a cancel request
// leaves the picture as it was, and a whole run writes the result a second buffer
// gets.
TEST_F(DenoiseSubstepTest, AverageDenoiseInPlaceKeepsThePictureWhenCancelled)
{
    const SubPicture pic = subNoisy(37, 29, 5);
    MP_Params p = drivercheck::BaseParams();
    averageFill(p, 0.6f, kFlatCurve);
    std::vector<uint16_t> apart(pic.px.size());
    MP_Params q = p;
    ASSERT_EQ(MP_calcPixelDeNoiseAverage(pic.w, pic.h, const_cast<uint16_t*>(pic.px.data()), apart.data(), 6, 6, &q), 0);
    ASSERT_NE(apart, pic.px);

    std::vector<uint16_t> picture = pic.px;
    q = p;
    MP_UI_SetIsCalculatingCancelRequest(1);
    MP_calcPixelDeNoiseAverage(pic.w, pic.h, picture.data(), picture.data(), 6, 6, &q);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(picture, pic.px);

    q = p;
    ASSERT_EQ(MP_calcPixelDeNoiseAverage(pic.w, pic.h, picture.data(), picture.data(), 6, 6, &q), 0);
    EXPECT_EQ(picture, apart);
}

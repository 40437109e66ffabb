// Shake reduction by point-spread deconvolution: the frame contract, the
// radius series, the PSF estimate against a plain reference on made planes,
// the kernel of a blurred checkerboard and of a flat picture, the whole driver
// against a reference loop written from the effect's rules, the degenerate
// pictures and a blurred photograph.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_settings.h"
#include "core/effects/MP_calccl_shake.h"

#include "blurred_photo.h"
#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr float shakeUnit = 1.5259022e-05f;

void shakeFill(MP_Params& p)
{
    p.p[0][0] = 0.12f; // starting radius 6.88: levels 6, 3, 1
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.499f;
    p.p[4][0] = 0.4975f;
    p.p[5][0] = 0.75f;
    p.p[6][0] = 0.5f;
}

const drivercheck::Driver shakeDriver{"MP_calcPixelKernelSharpen", 7, 8, shakeFill};

MP_Params shakeParams()
{
    MP_Params p = drivercheck::BaseParams();
    shakeFill(p);
    p.p[7][1] = 100.0f;
    return p;
}

std::vector<uint16_t> shakeRun(const MP_Params& p, const std::vector<uint16_t>& src, int w, int h,
                               int* status = nullptr)
{
    return drivercheck::Run(shakeDriver, p, src, w, h, false, status);
}

// A picture of soft ramps, hard-edged blocks and a little noise.
std::vector<uint16_t> shakeScene(int w, int h, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> noise(-600, 600);
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int block = ((x / 7 + y / 5) % 3) * 15000;
            for (int c = 0; c < 3; ++c) {
                const int v = 8000 + block + (x * 9000) / w + c * 2000 + noise(gen);
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(std::min(std::max(v, 0), 65535));
            }
        }
    return p;
}

// Luminance and edge planes as the effect defines them, computed here.
struct ShakePlanes
{
    int w = 0, h = 0;
    std::vector<uint16_t> lum, edge;
};
ShakePlanes shakeReferencePlanes(const std::vector<uint16_t>& px, int w, int h, const MP_Params& p)
{
    ShakePlanes r{w, h, std::vector<uint16_t>(size_t(w) * h), std::vector<uint16_t>(size_t(w) * h)};
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    for (size_t i = 0; i < r.lum.size(); ++i)
        r.lum[i] = uint16_t((wr * px[3 * i] + wg * px[3 * i + 1] + wb * px[3 * i + 2]) >> 14);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = r.lum[size_t(y) * w + x];
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    const int yy = std::min(std::max(y + dy, 0), h - 1), xx = std::min(std::max(x + dx, 0), w - 1);
                    sum += std::abs(c - int(r.lum[size_t(yy) * w + xx]));
                }
            r.edge[size_t(y) * w + x] = uint16_t(sum >> 3);
        }
    return r;
}

// PSF(dx, dy) by its definition, in double: the sample grid R + 1 + k T.
double shakeReferencePsf(const ShakePlanes& pl, int R, float d, int dx, int dy)
{
    const int T = std::max(1, std::min(pl.w, pl.h) / 53);
    const int hx = pl.w / 2 - R - 1, hy = pl.h / 2 - R - 1;
    double sum = 0;
    int M = 0;
    for (int l = 0; l <= 2 * hy / T; ++l)
        for (int k = 0; k <= 2 * hx / T; ++k) {
            const int x = R + 1 + k * T, y = R + 1 + l * T;
            const size_t a = size_t(y) * pl.w + x, b = size_t(y + dy) * pl.w + x + dx;
            const double dL = (double(pl.lum[b]) - pl.lum[a]) / 65535.0, dE = (double(pl.edge[b]) - pl.edge[a]) / 65535.0;
            const double J = d < 0.001f ? dL : (d > 0.999f ? dE : (1.0 - d) * dL + d * dE);
            sum += J * J;
            ++M;
        }
    return 1.0 - std::sqrt(sum / M);
}

// One reduced level by the rules: the kernel sum over the in-picture part of
// the kernel (row sums in 32 bits, added in single precision top row first),
// the ratio over W (L + 1), the noise gate, the artefact damping.
std::vector<uint16_t> shakeReferenceLevel(const std::vector<uint16_t>& in, const ShakePlanes& pl,
                                          const MP_ShakeKernel& k, float s, float A, float n)
{
    std::vector<uint16_t> out(in.size());
    const int w = pl.w, h = pl.h, R = k.R;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc = 0.0f;
            uint32_t W = 0;
            for (int dy = -R; dy <= R; ++dy) {
                if (y + dy < 0 || y + dy >= h)
                    continue;
                uint32_t rs = 0;
                for (int dx = -R; dx <= R; ++dx)
                    if (x + dx >= 0 && x + dx < w) {
                        rs += uint32_t(k.w(dx, dy)) * pl.lum[size_t(y + dy) * w + x + dx];
                        W += uint32_t(k.w(dx, dy));
                    }
                acc += float(rs);
            }
            const size_t at = size_t(y) * w + x;
            const int L = pl.lum[at];
            const float ratio = acc / (float(W) * float(L + 1));
            const float g = (1.0f - n) + n * sqrtf(float(pl.edge[at]) * shakeUnit);
            const float S = (1.0f - g) + g * (1.0f - (ratio - 1.0f) * s);
            const float u = 1.0f - fabsf(float(L) * shakeUnit * (S - 1.0f));
            const float u2 = u * u, u4 = u2 * u2, u8 = u4 * u4;
            const float V = (1.0f - A) + A * (u8 * u8);
            const float f = std::max(0.0f, (1.0f - V) + V * S);
            for (int c = 0; c < 3; ++c) {
                const float v = float(in[3 * at + c]) * f;
                out[3 * at + c] = v > 65535.0f ? 65535 : uint16_t(int(v));
            }
        }
    return out;
}

double shakeEnergyX(const std::vector<uint16_t>& p, int w, int h, int margin)
{
    double e = 0;
    for (int y = margin; y < h - margin; ++y)
        for (int x = margin; x < w - margin - 1; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = double(p[(size_t(y) * w + x + 1) * 3 + c]) - p[(size_t(y) * w + x) * 3 + c];
                e += d * d;
            }
    return e;
}

class ShakeReduction : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(allCores());
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
};

} // namespace

TEST_F(ShakeReduction, KeepsTheFrameContract)
{
    drivercheck::Driver d = shakeDriver;
    drivercheck::ExpectFrameContract(d);
    d.width = 5; // narrower than four times the radius
    drivercheck::ExpectFrameContract(d);
}

TEST_F(ShakeReduction, MissingMemoryWritesNothing)
{
    std::vector<uint16_t> src(6, 1000), dst(6, 7);
    const int huge = 1 << 20;
    MP_Params p = shakeParams();
    EXPECT_EQ(MP_calcPixelKernelSharpen(huge, huge, src.data(), dst.data(), 6, 6, &p), -1);
    EXPECT_EQ(dst, std::vector<uint16_t>(6, 7));
}

TEST_F(ShakeReduction, RadiusSeriesAndStrengthPerLevel)
{
    struct Case
    {
        float s0, s3, scaling;
        int w, h;
        std::vector<int> radii;
    };
    const Case cases[] = {
        {0.0f, 0.499f, 1.0f, 6000, 4000, {1}},
        {0.5f, 0.499f, 1.0f, 6000, 4000, {25, 12, 6, 3, 1}},
        {0.5f, 0.499f, 0.5f, 6000, 4000, {13, 6, 3, 1}},
        {0.5f, 0.499f, 1.0f, 40, 44, {10, 10, 6, 3, 1}}, // a quarter of the shorter side at most
        {1.0f, 1.0f, 1.0f, 6000, 4000, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 1}},
        {3.0f, 5.0f, 1.0f, 6000, 4000, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 1}}, // beyond the sliders
        {0.5f, 0.499f, 1.0f, 3, 300, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        MP_Params p = shakeParams();
        p.p[0][0] = c.s0;
        p.p[2][0] = 0.4f;
        p.p[3][0] = c.s3;
        const MP_ShakeLevels l = MP_ShakePlanLevels(MP_ShakeParams::decode(p), c.scaling, c.w, c.h);
        const std::vector<int> radii(l.radius, l.radius + l.count);
        EXPECT_EQ(radii, c.radii) << "s0 " << c.s0;
        EXPECT_FLOAT_EQ(l.strength, 15.0f * 0.4f / float(c.radii.size())) << "s0 " << c.s0;
    }
}

TEST_F(ShakeReduction, SampleStepFollowsTheShorterSide)
{
    const int cases[][3] = {{52, 1000, 1}, {53, 53, 1}, {1000, 105, 1}, {106, 200, 2}, {6000, 4000, 75}};
    for (const auto& c : cases)
        EXPECT_EQ(MP_ShakeSampleStep(c[0], c[1]), c[2]) << c[0] << " x " << c[1];
}

// Independent random planes: "Typ" near 0 compares luminance only, near 1
// edges only, 0.5 half of each difference; on pictures both above and below
// 53 pixels on the shorter side.
TEST_F(ShakeReduction, PsfComparesThePlaneTheTypeChooses)
{
    for (const auto size : {std::pair<int, int>{40, 36}, std::pair<int, int>{150, 120}}) {
        ShakePlanes pl{size.first, size.second, {}, {}};
        std::mt19937 gen(5);
        std::uniform_int_distribution<int> dist(0, 65535);
        for (int i = 0; i < pl.w * pl.h; ++i) {
            pl.lum.push_back(uint16_t(dist(gen)));
            pl.edge.push_back(uint16_t(dist(gen) / 4));
        }
        for (float d : {0.0005f, 0.5f, 0.9995f}) {
            MP_Params p = shakeParams();
            p.p[1][0] = d;
            auto k = std::make_unique<MP_ShakeKernel>();
            const int R = 4;
            MP_ShakeEstimate(pl.lum.data(), pl.edge.data(), pl.w, pl.h, R, MP_ShakeParams::decode(p), &p, *k);
            EXPECT_GT(k->samples, 0);
            for (int dy = -R; dy <= R; ++dy)
                for (int dx = -R; dx <= R; ++dx)
                    ASSERT_NEAR(k->at(dx, dy), shakeReferencePsf(pl, R, d, dx, dy), 2e-5)
                        << "type " << d << " shift " << dx << ", " << dy << " size " << pl.w;
            EXPECT_EQ(k->at(0, 0), 1.0f);
        }
    }
}

// A checkerboard of 16-pixel squares smeared by a 15-pixel horizontal box:
// the picture resembles itself under horizontal shifts far more than under
// vertical ones, so the PSF and the kernel spread along x.
TEST_F(ShakeReduction, HorizontalSmearGivesAWideFlatKernel)
{
    const int w = 192, h = 160, half = 7;
    std::vector<uint16_t> board(size_t(w) * h * 3), smeared(board.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                board[(size_t(y) * w + x) * 3 + c] = ((x / 16 + y / 16) % 2) ? 52000 : 9000;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int i = -half; i <= half; ++i)
                    sum += board[(size_t(y) * w + std::min(std::max(x + i, 0), w - 1)) * 3 + c];
                smeared[(size_t(y) * w + x) * 3 + c] = uint16_t(sum / (2 * half + 1));
            }
    MP_Params p = shakeParams();
    p.p[1][0] = 0.0f;
    const ShakePlanes pl = shakeReferencePlanes(smeared, w, h, p);
    std::vector<uint16_t> lum(pl.lum.size()), edge(pl.edge.size());
    MP_ShakePlanes(smeared.data(), nullptr, lum.data(), edge.data(), w, h, &p);
    EXPECT_EQ(lum, pl.lum);
    EXPECT_EQ(edge, pl.edge);
    // Without an edge plane the luminance plane alone.
    std::vector<uint16_t> lumAlone(pl.lum.size());
    MP_ShakePlanes(smeared.data(), nullptr, lumAlone.data(), nullptr, w, h, &p);
    EXPECT_EQ(lumAlone, pl.lum);
    auto k = std::make_unique<MP_ShakeKernel>();
    const int R = 6;
    MP_ShakeEstimate(lum.data(), edge.data(), w, h, R, MP_ShakeParams::decode(p), &p, *k);
    for (int d = 1; d <= 3; ++d) {
        EXPECT_GT(k->at(d, 0), k->at(0, d) + 0.03f) << "shift " << d;
        EXPECT_GT(k->at(-d, 0), k->at(0, -d) + 0.03f) << "shift " << -d;
    }
    EXPECT_EQ(k->w(0, 0), 255);
    int along = 0, across = 0;
    for (int d = -R; d <= R; ++d) {
        along += k->w(d, 0) > 0;
        across += k->w(0, d) > 0;
    }
    EXPECT_GE(along, 5);
    EXPECT_LT(across, along);
}

// A flat picture is alike under every shift: PSF 1 everywhere, which leaves
// no weight after the rescale; the centre alone is kept.
TEST_F(ShakeReduction, FlatPictureKeepsTheCentreWeightAlone)
{
    const int w = 60, h = 50;
    std::vector<uint16_t> lum(size_t(w) * h, 31000), edge(size_t(w) * h, 0);
    MP_Params p = shakeParams();
    p.p[1][0] = 0.0f;
    auto k = std::make_unique<MP_ShakeKernel>();
    const int R = 5;
    MP_ShakeEstimate(lum.data(), edge.data(), w, h, R, MP_ShakeParams::decode(p), &p, *k);
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            EXPECT_EQ(k->at(dx, dy), 1.0f);
            EXPECT_EQ(k->w(dx, dy), (dx == 0 && dy == 0) ? 1 : 0);
        }
    EXPECT_EQ(k->first[50], 0);
    EXPECT_EQ(k->last[50], 0);
    EXPECT_GT(k->first[51], k->last[51]); // empty rows
}

// The whole reduced run against the rules level by level: pictures where every
// pixel lies within 50 of the border and ones with an interior, rows wider
// than one block of kernel sums (256 pixels) with a ragged last block, a tall
// picture whose large kernel splits its level into several passes of row
// groups shared out among the threads, "Typ" at luminance, mixed and edges.
// Normal mode at 100 % without mask gives the last level's bytes (no layer
// pass), into a second buffer and in place, on one, three and all threads.
TEST_F(ShakeReduction, ReducedRunFollowsTheRulesLevelByLevel)
{
    struct Case
    {
        int w, h;
        float s0, type;
    };
    const Case cases[] = {{64, 48, 0.2f, 0.0f},  {61, 47, 0.12f, 0.5f},  {131, 117, 0.2f, 1.0f},
                          {301, 67, 0.3f, 0.0f}, {263, 71, 0.25f, 0.5f}, {97, 1031, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        const auto src = shakeScene(c.w, c.h, 11);
        MP_Params p = shakeParams();
        p.p[0][0] = c.s0;
        p.p[1][0] = c.type;
        const MP_ShakeParams s = MP_ShakeParams::decode(p);
        const MP_ShakeLevels levels = MP_ShakePlanLevels(s, 1.0f, c.w, c.h);
        ASSERT_GE(levels.count, 2);
        std::vector<uint16_t> expected = src;
        for (int l = 0; l < levels.count; ++l) {
            const ShakePlanes pl = shakeReferencePlanes(expected, c.w, c.h, p);
            auto k = std::make_unique<MP_ShakeKernel>();
            MP_ShakeEstimate(pl.lum.data(), pl.edge.data(), c.w, c.h, levels.radius[l], s, &p, *k);
            expected = shakeReferenceLevel(expected, pl, *k, levels.strength, s.artefact, s.noise);
        }
        // Plain C++, AVX2 and AVX-512, one, three and all threads, into a
        // second buffer and in place.
        for (int limit : {0, 2, 3})
            for (int n : {1, 3, allCores()})
                for (bool inPlace : {false, true}) {
                    const int before = MP_SetInstructionLimit(limit);
                    MP_UI_SetIdealThreadCount(n);
                    const auto out = drivercheck::Run(shakeDriver, p, src, c.w, c.h, inPlace);
                    MP_SetInstructionLimit(before);
                    size_t wrong = 0;
                    for (size_t i = 0; i < out.size(); ++i)
                        wrong += out[i] != expected[i];
                    EXPECT_EQ(wrong, 0u) << c.w << " x " << c.h << ", " << n << " threads, instruction limit "
                                         << limit << (inPlace ? ", in place" : "");
                }
        EXPECT_NE(expected, src);
    }
}

// Uniform, one pixel wide and black pictures, on the reduced and the full
// path: finite values where they are expected.
TEST_F(ShakeReduction, DegeneratePicturesStayFinite)
{
    for (bool full : {false, true}) {
        MP_Params p = drivercheck::PathParams(shakeDriver, full);
        p.p[7][0] = 0.0f; // normal mode: the mask alone decides
        // Uniform: the centre weight alone moves a value by a few units at most.
        const std::vector<uint16_t> grey(size_t(40) * 30 * 3, 30000);
        for (uint16_t v : shakeRun(p, grey, 40, 30))
            ASSERT_NEAR(int(v), 30000, 30) << (full ? "full" : "reduced");
        // Black: every factor multiplies 0.
        const std::vector<uint16_t> black(size_t(40) * 30 * 3, 0);
        EXPECT_EQ(shakeRun(p, black, 40, 30), black);
        // Black pixels in a bright picture divide by W x 1 and stay black.
        auto dots = shakeScene(40, 30, 3);
        for (size_t i = 0; i < dots.size(); i += 3 * 7)
            dots[i] = dots[i + 1] = dots[i + 2] = 0;
        const auto out = shakeRun(p, dots, 40, 30);
        for (size_t i = 0; i < dots.size(); i += 3 * 7)
            EXPECT_EQ(out[i] + out[i + 1] + out[i + 2], 0) << "pixel " << i / 3;
    }
    // One column or one row: nothing to sample, every level is skipped and
    // the picture comes back as it was.
    MP_Params p = shakeParams();
    const auto column = shakeScene(1, 40, 4), row = shakeScene(40, 1, 4);
    EXPECT_EQ(shakeRun(p, column, 1, 40), column);
    EXPECT_EQ(shakeRun(p, row, 40, 1), row);
}

// A photograph blurred by the test along a short horizontal line: the shake
// reduction restores part of its horizontal edges.
TEST_F(ShakeReduction, SharpensAPhotographBlurredAlongALine)
{
    // Every fourth pixel, blurred by a 5-pixel horizontal box.
    std::vector<uint16_t> blurred;
    int w = 0, h = 0;
    if (!LoadHorizontallyBlurredPhotograph(2, blurred, w, h))
        GTEST_SKIP() << "test pictures not found";
    MP_Params p = shakeParams();
    p.p[0][0] = 0.1f; // starting radius 5.9
    p.p[1][0] = 0.0f;
    p.p[2][0] = 0.6f;
    const auto out = shakeRun(p, blurred, w, h);
    EXPECT_GT(shakeEnergyX(out, w, h, 8), 1.15 * shakeEnergyX(blurred, w, h, 8));
}

// In the adaptive luminance mode the luminance plane weighs each pixel by its
// colour map, (R cR + G cG + B cB) >> 15; the driver keeps its contract there.
TEST_F(ShakeReduction, AdaptiveLuminanceReadsTheColourMap)
{
    MP_UI_SetAdaptiveLumPerPixelMode(0x1221);
    const int w = 50, h = 40;
    const auto src = shakeScene(w, h, 9);
    std::vector<uint16_t> map(src.size()), lum(size_t(w) * h), edge(size_t(w) * h);
    MP_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 0.3f);
    MP_Params p = shakeParams();
    MP_ShakePlanes(src.data(), map.data(), lum.data(), edge.data(), w, h, &p);
    size_t wrong = 0;
    for (size_t i = 0; i < lum.size(); ++i)
        wrong += lum[i] != uint16_t((int64_t(src[3 * i]) * map[3 * i] + int64_t(src[3 * i + 1]) * map[3 * i + 1] +
                                     int64_t(src[3 * i + 2]) * map[3 * i + 2]) >> 15);
    EXPECT_EQ(wrong, 0u);
    drivercheck::ExpectFrameContract(shakeDriver);
}

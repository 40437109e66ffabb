// Local contrast and its mask variant, veiling glare, local contour and the
// light tuner: the frame contract (panoramas and narrow pictures too), the
// neighbourhood walk against a plain reference, AVX2 lanes against the
// one-pixel walk, the worked values of the effects, stale tables of earlier
// runs, missing memory and a cancelled pass.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_lummask.h"
#include "core/MP_calc_rangewalk.h"
#include "core/MP_calc_spline.h"
#include "core/effects/MP_calccl_lighttuner.h"
#include "core/effects/MP_calccl_localcontrast.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr float kLcUnit = 1.5259022e-05f;

// The kernel shape the kernel entry gives a catalogue run: the kernel size
// (int)((int)(scale x slider x preview scaling) x multiplier), at least 1.
void lcShape(MP_Params& p, float scale)
{
    const int size = MP_imax(1, int(float(int(scale * p.p[0][0] * p.previewscalingfactor)) * p.unit_kernel_multiplier));
    MP_setKernelSuperquadricTable(size, &p);
}

void lcFlatCurve(float* slot)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = 1.0f;
    }
}

// Radius 15 with a loop step of 4: r = 12 while the half-widths reach 15.
void lcNeighbourhood(MP_Params& p, float radius)
{
    p.p[0][0] = radius;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 4.0f;
    lcShape(p, 500.0f);
}

void lcFillLocalContrast(MP_Params& p)
{
    lcNeighbourhood(p, 0.03f);
    p.p[1][0] = 0.9f;
    lcFlatCurve(p.p[2]);
}
void lcFillMask(MP_Params& p)
{
    lcNeighbourhood(p, 0.03f);
    p.p[1][0] = 0.9f;
    p.p[2][0] = 0.6f;
    p.p[3][0] = 0.1f;
    p.p[4][0] = 0.7f;
    p.p[5][0] = 0.0f;
    p.p[6][0] = 0.3f;
    lcFlatCurve(p.p[7]);
}
void lcFillVeilingGlare(MP_Params& p)
{
    lcNeighbourhood(p, 0.03f);
    p.p[1][0] = 0.8f;
    lcFlatCurve(p.p[2]);
}
void lcFillLocalContour(MP_Params& p)
{
    lcNeighbourhood(p, 0.03f);
    p.p[1][0] = 0.9f;
    lcFlatCurve(p.p[2]);
}
void lcFillLightTuner(MP_Params& p)
{
    p.p[0][0] = 0.2f; // R = 10
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.3f;
    p.p[2][1] = 0.6f;
    lcShape(p, 50.0f);
}

const drivercheck::Driver kLcDrivers[] = {
    {"MP_calcPixelLocalContrast", 3, 4, lcFillLocalContrast},
    {"MP_calcPixelMaskLocalContrast", 8, 9, lcFillMask},
    {"MP_calcPixelVeilingGlare", 3, 4, lcFillVeilingGlare},
    {"MP_calcPixelLocalContour", 3, 4, lcFillLocalContour},
    {"MP_calcPixelLightTuner", 3, 4, lcFillLightTuner},
};

class LocalContrastTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(allCores());
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_SetInstructionLimit(3);
    }
};

std::vector<uint16_t> lcRun(const char* kernel, const MP_Params& p, const std::vector<uint16_t>& src, int w, int h)
{
    const drivercheck::Driver d{kernel, 0, 0, nullptr};
    return drivercheck::Run(d, p, src, w, h, false);
}

MP_Params lcParams(void (*fill)(MP_Params&))
{
    MP_Params p = drivercheck::BaseParams();
    fill(p);
    p.p[3][1] = 100.0f; // the layer group of all but the mask variant
    p.p[8][1] = 100.0f;
    return p;
}

// A flat left half (grey 30000) beside a textured right half.
std::vector<uint16_t> lcHalfTextured(int w, int h)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3, 30000);
    std::mt19937 gen(5);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            const uint16_t v = uint16_t(10000 + gen() % 40000);
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = v;
        }
    return p;
}

// --- A plain reference of the neighbourhood walk and local contour ------------------------

struct LcReferenceSums
{
    float Q = 0.0f, P = 0.0f;
};

// The walk around (x, y) as the effect is described: rows on the loop step's
// grid (clipped at the picture; in panorama mode simply clipped), columns from
// the half-widths, clipped on the grid or wrapped by a true modulo.
LcReferenceSums lcReferenceWalk(const std::vector<int>& L, int w, int h, int x, int y, int r, int u, float k,
                                const MP_Params& p, bool pano)
{
    LcReferenceSums s;
    const int G = L[size_t(y) * w + x];
    const int dy1 = std::min(r, h - 1 - y);
    int dy0 = -r;
    if (pano)
        dy0 = std::max(-r, -y);
    else
        while (y + dy0 < 0)
            dy0 += u;
    for (int dy = dy0; dy <= dy1; dy += u) {
        const int K = p.lx[500 + dy];
        int dx0 = -K, dx1 = K;
        if (!pano) {
            while (x + dx0 < 0)
                dx0 += u;
            dx1 = std::min(K, w - 1 - x);
        }
        for (int dx = dx0; dx <= dx1; dx += u) {
            const int col = pano ? ((x + dx) % w + w) % w : x + dx;
            const int M = L[size_t(y + dy) * w + col];
            const float dist = float(dx * dx + dy * dy) * k;
            const float spatial = MP_exp_table[dist < 65535.0f ? int(dist) : 65535];
            const int d = M - G;
            const int i = d >= 0 ? d : -d - 1;
            const float range = 1.0f / (float(i) * kLcUnit + 0.01f);
            const float q = spatial * range;
            s.Q += q;
            s.P += q * float(M);
        }
    }
    return s;
}

// Local contour's reduced task by the description, with the run's curve table.
std::vector<uint16_t> lcReferenceContour(const std::vector<uint16_t>& src, int w, int h, const MP_Params& p,
                                         bool pano)
{
    std::vector<int> L(size_t(w) * h);
    const int wr = int(16384.0f * p.lumr), wg = int(16384.0f * p.lumg), wb = int(16384.0f * p.lumb);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = ((wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14) & 0xFFFF;
    int r = int(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int u = p.loopstep + r / int(p.cpu_loopstep_mulitplier);
    r -= r % u;
    if (r < 1)
        r = 1;
    const float k = 65535.0f / float(r * (r + r));
    const float gain = 20.0f * ((p.p[1][0] - 0.5f) * 3.0f);
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const LcReferenceSums s = lcReferenceWalk(L, w, h, x, y, r, u, k, p, pano);
            const int G = L[i];
            const float delta = s.Q > 0.0f ? std::fabs(float(G) * kLcUnit + (-kLcUnit * s.P) / s.Q) : 0.0f;
            const float g = 1.0f - (1.0f - gain * delta);
            const float K = MP_temp2_table[G];
            for (int c = 0; c < 3; ++c) {
                const float v = float(src[3 * i + c]) * kLcUnit;
                const float n = std::min(1.0f, std::max(0.0f, v * g * v + v));
                out[3 * i + c] = uint16_t(int(65535.0f * (v * (1.0f - K) + K * n)));
            }
        }
    return out;
}

} // namespace

TEST_F(LocalContrastTest, EveryDriverKeepsTheFrameContract)
{
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        for (drivercheck::Driver d : kLcDrivers) {
            SCOPED_TRACE(pano ? "panorama" : "plain");
            drivercheck::ExpectFrameContract(d);
            // Narrower than the kernel's half-widths: the left border is the whole row.
            d.width = 7;
            drivercheck::ExpectFrameContract(d);
        }
    }
}

// The walk and local contour match the plain reference to the byte, with and
// without panorama mode and AVX2 lanes, on wide and narrow pictures.
TEST_F(LocalContrastTest, LocalContourMatchesThePlainReference)
{
    struct Case
    {
        int w, h;
        float radius, multiplier;
        int pano;
    } cases[] = {{61, 23, 0.03f, 4.0f, 0}, {61, 23, 0.03f, 4.0f, 1}, {9, 14, 0.04f, 3.0f, 0},
                 {9, 14, 0.04f, 3.0f, 1},  {48, 5, 0.02f, 1.0f, 0},  {40, 12, 0.012f, 100.0f, 1}};
    for (const Case& c : cases)
        for (int limit : {0, 2, 3}) {
            MP_UI_SetPanoramaMode(c.pano);
            MP_SetInstructionLimit(limit);
            MP_Params p = lcParams(lcFillLocalContour);
            p.p[0][0] = c.radius;
            p.cpu_loopstep_mulitplier = c.multiplier;
            lcShape(p, 500.0f);
            const auto src = drivercheck::Picture(c.w, c.h, 11);
            const auto out = lcRun("MP_calcPixelLocalContour", p, src, c.w, c.h);
            const auto ref = lcReferenceContour(src, c.w, c.h, p, c.pano != 0);
            EXPECT_TRUE(out == ref) << c.w << " x " << c.h << " panorama " << c.pano << " limit " << limit;
            EXPECT_NE(out, src);
        }
}

// The vector lanes add the samples of the one-pixel walk in its order: every
// driver gives the same bytes with and without them.
TEST_F(LocalContrastTest, VectorLanesGiveTheBytesOfTheOnePixelWalk)
{
    const int w = 157, h = 31;
    const auto src = drivercheck::Picture(w, h, 4);
    for (int pano : {0, 1})
        for (const drivercheck::Driver& d : kLcDrivers)
            for (bool full : {false, true}) {
                MP_UI_SetPanoramaMode(pano);
                const MP_Params p = drivercheck::PathParams(d, full);
                MP_SetInstructionLimit(0);
                const auto scalar = lcRun(d.kernel, p, src, w, h);
                for (int limit : {2, 3}) {
                    MP_SetInstructionLimit(limit);
                    const auto lanes = lcRun(d.kernel, p, src, w, h);
                    EXPECT_TRUE(scalar == lanes)
                        << d.kernel << (full ? " full" : " reduced") << " panorama " << pano << " limit " << limit;
                }
            }
}

// The reduced tasks of veiling glare, local contour and local contrast give on
// their vector rows (eight or sixteen pixels) the bytes of their one-pixel
// form: strengths from darkening (local contrast's inverted mask) or none to full, a mask curve that mixes only partly, black and white pixels
// among the noise (values limited at both ends), widths around the lane count,
// panorama on and off, 1 thread and all.
TEST_F(LocalContrastTest, ReducedLanesGiveTheOnePixelBytes)
{
    const struct
    {
        const char* kernel;
        void (*fill)(MP_Params&);
        float strengths[3];
    } drivers[] = {{"MP_calcPixelVeilingGlare", lcFillVeilingGlare, {0.0f, 0.35f, 1.0f}},
                   {"MP_calcPixelLocalContour", lcFillLocalContour, {0.0f, 0.7f, 1.0f}},
                   {"MP_calcPixelLocalContrast", lcFillLocalContrast, {0.1f, 0.6f, 1.0f}}};
    const float bell[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
    const int h = 6;
    for (const auto& driver : drivers)
        for (int w : {5, 8, 9, 23, 41})
            for (float strength : driver.strengths)
                for (int pano : {0, 1}) {
                    MP_UI_SetPanoramaMode(pano);
                    auto src = drivercheck::Picture(w, h, unsigned(w));
                    for (size_t i = 0; i < src.size(); i += 7)
                        src[i] = (i / 7) % 2 ? 65535 : 0;
                    MP_Params p = lcParams(driver.fill);
                    p.p[1][0] = strength;
                    for (int k = 0; k < 6; ++k)
                        p.p[2][2 * k + 1] = bell[k];
                    MP_SetInstructionLimit(0);
                    MP_UI_SetIdealThreadCount(1);
                    const auto plain = lcRun(driver.kernel, p, src, w, h);
                    if (strength == 1.0f) {
                        EXPECT_NE(plain, src) << driver.kernel << " " << w;
                    }
                    for (int threads : {1, allCores()})
                        for (int limit : {2, 3}) {
                            MP_UI_SetIdealThreadCount(threads);
                            MP_SetInstructionLimit(limit);
                            EXPECT_TRUE(lcRun(driver.kernel, p, src, w, h) == plain)
                                << driver.kernel << " " << w << " x " << h << " strength " << strength
                                << " panorama " << pano << " threads " << threads << " limit " << limit;
                        }
                }
}

// The row walk gives every pixel the sums of the one-pixel walk, bit for bit,
// at every instruction level: all four kinds of sums, rows narrower than the
// vectors and than the kernel, widths around the vector sizes, panorama mode on
// and off, luminances up to the ends of the range, centres of the caller's own.
// With a skip plane (runs of values at, below and above the limit, whole
// vectors and single pixels) the skipped pixels get sums of 0 and the others
// still their own; with the luminances as floats too, the same bits.
TEST(RangeWalkTest, RowsGiveTheSumsOfTheOnePixelWalkAtEveryLevel)
{
    startCore();
    struct Case
    {
        int w, h, size, step, multiplier;
        float offset;
    } cases[] = {{1, 9, 6, 1, 2, 0.01f},     {5, 7, 9, 1, 4, 0.01f},   {15, 11, 4, 1, 1, 0.05f},
                 {16, 6, 3, 1, 100, 0.001f}, {17, 13, 8, 2, 3, 0.01f}, {63, 9, 12, 1, 3, 0.01f},
                 {64, 5, 2, 1, 100, 0.01f},  {65, 8, 5, 1, 2, 0.05f},  {131, 17, 20, 1, 4, 0.01f},
                 {197, 6, 7, 1, 100, 0.001f}};
    std::mt19937 gen(37);
    std::vector<float> range(131072), power(131072);
    const int savedPanorama = MP_UI_GetPanoramaMode();
    for (const Case& c : cases)
        for (int pano : {0, 1}) {
            MP_UI_SetPanoramaMode(pano);
            for (int i = 0; i < 65536; ++i) {
                const float r = 1.0f / (float(i) * kLcUnit + c.offset);
                range[size_t(65536 + i)] = range[size_t(65535 - i)] = r;
            }
            for (float& v : power)
                v = float(int(gen() % 20001) - 10000) * 0.37f;
            std::vector<uint16_t> lum(size_t(c.w) * c.h), planes(lum.size() * 3), centres(size_t(c.w));
            for (uint16_t& v : lum) // runs of flat values, extremes and noise
                v = gen() % 5 == 0 ? uint16_t(gen() % 2 ? 65535 : 0) : uint16_t(gen() % 3 ? gen() : 30000);
            for (uint16_t& v : planes)
                v = uint16_t(gen());
            for (uint16_t& v : centres)
                v = uint16_t(gen());
            std::vector<uint16_t> skip(lum.size());
            for (size_t i = 0; i < skip.size();) { // runs of 1 to 40 values of one kind
                const int run = 1 + int(gen() % 40), kind = int(gen() % 3);
                for (int k = 0; k < run && i < skip.size(); ++k, ++i)
                    skip[i] = uint16_t(kind == 0 ? gen() % 256 : kind == 1 ? 256 + gen() % 65280 : 255 + gen() % 2);
            }
            MP_Params p = drivercheck::BaseParams();
            p.kernel_exponent = 4.0f;
            MP_setKernelSuperquadricTable(c.size, &p);
            const int step = c.step + c.size / c.multiplier;
            const int r = MP_imax(1, c.size - c.size % step);
            std::vector<int32_t> columns(MP_PanoramaColumnCount(c.w));
            MP_FillPanoramaColumns(columns.data(), c.w);
            MP_RangeWalk walk;
            walk.set(c.w, c.h, r, step, p.lx, lum.data(), planes.data(), pano ? columns.data() : nullptr);
            walk.rangeOffset = c.offset;
            walk.rangeTable = range.data();
            walk.powerTable = power.data();
            MP_FillRangeWalkSpatialRows(0, 2 * r + 1, r, walk.reach, 65535.0f / float(r * (r + r)));
            const auto expectRows = [&](auto row, auto pixel, const char* kind) {
                for (bool own : {false, true})
                    for (int y = 0; y < c.h; ++y) {
                        std::vector<MP_RangeSums> expected(size_t(c.w));
                        for (int x = 0; x < c.w; ++x)
                            pixel(x, y, own ? centres[x] : lum[size_t(y) * c.w + x], expected[x]);
                        const bool skipping = walk.skipPlane != nullptr;
                        for (int x = 0; skipping && x < c.w; ++x)
                            if (skip[size_t(y) * c.w + x] <= 255)
                                expected[x] = MP_RangeSums{0, 0, 0, 0, 0};
                        for (int limit : {0, 2, 3}) {
                            MP_SetInstructionLimit(limit);
                            std::vector<MP_RangeSums> got(size_t(c.w), MP_RangeSums{-1, -1, -1, -1, -1});
                            row(y, got.data(), own ? centres.data() : nullptr);
                            ASSERT_EQ(0, memcmp(got.data(), expected.data(), got.size() * sizeof(MP_RangeSums)))
                                << kind << " " << c.w << " x " << c.h << " r " << r << " step " << step << " row " << y
                                << " panorama " << pano << " own centres " << own << " limit " << limit
                                << " skipping " << skipping << " float luminances " << (walk.lumFloat != nullptr);
                        }
                        MP_SetInstructionLimit(3);
                    }
            };
            const std::vector<float> lumFloat(lum.begin(), lum.end());
            for (int variant = 0; variant < 4; ++variant) { // skip plane and float luminances off and on
                const bool skipping = variant & 1;
                walk.skipPlane = skipping ? skip.data() : nullptr;
                walk.skipAtMost = skipping ? 255 : -1;
                walk.lumFloat = variant & 2 ? lumFloat.data() : nullptr;
                expectRows(
                    [&](int y, MP_RangeSums* o, const uint16_t* k) { MP_RangeWalkRow<false, false>(walk, y, o, k); },
                    [&](int x, int y, int k, MP_RangeSums& s) { MP_RangeWalkPixel<false, false>(walk, x, y, k, s); },
                    "plain");
                expectRows(
                    [&](int y, MP_RangeSums* o, const uint16_t* k) { MP_RangeWalkRow<true, false>(walk, y, o, k); },
                    [&](int x, int y, int k, MP_RangeSums& s) { MP_RangeWalkPixel<true, false>(walk, x, y, k, s); },
                    "colours");
                expectRows(
                    [&](int y, MP_RangeSums* o, const uint16_t* k) { MP_RangeWalkRow<false, true>(walk, y, o, k); },
                    [&](int x, int y, int k, MP_RangeSums& s) { MP_RangeWalkPixel<false, true>(walk, x, y, k, s); },
                    "power");
                expectRows(
                    [&](int y, MP_RangeSums* o, const uint16_t* k) { MP_RangeWalkRow<true, true>(walk, y, o, k); },
                    [&](int x, int y, int k, MP_RangeSums& s) { MP_RangeWalkPixel<true, true>(walk, x, y, k, s); },
                    "colours and power");
            }
        }
    MP_UI_SetPanoramaMode(savedPanorama);
    MP_SetInstructionLimit(3);
}

// The detail measure's vector lanes (their power worked in single precision,
// the lanes that leaves open in double precision, the rest by powf) give the
// bytes of the scalar rows: both measures, every detail exponent from flat to
// steep, both luminance terms, stored plain and inverted, on planes from flat
// to full-range noise, widths around the vector size and one wide plane of
// many powers, panorama on and off.
TEST(DetailMaskTest, VectorRowsGiveTheBytesOfTheScalarRows)
{
    startCore();
    std::mt19937 gen(60);
    const int sizes[][2] = {{1, 3}, {2, 2}, {17, 4}, {18, 3}, {19, 5}, {50, 3}, {131, 6}, {400, 6}, {997, 18}};
    const int savedPanorama = MP_UI_GetPanoramaMode();
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        std::vector<uint16_t> L(size_t(w) * h);
        for (int y = 0; y < h; ++y) {
            const int amplitude = std::array<int, 6>{0, 3, 200, 5000, 40000, 65536}[y % 6];
            const int base = int(gen() % 65536);
            for (int x = 0; x < w; ++x)
                L[size_t(y) * w + x] =
                    uint16_t(amplitude ? std::clamp(base + int(gen() % amplitude) - amplitude / 2, 0, 65535) : base);
        }
        for (int pano : {0, 1})
            for (float q : {0.0f, 0.05f, 0.5f, 0.8f, 1.0f})
                for (float e : {-0.7f, 0.0f, 0.4f})
                    for (float hsign : {-1.0f, 1.0f})
                        for (MP_TaskFunc task :
                             {MP_TaskPreDetf323x3_calcPixelLocalContrast, MP_TaskPreDetf323x3_calcPixelMask}) {
                            MP_UI_SetPanoramaMode(pano);
                            std::vector<uint16_t> masks[2];
                            for (int level : {0, 1}) {
                                MP_SetInstructionLimit(level ? 3 : 0);
                                masks[level].assign(L.size(), 1);
                                MP_LumMaskTaskVars v{};
                                v.width = w;
                                v.height = h;
                                v.lumPicture = L.data();
                                v.mask = masks[level].data();
                                v.q = q;
                                v.e = e;
                                v.h = hsign;
                                MP_Params p = drivercheck::BaseParams();
                                MP_RunRowPass(task, MP_TaskParams(&p, &v), h);
                            }
                            ASSERT_TRUE(masks[0] == masks[1])
                                << w << " x " << h << " panorama " << pano << " q " << q << " e " << e << " h "
                                << hsign << (task == MP_TaskPreDetf323x3_calcPixelMask ? " mask variant" : "");
                        }
    }
    MP_UI_SetPanoramaMode(savedPanorama);
    MP_SetInstructionLimit(3);
}

// The stretch between the smallest non-zero and the largest mask value, worked
// by its integer formula, at every instruction level: masks of zeros, of one
// value, narrow and wide ranges with zeros among them, widths around the
// vector sizes.
TEST(DetailMaskTest, StretchFollowsTheIntegerFormulaAtEveryLevel)
{
    startCore();
    std::mt19937 gen(61);
    const int widths[] = {1, 15, 16, 17, 31, 32, 33, 70, 129};
    for (int w : widths)
        for (int kind = 0; kind < 5; ++kind) {
            const int h = 1 + int(gen() % 5);
            std::vector<uint16_t> mask(size_t(w) * h);
            const int lowest = int(gen() % 65536), spread = std::array<int, 5>{0, 0, 1, 300, 65536}[kind];
            for (uint16_t& m : mask) {
                if (kind == 0 || gen() % 7 == 0)
                    m = 0;
                else
                    m = uint16_t(std::min(65535, lowest + (spread ? int(gen() % spread) : 0)));
            }
            if (kind == 4) {
                mask.front() = 1;
                mask.back() = 65535;
            }
            int lo = 65535, hi = 0;
            for (uint16_t m : mask)
                if (m) {
                    lo = std::min<int>(lo, m);
                    hi = std::max<int>(hi, m);
                }
            const int top = lo >= hi ? lo + 1 : hi;
            std::vector<uint16_t> expected(mask.size());
            for (size_t i = 0; i < mask.size(); ++i) {
                const int64_t value = 4 * ((int64_t(mask[i]) - lo) * 16383 / (top - lo));
                expected[i] = uint16_t(std::clamp<int64_t>(value, 0, 65535));
            }
            for (int limit : {0, 2, 3}) {
                MP_SetInstructionLimit(limit);
                std::vector<uint16_t> work = mask;
                MP_LumMaskTaskVars v{};
                v.width = w;
                v.height = h;
                v.mask = work.data();
                MP_Params p = drivercheck::BaseParams();
                MP_RunMaskStretchPass(&v, &p);
                EXPECT_EQ(v.min, lo);
                EXPECT_EQ(v.max, hi);
                ASSERT_TRUE(work == expected) << w << " x " << h << " kind " << kind << " limit " << limit;
            }
        }
    MP_SetInstructionLimit(3);
}

// --- Worked values ------------------------------------------------------------------------

TEST_F(LocalContrastTest, RadiusStrengthAndSmoothingFollowTheirSliders)
{
    MP_Params p = drivercheck::BaseParams();
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f;
    struct RadiusCase
    {
        float slider, scaling;
        int radius, loopstep;
        float k;
    } radii[] = {
        {0.0f, 1.0f, 1, 1, 32767.5f},                         // radius 0: r = 1
        {0.5f, 0.001f, 1, 1, 32767.5f},                       // a tiny preview
        {0.5f, 1.0f, 240, 15, 65535.0f / (240.0f * 480.0f)},  // 250 on a grid of 15
        {1.0f, 1.0f, 480, 30, 65535.0f / (480.0f * 960.0f)},  // 500 on a grid of 30
        {7.0f, 1.0f, 480, 30, 65535.0f / (480.0f * 960.0f)},  // a stray slider stays at 500
    };
    for (const RadiusCase& c : radii) {
        p.p[0][0] = c.slider;
        p.previewscalingfactor = c.scaling;
        const MP_RangeRadius r = MP_RangeRadius::decode(p);
        EXPECT_EQ(r.radius, c.radius) << c.slider;
        EXPECT_EQ(r.loopstep, c.loopstep) << c.slider;
        EXPECT_FLOAT_EQ(r.k, c.k) << c.slider;
    }
    // Strength: 0.25 is none, below it w is the plain offset x 5, above it a root.
    EXPECT_EQ(MP_LocalContrastWeight(0.25f), 0.0f);
    EXPECT_FLOAT_EQ(MP_LocalContrastWeight(0.0f), -1.25f);
    EXPECT_NEAR(MP_LocalContrastWeight(0.5f), 5.0f * 1.5f * std::pow(1.0 / 3.0, 0.75), 1e-5);
    EXPECT_NEAR(MP_LocalContrastWeight(1.0f), 7.5f, 1e-5);
    // Mask smoothing at preview scaling 0.049, 0.05 and 0.06 (b = 20 x scaling).
    EXPECT_EQ(MP_DetailMaskSmoothPasses(20.0f * 0.049f), 0);
    EXPECT_EQ(MP_DetailMaskSmoothPasses(20.0f * 0.05f), 1);
    EXPECT_EQ(MP_DetailMaskSmoothPasses(20.0f * 0.06f), 2);
    EXPECT_EQ(MP_DetailMaskSmoothPasses(std::nanf("")), 0);
}

// Strength 0 %: w = 0, the luminance stays, yet I / (I + 0.001) darkens a dark
// masked pixel: at I = 0.01 by 0.01 / 0.011.
TEST_F(LocalContrastTest, NoStrengthStillScalesDarkMaskedPixels)
{
    for (int i = 0; i < 65536; ++i)
        MP_temp2_table[i] = 1.0f;
    const int G = 655; // I = 0.0099946
    const float v = float(G) * kLcUnit;
    const MP_float3 e = MP_LocalContrastPixel({v, v, v}, G, 65535, 3.0f, 3.0f * 700.0f, 0.0f);
    EXPECT_NEAR(e.x / v, 0.01 / 0.011, 2e-4);
    EXPECT_FLOAT_EQ(e.x, e.z);
    // A mask value of at most 255 keeps the pixel.
    const MP_float3 kept = MP_LocalContrastPixel({0.3f, 0.2f, 0.1f}, 20000, 255, 1.0f, 30000.0f, 5.0f);
    EXPECT_EQ(kept.x, 0.3f);
    EXPECT_EQ(kept.z, 0.1f);

    // Through the driver: no channel gets brighter.
    MP_Params p = lcParams(lcFillLocalContrast);
    p.p[1][0] = 0.25f;
    const auto src = noisyPicture(40, 30);
    const auto out = lcRun("MP_calcPixelLocalContrast", p, src, 40, 30);
    ASSERT_EQ(out.size(), src.size());
    size_t changed = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(out[i], src[i]) << i;
        changed += out[i] != src[i];
    }
    EXPECT_GT(changed, 0u);
}

// "Maske anzeigen" at 100 % shows the grey mask: textured areas bright, flat
// ones dark; below 0 % strength the mask is inverted before its stretch.
TEST_F(LocalContrastTest, MaskDisplayShowsTheGreyMaskInvertedBelowZeroStrength)
{
    const int w = 40, h = 30;
    const auto src = lcHalfTextured(w, h);
    for (float strength : {0.6f, 0.1f}) {
        MP_Params p = lcParams(lcFillMask);
        p.p[1][0] = strength;
        p.p[3][0] = 0.0f; // no smoothing: the halves stay apart
        p.p[4][0] = 0.5f;
        p.p[6][0] = 1.0f;
        const auto out = lcRun("MP_calcPixelMaskLocalContrast", p, src, w, h);
        ASSERT_EQ(out.size(), src.size());
        double flat = 0.0, textured = 0.0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* o = &out[(size_t(y) * w + x) * 3];
                ASSERT_TRUE(o[0] == o[1] && o[1] == o[2]) << x << ", " << y;
                if (x < w / 2 - 2)
                    flat += o[0];
                else if (x > w / 2 + 1)
                    textured += o[0];
            }
        flat /= double((w / 2 - 2) * h);
        textured /= double((w / 2 - 2) * h);
        if (strength > 0.25f) {
            EXPECT_LT(flat, 1000.0);
            EXPECT_GT(textured, 20000.0);
        } else {
            EXPECT_GT(flat, 60000.0);
            EXPECT_LT(textured, 45000.0);
        }
    }
}

// A detail mask of zeros everywhere (every value lifted to 65535 by the
// luminance addition, then inverted by the negative strength) stretches to 0:
// the reduced task leaves every pixel exactly.
TEST_F(LocalContrastTest, ZeroDetailMaskLeavesThePicture)
{
    const int w = 33, h = 21;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    std::mt19937 gen(9);
    for (size_t i = 0; i < src.size(); i += 3)
        src[i] = src[i + 1] = src[i + 2] = uint16_t(56000 + gen() % 9500);
    MP_Params p = lcParams(lcFillMask);
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.8f; // flat areas measure about 26000
    p.p[4][0] = 1.0f;
    p.p[6][0] = 0.0f;
    EXPECT_TRUE(lcRun("MP_calcPixelMaskLocalContrast", p, src, w, h) == src);
}

// With the neutral mask settings the variant is "Local Contrast" itself (its
// detail measure multiplies by 0.11111111 where local contrast divides by 9).
TEST_F(LocalContrastTest, MaskVariantAtNeutralSettingsIsLocalContrast)
{
    const int w = 64, h = 40;
    const auto src = noisyPicture(w, h, 77);
    for (float strength : {0.5f, 0.1f, 1.0f}) {
        MP_Params lc = lcParams(lcFillLocalContrast);
        lc.p[1][0] = strength;
        lc.previewscalingfactor = 0.5f; // smoothing kernel 10
        lcShape(lc, 500.0f);
        MP_Params mask = lc;
        std::copy(lc.p[2], lc.p[2] + 12, mask.p[7]);
        mask.p[8][1] = 100.0f;
        memset(mask.p[3], 0, sizeof mask.p[3]);
        mask.p[2][0] = 0.8f;
        mask.p[3][0] = 0.4f;
        mask.p[4][0] = 0.5f;
        mask.p[5][0] = 0.59f;
        mask.p[6][0] = 0.0f;
        const auto a = lcRun("MP_calcPixelLocalContrast", lc, src, w, h);
        const auto b = lcRun("MP_calcPixelMaskLocalContrast", mask, src, w, h);
        ASSERT_EQ(a.size(), b.size());
        EXPECT_NE(a, src);
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i)
            worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
        EXPECT_LE(worst, 2) << strength;
    }
}

TEST_F(LocalContrastTest, NeutralStrengthsLeaveThePicture)
{
    const int w = 30, h = 20;
    const auto src = noisyPicture(w, h, 3);
    // Veiling glare at 0: exponent 1, mix weight 0 (up to the write-back's truncation).
    MP_Params glare = lcParams(lcFillVeilingGlare);
    glare.p[1][0] = 0.0f;
    const auto g = lcRun("MP_calcPixelVeilingGlare", glare, src, w, h);
    ASSERT_EQ(g.size(), src.size());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(int(g[i]) - int(src[i])), 1) << i;
    // Local contour at 0.5: st = 0, the scaled source comes back.
    MP_Params contour = lcParams(lcFillLocalContour);
    contour.p[1][0] = 0.5f;
    const auto c = lcRun("MP_calcPixelLocalContour", contour, src, w, h);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(c[i], drivercheck::ScaledSource(src[i], false)) << i;
    // Local contour at full strength on a constant picture: every pixel is its mean.
    contour.p[1][0] = 1.0f;
    const auto flat = constantPicture(w, h, 20000, 30000, 40000);
    const auto cf = lcRun("MP_calcPixelLocalContour", contour, flat, w, h);
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_LE(std::abs(int(cf[i]) - int(flat[i])), 1) << i;
}

TEST_F(LocalContrastTest, LocalContourLightensByTheSquare)
{
    // g = 1: a channel of 0.5 becomes 0.5 + 0.25; K weighs the change.
    const MP_float3 e = MP_LocalContourPixel({0.5f, 0.2f, 0.9f}, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(e.x, 0.75f);
    EXPECT_FLOAT_EQ(e.y, 0.24f);
    EXPECT_FLOAT_EQ(e.z, 1.0f);
    const MP_float3 half = MP_LocalContourPixel({0.5f, 0.5f, 0.5f}, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(half.x, 0.625f);
    const MP_float3 dark = MP_LocalContourPixel({0.5f, 0.5f, 0.5f}, -1.0f, 1.0f);
    EXPECT_FLOAT_EQ(dark.x, 0.25f);
}

// A constant picture has no slope: every pixel is multiplied by the light
// curve at az / length, (1 + pw / 2) x (az / length)^pw.
TEST_F(LocalContrastTest, LightTunerLiftsFlatAreasByTheCurvesFactor)
{
    const int w = 25, h = 18;
    const auto src = constantPicture(w, h, 20000, 30000, 10000);
    struct Case
    {
        float x, y, sharpness;
    } cases[] = {{0.5f, 0.5f, 0.5f}, {0.4f, 0.4f, 0.5f}, {0.4f, 0.4f, 1.0f}, {0.5f, 0.5f, 0.0f}};
    for (const Case& c : cases) {
        MP_Params p = lcParams(lcFillLightTuner);
        p.p[1][0] = c.sharpness;
        p.p[2][0] = c.x;
        p.p[2][1] = c.y;
        const double ax = (c.x - 0.5) * 0.5, ay = (c.y - 0.5) * 0.5;
        const double lambda = 0.1 / std::sqrt(ax * ax + ay * ay + 0.01);
        const double pw = 2.0 * c.sharpness + 0.001;
        const double factor = std::pow(std::floor(lambda * 65535.0) / 65535.0, pw) * (1.0 + pw / 2.0);
        if (c.x == 0.5f) {
            EXPECT_NEAR(factor, 1.0 + pw / 2.0, 1e-9);
        }
        const auto out = lcRun("MP_calcPixelLightTuner", p, src, w, h);
        ASSERT_EQ(out.size(), src.size());
        for (int ch = 0; ch < 3; ++ch) {
            const double expected = std::min(65535.0, src[size_t(ch)] * factor);
            EXPECT_NEAR(out[size_t(ch)], expected, 2.0) << c.x << " " << c.sharpness << " channel " << ch;
        }
        for (size_t i = 3; i < out.size(); ++i)
            ASSERT_EQ(out[i], out[i % 3]) << "pixel " << i / 3;
    }
}

// Tables that an earlier run with a larger radius (or the light tuner's
// kernel rows) left behind change nothing: each run fills what it reads.
TEST_F(LocalContrastTest, EarlierRunsWithLargerRadiiLeaveNoTrace)
{
    const int w = 45, h = 26;
    const auto src = drivercheck::Picture(w, h, 21);
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        memset(localexp, 0, sizeof localexp); // as in a fresh process
        std::vector<std::vector<uint16_t>> fresh;
        for (const drivercheck::Driver& d : kLcDrivers)
            fresh.push_back(lcRun(d.kernel, drivercheck::PathParams(d, false), src, w, h));
        for (const drivercheck::Driver& d : kLcDrivers) {
            MP_Params big = drivercheck::PathParams(d, false);
            big.p[0][0] = 1.0f;
            lcShape(big, d.kernel == std::string("MP_calcPixelLightTuner") ? 50.0f : 500.0f);
            lcRun(d.kernel, big, src, w, h);
        }
        for (size_t k = 0; k < std::size(kLcDrivers); ++k)
            EXPECT_TRUE(lcRun(kLcDrivers[k].kernel, drivercheck::PathParams(kLcDrivers[k], false), src, w, h) ==
                        fresh[k])
                << kLcDrivers[k].kernel << " panorama " << pano;
    }
}

TEST_F(LocalContrastTest, MissingMemoryWritesNothing)
{
    std::vector<uint16_t> src(6, 1000), dst(6, 7);
    const int huge = 1 << 20; // terabytes of planes
    for (const drivercheck::Driver& d : kLcDrivers) {
        MP_Params p = drivercheck::PathParams(d, false);
        EXPECT_EQ(MP_FindKernelDriver(d.kernel)(huge, huge, src.data(), dst.data(), 6, 6, &p), -1) << d.kernel;
        EXPECT_EQ(dst, std::vector<uint16_t>(6, 7)) << d.kernel;
    }
}

// Veiling glare writes the rows of the tasks that ran: a cancelled pass leaves dst as it was.
TEST_F(LocalContrastTest, CancelledVeilingGlareKeepsTheDestination)
{
    const int w = 20, h = 12;
    const auto src = noisyPicture(w, h);
    std::vector<uint16_t> dst(src.size(), 4321);
    MP_Params p = lcParams(lcFillVeilingGlare);
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_calcPixelVeilingGlare(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 4321));
}

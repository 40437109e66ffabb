// The edge enhancers, the sky denoise and the artefact reduction: the frame
// contract with loop step 2 in both panorama modes, plain reference loops of
// the neighbourhood walk, worked values of radius and tables, flat areas,
// split against full path, and the ring and dither passes.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_rangewalk.h"
#include "core/MP_calc_spline.h"
#include "core/effects/MP_calccl_artifacts.h"
#include "core/effects/MP_calccl_enhance.h"
#include "core/effects/MP_calccl_variance.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <random>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

class EnhanceSkyTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIdealThreadCount(allCores());
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

struct EnPicture
{
    int w = 0, h = 0;
    std::vector<uint16_t> px;
    uint16_t at(int x, int y, int c) const { return px[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]; }
};

void enCurve(float* slot, const std::array<float, 6>& y)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y[size_t(k)];
    }
}
const std::array<float, 6> kEnFlat{1, 1, 1, 1, 1, 1};
const std::array<float, 6> kEnRamp{0, 0.3f, 0.6f, 0.9f, 1, 1};

// A block with radius slot r0 / 500 px, loop step `step` (the multiplier makes
// the radius add nothing to it) and the kernel shape of r0.
MP_Params enParams(int r0, int step)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = float(r0) / 500.0f;
    p.loopstep = step;
    p.cpu_loopstep_mulitplier = 1000.0f;
    MP_setKernelSuperquadricTable(std::max(r0, 1), &p);
    return p;
}

void enFillEdge(MP_Params& p)
{
    p = enParams(6, 2);
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.4f;
    enCurve(p.p[3], kEnRamp);
}
void enFillHue(MP_Params& p)
{
    p = enParams(6, 2);
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.3f;
    p.p[3][2] = 0.6f, p.p[3][3] = 0.5f, p.p[3][4] = 0.4f;
}
void enFillArtwork(MP_Params& p)
{
    p = enParams(6, 2);
    p.p[1][0] = 0.7f;
}
void enFillSky(MP_Params& p)
{
    p = enParams(6, 2);
    p.p[1][0] = 0.5f;
    p.p[2][2] = 0.5f, p.p[2][3] = 0.5f, p.p[2][4] = 0.5f;
}
void enFillArtifacts(MP_Params& p)
{
    p.p[0][0] = 0.8f;
    p.p[1][0] = 0.3f; // three rings beyond the centre
    p.p[2][0] = 0.5f;
}

std::vector<uint16_t> enRun(const char* kernel, const MP_Params& p, const EnPicture& pic, int layer = 4,
                            int mask = 5)
{
    const drivercheck::Driver d{kernel, layer, mask, nullptr};
    return drivercheck::Run(d, p, pic.px, pic.w, pic.h, false);
}

int enWorst(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

TEST_F(EnhanceSkyTest, DriversKeepTheFrameContract)
{
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        drivercheck::ExpectFrameContract({"MP_calcPixelEnhance", 4, 5, enFillEdge});
        drivercheck::ExpectFrameContract({"MP_calcPixelColorEnhance", 4, 5, enFillHue});
        drivercheck::ExpectFrameContract({"MP_calcPixelArtworkEnhance", 2, 3, enFillArtwork});
        drivercheck::ExpectFrameContract({"MP_calcPixelSkySmooth", 3, 4, enFillSky});
        drivercheck::ExpectFrameContract({"MP_calcPixelRemoveArtifacts", 3, 4, enFillArtifacts});
    }
}

// --- Radius and tables ------------------------------------------------------------------------

TEST_F(EnhanceSkyTest, RadiusStepAndSpatialScale)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = 0.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f;
    const MP_EnhanceRadius zero = MP_EnhanceRadius::decode(p, false);
    EXPECT_EQ(zero.radius, 1);
    EXPECT_FLOAT_EQ(zero.t, 32767.5f);
    EXPECT_FLOAT_EQ(MP_EnhanceRadius::decode(p, true).t, 1.0f);

    // The default 0.7 at full size: r0 = 350, step 1 + 350 / 17 = 21, r = 336.
    p.p[0][0] = 0.7f;
    const MP_EnhanceRadius def = MP_EnhanceRadius::decode(p, false);
    EXPECT_EQ(def.loopstep, 21);
    EXPECT_EQ(def.radius, 336);
    EXPECT_FLOAT_EQ(def.t, 65535.0f / float(336 * 672));
    EXPECT_FLOAT_EQ(MP_EnhanceRadius::decode(p, true).t, 1.0f / float(336 * 336));

    // A larger kernel multiplier cannot carry the radius past the tables' 500.
    p.p[0][0] = 1.0f;
    p.unit_kernel_multiplier = 2.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 1000.0f;
    EXPECT_EQ(MP_EnhanceRadius::decode(p, false).radius, 500);
}

TEST_F(EnhanceSkyTest, TablesHoldTheWeightsOfTheDifferences)
{
    const EnPicture pic{20, 12, drivercheck::Picture(20, 12, 4)};
    MP_Params p;
    enFillEdge(p);
    enRun("MP_calcPixelEnhance", p, pic);
    // An equal neighbour weighs 1000 and adds a root of 0.
    EXPECT_NEAR(MP_temp_table[65536], 1000.0f, 0.01f);
    EXPECT_EQ(MP_temp4_table[65536], 0.0f);
    // A neighbour brighter by 100 adds -sqrt(100 / 65535), one darker by 101 +sqrt(100 / 65535).
    EXPECT_NEAR(MP_temp4_table[65636], -std::sqrt(100.0 / 65535.0), 1e-6);
    EXPECT_NEAR(MP_temp4_table[65435], std::sqrt(100.0 / 65535.0), 1e-6);
    EXPECT_NEAR(MP_temp_table[65435], 1.0 / (100.0 / 65535.0 + 0.001), 1e-2);

    enFillHue(p);
    enRun("MP_calcPixelColorEnhance", p, pic);
    // The hue curve reaches 0.1 first at 59540.
    EXPECT_GE(MP_temp2_table[59540], 0.1f);
    EXPECT_LT(MP_temp2_table[59539], 0.1f);
    // The signed power with e = 1 - 0.5 x 0.5.
    EXPECT_NEAR(MP_temp_table[65536 + 1000], -std::pow(1000.0 / 65535.0, 0.75), 1e-5);

    // The spatial weights cover every half-width the walk reads: the kernel
    // entry's odd half-widths reach a column beyond the radius.
    MP_Params wide;
    enFillEdge(wide);
    ASSERT_GT(wide.lx[500], 6);
    localexp[500][500 + wide.lx[500]] = -1.0f;
    enRun("MP_calcPixelEnhance", wide, pic);
    EXPECT_GT(localexp[500][500 + wide.lx[500]], 0.0f);
}

// --- Reference loops --------------------------------------------------------------------------

// The walk of the enhancers in plain loops: f(column, row, dx, dy) per visited
// neighbour, rows on the step's grid clipped at the picture, columns clipped
// (or wrapped in panorama mode).
void enWalk(const EnPicture& pic, const MP_Params& p, int x, int y, int r, int m, bool panorama,
            const std::function<void(int, int, int, int)>& f)
{
    int dy = -r;
    if (!panorama)
        while (y + dy < 0)
            dy += m;
    else
        dy = std::max(-r, -y);
    for (; dy <= std::min(r, pic.h - 1 - y); dy += m) {
        const int b = p.lx[500 + dy];
        int dx = -b;
        if (!panorama)
            while (x + dx < 0)
                dx += m;
        const int last = panorama ? b : std::min(b, pic.w - 1 - x);
        for (; dx <= last; dx += m)
            f(((x + dx) % pic.w + pic.w) % pic.w, y + dy, dx, dy);
    }
}

int enLum(const EnPicture& pic, const MP_Params& p, int x, int y)
{
    const int wr = int(16384.0f * p.lumr), wg = int(16384.0f * p.lumg), wb = int(16384.0f * p.lumb);
    return (wr * pic.at(x, y, 0) + wg * pic.at(x, y, 1) + wb * pic.at(x, y, 2)) >> 14;
}

// |difference| as the tables hold it (a darker neighbour one less) and the spatial weight.
double enIndex(int d) { return double(d >= 0 ? d : -d - 1) / 65535.0; }
double enSpatial(int dx, int dy, double t)
{
    return std::exp(-std::min(std::floor(double(dx * dx + dy * dy) * t), 65535.0) / 65535.0);
}

uint16_t enUnit(double v) { return uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0); }

std::vector<uint16_t> enEdgeReference(const EnPicture& pic, const MP_Params& p, int r, int m, bool panorama)
{
    const double t = 65535.0 / (2.0 * r * r), A = p.p[1][0], B = p.p[2][0];
    std::vector<float> curve(65536);
    MP_cubicSplineTableFromSlot(0, 65536, curve.data(), p.p[3]);
    std::vector<uint16_t> out(pic.px.size());
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const int L0 = enLum(pic, p, x, y);
            double sw = 0, sq = 0;
            enWalk(pic, p, x, y, r, m, panorama, [&](int xx, int yy, int dx, int dy) {
                const int d = enLum(pic, p, xx, yy) - L0;
                const double w = enSpatial(dx, dy, t) / (enIndex(d) + 0.001);
                sw += w;
                sq += w * (d >= 0 ? -1.0 : 1.0) * std::sqrt(enIndex(d));
            });
            const double det = sq / sw;
            double c[3], len = 0;
            for (int k = 0; k < 3; ++k) {
                c[k] = pic.at(x, y, k) / 65535.0;
                len += c[k] * c[k];
            }
            const double f = 1.3 * det + 1, g = det * 5.0 / (std::sqrt(len) + 0.001) + 1;
            const double J = (1 - A) + A * ((1 - B) * f + B * g), I = curve[size_t(L0)];
            for (int k = 0; k < 3; ++k)
                out[(size_t(y) * size_t(pic.w) + size_t(x)) * 3 + size_t(k)] = enUnit(c[k] * ((1 - I) + I * J));
        }
    return out;
}

// The hue weight by the formula, in single precision as the tables are indexed.
float enHueWeight(const float c[3], const float n[3])
{
    const float D = 1.0f / (std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) + 0.001f);
    const float s = std::fabs(n[2] - c[2] * D) + (std::fabs(n[0] - c[0] * D) + std::fabs(n[1] - c[1] * D));
    const int at = std::clamp(int((1.0f + s * -0.333333f) * 65535.0f), 0, 65535);
    return (std::pow(float(at) * 1.5259022e-05f, 24.0f) - 0.1f) / 0.9f;
}

std::vector<uint16_t> enHueReference(const EnPicture& pic, const MP_Params& p, int r, int m, bool panorama)
{
    const double t = 65535.0 / (2.0 * r * r), e = 1.0 - 0.5 * p.p[1][0], B = p.p[2][0];
    float n[3] = {p.p[3][2] + 0.001f, p.p[3][3] + 0.001f, p.p[3][4] + 0.001f};
    const float nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (float& v : n)
        v /= nl;
    std::vector<uint16_t> out(pic.px.size());
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            float c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = float(pic.at(x, y, k)) * 1.5259022e-05f;
            const double tau = enHueWeight(c, n);
            double gain = 1.0;
            if (tau > 0) {
                const int L0 = enLum(pic, p, x, y);
                double sw = 0, sq = 0;
                enWalk(pic, p, x, y, r, m, panorama, [&](int xx, int yy, int dx, int dy) {
                    const int d = enLum(pic, p, xx, yy) - L0;
                    const double w = enSpatial(dx, dy, t) / (enIndex(d) + 0.001);
                    sw += w;
                    sq += w * (d >= 0 ? -1.0 : 1.0) * std::pow(enIndex(d), e);
                });
                const double J = sq / sw;
                const double D = 1.0 / (std::sqrt(double(c[0]) * c[0] + double(c[1]) * c[1] + double(c[2]) * c[2]) + 0.001);
                gain = (1 - tau) + tau * (B * (5 * D * J + 1) + (1 - B) * (J + 1));
            }
            for (int k = 0; k < 3; ++k)
                out[(size_t(y) * size_t(pic.w) + size_t(x)) * 3 + size_t(k)] = enUnit(c[k] * gain);
        }
    return out;
}

std::vector<uint16_t> enArtworkReference(const EnPicture& pic, const MP_Params& p, int r, int m, bool panorama)
{
    const double t = 1.0 / (double(r) * r), e = (-0.5 * p.p[1][0] + 0.5) + 0.001;
    const float tf = 1.0f / float(r * r);
    std::vector<uint16_t> out(pic.px.size());
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            // The mean luminance, rounded to the nearest, in single precision
            // and walk order: the second walk's centre must be the same integer.
            const int L0 = enLum(pic, p, x, y);
            float sw = 0, sl = 0;
            enWalk(pic, p, x, y, r, m, panorama, [&](int xx, int yy, int dx, int dy) {
                const int L1 = enLum(pic, p, xx, yy);
                const float d = float(dx * dx + dy * dy) * tf;
                const float w = MP_exp_table[d < 65535.0f ? int(d) : 65535] *
                                (1.0f / (float(enIndex(L1 - L0) * 65535.0) * 1.5259022e-05f + 0.001f));
                sw += w;
                sl += w * float(L1);
            });
            const int Am = int(((sl * 1.5259022e-05f) / sw) * 65535.0f + 0.5f);
            double sw2 = 0, sq = 0;
            enWalk(pic, p, x, y, r, m, panorama, [&](int xx, int yy, int dx, int dy) {
                const int d = enLum(pic, p, xx, yy) - Am;
                const double w = enSpatial(dx, dy, t) / (enIndex(d) + 0.001);
                sw2 += w;
                sq += w * (d >= 0 ? -1.0 : 1.0) * std::pow(enIndex(d), e);
            });
            const double g = sq / sw2 + 1;
            for (int k = 0; k < 3; ++k)
                out[(size_t(y) * size_t(pic.w) + size_t(x)) * 3 + size_t(k)] = enUnit(pic.at(x, y, k) / 65535.0 * g);
        }
    return out;
}

// Each enhancer against its rule in plain loops, with loop steps 1 and 2, in
// both panorama modes and on both instruction levels.
TEST_F(EnhanceSkyTest, EnhancersMatchThePlainRule)
{
    const EnPicture pic{45, 23, drivercheck::Picture(45, 23, 21)};
    for (int panorama : {0, 1})
        for (int step : {1, 2})
            for (int limit : {0, 2}) {
                MP_UI_SetPanoramaMode(panorama);
                SCOPED_TRACE(testing::Message() << "panorama " << panorama << ", step " << step << ", limit " << limit);
                const int before = MP_SetInstructionLimit(limit);
                MP_Params edge = enParams(6, step);
                edge.p[1][0] = 0.6f, edge.p[2][0] = 0.4f;
                enCurve(edge.p[3], kEnRamp);
                edge.p[4][1] = 100.0f;
                const auto e = enRun("MP_calcPixelEnhance", edge, pic);
                EXPECT_LE(enWorst(e, enEdgeReference(pic, edge, 6, step, panorama != 0)), 2);
                EXPECT_NE(e, pic.px);

                MP_Params hue = enParams(6, step);
                hue.p[1][0] = 0.5f, hue.p[2][0] = 0.3f;
                hue.p[3][2] = 0.6f, hue.p[3][3] = 0.5f, hue.p[3][4] = 0.4f;
                hue.p[4][1] = 100.0f;
                const auto h = enRun("MP_calcPixelColorEnhance", hue, pic);
                EXPECT_LE(enWorst(h, enHueReference(pic, hue, 6, step, panorama != 0)), 2);
                EXPECT_NE(h, pic.px);

                MP_Params art = enParams(6, step);
                art.p[1][0] = 0.7f;
                art.p[2][1] = 100.0f;
                const auto a = enRun("MP_calcPixelArtworkEnhance", art, pic, 2, 3);
                EXPECT_LE(enWorst(a, enArtworkReference(pic, art, 6, step, panorama != 0)), 3);
                EXPECT_NE(a, pic.px);
                MP_SetInstructionLimit(before);
            }
}

// The range walk's power sums on sixteen lanes against the one-pixel walk, sum for sum to the
// bit: luminances over the whole range (differences up to +-65535), widths
// around the vector and interior limits, both panorama modes, the rows' own
// and given centres, the worked-out signed root and the read power table,
// with and without the channel sums.
TEST_F(EnhanceSkyTest, PowerWalkGivesTheOnePixelSumsToTheBit)
{
    // The enhancers' range table (e = 0.001) and signed root, the sky's range
    // table (e = 0.05) and a signed power.
    std::vector<float> edgeRange(131072), root(131072), skyRange(131072), power(131072);
    for (int e = 0; e < 65536; ++e) {
        const float x = float(e) * 1.5259022e-05f;
        edgeRange[size_t(65536 + e)] = edgeRange[size_t(65535 - e)] = 1.0f / (x + 0.001f);
        skyRange[size_t(65536 + e)] = skyRange[size_t(65535 - e)] = 1.0f / (x + 0.05f);
        root[size_t(65536 + e)] = -std::sqrt(x), root[size_t(65535 - e)] = std::sqrt(x);
        power[size_t(65536 + e)] = -std::pow(x, 0.37f), power[size_t(65535 - e)] = std::pow(x, 0.37f);
    }
    struct Size
    {
        int w, h, r0, step;
    };
    const Size sizes[] = {{150, 13, 12, 2}, {211, 9, 30, 4}, {97, 11, 7, 1}, {45, 7, 20, 3}, {17, 5, 3, 1}, {5, 3, 1, 1}};
    struct Form
    {
        bool colours, root;
        void (*walk)(const MP_RangeWalk&, int, MP_RangeSums*, const uint16_t*);
        void (*pixel)(const MP_RangeWalk&, int, int, int, MP_RangeSums&);
    };
    const Form forms[] = {{false, true, MP_RangeWalkRow<false, true>, MP_RangeWalkPixel<false, true>},
                          {false, false, MP_RangeWalkRow<false, true>, MP_RangeWalkPixel<false, true>},
                          {true, false, MP_RangeWalkRow<true, true>, MP_RangeWalkPixel<true, true>}};
    std::mt19937 gen(11);
    for (const Size& z : sizes) {
        const size_t n = size_t(z.w) * size_t(z.h);
        std::vector<uint16_t> lum(n), planes(3 * n), centres(n);
        for (size_t i = 0; i < n; ++i) {
            // Stretches of black and white beside noise give the extreme differences.
            const uint32_t v = gen();
            lum[i] = uint16_t((v >> 28) == 0 ? 0 : (v >> 28) == 1 ? 65535 : v & 0xFFFF);
            centres[i] = uint16_t(gen());
        }
        for (uint16_t& c : planes)
            c = uint16_t(gen());
        std::vector<int32_t> columns(MP_PanoramaColumnCount(z.w));
        MP_FillPanoramaColumns(columns.data(), z.w);
        const int r = std::max(1, z.r0 - z.r0 % z.step);
        const MP_Params p = enParams(z.r0, z.step);
        for (const Form& f : forms)
            for (bool panorama : {false, true})
                for (bool given : {false, true}) {
                    SCOPED_TRACE(testing::Message() << z.w << " x " << z.h << ", step " << z.step << ", colours "
                                                    << f.colours << ", root " << f.root << ", panorama "
                                                    << panorama << ", given centres " << given);
                    MP_RangeWalk walk;
                    walk.set(z.w, z.h, r, z.step, p.lx, lum.data(), f.colours ? planes.data() : nullptr,
                             panorama ? columns.data() : nullptr);
                    walk.rangeOffset = f.colours ? 0.05f : 0.001f;
                    walk.rangeTable = f.colours ? skyRange.data() : edgeRange.data();
                    walk.powerTable = f.root ? root.data() : power.data();
                    walk.signedRootPower = f.root;
                    MP_FillRangeWalkSpatialRows(0, 2 * r + 1, r, walk.reach, 65535.0f / float(2 * r * r));
                    std::vector<MP_RangeSums> row(size_t(z.w)), one(size_t(z.w));
                    int differing = 0;
                    for (int y = 0; y < z.h; ++y) {
                        const uint16_t* k = (given ? centres.data() : lum.data()) + size_t(y) * size_t(z.w);
                        const int before = MP_SetInstructionLimit(3);
                        f.walk(walk, y, row.data(), given ? k : nullptr);
                        MP_SetInstructionLimit(0);
                        for (int x = 0; x < z.w; ++x)
                            f.pixel(walk, x, y, k[x], one[size_t(x)]);
                        MP_SetInstructionLimit(before);
                        differing += std::memcmp(row.data(), one.data(), row.size() * sizeof(MP_RangeSums)) != 0;
                    }
                    EXPECT_EQ(differing, 0);
                }
    }
}

// Every driver on the power walk gives the bytes of its one-pixel form on
// every instruction level, on one thread and on all cores, split and full.
TEST_F(EnhanceSkyTest, PowerWalkDriversGiveTheSameBytesOnEveryLevelAndThreadCount)
{
    struct Case
    {
        const char* kernel;
        void (*fill)(MP_Params&);
        int layer, mask;
    };
    const auto variance = [](MP_Params& p) {
        p = drivercheck::BaseParams();
        p.p[0][0] = 0.2f; // radius 10
        p.p[1][0] = 0.6f;
        enCurve(p.p[2], kEnRamp);
        MP_setKernelSuperquadricTable(10, &p);
    };
    const Case cases[] = {{"MP_calcPixelEnhance", enFillEdge, 4, 5},
                          {"MP_calcPixelColorEnhance", enFillHue, 4, 5},
                          {"MP_calcPixelArtworkEnhance", enFillArtwork, 2, 3},
                          {"MP_calcPixelSkySmooth", enFillSky, 3, 4},
                          {"MP_calcPixelDeNoiseVariance", variance, 3, 4}};
    struct Size
    {
        int w, h, r0, step;
    };
    const Size sizes[] = {{150, 21, 12, 2}, {83, 17, 9, 1}};
    for (const Size& z : sizes) {
        const EnPicture pic{z.w, z.h, drivercheck::Picture(z.w, z.h, 9)};
        for (const Case& c : cases)
            for (int panorama : {0, 1})
                for (bool full : {false, true}) {
                    SCOPED_TRACE(testing::Message() << c.kernel << ", " << z.w << " x " << z.h << ", panorama "
                                                    << panorama << (full ? ", full" : ", split"));
                    MP_UI_SetPanoramaMode(panorama);
                    MP_Params p;
                    c.fill(p);
                    if (std::string(c.kernel) != "MP_calcPixelDeNoiseVariance") {
                        const MP_Params shape = enParams(z.r0, z.step);
                        p.p[0][0] = shape.p[0][0];
                        p.loopstep = shape.loopstep;
                        p.cpu_loopstep_mulitplier = shape.cpu_loopstep_mulitplier;
                        std::copy(std::begin(shape.lx), std::end(shape.lx), std::begin(p.lx));
                        p.lx_max = shape.lx_max;
                    }
                    p.p[c.layer][1] = full ? 99.0f : 100.0f;
                    const int before = MP_SetInstructionLimit(0);
                    MP_UI_SetIdealThreadCount(1);
                    const auto plain = enRun(c.kernel, p, pic, c.layer, c.mask);
                    for (int limit : {2, 3})
                        for (int threads : {1, allCores()}) {
                            MP_SetInstructionLimit(limit);
                            MP_UI_SetIdealThreadCount(threads);
                            EXPECT_EQ(enRun(c.kernel, p, pic, c.layer, c.mask), plain)
                                << "level " << limit << ", " << threads << " threads";
                        }
                    MP_SetInstructionLimit(before);
                    MP_UI_SetIdealThreadCount(allCores());
                    EXPECT_NE(plain, pic.px);
                }
    }
}

// A flat area comes back as (int)(65535 x v c): v or v - 1, from every task.
TEST_F(EnhanceSkyTest, FlatAreaIsUnchangedByEveryTask)
{
    const EnPicture pic{40, 20, constantPicture(40, 20, 30000, 257, 52000)};
    std::vector<uint16_t> expected(pic.px.size());
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = drivercheck::ScaledSource(pic.px[i], false);
    struct Case
    {
        const char* kernel;
        void (*fill)(MP_Params&);
        int layer, mask;
    };
    const Case cases[] = {{"MP_calcPixelEnhance", enFillEdge, 4, 5},
                          {"MP_calcPixelColorEnhance", enFillHue, 4, 5},
                          {"MP_calcPixelArtworkEnhance", enFillArtwork, 2, 3},
                          {"MP_calcPixelSkySmooth", enFillSky, 3, 4}};
    for (const Case& c : cases)
        for (bool full : {false, true}) {
            MP_Params p;
            c.fill(p);
            // The hue enhancer and the sky denoise act on this colour.
            const int colourSlot = std::string(c.kernel) == "MP_calcPixelColorEnhance" ? 3
                                   : std::string(c.kernel) == "MP_calcPixelSkySmooth"  ? 2
                                                                                      : -1;
            if (colourSlot >= 0)
                p.p[colourSlot][2] = 30000.0f / 65535.0f, p.p[colourSlot][3] = 257.0f / 65535.0f,
                p.p[colourSlot][4] = 52000.0f / 65535.0f;
            p.p[c.layer][1] = full ? 99.999f : 100.0f; // below 100 % runs the full task
            const auto out = enRun(c.kernel, p, pic, c.layer, c.mask);
            // The sky's mean colour may round a hair below the pixel.
            const bool sky = colourSlot == 2;
            EXPECT_LE(enWorst(out, expected), full || sky ? 1 : 0) << c.kernel << (full ? " full" : " split");
        }
}

// With blend mode 0 at 100 % and a mask of opacity 1 everywhere, the full
// task computes what the split task does (the edge enhancer's curve index
// may differ by one entry).
TEST_F(EnhanceSkyTest, SplitAndFullTasksAgreeWhereTheMaskIsWhole)
{
    const EnPicture pic{41, 27, drivercheck::Picture(41, 27, 5)};
    struct Case
    {
        const char* kernel;
        void (*fill)(MP_Params&);
        int layer, mask, tolerance;
    };
    const Case cases[] = {{"MP_calcPixelEnhance", enFillEdge, 4, 5, 8},
                          {"MP_calcPixelColorEnhance", enFillHue, 4, 5, 1},
                          {"MP_calcPixelArtworkEnhance", enFillArtwork, 2, 3, 1},
                          {"MP_calcPixelSkySmooth", enFillSky, 3, 4, 16}};
    for (const Case& c : cases) {
        MP_Params split;
        c.fill(split);
        split.p[c.layer][1] = 100.0f;
        MP_Params full = split;
        const float whole[8] = {1, 1e6f, 1e6f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f};
        std::copy(whole, whole + 8, full.p[c.mask]);
        const auto a = enRun(c.kernel, split, pic, c.layer, c.mask);
        MP_Params run = full;
        const auto b = enRun(c.kernel, run, pic, c.layer, c.mask);
        // The mask really covers every pixel at 1.
        MP_Params probe = full;
        MP_calcPrepareGeometry(pic.w, pic.h, c.mask, &probe);
        ASSERT_NE(probe.geometry_needed, 0);
        for (int y = 0; y < pic.h; y += 13)
            for (int x = 0; x < pic.w; x += 10)
                ASSERT_EQ(MP_calcGeometryMethodOpacity(x, y, pic.w, pic.h, c.mask, &probe), 1.0f);
        EXPECT_LE(enWorst(a, b), c.tolerance) << c.kernel;
        EXPECT_NE(a, pic.px) << c.kernel;
    }
}

// --- Sky denoise --------------------------------------------------------------------------------

// Two halves: a noisy grey-blue one of the sky colour's direction and a noisy
// red one (mean channel difference of the directions about 0.5).
EnPicture enSkyScene(int w, int h)
{
    EnPicture pic{w, h, std::vector<uint16_t>(size_t(w) * size_t(h) * 3)};
    uint32_t s = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            const int noise = int(s >> 22) - 512; // +-512
            const bool sky = x < w / 2;
            const int base[3] = {sky ? 25000 : 50000, sky ? 32000 : 12000, sky ? 47000 : 10000};
            for (int c = 0; c < 3; ++c)
                pic.px[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = uint16_t(base[c] + noise);
        }
    return pic;
}

double enRoughness(const std::vector<uint16_t>& px, int w, int x0, int x1, int y0, int y1)
{
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0 + 1; x < x1; ++x)
            for (int c = 0; c < 3; ++c) {
                sum += std::abs(int(px[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]) -
                                int(px[(size_t(y) * size_t(w) + size_t(x - 1)) * 3 + size_t(c)]));
                ++n;
            }
    return sum / n;
}

TEST_F(EnhanceSkyTest, SkyDenoiseSmoothsTheSkyColourAndKeepsFarHues)
{
    const EnPicture pic = enSkyScene(60, 30);
    MP_Params p = enParams(8, 1);
    p.p[1][0] = 1.0f; // "weich": small differences count little
    p.p[2][2] = 25000.0f / 65535.0f, p.p[2][3] = 32000.0f / 65535.0f, p.p[2][4] = 47000.0f / 65535.0f;
    p.p[3][1] = 100.0f;
    const auto out = enRun("MP_calcPixelSkySmooth", p, pic, 3, 4);
    const double before = enRoughness(pic.px, 60, 5, 20, 5, 25), after = enRoughness(out, 60, 5, 20, 5, 25);
    EXPECT_LT(after, 0.5 * before);
    // The red half stays as it was (c about 6e-08).
    int worst = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 40; x < 60; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * 60 + size_t(x)) * 3 + size_t(c);
                worst = std::max(worst, std::abs(int(out[i]) - int(pic.px[i])));
            }
    EXPECT_LE(worst, 1);
}

TEST_F(EnhanceSkyTest, SkyRadiusBelowOneStepAndTheBlackDirection)
{
    // A radius below one step: R = 1 and k = 32767.5.
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = 0.01f; // 5 px
    p.loopstep = 6;
    p.cpu_loopstep_mulitplier = 1000.0f;
    const MP_EnhanceRadius r = MP_EnhanceRadius::decode(p, false);
    EXPECT_EQ(r.radius, 1);
    EXPECT_FLOAT_EQ(r.t, 32767.5f);

    // Sums of a black neighbourhood point along (1, 1, 1): with a grey sky the
    // weight is 1 and the pixel takes the (black) mean; with a blue one it stays.
    MP_Params run;
    enFillSky(run);
    run.p[3][1] = 100.0f;
    const EnPicture grey{10, 6, drivercheck::Picture(10, 6, 3)};
    enRun("MP_calcPixelSkySmooth", run, grey, 3, 4); // fills the hue curve
    const MP_RangeSums black{1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const MP_float3 c{0.4f, 0.5f, 0.6f};
    const MP_float3 toGrey = MP_SkySmoothPixel(c, black, MP_normalize({1, 1, 1}), false);
    EXPECT_NEAR(toGrey.x, 0.0f, 1e-4f);
    EXPECT_NEAR(toGrey.z, 0.0f, 1e-4f);
    const MP_float3 toBlue = MP_SkySmoothPixel(c, black, MP_normalize({0.1f, 0.2f, 1.0f}), true);
    EXPECT_NEAR(toBlue.x, c.x, 1e-3f);
    EXPECT_NEAR(toBlue.z, c.z, 1e-3f);
}

// On the merged house with the sky colour taken from its bluest bright block:
// the sky's noise falls and the most textured block keeps its texture.
TEST_F(EnhanceSkyTest, SkyDenoiseOnTheHouseLowersSkyNoiseAndKeepsTheWalls)
{
    EnPicture house;
    std::vector<uint32_t> sum;
    for (const char* name : {"OldHouse1.jpg", "OldHouse2.jpg", "OldHouse3.jpg"}) {
        const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/" + name;
        FIBITMAP* b = FreeImage_Load(FIF_JPEG, path.c_str(), 0);
        ASSERT_NE(b, nullptr) << path;
        house.w = int(FreeImage_GetWidth(b));
        house.h = int(FreeImage_GetHeight(b));
        std::vector<uint16_t> one(size_t(house.w) * size_t(house.h) * 3);
        MP_own_FreeImage_frombitmap(house.w, house.h, b, int(FreeImage_GetPitch(b)), one.data());
        FreeImage_Unload(b);
        sum.resize(one.size(), 0);
        for (size_t i = 0; i < one.size(); ++i)
            sum[i] += one[i];
    }
    house.px.resize(sum.size());
    for (size_t i = 0; i < sum.size(); ++i)
        house.px[i] = uint16_t(sum[i] / 3);

    // Blocks of 40 x 40: the sky is the bright block of the largest blue share,
    // the walls the block of the largest roughness among the others.
    constexpr int B = 40;
    int skyX = 0, skyY = 0, wallX = 0, wallY = 0;
    double bluest = -1, roughest = -1;
    double sky[3] = {0, 0, 0};
    for (int by = 0; by + B <= house.h; by += B)
        for (int bx = 0; bx + B <= house.w; bx += B) {
            double m[3] = {0, 0, 0};
            for (int y = by; y < by + B; ++y)
                for (int x = bx; x < bx + B; ++x)
                    for (int c = 0; c < 3; ++c)
                        m[c] += house.at(x, y, c) / 65535.0 / (B * B);
            const double share = m[2] / (m[0] + m[1] + m[2] + 1e-9);
            if (m[0] + m[1] + m[2] > 1.2 && share > bluest) {
                bluest = share;
                skyX = bx, skyY = by;
                std::copy(m, m + 3, sky);
            }
        }
    for (int by = 0; by + B <= house.h; by += B)
        for (int bx = 0; bx + B <= house.w; bx += B) {
            const double r = enRoughness(house.px, house.w, bx, bx + B, by, by + B);
            if (std::abs(bx - skyX) + std::abs(by - skyY) > 4 * B && r > roughest) {
                roughest = r;
                wallX = bx, wallY = by;
            }
        }
    ASSERT_GT(bluest, 0.34);

    // The default radius on a preview of half the size.
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = 0.25f;
    p.previewscalingfactor = 0.5f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.p[1][0] = 0.5f;
    p.p[2][2] = float(sky[0]), p.p[2][3] = float(sky[1]), p.p[2][4] = float(sky[2]);
    p.p[3][1] = 100.0f;
    MP_setKernelSuperquadricTable(62, &p);
    const auto out = enRun("MP_calcPixelSkySmooth", p, house, 3, 4);

    const double skyBefore = enRoughness(house.px, house.w, skyX, skyX + B, skyY, skyY + B);
    const double skyAfter = enRoughness(out, house.w, skyX, skyX + B, skyY, skyY + B);
    const double wallBefore = enRoughness(house.px, house.w, wallX, wallX + B, wallY, wallY + B);
    const double wallAfter = enRoughness(out, house.w, wallX, wallX + B, wallY, wallY + B);
    EXPECT_LT(skyAfter, 0.5 * skyBefore) << "sky block " << skyX << "," << skyY;
    EXPECT_GT(wallAfter, 0.95 * wallBefore) << "wall block " << wallX << "," << wallY;
}

// --- Artefact reduction ---------------------------------------------------------------------------

// The ring pass of one pixel in plain loops: the smoothed channels and the flatness.
void enRings(const EnPicture& pic, int x, int y, float correction, int n, double out[3], double& flat)
{
    const double e = 1 + 8 * (1 - correction);
    double T = 0, wsum = 0, s[3] = {0, 0, 0};
    int count = 0;
    const auto lum = [&](int xx, int yy) {
        return (pic.at(xx, yy, 0) + pic.at(xx, yy, 1) + pic.at(xx, yy, 2)) * (0.3333 / 65535.0);
    };
    for (int k = 0;; ++k) {
        const int D = (1 << k) - 1, F = k <= 2 ? 1 : std::min(1 << (k - 2), 256);
        const int h = 2 * D / F + 1;
        double ring[3] = {0, 0, 0};
        for (int i = 0; i < h; ++i)
            for (int j = 0; j < h; ++j) {
                const int xx = std::clamp(x - D + j * F, 0, pic.w - 1), yy = std::clamp(y - D + i * F, 0, pic.h - 1);
                for (int c = 0; c < 3; ++c)
                    ring[c] += pic.at(xx, yy, c);
                const double t = lum(xx, yy) - lum(x, y);
                T += t * t;
            }
        const double W = std::pow(1.0 - double(k) / (2 * n + 1), e);
        for (int c = 0; c < 3; ++c)
            s[c] += ring[c] * W / (h * h);
        wsum += W;
        count += h * h;
        if (k >= n || (1 << (k + 1)) - 1 >= pic.w)
            break;
    }
    T /= count;
    flat = (1 - T) * 65535;
    const double g = std::min(1.0, std::sqrt(T) * 1.5);
    for (int c = 0; c < 3; ++c)
        out[c] = pic.at(x, y, c) * g + s[c] / wsum * (1 - g);
}

MP_Params enArtifactParams(float correction, float spread, float dither)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = correction;
    p.p[1][0] = spread;
    p.p[2][0] = dither;
    p.p[3][1] = 100.0f;
    return p;
}

// "Dither" 0 carries the smoothed picture over: the ring pass in plain loops,
// for "Streuung" 0 (rings 0 and 1), the default and 1 on pictures wide and
// narrow enough to stop the rings early.
TEST_F(EnhanceSkyTest, ArtifactRingsMatchThePlainRule)
{
    struct Case
    {
        int w, h;
        float spread;
    };
    const Case cases[] = {{40, 30, 0.0f}, {40, 30, 0.3f}, {70, 20, 1.0f}, {4, 9, 1.0f}, {2, 5, 0.5f}, {1, 4, 0.3f}};
    EXPECT_EQ(MP_ArtifactSettings::decode(enArtifactParams(0.3f, 0.0f, 0.0f)).rings, 1);
    EXPECT_FLOAT_EQ(MP_ArtifactSettings::decode(enArtifactParams(0.3f, 0.0f, 0.0f)).levels, 65535.0f);
    EXPECT_FLOAT_EQ(MP_ArtifactSettings::decode(enArtifactParams(0.3f, 0.0f, 1.0f)).levels, 14.0f);
    for (const Case& c : cases) {
        EnPicture pic{c.w, c.h, noisyPicture(c.w, c.h, 77)};
        const auto out = enRun("MP_calcPixelRemoveArtifacts", enArtifactParams(0.6f, c.spread, 0.0f), pic, 3, 4);
        const int n = int(1 + 8 * c.spread);
        int worst = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                double ref[3], flat;
                enRings(pic, x, y, 0.6f, n, ref, flat);
                for (int k = 0; k < 3; ++k)
                    worst = std::max(worst, std::abs(int(out[(size_t(y) * c.w + x) * 3 + k]) - int(ref[k])));
            }
        EXPECT_LE(worst, 2) << c.w << " x " << c.h << ", spread " << c.spread;
    }
}

// Soft gradients with a little noise (the rings smooth them) and a few blocks
// of strong noise (the rings leave them).
EnPicture enSoftPicture(int w, int h, uint32_t seed)
{
    EnPicture pic{w, h, std::vector<uint16_t>(size_t(w) * size_t(h) * 3)};
    uint32_t s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                const bool rough = ((x / 13 + y / 7) % 5) == 0;
                const int base = 8000 + 37 * x + 211 * y + 5000 * c;
                const int noise = rough ? int(s >> 16) - 32768 : int((s >> 24) % 401) - 200;
                pic.px[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = uint16_t(std::clamp(base + noise, 0, 65535));
            }
    return pic;
}

// The ring pass's vector lanes give the bytes of the one-pixel loops (no
// wider instructions, one thread) on pictures just narrower and wider than a
// block of lanes beside the outermost ring, and tall enough for the rings'
// totals to move down the rows of each task, for every ring count, with the
// dither on and off, on every instruction level and thread count. With the
// dither off the wider levels quantise the rows on the pool instead of in the
// serial pass: also with blend mode, opacity and the four-shape mask.
TEST_F(EnhanceSkyTest, ArtifactRingLanesGiveThePlainBytes)
{
    struct Case
    {
        float spread; // rings int(1 + 8 x spread)
        int reach;    // the outermost ring's half-size
    };
    const Case cases[] = {{0.0f, 1}, {0.3f, 7}, {0.5f, 31}, {0.7f, 63}, {1.0f, 511}};
    for (const Case& c : cases)
        for (int extra : {-1, 0, 7, 8, 9, 16, 17, 23, 40, 56, 57, 79, 128})
            for (int h : {1, 4, 9, 33}) {
                if ((c.reach == 511 && h > 4) || (c.reach > 31 && h > 9))
                    continue; // wide enough already
                const int w = 2 * c.reach + 8 + extra;
                const EnPicture pic = enSoftPicture(w, h, uint32_t(w * 31 + h));
                for (int run = 0; run < 3; ++run) {
                    // Dither off and on on the reduced path, and off on the full one.
                    const float dither = run == 1 ? 0.6f : 0.0f;
                    const bool layered = run == 2;
                    if (layered && extra != 9 && extra != 17 && extra != 79)
                        continue;
                    MP_Params p = enArtifactParams(0.7f, c.spread, dither);
                    if (layered) {
                        p.p[3][0] = 4.0f;
                        p.p[3][1] = 50.0f;
                        drivercheck::SetFourShapeMask(p.p[4]);
                    }
                    const int before = MP_SetInstructionLimit(0);
                    MP_UI_SetIdealThreadCount(1);
                    const auto plain = enRun("MP_calcPixelRemoveArtifacts", p, pic, 3, 4);
                    for (int limit : {2, 3})
                        for (int threads : {1, allCores()}) {
                            MP_SetInstructionLimit(limit);
                            MP_UI_SetIdealThreadCount(threads);
                            EXPECT_EQ(enRun("MP_calcPixelRemoveArtifacts", p, pic, 3, 4), plain)
                                << w << " x " << h << ", spread " << c.spread << ", dither " << dither
                                << (layered ? ", layered" : "") << ", level " << limit << ", threads " << threads;
                        }
                    MP_SetInstructionLimit(before);
                    MP_UI_SetIdealThreadCount(allCores());
                }
            }
    // The soft picture is smoothed where it is soft: the lanes had work to do.
    const EnPicture pic = enSoftPicture(60, 6, 9);
    const auto out = enRun("MP_calcPixelRemoveArtifacts", enArtifactParams(0.7f, 0.3f, 0.0f), pic, 3, 4);
    EXPECT_NE(out, pic.px);
}

// A pixel whose surroundings differ in brightness by a root mean square of 2/3
// or more (black dots scattered on white) passes the ring pass as it is; the
// flat white around them is smoothed towards the dots.
TEST_F(EnhanceSkyTest, ArtifactRingsKeepTexture)
{
    EnPicture pic{40, 40, std::vector<uint16_t>(40 * 40 * 3, 60000)};
    std::vector<bool> dot(40 * 40);
    uint32_t s = 3;
    for (size_t i = 0; i < dot.size(); ++i) {
        s = s * 1664525u + 1013904223u;
        dot[i] = (s >> 24) % 20 == 0;
        if (dot[i])
            std::fill(pic.px.begin() + 3 * i, pic.px.begin() + 3 * i + 3, uint16_t(0));
    }
    const auto out = enRun("MP_calcPixelRemoveArtifacts", enArtifactParams(0.9f, 0.5f, 0.0f), pic, 3, 4);
    size_t dots = 0, smoothed = 0;
    for (size_t i = 0; i < dot.size(); ++i) {
        if (dot[i]) {
            ++dots;
            EXPECT_LE(out[3 * i], 1) << i;
        } else {
            smoothed += out[3 * i] < 59990;
        }
    }
    EXPECT_GT(dots, 40u);
    EXPECT_GT(smoothed, dot.size() / 2);
}

// "Dither" 100 %: 14 levels, the error diffused so that a flat grey keeps its
// mean; on a checkerboard nothing is diffused and each pixel is quantised alone.
TEST_F(EnhanceSkyTest, ArtifactDitherGivesFourteenLevelsWithDiffusion)
{
    const EnPicture flat{48, 32, constantPicture(48, 32, 30000, 30000, 30000)};
    const auto out = enRun("MP_calcPixelRemoveArtifacts", enArtifactParams(0.3f, 0.3f, 1.0f), flat, 3, 4);
    std::set<int> levels;
    double mean = 0;
    for (uint16_t v : out) {
        levels.insert(v);
        mean += v;
    }
    mean /= double(out.size());
    for (int v : levels) {
        const double q = double(v) / 65535.0 * 14.0;
        EXPECT_NEAR(q, std::round(q), 1e-3) << v;
    }
    EXPECT_GE(levels.size(), 2u); // 30000 lies between two levels: diffusion mixes them
    // Without diffusion every pixel would fall to the level below (28086).
    EXPECT_NEAR(mean, 30000.0, 900.0);
}

// Cut short by a cancel request, the sky denoise (writing dst only from its
// pixel pass) and the artefact reduction (its smoothed picture from the heap)
// leave dst as it was instead of copying or dithering stale rows, whatever the
// scratch buffer holds.
TEST_F(EnhanceSkyTest, CancelledSkyAndArtifactsKeepTheDestination)
{
    const EnPicture pic{30, 20, noisyPicture(30, 20, 5)};
    MP_Params sky;
    enFillSky(sky);
    sky.p[3][1] = 100.0f;
    MP_Params artifacts = enArtifactParams(0.5f, 0.3f, 0.5f);
    for (auto [kernel, params] : {std::pair<const char*, MP_Params*>{"MP_calcPixelSkySmooth", &sky},
                                  {"MP_calcPixelRemoveArtifacts", &artifacts}}) {
        auto* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(pic.w) * pic.h * 6));
        ASSERT_NE(scratch, nullptr);
        std::fill(scratch, scratch + size_t(pic.w) * pic.h * 3, uint16_t(777));
        std::vector<uint16_t> src = pic.px, dst(pic.px.size(), 4242);
        MP_Params p = *params;
        MP_UI_SetIsCalculatingCancelRequest(1);
        const uint64_t before = MP_DroppedTaskCount();
        EXPECT_EQ(MP_FindKernelDriver(kernel)(pic.w, pic.h, src.data(), dst.data(), 6, 6, &p), 0) << kernel;
        EXPECT_GT(MP_DroppedTaskCount(), before) << kernel;
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 4242; })) << kernel;
    }
}

} // namespace

// Neighbourhood weighting operators that run on the calling thread (luminance
// entropy, colour mix, gradient, luminance distance): values worked by hand for the
// centre of a 5 x 5 window, every pixel of small pictures against plain reference
// loops, the progress cadence, a missing luminance plane, and on the "OldHouse"
// photograph (see merianos-oldhouse/PROVENANCE.md of the test pictures) weight maps
// whose mean rises with the picture's local detail.

#include "core_fixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using NeighbourDriver = int (*)(int, int, void*, void*, int, int, MP_Params*);

// A block with a square window of radius `radius` (p[0][0] so that 50 p = radius).
MP_Params neighbourBlock(int radius, float halo, float exposureWeight, float daynight)
{
    MP_Params p{};
    p.lumr = 0.2125f;
    p.lumg = 0.7154f;
    p.lumb = 0.0721f;
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 100.0f;
    p.p[0][0] = float(radius) / 50.0f + 1e-5f;
    for (int ky = -radius; ky <= radius; ++ky)
        p.lx[MP_MAX_KERNEL_HEIGHT + ky] = int16_t(radius);
    p.p[1][0] = halo;
    p.p[2][0] = exposureWeight;
    p.p[3][0] = daynight;
    return p;
}

std::vector<uint16_t> neighbourWeights(NeighbourDriver driver, const std::vector<uint16_t>& picture, int w, int h,
                                       MP_Params p)
{
    std::vector<uint16_t> map(size_t(w) * size_t(h), 7);
    EXPECT_EQ(driver(w, h, const_cast<uint16_t*>(picture.data()), map.data(), 6, 2, &p), 0);
    return map;
}

// --- Plain references, in double precision ----------------------------------------------

struct NeighbourReference
{
    const std::vector<uint16_t>& pic;
    int w, h, radius;
    double lr = 0.2125, lg = 0.7154, lb = 0.0721;
    double weight = 1.0, daynight = 0.5, power = 1.0;

    double channel(int x, int y, int c) const { return pic[(size_t(y) * w + x) * 3 + c] / 65535.0; }
    double lum(int x, int y) const { return lr * channel(x, y, 0) + lg * channel(x, y, 1) + lb * channel(x, y, 2); }
    // Calls visit(x1, y1, kx, ky) over the square window cut to the picture.
    template <typename Visit>
    void window(int x, int y, Visit visit) const
    {
        for (int ky = -radius; ky <= radius; ++ky)
            for (int kx = -radius; kx <= radius; ++kx)
                if (x + kx >= 0 && x + kx < w && y + ky >= 0 && y + ky < h)
                    visit(x + kx, y + ky, kx, ky);
    }
    double gauss(int kx, int ky) const { return std::exp(-double(kx * kx + ky * ky) / double(radius * radius)); }
    double near(int x, int y, int x1, int y1) const { return 1.0 / (std::fabs(lum(x, y) - lum(x1, y1)) + 0.001); }
    double finish(double l0, double v) const
    {
        v = (1.0 - std::fabs(daynight - l0)) * v * weight;
        return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
    }

    double entropy(int x, int y) const
    {
        double e = 0.0, den = 0.0;
        window(x, y, [&](int x1, int y1, int kx, int ky) {
            const double n = gauss(kx, ky) * near(x, y, x1, y1), l1 = lum(x1, y1);
            e += -n * l1 * std::log2(0.999 * l1 + 0.001);
            den += n;
        });
        return finish(lum(x, y), e / den);
    }
    double colourMix(int x, int y) const
    {
        double num = 0.0, den = 0.0;
        window(x, y, [&](int x1, int y1, int kx, int ky) {
            const double r = channel(x1, y1, 0), g = channel(x1, y1, 1), b = channel(x1, y1, 2);
            const double u = std::pow(std::fabs(r - g) * lb + std::fabs(r - b) * lg + std::fabs(g - b) * lr, power);
            const double p = gauss(kx, ky) * near(x, y, x1, y1);
            num += u * p;
            den += p;
        });
        return finish(lum(x, y), num / den);
    }
    double gradient(int x, int y) const
    {
        double d[3] = {0, 0, 0}, den = 0.0;
        window(x, y, [&](int x1, int y1, int kx, int ky) {
            const double p = gauss(kx, ky) * near(x, y, x1, y1);
            for (int c = 0; c < 3; ++c)
                d[c] += std::fabs(channel(x1, y1, c) - channel(x, y, c)) * p;
            den += p;
        });
        return finish(lum(x, y), d[0] / den * lr + d[1] / den * lg + d[2] / den * lb);
    }
    // The distance operator's own spatial weight: exp of minus the integer quotient
    // (kx^2 + ky^2) / K^2 over 65535, and its curve l (1 - l)^power.
    double distance(int x, int y) const
    {
        double num = 0.0, den = 0.0;
        window(x, y, [&](int x1, int y1, int kx, int ky) {
            const double s = std::exp(-double((kx * kx + ky * ky) / (radius * radius)) / 65535.0) * near(x, y, x1, y1);
            // The curve is a table over the 16-bit values: read at the value below.
            const double l1 = std::floor(lum(x1, y1) * 65535.0) / 65535.0;
            num += s * l1 * std::pow(1.0 - l1, power);
            den += s;
        });
        return finish(lum(x, y), num / den);
    }
};

uint16_t storedWeight(double v) { return uint16_t(int(v * 65534.0 + 1.0)); }

class HdrNeighbour : public ::testing::Test
{
protected:
    void SetUp() override { startCore(); }
    void TearDown() override { MP_SetProgressSink(nullptr); }
};

// The centre of a 5 x 5 picture, radius 2, centre grey 0.6 (39321) among 24
// neighbours of grey 0.2 (13107); night-day 0.5, exposure weight 0.5 (weight 1),
// halo 0.5 (power 0.996 for both operators). Day-night factor 1 - |0.5 - 0.6| = 0.9;
// each neighbour's closeness 1 / (0.4 + 0.001), the centre's 1000.
// Entropy: h(l) = -l log2(0.999 l + 0.001): h(0.6) = 0.441602, h(0.2) = 0.463234; the
// Gaussian weights of the 24 offsets add up to 4 e^-1/4 + 4 e^-1/2 + 4 e^-1 +
// 8 e^-5/4 + 4 e^-2 = 9.846223, so v = 0.9 (1000 h(0.6) + 9.846223 / 0.401 h(0.2)) /
// (1000 + 9.846223 / 0.401) = 0.397909, stored 26077.
// Distance: T(l) = l (1 - l)^0.996: T(0.6) = 0.240881, T(0.2) = 0.160143; the
// spatial weights exp(-q / 65535) with q = 0, 0, 1, 1, 2 for kx^2 + ky^2 = 1, 2, 4, 5,
// 8 add up to 23.999695, so v = 0.9 (1000 T(0.6) + 23.999695 / 0.401 T(0.2)) /
// (1000 + 23.999695 / 0.401) = 0.212690, stored 13939.
// A uniform grey 32768 (l = 0.500008) gives entropy h(l) = 0.499276, stored 32720, and
// distance T(l) = 0.250694, stored 16429.
TEST_F(HdrNeighbour, CentreOfAFiveByFiveWindowHasTheHandWorkedWeight)
{
    struct Case
    {
        const char* what;
        NeighbourDriver driver;
        uint16_t centre, around;
        uint16_t expected;
    };
    const Case cases[] = {
        {"entropy, bright centre", MP_calcPixelHDRentropy, 39321, 13107, 26077},
        {"distance, bright centre", MP_calcPixelHDRdistance, 39321, 13107, 13939},
        {"entropy, uniform", MP_calcPixelHDRentropy, 32768, 32768, 32720},
        {"distance, uniform", MP_calcPixelHDRdistance, 32768, 32768, 16429},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> pic = constantPicture(5, 5, c.around, c.around, c.around);
        for (int k = 0; k < 3; ++k)
            pic[(2 * 5 + 2) * 3 + k] = c.centre;
        const std::vector<uint16_t> map = neighbourWeights(c.driver, pic, 5, 5, neighbourBlock(2, 0.5f, 0.5f, 0.5f));
        EXPECT_NEAR(map[2 * 5 + 2], c.expected, 2) << c.what;
    }
}

// Every pixel (borders with cut windows included) of small coloured pictures against
// the plain references, for radius 1 and 2 and several slot values.
TEST_F(HdrNeighbour, EveryPixelFollowsItsFormula)
{
    struct Operator
    {
        const char* name;
        NeighbourDriver driver;
        double (NeighbourReference::*reference)(int, int) const;
        bool ownPower; // the distance operator's power is 1.99 p + 0.001
    };
    const Operator operators[] = {
        {"entropy", MP_calcPixelHDRentropy, &NeighbourReference::entropy, false},
        {"colour mix", MP_calcPixelHDRrgrbgb, &NeighbourReference::colourMix, false},
        {"gradient", MP_calcPixelHDRgradient, &NeighbourReference::gradient, false},
        {"distance", MP_calcPixelHDRdistance, &NeighbourReference::distance, true},
    };
    struct Slots
    {
        int w, h, radius;
        float halo, exposureWeight, daynight;
    };
    const Slots settings[] = {{5, 5, 2, 0.5f, 0.5f, 0.5f}, {7, 6, 1, 0.2f, 0.8f, 0.3f}, {9, 4, 2, 0.9f, 1.0f, 0.9f}};
    for (const Operator& op : operators)
        for (const Slots& s : settings) {
            const std::vector<uint16_t> pic = noisyPicture(s.w, s.h, 77u + unsigned(s.w));
            const MP_Params p = neighbourBlock(s.radius, s.halo, s.exposureWeight, s.daynight);
            const std::vector<uint16_t> map = neighbourWeights(op.driver, pic, s.w, s.h, p);
            NeighbourReference ref{pic, s.w, s.h, s.radius};
            ref.weight = std::pow(2.0 * s.exposureWeight, 3.0);
            ref.daynight = s.daynight;
            ref.power = op.ownPower ? 1.99 * s.halo + 0.001 : (1.0 - s.halo) * 1.99 + 0.001;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    EXPECT_NEAR(map[size_t(y) * s.w + x], storedWeight((ref.*op.reference)(x, y)), 2)
                        << op.name << " " << s.w << "x" << s.h << " at " << x << "," << y;
        }
}

std::vector<std::pair<int, float>> s_neighbourReports;
void recordNeighbourReport(int category, float progress) { s_neighbourReports.emplace_back(category, progress); }

// 400 rows: a report every 100000 / 401 = 249 rows, so at rows 0 and 249, at the
// dispatcher's category, start and span.
TEST_F(HdrNeighbour, ReportsProgressEveryHundredThousandOverHeightRows)
{
    const int w = 3, h = 400;
    const std::vector<uint16_t> pic = noisyPicture(w, h);
    for (NeighbourDriver driver :
         {MP_calcPixelHDRentropy, MP_calcPixelHDRrgrbgb, MP_calcPixelHDRgradient, MP_calcPixelHDRdistance}) {
        s_neighbourReports.clear();
        MP_SetProgressSink(recordNeighbourReport);
        _category = 3;
        _progressstart = 0.2f;
        _progressdelta = 0.5f;
        neighbourWeights(driver, pic, w, h, neighbourBlock(1, 0.5f, 0.5f, 0.5f));
        MP_SetProgressSink(nullptr);
        ASSERT_EQ(s_neighbourReports.size(), 2u);
        EXPECT_EQ(s_neighbourReports[0].first, 3);
        EXPECT_FLOAT_EQ(s_neighbourReports[0].second, 0.2f);
        EXPECT_FLOAT_EQ(s_neighbourReports[1].second, 0.2f + 249.0f / 400.0f * 0.5f);
    }
}

// A luminance plane too large for the memory: -1 and nothing written for the two that
// need one; the two that read the source directly have no such plane.
TEST_F(HdrNeighbour, MissingLuminancePlaneWritesNothing)
{
    std::vector<uint16_t> pic(3, 100), map(1, 7);
    MP_Params p = neighbourBlock(1, 0.5f, 0.5f, 0.5f);
    const int huge = 1 << 30;
    EXPECT_EQ(MP_calcPixelHDRentropy(huge, huge, pic.data(), map.data(), 6, 2, &p), -1);
    EXPECT_EQ(MP_calcPixelHDRdistance(huge, huge, pic.data(), map.data(), 6, 2, &p), -1);
    EXPECT_EQ(map[0], 7);
}

// Exposures of the photograph that show less and less of its local detail: pushed
// brighter until ever more of it burns out to white (gain 2, 4, 8, clipped), and
// pulled darker into ever fewer levels (gain 1/2 and 1/4, cut to 16 levels). Every
// operator's mean weight falls along both rows, so the merge takes the detail from the
// exposure that shows it. (Smoothing the picture is no such loss for the entropy,
// colour-mix and distance operators: they weigh the neighbours' brightness and colour,
// not their differences.)
TEST_F(HdrNeighbour, MeanWeightRisesWithLocalDetailOnAPhotograph)
{
    const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg";
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), 0);
    if (!bitmap)
        GTEST_SKIP() << "test pictures not found";
    const int fw = int(FreeImage_GetWidth(bitmap)), fh = int(FreeImage_GetHeight(bitmap));
    std::vector<uint16_t> full(size_t(fw) * fh * 3);
    MP_own_FreeImage_frombitmap(fw, fh, bitmap, int(FreeImage_GetPitch(bitmap)), full.data());
    FreeImage_Unload(bitmap);
    // Every second pixel of every second row.
    const int w = fw / 2, h = fh / 2;
    std::vector<uint16_t> photo(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                photo[(size_t(y) * w + x) * 3 + c] = full[(size_t(2 * y) * fw + size_t(2 * x)) * 3 + c];

    auto exposed = [&](float gain, uint16_t levels) {
        std::vector<uint16_t> p = photo;
        for (uint16_t& v : p)
            v = uint16_t(uint16_t(std::min(65535.0f, float(v) * gain)) & levels);
        return p;
    };
    const std::vector<std::vector<uint16_t>> brighter = {photo, exposed(2.0f, 0xFFFF), exposed(4.0f, 0xFFFF),
                                                         exposed(8.0f, 0xFFFF)};
    const std::vector<std::vector<uint16_t>> darker = {photo, exposed(0.5f, 0xF000), exposed(0.25f, 0xF000)};
    const struct
    {
        const char* name;
        NeighbourDriver driver;
    } operators[] = {{"entropy", MP_calcPixelHDRentropy},
                     {"colour mix", MP_calcPixelHDRrgrbgb},
                     {"gradient", MP_calcPixelHDRgradient},
                     {"distance", MP_calcPixelHDRdistance}};
    for (const auto& op : operators)
        for (const auto* row : {&brighter, &darker}) {
            double previous = 1e30;
            for (size_t i = 0; i < row->size(); ++i) {
                const std::vector<uint16_t> map =
                    neighbourWeights(op.driver, (*row)[i], w, h, neighbourBlock(2, 0.5f, 0.5f, 0.5f));
                double sum = 0.0;
                for (uint16_t v : map)
                    sum += v;
                const double mean = sum / double(map.size());
                EXPECT_LT(mean, previous) << op.name << (row == &brighter ? " brighter " : " darker ") << i;
                previous = mean;
            }
        }
}

} // namespace

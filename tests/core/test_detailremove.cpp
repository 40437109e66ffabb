// Detail-removal operators: the compression curve's worked values, the agreement
// group and the per-operator rules on exposures of one value each, the majority
// filter on hand-made maps, the whole Median operator against a plain reference
// on many heights and thread counts, and the sorting helpers against std::sort.

#include "core_fixture.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_detailremove.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

// A series of exposures of one colour each, w x h, with its maps.
struct DetailSeries
{
    int w, h;
    std::vector<std::vector<uint16_t>> images, maps;
    std::vector<std::vector<int16_t>> manual;
    MP_HDRFUSION_DATA data;
    DetailSeries(int width, int height, const std::vector<std::vector<uint16_t>>& pictures)
        : w(width), h(height), images(pictures), maps(pictures.size(), std::vector<uint16_t>(size_t(w) * h, 77)),
          manual(pictures.size(), std::vector<int16_t>(size_t(w) * h))
    {
        linkFusionRecord(data, w, h, images, maps, manual);
    }
    int n() const { return int(images.size()); }
    // The map value of every exposure at pixel i.
    std::vector<int> at(size_t i) const
    {
        std::vector<int> v;
        for (const auto& m : maps)
            v.push_back(m[i]);
        return v;
    }
};

DetailSeries greySeries(const std::vector<std::vector<int>>& colours, int w = 5, int h = 4)
{
    std::vector<std::vector<uint16_t>> pictures;
    for (const auto& c : colours)
        pictures.push_back(constantPicture(w, h, uint16_t(c[0]), uint16_t(c[1]), uint16_t(c[2])));
    return DetailSeries(w, h, pictures);
}

TEST(DetailRemove, CompressionTableWorkedValues)
{
    startCore();
    struct Case
    {
        float strength;
        int entry, value;
    } cases[] = {{1.0f, 16384, 27920}, {1.0f, 32768, 32767}, {1.0f, 49152, 37615},
                 {0.5f, 16384, 22152}, {0.5f, 49152, 43383}};
    for (const Case& c : cases) {
        MP_calcDetailCompressionTable(c.strength);
        EXPECT_EQ(MP_itemp_table[c.entry], c.value) << "s " << c.strength << " entry " << c.entry;
    }
    MP_calcDetailCompressionTable(1.0f);
    for (int i = 1; i < 65536; ++i)
        ASSERT_GE(MP_itemp_table[i], MP_itemp_table[i - 1]) << "the curve falls at " << i;
    MP_calcDetailCompressionTable(0.0f);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(MP_itemp_table[i], i) << "strength 0 is not the identity at " << i;
}

// The operators on exposures of one grey value each (strength 0, so the value is
// the plain mean): the map of each exposure at every pixel.
TEST(DetailRemove, AgreementRulesOnGreyExposures)
{
    startCore();
    using Driver = MP_DetailDriver;
    struct Case
    {
        const char* what;
        Driver driver;
        int k;
        std::vector<int> greys;
        std::vector<int> expected;
    } cases[] = {
        {"the two close values", MP_calcPixelHDRDetailMedian, 2, {1000, 1500, 40000}, {65535, 65535, 0}},
        {"equal values choose all", MP_calcPixelHDRDetailMedian, 2, {5000, 5000, 5000}, {65535, 65535, 65535}},
        {"equal length: smaller spread", MP_calcPixelHDRDetailMedian, 2, {1000, 1300, 20000, 20100}, {0, 0, 65535, 65535}},
        {"equal spreads: the lower group", MP_calcPixelHDRDetailMedian, 2, {20100, 1000, 20000, 1100}, {0, 65535, 0, 65535}},
        {"no pair: the lowest alone", MP_calcPixelHDRDetailMedian, 2, {30000, 9000, 50000}, {0, 65535, 0}},
        {"a single exposure", MP_calcPixelHDRDetailMedian, 2, {30000}, {65535}},
        {"bubble without a pair", MP_calcPixelHDRDetailLumBubble, 2, {1000, 1500, 40000}, {65535, 65535, 65535}},
        {"bubble with a pair", MP_calcPixelHDRDetailLumBubble, 6, {1000, 1500, 40000}, {65535, 65535, 0}},
        {"bubble: most votes", MP_calcPixelHDRDetailLumBubble, 6, {1000, 1500, 1900, 40000}, {0, 65535, 0, 0}},
        {"reveal above the group", MP_calcPixelHDRDetailRevealLum, 2, {1000, 1500, 40000}, {0, 0, 22612}},
        {"reveal below the group", MP_calcPixelHDRDetailRevealLum, 2, {20000, 24000, 24100}, {244, 0, 0}},
        {"reveal of equal values", MP_calcPixelHDRDetailRevealLum, 2, {7000, 7000}, {0, 0}},
        {"reveal weight 65536 stored as 65535", MP_calcPixelHDRDetailRevealLum, 2, {0, 65535, 65535}, {65535, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<int>> colours;
        for (int g : c.greys)
            colours.push_back({g, g, g});
        DetailSeries s = greySeries(colours);
        for (int r : {0, 1, 2}) {
            EXPECT_EQ(c.driver(&s.data, c.k, r, s.n(), -1, 0.0f, 0.0f, 0.0f), 0) << c.what;
            for (size_t i = 0; i < size_t(s.w) * s.h; ++i)
                ASSERT_EQ(s.at(i), c.expected) << c.what << ", radius " << r << ", pixel " << i;
        }
    }
}

// The colour operators: a value must agree in R, G and B too.
TEST(DetailRemove, ColourAgreement)
{
    startCore();
    struct Case
    {
        const char* what;
        MP_DetailDriver driver;
        std::vector<std::vector<int>> colours;
        std::vector<int> expected;
    } cases[] = {
        // Luminance sums 3000, 3030, 3020: the Median operator takes all three.
        {"Median on luminance", MP_calcPixelHDRDetailMedian,
         {{1000, 1000, 1000}, {1010, 1010, 1010}, {3020, 0, 0}}, {65535, 65535, 65535}},
        // The red one breaks every group it joins; no two neighbours in luminance
        // order agree, so the lowest stays alone.
        {"RGB median", MP_calcPixelHDRDetailRGBMedian,
         {{1000, 1000, 1000}, {1010, 1010, 1010}, {3020, 0, 0}}, {65535, 0, 0}},
        {"RGB median, colours agreeing", MP_calcPixelHDRDetailRGBMedian,
         {{1000, 1000, 1000}, {1010, 1010, 1010}, {30000, 30000, 30000}}, {65535, 65535, 0}},
        // In the groups of R and G, not of B.
        {"multi-median drops what B leaves out", MP_calcPixelHDRDetailMultiMedian,
         {{1000, 1000, 1000}, {1000, 1000, 1000}, {1000, 1000, 30000}}, {65535, 65535, 0}},
        {"multi-median, all agreeing", MP_calcPixelHDRDetailMultiMedian,
         {{1000, 2000, 3000}, {1100, 2100, 3100}, {1050, 2050, 3050}}, {65535, 65535, 65535}},
    };
    for (const Case& c : cases) {
        DetailSeries s = greySeries(c.colours, 6, 3);
        EXPECT_EQ(c.driver(&s.data, 2, 1, s.n(), -1, 0.0f, 0.0f, 0.0f), 0) << c.what;
        for (size_t i = 0; i < size_t(s.w) * s.h; ++i)
            ASSERT_EQ(s.at(i), c.expected) << c.what << ", pixel " << i;
    }
}

// One majority pass by hand: edges repeated, 5 of 9 positions.
std::vector<uint16_t> majorityReference(const std::vector<uint16_t>& m, int w, int h)
{
    std::vector<uint16_t> out(m.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int chosen = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    chosen += m[size_t(std::clamp(y + dy, 0, h - 1)) * w + size_t(std::clamp(x + dx, 0, w - 1))] ==
                              65535;
            out[size_t(y) * w + x] = chosen >= 5 ? 65535 : 0;
        }
    return out;
}

TEST(DetailRemove, MajorityPass)
{
    startCore();
    const int w = 7, h = 7;
    auto mapOf = [&](std::initializer_list<std::pair<int, int>> chosen) {
        std::vector<uint16_t> m(size_t(w) * h, 0);
        for (auto [x, y] : chosen)
            m[size_t(y) * w + x] = 65535;
        return m;
    };
    struct Case
    {
        const char* what;
        std::vector<uint16_t> map;
        int x, y, expected;
    } cases[] = {
        {"a lone chosen pixel is cleared", mapOf({{3, 3}}), 3, 3, 0},
        {"a gap with 5 chosen neighbours fills", mapOf({{2, 2}, {3, 2}, {4, 2}, {2, 3}, {4, 3}}), 3, 3, 65535},
        {"a gap with 4 chosen neighbours stays", mapOf({{2, 2}, {3, 2}, {4, 2}, {2, 3}}), 3, 3, 0},
        {"a lone corner counts 4 times", mapOf({{0, 0}}), 0, 0, 0},
        {"a corner and its right neighbour: 4 + 2", mapOf({{0, 0}, {1, 0}}), 0, 0, 65535},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> out(c.map.size(), 123);
        MP_DetailMajorityPass(c.map.data(), out.data(), w, h);
        EXPECT_EQ(out[size_t(c.y) * w + c.x], c.expected) << c.what;
    }
    // A random map, on heights around the chunk sizes.
    std::mt19937 gen(3);
    for (int height : {1, 2, 63, 129, 517}) {
        std::vector<uint16_t> m(size_t(11) * height);
        for (auto& v : m)
            v = gen() % 3 ? 65535 : 0;
        std::vector<uint16_t> out(m.size(), 9);
        MP_DetailMajorityPass(m.data(), out.data(), 11, height);
        EXPECT_EQ(out, majorityReference(m, 11, height)) << "height " << height;
    }
}

// The Median operator by hand: box means of (R + G + B) / 3 with edges repeated,
// compressed by the table, the agreement group over the attempts, then r passes.
std::vector<std::vector<uint16_t>> medianReference(const std::vector<std::vector<uint16_t>>& images, int w, int h,
                                                   int k, int r, const std::vector<int32_t>& table)
{
    const int n = int(images.size());
    std::vector<std::vector<uint16_t>> maps(size_t(n), std::vector<uint16_t>(size_t(w) * h, 0));
    const int64_t box = int64_t(2 * r + 1) * (2 * r + 1) * 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<std::pair<int, int>> v; // value, exposure
            for (int e = 0; e < n; ++e) {
                int64_t sum = 0;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const uint16_t* p = &images[size_t(e)][(size_t(std::clamp(y + dy, 0, h - 1)) * w +
                                                                 size_t(std::clamp(x + dx, 0, w - 1))) * 3];
                        sum += p[0] + p[1] + p[2];
                    }
                v.push_back({table[size_t(sum / box)], e});
            }
            std::sort(v.begin(), v.end());
            int bestStart = 0, bestLength = 1;
            for (int m = 1; m <= k && n > 1; ++m) {
                const int T = m * k * 208;
                bestStart = 0, bestLength = 1;
                int bestSpread = 0, start = 0;
                // A value joins the group it follows while the spread stays below T.
                for (int i = 1; i < n; ++i) {
                    const int spread = v[size_t(i)].first - v[size_t(start)].first;
                    if (spread >= T) {
                        start = i;
                        continue;
                    }
                    const int length = i - start + 1;
                    if (length > bestLength || (length == bestLength && spread < bestSpread))
                        bestStart = start, bestLength = length, bestSpread = spread;
                }
                if (bestLength >= 2)
                    break;
            }
            for (int i = bestStart; i < bestStart + bestLength; ++i)
                maps[size_t(v[size_t(i)].second)][size_t(y) * w + x] = 65535;
        }
    for (auto& m : maps)
        for (int pass = 0; pass < r; ++pass)
            m = majorityReference(m, w, h);
    return maps;
}

// Exposures with a few blocks of other brightness, so that groups change across
// the picture.
std::vector<std::vector<uint16_t>> blockExposures(int w, int h, int n, uint32_t seed)
{
    std::mt19937 gen(seed);
    std::vector<std::vector<uint16_t>> images;
    for (int e = 0; e < n; ++e) {
        std::vector<uint16_t> p(size_t(w) * h * 3);
        const int base = 8000 + 300 * e;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool odd = ((x / 3 + y / 4 + e) % 4) == 0;
                for (int c = 0; c < 3; ++c)
                    p[(size_t(y) * w + x) * 3 + c] = uint16_t(base + (odd ? 20000 : 0) + int(gen() % 400));
            }
        images.push_back(std::move(p));
    }
    return images;
}

TEST(DetailRemove, MedianMatchesPlainReferenceOnEveryHeight)
{
    startCore();
    const int N = allCores();
    const int w = 9;
    std::vector<int32_t> table(65536);
    MP_calcDetailCompressionTable(0.7f);
    std::copy(MP_itemp_table, MP_itemp_table + 65536, table.begin());
    for (int h : {1, N - 1, 64 * N - 1, 64 * N, 64 * N + 1, 2 * 64 * N + 37}) {
        if (h < 1)
            continue;
        const auto images = blockExposures(w, h, 4, uint32_t(h));
        for (int r : {1, 2, 3, 5}) {
            const auto expected = medianReference(images, w, h, 3, r, table);
            std::vector<std::vector<uint16_t>> byThreads[2];
            int slot = 0;
            for (int threads : {1, N}) {
                DetailSeries s(w, h, images);
                withThreads(threads, [&] {
                    EXPECT_EQ(MP_calcPixelHDRDetailMedian(&s.data, 3, r, s.n(), -1, 0.7f, 0.0f, 0.0f), 0);
                });
                byThreads[slot++] = s.maps;
            }
            EXPECT_EQ(byThreads[0], byThreads[1]) << "1 thread and all cores differ, height " << h << " r " << r;
            EXPECT_EQ(byThreads[1], expected) << "height " << h << " r " << r;
        }
    }
}

// Narrow and short pictures, where the majority passes' edge columns and rows
// meet: the passes run in one sweep here (r from 2 on) and must still give the
// reference's maps.
TEST(DetailRemove, MedianMatchesPlainReferenceOnNarrowPictures)
{
    startCore();
    std::vector<int32_t> table(65536);
    MP_calcDetailCompressionTable(0.4f);
    std::copy(MP_itemp_table, MP_itemp_table + 65536, table.begin());
    for (int w : {1, 2, 3, 23})
        for (int h : {1, 2, 3, 17})
            for (int r : {2, 4, 7}) {
                const auto images = blockExposures(w, h, 5, uint32_t(w * 100 + h));
                DetailSeries s(w, h, images);
                EXPECT_EQ(MP_calcPixelHDRDetailMedian(&s.data, 2, r, s.n(), -1, 0.4f, 0.0f, 0.0f), 0);
                EXPECT_EQ(s.maps, medianReference(images, w, h, 2, r, table)) << w << " x " << h << " r " << r;
            }
}

// The RGB median operator by hand: box means of R, G, B and (R + G + B) / 3 with
// edges repeated, each compressed by the table; a stable sort by luminance (the
// order the operator's sort leaves for up to 16 exposures); a value joins the
// group while luminance, R, G and B all spread less than T; then r passes.
std::vector<std::vector<uint16_t>> rgbMedianReference(const std::vector<std::vector<uint16_t>>& images, int w,
                                                      int h, int k, int r, const std::vector<int32_t>& table)
{
    const int n = int(images.size());
    std::vector<std::vector<uint16_t>> maps(size_t(n), std::vector<uint16_t>(size_t(w) * h, 0));
    const int64_t box = int64_t(2 * r + 1) * (2 * r + 1);
    struct Value
    {
        int lum, c[3], e;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<Value> v;
            for (int e = 0; e < n; ++e) {
                int64_t sum[3] = {0, 0, 0};
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const uint16_t* p = &images[size_t(e)][(size_t(std::clamp(y + dy, 0, h - 1)) * w +
                                                                 size_t(std::clamp(x + dx, 0, w - 1))) * 3];
                        for (int c = 0; c < 3; ++c)
                            sum[c] += p[c];
                    }
                v.push_back({table[size_t((sum[0] + sum[1] + sum[2]) / (3 * box))],
                             {table[size_t(sum[0] / box)], table[size_t(sum[1] / box)], table[size_t(sum[2] / box)]},
                             e});
            }
            std::stable_sort(v.begin(), v.end(), [](const Value& a, const Value& b) { return a.lum < b.lum; });
            int bestStart = 0, bestLength = 1;
            for (int m = 1; m <= k && n > 1; ++m) {
                const int T = m * k * 208;
                bestStart = 0, bestLength = 1;
                int bestSpread = 0, start = 0;
                for (int i = 1; i < n; ++i) {
                    bool joins = v[size_t(i)].lum - v[size_t(start)].lum < T;
                    for (int c = 0; c < 3 && joins; ++c) {
                        int lo = v[size_t(i)].c[c], hi = lo;
                        for (int j = start; j < i; ++j)
                            lo = std::min(lo, v[size_t(j)].c[c]), hi = std::max(hi, v[size_t(j)].c[c]);
                        joins = hi - lo < T;
                    }
                    if (!joins) {
                        start = i;
                        continue;
                    }
                    const int spread = v[size_t(i)].lum - v[size_t(start)].lum;
                    const int length = i - start + 1;
                    if (length > bestLength || (length == bestLength && spread < bestSpread))
                        bestStart = start, bestLength = length, bestSpread = spread;
                }
                if (bestLength >= 2)
                    break;
            }
            for (int i = bestStart; i < bestStart + bestLength; ++i)
                maps[size_t(v[size_t(i)].e)][size_t(y) * w + x] = 65535;
        }
    for (auto& m : maps)
        for (int pass = 0; pass < r; ++pass)
            m = majorityReference(m, w, h);
    return maps;
}

// Exposures whose regions lift one channel at a time (so that luminance agrees
// where a colour does not), rotate colours (equal luminance, different channels)
// or lift all three, over noise.
std::vector<std::vector<uint16_t>> colourBlockExposures(int w, int h, int n, uint32_t seed)
{
    std::mt19937 gen(seed);
    std::vector<std::vector<uint16_t>> images;
    for (int e = 0; e < n; ++e) {
        std::vector<uint16_t> p(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int region = (x / 4 + y / 3 + e) % 5;
                int c3[3] = {9000 + 200 * e, 12000, 15000 - 150 * e};
                if (region == 1)
                    c3[(x / 4 + e) % 3] += 3000 + 500 * (y % 4);
                else if (region == 2)
                    std::rotate(c3, c3 + 1 + e % 2, c3 + 3);
                else if (region == 3)
                    for (int& c : c3)
                        c += 20000;
                for (int c = 0; c < 3; ++c)
                    p[(size_t(y) * w + x) * 3 + c] = uint16_t(c3[c] + int(gen() % 700));
            }
        images.push_back(std::move(p));
    }
    return images;
}

// The whole RGB median operator against the reference: odd widths (also below
// and around 8 and 16 pixels), heights around the row ranges, radii with and
// without majority passes, several class counts, on 1 thread and all cores and
// at every instruction limit.
TEST(DetailRemove, RGBMedianMatchesPlainReferenceOnOddSizes)
{
    startCore();
    const int N = allCores();
    struct Case
    {
        int w, h, n, k, r;
        float strength;
    } cases[] = {
        {1, 1, 3, 2, 1, 0.5f},        {7, N - 1, 5, 9, 4, 0.65f},    {37, 64 * N - 1, 5, 9, 4, 0.65f},
        {9, 64 * N + 1, 4, 3, 2, 0.3f}, {61, 2 * 64 * N + 37, 5, 2, 3, 0.8f}, {17, 29, 7, 16, 0, 1.0f},
        {3, 64 * N, 2, 5, 1, 0.0f},   {23, 41, 16, 4, 5, 0.5f},
    };
    for (const Case& c : cases) {
        if (c.h < 1)
            continue;
        const auto images = colourBlockExposures(c.w, c.h, c.n, uint32_t(c.w * 1000 + c.h));
        MP_calcDetailCompressionTable(c.strength);
        const std::vector<int32_t> table(MP_itemp_table, MP_itemp_table + 65536);
        const auto expected = rgbMedianReference(images, c.w, c.h, c.k, c.r, table);
        // Some pixels of some exposure are left out, or nothing is tested.
        size_t chosen = 0;
        for (const auto& m : expected)
            chosen += size_t(std::count(m.begin(), m.end(), 65535));
        if (c.n >= 4 && c.h > 1)
            EXPECT_LT(chosen, size_t(c.n) * c.w * c.h) << c.w << " x " << c.h;
        for (int limit : {0, 1, 2, 3})
            for (int threads : {1, N}) {
                DetailSeries s(c.w, c.h, images);
                const int before = MP_SetInstructionLimit(limit);
                withThreads(threads, [&] {
                    EXPECT_EQ(MP_calcPixelHDRDetailRGBMedian(&s.data, c.k, c.r, s.n(), -1, c.strength, 0.0f, 0.0f),
                              0);
                });
                MP_SetInstructionLimit(before);
                EXPECT_EQ(s.maps, expected) << c.w << " x " << c.h << ", n " << c.n << ", k " << c.k << ", r "
                                            << c.r << ", limit " << limit << ", threads " << threads;
            }
    }
}

TEST(DetailRemove, SelectingOperatorsAgreeOnThreadCounts)
{
    startCore();
    const int N = allCores();
    const int w = 13, h = 64 * N + 3;
    const auto images = blockExposures(w, h, 5, 11);
    for (MP_DetailDriver d : {MP_calcPixelHDRDetailMedian, MP_calcPixelHDRDetailMultiMedian,
                              MP_calcPixelHDRDetailRGBMedian, MP_calcPixelHDRDetailLumBubble,
                              MP_calcPixelHDRDetailRevealLum}) {
        DetailSeries one(w, h, images), all(w, h, images), plain(w, h, images);
        withThreads(1, [&] { d(&one.data, 4, 2, one.n(), -1, 0.5f, 0.0f, 0.0f); });
        withThreads(N, [&] { d(&all.data, 4, 2, all.n(), -1, 0.5f, 0.0f, 0.0f); });
        // The plain form: the sorts one by one.
        const int before = MP_SetInstructionLimit(0);
        d(&plain.data, 4, 2, plain.n(), -1, 0.5f, 0.0f, 0.0f);
        MP_SetInstructionLimit(before);
        EXPECT_EQ(one.maps, all.maps);
        EXPECT_EQ(all.maps, plain.maps);
        // Every map holds a choice somewhere.
        for (const auto& m : all.maps)
            EXPECT_NE(std::count(m.begin(), m.end(), 0), std::ptrdiff_t(m.size()));
    }
}

// The RGB median's order of equal luminance values: exposures whose colours are
// rotations of one another have the same luminance but different R, G and B, so
// which of them joins a group depends on the order the sort leaves. The default
// path must choose as the plain one (the quicksort helper) for counts on both sides
// of 16, on 1 thread and all cores.
TEST(DetailRemove, RGBMedianOrdersTiesAsTheQuicksortHelper)
{
    startCore();
    const int N = allCores();
    const int w = 23, h = 19;
    for (int n : {3, 5, 16, 17}) {
        std::vector<std::vector<uint16_t>> images;
        for (int e = 0; e < n; ++e) {
            std::vector<uint16_t> p(size_t(w) * h * 3);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Three levels per exposure and region, rotated over the channels.
                    const int level = 6000 * ((x / 5 + y / 4 + e / 3) % 3);
                    const int c3[3] = {10000 + level, 14000 + level / 2, 17000};
                    for (int c = 0; c < 3; ++c)
                        p[(size_t(y) * w + x) * 3 + c] = uint16_t(c3[(c + e) % 3]);
                }
            images.push_back(std::move(p));
        }
        DetailSeries plain(w, h, images), one(w, h, images), all(w, h, images);
        const int before = MP_SetInstructionLimit(0);
        MP_calcPixelHDRDetailRGBMedian(&plain.data, 2, 1, n, -1, 0.3f, 0.0f, 0.0f);
        MP_SetInstructionLimit(3);
        withThreads(1, [&] { MP_calcPixelHDRDetailRGBMedian(&one.data, 2, 1, n, -1, 0.3f, 0.0f, 0.0f); });
        withThreads(N, [&] { MP_calcPixelHDRDetailRGBMedian(&all.data, 2, 1, n, -1, 0.3f, 0.0f, 0.0f); });
        MP_SetInstructionLimit(before);
        EXPECT_EQ(one.maps, plain.maps) << n << " exposures";
        EXPECT_EQ(all.maps, plain.maps) << n << " exposures";
        // Not every exposure in every pixel: the order had a choice to make.
        size_t chosen = 0;
        for (const auto& m : plain.maps)
            chosen += size_t(std::count(m.begin(), m.end(), 65535));
        EXPECT_LT(chosen, size_t(n) * w * h) << n << " exposures";
    }
}

TEST(DetailRemove, ExposureCountIsLimitedToTheRecord)
{
    startCore();
    DetailSeries s = greySeries({{1000, 1000, 1000}, {1000, 1000, 1000}});
    // More exposures than the record holds: the slots beyond 2 are empty, so the
    // driver refuses instead of reading past the record.
    EXPECT_EQ(MP_calcPixelHDRDetailMedian(&s.data, 2, 0, 1000, -1, 0.0f, 0.0f, 0.0f), -1);
    EXPECT_EQ(s.at(0), (std::vector<int>{77, 77})) << "maps touched by a refused run";
}

TEST(DetailRemove, ExactNamesOnly)
{
    EXPECT_EQ(MP_FindDetailDriver("MP_calcPixelDetailMedian"), &MP_calcPixelHDRDetailMedian);
    EXPECT_EQ(MP_FindDetailDriver("MP_calcPixelDetailCreateLUM"), &MP_calcPixelHDRDetailRevealLum);
    EXPECT_EQ(MP_FindDetailDriver("MP_calcPixelDetail"), nullptr);
    EXPECT_EQ(MP_FindDetailDriver("MP_calcPixelDetailMedia"), nullptr);
    EXPECT_EQ(MP_FindDetailDriver(nullptr), nullptr);
}

// --- Sorting helpers --------------------------------------------------------------

TEST(DetailRemove, SortingHelpersAgreeWithStdSort)
{
    std::mt19937 gen(7);
    for (int n : {1, 2, 3, 15, 16, 17, 40, 56, 300}) {
        for (int range : {3, 1000}) {
            std::vector<int32_t> keys(static_cast<size_t>(n));
            for (auto& k : keys)
                k = int32_t(gen() % unsigned(range)) - range / 2;
            // The companion of key i is i; after sorting, each companion still
            // points at its key and the keys are those std::sort gives.
            std::vector<int32_t> sorted = keys;
            std::sort(sorted.begin(), sorted.end());
            auto check = [&](const char* what, const std::vector<int32_t>& k, const std::vector<int32_t>& v) {
                EXPECT_EQ(k, sorted) << what << " n " << n;
                std::vector<int32_t> seen(v);
                std::sort(seen.begin(), seen.end());
                std::vector<int32_t> all(static_cast<size_t>(n));
                std::iota(all.begin(), all.end(), 0);
                EXPECT_EQ(seen, all) << what << ": companions lost, n " << n;
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(keys[size_t(v[size_t(i)])], k[size_t(i)]) << what << ": companion out of step";
            };
            auto fresh = [&] {
                std::vector<int32_t> v(static_cast<size_t>(n));
                std::iota(v.begin(), v.end(), 0);
                return v;
            };
            {
                auto k = keys;
                auto v = fresh();
                MP_quickSort(k.data(), v.data(), 0, n - 1);
                check("MP_quickSort", k, v);
            }
            {
                auto k = keys;
                auto v = fresh();
                MP_quickSortSingle(k.data(), v.data(), n);
                check("MP_quickSortSingle", k, v);
            }
            {
                auto k = keys;
                auto v = fresh();
                MP_quickSortSingle2(k.data(), v.data(), 0, n - 1);
                check("MP_quickSortSingle2", k, v);
            }
            {
                auto k = keys;
                auto v = fresh();
                MP_quickSortInsertion(k.data(), v.data(), 0, n - 1);
                check("MP_quickSortInsertion", k, v);
            }
            {
                auto k = keys;
                auto v = fresh();
                MP_insertionSort(k.data(), v.data(), 0, n);
                check("MP_insertionSort", k, v);
                // Stable: equal keys keep their order.
                for (int i = 1; i < n; ++i)
                    if (k[size_t(i)] == k[size_t(i - 1)])
                        ASSERT_LT(v[size_t(i - 1)], v[size_t(i)]) << "insertion sort not stable";
            }
            for (int variant = 0; variant < 3; ++variant) {
                auto k = keys;
                auto v = fresh();
                // R, G, B carry functions of the index, so their step is checkable.
                std::vector<int32_t> r(static_cast<size_t>(n)), g(r), b(r);
                for (int i = 0; i < n; ++i)
                    r[size_t(i)] = 3 * i, g[size_t(i)] = 3 * i + 1, b[size_t(i)] = -i;
                const char* what = variant == 0 ? "MP_quickSortRGB" : variant == 1 ? "MP_quickSortInsertionRGB"
                                                                                   : "MP_insertionSortRGB";
                if (variant == 0)
                    MP_quickSortRGB(k.data(), r.data(), g.data(), b.data(), v.data(), 0, n - 1);
                else if (variant == 1)
                    MP_quickSortInsertionRGB(k.data(), r.data(), g.data(), b.data(), v.data(), 0, n - 1);
                else
                    MP_insertionSortRGB(k.data(), r.data(), g.data(), b.data(), v.data(), 0, n);
                check(what, k, v);
                for (int i = 0; i < n; ++i) {
                    ASSERT_EQ(r[size_t(i)], 3 * v[size_t(i)]) << what;
                    ASSERT_EQ(g[size_t(i)], 3 * v[size_t(i)] + 1) << what;
                    ASSERT_EQ(b[size_t(i)], -v[size_t(i)]) << what;
                }
            }
            if (n >= 2) {
                // The partition puts the first key at its final place.
                auto k = keys;
                auto v = fresh();
                const int32_t pivot = k[0];
                const int p = MP_partition(k.data(), v.data(), 0, n - 1);
                EXPECT_EQ(k[size_t(p)], pivot);
                for (int i = 0; i < p; ++i)
                    ASSERT_LE(k[size_t(i)], pivot);
                for (int i = p + 1; i < n; ++i)
                    ASSERT_GE(k[size_t(i)], pivot);
            }
        }
    }
}

} // namespace

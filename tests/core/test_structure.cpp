// Structure buffer, scene and measure detectors, mask smoothing, mask pictures and
// blends, on made pictures and on the OldHouse photograph.

#include "core_fixture.h"
#include "core/MP_calc_cpu.h"
#include "core/effects/MP_calccl_denoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace {

// Holds the four output masks a detector writes, one int16_t per pixel each, so a test can hand
// them to MP_calcStructureDetection in the order it takes them.
struct StructMasks
{
    // Masks 1 to 4 sit in m[0] to m[3]; at zero smoothing the detectors write only 0 (not in the
    // class) or 32767 (in it).
    std::vector<int16_t> m[4];
    // The fill, 1234 unless given, is neither 0 nor 32767, so a pixel the detector never wrote
    // fails the comparisons.
    StructMasks(int w, int h, int16_t fill = 1234)
    {
        for (auto& x : m)
            x.assign(size_t(w) * h, fill);
    }
    // Passes null as the third argument and puts the smoothing between the first and second masks,
    // as the function's parameter order asks; returns the function's status, which the tests
    // expect to be 0.
    int detect(int type, const std::vector<uint16_t>& picture, int w, int h, float smoothing)
    {
        return MP_calcStructureDetection(type, picture.data(), nullptr, w, h, m[0].data(), smoothing, m[1].data(),
                                         m[2].data(), m[3].data());
    }
};

} // namespace

// Each pixel of the structure buffer holds five uint16_t values: luma, detail and three
// chrominance components.
TEST(StructureBuffer, LumaDetailAndDirectionWrapAroundTheEdges)
{
    startCore();
    const int w = 9, h = 6;
    // 9 x 6 is small enough that every pixel's 3x3 neighbourhood, including those crossing the
    // edges, is checked against the reference.
    std::vector<uint16_t> picture = noisyPicture(w, h, 41);
    // Pixel 10 is x 1, y 1 in rows of 9; an all-zero colour has no direction, so it takes the
    // chrominance fallback.
    picture[3 * 10] = picture[3 * 10 + 1] = picture[3 * 10 + 2] = 0; // a black pixel
    // Filled with 1 so a field the buffer function leaves unwritten fails the luma, detail or
    // chrominance check.
    std::vector<uint16_t> s(size_t(w) * h * 5, 1);
    ASSERT_EQ(MP_calcStructureBuffer(picture.data(), w, h, s.data()), 0);
    // Reference luma with wrap-around: (x + w) % w turns -1 into w - 1, so a neighbour past an
    // edge comes from the opposite side; green counts twice, (R + 2G + B) / 4.
    auto Y = [&](int x, int y) {
        const uint16_t* p = &picture[(size_t((y + h) % h) * w + size_t((x + w) % w)) * 3];
        return (p[0] + 2 * p[1] + p[2]) / 4;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* v = &s[(size_t(y) * w + x) * 5];
            const uint16_t* p = &picture[(size_t(y) * w + x) * 3];
            EXPECT_EQ(v[0], Y(x, y));
            // Weighted sum of absolute luma differences over the 3x3 neighbourhood: the four edge
            // neighbours count twice and the four corners once, 12 in all; the centre adds
            // nothing.
            double S = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    S += (dx == 0 || dy == 0 ? 2 : 1) * std::abs(Y(x + dx, y + dy) - Y(x, y));
            // Detail is the square root of the mean difference as a fraction of 65535, scaled back
            // to 65535; a mean difference of 655.35 gives sqrt(0.01) x 65535 = 6553.5.
            EXPECT_NEAR(v[1], std::sqrt(S / 12.0 / 65535.0) * 65535.0, 1.0) << x << "," << y;
            // Chrominance is the RGB vector scaled to length 65535; a black pixel, whose length is
            // 0, gets 37836 in each channel, 65535 / sqrt(3) rounded down, the direction of grey.
            const double len = std::sqrt(double(p[0]) * p[0] + double(p[1]) * p[1] + double(p[2]) * p[2]);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(v[2 + c], len > 0 ? p[c] * 65535.0 / len : 37836.0, 1.0) << x << "," << y;
        }
    // The black pixel at index 10 must take the grey fallback exactly, not just within 1.
    EXPECT_EQ(s[10 * 5 + 2], 37836);
    EXPECT_EQ(s[10 * 5 + 3], 37836);
    EXPECT_EQ(s[10 * 5 + 4], 37836);
    // One pixel is its own neighbour all round: no detail.
    const std::vector<uint16_t> single = {50000, 1000, 20000};
    // A 1 x 1 picture wraps onto itself in every direction, so every difference is 0.
    uint16_t one[5];
    MP_calcStructureBuffer(single.data(), 1, 1, one);
    // (50000 + 2 x 1000 + 20000) / 4 = 18000.
    EXPECT_EQ(one[0], (50000 + 2000 + 20000) / 4);
    EXPECT_EQ(one[1], 0);
    // The views show the parts of the buffer.
    std::vector<uint16_t> view(picture.size());
    // Each view spreads part of the buffer over the three output channels; the chrominance view
    // copies fields 2 to 4 in order.
    MP_showStructureChrominance(nullptr, view.data(), w, h, s.data());
    for (size_t i = 0; i < view.size(); ++i)
        ASSERT_EQ(view[i], s[(i / 3) * 5 + 2 + i % 3]);
    // The detail view repeats field 1 in all three channels, a grey picture of the detail.
    MP_showStructureDetail(nullptr, view.data(), w, h, s.data());
    for (size_t i = 0; i < view.size(); ++i)
        ASSERT_EQ(view[i], s[(i / 3) * 5 + 1]);
    // The luminance view repeats field 0 in all three channels.
    MP_showStructureLuminance(nullptr, view.data(), w, h, s.data());
    for (size_t i = 0; i < view.size(); ++i)
        ASSERT_EQ(view[i], s[(i / 3) * 5]);
}

// Flat pictures of one colour: no detail, one class or none.
TEST(StructureDetection, FlatColoursFallIntoTheirClasses)
{
    startCore();
    struct Case
    {
        const char* name;
        int type;
        int r, g, b; // 8-bit colour
        // Expected mask: 1 to 4 is the mask that must be 32767 everywhere, all others 0.
        int mask;    // 1..4; 0 for none
    } cases[] = {
        {"old town: sky blue", 2, 10, 121, 222, 1},
        {"old town: neutral grey", 2, 147, 147, 147, 3},
        {"old town: pure green is the rest", 2, 0, 255, 0, 4},
        {"landscape: vegetation", 1, 144, 190, 55, 1},
        {"landscape: sky", 1, 109, 144, 180, 2},
        {"beach: sand", 3, 190, 135, 105, 1},
        // Far from every sand colour and darker than their luminance bands: the
        // two shortfalls do not make a match.
        {"beach: dark red is the rest", 3, 60, 20, 10, 4},
        {"flowers: red blossom", 4, 254, 23, 14, 2},
        {"luminance: white is bright", 9, 255, 255, 255, 1},
        {"luminance: mid grey", 9, 102, 102, 102, 2},
        {"luminance: black is dark", 9, 0, 0, 0, 3},
        {"saturation: grey is plain", 10, 147, 147, 147, 3},
        {"saturation: red is vivid", 10, 255, 0, 0, 1},
    };
    const int w = 5, h = 4;
    for (const Case& c : cases) {
        // 8-bit channels times 257 give full 16-bit values: 255 becomes 65535, 147 becomes 37779.
        const std::vector<uint16_t> picture =
            constantPicture(w, h, uint16_t(c.r * 257), uint16_t(c.g * 257), uint16_t(c.b * 257));
        StructMasks masks(w, h);
        ASSERT_EQ(masks.detect(c.type, picture, w, h, 0.0f), 0);
        // A flat picture has the same colour and no detail at every pixel, so each mask is
        // uniformly 32767 or 0.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(masks.m[k], std::vector<int16_t>(size_t(w) * h, k + 1 == c.mask ? 32767 : 0))
                << c.name << ", mask " << k + 1;
    }
    // A white pixel among black ones has the most detail there is: no sharpness class.
    const std::vector<uint16_t> spot = {65535, 65535, 65535, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // 2 x 2 picture whose pixel 0 is white and the other three black; with wrap-around each black
    // pixel also touches the white one.
    StructMasks masks(2, 2);
    masks.detect(8, spot, 2, 2, 0.0f);
    // Only the white pixel, index 0, is checked.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(masks.m[k][0], 0) << "mask " << k + 1;
}

TEST(StructureDetection, ScenesSetOneMaskAndMeasuresNeverTheFourth)
{
    startCore();
    int w = 0, h = 0;
    const std::vector<uint16_t> photo = oldHousePhotograph(w, h);
    ASSERT_FALSE(photo.empty()) << "test picture not found";
    // Types 1 to 10 each have a detector; 11 is checked below.
    for (int type = 1; type <= 10; ++type) {
        StructMasks masks(w, h);
        ASSERT_EQ(masks.detect(type, photo, w, h, 0.0f), 0);
        size_t none = 0, several = 0;
        for (size_t i = 0; i < masks.m[0].size(); ++i) {
            int set = 0;
            for (int k = 0; k < 4; ++k) {
                const int16_t v = masks.m[k][i];
                // With zero smoothing every mask value is exactly 0 or 32767.
                ASSERT_TRUE(v == 0 || v == 32767) << "type " << type;
                set += v != 0;
            }
            // Scene types 1 to 7 put each pixel into exactly one class; measure types 8 to 10 may
            // leave a pixel in none or several but never set the fourth mask.
            if (type <= 7)
                ASSERT_EQ(set, 1) << "type " << type << " at " << i;
            else
                ASSERT_EQ(masks.m[3][i], 0) << "type " << type;
            none += set == 0;
            several += set > 1;
        }
        // At least one pixel of the photograph must fall in exactly one class for each measure
        // type, so a measure that sets nothing fails.
        if (type > 7)
            EXPECT_LT(none + several, masks.m[0].size()) << "type " << type;
    }
    // A type without a detector leaves all masks at 0.
    StructMasks masks(w, h);
    // Even with a smoothing of 0.3, an unknown type returns 0 and writes 0 into every mask.
    EXPECT_EQ(masks.detect(11, photo, w, h, 0.3f), 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(*std::max_element(masks.m[k].begin(), masks.m[k].end()), 0);
}

TEST(StructureDetection, OldTownFindsTheSkyAndSmoothingSoftensTheMasks)
{
    startCore();
    int w = 0, h = 0;
    const std::vector<uint16_t> photo = oldHousePhotograph(w, h);
    ASSERT_FALSE(photo.empty()) << "test picture not found";
    StructMasks hard(w, h);
    ASSERT_EQ(hard.detect(2, photo, w, h, 0.0f), 0);
    // Counts mask-1 pixels in the top-left 100 x 100 block; 9000 asks for at least 90 percent of
    // its 10000 pixels.
    int sky = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            sky += hard.m[0][size_t(y) * w + x] == 32767;
    EXPECT_GE(sky, 9000);
    StructMasks negative(w, h);
    // The hard masks are the reference: a negative smoothing must give them byte for byte.
    negative.detect(2, photo, w, h, -1.0f);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(negative.m[k], hard.m[k]) << "a negative smoothing is none";
    StructMasks soft(w, h);
    soft.detect(2, photo, w, h, 0.5f);
    // Smoothing turns the hard 0/32767 mask into a gradient; more than 100 distinct values show
    // it, and the ends stay inside 0..32767.
    std::set<int> values(soft.m[0].begin(), soft.m[0].end());
    EXPECT_GT(values.size(), 100u);
    EXPECT_GE(*values.begin(), 0);
    EXPECT_LE(*values.rbegin(), 32767);
    // Every thread count gives the same masks.
    for (int threads : {1, allCores()}) {
        // Filled with -5 so any value the threaded run leaves unwritten differs from the
        // single-thread result.
        StructMasks again(w, h, -5);
        withThreads(threads, [&] { again.detect(2, photo, w, h, 0.5f); });
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(again.m[k], soft.m[k]) << threads << " threads, mask " << k + 1;
    }
}

TEST(StructureMasks, ColouredMasks)
{
    startCore();
    const int w = 3, h = 2;
    // Worked cases: a full mask 1 at weight 1 with 0xFF8000 gives red 65535 and green 128 x 257 =
    // 32896; two full red masks add past 65535 and stop there; a weight of -1 on white gives 0,
    // not a wrapped value.
    struct Case
    {
        int16_t mask[4];
        float weight[4];
        // One 0xRRGGBB colour per mask.
        int colour[4];
        // The expected output, the same for every pixel.
        uint16_t rgb[3];
    } cases[] = {
        {{32767, 0, 0, 0}, {1, 1, 1, 1}, {0xFF8000, 0, 0, 0}, {65535, 128 * 257, 0}},
        {{32767, 32767, 0, 0}, {1, 1, 1, 1}, {0xFF0000, 0x800000, 0, 0}, {65535, 0, 0}}, // stops at 65535
        {{32767, 0, 0, 0}, {0.5f, 1, 1, 1}, {0x00FF00, 0, 0, 0}, {0, 255 * 128, 0}},
        {{0, 0, 0, 16384}, {1, 1, 1, 1}, {0, 0, 0, 0x0000FF}, {0, 0, 255 * 128}},
        {{32767, 32767, 32767, 32767}, {0, 0, 0, 0}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, {0, 0, 0}},
        {{32767, 32767, 0, 0}, {-1, 1, 1, 1}, {0xFFFFFF, 0x808080, 0, 0}, {0, 0, 0}}, // no wrap below 0
    };
    for (const Case& c : cases) {
        StructMasks masks(w, h);
        for (int k = 0; k < 4; ++k)
            masks.m[k].assign(size_t(w) * h, c.mask[k]);
        // Filled with 7 so an unwritten channel shows up.
        std::vector<uint16_t> out(size_t(w) * h * 3, 7);
        ASSERT_EQ(MP_showStructureDetection(nullptr, out.data(), w, h, masks.m[0].data(), masks.m[1].data(),
                                            masks.m[2].data(), masks.m[3].data(), c.weight[0], c.weight[1],
                                            c.weight[2], c.weight[3], c.colour[0], c.colour[1], c.colour[2],
                                            c.colour[3]),
                  0);
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(out[i], c.rgb[i % 3]) << "colour " << std::hex << c.colour[0] << " channel " << i % 3;
    }
}

TEST(StructureMasks, BlendsThroughMasksAndUniformly)
{
    startCore();
    const int w = 16, h = 5;
    const std::vector<uint16_t> picture = noisyPicture(w, h, 51), target = noisyPicture(w, h, 52);
    StructMasks masks(w, h);
    // Every mask starts empty; only mask 2 is filled below, so only the second weight matters.
    for (auto& m : masks.m)
        m.assign(m.size(), 0);
    // Each call starts from a fresh copy of the target, so the result depends only on the weights
    // and masks.
    auto blend = [&](float w1, float w2, float w3, float w4) {
        std::vector<uint16_t> out = target;
        EXPECT_EQ(MP_blendStructureDetection(picture.data(), out.data(), w, h, masks.m[0].data(),
                                             masks.m[1].data(), masks.m[2].data(), masks.m[3].data(), w1, w2, w3, w4),
                  0);
        return out;
    };
    masks.m[1].assign(masks.m[1].size(), 32767);
    // With every weight 0 the result is the picture exactly, even under a full mask.
    EXPECT_EQ(blend(0, 0, 0, 0), picture);
    // A full mask at weight 1 keeps the target (M = 16383 of 16384: within 1).
    std::vector<uint16_t> kept = blend(0, 1, 0, 0);
    for (size_t i = 0; i < kept.size(); ++i)
        ASSERT_NEAR(kept[i], target[i], 1.0);
    // A full mask at weight 0.5 lies halfway.
    std::vector<uint16_t> half = blend(0, 0.5f, 0, 0);
    for (size_t i = 0; i < half.size(); ++i)
        ASSERT_NEAR(half[i], (picture[i] + target[i]) / 2.0, 2.0);
    // Weights summing above 1 extrapolate past the target, within the channel range.
    std::vector<uint16_t> beyond = blend(0, 2, 0, 0);
    for (size_t i = 0; i < beyond.size(); ++i)
        ASSERT_NEAR(beyond[i], std::clamp(2.0 * target[i] - picture[i], 0.0, 65535.0), 2.0);

    // MP_blendBufferIntensity applies one factor k to every pixel: picture + k x (target -
    // picture), clamped to 0..65535; k 2 extrapolates past the target.
    for (float k : {0.0f, 1.0f, 0.5f, 2.0f}) {
        std::vector<uint16_t> out = target;
        EXPECT_EQ(MP_blendBufferIntensity(picture.data(), out.data(), w, h, k), 0);
        for (size_t i = 0; i < out.size(); ++i) {
            const double expected = std::clamp(picture[i] + k * (double(target[i]) - picture[i]), 0.0, 65535.0);
            // At k 0 and 1 the result must be exact: the picture and the target themselves.
            if (k == 0.0f || k == 1.0f)
                ASSERT_EQ(out[i], uint16_t(expected)) << "k " << k;
            else
                ASSERT_NEAR(out[i], expected, 1.0) << "k " << k;
        }
    }
}

TEST(StructureMasks, SameBytesOnOneThreadAndAllCores)
{
    startCore();
    // 211 x 77 is odd in both directions, so rows and pixel groups do not split evenly.
    const int w = 211, h = 77;
    const std::vector<uint16_t> picture = noisyPicture(w, h, 61), target = noisyPicture(w, h, 62);
    StructMasks masks(w, h);
    // Type 1 masks with smoothing 0.2 give values between 0 and 32767 for the show and blend
    // calls.
    masks.detect(1, picture, w, h, 0.2f);
    auto run = [&](int threads) {
        std::vector<uint16_t> s(size_t(w) * h * 5), shown(picture.size()), blended = target, uniform = target;
        withThreads(threads, [&] {
            MP_calcStructureBuffer(picture.data(), w, h, s.data());
            MP_showStructureDetection(nullptr, shown.data(), w, h, masks.m[0].data(), masks.m[1].data(),
                                      masks.m[2].data(), masks.m[3].data(), 1, 0.7f, 0.4f, 0.2f, 0xFF0000, 0x00FF00,
                                      0x0000FF, 0x808080);
            MP_blendStructureDetection(picture.data(), blended.data(), w, h, masks.m[0].data(), masks.m[1].data(),
                                       masks.m[2].data(), masks.m[3].data(), 0.9f, 0.6f, 0.3f, 0.1f);
            MP_blendBufferIntensity(picture.data(), uniform.data(), w, h, 0.37f);
        });
        // All four outputs go into one vector so a single comparison covers them.
        s.insert(s.end(), shown.begin(), shown.end());
        s.insert(s.end(), blended.begin(), blended.end());
        s.insert(s.end(), uniform.begin(), uniform.end());
        return s;
    };
    EXPECT_EQ(run(1), run(allCores()));
}

// The eight-pixel groups of both blends give the bytes of the per-pixel steps:
// odd widths, masks with values below 0 (read as large) and at their top,
// weights and intensities inside and outside what the groups take, on one
// thread and on all cores.
TEST(StructureMasks, BlendGroupsGiveThePerPixelBytes)
{
    startCore();
    const int h = 5;
    for (int w : {7, 23, 205}) {
        const std::vector<uint16_t> picture = noisyPicture(w, h, 61), target = noisyPicture(w, h, 62);
        // Four times the rows gives w x h x 12 noise values, enough for the w x h values of each
        // of the four masks.
        const std::vector<uint16_t> noise = noisyPicture(w, h * 4, 63);
        StructMasks masks(w, h);
        size_t n = 0;
        for (auto& m : masks.m)
            for (int16_t& value : m) {
                const uint16_t r = noise[n++];
                // r % 5 == 0 gives 32767, else r % 7 == 0 gives -1 - r % 300, else r & 0x7FFF; r
                // 35 gives 32767, r 49 gives -1 - 49 = -50.
                value = int16_t(r % 5 == 0 ? 32767 : (r % 7 == 0 ? -1 - int(r % 300) : int(r & 0x7FFF)));
            }
        const std::function<void(std::vector<uint16_t>&)> runs[] = {
            [&](std::vector<uint16_t>& o) {
                MP_blendStructureDetection(picture.data(), o.data(), w, h, masks.m[0].data(), masks.m[1].data(),
                                           masks.m[2].data(), masks.m[3].data(), 0.9f, 0.6f, 0.3f, 1.0f);
            },
            [&](std::vector<uint16_t>& o) {
                MP_blendStructureDetection(picture.data(), o.data(), w, h, masks.m[0].data(), masks.m[1].data(),
                                           masks.m[2].data(), masks.m[3].data(), 0.2f, 0.0f, 0.7f, 0.1f);
            },
            [&](std::vector<uint16_t>& o) {
                // Weights above 1 and below 0, outside the usual range.
                MP_blendStructureDetection(picture.data(), o.data(), w, h, masks.m[0].data(), masks.m[1].data(),
                                           masks.m[2].data(), masks.m[3].data(), 1.5f, -0.4f, 0.3f, 0.1f);
            },
            [&](std::vector<uint16_t>& o) { MP_blendBufferIntensity(picture.data(), o.data(), w, h, 0.37f); },
            [&](std::vector<uint16_t>& o) { MP_blendBufferIntensity(picture.data(), o.data(), w, h, -2.5f); },
            [&](std::vector<uint16_t>& o) { MP_blendBufferIntensity(picture.data(), o.data(), w, h, 3.99f); },
            [&](std::vector<uint16_t>& o) { MP_blendBufferIntensity(picture.data(), o.data(), w, h, 7.0f); },
        };
        int index = 0;
        for (const auto& run : runs) {
            std::vector<uint16_t> perPixel = target;
            // Limit 0 makes the per-pixel steps run; the returned previous limit is put back at
            // once so the grouped runs use it.
            const int before = MP_SetInstructionLimit(0);
            run(perPixel);
            MP_SetInstructionLimit(before);
            for (int threads : {1, allCores()}) {
                std::vector<uint16_t> grouped = target;
                withThreads(threads, [&] { run(grouped); });
                EXPECT_EQ(grouped, perPixel) << "blend " << index << " width " << w << " threads " << threads;
            }
            // Each blend must change the target, so matching outputs are not two untouched copies.
            EXPECT_NE(perPixel, target) << "blend " << index;
            ++index;
        }
    }
}

// The sixteen- and eight-pixel groups of every detector give the masks of the
// per-pixel steps: pieces of the photograph with odd widths (the last pixels of
// each piece of a row take the narrower steps; the neighbours wrap around the edges), grey,
// black and saturated pixels among them, on one thread and on all cores.
TEST(StructureDetection, PixelGroupsGiveThePerPixelMasks)
{
    startCore();
    int pw = 0, ph = 0;
    const std::vector<uint16_t> photo = oldHousePhotograph(pw, ph);
    ASSERT_FALSE(photo.empty()) << "test picture not found";
    // Black, white, mid grey, saturated red and a bluish grey.
    const uint16_t specials[][3] = {{0, 0, 0}, {65535, 65535, 65535}, {30000, 30000, 30000}, {65535, 0, 0},
                                    {20000, 20000, 60000}};
    // Width 1 has one pixel per row, its own neighbour; 13, 29 and 301 leave pixels after the
    // groups.
    for (int w : {1, 13, 29, 301}) {
        const int h = 23;
        // A piece of the photograph from its top left (sky, walls) to the middle.
        std::vector<uint16_t> picture(size_t(w) * h * 3);
        // Nearest-neighbour sampling: row y comes from y x ph / h, column x from x x (pw - 1) / (w
        // - 1); max(1, ...) keeps width 1 from dividing by zero, taking column 0.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    picture[(size_t(y) * w + x) * 3 + c] =
                        photo[(size_t(y * ph / h) * pw + size_t(x * (pw - 1) / std::max(1, w - 1))) * 3 + c];
        // Every 11th pixel takes one of the five specials in turn, index k % 5.
        for (size_t k = 0; k < picture.size() / 3; k += 11)
            std::copy(specials[k % 5], specials[k % 5] + 3, &picture[k * 3]);
        for (int type = 1; type <= 10; ++type) {
            StructMasks perPixel(w, h);
            const int before = MP_SetInstructionLimit(0);
            perPixel.detect(type, picture, w, h, 0.0f);
            MP_SetInstructionLimit(before);
            // Level 2: groups of eight; level 3: groups of sixteen, then eight.
            for (int level : {2, 3})
                for (int threads : {1, allCores()}) {
                    // Filled with -7 so a pixel the grouped steps skip differs from the per-pixel
                    // masks.
                    StructMasks grouped(w, h, -7);
                    // The previous limit is restored after the run so later types and tests keep
                    // it.
                    const int previous = MP_SetInstructionLimit(level);
                    withThreads(threads, [&] { grouped.detect(type, picture, w, h, 0.0f); });
                    MP_SetInstructionLimit(previous);
                    for (int k = 0; k < 4; ++k)
                        EXPECT_EQ(grouped.m[k], perPixel.m[k]) << "type " << type << ", mask " << k + 1 << ", width "
                                                               << w << ", level " << level << ", " << threads
                                                               << " threads";
                }
        }
    }
}

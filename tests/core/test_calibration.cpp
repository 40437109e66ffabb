// Dark-frame repair, flat-frame correction and the sigma-clipped stack average:
// hand-worked windows, plain reference loops and the OldHouse photograph.

#include "core_fixture.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/effects/MP_calccl_denoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// The repair as the calibration describes it, alternating between the picture and
// a full working copy, every window walked pixel by pixel.
std::vector<uint16_t> calibReferenceRepair(std::vector<uint16_t> picture, const std::vector<uint16_t>& dark,
                                           int w, int h, int radius, int threshold, int iterations)
{
    // Offset of the red value of pixel (x, y) in the interleaved three-channel picture; the green
    // and blue values follow at +1 and +2.
    auto at = [w](int x, int y) { return (size_t(y) * w + x) * 3; };
    // One flag word per pixel, built once from the dark frame and never changed between
    // iterations, so every pass repairs the same pixels.
    std::vector<int> map(size_t(w) * h, 0);
    // Hot means strictly above the threshold, so a dark value equal to the threshold stays cold.
    // This is why the first test's values of 0..1000 leave the picture alone.
    auto hot = [&](int x, int y, int c) { return dark[at(x, y) + c] > threshold; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Bit (1 << c) marks channel c of the pixel itself as hot. Bit (0x10 << c) marks
            // channel c hot in the pixel or in one of its four edge neighbours. A hot pixel also
            // sets 0x10 whatever its channel, so a pixel hot only in blue gets 0x14.
            int word = 0;
            for (int c = 0; c < 3; ++c) {
                if (hot(x, y, c))
                    word |= 0x10 | (1 << c);
                // Edge neighbours above, left, right and below, with clamped coordinates; at a
                // border the clamped neighbour is the pixel itself.
                const int nx[4] = {x, std::max(0, x - 1), std::min(w - 1, x + 1), x};
                const int ny[4] = {std::max(0, y - 1), y, y, std::min(h - 1, y + 1)};
                for (int k = 0; k < 4; ++k)
                    if (hot(nx[k], ny[k], c))
                        word |= 0x10 << c;
            }
            map[size_t(y) * w + x] = word;
        }
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // The luminance weights in fixed point over 16384. If they sum to 1, a white pixel gives 16384
    // * 65535 >> 16 = 16383, so L below stays within 0..16383.
    const int wr = int(16384.0f * lr), wg = int(16384.0f * lg), wb = int(16384.0f * lb);
    // Two buffers take turns: each iteration reads src and writes every pixel of dst.
    std::vector<uint16_t> other(picture.size());
    std::vector<uint16_t>* src = &picture;
    std::vector<uint16_t>* dst = &other;
    // Zero or negative iteration counts still run one pass, matching the "It=" count the timing
    // line reports.
    for (int k = 0; k < std::max(1, iterations); ++k) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* s = &(*src)[at(x, y)];
                uint16_t* d = &(*dst)[at(x, y)];
                // Only pixels with a hot channel or a hot edge neighbour are repaired. The others
                // are copied so that dst is complete before the swap.
                if (!(map[size_t(y) * w + x] & 0x70)) {
                    std::copy(s, s + 3, d);
                    continue;
                }
                std::vector<std::pair<int, int>> window;
                // With radius 1 and at least two columns, the rows are listed as clamped y - 1, y,
                // y + 1, so at the top or bottom edge one row is counted twice. Columns are
                // clamped ranges and never repeat. Any other radius walks clamped ranges, each
                // pixel once.
                const bool unrolled = radius == 1 && w >= 2;
                if (unrolled) {
                    for (int yy : {std::max(0, y - 1), y, std::min(h - 1, y + 1)})
                        for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx)
                            window.push_back({xx, yy});
                } else {
                    for (int yy = std::max(0, y - radius); yy <= std::min(h - 1, y + radius); ++yy)
                        for (int xx = std::max(0, x - radius); xx <= std::min(w - 1, x + radius); ++xx)
                            window.push_back({xx, yy});
                }
                // Pixels away from the first and last column of the radius-1 path take the
                // fixed-point division below instead of the exact one.
                const bool inner = unrolled && x > 0 && x < w - 1;
                // The pixel's own luminance sets the blend: black pixels (L = 0) take the window
                // mean in full, and bright ones keep most of their own value.
                const int L = (wr * s[0] + wg * s[1] + wb * s[2]) >> 16;
                for (int c = 0; c < 3; ++c) {
                    long long clean = 0, all = 0;
                    int n = 0;
                    for (auto [xx, yy] : window) {
                        const int value = (*src)[at(xx, yy) + c];
                        all += value;
                        // A window pixel counts as clean for channel c only when its own channel c
                        // is hot-free; neighbour bits do not exclude it.
                        if (!(map[size_t(yy) * w + xx] & (1 << c))) {
                            clean += value;
                            ++n;
                        }
                    }
                    // If every window value is hot, the plain truncated mean of the whole window
                    // is used. The inner fixed-point form approximates clean / n. For example n =
                    // 9 and clean = 9000 give 562 * 1820 >> 10 = 998 instead of 1000.
                    int mean;
                    if (n == 0)
                        mean = int(all / (long long)window.size());
                    else if (inner)
                        mean = int(((clean >> 4) * (16384 / n)) >> 10);
                    else
                        mean = int(clean / n);
                    // Blend over 16384: d = (mean * (16384 - L) + own * L) >> 14, so L = 0 gives
                    // the mean exactly.
                    d[c] = uint16_t((mean * (16384 - L) + s[c] * L) >> 14);
                }
            }
        // The next iteration reads the values just written.
        std::swap(src, dst);
    }
    // After the last swap, src holds the newest pass; the vector is returned by value.
    return *src;
}

// A dark frame with `count` hot values (above 1000) at reproducible places.
std::vector<uint16_t> calibDarkFrame(int w, int h, int count, uint32_t seed)
{
    // Values not picked below stay 0 and so are never hot for a threshold of 0 or more.
    std::vector<uint16_t> dark(size_t(w) * h * 3, 0);
    uint32_t s = seed;
    for (int i = 0; i < count; ++i) {
        // Linear congruential step; the same seed gives the same frame. A pixel can be picked
        // twice, so fewer than count pixels may end up hot.
        s = s * 1664525u + 1013904223u;
        const size_t pixel = (s >> 8) % (size_t(w) * h);
        // (s >> 4) % 7 is 0..6, so the channel mask is 1..7 and sets at least one channel.
        const int channels = 1 + int((s >> 4) % 7); // a set of channels, never empty
        for (int c = 0; c < 3; ++c)
            if (channels & (1 << c))
                dark[pixel * 3 + c] = uint16_t(2000 + (s & 0xFFF));
    }
    return dark;
}

} // namespace

// Every dark value is at most the threshold, so no pixel is marked and any radius or iteration
// count must return the input unchanged.
TEST(DarkFrame, WithoutHotValuesThePictureStaysBitIdentical)
{
    startCore();
    const int w = 23, h = 11;
    const std::vector<uint16_t> original = noisyPicture(w, h, 7);
    // Values up to the threshold itself are not hot.
    std::vector<uint16_t> dark = noisyPicture(w, h, 8);
    // v % 1001 gives 0..1000, and 1000 itself is not above the threshold.
    for (uint16_t& v : dark)
        v = uint16_t(v % 1001);
    for (int radius : {1, 2, 5})
        for (int iterations : {-1, 0, 1, 2}) {
            std::vector<uint16_t> picture = original;
            testing::internal::CaptureStdout();
            EXPECT_EQ(MP_UI_CalibrateDarkFrame(iterations, picture.data(), dark.data(), w, h, radius, 1000), 0);
            const std::string line = testing::internal::GetCapturedStdout();
            EXPECT_EQ(picture, original) << "radius " << radius << ", iterations " << iterations;
            // The timing line names the radius as "s=" and the iteration count raised to at least
            // 1, so -1 and 0 both print "It=1,".
            const std::string runs = "It=" + std::to_string(std::max(1, iterations)) + ",";
            EXPECT_NE(line.find("MP_UI_CalibrateDarkFrame: s=" + std::to_string(radius) + ", " + runs), std::string::npos)
                << line;
        }
}

// A channel that is hot across the whole window takes the plain mean of the window:
// the pixels under test are black, so the blend keeps the mean as it is.
TEST(DarkFrame, ChannelHotAcrossTheWindowTakesThePlainWindowMean)
{
    startCore();
    const int w = 4, h = 3;
    std::vector<uint16_t> picture = noisyPicture(w, h, 3);
    std::vector<uint16_t> dark(size_t(w) * h * 3, 0);
    // With green hot everywhere, every pixel is marked and no green window value is clean. Green
    // therefore takes the n == 0 branch, the truncated mean of all window entries.
    for (size_t i = 1; i < dark.size(); i += 3)
        dark[i] = 5000; // green hot everywhere
    struct Case
    {
        int radius, x, y;
        // For example case {1, 2, 0} lies on the top row: the clamped rows are 0, 0, 1, so row 0
        // appears twice and nine entries result. Radius 2 takes the general path, where each pixel
        // counts once.
        std::vector<std::pair<int, int>> window; // (x, y), a row listed twice counts twice
    } cases[] = {
        {1, 1, 1, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {1, 0, 1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}},                          // first column: 6
        {1, 3, 1, {{2, 0}, {3, 0}, {2, 1}, {3, 1}, {2, 2}, {3, 2}}},                          // last column: 6
        {1, 2, 0, {{1, 0}, {2, 0}, {3, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}}},  // first row twice
        {1, 3, 2, {{2, 1}, {3, 1}, {2, 2}, {3, 2}, {2, 2}, {3, 2}}},                          // last row twice
        {2, 0, 0, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},  // each once
        {2, 3, 2, {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> p = picture;
        uint16_t* target = &p[(size_t(c.y) * w + c.x) * 3];
        // A black target has L = 0, so the blend returns mean * 16384 >> 14, which is the mean
        // exactly.
        target[0] = target[1] = target[2] = 0;
        int sum = 0;
        for (auto [x, y] : c.window)
            sum += p[(size_t(y) * w + x) * 3 + 1];
        testing::internal::CaptureStdout();
        MP_UI_CalibrateDarkFrame(1, p.data(), dark.data(), w, h, c.radius, 1000);
        testing::internal::GetCapturedStdout();
        // Integer division matches the truncating all / window.size() of the repair.
        EXPECT_EQ(p[(size_t(c.y) * w + c.x) * 3 + 1], sum / int(c.window.size()))
            << "radius " << c.radius << " at " << c.x << "," << c.y;
    }
}

// The implementation must give the same bytes as the reference loop for every case, every
// instruction limit and every thread count.
TEST(DarkFrame, RepairMatchesThePlainReferenceOnEveryThreadCount)
{
    startCore();
    struct Case
    {
        int w, h, radius, iterations, hot;
        // For example gap 5 clears rows 5..9, 15..19, and so on, leaving bands of marked rows with
        // empty rows between them.
        int gap = 0;           // rows y with (y / gap) odd have no hot values
        int threshold = 1000;
        // The centred square uses doubled coordinates: |2x + 1 - w| < hotBlock keeps pixel centres
        // within hotBlock / 2 of the picture centre.
        int hotBlock = 0;      // green hot in a square of this side at the centre
    } cases[] = {{37, 29, 1, 1, 60}, {37, 29, 1, 2, 60}, {37, 29, 1, 3, 200}, {37, 29, 3, 1, 60},
                 {37, 29, 2, 2, 200}, {1, 19, 1, 1, 6},  {2, 9, 1, 2, 5},     {9, 1, 1, 1, 3},
                 {12, 8, 0, 1, 10},   {10, 6, 1, 1, 8},  {17, 5, 2, 1, 12}, {75, 13, 3, 1, 150},
                 {66, 12, 1, 2, 150},
                 // Task ranges shorter than the window's reach, and densely marked rows.
                 {40, 7, 3, 2, 80},   {30, 12, 5, 1, 100}, {9, 20, 2, 3, 40},   {24, 16, 1, 1, 300},
                 {70, 3, 1, 2, 90},   {53, 9, 4, 1, 250},
                 // Wide rows (groups of 64 defect bytes and their tails), a large radius
                 // and one beyond the 32-bit window lanes.
                 {131, 11, 1, 1, 400}, {197, 9, 2, 2, 500}, {120, 61, 40, 1, 400}, {41, 23, 95, 1, 60},
                 // Running column sums: densely marked bands between rows without marks (the
                 // sums dropped and started again, also within a task's range), widths off
                 // the groups of sixteen pixels, a channel hot across whole windows, every
                 // value hot (threshold below 0) and none (65535).
                 {203, 57, 3, 1, 1500, 5}, {203, 57, 2, 2, 1500, 9}, {45, 40, 7, 1, 300, 4},
                 {1, 19, 2, 1, 6},         {5, 17, 3, 2, 20},        {16, 9, 2, 1, 40},
                 {33, 25, 2, 1, 150, 0, 1000, 9}, {50, 31, 3, 2, 300, 0, 1000, 11},
                 {70, 13, 2, 1, 0, 0, -1},        {70, 13, 3, 1, 40, 0, 65535}};
    for (const Case& c : cases) {
        const std::vector<uint16_t> original = noisyPicture(c.w, c.h, 21);
        std::vector<uint16_t> dark = calibDarkFrame(c.w, c.h, c.hot, 99);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                uint16_t* d = &dark[(size_t(y) * c.w + x) * 3];
                if (c.gap > 0 && (y / c.gap) % 2 == 1)
                    d[0] = d[1] = d[2] = 0;
                // Green 3000 is above 1000, so the square's green channel is hot and windows
                // inside it find no clean green value.
                if (std::abs(2 * x + 1 - c.w) < c.hotBlock && std::abs(2 * y + 1 - c.h) < c.hotBlock)
                    d[1] = 3000;
            }
        const std::vector<uint16_t> expected =
            calibReferenceRepair(original, dark, c.w, c.h, c.radius, c.threshold, c.iterations);
        // Guards against a vacuous comparison: apart from radius 0 and threshold 65535 (no uint16
        // value exceeds it), the reference must change the picture.
        if (c.radius > 0 && c.threshold < 65535) { // radius 0: each pixel is its own mean
            ASSERT_NE(expected, original) << c.w << "x" << c.h;
        }
        // Per pixel (limit 0), in groups of eight pixels and with 512-bit window rows where the processor can.
        for (int limit : {0, 2, 3})
            for (int threads : {1, 3, allCores()}) {
                std::vector<uint16_t> picture = original;
                testing::internal::CaptureStdout();
                // MP_SetInstructionLimit returns the previous limit, which is restored after the
                // run so later tests are unaffected.
                const int before = MP_SetInstructionLimit(limit);
                withThreads(threads, [&] {
                    EXPECT_EQ(MP_UI_CalibrateDarkFrame(c.iterations, picture.data(), dark.data(), c.w, c.h,
                                                       c.radius, c.threshold),
                              0);
                });
                MP_SetInstructionLimit(before);
                testing::internal::GetCapturedStdout();
                EXPECT_EQ(picture, expected) << c.w << "x" << c.h << " radius " << c.radius << " iterations "
                                             << c.iterations << " threshold " << c.threshold << " threads " << threads
                                             << " limit " << limit;
            }
    }
}

// Without a picture, a dark frame or pixels nothing is written, -1 is returned
// and the timing line still comes.
TEST(DarkFrame, WritesNothingWithoutPicturesOrPixels)
{
    startCore();
    const std::vector<uint16_t> original = noisyPicture(4, 4, 5);
    // Every dark value is hot, so any write at all would change the picture.
    const std::vector<uint16_t> dark(original.size(), 5000); // every value hot
    struct Case
    {
        bool picture, dark;
        int w, h;
    } cases[] = {{false, true, 4, 4}, {true, false, 4, 4}, {true, true, 0, 4},
                 {true, true, 4, 0},  {true, true, -4, -4}, {true, true, -1, 3}};
    // Null pointers and zero or negative sizes must return -1 and leave the picture alone, yet
    // still print the timing line with the radius and one iteration.
    for (const Case& c : cases) {
        std::vector<uint16_t> picture = original;
        testing::internal::CaptureStdout();
        EXPECT_EQ(MP_UI_CalibrateDarkFrame(1, c.picture ? picture.data() : nullptr, c.dark ? dark.data() : nullptr,
                                           c.w, c.h, 1, 1000),
                  -1)
            << c.w << "x" << c.h;
        const std::string line = testing::internal::GetCapturedStdout();
        EXPECT_NE(line.find("MP_UI_CalibrateDarkFrame: s=1, It=1,"), std::string::npos) << line;
        EXPECT_EQ(picture, original) << c.w << "x" << c.h;
    }
}

// Warm pixels placed on dark parts of a real photograph must lose at least 90% of their excess
// brightness over their ring of neighbours.
TEST(DarkFrame, WarmPixelsOfThePhotographLoseTheirExcess)
{
    startCore();
    int w = 0, h = 0;
    const std::vector<uint16_t> photo = oldHousePhotograph(w, h);
    ASSERT_FALSE(photo.empty()) << "test picture not found";
    std::vector<uint16_t> picture = photo;
    std::vector<uint16_t> dark(photo.size(), 0);
    // Excess is the pixel's own three-channel sum minus the mean three-channel sum of its eight
    // neighbours.
    auto excess = [&](const std::vector<uint16_t>& p, int x, int y) {
        double own = 0, around = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                for (int c = 0; c < 3; ++c) {
                    const double v = p[(size_t(y + dy) * w + (x + dx)) * 3 + c];
                    (dx == 0 && dy == 0 ? own : around) += v;
                }
        return own - around / 8.0;
    };
    // 200 warm pixels in dark parts, none in another one's window, hot in every channel of
    // the dark frame. They stay dark, so the blend keeps little of their own value.
    std::vector<std::pair<int, int>> warm;
    uint32_t s = 5;
    // The attempt cap ends the search on photographs with too few dark places; the ASSERT below
    // then reports it.
    for (int attempt = 0; warm.size() < 200 && attempt < 1000000; ++attempt) {
        s = s * 1664525u + 1013904223u;
        // x runs over 2..w-3 and y over 2..h-3, so the 3x3 window never leaves the picture.
        const int x = 2 + int((s >> 8) % uint32_t(w - 4)), y = 2 + int((s >> 4) % uint32_t(h - 4));
        bool darkPart = true;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const uint16_t* p = &photo[(size_t(y + dy) * w + (x + dx)) * 3];
                // Each neighbour may average at most 2000 per channel and the centre at most 1500.
                // This keeps L small after repair and leaves room for the added values without
                // passing 65535.
                darkPart = darkPart && p[0] + p[1] + p[2] <= 3 * (dx || dy ? 2000 : 1500);
            }
        if (!darkPart)
            continue;
        // A Chebyshev distance of at least 2 keeps every other warm pixel out of this one's 3x3
        // window. Its eight neighbours therefore stay clean and give n = 8.
        bool apart = true;
        for (auto [wx, wy] : warm)
            apart = apart && (std::abs(wx - x) > 1 || std::abs(wy - y) > 1);
        if (!apart)
            continue;
        warm.push_back({x, y});
        uint16_t* q = &picture[(size_t(y) * w + x) * 3];
        // The added 3000/2000/1500 raise the own sum by 6500 on a centre of at most 4500 per
        // channel, so no value wraps.
        q[0] = uint16_t(q[0] + 3000);
        q[1] = uint16_t(q[1] + 2000);
        q[2] = uint16_t(q[2] + 1500);
        for (int c = 0; c < 3; ++c)
            dark[(size_t(y) * w + x) * 3 + c] = 3000;
    }
    ASSERT_EQ(warm.size(), 200u) << "too few dark pixels";
    std::vector<double> before;
    for (auto [x, y] : warm)
        before.push_back(excess(picture, x, y));
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_UI_CalibrateDarkFrame(1, picture.data(), dark.data(), w, h, 1, 1000), 0);
    testing::internal::GetCapturedStdout();
    for (size_t i = 0; i < warm.size(); ++i) {
        // Precondition: each warm pixel must really stand out by more than 4000 before the repair.
        ASSERT_GT(before[i], 4000.0);
        // The repaired value is mostly the clean neighbour mean, since a dark pixel's L is a small
        // share of 16384. Only a small share of the excess may remain.
        EXPECT_LE(std::abs(excess(picture, warm[i].first, warm[i].second)), 0.1 * before[i])
            << "at " << warm[i].first << "," << warm[i].second;
    }
}

TEST(FlatFrame, DividesByTheFlatFrameOverItsMean)
{
    startCore();
    // Fixed luminance weights make A reproducible; they are the weights the reference mean A uses
    // below.
    MP_UI_SetLuminanzConvRGB(0.2126f, 0.7152f, 0.0722f);
    const int w = 8, h = 5;
    const std::vector<uint16_t> original = noisyPicture(w, h, 31);
    std::vector<uint16_t> flat = noisyPicture(w, h, 32);
    flat[0] = flat[1] = flat[2] = 0;        // F = 0 counts as 0.001
    flat[3] = 30, flat[4] = 10, flat[5] = 0; // F below 0.001 as well
    // A is the mean luminance of the flat frame in unit scale, while F per pixel below is the
    // plain channel average.
    double A = 0;
    for (size_t i = 0; i < flat.size(); i += 3)
        A += (0.2126 * flat[i] + 0.7152 * flat[i + 1] + 0.0722 * flat[i + 2]) / 65535.0;
    A /= double(w) * h;
    // Strength 1 divides fully by F / A, strength 0 gives (A + 1) / (F + 1), 0.5 lies between, and
    // 3 must act like 1.
    for (float k : {1.0f, 0.0f, 0.5f, 3.0f}) {
        std::vector<uint16_t> picture = original;
        testing::internal::CaptureStdout();
        EXPECT_EQ(MP_UI_CalibrateFlatFrame(picture.data(), flat.data(), w, h, k), 0);
        testing::internal::GetCapturedStdout();
        const double kk = std::min(1.0, double(k)); // the strength stops at 1
        for (size_t i = 0; i < picture.size(); i += 3) {
            double F = (flat[i] + flat[i + 1] + flat[i + 2]) / 3.0 / 65535.0;
            F = std::max(F, 0.001);
            // For example A = 0.5, F = 0.25 and k = 0.5 give 1.0 / 0.75 = 1.333. With k = 1 the
            // gain is A / F, the full flat-frame division.
            const double gain = (A + 1 - kk) / (F + 1 - kk);
            for (int c = 0; c < 3; ++c) {
                const double expected = std::min(65535.0, std::floor(original[i + c] * gain));
                EXPECT_NEAR(picture[i + c], expected, 1.0 + expected * 1e-5) << "k " << k << " at " << i / 3;
            }
        }
    }
    // The coloured variant works per channel.
    std::vector<uint16_t> picture = original;
    // The coloured variant divides each channel by its own flat value over that channel's mean,
    // with the same 0.001 floor.
    EXPECT_EQ(MP_UI_CalibrateFlatFrameColored(picture.data(), flat.data(), w, h), 0);
    double mean[3] = {0, 0, 0};
    for (size_t i = 0; i < flat.size(); ++i)
        mean[i % 3] += flat[i] / 65535.0 / (double(w) * h);
    for (size_t i = 0; i < picture.size(); ++i) {
        const double gain = mean[i % 3] / std::max(0.001, flat[i] / 65535.0);
        const double expected = std::min(65535.0, std::floor(original[i] * gain));
        EXPECT_NEAR(picture[i], expected, 1.0 + expected * 1e-5) << "at " << i;
    }
}

// The four values of each channel are averaged over w * h = 4 pixels and scaled to unit range.
TEST(FlatFrame, ChannelMeansOfAPicture)
{
    const std::vector<uint16_t> p = {0, 65535, 100, 65535, 65535, 300, 1, 65535, 200, 2, 65535, 400};
    float r = -1, g = -1, b = -1;
    MP_UI_GetAverageRGBFull(p.data(), &r, &g, &b, 2.0f, 2.0f);
    // Red is (0 + 65535 + 1 + 2) / 4 / 65535, green is all 65535 and gives 1, and blue is (100 +
    // 300 + 200 + 400) / 4 = 250 over 65535.
    EXPECT_FLOAT_EQ(r, float(65538.0 / 4 / 65535.0));
    EXPECT_FLOAT_EQ(g, 1.0f);
    EXPECT_FLOAT_EQ(b, float(250.0 / 65535.0));
    // Without a picture, the requested outputs become 0, and a null output pointer (green) is
    // accepted.
    MP_UI_GetAverageRGBFull(nullptr, &r, nullptr, &b, 2.0f, 2.0f);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

// Dividing a vignetted photograph by its vignette must give back the photograph times one common
// factor, to within 1% of full scale.
TEST(FlatFrame, VignetteOfThePhotographComesBackUpToOneFactor)
{
    startCore();
    int w = 0, h = 0;
    const std::vector<uint16_t> photo = oldHousePhotograph(w, h);
    ASSERT_FALSE(photo.empty()) << "test picture not found";
    std::vector<uint16_t> flat(photo.size()), darkened(photo.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            // The vignette is 1 - 0.3 r^2 with r scaled to the half sizes: 1 at the centre, 0.4 in
            // the corners, and 0.8 on average, since the mean of dx^2 and dy^2 is 1/3 each.
            const double v = 1.0 - 0.3 * (dx * dx + dy * dy);
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                flat[i] = uint16_t(v * 65535.0);
                darkened[i] = uint16_t(photo[i] * v);
            }
        }
    for (int colored = 0; colored < 2; ++colored) {
        std::vector<uint16_t> picture = darkened;
        testing::internal::CaptureStdout();
        if (colored)
            MP_UI_CalibrateFlatFrameColored(picture.data(), flat.data(), w, h);
        else
            MP_UI_CalibrateFlatFrame(picture.data(), flat.data(), w, h, 1.0f);
        testing::internal::GetCapturedStdout();
        double num = 0, den = 0;
        for (size_t i = 0; i < photo.size(); ++i) {
            num += double(picture[i]) * photo[i];
            den += double(photo[i]) * photo[i];
        }
        // The least-squares scale of the photograph onto the result. Since gain is about A / v,
        // the result is about photo * A, and factor should come near the vignette mean of 0.8.
        const double factor = num / den;
        double worst = 0;
        for (size_t i = 0; i < photo.size(); ++i)
            worst = std::max(worst, std::abs(picture[i] - factor * photo[i]));
        EXPECT_LE(worst, 0.01 * 65535) << (colored ? "coloured" : "by luminance") << ", factor " << factor;
        // Rejects a result darkened toward black, which could otherwise pass the deviation check.
        EXPECT_GT(factor, 0.5);
    }
}

// --- Sigma clipping ---------------------------------------------------------------------------------

namespace {

using SigmaFn = int (*)(int, int, int, int, int, uint16_t* const*, float, float, int32_t*, int32_t*, int32_t*,
                        int32_t*);
// The calling-thread and task variants share one signature and are held to the same expectations.
const SigmaFn s_sigmaVariants[2] = {MP_UI_CalcSigmaClipping, MP_MT_CalcSigmaClipping};

// A stack of one-pixel pictures (rows first..first + 1 of a 1-wide picture) with
// the same samples in all three channels.
struct CalibStack
{
    // One three-value frame per sample, the same sample in all three channels.
    std::vector<std::vector<uint16_t>> frames;
    // Filled only after all frames exist, since a push_back on frames can move the earlier
    // buffers.
    std::vector<uint16_t*> pointers;
    explicit CalibStack(const std::vector<int>& samples)
    {
        for (int s : samples)
            frames.push_back({uint16_t(s), uint16_t(s), uint16_t(s)});
        for (auto& f : frames)
            pointers.push_back(f.data());
    }
};

} // namespace

// Small stacks whose results and rejection counts can be worked out by hand, for each of types 1
// to 3.
TEST(SigmaClipping, HandWorkedStacks)
{
    startCore();
    struct Case
    {
        const char* name;
        int type;
        std::vector<int> samples;
        float low, high;
        // For the even count, samples 10000..40000 have mean 25000 and population deviation
        // sqrt(125e6) = 11180. A band of 0.1 * 11180 = 1118 around the centre 30000 keeps only
        // 30000 and rejects 3.
        int result, rejected;
    } cases[] = {
        {"outlier, mean", 1, {100, 100, 60000, 100, 100}, 1.0f, 1.0f, 100, 1},
        {"outlier, median", 2, {100, 100, 60000, 100, 100}, 1.0f, 1.0f, 100, 1},
        {"outlier, neighbours", 3, {100, 100, 60000, 100, 100}, 1.0f, 1.0f, 100, 1},
        // Even count: the centre is the upper middle sample; s = 11180.
        {"even count, median", 2, {40000, 10000, 30000, 20000}, 0.1f, 0.1f, 30000, 3},
        {"wide band keeps all", 1, {1000, 2000, 3000}, 5.0f, 5.0f, 2000, 0},
        {"equal samples", 2, {777, 777, 777}, 0.0f, 0.0f, 777, 0},
        // A negative band accepts nothing.
        {"nothing accepted", 1, {1000, 2000, 3000, 4000}, -1.0f, -1.0f, 0, 4},
        {"nothing accepted, median", 2, {1000, 2000, 3000, 4000}, -1.0f, -1.0f, 0, 4},
    };
    // Each case runs on both variants with a fresh stack.
    for (const Case& c : cases)
        for (SigmaFn fn : s_sigmaVariants) {
            CalibStack stack(c.samples);
            // Every value starts at -7, so a write outside row 1 of the result shows up.
            std::vector<int32_t> result(3 * 3, -7); // rows 0..2 of a 1-wide picture; row 1 is written
            // Nonzero starts check that rejections are added to the counters rather than stored
            // over them.
            int32_t red = 10, green = 20, blue = 30;
            EXPECT_EQ(fn(c.type, int(c.samples.size()), 1, 2, 1, stack.pointers.data(), c.low, c.high,
                         result.data(), &red, &green, &blue),
                      0);
            const std::vector<int32_t> expected = {-7, -7, -7, c.result, c.result, c.result, -7, -7, -7};
            EXPECT_EQ(result, expected) << c.name << (fn == MP_MT_CalcSigmaClipping ? " (tasks)" : "");
            // All three channels hold the same samples, so every counter gains the same number of
            // rejections.
            EXPECT_EQ(red, 10 + c.rejected) << c.name;
            EXPECT_EQ(green, 20 + c.rejected) << c.name;
            EXPECT_EQ(blue, 30 + c.rejected) << c.name;
        }
}

// Empty row ranges return 0; unknown types and a missing picture return -1. None of them may write
// a result or touch the counters.
TEST(SigmaClipping, WritesNothingForEmptyRowsMissingPicturesAndUnknownTypes)
{
    startCore();
    CalibStack stack({100, 200, 300});
    struct Case
    {
        const char* name;
        int type, first, last, status;
        bool hole;
    } cases[] = {{"last = first", 1, 1, 1, 0, false}, {"last < first", 2, 2, 1, 0, false},
                 {"type 0", 0, 0, 1, -1, false},      {"type 4", 4, 0, 1, -1, false},
                 {"missing picture", 1, 0, 1, -1, true}};
    for (const Case& c : cases)
        for (SigmaFn fn : s_sigmaVariants) {
            std::vector<uint16_t*> pointers = stack.pointers;
            if (c.hole)
                pointers[1] = nullptr;
            std::vector<int32_t> result(9, -7);
            int32_t red = 1, green = 2, blue = 3;
            EXPECT_EQ(fn(c.type, 3, c.first, c.last, 1, pointers.data(), 1.0f, 1.0f, result.data(), &red, &green,
                         &blue),
                      c.status)
                << c.name;
            EXPECT_EQ(result, std::vector<int32_t>(9, -7)) << c.name;
            // The counters started at 1 + 2 + 3 = 6 and must not move.
            EXPECT_EQ(red + green + blue, 6) << c.name;
        }
}

namespace {

// Type 3 as described, with the variant's centre: the integer quotient of the
// window (on the calling thread) or the single-precision mean (tasks).
int calibNeighbourCentreClip(std::vector<int> v, float low, float high, bool tasks, int& rejected)
{
    // Works in unit scale like the variant: the mean and deviation use all samples, and each
    // sample's own band uses the mean of its neighbours in sorted order.
    const int n = int(v.size());
    long long sum = 0;
    for (int x : v)
        sum += x;
    // The task variant multiplies by a reciprocal and the calling-thread variant divides, so the
    // rounding of m can differ in the last bit.
    const float m = tasks ? float(sum) * (1.0f / float(n)) / 65535.0f : float(sum) / float(n) / 65535.0f;
    float var = 0;
    for (int x : v)
        var += (float(x) / 65535.0f - m) * (float(x) / 65535.0f - m);
    // Population deviation (divided by n, not n - 1), accumulated in float as the variants do.
    const float s = std::sqrt(var / float(n));
    std::sort(v.begin(), v.end());
    long long acc = 0;
    int count = 0;
    for (int j = 0; j < n; ++j) {
        long long ws = 0;
        // A window of up to nine sorted samples, j - 4 to j + 4, clamped at both ends. For n = 5
        // and j = 0 this gives a = 0, b = 5, the whole stack.
        const int a = std::max(0, j - 4), b = std::min(n, j + 5);
        for (int i = a; i < b; ++i)
            ws += v[i];
        int lo, hi;
        // The task band is built around a float window mean in raw units; the other band around
        // the integer quotient converted to unit scale. The two can truncate to different bounds.
        if (tasks) {
            const float mean = float(ws) / float(b - a);
            lo = int(mean - 65535.0f * low * s);
            hi = int(mean + 65535.0f * high * s);
        } else {
            const float c = float(ws / (b - a)) / 65535.0f;
            lo = int((c - low * s) * 65535.0f);
            hi = int((c + high * s) * 65535.0f);
        }
        // The bounds are inclusive, and a sample equal to its own band edge stays.
        if (v[j] >= lo && v[j] <= hi) {
            acc += v[j];
            ++count;
        }
    }
    rejected += n - count;
    // The integer mean of accepted samples, or 0 when all are rejected, like the negative-band
    // cases above.
    return count ? int(acc / count) : 0;
}

} // namespace

// Random stacks of 3..17 samples: type 3 must match the reference clip exactly on both variants.
TEST(SigmaClipping, NeighbourCentresFollowTheirWindows)
{
    startCore();
    uint32_t s = 77;
    for (int trial = 0; trial < 40; ++trial) {
        const int n = 3 + trial % 15;
        std::vector<int> samples;
        for (int i = 0; i < n; ++i) {
            s = s * 1664525u + 1013904223u;
            // Odd trials spread samples over the full range, even trials keep them below 4000. The
            // first sample gets +30000, capped at 65535, as an outlier.
            samples.push_back(std::min(65535, int(s >> 16) % (trial % 2 ? 65536 : 4000) + (i == 0 ? 30000 : 0)));
        }
        for (SigmaFn fn : s_sigmaVariants) {
            const bool tasks = fn == MP_MT_CalcSigmaClipping;
            CalibStack stack(samples);
            std::vector<int32_t> result(3);
            int32_t red = 0, green = 0, blue = 0;
            // first = 0 and last = 1 fill only row 0 of a one-wide result, so result[0] is the red
            // value.
            ASSERT_EQ(fn(3, n, 0, 1, 1, stack.pointers.data(), 0.7f, 0.9f, result.data(), &red, &green, &blue), 0);
            int rejected = 0;
            const int expected = calibNeighbourCentreClip(samples, 0.7f, 0.9f, tasks, rejected);
            EXPECT_EQ(result[0], expected) << "trial " << trial << (tasks ? " (tasks)" : "");
            EXPECT_EQ(red, rejected) << "trial " << trial;
        }
    }
}

// Nine noisy copies, one crossed by a saturated trail: each clipping type must drop the trail and
// give the same bytes on any thread count.
TEST(SigmaClipping, NoisyCopiesOfThePhotographLoseTheTrail)
{
    startCore();
    int fw = 0, fh = 0;
    const std::vector<uint16_t> full = oldHousePhotograph(fw, fh);
    ASSERT_FALSE(full.empty()) << "test picture not found";
    // Every second pixel of every second row keeps the test quick.
    const int w = fw / 2, h = fh / 2;
    // The copies are half-size samples of the photograph.
    std::vector<std::vector<uint16_t>> frames(9, std::vector<uint16_t>(size_t(w) * h * 3));
    std::vector<bool> trail(size_t(w) * h, false);
    uint32_t s = 11;
    for (int f = 0; f < 9; ++f)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    s = s * 1664525u + 1013904223u;
                    // (s >> 20) is 0..4095, so the noise is -1500..1500 before clamping to
                    // 0..65535.
                    const int noise = int(s >> 20) % 3001 - 1500;
                    const int v = full[(size_t(2 * y) * fw + size_t(2 * x)) * 3 + c] + noise;
                    frames[f][(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0, 65535));
                }
    // A bright trail across frame 4.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::abs(y - x * h / w) < 3) {
                // The band |y - x * h / w| < 3 runs corner to corner and is five rows thick.
                trail[size_t(y) * w + x] = true;
                for (int c = 0; c < 3; ++c)
                    frames[4][(size_t(y) * w + x) * 3 + c] = 65535;
            }
    std::vector<uint16_t*> pointers;
    for (auto& f : frames)
        pointers.push_back(f.data());
    for (int type = 1; type <= 3; ++type) {
        std::vector<int32_t> first;
        int32_t firstTotals[3] = {0, 0, 0};
        // The run on one thread is the reference that the run on all cores must reproduce, totals
        // included.
        for (int threads : {1, allCores()}) {
            std::vector<int32_t> result(size_t(w) * h * 3, 0);
            int32_t totals[3] = {0, 0, 0};
            withThreads(threads, [&] {
                ASSERT_EQ(MP_MT_CalcSigmaClipping(type, 9, 0, h, w, pointers.data(), 2.0f, 2.0f, result.data(),
                                                  &totals[0], &totals[1], &totals[2]),
                          0);
            });
            if (first.empty()) {
                first = result;
                std::copy(totals, totals + 3, firstTotals);
            } else {
                EXPECT_EQ(result, first) << "type " << type << ": thread counts differ";
                EXPECT_TRUE(std::equal(totals, totals + 3, firstTotals)) << "type " << type;
            }
        }
        int crossed = 0;
        for (size_t p = 0; p < trail.size(); ++p)
            if (trail[p])
                for (int c = 0; c < 3; ++c) {
                    double clean = 0;
                    for (int f = 0; f < 9; ++f)
                        if (f != 4)
                            clean += frames[f][p * 3 + c] / 8.0;
                    // A kept trail sample would move a nine-sample mean far off the clean eight.
                    // On a background of 30000 it would add about (65535 - 30000) / 9 = 3948, well
                    // beyond 1600.
                    crossed += std::abs(first[p * 3 + c] - clean) > 1600;
                }
        EXPECT_EQ(crossed, 0) << "type " << type << ": trail samples left in the average";
        // Red must show rejections, proving the clipping ran rather than a plain mean.
        EXPECT_GT(firstTotals[0], 0);
    }
}

// The eight- and sixteen-pixel groups of both flat frames give the bytes of the
// per-pixel steps: odd widths, black and saturated flat-frame pixels among noise, on one
// thread and on all cores.
TEST(FlatFrame, PixelGroupsGiveThePerPixelBytes)
{
    // For each width, each of the three flat-frame runs must give the same bytes with grouped
    // steps as with the per-pixel step.
    startCore();
    const int h = 6;
    // The widths 3, 21, 29, 35 and 203 are not multiples of eight or sixteen, so each row ends in
    // a tail handled outside the groups.
    for (int w : {3, 21, 29, 35, 203}) {
        const std::vector<uint16_t> picture = noisyPicture(w, h, 41);
        std::vector<uint16_t> flat = noisyPicture(w, h, 42);
        // Every fifth value becomes 0 or 65535, putting black and saturated flat values among the
        // noise.
        for (size_t k = 0; k < flat.size(); k += 5)
            flat[k] = k % 2 ? 0 : 65535;
        // Every ninth pixel is 20 in all channels, below 0.001 of full scale, so the floor takes
        // over.
        for (size_t k = 0; k < flat.size() / 3; k += 9)
            flat[k * 3] = flat[k * 3 + 1] = flat[k * 3 + 2] = 20;
        // Strength 0.8 and strength 0 of the luminance variant, plus the coloured variant, each
        // applied to a fresh copy.
        const std::function<void(std::vector<uint16_t>&)> runs[] = {
            [&](std::vector<uint16_t>& p) { MP_UI_CalibrateFlatFrame(p.data(), flat.data(), w, h, 0.8f); },
            [&](std::vector<uint16_t>& p) { MP_UI_CalibrateFlatFrame(p.data(), flat.data(), w, h, 0.0f); },
            [&](std::vector<uint16_t>& p) { MP_UI_CalibrateFlatFrameColored(p.data(), flat.data(), w, h); },
        };
        int index = 0;
        for (const auto& run : runs) {
            testing::internal::CaptureStdout();
            std::vector<uint16_t> perPixel = picture;
            // Limit 0 forces the per-pixel step for the reference bytes.
            const int before = MP_SetInstructionLimit(0);
            run(perPixel);
            MP_SetInstructionLimit(before);
            // Level 2: groups of eight; level 3: groups of sixteen, then eight.
            for (int level : {2, 3})
                for (int threads : {1, allCores()}) {
                    std::vector<uint16_t> grouped = picture;
                    const int previous = MP_SetInstructionLimit(level);
                    withThreads(threads, [&] { run(grouped); });
                    MP_SetInstructionLimit(previous);
                    EXPECT_EQ(grouped, perPixel) << "flat frame " << index << " width " << w << " level " << level
                                                 << " threads " << threads;
                }
            testing::internal::GetCapturedStdout();
            // The reference must differ from the input, or the equality above proves nothing.
            EXPECT_NE(perPixel, picture) << "flat frame " << index;
            ++index;
        }
    }
}

// The eight-value groups of the multi-threaded sigma clipping give the results
// and totals of the row steps: odd widths (the last values of each row take the
// row steps), stacks of 2 to 33 pictures (33 takes the row steps throughout),
// black and saturated samples and runs of equal samples among noise, bands from
// wide to empty, on one thread and on all cores.
TEST(SigmaClipping, ValueGroupsGiveTheRowStepResults)
{
    // Rows 1..4 of each stack are clipped with the row steps (limit 0) and again at the limit in
    // force before; the results and totals must match.
    startCore();
    const int h = 5;
    struct Case
    {
        int count;
        float low, high;
    } cases[] = {{2, 1.0f, 1.0f}, {5, 0.5f, 1.5f}, {9, 2.0f, 2.0f}, {9, 0.0f, 0.0f},
                 {10, 1.2f, 0.7f}, {12, -1.0f, 3.0f}, {33, 1.0f, 1.0f}};
    // Widths 1, 3, 11 and 67 leave values past the last full group of eight in each row.
    for (int w : {1, 3, 11, 67}) {
        for (const Case& c : cases) {
            std::vector<std::vector<uint16_t>> frames;
            std::vector<uint16_t*> pointers;
            for (int f = 0; f < c.count; ++f) {
                frames.push_back(noisyPicture(w, h, 100 + uint32_t(f)));
                std::vector<uint16_t>& p = frames.back();
                // Every seventh value, shifted by the frame index, becomes 0, 65535 or 30000
                // depending on f % 3.
                for (size_t k = size_t(f) % 7; k < p.size(); k += 7)
                    p[k] = f % 3 == 0 ? 0 : (f % 3 == 1 ? 65535 : 30000);
                // Every 13th value is 1234 in every picture, giving stacks with no spread at all.
                for (size_t k = 0; k < p.size(); k += 13)
                    p[k] = 1234; // the same sample in every picture
            }
            for (auto& f : frames)
                pointers.push_back(f.data());
            // Each case runs all three types.
            for (int type = 1; type <= 3; ++type) {
                // Rows 1..4 of the result (row 0 stays untouched).
                std::vector<int32_t> rowSteps(size_t(w) * h * 3, -5);
                int32_t rowTotals[3] = {0, 0, 0};
                // Limit 0 gives the row-step reference; the limit is restored before the grouped
                // runs.
                const int before = MP_SetInstructionLimit(0);
                MP_MT_CalcSigmaClipping(type, c.count, 1, h, w, pointers.data(), c.low, c.high, rowSteps.data(),
                                        &rowTotals[0], &rowTotals[1], &rowTotals[2]);
                MP_SetInstructionLimit(before);
                // Starting both results at -5 also checks that row 0 stays untouched.
                for (int threads : {1, allCores()}) {
                    std::vector<int32_t> grouped(size_t(w) * h * 3, -5);
                    int32_t totals[3] = {0, 0, 0};
                    withThreads(threads, [&] {
                        MP_MT_CalcSigmaClipping(type, c.count, 1, h, w, pointers.data(), c.low, c.high,
                                                grouped.data(), &totals[0], &totals[1], &totals[2]);
                    });
                    const std::string name = "type " + std::to_string(type) + ", " + std::to_string(c.count) +
                                             " pictures, width " + std::to_string(w) + ", " +
                                             std::to_string(threads) + " threads";
                    EXPECT_EQ(grouped, rowSteps) << name;
                    EXPECT_TRUE(std::equal(totals, totals + 3, rowTotals)) << name;
                }
            }
        }
    }
}

// Both flat frames against the plain per-pixel loop of the calibration with the
// means of the statistics functions (one pass over the whole frame on the calling
// thread): the same bytes, on one thread and on all cores.
TEST(FlatFrame, SameBytesAsThePlainLoopWithTheFullFrameMeans)
{
    // Reproduces the calibration arithmetic in float with the frame means from the statistics
    // functions; the result must match byte for byte.
    startCore();
    const int w = 53, h = 67;
    const std::vector<uint16_t> original = noisyPicture(w, h, 71);
    std::vector<uint16_t> flat = noisyPicture(w, h, 72);
    // Every 17th flat value is 0 or 65535 by parity.
    for (size_t k = 0; k < flat.size(); k += 17)
        flat[k] = k % 2 ? 0 : 65535;
    // Means over the whole flat frame, taken once on the calling thread.
    const float A = MP_UI_GetAverageLuminanceFull(flat.data(), float(w), float(h));
    float mean[3];
    MP_UI_GetAverageRGBFull(flat.data(), &mean[0], &mean[1], &mean[2], float(w), float(h));
    for (float k : {0.8f, 0.0f, 1.0f}) {
        std::vector<uint16_t> expected = original;
        // 0.33333334f is the float nearest 1/3, and top is the numerator A + 1 - k shared by all
        // pixels.
        const float third = 0.33333334f, top = A + 1.0f - k;
        for (size_t i = 0; i < expected.size(); i += 3) {
            const float F = (float(flat[i]) / 65535.0f) * third + (float(flat[i + 1]) / 65535.0f) * third +
                            (float(flat[i + 2]) / 65535.0f) * third;
            // The 0.001 floor applies to F before the 1 is added, so a near-black flat pixel gives
            // a denominator of 1.001 - k. With k = 1 the gain is A / F, or A / 0.001.
            const float gain = top / ((F < 0.001f ? 1.001f : F + 1.0f) - k);
            for (int c = 0; c < 3; ++c)
                expected[i + c] = MP_StoreUnit((float(expected[i + c]) / 65535.0f) * gain);
        }
        for (int threads : {1, allCores()}) {
            std::vector<uint16_t> picture = original;
            testing::internal::CaptureStdout();
            withThreads(threads, [&] { MP_UI_CalibrateFlatFrame(picture.data(), flat.data(), w, h, k); });
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(picture, expected) << "strength " << k << ", " << threads << " threads";
        }
    }
    // Coloured reference: each channel divided by its flat value over that channel's mean, with
    // the same floor.
    std::vector<uint16_t> expected = original;
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = MP_StoreUnit((float(expected[i]) / 65535.0f) *
                                   (mean[i % 3] / std::max(0.001f, float(flat[i]) / 65535.0f)));
    // The coloured variant must also give the same bytes on one thread and on all cores.
    for (int threads : {1, allCores()}) {
        std::vector<uint16_t> picture = original;
        withThreads(threads, [&] { MP_UI_CalibrateFlatFrameColored(picture.data(), flat.data(), w, h); });
        EXPECT_EQ(picture, expected) << "coloured, " << threads << " threads";
    }
}

// HDR weighting operators and post-fusion kernels: worked values, path equivalence,
// the same bytes on every thread count, and the in-memory compression stages.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_postfusion.h"
#include "core_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds the parameters for one weighting operator from the core's current luminance weights. The
// halo goes to p[1][0], the exposure weight to p[2][0], day-night to p[3][0] and the global EV to
// p[5][0]; every other slot stays zero from value-initialisation.
MP_Params operatorParams(float exposureWeight, float daynight, float globalev, float halo = 0.5f)
{
    MP_Params p{};
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.p[1][0] = halo;
    p.p[2][0] = exposureWeight;
    p.p[3][0] = daynight;
    p.p[5][0] = globalev;
    return p;
}

// Post-fusion block: strength, flat mask curve at `curve`, blend mode 0, opacity 100.
MP_Params postParams(float strength, float curve = 1.0f)
{
    MP_Params p{};
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    // The strength sits in p[0][0]; the mask curve follows as six x,y pairs in p[1][0..11], so
    // tests that need a shaped curve memcpy twelve floats over p[1].
    p.p[0][0] = strength;
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = xs[k];
        p.p[1][2 * k + 1] = curve;
    }
    // Only the opacity slot p[2][1] is set; p[2][0] stays 0, which is the blend mode 0 of the
    // comment above.
    p.p[2][1] = 100.0f;
    return p;
}
// Parameters for the WeighedBW and HistogramEqualize kernels: the spread goes in p[0][0] and 100
// in p[1][1], the slot the thread test later lowers to 70 as an opacity.
MP_Params bwParams(float spread)
{
    MP_Params p{};
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = spread;
    p.p[1][1] = 100.0f;
    return p;
}

// Pictures here always hold three interleaved uint16 channels per pixel, sample (y*w+x)*3+ch, so
// the source pixel size is fixed at 6 bytes; only the destination size changes, 2 for weight maps
// and 6 for pictures. The last three arguments are the same for every call in this file.
int runKernel(const char* name, int w, int h, void* src, void* dst, int dstBytes, MP_Params* p)
{
    return MP_UI_executeKernel(name, w, h, src, dst, 6, dstBytes, p, -1, 0.0f, 1.0f);
}

// Each weight map has one uint16 per pixel (destination size 2). It is pre-filled with 7 so that a
// kernel which writes nothing leaves a value the tests can see: the cancel test expects all 7s and
// the thread test expects not all 7s. EXPECT rather than ASSERT lets the map be returned even when
// the kernel fails.
std::vector<uint16_t> weightMap(const char* name, const std::vector<uint16_t>& picture, int w, int h, MP_Params p)
{
    std::vector<uint16_t> map(size_t(w) * size_t(h), 7);
    EXPECT_EQ(runKernel(name, w, h, const_cast<uint16_t*>(picture.data()), map.data(), 2, &p), 0) << name;
    return map;
}

// The tests pick operators by index: [0] in the average cases, [1] in the entropy cases, [3] in
// the absolute-distance case, and [2] and [4] in the channel-maximum test.
const char* const kOperators[] = {"MP_calcPixelHDRaverage",        "MP_calcPixelFastHDRentropy",
                                  "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
                                  "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRdistance",
                                  "MP_calcPixelFastHDRrgrbgb"};
// The thread test loops over these in order, and treats WeighedBW and HistogramEqualize apart from
// the other two because their opacity lives in p[1][1] and not in p[2][1].
const char* const kPostFusion[] = {"MP_calcPixelDeNoiseMinMax", "MP_calcPixelSharpen", "MP_calcPixelWeighedBW",
                                   "MP_calcPixelHistogramEqualize"};

class MergeKernels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        startCore();
        // The helpers copy these luminance weights into every MP_Params they build, so fixing them
        // here gives each test the same fixed-point weights; a test that wants other weights
        // overwrites p.lumr, p.lumg and p.lumb after building its parameters.
        MP_UI_SetLuminanzConvRGB(0.2125f, 0.7154f, 0.0721f);
        // Panorama mode is global core state: it is switched off here, and the tests that switch
        // it on set it back to 0 straight after each kernel call.
        MP_UI_SetPanoramaMode(0);
    }
};

TEST_F(MergeKernels, EveryKernelRunsByName)
{
    const int w = 13, h = 9;
    const std::vector<uint16_t> grey = constantPicture(w, h, 30000, 30000, 30000);
    const std::vector<uint16_t> dark = constantPicture(w, h, 2000, 2000, 2000);
    const std::vector<uint16_t> structured = noisyPicture(w, h);
    // Each operator runs on two flat pictures of different brightness and one noisy picture, all
    // with the same parameters.
    for (const char* name : kOperators) {
        // A weight map: one weight over a picture of one colour, whatever its
        // brightness; every weight written for a picture with structure.
        const MP_Params p = operatorParams(0.625f, 0.5f, 1.0f);
        expectKernelWritesEveryPixel(name, grey, w, h, 2, p, true);
        expectKernelWritesEveryPixel(name, dark, w, h, 2, p, true);
        expectKernelWritesEveryPixel(name, structured, w, h, 2, p, false);
    }
    for (const char* name : kPostFusion) {
        // WeighedBW gets the BW parameter layout; the other post-fusion kernels get the
        // strength-and-mask layout.
        const MP_Params p = name == std::string("MP_calcPixelWeighedBW") ? bwParams(0.0f) : postParams(0.5f);
        expectKernelWritesEveryPixel(name, grey, w, h, 6, p, true);
        expectKernelWritesEveryPixel(name, structured, w, h, 6, p, false);
    }
    // A curve that lifts every tone brightens every pixel and no channel falls.
    MP_Params curve{};
    MP_UI_GetLuminanzConvRGB(&curve.lumr, &curve.lumg, &curve.lumb);
    const float lifted[6] = {0.0f, 0.3f, 0.55f, 0.75f, 0.9f, 1.0f};
    // The x positions 0, 0.2 … 1.0 go in the even slots and the lifted outputs in the odd ones;
    // every output is at or above its x, so no tone is mapped down.
    for (int i = 0; i < 6; ++i) {
        curve.p[0][2 * i] = 0.2f * float(i);
        curve.p[0][2 * i + 1] = lifted[i];
    }
    // Opacity 100 in the same slot bwParams uses, so the curve is applied in full.
    curve.p[1][1] = 100.0f;
    const std::vector<uint16_t> brighter =
        expectKernelWritesEveryPixel("MP_calcPixelGradationLagrange", structured, w, h, 6, curve, false);
    double before = 0, after = 0;
    for (size_t i = 0; i < brighter.size(); ++i) {
        // The +1 allows one count of rounding, so a sample may come out one below its source
        // without failing.
        ASSERT_GE(int(brighter[i]) + 1, int(structured[i])) << i;
        before += structured[i];
        after += brighter[i];
    }
    // Beyond not falling, the summed brightness must rise by more than 5 % overall, so a curve
    // that changed nothing would fail here.
    EXPECT_GT(after, before * 1.05);
}

// The worked values, one picture of one colour per case.
TEST_F(MergeKernels, WorkedValuesHold)
{
    struct Case
    {
        const char* what;
        std::function<int()> run;
        int expected;
    };
    const int w = 5, h = 4;
    // Runs an operator on a flat picture and returns the weight of the last pixel. On a picture of
    // one colour every pixel is expected to get the same weight, so one sample is enough.
    auto single = [&](const char* name, uint16_t level, MP_Params p) {
        return int(weightMap(name, constantPicture(w, h, level, level, level), w, h, p)[size_t(w) * h - 1]);
    };
    // Runs WeighedBW in place and returns either the black and white points it writes back into p,
    // each rounded to 0..65535 and packed as min*100000 + max (1000 gives 999*100000 + 1000), or
    // the first output sample.
    auto bw = [&](uint16_t level, bool point) {
        std::vector<uint16_t> pic = constantPicture(w, h, level, level, level);
        MP_Params p = bwParams(0.0f);
        EXPECT_EQ(runKernel("MP_calcPixelWeighedBW", w, h, pic.data(), pic.data(), 6, &p), 0);
        return point ? int(p.lummin * 65535.0f + 0.5f) * 100000 + int(p.lummax * 65535.0f + 0.5f) : int(pic[0]);
    };
    const Case cases[] = {
        {"average, global weight 0.5", [&] { return single(kOperators[0], 30000, operatorParams(0.625f, 0.5f, 1.0f)); },
         40959},
        {"average, global weight 0", [&] { return single(kOperators[0], 30000, operatorParams(0.25f, 0.5f, 1.0f)); },
         16384},
        {"average, global weight 1", [&] { return single(kOperators[0], 30000, operatorParams(1.0f, 0.5f, 1.0f)); },
         65535},
        {"entropy of black", [&] { return single(kOperators[1], 0, operatorParams(0.625f, 0.5f, 1.0f)); }, 63999},
        {"entropy of white is near 1", [&] { return single(kOperators[1], 65535, operatorParams(0.625f, 0.5f, 1.0f)) < 10; },
         1},
        {"weight above 1 is clamped", [&] { return single(kOperators[1], 0, operatorParams(1.0f, 0.5f, 1.0f)); }, 65535},
        {"negative weight is clamped", [&] { return single(kOperators[1], 0, operatorParams(-0.5f, 0.5f, 1.0f)); }, 1},
        {"absolute distance at black, day-night 0",
         [&] { return single(kOperators[3], 0, operatorParams(0.5f, 0.0f, 1.0f)); }, 65535},
        {"black and white point of one level", [&] { return bw(1000, true); }, 999 * 100000 + 1000},
        {"one level stretches to white", [&] { return bw(1000, false); }, 65535},
        {"all black stays black", [&] { return bw(0, true) + bw(0, false); }, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST_F(MergeKernels, SaturatedColourWeighsLikeWhiteUnderChannelMaximum)
{
    const int w = 2, h = 1;
    // Pixel 0 is full red (65535, 0, 0) and pixel 1 is full white. Both have the same largest
    // channel but very different luminance.
    std::vector<uint16_t> pic = {65535, 0, 0, 65535, 65535, 65535};
    for (const char* name : {kOperators[2], kOperators[4]}) {
        // Only the two channel-based operators [2] and [4] are asked to weigh them equally.
        const std::vector<uint16_t> m = weightMap(name, pic, w, h, operatorParams(0.625f, 0.3f, 1.2f));
        EXPECT_EQ(m[0], m[1]) << name;
    }
    // Same luminance index, different colour: the luminance operators agree.
    std::vector<uint16_t> grey = {20000, 20000, 20000, 20000, 20000, 20000};
    const std::vector<uint16_t> a = weightMap(kOperators[1], grey, w, h, operatorParams(0.625f, 0.3f, 1.2f));
    EXPECT_EQ(a[0], a[1]);
}

TEST_F(MergeKernels, CancelRequestLeavesTheWeightMapUntouched)
{
    const int w = 30, h = 20;
    const std::vector<uint16_t> pic = noisyPicture(w, h, 2);
    // The cancel flag is global. weightMap uses only EXPECT, so the loop always reaches the reset
    // below, and later tests do not run with cancelling on.
    MP_UI_SetIsCalculatingCancelRequest(1);
    for (const char* name : kOperators) {
        const std::vector<uint16_t> map = weightMap(name, pic, w, h, operatorParams(0.6f, 0.5f, 1.0f));
        // A cancelled operator still returns 0 but must leave every sentinel 7 in place.
        EXPECT_EQ(map, std::vector<uint16_t>(map.size(), 7)) << name;
    }
    MP_UI_SetIsCalculatingCancelRequest(0);
}

TEST_F(MergeKernels, DenoiseAtStrengthZeroIsTheIdentity)
{
    const int w = 61, h = 37;
    const std::vector<uint16_t> pic = noisyPicture(w, h);
    // Strength 0 must give the source back bit for bit, both with the mask fully on (curve 1) and
    // with it at 0.
    for (float curve : {1.0f, 0.0f}) {
        std::vector<uint16_t> out(pic.size(), 0);
        MP_Params p = postParams(0.0f, curve);
        ASSERT_EQ(runKernel("MP_calcPixelDeNoiseMinMax", w, h, const_cast<uint16_t*>(pic.data()), out.data(), 6, &p), 0);
        EXPECT_EQ(out, pic) << "curve " << curve;
    }
}

TEST_F(MergeKernels, UniformPictureKeepsItsColour)
{
    const int w = 9, h = 7;
    const std::vector<uint16_t> pic = constantPicture(w, h, 12000, 30000, 50000);
    for (const char* name : {"MP_calcPixelDeNoiseMinMax", "MP_calcPixelSharpen"}) {
        std::vector<uint16_t> out(pic.size(), 0);
        // The input is flat but not grey. The strength is high, so only the flat neighbourhood,
        // and not a weak effect, keeps each channel within one count of its source.
        MP_Params p = postParams(0.8f);
        ASSERT_EQ(runKernel(name, w, h, const_cast<uint16_t*>(pic.data()), out.data(), 6, &p), 0);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], pic[i], 1) << name << " at " << i;
    }
}

// Blend mode 50 is no mode: it lays the effect over unchanged but takes the full path.
TEST_F(MergeKernels, ReducedPathEqualsFullPathAtOpacity100)
{
    const int w = 83, h = 71;
    const std::vector<uint16_t> pic = noisyPicture(w, h, 99);
    struct Case
    {
        const char* name;
        int tolerance;
    };
    // Sharpen must match exactly; denoise may differ by one count between the two paths.
    for (const Case& c : {Case{"MP_calcPixelSharpen", 0}, Case{"MP_calcPixelDeNoiseMinMax", 1}}) {
        std::vector<uint16_t> reduced(pic.size()), full(pic.size());
        MP_Params a = postParams(0.7f);
        MP_Params b = postParams(0.7f);
        // Only b takes blend mode 50, so a runs the reduced path and b the full path at the same
        // strength and opacity.
        b.p[2][0] = 50.0f;
        ASSERT_EQ(runKernel(c.name, w, h, const_cast<uint16_t*>(pic.data()), reduced.data(), 6, &a), 0);
        ASSERT_EQ(runKernel(c.name, w, h, const_cast<uint16_t*>(pic.data()), full.data(), 6, &b), 0);
        int worst = 0;
        for (size_t i = 0; i < pic.size(); ++i)
            worst = std::max(worst, std::abs(int(reduced[i]) - int(full[i])));
        EXPECT_LE(worst, c.tolerance) << c.name;
        // This guards against both paths matching only because neither changed the picture.
        EXPECT_NE(reduced, pic) << c.name << " changed nothing";
    }
}

// The luminances of the 3 x 3 window around (x, y), columns clamped or
// (panorama) wrapped and rows clamped: their minimum, maximum and sum.
struct WindowLum
{
    // mn starts at the largest 16-bit luminance and mx at 0, so the first sample sets both. The
    // sum of nine samples is at most 9*65535, which fits in uint32.
    uint32_t mn = 65535, mx = 0, sum = 0;
};
template <class Lum> WindowLum windowLum(const Lum& lum, int w, int h, int x, int y, bool panorama)
{
    WindowLum win;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            // Only columns leave the picture. In panorama mode (x-1+w)%w maps column -1 to w-1 and
            // column w to 0, even for w = 1; otherwise they clamp to the edge. Rows always clamp.
            if (xx < 0 || xx >= w)
                xx = panorama ? (xx + w) % w : std::clamp(xx, 0, w - 1);
            const uint32_t l = lum(xx, std::clamp(y + dy, 0, h - 1));
            win.mn = std::min(win.mn, l);
            win.mx = std::max(win.mx, l);
            win.sum += l;
        }
    return win;
}

// The sharpen after the merge, in place with the merge's mask curve, against the rule
// pixel by pixel: a picture wider than the row spans the kernel works in and of odd
// width, edges clamped or (panorama) wrapped, on one thread and on all cores.
TEST_F(MergeKernels, SharpenInPlaceMatchesThePlainPixelRule)
{
    const int w = 301, h = 19;
    const std::vector<uint16_t> pic = noisyPicture(w, h, 17);
    // Six x,y control points: 0 at both ends and up to 1 in the middle, so the edge tones are only
    // partly or not at all under the mask.
    const float mask[12] = {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0};
    const float d = 0.4f, unit = 1.52590219e-05f;
    for (int panorama : {0, 1}) {
        for (int threads : {1, allCores()}) {
            MP_Params p = postParams(d);
            std::memcpy(p.p[1], mask, sizeof mask);
            // out starts as a copy of pic and is passed as both source and destination. The
            // reference below reads only pic, so any in-place read-after-write mix-up shows up as
            // a mismatch.
            std::vector<uint16_t> out = pic;
            MP_UI_SetPanoramaMode(panorama);
            withThreads(threads, [&] {
                // ASSERT inside the lambda leaves only the lambda, so the panorama reset on the
                // next line still runs.
                ASSERT_EQ(runKernel("MP_calcPixelSharpen", w, h, out.data(), out.data(), 6, &p), 0);
            });
            MP_UI_SetPanoramaMode(0);

            // The luminance weights become 14-bit fixed point. With the fixture's weights they are
            // 3481, 11721 and 1181 (sum 16383), so a grey of 20000 gives (20000*16383)>>14 =
            // 19998.
            const uint32_t wr = uint32_t(int(p.lumr * 16384.0f)), wg = uint32_t(int(p.lumg * 16384.0f)),
                           wb = uint32_t(int(p.lumb * 16384.0f));
            const auto lum = [&](int x, int y) {
                const uint16_t* s = &pic[(size_t(y) * w + size_t(x)) * 3];
                // The result is capped at 65535 because it indexes MP_temp2_table and feeds the
                // window bounds.
                return std::min(65535u, (s[0] * wr + s[1] * wg + s[2] * wb) >> 14);
            };
            int changed = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const WindowLum win = windowLum(lum, w, h, x, y, panorama != 0);
                    const uint32_t mn = win.mn, mx = win.mx;
                    const uint32_t c = lum(x, y);
                    float f = 1.0f;
                    // A flat window (mx == mn) leaves factor f at 1, so only pixels in a window
                    // with contrast can change.
                    if (mx != mn) {
                        const float r = std::min(float(mx - mn) * 0.000305180438f, 1.0f);
                        const float lo = float(mn >> 1);
                        const float ratio =
                            c == 0 ? 0.0f : (float(c) - lo) / ((float(c) * unit) * (float(mx >> 1) + 32768.0f - lo));
                        f = (1.0f - d) + d * (ratio * r + (1.0f - r));
                    }
                    const float F = MP_temp2_table[c];
                    for (int ch = 0; ch < 3; ++ch) {
                        const size_t i = (size_t(y) * w + size_t(x)) * 3 + size_t(ch);
                        const float value = float(pic[i]) * unit;
                        // F from the mask table mixes the unchanged value with the sharpened one:
                        // F = 0 keeps the pixel and F = 1 applies f in full.
                        const float o = value * (1.0f - F) + value * f * F;
                        // The result is clamped to 0..1 and then truncated, not rounded, to 16
                        // bits. The test demands the kernel's exact value.
                        const uint16_t want = o < 0.0f ? 0 : (o > 1.0f ? 65535 : uint16_t(int(o * 65535.0f)));
                        ASSERT_EQ(out[i], want) << x << "," << y << " channel " << ch << " panorama " << panorama
                                                << " threads " << threads;
                        changed += out[i] != pic[i];
                    }
                }
            // More changed samples than pixels, out of 3*w*h samples, shows the effect was not
            // switched off by the mask.
            EXPECT_GT(changed, w * h);
        }
    }
}

// The reduced denoise against the rule pixel by pixel, in place with a mask curve that
// mixes partly, and its luminance-only form against the rule's luminance of the same
// pixels: widths below, at and around the sixteen lanes and wide ones, luminance weights
// that the lanes take and ones they leave (a sum above 4 that wraps the 16 bits, a
// negative weight), black and white pixels, edges clamped or (panorama) wrapped, every
// instruction level, one thread and all cores.
TEST_F(MergeKernels, DenoiseAndItsLuminanceMatchThePlainPixelRule)
{
    const struct
    {
        int w, h;
        float lumr, lumg, lumb, strength;
        // The shift is applied to all samples except every 23rd, so the case with luminance
        // weights summing to 5 still has room before the uint32 products overflow.
        int darken; // bits the picture's channels are shifted down by
    } cases[] = {{301, 7, 0.2125f, 0.7154f, 0.0721f, 0.5f, 0}, {17, 5, 0.2125f, 0.7154f, 0.0721f, 0.9f, 0},
                 {18, 4, 2.0f, 2.0f, 1.0f, 0.5f, 3},          {34, 3, 0.5f, 0.6f, -0.1f, 0.7f, 0},
                 {1, 4, 0.3f, 0.6f, 0.1f, 1.0f, 0},           {2, 5, 0.2125f, 0.7154f, 0.0721f, 1.0f, 0}};
    const float mask[12] = {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0};
    // MP_SetInstructionLimit returns the limit in force, which is restored after all cases.
    const int formerLimit = MP_SetInstructionLimit(3);
    for (const auto& c : cases) {
        const int w = c.w, h = c.h;
        std::vector<uint16_t> pic = noisyPicture(w, h, uint32_t(w));
        for (size_t i = 0; i < pic.size(); ++i)
            pic[i] = i % 23 ? uint16_t(pic[i] >> c.darken) : ((i / 23) % 2 ? 65535 : 0);
        MP_Params p = postParams(c.strength);
        std::memcpy(p.p[1], mask, sizeof mask);
        // These weights override the fixture's. A negative weight such as -0.1 becomes int -1638
        // and wraps when stored as uint32, so the lum lambda's sum is taken modulo 2^32.
        p.lumr = c.lumr, p.lumg = c.lumg, p.lumb = c.lumb;
        const uint32_t wr = uint32_t(int(p.lumr * 16384.0f)), wg = uint32_t(int(p.lumg * 16384.0f)),
                       wb = uint32_t(int(p.lumb * 16384.0f));
        const auto lum = [&](int x, int y) {
            const uint16_t* s = &pic[(size_t(y) * w + size_t(x)) * 3];
            return std::min(65535u, (s[0] * wr + s[1] * wg + s[2] * wb) >> 14);
        };
        // gain and blend depend only on the strength, so they are computed once per case and
        // shared by the whole rule below.
        const float q = 0.99f * MP_pow(c.strength, 0.25f);
        const float gain = 1.0f + 10.0f * (1.0f - MP_pow(q, 4.0f)), blend = MP_pow(q, 0.25f);
        for (int panorama : {0, 1})
            for (int threads : {1, allCores()})
                for (int limit : {0, 2, 3}) {
                    MP_SetInstructionLimit(limit);
                    MP_UI_SetPanoramaMode(panorama);
                    // denoisedLum starts as sentinel 7s, one per pixel, and receives the
                    // luminance-only form, which reads pic while the full kernel rewrites out in
                    // place.
                    std::vector<uint16_t> out = pic, denoisedLum(size_t(w) * size_t(h), 7);
                    // Each call gets its own copy of the parameters because the kernels take a
                    // non-const pointer.
                    MP_Params a = p, b = p;
                    withThreads(threads, [&] {
                        ASSERT_EQ(runKernel("MP_calcPixelDeNoiseMinMax", w, h, out.data(), out.data(), 6, &a), 0);
                        ASSERT_EQ(MP_calcDeNoiseMinMaxLuminance(w, h, pic.data(), denoisedLum.data(), &b), 0);
                    });
                    MP_UI_SetPanoramaMode(0);
                    int changed = 0;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            const WindowLum win = windowLum(lum, w, h, x, y, panorama != 0);
                            const uint32_t mn = win.mn, mx = win.mx, sum = win.sum;
                            const uint32_t centre = lum(x, y);
                            float f = 1.0f;
                            // A black centre or a flat window keeps f at 1; the centre check also
                            // keeps the division below away from zero.
                            if (centre != 0 && mx != mn) {
                                const float r = std::min(float(mx - mn) / 65535.0f * gain, 1.0f);
                                // The window sum times about one ninth gives the window mean,
                                // which is taken relative to the centre. r = 1 cancels it, and r =
                                // 0 uses it in full.
                                const float m = float(sum) * (0.111111f / (float(centre) + 0.001f));
                                f = (1.0f - blend) + blend * ((1.0f - r) * m + r);
                            }
                            const float F = MP_temp2_table[centre];
                            const float factor = 1.0f - F + F * f;
                            int64_t want[3];
                            for (int ch = 0; ch < 3; ++ch) {
                                const size_t i = (size_t(y) * w + size_t(x)) * 3 + size_t(ch);
                                const float o = float(pic[i]) * factor;
                                // Unlike sharpen, denoise works on the 0..65535 scale directly and
                                // truncates.
                                want[ch] = o < 0.0f ? 0 : (o > 65535.0f ? 65535 : int(o));
                                ASSERT_EQ(out[i], want[ch]) << w << " wide: " << x << "," << y << " channel " << ch
                                                            << " panorama " << panorama << " threads " << threads
                                                            << " limit " << limit;
                                changed += out[i] != pic[i];
                            }
                            // The expected luminance is rebuilt from the rule's output using
                            // signed int64 weights, so the negative-weight case subtracts here
                            // instead of wrapping. This is the value the luminance-only form must
                            // produce.
                            const uint16_t wantLum = uint16_t((int64_t(int(wr)) * want[0] + int64_t(int(wg)) * want[1] +
                                                               int64_t(int(wb)) * want[2]) >> 14);
                            ASSERT_EQ(denoisedLum[size_t(y) * w + size_t(x)], wantLum)
                                << w << " wide: " << x << "," << y << " panorama " << panorama << " threads "
                                << threads << " limit " << limit;
                        }
                    // At least one sample in twenty must change, so a run in which the mask or
                    // strength did nothing fails.
                    EXPECT_GT(changed, w * h / 20) << w << " wide";
                }
    }
    MP_SetInstructionLimit(formerLimit);
}

TEST_F(MergeKernels, PixelsOutsideTheMaskKeepTheirSourceColour)
{
    // One additive round shape on the left: the right edge lies outside every shape.
    const int w = 120, h = 60;
    const std::vector<uint16_t> pic = noisyPicture(w, h, 21);
    struct Case
    {
        const char* name;
        int maskSlot;
        int tolerance; // the gradation curve writes unmasked pixels back through the 0..1 scale
    };
    const Case cases[] = {{"MP_calcPixelDeNoiseMinMax", 3, 0},
                          {"MP_calcPixelSharpen", 3, 0},
                          {"MP_calcPixelWeighedBW", 2, 0},
                          {"MP_calcPixelHistogramEqualize", 2, 1}};
    for (const Case& c : cases) {
        // Slot 3 holds the shape for the strength-and-mask kernels and slot 2 for the BW-layout
        // kernels; the same eight-float shape goes into whichever slot the case names.
        MP_Params p = c.maskSlot == 3 ? postParams(0.9f) : bwParams(0.9f);
        const float shape[8] = {1.0f, 0.15f, 0.3f, 1.0f, 0.5f, 1.0f, 0.25f, 0.5f};
        memcpy(p.p[c.maskSlot], shape, sizeof shape);
        std::vector<uint16_t> out(pic.size(), 0);
        ASSERT_EQ(runKernel(c.name, w, h, const_cast<uint16_t*>(pic.data()), out.data(), 6, &p), 0) << c.name;
        // The kernel must report that a shape was in use through geometry_needed.
        ASSERT_NE(p.geometry_needed, 0) << c.name;
        int changedInside = 0;
        for (int y = 0; y < h; ++y) {
            for (int ch = 0; ch < 3; ++ch) {
                // The last column must match the source, within the case's tolerance, in every row
                // and channel.
                const size_t right = (size_t(y) * w + w - 1) * 3 + ch;
                ASSERT_NEAR(out[right], pic[right], c.tolerance) << c.name << " row " << y;
                // Column w/4 lies inside the shape; at least one of its samples must change, so a
                // kernel that ignored everything would fail.
                const size_t inside = (size_t(y) * w + w / 4) * 3 + ch;
                changedInside += out[inside] != pic[inside];
            }
        }
        EXPECT_GT(changedInside, 0) << c.name;
    }
}

TEST_F(MergeKernels, SharpenOfBlackCentreDarkensByTheStrength)
{
    // A black centre pixel in a bright neighbourhood: ratio 0, factor 1 - d r, so it stays black;
    // its bright neighbours in the contrasty window brighten.
    const int w = 3, h = 3;
    std::vector<uint16_t> pic = constantPicture(w, h, 40000, 40000, 40000);
    // The centre pixel (index 4, samples 12..14) is made black.
    pic[4 * 3] = pic[4 * 3 + 1] = pic[4 * 3 + 2] = 0;
    std::vector<uint16_t> out(pic.size());
    MP_Params p = postParams(1.0f);
    ASSERT_EQ(runKernel("MP_calcPixelSharpen", w, h, pic.data(), out.data(), 6, &p), 0);
    // The black centre stays 0 whatever the factor, since its value is 0; the corner pixel in the
    // contrasty window must rise above 40000.
    EXPECT_EQ(out[12], 0);
    EXPECT_GT(out[0], 40000);
}

TEST_F(MergeKernels, HistogramEqualizeAtStrengthZeroWritesTheIdentityCurve)
{
    const int w = 40, h = 30;
    std::vector<uint16_t> pic = noisyPicture(w, h, 5);
    MP_Params p = bwParams(0.0f);
    // A nonzero value in p[1][0] checks that the kernel clears this slot.
    p.p[1][0] = 0.7f;
    ASSERT_EQ(runKernel("MP_calcPixelHistogramEqualize", w, h, pic.data(), pic.data(), 6, &p), 0);
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    // With strength 0 the kernel writes an identity curve back into p[0], x equal to y at 0, 0.2 …
    // 1.0, and sets p[1][0] to 0 while keeping the opacity at 100.
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(p.p[0][i], curve[i]) << i;
    EXPECT_EQ(p.p[1][0], 0.0f);
    EXPECT_FLOAT_EQ(p.p[1][1], 100.0f);

    // A black picture has no samples in the counted bins: the curve stays straight.
    std::vector<uint16_t> black = constantPicture(w, h, 0, 0, 0);
    MP_Params q = bwParams(1.0f);
    ASSERT_EQ(runKernel("MP_calcPixelHistogramEqualize", w, h, black.data(), black.data(), 6, &q), 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(q.p[0][i], curve[i]) << i;
}

TEST_F(MergeKernels, PanoramaModeWrapsTheNeighbourhoodColumns)
{
    // Only the last column is bright: in panorama mode column 0 sees it as its left neighbour.
    const int w = 8, h = 3;
    std::vector<uint16_t> pic = constantPicture(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            pic[(size_t(y) * w + w - 1) * 3 + c] = 60000;
    std::vector<uint16_t> flat(pic.size()), wrapped(pic.size());
    MP_Params a = postParams(1.0f), b = postParams(1.0f);
    ASSERT_EQ(runKernel("MP_calcPixelDeNoiseMinMax", w, h, pic.data(), flat.data(), 6, &a), 0);
    MP_UI_SetPanoramaMode(1);
    ASSERT_EQ(runKernel("MP_calcPixelDeNoiseMinMax", w, h, pic.data(), wrapped.data(), 6, &b), 0);
    MP_UI_SetPanoramaMode(0);
    // Without panorama, column 0's window holds only 20000 pixels, is flat and stays unchanged.
    // With panorama its left neighbour is the bright column 7, so it must change.
    EXPECT_EQ(flat[0], 20000);
    EXPECT_NE(wrapped[0], 20000);
}

// Every kernel writes the same bytes whatever the number of threads.
TEST_F(MergeKernels, OutputIsTheSameForEveryThreadCount)
{
    // Odd sizes give uneven row splits between threads.
    const int w = 97, h = 211;
    const std::vector<uint16_t> pic = noisyPicture(w, h, 7);
    auto runAll = [&]() {
        std::vector<std::vector<uint16_t>> out;
        for (const char* name : kOperators)
            out.push_back(weightMap(name, pic, w, h, operatorParams(0.7f, 0.4f, 1.3f, 0.3f)));
        for (const char* name : kPostFusion) {
            std::vector<uint16_t> dst(pic.size(), 0);
            MP_Params p = postParams(0.6f);
            if (std::string(name) == "MP_calcPixelWeighedBW" || std::string(name) == "MP_calcPixelHistogramEqualize") {
                p = bwParams(0.6f);
                // p.p[1][1] is this layout's opacity; 70 takes the blended path that opacity 100
                // skips.
                p.p[1][1] = 70.0f; // opacity 70 %: the blended path
            } else {
                // Opacity 70 in the other layout's slot, for the same blended path.
                p.p[2][1] = 70.0f;
            }
            EXPECT_EQ(runKernel(name, w, h, const_cast<uint16_t*>(pic.data()), dst.data(), 6, &p), 0) << name;
            out.push_back(dst);
        }
        return out;
    };
    std::vector<std::vector<uint16_t>> one, three, many;
    // Three thread counts, 1, 3 and 32, run the same list in the same order, so outputs at the
    // same index come from the same kernel.
    withThreads(1, [&] { one = runAll(); });
    withThreads(3, [&] { three = runAll(); });
    withThreads(32, [&] { many = runAll(); });
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i], three[i]) << "kernel " << i;
        EXPECT_EQ(one[i], many[i]) << "kernel " << i;
        // The outputs must not be made up only of 7s, which catches a weight map the kernel never
        // wrote.
        EXPECT_NE(std::count(one[i].begin(), one[i].end(), uint16_t(7)), long(one[i].size())) << "kernel " << i;
    }
}

TEST_F(MergeKernels, WeighedBWReportsMissingMemory)
{
    // The staged path sizes its corrected copy by the destination pixel size: a size no
    // allocator grants makes the copy fail, which is reported, and the picture stays.
    const int w = 64, h = 64;
    std::vector<uint16_t> pic = noisyPicture(w, h, 11);
    const std::vector<uint16_t> before = pic;
    MP_Params p = bwParams(0.0f);
    p.p[1][1] = 50.0f; // opacity below 100 %: the staged path
    // The function is called directly with a destination pixel size of 1 << 30 and must return -1
    // rather than run; the opacity of 50 above selects the path that makes the copy.
    EXPECT_EQ(MP_calcPixelWeighedBW(w, h, pic.data(), pic.data(), 6, 1 << 30, &p), -1);
    // On failure the picture, which is both source and destination, must be unchanged.
    EXPECT_EQ(pic, before);
}

// --- In-memory compression ----------------------------------------------------------------------

TEST(BufferCompression, StagesGiveTheWorkedValues)
{
    // Delta coding of one channel row 5, 10, 7 (the other channels zero).
    std::vector<uint16_t> row = {5, 0, 0, 10, 0, 0, 7, 0, 0};
    // Mode 2 is the delta stage: the first sample keeps its value and the next two are coded
    // around 32768.
    ASSERT_EQ(MP_UI_ConvertToCompress(row.data(), 3, 1, 2), 0);
    EXPECT_EQ(row[0], 5);
    EXPECT_EQ(row[3], 32771);
    EXPECT_EQ(row[6], 32766);
    ASSERT_EQ(MP_UI_ConvertFromCompress(row.data(), 3, 1, 2), 0);
    // Decoding gives 11, not the source's 10, so this stage is not exact for every input; the
    // third sample comes back as 7.
    EXPECT_EQ(row[3], 11);
    EXPECT_EQ(row[6], 7);

    // Byte planes of one pixel.
    std::vector<uint16_t> px = {0x1234, 0x5678, 0x9ABC};
    // Mode 1 splits bytes into planes: on this little-endian layout, the three low bytes come
    // first and the three high bytes after them.
    ASSERT_EQ(MP_UI_ConvertToCompress(px.data(), 1, 1, 1), 0);
    const uint8_t* b = reinterpret_cast<const uint8_t*>(px.data());
    const uint8_t planes[6] = {0x34, 0x78, 0xBC, 0x12, 0x56, 0x9A};
    EXPECT_EQ(0, memcmp(b, planes, 6));
    ASSERT_EQ(MP_UI_ConvertFromCompress(px.data(), 1, 1, 1), 0);
    EXPECT_EQ(px, (std::vector<uint16_t>{0x1234, 0x5678, 0x9ABC}));

    // A white block: DC 40959, every other coefficient 32767, decoded white again.
    std::vector<uint16_t> white(64 * 3, 65535);
    // Mode 4 leaves each channel as a plane of 64 values, channel c at c*64: the first value of
    // each plane is the DC term and the rest are the other coefficients.
    ASSERT_EQ(MP_UI_ConvertToCompress(white.data(), 8, 8, 4), 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(white[size_t(c) * 64], 40959);
        for (int i = 1; i < 64; ++i)
            ASSERT_EQ(white[size_t(c) * 64 + i], 32767) << i;
    }
    ASSERT_EQ(MP_UI_ConvertFromCompress(white.data(), 8, 8, 4), 0);
    // White round-trips exactly.
    EXPECT_EQ(white, std::vector<uint16_t>(64 * 3, 65535));

    // A black block decodes black; an even grey block stays within the DC step.
    for (uint16_t level : {uint16_t(0), uint16_t(1234), uint16_t(40000)}) {
        std::vector<uint16_t> block(64 * 3, level);
        ASSERT_EQ(MP_UI_ConvertToCompress(block.data(), 8, 8, 8), 0);
        ASSERT_EQ(MP_UI_ConvertFromCompress(block.data(), 8, 8, 8), 0);
        for (uint16_t v : block) {
            // Flat levels may come back from 3 below to 4 above the source.
            ASSERT_GE(int(v), int(level) - 3) << level;
            ASSERT_LE(int(v), int(level) + 4) << level;
        }
    }
}

TEST(BufferCompression, NarrowPicturesOnlyChangeLayout)
{
    // Below 8 in either direction there is no block: the stages only rearrange.
    const int w = 5, h = 11;
    const std::vector<uint16_t> pic = noisyPicture(w, h, 3);
    // At 5 by 11 no 8-by-8 block fits, so every mode tried must give the source back bit for bit.
    for (int mode : {1, 4, 8, 12, 13}) {
        std::vector<uint16_t> b = pic;
        ASSERT_EQ(MP_UI_ConvertToCompress(b.data(), w, h, mode), 0);
        ASSERT_EQ(MP_UI_ConvertFromCompress(b.data(), w, h, mode), 0);
        EXPECT_EQ(b, pic) << "mode " << mode;
    }
    // One pixel wide: delta coding has nothing to code.
    std::vector<uint16_t> column = noisyPicture(1, 9, 4);
    std::vector<uint16_t> coded = column;
    // With one pixel per row, mode 2 leaves the data unchanged even before decoding.
    ASSERT_EQ(MP_UI_ConvertToCompress(coded.data(), 1, 9, 2), 0);
    EXPECT_EQ(coded, column);
}

TEST(BufferCompression, DecodingAfterEncodingIsStable)
{
    // The transform is lossy once: decoding what was encoded, then encoding and decoding
    // again, gives nearly the same picture (the project data-file round trip relies on
    // decoding the stored form being deterministic).
    const int w = 37, h = 29;
    std::vector<uint16_t> a = noisyPicture(w, h, 8);
    std::vector<uint16_t> original = a;
    ASSERT_EQ(MP_UI_ConvertToCompress(a.data(), w, h, 8), 0);
    std::vector<uint16_t> stored = a;
    ASSERT_EQ(MP_UI_ConvertFromCompress(a.data(), w, h, 8), 0);
    std::vector<uint16_t> b = stored;
    // The stored form is decoded twice from two separate copies, and the results must be
    // identical.
    ASSERT_EQ(MP_UI_ConvertFromCompress(b.data(), w, h, 8), 0);
    EXPECT_EQ(a, b);
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(original[i])));
    // The one lossy pass may move any sample by less than 2000 counts.
    EXPECT_LT(worst, 2000);
}

} // namespace

// Luminance-mask pre-passes: luminance picture, detail measure, minimum and maximum,
// normalisation and inversion.

#include "prims_support.h"

namespace {

// Fixture shared by the mask tests. Each pass reads one parameter block and one task-variable
// block, both filled field by field, so a field set for an earlier pass stays in effect for later
// passes unless a test overwrites it.
class LumMask : public prims::CoreTest
{
protected:
    MP_Params params{};
    // Every pass reads picture sizes and buffer pointers from here, so a pointer must be set again
    // whenever the vector it points into is reassigned or rebuilt.
    MP_LumMaskTaskVars vars{};
    std::vector<uint16_t> mask;

    // The weights sum to one, so a grey pixel maps to its own level: 0.25·40000 + 0.5·40000 +
    // 0.25·40000 = 40000.
    void SetUp() override
    {
        params.lumr = 0.25f;
        params.lumg = 0.5f;
        params.lumb = 0.25f;
        // Panorama and colour-map modes are global settings, so each test starts from mode 0.
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
    // Resets the global modes again, so a test that switched them cannot change the outcome of the
    // next one.
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        prims::CoreTest::TearDown();
    }
    // Runs one detail measure over an H-row luminance picture and returns a copy of the mask. q, e
    // and h stay in vars afterwards for any later pass that receives the same vars.
    std::vector<uint16_t> detail(std::vector<uint16_t>& lumPicture, int W, int H, float q, float e, float h,
                                 MP_TaskFunc measure = MP_TaskPreDetf323x3_calcPixelMask)
    {
        // Pre-filling with 1 means a pixel the measure never writes holds 1, not data from an
        // earlier run.
        mask.assign(size_t(W) * H, 1);
        vars.width = W;
        vars.height = H;
        vars.lumPicture = lumPicture.data();
        vars.mask = mask.data();
        vars.q = q;
        vars.e = e;
        vars.h = h;
        // The row pass runs the measure over H rows and receives the parameters and variables
        // packed by MP_TaskParams.
        MP_RunRowPass(measure, MP_TaskParams(&params, &vars), H);
        return mask;
    }
};

// On a flat picture every pixel, borders and corners included, must get the same value, so the
// whole mask is checked against one expected number per case.
TEST_F(LumMask, FlatPictureGivesTheWorkedDetailValues)
{
    struct Case
    {
        int level;
        float q, e, h;
        int value;
    } cases[] = {
        {20000, 1.0f, 0.0f, 1.0f, 64635}, {20000, 0.0f, 0.0f, 1.0f, 41},   {40000, 0.0f, 0.5f, 1.0f, 7273},
        {1000, 0.0f, -0.5f, 1.0f, 41 + 31767}, {20000, 0.0f, 0.0f, -1.0f, 65494}, {40000, 0.0f, 0.0f, 1.0f, 41},
        {65535, 0.0f, 20.0f, 1.0f, 65535},
    };
    const int W = 6, H = 5;
    for (const Case& c : cases) {
        std::vector<uint16_t> L(W * H, uint16_t(c.level));
        for (uint16_t v : detail(L, W, H, c.q, c.e, c.h))
            ASSERT_EQ(v, c.value) << "level " << c.level << " q " << c.q << " e " << c.e << " h " << c.h;
    }
}

// Without panorama mode the first column ignores the last; with it the last column
// of its row and of the neighbouring rows take part.
TEST_F(LumMask, BorderColumnsWrapOnlyInPanoramaMode)
{
    const int W = 6, H = 4;
    // Levels between 10000 and 50000 keep the changed values 65535 and 0 far from the originals,
    // so any neighbour that takes part alters the result.
    auto L = prims::randomPicture<uint16_t>(W * H, 13, 10000, 50000);
    auto changed = L;
    // Only the last column of rows 0 and 1 changes, and pixel 0 of row 0 can reach those pixels
    // only through the wrap.
    changed[0 * W + W - 1] = 65535;
    changed[1 * W + W - 1] = 0;
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        const auto a = detail(L, W, H, 0.3f, 0.0f, 1.0f);
        const auto b = detail(changed, W, H, 0.3f, 0.0f, 1.0f);
        if (panorama)
            EXPECT_NE(a[0], b[0]);
        else
            EXPECT_EQ(a[0], b[0]);
        EXPECT_EQ(a[3 * W], b[3 * W]); // two rows away: never a neighbour
    }
}

TEST_F(LumMask, OneRowPictureRepeatsItsRowAboveAndBelow)
{
    const int W = 7;
    auto row = prims::randomPicture<uint16_t>(W, 14);
    std::vector<uint16_t> three;
    // Stacking the row three times gives a middle row with that same row above and below it, which
    // is how the one-row picture must behave.
    for (int i = 0; i < 3; ++i)
        three.insert(three.end(), row.begin(), row.end());
    const auto one = detail(row, W, 1, 0.4f, 0.2f, 1.0f);
    const auto mid = detail(three, W, 3, 0.4f, 0.2f, 1.0f);
    // Only the inner columns are compared, and the first and last columns are left out of the
    // check.
    for (int x = 1; x < W - 1; ++x)
        EXPECT_EQ(one[x], mid[W + x]) << x;
}

// Expected values follow 4 · ((v − min) · 16383 / (max − min)) over the non-zero pixels, and zero
// stays zero. For {100, 300, 0, 200}, min 100 and max 300 give 300 → 65532 and 200 → 4 · 8191 =
// 32764.
TEST_F(LumMask, NormalisationStretchesTheNonZeroRange)
{
    struct Case
    {
        std::vector<uint16_t> in;
        std::vector<uint16_t> out;
    } cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{500, 500, 0, 500}, {0, 0, 0, 0}},
        {{100, 300, 0, 200}, {0, 65532, 0, 4 * (100 * 16383 / 200)}},
        {{1, 65535, 32768, 3}, {0, 65532, 4 * (32767 * 16383 / 65534), 0}},
    };
    // When all non-zero values are equal, as in {500, 500, 0, 500}, the range is empty and every
    // pixel becomes 0. In the last case 3 lies 2 above the minimum 1, and 2 · 16383 / 65534
    // truncates to 0.
    for (const Case& c : cases) {
        mask = c.in;
        vars.width = 2;
        vars.height = 2;
        vars.mask = mask.data();
        // The minimum and maximum must be measured first, because the normalisation reads them
        // from vars.
        MP_RunMaskMinMaxPass(&vars, &params);
        MP_RunRowPass(MP_TaskPreDetNorm_calcPixelMask, MP_TaskParams(&params, &vars), 2);
        EXPECT_EQ(mask, c.out);
    }
    // An all-zero mask has no non-zero pixel, so the range keeps its start values: min 65535 and
    // max 0.
    mask = {0, 0, 0, 0};
    MP_RunMaskMinMaxPass(&vars, &params);
    EXPECT_EQ(vars.min, 65535);
    EXPECT_EQ(vars.max, 0);
    // Inverting the all-zero mask gives 65535 at every pixel.
    MP_RunRowPass(MP_TaskPreDetInvert_calcPixelMask, MP_TaskParams(&params, &vars), 2);
    EXPECT_EQ(mask, (std::vector<uint16_t>{65535, 65535, 65535, 65535}));
}

TEST_F(LumMask, LuminancePictureFromWeightsOrColourMap)
{
    // Pixel 0 is grey at 40000 and pixel 1 is pure red at 65535.
    const std::vector<uint16_t> src = {40000, 40000, 40000, 65535, 0, 0};
    const std::vector<uint16_t> map = {10922, 10922, 10922, 32766, 0, 0};
    std::vector<uint16_t> L(2, 1);
    vars.width = 2;
    vars.height = 1;
    vars.lumSource = src.data();
    vars.lumPicture = L.data();
    vars.colourMap = map.data();
    // With weights 4096, 8192 and 4096 in 14-bit fixed point, red 65535 gives 4096 · 65535 >> 14 =
    // 16383.
    MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, MP_TaskParams(&params, &vars), 1);
    EXPECT_EQ(L, (std::vector<uint16_t>{40000, 16383})); // mode 0: the weights
    // With this mode set, the expected values are each channel times its colour-map entry, summed
    // and shifted by 15. Each map triple sums to 32766, so pixel 0 gives 40000 · 32766 >> 15.
    MP_UI_SetAdaptiveLumPerPixelMode(0x1221);
    MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, MP_TaskParams(&params, &vars), 1);
    EXPECT_EQ(L, (std::vector<uint16_t>{uint16_t((40000 * 32766) >> 15), uint16_t((65535 * 32766) >> 15)}));
}

// The luminance picture from the weights follows the fixed-point rule (the
// low 16 bits of the weighted sum shifted by 14) on every instruction level,
// on widths that end inside a vector, with weights that sum to more than one
// and with weights outside 0..1 from presets.
TEST_F(LumMask, LuminancePictureFollowsTheWeightRuleOnEveryLevel)
{
    struct Case
    {
        int W;
        float r, g, b;
    } cases[] = {{37, 0.2126f, 0.7152f, 0.0722f}, {16, 0.25f, 0.5f, 0.25f}, {53, 1.0f, 1.0f, 1.0f},
                 {19, -0.3f, 0.9f, 0.4f},         {41, 1.2f, 0.1f, 0.0f}};
    const int H = 5;
    for (const Case& c : cases) {
        params.lumr = c.r;
        params.lumg = c.g;
        params.lumb = c.b;
        // Weights become 14-bit fixed point, truncated toward zero, so −0.3 gives −4915. The
        // 64-bit products keep the three-channel sum from overflowing before the cast keeps its
        // low 16 bits.
        const int64_t wr = int(c.r * 16384.0f), wg = int(c.g * 16384.0f), wb = int(c.b * 16384.0f);
        const auto src = prims::randomPicture<uint16_t>(size_t(c.W) * H * 3, unsigned(c.W));
        std::vector<uint16_t> expected(size_t(c.W) * H);
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = uint16_t((wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14);
        // Each case runs under instruction limits 0, 2 and 3, and the previous limit is restored
        // after each run so later tests keep it.
        for (const int limit : {0, 2, 3}) {
            // Pre-filled with 1, so any pixel the pass leaves unwritten fails the comparison.
            std::vector<uint16_t> L(expected.size(), 1);
            vars.width = c.W;
            vars.height = H;
            vars.lumSource = src.data();
            vars.colourMap = nullptr;
            vars.lumPicture = L.data();
            const int before = MP_SetInstructionLimit(limit);
            MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, MP_TaskParams(&params, &vars), H);
            MP_SetInstructionLimit(before);
            EXPECT_TRUE(L == expected) << "width " << c.W << " weights " << c.r << " " << c.g << " " << c.b
                                       << " level " << limit;
        }
    }
}

// Display of the mask over the driver's result: a W x H picture, its luminance
// picture and mask, the masking curve in MP_temp2_table.
class MaskDisplay : public LumMask
{
protected:
    // dst is taken by value, so each call starts from the same picture and the caller's copy stays
    // untouched.
    std::vector<uint16_t> show(std::vector<uint16_t> dst, std::vector<uint16_t>& lum, std::vector<uint16_t>& m,
                               int W, int H, int d)
    {
        vars.width = W;
        vars.height = H;
        vars.dst = dst.data();
        vars.lumPicture = lum.data();
        vars.mask = m.data();
        vars.displayStrength = d;
        // The display reads its geometry from slot 6, the slot the tests fill in params.p[6].
        vars.geometrySlot = 6;
        MP_RunRowPass(MP_TaskPreDetShow_calcPixelMask, MP_TaskParams(&params, &vars), H);
        return dst;
    }
    // Gives all 65536 curve entries the same weight, so the output no longer depends on luminance.
    void flatCurve(float value) { std::fill(MP_temp2_table, MP_temp2_table + 65536, value); }
    void TearDown() override
    {
        // Frees the buffers that MP_calcPrepareGeometry builds, before the base tear-down resets
        // the modes.
        MP_geometryFreeBuffers();
        LumMask::TearDown();
    }
};

TEST_F(MaskDisplay, FullStrengthShowsTheCurveWeightedMask)
{
    const int W = 256, H = 64;
    const auto dst = prims::randomPicture<uint16_t>(W * H * 3, 51);
    auto lum = prims::randomPicture<uint16_t>(W * H, 52);
    auto m = prims::randomPicture<uint16_t>(W * H, 53);
    struct Case
    {
        float curve;
        int weight; // (int)(16383 x curve)
    } cases[] = {{1.0f, 16383}, {0.5f, 8191}, {0.0f, 0}};
    // At full strength 16384, each channel must equal weight · mask >> 14 or one below it. For
    // example, curve 0.5 gives weight 8191, and mask 40000 gives 8191 · 40000 >> 14 = 19997.
    for (const Case& c : cases) {
        flatCurve(c.curve);
        const auto out = show(dst, lum, m, W, H, 16384);
        for (int i = 0; i < W * H; ++i) {
            const int a = (c.weight * m[i]) >> 14;
            for (int ch = 0; ch < 3; ++ch) {
                ASSERT_LE(out[3 * i + ch], a) << "curve " << c.curve << " at " << i;
                ASSERT_GE(out[3 * i + ch], a - 1) << "curve " << c.curve << " at " << i;
            }
        }
    }
    // The curve is read at each pixel's luminance: dark pixels weighted 0 stay black.
    flatCurve(1.0f);
    // Zeroing the first half of the curve gives weight 0 to every luminance below 32768.
    std::fill(MP_temp2_table, MP_temp2_table + 32768, 0.0f);
    const auto out = show(dst, lum, m, W, H, 16384);
    for (int i = 0; i < W * H; ++i) {
        if (lum[i] < 32768) {
            ASSERT_EQ(out[3 * i], 0) << i;
        }
    }
}

TEST_F(MaskDisplay, ZeroStrengthRewritesThePictureUnchanged)
{
    const int W = 256, H = 256;
    // A grey ramp with pixel i holding i in all three channels covers every 16-bit value once,
    // since W·H = 65536.
    std::vector<uint16_t> dst(W * H * 3);
    for (int i = 0; i < W * H; ++i)
        dst[3 * i] = dst[3 * i + 1] = dst[3 * i + 2] = uint16_t(i);
    auto lum = prims::randomPicture<uint16_t>(W * H, 61);
    auto m = prims::randomPicture<uint16_t>(W * H, 62);
    flatCurve(1.0f);
    // At strength 0 the output must be the input picture, or at most one step below it.
    const auto out = show(dst, lum, m, W, H, 0);
    for (size_t i = 0; i < dst.size(); ++i) {
        ASSERT_LE(out[i], dst[i]) << i;
        ASSERT_GE(out[i], dst[i] - 1) << i; // float rounding only
    }
    // A strength beyond 1 (outside 0..16384) acts as 1.
    EXPECT_EQ(show(dst, lum, m, W, H, 40000), show(dst, lum, m, W, H, 16384));
}

// Pixels the mask excludes keep their bytes; inside, the display is mixed in by the opacity.
TEST_F(MaskDisplay, SelectiveMaskLimitsTheDisplay)
{
    const int W = 40, H = 30;
    const auto dst = prims::randomPicture<uint16_t>(W * H * 3, 71);
    auto lum = prims::randomPicture<uint16_t>(W * H, 72);
    auto m = prims::randomPicture<uint16_t>(W * H, 73);
    flatCurve(0.8f);
    // Taken before any geometry is prepared, so it is the reference that the opacity mixes with
    // dst.
    const auto plain = show(dst, lum, m, W, H, 12000);
    const float shape[8] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(shape, shape + 8, params.p[6]);
    MP_calcPrepareGeometry(W, H, 6, &params);
    ASSERT_GT(params.geometry_needed, 0);
    const auto masked = show(dst, lum, m, W, H, 12000);
    int inside = 0, outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float o = MP_calcGeometryMethodOpacity(x, y, W, H, 6, &params);
            // Counting fully inside and fully outside pixels keeps the test from passing with only
            // one kind present.
            inside += o >= 1.0f, outside += o <= 0.0f;
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * W + x) * 3 + c;
                // Outside the geometry the bytes must be unchanged. Elsewhere each byte must lie
                // within 1.5 of o · plain + (1 − o) · dst.
                if (o <= 0.0f)
                    ASSERT_EQ(masked[i], dst[i]) << x << "," << y;
                else
                    ASSERT_NEAR(masked[i], o * plain[i] + (1.0f - o) * dst[i], 1.5f) << x << "," << y;
            }
        }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
}

TEST_F(MaskDisplay, DisplayGivesTheSameBytesOnAnyThreadCount)
{
    const int W = 27;
    // A rising curve makes each pixel's weight depend on its luminance.
    for (int i = 0; i < 65536; ++i)
        MP_temp2_table[i] = float(i) / 65535.0f;
    // The lambda gets a height h and builds every input from seeds derived from h, so the same h
    // always yields the same picture and the returned bytes can be compared.
    prims::expectSameForThreadCounts([&](int h) {
        const auto dst = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h));
        auto lum = prims::randomPicture<uint16_t>(size_t(W) * h, unsigned(h) + 1);
        auto m = prims::randomPicture<uint16_t>(size_t(W) * h, unsigned(h) + 2);
        const float shape[8] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        std::copy(shape, shape + 8, params.p[6]);
        // Geometry preparation takes the picture size, so it is run again for each height.
        MP_calcPrepareGeometry(W, h, 6, &params);
        return show(dst, lum, m, W, h, 9000);
    });
}

TEST_F(LumMask, PassesGiveTheSameBytesOnAnyThreadCount)
{
    const int W = 31;
    // Both global modes are on, so the comparison covers wrapped borders and colour-map luminance.
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetAdaptiveLumPerPixelMode(0x1221);
    prims::expectSameForThreadCounts([&](int h) {
        const auto src = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h));
        // Colour-map entries stay within 0..10922, so a triple sums to at most 32766, as in the
        // worked colour-map case.
        const auto map = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h) + 1, 0, 10922);
        std::vector<uint16_t> L(size_t(W) * h);
        vars.width = W;
        vars.height = h;
        vars.lumSource = src.data();
        vars.colourMap = map.data();
        vars.lumPicture = L.data();
        MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, MP_TaskParams(&params, &vars), h);
        // detail returns a copy, so m keeps the raw measure while mask is normalised and inverted
        // in place below.
        auto m = detail(L, W, h, 0.6f, -0.3f, -1.0f);
        // vars.mask still points at the fixture's mask from the detail call, so the range,
        // normalisation and inversion all work on that buffer.
        MP_RunMaskMinMaxPass(&vars, &params);
        MP_RunRowPass(MP_TaskPreDetNorm_calcPixelMask, MP_TaskParams(&params, &vars), h);
        MP_RunRowPass(MP_TaskPreDetInvert_calcPixelMask, MP_TaskParams(&params, &vars), h);
        // Appending the final mask and the luminance picture lets one comparison cover every
        // stage.
        m.insert(m.end(), mask.begin(), mask.end());
        m.insert(m.end(), L.begin(), L.end());
        return m;
    });
}

// The detail measure ranged row by row as it is measured, and the stretch that
// inverts as it stores, give the bytes of the separate passes run one after
// the other (measure, range, stretch, smoothing, range, stretch, inversion),
// with either detail measure, with the luminance rows worked inside the
// measure (from the weights or the colour map, panorama mode too), on odd
// widths, plain and in vector lanes, on one thread and on all cores.
TEST_F(LumMask, FusedPassesGiveTheBytesOfTheSeparatePasses)
{
    struct Case
    {
        int W;
        float q, e;
        bool invert, divideByNine, lumRows, colourMap, panorama;
    } cases[] = {{31, 0.6f, -0.3f, true, false, false, false, false},
                 {77, 0.2f, 0.4f, false, false, false, false, false},
                 {53, 1.0f, 0.0f, true, false, false, false, false},
                 {45, 0.5f, 0.2f, true, true, false, false, false},
                 {37, 0.6f, 0.4f, false, false, true, false, false},
                 {61, 0.3f, -0.5f, true, false, true, true, true}};
    for (const Case& c : cases)
        for (const int limit : {0, 3}) {
            // The previous limit is restored only after the whole case has run on every thread
            // count.
            const int before = MP_SetInstructionLimit(limit);
            MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
            MP_UI_SetAdaptiveLumPerPixelMode(c.colourMap ? 1 : 0);
            prims::expectSameForThreadCounts([&](int h) {
                const auto src = prims::randomPicture<uint16_t>(size_t(c.W) * h * 3, unsigned(h) + 5);
                const auto map = prims::randomPicture<uint16_t>(size_t(c.W) * h * 3, unsigned(h) + 6, 0, 10922);
                std::vector<uint16_t> L(size_t(c.W) * h);
                vars.width = c.W;
                vars.height = h;
                vars.lumSource = src.data();
                vars.colourMap = c.colourMap ? map.data() : nullptr;
                vars.lumPicture = L.data();
                MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, MP_TaskParams(&params, &vars), h);
                // The separate path comes first. vars keeps the q, e and h set by this call, and
                // the fused passes below receive the same vars.
                auto separate = detail(L, c.W, h, c.q, c.e, 1.0f,
                                       c.divideByNine ? MP_TaskPreDetf323x3_calcPixelLocalContrast
                                                      : MP_TaskPreDetf323x3_calcPixelMask);
                // The stretch must act on the separate result, which detail returned as a copy,
                // not on the fixture's mask buffer.
                vars.mask = separate.data();
                MP_RunMaskStretchPass(&vars, &params);
                MP_SmoothDetailMask(separate.data(), c.W, h, 3.0f);
                MP_RunMaskMinMaxPass(&vars, &params);
                MP_RunRowPass(MP_TaskPreDetNorm_calcPixelMask, MP_TaskParams(&params, &vars), h);
                if (c.invert)
                    MP_RunRowPass(MP_TaskPreDetInvert_calcPixelMask, MP_TaskParams(&params, &vars), h);

                // Pre-filled with 1, so any pixel the fused passes fail to write differs from the
                // separate result.
                std::vector<uint16_t> fused(size_t(c.W) * h, 1);
                vars.mask = fused.data();
                if (c.lumRows) {
                    // No luminance picture to read: a stale one would show.
                    std::fill(L.begin(), L.end(), uint16_t(12345));
                    vars.lumPicture = nullptr;
                    // The fused luminance pass reports its outcome as a bool and must return true.
                    EXPECT_TRUE(MP_RunLumDetailStretchPass(&vars, &params));
                } else {
                    // This path reads the luminance picture L, and divideByNine picks the same
                    // measure the separate path used.
                    MP_RunDetailStretchPass(&vars, &params, c.divideByNine);
                }
                MP_SmoothDetailMask(fused.data(), c.W, h, 3.0f);
                // The final argument folds the optional inversion into the stretch, in place of
                // the separate range, normalisation and inversion passes.
                MP_RunMaskStretchPass(&vars, &params, c.invert);
                EXPECT_TRUE(fused == separate) << "width " << c.W << " height " << h << " level " << limit;
                return fused;
            });
            // Restores the instruction limit that was in force before this case.
            MP_SetInstructionLimit(before);
        }
}

} // namespace

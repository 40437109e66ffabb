// Pixel format conversions: display buffers, grey overlays, image-library bitmaps and
// the luminance weights of a picture.

#include "core_fixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Deleter for the `Bitmap` handle below, so each allocated bitmap is unloaded even when an ASSERT
// leaves the test early. `std::unique_ptr` calls it only for a non-null pointer, so
// `FreeImage_Unload` never receives null from here.
struct BitmapDeleter
{
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

} // namespace

// Each 16-bit channel keeps only its top byte. For example, 0xABCD becomes 0xAB. The ARGB form
// puts 0xFF in the alpha byte, then red, green and blue from the high byte down.
TEST(DisplayConversion, TakesTheHighByteOfEachChannel)
{
    startCore();
    const int W = 37, H = 11;
    const std::vector<uint16_t> src = noisyPicture(W, H);
    std::vector<uint32_t> argb(W * H);
    std::vector<uint8_t> rgb(W * H * 3);
    MP_UI_ConvertRGB48toARGB8888(W, H, src.data(), argb.data());
    MP_UI_ConvertRGB48toRGB888(W, H, src.data(), rgb.data());
    for (int i = 0; i < W * H; ++i) {
        const uint16_t* p = &src[i * 3];
        // Worked example: a pixel {0x1234, 0x5678, 0x9ABC} must give 0xFF12569A.
        ASSERT_EQ(argb[i], 0xFF000000u | uint32_t(p[0] >> 8) << 16 | uint32_t(p[1] >> 8) << 8 | uint32_t(p[2] >> 8));
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(rgb[i * 3 + c], p[c] >> 8);
    }
    // Empty sizes and null buffers write nothing.
    std::vector<uint32_t> keep(4, 5);
    // `keep` holds four pixels, exactly what a 2 x 2 call would write. Any call here that wrote
    // output would change it from all fives.
    MP_UI_ConvertRGB48toARGB8888(0, 0, src.data(), keep.data());
    MP_UI_ConvertRGB48toARGB8888(2, 2, nullptr, keep.data());
    MP_UI_ConvertRGB48toARGB8888(2, -1, src.data(), keep.data());
    // The RGB888 call with a null output touches nothing in `keep`. It only has to return without
    // writing.
    MP_UI_ConvertRGB48toRGB888(2, 2, src.data(), nullptr);
    EXPECT_EQ(keep, std::vector<uint32_t>(4, 5));
}

TEST(GreyOverlay, PaletteTintAndRectangle)
{
    startCore();
    const int W = 20, H = 10;
    std::vector<uint16_t> grey(W * H);
    // The cast to `uint16_t` wraps the last two values. 198 * 331 = 65538 becomes 2, so the
    // picture also holds small values near its end.
    for (int i = 0; i < W * H; ++i)
        grey[i] = uint16_t(i * 331);
    // `alpha` nonzero makes the grey level the alpha as well. `red`, `green` and `blue` scale the
    // level by n / 256, so 256 keeps it. `left`..`right` and `top`..`bottom` is the half-open
    // rectangle that gets converted.
    struct Case
    {
        float gamma;
        int alpha, red, green, blue;
        int left, top, right, bottom;
    } cases[] = {
        {1.0f, 0, 256, 256, 256, 0, 0, W, H},      // opaque grey s >> 8
        {1.0f, 1, 256, 256, 256, 0, 0, W, H},      // grey also as alpha
        {1.0f, 0, 0, 128, 255, 0, 0, W, H},        // tints
        {2.0f, 0, 256, 256, 256, -5, 3, 25, 40},   // rectangle cut to the source
        {0.0f, 0, 256, 256, 256, 4, 2, 9, 7},      // gamma clamped to 0.001
    };
    for (const Case& c : cases) {
        // Only the rectangle's pixels are checked afterwards. The sentinel fills the rest of the
        // buffer.
        std::vector<uint32_t> out(W * H, 0x12345678u);
        MP_MT_ConvertGrey16toARGB8888(W, H, c.left, c.top, c.right, c.bottom, c.gamma, W, H, grey.data(), out.data(),
                                      c.alpha, c.red, c.green, c.blue);
        // The expected rectangle is cut to the picture. In the fourth case, `left` -5 becomes 0,
        // `right` 25 becomes 20 and `bottom` 40 becomes 10, so 20 x 7 pixels are checked.
        const int left = std::clamp(c.left, 0, W), right = std::clamp(c.right, 0, W);
        const int top = std::clamp(c.top, 0, H), bottom = std::clamp(c.bottom, 0, H);
        // A gamma of 0 is raised to 0.001 before use, which the fifth case relies on.
        const float gamma = std::max(c.gamma, 0.001f);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const int i = grey[y * W + x] >> 8;
                // A level of 0 is written as 0 directly. Example: level 128 at gamma 2 gives (128
                // / 255)^2 * 255 = 64.25, truncated to 64.
                const uint32_t v = i == 0 ? 0u : uint32_t(int(powf(float(i) / 255.0f, gamma) * 255.0f));
                const uint32_t a = c.alpha ? v : 255u;
                // Each tint multiplies the level and shifts right by 8. At v = 200, green 128
                // gives 100 and blue 255 gives 199 (51000 >> 8).
                const uint32_t expected = a << 24 | ((v * uint32_t(c.red)) >> 8) << 16 |
                                          ((v * uint32_t(c.green)) >> 8) << 8 | ((v * uint32_t(c.blue)) >> 8);
                // The output is packed from its start: the rectangle's top-left pixel lands at
                // `out[0]`, and rows keep the stride `W`.
                ASSERT_EQ(out[(y - top) * W + (x - left)], expected) << x << "," << y;
            }
        // In the plain case the three colour bytes equal the grey's top byte. `grey[5]` = 1655,
        // whose top byte is 6, so the pixel is 0xFF060606.
        if (c.gamma == 1.0f && c.red == 256 && !c.alpha) {
            EXPECT_EQ(out[5], 0xFF000000u | 0x010101u * uint32_t(grey[5] >> 8));
        }
        if (c.alpha) {
            EXPECT_EQ(out[0], 0u); // a value below 256 is fully transparent black
        }
    }
    // A rectangle of zero height converts nothing.
    std::vector<uint32_t> out(W * H, 9);
    // `top` and `bottom` are both 5, an empty span of rows.
    MP_MT_ConvertGrey16toARGB8888(W, H, 0, 5, W, 5, 1.0f, W, H, grey.data(), out.data(), 0, 256, 256, 256);
    EXPECT_EQ(out, std::vector<uint32_t>(W * H, 9));
}

TEST(BitmapConversion, EightBitBitmapsRoundTripBottomUp)
{
    startCore();
    const int W = 13, H = 7;
    for (int bpp : {24, 32}) {
        Bitmap bitmap(FreeImage_Allocate(W, H, bpp));
        ASSERT_TRUE(bitmap);
        const int bytes = bpp / 8;
        for (int i = 0; i < H; ++i) {
            BYTE* line = FreeImage_GetScanLine(bitmap.get(), i);
            for (int x = 0; x < W; ++x) {
                // The `FI_RGBA_*` offsets follow the platform's byte order, so the pixels are
                // right whichever order FreeImage uses.
                line[x * bytes + FI_RGBA_RED] = BYTE(i * 30 + x);
                line[x * bytes + FI_RGBA_GREEN] = BYTE(x == 0 ? 255 : 100 + i);
                line[x * bytes + FI_RGBA_BLUE] = BYTE(200 - x);
                // The round-trip comparison below covers the alpha byte of 32-bit lines, so it is
                // set to 255 here.
                if (bytes == 4)
                    line[x * bytes + FI_RGBA_ALPHA] = 255;
            }
        }
        std::vector<uint16_t> rgb48(W * H * 3);
        // The pitch is passed because scan lines are padded. At 24 bits, 13 pixels take 39 bytes,
        // but FreeImage aligns the line to 40.
        MP_own_FreeImage_frombitmap(W, H, bitmap.get(), int(FreeImage_GetPitch(bitmap.get())), rgb48.data());
        for (int i = 0; i < H; ++i) {
            // Scan line `i` becomes row H - 1 - i of the 48-bit buffer, which runs top-down.
            const uint16_t* row = &rgb48[size_t(H - 1 - i) * W * 3];
            for (int x = 0; x < W; ++x) {
                // An 8-bit value moves to the high byte of 16. For example, 192 becomes 49152.
                ASSERT_EQ(row[x * 3], (i * 30 + x) << 8);
                ASSERT_EQ(row[x * 3 + 1], x == 0 ? 65280 : (100 + i) << 8); // 255 gives 65280
                ASSERT_EQ(row[x * 3 + 2], (200 - x) << 8);
            }
        }
        Bitmap back(FreeImage_Allocate(W, H, bpp));
        MP_own_FreeImage_tobitmap(W, H, back.get(), rgb48.data());
        // Only W * `bytes` bytes per line are compared, leaving the padding out.
        for (int i = 0; i < H; ++i)
            ASSERT_EQ(memcmp(FreeImage_GetScanLine(back.get(), i), FreeImage_GetScanLine(bitmap.get(), i), W * bytes),
                      0)
                << "scanline " << i;
    }
}

// 16-bit channels travel unchanged in both directions. Only the row order flips.
TEST(BitmapConversion, SixteenBitBitmapsRoundTripBottomUp)
{
    startCore();
    const int W = 9, H = 6;
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGB16, W, H));
    ASSERT_TRUE(bitmap);
    for (int i = 0; i < H; ++i) {
        FIRGB16* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap.get(), i));
        for (int x = 0; x < W; ++x)
            line[x] = FIRGB16{WORD(i * 1000 + x), WORD(65535 - i), WORD(x * 7000)};
    }
    std::vector<uint16_t> rgb48(W * H * 3);
    MP_own_FreeImage_fromrgb16(W, H, bitmap.get(), int(FreeImage_GetPitch(bitmap.get())), rgb48.data());
    for (int i = 0; i < H; ++i)
        for (int x = 0; x < W; ++x) {
            const uint16_t* p = &rgb48[(size_t(H - 1 - i) * W + x) * 3];
            ASSERT_EQ(p[0], i * 1000 + x);
            ASSERT_EQ(p[1], 65535 - i);
            ASSERT_EQ(p[2], x * 7000);
        }
    Bitmap back(FreeImage_AllocateT(FIT_RGB16, W, H));
    MP_own_FreeImage_torgb16(W, H, back.get(), rgb48.data());
    // Each `FIRGB16` pixel is three 16-bit channels: 6 bytes.
    for (int i = 0; i < H; ++i)
        ASSERT_EQ(memcmp(FreeImage_GetScanLine(back.get(), i), FreeImage_GetScanLine(bitmap.get(), i), W * 6), 0);
}

TEST(BitmapConversion, FloatBitmapsRoundTripBottomUp)
{
    startCore();
    const int W = 11, H = 8;
    std::vector<uint16_t> src = noisyPicture(W, H);
    src[0] = 0;     // the full range: minimum 0, maximum 1 after the export
    src[5] = 65535;
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGBF, W, H));
    ASSERT_TRUE(bitmap);
    // The export scales each channel to 0..1 and raises it to the core's HDR gamma, as the loop
    // below checks exactly.
    MP_own_FreeImage_torgbf(W, H, bitmap.get(), src.data());
    const float g = MP_UI_GetHDRGammaValue();
    for (int i = 0; i < H; ++i) {
        const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap.get(), i));
        for (int k = 0; k < W * 3; ++k)
            ASSERT_EQ(line[k], powf(float(src[size_t(H - 1 - i) * W * 3 + k]) * (1.0f / 65535.0f), g));
    }
    std::vector<uint16_t> back(src.size());
    // The import stretches the bitmap's minimum..maximum back to 0..65535, which the next test
    // works through.
    MP_own_FreeImage_fromrgbf(W, H, bitmap.get(), int(FreeImage_GetPitch(bitmap.get())), back.data());
    // Float rounding on the way out and back may move a value by up to 2.
    for (size_t k = 0; k < src.size(); ++k)
        ASSERT_NEAR(back[k], src[k], 2) << k;
    // `src[5]` is the picture's maximum. It maps to exactly 1 on export and back to exactly 65535.
    EXPECT_EQ(back[5], 65535);
}

TEST(BitmapConversion, FloatImportStretchesAndCleansValues)
{
    startCore();
    const int W = 4, H = 2;
    const float g = MP_UI_GetHDRGammaValue();
    struct Case
    {
        std::vector<float> values; // W * H * 3, scanline order
        // `minimum`, `maximum` and `exponent` are the stretch the import is expected to use for
        // this picture.
        float minimum, maximum, exponent;
    } cases[] = {
        // Constant picture: range 0.001, every pixel at the constant maps to 0.
        {std::vector<float>(24, 0.5f), 0.5f, 0.501f, 1.0f / g},
        // Range above 1: exponent 1 / (gamma + ln(ln(range) + 1)).
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, 0.0f, 23.0f,
         1.0f / (g + logf(logf(23.0f) + 1.0f))},
        // Negative, infinite and undefined values become 0 before anything else.
        {{-1, NAN, INFINITY, -INFINITY, 0.25f, 0.5f, 0.75f, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f},
         0.0f, 1.0f, 1.0f / g},
    };
    for (const Case& c : cases) {
        Bitmap bitmap(FreeImage_AllocateT(FIT_RGBF, W, H));
        for (int i = 0; i < H; ++i)
            memcpy(FreeImage_GetScanLine(bitmap.get(), i), &c.values[size_t(i) * W * 3], W * 12);
        // The sentinel 7 shows whether any output value was left unwritten.
        std::vector<uint16_t> out(W * H * 3, 7);
        MP_own_FreeImage_fromrgbf(W, H, bitmap.get(), int(FreeImage_GetPitch(bitmap.get())), out.data());
        for (int i = 0; i < H; ++i) {
            const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap.get(), i));
            for (int k = 0; k < W * 3; ++k) {
                const float v = c.values[size_t(i) * W * 3 + k];
                // Only finite values above 0 are kept. NaN, infinities and negatives count as 0.
                const float clean = std::isfinite(v) && v > 0.0f ? v : 0.0f;
                ASSERT_EQ(line[k], clean); // cleaned in the bitmap itself
                // Case two: value 23 gives (23 / 23)^e * 65535 = 65535, and value 0 gives 0. Case
                // one: every 0.5 gives 0.
                const float expected =
                    powf((clean - c.minimum) / (c.maximum - c.minimum), c.exponent) * 65535.0f;
                // Row H - 1 - i again: the 16-bit buffer is top-down. A tolerance of 1 covers
                // float rounding.
                ASSERT_NEAR(out[size_t(H - 1 - i) * W * 3 + k], std::clamp(expected, 0.0f, 65535.0f), 1.0f)
                    << "scanline " << i << " value " << k;
            }
        }
    }
}

TEST(LuminanceWeights, FollowTheColourCastOfAPicture)
{
    startCore();
    const float third = 1.0f / 3.0f;
    // `neutral` marks an equal-channel colour, black included.
    struct Case
    {
        uint16_t r, g, b;
        bool neutral;
    } cases[] = {{0, 0, 0, true}, {65535, 65535, 65535, true}, {30000, 30000, 30000, true}, {40000, 20000, 10000, false},
                   {30000, 26000, 24000, false}};
    for (int multiThreaded : {0, 1})
        for (const Case& c : cases) {
            const std::vector<uint16_t> pic = constantPicture(40, 30, c.r, c.g, c.b);
            // Unequal weights are set first, so the buffer call is seen replacing them.
            MP_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
            MP_UI_SetLuminanceRGBFromBuffer(pic.data(), 40, 30, multiThreaded);
            float r, g, b;
            MP_UI_GetLuminanzConvRGB(&r, &g, &b);
            // The weights are normalised so that they sum to 1 in every case.
            EXPECT_NEAR(r + g + b, 1.0f, 1e-5f);
            if (c.neutral) {
                EXPECT_NEAR(r, third, 1e-3f) << c.r;
                EXPECT_NEAR(g, third, 1e-3f);
                EXPECT_NEAR(b, third, 1e-3f);
            } else if (c.b == 24000) {
                // Shares 0.375, 0.325, 0.3: the 100 power steps spread them apart.
                EXPECT_GT(r, 0.375f);
                EXPECT_LT(b, 0.3f);
                EXPECT_GT(r, g);
                EXPECT_GT(g, b);
            } else {
                // Blue's share 1/7 is already below 0.2: the mean colour's shares stand.
                EXPECT_NEAR(r, 4.0f / 7.0f, 1e-5f);
                EXPECT_NEAR(g, 2.0f / 7.0f, 1e-5f);
                EXPECT_NEAR(b, 1.0f / 7.0f, 1e-5f);
            }
        }
    // A null buffer leaves red at a third, though the last case above had set it above 0.375.
    MP_UI_SetLuminanceRGBFromBuffer(nullptr, 10, 10, 1);
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, third, 1e-6f);
}

TEST(LuminanceWeights, AreTheSameForEveryThreadCount)
{
    startCore();
    // Odd sizes keep the rows from splitting evenly among three threads.
    const int W = 301, H = 203;
    const std::vector<uint16_t> pic = noisyPicture(W, H, 777);
    float one[3], all[3], three[3];
    withThreads(1, [&] {
        MP_UI_SetLuminanceRGBFromBuffer(pic.data(), W, H, 1);
        MP_UI_GetLuminanzConvRGB(&one[0], &one[1], &one[2]);
    });
    withThreads(allCores(), [&] {
        MP_UI_SetLuminanceRGBFromBuffer(pic.data(), W, H, 1);
        MP_UI_GetLuminanzConvRGB(&all[0], &all[1], &all[2]);
    });
    withThreads(3, [&] {
        MP_UI_SetLuminanceRGBFromBuffer(pic.data(), W, H, 1);
        MP_UI_GetLuminanzConvRGB(&three[0], &three[1], &three[2]);
    });
    for (int c = 0; c < 3; ++c) {
        // Exact equality: the thread count must not change even the float rounding.
        EXPECT_EQ(one[c], all[c]);
        EXPECT_EQ(one[c], three[c]);
    }
    MP_UI_SetLuminanzConv(0);
}

TEST(DisplayConversion, OutputIsTheSameForEveryThreadCount)
{
    startCore();
    const int W = 333, H = 77;
    const std::vector<uint16_t> src = noisyPicture(W, H);
    std::vector<uint16_t> grey(W * H);
    // The grey overlay is the picture's green channel.
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = src[i * 3 + 1];
    std::vector<uint32_t> a1(W * H), aN(W * H), o1(W * H), oN(W * H);
    std::vector<uint16_t> f1(W * H * 3), fN(W * H * 3);
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGBF, W, H));
    // One run covers the packed display form, a tinted overlay with alpha over a cut rectangle,
    // and a float export followed by an import. The float bitmap is shared and overwritten by each
    // run.
    auto run = [&](std::vector<uint32_t>& argb, std::vector<uint32_t>& overlay, std::vector<uint16_t>& fromFloat) {
        MP_UI_ConvertRGB48toARGB8888(W, H, src.data(), argb.data());
        MP_MT_ConvertGrey16toARGB8888(W, H, 3, 2, W - 4, H - 1, 0.7f, W, H, grey.data(), overlay.data(), 1, 200, 256,
                                      100);
        MP_own_FreeImage_torgbf(W, H, bitmap.get(), src.data());
        MP_own_FreeImage_fromrgbf(W, H, bitmap.get(), int(FreeImage_GetPitch(bitmap.get())), fromFloat.data());
    };
    withThreads(1, [&] { run(a1, o1, f1); });
    withThreads(allCores(), [&] { run(aN, oN, fN); });
    EXPECT_EQ(a1, aN);
    EXPECT_EQ(o1, oN);
    EXPECT_EQ(f1, fN);
}

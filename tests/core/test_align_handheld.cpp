// Hand-held frames: a frame that is only moved is not turned by the rotation search,
// and a bitmap can take another bitmap's level shares, so that a partly clipped
// exposure and a darker one give bitmaps whose levels mean the same scene parts.

#include "core_fixture.h"
#include "texture_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Pixel (x, y) shows the texture at (x + dx, y + dy), through the exposure's curve:
// `gain` times the scene value, clipped at white.
std::vector<uint16_t> handheldRender(const Texture& t, int w, int h, float dx, float dy, float gain)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = MP_clamp(t.at(float(x) + dx, float(y) + dy) * gain, 0.0f, 1.0f);
            const size_t i = (size_t(y) * w + x) * 3;
            img[i] = img[i + 1] = img[i + 2] = uint16_t(v * 65535.0f);
        }
    return img;
}

std::vector<unsigned char> handheldBitmap(const std::vector<uint16_t>& img, int w, int h)
{
    std::vector<unsigned char> b(size_t(w) * h), scratch(size_t(w) * h);
    MP_convertToMTB(img.data(), b.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, b.data(), scratch.data());
    return b;
}

class AlignHandheld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        startCore();
        MP_UI_SetAlignQualityValues(1);
        MP_UI_CalcZoomTable(1);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
};

} // namespace

TEST_F(AlignHandheld, MovedFrameIsLeftToTheShiftSearch)
{
    const Texture t;
    const int w = 640, h = 480;
    auto master = handheldRender(t, w, h, 0.0f, 0.0f, 1.0f);
    const auto masterBitmap = handheldBitmap(master, w, h);
    struct Move
    {
        int dx, dy;
    };
    for (const Move m : {Move{7, -5}, Move{-9, 3}, Move{4, 8}}) {
        auto frame = handheldRender(t, w, h, float(-m.dx), float(-m.dy), 1.0f);
        const auto taken = frame;
        std::vector<unsigned char> buffer(size_t(w) * h * 8);
        float before = 0, after = 0;
        int l = 0, tp = 0, r = w, b = h;
        const int turned = MP_UI_buildAlignmentRotate(1, buffer.data(), master.data(), frame.data(), w, h, 0, 0, 0, 1,
                                                      &before, &after, &l, &tp, &r, &b,
                                                      const_cast<unsigned char*>(masterBitmap.data()));
        EXPECT_EQ(turned, -5) << m.dx << " " << m.dy;
        EXPECT_EQ(frame, taken) << m.dx << " " << m.dy;
        // The shift search then moves the frame back by whole pixels.
        const int shifted = MP_UI_buildAlignmentScroll(buffer.data(), master.data(), frame.data(), w, h, &before, 0.5f,
                                                       1.0f, &after, &l, &tp, &r, &b,
                                                       const_cast<unsigned char*>(masterBitmap.data()));
        EXPECT_EQ(shifted, 0);
        size_t differing = 0;
        for (int y = 20; y < h - 20; ++y)
            for (int x = 20; x < w - 20; ++x)
                differing += frame[(size_t(y) * w + x) * 3] != master[(size_t(y) * w + x) * 3];
        EXPECT_EQ(differing, 0u) << m.dx << " " << m.dy;
    }
}

TEST_F(AlignHandheld, MatchedBitmapTakesTheOtherBitmapsLevelShares)
{
    const Texture t;
    const int w = 512, h = 384;
    // The bright frame clips a good part of the scene; the dark one clips nothing.
    const auto bright = handheldRender(t, w, h, 0.0f, 0.0f, 2.5f);
    const auto dark = handheldRender(t, w, h, 0.0f, 0.0f, 0.6f);
    std::vector<unsigned char> brightBitmap(size_t(w) * h), darkPlain(size_t(w) * h), darkMatched(size_t(w) * h);
    MP_convertToMTB(bright.data(), brightBitmap.data(), w, h, nullptr, nullptr, nullptr);
    MP_convertToMTB(dark.data(), darkPlain.data(), w, h, nullptr, nullptr, nullptr);
    MP_convertToMTBMatched(dark.data(), darkMatched.data(), w, h, brightBitmap.data());

    // Level shares counted over every pixel, and the share of equal levels.
    auto shares = [&](const std::vector<unsigned char>& b) {
        std::vector<double> s(4, 0.0);
        for (unsigned char v : b)
            s[v] += 1.0 / double(b.size());
        return s;
    };
    auto equal = [&](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += a[i] == b[i];
        return double(n) / double(a.size());
    };
    const auto sb = shares(brightBitmap), sm = shares(darkMatched);
    for (int level = 0; level < 4; ++level)
        EXPECT_NEAR(sm[size_t(level)], sb[size_t(level)], 0.02) << level;
    // Same scene, same place: the matched bitmap agrees with the bright one almost
    // everywhere, the percentile bitmap far less.
    EXPECT_GT(equal(brightBitmap, darkMatched), 0.97);
    EXPECT_LT(equal(brightBitmap, darkPlain), equal(brightBitmap, darkMatched) - 0.1);
}

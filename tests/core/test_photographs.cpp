// The conversions, statistics and zoom on real photographs: 16-bit TIFF brackets made
// from the OpenEXR sample "Desk" (Copyright (c) 2004, Industrial Light & Magic,
// BSD-3-Clause) and the "OldHouse" JPEG brackets (see the PROVENANCE.md of each folder).

#include "core_fixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct BitmapDeleter
{
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

Bitmap load(const std::string& relative)
{
    const std::string path = std::string(LUMENTIS_TESTDATA) + "/" + relative;
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    return Bitmap(format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, path.c_str(), 0));
}

// Converts a loaded bitmap to RGB48 through the conversion its type calls for.
std::vector<uint16_t> toRGB48(FIBITMAP* bitmap)
{
    const int w = int(FreeImage_GetWidth(bitmap));
    const int h = int(FreeImage_GetHeight(bitmap));
    std::vector<uint16_t> rgb48(size_t(w) * h * 3);
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16)
        MP_own_FreeImage_fromrgb16(w, h, bitmap, int(FreeImage_GetPitch(bitmap)), rgb48.data());
    else
        MP_own_FreeImage_frombitmap(w, h, bitmap, int(FreeImage_GetPitch(bitmap)), rgb48.data());
    return rgb48;
}

} // namespace

TEST(Photographs, SixteenBitBracketsRoundTripAndBrightenWithExposure)
{
    startCore();
    MP_UI_SetLuminanzConvRGB(0.2126f, 0.7152f, 0.0722f);
    float previous = -1.0f;
    for (const char* frame : {"frame_00_ev-6.0.tif", "frame_02_ev-2.0.tif", "frame_04_ev+2.0.tif",
                              "frame_06_ev+6.0.tif"}) {
        Bitmap bitmap = load(std::string("synth-desk-tiff16-7/") + frame);
        // CI always has the test pictures: a missing one is a failure, not a skip.
        ASSERT_TRUE(bitmap) << "test picture not found: " << frame;
        ASSERT_EQ(FreeImage_GetImageType(bitmap.get()), FIT_RGB16);
        const int w = int(FreeImage_GetWidth(bitmap.get()));
        const int h = int(FreeImage_GetHeight(bitmap.get()));
        const std::vector<uint16_t> rgb48 = toRGB48(bitmap.get());
        // The top image row is the bitmap's last scanline.
        EXPECT_EQ(memcmp(rgb48.data(), FreeImage_GetScanLine(bitmap.get(), h - 1), size_t(w) * 6), 0);
        Bitmap back(FreeImage_AllocateT(FIT_RGB16, w, h));
        MP_own_FreeImage_torgb16(w, h, back.get(), rgb48.data());
        for (int i = 0; i < h; ++i)
            ASSERT_EQ(memcmp(FreeImage_GetScanLine(back.get(), i), FreeImage_GetScanLine(bitmap.get(), i), w * 6), 0);

        const float sampled = MP_UI_GetAverageLuminance(rgb48.data(), w, h);
        const float full = MP_UI_GetAverageLuminanceFull(rgb48.data(), w, h);
        EXPECT_NEAR(sampled, full, 0.02f) << frame;
        EXPECT_GT(full, previous) << frame;
        previous = full;
        float lo, hi;
        MP_UI_GetMinMaxLuminance(rgb48.data(), &lo, &hi, w, h);
        EXPECT_LE(lo, full);
        EXPECT_GE(hi, full);
    }
}

TEST(Photographs, JpegPreviewIsTheSameOnEveryThreadCount)
{
    startCore();
    Bitmap bitmap = load("merianos-oldhouse/OldHouse2.jpg");
    ASSERT_TRUE(bitmap) << "test picture not found: merianos-oldhouse/OldHouse2.jpg";
    const int w = int(FreeImage_GetWidth(bitmap.get()));
    const int h = int(FreeImage_GetHeight(bitmap.get()));
    const std::vector<uint16_t> rgb48 = toRGB48(bitmap.get());
    Bitmap back(FreeImage_Allocate(w, h, 24));
    MP_own_FreeImage_tobitmap(w, h, back.get(), rgb48.data());
    for (int i = 0; i < h; ++i)
        ASSERT_EQ(memcmp(FreeImage_GetScanLine(back.get(), i), FreeImage_GetScanLine(bitmap.get(), i), size_t(w) * 3),
                  0);

    float pw, ph;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, w, h, 0.2f); // 1080 x 720 into 0.2 MP
    ASSERT_LT(pw * ph, 200000.0f);
    std::vector<uint16_t> one(size_t(pw) * size_t(ph) * 3), all(one.size()), single(one.size());
    withThreads(1, [&] { MP_MT_zoomPreviewPicture(rgb48.data(), one.data(), 0, 0, 0, 0, pw, ph, pw, w, h, 0, 0, w, h); });
    withThreads(allCores(),
                [&] { MP_MT_zoomPreviewPicture(rgb48.data(), all.data(), 0, 0, 0, 0, pw, ph, pw, w, h, 0, 0, w, h); });
    MP_UI_zoomPreviewPicture(rgb48.data(), single.data(), 0, 0, 0, 0, pw, ph, pw, w, h, 0, 0, w, h);
    EXPECT_EQ(one, all);
    EXPECT_EQ(one, single);
    // The preview keeps the picture's brightness.
    EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(one.data(), pw, ph), MP_UI_GetAverageLuminanceFull(rgb48.data(), w, h),
                0.01f);

    std::vector<uint32_t> histogram(256 * 100);
    EXPECT_EQ(MP_UI_calcHistogram(rgb48.data(), histogram.data(), 256, w, h, 256, 100, 1, 1, 1, 1, 0, 0), 0);
    int shaded = 0;
    for (uint32_t p : histogram)
        shaded += p != 0xFF202020u && p != 0xFF606060u;
    EXPECT_GT(shaded, 256 * 10); // a real picture fills a visible area
}

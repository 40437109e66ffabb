// Real pictures: the synthetic 16-bit desk brackets (made from the OpenEXR project's
// "Desk" sample, BSD-3-Clause, Copyright (c) 2004, Industrial Light & Magic) and the
// "OldHouse" JPEG brackets (see the PROVENANCE.md of each test-data folder).

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/rawdevelopmentoptions.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

FIBITMAP* loadFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
}

class ExposurePhotographs : public ::testing::Test
{
protected:
    HDRRAWDevelopmentOptions options;
    void SetUp() override
    {
        options.disableAllGroupboxStates();
        g_pRAWDevelopment = &options;
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetPreviewSize(0.1f);
    }
    void TearDown() override { g_pRAWDevelopment = nullptr; }
};

TEST_F(ExposurePhotographs, DeskBracketsKeepTheirMetadataAndBrightnessOrder)
{
    const char* frames[] = {"frame_00_ev-6.0.tif", "frame_01_ev-4.0.tif", "frame_02_ev-2.0.tif",
                            "frame_03_ev+0.0.tif", "frame_04_ev+2.0.tif", "frame_05_ev+4.0.tif",
                            "frame_06_ev+6.0.tif"};
    float lastLuminance = -1.0f;
    for (int i = 0; i < 7; ++i) {
        const QString path = QString(LUMENTIS_TESTDATA) + "/synth-desk-tiff16-7/" + frames[i];
        FIBITMAP* b = loadFile(path);
        ASSERT_TRUE(b) << frames[i];
        ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
        CExposure e;
        ASSERT_TRUE(e.Load(path, b));
        ASSERT_TRUE(e.Prepare(b, -1.0f));
        EXPECT_EQ(e.m_iWidth, 612);
        EXPECT_EQ(e.m_iHeight, 842);
        EXPECT_GT(e.m_fAvgLuminance, lastLuminance) << frames[i];
        lastLuminance = e.m_fAvgLuminance;

        e.GetExif();
        EXPECT_EQ(e.m_strCameraMaker, QString("Synthetic"));
        EXPECT_EQ(e.m_iISOSpeedRatings, 100);
        // One frame a second.
        EXPECT_EQ(e.m_strDateTimeOriginal, QString("2024:01:01 12:00:0%1").arg(i));
        EXPECT_EQ(CExposure::ExifDateToSeconds(e.m_strDateTimeOriginal),
                  CExposure::ExifDateToSeconds("2024:01:01 12:00:00") + i);
        // The image library reads the rational EXIF values of these TIFF files wrongly
        // (1/3840 s comes back as 15720706/4095), so their exposure times are not checked.
        EXPECT_TRUE(e.m_mapExifText.value(FIMD_EXIF_EXIF).contains(">ExposureTime<"));
    }
}

TEST_F(ExposurePhotographs, JpegBracketTurnsAndComesBack)
{
    const QString path = QString(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg";
    FIBITMAP* b = loadFile(path);
    ASSERT_TRUE(b);
    CExposure e;
    ASSERT_TRUE(e.Load(path, b));
    ASSERT_TRUE(e.Prepare(b, -1.0f));
    EXPECT_EQ(e.m_iWidth, 1080);
    EXPECT_EQ(e.m_iHeight, 720);
    // Every channel is a byte moved into the high half.
    for (int i = 0; i < 1080 * 720 * 3; i += 997)
        ASSERT_EQ(e.m_pBuffer[i] & 0xFF, 0);
    const std::vector<unsigned short> before(e.m_pBuffer, e.m_pBuffer + 1080 * 720 * 3);
    e.RotateRight();
    e.Mirror();
    e.RotateRight();
    e.Mirror(); // right, mirror, right, mirror: the identity
    EXPECT_EQ(std::vector<unsigned short>(e.m_pBuffer, e.m_pBuffer + 1080 * 720 * 3), before);
}

// Salt-and-pepper pixels laid into the house photograph leave with the
// import's median step ("Hotpixel"); without it they stay.
TEST_F(ExposurePhotographs, MedianStepOfTheImportRemovesSaltAndPepperPixels)
{
    const QString path = QString(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg";
    MP_UI_SetPreviewSize(1.0f);
    const int onLoad = MP_UI_GetRawDevOnLoadMode();
    MP_UI_SetRawDevOnLoadMode(1);
    options.setChecked(HDRRAWDevelopmentOptions::m_pDenoiseGroupBox, true);
    options.setChecked(HDRRAWDevelopmentOptions::m_pDenoiseQualityButton1, true); // no HD denoise
    options.setChecked(HDRRAWDevelopmentOptions::m_pDenoiseQualityButton2, false);
    options.setChecked(HDRRAWDevelopmentOptions::m_pDenoiseQualityButton3, false);
    struct Noise
    {
        int x, y; // from the top-left
        bool white;
    };
    std::vector<Noise> noise;
    for (int y = 5; y < 715; y += 19)
        for (int x = 5; x < 1075; x += 23)
            noise.push_back({x, y, (x / 23 + y / 19) % 2 == 0});
    for (bool median : {true, false}) {
        options.setChecked(HDRRAWDevelopmentOptions::m_pDenoiseHotPixelCheckBox, median);
        FIBITMAP* b = loadFile(path);
        ASSERT_TRUE(b);
        const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
        for (const Noise& n : noise) {
            RGBQUAD c{};
            c.rgbRed = c.rgbGreen = c.rgbBlue = n.white ? 255 : 0;
            FreeImage_SetPixelColor(b, unsigned(n.x), unsigned(h - 1 - n.y), &c);
        }
        CExposure e;
        ASSERT_TRUE(e.Load(path, b));
        ASSERT_TRUE(e.Prepare(b, -1.0f));
        ASSERT_EQ(e.m_iWidth, w);
        // A noise pixel is isolated when it lies well outside the range of its
        // eight neighbours in the result.
        int isolated = 0;
        for (const Noise& n : noise)
            for (int c = 0; c < 3; ++c) {
                int lo = 65535, hi = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx != 0 || dy != 0) {
                            const int v = e.m_pBuffer[(size_t(n.y + dy) * size_t(w) + size_t(n.x + dx)) * 3 + size_t(c)];
                            lo = std::min(lo, v);
                            hi = std::max(hi, v);
                        }
                const int v = e.m_pBuffer[(size_t(n.y) * size_t(w) + size_t(n.x)) * 3 + size_t(c)];
                isolated += v > hi + 4096 || v < lo - 4096;
            }
        if (median)
            EXPECT_EQ(isolated, 0);
        else
            EXPECT_GT(isolated, int(noise.size())); // most of them, in most channels
    }
    MP_UI_SetRawDevOnLoadMode(onLoad);
}

} // namespace

// Real pictures: the synthetic 16-bit desk brackets (made from the OpenEXR project's
// "Desk" sample, BSD-3-Clause, Copyright (c) 2004, Industrial Light & Magic) and the
// "OldHouse" JPEG brackets (see the PROVENANCE.md of each test-data folder).

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/rawdevelopmentoptions.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>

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

} // namespace

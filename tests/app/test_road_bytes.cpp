// The whole road in the window on the test photographs, pinned to its bytes: load with
// the stored development options (alignment, de-ghosting), merge at full size, process
// with a tone-mapping chain and save as 16-bit TIFF. The pixels of the saved file are
// hashed and compared with the hash this road gave when it was pinned, so any change
// that moves a single output value anywhere along the road shows here. The float file
// types on the same road hold the series fused into float afresh through the
// controller's services, read back with the image library; without the services the
// 16-bit picture converted.

#include "app/enginelisteners.h"
#include "app/hdrmainwindow.h"
#include "chain_support.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/options.h"
#include "panels/hdroperatordockwidget.h"
#include "views/hdrimagepreview.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

QStringList Files(const char* folder, std::initializer_list<const char*> names)
{
    QStringList files;
    for (const char* n : names)
        files << QStringLiteral(LUMENTIS_TESTDATA "/%1/%2").arg(QLatin1String(folder), QLatin1String(n));
    return files;
}

// FNV-1a over the RGB16 pixels of a saved TIFF, row by row from the top; 0 when the
// file is no 16-bit RGB picture.
uint64_t PixelHash(const QString& path, QSize* size)
{
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, path.toUtf8().constData(), 0);
    if (!bitmap)
        return 0;
    uint64_t hash = 0;
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
        const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
        *size = QSize(int(w), int(h));
        hash = 1469598103934665603ull;
        for (unsigned y = 0; y < h; ++y) {
            const BYTE* row = FreeImage_GetScanLine(bitmap, int(h - 1 - y));
            for (unsigned i = 0; i < w * 6; ++i) {
                hash ^= row[i];
                hash *= 1099511628211ull;
            }
        }
    }
    FreeImage_Unload(bitmap);
    return hash;
}

struct FloatSaveBitmapDeleter
{
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using FloatSaveBitmap = std::unique_ptr<FIBITMAP, FloatSaveBitmapDeleter>;

// The RGB values of a float bitmap (RGBF or RGBAF) from the top row down.
std::vector<float> FloatSaveValues(FIBITMAP* b)
{
    std::vector<float> v;
    if (!b)
        return v;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(b);
    if (type != FIT_RGBF && type != FIT_RGBAF)
        return v;
    const unsigned step = type == FIT_RGBF ? 3 : 4;
    const unsigned w = FreeImage_GetWidth(b), h = FreeImage_GetHeight(b);
    for (unsigned y = 0; y < h; ++y) {
        const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, int(h - 1 - y)));
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c)
                v.push_back(row[x * step + c]);
    }
    return v;
}

std::vector<float> FloatSaveReadBack(const QString& path)
{
    const QByteArray name = path.toUtf8();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    FloatSaveBitmap b(FreeImage_Load(format, name.constData(), 0));
    return FloatSaveValues(b.get());
}

class RoadBytes : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        // The options as a new user has them, and the loading hand-over the
        // application installs at start-up. The window's preferences push their
        // defaults (gamma, quality, kernel, sample rate, exposure curve) into the core.
        rawOptions.SetDefaultValues();
        g_pRAWDevelopment = &rawOptions;
        CSeriesListener::SetPrepareLoadedExposures(true);
        MP_UI_SetAskForSaveProjectMode(0);
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bAutoRecalculation = true;
        HDRMainWindow::SetMessageBoxRunner([](QMessageBox&) { return int(QMessageBox::Yes); });
        window = std::make_unique<HDRMainWindow>(QString());
        // The road runs with the discrete fusion (the operator panel starts with the
        // integral one). The first series runs without the weighted black-and-white
        // point; every further series is a new project, which checks it again.
        g_pHDROperatorDockWidget->m_pHDRMode1Button->click();
        g_pHDROperatorDockWidget->m_pBWCheckBox->setChecked(false);
    }
    void TearDown() override
    {
        window.reset();
        HDRMainWindow::SetMessageBoxRunner({});
        CSeriesListener::SetPrepareLoadedExposures(false);
        CPostProcessing::DeleteBuffer();
        COptions::getInstance()->m_bPreviewMode = true;
        g_pRAWDevelopment = nullptr;
        MP_UI_SetAskForSaveProjectMode(1);
    }
    HDRRAWDevelopmentOptions rawOptions;
    std::unique_ptr<HDRMainWindow> window;
};

} // namespace

TEST_F(RoadBytes, SavedFullSizeResultKeepsItsBytes)
{
    struct Case
    {
        const char* name;
        QStringList files;
        bool align, deghost;
        QSize size;
        uint64_t hash;
    };
    const Case cases[] = {
        {"house, aligned and de-ghosted",
         Files("merianos-oldhouse", {"OldHouse1.jpg", "OldHouse2.jpg", "OldHouse3.jpg"}), true, true, QSize(1080, 720),
         0x1f66f05b73382cdeull},
        {"desk, 16-bit TIFF, as shot",
         Files("synth-desk-tiff16-7", {"frame_00_ev-6.0.tif", "frame_01_ev-4.0.tif", "frame_02_ev-2.0.tif",
                                       "frame_03_ev+0.0.tif", "frame_04_ev+2.0.tif", "frame_05_ev+4.0.tif",
                                       "frame_06_ev+6.0.tif"}),
         false, false, QSize(612, 842), 0xefabd05e3267e096ull},
        {"bridge, hand-held, aligned and de-ghosted",
         Files("synth-goldengate-handheld5-s29", {"frame_00_ev-4.0.jpg", "frame_01_ev-2.0.jpg", "frame_02_ev+0.0.jpg",
                                                  "frame_03_ev+2.0.jpg", "frame_04_ev+4.0.jpg"}),
         true, true, QSize(1204, 810), 0x2a20419fbeed4fcfull},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox, c.align);
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pDeGhostGroupBox, c.deghost);
        window->loadExposureLatitude(c.files, true);
        ASSERT_NE(window->ExposureSeries(), nullptr) << c.name;
        EXPECT_EQ(g_pHDROperatorDockWidget->m_pBWCheckBox->isChecked(), &c != &cases[0]) << c.name;
        std::unique_ptr<CPostProcessing> chain = HouseChain();
        window->SetCurrentPostProcessing(chain.get());
        window->postProcessingAct->setEnabled(true);
        window->postProcessing();
        window->ImagePreview()->PreviewModeButton()->setChecked(false);
        const QString path = dir.path() + "/road.tiff";
        window->saveResultImage(path);
        QSize size;
        const uint64_t hash = PixelHash(path, &size);
        EXPECT_EQ(size, c.size) << c.name;
        EXPECT_EQ(hash, c.hash) << c.name << ": " << QString::number(hash, 16).toStdString();
        window->ImagePreview()->PreviewModeButton()->setChecked(true);
        window->SetCurrentPostProcessing(nullptr);
        QFile::remove(path);
    }
}

TEST_F(RoadBytes, FloatTypesHoldTheSeriesFusedIntoFloat)
{
    rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox, false);
    rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pDeGhostGroupBox, false);
    QStringList files;
    for (const char* n : {"frame_00_ev-6.0.tif", "frame_01_ev-4.0.tif", "frame_02_ev-2.0.tif", "frame_03_ev+0.0.tif",
                          "frame_04_ev+2.0.tif", "frame_05_ev+4.0.tif", "frame_06_ev+6.0.tif"})
        files << QStringLiteral(LUMENTIS_TESTDATA "/synth-desk-tiff16-7/%1").arg(QLatin1String(n));
    window->loadExposureLatitude(files, true);
    CExposureSeries* series = window->ExposureSeries();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->m_vecExposures.size(), 7);
    series->m_MergeSettings.fusionMethod = 3; // the spline integral
    ASSERT_TRUE(series->HDR(true));
    int w = 0, h = 0;
    const uint16_t* picture = window->GetActualHDRBuffer(&w, &h);
    ASSERT_NE(picture, nullptr);

    FloatSaveBitmap fused(FreeImage_AllocateT(FIT_RGBF, w, h));
    ASSERT_TRUE(series->FuseIntoFloatBitmap(fused.get()));
    const std::vector<float> expected = FloatSaveValues(fused.get());
    FloatSaveBitmap converted(FreeImage_AllocateT(FIT_RGBF, w, h));
    MP_own_FreeImage_torgbf(w, h, converted.get(), picture);
    const std::vector<float> plain = FloatSaveValues(converted.get());

    struct Case
    {
        const char* ending;
        const char* written;
        double relative; // of the pixel's largest channel
        double absolute;
    };
    // PFM and float TIFF keep the floats, EXR halves them, Radiance shares an 8-bit exponent.
    const Case cases[] = {{"pfm", "pfm", 0.0, 0.0},
                          {"tif32", "tif", 0.0, 0.0},
                          {"exr", "exr", 1.0 / 1024.0, 1e-7},
                          {"hdr", "hdr", 1.0 / 128.0, 1e-6}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("fused.%1").arg(QLatin1String(c.ending)));
        ASSERT_TRUE(window->SaveImageFile(path, picture, 90, true, w, h, QString(), nullptr)) << c.ending;
        const std::vector<float> back =
            FloatSaveReadBack(dir.filePath(QStringLiteral("fused.%1").arg(QLatin1String(c.written))));
        ASSERT_EQ(back.size(), expected.size()) << c.ending;
        double fromPlain = 0.0;
        for (size_t i = 0; i < back.size(); ++i) {
            const size_t p = i - i % 3;
            const double largest = std::max({expected[p], expected[p + 1], expected[p + 2]});
            ASSERT_NEAR(back[i], expected[i], largest * c.relative + c.absolute) << c.ending << " value " << i;
            fromPlain += std::fabs(double(back[i]) - double(plain[i]));
        }
        EXPECT_GT(fromPlain / double(back.size()), 1e-3) << c.ending << ": the 16-bit picture converted";
    }

    // Without the controller's services the picture is converted and still written.
    window->SetSaveResultServices(nullptr);
    const QString path = dir.filePath(QStringLiteral("converted.pfm"));
    ASSERT_TRUE(window->SaveImageFile(path, picture, 90, true, w, h, QString(), nullptr));
    EXPECT_EQ(FloatSaveReadBack(path), plain);
}

// The whole road in the window on the test photographs, pinned to its bytes: load with
// the stored development options (alignment, de-ghosting), merge at full size, process
// with a tone-mapping chain and save as 16-bit TIFF. The pixels of the saved file are
// hashed and compared with the hash this road gave when it was pinned, so any change
// that moves a single output value anywhere along the road shows here.

#include "app/enginelisteners.h"
#include "app/hdrmainwindow.h"
#include "chain_support.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/options.h"
#include "views/hdrimagepreview.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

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

class RoadBytes : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        // The options as a new user has them, and the loading hand-over the
        // application installs at start-up.
        rawOptions.SetDefaultValues();
        g_pRAWDevelopment = &rawOptions;
        CSeriesListener::SetPrepareLoadedExposures(true);
        MP_UI_SetAskForSaveProjectMode(0);
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bAutoRecalculation = true;
        HDRMainWindow::SetMessageBoxRunner([](QMessageBox&) { return int(QMessageBox::Yes); });
        window = std::make_unique<HDRMainWindow>(QString());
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
         0xd44446046b2a796bull},
        {"desk, 16-bit TIFF, as shot",
         Files("synth-desk-tiff16-7", {"frame_00_ev-6.0.tif", "frame_01_ev-4.0.tif", "frame_02_ev-2.0.tif",
                                       "frame_03_ev+0.0.tif", "frame_04_ev+2.0.tif", "frame_05_ev+4.0.tif",
                                       "frame_06_ev+6.0.tif"}),
         false, false, QSize(612, 842), 0x6b1515cdaa3194a9ull},
        {"bridge, hand-held, aligned and de-ghosted",
         Files("synth-goldengate-handheld5-s29", {"frame_00_ev-4.0.jpg", "frame_01_ev-2.0.jpg", "frame_02_ev+0.0.jpg",
                                                  "frame_03_ev+2.0.jpg", "frame_04_ev+4.0.jpg"}),
         true, true, QSize(1202, 804), 0xd0d2dfdab10fbeccull},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox, c.align);
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pDeGhostGroupBox, c.deghost);
        window->loadExposureLatitude(c.files, true);
        ASSERT_NE(window->ExposureSeries(), nullptr) << c.name;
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

// What the main window shows: the series image, an exposure's colour image and weight
// map, the histograms of the dock, the large preview and the tool-bar icon, and the
// information docks (EXIF, histogram, help text, start screen) as the window wires them.

#include "app/hdrcontrollerpanels.h"
#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "window_test_support.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/hdrcollapsible.h"
#include "gui/options.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrexifdockwidget.h"
#include "windows/hdrhistogramdockwidget.h"
#include "windows/hdrinfodockwidget.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>

#include <memory>

namespace {

// A JPEG of w x h: a gradient scaled by `brightness`, warm towards the bottom.
QString DisplayWriteJpeg(const QString& folder, const QString& name, int w, int h, float brightness)
{
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < w; ++x) {
            // The gradient runs from 0 at x=0,y=0 to nearly 255*brightness at the far corner: for
            // 480x360 the divisor is 2*480+360=1320, and at (479,359) the ratio is 1317/1320,
            // giving about 254 at brightness 1.0, about 102 at 0.4 and about 559 at 2.2.
            const float v = float(2 * x + y) / float(2 * w + h) * 255.0f * brightness;
            // Clamping keeps the 2.2 frame from wrapping round a byte; values above 255 saturate,
            // so most of the bright frame is flat red and distinct from the other two.
            const BYTE b = BYTE(v > 255.0f ? 255 : int(v));
            // FI_RGBA_* give each channel's byte offset in FreeImage's pixel layout, so red
            // carries the gradient, green half of it and blue its inverse, and dark pixels come
            // out blue while bright ones come out red.
            row[x * 3 + FI_RGBA_RED] = b;
            row[x * 3 + FI_RGBA_GREEN] = BYTE(b / 2);
            row[x * 3 + FI_RGBA_BLUE] = BYTE(255 - b);
        }
    }
    const QString path = folder + "/" + name;
    // JPEG is lossy, so the stored pixels differ from the computed ones; the tests never check
    // these numbers and compare only against images the series renders from the loaded files.
    FreeImage_Save(FIF_JPEG, bitmap, path.toLocal8Bit().constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(bitmap);
    return path;
}

// The controller's panels as far as the timeline is concerned.
struct DisplayTimelinePanels : IHDRControllerPanels
{
    // Counts ClearTimelineSelection calls so a test can see exactly when the window asks its
    // panels to drop the timeline selection.
    int cleared = 0;
    void ClearTimelineSelection() override { ++cleared; }
};

class WindowDisplay : public CWindowTestSettings
{
protected:
    void SetUp() override
    {
        CWindowTestSettings::SetUp();
        // Any message box the window raises is answered with 0 at once instead of blocking the
        // test; it is installed before the window is built so it also covers construction.
        HDRMainWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
        window = std::make_unique<HDRMainWindow>(QString());
    }
    void TearDown() override
    {
        // Teardown reverses SetUp: the window goes first while the stub runner is still installed,
        // then the runner is reset and the post-processing buffer freed so the next test starts
        // without it.
        window.reset();
        HDRMainWindow::SetMessageBoxRunner({});
        CPostProcessing::DeleteBuffer();
        CWindowTestSettings::TearDown();
    }
    // Writes three 480x360 JPEGs into the temporary folder with brightness 0.4, 1.0 and 2.2 and
    // loads them in that order, so index 0 is the dark frame and index 2 the bright one; it
    // returns whatever series the window then holds, which the tests assert is not null before
    // using it.
    CExposureSeries* LoadThree()
    {
        window->loadExposureLatitude({DisplayWriteJpeg(dir.path(), "dark.jpg", 480, 360, 0.4f),
                                      DisplayWriteJpeg(dir.path(), "mid.jpg", 480, 360, 1.0f),
                                      DisplayWriteJpeg(dir.path(), "bright.jpg", 480, 360, 2.2f)},
                                     true);
        return window->ExposureSeries();
    }
    // Reads the large preview's label, so it returns whatever that preview currently shows: the
    // series image, an exposure view or the large histogram.
    QImage Shown() const { return window->ImagePreview()->PreviewLabel()->pixmap().toImage(); }
    QImage DockHistogram() const { return window->HistogramDock()->PictureLabel()->pixmap().toImage(); }

    // Declared before the window, so the JPEGs outlive the window on destruction as well; the
    // folder and its files are removed with the fixture.
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
};

} // namespace

TEST_F(WindowDisplay, WeightMapAndColourImageToggleBackToTheSeriesImage)
{
    CExposureSeries* series = LoadThree();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->m_vecExposures.size(), 3);
    CExposure* dark = series->m_vecExposures[0];
    const QImage merged = series->CreatePixmap(-1, -1).toImage();
    const QImage weights = dark->CreatePixmapFromWeightmap(-1, -1).toImage();
    const QImage colour = dark->CreatePixmap(-1, -1).toImage();
    // The three references must differ, otherwise the toggle steps below could not tell which one
    // is shown.
    ASSERT_NE(merged, weights);
    ASSERT_NE(merged, colour);
    EXPECT_EQ(Shown(), merged);

    struct Step {
        const char* what;
        bool weightMap; // which entry is clicked
        const QImage* shown;
        CExposure* displayed;
    };
    // Clicking the entry already shown toggles back to the series image, while clicking the other
    // entry switches straight to it: weights, merged, weights, colour, merged.
    const Step steps[] = {
        {"weight map", true, &weights, dark},
        {"weight map again", true, &merged, nullptr},
        {"weight map once more", true, &weights, dark},
        {"colour after the weight map", false, &colour, dark},
        {"colour again", false, &merged, nullptr},
    };
    for (const Step& s : steps) {
        if (s.weightMap)
            window->displayExposureWeightmap(dark);
        else
            window->displayExposureColour(dark);
        EXPECT_EQ(Shown(), *s.shown) << s.what;
        EXPECT_EQ(window->DisplayedExposure(), s.displayed) << s.what;
        // The colour flag is only meaningful while an exposure is displayed, so it is not checked
        // when the series image is back.
        if (s.displayed) {
            EXPECT_EQ(window->IsDisplayedExposureColour(), !s.weightMap) << s.what;
        }
        // The EXIF dock names the file it shows: the exposure, or the master again.
        const CExposure* named = s.displayed ? s.displayed : series->m_pMaster;
        EXPECT_TRUE(window->ExifDock()->windowTitle().endsWith(named->m_strFileName)) << s.what;
    }
    // A merge that keeps the displayed exposure shows it again; one that does not
    // returns to the series image.
    window->displayExposureWeightmap(dark);
    // With a first argument of true the displayed exposure survives the update and its weight map
    // reappears; with false the display falls back to the series image and no exposure stays
    // displayed.
    window->updateExposureDisplay(true, true, true);
    EXPECT_EQ(Shown(), weights);
    window->updateExposureDisplay(false, true, true);
    EXPECT_EQ(Shown(), merged);
    EXPECT_EQ(window->DisplayedExposure(), nullptr);
}

TEST_F(WindowDisplay, HistogramSwitchRedrawsTheDockAndTheLargeHistogram)
{
    // The large histogram is one of the merged picture's views.
    WindowTestShowHDRFirst();
    CExposureSeries* series = LoadThree();
    ASSERT_NE(series, nullptr);
    HDRHistogramDockWidget* dock = window->HistogramDock();
    const QSize label = dock->PictureSize();
    // After the load the dock shows the series histogram with every curve but the
    // cumulative one, and the tool-bar action a small one as its icon.
    EXPECT_EQ(DockHistogram(), series->CreateHistogram(label.width(), label.height(), true, true, true, true, false)
                                   .toImage());
    // Both sides are converted to ARGB32 because the icon's pixmap need not come back in the
    // histogram's format; only the pixel values are compared.
    EXPECT_EQ(window->showHistogramAct->icon().pixmap(32, 28).toImage().convertToFormat(QImage::Format_ARGB32),
              series->CreateHistogram(32, 28, true, true, true, true, false).toImage().convertToFormat(
                  QImage::Format_ARGB32));

    window->showHistogram();
    HDRImagePreview* preview = window->ImagePreview();
    EXPECT_TRUE(preview->IsHistogram());
    const QImage largeBefore = Shown();
    EXPECT_EQ(largeBefore, series->CreateHistogram(-1, -1, true, true, true, true, false).toImage());

    // While the preview shows the large histogram, one switch redraws both the dock and the large
    // view with the same flags.
    dock->Switch(1)->click(); // red off
    const QImage dockAfter = DockHistogram();
    EXPECT_EQ(dockAfter, series->CreateHistogram(label.width(), label.height(), true, false, true, true, false)
                             .toImage());
    EXPECT_TRUE(preview->IsHistogram());
    EXPECT_EQ(Shown(), series->CreateHistogram(-1, -1, true, false, true, true, false).toImage());
    // Confirms the large view really changed rather than matching the new flags by chance.
    EXPECT_NE(Shown(), largeBefore);

    // Without the large histogram a switch redraws only the dock.
    window->showResultImage();
    EXPECT_FALSE(preview->IsHistogram());
    const QImage picture = Shown();
    // The red switch is still off from earlier, so the dock now reflects both changes (second flag
    // false, fifth true) while the shown picture stays untouched.
    dock->Switch(4)->click(); // cumulative on
    EXPECT_EQ(Shown(), picture);
    EXPECT_EQ(DockHistogram(), series->CreateHistogram(label.width(), label.height(), true, false, true, true, true)
                                   .toImage());

    // A clicked picture asks for the large histogram.
    dock->labelClicked();
    EXPECT_TRUE(preview->IsHistogram());
}

TEST_F(WindowDisplay, EmptyWindowDisablesThePictureCommandsAndShowsTheStartScreen)
{
    HDRInfoDockWidget* start = window->StartScreen();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->isHidden());
    EXPECT_TRUE(start->IsTitleScreen());
    EXPECT_FALSE(start->Text().isEmpty());
    // The start text must have had this placeholder token replaced before display.
    EXPECT_FALSE(start->Text().contains(QStringLiteral("CODE_HOMEPAGEURL")));
    // The global info-dock pointer must refer to this window's help dock.
    EXPECT_EQ(g_pInfoDockWidget, window->InfoDock());
    // The docks are looked up by object name, so each must carry exactly one of these names.
    for (const char* name : {"m_pExifDock", "m_pHistogramDock", "m_pInfoDockWidget", "m_pInfoDockWidgetStart"})
        EXPECT_NE(window->findChild<QDockWidget*>(name), nullptr) << name;
    // Before a series the start page fills the window.
    window->resize(1200, 800);
    window->show();
    // Events are processed so the layout is applied before sizes are read; over 1000x500 in a
    // 1200x800 window means the start page takes most of the area.
    QApplication::processEvents();
    EXPECT_TRUE(start->isVisible());
    EXPECT_GT(start->width(), 1000);
    EXPECT_GT(start->height(), 500);

    ASSERT_NE(LoadThree(), nullptr);
    EXPECT_TRUE(start->isHidden());
    EXPECT_TRUE(window->showInfoAct->isEnabled());
    EXPECT_TRUE(window->InfoDock()->IsFixedSize());
    for (QAction* action : {window->postProcessingAct, window->showExifAct, window->showHistogramAct})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();

    // Discarding returns the window to its empty state: picture commands disabled, the paint tool
    // bar hidden, the histogram action back to its theme icon, the start page back, and the help
    // dock hidden and no longer fixed size.
    window->DiscardProject();
    EXPECT_TRUE(window->ImagePreview()->IsCleared());
    for (QAction* action : {window->postProcessingAct, window->showExifAct, window->showHistogramAct,
                            window->showHistogramMenuAct, window->saveResultImageAct, window->editWeightMapsAct})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_FALSE(window->toolBarPaint->isVisibleTo(window.get()));
    EXPECT_EQ(window->showHistogramAct->icon().pixmap(16, 16).toImage(),
              QIcon::fromTheme("histogramm").pixmap(16, 16).toImage());
    EXPECT_FALSE(start->isHidden());
    EXPECT_FALSE(window->showInfoAct->isEnabled());
    EXPECT_FALSE(window->InfoDock()->IsFixedSize());
    EXPECT_TRUE(window->InfoDock()->isHidden());
}

TEST_F(WindowDisplay, DockActionsAndCloseButtonsStayInStep)
{
    ASSERT_NE(LoadThree(), nullptr);
    window->show();
    struct Case {
        const char* name;
        QAction* action;
        QDockWidget* dock;
        // The histogram dock has two actions, and both must check and uncheck together whichever
        // one is used.
        QAction* twin; // the second action of the same dock
    };
    const Case cases[] = {
        {"exif", window->showExifAct, window->ExifDock(), nullptr},
        {"histogram tool bar", window->showHistogramAct, window->HistogramDock(), window->showHistogramMenuAct},
        {"histogram menu", window->showHistogramMenuAct, window->HistogramDock(), window->showHistogramAct},
        {"help", window->showInfoAct, window->InfoDock(), nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.action->isEnabled()) << c.name;
        c.action->trigger();
        EXPECT_TRUE(c.action->isChecked()) << c.name;
        EXPECT_TRUE(c.dock->isVisible()) << c.name;
        if (c.twin) {
            EXPECT_TRUE(c.twin->isChecked()) << c.name;
        }
        // Closing the dock itself, as its close button would, must uncheck every action tied to
        // it.
        c.dock->close();
        EXPECT_FALSE(c.action->isChecked()) << c.name;
        if (c.twin) {
            EXPECT_FALSE(c.twin->isChecked()) << c.name;
        }
        EXPECT_FALSE(c.dock->isVisible()) << c.name;
    }
    // Help texts reach the help dock through the window's services.
    window->UpdateInfoDockText(QStringLiteral("<p>Hilfe</p>"));
    EXPECT_EQ(window->InfoDockHtml(), QStringLiteral("<p>Hilfe</p>"));
    EXPECT_EQ(window->InfoDock()->TextView()->toPlainText(), QStringLiteral("Hilfe"));
    window->SetShowInfoActChecked(true);
    EXPECT_TRUE(window->InfoDock()->isVisible());
}

TEST_F(WindowDisplay, ThirdCountedChangeAfterANewProjectClearsTheTimelineSelection)
{
    DisplayTimelinePanels panels;
    window->SetControllerPanels(&panels);
    ASSERT_NE(LoadThree(), nullptr);
    window->DiscardProject();
    HDRImagePreview* preview = window->ImagePreview();
    const int expected[] = {0, 0, 1, 2};
    // After a new project, the first two enabling calls are ignored and the third and each later
    // one clear the selection: counts after each call are 0, 0, 1, 2.
    for (int n : expected) {
        preview->SetRefreshButtonEnabled(true);
        EXPECT_EQ(panels.cleared, n);
    }
    // A disabling call counts nothing.
    preview->SetRefreshButtonEnabled(false);
    EXPECT_EQ(panels.cleared, 2);
    // The panels object is a local that dies before TearDown destroys the window, so it is
    // detached here; after null is passed the window still reports panels rather than null.
    window->SetControllerPanels(nullptr);
    EXPECT_NE(window->ControllerPanels(), nullptr);
}

TEST_F(WindowDisplay, CreatePixmapLeavesThePixmapAloneWithoutPicture)
{
    // Row-major 16-bit RGB: pixel (0,0) is red, (1,0) green, (0,1) blue and (1,1) white.
    const unsigned short pixels[2 * 2 * 3] = {65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 65535, 65535, 65535};
    QPixmap kept(5, 4);
    kept.fill(Qt::green);
    // The cache key changes whenever the pixmap is replaced or painted, so an unchanged key shows
    // CreatePixmap left it alone.
    const qint64 key = kept.cacheKey();
    struct Case {
        const unsigned short* buffer;
        int w, h;
    };
    // A null buffer, zero width, zero height and negative width each leave the pixmap untouched.
    for (const Case& c : {Case{nullptr, 2, 2}, Case{pixels, 0, 2}, Case{pixels, 2, 0}, Case{pixels, -1, 2}}) {
        window->CreatePixmap(kept, c.buffer, c.w, c.h);
        EXPECT_EQ(kept.cacheKey(), key) << c.w << "x" << c.h;
    }
    window->CreatePixmap(kept, pixels, 2, 2);
    ASSERT_EQ(kept.size(), QSize(2, 2));
    // A 16-bit channel shows as its high byte.
    const QImage image = kept.toImage();
    // 65535 maps to 255 and 0 stays 0.
    EXPECT_EQ(qRed(image.pixel(0, 0)), 255);
    EXPECT_EQ(qGreen(image.pixel(0, 0)), 0);
    EXPECT_EQ(qGreen(image.pixel(1, 0)), 255);
}

TEST_F(WindowDisplay, RealSeriesShowTheMastersMetadataAndAHistogram)
{
    // The house photographs carry no metadata (stripped at the source): every section
    // stays hidden and the title names the master. The synthetic brackets carry the
    // camera fields.
    const QString house = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");
    const QString ghost = QStringLiteral(LUMENTIS_TESTDATA "/synth-goldengate-ghost5/");
    struct Case {
        const char* name;
        QStringList files;
        bool camera;
    };
    const Case cases[] = {
        {"house", {house + "OldHouse1.jpg", house + "OldHouse2.jpg", house + "OldHouse3.jpg"}, false},
        {"brackets", {ghost + "frame_00_ev-4.0.jpg", ghost + "frame_02_ev+0.0.jpg", ghost + "frame_04_ev+4.0.jpg"}, true},
    };
    for (const Case& c : cases) {
        window->loadExposureLatitude(c.files, true);
        CExposureSeries* series = window->ExposureSeries();
        ASSERT_NE(series, nullptr) << c.name;
        ASSERT_NE(series->m_pMaster, nullptr) << c.name;
        HDRExifDockwidget* exif = window->ExifDock();
        EXPECT_TRUE(exif->windowTitle().endsWith(": " + series->m_pMaster->m_strFileName)) << c.name;
        // The first section is visible exactly when camera fields are expected.
        EXPECT_EQ(!exif->Section(0)->isHidden(), c.camera) << c.name;
        if (c.camera) {
            const QString main = exif->SectionText(0)->toPlainText();
            EXPECT_TRUE(main.contains(QStringLiteral("Make"))) << main.left(300).toStdString();
            EXPECT_TRUE(main.contains(QStringLiteral("Synthetic")));
            const QString advanced = exif->SectionText(1)->toPlainText();
            EXPECT_TRUE(advanced.contains(QStringLiteral("ISOSpeedRatings"))) << advanced.left(300).toStdString();
            EXPECT_TRUE(advanced.contains(QStringLiteral("FNumber")));
        }
        // The dock's histogram has curves: more than the background colour.
        const QImage histogram = DockHistogram();
        ASSERT_FALSE(histogram.isNull()) << c.name;
        EXPECT_EQ(histogram.size(), window->HistogramDock()->PictureSize());
        // The top-left pixel is taken as background; requiring more differing pixels than one
        // row's width shows that curves were drawn, not just a stray line.
        const QRgb background = histogram.pixel(0, 0);
        int drawn = 0;
        for (int y = 0; y < histogram.height(); ++y)
            for (int x = 0; x < histogram.width(); ++x)
                drawn += histogram.pixel(x, y) != background;
        EXPECT_GT(drawn, histogram.width()) << c.name;
    }
}

TEST_F(WindowDisplay, OverlayButtonsRedrawTheShownPicture)
{
    CExposureSeries* series = LoadThree();
    ASSERT_NE(series, nullptr);
    const QImage merged = Shown();
    // The luminance map merges the series again and shows it; switched off, the plain
    // picture comes back.
    MP_UI_SetHeatmapMode(1);
    window->showHeatmapClicked();
    const QImage heatmap = Shown();
    EXPECT_NE(heatmap, merged);
    EXPECT_EQ(heatmap, series->CreatePixmap(-1, -1).toImage());
    MP_UI_SetHeatmapMode(0);
    window->showHeatmapClicked();
    EXPECT_EQ(Shown(), merged);

    // In the HDR stage the clipped-pixel switch keeps the displayed exposure.
    CExposure* bright = series->m_vecExposures[2];
    window->displayExposureColour(bright);
    const QImage colour = Shown();
    // The clipped-pixel switch keeps the bright exposure displayed and leaves its colour image as
    // it was.
    window->showLimitsClicked();
    EXPECT_EQ(window->DisplayedExposure(), bright);
    EXPECT_EQ(Shown(), colour);
}

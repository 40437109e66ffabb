// The main road in the window: files chosen, checked, loaded into a series, merged,
// processed and shown; preview and full-size modes; the current buffers.

#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "window_test_support.h"
#include "chain_support.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/postprocessing.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/hdrslider.h"
#include "gui/options.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrexifdockwidget.h"
#include "windows/hdrhistogramdockwidget.h"
#include "windows/hdrinfodockwidget.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSet>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>

#include <functional>
#include <memory>

namespace {

// Folder prefix for the bundled test photographs, built from a path macro; it ends in a slash so
// plain file names can be appended directly.
const QString kHouse = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");

// The three photographs are always returned in the same order. Later tests rely on that order: one
// loads index 1 as a single image, and another inserts a text file at index 1.
QStringList HouseFiles()
{
    return {kHouse + "OldHouse1.jpg", kHouse + "OldHouse2.jpg", kHouse + "OldHouse3.jpg"};
}

// A JPEG of w x h with a diagonal gradient scaled by `brightness`.
QString WriteJpeg(const QString& folder, const QString& name, int w, int h, float brightness)
{
    // The 24-bit bitmap is filled in full before it is saved, and the caller gets back the path it
    // was asked to write.
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < w; ++x) {
            // The value rises along the diagonal from 0 towards 255 times brightness. Example at
            // 640 x 520, pixel (320, 260): 580 / 1160 = 0.5, so v = 127.5 times brightness. With
            // 0.35 that gives 44; with 2.5 it gives 318.75, which is clamped.
            const float v = float(x + y) / float(w + h) * 255.0f * brightness;
            // The clamp keeps values above 255 from wrapping when cast to BYTE. With brightness
            // 2.5, every pixel where (x + y) / (w + h) exceeds 0.4 saturates at 255, which gives
            // the bright exposure its clipped area.
            const BYTE b = BYTE(v > 255.0f ? 255 : int(v));
            // The FI_RGBA offsets put each channel at FreeImage's byte position for this platform.
            // Green at three quarters and blue at half of red keep the picture from being grey.
            row[x * 3 + FI_RGBA_RED] = b;
            row[x * 3 + FI_RGBA_GREEN] = BYTE(b * 3 / 4);
            row[x * 3 + FI_RGBA_BLUE] = BYTE(b / 2);
        }
    }
    const QString path = folder + "/" + name;
    FreeImage_Save(FIF_JPEG, bitmap, path.toLocal8Bit().constData(), JPEG_QUALITYGOOD);
    // The bitmap is freed once it has been written. Only the path outlives this function.
    FreeImage_Unload(bitmap);
    return path;
}

// A progress channel held by the test: the commands' own channels stay inert and
// report into this one, whose messages are recorded. The load threads report at the
// same time, so the record is kept under a lock. Its end is confirmed at once.
struct SProgressRecorder
{
    // Created together with the recorder, so the channel exists before any command starts
    // reporting. The constructor arguments are passed through unchanged.
    std::unique_ptr<HDRProgressThread> channel = std::make_unique<HDRProgressThread>(8, 600000);
    mutable QMutex lock;
    QList<SMessage> messages;
    SProgressRecorder()
    {
        // Only the message is kept; the float argument of the signal is ignored. The append runs
        // under the lock because load threads emit while the test may also read.
        QObject::connect(channel.get(), &HDRProgressThread::sendMessage, [this](const SMessage& m, float) {
            QMutexLocker locker(&lock);
            messages.append(m);
        });
    }
    ~SProgressRecorder()
    {
        // While channel.reset() destroys the channel, this 10 ms timer can fire if the destruction
        // spins an event loop. Each tick presses continue on whatever progress instance exists at
        // that moment, and does nothing when there is none.
        QTimer confirm;
        QObject::connect(&confirm, &QTimer::timeout, [] {
            if (HDRProgressThread::instance())
                HDRProgressThread::instance()->continueClicked();
        });
        confirm.start(10);
        channel.reset();
    }
    // Returns a copy taken under the lock, so appends that arrive later cannot change the list the
    // test is checking. Messages of other types and messages with empty text are dropped. The
    // tests pass 2 here and look for the per-file error texts.
    QStringList Texts(unsigned type) const
    {
        QMutexLocker locker(&lock);
        QStringList texts;
        for (const SMessage& m : messages) {
            if (m.uiType == type && !m.sText.isEmpty())
                texts.append(m.sText);
        }
        return texts;
    }
};

// Swaps the window's file dialog and message box for lambdas that capture this object. The object
// must outlive every dialog call the window makes, and it must not be copied, since the lambdas
// hold its address.
struct SDialogAnswers
{
    // The answer handed back to every open-files request, as it stands at the moment of the call.
    QStringList files;
    // Counts the dialog requests, so a test can prove the action asked exactly once.
    int asked = 0;
    // The text of each message box the window raised, in order. Every box is answered with 0.
    QStringList boxTexts;
    SDialogAnswers()
    {
        HDRMainWindow::SetOpenFilesDialogRunner([this](QWidget*, const QString&, const QString&, const QString&,
                                                       QString*) {
            ++asked;
            return files;
        });
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            boxTexts.append(box.text());
            return 0;
        });
    }
    // Empty runners are installed again, so a later scope or test gets the window's own behaviour
    // back. Tests use nested scopes so that this runs before the next answers object installs its
    // runners.
    ~SDialogAnswers()
    {
        HDRMainWindow::SetOpenFilesDialogRunner({});
        HDRMainWindow::SetMessageBoxRunner({});
    }
};

// The pixmap the preview label is showing right now, converted to an image. A null pixmap yields a
// null image, which the tests assert against.
QImage Picture(HDRImagePreview* preview)
{
    const QPixmap pixmap = preview->PreviewLabel()->pixmap();
    return pixmap.toImage();
}

// A fixture built on CWindowTest, which supplies the window member that every test here uses.
class LoadProcess : public CWindowTest
{
};

} // namespace

// All four buffer getters share one signature, so they can be walked through member pointers.
TEST_F(LoadProcess, GettersGiveNothingWithoutASeries)
{
    using Getter = unsigned short* (HDRMainWindow::*)(int*, int*);
    for (Getter g : {&HDRMainWindow::GetActualMasterBuffer, &HDRMainWindow::GetActualHDRBuffer,
                     &HDRMainWindow::GetActualResultBuffer, &HDRMainWindow::GetActualPPBuffer}) {
        // The sizes start at 7 rather than 0, so the checks below prove the getter wrote zeros
        // instead of leaving the values untouched.
        int w = 7, h = 7;
        EXPECT_EQ((window.get()->*g)(&w, &h), nullptr);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
    }
    EXPECT_TRUE(window->GetSourceImage().isNull());
    EXPECT_TRUE(window->GetResultImage().isNull());
}

// Two cases: generated gradients at brightness 0.35, 1.0 and 2.5, which give a dark, middle and
// bright exposure, and the bundled house series.
TEST_F(LoadProcess, ThreeExposuresLoadMergeAndShow)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QStringList files;
    };
    const Case cases[] = {
        {"generated", {WriteJpeg(dir.path(), "dark.jpg", 640, 520, 0.35f), WriteJpeg(dir.path(), "mid.jpg", 640, 520, 1.0f),
                       WriteJpeg(dir.path(), "bright.jpg", 640, 520, 2.5f)}},
        {"house", HouseFiles()},
    };
    // Each case installs fresh dialog answers, and the second case loads over the series from the
    // first. Its check of exactly three exposures therefore requires that a new load replaces the
    // old series rather than adding to it.
    for (const Case& c : cases) {
        SDialogAnswers answers;
        answers.files = c.files;
        // Goes through the action path, so the file list comes from the open-files runner instead
        // of being passed in.
        window->loadExposureLatitudeFromAction();
        EXPECT_EQ(answers.asked, 1) << c.name;
        CExposureSeries* series = window->ExposureSeries();
        ASSERT_NE(series, nullptr) << c.name;
        EXPECT_EQ(series->m_vecExposures.size(), 3) << c.name;
        EXPECT_EQ(g_pExposureSeries, series);
        HDRImagePreview* preview = window->ImagePreview();
        ASSERT_NE(preview, nullptr);
        EXPECT_FALSE(preview->IsCleared()) << c.name;
        EXPECT_FALSE(preview->isHidden());
        const QImage shown = Picture(preview);
        ASSERT_FALSE(shown.isNull()) << c.name;
        // The shown picture has the series' preview dimensions, not the full size.
        EXPECT_EQ(shown.size(), QSize(series->m_iWidthPrev, series->m_iHeightPrev));
        // The merged picture is not black.
        int lit = 0;
        // Every seventh pixel in both directions is sampled. More than 10 samples must be brighter
        // than grey 20 for the merged picture to count as not black.
        for (int y = 0; y < shown.height(); y += 7)
            for (int x = 0; x < shown.width(); x += 7)
                lit += qGray(shown.pixel(x, y)) > 20;
        EXPECT_GT(lit, 10) << c.name;
        // A finished merge enables post-processing and saving of the result.
        EXPECT_TRUE(window->postProcessingAct->isEnabled());
        EXPECT_TRUE(window->saveResultImageAct->isEnabled());
    }
}

// Part one: 56 text files, one over the limit. It expects a single limit message and one error for
// each of the first 55 files. Part two: a single text file among three pictures, which is reported
// and left out.
TEST_F(LoadProcess, OverLimitKeepsTheFirst55AndTextFilesAreSkipped)
{
    QTemporaryDir dir;
    QStringList texts;
    for (int i = 0; i < 56; ++i) {
        // Names are padded to two digits, note00 to note55, so the 56th file is exactly
        // note55.txt.
        const QString path = dir.path() + QStringLiteral("/note%1.txt").arg(i, 2, 10, QLatin1Char('0'));
        WriteTextFile(path, "kein Bild\n");
        texts.append(path);
    }
    {
        // This scope closes before part two starts. That restores the runners and ends the
        // recorder's channel, so the second load installs its own.
        SDialogAnswers answers;
        answers.files = texts;
        SProgressRecorder progress;
        window->loadExposureLatitudeFromAction();
        // The limit is reported exactly once, in a message box, and loading still goes on with the
        // files allowed.
        ASSERT_EQ(answers.boxTexts.size(), 1);
        EXPECT_EQ(answers.boxTexts[0], QStringLiteral("Es können maximal 55 Bilder geladen werden."));
        // One type-2 message per examined file: all 55 files are tried and each is rejected as not
        // a picture.
        const QStringList errors = progress.Texts(2);
        EXPECT_EQ(errors.size(), 55);
        for (const QString& e : errors)
            EXPECT_TRUE(e.contains(QStringLiteral("Datei ist kein Bild"))) << e.toStdString();
        // note54.txt, the 55th file, is reported and note55.txt is not, which shows the first 55
        // in list order are the ones kept.
        EXPECT_TRUE(errors.join(' ').contains(QStringLiteral("note54.txt")));
        EXPECT_FALSE(errors.join(' ').contains(QStringLiteral("note55.txt")));
        // No file was a picture, so no series exists afterwards.
        EXPECT_EQ(window->ExposureSeries(), nullptr);
    }
    // Three pictures and a text file: the text file is reported and left out.
    QStringList files = HouseFiles();
    // The list order becomes OldHouse1, note00, OldHouse2, OldHouse3. The bad entry sits between
    // good ones.
    files.insert(1, texts[0]);
    SDialogAnswers answers;
    answers.files = files;
    SProgressRecorder progress;
    window->loadExposureLatitudeFromAction();
    // Four files are under the limit, so no message box appears.
    EXPECT_TRUE(answers.boxTexts.isEmpty());
    const QStringList errors = progress.Texts(2);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("note00.txt")));
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Datei ist kein Bild")));
    ASSERT_NE(window->ExposureSeries(), nullptr);
    // The rejected file is skipped and the three photographs still form a series.
    EXPECT_EQ(window->ExposureSeries()->m_vecExposures.size(), 3);
}

TEST_F(LoadProcess, PreviewModeSwitchMergesAtTheOtherSize)
{
    WindowTestShowHDRFirst();
    // The preview size is reduced only around the load and then restored. The series' preview
    // buffers are made at the small size, while later code sees the old setting again.
    const float previewSize = MP_UI_GetPreviewSize();
    MP_UI_SetPreviewSize(0.25f);
    window->loadExposureLatitude(HouseFiles(), true);
    MP_UI_SetPreviewSize(previewSize);
    CExposureSeries* series = window->ExposureSeries();
    ASSERT_NE(series, nullptr);
    // This holds only because the preview size was reduced for the load. Without it the two cases
    // below could not tell the buffers apart.
    ASSERT_LT(series->m_iWidthPrev, series->m_iWidth); // the preview is smaller than the photograph
    HDRImagePreview* preview = window->ImagePreview();
    struct Case {
        bool previewMode;
        int w, h;
    };
    // Full size first, then preview. Each case switches the mode button to the other state.
    const Case cases[] = {{false, series->m_iWidth, series->m_iHeight},
                          {true, series->m_iWidthPrev, series->m_iHeightPrev}};
    for (const Case& c : cases) {
        // The zoom is set away from 100 first, so the check below proves that the mode switch
        // resets the zoom.
        preview->ZoomSlider()->SetValueInt(37);
        // The button alone drives the shared options flag and a new merge at the chosen size.
        preview->PreviewModeButton()->setChecked(c.previewMode);
        EXPECT_EQ(bool(COptions::getInstance()->m_bPreviewMode), c.previewMode);
        int w = 0, h = 0;
        // The HDR getter returns the series buffer that matches the mode, either the preview or
        // the full buffer, together with that buffer's size.
        const unsigned short* hdr = window->GetActualHDRBuffer(&w, &h);
        EXPECT_EQ(hdr, c.previewMode ? series->m_pBufferPrev : series->m_pBuffer);
        EXPECT_EQ(QSize(w, h), QSize(c.w, c.h));
        const unsigned short* master = window->GetActualMasterBuffer(&w, &h);
        EXPECT_EQ(master, c.previewMode ? series->m_pMaster->m_pBufferPrev : series->m_pMaster->m_pBuffer);
        EXPECT_EQ(QSize(w, h), QSize(c.w, c.h));
        // With no post-processing run, the result getter falls back to the HDR stage and hands out
        // the same buffer.
        EXPECT_EQ(window->GetActualResultBuffer(&w, &h), hdr); // the HDR stage
        EXPECT_EQ(QSize(w, h), QSize(c.w, c.h));
        // With no chain, the post-processing getter gives null and zero sizes, as it does for an
        // empty window.
        EXPECT_EQ(window->GetActualPPBuffer(&w, &h), nullptr);
        EXPECT_EQ(QSize(w, h), QSize(0, 0));
        // The preview shows the picture of the new size at 100 %.
        EXPECT_EQ(preview->PixmapSize(), QSize(c.w, c.h));
        EXPECT_EQ(preview->Zoom(), 100);
        EXPECT_FALSE(preview->GetRefreshButtonEnabled());
    }
}

TEST_F(LoadProcess, ControllerShowsTheProcessedHouse)
{
    // The preview size is lowered only for the load, as in the mode test, so the chain runs on
    // small buffers.
    const float previewSize = MP_UI_GetPreviewSize();
    MP_UI_SetPreviewSize(0.25f);
    window->loadExposureLatitude(HouseFiles(), true);
    MP_UI_SetPreviewSize(previewSize);
    ASSERT_NE(window->ExposureSeries(), nullptr);
    HDRImagePreview* preview = window->ImagePreview();
    const QImage merged = Picture(preview);
    ASSERT_FALSE(merged.isNull());

    // The test owns the chain through unique_ptr and passes the window a raw pointer. The pointer
    // is cleared again at the end, before the chain is destroyed.
    std::unique_ptr<CPostProcessing> chain = HouseChain();
    window->SetCurrentPostProcessing(chain.get());
    // The action is enabled by hand so that postProcessing can enter the stage.
    window->postProcessingAct->setEnabled(true);
    window->postProcessing();
    EXPECT_TRUE(window->postProcessingAct->isChecked());
    const QImage processed = Picture(preview);
    ASSERT_FALSE(processed.isNull());
    EXPECT_EQ(processed.size(), merged.size());
    // Same size as the merged picture, but different pixels: the chain changed what is shown.
    EXPECT_NE(processed, merged);

    // The getters in the post-processing stage: the work buffer with its size.
    int w = 0, h = 0, rw = 0, rh = 0;
    // In the post-processing stage, the getter returns the static work buffer of CPostProcessing
    // with its stored size.
    const unsigned short* pp = window->GetActualPPBuffer(&w, &h);
    EXPECT_EQ(pp, CPostProcessing::GetBuffer());
    EXPECT_EQ(QSize(w, h), CPostProcessing::GetBufferSize());
    // The result getter follows the latest stage, so it now gives the post-processing buffer, not
    // the HDR buffer.
    EXPECT_EQ(window->GetActualResultBuffer(&rw, &rh), pp);
    EXPECT_EQ(QSize(rw, rh), QSize(w, h));
    EXPECT_EQ(window->GetResultImage().size(), QSize(w, h));
    // Switched to full size without a new run: the result getter still gives the
    // work buffer with the size it has, not the series' new current size.
    COptions::getInstance()->m_bPreviewMode = false;
    EXPECT_EQ(window->GetActualResultBuffer(&rw, &rh), pp);
    EXPECT_EQ(QSize(rw, rh), QSize(w, h));
    EXPECT_NE(QSize(rw, rh), QSize(window->ExposureSeries()->m_iWidth, window->ExposureSeries()->m_iHeight));
    COptions::getInstance()->m_bPreviewMode = true;

    // Full size: the merge and the chain run at the photograph's size.
    preview->PreviewModeButton()->setChecked(false);
    // Unchecking the button merges and runs the chain again at full size. Both the work buffer and
    // the shown pixmap now have the photograph's dimensions.
    window->GetActualPPBuffer(&w, &h);
    EXPECT_EQ(QSize(w, h), QSize(window->ExposureSeries()->m_iWidth, window->ExposureSeries()->m_iHeight));
    EXPECT_EQ(preview->PixmapSize(), QSize(w, h));
    // Back to preview mode, so the last steps work on small buffers again.
    preview->PreviewModeButton()->setChecked(true);

    // Clicking the checked action keeps the stage and computes nothing.
    window->postProcessingAct->trigger();
    EXPECT_TRUE(window->postProcessingAct->isChecked());
    // Leaving for the series editing stage drops the post-processing result, so its getter gives
    // null again.
    window->editExposureLatitude();
    EXPECT_EQ(window->GetActualPPBuffer(&w, &h), nullptr);
    // Cleared before the unique_ptr destroys the chain, so the window holds no pointer to a freed
    // object.
    window->SetCurrentPostProcessing(nullptr);
}

TEST_F(LoadProcess, WorkerPixmapRequestsGoThroughTheWindow)
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(qRgb(40, 80, 120));
    QPixmap result;
    // The creator is built on a worker thread. Its pixmap is copied out into result before the
    // thread ends.
    QThread* worker = QThread::create([&] {
        HDRPixmapCreator creator(&image);
        result = creator.m_Pixmap;
    });
    worker->start();
    // The GUI thread keeps processing events while it waits one millisecond at a time. A request
    // the worker posts to it can therefore be answered; a plain wait() would give it no chance.
    while (!worker->wait(1))
        QCoreApplication::processEvents();
    // wait has returned true here, so the thread has finished and can be deleted.
    delete worker;
    ASSERT_FALSE(result.isNull());
    EXPECT_EQ(result.toImage().pixel(3, 3), qRgb(40, 80, 120));
    // On the GUI thread at once, without an event.
    HDRPixmapCreator now(&image);
    // On the GUI thread the creator makes its pixmap directly, without posting an event.
    EXPECT_EQ(now.m_Pixmap.size(), QSize(8, 6));
}

TEST_F(LoadProcess, WindowWithTheMergedHouseIsCaptured)
{
    // Every command of the menus (with their sub-menus) and of the tool bars (start
    // set first) shows its icon.
    std::function<void(const QList<QAction*>&)> expectIcons = [&](const QList<QAction*>& actions) {
        // Declared as a std::function so the lambda can call itself for sub-menus. Separators and
        // widget actions are skipped, and the top-level menu-bar entries, which are only menu
        // titles, are exempt.
        for (QAction* action : actions) {
            if (action->isSeparator() || qobject_cast<QWidgetAction*>(action))
                continue;
            if (action->menu())
                expectIcons(action->menu()->actions());
            if (!window->menuBar()->actions().contains(action)) {
                EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
            }
        }
    };
    // Icons are checked on the start set now and on the series set after the load, since the main
    // tool bar swaps its entries.
    expectIcons(window->menuBar()->actions());
    expectIcons(window->toolBar->actions());
    EXPECT_FALSE(window->talvernLogoButton->icon().isNull());
    // 1800 pixels of width leave room for the main and image tool bars side by side without
    // overflow.
    window->setGeometry(0, 0, 1800, 1000);
    window->show();
    window->loadExposureLatitude(HouseFiles(), true);
    // Twenty rounds of events with 10 ms pauses give layout and painting time to settle before
    // geometry and pixels are read.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    HDRImagePreview* preview = window->ImagePreview();
    // A picture is shown, so the load and the merge completed.
    ASSERT_FALSE(preview->IsCleared());
    // The first merge of a project fits the picture to the window.
    EXPECT_TRUE(preview->IsFitMode());

    // The series set and the paint tools have their icons too. The main and image tool
    // bars share the top row side by side, each with all its entries in view (none
    // pushed into an overflow menu); the paint bar's row starts below them.
    expectIcons(window->toolBar->actions());
    expectIcons(window->toolBarPaint->actions());
    // For each of the two top bars, every visible action that has a widget must show that widget.
    // A hidden one would mean the entry was pushed into the overflow menu.
    for (QToolBar* bar : {window->toolBar, window->toolBarImage}) {
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(window->toolBarArea(bar), Qt::TopToolBarArea);
        EXPECT_FALSE(window->toolBarBreak(bar));
        for (QAction* action : bar->actions()) {
            const QWidget* shown = bar->widgetForAction(action);
            if (action->isVisible() && shown) {
                EXPECT_TRUE(shown->isVisible()) << bar->objectName().toStdString() << " hides an entry: "
                                                 << action->toolTip().left(60).toStdString() << " " << bar->width()
                                                 << " " << bar->sizeHint().width();
            }
        }
    }
    // Same row, image bar to the right. right() is x + width - 1, so the >= also allows the two
    // bars to touch.
    EXPECT_EQ(window->toolBarImage->y(), window->toolBar->y());
    EXPECT_GE(window->toolBarImage->x(), window->toolBar->geometry().right());
    // The bar is at least as tall as one icon, so its buttons are not cut off.
    EXPECT_GE(window->toolBar->height(), window->toolBar->iconSize().height());
    // A break before the paint bar starts a new row below the two main bars.
    EXPECT_TRUE(window->toolBarBreak(window->toolBarPaint));
    // The EXIF, histogram and help docks opened by their commands.
    for (QAction* action : {window->showExifAct, window->showHistogramAct, window->showInfoAct}) {
        // These actions are enabled only with a series loaded. The assertion guards the triggers.
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }
    window->UpdateInfoDockText(QStringLiteral("<h3>Belichtungsreihe</h3><p>OldHouse1.jpg (+2)</p>"));
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    // Each dock must be visible after its trigger. The start screen must be gone once a series is
    // shown.
    for (QDockWidget* dock : {static_cast<QDockWidget*>(window->ExifDock()),
                              static_cast<QDockWidget*>(window->HistogramDock()),
                              static_cast<QDockWidget*>(window->InfoDock())})
        EXPECT_TRUE(dock->isVisible()) << dock->objectName().toStdString();
    EXPECT_FALSE(window->StartScreen()->isVisible());
    // On a real display (xvfb) the screen as the user sees it; offscreen the window.
    const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
    // Under xcb the whole screen is grabbed (window id 0); under any other platform only the
    // window itself.
    const QPixmap shot = onScreen ? QGuiApplication::primaryScreen()->grabWindow(0) : window->grab();
    ASSERT_FALSE(shot.isNull());
    const QImage image = shot.toImage();
    // Every fifth pixel is sampled, and more than 200 distinct colours rule out an empty or
    // single-colour frame.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 200); // the photograph, not an empty frame
    // The screenshot is saved only when the environment variable names a path. The test passes
    // without it.
    const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT");
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path, "PNG"));
    }
}

TEST_F(LoadProcess, LoadedSeriesCanBeSavedAndNewProjectEmptiesTheWindow)
{
    WindowTestShowHDRFirst();
    // Save services exist only while a series is loaded.
    EXPECT_EQ(window->SaveResultServices(), nullptr);
    window->loadExposureLatitude(HouseFiles(), true);
    ASSERT_NE(window->SaveResultServices(), nullptr);
    QTemporaryDir dir;
    const QString path = dir.path() + "/merged.jpg";
    // In preview mode the result is written at preview size, which the width check below confirms.
    window->saveResultImage(path);
    FIBITMAP* saved = FreeImage_Load(FIF_JPEG, path.toUtf8().constData(), 0);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(int(FreeImage_GetWidth(saved)), window->ExposureSeries()->m_iWidthPrev);
    FreeImage_Unload(saved);

    // newProject returns true here and clears everything tied to the series: both pointers, the
    // save services, the picture and the post-processing action.
    EXPECT_TRUE(window->newProject());
    EXPECT_EQ(window->ExposureSeries(), nullptr);
    EXPECT_EQ(g_pExposureSeries, nullptr);
    EXPECT_EQ(window->SaveResultServices(), nullptr);
    EXPECT_TRUE(window->ImagePreview()->IsCleared());
    EXPECT_FALSE(window->postProcessingAct->isEnabled());
}

TEST_F(LoadProcess, SingleImageLoadsAsASeriesOfOne)
{
    // The second photograph is loaded alone.
    window->loadImageFromAction(HouseFiles()[1]);
    CExposureSeries* series = window->ExposureSeries();
    ASSERT_NE(series, nullptr);
    int loaded = 0;
    // A single image may be padded with synthetic exposures. Exactly one non-synthetic exposure
    // must come from the file.
    for (const CExposure* e : series->m_vecExposures)
        loaded += e->m_bSynthetic ? 0 : 1;
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(window->ImagePreview()->IsCleared());
    // Without a name the single-image dialog is asked; cancelled, nothing changes.
    HDRMainWindow::SetOpenFileDialogRunner(
        [](QWidget*, const QString& caption, const QString&, const QString&, QString*) {
            // The caption check runs inside the dialog call, during loadImage.
            EXPECT_EQ(caption, QStringLiteral("Einzelbild laden"));
            return QString();
        });
    // An empty name makes loadImage ask the dialog. The dialog's empty answer cancels, and the
    // current series is kept.
    window->loadImage(QString(), false);
    // The default dialog is restored straight away, so later tests use the real one again.
    HDRMainWindow::SetOpenFileDialogRunner({});
    EXPECT_EQ(window->ExposureSeries(), series);
}

TEST_F(LoadProcess, LoadErrorWindowShowsItsButtonAndPaintsItsFrame)
{
    // A file that is no picture: the load ends with an error, and the progress window
    // waits for "Fortfahren". Its button shows a text or an icon, and the window is
    // painted (on xvfb the screen is captured as the user sees it).
    QTemporaryDir dir;
    // A file with a picture's extension but content that is not a picture, so the load fails only
    // when it reads the file.
    const QString bad = dir.path() + "/damaged.jpg";
    {
        // The QFile closes at the end of this block, so the bytes are on disk before the load
        // reads them.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A fixed byte run repeated ten times. The load must not be able to decode it.
        f.write(QByteArray("\xff\xd8\xff\xe0 this is not a picture").repeated(10));
    }
    window->show();
    QApplication::processEvents();
    bool seen = false;
    QImage shot;
    QString buttonText;
    bool buttonIcon = false;
    std::function<void()> look = [&] {
        // Polls every 50 ms until the progress window exists and its continue button is shown.
        // look reschedules a copy of itself until then.
        HDRProgressThread* channel = HDRProgressThread::instance();
        HDRProgressWindow* progress = channel ? channel->Window() : nullptr;
        if (!progress || !progress->ContinueButton()->isVisible()) {
            // Fires inside loadExposureLatitude, which blocks waiting for continue while events
            // are still being processed.
            QTimer::singleShot(50, look);
            return;
        }
        seen = true;
        buttonText = progress->ContinueButton()->text();
        buttonIcon = !progress->ContinueButton()->icon().isNull();
        // One more round of events, so the window is painted before it is grabbed.
        QApplication::processEvents();
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        shot = (onScreen ? QGuiApplication::primaryScreen()->grabWindow(0) : progress->grab()).toImage();
        const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT_ERROR");
        if (!path.isEmpty()) {
            EXPECT_TRUE(shot.save(path, "PNG"));
        }
        // The click releases the waiting progress window, so loadExposureLatitude can return.
        progress->ContinueButton()->click();
    };
    // Scheduled before the load, because the load does not return until continue has been pressed.
    QTimer::singleShot(50, look);
    window->loadExposureLatitude({bad}, true);
    ASSERT_TRUE(seen);
    // The button must show a text or an icon; an empty button would fail.
    EXPECT_TRUE(!buttonText.isEmpty() || buttonIcon);
    ASSERT_FALSE(shot.isNull());
    // Not a black rectangle: the window's frame, log and bar have their colours.
    QSet<QRgb> colours;
    // Every third pixel is sampled, and more than 10 distinct colours show that the frame, the log
    // and the progress bar were painted.
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 10);
    // The only file failed, so no series remains.
    EXPECT_EQ(window->ExposureSeries(), nullptr);
}

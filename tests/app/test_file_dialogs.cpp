// File dialogs and the remembered folder: where each dialog starts, what it
// remembers, the curve dialogs of the position picker, the mask and depth-map
// writers, and the pipette on the real house shown in the preview.

#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "window_test_support.h"
#include "engine/exposureseries.h"
#include "engine/foundation_folders.h"
#include "engine/postprocessing.h"
#include "gui/GUI_ComboBox.h"
#include "gui/globalstate.h"
#include "gui/options.h"
#include "panels/hdrpositionpicker.h"
#include "views/hdrimagepreview.h"
#include "windows/hdroptionswindow.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <memory>

namespace
{

const QString kDialogsHouse = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");

// One call of a file dialog as the window made it.
struct SDialogCall
{
    // One field for each argument of the runner; the preselected filter stays empty when the
    // window passes no selected-filter pointer.
    QString caption, start, filter, preselected;
};

class FileDialogs : public CWindowTestSettings
{
protected:
    // Removing both ini files gives every test a state with no remembered folder and no preference
    // folders. The runners are set before the window is built, so every dialog the window opens
    // goes to the recorder instead of a real dialog.
    void SetUp() override
    {
        CWindowTestSettings::SetUp();
        QDir().mkpath(Helper::GetUserFolder());
        QFile::remove(Helper::GetUserFolder() + "/lastsaveformat.ini");
        QFile::remove(HDROptionsWindow::GetOptionsIniPath());
        HDRMainWindow::SetSaveFileDialogRunner([this](QWidget*, const QString& caption, const QString& start,
                                                      const QString& filter, QString* selected) {
            // Records the call and returns the fixture's answer; an empty answer plays the part of
            // a cancelled dialog.
            calls.append({caption, start, filter, selected ? *selected : QString()});
            return answer;
        });
        HDRMainWindow::SetOpenFileDialogRunner([this](QWidget*, const QString& caption, const QString& folder,
                                                      const QString& filter, QString* selected) {
            calls.append({caption, folder, filter, selected ? *selected : QString()});
            return answer;
        });
        window = std::make_unique<HDRMainWindow>(QString());
    }
    void TearDown() override
    {
        // The window is destroyed first. Afterwards the default runners come back, and the
        // post-processing buffer is freed so that no test inherits another test's picture.
        window.reset();
        HDRMainWindow::SetSaveFileDialogRunner({});
        HDRMainWindow::SetOpenFileDialogRunner({});
        CPostProcessing::DeleteBuffer();
        QFile::remove(HDROptionsWindow::GetOptionsIniPath());
        CWindowTestSettings::TearDown();
    }
    // Stores a default folder in options.ini and lets the window's preferences read
    // it, as "Abbrechen" in the dialog does.
    static void SetPreference(const char* key, const QString& folder)
    {
        {
            // The inner scope destroys the QSettings object, which writes the file before the
            // preferences read it.
            QSettings options(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
            options.setValue(key, folder);
        }
        ReadPreferences();
    }
    // The preferences take options.ini as it now stands (no file: no default folders).
    static void ReadPreferences()
    {
        ASSERT_NE(g_pOptionsWindow, nullptr);
        g_pOptionsWindow->FromSettings();
    }
    // An empty folder removes the key instead of storing an empty value, so "nothing remembered"
    // means that no entry exists at all.
    static void SetRemembered(const QString& folder)
    {
        QSettings s(Helper::GetUserFolder() + "/lastsaveformat.ini", QSettings::IniFormat);
        if (folder.isEmpty())
            s.remove("lastDialogPath");
        else
            s.setValue("lastDialogPath", folder);
    }
    static QString Remembered()
    {
        QSettings s(Helper::GetUserFolder() + "/lastsaveformat.ini", QSettings::IniFormat);
        return s.value("lastDialogPath").toString();
    }
    void LoadHouse()
    {
        window->loadExposureLatitude({kDialogsHouse + "OldHouse1.jpg", kDialogsHouse + "OldHouse2.jpg",
                                      kDialogsHouse + "OldHouse3.jpg"},
                                     true);
        ASSERT_NE(window->ExposureSeries(), nullptr);
    }

    std::unique_ptr<HDRMainWindow> window;
    QList<SDialogCall> calls;
    QString answer;
    QTemporaryDir dir;
};

// A grey ramp of w x h 16-bit values with a distinct value in every pixel.
std::vector<unsigned short> DialogsGreyRamp(int w, int h)
{
    // The indices use size_t so the product cannot overflow int. A value is 1000 * y + 37 * x + 5;
    // since 37 * x stays below 1000 for x < 27, every pixel differs. For example x = 2, y = 1
    // gives 1079.
    std::vector<unsigned short> grey(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            grey[size_t(y) * size_t(w) + size_t(x)] = (unsigned short)(1000 * y + 37 * x + 5);
    return grey;
}

} // namespace

TEST_F(FileDialogs, StartFoldersFollowOneRuleTable)
{
    using W = HDRMainWindow;
    // Only the preference folder is created on disk; the remembered and hand-over paths never
    // exist, yet rows still expect them as start folders.
    const QString remembered = dir.filePath("zuletzt");
    const QString preferred = dir.filePath("vorgabe");
    const QString handover = dir.filePath("uebergabe");
    QDir().mkpath(preferred);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    struct Case
    {
        W::EDialogFolder kind;
        const char* preferenceKey;
        bool remember, prefer, handOver;
        QString start;
    };
    // What the rows show: the curve and add-on dialogs take the preference before the remembered
    // folder and ignore the hand-over folder. Opening a single image and the mask writer put the
    // hand-over folder first, then the preference. Series open, result save and the depth map
    // ignore the hand-over folder. With nothing set, the fallback is the user folder for curves
    // and the pictures location for opening. The mask writer, the depth map and add-ons fall back
    // to an empty string.
    const Case cases[] = {
        {W::eFolderCurve, "paths/presets", true, false, false, remembered},
        {W::eFolderCurve, "paths/presets", true, true, true, preferred},
        {W::eFolderCurve, "paths/presets", false, false, true, Helper::GetUserFolder()},
        {W::eFolderImageOpen, "paths/single", true, false, false, remembered},
        {W::eFolderImageOpen, "paths/single", true, true, false, preferred},
        {W::eFolderImageOpen, "paths/single", false, false, false, pictures},
        {W::eFolderImageOpen, "paths/single", true, true, true, handover},
        {W::eFolderMaskWriter, "paths/results", false, false, false, QString()},
        {W::eFolderMaskWriter, "paths/results", true, true, false, preferred},
        {W::eFolderMaskWriter, "paths/results", true, true, true, handover},
        {W::eFolderDepthMap, "paths/results", true, false, true, remembered},
        {W::eFolderDepthMap, "paths/results", false, false, false, QString()},
        {W::eFolderSeriesOpen, "paths/series", false, false, true, pictures},
        {W::eFolderResultSave, "paths/results", true, false, true, remembered},
        {W::eFolderResultSave, "paths/results", true, true, false, preferred},
        {W::eFolderAddon, "paths/presets", true, false, true, remembered},
        {W::eFolderAddon, "paths/presets", true, true, true, preferred},
        {W::eFolderAddon, "paths/presets", false, false, false, QString()},
    };
    int row = 0;
    for (const Case& c : cases) {
        // Each row builds its state from scratch: options.ini is removed and read again, so the
        // previous row's preference folder cannot linger.
        SetRemembered(c.remember ? remembered : QString());
        QFile::remove(HDROptionsWindow::GetOptionsIniPath());
        ReadPreferences();
        if (c.prefer)
            SetPreference(c.preferenceKey, preferred);
        window->SetHandoverSourceFolder(c.handOver ? handover : QString());
        EXPECT_EQ(window->DialogStartFolder(c.kind), c.start) << "row " << row;
        ++row;
    }
    // A new project forgets the hand-over folder.
    window->SetHandoverSourceFolder(handover);
    window->newProject();
    EXPECT_TRUE(window->HandoverSourceFolder().isEmpty());
}

TEST_F(FileDialogs, RememberingCutsTheFileNameAndYieldsToPreferences)
{
    struct Case
    {
        const char* chosen;
        bool presetsFolderSet;
        const char* remembered;
    };
    // The remembered folder is the chosen path minus its file name, and backslashes become
    // slashes. A bare name without a folder is stored as it is. A set presets folder keeps
    // "/vorher" in place, and so does a cancelled dialog.
    const Case cases[] = {
        {"/daten/kurven/a.ini", false, "/daten/kurven"},
        {"C:\\Bilder\\Kurven\\b.ini", false, "C:/Bilder/Kurven"},
        {"ohne-ordner.ini", false, "ohne-ordner.ini"},
        {"/anderswo/c.ini", true, "/vorher"},
        {"", false, "/vorher"},
    };
    for (const Case& c : cases) {
        SetRemembered("/vorher");
        QFile::remove(HDROptionsWindow::GetOptionsIniPath());
        ReadPreferences();
        if (c.presetsFolderSet)
            SetPreference("paths/presets", dir.path());
        answer = QString::fromUtf8(c.chosen);
        EXPECT_EQ(window->SplineLoadFileDialog(), answer);
        EXPECT_EQ(Remembered(), QString(c.remembered)) << c.chosen;
    }
    // Without the file there is nothing remembered.
    QFile::remove(Helper::GetUserFolder() + "/lastsaveformat.ini");
    // The lookup reads the key from lastsaveformat.ini; when that file is missing, the result is
    // an empty string.
    EXPECT_EQ(HDRMainWindow::pathfromFolderSettings("lastDialogPath"), QString());
}

TEST_F(FileDialogs, CurveFolderIsSharedWithLoadingAndSaving)
{
    const QString folder = dir.filePath("kurven");
    answer = folder + "/weich.ini";
    EXPECT_EQ(window->SplineLoadFileDialog(), answer);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].caption, HDRMainWindow::tr("Kurvendatei einladen"));
    EXPECT_EQ(calls[0].filter, HDRMainWindow::tr("Kuvendatei") + " (*.ini)");
    // With no folder remembered and no preference, the curve dialog starts in the user folder.
    EXPECT_EQ(calls[0].start, Helper::GetUserFolder()); // nothing remembered yet

    answer.clear();
    EXPECT_TRUE(window->SplineSaveFileDialog().isEmpty());
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].caption, HDRMainWindow::tr("Kurvendatei speichern"));
    // The load before it remembered the folder of the chosen curve file, so the save dialog opens
    // there even though it is then cancelled.
    EXPECT_EQ(calls[1].start, folder);
    EXPECT_EQ(Remembered(), folder); // a cancelled dialog remembers nothing

    // The image loading of the window starts there too, and so does the painter's
    // image dialog.
    window->loadImage(QString(), false);
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[2].start, folder);
    window->ImageFileDialog();
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[3].caption, HDRMainWindow::tr("Bild einladen"));
    EXPECT_EQ(calls[3].start, folder);
    EXPECT_EQ(calls[3].filter, window->FileFilterOpenImages());

    // The position picker's buttons reach the window's dialogs.
    HDRPositionPicker picker(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eGradation);
    // Gradation preset 2 gives the curve whose saved "y2" entry is checked below. The picker's
    // save button goes through the window's save runner, and choosing a file remembers its folder.
    picker.SetSplineMode(HDRPositionPicker::eGradation, 2);
    answer = dir.filePath("gespeichert.ini");
    picker.SaveSplineButton()->click();
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[4].caption, HDRMainWindow::tr("Kurvendatei speichern"));
    QSettings saved(answer, QSettings::IniFormat);
    EXPECT_EQ(saved.value("y2").toFloat(), 0.27f);
    EXPECT_EQ(Remembered(), dir.path());
}

TEST_F(FileDialogs, MaskWriterProposesItsNameAndWritesGreyImages)
{
    const int w = 9, h = 6;
    std::vector<unsigned short> grey = DialogsGreyRamp(w, h);

    // No series, nothing remembered: "/" + "MyImage" + "_mask".
    window->SaveGrey16BufferToImage(w, h, grey.data());
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].caption, HDRMainWindow::tr("Maske speichern"));
    // Without a series and with nothing remembered, the proposed name is only "/" + "MyImage" +
    // "_mask". The answer is still empty, so this dialog counts as cancelled and stores nothing.
    EXPECT_EQ(calls[0].start, "/" + HDRMainWindow::tr("MyImage") + "_mask");
    EXPECT_EQ(calls[0].filter,
              QString("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"));
    EXPECT_EQ(calls[0].preselected, QString("TIFF 16-Bit (*.tiff)"));
    EXPECT_TRUE(Remembered().isEmpty());

    // A chosen .png is a 16-bit grey picture, a .jpg an 8-bit one.
    struct Case
    {
        const char* name;
        FREE_IMAGE_TYPE type;
        int tolerance; // in the file's own steps
    };
    // PNG and TIFF keep the exact 16-bit grey in all three channels. JPEG becomes 24-bit with the
    // high byte of each value, within 2 steps because JPEG compression loses detail. For example
    // the largest value, 5301, gives 5301 >> 8 = 20.
    const Case cases[] = {{"maske.png", FIT_RGB16, 0}, {"maske.jpg", FIT_BITMAP, 2}, {"maske.tiff", FIT_RGB16, 0}};
    QString startFolder; // the first choice is remembered for the next dialog
    for (const Case& c : cases) {
        answer = dir.filePath(c.name);
        window->SaveGrey16BufferToImage(w, h, grey.data());
        // The first save starts with no folder; from then on it starts in the folder of the
        // previous choice.
        EXPECT_EQ(calls.last().start, startFolder + "/" + HDRMainWindow::tr("MyImage") + "_mask") << c.name;
        startFolder = dir.path();
        FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(answer.toUtf8().constData()),
                                          answer.toUtf8().constData(), 0);
        ASSERT_NE(bitmap, nullptr) << c.name;
        EXPECT_EQ(FreeImage_GetImageType(bitmap), c.type) << c.name;
        ASSERT_EQ(int(FreeImage_GetWidth(bitmap)), w);
        ASSERT_EQ(int(FreeImage_GetHeight(bitmap)), h);
        for (int y = 0; y < h; ++y) {
            // FreeImage stores rows from the bottom, so row y of the buffer is scan line h - 1 -
            // y.
            const BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y); // bottom-up
            for (int x = 0; x < w; ++x) {
                const unsigned short v = grey[size_t(y) * w + x];
                if (c.type == FIT_RGB16) {
                    const FIRGB16& p = reinterpret_cast<const FIRGB16*>(line)[x];
                    EXPECT_EQ(p.red, v);
                    EXPECT_EQ(p.green, v);
                    EXPECT_EQ(p.blue, v);
                } else {
                    ASSERT_EQ(FreeImage_GetBPP(bitmap), 24u);
                    const BYTE* p = line + 3 * x;
                    EXPECT_NEAR(p[FI_RGBA_RED], v >> 8, c.tolerance) << x << "," << y;
                    EXPECT_NEAR(p[FI_RGBA_GREEN], v >> 8, c.tolerance) << x << "," << y;
                }
            }
        }
        FreeImage_Unload(bitmap);
    }
    EXPECT_EQ(Remembered(), dir.path());

    // A results folder wins and is not remembered over; a hand-over folder goes first.
    const QString results = dir.filePath("ergebnisse");
    QDir().mkpath(results);
    // The results preference becomes the start folder. A file chosen in "sub" does not replace the
    // remembered folder, which stays dir.path().
    SetPreference("paths/results", results);
    answer = dir.filePath("sub/ignored.tif");
    QDir().mkpath(dir.filePath("sub"));
    window->SaveGrey16BufferToImage(w, h, grey.data());
    EXPECT_EQ(calls.last().start, results + "/" + HDRMainWindow::tr("MyImage") + "_mask");
    EXPECT_EQ(Remembered(), dir.path());
    // A hand-over folder wins over the results preference; the answer is cleared, so this dialog
    // is cancelled.
    window->SetHandoverSourceFolder("/quelle");
    answer.clear();
    window->SaveGrey16BufferToImage(w, h, grey.data());
    EXPECT_EQ(calls.last().start, "/quelle/" + HDRMainWindow::tr("MyImage") + "_mask");
}

TEST_F(FileDialogs, SeriesNamesTheMaskAndTheDepthMap)
{
    LoadHouse();
    const QString merged = window->ExposureSeries()->GetMergedFilename(30, false);
    ASSERT_TRUE(merged.startsWith("OldHouse")) << merged.toStdString();
    SetRemembered(dir.path());
    std::vector<unsigned short> grey = DialogsGreyRamp(4, 3);
    window->SaveGrey16BufferToImage(4, 3, grey.data());
    ASSERT_FALSE(calls.isEmpty());
    // With a series loaded, the proposed name is the series' merged file name plus "_mask", in the
    // remembered folder.
    EXPECT_EQ(calls.last().start, dir.path() + "/" + merged + "_mask");

    // The depth map: its green channel, with the depth-map suffix and caption; the
    // hand-over folder does not apply to it.
    CExposureSeries* series = window->ExposureSeries();
    const int w = 5, h = 4;
    series->m_iDepthMapWidth = w;
    series->m_iDepthMapHeight = h;
    free(series->m_pDepthMap);
    // The buffer holds three unsigned shorts per pixel, w * h pixels in all.
    series->m_pDepthMap = static_cast<unsigned short*>(malloc(sizeof(unsigned short) * 3 * w * h));
    // Only the middle channel varies: pixel i gets 3000 * i + 11, so i = 3 gives 9011 and the last
    // pixel, i = 19, gives 57011, which still fits. The outer channels are fixed at 7 and 65000,
    // so red and blue matching the ramp proves the green channel was written into them.
    for (int i = 0; i < w * h; ++i) {
        series->m_pDepthMap[3 * i] = 7;
        series->m_pDepthMap[3 * i + 1] = (unsigned short)(3000 * i + 11);
        series->m_pDepthMap[3 * i + 2] = 65000;
    }
    window->SetHandoverSourceFolder("/quelle");
    answer = dir.filePath("tiefe.png");
    window->SaveDepthMap();
    EXPECT_EQ(calls.last().caption, HDRMainWindow::tr("Tiefenkarte speichern"));
    // The hand-over folder "/quelle" is ignored here; the start is the remembered folder with the
    // "_depthmap" suffix.
    EXPECT_EQ(calls.last().start, dir.path() + "/" + merged + "_depthmap");
    FIBITMAP* bitmap = FreeImage_Load(FIF_PNG, answer.toUtf8().constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(bitmap), FIT_RGB16);
    for (int y = 0; y < h; ++y) {
        const FIRGB16* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const unsigned short v = (unsigned short)(3000 * (y * w + x) + 11);
            EXPECT_EQ(line[x].red, v);
            EXPECT_EQ(line[x].blue, v);
        }
    }
    FreeImage_Unload(bitmap);
}

TEST_F(FileDialogs, PipettePicksAColourOfTheHouseInThePreview)
{
    window->setGeometry(0, 0, 1400, 900);
    window->show();
    LoadHouse();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    QLabel* label = window->ImagePreview()->PreviewLabel();
    ASSERT_EQ(window->PreviewImageLabel(), label);
    const QImage shown = label->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    ASSERT_GT(label->width(), 0);

    HDRPositionPicker picker(HDRPositionPicker::eColor, "Farbe", window.get());
    picker.show();
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    QTest::mouseClick(picker.PipetteButton(), Qt::LeftButton);
    ASSERT_TRUE(CGlobalState::IsActive());
    // While the pipette captures the mouse, the global state is active and the preview's picking
    // mode is 4; Escape later sets it back to -1.
    EXPECT_EQ(HDRImagePreview::Host()->PickingMode(), 4);

    // Two places of the house: each pick takes the picture's pixel under the mouse.
    const double s = double(shown.width()) / double(label->width());
    const QSize box = label->size();
    int picked = 0;
    for (const QPointF at : {QPointF(0.3, 0.4), QPointF(0.7, 0.6)}) {
        const QPoint p(int(at.x() * std::min(box.width(), int(shown.width() / s))),
                       int(at.y() * std::min(box.height(), int(shown.height() / s))));
        const QRgb expected = shown.pixel(int(p.x() * s), int(p.y() * s));
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, p);
        ++picked;
        EXPECT_EQ(picker.SpinBox(0)->value(), qRed(expected));
        EXPECT_EQ(picker.SpinBox(1)->value(), qGreen(expected));
        EXPECT_EQ(picker.SpinBox(2)->value(), qBlue(expected));
        // A channel sum above zero rules out a black pick off the photograph.
        EXPECT_GT(qRed(expected) + qGreen(expected) + qBlue(expected), 0);
    }
    // Each click emits valueUpdated exactly once.
    EXPECT_EQ(updated.count(), picked);
    // A key ends the capture.
    QTest::keyClick(label, Qt::Key_Escape);
    EXPECT_FALSE(CGlobalState::IsActive());
    EXPECT_EQ(HDRImagePreview::Host()->PickingMode(), -1);
    // The global state instance is deleted so the next test starts without it.
    CGlobalState::DeleteInstance();
}

TEST_F(FileDialogs, PickersInSplineLineAndColourModeAreCaptured)
{
    // The three kinds of picker side by side over the loaded house.
    LoadHouse();
    QWidget panel;
    panel.setWindowTitle("Positionsauswahl");
    auto* row = new QHBoxLayout(&panel);
    auto* spline = new HDRPositionPicker(HDRPositionPicker::eSpline, "Gradationskurve", &panel,
                                         HDRPositionPicker::eGradation);
    spline->SetSplineMode(HDRPositionPicker::eGradation, 2);
    auto* line = new HDRPositionPicker(HDRPositionPicker::eLine, "Verlauf", &panel);
    line->SetPos(0.2f, 0.3f, 0);
    line->SetPos(0.8f, 0.7f, 1);
    auto* colour = new HDRPositionPicker(HDRPositionPicker::eColor, "Farbe", &panel);
    colour->SetColor(230, 140, 40);
    for (HDRPositionPicker* picker : {spline, line, colour}) {
        // As the effect panel does: every picker but the colour picker follows the series.
        if (picker != colour)
            picker->UpdateExposureSeries();
        picker->UpdateDisplay();
        row->addWidget(picker, 0, Qt::AlignTop);
    }
    // The buttons show the theme's icons.
    for (QPushButton* button : {spline->ToClipboardButton(), spline->FromClipboardButton(), spline->SaveSplineButton(),
                                spline->LoadSplineButton(), colour->PipetteButton()})
        EXPECT_FALSE(button->icon().isNull()) << button->toolTip().toStdString();
    panel.move(40, 40);
    panel.show();
    // The panel is exposed and events are processed before its size is read and it is grabbed, so
    // the layout has settled first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    // The house shows under the curve and the line (4:3: a box of 262 x 196); the
    // colour disc keeps its square box.
    EXPECT_EQ(spline->PickerLabel()->size(), QSize(262, 196));
    EXPECT_EQ(colour->PickerLabel()->size(), QSize(262, 262));
    EXPECT_EQ(spline->GradationPresetBox()->currentText(), QCoreApplication::translate("HDRPositionPicker", "eSplGradation over exposed"));
    const QPixmap shot = panel.grab();
    ASSERT_FALSE(shot.isNull());
    QSet<QRgb> colours;
    const QImage image = shot.toImage();
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    // Sampling every third pixel in both directions has to find more than 300 colours.
    EXPECT_GT(colours.size(), 300); // the photograph and the colour disc, not empty boxes
    const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT_PICKER");
    // The grab is written as PNG only when the environment variable names a path.
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path, "PNG"));
    }
}

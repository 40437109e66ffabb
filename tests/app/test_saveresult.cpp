// Saving the result picture from the main window (file dialog, message box and print
// dialog behind seams), the remembered type and folder, and printing into a PDF.

#include "app/hdrmainwindow.h"
#include "app/saveresultservices.h"
#include "imagewriter_support.h"

#include "core/MP_calc.h"
#include "engine/foundation_folders.h"
#include "gui/hdrdialogs.h"
#include "gui/options.h"
#include "tools/cropdata.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// A series with a preview (60 x 40) and a full-size (120 x 80) picture.
class CFakeSeries : public ISaveResultServices
{
public:
    // Each test compares a loaded-back file's pixels or width against one of these four members,
    // which shows whether the window wrote the merged or the post-processing buffer, and at
    // preview (60 x 40) or full (120 x 80) size.
    CFakeSeries() : m_Preview(GradientPicture(60, 40)), m_Full(GradientPicture(120, 80)), m_PPPreview(UniformPicture(60, 40, 1234)),
                    m_PPFull(UniformPicture(120, 80, 4321))
    {
    }
    // The size goes out through the two pointers. The picture is chosen by the global preview flag
    // at the moment of the call, so after the window toggles preview mode off, the same call
    // yields 120 x 80 instead of 60 x 40.
    const uint16_t* MergedBuffer(int* w, int* h) override
    {
        Picture& p = Preview() ? m_Preview : m_Full;
        *w = p.width;
        *h = p.height;
        return p.data();
    }
    // Chosen by the same preview flag as MergedBuffer, but no size is handed back here.
    const uint16_t* PostProcessingBuffer() override { return (Preview() ? m_PPPreview : m_PPFull).data(); }
    // Both panel answers come from the one flag, so exactly one of the two panels reports itself
    // visible: the exposure panel in the HDR stage, the post-processing panel otherwise.
    bool IsExposureSeriesPanelVisible() const override { return m_bHDRStage; }
    bool IsPostProcessingPanelVisible() const override { return !m_bHDRStage; }
    QString MasterFileName() const override { return QString(); }
    int MasterDestDPI() const override { return 300; }
    QString MergedFileName() const override { return QStringLiteral("merged"); }
    // Counts each call and hands back whatever answer the test stored, so a test can cancel the
    // crop window or supply crop data without a real window.
    SCropResult ShowCropWindow() override
    {
        ++m_iCropWindowShown;
        return m_CropAnswer;
    }
    void DrawCaption(QPainter& painter, const SCropData& data) override { CCropCaption::DrawText(painter, data); }
    // Flips the global flag rather than a member, so Preview(), and with it every buffer choice,
    // follows each toggle; a recalculate-then-return save shows up as two toggles.
    void TogglePreviewMode() override
    {
        ++m_iToggles;
        COptions::getInstance()->m_bPreviewMode = !Preview();
    }
    // These two only count calls, so a test can check that the restore step runs even when the
    // save is cancelled.
    void PrepareForSave(bool) override { ++m_iPrepared; }
    void RestoreAfterSave() override { ++m_iRestored; }

    // Reads the options singleton, which outlives each test; that is why SetUp and TearDown both
    // set it back to true.
    static bool Preview() { return COptions::getInstance()->m_bPreviewMode; }

    Picture m_Preview, m_Full, m_PPPreview, m_PPFull;
    // True puts the fake series in the HDR stage, where the merged buffer is saved; false puts it
    // in post-processing, where the crop window is offered.
    bool m_bHDRStage = true;
    SCropResult m_CropAnswer;
    int m_iCropWindowShown = 0;
    int m_iToggles = 0;
    int m_iPrepared = 0;
    int m_iRestored = 0;
};

class SaveResult : public ::testing::Test
{
protected:
    // Runs once for the whole suite, before any test builds a window.
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    // Each test starts in preview mode at scaling 0.5, with no remembered save type or folder, and
    // with the message box and the save dialog replaced by the lambdas below.
    void SetUp() override
    {
        COptions::getInstance()->m_bPreviewMode = true;
        MP_UI_SetPreviewScalingFactor(0.5f);
        // Deleting the file is what makes the first dialog of a test behave as a first-ever save;
        // FirstDialogStartsAtRootWithTheMergedName depends on it.
        QFile::remove(Helper::GetUserFolder() + "/lastsaveformat.ini");
        // Records each box's text and answers Yes when m_bAnswerYes is set and the box has a Yes
        // button, otherwise No; a box without a Yes button therefore always gets No.
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            m_Questions << box.text();
            // The cast is valid only if every box the window runs is an HDRMessageBox, which this
            // seam takes for granted.
            auto& hdrBox = static_cast<HDRMessageBox&>(box);
            QPushButton* answer = m_bAnswerYes && hdrBox.GetYesButton() ? hdrBox.GetYesButton() : hdrBox.GetNoButton();
            answer->click();
            return 0;
        });
        // Records title, start path and preselected filter for each call, checks that the full
        // filter list is offered, and returns m_sDialogAnswer, where an empty string acts as a
        // cancelled dialog.
        HDRMainWindow::SetSaveFileDialogRunner([this](QWidget*, const QString& title, const QString& start,
                                                      const QString& filters, QString* selected) {
            m_DialogCalls << QStringList{title, start, *selected};
            EXPECT_EQ(filters, HDRMainWindow::SaveResultFilterList());
            // Overwriting *selected is how the window learns which type the user picked; leaving
            // it alone means the preselected type is kept.
            if (!m_sChosenFilter.isEmpty())
                *selected = m_sChosenFilter;
            return m_sDialogAnswer;
        });
        m_pWindow = std::make_unique<HDRMainWindow>(QString());
        // The window takes every buffer, panel answer and crop answer from the fake series.
        m_pWindow->SetSaveResultServices(&m_Series);
    }
    // The window goes first, then the seams are cleared, because the lambdas capture this fixture
    // and would otherwise outlive it into the next test.
    void TearDown() override
    {
        m_pWindow.reset();
        HDRMainWindow::SetMessageBoxRunner({});
        HDRMainWindow::SetSaveFileDialogRunner({});
        HDRMainWindow::SetPrintDialogRunner({});
        COptions::getInstance()->m_bPreviewMode = true;
    }
    QString Path(const QString& name) const { return m_Dir.path() + "/" + name; }
    // 99 is returned when the key is missing, which keeps an absent code apart from every code the
    // tests expect.
    static unsigned RememberedCode()
    {
        QSettings s(Helper::GetUserFolder() + "/lastsaveformat.ini", QSettings::IniFormat);
        return s.value("lastSavedFormat", 99u).toUInt();
    }

    // A fresh folder for each test, removed with the fixture, so files written by one test cannot
    // satisfy another.
    QTemporaryDir m_Dir;
    CFakeSeries m_Series;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QStringList m_Questions;
    bool m_bAnswerYes = true;
    // The path the dialog appears to return; empty means cancelled.
    QString m_sDialogAnswer;
    QString m_sChosenFilter; // empty: the user keeps the preselected filter
    // One entry per dialog call: {title, start path, preselected filter}.
    QList<QStringList> m_DialogCalls;
};

// At scaling 0.5 the preview is smaller than the result, so the window asks before saving. Yes
// switches to full size (120 wide), saves, and switches back, which gives two toggles and leaves
// the flag true.
TEST_F(SaveResult, PreviewModeAsksAndOnYesSavesTheFullSizeResult)
{
    m_sDialogAnswer = Path("result.tiff");
    m_pWindow->saveResultImage();
    EXPECT_EQ(m_Questions, QStringList{"Preview-Modus! Neu berechnen?"});
    BitmapPtr back = LoadBack(Path("result.tiff"));
    ASSERT_TRUE(back);
    EXPECT_EQ(FreeImage_GetWidth(back.get()), 120u);
    EXPECT_EQ(PictureFromRGB16(back.get()).px, m_Series.m_Full.px); // the merged picture, HDR stage
    EXPECT_EQ(m_Series.m_iToggles, 2);                               // recalculated, then back
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
    EXPECT_EQ(m_Series.m_iCropWindowShown, 0);                       // no crop window in the HDR stage
    EXPECT_EQ(m_Series.m_iRestored, 1);
}

// Neither case recalculates: answering No keeps the 60-wide preview, and at scaling 1.0 the
// preview is already full size, so no question is asked at all.
TEST_F(SaveResult, AnsweringNoOrAFullPreviewSavesThePreviewSize)
{
    struct Case
    {
        const char* what;
        bool answerYes;
        float scaling;
        int questions;
    };
    const Case cases[] = {{"answer no", false, 0.5f, 1}, {"scaling factor 1", true, 1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is shared by both loop passes, so questions and toggles are reset for each
        // case.
        m_Questions.clear();
        m_Series.m_iToggles = 0;
        m_bAnswerYes = c.answerYes;
        MP_UI_SetPreviewScalingFactor(c.scaling);
        m_sDialogAnswer = Path("preview.png");
        m_pWindow->saveResultImage();
        EXPECT_EQ(m_Questions.size(), c.questions);
        EXPECT_EQ(m_Series.m_iToggles, 0);
        BitmapPtr back = LoadBack(Path("preview.png"));
        ASSERT_TRUE(back);
        EXPECT_EQ(FreeImage_GetWidth(back.get()), 60u);
    }
}

TEST_F(SaveResult, RemembersTypeAndFolderForTheNextDialog)
{
    // With No as the answer, every save below stays at preview size and toggles nothing.
    m_bAnswerYes = false;
    struct Step
    {
        const char* file;
        const char* preselected; // by the previous save
        unsigned code;           // after this save
    };
    // Each save's ending sets the next dialog's preselection. The first dialog has no stored type
    // and offers Jpeg 8-Bit. After "a.tiff" the code is 2. "b.TIF" also gives 2, because ".tif" is
    // shared by the TIFF types and the kept preselection, TIFF 16-Bit, decides.
    const Step steps[] = {
        {"a.tiff", "Jpeg 8-Bit (*.jpg)", 2},           {"b.TIF", "TIFF 16-Bit (*.tiff)", 2},
        {"c.tif32", "TIFF 16-Bit (*.tiff)", 5},        {"d.png", "TIFF 32-Bit (*.tif32 *.tif)", 7},
        {"e.ppm", "PNG 16-Bit (*.png)", 9},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.file);
        m_DialogCalls.clear();
        m_sDialogAnswer = Path(s.file);
        m_pWindow->saveResultImage();
        // Exactly one dialog per save; index 0 below is this step's dialog because the list is
        // cleared first.
        ASSERT_EQ(m_DialogCalls.size(), 1);
        EXPECT_EQ(m_DialogCalls[0][0], "Ergebnisbild speichern");
        EXPECT_EQ(m_DialogCalls[0][2], s.preselected);
        EXPECT_EQ(RememberedCode(), s.code);
    }
    // The first dialog started at "/" + the merged name, later ones in the chosen folder.
    EXPECT_EQ(m_DialogCalls[0][1], m_Dir.path() + "/merged");
    // The folder of the last save is stored, and later dialogs start there.
    QSettings st(Helper::GetUserFolder() + "/lastsaveformat.ini", QSettings::IniFormat);
    EXPECT_EQ(st.value("lastDialogPath").toString(), m_Dir.path());

    // Every type the dialog offers comes back as the next dialog's filter, the last one
    // saved included (the next dialog is cancelled and changes nothing).
    const struct
    {
        const char* file;
        const char* filter;
    } types[] = {
        {"t.tif", "TIF 8-Bit (*.tif)"},
        {"t.jpg", "Jpeg 8-Bit (*.jpg)"},
        {"t.tiff", "TIFF 16-Bit (*.tiff)"},
        {"t.hdr", "Radiance RGBE (*.hdr)"},
        {"t.exr", "Open EXR (*.exr)"},
        {"t.tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
        {"t.pfm", "Portable Floatmap 32-Bit (*.pfm)"},
        {"t.png", "PNG 16-Bit (*.png)"},
        {"t.jp2", "Jpeg 16-Bit (*.jp2)"},
        {"t.ppm", "PPM 16-Bit (*.ppm)"},
    };
    // Saves with each ending, then opens a cancelled dialog whose preselection must be that
    // ending's type. The list is cleared between the two saves, so index 0 is the cancelled
    // dialog.
    for (const auto& t : types) {
        SCOPED_TRACE(t.file);
        m_sDialogAnswer = Path(t.file);
        m_pWindow->saveResultImage();
        m_DialogCalls.clear();
        m_sDialogAnswer.clear();
        m_pWindow->saveResultImage();
        ASSERT_EQ(m_DialogCalls.size(), 1);
        EXPECT_EQ(m_DialogCalls[0][2], t.filter);
    }
}

// With a folder stored but no code, the window preselects TIF 8-Bit, whereas with no file at all
// (next test) it preselects Jpeg 8-Bit. Code 8 gives the jp2 filter, and 12 gives an empty
// preselection.
TEST_F(SaveResult, StoredTypeCodeChoosesTheFilter)
{
    m_sDialogAnswer.clear(); // every dialog is cancelled
    const struct
    {
        const char* what;
        QVariant code; // invalid: the key is missing
        const char* filter;
    } cases[] = {
        {"key missing", QVariant(), "TIF 8-Bit (*.tif)"},
        {"code 8", QVariant(8u), "Jpeg 16-Bit (*.jp2)"},
        {"code 10 and above", QVariant(12u), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QSettings s(Helper::GetUserFolder() + "/lastsaveformat.ini", QSettings::IniFormat);
            // Clearing drops the previous case's code, so the key-missing case really lacks it.
            s.clear();
            s.setValue("lastDialogPath", m_Dir.path());
            if (c.code.isValid())
                s.setValue("lastSavedFormat", c.code);
        }
        m_DialogCalls.clear();
        m_pWindow->saveResultImage();
        ASSERT_EQ(m_DialogCalls.size(), 1);
        EXPECT_EQ(m_DialogCalls[0][2], c.filter);
        EXPECT_EQ(m_DialogCalls[0][1], m_Dir.path() + "/merged");
    }
}

// A dialog cancelled on the very first save starts at "/" + the merged name, because no folder is
// stored. It asks no preview question and writes no settings file, yet the restore step still runs
// once.
TEST_F(SaveResult, FirstDialogStartsAtRootWithTheMergedName)
{
    m_sDialogAnswer.clear(); // cancelled
    m_pWindow->saveResultImage();
    ASSERT_EQ(m_DialogCalls.size(), 1);
    EXPECT_EQ(m_DialogCalls[0][1], "/merged");
    EXPECT_EQ(m_DialogCalls[0][2], "Jpeg 8-Bit (*.jpg)");
    EXPECT_TRUE(m_Questions.isEmpty());
    EXPECT_FALSE(QFile::exists(Helper::GetUserFolder() + "/lastsaveformat.ini"));
    EXPECT_EQ(m_Series.m_iRestored, 1);
}

// Passing a path with the second argument true skips the file dialog. It asks its own variant of
// the preview question, writes the file and stores neither type nor folder.
TEST_F(SaveResult, SendToWritesTheGivenPathAndRemembersNothing)
{
    m_pWindow->saveResultImage(Path("send.jpg"), true);
    EXPECT_TRUE(m_DialogCalls.isEmpty());
    EXPECT_EQ(m_Questions, QStringList{"Preview-Modus! Neu berechnen für SendTo?"});
    EXPECT_TRUE(QFile::exists(Path("send.jpg")));
    EXPECT_FALSE(QFile::exists(Helper::GetUserFolder() + "/lastsaveformat.ini"));
}

// In the post-processing stage the crop window comes first, and the processed buffer is saved
// instead of the merged one.
TEST_F(SaveResult, PostProcessingStageOffersTheCropWindowAndSavesTheProcessedPicture)
{
    m_Series.m_bHDRStage = false;
    m_bAnswerYes = false;
    m_sDialogAnswer = Path("pp.ppm");

    // After Reset the crop answer counts as cancelled, and the save stops before the file dialog
    // opens.
    m_Series.m_CropAnswer.Reset(); // cancelled: nothing written, no dialog
    m_pWindow->saveResultImage();
    EXPECT_EQ(m_Series.m_iCropWindowShown, 1);
    EXPECT_TRUE(m_DialogCalls.isEmpty());
    EXPECT_FALSE(QFile::exists(Path("pp.ppm")));

    // The rectangle is set but bUsed stays false, so the whole 60 x 40 processed preview is
    // written, pixel for pixel equal to m_PPPreview.
    m_Series.m_CropAnswer.bCancelled = false;
    m_Series.m_CropAnswer.CropData.rectRel.Set(0.0f, 0.0f, 0.5f, 0.5f); // drawn but not used: no crop
    m_pWindow->saveResultImage();
    BitmapPtr back = LoadBack(Path("pp.ppm"));
    ASSERT_TRUE(back);
    EXPECT_EQ(PictureFromRGB16(back.get()).px, m_Series.m_PPPreview.px);

    // Now the crop is applied: half of the 60-pixel preview width, 0.0 to 0.5, leaves 30 pixels.
    m_Series.m_CropAnswer.CropData.bUsed = true;
    m_pWindow->saveResultImage();
    back = LoadBack(Path("pp.ppm"));
    EXPECT_EQ(FreeImage_GetWidth(back.get()), 30u);
}

TEST_F(SaveResult, PrintingRendersIntoAPdfAtThePrintersResolution)
{
    const QString pdf = Path("print.pdf");
    int resolution = 0;
    bool landscape = false;
    // Accepts the dialog (returns true) after sending the output into a PDF file and recording the
    // resolution and orientation the window gave the printer.
    HDRMainWindow::SetPrintDialogRunner([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        resolution = printer.resolution();
        landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        return true;
    });
    m_pWindow->printResultImage();
    EXPECT_GT(resolution, 2);
    // The 60 x 40 preview is wider than tall, so the page is turned to landscape.
    EXPECT_TRUE(landscape); // 60 x 40
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Finding an image object in the PDF shows the picture was drawn, not just an empty page.
    EXPECT_TRUE(bytes.contains("/Subtype /Image")); // the picture is on the page

    // Without a picture the user is told, and nothing is printed.
    m_pWindow->SetSaveResultServices(nullptr);
    QFile::remove(pdf);
    m_pWindow->printResultImage();
    EXPECT_EQ(m_Questions, QStringList{"Nicht genug Arbeitsspeicher vorhanden."});
    EXPECT_FALSE(QFile::exists(pdf));
}

// The load dialogs keep their filter in a separate settings file, which starts empty and is
// removed at the end so later tests start without it.
TEST_F(SaveResult, LoadDialogsRememberTheirFilter)
{
    EXPECT_EQ(HDRMainWindow::fileFilterFromSettings(), QString());
    HDRMainWindow::fileFilterToSettings("PNG (*.png)");
    EXPECT_EQ(HDRMainWindow::fileFilterFromSettings(), "PNG (*.png)");
    QFile::remove(Helper::GetUserFolder() + "/lastfilefilter.ini");
}

} // namespace

namespace {

TEST_F(SaveResult, EndingsWithoutCaseAndTheChosenTypeDecideWhatIsWritten)
{
    m_bAnswerYes = false;
    struct Case
    {
        const char* typed;
        const char* chosen;
        const char* written;
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
    };
    // The typed ending wins within its own family and across families: "b.Jpg" is written as JPEG
    // although TIF 8-Bit was chosen. "j.tif32" is written as "j.tif" in 32-bit float. A name
    // without an ending gets the chosen type's ending, so "l" becomes "l.tif".
    const Case cases[] = {
        {"a.JPG", "Jpeg 8-Bit (*.jpg)", "a.JPG", FIF_JPEG, FIT_BITMAP, 24},
        {"b.Jpg", "TIF 8-Bit (*.tif)", "b.Jpg", FIF_JPEG, FIT_BITMAP, 24},
        {"c.jpeg", "Jpeg 8-Bit (*.jpg)", "c.jpeg", FIF_JPEG, FIT_BITMAP, 24},
        {"d.jpe", "Jpeg 8-Bit (*.jpg)", "d.jpe", FIF_JPEG, FIT_BITMAP, 24},
        // ".tif" and ".tiff" are shared by the TIFF types: the chosen one decides.
        {"e.tif", "TIFF 16-Bit (*.tiff)", "e.tif", FIF_TIFF, FIT_RGB16, 48},
        {"f.tif", "TIFF 32-Bit (*.tif32 *.tif)", "f.tif", FIF_TIFF, FIT_RGBF, 96},
        {"g.tiff", "TIF 8-Bit (*.tif)", "g.tiff", FIF_TIFF, FIT_BITMAP, 24},
        {"h.TIF", "TIFF 16-Bit (*.tiff)", "h.TIF", FIF_TIFF, FIT_RGB16, 48},
        // Another family's ending decides by itself.
        {"i.tif", "Jpeg 8-Bit (*.jpg)", "i.tif", FIF_TIFF, FIT_BITMAP, 24},
        {"j.tif32", "TIF 8-Bit (*.tif)", "j.tif", FIF_TIFF, FIT_RGBF, 96},
        // No ending: the chosen type's.
        {"k", "Open EXR (*.exr)", "k.exr", FIF_EXR, FIT_RGBF, 96},
        {"l", "TIFF 32-Bit (*.tif32 *.tif)", "l.tif", FIF_TIFF, FIT_RGBF, 96},
        {"m", "PNG 16-Bit (*.png)", "m.png", FIF_PNG, FIT_RGB16, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_sDialogAnswer = Path(c.typed);
        m_sChosenFilter = c.chosen;
        m_pWindow->saveResultImage();
        // FreeImage_GetFileType probes the written file's content, so this checks the real format,
        // not just the name.
        const QByteArray written = QFile::encodeName(Path(c.written));
        EXPECT_EQ(FreeImage_GetFileType(written.constData(), 0), c.format);
        BitmapPtr back = LoadBack(Path(c.written));
        ASSERT_TRUE(back);
        EXPECT_EQ(FreeImage_GetImageType(back.get()), c.type);
        EXPECT_EQ(FreeImage_GetBPP(back.get()), c.bpp);
        // The status bar names the file for a few seconds.
        EXPECT_TRUE(m_pWindow->statusBar()->currentMessage().contains(Path(c.written)))
            << m_pWindow->statusBar()->currentMessage().toStdString();
    }
}

// Only the last ending counts, so "x.tif.bak" is as unknown as "x.bmp". Each is named in a message
// caught by the spy, nothing is written and the status bar stays empty.
TEST_F(SaveResult, UnknownEndingIsNamedAndNothingIsWritten)
{
    m_bAnswerYes = false;
    for (const char* typed : {"x.bmp", "x.tif.bak"}) {
        SCOPED_TRACE(typed);
        // Clearing first means a message left over from the previous pass cannot hide one that
        // should not be there.
        m_pWindow->statusBar()->clearMessage();
        m_sDialogAnswer = Path(typed);
        m_sChosenFilter = "Jpeg 8-Bit (*.jpg)";
        ChannelSpy spy;
        m_pWindow->saveResultImage();
        spy.End();
        EXPECT_EQ(spy.Texts(2), QStringList{"Unbekannte Dateiendung, nichts gespeichert: " + Path(typed)});
        EXPECT_TRUE(m_pWindow->statusBar()->currentMessage().isEmpty());
    }
    EXPECT_TRUE(QDir(m_Dir.path()).entryList(QDir::Files).isEmpty());
}

// The target folder does not exist, so writing fails. Exactly one message is caught, and no
// success notice reaches the status bar.
TEST_F(SaveResult, AFailedSaveLeavesTheStatusBarSilent)
{
    m_bAnswerYes = false;
    m_sDialogAnswer = Path("missing-folder/r.jpg");
    ChannelSpy spy;
    m_pWindow->saveResultImage();
    spy.End();
    EXPECT_EQ(spy.Texts(2).size(), 1);
    EXPECT_TRUE(m_pWindow->statusBar()->currentMessage().isEmpty());
}

} // namespace

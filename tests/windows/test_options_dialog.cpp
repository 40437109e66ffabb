// The preferences dialog while it is open: the page it opens on and the help
// texts, the apply button that follows changes, the notices, the export name
// filter and example, the preview-size and editor choices, the folder and
// application choosers, and the calculation page's live pictures and weights.
#include "windows/hdroptionswindow.h"

#include "core/MP_calc_colorwheel.h"
#include "core/MP_calc_curves.h"
#include "core/MP_calc_settings.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrslider.h"
#include "gui/options.h"
#include "windows/hdrinfodockwidget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

// One caught notice, kept in arrival order so a test can compare the whole sequence of titles and
// texts.
struct DialogNotice
{
    QString title;
    QString text;
};

// Builds the dialog as start-up does, with its notices and choosers answered
// by the test.
class PreferencesDialog : public ::testing::Test
{
protected:
    // The order matters. The runners are installed before the window is built, so notices raised
    // by the constructor reach the test. options.ini is removed so the constructor starts from its
    // defaults. The CPU is forced first, as start-up does. The notice list is emptied after
    // construction, so only what a test itself causes is counted.
    void SetUp() override
    {
        // Bundles and chosen paths are written into this temporary folder, so the test stops here
        // if it could not be made.
        ASSERT_TRUE(folder.isValid());
        COptions::SetTranslationsFolder(QStringLiteral(LUMENTIS_TRANSLATIONS_DIR));
        // Every notice is recorded and answered with 0 instead of opening a modal box, so no test
        // waits for a click.
        HDROptionsWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            notices.push_back({box.windowTitle(), box.text()});
            return 0;
        });
        // The folder chooser records the caption and start folder it was asked with and returns
        // chooserAnswer. The tests use an empty answer as a cancelled choice.
        HDROptionsWindow::SetFolderDialogRunner([this](QWidget*, const QString& caption, const QString& start) {
            askedCaption = caption;
            askedStart = start;
            return chooserAnswer;
        });
        // This is the same as the folder chooser, but it also records the file filter it was
        // given.
        HDROptionsWindow::SetApplicationDialogRunner(
            [this](QWidget*, const QString& caption, const QString& start, const QString& filter) {
                askedCaption = caption;
                askedStart = start;
                askedFilter = filter;
                return chooserAnswer;
            });
        // Without the file, the dialog built next writes and uses its defaults, so a test never
        // sees settings left by an earlier one.
        QFile::remove(HDROptionsWindow::GetOptionsIniPath());
        // Forcing mode 1 before construction is what leaves the OpenCL switch disabled and
        // unavailable in these tests.
        MP_UI_SetCalcForceMode(1);
        w = std::make_unique<HDROptionsWindow>(nullptr);
        // Notices raised while building, such as the safety-question warning, belong to no test
        // and are dropped.
        notices.clear();
    }
    // The window is destroyed before the runners are cleared, so anything it shows while closing
    // still goes to the recorders. The runners capture this fixture, so they must be emptied
    // before it is gone.
    void TearDown() override
    {
        w.reset();
        HDROptionsWindow::SetMessageBoxRunner({});
        HDROptionsWindow::SetFolderDialogRunner({});
        HDROptionsWindow::SetApplicationDialogRunner({});
        COptions::SetTranslationsFolder(QString());
    }
    // Only the texts, in order, so a test can compare them with one QStringList.
    QStringList NoticeTexts() const
    {
        QStringList texts;
        for (const DialogNotice& n : notices)
            texts << n.text;
        return texts;
    }
    // A user's move of a slider: the new position, then its report.
    static void Move(HDRSlider* slider, int position)
    {
        // SetValueInt only places the slider; the weight tests set their start positions this way
        // before moving one slider.
        slider->SetValueInt(position);
        // The report is what the dialog reacts to: rebalancing weights, repainting pictures,
        // pushing values into the core, enabling apply.
        slider->EmitValueUpdated();
    }

    // This is the home of the test bundles and chosen folders; it is deleted with the fixture.
    QTemporaryDir folder;
    // The dialog under test. TearDown resets it before the runners, and some tests rebuild it.
    std::unique_ptr<HDROptionsWindow> w;
    // Filled by the message-box runner and cleared after construction and wherever a test starts
    // counting anew.
    std::vector<DialogNotice> notices;
    // Both choosers return this path. When it is empty, the row the chooser serves stays as it
    // was.
    QString chooserAnswer;
    // The last caption, start path and filter a chooser was called with; the folder chooser leaves
    // askedFilter as it was.
    QString askedCaption, askedStart, askedFilter;
};

// The label's picture as 0xAARRGGBB words.
QImage LabelPicture(const QLabel* label) { return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

// The test's own painting of a picture, built the same way the label's picture is read, so the two
// compare pixel for pixel.
QImage Painted(int width, int height, const std::vector<uint32_t>& pixels)
{
    // The stride is width * 4 bytes, one 32-bit word per pixel. copy() gives the image its own
    // pixels, because this constructor only points at the vector, which dies after the call.
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4, QImage::Format_ARGB32)
        .copy();
}

// A fake .app folder whose only content is contents/info.plist, which is enough for the
// application chooser to look for an identifier.
void WriteBundle(const QString& bundle, const QByteArray& plist)
{
    // mkpath makes the bundle folder and its contents folder in one call, including when they
    // already exist.
    QDir().mkpath(bundle + "/contents");
    QFile file(bundle + "/contents/info.plist");
    // ASSERT in a void helper returns from the helper only; the calling test goes on with a bundle
    // that has no plist.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(plist);
}

// The entries go inside one top-level dict, so a test decides which keys sit at the top and which
// are nested.
QByteArray Plist(const QByteArray& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
           "</dict>\n</plist>\n";
}

} // namespace

// A page set before show() is not the one shown: every opening starts on the program page with
// apply disabled, and the dock's own text is kept aside.
TEST_F(PreferencesDialog, OpensOnTheProgramPageWithApplyDisabledAndAnyChangeEnablesIt)
{
    HDRInfoDockWidget dock("Info", nullptr);
    // The dialog writes its help into the global info dock. The global is cleared at the end
    // because the dock is a local.
    g_pInfoDockWidget = &dock;
    w->SetCurrentPage(HDROptionsWindow::ePageAutomatics);
    // This is the dock's own text; the dialog saves it on showing and gives it back on closing.
    dock.UpdateText("<p>panel help</p>");
    w->show();
    EXPECT_EQ(w->m_pTabWidget->currentIndex(), HDROptionsWindow::ePageProgram);
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
    EXPECT_EQ(dock.m_sSavedText, "<p>panel help</p>");
    // Without translations the help keys themselves are the text.
    const QString programHelp = "HDROptionsWindow ProgrammHDROptionsWindow ToolTipsHDROptionsWindow GammaConversion"
                                "HDROptionsWindow CompressionHDROptionsWindow UndoHDROptionsWindow Previewsize";
    // The program page's help is its six help keys joined with no separator.
    EXPECT_EQ(dock.Text(), programHelp);

    // Tab 1 also shows the program help, while tabs 2 to 4 each show one key. Going back to tab 0
    // shows the program help again.
    const std::pair<int, QString> pages[] = {{1, programHelp},
                                             {2, "HDROptionsWindow Berechnung"},
                                             {3, "HDROptionsWindow Fileformat"},
                                             {4, "HDROptionsWindow Automatics"},
                                             {0, programHelp}};
    for (const auto& [index, help] : pages) {
        w->m_pTabWidget->setCurrentIndex(index);
        // The dock and the dialog's own info browser always show the same help.
        EXPECT_EQ(dock.Text(), help) << index;
        EXPECT_EQ(w->GetInfoBrowser()->toPlainText(), help) << index;
    }
    // Switching pages is not a change, so apply is still disabled.
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());

    // Every kind of control enables the apply button; apply disables it again.
    const std::function<void()> changes[] = {
        [&] { w->m_pGammaSpinBox->setValue(3.0); },
        [&] { w->m_pPathEdit[2]->setText("x"); },
        [&] { w->m_pFFpngInterlaceCheckBox->setChecked(true); },
        [&] { w->m_pAutoFirstImageComboBox->setCurrentIndex(0); },
        [&] { Move(w->m_pFFjpgQualitySlider, 50); },
        [&] { w->m_pPreviewFastButton->click(); },
    };
    // Apply comes first in each round, so each change is seen starting from a disabled button. The
    // six changes cover a spin box, line edit, check box, combo box, slider report and push
    // button.
    for (const auto& change : changes) {
        w->applyClicked();
        EXPECT_FALSE(w->m_pApplyButton->isEnabled());
        change();
        EXPECT_TRUE(w->m_pApplyButton->isEnabled());
    }

    // Ending gives the dock its own text back; the next opening starts on "Programm" again.
    w->m_pTabWidget->setCurrentIndex(HDROptionsWindow::ePageAutomatics);
    // Closing while the Automatics tab is current gives the dock its saved text back.
    w->CloseControlled();
    EXPECT_EQ(dock.Text(), "<p>panel help</p>");
    // The second opening ignores the tab left current and disables apply again.
    w->show();
    EXPECT_EQ(w->m_pTabWidget->currentIndex(), HDROptionsWindow::ePageProgram);
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
    // Cancel ends the second opening while the dock, a local, is still hooked up.
    w->cancelClicked();
    // The global must not outlive the local dock it points to.
    g_pInfoDockWidget = nullptr;
}

TEST_F(PreferencesDialog, PrefixAndSuffixKeepOnlyFileNameCharactersAndShowTheExampleName)
{
    // What is typed into a name part, and what the edit keeps.
    struct Case
    {
        QString typed;
        QString kept;
    };
    // Each character becomes one underscore unless it is a letter, digit, space or one of ( ) # -
    // + _, so lengths stay the same. For example, "Bild/01:" plus a non-ASCII letter (9
    // characters) keeps as "Bild_01__". Slash, colon, dot, quote, backslash, star and question
    // mark are all replaced.
    const Case cases[] = {
        {QString("Bild/01:") + QChar(0xE4), "Bild_01__"},
        {"(1) #2-3+x_Y", "(1) #2-3+x_Y"},
        {"../\"evil\"", "____evil_"},
        {"a\\b*c?", "a_b_c_"},
    };
    // Prefix and suffix filter the same way.
    for (const Case& c : cases) {
        w->m_pExportPrefixEdit->setText(c.typed);
        EXPECT_EQ(w->m_pExportPrefixEdit->text(), c.kept);
        w->m_pExportSuffixEdit->setText(c.typed);
        EXPECT_EQ(w->m_pExportSuffixEdit->text(), c.kept);
    }

    // The example joins prefix, a fixed base name and suffix with underscores, and adds an
    // underscore only next to a non-empty part. Format 2 gives .tiff, 0 gives .tif and 1 gives
    // .jpg, so "Export" with no suffix and format 2 shows "Export_Dateiname.tiff".
    w->m_pExportPrefixEdit->setText("Export");
    w->m_pExportSuffixEdit->clear();
    w->m_pSaveFormatComboBox->setCurrentIndex(2);
    EXPECT_EQ(w->m_pExportExampleLabel->text(), "-> <b>Export_Dateiname.tiff</b>");
    w->m_pExportPrefixEdit->clear();
    w->m_pSaveFormatComboBox->setCurrentIndex(0);
    EXPECT_EQ(w->m_pExportExampleLabel->text(), "-> <b>Dateiname.tif</b>");
    w->m_pExportSuffixEdit->setText("HDR");
    w->m_pSaveFormatComboBox->setCurrentIndex(1);
    EXPECT_EQ(w->m_pExportExampleLabel->text(), "-> <b>Dateiname_HDR.jpg</b>");

    // Saving beside the original shows the name parts; off hides them.
    QWidget* parts[] = {w->m_pExportPrefixLabel, w->m_pExportPrefixEdit, w->m_pExportSuffixLabel,
                        w->m_pExportSuffixEdit, w->m_pExportExampleLabel};
    // Saving beside the original is on by default.
    ASSERT_TRUE(w->m_pUseOriginalPathCheckBox->isChecked());
    // The dialog is never shown here, so isHidden checks the explicit hiding; isVisible would be
    // false for every widget.
    for (QWidget* part : parts)
        EXPECT_FALSE(part->isHidden());
    // A click toggles the box and hides or shows all five name widgets together.
    w->m_pUseOriginalPathCheckBox->click();
    for (QWidget* part : parts)
        EXPECT_TRUE(part->isHidden());
    w->m_pUseOriginalPathCheckBox->click();
    for (QWidget* part : parts)
        EXPECT_FALSE(part->isHidden());
}

TEST_F(PreferencesDialog, HandEditedNamePartsAndEditorsAreCleanedOnReadingAndApply)
{
    {
        // The block ends the QSettings object, which writes the file before FromSettings reads it.
        QSettings s(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
        s.setValue("external/exportprefix", "../../etc/x");
        s.setValue("external/exportsuffix", "a\"b;c");
        s.setValue("external/editor", "com.example.good-app");
        s.setValue("external/editor_cs6", "x; rm -rf ~");
        s.setValue("external/editor_lr4", "\"quoted\".app");
        s.setValue("external/editor_ele11", "nodots");
    }
    // Reading filters the name parts just as typing does. "../../etc/x" (11 characters) becomes
    // "______etc_x", and "a\"b;c" becomes "a_b_c".
    w->FromSettings();
    EXPECT_EQ(w->m_pExportPrefixEdit->text(), "______etc_x");
    EXPECT_EQ(w->m_pExportSuffixEdit->text(), "a_b_c");
    // The full name joins prefix, the given base, suffix and the default format's .tiff, with
    // underscores.
    EXPECT_EQ(w->ExportFileName("IMG 1"), "______etc_x_IMG 1_a_b_c.tiff");
    // A stored editor that passes the identifier check is read as it is; the three that fail read
    // as empty.
    EXPECT_EQ(w->GetExternal(HDROptionsWindow::eExternalEditor), "com.example.good-app");
    for (auto slot : {HDROptionsWindow::eExternalEditorCS6, HDROptionsWindow::eExternalEditorLR4,
                      HDROptionsWindow::eExternalEditorELE11})
        EXPECT_EQ(w->GetExternal(slot), "") << slot;

    // An identifier typed by hand that is not of the reverse-DNS form is not stored.
    w->m_pExternalEdit[1]->setText("open -a Calculator");
    // Row 1 holds a command with spaces, which is not an identifier; row 2 holds a valid
    // identifier.
    w->m_pExternalEdit[2]->setText("org.example.ok");
    w->applyClicked();
    QSettings s(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
    // Apply writes the rejected entry as an empty string, not as the typed text.
    EXPECT_EQ(s.value("external/editor_cs6").toString(), "");
    EXPECT_EQ(s.value("external/editor_lr4").toString(), "org.example.ok");

    struct Case
    {
        const char* identifier;
        bool valid;
    };
    // Valid means at least two dot-separated parts, none of them empty, made of ASCII letters,
    // digits and hyphens. An empty string, a single part, a leading, trailing or doubled dot, a
    // space, slash, semicolon or non-ASCII letter all fail.
    const Case cases[] = {{"com.adobe.photoshop", true}, {"a.b", true},       {"org.my-app.v2", true},
                          {"", false},                   {"single", false},   {".com.x", false},
                          {"com..x", false},             {"com.x.", false},   {"com.x y", false},
                          {"com.x/y", false},            {"com.x;y", false},  {"com.\xc3\xa4.x", false}};
    // The last case's escaped bytes are read as UTF-8, so they reach the check as one non-ASCII
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(HDROptionsWindow::IsValidBundleIdentifier(QString::fromUtf8(c.identifier)), c.valid)
            << c.identifier;
}

TEST_F(PreferencesDialog, PreviewSizeButtonsExcludeEachOtherAndFreeTheMegapixelNumber)
{
    struct Step
    {
        QPushButton* clicked;
        bool oneToOne, fast, numberEnabled;
    };
    // The two buttons behave as at most one choice, and a click on the checked one unchecks it.
    // The megapixel number is enabled only while neither is checked, for example at the third
    // step, when the second click on fast leaves both off.
    const Step steps[] = {
        {w->m_pPreview1to1Button, true, false, false}, {w->m_pPreviewFastButton, false, true, false},
        {w->m_pPreviewFastButton, false, false, true}, {w->m_pPreviewFastButton, false, true, false},
        {w->m_pPreview1to1Button, true, false, false}, {w->m_pPreview1to1Button, false, false, true},
    };
    // n is the step number, shown in a failure message.
    int n = 0;
    for (const Step& step : steps) {
        step.clicked->click();
        EXPECT_EQ(w->m_pPreview1to1Button->isChecked(), step.oneToOne) << n;
        EXPECT_EQ(w->m_pPreviewFastButton->isChecked(), step.fast) << n;
        EXPECT_EQ(w->m_pPreviewSizeSpinBox->isEnabled(), step.numberEnabled) << n;
        ++n;
    }
}

TEST_F(PreferencesDialog, CompressionAndUndoSavingReachTheCoreAtOnce)
{
    // The default compression level and timeline-saving mode are both 1.
    ASSERT_EQ(MP_UI_GetCompressionLevel(), 1);
    for (int level : {4, 0, 5}) {
        // A reported slider move reaches the core at once, without apply, for every level tried,
        // including 0.
        Move(w->m_pCompressionSlider, level);
        EXPECT_EQ(MP_UI_GetCompressionLevel(), level);
    }
    ASSERT_EQ(MP_UI_GetSaveTimeLineMode(), 1);
    // Unticking undo saving sets the core's mode to 0 at once.
    w->m_pUndoSaveCheckBox->click();
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 0);
    // "Abbrechen" reads the stored values back into the core.
    w->cancelClicked();
    // Cancel restores both values from the stored settings, undoing the live changes.
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 1);
}

TEST_F(PreferencesDialog, LanguageAndSafetyQuestionNotices)
{
    const QString restart = "Messagebox Erfordert einen Neustart des Programms.";
    const QString danger = "Das Abschalten der Sicherheitsabfragen ist gefährlich.";
    ASSERT_GE(w->m_pLanguageComboBox->count(), 2);
    // The other index always differs from the current one, so the change below really happens and
    // raises its notice.
    const int other = w->m_pLanguageComboBox->currentIndex() == 0 ? 1 : 0;
    const int stored = w->m_pLanguageComboBox->currentIndex();
    w->m_pLanguageComboBox->setCurrentIndex(other);
    // The restart notice has an empty title.
    EXPECT_EQ(NoticeTexts(), QStringList{restart});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, "");
    w->cancelClicked();
    // Cancel puts back the stored language. That is a change too, so the restart notice comes a
    // second time.
    EXPECT_EQ(w->m_pLanguageComboBox->currentIndex(), stored);
    EXPECT_EQ(NoticeTexts(), (QStringList{restart, restart}));

    // Switching the safety questions off warns, on again says nothing; off warns
    // now and, once applied, at the next start.
    notices.clear();
    // The safety questions are on by default.
    ASSERT_TRUE(w->m_pAutoSafeBoxCheckBox->isChecked());
    w->m_pAutoSafeBoxCheckBox->click();
    EXPECT_EQ(NoticeTexts(), QStringList{danger});
    w->m_pAutoSafeBoxCheckBox->click();
    // Switching them back on adds no notice; the list still holds only the first warning.
    EXPECT_EQ(NoticeTexts(), QStringList{danger});
    notices.clear();
    w->m_pAutoSafeBoxCheckBox->click();
    EXPECT_EQ(NoticeTexts(), QStringList{danger});
    // Apply stores the questions as off.
    w->applyClicked();
    notices.clear();
    // The old dialog goes first, so only one exists; the constructor reads the stored off state
    // and warns again.
    w.reset();
    w = std::make_unique<HDROptionsWindow>(nullptr);
    EXPECT_EQ(NoticeTexts(), QStringList{danger});
}

TEST_F(PreferencesDialog, EditorCheckBoxesActAsOneChoice)
{
    // Slot 1 is the default editor.
    ASSERT_EQ(w->m_iExternalIndex, 1);
    // Clicking an already checked box (2 twice, 3 twice) keeps it checked. So exactly one box is
    // always on, and the index follows the last click.
    for (int clicked : {2, 2, 0, 3, 3}) {
        w->m_pExternalCheckBox[clicked]->click();
        EXPECT_EQ(w->m_iExternalIndex, clicked);
        for (int i = 0; i < HDROptionsWindow::eExternalCount; ++i)
            EXPECT_EQ(w->m_pExternalCheckBox[i]->isChecked(), i == clicked) << clicked << " " << i;
    }
    EXPECT_EQ(w->m_pExternalCheckBox[0]->text(), "Bildbearbeiter");
    EXPECT_EQ(w->m_pExternalCheckBox[3]->text(), "Bildbearbeiter ELE11");
    // Apply writes the chosen slot's index, here 3.
    w->applyClicked();
    EXPECT_EQ(QSettings(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat).value("external/index").toInt(),
              3);
}

TEST_F(PreferencesDialog, ApplicationChooserFillsTheRowOfItsButton)
{
    // A bundle whose top-level dict names an identifier that passes the check.
    const QString good = folder.filePath("Editor.app");
    WriteBundle(good, Plist("  <key>CFBundleName</key>\n  <string>Editor</string>\n"
                            "  <key>CFBundleIdentifier</key>\n  <string>org.example.editor</string>\n"));
    // A key of a nested dictionary is not the bundle's identifier.
    const QString nested = folder.filePath("Nested.app");
    // The identifier sits only inside a nested dict, so the chooser finds none.
    WriteBundle(nested, Plist("  <key>Other</key>\n  <dict>\n    <key>CFBundleIdentifier</key>\n"
                              "    <string>org.example.inner</string>\n  </dict>\n"));
    const QString evil = folder.filePath("Evil.app");
    // An identifier with a quote, spaces and a semicolon fails the identifier check.
    WriteBundle(evil, Plist("  <key>CFBundleIdentifier</key>\n  <string>x\" ; touch /tmp/p</string>\n"));
    const QString empty = folder.filePath("Empty.app");
    // A bundle folder with no plist at all.
    QDir().mkpath(empty);

    // Editor slot 1 is chosen so the test can see that filling row 2 does not move the choice.
    w->m_pExternalCheckBox[1]->click();
    w->m_pExternalEdit[2]->setText("com.adobe.lightroom6");
    chooserAnswer = good;
    // The chooser starts at the row's current text and fills only the row whose button was
    // clicked.
    w->m_pExternalButton[2]->click();
    EXPECT_EQ(w->m_pExternalEdit[2]->text(), "org.example.editor");
    EXPECT_EQ(askedStart, "com.adobe.lightroom6");
    EXPECT_EQ(askedFilter, "APP (*.app)");
    EXPECT_EQ(askedCaption, "Programm auswählen");
    EXPECT_TRUE(notices.empty());
    // The choice of editor stays where it was.
    EXPECT_EQ(w->m_iExternalIndex, 1);
    EXPECT_TRUE(w->m_pExternalCheckBox[1]->isChecked());
    EXPECT_FALSE(w->m_pExternalCheckBox[2]->isChecked());

    // Each of the three leaves row 0 empty and raises one warning.
    for (const QString& bundle : {nested, evil, empty}) {
        notices.clear();
        chooserAnswer = bundle;
        w->m_pExternalButton[0]->click();
        EXPECT_EQ(w->m_pExternalEdit[0]->text(), "") << bundle.toStdString();
        ASSERT_EQ(notices.size(), 1u) << bundle.toStdString();
        EXPECT_EQ(notices[0].title, "Warnung");
        EXPECT_EQ(notices[0].text, "BundleIndentifier nicht gefuneden");
    }
    notices.clear();
    // An empty answer counts as cancel: row 2 keeps the identifier it already had, and no notice
    // comes.
    chooserAnswer.clear();
    w->m_pExternalButton[2]->click();
    EXPECT_EQ(w->m_pExternalEdit[2]->text(), "org.example.editor");
    EXPECT_TRUE(notices.empty());
}

TEST_F(PreferencesDialog, FolderChooserFillsItsRowAndCancelLeavesIt)
{
    // The chooser starts at the row's current text.
    w->m_pPathEdit[3]->setText(folder.path());
    chooserAnswer = folder.filePath("results");
    w->m_pPathButton[3]->click();
    EXPECT_EQ(askedStart, folder.path());
    EXPECT_EQ(askedCaption, "Pfad auswählen");
    EXPECT_EQ(w->m_pPathEdit[3]->text(), folder.filePath("results"));
    // With options.ini removed, every other path row is empty by default and the choice does not
    // touch them.
    for (int i = 0; i < HDROptionsWindow::ePathCount; ++i)
        if (i != 3)
            EXPECT_EQ(w->m_pPathEdit[i]->text(), "") << i;
    // A cancelled chooser leaves the row unchanged.
    chooserAnswer.clear();
    w->m_pPathButton[3]->click();
    EXPECT_EQ(w->m_pPathEdit[3]->text(), folder.filePath("results"));
}

TEST_F(PreferencesDialog, GroupsThatAreNeverShownStayHidden)
{
    w->show();
    // Every page is visited in turn, so a widget shown on page change would be caught.
    for (int page = 0; page < 5; ++page)
        w->m_pTabWidget->setCurrentIndex(page);
    QWidget* hidden[] = {w->m_pOpenCLGroupBox,         w->m_pGammaHintLabel,         w->m_pGrainEngineGroupBox,
                         w->m_pImageSavingGroupBox,    w->m_pTonemappingGroupBox,    w->m_pSampleRateButton[4],
                         w->m_pSampleRateButton[5],    w->m_pLuminanceAutoCheckBox, w->m_pLuminancePerPixelCheckBox};
    // Each stays hidden even while the dialog is open; the class name tells which widget failed.
    for (QWidget* widget : hidden)
        EXPECT_TRUE(widget->isHidden()) << widget->metaObject()->className();
    // With OpenCL unavailable, the group's title carries a suffix saying so.
    EXPECT_TRUE(w->m_pOpenCLGroupBox->title().endsWith("(OpenCL nicht verfügbar)"));
    const QStringList tabs = {"Programm", "Export", "Berechnung", "Speicherformate", "Automatiken"};
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(w->m_pTabWidget->tabText(i), tabs[i]);
    EXPECT_EQ(w->windowTitle(), "Einstellungen");
    // A tooltip is its text wrapped in an H3 paragraph, followed by one empty paragraph.
    EXPECT_EQ(w->m_pGammaSpinBox->toolTip(), "<H3><p>Tooltip HDR Gamma Wert</p></H3><p></p>");
    // Cancel ends the opening started by show().
    w->cancelClicked();
}

// --- calculation page ----------------------------------------------------------

TEST_F(PreferencesDialog, MovingOneWeightKeepsTheThreeAtOneHundred)
{
    // Adaption locks the weight sliders and presets, so it is switched off first.
    w->SetLuminanceAutoMode(false, false);
    struct Case
    {
        int start[3];
        int moved;
        int position;
        int expected[3];
    };
    // The moved slider takes its position, and the other two share the rest in proportion to their
    // values, or evenly when both are 0 ({50,0,0} moved to 40 gives 30 and 30). The three always
    // sum to 100, so the moved one can end one off its position: {30,59,11} with slider 1 at 50
    // ends {36,51,13}.
    const Case cases[] = {
        {{33, 33, 33}, 0, 60, {60, 20, 20}},
        {{33, 33, 33}, 0, 100, {100, 0, 0}},
        {{50, 0, 0}, 0, 40, {40, 30, 30}},
        {{30, 59, 11}, 1, 50, {36, 51, 13}},
        {{30, 59, 11}, 2, 41, {20, 39, 41}},
    };
    for (const Case& c : cases) {
        // A named preset is set before each case, so the fall back to entry 0 is seen every time.
        w->m_pLuminancePresetsComboBox->setCurrentIndex(2);
        for (int i = 0; i < 3; ++i)
            w->m_pLuminanceSlider[i]->SetValueInt(c.start[i]);
        Move(w->m_pLuminanceSlider[c.moved], c.position);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w->m_pLuminanceSlider[i]->GetValueInt(), c.expected[i]) << c.position << " " << i;
        EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 0);
    }
    // Every position of every slider, from a lopsided start, leaves a sum of 100.
    for (int moved = 0; moved < 3; ++moved) {
        for (int position = 0; position <= 100; ++position) {
            w->m_pLuminanceSlider[0]->SetValueInt(17);
            w->m_pLuminanceSlider[1]->SetValueInt(71);
            w->m_pLuminanceSlider[2]->SetValueInt(12);
            Move(w->m_pLuminanceSlider[moved], position);
            int sum = 0;
            for (HDRSlider* s : w->m_pLuminanceSlider)
                sum += s->GetValueInt();
            // ASSERT stops at the first bad sum instead of reporting all 303 moves.
            ASSERT_EQ(sum, 100) << moved << " " << position;
        }
    }
}

TEST_F(PreferencesDialog, PresetsLoadTheirWeightsAndAdaptionLocksThem)
{
    w->SetLuminanceAutoMode(false, false);
    struct Case
    {
        int entry;
        int weights[3];
    };
    // Entry 2 loads 30/59/11, entry 3 loads 21/72/7 and entry 1 loads 33 each; the preset stays
    // selected and the sliders stay enabled.
    const Case cases[] = {{2, {30, 59, 11}}, {3, {21, 72, 7}}, {1, {33, 33, 33}}};
    for (const Case& c : cases) {
        w->m_pLuminancePresetsComboBox->setCurrentIndex(c.entry);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w->m_pLuminanceSlider[i]->GetValueInt(), c.weights[i]) << c.entry;
        EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), c.entry);
        EXPECT_TRUE(w->m_pLuminanceSlider[0]->isEnabled());
    }
    // The grey circle shows the weights as the sliders hold them.
    const int size = w->m_pLuminanceGrayLabel->width();
    std::vector<uint32_t> grey(size_t(size) * size);
    // 0.21, 0.72 and 0.07 are preset 3's weights as fractions, painted by the same core painter
    // the dialog uses.
    MP_UI_argb_paintColorCircleGreyscale(grey.data(), size, size, size, 0.21f, 0.72f, 0.07f);
    // The loop left entry 1 current, so choosing entry 3 repaints the grey circle with its
    // weights.
    w->m_pLuminancePresetsComboBox->setCurrentIndex(3);
    EXPECT_EQ(LabelPicture(w->m_pLuminanceGrayLabel), Painted(size, size, grey));
    // The pixmap's cache key changes when the pixmap is replaced, so an equal key at the end shows
    // the colour circle was never repainted.
    const qint64 colourCircle = w->m_pLuminanceColorLabel->pixmap().cacheKey();
    std::vector<uint32_t> colour(size_t(size) * size);
    MP_UI_argb_paintColorCircle(colour.data(), size, size, size);
    EXPECT_EQ(LabelPicture(w->m_pLuminanceColorLabel), Painted(size, size, colour));

    // Adaption on: "Linear", locked; off again: supersampling off and pushed off.
    w->m_pLuminanceAutoCheckBox->click();
    ASSERT_TRUE(w->m_pLuminanceAutoCheckBox->isChecked());
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 1);
    EXPECT_EQ(w->m_pLuminanceSlider[1]->GetValueInt(), 33);
    for (QWidget* locked : {static_cast<QWidget*>(w->m_pLuminancePresetsComboBox),
                            static_cast<QWidget*>(w->m_pLuminanceSlider[0]),
                            static_cast<QWidget*>(w->m_pLuminanceSlider[2]),
                            static_cast<QWidget*>(w->m_pLuminanceGrayLabel)})
        EXPECT_FALSE(locked->isEnabled());
    EXPECT_TRUE(w->m_pLuminancePerPixelCheckBox->isEnabled());
    w->m_pLuminancePerPixelCheckBox->click();
    // The per-pixel box reaches the core at once.
    EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 4641);
    // Turning adaption off unchecks per-pixel and sets the core's mode to 0, and the sliders are
    // usable again.
    w->m_pLuminanceAutoCheckBox->click();
    EXPECT_FALSE(w->m_pLuminancePerPixelCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 0);
    EXPECT_TRUE(w->m_pLuminanceSlider[0]->isEnabled());
    // The colour circle was painted once.
    EXPECT_EQ(w->m_pLuminanceColorLabel->pixmap().cacheKey(), colourCircle);
}

TEST_F(PreferencesDialog, KernelAndExposureCurvePicturesFollowTheirSliders)
{
    struct KernelCase
    {
        int quality, superquadric, side;
        float exponent;
    };
    // The picture's side grows with quality: 1 gives 40, 100 gives 68 and 200 gives 95. The
    // exponent is 7*(1-(s-1)/99) for superquadric position s, so 1 gives 7, 50 gives 7*(50/99) and
    // 100 gives 0.
    const KernelCase kernels[] = {{1, 1, 40, 7.0f}, {100, 50, 68, 7.0f * (1.0f - 49.0f / 99.0f)}, {200, 100, 95, 0.0f}};
    for (const KernelCase& c : kernels) {
        Move(w->m_pQualitySlider, c.quality);
        Move(w->m_pSuperquadricSlider, c.superquadric);
        const QImage shown = LabelPicture(w->m_pQualityLabel);
        EXPECT_EQ(shown.size(), QSize(c.side, c.side)) << c.quality;
        std::vector<uint32_t> kernel(size_t(c.side) * c.side);
        MP_UI_argb_paintSuperquadricKernel(kernel.data(), c.side, c.side, c.side, c.exponent);
        EXPECT_EQ(shown, Painted(c.side, c.side, kernel)) << c.quality;
    }

    // Optimize position p gives exponent 0.25+3.75*(1-(p+100)/200): -100 gives 4.0, 0 gives 2.125
    // and 100 gives 0.25. The curve is painted 101 by 51.
    const std::pair<int, float> curves[] = {{-100, 4.0f}, {0, 2.125f}, {100, 0.25f}};
    std::vector<QImage> seen;
    for (const auto& [position, exponent] : curves) {
        Move(w->m_pOptimizeSlider, position);
        std::vector<uint32_t> curve(101 * 51);
        MP_UI_argb_paintOptimizeLatitudeExponent(curve.data(), 101, 51, 101, exponent);
        seen.push_back(LabelPicture(w->m_pOptimizeLabel));
        EXPECT_EQ(seen.back(), Painted(101, 51, curve)) << position;
    }
    // The two ends draw different curves, so the picture really depends on the position.
    EXPECT_NE(seen[0], seen[2]);
    // The calculation reset repaints both at their centre positions.
    w->SetCurrentPage(HDROptionsWindow::ePageCalculation);
    // Quality 1 gives a 40-pixel picture, so the reset's return to the centre (68) shows.
    Move(w->m_pQualitySlider, 1);
    w->defaultClicked();
    EXPECT_EQ(LabelPicture(w->m_pQualityLabel).size(), QSize(68, 68));
    EXPECT_EQ(LabelPicture(w->m_pOptimizeLabel), seen[1]);
}

TEST_F(PreferencesDialog, SampleRateButtonsKeepExactlyOneOnAndWarnForTheHighest)
{
    // This gives the index of the single checked button, or else minus the number checked.
    auto onIndex = [&] {
        int on = -1, count = 0;
        for (int i = 0; i < 6; ++i)
            if (w->m_pSampleRateButton[i]->isChecked()) {
                on = i;
                ++count;
            }
        return count == 1 ? on : -count;
    };
    ASSERT_EQ(onIndex(), 1);
    // Clicking the checked button keeps it checked.
    w->m_pSampleRateButton[1]->click();
    EXPECT_EQ(onIndex(), 1);
    w->m_pSampleRateButton[3]->click();
    EXPECT_EQ(onIndex(), 3);
    EXPECT_TRUE(notices.empty());
    w->m_pSampleRateButton[4]->click();
    EXPECT_EQ(onIndex(), 4);
    w->m_pSampleRateButton[5]->click();
    EXPECT_EQ(onIndex(), 5);
    // Buttons 4 and 5 each warn once; button 3 did not warn.
    EXPECT_EQ(NoticeTexts(), (QStringList{"Achtung: Abtastdichte Stufe 5", "Achtung: Abtastdichte Stufe 6"}));
    w->applyClicked();
    // Apply sends button 5's rate to the core.
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 3.9f);

    // The iterations reach the core only through their slider.
    Move(w->m_pTM3dRSlider, 7);
    // A reported move reaches the core at once, and apply leaves the value as it is.
    EXPECT_EQ(MP_UI_GetTM3dIterations(), 7);
    w->applyClicked();
    EXPECT_EQ(MP_UI_GetTM3dIterations(), 7);
}

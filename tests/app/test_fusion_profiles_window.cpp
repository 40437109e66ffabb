// Fusion profiles and the export area in the main window: a profile saved from the
// merged house and chosen again in a fresh window gives the same merged picture byte for
// byte, the import and export dialogs start in the remembered or preferred folder and
// remember nothing, the calling application decides which export buttons show and where
// they send, and the panel is captured with its profile selector and export area.

#include "app/hdrmainwindow.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrslider.h"
#include "gui/options.h"
#include "panels/hdroperatordockwidget.h"
#include "views/hdrimagepreview.h"
#include "windows/hdroptionswindow.h"

#include "app_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <vector>

namespace
{

// The three photographs of one house from the test data folder, handed to the window in this
// order.
QStringList ProfileWindowHouse()
{
    const QString house = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");
    return {house + "OldHouse1.jpg", house + "OldHouse2.jpg", house + "OldHouse3.jpg"};
}

// The merged picture the window holds now, at its current size.
std::vector<unsigned short> ProfileWindowMerged(HDRMainWindow& window, QSize* size)
{
    // GetActualHDRBuffer writes the width and height and may return null. In that case the result
    // is an empty vector, so a size or content comparison fails instead of reading from null.
    int w = 0, h = 0;
    const unsigned short* hdr = window.GetActualHDRBuffer(&w, &h);
    *size = QSize(w, h);
    // The buffer holds three interleaved channels per pixel, so 1080 x 720 gives 2,332,800 values.
    // The size_t casts keep the product from overflowing int.
    return hdr ? std::vector<unsigned short>(hdr, hdr + size_t(w) * size_t(h) * 3) : std::vector<unsigned short>();
}

// Empties the profile folder before and after each test, so profiles saved by one test never turn
// up in another test's selector. It also records each message box instead of showing it.
class FusionProfilesWindow : public CWindowTest
{
protected:
    void SetUp() override
    {
        // This runs before the base setup builds the window that the tests use, so its profile
        // selector is filled from an empty folder.
        QDir(HDROperatorDockWidget::ProfileFolder()).removeRecursively();
        CWindowTest::SetUp();
        // Records each box's text in order. It clicks the button only when the box has exactly
        // one, so boxes with several buttons get no click. Returning 0 lets the call go on without
        // a real dialog.
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            boxTexts << box.text();
            for (QAbstractButton* b : box.buttons())
                if (box.buttons().size() == 1)
                    b->click();
            return 0;
        });
    }
    // All four dialog runners go back to their defaults, so later tests get real dialogs again.
    void TearDown() override
    {
        HDRMainWindow::SetMessageBoxRunner({});
        HDRMainWindow::SetInputDialogRunner({});
        HDRMainWindow::SetOpenFilesDialogRunner({});
        HDRMainWindow::SetSaveFileDialogRunner({});
        CWindowTest::TearDown();
        // The folder is removed only after the base teardown has destroyed the window.
        QDir(HDROperatorDockWidget::ProfileFolder()).removeRecursively();
    }
    // Texts of the message boxes in the order they were shown. Tests clear it before the step they
    // check.
    QStringList boxTexts;
};

} // namespace

TEST_F(FusionProfilesWindow, ProfileFromTheMergedHouseGivesTheSamePictureInAFreshWindow)
{
    // This sets the full-size output that the 1080 x 720 assertion below relies on.
    COptions::getInstance()->m_bPreviewMode = false; // the photographs' full size
    WindowTestShowHDRFirst();
    window->loadExposureLatitude(ProfileWindowHouse(), true);
    ASSERT_NE(window->ExposureSeries(), nullptr);
    QSize size;
    // Captured before any change, so the fresh window can later be checked against the default
    // look.
    const std::vector<unsigned short> start = ProfileWindowMerged(*window, &size);
    ASSERT_EQ(size, QSize(1080, 720));

    // A look of its own: another operator with a moved parameter, the discrete fusion,
    // a lower HDR dynamic and the plain black-and-white point.
    HDROperatorDockWidget* panel = g_pHDROperatorDockWidget;
    ASSERT_NE(panel, nullptr);
    // This selects row 5 of the operator list. The slider is looked up by the indices 5 and 2 and
    // must exist before it is moved.
    panel->m_pOperatorListWidget->setCurrentRow(5);
    ASSERT_NE(panel->GetParameterSlider(5, 2), nullptr);
    panel->GetParameterSlider(5, 2)->SetValueF(0.2f);
    panel->m_pHDRMode1Button->click();
    panel->m_pSigmoidSlider->SetValueF(0.3f);
    panel->m_pBWCheckBox->setChecked(false);
    // Forces the merge to run again, so the buffer read next already reflects all four changes.
    // The inequality check keeps the test from passing trivially if the new look equalled the
    // default.
    window->operatorUpdatedForced();
    const std::vector<unsigned short> saved = ProfileWindowMerged(*window, &size);
    ASSERT_EQ(saved.size(), start.size());
    EXPECT_NE(saved, start);

    // Supplies the profile name and accepts the dialog, so the save button writes the file without
    // a user. The name contains a space, and that space also appears in the file name checked
    // below.
    HDRMainWindow::SetInputDialogRunner([](QInputDialog& dialog) {
        dialog.setTextValue(QStringLiteral("Altes Haus"));
        return int(QDialog::Accepted);
    });
    panel->m_pFusionProfileSaveButton->click();
    ASSERT_TRUE(QFileInfo::exists(HDROperatorDockWidget::ProfileFolder() + "Altes Haus.pfp"));

    // A fresh window with the same photographs starts from the start look.
    window.reset();
    // The old window is destroyed before the new one is built. Its panel went with it, so the
    // panel pointer is read again further down.
    window = std::make_unique<HDRMainWindow>(QString());
    WindowTestShowHDRFirst();
    window->loadExposureLatitude(ProfileWindowHouse(), true);
    ASSERT_NE(window->ExposureSeries(), nullptr);
    // A fresh window does not apply the saved profile by itself. It merges to exactly the starting
    // picture.
    EXPECT_EQ(ProfileWindowMerged(*window, &size), start);

    panel = g_pHDROperatorDockWidget;
    // Indices below iFIRST_PROFILE_ENTRY are not profiles, so a match there would not be the saved
    // file.
    const int index = panel->m_pFusionProfileComboBox->findText(QStringLiteral("Altes Haus"));
    ASSERT_GE(index, HDROperatorDockWidget::iFIRST_PROFILE_ENTRY);
    // Choosing the entry applies the profile and merges again. The buffer read right after it
    // already shows the profile's look.
    panel->m_pFusionProfileComboBox->setCurrentIndex(index);
    const std::vector<unsigned short> chosen = ProfileWindowMerged(*window, &size);
    ASSERT_EQ(chosen.size(), saved.size());
    // Counting the differing values reports one number on failure instead of printing two vectors
    // of millions of values.
    size_t differing = 0;
    for (size_t i = 0; i < saved.size(); ++i)
        differing += chosen[i] != saved[i];
    EXPECT_EQ(differing, 0u) << "of " << saved.size() << " values";
}

TEST_F(FusionProfilesWindow, ImportAndExportStartInTheRememberedOrPreferredFolderAndRememberNothing)
{
    // Only the folder part of the path is stored under the key: "/remembered/picture.jpg" is kept
    // as "/remembered", as the final check shows.
    HDRMainWindow::pathToFolderSettings(QStringLiteral("/remembered/picture.jpg"), QStringLiteral("lastDialogPath"),
                                        true);
    QStringList starts;
    // Each open call is logged as caption|folder|filter. The empty list it returns means nothing
    // is imported.
    HDRMainWindow::SetOpenFilesDialogRunner(
        [&starts](QWidget*, const QString& caption, const QString& folder, const QString& filter, QString*) {
            starts << caption + "|" + folder + "|" + filter;
            return QStringList();
        });
    // The empty string it returns means nothing is exported.
    HDRMainWindow::SetSaveFileDialogRunner(
        [&starts](QWidget*, const QString& caption, const QString& path, const QString& filter, QString*) {
            starts << caption + "|" + path + "|" + filter;
            return QString();
        });
    HDROperatorDockWidget* panel = g_pHDROperatorDockWidget;
    QDir().mkpath(HDROperatorDockWidget::ProfileFolder());
    // A selected profile gives the export a name to suggest. That is why the export path ends in
    // the remembered folder plus "Studio".
    panel->SaveProfile(HDROperatorDockWidget::ProfileFolder() + "Studio.pfp");
    panel->FillFusionProfileComboBox();
    panel->m_pFusionProfileComboBox->SetCurrentIndex(HDROperatorDockWidget::iFIRST_PROFILE_ENTRY, true);

    panel->m_pFusionProfileImportButton->click();
    panel->m_pFusionProfileExportButton->click();
    // The preferences' folder for presets, splines and profiles wins when it is set.
    QTemporaryDir preferred;
    ASSERT_NE(g_pOptionsWindow, nullptr);
    // Setting the presets path in the preferences makes the next import start there instead of in
    // the remembered folder.
    g_pOptionsWindow->m_pPathEdit[HDROptionsWindow::ePathPresets]->setText(preferred.path());
    panel->m_pFusionProfileImportButton->click();
    EXPECT_EQ(starts, (QStringList{"Profile importieren|/remembered|pfp (*.pfp)",
                                   "FusionProfile exportieren|/remembered/Studio|pfp (*.pfp)",
                                   "Profile importieren|" + preferred.path() + "|pfp (*.pfp)"}));
    // The stored folder is the same as before the three dialogs ran.
    EXPECT_EQ(HDRMainWindow::pathfromFolderSettings(QStringLiteral("lastDialogPath")), "/remembered");
    // Cleared so the preferred folder does not carry into later tests. The temporary folder itself
    // is deleted when it goes out of scope.
    g_pOptionsWindow->m_pPathEdit[HDROptionsWindow::ePathPresets]->clear();
}

TEST_F(FusionProfilesWindow, CallingApplicationDecidesTheExportArea)
{
    HDROperatorDockWidget* panel = g_pHDROperatorDockWidget;
    // The order here fixes the order of the flags that shown() returns.
    const std::vector<QPushButton*> buttons = {panel->m_pExportLRButton, panel->m_pExportPSButton,
                                               panel->m_pExportPSEButton, panel->m_pExportCancelButton};
    auto shown = [&buttons] {
        std::vector<bool> v;
        // The window is never shown, so isVisible would be false for every button. isHidden
        // reports what the export area itself set.
        for (QPushButton* b : buttons)
            v.push_back(!b->isHidden());
        return v;
    };
    // Without a calling application all four stay hidden.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    {
        // Captures standard output while in scope, so the log line written by the call can be
        // checked.
        CCoutCapture out;
        window->SetImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
        EXPECT_TRUE(out.Contains("Set ImportApplication: Photoshop"));
    }
    EXPECT_EQ(window->ImportApplication(), "Photoshop");
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true}));
    // A second call hides what no longer matches.
    window->SetImportApplication(QStringLiteral("Lightroom"), QString());
    // Across these three calls, the cancel button shows exactly when the second argument is
    // "FILTER".
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    window->SetImportApplication(QStringLiteral("Lightroom Classic"), QStringLiteral("FILTER"));
    // This name matches none of the send buttons exactly, so only the cancel button shows.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));

    // Each send button goes through the send command of its editor slot (this build's
    // send commands say they are not available); any other application sends nothing.
    COptions::getInstance()->m_bPreviewMode = false;
    const std::pair<const char*, QAction*> sends[] = {{"Photoshop", window->sendResultImageToNo2Act},
                                                      {"Lightroom", window->sendResultImageToNo3Act},
                                                      {"Photoshop Elements", window->sendResultImageToNo4Act}};
    // Each application should show exactly one send button. Clicking it runs the command of the
    // paired action, and that command shows one message box naming it.
    for (const auto& [application, action] : sends) {
        boxTexts.clear();
        window->SetImportApplication(QString::fromLatin1(application), QStringLiteral("FILTER"));
        for (QPushButton* b : {panel->m_pExportLRButton, panel->m_pExportPSButton, panel->m_pExportPSEButton})
            if (!b->isHidden())
                b->click();
        ASSERT_EQ(boxTexts.size(), 1) << application;
        // The action text is trimmed of mnemonic ampersands and a trailing "..." before searching
        // the box text, so "Sen&d To..." is looked for as "Send To".
        QString name = action->text();
        name.remove('&');
        if (name.endsWith("..."))
            name.chop(3);
        EXPECT_TRUE(boxTexts.first().contains(name.trimmed())) << boxTexts.first().toStdString();
    }
    boxTexts.clear();
    window->SetImportApplication(QStringLiteral("Lightroom Classic"), QString());
    // With no send button for this application, sending shows no box at all.
    window->SendToImportApplication();
    EXPECT_TRUE(boxTexts.isEmpty());
}

TEST_F(FusionProfilesWindow, PanelWithProfileSelectorAndExportAreaIsCaptured)
{
    WindowTestShowHDRFirst();
    window->loadExposureLatitude(ProfileWindowHouse(), true);
    HDROperatorDockWidget* panel = g_pHDROperatorDockWidget;
    QDir().mkpath(HDROperatorDockWidget::ProfileFolder());
    // The names contain a space, parentheses and '#', to show how such names appear in the
    // selector.
    for (const char* name : {"Architektur hart", "Landschaft (weich)", "Nacht #2"})
        panel->SaveProfile(HDROperatorDockWidget::ProfileFolder() + name + ".pfp");
    panel->FillFusionProfileComboBox();
    panel->m_pFusionProfileComboBox->SetCurrentIndex(panel->m_pFusionProfileComboBox->findText("Nacht #2"), true);
    window->SetImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));

    // A fixed window size keeps the exact pixel sizes checked below reproducible.
    window->setGeometry(0, 0, 1800, 1000);
    window->show();
    window->updateDockWidgets(HDRMainWindow::eDOCK_HDR_OPERATOR);
    QDockWidget* dock = window->WorkingDock(HDRMainWindow::eDOCK_HDR_OPERATOR);
    ASSERT_EQ(dock, panel);
    dock->show();
    // Twenty rounds of event processing with 10 ms pauses, about 200 ms in all, let show and
    // layout events settle before any geometry is read.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    // On top the send button and the cancel button, then the profile area, then the list.
    EXPECT_TRUE(panel->m_pExportPSButton->isVisible());
    EXPECT_TRUE(panel->m_pExportCancelButton->isVisible());
    EXPECT_FALSE(panel->m_pExportLRButton->isVisible());
    EXPECT_TRUE(panel->m_pFusionProfileGroupBox->isVisible());
    // Each widget's bottom lies above the next one's top, so the checks pin the vertical order and
    // not just the visibility.
    EXPECT_LT(panel->m_pExportPSButton->geometry().bottom(), panel->m_pExportCancelButton->geometry().top());
    EXPECT_LT(panel->m_pExportCancelButton->geometry().bottom(), panel->m_pFusionProfileGroupBox->geometry().top());
    EXPECT_LT(panel->m_pFusionProfileGroupBox->geometry().bottom(), panel->m_pOperatorListWidget->geometry().top());
    EXPECT_EQ(panel->m_pFusionProfileComboBox->currentText(), "Nacht #2");
    EXPECT_EQ(panel->m_pFusionProfileComboBox->size(), QSize(188, 26));
    EXPECT_EQ(panel->m_pFusionProfileSaveButton->size(), QSize(26, 26));
    const QPixmap shot = dock->grab();
    ASSERT_FALSE(shot.isNull());
    // The screenshot is saved only when the variable names a path. Otherwise the test checks just
    // that the grab produced an image.
    const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT_PROFILES");
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path, "PNG"));
    }
}

// The operator panel's settings as project keys and fusion profiles: the keys and their
// order, the round trip through a project, the compatibility codes, the selector with
// its save, delete, import and export commands, the defaults of missing keys, the
// de-ghosting that choosing a profile computes or erases, the bounds on stored indexes,
// the export area for a calling application and the profile stepping used by whoever
// walks through all profiles.
#include "panels/hdroperatordockwidget.h"

#include "core/MP_calc.h"
#include "engine/hdrmergesettings.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrslider.h"
#include "gui/options.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

namespace
{

// The main window as the profile commands see it: dialogs answered by the test, every
// call recorded in order.
class ProfilesWindowStandIn : public QWidget, public HDROperatorPanelHost
{
    Q_OBJECT
public:
    // Registers as the static host of operator panels; the destructor clears it again.
    ProfilesWindowStandIn() { HDROperatorDockWidget::SetHost(this); }
    ~ProfilesWindowStandIn() override { HDROperatorDockWidget::SetHost(nullptr); }

    // Also records "updated", "hdronly" and the "+merge" forms.
    QStringList calls;       // "full", "erase", "forced", "send", "close" in order
    QStringList boxTitles;   // every message box shown
    QStringList boxTexts;
    // The text of the button that RunMessageBox clicks.
    QString answer = QStringLiteral("Ja");
    // Returned by AskSafetyQuestions; false lets a delete go ahead without asking.
    bool safety = true;
    QString typedName;       // the name dialog's answer; empty: cancelled
    QStringList openAnswer;  // the open-files dialog's answer
    QString saveAnswer;      // the save-file dialog's answer
    QString dialogCaption, dialogStart, dialogFilter;
    QString dialogFolder = QStringLiteral("/start/folder");
    QString inputTitle, inputLabel, inputSuggested;

    // A recalculate request is recorded with "+merge". The expected lists hold plain "full" and
    // "erase", because the merge arrives through operatorUpdatedForced instead.
    void DeGhostFull(bool recalculate) override { calls << (recalculate ? "full+merge" : "full"); }
    void DeGhostErase(bool recalculate) override { calls << (recalculate ? "erase+merge" : "erase"); }
    void DeGhostHDROnly() override { calls << "hdronly"; }
    unsigned short* ActualHDRBuffer(int* width, int* height) override
    {
        *width = *height = 0;
        return nullptr;
    }
    bool SeriesDynamicRange(float*) override { return false; }
    bool PreviewModeButtonVisible() override { return false; }
    void TogglePreviewMode() override {}
    // Records the title and text, then clicks the button labelled answer, or the only button. It
    // always returns 0, so the panel takes the choice from the clicked button, not from the return
    // value.
    int RunMessageBox(QMessageBox& box) override
    {
        boxTitles << box.windowTitle();
        boxTexts << box.text();
        for (QAbstractButton* b : box.buttons())
            if (b->text() == answer || box.buttons().size() == 1)
                b->click();
        return 0;
    }
    bool AskSafetyQuestions() override { return safety; }
    void CountUsage(const QString&) override {}
    // Records the title, label and suggested text before the answer replaces them. An empty
    // typedName cancels the dialog.
    int RunInputDialog(QInputDialog& dialog) override
    {
        inputTitle = dialog.windowTitle();
        inputLabel = dialog.labelText();
        inputSuggested = dialog.textValue();
        if (typedName.isEmpty())
            return QDialog::Rejected;
        dialog.setTextValue(typedName);
        return QDialog::Accepted;
    }
    // Both file dialogs write the same three fields, so after a command they hold the last dialog
    // it opened.
    QStringList OpenFilesDialog(const QString& caption, const QString& folder, const QString& filter) override
    {
        dialogCaption = caption;
        dialogStart = folder;
        dialogFilter = filter;
        return openAnswer;
    }
    QString SaveFileDialog(const QString& caption, const QString& path, const QString& filter) override
    {
        dialogCaption = caption;
        dialogStart = path;
        dialogFilter = filter;
        return saveAnswer;
    }
    QString ProfileDialogFolder() override { return dialogFolder; }
    void SendToImportApplication() override { calls << "send"; }
    void CloseMainWindow() override { calls << "close"; }

public slots:
    // Q_OBJECT and the moc include at the end give these slots meta-object entries, so they can be
    // reached through Qt's signal-slot system.
    void operatorUpdated() { calls << "updated"; }
    void operatorUpdatedForced() { calls << "forced"; }
};

// One profile file with the given keys (written as the settings store writes them).
void ProfilesWriteKeys(const QString& path, const QList<QPair<QString, QVariant>>& keys)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSettings merges into an existing file, so the old one is removed first and no earlier keys
    // remain.
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    for (const auto& [key, value] : keys)
        settings.setValue(key, value);
    // Writes now, so another QSettings or the panel reading the path sees every key.
    settings.sync();
}

QString ProfilesFilePath(const QString& name) { return HDROperatorDockWidget::ProfileFolder() + name + ".pfp"; }

QStringList ProfilesSelectorTexts(const GUI::CComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

class FusionProfiles : public ::testing::Test
{
protected:
    // Runs once for the whole suite, before any panel is built.
    static void SetUpTestSuite() { MP_UI_Init(nullptr, QThread::idealThreadCount()); }
    void SetUp() override
    {
        // The profile folder is the panel's own, not the temporary directory, so it is emptied
        // before and after each test.
        QDir(HDROperatorDockWidget::ProfileFolder()).removeRecursively();
        options.disableAllGroupboxStates();
        // The panel writes its de-ghosting states into these options, which the round-trip test
        // reads.
        g_pRAWDevelopment = &options;
        window = std::make_unique<ProfilesWindowStandIn>();
        // The panel is parented to the window but owned by the unique_ptr. TearDown and Rebuild
        // delete the panel before the window, so the Qt parent never deletes it a second time.
        panel = std::make_unique<HDROperatorDockWidget>("HDR", window.get());
    }
    void TearDown() override
    {
        panel.reset();
        window.reset();
        g_pRAWDevelopment = nullptr;
        QDir(HDROperatorDockWidget::ProfileFolder()).removeRecursively();
        // Restores the ask-for-save mode that the export test sets to 0.
        MP_UI_SetAskForSaveProjectMode(1);
    }
    // The panel rebuilt, so that it lists the profile folder as it is now.
    void Rebuild()
    {
        // The old panel is deleted first, so only one panel exists at a time.
        panel.reset();
        panel = std::make_unique<HDROperatorDockWidget>("HDR", window.get());
    }
    // Gives -1 when the name is not listed.
    int IndexOf(const QString& name) const { return panel->m_pFusionProfileComboBox->findText(name); }
    // Every control away from its start value (nothing notified).
    void ChangeEveryControl(HDROperatorDockWidget& p) const
    {
        p.m_pOperatorListWidget->setCurrentRow(3);
        for (int row = 0; row < p.GetHDRAlgorithmAmount(); ++row)
            for (int slot = 0; slot < MP_MAX_PARAMETER; ++slot)
                if (HDRSlider* s = p.GetParameterSlider(row, slot))
                    s->SetValueInt(s->minimum() + (row * 7 + slot * 3) % (s->maximum() - s->minimum() + 1));
        p.m_pHDRPresetComboBox->SetCurrentIndex(0, true);
        p.m_pSigmoidSlider->SetValueInt(37);
        p.m_pDepthmapSmoothSlider->SetValueInt(81);
        p.m_pDepthmapInvertButton->setChecked(true);
        p.m_pBWCheckBox->setChecked(false);
        p.m_pFusionComboBox->SetCurrentIndex(0, true);
        p.m_pFusionMetricComboBox->SetCurrentIndex(5, true);
        p.m_pDeGhostGroupBox->setChecked(true);
        p.m_pDeGhostLocalCheckBox->setChecked(false);
        p.m_pDeGhostLocalComboBox->SetCurrentIndex(3, true);
        p.m_pDeGhostBlendSlider->SetValueInt(150);
        p.m_pDeGhostSlider->SetValueInt(12);
        p.m_pDeGhostPanoramaCheckBox->setChecked(true);
    }

    HDRRAWDevelopmentOptions options;
    std::unique_ptr<ProfilesWindowStandIn> window;
    std::unique_ptr<HDROperatorDockWidget> panel;
    QTemporaryDir dir;
};

QStringList ProfilesKeyNames(const QList<QPair<QString, QVariant>>& keys)
{
    QStringList names;
    for (const auto& k : keys)
        names << k.first;
    return names;
}

} // namespace

TEST_F(FusionProfiles, BothFormsHoldTheirKeysInTheWritingOrder)
{
    const QStringList fixedHead = {"OperatorDock/Preset", "OperatorDock/Operator"};
    const QStringList fixedTail = {"OperatorDock/Sigmoid",
                                   "OperatorDock/DepthSmooth",
                                   "OperatorDock/DepthInverted",
                                   "OperatorDock/BWMode",
                                   "OperatorDock/IntegralFusion",
                                   "OperatorDock/IntegralMetricIndex",
                                   "OperatorDock/m_pDeGhostGroupBox",
                                   "OperatorDock/m_pDeGhostLocalCheckBox",
                                   "OperatorDock/m_pDeGhostLocalComboBox",
                                   "OperatorDock/m_pDeGhostBlendSlider",
                                   "OperatorDock/m_pDeGhostSlider",
                                   "OperatorDock/m_pDeGhostPanoramaCheckBox"};
    // One parameter key per slider: rows ascending, slots ascending within a row.
    QStringList parameters;
    // Slots 0 to 10 are looked up, and a slot without a slider gives no key. Row 2, slot 1 becomes
    // Operator0002/Parameter0001.
    for (int row = 0; row < panel->GetHDRAlgorithmAmount(); ++row)
        for (int slot = 0; slot <= 10; ++slot)
            if (panel->GetParameterSlider(row, slot))
                parameters << QString("OperatorDock/Operator%1/Parameter%2")
                                  .arg(row, 4, 10, QChar('0'))
                                  .arg(slot, 4, 10, QChar('0'));
    ASSERT_EQ(panel->GetHDRAlgorithmAmount(), 15);
    EXPECT_GE(parameters.size(), 15);

    // A profile starts with five version keys and has no profile name. A project has no version
    // keys and puts the profile name between the parameters and the fixed tail.
    const QStringList profile = QStringList{"VersionMajor", "VersionMinor", "VersionBuild", "VersionFamily",
                                            "VersionVersion"} +
                                fixedHead + parameters + fixedTail;
    const QStringList project = fixedHead + parameters + QStringList{"OperatorDock/FusionProfileName"} + fixedTail;
    EXPECT_EQ(ProfilesKeyNames(panel->PanelKeys(false)), profile);
    EXPECT_EQ(ProfilesKeyNames(panel->PanelKeys(true)), project);

    // The files hold exactly those keys, the profile the version of this build.
    const QString file = dir.filePath("p.pfp");
    panel->SaveProfile(file);
    QSettings written(file, QSettings::IniFormat);
    QStringList stored = written.allKeys();
    QStringList expected = profile;
    // allKeys does not keep the writing order, so both lists are compared sorted.
    stored.sort();
    expected.sort();
    EXPECT_EQ(stored, expected);
    // These expected numbers must follow the version the panel reports.
    EXPECT_EQ(written.value("VersionMajor").toInt(), 5);
    EXPECT_EQ(written.value("VersionMinor").toInt(), 52);
    EXPECT_EQ(written.value("VersionBuild").toInt(), 2653);
    EXPECT_EQ(written.value("VersionFamily").toInt(), 0);
    EXPECT_EQ(written.value("VersionVersion").toInt(), 300);
    // Sliders as their relative position, not as the displayed value.
    panel->m_pSigmoidSlider->SetValueInt(50); // range -100..100: three quarters
    QSettings project2(dir.filePath("p.hdrProject"), QSettings::IniFormat);
    panel->SaveProject(project2, QString());
    EXPECT_FLOAT_EQ(project2.value("OperatorDock/Sigmoid").toFloat(), 150.0f / 200.0f);
    // With no profile chosen, the placeholder's text is stored as the name.
    EXPECT_EQ(project2.value("OperatorDock/FusionProfileName").toString(), "Profil auswählen");
    EXPECT_FALSE(project2.contains("VersionMajor"));
}

TEST_F(FusionProfiles, ProjectRoundTripRestoresEveryKey)
{
    // A profile with a single key is enough to appear in the selector after Rebuild.
    ProfilesWriteKeys(ProfilesFilePath("Studio"), {{"VersionFamily", 0}});
    Rebuild();
    // The second argument selects without notifying, so the profile is not applied.
    panel->m_pFusionProfileComboBox->SetCurrentIndex(IndexOf("Studio"), true);
    ChangeEveryControl(*panel);
    const auto before = panel->PanelKeys(true);

    QSettings project(dir.filePath("round.hdrProject"), QSettings::IniFormat);
    panel->SaveProject(project, QString());
    // Flushes the file before a second QSettings reads it.
    project.sync();

    // A fresh panel: every control at its start value, then the project read back
    // through the participants' table.
    Rebuild();
    EXPECT_NE(panel->PanelKeys(true), before);
    window->calls.clear();
    QSettings reread(dir.filePath("round.hdrProject"), QSettings::IniFormat);
    // The panel is reached through the project participants rather than called directly.
    IProject::Load(reread, QString());
    EXPECT_EQ(panel->PanelKeys(true), before);
    // The profile name from the project selects the listed profile.
    EXPECT_EQ(panel->m_pFusionProfileComboBox->currentText(), "Studio");
    // Loading tells nobody; the de-ghosting settings reached the RAW options.
    EXPECT_TRUE(window->calls.isEmpty()) << window->calls.join(",").toStdString();
    EXPECT_TRUE(options.isChecked(HDRRAWDevelopmentOptions::m_pDeGhostGroupBox));
    EXPECT_FALSE(options.isChecked(HDRRAWDevelopmentOptions::m_pDeGhostLocalCheckBox));
    EXPECT_EQ(options.currentIndex(HDRRAWDevelopmentOptions::m_pDeGhostLocalComboBox), 3);
    EXPECT_TRUE(options.isChecked(HDRRAWDevelopmentOptions::m_pDeGhostPanoramaCheckBox));
}

TEST_F(FusionProfiles, CompatibilityCodes)
{
    struct Case
    {
        const char* name;
        QList<QPair<QString, QVariant>> keys;
        int code;
    };
    using K = QList<QPair<QString, QVariant>>;
    const K edition = {{"VersionFamily", 0}, {"VersionVersion", 300}};
    // Read from the rows: 1 means usable. -1 comes when VersionFamily is missing or not 0, and -2
    // when VersionVersion is missing or not 300. -3 comes when major, minor and build, compared in
    // that order, are newer than this build. Missing version numbers do not count as newer, and an
    // older minor outranks any build.
    const Case cases[] = {
        {"this build", K{{"VersionMajor", 5}, {"VersionMinor", 52}, {"VersionBuild", 2653}} + edition, 1},
        {"next build", K{{"VersionMajor", 5}, {"VersionMinor", 52}, {"VersionBuild", 2654}} + edition, -3},
        {"major 6", K{{"VersionMajor", 6}} + edition, -3},
        {"older minor", K{{"VersionMajor", 5}, {"VersionMinor", 51}, {"VersionBuild", 9999}} + edition, 1},
        {"no version keys", edition, 1},
        {"family missing", K{{"VersionMajor", 5}, {"VersionVersion", 300}}, -1},
        {"family 1", K{{"VersionFamily", 1}, {"VersionVersion", 300}}, -1},
        {"edition missing", K{{"VersionFamily", 0}}, -2},
        {"edition 200", K{{"VersionFamily", 0}, {"VersionVersion", 200}}, -2},
        // Crafted numbers must not wrap around into an older version: 4294967301 is 5
        // in 32 bits, 92233720369 x 100000000 leaves 64 bits.
        {"major wrapping 32 bits", K{{"VersionMajor", QString("4294967301")}} + edition, -3},
        {"major leaving 64 bits", K{{"VersionMajor", QString("92233720369")}} + edition, -3},
        {"major beyond 64 bits", K{{"VersionMajor", QString("99999999999999999999999")}} + edition, -3},
        {"older with huge negative minor", K{{"VersionMajor", 5}, {"VersionMinor", QString("-99999999999")}} + edition,
         1},
    };
    for (const Case& c : cases) {
        // One file per case, named after it.
        const QString file = dir.filePath(QString::fromLatin1(c.name) + ".pfp");
        ProfilesWriteKeys(file, c.keys);
        // A static check of the file alone, without loading it into a panel.
        EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(file), c.code) << c.name;
    }
    // A profile this build wrote is usable.
    panel->SaveProfile(dir.filePath("own.pfp"));
    EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(dir.filePath("own.pfp")), 1);
}

TEST_F(FusionProfiles, SelectorListsProfilesByCharacterCode)
{
    for (const char* name : {"b", "C", "a"})
        ProfilesWriteKeys(ProfilesFilePath(name), {{"VersionFamily", 0}});
    // Neither a folder named like a profile nor a file with another suffix may be listed.
    QDir().mkpath(HDROperatorDockWidget::ProfileFolder() + "folder.pfp");
    ProfilesWriteKeys(HDROperatorDockWidget::ProfileFolder() + "notes.ini", {{"x", 1}});
    Rebuild();
    const QStringList texts = ProfilesSelectorTexts(panel->m_pFusionProfileComboBox);
    // Entry 0 is the placeholder and entry 1 an empty separator. The profiles follow, sorted by
    // character code, so upper case comes before lower case.
    EXPECT_EQ(texts, (QStringList{"Profil auswählen", "", "C", "a", "b"}));
    EXPECT_EQ(panel->m_pFusionProfileComboBox->currentIndex(), 0);
    // Only the profile names, without the placeholder and separator.
    EXPECT_EQ(panel->FusionProfileNames(), (QStringList{"C", "a", "b"}));
    EXPECT_EQ(panel->FusionProfileIndex(), HDROperatorDockWidget::iNO_PROFILE_ENTRY);

    // Without a profile folder: the placeholder and the separator only.
    QDir(HDROperatorDockWidget::ProfileFolder()).removeRecursively();
    // Refills the selector from the folder as it is now.
    panel->FillFusionProfileComboBox();
    EXPECT_EQ(panel->m_pFusionProfileComboBox->count(), 2);
}

TEST_F(FusionProfiles, SaveSanitisesTheNameAndOverwritesWithoutApplying)
{
    struct Case
    {
        const char* typed;
        const char* saved;
    };
    // Read from the rows: ASCII letters, digits, spaces and ( ) # - + _ are kept, and any other
    // character becomes one underscore. That includes é and dots, so ".." cannot name a parent
    // folder.
    const Case cases[] = {
        {"a/b:c", "a_b_c"},
        {"Caf\u00e9", "Caf_"},
        {"Abend (2) #1 x-y+z_w", "Abend (2) #1 x-y+z_w"},
        {"..", "__"},
    };
    for (const Case& c : cases) {
        window->typedName = QString::fromUtf8(c.typed);
        panel->m_pFusionProfileSaveButton->click();
        EXPECT_TRUE(QFile::exists(ProfilesFilePath(QString::fromUtf8(c.saved)))) << c.typed;
        // The saved profile becomes the current entry.
        EXPECT_EQ(panel->m_pFusionProfileComboBox->currentText(), QString::fromUtf8(c.saved)) << c.typed;
    }
    EXPECT_EQ(window->inputTitle, "Profilme benennen");
    EXPECT_TRUE(window->inputLabel.startsWith("Vergeben Sie einen Profil-Namen:"));

    // Saving under the current name: the suggestion is that name, the file gets the
    // panel's values now, the entry stays current and nothing is applied again.
    const int index = IndexOf("a_b_c");
    panel->m_pFusionProfileComboBox->SetCurrentIndex(index, true);
    // -60 on the range -100..100 lies 40 / 200 along it, the 0.2 checked below.
    panel->m_pSigmoidSlider->SetValueInt(-60);
    window->calls.clear();
    window->typedName = "a_b_c";
    panel->m_pFusionProfileSaveButton->click();
    EXPECT_EQ(window->inputSuggested, "a_b_c");
    EXPECT_EQ(panel->m_pFusionProfileComboBox->currentText(), "a_b_c");
    // The placeholder, the separator and the four profiles saved above: overwriting added no
    // entry.
    EXPECT_EQ(panel->m_pFusionProfileComboBox->count(), 2 + 4);
    // Saving neither applies the profile nor asks for de-ghosting or a merge.
    EXPECT_TRUE(window->calls.isEmpty());
    QSettings written(ProfilesFilePath("a_b_c"), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(written.value("OperatorDock/Sigmoid").toFloat(), 40.0f / 200.0f);

    // A cancelled dialog saves nothing; without a profile the suggestion is "Neues Profil".
    panel->m_pFusionProfileComboBox->SetCurrentIndex(0, true);
    window->typedName.clear();
    panel->m_pFusionProfileSaveButton->click();
    EXPECT_EQ(window->inputSuggested, "Neues Profil");
    // The dialog was cancelled, so there are still four profiles.
    EXPECT_EQ(panel->m_pFusionProfileComboBox->count(), 2 + 4);
}

TEST_F(FusionProfiles, DeleteAsksAsThePreferenceSays)
{
    for (const char* name : {"keep", "gone"})
        ProfilesWriteKeys(ProfilesFilePath(name), {{"VersionFamily", 0}});
    Rebuild();
    // Nothing chosen: the notice, nothing removed.
    panel->m_pFusionProfileDeleteButton->click();
    EXPECT_EQ(window->boxTitles, QStringList{"Keine Profile aktiv"});
    EXPECT_EQ(window->boxTexts, QStringList{"Es ist kein Profil zum Löschen aktiviert."});

    // Asked and declined: the profile stays.
    window->boxTitles.clear();
    window->answer = "Nein";
    panel->m_pFusionProfileComboBox->SetCurrentIndex(IndexOf("gone"), true);
    panel->m_pFusionProfileDeleteButton->click();
    EXPECT_EQ(window->boxTitles, QStringList{"Löschen eines Profiles"});
    // The question names the profile, and declining shows no second box.
    EXPECT_EQ(window->boxTexts.last(), "Wollen Sie das Profil 'gone' löschen?");
    EXPECT_TRUE(QFile::exists(ProfilesFilePath("gone")));

    // Safety questions off: removed without a question, entry 0, the settings kept.
    window->boxTitles.clear();
    window->safety = false;
    panel->m_pSigmoidSlider->SetValueInt(20);
    panel->m_pFusionProfileDeleteButton->click();
    EXPECT_TRUE(window->boxTitles.isEmpty());
    EXPECT_FALSE(QFile::exists(ProfilesFilePath("gone")));
    EXPECT_TRUE(QFile::exists(ProfilesFilePath("keep")));
    // The selector is refilled without the deleted profile.
    EXPECT_EQ(ProfilesSelectorTexts(panel->m_pFusionProfileComboBox), (QStringList{"Profil auswählen", "", "keep"}));
    EXPECT_EQ(panel->m_pFusionProfileComboBox->currentIndex(), 0);
    // Deleting leaves the controls as they were.
    EXPECT_EQ(panel->m_pSigmoidSlider->GetValueInt(), 20);
}

TEST_F(FusionProfiles, ImportCopiesUsableFilesAndReportsBoth)
{
    const QString good = dir.filePath("good.pfp");
    const QString wrongEdition = dir.filePath("old.pfp");
    // A profile that this build saves is usable.
    panel->SaveProfile(good);
    // VersionVersion 200 gives code -2, which the report quotes.
    ProfilesWriteKeys(wrongEdition, {{"VersionFamily", 0}, {"VersionVersion", 200}});
    // Backslashes are read as folder separators.
    window->openAnswer = {good, QString(wrongEdition).replace('/', '\\')};
    panel->m_pFusionProfileImportButton->click();
    EXPECT_EQ(window->dialogCaption, "Profile importieren");
    EXPECT_EQ(window->dialogStart, "/start/folder");
    EXPECT_EQ(window->dialogFilter, "pfp (*.pfp)");
    // A single report box lists the imported files, then the refused ones with their reasons.
    ASSERT_EQ(window->boxTitles, QStringList{"FusionProfile Import Messagetitle"});
    EXPECT_EQ(window->boxTexts.first(), "<u>Importierte Profile</u><br/>- good.pfp<br/>"
                                        "<br/><u>Nicht importierte Profile</u><br/>- old.pfp (Fehlercode: -2)<br/>");
    EXPECT_TRUE(QFile::exists(ProfilesFilePath("good")));
    EXPECT_FALSE(QFile::exists(ProfilesFilePath("old")));
    // Imported files are copied into the profile folder under their file names, and the selector
    // is refilled and left on the placeholder.
    EXPECT_EQ(panel->FusionProfileNames(), QStringList{"good"});
    EXPECT_EQ(panel->m_pFusionProfileComboBox->currentIndex(), 0);
}

TEST_F(FusionProfiles, ImportReplacesAProfileOfTheSameNameAndNeverReportsAFailedCopy)
{
    // An existing "same" is replaced by the imported one.
    ProfilesWriteKeys(ProfilesFilePath("same"), {{"VersionFamily", 0}, {"VersionVersion", 300}, {"OperatorDock/Operator", 2}});
    const QString incoming = dir.filePath("same.pfp");
    ProfilesWriteKeys(incoming, {{"VersionFamily", 0}, {"VersionVersion", 300}, {"OperatorDock/Operator", 7}});
    // A profile chosen from the profile folder itself stays as it is.
    ProfilesWriteKeys(ProfilesFilePath("inside"), {{"VersionFamily", 0}, {"VersionVersion", 300}});
    // A folder in the way of "blocked.pfp": the copy fails.
    QDir().mkpath(HDROperatorDockWidget::ProfileFolder() + "blocked.pfp");
    const QString blocked = dir.filePath("blocked.pfp");
    ProfilesWriteKeys(blocked, {{"VersionFamily", 0}, {"VersionVersion", 300}});

    // Three cases in one import: a replacement, a file already in the profile folder, and a copy
    // that cannot be made.
    window->openAnswer = {incoming, ProfilesFilePath("inside"), blocked};
    panel->m_pFusionProfileImportButton->click();
    ASSERT_EQ(window->boxTexts.size(), 1);
    EXPECT_EQ(window->boxTexts.first(), "<u>Importierte Profile</u><br/>- same.pfp<br/>- inside.pfp<br/>"
                                        "<br/><u>Nicht importierte Profile</u><br/>- blocked.pfp (Kopieren "
                                        "fehlgeschlagen)<br/>");
    // The profile folder now holds the imported values.
    EXPECT_EQ(QSettings(ProfilesFilePath("same"), QSettings::IniFormat).value("OperatorDock/Operator").toInt(), 7);
    EXPECT_EQ(QSettings(ProfilesFilePath("inside"), QSettings::IniFormat).value("VersionVersion").toInt(), 300);
    // The failed copy leaves the folder in its place.
    EXPECT_TRUE(QFileInfo(HDROperatorDockWidget::ProfileFolder() + "blocked.pfp").isDir());

    // Nothing chosen: nothing happens.
    window->boxTexts.clear();
    window->openAnswer.clear();
    panel->m_pFusionProfileImportButton->click();
    // An empty answer shows no report.
    EXPECT_TRUE(window->boxTexts.isEmpty());
}

TEST_F(FusionProfiles, MissingKeysTakeTheirDefaults)
{
    // Start away from every default.
    panel->m_pBWCheckBox->setChecked(false);
    panel->m_pDeGhostPanoramaCheckBox->setChecked(true);
    panel->m_pDepthmapInvertButton->setChecked(true);
    panel->m_pSigmoidSlider->SetValueInt(90);
    panel->m_pDeGhostGroupBox->setChecked(true);
    panel->m_pDeGhostLocalCheckBox->setChecked(false);
    panel->m_pDeGhostLocalComboBox->SetCurrentIndex(0, true);
    panel->m_pFusionMetricComboBox->SetCurrentIndex(4, true);
    HDRSlider* slider = panel->GetParameterSlider(2, 2);
    ASSERT_NE(slider, nullptr);
    slider->SetValueInt(slider->maximum());

    // Only operator row 2 and one other parameter of it are stored.
    const QString file = dir.filePath("sparse.pfp");
    ProfilesWriteKeys(file, {{"OperatorDock/Operator", 2}});
    EXPECT_EQ(panel->LoadProfile(file), 2);
    // BW mode and panorama keep their values when their keys are missing; the other controls
    // return to their defaults.
    EXPECT_FALSE(panel->m_pBWCheckBox->isChecked());            // kept
    EXPECT_TRUE(panel->m_pDeGhostPanoramaCheckBox->isChecked()); // kept
    EXPECT_FALSE(panel->m_pDepthmapInvertButton->isChecked());
    // A missing parameter key puts the slider at its minimum.
    EXPECT_EQ(slider->GetValueInt(), slider->minimum());
    // The sigmoid default is the middle of its range.
    EXPECT_FLOAT_EQ(panel->m_pSigmoidSlider->GetValueF(), 0.5f);
    EXPECT_FALSE(panel->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(panel->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(panel->m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_FALSE(panel->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(panel->m_pFusionMetricComboBox->currentIndex(), 0);
    EXPECT_EQ(panel->m_pFusionComboBox->currentIndex(), 0);
    EXPECT_TRUE(panel->m_pHDRMode1Button->isChecked());

    // A file that does not exist loads as one without keys.
    EXPECT_EQ(panel->LoadProfile(dir.filePath("none.pfp")), 0);
}

TEST_F(FusionProfiles, StoredIndexesOutsideTheirListsCountAsMissing)
{
    // -1, 999 and the largest int all lie outside every list.
    for (const int value : {-1, 999, 2147483647}) {
        const QString file = dir.filePath("bad.pfp");
        ProfilesWriteKeys(file, {{"OperatorDock/Preset", value},
                                {"OperatorDock/Operator", value},
                                {"OperatorDock/IntegralFusion", value},
                                {"OperatorDock/IntegralMetricIndex", value},
                                {"OperatorDock/m_pDeGhostLocalComboBox", value},
                                {"OperatorDock/Sigmoid", QString("nan")}});
        // Starts at preset 5, so the fall back to 0 is visible.
        panel->m_pHDRPresetComboBox->SetCurrentIndex(5, true);
        panel->LoadProfile(file);
        EXPECT_EQ(panel->m_pHDRPresetComboBox->currentIndex(), 0) << value; // "custom"
        EXPECT_EQ(panel->m_pOperatorListWidget->currentRow(), 0) << value;
        EXPECT_EQ(panel->m_pFusionComboBox->currentIndex(), 0) << value;
        EXPECT_EQ(panel->m_pFusionMetricComboBox->currentIndex(), 0) << value;
        // 2 is the local combo box's default, as in the missing-key test.
        EXPECT_EQ(panel->m_pDeGhostLocalComboBox->currentIndex(), 2) << value;
        EXPECT_FLOAT_EQ(panel->m_pSigmoidSlider->GetValueF(), 0.5f) << value;
        HDRMergeSettings merge;
        // The merge settings built from these controls are still usable: method 0, metric 0 and a
        // kernel name.
        panel->FillMergeSettings(merge);
        EXPECT_EQ(merge.fusionMethod, 0);
        EXPECT_EQ(merge.fusionMetric, 0);
        EXPECT_FALSE(merge.kernelName.empty());
    }
}

TEST_F(FusionProfiles, ProjectNamingADeletedProfileShowsEntryZeroAndItsOwnValues)
{
    ProfilesWriteKeys(ProfilesFilePath("here"), {{"VersionFamily", 0}});
    Rebuild();
    panel->m_pFusionProfileComboBox->SetCurrentIndex(IndexOf("here"), true);

    const QString file = dir.filePath("p.hdrProject");
    ProfilesWriteKeys(file, {{"OperatorDock/FusionProfileName", "deleted"}, {"OperatorDock/Operator", 6}});
    {
        QSettings project(file, QSettings::IniFormat);
        panel->LoadProject(project, QString());
    }
    // The named profile no longer exists, so the selector falls back to the placeholder while the
    // project's own operator row 6 is applied.
    EXPECT_EQ(panel->m_pFusionProfileComboBox->currentIndex(), 0);
    EXPECT_EQ(panel->GetCurrentHDRAlgorithmIndex(), 6);

    // Without the key the selector stays where it is.
    panel->m_pFusionProfileComboBox->SetCurrentIndex(IndexOf("here"), true);
    ProfilesWriteKeys(file, {{"OperatorDock/Operator", 4}});
    {
        QSettings project(file, QSettings::IniFormat);
        panel->LoadProject(project, QString());
    }
    EXPECT_EQ(panel->m_pFusionProfileComboBox->currentText(), "here");
    EXPECT_EQ(panel->GetCurrentHDRAlgorithmIndex(), 4);
}

TEST_F(FusionProfiles, ChoosingAProfileDeGhostsAsItsStateChanges)
{
    struct Case
    {
        bool before, profile;
        QStringList calls;
    };
    // Read from the rows: a profile with de-ghosting on asks for full de-ghosting, switching it
    // off asks to erase it, and off to off asks for neither. Each choice then asks for one forced
    // merge.
    const Case cases[] = {
        {false, true, {"full", "forced"}},
        {true, true, {"full", "forced"}},
        {true, false, {"erase", "forced"}},
        {false, false, {"forced"}},
    };
    ProfilesWriteKeys(ProfilesFilePath("on"), {{"OperatorDock/m_pDeGhostGroupBox", true}});
    ProfilesWriteKeys(ProfilesFilePath("off"), {{"OperatorDock/m_pDeGhostGroupBox", false}});
    Rebuild();
    for (const Case& c : cases) {
        // Goes back to the placeholder without notifying, so the next setCurrentIndex is a real
        // change; QComboBox emits currentIndexChanged only when the index differs.
        panel->m_pFusionProfileComboBox->SetCurrentIndex(0, true);
        panel->m_pDeGhostGroupBox->setChecked(c.before);
        window->calls.clear();
        // Qt's own setCurrentIndex notifies, so the profile is applied.
        panel->m_pFusionProfileComboBox->setCurrentIndex(IndexOf(c.profile ? "on" : "off"));
        EXPECT_EQ(window->calls, c.calls) << c.before << c.profile;
        EXPECT_EQ(panel->m_pDeGhostGroupBox->isChecked(), c.profile);
    }
    // The placeholder applies nothing.
    window->calls.clear();
    panel->m_pFusionProfileComboBox->setCurrentIndex(0);
    EXPECT_TRUE(window->calls.isEmpty());
}

TEST_F(FusionProfiles, ExportWritesWhatThePanelHoldsNow)
{
    // Nothing chosen: the notice, no dialog.
    panel->m_pFusionProfileExportButton->click();
    EXPECT_EQ(window->boxTitles, QStringList{"Keine Profil aktiv"});
    EXPECT_EQ(window->boxTexts, QStringList{"Es ist kein Profil zum Export aktiviert."});
    EXPECT_TRUE(window->dialogCaption.isEmpty());

    ProfilesWriteKeys(ProfilesFilePath("Nacht"), {{"VersionFamily", 0}, {"OperatorDock/Sigmoid", 0.25f}});
    Rebuild();
    panel->m_pFusionProfileComboBox->setCurrentIndex(IndexOf("Nacht"));
    // Choosing the profile loads its stored relative position.
    EXPECT_FLOAT_EQ(panel->m_pSigmoidSlider->GetValueF(), 0.25f);
    // 60 on the range -100..100 gives 160 / 200 = 0.8.
    panel->m_pSigmoidSlider->SetValueInt(60); // 160 / 200
    window->saveAnswer = dir.filePath("exported");
    panel->m_pFusionProfileExportButton->click();
    EXPECT_EQ(window->dialogCaption, "FusionProfile exportieren");
    // The dialog starts at the host's profile dialog folder joined with the profile name.
    EXPECT_EQ(window->dialogStart, "/start/folder/Nacht");
    EXPECT_EQ(window->dialogFilter, "pfp (*.pfp)");
    // Saved under the chosen name as it is, with the changed value.
    QSettings exported(dir.filePath("exported"), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(exported.value("OperatorDock/Sigmoid").toFloat(), 0.8f);
    EXPECT_EQ(exported.value("VersionBuild").toInt(), 2653);
    // The profile file itself is left unchanged.
    EXPECT_FLOAT_EQ(QSettings(ProfilesFilePath("Nacht"), QSettings::IniFormat).value("OperatorDock/Sigmoid").toFloat(),
                    0.25f);
}

TEST_F(FusionProfiles, ProfilesCanBeSteppedThroughByIndex)
{
    // These profiles store only an operator row, so every other key loads as its default,
    // de-ghosting off included.
    ProfilesWriteKeys(ProfilesFilePath("one"), {{"OperatorDock/Operator", 5}});
    ProfilesWriteKeys(ProfilesFilePath("two"), {{"OperatorDock/Operator", 9}});
    Rebuild();
    // De-ghosting off before and after: choosing only asks for the merge.
    panel->m_pDeGhostGroupBox->setChecked(false);
    const QStringList names = panel->FusionProfileNames();
    ASSERT_EQ(names, (QStringList{"one", "two"}));
    for (int i = 0; i < names.size(); ++i) {
        window->calls.clear();
        // iFIRST_PROFILE_ENTRY + i runs over the profiles in listing order. With "two" at 3 below,
        // the first profile entry is 2.
        EXPECT_TRUE(panel->ChooseFusionProfile(HDROperatorDockWidget::iFIRST_PROFILE_ENTRY + i));
        EXPECT_EQ(panel->FusionProfileIndex(), HDROperatorDockWidget::iFIRST_PROFILE_ENTRY + i);
        EXPECT_EQ(panel->GetCurrentHDRAlgorithmIndex(), i == 0 ? 5 : 9);
        // De-ghosting stays off, so only the forced merge is asked for.
        EXPECT_EQ(window->calls, QStringList{"forced"});
    }
    // The profile in use chosen again is applied again.
    HDRSlider* slider = nullptr;
    for (int slot = 0; slot < MP_MAX_PARAMETER && !slider; ++slot)
        slider = panel->GetParameterSlider(9, slot);
    ASSERT_NE(slider, nullptr);
    slider->SetValueInt(slider->maximum());
    window->calls.clear();
    EXPECT_TRUE(panel->ChooseFusionProfile(3));
    // Choosing the profile in use again reapplies it. Its parameter key is missing, so the slider
    // returns to its minimum, relative 0.
    EXPECT_EQ(slider->GetValueF(), 0.0f);
    EXPECT_EQ(window->calls, QStringList{"forced"});
    // The separator and indexes beyond the list name no profile.
    for (int index : {1, 4, -1}) {
        EXPECT_FALSE(panel->ChooseFusionProfile(index)) << index;
        // A refused index leaves the current entry as it was.
        EXPECT_EQ(panel->FusionProfileIndex(), 3);
    }
    // The placeholder is accepted.
    EXPECT_TRUE(panel->ChooseFusionProfile(HDROperatorDockWidget::iNO_PROFILE_ENTRY));
    EXPECT_EQ(panel->FusionProfileIndex(), HDROperatorDockWidget::iNO_PROFILE_ENTRY);
}

TEST_F(FusionProfiles, ExportAreaFollowsTheCallingApplication)
{
    const std::pair<QPushButton*, const char*> sendButtons[] = {{panel->m_pExportLRButton, "Lightroom"},
                                                                {panel->m_pExportPSButton, "Photoshop"},
                                                                {panel->m_pExportPSEButton, "Photoshop Elements"}};
    // Built hidden, on top of the panel, flat.
    for (QPushButton* b : {panel->m_pExportLRButton, panel->m_pExportPSButton, panel->m_pExportPSEButton,
                           panel->m_pExportCancelButton}) {
        EXPECT_TRUE(b->isHidden());
        EXPECT_TRUE(b->isFlat());
    }
    EXPECT_EQ(panel->m_pExportLRButton->text(), "  Export -> Lightroom");
    EXPECT_EQ(panel->m_pExportCancelButton->text(), "  Abbrechen");
    // The send buttons are 46 pixels high and cancel is 36.
    EXPECT_EQ(panel->m_pExportLRButton->height(), 46);
    EXPECT_EQ(panel->m_pExportCancelButton->height(), 36);

    struct Case
    {
        const char* application;
        const char* pluginType;
        const char* shown; // the one send button shown, or none
        bool cancel;
    };
    // Read from the rows: a send button shows only for its exact, case-sensitive application name.
    // Cancel shows only for the plugin type exactly "FILTER", whatever the application.
    const Case cases[] = {
        {"Lightroom", "FILTER", "Lightroom", true},
        {"Photoshop", "", "Photoshop", false},
        {"Photoshop Elements", "AUTOMATE", "Photoshop Elements", false},
        {"photoshop", "FILTER", nullptr, true},
        {"Photoshop CS6", "filter", nullptr, false},
        {"", "", nullptr, false},
    };
    for (const Case& c : cases) {
        panel->SetExportAreaByImportApplication(c.application, c.pluginType);
        for (const auto& [button, application] : sendButtons)
            EXPECT_EQ(!button->isHidden(), c.shown && QString(c.shown) == application) << c.application;
        EXPECT_EQ(!panel->m_pExportCancelButton->isHidden(), c.cancel) << c.application;
    }

    // The send buttons hand over; cancel closes without the save question.
    for (const auto& [button, application] : sendButtons) {
        // Each send button is clicked while its own area is shown.
        panel->SetExportAreaByImportApplication(application, "FILTER");
        button->click();
    }
    MP_UI_SetAskForSaveProjectMode(1);
    panel->m_pExportCancelButton->click();
    EXPECT_EQ(window->calls, (QStringList{"send", "send", "send", "close"}));
    // Cancel clears the ask-for-save mode before closing, so the window closes without asking.
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 0);
}

#include "test_fusion_profiles.moc"

// The load commands around the common loader: the series browser and the batch
// window, the development options before a load, the save question of a new project,
// the exposure panel's delete and synthetic commands, usage counters, history entries
// and the effect textures of the first load.

#include "app/enginelisteners.h"
#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "window_test_support.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/hdrdialogs.h"
#include "gui/options.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrstatistic.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAction>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString kHouse = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");

QStringList HouseFiles()
{
    return {kHouse + "OldHouse1.jpg", kHouse + "OldHouse2.jpg", kHouse + "OldHouse3.jpg"};
}

// Share of sampled pixels of a picture that are lit (grey above 20).
double LitShare(const QImage& image)
{
    int lit = 0, all = 0;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5, ++all)
            lit += qGray(image.pixel(x, y)) > 20;
    return all ? double(lit) / all : 0.0;
}

class LoadCommands : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox, false);
        g_pRAWDevelopment = &rawOptions;
        MP_UI_SetRawDevOnLoadMode(1);
        MP_UI_SetAskForSaveProjectMode(1);
        MP_UI_SetCreateHistoryMode(1);
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bAutoRecalculation = true;
        QDir(UserFolderPath()).removeRecursively();
        QDir().mkpath(UserFolderPath());
        statistic = std::make_unique<HDRStatistic>(UserFolderPath() + "/");
        HDRStatistic::SetCurrent(statistic.get());
        // Message boxes are answered at once: the button named `answer` is clicked
        // (none: the box is closed without a button).
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            boxTexts.append(box.text() + box.informativeText());
            for (QAbstractButton* b : box.buttons())
                if (b->text() == answer)
                    b->click();
            return 0;
        });
        HDRMainWindow::SetOpenFilesDialogRunner(
            [this](QWidget*, const QString&, const QString&, const QString&, QString*) {
                ++filesAsked;
                return dialogFiles;
            });
        HDRMainWindow::SetRawDevelopmentRunner([this](QWidget*) {
            ++rawShown;
            return rawConfirm;
        });
        window = std::make_unique<HDRMainWindow>(QString());
    }
    void TearDown() override
    {
        window.reset();
        HDRMainWindow::SetMessageBoxRunner({});
        HDRMainWindow::SetOpenFilesDialogRunner({});
        HDRMainWindow::SetRawDevelopmentRunner({});
        HDRMainWindow::SetBatchWindowRunner({});
        HDRStatistic::SetCurrent(nullptr);
        g_pRAWDevelopment = nullptr;
        CSeriesListener::SetPrepareLoadedExposures(false);
    }
    int Count(const char* key) const { return statistic->GetValue(QString::fromLatin1(key)); }
    // Loads the house (caller's list, new project) and marks it as changed.
    CExposureSeries* LoadHouse()
    {
        window->loadExposureLatitude(HouseFiles(), true);
        return window->ExposureSeries();
    }
    // The files of the loaded series (a single picture comes with synthetic exposures).
    QStringList LoadedFiles() const
    {
        QStringList files;
        if (const CExposureSeries* series = window->ExposureSeries())
            for (const CExposure* e : series->m_vecExposures)
                if (!e->m_bSynthetic)
                    files << e->m_strFilePath;
        return files;
    }
    bool InStartState() const
    {
        return window->ExposureSeries() == nullptr && window->ImagePreview()->IsCleared() &&
               !window->saveProjectAct->isEnabled();
    }

    HDRRAWDevelopmentOptions rawOptions;
    std::unique_ptr<HDRStatistic> statistic;
    std::unique_ptr<HDRMainWindow> window;
    QStringList boxTexts;
    QString answer;
    QStringList dialogFiles;
    int filesAsked = 0;
    int rawShown = 0;
    bool rawConfirm = true;
};

} // namespace

TEST_F(LoadCommands, BrowserAndBatchWindowOpenInTheirModesAndLoadTheChoice)
{
    using Command = void (HDRMainWindow::*)();
    struct Case {
        const char* name;
        Command command;
        int windowMode, hdrMode;
        const char* counter;
        int rawDialogs;
        bool handsBackRecords;
    };
    const Case cases[] = {
        {"browser", &HDRMainWindow::exposureSeriesBrowse, 1, 0, "m_iImageBrowserOpened", 0, false},
        {"batch", &HDRMainWindow::batchProcessing, 0, 0, "m_iBatchProcessingOpened", 1, true},
        {"batch 32", &HDRMainWindow::batchProcessingHDR32, 0, 1, "m_iBatchProcessingOpened", 1, false},
    };
    for (const Case& c : cases) {
        window->newProject();
        MP_UI_SetRawDevOnLoadMode(0); // only the batch commands show the options here
        rawShown = 0;
        const int counted = Count(c.counter);
        int modes[2] = {-1, -1};
        HDRMainWindow::SetBatchWindowRunner(
            [&](QWidget*, int windowMode, int hdrMode, QVector<SExposure>* exposures, QStringList* files) {
                modes[0] = windowMode;
                modes[1] = hdrMode;
                if (c.handsBackRecords) {
                    for (const QString& f : HouseFiles()) {
                        SExposure record;
                        record.strFileName = f;
                        exposures->append(record);
                    }
                } else {
                    *files = HouseFiles();
                }
            });
        (window.get()->*c.command)();
        EXPECT_EQ(modes[0], c.windowMode) << c.name;
        EXPECT_EQ(modes[1], c.hdrMode) << c.name;
        EXPECT_EQ(Count(c.counter), counted + 1) << c.name;
        EXPECT_EQ(rawShown, c.rawDialogs) << c.name;
        ASSERT_NE(window->ExposureSeries(), nullptr) << c.name;
        EXPECT_EQ(window->ExposureSeries()->m_vecExposures.size(), 3) << c.name;
        EXPECT_FALSE(window->ImagePreview()->IsCleared()) << c.name;
    }
}

TEST_F(LoadCommands, BrowserClosedWithoutAChoiceStartsANewProject)
{
    ASSERT_NE(LoadHouse(), nullptr);
    answer = QStringLiteral("Nein");
    boxTexts.clear();
    HDRMainWindow::SetBatchWindowRunner([](QWidget*, int, int, QVector<SExposure>*, QStringList*) {});
    window->exposureSeriesBrowse();
    EXPECT_TRUE(InStartState());
    EXPECT_EQ(boxTexts.size(), 1); // the save question
}

TEST_F(LoadCommands, WithoutABatchWindowTheCommandsSaySoAndKeepTheSeries)
{
    using Command = void (HDRMainWindow::*)();
    const std::pair<const char*, Command> commands[] = {{"browser", &HDRMainWindow::exposureSeriesBrowse},
                                                        {"batch", &HDRMainWindow::batchProcessing},
                                                        {"batch 32", &HDRMainWindow::batchProcessingHDR32}};
    CExposureSeries* series = LoadHouse();
    ASSERT_NE(series, nullptr);
    HDRMainWindow::SetBatchWindowRunner({});
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        answer = QStringLiteral("Nein");
        boxTexts.clear();
        rawShown = 0;
        (window.get()->*command)();
        // Only the notice: no save question, no options dialog, the series untouched.
        ASSERT_EQ(boxTexts.size(), 1);
        EXPECT_TRUE(boxTexts[0].contains(QStringLiteral("nicht verfügbar")));
        EXPECT_EQ(rawShown, 0);
        EXPECT_EQ(window->ExposureSeries(), series);
        EXPECT_FALSE(window->ImagePreview()->IsCleared());
        EXPECT_TRUE(window->saveProjectAct->isEnabled());
    }
}

TEST_F(LoadCommands, BatchChoiceIsDroppedWhenTheOptionsAreLeft)
{
    // The batch window hands back loaded bitmaps; the options before the load are left
    // without confirming: nothing is loaded and the bitmaps are not leaked.
    MP_UI_SetRawDevOnLoadMode(1);
    rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pShowAgainCheckBox, true);
    rawConfirm = false;
    HDRMainWindow::SetBatchWindowRunner([](QWidget*, int, int, QVector<SExposure>* exposures, QStringList*) {
        for (const QString& f : HouseFiles()) {
            SExposure record;
            record.strFileName = f;
            record.pBitmap = FreeImage_Load(FIF_JPEG, f.toUtf8().constData(), 0);
            exposures->append(record);
        }
    });
    window->batchProcessing();
    EXPECT_EQ(rawShown, 2); // before the batch window and before the load
    EXPECT_TRUE(InStartState());
}

TEST_F(LoadCommands, SaveQuestionKeepsTheSeriesWhenCancelled)
{
    // Ask, choose, then discard: whatever the answer, a file dialog left without a choice
    // leaves the series as it was. "Ja" asks for the project's file; left without a
    // name nothing was saved, so the series stays.
    struct Case {
        const char* answer;
        int dialogs;        // file dialogs opened
        int notices;        // notices after the question
    };
    int saveAsked = 0;
    HDRMainWindow::SetSaveFileDialogRunner([&](QWidget*, const QString&, const QString&, const QString&, QString*) {
        ++saveAsked;
        return QString();
    });
    const Case cases[] = {{"Abbrechen", 0, 0}, {"Nein", 1, 0}, {"", 1, 0}, {"Ja", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        CExposureSeries* series = LoadHouse();
        ASSERT_NE(series, nullptr);
        ASSERT_TRUE(window->saveProjectAct->isEnabled()); // merged: unsaved changes
        answer = QString::fromLatin1(c.answer);
        boxTexts.clear();
        filesAsked = 0;
        dialogFiles.clear();
        window->loadExposureLatitudeFromAction();
        ASSERT_EQ(boxTexts.size(), 1 + c.notices);
        EXPECT_EQ(boxTexts[0], QStringLiteral("WarnungProjekt nicht gespeichert. Speichern?"));
        if (c.notices) {
            EXPECT_TRUE(boxTexts[1].contains(QStringLiteral("Projekt speichern")));
            EXPECT_TRUE(boxTexts[1].contains(QStringLiteral("nicht verfügbar")));
        }
        EXPECT_EQ(filesAsked, c.dialogs);
        EXPECT_EQ(saveAsked, QString::fromLatin1(c.answer) == "Ja" ? 1 : 0);
        saveAsked = 0;
        EXPECT_EQ(window->ExposureSeries(), series);
        EXPECT_FALSE(window->ImagePreview()->IsCleared());
        EXPECT_TRUE(window->saveProjectAct->isEnabled());
    }

    // "Nein" and a choice: the old series goes only now, the chosen files are loaded,
    // and the question is not asked twice.
    ASSERT_NE(window->ExposureSeries(), nullptr);
    answer = QStringLiteral("Nein");
    boxTexts.clear();
    dialogFiles = {HouseFiles()[0]};
    window->loadExposureLatitudeFromAction();
    EXPECT_EQ(boxTexts.size(), 1);
    ASSERT_NE(window->ExposureSeries(), nullptr);
    EXPECT_EQ(LoadedFiles(), QStringList{HouseFiles()[0]});

    // The single-picture command in the same order.
    window->saveProjectAct->setEnabled(true);
    CExposureSeries* single = window->ExposureSeries();
    QString chosen;
    HDRMainWindow::SetOpenFileDialogRunner([&](QWidget*, const QString&, const QString&, const QString&, QString*) {
        ++filesAsked;
        return chosen;
    });
    filesAsked = 0;
    boxTexts.clear();
    window->loadImageFromAction();
    EXPECT_EQ(filesAsked, 1);
    EXPECT_EQ(window->ExposureSeries(), single);
    chosen = HouseFiles()[1];
    window->loadImageFromAction();
    EXPECT_EQ(boxTexts.size(), 2); // one question per command
    ASSERT_NE(window->ExposureSeries(), nullptr);
    EXPECT_EQ(LoadedFiles(), QStringList{HouseFiles()[1]});
    HDRMainWindow::SetOpenFileDialogRunner({});
    HDRMainWindow::SetSaveFileDialogRunner({});
}

TEST_F(LoadCommands, NewProjectAsksAndHonoursTheAnswer)
{
    // "Ja" with the file dialog left without a name: nothing saved, the series stays.
    HDRMainWindow::SetSaveFileDialogRunner(
        [](QWidget*, const QString&, const QString&, const QString&, QString*) { return QString(); });
    struct Case {
        const char* answer;
        bool keeps;
    };
    for (const Case& c : {Case{"Abbrechen", true}, Case{"Nein", false}, Case{"Ja", true}}) {
        SCOPED_TRACE(c.answer);
        CExposureSeries* series = LoadHouse();
        ASSERT_NE(series, nullptr);
        answer = QString::fromLatin1(c.answer);
        EXPECT_EQ(window->newProject(), !c.keeps);
        if (c.keeps) {
            EXPECT_EQ(window->ExposureSeries(), series);
        } else {
            EXPECT_TRUE(InStartState());
        }
        window->saveProjectAct->setEnabled(false);
        EXPECT_TRUE(window->newProject());
    }
    // Nothing changed since the merge (save action off): no question.
    ASSERT_NE(LoadHouse(), nullptr);
    window->saveProjectAct->setEnabled(false);
    boxTexts.clear();
    EXPECT_TRUE(window->newProject());
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_EQ(window->ExposureSeries(), nullptr);
    HDRMainWindow::SetSaveFileDialogRunner({});
}

TEST_F(LoadCommands, DevelopmentOptionsBeforeTheFirstLoad)
{
    struct Case {
        int mode;
        bool showAgain, confirm;
        int shown;
        bool loaded;
    };
    const Case cases[] = {
        {1, true, true, 1, true}, {1, true, false, 1, false}, {1, false, true, 0, true}, {0, true, true, 0, true}};
    for (const Case& c : cases) {
        window->saveProjectAct->setEnabled(false);
        window->newProject();
        MP_UI_SetRawDevOnLoadMode(c.mode);
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pShowAgainCheckBox, c.showAgain);
        rawConfirm = c.confirm;
        rawShown = 0;
        window->loadExposureLatitude(HouseFiles(), true);
        EXPECT_EQ(rawShown, c.shown) << c.mode << c.showAgain << c.confirm;
        EXPECT_EQ(window->ExposureSeries() != nullptr, c.loaded) << c.mode << c.showAgain << c.confirm;
        if (!c.loaded) {
            EXPECT_TRUE(InStartState());
        }
    }
    // Adding to a loaded series shows no dialog.
    MP_UI_SetRawDevOnLoadMode(1);
    rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pShowAgainCheckBox, true);
    rawShown = 0;
    window->loadExposureLatitude({HouseFiles()[0]}, false);
    EXPECT_EQ(rawShown, 0);
    EXPECT_EQ(window->ExposureSeries()->m_vecExposures.size(), 4);
}

TEST_F(LoadCommands, CountersAndRememberedFolderOnlyForTheDialog)
{
    struct Case {
        const char* name;
        bool dialog;
        int type; // image type button 1..9, 0 none
    };
    const Case cases[] = {{"caller", false, 0}, {"dialog", true, 4}, {"caller typed", false, 9}};
    for (const Case& c : cases) {
        window->saveProjectAct->setEnabled(false);
        window->newProject();
        QFile::remove(UserFolderPath() + "/lastsaveformat.ini");
        for (int k = 0; k < 9; ++k)
            rawOptions.setChecked(HDRRAWDevelopmentOptions::Key(HDRRAWDevelopmentOptions::Typ1Button + k),
                                  k + 1 == c.type);
        const int series = Count("m_iExposureSeriesLoaded"), images = Count("m_iExposureSeriesImagesLoaded");
        const int motif = statistic->GetValue(QStringLiteral("m_iRawDevMotiv%1").arg(c.type));
        if (c.dialog) {
            dialogFiles = HouseFiles();
            window->loadExposureLatitudeFromAction();
        } else {
            window->loadExposureLatitudeFromAction(HouseFiles());
        }
        ASSERT_NE(window->ExposureSeries(), nullptr) << c.name;
        EXPECT_EQ(Count("m_iExposureSeriesLoaded"), series + (c.dialog ? 1 : 0)) << c.name;
        EXPECT_EQ(Count("m_iExposureSeriesImagesLoaded"), images + (c.dialog ? 3 : 0)) << c.name;
        EXPECT_EQ(statistic->GetValue(QStringLiteral("m_iRawDevMotiv%1").arg(c.type)), motif + 1) << c.name;
        QSettings remembered(UserFolderPath() + "/lastsaveformat.ini", QSettings::IniFormat);
        // The folder is the chosen path up to its last "/", as the dialog gave it.
        EXPECT_EQ(remembered.value("lastDialogPath").toString(), c.dialog ? kHouse.chopped(1) : QString())
            << c.name;
    }
}

TEST_F(LoadCommands, DeletingAndSyntheticExposuresLeaveTheMasterAlone)
{
    CExposureSeries* series = LoadHouse();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->m_vecExposures.size(), 3);
    CExposure* master = series->m_pMaster;
    ASSERT_NE(master, nullptr);
    CExposure* other = series->m_vecExposures[0] == master ? series->m_vecExposures[1] : series->m_vecExposures[0];

    // The master can be neither deleted nor made synthetic; the display is refreshed.
    window->ImagePreview()->Clear();
    window->deleteExposure(master);
    EXPECT_EQ(series->m_vecExposures.size(), 3);
    EXPECT_FALSE(window->ImagePreview()->IsCleared());
    window->ImagePreview()->Clear();
    window->syntheticExposure(master);
    EXPECT_EQ(series->m_vecExposures.size(), 3);
    EXPECT_FALSE(master->m_bSynthetic);
    EXPECT_FALSE(window->ImagePreview()->IsCleared());
    // Deleting null changes nothing.
    window->deleteExposure(nullptr);
    EXPECT_EQ(series->m_vecExposures.size(), 3);

    // Null (the panel's add box) appends a synthetic exposure made from the master, at its
    // size and unsorted; having no file, it goes again when turned back.
    window->syntheticExposure(nullptr);
    ASSERT_EQ(series->m_vecExposures.size(), 4);
    CExposure* added = series->m_vecExposures.last();
    EXPECT_TRUE(added->m_bSynthetic);
    EXPECT_TRUE(added->m_strFileName.isEmpty());
    EXPECT_FLOAT_EQ(added->m_fExposureValue, 0.5f);
    EXPECT_EQ(added->m_iWidth, master->m_iWidth);
    EXPECT_EQ(added->m_iHeight, master->m_iHeight);
    EXPECT_EQ(series->m_pMaster, master);
    window->syntheticExposure(added);
    EXPECT_EQ(series->m_vecExposures.size(), 3);
    EXPECT_FALSE(series->Exists(added));

    // A loaded exposure turns synthetic and back to its image.
    window->syntheticExposure(other);
    ASSERT_TRUE(series->Exists(other));
    EXPECT_TRUE(other->m_bSynthetic);
    window->syntheticExposure(other);
    ASSERT_TRUE(series->Exists(other));
    EXPECT_FALSE(other->m_bSynthetic);
    EXPECT_EQ(series->m_vecExposures.size(), 3);

    // Deleting another exposure removes it.
    window->deleteExposure(other);
    EXPECT_EQ(series->m_vecExposures.size(), 2);
    EXPECT_FALSE(series->Exists(other));
    EXPECT_EQ(series->m_pMaster, master);
    EXPECT_FALSE(window->ImagePreview()->IsCleared());
}

TEST_F(LoadCommands, LoadedSeriesIsEnteredInTheHistoryOnce)
{
    // The thumbnail is made from the result picture: here the merged one.
    WindowTestShowHDRFirst();
    ASSERT_NE(LoadHouse(), nullptr);
    const QString history = UserFolderPath() + "/History/";
    QSettings index(history + "index.ini", QSettings::IniFormat);
    EXPECT_EQ(index.value("Index").toInt(), 1);
    {
        QSettings entry(history + "hist_000000001.ini", QSettings::IniFormat);
        EXPECT_FALSE(entry.value("IsProject").toBool());
        ASSERT_EQ(entry.value("Images").toInt(), 3);
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths.append(entry.value(QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0'))).toString());
        std::sort(paths.begin(), paths.end());
        EXPECT_EQ(paths, HouseFiles());
        EXPECT_EQ(entry.value("Width").toInt(), window->ExposureSeries()->m_pMaster->m_iWidth);
        EXPECT_EQ(entry.value("ProductFamily").toInt(), 0);
    }
    const QImage thumbnail(history + "image_000000001.png");
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_NEAR(thumbnail.width() * thumbnail.height(), 50000, 1500);
    // The same series again: one entry, the newer one.
    window->saveProjectAct->setEnabled(false);
    ASSERT_NE(LoadHouse(), nullptr);
    index.sync();
    EXPECT_EQ(index.value("Index").toInt(), 2);
    EXPECT_FALSE(QFile::exists(history + "hist_000000001.ini"));
    EXPECT_TRUE(QFile::exists(history + "hist_000000002.ini"));
    // Reopening from the history writes nothing.
    MP_UI_SetCreateHistoryMode(0);
    window->saveProjectAct->setEnabled(false);
    ASSERT_NE(LoadHouse(), nullptr);
    index.sync();
    EXPECT_EQ(index.value("Index").toInt(), 2);
}

TEST_F(LoadCommands, HistoryKeepsTheNewest250ImageEntries)
{
    const QString history = UserFolderPath() + "/History/";
    QDir().mkpath(history);
    const auto entry = [&](int n) { return history + QStringLiteral("hist_%1.ini").arg(n, 9, 10, QLatin1Char('0')); };
    const auto thumbnail = [&](int n) {
        return history + QStringLiteral("image_%1.png").arg(n, 9, 10, QLatin1Char('0'));
    };
    // 253 entries: number 2 names a missing image (invalid), the other 252 are valid.
    for (int n = 1; n <= 253; ++n) {
        QSettings e(entry(n), QSettings::IniFormat);
        e.setValue("IsProject", false);
        e.setValue("ProductFamily", 0);
        e.setValue("ImagePath_00000", n == 2 ? kHouse + "missing.jpg" : HouseFiles()[0]);
        e.setValue("Images", 1);
        WriteTextFile(thumbnail(n), "png");
    }
    HDRMainWindow::SetHistoryIndex(253);
    EXPECT_TRUE(HDRMainWindow::IsHistoryEntryValid(1));
    EXPECT_FALSE(HDRMainWindow::IsHistoryEntryValid(2));
    EXPECT_FALSE(HDRMainWindow::IsHistoryEntryValid(254));
    HDRMainWindow::CleanupHistoryEntries();
    // The two oldest valid entries go with their thumbnails; the invalid one stays.
    for (int n : {1, 3}) {
        EXPECT_FALSE(QFile::exists(entry(n))) << n;
        EXPECT_FALSE(QFile::exists(thumbnail(n))) << n;
    }
    for (int n : {2, 4, 253})
        EXPECT_TRUE(QFile::exists(entry(n))) << n;
    QStringList projects, images;
    HDRMainWindow::CreateHistoryLists(&projects, &images, true, true, false);
    EXPECT_TRUE(projects.isEmpty());
    ASSERT_EQ(images.size(), 250);
    EXPECT_EQ(images.first(), entry(4));
}

TEST_F(LoadCommands, DamagedHistoryIndexIsRebuiltFromTheEntriesOnDisk)
{
    const QString history = UserFolderPath() + "/History/";
    const auto entry = [&](int n) { return history + QStringLiteral("hist_%1.ini").arg(n, 9, 10, QLatin1Char('0')); };
    const auto thumbnail = [&](int n) {
        return history + QStringLiteral("image_%1.png").arg(n, 9, 10, QLatin1Char('0'));
    };
    // Entries 4 and 7 exist; the index says something the folder cannot hold, or a
    // number below an entry (the next entry would overwrite it).
    struct Case
    {
        const char* index;
        int expected;     // the index after reading
        int first, second; // the entries' numbers afterwards
    };
    const Case cases[] = {
        {"2147483647", 2, 1, 2}, {"2000000000", 2, 1, 2}, {"-5", 2, 1, 2},
        {"nonsense", 2, 1, 2},   {"3", 2, 1, 2},          {"7", 7, 4, 7},
    };
    for (const Case& c : cases) {
        QDir(history).removeRecursively();
        QDir().mkpath(history);
        for (int n : {4, 7}) {
            QSettings e(entry(n), QSettings::IniFormat);
            e.setValue("IsProject", false);
            e.setValue("ProductFamily", 0);
            e.setValue("ImagePath_00000", HouseFiles()[n == 4 ? 0 : 1]);
            e.setValue("Images", 1);
            WriteTextFile(thumbnail(n), QByteArray::number(n));
        }
        WriteTextFile(history + "index.ini", QByteArray("[General]\nIndex=") + c.index + "\n");
        EXPECT_EQ(HDRMainWindow::GetHistoryIndex(), c.expected) << c.index;
        QSettings index(history + "index.ini", QSettings::IniFormat);
        EXPECT_EQ(index.value("Index").toInt(), c.expected) << c.index;
        // The entries keep their order (and their thumbnails) under their numbers.
        for (auto [number, source] : {std::pair{c.first, 0}, std::pair{c.second, 1}}) {
            QSettings e(entry(number), QSettings::IniFormat);
            EXPECT_EQ(e.value("ImagePath_00000").toString(), HouseFiles()[source]) << c.index;
            QFile picture(thumbnail(number));
            EXPECT_TRUE(picture.open(QIODevice::ReadOnly)) << c.index;
            EXPECT_EQ(picture.readAll(), QByteArray::number(source == 0 ? 4 : 7)) << c.index;
        }
        // The lists look at the entries on disk only, however large the index was.
        QStringList projects, images;
        HDRMainWindow::CreateHistoryLists(&projects, &images, true, true, false);
        EXPECT_EQ(images, (QStringList{entry(c.first), entry(c.second)})) << c.index;
    }
}

TEST_F(LoadCommands, GrainTexturesLoadOnceAfterTheFirstLoad)
{
    // Grain 1 from the add-on folder with a known texel; grain 2 exists nowhere.
    QByteArray texels(64 * 64 * 6, '\0');
    const uint16_t first[3] = {0x1234, 0xFF00, 0x00FF};
    memcpy(texels.data() + 6 * 65, first, 6); // texel (1, 1)
    WriteTextFile(UserFolderPath() + "/Addons/textures/gr_grain01.dat", texels);
    for (int id = 900; id <= 917; ++id)
        MP_UI_FreeTextureData(id);
    EXPECT_FALSE(window->TexturesLoaded());
    ASSERT_NE(LoadHouse(), nullptr);
    EXPECT_TRUE(window->TexturesLoaded());
    for (int id = 900; id <= 917; ++id) {
        EXPECT_EQ(MP_UI_GetTextureNeeded(id), 1) << id;
        EXPECT_EQ(MP_UI_GetTextureSizeX(id), 64) << id;
        EXPECT_EQ(MP_UI_GetTextureItemsize(id), 6) << id;
    }
    const auto* grain1 = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(900));
    ASSERT_NE(grain1, nullptr);
    EXPECT_EQ(grain1[3 * 65 + 0], 0x1234);
    EXPECT_EQ(grain1[3 * 65 + 2], 0x00FF);
    EXPECT_EQ(grain1[0], 0);
    // A texture found nowhere reads as black.
    const auto* grain2 = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(901));
    ASSERT_NE(grain2, nullptr);
    bool black = true;
    for (int i = 0; i < 64 * 64 * 3; ++i)
        black = black && grain2[i] == 0;
    EXPECT_TRUE(black);
    // No other family without add-ons.
    EXPECT_EQ(MP_UI_GetTexturePointer(2), nullptr);
    // A second load reloads nothing.
    window->saveProjectAct->setEnabled(false);
    ASSERT_NE(LoadHouse(), nullptr);
    EXPECT_EQ(MP_UI_GetTexturePointer(900), grain1);
}

TEST_F(LoadCommands, HouseWithTheDefaultOptionsShowsLitExposures)
{
    // The options as a new user has them (alignment on) and the preparation of loaded
    // exposures the application switches on at start-up.
    rawOptions.SetDefaultValues();
    ASSERT_TRUE(rawOptions.isChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox));
    CSeriesListener::SetPrepareLoadedExposures(true);
    window->loadExposureLatitudeFromAction(HouseFiles());
    CExposureSeries* series = window->ExposureSeries();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->m_vecExposures.size(), 3);
    const QImage merged = window->ImagePreview()->PreviewLabel()->pixmap().toImage();
    ASSERT_FALSE(merged.isNull());
    EXPECT_GT(LitShare(merged), 0.5);
    for (CExposure* e : series->m_vecExposures) {
        const QImage preview = e->CreatePixmap(-1, -1).toImage();
        ASSERT_FALSE(preview.isNull()) << e->m_strFileName.toStdString();
        EXPECT_EQ(preview.size(), QSize(series->m_iWidthPrev, series->m_iHeightPrev));
        EXPECT_GT(LitShare(preview), 0.3) << e->m_strFileName.toStdString();
    }
}

TEST_F(LoadCommands, HouseSavedInFourWaysReopensWithItsTypeAndDepth)
{
    // Load the house, save through the save command as the user types the names in the
    // dialog (with the type chosen there), and open each file again.
    WindowTestShowHDRFirst();
    QTemporaryDir dir;
    struct Case
    {
        const char* typed;
        const char* chosen;
        const char* written;
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
    };
    const Case cases[] = {
        {"x.JPG", "Jpeg 8-Bit (*.jpg)", "x.JPG", FIF_JPEG, FIT_BITMAP, 24},
        {"x.jpeg", "Jpeg 8-Bit (*.jpg)", "x.jpeg", FIF_JPEG, FIT_BITMAP, 24},
        {"x.tif", "TIFF 16-Bit (*.tiff)", "x.tif", FIF_TIFF, FIT_RGB16, 48},
        {"x", "Open EXR (*.exr)", "x.exr", FIF_EXR, FIT_RGBF, 96},
    };
    QString typed, chosen;
    HDRMainWindow::SetSaveFileDialogRunner(
        [&](QWidget*, const QString&, const QString&, const QString&, QString* selected) {
            *selected = chosen;
            return typed;
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        answer = QStringLiteral("Nein"); // no save of the project, no recalculation in full size
        ASSERT_NE(LoadHouse(), nullptr);
        int w = 0, h = 0;
        ASSERT_NE(window->GetActualHDRBuffer(&w, &h), nullptr);
        typed = dir.filePath(c.typed);
        chosen = c.chosen;
        window->saveResultImage();
        const QString written = dir.filePath(c.written);
        EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(written).constData(), 0), c.format);
        FIBITMAP* back = FreeImage_Load(c.format, QFile::encodeName(written).constData(), 0);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(back), c.type);
        EXPECT_EQ(FreeImage_GetBPP(back), c.bpp);
        EXPECT_EQ(int(FreeImage_GetWidth(back)), w);
        EXPECT_EQ(int(FreeImage_GetHeight(back)), h);
        FreeImage_Unload(back);
        // The program opens it again as a picture of its own.
        window->loadExposureLatitude({written}, true);
        ASSERT_NE(window->ExposureSeries(), nullptr);
        EXPECT_EQ(LoadedFiles(), QStringList{written});
    }
    HDRMainWindow::SetSaveFileDialogRunner({});
}

TEST_F(LoadCommands, CommandsWithoutTheirWindowsSaySoInOneLine)
{
    ASSERT_NE(LoadHouse(), nullptr);
    window->saveProjectAct->setEnabled(false); // no save question on the way
    QAction* const actions[] = {window->historyShowAct, window->exportExposureSeriesAct, window->benchmarkAct,
                                window->rawDevelopmentAct, window->sendResultImageToNo1Act};
    for (QAction* action : actions) {
        ASSERT_NE(action, nullptr);
        SCOPED_TRACE(action->text().toStdString());
        action->setEnabled(true);
        const bool checked = action->isChecked();
        boxTexts.clear();
        CExposureSeries* series = window->ExposureSeries();
        if (action == window->rawDevelopmentAct)
            HDRMainWindow::SetRawDevelopmentRunner({}); // no options dialog in this version
        action->trigger();
        ASSERT_EQ(boxTexts.size(), 1);
        QString name = action->text();
        name.remove('&');
        if (name.endsWith("..."))
            name.chop(3);
        EXPECT_EQ(boxTexts[0], "„" + name + "“ ist in dieser Version nicht verfügbar.");
        EXPECT_EQ(action->isChecked(), checked);
        EXPECT_EQ(window->ExposureSeries(), series);
    }
    // The series crop of the preview's tool bar waits for its crop dialog.
    boxTexts.clear();
    HDRImagePreview::Host()->ImageCrop();
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].endsWith("ist in dieser Version nicht verfügbar.")) << boxTexts[0].toStdString();
}

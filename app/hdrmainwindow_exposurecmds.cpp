// HDRMainWindow: the series browser and batch commands, the exposure panel's delete
// and synthetic commands, the RAW development options before a load, the save
// question of a new project and the history entries of loaded series.

#include "app/hdrmainwindow.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/rawdevelopmentoptions.h"
#include "engine/foundation_folders.h"
#include "gui/hdrdialogs.h"
#include "gui/options.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

HDRMainWindow::BatchWindowRunner s_BatchWindowRunner;
HDRMainWindow::RawDevelopmentRunner s_RawDevelopmentRunner;

bool RealTimeMode() { return COptions::getInstance()->m_bAutoRecalculation; }

QString HistoryEntryPath(int number)
{
    return HDRMainWindow::GetHistoryPath() + QStringLiteral("hist_%1.ini").arg(number, 9, 10, QLatin1Char('0'));
}

QString ImagePathKey(int i) { return QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0')); }

// The largest entry number the nine digits of an entry's name hold.
constexpr int kHistoryNumberLimit = 999999999;

// The numbers of the entries in the history folder (from 1), in ascending order: the
// entries that exist, whatever the index says.
QList<int> HistoryEntryNumbers()
{
    QList<int> numbers;
    const QStringList names =
        QDir(HDRMainWindow::GetHistoryPath()).entryList({QStringLiteral("hist_*.ini")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        bool ok = false;
        const int number = name.mid(5, name.size() - 9).toInt(&ok);
        if (ok && number > 0 && QFileInfo(HistoryEntryPath(number)).fileName() == name)
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// A damaged index: the entries that exist are numbered 1, 2, ... in their order (with
// their thumbnails), and the index is set to the last of them.
int RebuildHistory(const QList<int>& numbers)
{
    const QString folder = HDRMainWindow::GetHistoryPath();
    const auto thumbnail = [&folder](int number) {
        return folder + QStringLiteral("image_%1.png").arg(number, 9, 10, QLatin1Char('0'));
    };
    // In ascending order a new number is never above the old one, so it is free.
    for (int i = 0; i < numbers.size(); ++i) {
        const int number = i + 1;
        if (numbers[i] == number)
            continue;
        QFile::rename(HistoryEntryPath(numbers[i]), HistoryEntryPath(number));
        QFile::rename(thumbnail(numbers[i]), thumbnail(number));
    }
    HDRMainWindow::SetHistoryIndex(int(numbers.size()));
    return int(numbers.size());
}

} // namespace

void HDRMainWindow::SetBatchWindowRunner(BatchWindowRunner runner) { s_BatchWindowRunner = std::move(runner); }

void HDRMainWindow::SetRawDevelopmentRunner(RawDevelopmentRunner runner)
{
    s_RawDevelopmentRunner = std::move(runner);
}

bool HDRMainWindow::HasRawDevelopmentDialog() { return bool(s_RawDevelopmentRunner); }

// --- series browser and batch window ----------------------------------------------------

void HDRMainWindow::RunBatchWindow(int windowMode, int hdrMode)
{
    QVector<SExposure> exposures;
    QStringList files;
    if (s_BatchWindowRunner)
        s_BatchWindowRunner(this, windowMode, hdrMode, &exposures, &files);
    MP_ClearBuffer();
    if (!exposures.isEmpty()) {
        loadExposureLatitudeVecSExp(exposures, true);
    } else if (!files.isEmpty()) {
        loadExposureLatitude(files, true);
    } else {
        if (saveProjectAct)
            saveProjectAct->setEnabled(false);
        newProject();
    }
}

// Without a batch window both commands say so first and leave the series alone.
bool HDRMainWindow::BatchWindowMissing()
{
    if (s_BatchWindowRunner)
        return false;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"),
                      tr("Die Stapelverarbeitung und der Belichtungsreihen-Browser sind in dieser Ausgabe nicht "
                         "verfügbar."),
                      QString(), tr("Ok"));
    box.setModal(true);
    RunMessageBox(box);
    return true;
}

void HDRMainWindow::exposureSeriesBrowse()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(3);
        return;
    }
    if (BatchWindowMissing())
        return;
    if (m_pExposureSeries && !newProject())
        return;
    HDRCountUsage(QStringLiteral("m_iImageBrowserOpened"), 1);
    RunBatchWindow(1, 0);
}

void HDRMainWindow::batchProcessing() { StartBatchProcessing(0); }

void HDRMainWindow::batchProcessingHDR32() { StartBatchProcessing(1); }

// Both batch commands: the development options first, then the batch window in the
// given HDR mode (0 with tone mapping, 1 for 32-bit output).
void HDRMainWindow::StartBatchProcessing(int hdrMode)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(2);
        return;
    }
    if (BatchWindowMissing())
        return;
    if (m_pExposureSeries && !newProject())
        return;
    rawDevelopment();
    HDRCountUsage(QStringLiteral("m_iBatchProcessingOpened"), 1);
    RunBatchWindow(0, hdrMode);
}

bool HDRMainWindow::rawDevelopment()
{
    bool confirmed = true;
    if (s_RawDevelopmentRunner) {
        confirmed = s_RawDevelopmentRunner(this);
        // The dialog's panorama box has set the core's painter panorama mode.
        if (confirmed)
            SetPaintPanoramaActionByMode();
    } else
        std::cout << "rawDevelopment: no options dialog, the stored options are used" << std::endl;
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "rawDevelopment: " << (confirmed ? 1 : 0) << std::endl;
    return confirmed;
}

// --- exposure panel ------------------------------------------------------------------------

void HDRMainWindow::deleteExposure(CExposure* pExposure)
{
    if (pExposure && m_pExposureSeries) {
        // The panel's boxes keep their colours by position, so after a removal they would
        // mark other exposures: the colours go, and the paint actions follow.
        ClearWeightColorsOfPanel();
        {
            HDRProgressThread progress(1, 0);
            m_pExposureSeries->Remove(pExposure, true, false);
        }
        updateExposureDisplay(false, true, false);
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    ShowWorkingDocks(eDOCK_EXPOSURE_SERIES);
}

void HDRMainWindow::syntheticExposure(CExposure* pExposure)
{
    // An exposure of the series is turned between its image and a synthetic one; null
    // (the panel's add box) appends a new synthetic exposure made from the master.
    // Anything else is left alone by the series.
    if (!m_pExposureSeries) {
        ShowWorkingDocks(eDOCK_EXPOSURE_SERIES);
        return;
    }
    CExposureSeries* series = m_pExposureSeries;
    const qsizetype count = series->m_vecExposures.size();
    const bool restore = pExposure && series->Exists(pExposure) && pExposure->m_bSynthetic &&
                         !pExposure->m_strFileName.isEmpty();
    {
        HDRProgressThread progress(restore ? SeriesLoadCategories() - 1 : 1, 0);
        series->AddSynthetic(pExposure, -1.0f, true, true);
        // A restore that failed has removed and deleted the exposure.
        if (restore && series->Exists(pExposure)) {
            series->AlignAndOptimizeFromDialog(pExposure, true);
            series->HDR(false, MergeSettingsFor(*series));
        }
        // An exposure that went (a purely synthetic one, or one whose change failed)
        // takes the weight colours with it, as a deletion does.
        if (series->m_vecExposures.size() < count)
            ClearWeightColorsOfPanel();
    }
    const bool sameCount = series->m_vecExposures.size() == count;
    updateExposureDisplay(sameCount, true, false);
    if (!RealTimeMode() && !sameCount && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    ShowWorkingDocks(eDOCK_EXPOSURE_SERIES);
}

// --- the save question ------------------------------------------------------------------------

int HDRMainWindow::askToSaveProject(bool ask)
{
    Q_UNUSED(ask);
    // An example project is never overwritten, so there is nothing to ask.
    if (m_bExampleProject)
        return 0;
    QMessageBox box;
    QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
    box.addButton(tr("Nein"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Warnung"));
    box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
    box.setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral(
            "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
            "min-width:85px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
            "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: "
            "0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
            "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: "
            "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); "
            "border-radius: STYLE_BORDERRADIUS-1; border: 1px solid #STYLE_MAINCOLOR+3; }"),
        2147483647));
    box.setModal(true);
    RunMessageBox(box);
    if (box.clickedButton() == cancel)
        return -1;
    if (box.clickedButton() != yes)
        return 0;
    saveProject();
    // Work that was not saved after all (the file dialog cancelled, the file not
    // writable) is kept, as when cancelled, rather than thrown away.
    return saveProjectAct && saveProjectAct->isEnabled() ? -1 : 1;
}

// --- history ------------------------------------------------------------------------------------

QString HDRMainWindow::GetHistoryPath() { return Helper::GetUserFolder() + QStringLiteral("/History/"); }

int HDRMainWindow::GetHistoryIndex()
{
    bool ok = true;
    qlonglong index = 0;
    {
        QSettings s(GetHistoryPath() + QStringLiteral("index.ini"), QSettings::IniFormat);
        if (s.contains(QStringLiteral("Index")))
            index = s.value(QStringLiteral("Index")).toLongLong(&ok);
    }
    // The index names the newest entry: it is damaged when it is no number, when the
    // next entry's number would not fit in a name, or when entries above it exist
    // (the next entry would overwrite one).
    const QList<int> numbers = HistoryEntryNumbers();
    if (!ok || index < 0 || index >= kHistoryNumberLimit || (!numbers.isEmpty() && numbers.last() > index))
        return RebuildHistory(numbers);
    return int(index);
}

void HDRMainWindow::SetHistoryIndex(int index)
{
    QSettings s(GetHistoryPath() + QStringLiteral("index.ini"), QSettings::IniFormat);
    s.setValue(QStringLiteral("Index"), index);
}

void HDRMainWindow::HistoryCreateEntry(bool isProject)
{
    if (MP_UI_GetIsBatchMode() != 0 || MP_UI_GetCreateHistoryMode() != 1)
        return;
    QDir().mkpath(GetHistoryPath());
    const int number = GetHistoryIndex() + 1;
    SetHistoryIndex(number);
    {
        QSettings entry(HistoryEntryPath(number), QSettings::IniFormat);
        entry.setValue(QStringLiteral("IsProject"), isProject);
        if (isProject)
            entry.setValue(QStringLiteral("ProjectPath"), m_sCurrentProjectPath);
        entry.setValue(QStringLiteral("Date"), QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat));
        entry.setValue(QStringLiteral("Time"), QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
        entry.setValue(QStringLiteral("NumberOfDay"), QDate::currentDate().toJulianDay());
        entry.setValue(QStringLiteral("ProductFamily"), 0);
        if (m_pExposureSeries) {
            int images = 0;
            for (const CExposure* e : m_pExposureSeries->m_vecExposures)
                if (!e->m_bSynthetic)
                    entry.setValue(ImagePathKey(images++), e->m_strFilePath);
            entry.setValue(QStringLiteral("Images"), images);
            if (const CExposure* master = m_pExposureSeries->m_pMaster) {
                entry.setValue(QStringLiteral("CameraData"), m_pExposureSeries->GetProfileName(false));
                entry.setValue(QStringLiteral("Width"), master->m_iWidth);
                entry.setValue(QStringLiteral("Height"), master->m_iHeight);
            }
        }
        entry.sync();
    }
    // The thumbnail: about 50000 pixels of the result in its aspect.
    int w = 0, h = 0;
    const unsigned short* result = m_pExposureSeries ? GetActualResultBuffer(&w, &h) : nullptr;
    if (result && w > 0 && h > 0) {
        const float s = std::sqrt(float(w) * float(h) / 50000.0f);
        const int tw = std::max(1, int(float(w) / s));
        const int th = std::max(1, int(float(h) / s));
        auto* thumbnail = static_cast<uint16_t*>(malloc(size_t(tw) * size_t(th) * 3 * sizeof(uint16_t)));
        if (thumbnail) {
            if (MP_MT_zoomPreviewPicture(result, thumbnail, 0, 0, 0, 0, float(tw), float(th), float(tw), float(w),
                                         float(h), 0.0f, 0.0f, float(w), float(h)) == 0)
                SaveImageFile(GetHistoryPath() + QStringLiteral("image_%1.pn8").arg(number, 9, 10, QLatin1Char('0')),
                              thumbnail, 100, false, tw, th, QString(), nullptr);
            free(thumbnail);
        }
    }
    HistoryRemoveDoubleEntriesByIndex(GetHistoryIndex());
    CleanupHistoryEntries();
}

void HDRMainWindow::HistoryRemoveDoubleEntriesByIndex(int number)
{
    QSettings a(HistoryEntryPath(number), QSettings::IniFormat);
    const bool isProject = a.value(QStringLiteral("IsProject"), false).toBool();
    const int images = a.value(QStringLiteral("Images"), 0).toInt();
    const QString project = a.value(QStringLiteral("ProjectPath")).toString();
    for (const int i : HistoryEntryNumbers()) {
        if (i == number)
            continue;
        const QString path = HistoryEntryPath(i);
        bool equal;
        {
            QSettings b(path, QSettings::IniFormat);
            equal = b.value(QStringLiteral("IsProject"), false).toBool() == isProject &&
                    b.value(QStringLiteral("Images"), 0).toInt() == images &&
                    b.value(QStringLiteral("ProjectPath")).toString() == project;
            for (int k = 0; equal && k < images; ++k)
                equal = a.value(ImagePathKey(k)).toString() == b.value(ImagePathKey(k)).toString();
        }
        if (equal)
            QFile::remove(path);
    }
}

bool HDRMainWindow::IsHistoryEntryValid(const QString& path)
{
    if (!QFile::exists(path))
        return false;
    QSettings entry(path, QSettings::IniFormat);
    if (!entry.contains(QStringLiteral("IsProject")) || !entry.contains(QStringLiteral("ProductFamily")) ||
        entry.value(QStringLiteral("ProductFamily")).toInt() != 0)
        return false;
    if (entry.value(QStringLiteral("IsProject")).toBool()) {
        const QString project = entry.value(QStringLiteral("ProjectPath")).toString();
        return entry.contains(QStringLiteral("ProjectPath")) && QFile::exists(project);
    }
    if (!entry.contains(QStringLiteral("Images")))
        return false;
    const int images = entry.value(QStringLiteral("Images")).toInt();
    for (int i = 0; i < images; ++i)
        if (!entry.contains(ImagePathKey(i)) || !QFile::exists(entry.value(ImagePathKey(i)).toString()))
            return false;
    return true;
}

bool HDRMainWindow::IsHistoryEntryValid(int number) { return IsHistoryEntryValid(HistoryEntryPath(number)); }

bool HDRMainWindow::IsHistoryEntryProject(int number)
{
    QSettings entry(HistoryEntryPath(number), QSettings::IniFormat);
    return entry.value(QStringLiteral("IsProject"), false).toBool();
}

void HDRMainWindow::CreateHistoryLists(QStringList* projectList, QStringList* imageList, bool wantProject,
                                       bool wantImages, bool withProgress)
{
    const double start = MP_UI_GetActualTime();
    // Only the entries on disk are looked at, however large the index.
    const QList<int> numbers = HistoryEntryNumbers();
    const int count = int(numbers.size());
    std::unique_ptr<HDRProgressThread> progress;
    if (withProgress) {
        progress = std::make_unique<HDRProgressThread>(1, 0);
        HDRProgressThread::OpenCategory(27, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
    }
    for (int k = 0; k < count; ++k) {
        const int i = numbers[k];
        if (IsHistoryEntryValid(i)) {
            const bool project = IsHistoryEntryProject(i);
            if (project && wantProject && projectList)
                projectList->append(HistoryEntryPath(i));
            else if (!project && wantImages && imageList)
                imageList->append(HistoryEntryPath(i));
        }
        if (progress && ((k + 1) % 64 == 0 || k + 1 == count))
            HDRProgressThread::AddMessage(27, QString(), 0, float(k + 1) / float(count));
    }
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::cout << "CreateHistoryLists: " << MP_UI_CalcTimeDifference(start) << " ms" << std::endl;
}

void HDRMainWindow::CleanupHistoryEntries()
{
    const bool print = MP_UI_GetShowExecuteKernelOutput() != 0;
    const std::string line(63, '-');
    if (print)
        std::cout << line << std::endl << "CleanupHistoryEntries" << std::endl;
    QStringList projects, images;
    CreateHistoryLists(&projects, &images, true, true, false);
    std::cout << "Project entries found: " << projects.size() << " - " << 100 << " allowed" << std::endl;
    std::cout << "Image entries found: " << images.size() << " - " << 250 << " allowed" << std::endl;
    const auto removeOldest = [](const QStringList& list, int limit) {
        for (qsizetype i = 0; i + limit < list.size(); ++i) {
            // Only the entry's own name is turned into the thumbnail's: the folders
            // above it stay as they are, whatever they are called.
            const QFileInfo info(list[i]);
            QString name = info.fileName();
            name.replace(QStringLiteral(".ini"), QStringLiteral(".png"), Qt::CaseInsensitive);
            name.replace(QStringLiteral("hist_"), QStringLiteral("image_"), Qt::CaseInsensitive);
            const QString thumbnail = info.path() + QLatin1Char('/') + name;
            std::cout << "Remove: " << list[i].toLocal8Bit().constData() << std::endl;
            std::cout << "Remove: " << thumbnail.toLocal8Bit().constData() << std::endl;
            QFile::remove(list[i]);
            QFile::remove(thumbnail);
        }
    };
    removeOldest(projects, 100);
    removeOldest(images, 250);
    if (print)
        std::cout << line << std::endl;
}

// --- history accessors for the browser ------------------------------------------------------------

namespace {

QVariant HistoryEntryValue(const QString& path, const QString& key, const QVariant& missing)
{
    QSettings entry(path, QSettings::IniFormat);
    return entry.value(key, missing);
}

} // namespace

int HDRMainWindow::GetHistoryEntryJulianDay(const QString& path)
{
    return HistoryEntryValue(path, QStringLiteral("NumberOfDay"), 0x7FFFFFF).toInt();
}

int HDRMainWindow::GetHistoryEntryWidth(const QString& path)
{
    return HistoryEntryValue(path, QStringLiteral("Width"), -1).toInt();
}

int HDRMainWindow::GetHistoryEntryHeight(const QString& path)
{
    return HistoryEntryValue(path, QStringLiteral("Height"), -1).toInt();
}

int HDRMainWindow::GetHistoryEntryImages(const QString& path)
{
    return HistoryEntryValue(path, QStringLiteral("Images"), 1).toInt();
}

QStringList HDRMainWindow::GetHistoryEntryFilePaths(const QString& path)
{
    QSettings entry(path, QSettings::IniFormat);
    QStringList paths;
    if (!entry.contains(QStringLiteral("Images")))
        return paths;
    const int images = entry.value(QStringLiteral("Images")).toInt();
    for (int i = 0; i < images; ++i)
        paths.append(entry.value(ImagePathKey(i)).toString());
    return paths;
}

QString HDRMainWindow::GetHistoryEntryCameraData(const QString& path)
{
    return HistoryEntryValue(path, QStringLiteral("CameraData"), QString()).toString();
}

QString HDRMainWindow::GetHistoryEntryProjectPath(const QString& path)
{
    return HistoryEntryValue(path, QStringLiteral("ProjectPath"), QString()).toString();
}

QString HDRMainWindow::GetHistoryEntryTimeDate(const QString& path)
{
    QSettings entry(path, QSettings::IniFormat);
    return entry.value(QStringLiteral("Date")).toString() + QStringLiteral(", ") +
           entry.value(QStringLiteral("Time")).toString();
}

void HDRMainWindow::HistoryClearAll()
{
    QDir folder(GetHistoryPath());
    for (const QString& name : folder.entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name))
        folder.remove(name);
}

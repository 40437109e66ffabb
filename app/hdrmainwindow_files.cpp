// HDRMainWindow: project files (the writer, save as, save, the recovery save and the
// undo point's save), the folder-tree copy and deletion they share with the undo
// timeline, the undo level and the timeline's housekeeping, the history accessors,
// and the window's image readers and data-buffer files.

#include "app/hdrmainwindow.h"
#include "app/hdrtimeline.h"

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposureseries.h"
#include "engine/foundation_bufferfiles.h"
#include "engine/foundation_folders.h"
#include "engine/hdrprogresswindow.h"
#include "engine/imagefiles.h"
#include "engine/imageloader.h"
#include "engine/project.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrdialogs.h"
#include "windows/hdroptionswindow.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSettings>

#include <cstdio>
#include <iostream>

namespace {

const QString kProjectExtension = QStringLiteral(".hdrProject");
constexpr unsigned kSaveCategory = 9;

// The file name after the last "/", its base up to the last ".", and the folder.
struct SProjectPathParts
{
    QString folder, base;
    // Splits a path at its last "/" and then the file name at its last ".": "/a/b.c/x.hdrProject"
    // gives folder "/a/b.c" and base "x", and "/a/b.c/proj" gives base "proj", because the dot is
    // searched in the name only. A path with no slash gives an empty folder and takes the whole
    // path as the name.
    explicit SProjectPathParts(const QString& path)
    {
        const int slash = int(path.lastIndexOf(QLatin1Char('/')));
        folder = slash >= 0 ? path.left(slash) : QString();
        const QString name = path.mid(slash + 1);
        const int dot = int(name.lastIndexOf(QLatin1Char('.')));
        base = dot >= 0 ? name.left(dot) : name;
    }
    // For the base "x" the data folder is named "x.data" and lies beside the project file, as
    // "/a/b.c/x.data".
    QString DataName() const { return base + QStringLiteral(".data"); }
    QString Data() const { return folder + QLatin1Char('/') + DataName(); }
};

// Every save failure is reported on the save category at message level 2, naming the path that
// could not be made.
void SendSaveError(const QString& what)
{
    HDRProgressThread::AddMessage(kSaveCategory,
                                  HDRMainWindow::tr("Dateifehler:") + QLatin1Char(' ') + what + QLatin1Char(' ') +
                                      HDRMainWindow::tr("konnte nicht erstellt werden"),
                                  2);
}

// A symbolic link is never followed: copying or deleting through one would reach
// outside the folder tree.
bool IsLink(const QFileInfo& info) { return info.isSymLink(); }

} // namespace

// --- folder trees -----------------------------------------------------------------------------

bool HDRMainWindow::removeDir(const QString& dirName)
{
    // The link test comes before the existence test, so a link to a folder is removed as a file
    // and its target is never entered.
    const QFileInfo root(dirName);
    if (IsLink(root))
        return QFile::remove(dirName); // the link goes, its target stays
    QDir dir(dirName);
    // An empty name or a folder that is already gone counts as removed.
    if (dirName.isEmpty() || !dir.exists())
        return true;
    // Hidden and system entries are listed as well, since any entry left behind would make the
    // final rmdir fail.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::NoDotAndDotDot | QDir::System | QDir::Hidden | QDir::AllDirs | QDir::Files,
                          QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // Real subfolders are removed by recursion; files and links of any kind are removed as
        // files.
        const bool removed = entry.isDir() && !IsLink(entry) ? removeDir(entry.absoluteFilePath())
                                                             : QFile::remove(entry.absoluteFilePath());
        // The first failure ends the removal, so the tree can stay partly deleted.
        if (!removed)
            return false;
    }
    // rmdir only succeeds on the folder now emptied.
    return dir.rmdir(dir.absolutePath());
}

bool HDRMainWindow::copyDir(const QString& source, const QString& destination, bool override)
{
    QDir dir(source);
    if (!dir.exists())
        return false;
    // The target folder itself is made too, so that the files of the top level land.
    bool ok = QDir().mkpath(destination);
    // Subfolders are copied first, each by recursion; a failed one marks the result false, but the
    // copy goes on with the rest.
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                                    QDir::Unsorted)) {
        if (IsLink(entry))
            continue;
        const QString target = destination + QLatin1Char('/') + entry.fileName();
        QDir().mkpath(target);
        if (!copyDir(entry.absoluteFilePath(), target, override))
            ok = false;
    }
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (IsLink(entry))
            continue;
        const QString target = destination + QLatin1Char('/') + entry.fileName();
        // QFile::copy does not overwrite an existing file, so with override an old target is
        // removed first; without it, an existing target makes the copy fail and the result false.
        if (override && QFile::exists(target))
            QFile::remove(target);
        if (!QFile::copy(entry.absoluteFilePath(), target))
            ok = false;
    }
    return ok;
}

// --- project files ------------------------------------------------------------------------------

QString HDRMainWindow::ProjectDataFolder(const QString& projectPath) { return SProjectPathParts(projectPath).Data(); }

// Level 3 gives the user folder plus "/temp3"; the save copies these folders under the same names
// into the data folder.
QString HDRMainWindow::UndoFolder(int level) const
{
    return Helper::GetUserFolder() + QStringLiteral("/temp%1").arg(level);
}

// On success it returns true, disables the save action and updates the title. On any failure it
// returns false, leaves the current project file as it was and reports the error on the save
// category.
bool HDRMainWindow::saveProjectFile()
{
    m_iSaveMode = CAlignmentThread::kProjectSaveMethod;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kSaveCategory, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    HDRProgressThread::AddMessage(kSaveCategory, 0.001f);

    // Everything is written into a temporary file beside the project file, which takes
    // the project file's place only when complete: a failed save keeps the old project.
    const QString path = m_sCurrentProjectPath;
    const QString temporary = path + QStringLiteral(".saving");
    const SProjectPathParts parts(path);
    // The project's folder must be a folder that exists: the settings writer would
    // otherwise create the missing folders itself.
    if (parts.folder.isEmpty() || !QFileInfo(parts.folder).isDir()) {
        SendSaveError(path);
        return false;
    }
    // The data folder first: without it no participant could write its data. A file
    // of its name is no data folder.
    const QFileInfo dataFolder(parts.Data());
    if (dataFolder.exists() ? !dataFolder.isDir() : !QDir(parts.folder).mkdir(parts.DataName())) {
        SendSaveError(parts.Data());
        return false;
    }
    bool written = false;
    bool timelineWritten = true;
    {
        // A leftover temporary from an earlier failed save is deleted, so that its keys are not
        // read back into the new file.
        QFile::remove(temporary);
        QSettings settings(temporary, QSettings::IniFormat);
        if (!settings.isWritable()) {
            SendSaveError(path);
            return false;
        }
        settings.clear();
        settings.setValue(QStringLiteral("Version"), 300);
        settings.setValue(QStringLiteral("PostProcessing"), !IsHDRStage());
        settings.setValue(QStringLiteral("SaveMode"), m_iSaveMode);
        settings.setValue(QStringLiteral("IsActualProjectUndo"), m_bProjectUndo);
        const QString data = parts.Data();
        // The project's participants write their settings here and their data into the data
        // folder.
        IProject::Save(settings, data);

        // With timeline saving on, undo folders 0 to the current undo level are copied into the
        // data folder. Each target is removed first, so no file of an older save stays behind.
        if (MP_UI_GetSaveTimeLineMode() != 0) {
            const int n = m_iUndoLevel;
            for (int k = 0; k <= n; ++k) {
                const QString source = UndoFolder(k);
                const QString target = data + QStringLiteral("/temp%1").arg(k);
                std::cout << "copyDir: " << source.toLocal8Bit().constData() << " -> "
                          << target.toLocal8Bit().constData() << std::endl;
                removeDir(target);
                copyDir(source, target, true);
                // Progress runs from 0.75 up to 1.0: with level 3, folder 0 reports 0.8125 and
                // folder 3 reports 1.0.
                HDRProgressThread::AddMessage(kSaveCategory, 0.75f + 0.25f * float(k + 1) / float(n + 1));
            }
            // Numbered folders above the current level, left by an earlier save with more undo
            // points, are removed. The loop stops at the first number that does not exist, and at
            // most before 50000.
            for (int i = n + 1; i < 50000; ++i) {
                const QString stale = data + QStringLiteral("/temp%1").arg(i);
                if (!QFileInfo::exists(stale))
                    break;
                std::cout << "removeDir: " << stale.toLocal8Bit().constData() << std::endl;
                removeDir(stale);
            }
            QSettings timeline(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
            timeline.setValue(QStringLiteral("undolevel"), n);
            timeline.sync();
            // A failed timeline file fails the whole save, even though the settings file was
            // written.
            timelineWritten = timeline.status() == QSettings::NoError;
        }
        // The writer's status alone does not prove the file is there: both are checked.
        settings.sync();
        written = timelineWritten && settings.status() == QSettings::NoError && QFileInfo(temporary).isFile();
    }
    // The rename alone decides whether the finished file takes the project file's place; on
    // failure the temporary is deleted below.
    if (written)
        written = std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
    if (!written) {
        QFile::remove(temporary);
        SendSaveError(path);
        return false;
    }
    HDRProgressThread::AddMessage(kSaveCategory, 1.0f);
    // A disabled save action marks the work as saved; askToSaveProject reads this state after
    // calling saveProject.
    if (saveProjectAct)
        saveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}

void HDRMainWindow::saveProjectAs()
{
    // The suggested name comes from the series' merged file name (30 is passed as its limit), or a
    // fixed default when there is no series or the name is empty.
    QString suggestion = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, false) : QString();
    if (suggestion.isEmpty())
        suggestion = tr("MyProject");
    QString chosen = RunSaveFileDialog(tr("Projekt speichern"),
                                       DialogStartFolder(eFolderProject) + QLatin1Char('/') + suggestion,
                                       tr("HDR-Lumentis Projektdatei") + QStringLiteral("(*") + kProjectExtension +
                                           QStringLiteral(")"),
                                       nullptr);
    if (chosen.isEmpty())
        return;
    RememberDialogFolder(eFolderProject, chosen);
    // The extension is appended when it is missing: "trip" becomes "trip.hdrProject". The test is
    // case-sensitive, so "trip.HDRPROJECT" gets a second extension.
    if (!chosen.endsWith(kProjectExtension))
        chosen += kProjectExtension;
    // The new path is kept even when the save below fails, so the next plain save writes to it.
    m_sCurrentProjectPath = chosen;
    if (m_pHDRStatistic)
        HDRCountUsage(QStringLiteral("m_iLumentisSaved"), 1);
    // A history entry is made only after a successful save.
    if (saveProjectFile())
        HistoryCreateEntry(true);
}

// Without a path this falls back to "save as". An example project is never overwritten: the user
// is told so and nothing is written.
void HDRMainWindow::saveProject()
{
    if (m_sCurrentProjectPath.isEmpty()) {
        saveProjectAs();
        return;
    }
    if (m_bExampleProject) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        box.setModal(true);
        RunMessageBox(box);
        return;
    }
    if (saveProjectFile())
        HistoryCreateEntry(true);
}

// The undo point's save skips both the example-project notice and the history entry.
void HDRMainWindow::saveProjectUndo()
{
    if (m_sCurrentProjectPath.isEmpty())
        saveProjectAs();
    else
        saveProjectFile();
}

bool HDRMainWindow::SaveProjectFromFilePath(const QString& path)
{
    // "Projekt speichern unter..." is available exactly while there is work to save.
    if (!saveProjectAsAct || !saveProjectAsAct->isEnabled())
        return false;
    // The given path replaces the current project path before the write.
    m_sCurrentProjectPath = path;
    // The recovery project goes into the user folder, which may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The last-resort save writes the file itself: a notice of the example project
    // would wait for an answer the failing program cannot give.
    if (!saveProjectFile())
        return false;
    // Returns true only when the file was written, after the history entry is made.
    HistoryCreateEntry(true);
    return true;
}

bool HDRMainWindow::newProjectFromAction()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return false;
    }
    return newProject();
}

// --- undo level and timeline ----------------------------------------------------------------------

QString HDRMainWindow::UndoLevelIconName(int level)
{
    // Level -1 gives "UndoLaden", 0 gives "UndoLaden01", 9 gives "UndoLaden10", and 10 or more
    // gives "UndoLaden10p".
    if (level < 0)
        return QStringLiteral("UndoLaden");
    if (level >= 10)
        return QStringLiteral("UndoLaden10p");
    return QStringLiteral("UndoLaden%1").arg(level + 1, 2, 10, QLatin1Char('0'));
}

void HDRMainWindow::setUndoLevel(int level)
{
    // Any negative level is stored as -1, which disables the undo action.
    m_iUndoLevel = level < 0 ? -1 : level;
    if (!getUndoAct)
        return;
    getUndoAct->setEnabled(m_iUndoLevel >= 0);
    getUndoAct->setIcon(QIcon::fromTheme(UndoLevelIconName(m_iUndoLevel), QIcon()));
    getUndoAct->setProperty("iconName", UndoLevelIconName(m_iUndoLevel));
}

namespace {

// The preferences' undo limits: the maximum number of undo points and the free space
// in GB that must stay.
void UndoLimits(int* maximum, double* minimum)
{
    *maximum = 1;
    *minimum = 0.0;
    // Without a preferences window the defaults stay: one undo point and no free space required.
    if (!g_pOptionsWindow)
        return;
    const int index = g_pOptionsWindow->m_pUndoAmountComboBox ? g_pOptionsWindow->m_pUndoAmountComboBox->currentIndex()
                                                              : -1;
    // Only combo indices 0 to 5 select from the amount table; any other index keeps the maximum of
    // 1.
    if (index >= 0 && index < 6)
        *maximum = HDROptionsWindow::UNDO_AMOUNTS[index];
    if (g_pOptionsWindow->m_pUndoSafetyMemSpinBox)
        *minimum = g_pOptionsWindow->m_pUndoSafetyMemSpinBox->value();
}

} // namespace

void HDRMainWindow::AutoDeleteTimeline(bool ask)
{
    if (!m_pTimeline)
        return;
    int maximum = 1;
    double minimum = 0.0;
    UndoLimits(&maximum, &minimum);
    // The timeline reports how many undo points go beyond the limits; when there are none, nothing
    // is asked or deleted.
    const int n = m_pTimeline->GetAutoDeleteAmount(maximum, minimum);
    if (n < 1)
        return;
    // The question is asked only when the caller asks for it and the preferences' checkbox is
    // checked; otherwise the cleanup runs at once.
    if (ask && g_pOptionsWindow && g_pOptionsWindow->m_pAutoSafeBoxCheckBox &&
        g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Undo-Speicherplatz"),
                          tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
                             "Undo-Punkte automatisch bereinigen lassen?"),
                          tr("Ja"), tr("Nein"));
        box.SetYesIsStandardButton();
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.setModal(true);
        RunMessageBox(box);
        if (!box.YesClicked())
            return;
    }
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(17, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    // The limits are read again once the question has been answered, just before the deletion uses
    // them.
    UndoLimits(&maximum, &minimum);
    m_pTimeline->AutoDeleteCheck(maximum, minimum, n);
}

namespace {
// The screen height a test names (0: the primary screen's).
int s_TimelineScreenHeight = 0;
} // namespace

// A positive height takes the place of the primary screen's height in the timeline image size; 0
// or less restores the screen's.
void HDRMainWindow::SetTimelineScreenHeight(int height) { s_TimelineScreenHeight = height; }

void HDRMainWindow::GetTimeLineImageSize(int* width, int* height) const
{
    // A third of the screen's height wide, in the aspect 4:3.
    int screenHeight = s_TimelineScreenHeight;
    if (screenHeight <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        screenHeight = screen ? screen->geometry().height() : 0;
    }
    // A screen 1080 high gives 360 by 270; with no screen both are 0.
    const int tw = screenHeight / 3;
    if (width)
        *width = tw;
    if (height)
        *height = tw * 3 / 4;
}

void HDRMainWindow::SetTimelineVisibleByEntryAmount()
{
    if (!m_pTimeline || !timelineWindowAct)
        return;
    const bool entries = m_pTimeline->GetEntryAmount() >= 1;
    // The action is triggered rather than just checked, so that the window follows it: shown once
    // there is at least one entry, hidden when there are none.
    if (entries != timelineWindowAct->isChecked())
        timelineWindowAct->trigger();
}

// --- image readers and data-buffer files --------------------------------------------------------

FIBITMAP* HDRMainWindow::LoadImageToFiBitmap(QString FilePath, float* RAWPrvLum)
{
    // The window's reader forwards to the global function of the same name, unchanged.
    return ::LoadImageToFiBitmap(FilePath, RAWPrvLum);
}

FIBITMAP* HDRMainWindow::RotateFreeImageByExifOrientation(FIBITMAP* bitmap)
{
    return ::RotateFreeImageByExifOrientation(bitmap);
}

int HDRMainWindow::LoadImageToGrey16Buffer(const QString& file, int width, int height, unsigned short* grey)
{
    return ::LoadImageToGrey16Buffer(file, width, height, grey);
}

int HDRMainWindow::LoadImageToRGB48Buffer(const QString& file, int width, int height, unsigned short* rgb48,
                                          int* fileWidth, int* fileHeight)
{
    return ::LoadImageToRGB48Buffer(file, width, height, rgb48, fileWidth, fileHeight);
}

int HDRMainWindow::MT_SaveDataBuffer(int n, QString* names, unsigned char** buffers, int* widths, int* heights,
                                     int* bytesPerPixel)
{
    // Saving and loading of the data buffers are handed to the helper functions with all their
    // arguments.
    return Helper::MT_SaveDataBuffer(n, names, buffers, widths, heights, bytesPerPixel);
}

int HDRMainWindow::MT_LoadDataBuffer(int n, QString* names, unsigned char** buffers, int* widths, int* heights,
                                     int* bytesPerPixel)
{
    return Helper::MT_LoadDataBuffer(n, names, buffers, widths, heights, bytesPerPixel);
}

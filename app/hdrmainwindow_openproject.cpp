// HDRMainWindow: opening project files and the installed example projects. A project
// file is read back by its participants into a new series, which is merged and shown in
// the stage it was saved in; the undo points saved with it return to the user folder
// and the timeline.

#include "app/hdrmainwindow.h"
#include "app/hdrtimeline.h"

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/project.h"
#include "gui/hdrdialogs.h"
#include "panels/hdroperatordockwidget.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

constexpr unsigned kLoadCategory = 10;
constexpr unsigned kRecoveryCategory = 16;
// The thumbnail of an undo point: 160 x 120 RGB48.
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
constexpr qint64 kThumbBytes = qint64(kThumbWidth) * kThumbHeight * 6;

QString s_ExampleProjectFolder;

// The undo point's thumbnail from its "undo.dat"; a file that cannot be read whole
// gives a cleared thumbnail instead of whatever the buffer held.
void ReadUndoThumbnail(const QString& file, std::vector<unsigned short>* thumbnail)
{
    std::fill(thumbnail->begin(), thumbnail->end(), 0);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    if (f.read(reinterpret_cast<char*>(thumbnail->data()), kThumbBytes) != kThumbBytes)
        std::fill(thumbnail->begin(), thumbnail->end(), 0);
}

} // namespace

// --- the example projects -----------------------------------------------------------------

QString HDRMainWindow::ExampleProjectFolder()
{
    QString folder = s_ExampleProjectFolder;
    if (folder.isEmpty())
        folder = qEnvironmentVariable("LUMENTIS_EXAMPLES_DIR");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../examples/");
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void HDRMainWindow::SetExampleProjectFolder(const QString& folder) { s_ExampleProjectFolder = folder; }

QString HDRMainWindow::ExampleProjectPath(int number)
{
    const QString digit = number >= 1 && number <= 3 ? QString::number(number) : QString();
    return ExampleProjectFolder() + QStringLiteral("hdr/") + digit + QStringLiteral(".hdrProject");
}

void HDRMainWindow::exampleProject()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    const QObject* from = sender();
    const int number = from == example1Act ? 1 : from == example2Act ? 2 : from == example3Act ? 3 : 0;
    OpenProjectPath(ExampleProjectPath(number), true);
}

// --- opening ----------------------------------------------------------------------------------

void HDRMainWindow::openProjectFromAction(QString FilePath)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    openProject(FilePath);
}

void HDRMainWindow::openProject(QString FilePath) { OpenProjectPath(FilePath, false); }

void HDRMainWindow::OpenProjectPath(QString path, bool example)
{
    // The current work closes first, with the save question for its unsaved changes.
    if (m_pExposureSeries && !newProject())
        return;
    if (path.isEmpty()) {
        path = RunOpenFileDialog(tr("Projekt laden"), DialogStartFolder(eFolderProject), m_sFileFilterOpenProject,
                                 nullptr);
        RememberDialogFolder(eFolderProject, path);
        HDRCountUsage(QStringLiteral("m_iLumentisLoaded"), 1);
        if (path.isEmpty())
            return;
    }
    // The mark is set once the previous work is closed (closing clears it), so that an
    // example opened over a loaded series is still refused for saving and sending.
    m_bExampleProject = example;
    m_sCurrentProjectPath = path;
    openProjectFile();
    if (!m_pExposureSeries)
        m_bExampleProject = false;
}

void HDRMainWindow::openProjectFile()
{
    const QString path = m_sCurrentProjectPath;
    const QString data = ProjectDataFolder(path);
    if (!QFileInfo(path).isFile() || !QFileInfo(data).isDir()) {
        QMessageBox box(QMessageBox::Warning, tr("Warnung"), tr("Projektdateien unvollständig."),
                        QMessageBox::Cancel, this);
        RunMessageBox(box);
        m_sCurrentProjectPath.clear();
        updateWindowTitle();
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    // The data files are decoded with the mode they were written with; files from
    // before the key was written used delta coding and byte planes (3).
    m_iSaveMode = settings.value(QStringLiteral("SaveMode"), 3).toInt();
    std::cout << "Loading with Mode: " << m_iSaveMode << std::endl;
    if (settings.value(QStringLiteral("Version"), 0).toInt() > 300) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."),
                          QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.setModal(true);
        RunMessageBox(box);
        m_sCurrentProjectPath.clear();
        return;
    }

    m_pExposureSeries = new CExposureSeries();
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kLoadCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        HDRProgressThread::AddMessage(kLoadCategory, 0.001f);
        CAlignmentThread::sm_iDataCompressionMethod = m_iSaveMode;
        IProject::Load(settings, data);
    }
    // The merge operator as the operator panel has just read it back.
    if (g_pHDROperatorDockWidget) {
        m_pExposureSeries->m_strHDRKernel = g_pHDROperatorDockWidget->GetKernelName();
        g_pHDROperatorDockWidget->GetParameterValues(&m_pExposureSeries->m_afHDRParameters[0][0]);
    }
    if (m_pExposureSeries->m_vecExposures.isEmpty()) {
        // Nothing to show: the empty series goes without a question.
        DiscardProject();
        return;
    }
    m_pExposureSeries->HasStateChanged(true);
    MergeSeries(false);
    postLoad(true, settings.value(QStringLiteral("PostProcessing"), false).toBool());
    // The freshly loaded project counts as saved.
    if (saveProjectAct)
        saveProjectAct->setEnabled(false);
    RestoreSavedTimeline(data);
    updateWindowTitle();
}

void HDRMainWindow::RestoreSavedTimeline(const QString& data)
{
    const QString timelineIni = data + QStringLiteral("/timeline.ini");
    if (!QFileInfo::exists(timelineIni))
        return;
    const bool previews = postProcessingAct && postProcessingAct->isChecked() && m_pControllerPanels &&
                          m_pControllerPanels->HasPresetsPanel();
    StopPresetPreviews();
    const auto savedFolder = [&data](int i) { return data + QStringLiteral("/temp%1").arg(i); };
    // The level the file names, but never beyond the copies that are there.
    int level = QSettings(timelineIni, QSettings::IniFormat).value(QStringLiteral("undolevel"), 0).toInt();
    int present = 0;
    while (present <= level && QFileInfo(savedFolder(present)).isDir())
        ++present;
    setUndoLevel(std::min(level, present - 1));
    if (m_iUndoLevel >= 0 && timelineWindowAct && !timelineWindowAct->isChecked())
        timelineWindowAct->trigger();
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kRecoveryCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo recovery"));
        HDRProgressThread::AddMessage(kRecoveryCategory, 0.0f);
        const int n = m_iUndoLevel + 1;
        // The saved undo points take the place of the user folder's ones.
        for (int i = 0; i < n; ++i) {
            const QString source = savedFolder(i);
            const QString target = UndoFolder(i);
            std::cout << "copyDir: " << source.toLocal8Bit().constData() << " -> "
                      << target.toLocal8Bit().constData() << std::endl;
            removeDir(target);
            copyDir(source, target, true);
            HDRProgressThread::AddMessage(kRecoveryCategory, float(i + 1) / float(n) * 0.8f);
        }
        if (m_pTimeline) {
            SUserInputBlock block;
            m_pTimeline->Reset();
            std::vector<unsigned short> thumbnail(size_t(kThumbBytes / 2));
            for (int i = 0; i < n; ++i) {
                const QString folder = savedFolder(i) + QLatin1Char('/');
                ReadUndoThumbnail(folder + QStringLiteral("undo.dat"), &thumbnail);
                const QString label = QSettings(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat)
                                          .value(QStringLiteral("datetime"))
                                          .toString();
                m_pTimeline->AddItem(thumbnail.data(), kThumbWidth, kThumbHeight, i, label, i == m_iUndoLevel);
                HDRProgressThread::AddMessage(kRecoveryCategory, float(i + 1) / float(n) * 0.2f + 0.8f);
            }
        }
        HDRProgressThread::AddMessage(kRecoveryCategory, 1.0f);
    }
    AutoDeleteTimeline(false);
    if (previews)
        m_pControllerPanels->CreateAllPreviews(true);
}

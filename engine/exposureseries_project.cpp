// The series' own section of a project file: the group "ExposureSeries", one group
// per exposure, and each exposure's image ("CMap%04i.dat") and manual weight map
// ("MWMap%04i.dat") in the project's data folder, written and read by job threads,
// one job per exposure.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposure.h"
#include "engine/hdrprogresswindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cstdio>

namespace {

// Writes and reads a series' part of a project file. Sizes, flags and values go into QSettings
// under "ExposureSeries/..." and "ExposureNNNN/...". Each exposure's picture and weight map go to
// files in the data folder named from its index, and that index is the only link between settings
// and files. Both directions queue one CAlignmentScheduler job per exposure, run them, and report
// each job whose m_iResult is non-zero. Loading must create and size the exposures' buffers before
// the read jobs run. It then runs a second scheduler of ePROJECT_PREVIEW jobs and rebuilds the
// synthetics.
constexpr unsigned kSaveCategory = 9;
constexpr unsigned kLoadCategory = 10;

QString trSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// The index is padded to four digits: exposure 7 becomes folder/CMap0007.dat. Padding does not
// truncate, so 12345 keeps all five digits.
QString ImageFile(const QString& folder, int i)
{
    return folder + QLatin1Char('/') + QStringLiteral("CMap%1.dat").arg(i, 4, 10, QLatin1Char('0'));
}

// Uses the same padding as ImageFile, so exposure 7 becomes MWMap0007.dat.
QString WeightmapFile(const QString& folder, int i)
{
    return folder + QLatin1Char('/') + QStringLiteral("MWMap%1.dat").arg(i, 4, 10, QLatin1Char('0'));
}

// Queues the job that writes or reads exposure i's picture and weight map in the
// data folder.
CAlignmentThread* EnqueueDataFiles(CAlignmentScheduler& scheduler, EAlignmentType type, CExposure* exposure,
                                   const QString& folder, int i)
{
    // The returned job is kept by the callers so its m_iResult can be checked after Process.
    CAlignmentThread* job = scheduler.Enqueue(type);
    job->m_pExposure = exposure;
    job->m_strImageFile = ImageFile(folder, i);
    job->m_strWeightmapFile = WeightmapFile(folder, i);
    return job;
}

// For example, 3 and "Master" give "Exposure0003/Master".
QString ExposureKey(int i, const char* name)
{
    return QStringLiteral("Exposure%1/").arg(i, 4, 10, QLatin1Char('0')) + QLatin1String(name);
}

// " ... i/n" behind a step's text.
QString Counted(const QString& text, int i, int n)
{
    // For example, "x", 2 and 5 give "x ... 2/5".
    return text + QStringLiteral(" ... %1/%2").arg(i).arg(n);
}

// Timing lines, printed while the core's kernel output is on.
void LogTime(const char* what, double milliseconds)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms %s\n", milliseconds, what);
}

void LogHeader(const char* what)
{
    printf("_____________________________________________________________\n%s\n", what);
    fflush(stdout);
}

// Negative sizes become 0 before the unsigned conversion. The factor goes to the core's
// memory-based thread estimate: 14 for the data-file jobs and 1 for previews.
int JobThreads(int width, int height, unsigned factor)
{
    const int threads =
        MP_UI_getPossibleThreadsFromMemorySize(unsigned(std::max(width, 0)), unsigned(std::max(height, 0)), factor);
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("Using up to %d threads at 32BIT\n", threads);
    return threads;
}

// One error message per job that failed, "Dateifehler:" and `what`; true when any failed.
bool ReportFailedJobs(unsigned category, const QVector<CAlignmentThread*>& jobs, const QString& what)
{
    // Each failing job adds its own message at level 2, so three failed reads give three identical
    // lines.
    bool failed = false;
    for (const CAlignmentThread* job : jobs) {
        if (job->m_iResult != 0) {
            failed = true;
            HDRProgressThread::AddMessage(category, trSeries("Dateifehler:") + QLatin1Char(' ') + what, 2);
        }
    }
    return failed;
}

} // namespace

// All settings values are written inside the loop, before Process runs the queued file jobs.
void CExposureSeries::SaveProject(QSettings& settings, const QString& dataFolder) const
{
    const double start = MP_UI_GetActualTime();
    HDRProgressThread::AddMessage(kSaveCategory, trSeries("Speichere Projektdatei."), 0);
    const int n = int(m_vecExposures.size());
    // Sizes are stored as unsigned, and LoadProject reads them back with toInt.
    settings.setValue(QStringLiteral("ExposureSeries/Size"), unsigned(n));
    settings.setValue(QStringLiteral("ExposureSeries/Width"), unsigned(m_iWidth));
    settings.setValue(QStringLiteral("ExposureSeries/Height"), unsigned(m_iHeight));
    settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), unsigned(m_iWidthPrev));
    settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), unsigned(m_iHeightPrev));
    settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), QVariant(MP_UI_GetPreviewScalingFactor()));

    LogHeader("Save Project");
    MP_ClearBuffer();
    // The compression method is a static of CAlignmentThread. It is set before any save job is
    // queued, so every job of this save sees the same method.
    CAlignmentThread::sm_iDataCompressionMethod = CAlignmentThread::kProjectSaveMethod;
    CAlignmentScheduler scheduler(JobThreads(m_iWidth, m_iHeight, 14));
    QVector<CAlignmentThread*> jobs;
    // The loop covers every index up to MaxExposures so that files at any index are removed.
    // Indices at or beyond n stop after the removal and get neither settings nor a job.
    for (int i = 0; i < MaxExposures; ++i) {
        // Files of an earlier, longer series go, so that none of them is read back.
        QFile::remove(ImageFile(dataFolder, i));
        QFile::remove(WeightmapFile(dataFolder, i));
        if (i >= n)
            continue;
        const CExposure* e = m_vecExposures[i];
        settings.setValue(ExposureKey(i, "FileName"), e->m_strFileName);
        settings.setValue(ExposureKey(i, "FilePath"), e->m_strFilePath);
        settings.setValue(ExposureKey(i, "Active"), e->m_bActive);
        settings.setValue(ExposureKey(i, "Master"), e->m_bMaster);
        settings.setValue(ExposureKey(i, "Dark"), e->m_bDark);
        settings.setValue(ExposureKey(i, "Flat"), e->m_bFlat);
        settings.setValue(ExposureKey(i, "Synthetic"), e->m_bSynthetic);
        settings.setValue(ExposureKey(i, "GlobalWeight"), QVariant(e->m_fGlobalWeight));
        settings.setValue(ExposureKey(i, "ExposureValue"), QVariant(e->m_fExposureValue));
        settings.setValue(ExposureKey(i, "AvgLuminance"), QVariant(e->m_fAvgLuminance));
        // Progress for this phase runs from 0 to 0.75: with n 4, each queued exposure adds 0.1875.
        jobs.append(EnqueueDataFiles(scheduler, eSAVE_PROJECT_DATA, m_vecExposures[i], dataFolder, i));
        HDRProgressThread::AddMessage(kSaveCategory,
                                      Counted(trSeries("Belichtungsreihenbild wird komprimiert"), i + 1, n), 0,
                                      0.75f * float(i + 1) / float(n));
    }
    HDRProgressThread::AddMessage(kSaveCategory, trSeries("Bitte Geduld"), 1);
    scheduler.Process();
    // "Projekt gespeichert" appears only when no job reported a failure.
    if (!ReportFailedJobs(kSaveCategory, jobs, trSeries("Eine Datei konnte nicht geschrieben werden")))
        HDRProgressThread::AddMessage(kSaveCategory, trSeries("Projekt gespeichert"), 0);
    LogTime("Save Project time", MP_UI_CalcTimeDifference(start));
}

// New exposures are appended to m_vecExposures, and first records where they start. Every size
// must be at least 1 and each CreateBuffer must succeed. Otherwise every exposure in the vector,
// including any present before the call, is deleted and m_pMaster is cleared.
void CExposureSeries::LoadProject(QSettings& settings, const QString& dataFolder)
{
    const double start = MP_UI_GetActualTime();
    HDRProgressThread::AddMessage(kLoadCategory, trSeries("Lade Projektdatei."), 0);
    const int n = settings.value(QStringLiteral("ExposureSeries/Size")).toInt();
    m_iWidth = settings.value(QStringLiteral("ExposureSeries/Width")).toInt();
    m_iHeight = settings.value(QStringLiteral("ExposureSeries/Height")).toInt();
    m_iWidthPrev = settings.value(QStringLiteral("ExposureSeries/WidthPrev")).toInt();
    m_iHeightPrev = settings.value(QStringLiteral("ExposureSeries/HeightPrev")).toInt();
    MP_UI_SetPreviewScalingFactor(settings.value(QStringLiteral("ExposureSeries/ScalingFactor")).toFloat());

    LogHeader("Load Project");
    MP_ClearBuffer();
    // At most MaxExposures exposures are read even when Size is larger. A missing Size reads as 0
    // and loads none.
    const int count = std::min(n, int(MaxExposures));
    const int first = int(m_vecExposures.size());
    for (int i = 0; i < count; ++i) {
        auto* e = new CExposure;
        m_vecExposures.append(e);
        e->m_strFileName = settings.value(ExposureKey(i, "FileName")).toString();
        e->m_strFilePath = settings.value(ExposureKey(i, "FilePath")).toString();
        e->m_bActive = settings.value(ExposureKey(i, "Active")).toBool();
        e->m_bMaster = settings.value(ExposureKey(i, "Master")).toBool();
        // A missing Dark or Flat key reads as false.
        e->m_bDark = settings.contains(ExposureKey(i, "Dark")) && settings.value(ExposureKey(i, "Dark")).toBool();
        e->m_bFlat = settings.contains(ExposureKey(i, "Flat")) && settings.value(ExposureKey(i, "Flat")).toBool();
        e->m_bSynthetic = settings.value(ExposureKey(i, "Synthetic")).toBool();
        e->m_fGlobalWeight = settings.value(ExposureKey(i, "GlobalWeight")).toFloat();
        e->m_fExposureValue = settings.value(ExposureKey(i, "ExposureValue")).toFloat();
        e->m_fAvgLuminance = settings.value(ExposureKey(i, "AvgLuminance")).toFloat();
        // Each exposure takes the series' sizes before CreateBuffer runs.
        e->m_iWidth = m_iWidth;
        e->m_iHeight = m_iHeight;
        e->m_iWidthPrev = m_iWidthPrev;
        e->m_iHeightPrev = m_iHeightPrev;
        if (m_iWidth < 1 || m_iHeight < 1 || m_iWidthPrev < 1 || m_iHeightPrev < 1 || !e->CreateBuffer()) {
            // Without its buffers the series cannot be rebuilt: it stays empty.
            qDeleteAll(m_vecExposures);
            m_vecExposures.clear();
            m_pMaster = nullptr;
            HDRProgressThread::AddMessage(kLoadCategory, trSeries("Projekt could not be loaded"), 2);
            return;
        }
        e->ClearBuffer();
        // The last exposure flagged Master becomes m_pMaster. If none is flagged, m_pMaster keeps
        // its earlier value.
        if (e->m_bMaster)
            m_pMaster = e;
    }

    CAlignmentScheduler loader(JobThreads(m_iWidth, m_iHeight, 14));
    QVector<CAlignmentThread*> jobs;
    for (int i = 0; i < count; ++i) {
        // Settings and file index i belong to exposure first + i, the ones appended above.
        jobs.append(EnqueueDataFiles(loader, eLOAD_PROJECT_DATA, m_vecExposures[first + i], dataFolder, i));
        HDRProgressThread::AddMessage(kLoadCategory,
                                      Counted(trSeries("Belichtungsreihenbild wird dekomprimiert"), i + 1, n), 0,
                                      0.8f * float(i + 1) / float(n));
    }
    HDRProgressThread::AddMessage(kLoadCategory, trSeries("Bitte Geduld"), 1);
    loader.Process();
    // A data file that could not be read leaves its picture or weights empty: said once
    // per exposure, never as a loaded project.
    const bool failed = ReportFailedJobs(kLoadCategory, jobs, trSeries("Eine Datei konnte nicht gelesen werden"));

    HDRProgressThread::AddMessage(kLoadCategory, trSeries("Erzeuge Previewbilder"), 0, 0.8f);
    LogTime("time for Load", MP_UI_CalcTimeDifference(start));
    const double previews = MP_UI_GetActualTime();
    {
        // Preview jobs use factor 1. The block ends this scheduler before the synthetics are
        // rebuilt.
        CAlignmentScheduler scheduler(JobThreads(m_iWidth, m_iHeight, 1));
        for (CExposure* e : m_vecExposures)
            scheduler.Enqueue(ePROJECT_PREVIEW)->m_pExposure = e;
        scheduler.Process();
    }
    HDRProgressThread::AddMessage(kLoadCategory, trSeries("Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSynthetics();
    // After a failed read, progress still reaches 1 but "Projekt geladen" is not shown.
    if (!failed)
        HDRProgressThread::AddMessage(kLoadCategory, trSeries("Projekt geladen"), 0, 1.0f);
    else
        HDRProgressThread::AddMessage(kLoadCategory, 1.0f);
    LogTime("Zoom Previews", MP_UI_CalcTimeDifference(previews));
}

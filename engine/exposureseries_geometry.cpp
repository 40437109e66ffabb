// Geometry of the whole series: turning and mirroring every exposure at once, and
// exchanging two exposures of the list. The merged result is not transformed; the
// next merge computes it again.
#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "engine/alignmentthreads.h"
#include "engine/exposure_turn.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

void logTime(const char* format, double start)
{
    if (!MP_UI_GetShowExecuteKernelOutput())
        return;
    printf(format, MP_UI_CalcTimeDifference(start));
    printf("\n");
    fflush(stdout);
}

} // namespace

bool CExposureSeries::TurnExposures(int kind, bool swapSizes, const char* timeFormat)
{
    const double start = MP_UI_GetActualTime();
    MP_ClearBuffer();
    const int threads = MP_UI_getPossibleThreadsFromMemorySize(unsigned(m_iWidth + 20), unsigned(m_iHeight + 20), 6);
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("Using up to %d threads at 32BIT\n", threads);
    bool turned = true;
    {
        CAlignmentScheduler scheduler(threads);
        QVector<CAlignmentThread*> jobs;
        for (CExposure* e : m_vecExposures) {
            CAlignmentThread* job = scheduler.Enqueue(EAlignmentType(kind));
            job->m_pExposure = e;
            jobs.append(job);
        }
        scheduler.Process();
        for (const CAlignmentThread* job : jobs)
            turned = turned && job->m_iResult == 0;
    }
    if (swapSizes) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iWidthPrev, m_iHeightPrev);
    }
    logTime(timeFormat, start);
    return turned;
}

namespace {

// Every exposure a quarter turn, one after the other on all cores. Each exposure's
// turned image is written into the spare block and hands its old block on to the
// next, so the whole series faults in one block of fresh memory instead of one per
// exposure. Every block is at least the series' size: all exposures have that size,
// and a cropped one keeps its larger allocation. False (nothing changed) when the
// spare block cannot be had.
bool quarterTurnExposures(CExposureSeries& series, bool right, const char* timeFormat)
{
    const double start = MP_UI_GetActualTime();
    MP_ClearBuffer();
    const size_t pixels = size_t(uint64_t(uint32_t(series.m_iWidth)) * uint32_t(series.m_iHeight));
    void* spare = MP_AllocLarge(pixels * 6);
    if (!spare)
        return false;
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("Using up to %d threads at 32BIT\n", MP_idealThreadCount);
    bool turned = true;
    for (CExposure* e : series.m_vecExposures) {
        // An exposure of another size (never in a consistent series) turns on its own.
        if (size_t(uint64_t(uint32_t(e->m_iWidth)) * uint32_t(e->m_iHeight)) > pixels)
            turned = (right ? e->RotateRight() : e->RotateLeft()) && turned;
        else
            QuarterTurnExposure(*e, spare, right);
    }
    free(spare);
    std::swap(series.m_iWidth, series.m_iHeight);
    std::swap(series.m_iWidthPrev, series.m_iHeightPrev);
    logTime(timeFormat, start);
    return turned;
}

} // namespace

bool CExposureSeries::RotateRight() { return quarterTurnExposures(*this, true, "%11.4f ms RotateRight"); }

bool CExposureSeries::RotateLeft() { return quarterTurnExposures(*this, false, "%11.4f ms RotateLeft"); }

bool CExposureSeries::Flip() { return TurnExposures(eFLIP, false, "%11.4f ms Flip"); }

bool CExposureSeries::Mirror() { return TurnExposures(eMIRROR, false, "%11.4f ms Mirror"); }

void CExposureSeries::ExchangeExposures(int i, int j)
{
    const int n = int(m_vecExposures.size());
    if (i < 0 || j < 0 || i >= n || j >= n)
        return;
    std::swap(m_vecExposures[i], m_vecExposures[j]);
}

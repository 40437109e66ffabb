// Geometry of the whole series: turning and mirroring every exposure at once, and
// exchanging two exposures of the list. The merged result is not transformed; the
// next merge computes it again.
#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"

#include <cstdio>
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

bool CExposureSeries::RotateRight() { return TurnExposures(eROTATE_RIGHT, true, "%11.4f ms RotateRight"); }

bool CExposureSeries::RotateLeft() { return TurnExposures(eROTATE_LEFT, true, "%11.4f ms RotateLeft"); }

bool CExposureSeries::Flip() { return TurnExposures(eFLIP, false, "%11.4f ms Flip"); }

bool CExposureSeries::Mirror() { return TurnExposures(eMIRROR, false, "%11.4f ms Mirror"); }

void CExposureSeries::ExchangeExposures(int i, int j)
{
    const int n = int(m_vecExposures.size());
    if (i < 0 || j < 0 || i >= n || j >= n)
        return;
    std::swap(m_vecExposures[i], m_vecExposures[j]);
}

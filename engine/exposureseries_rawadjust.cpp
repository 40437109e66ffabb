// CExposureSeries: developing the whole series again with a RAW adjustment value
// block.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "engine/hdrprogresswindow.h"
#include "engine/serieslistener.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Develops every non-synthetic exposure again with one RAW adjustment block through the series
// listener, writing into the exposure's own full buffer, then rescales its preview; the synthetics
// are rebuilt last. The developed pictures are counted first so each gets an equal share of
// progress category 22. Without a listener the pictures are left as they are, but titles and
// progress still advance. Kernel output is off during the run and is restored to its earlier value
// afterwards. DevelopmentTitle appends the count: 2 and 5 give the translated title plus " 2/5".
QString DevelopmentTitle(int number, int count)
{
    return QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung") +
           QString::asprintf(" %d/%d", number, count);
}

} // namespace

void CExposureSeries::CalcRAWAdjust(MP_RAWADJUST_DATA data)
{
    // Only the developed pictures report progress: they fill the whole range.
    const float share = 1.0f;
    const int kernelOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);

    int count = 0;
    for (const CExposure* e : m_vecExposures)
        count += e->m_bSynthetic ? 0 : 1;
    // Clamping count to at least 1 keeps the divisions defined when every exposure is synthetic or
    // the series is empty.
    count = count < 1 ? 1 : count;
    MP_UI_SetGlobalCalculationProgress(0.0f);

    int developed = 0;
    for (CExposure* e : m_vecExposures) {
        if (e->m_bSynthetic)
            continue;
        const double start = MP_UI_GetActualTime();
        const QString title = DevelopmentTitle(developed + 1, count);
        HDRProgressThread::SetTitle(title);
        // With count 4, the second picture (developed 1) starts its progress at 0.25 and spans
        // 0.25.
        if (e->m_pBuffer) {
            // The development chain is the application's; without it the picture stays.
            if (ISeriesListener* listener = Listener())
                listener->DevelopRAW(data, m_iWidth, m_iHeight, e->m_pBuffer, e->m_pBuffer, 22,
                                     float(developed) * share / float(count), share / float(count),
                                     float(count) / share);
            // The multithreaded zoom runs first, and a non-zero result makes the single-threaded
            // zoom redo the preview.
            if (e->m_pBufferPrev && m_iWidthPrev > 0 && m_iHeightPrev > 0 &&
                MP_MT_zoomPreviewPicture(e->m_pBuffer, e->m_pBufferPrev, 0, 0, 0, 0, float(m_iWidthPrev),
                                         float(m_iHeightPrev), float(m_iWidthPrev), float(m_iWidth), float(m_iHeight),
                                         0.0f, 0.0f, float(m_iWidth), float(m_iHeight)) != 0)
                MP_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pBufferPrev, 0, 0, 0, 0, float(m_iWidthPrev),
                                         float(m_iHeightPrev), float(m_iWidthPrev), float(m_iWidth), float(m_iHeight),
                                         0.0f, 0.0f, float(m_iWidth), float(m_iHeight));
        }
        HDRProgressThread::SetTitle(title);
        HDRProgressThread::AddMessage(22, float(developed + 1) * share / float(count));
        std::printf("RAW-Adjust %d/%d: %d ms\n", developed + 1, count, int(MP_UI_CalcTimeDifference(start)));
        std::fflush(stdout);
        ++developed;
    }
    UpdateSynthetics();
    MP_UI_SetShowExecuteKernelOutput(kernelOutput);
}

// Histogram equalisation of every exposure of a series, in place at full size, with
// the previews rebuilt from the result.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"

#include <cstdio>
#include <cstring>
#include <memory>

void CExposureSeries::OptimizeBWPoint()
{
    MP_CoreLock lock;
    const double start = MP_UI_GetActualTime();
    // The parameter block is 13 KiB: kept off the stack, cleared per exposure.
    auto params = std::make_unique<MP_Params>();
    for (CExposure* e : m_vecExposures) {
        // An exposure whose full-size image has been given up (or that is not of the
        // series' size) has nothing to equalise.
        if (!e || !e->m_pBuffer || e->m_iWidth != m_iWidth || e->m_iHeight != m_iHeight || m_iWidth <= 0 ||
            m_iHeight <= 0)
            continue;
        MP_Params* p = params.get();
        std::memset(p, 0, sizeof(MP_Params));
        MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
        p->lummin = 0.1f;
        p->lummax = 0.9f;
        MP_UI_GetMinMaxLuminance(e->m_pBuffer, &p->lummin, &p->lummax, float(m_iWidth), float(m_iHeight));
        p->previewscalingfactor = 1.0f;
        p->kernel_exponent = MP_UI_GetKernelExponent();
        p->loopstep = MP_UI_GetLoopstep();
        p->p[0][0] = 0.5f; // strength
        p->p[1][0] = 0.0f; // blend mode normal
        p->p[1][1] = 100.0f; // opacity in percent
        MP_calcPixelHistogramEqualize(m_iWidth, m_iHeight, e->m_pBuffer, e->m_pBuffer, 6, 6, p);

        if (!e->m_pBufferPrev || e->m_iWidthPrev <= 0 || e->m_iHeightPrev <= 0)
            continue;
        const float w = float(m_iWidth), h = float(m_iHeight);
        const float pw = float(e->m_iWidthPrev), ph = float(e->m_iHeightPrev);
        // Without memory for the threaded sampler's column table the single-threaded
        // sampler gives the same preview.
        if (MP_MT_zoomPreviewPicture(e->m_pBuffer, e->m_pBufferPrev, 0, 0, 0, 0, pw, ph, pw, w, h, 0.0f, 0.0f, w, h)
            != 0)
            MP_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pBufferPrev, 0, 0, 0, 0, pw, ph, pw, w, h, 0.0f, 0.0f, w, h);
    }
    printf("%11.4f ms OptimizeBWPoint\n", MP_UI_CalcTimeDifference(start));
}

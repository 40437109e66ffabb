// The luminance weights of a series: taken from its master picture while the
// preferences ask for automatic luminance, else from the preferences' sliders.
#include "engine/exposureseries.h"

#include "core/MP_calc.h"

#include <cstdio>

void CExposureSeries::CreateLuminanceRGBFromMaster()
{
    const CExposure* master = nullptr;
    for (const CExposure* e : m_vecExposures)
        if (e->m_bMaster)
            master = e;
    const ExposureEnvironment& env = IExposure::s_Environment;
    const bool automatic = env.luminanceAuto ? env.luminanceAuto() : true;
    if (automatic && master && master->m_pBuffer) {
        const double start = MP_UI_GetActualTime();
        MP_UI_SetLuminanceRGBFromBuffer(master->m_pBuffer, m_iWidth, m_iHeight, 1);
        if (MP_UI_GetShowExecuteKernelOutput())
            printf("%11.4f ms CreateLuminanceRGBFromMaster\n", MP_UI_CalcTimeDifference(start));
    } else if (env.luminanceFromSliders) {
        env.luminanceFromSliders();
    }
}

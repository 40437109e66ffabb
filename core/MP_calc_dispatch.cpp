// The CPU dispatcher: one table from kernel name to driver.

#include "core/MP_calc.h"

#include <cstring>

namespace {

struct DriverEntry
{
    const char* name;
    MP_KernelDriver driver;
};

// One line per driver. A kernel joins the dispatcher here once its driver exists.
const DriverEntry s_drivers[] = {
    {"", nullptr}, // placeholder: keeps the table non-empty
    {"MP_calcPixelMandelbrot", MP_calcPixelMandelbrot},
    {"MP_calcPixelTMfattal", MP_calcPixelTMfattal},
    {"MP_calcPixelTMmeanlog", MP_calcPixelTMmeanlog},
    {"MP_calcPixelTMmeanexp", MP_calcPixelTMmeanexp},
    {"MP_calcPixelTMsigmoid", MP_calcPixelTMsigmoid},
    {"MP_calcPixelTMmeandiff", MP_calcPixelTMmeandiff},
    {"MP_calcPixelTMmeanlin", MP_calcPixelTMmeanlin},
    {"MP_calcPixelTMgradlum", MP_calcPixelTMgradlum},
    {"MP_calcPixelTMconstgradlum", MP_calcPixelTMconstgradlum},
    {"MP_calcPixelTMlummeangrad", MP_calcPixelTMlummeangrad},
    {"MP_calcPixelTMintense", MP_calcPixelTMintense},
};

} // namespace

MP_KernelDriver MP_FindKernelDriver(const char* name)
{
    const char* known = MP_ResolveKernelName(name);
    if (!known)
        return nullptr;
    for (const DriverEntry& e : s_drivers)
        if (e.driver && strcmp(e.name, known) == 0)
            return e.driver;
    return nullptr;
}

int MP_UI_executeKernel(const char* name, int width, int height, void* src, void* dst, int srcBytesPerPixel,
                        int dstBytesPerPixel, MP_Params* params, int category, float progressStart,
                        float progressDelta)
{
    MP_CoreLock lock;
    _category = category;
    _progressstart = progressStart;
    _progressdelta = progressDelta;
    if (!src || !dst)
        return -2;
    const MP_KernelDriver driver = MP_FindKernelDriver(name);
    if (!driver)
        return 0;
    return driver(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

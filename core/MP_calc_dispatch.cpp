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
    {"MP_calcPixelCombinedPrePass", MP_calcPixelCombinedPrePass},
    {"MP_calcPixelColorSpaceConversion", MP_calcPixelColorSpaceConversion},
    {"MP_calcPixelReExposePicture", MP_calcPixelReExposePicture},
    {"MP_calcPixelbwpoint", MP_calcPixelbwpoint},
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
    {"MP_calcPixelTMitercontrast", MP_calcPixelTMitercontrast},
    {"MP_calcPixelTMiterbrillance", MP_calcPixelTMiterbrillance},
    {"MP_calcPixelTMiterHDcontrast", MP_calcPixelTMiterHDcontrast},
    {"MP_calcPixelTMiterHDbrillance", MP_calcPixelTMiterHDbrillance},
    {"MP_calcPixelRetinex", MP_calcPixelRetinex},
    {"MP_calcPixelLumRetinex", MP_calcPixelLumRetinex},
    {"MP_calcPixelSoftContrast", MP_calcPixelSoftContrast},
    {"MP_calcPixelSoftDetail", MP_calcPixelSoftDetail},
    {"MP_calcPixelHDRaverage", MP_calcPixelHDRaverage},
    {"MP_calcPixelFastHDRentropy", MP_calcPixelFastHDRentropy},
    {"MP_calcPixelFastHDRmaxentropy", MP_calcPixelFastHDRmaxentropy},
    {"MP_calcPixelFastHDRabsdist", MP_calcPixelFastHDRabsdist},
    {"MP_calcPixelFastHDRrgbabsdist", MP_calcPixelFastHDRrgbabsdist},
    {"MP_calcPixelFastHDRdistance", MP_calcPixelFastHDRdistance},
    {"MP_calcPixelFastHDRrgrbgb", MP_calcPixelFastHDRrgrbgb},
    {"MP_calcPixelHDRlinear", MP_calcPixelHDRlinear},
    {"MP_calcPixelHDRlumrgb", MP_calcPixelHDRlumrgb},
    {"MP_calcPixelHDRloglinear", MP_calcPixelHDRloglinear},
    {"MP_calcPixelHDRquadriclinear", MP_calcPixelHDRquadriclinear},
    {"MP_calcPixelHDRsatlig", MP_calcPixelHDRsatlig},
    {"MP_calcPixelHDRlumentropy", MP_calcPixelHDRlumentropy},
    {"MP_calcPixelHDRdetail", MP_calcPixelHDRdetail},
    {"MP_calcPixelHDRrgbdetail", MP_calcPixelHDRrgbdetail},
    {"MP_calcPixelDeNoiseMinMax", MP_calcPixelDeNoiseMinMax},
    {"MP_calcPixelSharpen", MP_calcPixelSharpen},
    {"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW},
    {"MP_calcPixelHistogramEqualize", MP_calcPixelHistogramEqualize},
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange},
    {"MP_calcPixelHDRlinBlurHorVer", MP_calcPixelHDRlinBlurHorVer},
};

// Extra drivers for names outside the registry, matched exactly.
struct ExtraDriver
{
    char name[MP_KERNEL_NAME_MAX + 1];
    MP_KernelDriver driver;
};
constexpr int s_extraCapacity = 16;
ExtraDriver s_extraDrivers[s_extraCapacity];
int s_extraCount = 0;

MP_KernelDriver findExtraDriver(const char* name)
{
    if (!name)
        return nullptr;
    for (int i = 0; i < s_extraCount; ++i)
        if (strncmp(s_extraDrivers[i].name, name, MP_KERNEL_NAME_MAX + 1) == 0)
            return s_extraDrivers[i].driver;
    return nullptr;
}

} // namespace

int MP_RegisterKernelDriver(const char* name, MP_KernelDriver driver)
{
    MP_CoreLock lock;
    if (!name || !driver)
        return -1;
    const size_t n = strnlen(name, MP_KERNEL_NAME_MAX + 1);
    if (n == 0 || n > MP_KERNEL_NAME_MAX)
        return -1;
    // A name that begins a known name would shadow the registry's answer for it.
    for (int i = 0; i < MP_KnownKernelCount(); ++i)
        if (strncmp(MP_KnownKernelName(i), name, n) == 0)
            return -1;
    for (int i = 0; i < s_extraCount; ++i)
        if (strcmp(s_extraDrivers[i].name, name) == 0) {
            s_extraDrivers[i].driver = driver;
            return 0;
        }
    if (s_extraCount == s_extraCapacity)
        return -1;
    ExtraDriver& e = s_extraDrivers[s_extraCount++];
    memcpy(e.name, name, n + 1);
    e.driver = driver;
    return 0;
}

MP_KernelDriver MP_FindKernelDriver(const char* name)
{
    const char* known = MP_ResolveKernelName(name);
    if (!known)
        return findExtraDriver(name);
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

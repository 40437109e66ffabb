// The kernel entry: every named kernel runs through OpenCLManager::executeKernel.

#include "engine/openclmanager.h"

#include "core/MP_calc.h"

#include <cstdio>
#include <cstring>

OpenCLManager* OpenCLManager::m_pInstance = nullptr;
char OpenCLManager::s_szKernelName[OpenCLManager::KernelNameMax + 1] = {};

namespace {

const char* calcModeName(int mode)
{
    switch (mode) {
    case 1: return "CPU";
    case 2: return "OCL_CPU";
    case 3: return "OCL_GPU";
    default: return "none";
    }
}

// Largest pixel count whose RGB48 size still fits in 32 bits.
constexpr uint64_t s_maxDevicePixels = 715827882u;
// Rows of one device stripe.
constexpr int s_stripeHeight = 500;

} // namespace

OpenCLManager::OpenCLManager()
{
    m_vecWriteEvents.reserve(2);
    m_vecKernelEvents.reserve(1024);
}

// The device handles stay null until a device back-end initialises them; on the
// CPU road there is nothing to release.
OpenCLManager::~OpenCLManager() = default;

OpenCLManager* OpenCLManager::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new OpenCLManager();
    return m_pInstance;
}

void OpenCLManager::destroy()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

float OpenCLManager::getKernelMultiplier(const char*) { return MP_UI_GetCalculationQuality(); }

void OpenCLManager::SetGeometryToParams(MP_Params* params, int slot, int geometry, float v0, float v1, float v2,
                                        float v3, float v4, float v5, float v6, float v7)
{
    float* r = &params->p[slot][8 * geometry];
    r[0] = v0;
    r[1] = v1;
    r[2] = v2;
    r[3] = v3;
    r[4] = v4;
    r[5] = v5;
    r[6] = v6;
    r[7] = v7;
}

void OpenCLManager::setKernelSuperquadricTable(int n, MP_Params* params) { MP_setKernelSuperquadricTable(n, params); }

int OpenCLManager::halfWidth(int kernelSize, float multiplier)
{
    const int n = int(float(kernelSize) * multiplier);
    return n < 1 ? 1 : n;
}

// Four subtractive shapes in records 28..31 cut the effect away outside a
// window around the point of interest.
void OpenCLManager::placePointOfInterest(MP_Params* params, int slot)
{
    int active = 0;
    float x = 0.0f, y = 0.0f, size = 0.0f;
    MP_UI_GetPOIData(&active, &x, &y, &size);
    if (MP_UI_GetPOIAllowMode() != 1 || active != 1)
        return;
    const float R = 1.0f + 0.1f * (1.3f * size + 0.2f);
    if (MP_UI_GetPanoramaMode()) {
        // The window wraps around the side edges: cut only the columns it does not reach.
        const float D = R - 1.0f;
        const float t = x - D;
        if (t > 0.0f)
            SetGeometryToParams(params, slot, 31, 2.0f, t * 1.001f * 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, t * 0.5f, y);
        if (x + D < 1.0f) {
            const float u = 1.0f - (x + D);
            SetGeometryToParams(params, slot, 30, 2.0f, u * 1.001f * 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f - u * 0.5f, y);
        }
    } else {
        SetGeometryToParams(params, slot, 31, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, x - R, y);
        SetGeometryToParams(params, slot, 30, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, x + R, y);
    }
    SetGeometryToParams(params, slot, 29, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, x, y - R);
    SetGeometryToParams(params, slot, 28, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, x, y + R);
}

int OpenCLManager::executeKernel(const char* kernelName, unsigned width, unsigned height, float* src, float* dst,
                                 unsigned srcBytesPerPixel, unsigned dstBytesPerPixel, MP_Params* params,
                                 int category, float progressStart, float progressDelta, bool uploadSource,
                                 bool readBackResult)
{
    // The entry shares the name buffer, the stopwatch, the progress values and
    // the core's task blocks: one driving thread at a time.
    MP_CoreLock lock;
    // A cancel request skips the kernel, unless the caller must have its result.
    if (MP_UI_GetIsCalculatingCancelRequest() == 1 && !MP_MustFinish::Open())
        return 0;
    MP_UI_SetTime();

    // The name is copied with a bound; a name that does not fit is unknown and
    // reaches the registry and the dispatcher as the empty name.
    const char* given = kernelName ? kernelName : "";
    const size_t length = strnlen(given, KernelNameMax + 1);
    const bool fits = length <= size_t(KernelNameMax);
    const size_t copied = fits ? length : size_t(KernelNameMax);
    memcpy(s_szKernelName, given, copied);
    s_szKernelName[copied] = '\0';
    const char* name = fits ? s_szKernelName : "";

    if (!params)
        return -2;
    if (MP_UI_isKernelExecutionNeeded(name, params) == 0)
        return 0;

    params->geometry_needed = 0;
    const int geometrySlot = MP_UI_getKernelGeometryIndex(name);
    if (geometrySlot >= 0) {
        placePointOfInterest(params, geometrySlot);
        const float* records = params->p[geometrySlot];
        for (int g = MP_MAX_GEOMETRYSETS - 1; g >= 0; --g)
            if (!(records[8 * g] == 0.0f)) { // a NaN mode counts as in use
                params->geometry_needed = g + 1;
                break;
            }
    }

    const int splineSlot = MP_UI_getKernelSplineIndex(name);
    if (splineSlot >= 0) {
        const float* s = params->p[splineSlot];
        MP_cubicSplineCoefficients(params, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11]);
    }

    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExponent();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectExponentSlider();
    params->width = int32_t(width);
    params->height = int32_t(height);
    params->y_offset = 0;

    int kernelSize = MP_UI_getKernelSize(name, params);
    if (kernelSize < 1)
        kernelSize = 1;

    // Calculation mode: a device mode only where its allocation limit holds the
    // run; a force mode overrides unless the kernel is CPU-only.
    const bool cpuOnly = MP_UI_checkKernelForcesCPU(name) != 0;
    MP_UI_SetCalcMode(1);
    if (uint64_t(width) * height <= s_maxDevicePixels && !cpuOnly) {
        const uint32_t need = (srcBytesPerPixel + dstBytesPerPixel) * width * uint32_t(2 * kernelSize + s_stripeHeight);
        if (MP_UI_GetMaxMemAllocSize(2) > double(need))
            MP_UI_SetCalcMode(2);
        if (MP_UI_GetMaxMemAllocSize(3) > double(need))
            MP_UI_SetCalcMode(3);
    }
    if (MP_UI_GetCalcForceMode() != 0 && !cpuOnly)
        MP_UI_SetCalcMode(MP_UI_GetCalcForceMode());

    params->unit_kernel_multiplier = getKernelMultiplier(name);
    params->anim_count = MP_UI_GetAnimCount();
    const float loopstepMultiplier = MP_UI_getSpecificKernelMultiplier(name) * MP_UI_GetKernelSampleRate() * 17.5f;
    params->gpu_loopstep_mulitplier = loopstepMultiplier;
    params->cpu_loopstep_mulitplier = loopstepMultiplier;

    const int n = halfWidth(kernelSize, params->unit_kernel_multiplier);
    setKernelSuperquadricTable(n, params);

    // No device is initialised in this program: a device mode falls back to the
    // CPU, which runs the whole image at once (its driver splits the work).
    int result;
    const uint32_t wholeBytes = height * width * (srcBytesPerPixel + dstBytesPerPixel);
    if (height < unsigned(n + s_stripeHeight) || MP_UI_checkKernelNeedFullSize(name) != 0 ||
        MP_UI_GetMaxMemAllocSize(MP_UI_GetCalcMode()) > double(wholeBytes)) {
        result = executeKernelFull(name, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, category,
                                   progressStart, progressDelta, uploadSource, readBackResult);
    } else {
        MP_UI_SetCalcMode(1);
        result = MP_UI_executeKernel(name, int(width), int(height), src, dst, int(srcBytesPerPixel),
                                     int(dstBytesPerPixel), params, category, progressStart, progressDelta);
    }

    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_UI_GetTimeDifference(), s_szKernelName,
               calcModeName(MP_UI_GetCalcMode()), "komplett", n, s_stripeHeight, result);
    return result;
}

int OpenCLManager::executeKernelFull(const char* name, unsigned width, unsigned height, float* src, float* dst,
                                     unsigned srcBytesPerPixel, unsigned dstBytesPerPixel, MP_Params* params,
                                     int category, float progressStart, float progressDelta, bool, bool)
{
    MP_CoreLock lock;
    MP_UI_SetCalcMode(1);
    params->unit_kernel_multiplier = getKernelMultiplier(name);
    setKernelSuperquadricTable(halfWidth(MP_UI_getKernelSize(name, params), params->unit_kernel_multiplier), params);
    return MP_UI_executeKernel(name, int(width), int(height), src, dst, int(srcBytesPerPixel), int(dstBytesPerPixel),
                               params, category, progressStart, progressDelta);
}

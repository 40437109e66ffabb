// The kernel registry: the answers from the kernel table's facts.

#include "core/MP_calc_registry.h"

#include "core/MP_calc_kernels.h"
#include "core/MP_calc_settings.h"

#include <cmath>

// The flags start at 0; a kernel row whose CPU rule is C_FLAG reads one of them through its
// speedFlag, so MP_UI_checkKernelForcesCPU returns whatever was last stored there.
int forceCPU_MP_calcPixelColorSpaceConversion = 0;
int forceCPU_MP_calcPixelDeNoiseLumHD = 0;
int forceCPU_MP_calcPixelDeNoiseMedian = 0;
int forceCPU_MP_calcPixelHDLumSharpen = 0;
int forceCPU_MP_calcPixelHDRlinear = 0;
int forceCPU_MP_calcPixelHDRloglinear = 0;
int forceCPU_MP_calcPixelHDRlumentropy = 0;
int forceCPU_MP_calcPixelHDRlumrgb = 0;
int forceCPU_MP_calcPixelHDRquadriclinear = 0;
int forceCPU_MP_calcPixelHDRsatlig = 0;
int forceCPU_MP_calcPixelReExposePicture = 0;
int forceCPU_MP_calcPixelSyntheticExposePicture = 0;

namespace {

using namespace mpkernel;

// Reads the first value of parameter j; every isNoOp rule except the white balance and identity
// curve compares these first values only.
inline float slot(const MP_Params* p, int j) { return p->p[j][0]; }
inline bool atMost(float v, float limit) { return v <= limit; }
// Accepts 0.5 with a tolerance of 0.001 either way, the middle position of a slot.
inline bool mid(float v) { return v >= 0.499f && v <= 0.501f; }
// True only when slots 0..last all lie in [0.499, 0.501]; with last = 2, slots 0, 1 and 2 must
// each pass.
bool midSlots(const MP_Params* p, int last)
{
    for (int j = 0; j <= last; ++j)
        if (!mid(slot(p, j)))
            return false;
    return true;
}

// Tells when the parameters leave the picture unchanged, so that MP_UI_isKernelExecutionNeeded can
// report 0. Most rules name strength slots that must be at most 0.001: under E_STRENGTH_0_2, slot
// 0 = 0.0005 and slot 2 = 0 is a no-op, but slot 2 = 0.002 is not. A rule the switch does not name
// falls through to false, so the kernel runs.
bool isNoOp(ExecRule rule, const MP_Params* p)
{
    switch (rule) {
    case E_ALWAYS: return false;
    case E_STRENGTH_0_2: return atMost(slot(p, 0), 0.001f) && atMost(slot(p, 2), 0.001f);
    // Slot 0 must be 0 or below here, with no 0.001 tolerance.
    case E_COLORMIX: return atMost(slot(p, 0), 0.0f) && atMost(slot(p, 2), 0.001f);
    case E_STRENGTH_0_3: return atMost(slot(p, 0), 0.001f) && atMost(slot(p, 3), 0.001f);
    case E_STRENGTH_0_1: return atMost(slot(p, 0), 0.001f) && atMost(slot(p, 1), 0.001f);
    case E_STRENGTH_1_2: return atMost(slot(p, 1), 0.001f) && atMost(slot(p, 2), 0.001f);
    case E_STRENGTH_1_3: return atMost(slot(p, 1), 0.001f) && atMost(slot(p, 3), 0.001f);
    case E_STRENGTH_1_4: return atMost(slot(p, 1), 0.001f) && atMost(slot(p, 4), 0.001f);
    case E_MANUALBW: return atMost(slot(p, 0), 0.001f) && slot(p, 1) >= 0.999f && atMost(slot(p, 2), 0.001f);
    case E_LIGHTSHADOW:
        return slot(p, 0) >= 0.999f && atMost(slot(p, 1), 0.001f) && mid(slot(p, 2)) && mid(slot(p, 3)) &&
               atMost(slot(p, 4), 0.001f);
    case E_RADIALBLUR: return atMost(slot(p, 0), 0.001f) && mid(slot(p, 1)) && atMost(slot(p, 2), 0.001f);
    case E_MID2_2: return midSlots(p, 1) && atMost(slot(p, 2), 0.001f);
    case E_MID3_3: return midSlots(p, 2) && atMost(slot(p, 3), 0.001f);
    case E_MID3_4: return midSlots(p, 2) && atMost(slot(p, 4), 0.001f);
    case E_MID6_6: return midSlots(p, 5) && atMost(slot(p, 6), 0.001f);
    case E_MID8_8: return midSlots(p, 7) && atMost(slot(p, 8), 0.001f);
    // The eight middle slots use the tighter tolerance of 0.0001 instead of mid's 0.001.
    case E_BWCORRECTION:
        for (int j = 0; j <= 7; ++j)
            if (slot(p, j) < 0.4999f || slot(p, j) > 0.5001f)
                return false;
        return atMost(slot(p, 8), 0.001f);
    // Slot 0 must lie within 0.001 of this fixed value rather than at the middle.
    case E_COLORTEMP: return fabsf(slot(p, 0) - 0.35385185f) <= 0.001f && atMost(slot(p, 2), 0.001f);
    case E_HALF_1_3: return fabsf(slot(p, 1) - 0.5f) <= 0.001f && atMost(slot(p, 3), 0.001f);
    case E_QUARTER_1_3: return fabsf(slot(p, 1) - 0.25f) <= 0.001f && atMost(slot(p, 3), 0.001f);
    case E_ZERO_1_3: return fabsf(slot(p, 1)) <= 0.001f && atMost(slot(p, 3), 0.001f);
    // Compares values 2, 3 and 4 of parameter 0 itself, not the first values of other parameters:
    // the three must agree pairwise within 0.001.
    case E_WHITEBALANCE: {
        const float* w = p->p[0];
        return fabsf(w[2] - w[3]) <= 0.001f && fabsf(w[2] - w[4]) <= 0.001f && fabsf(w[3] - w[4]) <= 0.001f &&
               atMost(slot(p, 1), 0.001f);
    }
    // Six pairs of parameter 0's values, (0, 1), (2, 3) up to (10, 11), must each agree within
    // 0.001.
    case E_IDENTITYCURVE:
        for (int i = 0; i <= 5; ++i)
            if (fabsf(p->p[0][2 * i] - p->p[0][2 * i + 1]) > 0.001f)
                return false;
        return atMost(slot(p, 1), 0.001f);
    }
    return false;
}

// Fixed sizes, or sizes scaled by r, the first value of parameter 0, and the preview scaling s,
// truncated toward zero: S_50RS with r = 2 and s = 0.5 gives int(50) = 50; S_50R3S with r = 3 and
// s = 1 gives 50 as well. A rule the switch does not name gives 500, like S_DEFAULT.
int kernelSize(SizeRule rule, const MP_Params* p)
{
    const float r = p->p[0][0];
    const float s = p->previewscalingfactor;
    switch (rule) {
    case S_DEFAULT: return 500;
    case S_0: return 0;
    case S_1: return 1;
    case S_2: return 2;
    case S_10: return 10;
    case S_25: return 25;
    case S_80: return 80;
    case S_256: return 256;
    case S_500RS: return int(500.0f * r * s);
    case S_200RS: return int(200.0f * r * s);
    case S_50RS: return int(50.0f * r * s);
    case S_50R3S: return int(50.0f * r / 3.0f * s);
    case S_30RS: return int(30.0f * r * s);
    case S_R: return int(r);
    case S_500S: return int(500.0f * s);
    case S_100S: return int(100.0f * s);
    case S_80S: return int(80.0f * s);
    case S_50S: return int(50.0f * s);
    case S_25S: return int(25.0f * s);
    case S_5S: return int(5.0f * s);
    }
    return 500;
}

int slowMultiple(SlowRule rule, const MP_Params* p)
{
    // The 0.1 keeps a value just under a ninth step from truncating down: 9 x 0.333 = 2.997 gives
    // q = 3, not 2.
    const int q = int(9.0f * p->p[1][0] + 0.1f);
    switch (rule) {
    case G_NONE: return 0;
    // Smaller q asks for more: q = 3 gives 32, q = 9 gives 4.
    case G_HD:
        if (q <= 1) return 64;
        if (q <= 3) return 32;
        if (q <= 5) return 16;
        if (q <= 7) return 8;
        return 4;
    // Only a negative first value of parameter 1 goes beyond 2; int() truncates toward zero, so 9
    // x -0.5 + 0.1 = -4.4 gives q = -4 and 4.
    case G_UHD:
        if (q >= 0) return 2;
        if (q >= -4) return 4;
        if (q >= -7) return 6;
        return 8;
    }
    return 0;
}

} // namespace

// Returns the row's own stored name rather than the pointer passed in.
const char* MP_ResolveKernelName(const char* name)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    return k ? k->name : nullptr;
}
int MP_KnownKernelCount() { return MP_KernelRowCount(); }
const char* MP_KnownKernelName(int index)
{
    return index >= 0 && index < MP_KernelRowCount() ? MP_KernelRowAt(index).name : nullptr;
}

// Unknown names get the defaults: importance 3, multiplier 1, geometry and spline index -1, size
// 500.
int MP_UI_getKernelImportance(const char* name)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    return k ? k->importance : 3;
}
float MP_UI_getSpecificKernelMultiplier(const char* name)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    return k ? k->multiplier : 1.0f;
}
int MP_UI_getKernelGeometryIndex(const char* name)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    return k ? k->geometryIndex : -1;
}
int MP_UI_getKernelSplineIndex(const char* name)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    return k ? k->splineIndex : -1;
}
int MP_UI_getKernelSize(const char* name, const MP_Params* params)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    return k ? kernelSize(k->size, params) : 500;
}
// Scaling is refused only for a known row with R_NOSCALING; unknown names allow it.
int MP_UI_checkKernelAllowsScaling(const char* name)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    return k && (k->roles & R_NOSCALING) ? 0 : 1;
}
// 1 only for a known row that carries the role bit; unknown names give 0.
static int hasRole(const char* name, int role)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    return k && (k->roles & role) ? 1 : 0;
}
int MP_UI_checkKernelIsDetailRemove(const char* name) { return hasRole(name, R_DETAILREMOVE); }
int MP_UI_checkKernelIsFocusStacking(const char* name) { return hasRole(name, R_FOCUSSTACKING); }
int MP_UI_checkKernelIsOriginalBlend(const char* name) { return hasRole(name, R_ORIGINALBLEND); }
int MP_UI_checkKernelIsTonemapping(const char* name) { return hasRole(name, R_TONEMAPPING); }
int MP_UI_checkKernelNeedFullSize(const char* name) { return hasRole(name, R_FULLSIZE); }

int MP_UI_checkKernelForcesCPU(const char* name)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    if (!k)
        return 0;
    switch (k->cpu) {
    case C_NEVER: return 0;
    case C_ALWAYS: return 1;
    // Follows the adaptive per-pixel luminance mode: any value above 0 forces the CPU.
    case C_ADAPTIVE: return MP_UI_GetAdaptiveLumPerPixelMode() > 0 ? 1 : 0;
    case C_FLAG: return *k->speedFlag;
    }
    return 0;
}

// Unknown names always report 1, so nothing is skipped that the table does not vouch for.
int MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    return k && isNoOp(k->exec, params) ? 0 : 1;
}

// 0 for unknown names and for G_NONE: no forced count.
int MP_UI_checkKernelForcesSlowGPUExecution(const char* name, const MP_Params* params)
{
    const MP_KernelRow* k = MP_FindKernelRow(name);
    return k ? slowMultiple(k->slow, params) : 0;
}

int MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params)
{
    // m is the kernel size after the unit multiplier; the steps give n for the first band with m
    // at most upTo, 32 beyond 450. With m = 40 the band up to 50 gives 80.
    const int m = int(float(MP_UI_getKernelSize(name, params)) * params->unit_kernel_multiplier);
    static const struct { int upTo; int n; } steps[] = {{2, 128}, {10, 112}, {20, 96}, {30, 88}, {50, 80}, {70, 72},
                                                        {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36}};
    int n = 32;
    for (const auto& s : steps) {
        if (m <= s.upTo) {
            n = s.n;
            break;
        }
    }
    // Kernels above size 2 are scaled by (1 + kernel_exponent) / 2: with the 80 above, an exponent
    // of 1 keeps 80 and 0 halves it to 40.
    if (m > 2)
        n = int(float(n) * ((1.0f + params->kernel_exponent) * 0.5f));
    const int slow = MP_UI_checkKernelForcesSlowGPUExecution(name, params);
    // A slow multiple replaces n outright, after the exponent scaling, though the clamp to [2,
    // 256] still applies.
    if (slow > 0)
        n = slow;
    if (n <= 1)
        n = 2;
    if (n > 256)
        n = 256;
    return n * MP_UI_GetPixelPerKernelPack();
}

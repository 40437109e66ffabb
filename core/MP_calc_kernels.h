#pragma once
// The kernel table: one row per kernel name with its fixed facts and, where the
// CPU runs it, its driver. The registry answers from the facts, the dispatcher
// runs the driver; a new effect adds its family file and one row.

#include "core/MP_calc_types.h"

// Longest kernel name the core accepts; a longer name is unknown.
#define MP_KERNEL_NAME_MAX 255

namespace mpkernel {

// Kernel size rule (R: the first slot, S: the preview scaling factor).
enum SizeRule { S_DEFAULT, S_0, S_1, S_2, S_10, S_25, S_80, S_256, S_500RS, S_200RS, S_50RS, S_50R3S, S_30RS, S_R,
                S_500S, S_100S, S_80S, S_50S, S_25S, S_5S };
// Whether the kernel runs on the CPU instead of the OpenCL back-end.
enum CpuRule { C_NEVER, C_ALWAYS, C_ADAPTIVE, C_FLAG };
// Roles of a kernel, or-ed.
enum Role { R_DETAILREMOVE = 1, R_FOCUSSTACKING = 2, R_ORIGINALBLEND = 4, R_TONEMAPPING = 8, R_NOSCALING = 16,
            R_FULLSIZE = 32 };
// Parameter settings that make a kernel a no-op (its neutral setting).
enum ExecRule { E_ALWAYS, E_STRENGTH_0_2, E_COLORMIX, E_STRENGTH_0_3, E_STRENGTH_0_1, E_STRENGTH_1_2, E_STRENGTH_1_3,
                E_STRENGTH_1_4, E_MANUALBW, E_LIGHTSHADOW, E_RADIALBLUR, E_MID2_2, E_MID3_3, E_MID3_4, E_MID6_6,
                E_MID8_8, E_BWCORRECTION, E_COLORTEMP, E_HALF_1_3, E_QUARTER_1_3, E_ZERO_1_3, E_WHITEBALANCE,
                E_IDENTITYCURVE };
// How many pixels per kernel the GPU takes for the slow kernels.
enum SlowRule { G_NONE, G_HD, G_UHD };

} // namespace mpkernel

struct MP_KernelRow
{
    const char* name;
    int importance;
    float multiplier;
    int geometryIndex;
    int splineIndex;
    mpkernel::SizeRule size;
    int roles;
    mpkernel::CpuRule cpu;
    const int* speedFlag; // the OpenCL speed flag of a C_FLAG kernel
    mpkernel::ExecRule exec;
    mpkernel::SlowRule slow;
    MP_KernelDriver driver = nullptr; // null: the dispatcher runs nothing for the name
};

// The rows, sorted by name.
int MP_KernelRowCount();
const MP_KernelRow& MP_KernelRowAt(int index);
// The row of the one known name a given name begins, or null when it begins none
// or several (an empty or cut name), or is longer than MP_KERNEL_NAME_MAX.
const MP_KernelRow* MP_FindKernelRow(const char* name);

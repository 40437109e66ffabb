#pragma once
// The kernel registry: fixed facts of every kernel name.

#include "core/MP_calc_kernels.h"
#include "core/MP_calc_types.h"

// Kernel speed flags of the OpenCL back-end (1: run on the CPU).
extern int forceCPU_MP_calcPixelColorSpaceConversion;
extern int forceCPU_MP_calcPixelDeNoiseLumHD;
extern int forceCPU_MP_calcPixelDeNoiseMedian;
extern int forceCPU_MP_calcPixelHDLumSharpen;
extern int forceCPU_MP_calcPixelHDRlinear;
extern int forceCPU_MP_calcPixelHDRloglinear;
extern int forceCPU_MP_calcPixelHDRlumentropy;
extern int forceCPU_MP_calcPixelHDRlumrgb;
extern int forceCPU_MP_calcPixelHDRquadriclinear;
extern int forceCPU_MP_calcPixelHDRsatlig;
extern int forceCPU_MP_calcPixelReExposePicture;
extern int forceCPU_MP_calcPixelSyntheticExposePicture;

// Resolves a given kernel name to the one known name it begins, or null when it
// begins none or several (an empty or cut name), or is longer than the bound.
const char* MP_ResolveKernelName(const char* name);
// All known kernel names in ascending order.
int MP_KnownKernelCount();
const char* MP_KnownKernelName(int index);

int MP_UI_getKernelImportance(const char* name);
float MP_UI_getSpecificKernelMultiplier(const char* name);
int MP_UI_getKernelGeometryIndex(const char* name);
int MP_UI_getKernelSplineIndex(const char* name);
int MP_UI_getKernelSize(const char* name, const MP_Params* params);
int MP_UI_checkKernelAllowsScaling(const char* name);
int MP_UI_checkKernelIsDetailRemove(const char* name);
int MP_UI_checkKernelIsFocusStacking(const char* name);
int MP_UI_checkKernelIsOriginalBlend(const char* name);
int MP_UI_checkKernelIsTonemapping(const char* name);
int MP_UI_checkKernelForcesCPU(const char* name);
int MP_UI_checkKernelNeedFullSize(const char* name);
int MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params);
int MP_UI_checkKernelForcesSlowGPUExecution(const char* name, const MP_Params* params);
int MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params);

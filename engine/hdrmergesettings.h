#pragma once
// The operator panel's settings that one HDR merge runs with, as plain data:
// the main window (or the batch window) fills it from the operator panel
// before each merge, and the merge run reads only this record, never the
// panel's widgets.

#include "core/MP_calc_types.h"

#include <cstring>
#include <string>

struct HDRMergeSettings
{
    // The weighting operator's kernel name (MP_calcPixel...).
    std::string kernelName = "MP_calcPixelHDRaverage";
    // The 11 parameter slots of the kernel parameter block; value 0 of slot i
    // is the operator's slider of slot i as a fraction 0..1, 0 without one.
    float parameters[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = {};
    // Fusion method: 0 discrete, 1 integral; metric index 0..6 of the integral fusion.
    int fusionMethod = 0;
    int fusionMetric = 0;
    // HDR dynamic curve value as a slider fraction 0..1.
    float dynamic = 0.5f;
    bool depthMapInverted = false;
    bool weightedBlackWhitePoint = false;

    // Copies the parameter slots into a kernel parameter block.
    void ApplyParameters(MP_Params& params) const { std::memcpy(params.p, parameters, sizeof(parameters)); }
};

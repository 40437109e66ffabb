#pragma once
// Named parameter values the effect families share, decoded once from the
// slots of MP_Params by the driver; the tasks read the names.

#include "core/MP_calc_tables.h"
#include "core/MP_calc_types.h"

// The layer slot of an effect: blend mode in word 0 (truncated toward zero;
// modes at or below 0 are the normal one) and opacity in percent in word 1.
struct MP_LayerParams
{
    int blendmode;
    float opacity; // 0..1

    static MP_LayerParams decode(const float* slot)
    {
        return {slot[0] > 0.0f ? int(MP_min(slot[0], 255.0f)) : 0, slot[1] * 0.01f};
    }
    // The post-merge kernels take the mode's whole number as it stands.
    static MP_LayerParams decodeWhole(const float* slot) { return {int(slot[0]), slot[1] * 0.01f}; }
    // Whether a pass needs its full path: a blend mode, an opacity below 1 or a
    // selective mask (after MP_calcPrepareGeometry).
    bool needsFullPath(const MP_Params& params) const
    {
        return blendmode > 0 || opacity < 1.0f || params.geometry_needed != 0;
    }
};

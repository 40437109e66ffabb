#pragma once
// The last pass of the effects that build their result in a working copy (the
// composites, which run other drivers as steps, and highlight recovery): the
// copy laid over the source through the frame's tail where the layer or the
// mask asks for it, else the copy itself into dst.

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_tasks.h"

#include <cstring>

// The working copy of the composites (dynamic brightness, white correction,
// brightness flattening, fog reduction), kept between runs: a fresh
// picture-sized block costs a page fault per page on its first pass. One
// composite runs at a time (the core lock), and none runs another as a step.
inline MP_KeptBlock& MP_CompositeWorkingCopy()
{
    static MP_KeptBlock block{MP_AllocLarge};
    return block;
}

// Task variables of that pass: the frame (src the source, dst the destination)
// and the working copy of the same size.
struct MP_StagedTaskVariables
{
    MP_FramePass frame;
    const uint16_t* copy = nullptr;
};

// The effect of the pass: the working copy's pixel on the 0..1 scale.
struct MP_StagedStep
{
    const uint16_t* copy;
    size_t width;

    const uint16_t* at(int x, int y) const { return copy + (size_t(y) * width + size_t(x)) * 3; }
    MP_float3 operator()(int x, int y, const MP_float3&) const { return MP_ScaleUnit::pixel(at(x, y)); }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3&, const MP_LanePlace& place) const
    {
        MP_Lanes3 raw;
        MP_LoadPixels8(raw, at(place.x, place.y));
        MP_ScaleUnitLanes::lanes(e, raw);
    }
};

// The full task's rows of the pass (each effect names its own task around it).
inline void MP_StagedRows(const TaskFuncParams& t)
{
    const MP_StagedTaskVariables& v = *MP_TaskVariables<MP_StagedTaskVariables>(t);
    MP_FrameFullRowsLanes(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                          MP_StagedStep{v.copy, size_t(v.frame.width)});
}

// Whether the pass may lay the working copy over the source: a blend mode, an
// opacity below 1 or a shape in the mask slot (the mask is prepared only by the
// pass itself). Known before the steps run, so that a composite for which it is
// false lets its last step write into dst and skips the copy.
inline bool MP_StagedPassMayLayer(const MP_Params& params, int layerSlot, int maskSlot)
{
    const MP_LayerParams layer = MP_LayerParams::decode(params.p[layerSlot]);
    return layer.blendmode > 0 || layer.opacity < 1.0f || MP_GeometrySlotHasShape(params, maskSlot);
}

// The working copy (or the source, when no step ran) into dst on all cores,
// whatever a cancel request says; nothing when it is dst.
inline void MP_CopyWorkingCopy(const uint16_t* copy, void* dst, int width, int height)
{
    MP_CopyStagedPicture(MP_PassWatch{}, copy, dst, width, height);
}

// The pass on the caller's block: prepares the mask of `maskSlot`, then runs
// `full` in chunks without progress when the layer of `layerSlot` or the mask
// needs it, else copies the working copy into dst.
inline void MP_RunStagedPass(MP_TaskFunc full, MP_StagedTaskVariables& v, int width, int height, const void* src,
                             void* dst, const uint16_t* copy, MP_Params* params, int layerSlot, int maskSlot)
{
    MP_calcPrepareGeometry(width, height, maskSlot, params);
    v.frame.set(width, height, src, dst, params->p[layerSlot]);
    v.copy = copy;
    if (v.frame.layer.needsFullPath(*params)) {
        MP_RunChunkedPass(full, MP_TaskParams(params, &v), height, 0);
        return;
    }
    MP_CopyWorkingCopy(copy, dst, width, height);
}

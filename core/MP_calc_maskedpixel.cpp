// The effect frame's copy of a staging driver's rows into dst.

#include "core/MP_calc_maskedpixel.h"

#include <cstring>

namespace {

// Copies a staging buffer into dst over row ranges. Each task copies its rows as one block, and
// the copy runs only after a complete pass and only when the two buffers differ.
struct StageCopy
{
    const uint16_t* from;
    uint16_t* to;
    size_t rowValues;
};
StageCopy StageCopyParamsV;

void copyStagedRows(TaskFuncParams t)
{
    const StageCopy& v = *MP_TaskVariables<StageCopy>(t);
    const size_t first = size_t(MP_RangeFirst(t.w[1])), end = size_t(MP_RangeEnd(t.w[1]));
    memcpy(v.to + first * v.rowValues, v.from + first * v.rowValues, (end - first) * v.rowValues * sizeof(uint16_t));
}

} // namespace

void MP_CopyStageIntoDst(const MP_PassWatch& watch, const uint16_t* stage, void* dst, int width, int height)
{
    if (!watch.complete() || stage == dst)
        return;
    MP_MustFinish finish;
    // A row holds width * 3 values of 16 bits. The memcpy size is converted to bytes through
    // sizeof(uint16_t).
    StageCopyParamsV = {stage, static_cast<uint16_t*>(dst), size_t(width) * 3};
    MP_RunRowPass(copyStagedRows, MP_TaskParams(nullptr, &StageCopyParamsV), height);
}

#pragma once
// Quarter turns of whole buffers on all cores (the turns of an exposure series).
#include "core/MP_calc_types.h"

// Quarter turn of a picture of width x height pixels of `pixelBytes` bytes (6: RGB48,
// 2: one 16-bit value) from src into dst, which is height pixels wide and must not
// overlap src: source pixel (x, y) goes to (height - 1 - y, x) when `clockwise`, else
// to (y, width - 1 - x). Runs on all cores, whatever a cancel request says.
void MP_MT_QuarterTurnBuffer(const void* src, void* dst, int width, int height, int pixelBytes, bool clockwise);

void MP_MT_task_QuarterTurnBuffer_ushort3(TaskFuncParams t);
void MP_MT_task_QuarterTurnBuffer_ushort(TaskFuncParams t);

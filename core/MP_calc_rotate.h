#pragma once
// Rotation about a centre with twist and zoom, and in-place flips and mirrors.

#include "core/MP_calc_types.h"

#include <cstddef>

// Turns an RGB48 picture about (W*e, H*f) by (t - 0.75) * 2pi (t = 0.5 keeps it,
// t = 0.75 a quarter turn counter-clockwise on screen), with a twist of
// ((1 - c) - 0.5) * 0.01 radians per pixel of radius and a zoom of 1 + d.
// Uncovered corners become black, or with `seamless` the picture wraps around.
// Source and destination may be one buffer (turned through an intermediate
// image). Returns 0, or -1 when that intermediate image cannot be allocated
// (destination and sine table untouched). Rows whose tasks a cancel request
// drops keep what the destination held. Rebuilds the sine table in MP_temp_table.
int MP_UI_RotateBuffer(int width, int height, const uint16_t* src, uint16_t* dst, int seamless, float t, float c,
                       float d, float e, float f);

void MP_MT_FlipImageBuffer_ushort3(uint16_t* buffer, int width, int height);   // rows upside down
void MP_MT_MirrorImageBuffer_ushort3(uint16_t* buffer, int width, int height); // every row reversed
void MP_MT_FlipImageBuffer_uchar(uint8_t* buffer, int width, int height);
void MP_MT_MirrorImageBuffer_uchar(uint8_t* buffer, int width, int height);

void MP_TaskPre1_RotateBuffer(TaskFuncParams t);
void MP_Task_RotateBuffer(TaskFuncParams t);
void MP_Task_RotateBufferSeemless(TaskFuncParams t);
void MP_MT_task_FlipImageBuffer_ushort3(TaskFuncParams t);
void MP_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams t);
void MP_MT_task_FlipImageBuffer_uchar(TaskFuncParams t);
void MP_MT_task_MirrorImageBuffer_uchar(TaskFuncParams t);

// Test seam: the allocator of the in-place rotation's intermediate image, with
// calloc's arguments (null restores calloc).
void MP_SetRotateAllocator(void* (*allocator)(size_t, size_t));

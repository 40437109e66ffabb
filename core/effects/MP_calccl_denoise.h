#pragma once
// The averaging denoise ("Entrauschen") and the averaging sub-step of tone
// mapping: each pixel mixed with the mean of its 3 x 3 window, the more the
// flatter its surroundings.
//
// Averaging denoise slots: p[0][0] the strength s 0..1 (low keeps detail),
// p[1] the mask curve over luminance, p[2] the layer group, p[3] the mask.
// Sub-step slots: p[0][0] the strength s0, p[1][0] the mix s1 (the tone-mapping
// run passes values that rise with the round, above 1 from 15 rounds on),
// p[2] the mask; no layer group.
// Both read neither the preview scaling nor the loop step and may work in
// place (src equal to dst). They write dst straight away; only pictures that
// overlap without being equal are staged in the scratch buffer and copied into
// dst when the pass ran whole. They return 0, or -1 when their buffers cannot
// be had (nothing written then).

#include "core/MP_calc_types.h"

int MP_calcPixelDeNoiseAverage(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams t);
void MP_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseAverage(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams t);

int MP_calcPixelSubDeNoiseAverage(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params);
void MP_Task_calcPixelSubDeNoiseAverage(TaskFuncParams t);
void MP_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams t);

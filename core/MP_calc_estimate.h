#pragma once
// Estimates of image properties: the optimiser's five measurements of an RGB48
// picture (the loader's noise estimate is the first of them).
//
// Every measurement works on the sample value P = R + G + B of a pixel and reads
// the picture only. The tasked ones (noise, sharpness, gamma, colour) sample a
// fixed grid of rows and columns and sum exactly, so the result is the same for
// every thread count. Pictures too small for a measurement's normaliser give 0.

#include "core/MP_calc_types.h"

#include <cstdint>

// Noise: mean |1 -2 1 / -2 4 -2 / 1 -2 1 mask| of P over every step-th interior
// pixel of every step-th interior row (step below 1 counts as 1), normalised as
// a Gaussian sigma of 0..1 values, times 10.
float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* picture, int step);
// Sharpness: mean |8-neighbour Laplacian| of P on the same grid; the normaliser
// counts samples of step 3 whatever step is passed.
float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, const unsigned short* picture);
// Mean brightness 0..1 over every second pixel of every second row.
float MP_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short* picture);
// Mean colourfulness: the channels' absolute deviation from their mean, relative
// to the mean, over every third pixel of every third row.
float MP_UI_CalcOptimizeColorValue(int width, int height, const unsigned short* picture);
// Structure: the noise measurement of a copy reduced to at most 400000 pixels, on
// the calling thread in the core's scratch buffer; 0.01 when that cannot grow.
float MP_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short* picture);

// Band tasks of the tasked measurements (word 0: task index, word 1: row range).
void MP_task_CalcOptimizeDeNoiseValue(TaskFuncParams t);
void MP_task_CalcOptimizeSharpenValue(TaskFuncParams t);
void MP_task_CalcOptimizeGammaValue(TaskFuncParams t);
void MP_task_CalcOptimizeColorValue(TaskFuncParams t);

// Test seam: how the contrast measurement asks for its working picture (bytes),
// in place of MP_UpdateBuffer; null restores MP_UpdateBuffer.
void MP_SetEstimateScratchSource(void* (*request)(uint64_t bytes));

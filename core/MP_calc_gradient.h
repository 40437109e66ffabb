#pragma once
// Gradient field: the task functions of the gradient-guided effects. A driver
// fills an MP_GradientTaskVars block and runs, each pass ended by a wait: the
// curve table (MP_temp_table), the luminance plane, the weight rows
// (MP_FillGradientWeights), the field pass, its own processing, the blend.

#include "core/MP_calc_types.h"

// Offsets of the field's neighbourhood run from -50 to 50.
#define MP_GRADIENT_MAX_RADIUS 50

struct MP_GradientTaskVars
{
    int width;
    int height;
    int radius;            // field pass; limited to 0..50
    float exponent;        // curve table
    float strength;        // blends
    float opacity;         // full blend (0..1)
    int blendMode;         // full blend
    const uint16_t* src;   // RGB48 source
    void* out;             // field pass: 16-bit field; blends: RGB48 output
    const uint16_t* field; // blends
    const uint16_t* processed;
    float* lum;            // luminance plane, W x H floats
};

// Weight rows in localexp rows 0 and 1 for the offsets -50..50 (entry 50 + j):
// w(j) = sign(j) * r / (|j| + 1) for |j| <= r, 0 beyond; row 1 holds |w(j)|.
// r is limited to 0..50.
void MP_FillGradientWeights(int radius);

// Table entries: MP_temp_table[i] = (i / 65535)^exponent.
void MP_TaskPre1_calcPixelGradient(TaskFuncParams t);
// Rows: the luminance plane ((wR*R + wG*G + wB*B) >> 14) / 65535 with 14-bit weights.
void MP_TaskPre2_calcPixelGradient(TaskFuncParams t);
// Rows: the field, rising (plain) or falling (inverted) with the gradient.
// Half-widths from params->lx are limited to 0..50.
void MP_Task_calcPixelCalcGradient(TaskFuncParams t);
void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams t);
// Rows: the processed image mixed into the source by the field, then the layer
// blend mode and opacity, then the selective mask (when geometry_needed).
void MP_Taskblend_calcPixelGradient(TaskFuncParams t);
// Rows: integer blend of the processed image into the source by the field.
void MP_Taskblend_calcPixelGradientReduced(TaskFuncParams t);

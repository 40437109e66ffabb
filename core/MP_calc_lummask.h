#pragma once
// Luminance-mask pre-passes of the masked detail effects: a luminance picture,
// a 3 x 3 detail measure, its minimum and maximum, normalisation and inversion.
// A driver fills an MP_LumMaskTaskVars block and runs the passes on row ranges,
// each ended by a wait.

#include "core/MP_calc_types.h"

#define MP_LUMMASK_MAX_TASKS 32

struct MP_LumMaskTaskVars
{
    int width;
    int height;
    const uint16_t* lumSource; // RGB48
    const uint16_t* colourMap; // RGB48 shares in 15-bit fixed point, or null
    uint16_t* lumPicture;      // W x H
    uint16_t* mask;            // W x H
    uint16_t* lumRing;         // three luminance rows per task (MP_RunLumDetailStretchPass)
    uint16_t* dst;             // RGB48 result of the driver
    float q;                   // detail response 0..1
    float e;                   // luminance term: > 0 highlights, < 0 shadows
    float h;                   // < 0: store the measure inverted
    int32_t taskMin[MP_LUMMASK_MAX_TASKS];
    int32_t taskMax[MP_LUMMASK_MAX_TASKS];
    int32_t min;
    int32_t max;
    int32_t displayStrength; // 1/16384 units
    int geometrySlot;
};

// Rows: luminance picture from the colour map (while the adaptive luminance
// mode is above 0 and a map is given) or from the luminance weights of params.
void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams t);
// Rows: detail measure of the luminance picture into the mask.
void MP_TaskPreDetf323x3_calcPixelMask(TaskFuncParams t);
// The same measure with the 3 x 3 mean as the sum divided by 9 (local contrast).
void MP_TaskPreDetf323x3_calcPixelLocalContrast(TaskFuncParams t);
// Rows: smallest and largest non-zero mask value into slot (low half of word 2).
void MP_TaskPreDetMinMax_calcPixelMask(TaskFuncParams t);
// Rows: stretches the mask between the combined minimum and maximum (0..65532).
void MP_TaskPreDetNorm_calcPixelMask(TaskFuncParams t);
// Rows: 65535 - value.
void MP_TaskPreDetInvert_calcPixelMask(TaskFuncParams t);
// Rows: paints the mask, weighted by the masking curve in MP_temp2_table at the
// luminance picture's value, over the destination with strength d / 16384,
// within the selective mask (when geometry_needed).
void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams t);

// The minimum-maximum pass: at most 32 tasks over the rows, then the combined
// minimum and maximum in vars->min and vars->max (65535 and 0 for a zero mask).
void MP_RunMaskMinMaxPass(MP_LumMaskTaskVars* vars, MP_Params* params);
// The minimum-maximum pass, then the stretch of the mask between the results,
// stored as 65535 - value when `invert`.
void MP_RunMaskStretchPass(MP_LumMaskTaskVars* vars, MP_Params* params, bool invert = false);
// The detail measure (MP_TaskPreDetf323x3_calcPixelMask, or with
// `divideByNine` MP_TaskPreDetf323x3_calcPixelLocalContrast) with the
// minimum-maximum pass on each row as it is measured, then the stretch: the
// bytes of those three passes run one after the other.
void MP_RunDetailStretchPass(MP_LumMaskTaskVars* vars, MP_Params* params, bool divideByNine = false);
// MP_TaskPreLumPic_calcPixelMask and MP_RunDetailStretchPass in one: each task
// works the luminance rows its detail rows need into three rows of its own, so
// no luminance picture is written (vars->lumPicture is not used). The bytes of
// the two run one after the other; false (and the mask untouched) when the
// rows cannot be had.
bool MP_RunLumDetailStretchPass(MP_LumMaskTaskVars* vars, MP_Params* params);

// The mask sliders of the masked detail effects, slots 2 to 6: "Details",
// "Maske glätten", "Luminanz addieren", "Maske invertieren", "Maske anzeigen".
struct MP_DetailMaskSettings
{
    float details;    // detail response 0..1
    float blurRadius; // smoothing radius in pixels: slider x 50 x preview scaling
    float lumAdd;     // luminance term sign(v - 0.5) x (2 (v - 0.5))^2, -1..1
    bool invert;      // from 0.6 on
    int show;         // display strength in 1/16384 units; shown above 2

    static MP_DetailMaskSettings decode(const MP_Params& params);
};

// Passes of the mask smoothing for a radius b: 0 below 1, 1 at 1, 2 above.
int MP_DetailMaskSmoothPasses(float b);
// Smooths the mask (W x H, 16 bits) in place with radius b: wrapped around all
// borders in panorama mode, clipped otherwise. A blur that cannot get its work
// buffer leaves the mask as it is.
void MP_SmoothDetailMask(uint16_t* mask, int width, int height, float b);

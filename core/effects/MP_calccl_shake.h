#pragma once
// Shake reduction ("Verwacklungen reduzieren"): the blur of a shaken camera is
// estimated from the picture itself as a point-spread function (PSF), one
// minus the root-mean-square difference between the luminance (or edge) plane
// and its copy shifted by every offset within a radius, measured on a sparse
// grid. The PSF is sharpened into an 8-bit kernel, and every pixel is pushed
// away from the kernel-weighted mean of its luminance neighbourhood. This
// repeats at a series of decreasing radii, each level working on the previous
// level's result.
//
// Slots: p[0][0] "Verwacklung" s0 (starting radius 1 + 49 s0 x preview
// scaling), p[1][0] "Typ" d (0 luminance, 1 edges, mixed between), p[2][0]
// "Stärke" (15 s2 spread over the levels), p[3][0] "Feinheit" (radius ratio
// 0.2 + 0.6 s3), p[4][0] "Qualität" (kept share 0.05 + 0.2 s4^2 of the PSF),
// p[5][0] "Artefakte" (artefact damping), p[6][0] "Rauschreduktion" (noise
// gate weight), p[7] the layer group, p[8] the selective mask.
//
// The driver reads src only: the levels run in the scratch buffer, and the
// result goes to dst (through the layer pass where blend mode, opacity or mask
// ask for it), so src may be dst. Returns 0, or -1 (dst untouched) when a
// buffer cannot be had.

#include "core/MP_calc_types.h"

#include <cstdint>

int MP_calcPixelKernelSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params);

// Noise gate table: MP_temp_table[i] = 1 - n + n sqrt(i / 65535).
void MP_TaskPre4_calcPixelKernelSharpen(TaskFuncParams t);
// Luminance plane rows of a level's input.
void MP_TaskPre2_calcPixelKernelSharpen(TaskFuncParams t);
// Edge plane rows: the mean absolute luminance difference to the 8 neighbours.
void MP_TaskPre3_calcPixelKernelSharpen(TaskFuncParams t);
// PSF rows dy = first - R .. end - 1 - R of the range word.
void MP_Task_calcPixelCreatePSF(TaskFuncParams t);
// One deconvolution level over the rows of the range word, without mask
// (reduced) or with the selective mask of slot 8 (full). All tasks of a pass
// get the same range and take its rows in groups from a shared counter.
void MP_Task_calcPixelKernelSharpen_reduced(TaskFuncParams t);
void MP_Task_calcPixelKernelSharpen(TaskFuncParams t);
// Blend mode, opacity and mask of the last level's result over the source.
void MP_TaskLayer_calcPixelKernelSharpen(TaskFuncParams t);

// --- The pieces of a run, for the driver, its tests and the benchmarks -----------------------

constexpr int MP_SHAKE_MAX_RADIUS = 50;
constexpr int MP_SHAKE_SIDE = 2 * MP_SHAKE_MAX_RADIUS + 1; // 101
constexpr int MP_SHAKE_MAX_LEVELS = 32;

// The decoded slots of one run.
struct MP_ShakeParams
{
    float s0;          // "Verwacklung", 0..1
    float type;        // d: 0 luminance plane, 1 edge plane, mixed between
    float exponent;    // 3 - 1.5 d
    float strength;    // 15 s2, the whole effect
    float ratio;       // 0.2 + 0.6 s3
    float keptShare;   // 0.05 + 0.2 s4^2
    float artefact;    // A
    float noise;       // D
    static MP_ShakeParams decode(const MP_Params& params);
};

// The levels of a run: radii from the largest down and the strength of each.
struct MP_ShakeLevels
{
    int count = 0;
    int radius[MP_SHAKE_MAX_LEVELS] = {};
    float strength = 0.0f; // per level
};
MP_ShakeLevels MP_ShakePlanLevels(const MP_ShakeParams& s, float previewScaling, int width, int height);

// The PSF sampling step: max(1, min(width, height) / 53).
int MP_ShakeSampleStep(int width, int height);

// The kernel of one level: the PSF over -R..R (entry (dx, dy) at
// (dy + 50) x 101 + dx + 50), its 8-bit weights and, per kernel row, the first
// and last column whose weight is above 0 (an empty row has first R, last -R).
struct MP_ShakeKernel
{
    int R = 0;
    int samples = 0; // M: grid points of the estimate (0: the level is skipped)
    float psf[MP_SHAKE_SIDE * MP_SHAKE_SIDE] = {};
    float shaped[MP_SHAKE_SIDE * MP_SHAKE_SIDE] = {}; // the PSF rescaled and raised to the exponent
    int weight[MP_SHAKE_SIDE * MP_SHAKE_SIDE] = {};
    int first[MP_SHAKE_SIDE] = {};
    int last[MP_SHAKE_SIDE] = {};
    float& at(int dx, int dy) { return psf[(dy + MP_SHAKE_MAX_RADIUS) * MP_SHAKE_SIDE + dx + MP_SHAKE_MAX_RADIUS]; }
    int w(int dx, int dy) const { return weight[(dy + MP_SHAKE_MAX_RADIUS) * MP_SHAKE_SIDE + dx + MP_SHAKE_MAX_RADIUS]; }
};

// The planes of a level's input (RGB48): luminance (from the colour map while
// the adaptive luminance mode is on and a map is given) and edges (edge null:
// the luminance plane alone). A run builds the first level's luminance plane
// so; each level builds the next one's from its output rows and measures its
// pixels' edges itself, so an edge plane is built only for an estimate that
// reads it ("Typ" above 0).
void MP_ShakePlanes(const uint16_t* in, const uint16_t* colourMap, uint16_t* lum, uint16_t* edge, int width,
                    int height, MP_Params* params);
// The PSF of radius R (0..50) measured on the planes, then sharpened into the
// kernel. A PSF that leaves no weight (a flat picture) keeps the centre weight 1.
void MP_ShakeEstimate(const uint16_t* lum, const uint16_t* edge, int width, int height, int R,
                      const MP_ShakeParams& s, MP_Params* params, MP_ShakeKernel& kernel);

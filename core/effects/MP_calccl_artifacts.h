#pragma once
// The artefact reduction ("Artefakte reduzieren"): each pixel of a flat region
// becomes a weighted mean over a pyramid of square rings of growing size
// (blocks of compressed pictures vanish), and a serial second pass quantises
// the result to the levels "Dither" sets, diffusing each pixel's error to its
// right and lower neighbours in proportion to their flatness.
//
// Slots: p[0][0] "Korrektur" a (the rings weigh (1 - k / (2n + 1))^(1 + 8 (1 - a))),
// p[1][0] "Streuung" (n = (int)(1 + 8 x value) rings beyond the centre),
// p[2][0] "Dither" (levels (1 - value^0.001) x 65521 + 14), p[3] layer, p[4]
// mask. The rings are counted in pixels of the buffer given (no preview
// scaling). The driver reads src and writes dst (src may be dst) and returns
// 0, or -1 (dst untouched) when a buffer cannot be had; after a cancel dst
// keeps its rows.

#include "core/MP_calc_types.h"

int MP_calcPixelRemoveArtifacts(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params);
// Ring smoothing and flatness map of rows.
void MP_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams t);
// The brightness plane of rows that the ring pass's AVX2 lanes read.
void MP_TaskPre1_calcPixelRemoveArtifacts(TaskFuncParams t);

// The values of a run decoded from the slots.
struct MP_ArtifactSettings
{
    float keep;   // 1 - "Korrektur"
    int rings;    // n, 1..9
    float levels; // H, 14..65535
    static MP_ArtifactSettings decode(const MP_Params& params);
};

// Half-size D_k = 2^k - 1 and sampling step F_k of ring k (1 while D_k < 4,
// then doubling with the ring up to 256).
int MP_ArtifactRingHalfSize(int k);
int MP_ArtifactRingStep(int k);

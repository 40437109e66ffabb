#pragma once
// Median-threshold bitmaps: an RGB48 image reduced to a few luminance bands of its
// own distribution (one byte per pixel), their smoothing and their congruence.

#include "core/MP_calc_types.h"

#include <cstdint>

// 4-level bitmap, the form every alignment uses. The three level values (fractions of
// the luminance range where the 17 %, 50 % and 83 % thresholds fall) are written
// through the pointers that are not null.
void MP_convertToMTB(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* low,
                     float* median, float* high);
void MP_convertToMTB2(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* low,
                      float* median, float* high);
void MP_convertToMTB4(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* low,
                      float* median, float* high);
// 4-level bitmap whose levels hold the same shares of the picture as the levels of
// `other` (an unsmoothed 4-level bitmap of the same size) hold of its picture. Two
// exposures of one scene of which one is partly clipped give bitmaps whose levels
// mean the same parts of the scene, where the percentile bands would not.
void MP_convertToMTBMatched(const uint16_t* rgb48, unsigned char* bitmap, int width, int height,
                            const unsigned char* other);
void MP_convertToMTB6(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* low,
                      float* median, float* high);
void MP_convertToMTB12(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* low,
                       float* median, float* high);

// Box mean over 2n x 2n (columns x-n+1..x+n, rows likewise, edges clamped), in place;
// `scratch` holds width*height bytes.
void MP_smoothMTB(int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch);
void MP_smoothMTB4x4(int width, int height, unsigned char* bitmap, unsigned char* scratch);
void MP_smoothMTBNxN(int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch);
void MP_smoothmedianMTB3x3(int width, int height, unsigned char* bitmap, unsigned char* scratch);

// Share of equal levels at every 4th position of every 4th row (not clamped).
float MP_calcMTBcongruence(const unsigned char* a, const unsigned char* b, int width, int height);
float MP_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height);
float MP_MT_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height);
void MP_task_calcMTBcongruenceFull(TaskFuncParams t);

float MP_UI_CalcImageCongruenceConstantSrc(const unsigned char* reference, unsigned char* scratch,
                                           unsigned char* bitmap, const uint16_t* rgb48, int width, int height);
float MP_UI_CalcImageCongruence(const uint16_t* a, const uint16_t* b, int width, int height);
int MP_UI_CalcImageCongruencePossible(const uint16_t* rgb48, int width, int height);
float MP_calcRGBcongruenceFull(const uint16_t* a, const uint16_t* b, int width, int height);

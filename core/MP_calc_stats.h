#pragma once
// Buffer statistics and the histogram picture. Single-threaded but the full means
// and the luminance range; they read the core's luminance weights at the moment of
// the call.

#include <cstdint>

// Mean luminance 0..1 of every fourth pixel of every fourth row; 0 for a null buffer.
float MP_UI_GetAverageLuminance(const uint16_t* buffer, float width, float height);
// Mean luminance 0..1 of all pixels; 0 for a null buffer. The rows are summed on
// all cores (safe on job threads and inside pool tasks) and added up in row order,
// so the result does not depend on the number of threads.
float MP_UI_GetAverageLuminanceFull(const uint16_t* buffer, float width, float height);
// Mean red, green and blue 0..1 of all pixels (0 for a null buffer or an empty
// picture); null outputs are skipped. On all cores like the mean luminance.
void MP_UI_GetAverageRGBFull(const uint16_t* buffer, float* red, float* green, float* blue, float width,
                             float height);
// Least and greatest luminance 0..1 of all pixels, on all cores (safe on job threads
// and inside pool tasks); 2^31 / (65535 x 16384) and 0 for a null buffer.
void MP_UI_GetMinMaxLuminance(const uint16_t* buffer, float* minimum, float* maximum, float width, float height);
// White values for the white balance: the colour of light of `temperature` kelvin, or
// for a negative temperature the squared mean colour of the picture.
void MP_UI_GetWhiteValue(const uint16_t* buffer, float* red, float* green, float* blue, float temperature,
                         float width, float height);
// Mean red, green and blue 0..1 of every fourth pixel of every fourth row (1 for an
// empty picture); null outputs are skipped.
void MP_GetWhiteValueFromPicture(const uint16_t* buffer, float* red, float* green, float* blue, float width,
                                 float height);
// Mean 8-bit colour of the border bands of an ARGB8888 picture (0 without samples).
void MP_UI_GetBorderColorFromBuffer(int width, int height, const uint32_t* buffer, unsigned char* red,
                                    unsigned char* green, unsigned char* blue);
// Draws the histogram of an RGB48 image into the W x H area of an ARGB8888 output.
// 0 on success, -1 when a work array cannot be allocated, -2 when the output or the
// image is null or the area is empty.
int MP_UI_calcHistogram(const uint16_t* image, uint32_t* output, int stride, int imageWidth, int imageHeight,
                        int histogramWidth, int histogramHeight, int luminance, int red, int green, int blue,
                        int cumulative, int fullGrid);

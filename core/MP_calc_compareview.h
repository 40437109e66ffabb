#pragma once
// The compare dock's views: two pictures side by side along a free divider, with
// the luminance levels between the handles of the luminance bar cross-hatched,
// and the luminance bar itself. Display buffers are 0xAARRGGBB words, alpha 255.

#include "core/MP_calc_types.h"

#include <cstdint>

// Where the picture lies in the view: the fitted rectangle relative to the view
// (0..1); each output may be null. Returns 1.
int MP_UI_previewCompareViewCalcValues(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight,
                                       float* left, float* top, float* right, float* bottom);

// Both pictures (RGB48, the same size) fitted into the view (rows viewWidth pixels
// apart); left of the divider (start and end relative to the fitted rectangle) the
// first side, right of it the second; `swap` exchanges the pictures, each keeping
// its gamma flag. `markMode` 0..3 cross-hatches luminance levels around or between
// the handles lo and hi (0..1); without `colour` the view is grey. On the task
// pool. 1, or 0 when a buffer is null, a size is not positive or the row tables
// cannot be had (then nothing is painted).
int MP_UI_previewCompareViewLumMode(int viewWidth, int viewHeight, uint32_t* dst, int pictureWidth,
                                    int pictureHeight, const uint16_t* first, float startX, float startY,
                                    float endX, float endY, float lo, float hi, const uint16_t* second,
                                    int gammaFirst, int gammaSecond, int swap, int markMode, int colour);

// The luminance bar (width x height, rows width pixels apart): a grey ramp with ten
// ticks, the marked levels hatched diagonally from `phase` on. Calling thread
// only. 1, or 0 when dst is null or a size is not positive.
int MP_UI_previewCompareViewBarLumMode(int width, int height, uint32_t* dst, int markMode, int phase, float lo,
                                       float hi);


// The view's row tasks, started only by MP_UI_previewCompareViewLumMode.
void MP_task_previewCompareView(TaskFuncParams t);

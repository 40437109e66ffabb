#pragma once
// The crop window's view of the picture with the crop frame, and the caption shadow
// of a cropped picture: a soft dark halo around the caption's pixels, drawn into the
// picture before it is written.

#include "core/MP_calc_types.h"

#include <cstdint>

// The picture (RGB48) fitted into the view (rows viewWidth pixels apart): inside
// the crop frame (left, top, right, bottom relative to the picture) in colour,
// outside and on the frame's edges a darkened grey. When left, top and right are
// all given the call only measures and paints nothing. Each given output gets the
// fitted rectangle relative to the view. On the task pool. 1, or 0 (and -1 in
// every given output) when a buffer is null or a size is not positive.
int MP_UI_previewCropView(int viewWidth, int viewHeight, uint32_t* dst, int pictureWidth, int pictureHeight,
                          const uint16_t* picture, float cropLeft, float cropTop, float cropRight, float cropBottom,
                          float* left, float* top, float* right, float* bottom);

// `image` is RGB48 of width imageWidth; `textMask` is RGB48 of textWidth x textHeight
// and lies with its top-left pixel at (areaLeft, areaTop) of the image; a text pixel is
// one whose first channel is not 0, and pixels outside the text picture are no text.
// Every non-text pixel of the area within 5 pixels of the text rectangle
// [textLeft, textRight] x [textTop, textBottom] is darkened by the share of text
// pixels in its neighbourhood of up to 11 x 11 inside the text picture; a pixel
// whose neighbourhood misses the text picture stays. Runs on the task pool. Nothing
// for null buffers or an empty area.
void MP_UI_calcCropViewShadowedText(uint16_t* image, const uint16_t* textMask, int imageWidth, int textWidth,
                                    int textHeight, int textLeft, int textRight, int textTop, int textBottom,
                                    int areaLeft, int areaRight, int areaTop, int areaBottom);

// The row tasks, started only by their drivers above.
void MP_task_previewCropView(TaskFuncParams t);
void MP_task_calcCropViewShadowedText(TaskFuncParams t);

#pragma once
// Framed small views of the tool windows: the geometry painter's picture with its
// shaped regions, the texture thumbnails, and the pixel grid of the preview's loupe.
// Display buffers are 0xAARRGGBB words, alpha 255.

#include "core/MP_calc_types.h"

#include <cstdint>

// Where the picture lies in the geometry painter's view, relative to the view
// (0..1, single-precision fit); each output may be null. Returns 1.
int MP_UI_previewGeometryViewCalcValues(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight,
                                        float* left, float* top, float* right, float* bottom);

// The picture (RGB48) fitted into the view (rows viewWidth pixels apart). Without
// geometry values at full brightness; with them at half brightness under the grey
// mask of the regions in `values` (records of slot 0, at most 11 x 256 values are
// taken) as far as `intensity` (0..1) says. On the task pool. 1, or 0 while the
// core calculates or when a buffer is null or a size is not positive.
int MP_UI_previewGeometryViewGeometries(int viewWidth, int viewHeight, uint32_t* dst, int pictureWidth,
                                        int pictureHeight, const uint16_t* picture, float intensity,
                                        const float* values, int valueCount);

// The texture of slot `textureId` fitted into the view (rows viewWidth pixels apart),
// shown by its type: 0 grey, 1 colour with the key colour as a checkerboard, 2
// contrast-reduced colour, 3 grey of red and green. On the task pool. 1, or 0 when
// dst is null, the view is empty or the slot holds no pixels.
int MP_UI_previewTextureView(int viewWidth, int viewHeight, uint32_t* dst, int textureId);

// gridWidth x gridHeight pixels (0xAARRGGBB) as cells of outputWidth / gridWidth x
// outputHeight / gridHeight pixels into dst (rows outputWidth pixels apart): grey cell
// borders, a white border around the centre cell and a white outer frame.
// Calling thread only.
void MP_UI_previewPixelGrid(int outputWidth, int outputHeight, int gridWidth, int gridHeight,
                            const uint32_t* grid, uint32_t* dst);

// The views' row tasks, started only by their drivers above.
void MP_task_previewGeometryView(TaskFuncParams t);
void MP_task_previewTextureView(TaskFuncParams t);

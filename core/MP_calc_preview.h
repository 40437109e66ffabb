#pragma once
// Display renderers of exposures, weight maps and the sequence player: RGB48
// pictures and weight maps into ARGB8888 display buffers (alpha 255) at any
// output size. The colour converter is the display conversion of the whole
// application.

#include "core/MP_calc_types.h"

// The HDR display gamma into MP_itemp_table: entry k = trunc((k / 65535)^gamma * 65535).
void MP_Pre_calcDisplayGammaTable();

// The limit-pixel colour of one RGB48 pixel (highlights yellow to red, shadows blue,
// the rest grey), as 0xFFRRGGBB.
uint32_t MP_LimitPixelColor(const uint16_t* rgb);

// RGB48 window (x0, y0)-(x1, y1) of the source onto width x height pixels of dst
// (rows `pitch` pixels apart); the source height is not used. With the core's
// limit-pixel mode on, the limit colours; otherwise each channel's high byte,
// through the display gamma table when `gamma` is set. Calling thread only.
void MP_UI_previewColor(const uint16_t* src, uint32_t* dst, int gamma, float width, float height, float pitch,
                        float srcWidth, float srcHeight, float x0, float y0, float x1, float y1);
// The same sampling, plain high bytes (no gamma, no limit pixels).
void MP_UI_previewColorSimple(const uint16_t* src, uint32_t* dst, float width, float height, float pitch,
                              float srcWidth, float srcHeight, float x0, float y0, float x1, float y1);
// One exposure's effective weight (automatic + 2 x manual offset) as grey.
void MP_UI_previewWeightmap(const uint16_t* autoMap, const int16_t* manualMap, uint32_t* dst, float width,
                            float height, float pitch, float mapWidth, float mapHeight, float x0, float y0, float x1,
                            float y1);
// The image tinted by the weights of up to three exposures (red, green, blue) at the
// given share 0..1; on the task pool unless limit-pixel mode is on.
void MP_UI_previewWeightmapFusion(int width, int height, int pitch, int srcWidth, int srcHeight, float x0, float y0,
                                  float x1, float y1, const uint16_t* image, float weight, const uint16_t* autoR,
                                  const uint16_t* autoG, const uint16_t* autoB, const int16_t* manualR,
                                  const int16_t* manualG, const int16_t* manualB, uint32_t* dst, int gamma);
// The sequence player's frame view: frames A and B blended (hard cut at 0.5 without
// crossfade), scaled by their blended weight as far as `overlay` says. 0, or -2 when
// a buffer is missing.
int MP_UI_previewSequenceBlend(int frameWidth, int frameHeight, const uint16_t* frameA, const uint16_t* autoA,
                               const int16_t* manualA, const uint16_t* frameB, float blend, float overlay,
                               const uint16_t* autoB, const int16_t* manualB, int viewWidth, int viewHeight,
                               uint32_t* dst, int crossfade);
// The film strip of `frames` thumbnails. 0, or -1 when the work buffers cannot be had.
int MP_UI_previewSequenceTimeline(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frames,
                                  uint16_t** frameBuffers, uint32_t* dst, int interpolate);

void MP_task_previewWeightmapFusion(TaskFuncParams t);
void MP_task_UI_previewSequenceBlend(TaskFuncParams t);

#pragma once
// The panorama viewer's projection: the perspective view into an equirectangular
// picture (its width spans 360 degrees of longitude, its height 180 degrees of
// latitude) seen from the centre of the sphere, for a yaw, a pitch (radians) and
// a zoom. The view is rendered in square blocks on the task pool: inside a block
// the source positions are interpolated from the block's corners; blocks on the
// picture's left-right seam and near a pole are computed per pixel.
//
// The destination holds 0xFFRRGGBB words (each channel's high byte) in rows
// `pitch` pixels apart; the viewer shows it as Format_RGB32.

#include "core/MP_calc_types.h"

#include <cstdint>

// Renders the view (viewWidth x viewHeight, multiples of 32 in the viewer; any
// positive size is rendered whole) of the RGB48 picture `source` (srcWidth x
// srcHeight, rows srcWidth pixels apart). Nothing is written when a buffer is
// null, a size is not positive or the zoom is not above 0.
void MP_MT_CalcPanoramaView(int viewWidth, int viewHeight, int pitch, int srcWidth, int srcHeight,
                            const uint16_t* source, float yaw, float pitchAngle, float zoom, uint32_t* destination);

// The same view with every pixel on the exact path: the reference the block
// rendering is measured and checked against.
void MP_MT_CalcPanoramaViewExact(int viewWidth, int viewHeight, int pitch, int srcWidth, int srcHeight,
                                 const uint16_t* source, float yaw, float pitchAngle, float zoom,
                                 uint32_t* destination);

// The view's band tasks, started only by the two drivers above.
void MP_task_CalcPanoramaView(TaskFuncParams t);

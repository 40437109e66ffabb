#pragma once
// Box blurs of single-channel 16-bit planes that run on the pool outside the
// core lock: the signed members (clamped or wrapped in both directions) and the
// unsigned wrap-around member.

#include "core/MP_calc_blur_radii.h"

namespace MP_blur {

// The passes of the signed 16-bit single members from src to dst (which may be
// one buffer), clamped or wrapped. Safe on job threads and inside pool tasks,
// several calls at once. 0 done, -1 the working memory could not be had.
int blurSignedPlane(Radii radii, int W, int H, void* src, void* dst, bool wrap);

// The passes of the unsigned 16-bit single member wrapped in both directions,
// the same way. 0 done, -1 the working memory could not be had.
int blurUnsignedPlaneWrapped(Radii radii, int W, int H, void* src, void* dst);

} // namespace MP_blur

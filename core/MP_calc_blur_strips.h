#pragma once
// The strip sweeps of the box blurs' 16-bit kinds: every pass (or a chain of
// up to four passes) in a single sweep over the picture, cut into column
// strips as MP_calc_blur_plan.h plans them, on the core's task pool.

#include "core/MP_calc_blur_radii.h"

namespace MP_blur {

enum class SweepResult
{
    Done,
    DoesNotFit, // nothing written: the rings would not stay in the caches
    NoMemory,   // nothing written: the working memory could not be had
};

// Runs the passes from src to dst (which may be one buffer) in strip sweeps,
// alternating between `tmp` (width x height pixels) and dst so that the last
// pass lands in dst. A first pass that has to write the buffer it reads copies
// the columns its strips share aside first, or, where those would be many,
// goes through `tmp` and is copied back. The caller holds the core lock.
template <class K>
SweepResult runPassesInStrips(const Radii& radii, int W, int H, const void* src, void* dst, void* tmp);

// Frees the working memory the sweeps keep between calls.
void releaseStripWork();

} // namespace MP_blur

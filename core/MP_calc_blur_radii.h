#pragma once
// How the box blurs split a kernel size K (the radius all passes together
// reach) into the radii of their passes. Each rule gives the radii in pass
// order, each at most width - 1 (a pass radius of at least the width runs as
// width - 1), and no more than 65536 of them; an empty list blurs nothing.

#include "core/MP_calc_types.h"

#include <vector>

namespace MP_blur {

using Radii = std::vector<int>;

// P passes of radius K / P, rounded down; nothing when that is 0.
// (K = 10, P = 3: 3, 3, 3.) The members with a kernel size and a pass count.
Radii equalRadii(int K, int P, int W);

// Passes of ceil(K / P) until K is used up, the last one taking what is left:
// the radii add up to K. (K = 10, P = 3: 4, 4, 2.)
Radii roundedUpShareRadii(int K, int P, int W);

// Passes of (K + 1) / P until K is used up, at most P of them: one more than
// K shared out, so that two passes of an odd K reach it. (K = 10, P = 3: 3, 3, 3;
// K = 5, P = 2: 3, 2.)
Radii plusOneShareRadii(int K, int P, int W);

// The kernel size and pass count of a parameter block (p[0][0] and p[1][0]),
// in single precision: (int)P passes of radius (int)(K / P); nothing for
// fewer than one pass or a radius below 1, and no undefined conversion for
// any float the block may hold.
Radii paramBlockRadii(const MP_Params* params, int W);

// The element kind's own radius limit (the 16-bit sums are 32-bit integers).
template <class K>
Radii limitToKind(Radii radii)
{
    for (int& r : radii)
        r = r < K::MaxR ? r : K::MaxR;
    return radii;
}

// A parameter-block value as an int, limited so that the conversion is defined
// (not-a-number gives 0).
int paramBlockInt(float v);

} // namespace MP_blur

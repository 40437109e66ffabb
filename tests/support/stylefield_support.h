#pragma once
// The colour field of the interface-style window worked out plainly, for the core's
// and the window's tests: the colour at column j of w and row i of h in double
// precision (the stops interpolated, faded towards 0.4 downwards, 1.9 times when
// bright), and the largest 8-bit channel difference of two colours.

#include <algorithm>
#include <cstdlib>

inline int StyleFieldReference(int j, int w, int i, int h, bool bright)
{
    const double stops[3][7] = {{100, 100, 54, 54, 54, 100, 100}, {54, 100, 100, 100, 54, 54, 54},
                                {54, 54, 54, 100, 100, 100, 54}};
    const double u = double(j) / w * 6.0;
    const int s = int(u);
    const double f = u - s;
    const double t = double(i) / h;
    int colour = 0;
    for (int c = 0; c < 3; ++c) {
        double v = (stops[c][s] * (1.0 - f) + stops[c][s + 1] * f) / 256.0 * (1.0 - t) + 0.4 * t;
        if (bright)
            v *= 1.9;
        colour = (colour << 8) | int(255.0 * v);
    }
    return colour;
}

inline int StyleFieldChannelGap(int a, int b)
{
    int gap = 0;
    for (int shift = 0; shift < 24; shift += 8)
        gap = std::max(gap, std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)));
    return gap;
}

// Line samplers of the alignment zoom: one row resampled with the zoom table's curve.

#include "core/MP_calc_sampler.h"

using namespace MP_sampler;

void MP_line2D16intAlignToUShort(int W, int H, const uint16_t* tex, uint16_t* out, float x0, float dx, float y)
{
    // The row coordinate is the same for every pixel of the line, so its indices and zoom-table
    // weight are computed once, outside the loop.
    const Axis ay = zoomAxis(y, H);
    float x = x0;
    // x is advanced by adding dx each step, not computed as x0 + i*dx, so float rounding error
    // grows along the row.
    for (int i = 0; i < W; ++i, x += dx) {
        const Axis ax = zoomAxis(x, W);
        out[i * 3 + 0] = uint16_t(mix<14>(tex, W, ax, ay, 0));
        out[i * 3 + 1] = uint16_t(mix<14>(tex, W, ax, ay, 1));
        out[i * 3 + 2] = uint16_t(mix<14>(tex, W, ax, ay, 2));
    }
}

void MP_lineclip2D16intAlignToUShort(int W, int H, const uint16_t* tex, uint16_t* out, float x0, float dx,
                                     float y)
{
    const Axis ay = zoomAxis(y, H);
    float x = x0;
    for (int i = 0; i < W; ++i, x += dx) {
        // int() truncates toward zero, so -1 < x < 0 gives ix = 0 and is still sampled; x = W -
        // 0.5 gives W - 1 and is sampled too.
        const int ix = int(x);
        if (ix < 0 || ix > W - 1)
            continue;
        const Axis ax = zoomAxis(x, W);
        out[i * 3 + 0] = uint16_t(mix<14>(tex, W, ax, ay, 0));
        out[i * 3 + 1] = uint16_t(mix<14>(tex, W, ax, ay, 1));
        out[i * 3 + 2] = uint16_t(mix<14>(tex, W, ax, ay, 2));
    }
}

#pragma once
// The fitted rectangle of the framed small views: a picture scaled into a view
// with its aspect ratio kept, centred, with letterbox bars of the background
// colour beside it.

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"

#include <cstdint>

// Columns x0 .. x1 - 1 and rows y0 .. y1 - 1 of the view show the picture.
struct MP_FitRect
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The integer rule: the picture's width at the view's height first; when that is
// too wide, the picture's height at the view's width. Single precision as the
// views have always computed it.
inline MP_FitRect MP_CalcFitRect(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight)
{
    MP_FitRect f;
    const int fw = int(float(pictureWidth) * float(viewHeight) / float(pictureHeight));
    if (fw > viewWidth) {
        const int fh = int(float(pictureHeight) * float(viewWidth) / float(pictureWidth));
        f.y0 = (viewHeight - fh) / 2;
        f.y1 = f.y0 + fh;
        f.x0 = 0;
        f.x1 = viewWidth;
    } else {
        f.x0 = (viewWidth - fw) / 2;
        f.x1 = f.x0 + fw;
        f.y0 = 0;
        f.y1 = viewHeight;
    }
    f.x0 = MP_imin(f.x0, viewWidth);
    f.x1 = MP_iclamp(f.x1, 0, viewWidth);
    f.y0 = MP_iclamp(f.y0, 0, viewHeight);
    f.y1 = MP_iclamp(f.y1, 0, viewHeight);
    return f;
}

// The core's background colour, opaque.
inline uint32_t MP_OpaqueBackground() { return 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu); }

// Fills everything of a view (rows `pitch` pixels apart) outside the fitted
// rectangle with the opaque background colour.
inline void MP_FillLetterbox(uint32_t* dst, int pitch, int viewWidth, int viewHeight, const MP_FitRect& f)
{
    const uint32_t bg = MP_OpaqueBackground();
    for (int r = 0; r < viewHeight; ++r) {
        uint32_t* row = dst + size_t(r) * size_t(pitch);
        if (r < f.y0 || r >= f.y1) {
            for (int c = 0; c < viewWidth; ++c)
                row[c] = bg;
            continue;
        }
        for (int c = 0; c < f.x0; ++c)
            row[c] = bg;
        for (int c = MP_imax(f.x1, 0); c < viewWidth; ++c)
            row[c] = bg;
    }
}

// Writes the fitted rectangle relative to the view into each given output (left and
// right over the width, top and bottom over the height).
inline void MP_WriteRelativeFit(const MP_FitRect& f, int viewWidth, int viewHeight, float* left, float* top,
                                float* right, float* bottom)
{
    const float w = float(MP_imax(viewWidth, 1)), h = float(MP_imax(viewHeight, 1));
    if (left)
        *left = float(f.x0) / w;
    if (top)
        *top = float(f.y0) / h;
    if (right)
        *right = float(f.x1) / w;
    if (bottom)
        *bottom = float(f.y1) / h;
}

inline uint32_t MP_OpaqueRGB(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }
inline uint32_t MP_OpaqueGrey(uint32_t v) { return 0xFF000000u | (v << 16) | (v << 8) | v; }

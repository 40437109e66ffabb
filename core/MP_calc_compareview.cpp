// The compare dock's views: the split view of two pictures and the luminance bar.

#include "core/MP_calc_compareview.h"
#include "core/MP_calc_fitview.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_preview.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The marking band around a handle: 1/22 of the range on each side.
const float s_markBand = 1.0f / 22.0f;

struct CompareTaskVariables
{
    uint32_t* dst;
    int viewWidth;
    MP_FitRect fit;
    int pictureWidth, pictureHeight;
    const uint16_t* side[2]; // A, B
    int gamma[2];
    int colour;
    const int* split;   // per view row: the first column of side B
    const int* columns; // per fitted column: the source column's value index
};

CompareTaskVariables s_compare;

// Marks the levels 0 .. levels - 1 of `table` by mode (scale = levels - 1 for the
// view, 255 for the bar); `inclusiveLow` says whether mode 2 takes its low bound.
void fillMarkTable(int32_t* table, int levels, float scale, int mode, float lo, float hi, bool inclusiveLow,
                   int mode3Last)
{
    memset(table, 0, size_t(levels) * sizeof(int32_t));
    if (mode == 1) {
        const int a0 = int((lo - s_markBand) * scale), a1 = int((lo + s_markBand) * scale);
        const int b0 = int((hi - s_markBand) * scale), b1 = int((hi + s_markBand) * scale);
        for (int k = 0; k < levels; ++k)
            table[k] = (a0 < k && k < a1) || (b0 < k && k < b1);
    } else if (mode == 2) {
        const int a = int(lo * scale), b = int(hi * scale);
        for (int k = 0; k < levels; ++k)
            table[k] = (inclusiveLow ? a <= k : a < k) && k <= b;
    } else if (mode == 3) {
        const int a = int(lo * scale), b = int(hi * scale);
        for (int k = 0; k <= mode3Last; ++k)
            table[k] = inclusiveLow ? (k <= a || k >= b) : (k < a || k >= b);
    }
}

// One side's pixel: gamma, 8 bits, the cross-hatch over marked levels, grey
// without colour.
inline uint32_t comparePixel(const uint16_t* p, bool gamma, bool colour, bool hatch, const int32_t* marks,
                             const int32_t* gammaTable)
{
    const int level = (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2;
    uint32_t r, g, b;
    if (gamma) {
        r = uint32_t(gammaTable[p[0]]) >> 8;
        g = uint32_t(gammaTable[p[1]]) >> 8;
        b = uint32_t(gammaTable[p[2]]) >> 8;
    } else {
        r = p[0] >> 8;
        g = p[1] >> 8;
        b = p[2] >> 8;
    }
    if (hatch && marks[level]) {
        r = 255 - r;
        g = 255 - g;
        b = 255 - b;
    }
    if (!colour)
        r = g = b = (r + g + b) / 3;
    return MP_OpaqueRGB(r, g, b);
}

} // namespace

void MP_task_previewCompareView(TaskFuncParams t)
{
    const CompareTaskVariables& v = *MP_TaskVariables<CompareTaskVariables>(t);
    const MP_FitRect& f = v.fit;
    const int fh = f.height();
    const int32_t* marks = MP_itemp2_table;
    const int32_t* gammaTable = MP_itemp_table;
    const bool colour = v.colour != 0;
    for (int r = f.y0 + MP_RangeFirst(t.w[1]); r < f.y0 + MP_RangeEnd(t.w[1]); ++r) {
        const int sy = MP_imin(v.pictureHeight - 1, int(float(r - f.y0) / float(fh) * float(v.pictureHeight)));
        const int s = MP_iclamp(v.split[r], f.x0, f.x1 - 1);
        uint32_t* out = v.dst + size_t(r) * size_t(v.viewWidth);
        for (int k = 0; k < 2; ++k) {
            const uint16_t* row = v.side[k] + size_t(sy) * size_t(v.pictureWidth) * 3;
            const bool gamma = v.gamma[k] != 0;
            const int c0 = k == 0 ? f.x0 : s, c1 = k == 0 ? s : f.x1;
            for (int c = c0; c < c1; ++c) {
                const bool hatch = (c & 3) == (r & 3) || ((r + c) & 3) == 2;
                out[c] = comparePixel(row + v.columns[c - f.x0], gamma, colour, hatch, marks, gammaTable);
            }
        }
    }
}

int MP_UI_previewCompareViewCalcValues(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight,
                                       float* left, float* top, float* right, float* bottom)
{
    MP_FitRect f;
    if (viewWidth > 0 && viewHeight > 0 && pictureWidth > 0 && pictureHeight > 0)
        f = MP_CalcFitRect(viewWidth, viewHeight, pictureWidth, pictureHeight);
    MP_WriteRelativeFit(f, viewWidth, viewHeight, left, top, right, bottom);
    return 1;
}

int MP_UI_previewCompareViewLumMode(int viewWidth, int viewHeight, uint32_t* dst, int pictureWidth,
                                    int pictureHeight, const uint16_t* first, float startX, float startY,
                                    float endX, float endY, float lo, float hi, const uint16_t* second,
                                    int gammaFirst, int gammaSecond, int swap, int markMode, int colour)
{
    if (!dst || !first || !second || viewWidth <= 0 || viewHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return 0;
    if (startY > endY) {
        std::swap(startX, endX);
        std::swap(startY, endY);
    }
    const MP_FitRect f = MP_CalcFitRect(viewWidth, viewHeight, pictureWidth, pictureHeight);
    // The row table (first column of side B per view row) and the source column of
    // every fitted column, one block.
    const size_t words = size_t(viewHeight) + size_t(MP_imax(f.width(), 0));
    MP_Owned tables;
    tables.p = malloc(words * sizeof(int));
    if (!tables.p)
        return 0;
    int* split = static_cast<int*>(tables.p);
    int* columns = split + viewHeight;

    MP_FillLetterbox(dst, viewWidth, viewWidth, viewHeight, f);
    if (f.empty())
        return 1;
    const int fw = f.width(), fh = f.height();

    // The divider: the straight line through both ends over the whole height, or,
    // nearly horizontal, the first side above its row and the second below.
    const int h1 = fh - 1, w1 = fw - 1;
    const int row0 = f.y0 + int(float(h1) * startY);
    if (std::fabs(endY - startY) > 0.01f) {
        const int col0 = f.x0 + int(float(w1) * startX);
        if (std::fabs(endX - startX) <= 0.01f) {
            for (int r = f.y0; r < f.y1; ++r)
                split[r] = col0;
        } else {
            const int row1 = f.y0 + int(float(h1) * endY);
            const int col1 = f.x0 + int(float(w1) * endX);
            const int d = row1 - 1 - row0;
            const float q = d > 0 ? 1.0f / float(d) : 1.0f;
            for (int r = f.y0; r < f.y1; ++r) {
                const float t = float(r - row0) * q;
                const float x = (1.0f - t) * float(col0) + t * float(col1);
                // Far outside the view the column only needs to stay outside it.
                split[r] = x < float(-viewWidth) ? -viewWidth : x > float(2 * viewWidth) ? 2 * viewWidth : int(x);
            }
        }
    } else {
        for (int r = f.y0; r < f.y1; ++r)
            split[r] = r < row0 ? f.x1 : f.x0;
    }
    const float step = (1.0f / float(fw)) * float(pictureWidth);
    for (int c = 0; c < fw; ++c)
        columns[c] = MP_imin(pictureWidth - 1, int(float(c) * step)) * 3;

    // The tables are the core's shared ones, and the task block is shared too: one
    // driving thread at a time (the batch thread renders beside the GUI thread).
    MP_MustFinish finish;
    MP_CoreLock lock;
    fillMarkTable(MP_itemp2_table, 65536, 65535.0f, markMode, lo, hi, true, 65535);
    if (gammaFirst || gammaSecond)
        MP_Pre_calcDisplayGammaTable();
    CompareTaskVariables& v = s_compare;
    v.dst = dst;
    v.viewWidth = viewWidth;
    v.fit = f;
    v.pictureWidth = pictureWidth;
    v.pictureHeight = pictureHeight;
    v.side[0] = swap ? second : first;
    v.side[1] = swap ? first : second;
    v.gamma[0] = swap ? gammaSecond : gammaFirst;
    v.gamma[1] = swap ? gammaFirst : gammaSecond;
    v.colour = colour;
    v.split = split;
    v.columns = columns;
    MP_RunRowPass(MP_task_previewCompareView, MP_TaskParams(nullptr, &v), fh);
    return 1;
}

int MP_UI_previewCompareViewBarLumMode(int width, int height, uint32_t* dst, int markMode, int phase, float lo,
                                       float hi)
{
    if (!dst || width <= 0 || height <= 0)
        return 0;
    // The bar's own 256 marks: it runs on the calling thread beside whatever drives
    // the core's shared tables.
    int32_t marks[256];
    fillMarkTable(marks, 256, 255.0f, markMode, lo, hi, false, 254);
    int ticks[10];
    for (int k = 1; k <= 10; ++k)
        ticks[k - 1] = int(float(k) * (float(width) / 11.0f));
    for (int i = 0; i < width; ++i) {
        const int a = int((int64_t(i) * 255) / width);
        const uint32_t base = markMode == 0 ? uint32_t((a & 0xFC) / 4 + 0x3F) : uint32_t(a);
        bool tick = false;
        for (int k = 0; k < 10 && 0 < i && i < width - 1; ++k)
            tick = tick || ticks[k] == i;
        const uint32_t cGrey = tick ? uint32_t((303 - a) >> 1) : base;
        const uint32_t c = MP_OpaqueGrey(cGrey);
        const uint32_t e = marks[a] ? MP_OpaqueGrey((cGrey * 176 + uint32_t(255 - a) * 80) >> 8) : MP_OpaqueGrey(base);
        const int m1 = i % 6, m2 = 5 - ((i + 1) % 6);
        for (int j = 0; j < height; ++j) {
            const int fPhase = ((phase + j) % 6 + 6) % 6;
            dst[size_t(j) * size_t(width) + size_t(i)] = (fPhase == m1 || fPhase == m2) ? e : c;
        }
    }
    return 1;
}

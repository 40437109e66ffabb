// Zoom and resampling of the computation core.

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"
#include "core/MP_calc_zoom.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int MP_izoomtable[65536];

// Fills every entry of MP_izoomtable from the curve chosen by type: 1 is linear, 2 and 3 bend the
// distance from the middle by a square root or a 0.333 power, 4 is a sine ease, and 5 and 6 feed
// the root-shaped curves through the sine. Any other type fills the table with zeros. Each entry i
// is read as a = i/65535 and is stored in 14-bit fixed point, from 0 to 16384.
void MP_UI_CalcZoomTable(int type)
{
    const float pi = 3.1415927f;
    for (int i = 0; i < 65536; ++i) {
        const float a = float(i) / 65535.0f;
        const float b = a - 0.5f;
        const float m = 2.0f * fabsf(b);
        const float s = MP_sign(b);
        float v;
        switch (type) {
        case 1: v = a; break;
        case 2: v = (s * sqrtf(m) + 1.0f) * 0.5f; break;
        case 3: v = (s * powf(m, 0.333f) + 1.0f) * 0.5f; break;
        case 4: v = (1.0f + sinf(b * pi)) * 0.5f; break;
        case 5: v = (1.0f + sinf(s * sqrtf(m) * 0.5f * pi)) * 0.5f; break;
        case 6: v = (1.0f + sinf(s * powf(m, 0.333f) * 0.5f * pi)) * 0.5f; break;
        default: v = 0.0f; break;
        }
        // Clamping keeps each entry within 0..16384. For example, type 4 at i=0 gives b=-0.5 and
        // sin(-pi/2)=-1, so v=0 and the entry is 0; at i=65535 it gives v=1 and the entry is
        // 16384.
        MP_izoomtable[i] = int(MP_clamp(v, 0.0f, 1.0f) * 16384.0f);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("MP_UI_CalcZoomTable: %d\r\n", type);
}

// --- The samplers, shared by the single- and multi-threaded members ---------------------

namespace {

// One call's window in integer and float form.
struct ZoomWindow
{
    int dstW, dstH, dstStride, srcStride, srcH;
    float x0, y0, x1, y1, sx, sy;
};

// Truncates the sizes to int but computes sx and sy from the float sizes, as source pixels per
// destination pixel. For example, x0=100, x1=500 and dstW=200 give sx=2.
ZoomWindow makeWindow(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0, float y0,
                      float x1, float y1)
{
    ZoomWindow z;
    z.dstW = int(dstW);
    z.dstH = int(dstH);
    z.dstStride = int(dstStride);
    z.srcStride = int(srcStride);
    z.srcH = int(srcH);
    z.x0 = x0;
    z.y0 = y0;
    z.x1 = x1;
    z.y1 = y1;
    z.sx = (x1 - x0) / dstW;
    z.sy = (y1 - y0) / dstH;
    return z;
}

bool windowIsEmpty(const void* src, const void* dst, float dstW, float dstH)
{
    // Sizes beyond the int range (or not numbers) count as empty: they cannot be truncated.
    const float limit = 2147483520.0f;
    // A NaN size fails both comparisons and so counts as empty. The int checks catch sizes between
    // 0 and 1, which truncate to 0.
    return !src || !dst || !(dstW > 0.0f && dstW < limit) || !(dstH > 0.0f && dstH < limit) || int(dstW) <= 0 ||
           int(dstH) <= 0;
}

bool windowIsDestinationSize(float dstW, float dstH, float x0, float y0, float x1, float y1)
{
    // Uses exact float equality, so this is true only when the window spans exactly dstW by dstH
    // source pixels (sx=sy=1), which allows a plain row copy.
    return x1 - x0 == dstW && y1 - y0 == dstH;
}

// Left and right source column of a destination column and the weight of the right one.
struct ZoomColumn
{
    int left, right, f;
};

ZoomColumn* buildColumnTable(const ZoomWindow& z)
{
    ZoomColumn* columns = static_cast<ZoomColumn*>(malloc(sizeof(ZoomColumn) * size_t(z.dstW)));
    if (!columns)
        return nullptr;
    const int last = MP_imax(0, z.srcStride - 1);
    for (int j = 0; j < z.dstW; ++j) {
        const float x = z.sx * float(j) + z.x0;
        const int xi = int(x);
        const int left = MP_iclamp(xi, 0, last);
        columns[j].left = left;
        columns[j].right = MP_iclamp(left + 1, 0, last);
        columns[j].f = int((x - float(xi)) * 16384.0f);
    }
    return columns;
}

// Bilinear rows first..end-1 of C channels per pixel.
template <int C>
void bilinearRows(const uint16_t* src, uint16_t* dst, const ZoomWindow& z, const ZoomColumn* columns, int first,
                  int end)
{
    // Rows are clamped to the source height in the same way the column table clamps columns.
    const int lastRow = MP_imax(0, z.srcH - 1);
    for (int i = first; i < end; ++i) {
        const float y = z.sy * float(i) + z.y0;
        const int yi = int(y);
        const int top = MP_iclamp(yi, 0, lastRow);
        const int bottom = MP_iclamp(top + 1, 0, lastRow);
        const int fy = int((y - float(yi)) * 16384.0f);
        const int gy = 16384 - fy;
        // Strides count pixels, so they are multiplied by C to get sample offsets.
        const uint16_t* rowT = src + size_t(top) * size_t(z.srcStride) * C;
        const uint16_t* rowB = src + size_t(bottom) * size_t(z.srcStride) * C;
        uint16_t* out = dst + size_t(i) * size_t(z.dstStride) * C;
        for (int j = 0; j < z.dstW; ++j) {
            const ZoomColumn c = columns[j];
            const int l = c.left * C;
            const int r = c.right * C;
            const int gx = 16384 - c.f;
            for (int ch = 0; ch < C; ++ch) {
                // Blends vertically in both columns first, then horizontally. Each pair of weights
                // sums to 16384, so a 16-bit sample times a weight stays below 2^30 and the sum
                // fits in an int. For example, top 1000, bottom 2000 and fy=4096 give
                // (2000*4096+1000*12288)>>14 = 1250.
                const int vL = (rowB[l + ch] * fy + rowT[l + ch] * gy) >> 14;
                const int vR = (rowB[r + ch] * fy + rowT[r + ch] * gy) >> 14;
                out[j * C + ch] = uint16_t((vL * gx + vR * c.f) >> 14);
            }
        }
    }
}

// Box average of RGB48 rows first..end-1 over the half-open box. 64-bit sums: a box
// of any size and intensity is summed without overflow.
void boxRowsRGB48(const uint16_t* src, uint16_t* dst, const ZoomWindow& z, int first, int end)
{
    // t and a are half the box size, truncated. With sx=4, t=2 and the box covers columns
    // cx-2..cx+1, which is four columns. When sx or sy is below 2, the half-size is 0, the box is
    // empty and the pixel is written as zero; the dispatchers send such windows to the bilinear
    // path instead.
    const int t = int(0.5f * z.sx);
    const int a = int(0.5f * z.sy);
    const int x0 = int(z.x0);
    const int y0 = int(z.y0);
    for (int i = first; i < end; ++i) {
        const int cy = y0 + int(float(i) * z.sy);
        const int r0 = MP_imax(0, cy - a);
        // Clamping to srcH and srcStride trims the box at the image edges, so the area shrinks and
        // the average covers only real pixels.
        const int r1 = MP_imin(z.srcH, cy + a);
        uint16_t* out = dst + size_t(i) * size_t(z.dstStride) * 3;
        for (int j = 0; j < z.dstW; ++j) {
            const int cx = x0 + int(float(j) * z.sx);
            const int c0 = MP_imax(0, cx - t);
            const int c1 = MP_imin(z.srcStride, cx + t);
            int64_t sr = 0, sg = 0, sb = 0;
            for (int y = r0; y < r1; ++y) {
                const uint16_t* p = src + (size_t(y) * size_t(z.srcStride) + size_t(c0)) * 3;
                for (int x = c0; x < c1; ++x, p += 3) {
                    sr += p[0];
                    sg += p[1];
                    sb += p[2];
                }
            }
            const int64_t area = int64_t(MP_imax(0, r1 - r0)) * int64_t(MP_imax(0, c1 - c0));
            if (area <= 0) {
                out[j * 3] = out[j * 3 + 1] = out[j * 3 + 2] = 0;
                continue;
            }
            // The average is truncated, not rounded.
            const float inv = 1.0f / float(area);
            out[j * 3] = uint16_t(int(float(sr) * inv));
            out[j * 3 + 1] = uint16_t(int(float(sg) * inv));
            out[j * 3 + 2] = uint16_t(int(float(sb) * inv));
        }
    }
}

// --- Task variables of this file ----------------------------------------------------------

struct ZoomTaskVariables
{
    // Set to the source stride by runZoomPass.
    int width; // source row stride in pixels
    ZoomWindow window;
    const uint16_t* src;
    uint16_t* dst;
    const ZoomColumn* columns;
};

// A file-scope block shared by all tasks of one pass and rewritten by runZoomPass before each
// pass. Tasks read it by reference, so it must not change until the pass has finished.
TaskFuncParams TaskParams;
ZoomTaskVariables TaskParamsV;

} // namespace

// Each task handles the destination rows given in word 1 of its parameters and takes the window,
// buffers and column table from the shared block.
void MP_task_zoomPreviewPictureInterpolate(TaskFuncParams t)
{
    const ZoomTaskVariables& v = *MP_TaskVariables<ZoomTaskVariables>(t);
    bilinearRows<3>(v.src, v.dst, v.window, v.columns, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

// The box task reads no column table.
void MP_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams t)
{
    const ZoomTaskVariables& v = *MP_TaskVariables<ZoomTaskVariables>(t);
    boxRowsRGB48(v.src, v.dst, v.window, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

// Treats the weight buffer as one 16-bit channel per pixel.
void MP_task_zoomWeightBufferInterpolate(TaskFuncParams t)
{
    const ZoomTaskVariables& v = *MP_TaskVariables<ZoomTaskVariables>(t);
    bilinearRows<1>(v.src, v.dst, v.window, v.columns, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

namespace {

// Every destination row range is handed to the pool, empty ones included.
void runZoomPass(MP_TaskFunc task, const uint16_t* src, uint16_t* dst, const ZoomWindow& z,
                 const ZoomColumn* columns)
{
    MP_MustFinish finish;
    TaskParamsV.width = z.srcStride;
    TaskParamsV.window = z;
    TaskParamsV.src = src;
    TaskParamsV.dst = dst;
    TaskParamsV.columns = columns;
    // Passes no MP_Params, only the variable block in its word.
    TaskParams = MP_TaskParams(nullptr, &TaskParamsV);
    MP_RunRowPass(task, TaskParams, z.dstH, true);
}

int runBilinearPass(MP_TaskFunc task, const uint16_t* src, uint16_t* dst, const ZoomWindow& z)
{
    // One column table for all tasks: built before the pass, so a failed allocation
    // leaves the destination untouched and is reported.
    ZoomColumn* columns = buildColumnTable(z);
    if (!columns)
        return -1;
    runZoomPass(task, src, dst, z, columns);
    // The table is freed only after runZoomPass returns, because tasks read it during the pass.
    // This order depends on every task having finished by that point.
    free(columns);
    return 0;
}

} // namespace

// --- Single-threaded members ----------------------------------------------------------------

void MP_UI_zoomPreviewPictureSimple(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW, float dstH,
                                    float dstStride, float srcStride, float srcH, float x0, float y0, float x1,
                                    float y1)
{
    if (windowIsEmpty(src, dst, dstW, dstH))
        return;
    const ZoomWindow z = makeWindow(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1);
    // Copies dstW*6 bytes per row (three 2-byte channels), starting at the truncated (x0, y0).
    // Nothing is clamped here, so the window must lie inside the source.
    if (windowIsDestinationSize(dstW, dstH, x0, y0, x1, y1)) {
        const int col = int(x0);
        const int row = int(y0);
        for (int i = 0; i < z.dstH; ++i)
            memcpy(dst + size_t(i) * size_t(z.dstStride) * 3,
                   src + (size_t(row + i) * size_t(z.srcStride) + size_t(col)) * 3, size_t(z.dstW) * 6);
        return;
    }
    // Nearest neighbour: source coordinates are truncated and not clamped, so the same
    // precondition applies.
    for (int i = 0; i < z.dstH; ++i) {
        const int y = int(float(i) * z.sy + y0);
        const uint16_t* row = src + size_t(y) * size_t(z.srcStride) * 3;
        uint16_t* out = dst + size_t(i) * size_t(z.dstStride) * 3;
        for (int j = 0; j < z.dstW; ++j) {
            const uint16_t* p = row + size_t(int(float(j) * z.sx + x0)) * 3;
            out[j * 3] = p[0];
            out[j * 3 + 1] = p[1];
            out[j * 3 + 2] = p[2];
        }
    }
}

void MP_UI_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW,
                                         float dstH, float dstStride, float srcStride, float srcH, float x0, float y0,
                                         float x1, float y1)
{
    if (windowIsEmpty(src, dst, dstW, dstH))
        return;
    const ZoomWindow z = makeWindow(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1);
    ZoomColumn* columns = buildColumnTable(z);
    // On a failed allocation this returns and leaves dst untouched, without reporting it; the
    // multi-threaded member returns -1 instead.
    if (!columns)
        return;
    bilinearRows<3>(src, dst, z, columns, 0, z.dstH);
    free(columns);
}

void MP_UI_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, int, int, int, int,
                                                    float dstW, float dstH, float dstStride, float srcStride,
                                                    float srcH, float x0, float y0, float x1, float y1)
{
    if (windowIsEmpty(src, dst, dstW, dstH))
        return;
    const ZoomWindow z = makeWindow(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1);
    // Writes zeros wherever sx or sy is below 2, because the box is then empty.
    boxRowsRGB48(src, dst, z, 0, z.dstH);
}

void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const int16_t* src, int16_t* dst, int, int, int, int,
                                                      float dstW, float dstH, float dstStride, float srcStride,
                                                      float srcH, float x0, float y0, float x1, float y1)
{
    if (windowIsEmpty(src, dst, dstW, dstH))
        return;
    const ZoomWindow z = makeWindow(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1);
    // Uses a closed box, unlike the RGB48 sampler. With sx=4, t=2 and columns cx-2..cx+2 are
    // summed, which is five columns. With sx below 2, t=0 still covers one pixel, so the box is
    // not empty for centres inside the source.
    const int t = int(0.5f * z.sx);
    const int a = int(0.5f * z.sy);
    for (int i = 0; i < z.dstH; ++i) {
        const int cy = int(y0) + int(float(i) * z.sy);
        const int r0 = MP_imax(0, cy - a);
        const int r1 = MP_imin(z.srcH - 1, cy + a); // closed box
        int16_t* out = dst + size_t(i) * size_t(z.dstStride);
        for (int j = 0; j < z.dstW; ++j) {
            const int cx = int(x0) + int(float(j) * z.sx);
            const int c0 = MP_imax(0, cx - t);
            const int c1 = MP_imin(z.srcStride - 1, cx + t);
            int64_t sum = 0;
            for (int y = r0; y <= r1; ++y) {
                const int16_t* p = src + size_t(y) * size_t(z.srcStride);
                for (int x = c0; x <= c1; ++x)
                    sum += p[x];
            }
            const int64_t area = int64_t(MP_imax(0, r1 - r0 + 1)) * int64_t(MP_imax(0, c1 - c0 + 1));
            // Samples are signed and summed in 64 bits; the average truncates toward zero.
            out[j] = area > 0 ? int16_t(int(float(sum) * (1.0f / float(area)))) : int16_t(0);
        }
    }
}

void MP_UI_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW, float dstH,
                              float dstStride, float srcStride, float srcH, float x0, float y0, float x1, float y1)
{
    if (windowIsEmpty(src, dst, dstW, dstH))
        return;
    const float sx = (x1 - x0) / dstW;
    const float sy = (y1 - y0) / dstH;
    // Picks the sampler from the scale. A 4000-pixel-wide window drawn into 1000 destination
    // pixels gives sx=4, and if sy is also at least 2 the box average is used. A 1500-wide window
    // gives sx=1.5 and bilinear. If either axis is below 2, bilinear is used, because the box
    // would have zero size on that axis.
    if (windowIsDestinationSize(dstW, dstH, x0, y0, x1, y1))
        MP_UI_zoomPreviewPictureSimple(src, dst, 0, 0, 0, 0, dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1);
    else if (sx < 2.0f || sy < 2.0f)
        MP_UI_zoomPreviewPictureInterpolate(src, dst, 0, 0, 0, 0, dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1,
                                            y1);
    else
        MP_UI_zoomPreviewPictureInterpolateLowQuantize(src, dst, 0, 0, 0, 0, dstW, dstH, dstStride, srcStride, srcH,
                                                       x0, y0, x1, y1);
}

// --- Multi-threaded members -------------------------------------------------------------------

int MP_MT_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW,
                                        float dstH, float dstStride, float srcStride, float srcH, float x0, float y0,
                                        float x1, float y1)
{
    // The lock is taken before the empty check, so even an empty call acquires it.
    MP_CoreLock lock;
    if (windowIsEmpty(src, dst, dstW, dstH))
        return 0;
    const ZoomWindow z = makeWindow(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1);
    return runBilinearPass(MP_task_zoomPreviewPictureInterpolate, src, dst, z);
}

void MP_MT_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, int, int, int, int,
                                                    float dstW, float dstH, float dstStride, float srcStride,
                                                    float srcH, float x0, float y0, float x1, float y1)
{
    MP_CoreLock lock;
    if (windowIsEmpty(src, dst, dstW, dstH))
        return;
    const ZoomWindow z = makeWindow(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1);
    // The box pass needs no column table, so it has no allocation that can fail and reports
    // nothing.
    runZoomPass(MP_task_zoomPreviewPictureInterpolateLowQuantize, src, dst, z, nullptr);
}

int MP_MT_zoomWeightBufferInterpolate(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW,
                                      float dstH, float dstStride, float srcStride, float srcH, float x0, float y0,
                                      float x1, float y1)
{
    MP_CoreLock lock;
    if (windowIsEmpty(src, dst, dstW, dstH))
        return 0;
    const ZoomWindow z = makeWindow(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1);
    return runBilinearPass(MP_task_zoomWeightBufferInterpolate, src, dst, z);
}

// Returns 0 for empty windows and for the copy and box paths. It returns -1 only from the bilinear
// path, when the column table cannot be allocated.
int MP_MT_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW, float dstH,
                             float dstStride, float srcStride, float srcH, float x0, float y0, float x1, float y1)
{
    MP_CoreLock lock;
    if (windowIsEmpty(src, dst, dstW, dstH))
        return 0;
    const float sx = (x1 - x0) / dstW;
    const float sy = (y1 - y0) / dstH;
    if (windowIsDestinationSize(dstW, dstH, x0, y0, x1, y1)) {
        // The copy path runs on the calling thread without a pass.
        MP_UI_zoomPreviewPictureSimple(src, dst, 0, 0, 0, 0, dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1);
        return 0;
    }
    if (sx < 2.0f || sy < 2.0f)
        return MP_MT_zoomPreviewPictureInterpolate(src, dst, 0, 0, 0, 0, dstW, dstH, dstStride, srcStride, srcH, x0,
                                                   y0, x1, y1);
    MP_MT_zoomPreviewPictureInterpolateLowQuantize(src, dst, 0, 0, 0, 0, dstW, dstH, dstStride, srcStride, srcH, x0,
                                                   y0, x1, y1);
    return 0;
}

// --- Preview size ------------------------------------------------------------------------------

void MP_UI_calcPreviewResolution(float* widthOut, float* heightOut, float* factor, float width, float height,
                                 float megapixels)
{
    // The megapixel count becomes a pixel budget that width*height must not exceed.
    const float budget = megapixels * 1000000.0f;
    float w = width;
    float h = height;
    if (width * height > budget) {
        // Shrinks both sides by the same factor f, starting at 0.9999 and stepping down by 0.0001
        // until the area fits the budget. For example, 6000x4000 with a budget of 6 megapixels
        // stops near f=0.5, giving about 3000x2000. The loop also stops once f drops below 0.0002,
        // even if the area is still too large. Because f accumulates float steps, it is not exact.
        float f = 0.9999f;
        for (;;) {
            w = width * f;
            h = height * f;
            if (w * h <= budget)
                break;
            f -= 0.0001f;
            if (f < 0.0002f)
                break;
        }
    }
    // The outputs are truncated to whole pixels, and null output pointers are skipped.
    if (widthOut)
        *widthOut = float(int(w));
    if (heightOut)
        *heightOut = float(int(h));
    // The scale is w/width, which is the final f, or 1 when nothing shrank or width is 0. It is
    // passed to MP_UI_SetPreviewScalingFactor whether or not the caller asked for it.
    const float scale = width != 0.0f ? w / width : 1.0f;
    if (factor)
        *factor = scale;
    MP_UI_SetPreviewScalingFactor(scale);
}

// Rotation, flip and mirror of the computation core.

#include "core/MP_calc_luttables.h"
#include "core/MP_calc_quarterturn.h"
#include "core/MP_calc_rotate.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// State shared by every rotation, flip and mirror task through MP_TaskVariables; it is one global,
// written by the drivers under MP_CoreLock before each pass.
struct RotateTaskVars
{
    int width;
    int height;
    float angle; // radians
    float twist; // radians per pixel of scaled radius
    float zoom;
    float cx;
    float cy;
    const uint16_t* src;
    uint16_t* out;
    // Null when writing straight to a separate destination; otherwise one byte per row, set once
    // the row is complete.
    uint8_t* rowDone; // rows written, when turning in place
    void* buffer;     // flip and mirror
};
RotateTaskVars TaskParamsV;

// rowDone relies on zeroed memory from this allocator: a row whose task never ran must read 0, or
// the copy-back would take an unwritten row.
void* (*s_allocate)(size_t, size_t) = calloc;

// For each destination pixel the walk takes its angle and radius about (cx, cy), adds the rotation
// and twist x radius to the angle, and reads the source at that polar position through the sine
// table.
template <bool Seamless>
void rotateRows(TaskFuncParams t)
{
    const RotateTaskVars& v = *MP_TaskVariables<RotateTaskVars>(t);
    const float* table = MP_temp_table;
    // Dividing by zoom shrinks the sampled radius; the 0.9995 pulls every sample slightly further
    // toward the centre.
    const float scale = (1.0f / v.zoom) * 0.9995f;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* o = v.out + size_t(y) * size_t(v.width) * 3;
        const float dy = float(y) - v.cy;
        for (int x = 0; x < v.width; ++x, o += 3) {
            const float dx = float(x) - v.cx;
            const float ang = atan2f(dy, dx);
            const float r = sqrtf(dx * dx + dy * dy) * scale;
            // 10430.378 is 65536 / 2pi, turning radians into table steps; the mask wraps negative
            // and over-full angles, and 16384 steps, a quarter turn, turn the sine into the
            // cosine.
            const int i = int((v.twist * r + (ang + v.angle)) * 10430.378f);
            const float s = table[i & 0xFFFF];
            const float co = table[(i + 16384) & 0xFFFF];
            const float sx = v.cx - s * r;
            const float sy = co * r + v.cy;
            float R, G, B;
            if constexpr (Seamless) {
                MP_tex2D16intBilinearSeemless(v.width, v.height, v.src, &R, &G, &B, sx, sy);
            } else {
                // Positions outside the picture, and NaN, which fails every comparison, give
                // black.
                if (!(sx >= 0.0f && sx < float(v.width) && sy >= 0.0f && sy < float(v.height))) {
                    o[0] = o[1] = o[2] = 0;
                    continue;
                }
                MP_tex2D16intBilinear(v.width, v.height, v.src, &R, &G, &B, sx, sy);
            }
            // The sampler's values are scaled by 65535 and truncated.
            o[0] = uint16_t(int(65535.0f * R));
            o[1] = uint16_t(int(65535.0f * G));
            o[2] = uint16_t(int(65535.0f * B));
        }
        // Marked only after the whole row, so the copy-back never takes a half-written row.
        if (v.rowDone)
            v.rowDone[y] = 1;
    }
}

// Flip and mirror split their rows over N tasks and skip empty ranges.
void runReverseRows(MP_TaskFunc task, int rows) { MP_RunRowPass(task, MP_TaskParams(nullptr, &TaskParamsV), rows); }

// Swaps row y with row height - 1 - y; the driver hands out height / 2 rows, so each pair swaps
// once and the middle row of an odd height stays. A cancel request before a task starts leaves its
// pairs unswapped.
template <typename T, int C>
void flipRows(TaskFuncParams t)
{
    if (MP_UI_GetIsCalculatingCancelRequest())
        return;
    const RotateTaskVars& v = *MP_TaskVariables<RotateTaskVars>(t);
    T* buffer = static_cast<T*>(v.buffer);
    const size_t n = size_t(v.width) * C;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        T* a = buffer + size_t(y) * n;
        T* b = buffer + size_t(v.height - 1 - y) * n;
        for (size_t i = 0; i < n; ++i)
            std::swap(a[i], b[i]);
    }
}

// Swaps pixel x with pixel w - 1 - x for x below w / 2, keeping the C channels of each pixel in
// order; an odd width leaves the middle pixel.
template <typename T, int C>
void mirrorRows(TaskFuncParams t)
{
    if (MP_UI_GetIsCalculatingCancelRequest())
        return;
    const RotateTaskVars& v = *MP_TaskVariables<RotateTaskVars>(t);
    T* buffer = static_cast<T*>(v.buffer);
    const int w = v.width;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        T* row = buffer + size_t(y) * size_t(w) * C;
        for (int x = 0; x < w / 2; ++x)
            for (int c = 0; c < C; ++c)
                std::swap(row[x * C + c], row[(w - 1 - x) * C + c]);
    }
}

} // namespace

void MP_SetRotateAllocator(void* (*allocator)(size_t, size_t)) { s_allocate = allocator ? allocator : calloc; }

// Entry i becomes sin(2pi i / 65535) for the range this task is given; the rotation reads the
// whole table.
void MP_TaskPre1_RotateBuffer(TaskFuncParams t)
{
    const float k = 1.0f / 65535.0f;
    const float twoPi = 2.0f * 3.1415927f;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = sinf(twoPi * float(i) * k);
}

void MP_Task_RotateBuffer(TaskFuncParams t) { rotateRows<false>(t); }
void MP_Task_RotateBufferSeemless(TaskFuncParams t) { rotateRows<true>(t); }

int MP_UI_RotateBuffer(int width, int height, const uint16_t* src, uint16_t* dst, int seamless, float t, float c,
                       float d, float e, float f)
{
    MP_CoreLock lock;
    // An empty picture returns before anything, the sine table included, is touched.
    if (width <= 0 || height <= 0)
        return 0;
    // Turning in place goes through an intermediate image; a separate destination
    // is written directly. A cancel request leaves the rows of dropped tasks as the
    // destination held them.
    const size_t rowBytes = size_t(width) * 6;
    const bool inPlace = src == dst;
    uint16_t* tmp = nullptr;
    uint8_t* rowDone = nullptr;
    if (inPlace) {
        tmp = static_cast<uint16_t*>(s_allocate(size_t(height), rowBytes));
        rowDone = static_cast<uint8_t*>(s_allocate(size_t(height), 1));
        // free of a null pointer does nothing, so either failure frees both and returns before the
        // sine table changes.
        if (!tmp || !rowDone) {
            free(tmp);
            free(rowDone);
            return -1;
        }
    }

    TaskFuncParams base = MP_TaskParams(nullptr, &TaskParamsV);
    // The table pass must finish before the rotation pass, which reads MP_temp_table.
    MP_RunTablePass(MP_TaskPre1_RotateBuffer, base);

    const float pi = 3.1415927f;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    // t = 0.75 gives angle 0 and t = 0.5 gives -pi/2; c = 0.5 gives no twist and c = 0 gives 0.005
    // radians per pixel.
    TaskParamsV.angle = (t - 0.75f) * 2.0f * pi;
    TaskParamsV.twist = ((1.0f - c) - 0.5f) * 0.01f;
    TaskParamsV.zoom = 1.0f + d;
    // e and f are fractions of the size: 0.5 and 0.5 turn about the middle.
    TaskParamsV.cx = float(width) * e;
    TaskParamsV.cy = float(height) * f;
    TaskParamsV.src = src;
    TaskParamsV.out = inPlace ? tmp : dst;
    TaskParamsV.rowDone = rowDone;
    MP_RunChunkedPass(seamless ? MP_Task_RotateBufferSeemless : MP_Task_RotateBuffer, base, height, 0);

    if (inPlace) {
        // Only completed rows are copied, so rows of dropped tasks keep the destination's old
        // pixels.
        for (int y = 0; y < height; ++y)
            if (rowDone[y])
                memcpy(reinterpret_cast<uint8_t*>(dst) + size_t(y) * rowBytes,
                       reinterpret_cast<uint8_t*>(tmp) + size_t(y) * rowBytes, rowBytes);
        free(tmp);
        free(rowDone);
    }
    return 0;
}

void MP_MT_task_FlipImageBuffer_ushort3(TaskFuncParams t) { flipRows<uint16_t, 3>(t); }
void MP_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams t) { mirrorRows<uint16_t, 3>(t); }
void MP_MT_task_FlipImageBuffer_uchar(TaskFuncParams t) { flipRows<uint8_t, 1>(t); }
void MP_MT_task_MirrorImageBuffer_uchar(TaskFuncParams t) { mirrorRows<uint8_t, 1>(t); }

// Sets the shared variables under the core lock and splits the given row count over the tasks:
// flips pass height / 2 pairs, mirrors every row.
static void reverse(MP_TaskFunc task, void* buffer, int width, int height, int rows)
{
    MP_CoreLock lock;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.buffer = buffer;
    runReverseRows(task, rows);
}

void MP_MT_FlipImageBuffer_ushort3(uint16_t* buffer, int width, int height)
{
    reverse(MP_MT_task_FlipImageBuffer_ushort3, buffer, width, height, height / 2);
}
void MP_MT_MirrorImageBuffer_ushort3(uint16_t* buffer, int width, int height)
{
    reverse(MP_MT_task_MirrorImageBuffer_ushort3, buffer, width, height, height);
}
void MP_MT_FlipImageBuffer_uchar(uint8_t* buffer, int width, int height)
{
    reverse(MP_MT_task_FlipImageBuffer_uchar, buffer, width, height, height / 2);
}
void MP_MT_MirrorImageBuffer_uchar(uint8_t* buffer, int width, int height)
{
    reverse(MP_MT_task_MirrorImageBuffer_uchar, buffer, width, height, height);
}

// --- Quarter turns --------------------------------------------------------------------------

namespace {

// Written by MP_MT_QuarterTurnBuffer before its pass and read by every quarterTurnColumns task.
struct QuarterTurnVars
{
    const void* src;
    void* dst;
    int width; // of the source
    int height;
    bool clockwise;
};
QuarterTurnVars s_QuarterTurn;

// Side of the square tiles: 64 source rows of 64 pixels (24 KiB of RGB48) stay in the
// first-level cache while their columns become destination rows.
constexpr int kQuarterTile = 64;

// Moves one RGB48 pixel as a single element, so the same template turns both pixel sizes.
struct Pixel48
{
    uint16_t c[3];
};
static_assert(sizeof(Pixel48) == 6);

// The source columns of the task's range become destination rows, tile by tile, so
// that neither the rows read nor the rows written leave the cache before they are used up.
template <typename T>
void quarterTurnColumns(TaskFuncParams t)
{
    const QuarterTurnVars& v = *MP_TaskVariables<QuarterTurnVars>(t);
    const T* src = static_cast<const T*>(v.src);
    T* dst = static_cast<T*>(v.dst);
    const int w = v.width, h = v.height;
    // The task's range counts columns of tiles.
    const int first = MP_RangeFirst(t.w[1]) * kQuarterTile;
    // The last tile column can be partial: with width 130 there are 3 tile columns and the third
    // covers columns 128 and 129 only.
    const int end = std::min(w, MP_RangeEnd(t.w[1]) * kQuarterTile);
    for (int y0 = 0; y0 < h; y0 += kQuarterTile) {
        const int y1 = std::min(h, y0 + kQuarterTile);
        for (int x0 = first; x0 < end; x0 += kQuarterTile) {
            const int x1 = std::min(end, x0 + kQuarterTile);
            for (int x = x0; x < x1; ++x) {
                const T* in = src + x;
                // The destination is h pixels wide; out starts at the last entry of row x and
                // out[-y] walks it backwards. With h = 2, source (0, 0) lands at index 1, column 1
                // of row 0.
                if (v.clockwise) { // (x, y) -> (h - 1 - y, x)
                    T* out = dst + size_t(x) * h + (h - 1);
                    for (int y = y0; y < y1; ++y)
                        out[-y] = in[size_t(y) * w];
                } else { // (x, y) -> (y, w - 1 - x)
                    // Source column x becomes destination row w - 1 - x, read top to bottom into
                    // it left to right.
                    T* out = dst + size_t(w - 1 - x) * h;
                    for (int y = y0; y < y1; ++y)
                        out[y] = in[size_t(y) * w];
                }
            }
        }
    }
}

} // namespace

void MP_MT_task_QuarterTurnBuffer_ushort3(TaskFuncParams t) { quarterTurnColumns<Pixel48>(t); }
void MP_MT_task_QuarterTurnBuffer_ushort(TaskFuncParams t) { quarterTurnColumns<uint16_t>(t); }

void MP_MT_QuarterTurnBuffer(const void* src, void* dst, int width, int height, int pixelBytes, bool clockwise)
{
    // Bad arguments return silently. The tasks read src while writing dst, which must hold width x
    // height pixels laid out height wide, so the two must be separate buffers.
    if (!src || !dst || width <= 0 || height <= 0 || (pixelBytes != 6 && pixelBytes != 2))
        return;
    MP_CoreLock lock;
    s_QuarterTurn = {src, dst, width, height, clockwise};
    // Each task turns a range of whole tile columns (destination rows). A turn half done
    // would leave a broken picture, so the tasks run whatever a cancel request says.
    const int tileColumns = (width + kQuarterTile - 1) / kQuarterTile;
    MP_Split split;
    split.count = tileColumns;
    // Up to four tasks per ideal thread but never more than the tile columns: width 1000 has 16
    // tile columns, so 8 threads give min(32, 16) = 16 tasks.
    split.tasks = std::max(1, std::min(MP_idealThreadCount * 4, tileColumns));
    split.exact = true;
    split.evenOnCancel = true;
    MP_RunSplitPass(pixelBytes == 6 ? MP_MT_task_QuarterTurnBuffer_ushort3 : MP_MT_task_QuarterTurnBuffer_ushort,
                    MP_TaskParams(nullptr, &s_QuarterTurn), split);
}


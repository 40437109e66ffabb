// Generative artwork effects: the Mandelbrot picture.

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"
#include "core/effects/MP_calccl_ornament.h"
#include "core/MP_calc_maskedpixel.h"

#include <cmath>
#include <cstring>

namespace {

// Values a pass's tasks read, filled by MP_calcPixelMandelbrot before it starts the pass; dst rows
// are width x 3 16-bit values, and src is read only by the full task.
struct OrnamentTaskVariables
{
    int width;
    int height;
    int iterations;      // I
    float zoom;          // Z
    float colorOffset;   // O
    float centerX;       // cx
    float centerY;       // cy
    float hue[3];
    const uint16_t* src;
    uint16_t* dst;
    int mode;
    float opacity;
};

// The single instance handed to every task through MP_TaskParams; the driver overwrites it on each
// call while holding MP_CoreLock.
OrnamentTaskVariables TaskParamsV;

const int kMandelbrotMaskGroup = 6;
const int kMandelbrotLayerGroup = 5;

// Whole number of a slider mapping; values far outside the slider's range stay in int range.
inline int sliderInt(float v)
{
    // The negated test also sends NaN to the low end. Example: 1e12 gives 1000000000.
    if (!(v > -1.0e9f))
        return -1000000000;
    return int(MP_min(v, 1.0e9f));
}

// Iterations after which c = (xc, yc) escapes, or -1 for a point of the set.
inline int mandelbrotEscape(float xc, float yc, int limit)
{
    float x = 0.0f, y = 0.0f;
    // Brent-style cycle check: the orbit is saved at steps 1, 3, 6, 10, ..., each gap one longer,
    // so a cycle of any period is eventually met again within 1e-8.
    float savedX = 1.0f, savedY = 1.0f; // cycle detection: a point met again lies in the set
    int length = 1, q = 0, k = 0;
    for (;;) {
        const float nx = x * x - y * y + xc;
        const float ny = 2.0f * x * y + yc;
        if (fabsf(nx - savedX) < 1e-8f && fabsf(ny - savedY) < 1e-8f)
            return -1;
        if (++q == length) {
            savedX = nx;
            savedY = ny;
            ++length;
            q = 0;
        }
        // The limit is tested before escape, so an orbit that first leaves the radius-2 circle at
        // step `limit` still counts as inside; escaping points return 1..limit-1.
        if (++k >= limit)
            return -1;
        if (nx * nx + ny * ny >= 4.0f)
            return k;
        x = nx;
        y = ny;
    }
}

// Effect colour of pixel (x, y): black inside the set, else bands of the hue.
inline MP_float3 mandelbrotColor(const OrnamentTaskVariables& v, int x, float yc)
{
    // The view spans centerX ± 1.65 / zoom over the width. Example: zoom 1, width 250 gives sx =
    // 0.0132.
    const float x0 = v.centerX - 1.65f / v.zoom;
    const float sx = (v.centerX + 1.65f / v.zoom - x0) / float(v.width);
    const int k = mandelbrotEscape(sx * float(x) + x0, yc, v.iterations);
    if (k < 0)
        return {0.0f, 0.0f, 0.0f};
    // Escape counts make a triangle wave of period 512 iterations: u = k / 256 + offset folded
    // into 0..2. Example: k 64, offset 0.5 gives u 0.75 and value 0.25.
    const float u = fmodf(float(k) * 0.00390625f + v.colorOffset, 2.0f);
    const float value = 1.0f - (u <= 1.0f ? u : 2.0f - u);
    // Dividing by the largest hue component makes that channel equal value, so every output stays
    // in 0..1; a non-positive maximum is replaced to avoid dividing by zero or flipping signs.
    float w = MP_max(v.hue[0], MP_max(v.hue[1], v.hue[2]));
    if (!(w > 0.0f))
        w = 0.001f;
    return {v.hue[0] / w * value, v.hue[1] / w * value, v.hue[2] / w * value};
}

// Imaginary part of row y; the row nearest the real axis lies exactly on it.
inline float mandelbrotRow(const OrnamentTaskVariables& v, int y)
{
    const float y0 = v.centerY - 1.3f / v.zoom;
    const float sy = (v.centerY + 1.3f / v.zoom - y0) / float(v.height);
    const float yc = float(y) * sy + y0;
    // Snapping the row within half a step of zero keeps real-axis points on the axis exactly,
    // where the orbit stays real.
    return fabsf(yc) < 0.5f * sy ? 0.0f : yc;
}

} // namespace

// Used when nothing is blended or masked: effect colours replace the row outright and src is never
// read, so src and dst may be the same picture.
void MP_Task_calcPixelMandelbrotReduced(TaskFuncParams t)
{
    const OrnamentTaskVariables& v = *MP_TaskVariables<OrnamentTaskVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const float yc = mandelbrotRow(v, y);
        uint16_t* out = v.dst + size_t(y) * v.width * 3;
        for (int x = 0; x < v.width; ++x, out += 3) {
            const MP_float3 c = mandelbrotColor(v, x, yc);
            out[0] = uint16_t(int(65535.0f * c.x));
            out[1] = uint16_t(int(65535.0f * c.y));
            out[2] = uint16_t(int(65535.0f * c.z));
        }
    }
}

void MP_Task_calcPixelMandelbrot(TaskFuncParams t)
{
    const OrnamentTaskVariables& v = *MP_TaskVariables<OrnamentTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const bool masked = params->geometry_needed != 0;
    // 1 / 65535, mapping 16-bit values to 0..1.
    const float toFloat = 1.5259022e-05f;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const float yc = mandelbrotRow(v, y);
        const uint16_t* in = v.src + size_t(y) * v.width * 3;
        uint16_t* out = v.dst + size_t(y) * v.width * 3;
        MP_GeometryRow geo;
        if (masked)
            MP_calcGeometryRow(y, params, &geo);
        for (int x = 0; x < v.width; ++x, in += 3, out += 3) {
            const float sr = float(in[0]) * toFloat;
            const float sg = float(in[1]) * toFloat;
            const float sb = float(in[2]) * toFloat;
            float m = 1.0f;
            if (masked) {
                m = MP_calcGeometryRowOpacity(geo, x);
                // A zero, negative or NaN mask opacity keeps the source pixel and skips the costly
                // escape count.
                if (!(m > 0.0f)) {
                    MP_StoreSourcePixel(out, sr, sg, sb);
                    continue;
                }
            }
            const MP_float3 e = mandelbrotColor(v, x, yc);
            MP_StoreLayeredPixel(out, v.mode, v.opacity, sr, sg, sb, e.x, e.y, e.z, m);
        }
    }
}

namespace {

// The Mandelbrot picture's working values, from the slider slots.
struct MandelbrotParams
{
    int iterations;    // slot 0: 16..10000
    float zoom;        // slot 1: 1..100
    float colorOffset; // slot 2
    float centerX;     // slot 3, word 0
    float centerY;     // slot 3, word 1
    float hue[3];      // slot 4, words 2..4
    int mode;          // layer slot: blend mode
    float opacity;     // layer slot: 0..1

    static MandelbrotParams decode(const MP_Params& params)
    {
        const float(*p)[MP_MAX_PARAMETERSETS] = params.p;
        // Maps 0..1 slots: iterations 16..10000, zoom 1..100, centre x -2.3..1.0 and y -1.3..1.3;
        // the layer slot's second word holds a percentage. Hue words get 0.001 added so their
        // maximum stays positive for normal slot values.
        return {sliderInt(9984.0f * p[0][0] + 16.0f),
                (9900.0f * p[1][0] + 100.0f) / 100.0f,
                2.0f * p[2][0],
                3.3f * p[3][0] - 2.3f,
                2.6f * p[3][1] - 1.3f,
                {p[4][2] + 0.001f, p[4][3] + 0.001f, p[4][4] + 0.001f},
                sliderInt(p[kMandelbrotLayerGroup][0]),
                0.01f * p[kMandelbrotLayerGroup][1]};
    }
};

} // namespace

int MP_calcPixelMandelbrot(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                           MP_Params* params)
{
    MP_CoreLock lock; // the core's start-up calls this driver outside the dispatcher
    const MandelbrotParams mp = MandelbrotParams::decode(*params);
    // Must run before geometry_needed is read below and by the full task.
    MP_calcPrepareGeometry(width, height, kMandelbrotMaskGroup, params);
    // The full task is needed only when blending, partial opacity or a mask could leave source
    // values in the result.
    const bool full = mp.mode > 0 || mp.opacity < 1.0f || params->geometry_needed != 0;

    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.iterations = mp.iterations;
    TaskParamsV.zoom = mp.zoom;
    TaskParamsV.colorOffset = mp.colorOffset;
    TaskParamsV.centerX = mp.centerX;
    TaskParamsV.centerY = mp.centerY;
    memcpy(TaskParamsV.hue, mp.hue, sizeof mp.hue);
    TaskParamsV.src = static_cast<const uint16_t*>(src);
    TaskParamsV.dst = static_cast<uint16_t*>(dst);
    TaskParamsV.mode = mp.mode;
    TaskParamsV.opacity = mp.opacity;

    // Each task takes a range of rows from t.w[1]; the pass covers all height rows.
    MP_RunChunkedPass(full ? MP_Task_calcPixelMandelbrot : MP_Task_calcPixelMandelbrotReduced,
                      MP_TaskParams(params, &TaskParamsV), height, 1);
    return 0;
}

int MP_BuildMandelbrotPicture()
{
    // Zeroed on every call so slots not set below read as 0.
    static MP_Params block; // 13768 bytes: kept off the stack
    memset(&block, 0, sizeof block);
    // Gives iterations int(9984 x 0.0241 + 16) = 256, zoom 1 from slot 1 at 0, colour offset 0.5,
    // centre (-0.65, 0).
    block.p[0][0] = 0.0241f;
    block.p[1][0] = 0.0f;
    block.p[2][0] = 0.25f;
    block.p[3][0] = 0.5f;
    block.p[3][1] = 0.5f;
    block.p[4][2] = 0.5f;
    block.p[4][3] = 0.7f;
    block.p[4][4] = 0.7f;
    block.p[5][0] = 0.0f;   // normal blend
    block.p[5][1] = 100.0f; // full opacity, no mask: the reduced path
    // Source and destination are the same picture at 6 bytes per pixel; the reduced path never
    // reads the source.
    return MP_calcPixelMandelbrot(250, 250, MP_pic_mandelbrot, MP_pic_mandelbrot, 6, 6, &block);
}

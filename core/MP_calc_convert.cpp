// Pixel format conversions of the computation core.

#include "core/MP_calc_convert.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <FreeImage.h>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// One record serves every conversion pass here. startRows fills width, height, src, dst and
// bitmap, and each entry point then sets only the extra fields its task reads. Fields that a pass
// does not set keep whatever an earlier pass left in them.
struct ConvertTaskVariables
{
    int width;
    int height;
    int srcWidth;        // grey overlay: source row stride
    int dstWidth;        // grey overlay: destination row stride
    int left, top, right;
    int pitch;           // bytes per bitmap scanline
    int bytesPerPixel;   // 24- or 32-bit bitmaps
    float minimum, range, exponent;
    const uint16_t* src;
    void* dst;
    FIBITMAP* bitmap;
    const uint32_t* palette;
    const float* gammaTable;
};

// These are single file-level instances shared by all passes. Every entry point below fills them
// only after constructing MP_CoreLock, and its task reads them through the address stored in
// TaskParams.
TaskFuncParams TaskParams;
ConvertTaskVariables TaskParamsV;

// (i / 65535)^(HDR gamma) for the float bitmap export, built before its pass.
float s_gammaTable[65536];

// Multiplying by this maps 0..65535 onto 0..1, with 65535 giving 1.0.
const float kInv65535 = 1.0f / 65535.0f;

// Luminance-weight sums of one task; exact integers, so the result does not depend on
// how the rows are split.
struct WeightSums
{
    uint64_t r, g, b, w;
};
// Each task of the multi-threaded luminance pass has one slot here, chosen by the index stored in
// t.w[0]. The size 64 matches the cap on the task count in MP_UI_SetLuminanceRGBFromBuffer.
WeightSums s_weightSlots[64];

// TaskParams keeps the address of TaskParamsV, not a copy. That is why fields a caller sets on
// TaskParamsV after this call, such as pitch or gammaTable, are still seen by the tasks.
void startRows(int width, int height, const uint16_t* src, void* dst, FIBITMAP* bitmap)
{
    ConvertTaskVariables& v = TaskParamsV;
    v.width = width;
    v.height = height;
    v.src = src;
    v.dst = dst;
    v.bitmap = bitmap;
    TaskParams = MP_TaskParams(nullptr, &v);
}

// `!(v > 0)` sends NaN, zero and negatives to 0. Values above 65535 clamp to 65535, and all others
// are truncated, so 1234.9 gives 1234.
inline uint16_t toChannel(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v > 65535.0f)
        return 65535;
    return uint16_t(int(v));
}

} // namespace

// --- Display buffers -------------------------------------------------------------------

void MP_task_ConvertRGB48toARGB8888(TaskFuncParams t)
{
    const ConvertTaskVariables& v = *MP_TaskVariables<ConvertTaskVariables>(t);
    const size_t width = size_t(v.width);
    // Each task converts only its own row range, taken from t.w[1]. Row y starts at y * width
    // pixels in both buffers.
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* in = v.src + size_t(y) * width * 3;
        uint32_t* out = static_cast<uint32_t*>(v.dst) + size_t(y) * width;
        // The high byte of each channel goes into its byte of the result. For example, R 0x1234, G
        // 0xABCD, B 0x00FF pack to 0xFF12AB00.
        for (size_t x = 0; x < width; ++x, in += 3)
            out[x] = 0xFF000000u | (uint32_t(in[0] >> 8) << 16) | (uint32_t(in[1] >> 8) << 8) | uint32_t(in[2] >> 8);
    }
}

void MP_UI_ConvertRGB48toARGB8888(int width, int height, const uint16_t* src, uint32_t* dst)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    startRows(width, height, src, dst, nullptr);
    MP_RunRowPass(MP_task_ConvertRGB48toARGB8888, TaskParams, height, true);
}

void MP_task_ConvertRGB48toRGB888(TaskFuncParams t)
{
    const ConvertTaskVariables& v = *MP_TaskVariables<ConvertTaskVariables>(t);
    // Source and destination both hold three values per pixel, so one count gives the row offset
    // in each buffer.
    const size_t count = size_t(v.width) * 3;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* in = v.src + size_t(y) * count;
        MP_ConvertRGB48toRGB888Values(in, static_cast<uint8_t*>(v.dst) + size_t(y) * count, count);
    }
}

void MP_UI_ConvertRGB48toRGB888(int width, int height, const uint16_t* src, uint8_t* dst)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    startRows(width, height, src, dst, nullptr);
    MP_RunRowPass(MP_task_ConvertRGB48toRGB888, TaskParams, height, true);
}

// --- Grey overlay ----------------------------------------------------------------------

void MP_task_ConvertGrey16toARGB8888(TaskFuncParams t)
{
    const ConvertTaskVariables& v = *MP_TaskVariables<ConvertTaskVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* in = v.src + size_t(y) * size_t(v.srcWidth);
        // The destination holds only the clipped rectangle. Source row y therefore lands in
        // destination row y - top, with stride dstWidth, and source column x lands in column x -
        // left.
        uint32_t* out = static_cast<uint32_t*>(v.dst) + size_t(y - v.top) * size_t(v.dstWidth);
        for (int x = v.left; x < v.right; ++x)
            out[x - v.left] = v.palette[in[x] >> 8];
    }
}

void MP_MT_ConvertGrey16toARGB8888(int srcWidth, int srcHeight, int left, int top, int right, int bottom,
                                   float gamma, int dstWidth, int dstHeight, const uint16_t* src, uint32_t* dst,
                                   int alpha, int red, int green, int blue)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!src || !dst || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0)
        return;
    // Clamping keeps gamma positive, so MP_pow never gets a zero or negative exponent.
    gamma = MP_clamp(gamma, 0.001f, 1e9f);
    // The 256 palette entries are built in the shared scratch table MP_itemp_table, which the
    // tasks read through v.palette.
    uint32_t* palette = reinterpret_cast<uint32_t*>(MP_itemp_table);
    for (int i = 0; i < 256; ++i) {
        // For example, gamma 2 and i = 128 give (128/255)^2 * 255 = 64.25, which becomes 64. Entry
        // 0 is always 0.
        const uint32_t level = i == 0 ? 0u : uint32_t(int(MP_pow(float(i) / 255.0f, gamma) * 255.0f));
        // With alpha set, the level fills all four bytes, so 64 gives 0x40404040. Without it,
        // alpha is 255 and the level fills only R, G and B.
        uint32_t entry = alpha ? level * 0x01010101u : 0xFF000000u | level * 0x010101u;
        // Each tint scales its channel by tint/256. Red 256 keeps the level unchanged, and red 128
        // turns 64 into 32. The alpha byte is kept as it is.
        const uint32_t r = (((entry >> 16) & 255u) * uint32_t(red)) >> 8;
        const uint32_t g = (((entry >> 8) & 255u) * uint32_t(green)) >> 8;
        const uint32_t b = ((entry & 255u) * uint32_t(blue)) >> 8;
        entry = (entry & 0xFF000000u) | ((r & 255u) << 16) | ((g & 255u) << 8) | (b & 255u);
        palette[i] = entry;
    }
    // Clamping keeps every index inside the source. If right <= left, the inner loop of the task
    // runs zero times.
    left = MP_iclamp(left, 0, srcWidth);
    right = MP_iclamp(right, 0, srcWidth);
    top = MP_iclamp(top, 0, srcHeight);
    bottom = MP_iclamp(bottom, 0, srcHeight);

    ConvertTaskVariables& v = TaskParamsV;
    v.width = srcWidth;
    v.height = srcHeight;
    v.srcWidth = srcWidth;
    v.dstWidth = dstWidth;
    v.left = left;
    v.top = top;
    v.right = right;
    v.src = src;
    v.dst = dst;
    v.palette = palette;
    TaskParams = MP_TaskParams(nullptr, &v);
    // Unlike a row pass, this split starts at `top`. The task's y is therefore a source row, which
    // is why it subtracts top for the destination.
    MP_Split split;
    split.first = top;
    split.count = bottom - top;
    split.tasks = MP_idealThreadCount;
    MP_RunSplitPass(MP_task_ConvertGrey16toARGB8888, TaskParams, split);
}

// --- Image-library bitmaps ---------------------------------------------------------------

void MP_taskown_FreeImage_torgbf(TaskFuncParams t)
{
    const ConvertTaskVariables& v = *MP_TaskVariables<ConvertTaskVariables>(t);
    const size_t count = size_t(v.width) * 3;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        // Each value is a table lookup in the gamma table built by MP_own_FreeImage_torgbf, so no
        // pow is computed per value inside the tasks.
        const uint16_t* in = v.src + size_t(v.height - 1 - y) * count;
        float* out = reinterpret_cast<float*>(FreeImage_GetScanLine(v.bitmap, y));
        for (size_t i = 0; i < count; ++i)
            out[i] = v.gammaTable[in[i]];
    }
}

void MP_own_FreeImage_torgbf(int width, int height, FIBITMAP* dst, const uint16_t* src)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    const float gamma = MP_UI_GetHDRGammaValue();
    // The table is built single-threaded before the pass. For example, with gamma 2.2 the value
    // 32768 maps to about 0.5^2.2 ≈ 0.218.
    for (int i = 0; i < 65536; ++i)
        s_gammaTable[i] = MP_pow(float(i) * kInv65535, gamma);
    startRows(width, height, src, nullptr, dst);
    // This is set after startRows because startRows does not touch gammaTable.
    TaskParamsV.gammaTable = s_gammaTable;
    MP_RunRowPass(MP_taskown_FreeImage_torgbf, TaskParams, height, true);
}

void MP_taskown_FreeImage_fromrgbf(TaskFuncParams t)
{
    const ConvertTaskVariables& v = *MP_TaskVariables<ConvertTaskVariables>(t);
    const size_t count = size_t(v.width) * 3;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        // Rows are addressed through the caller's pitch from FreeImage_GetBits. Bitmap row i
        // starts i * pitch bytes in.
        const float* in = reinterpret_cast<const float*>(FreeImage_GetBits(v.bitmap) + size_t(i) * size_t(v.pitch));
        uint16_t* out = static_cast<uint16_t*>(v.dst) + size_t(v.height - 1 - i) * count;
        for (size_t k = 0; k < count; ++k)
            out[k] = toChannel(MP_pow((in[k] - v.minimum) / v.range, v.exponent) * 65535.0f);
    }
}

void MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* src, int pitch, uint16_t* dst)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    // The maximum can start at 0 because the scan first forces every value to be at least 0.
    float minimum = 1e8f;
    float maximum = 0.0f;
    if (height > 0) {
        BYTE* bits = FreeImage_GetBits(src);
        for (int i = 0; i < height; ++i) {
            float* line = reinterpret_cast<float*>(bits + size_t(i) * size_t(pitch));
            for (size_t k = 0; k < size_t(width) * 3; ++k) {
                // Negative, infinite and undefined values count as 0.
                if (!(line[k] >= 0.0f) || !std::isfinite(line[k]))
                    line[k] = 0.0f;
                minimum = MP_min(minimum, line[k]);
                maximum = MP_max(maximum, line[k]);
            }
        }
    }
    // This also covers equal values and height <= 0, where minimum stays 1e8. The range then
    // becomes at least about 0.001 rather than zero or negative, so the task never divides by
    // zero.
    if (!(minimum < maximum))
        maximum = minimum + 0.001f;
    const float range = maximum - minimum;
    // add grows with the range and lowers the exponent 1 / (gamma + add). Ranges up to 1 give 0. A
    // range of 100 gives ln(ln 100 + 1) = ln 5.605 ≈ 1.72, so with gamma 2.2 the exponent is about
    // 0.255.
    const float add = range <= 1.0f ? 0.0f : MP_log(MP_log(range) + 1.0f);
    printf("Min: %f | Max: %f -> add: %f\r\n", double(minimum), double(maximum), double(add));
    // src is nullptr because the task reads the bitmap. pitch, minimum, range and exponent are set
    // only after startRows.
    startRows(width, height, nullptr, dst, src);
    TaskParamsV.pitch = pitch;
    TaskParamsV.minimum = minimum;
    TaskParamsV.range = range;
    TaskParamsV.exponent = 1.0f / (MP_UI_GetHDRGammaValue() + add);
    MP_RunRowPass(MP_taskown_FreeImage_fromrgbf, TaskParams, height, true);
}

void MP_taskown_FreeImage_frombitmap(TaskFuncParams t)
{
    const ConvertTaskVariables& v = *MP_TaskVariables<ConvertTaskVariables>(t);
    // bpp is 3 for 24-bit and 4 for 32-bit bitmaps. Byte 2 of each pixel is taken as red and byte
    // 0 as blue, and a fourth byte, if present, is skipped.
    const int bpp = v.bytesPerPixel;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const BYTE* in = FreeImage_GetScanLine(v.bitmap, i);
        uint16_t* out = static_cast<uint16_t*>(v.dst) + size_t(v.height - 1 - i) * size_t(v.width) * 3;
        for (int x = 0; x < v.width; ++x, in += bpp, out += 3) {
            out[0] = uint16_t(in[2] << 8);
            out[1] = uint16_t(in[1] << 8);
            out[2] = uint16_t(in[0] << 8);
        }
    }
}

void MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP* src, int pitch, uint16_t* dst)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    startRows(width, height, nullptr, dst, src);
    // Bytes per pixel are derived as line bytes / width, so width 100 with 300 bytes per line
    // gives 3. Width 0 gives 0, which avoids dividing by zero.
    TaskParamsV.bytesPerPixel = width > 0 ? int(FreeImage_GetLine(src)) / width : 0;
    MP_RunRowPass(MP_taskown_FreeImage_frombitmap, TaskParams, height, true);
}

void MP_taskown_FreeImage_fromrgb16(TaskFuncParams t)
{
    const ConvertTaskVariables& v = *MP_TaskVariables<ConvertTaskVariables>(t);
    const BYTE* bits = FreeImage_GetBits(v.bitmap);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        memcpy(static_cast<uint16_t*>(v.dst) + size_t(v.height - 1 - i) * size_t(v.width) * 3,
               bits + size_t(i) * size_t(v.pitch), size_t(v.width) * 6);
}

void MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* src, int pitch, uint16_t* dst)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    startRows(width, height, nullptr, dst, src);
    TaskParamsV.pitch = pitch;
    MP_RunRowPass(MP_taskown_FreeImage_fromrgb16, TaskParams, height, true);
}

void MP_taskown_FreeImage_torgb16(TaskFuncParams t)
{
    const ConvertTaskVariables& v = *MP_TaskVariables<ConvertTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        memcpy(FreeImage_GetScanLine(v.bitmap, i), v.src + size_t(v.height - 1 - i) * size_t(v.width) * 3,
               size_t(v.width) * 6);
}

void MP_own_FreeImage_torgb16(int width, int height, FIBITMAP* dst, const uint16_t* src)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    startRows(width, height, src, nullptr, dst);
    MP_RunRowPass(MP_taskown_FreeImage_torgb16, TaskParams, height, true);
}

void MP_taskown_FreeImage_tobitmap(TaskFuncParams t)
{
    const ConvertTaskVariables& v = *MP_TaskVariables<ConvertTaskVariables>(t);
    const int bpp = v.bytesPerPixel;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        BYTE* out = FreeImage_GetScanLine(v.bitmap, i);
        const uint16_t* in = v.src + size_t(v.height - 1 - i) * size_t(v.width) * 3;
        for (int x = 0; x < v.width; ++x, in += 3, out += bpp) {
            out[0] = BYTE(in[2] >> 8);
            out[1] = BYTE(in[1] >> 8);
            out[2] = BYTE(in[0] >> 8);
            // Only 32-bit bitmaps get an alpha byte. A 24-bit pixel has just the three colour
            // bytes written.
            if (bpp == 4)
                out[3] = 255;
        }
    }
}

void MP_own_FreeImage_tobitmap(int width, int height, FIBITMAP* dst, const uint16_t* src)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    startRows(width, height, src, nullptr, dst);
    TaskParamsV.bytesPerPixel = width > 0 ? int(FreeImage_GetLine(dst)) / width : 0;
    MP_RunRowPass(MP_taskown_FreeImage_tobitmap, TaskParams, height, true);
}

// --- Luminance weights from a picture ----------------------------------------------------

namespace {

// Adds the mid-tone weighted colour of every `step`-th pixel of rows first..end-1 whose
// index is a multiple of `step`. The weight of a pixel is 1.5 - |cr + cg + cb - 1.5|,
// summed here as the integer 196605 - |2 (R + G + B) - 196605| (twice the weight
// times 65535).
WeightSums weightSums(const uint16_t* buffer, int width, int first, int end, int step)
{
    WeightSums s{0, 0, 0, 0};
    // first is rounded up to a multiple of step, so 5 with step 2 becomes 6. Every task then
    // samples the same global row grid, and together with the integer sums the result does not
    // depend on where the rows are split.
    first = (first + step - 1) / step * step;
    for (int y = first; y < end; y += step) {
        const uint16_t* row = buffer + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += step) {
            const uint16_t* p = row + size_t(x) * 3;
            const int64_t twiceSum = 2 * (int64_t(p[0]) + p[1] + p[2]);
            // w ranges from 0 to 196605. It is 0 for black and for white (twiceSum 393210), and
            // near its peak for mid grey: R = G = B = 32768 gives twiceSum 196608 and w 196602.
            const uint64_t w = uint64_t(196605 - (twiceSum > 196605 ? twiceSum - 196605 : 196605 - twiceSum));
            // One pixel adds at most 196605 * 65535 ≈ 1.3e10, which leaves the 64-bit sums room
            // for very large pictures.
            s.r += w * p[0];
            s.g += w * p[1];
            s.b += w * p[2];
            s.w += w;
        }
    }
    return s;
}

} // namespace

void MP_task_SetLuminanceRGBFromBuffer(TaskFuncParams t)
{
    const ConvertTaskVariables& v = *MP_TaskVariables<ConvertTaskVariables>(t);
    // Each task writes only its own slot, t.w[0], so tasks never share a sum. Rows and columns are
    // sampled with step 2.
    s_weightSlots[t.w[0]] = weightSums(v.src, v.width, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), 2);
}

void MP_UI_SetLuminanceRGBFromBuffer(const uint16_t* buffer, int width, int height, int multiThreaded)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    const float third = 1.0f / 3.0f;
    if (!buffer || width <= 0 || height <= 0) {
        MP_UI_SetLuminanzConvRGB(third, third, third);
        return;
    }
    WeightSums total{0, 0, 0, 0};
    if (multiThreaded) {
        // The task count is capped at 64, the number of slots in s_weightSlots.
        const int n = MP_imin(MP_idealThreadCount, 64);
        startRows(width, height, buffer, nullptr, nullptr);
        MP_Split split;
        split.count = height;
        split.tasks = n;
        split.startEmpty = true;
        // Before each task runs, its slot is zeroed and its index is stored in t.w[0]. The task
        // uses that index to pick the slot it writes.
        MP_RunSplitPass(MP_task_SetLuminanceRGBFromBuffer, TaskParams, split, [](TaskFuncParams& t, int slot) {
            s_weightSlots[slot] = WeightSums{0, 0, 0, 0};
            t.w[0] = uint64_t(slot);
        });
        // Integer addition makes the total independent of the order of the slots.
        for (int k = 0; k < n; ++k) {
            total.r += s_weightSlots[k].r;
            total.g += s_weightSlots[k].g;
            total.b += s_weightSlots[k].b;
            total.w += s_weightSlots[k].w;
        }
    } else {
        // The single-threaded path samples every 4th row and column, so its totals differ from
        // those of the multi-threaded path, which uses step 2.
        total = weightSums(buffer, width, 0, height, 4);
    }

    // The weighted mean colour, each channel 0..1.
    float mr = 0.0f, mg = 0.0f, mb = 0.0f;
    if (total.w > 0) {
        // Dividing by w * 65535 gives the weighted mean of each channel in 0..1.
        const double d = double(total.w) * 65535.0;
        mr = float(double(total.r) / d);
        mg = float(double(total.g) / d);
        mb = float(double(total.b) / d);
    }
    // The floor of 0.001 avoids division by zero. A picture without mid tones gives all-zero
    // weights, t = 0 below, and thus the equal thirds.
    const float s = MP_max(0.001f, mr + mg + mb);
    float r = mr / s, g = mg / s, b = mb / s;
    // Raising to 1.01 and renormalising multiplies each ratio between weights by its own 0.01th
    // power, so the larger shares grow. This repeats until some weight is 0.2 or less, or 100
    // times. Equal thirds stay unchanged through all 100 rounds.
    for (int i = 0; i < 100 && r > 0.2f && g > 0.2f && b > 0.2f; ++i) {
        r = MP_pow(r, 1.01f);
        g = MP_pow(g, 1.01f);
        b = MP_pow(b, 1.01f);
        const float sum = MP_max(0.001f, r + g + b);
        r /= sum;
        g /= sum;
        b /= sum;
    }
    float t = r + g + b;
    // Float rounding can leave the sum just above 1, so the weights are rescaled once.
    if (t > 1.0f) {
        r /= t;
        g /= t;
        b /= t;
        t = r + g + b;
    }
    // Only a sum in (0.95, 1] is accepted; anything else falls back to equal thirds.
    if (t > 0.95f && t <= 1.0f)
        MP_UI_SetLuminanzConvRGB(r, g, b);
    else
        MP_UI_SetLuminanzConvRGB(third, third, third);
}

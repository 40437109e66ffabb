// Import kernels of the exposure series, run by the CPU dispatcher.

#include "core/MP_calc_import.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <cstdlib>
#include <cstring>

namespace {

// Shared arguments of every kernel in this file. Each driver fills the one global instance
// TaskParamsV, and the tasks read it back through MP_TaskVariables. A driver sets only the fields
// its own tasks read, so the other fields keep whatever an earlier driver left there. Buffers are
// RGB48: three uint16_t per pixel, with rows packed at width * 3 values.
struct ImportTaskVariables
{
    int width;
    int height;
    int radius;              // neighbourhood radius of the smoothing (always 1)
    float s;                 // smoothing strength, < 0: off
    float g;                 // weight of the dark-area treatment
    float exponent;          // exponent of the re-exposure table
    float white[3];          // white values p(2, 0..2)
    float balance[3];        // white-balance factors m - p(2, c)
    float m1[9], m2[9];      // colour matrices, row-major
    const uint16_t* src;
    uint16_t* dst;           // destination or staging buffer
    uint16_t* table;         // 65536-entry table of the table kernels
};

// Each driver rebuilds this from its MP_Params and TaskParamsV just before it starts a pass.
TaskFuncParams TaskParams;
ImportTaskVariables TaskParamsV;

// Maps a 16-bit channel onto [0, 1], so 65535 becomes 1.0.
const float kInv65535 = 1.0f / 65535.0f;

// Channel value from a float: non-finite and negative values give 0.
inline uint16_t toChannel(float v)
{
    // The negated test also catches zero and NaN, because neither passes "v > 0".
    if (!(v > 0.0f))
        return 0;
    // Values above the range saturate at the top, and that includes positive infinity.
    if (v > 65535.0f)
        return 65535;
    // The conversion truncates toward zero, so 1234.9 gives 1234.
    return uint16_t(int(v));
}

// Minimum, maximum, sum and count of the integer luminances of one neighbourhood column.
struct ColumnStats
{
    int minimum, maximum;
    int64_t sum;
    int count;
};

// Computes luminance in fixed point. The weights are scaled by 16383, and the sum is shifted right
// by 14, which divides it by 16384. Because int() truncates the weights and the scale is one below
// 16384, a pixel of 65535 in every channel, with weights summing to 1, comes out slightly below
// 65535.
struct IntegerLuminance
{
    int r, g, b;
    int operator()(const uint16_t* p) const { return (r * p[0] + g * p[1] + b * p[2]) >> 14; }
};

// Reads column x across the up to three rows of a neighbourhood. Outside the image without wrap,
// it returns count 0 with minimum 65535 and maximum 0. These neutral values leave the combined
// minimum, maximum, sum and count of the three columns unchanged.
inline ColumnStats columnStats(const uint16_t* const* rows, int rowCount, int x, int width, bool wrap,
                               const IntegerLuminance& lumOf)
{
    ColumnStats c{65535, 0, 0, 0};
    if (x < 0 || x >= width) {
        if (!wrap)
            return c;
        // Folds x back into range: with width 100, x = -1 becomes 99 and x = 100 becomes 0.
        x = (x % width + width) % width;
    }
    for (int k = 0; k < rowCount; ++k) {
        const int l = lumOf(rows[k] + size_t(x) * 3);
        c.minimum = MP_imin(c.minimum, l);
        c.maximum = MP_imax(c.maximum, l);
        c.sum += l;
        ++c.count;
    }
    return c;
}

} // namespace

// --- Combined pre-pass ------------------------------------------------------------------

void MP_Task_calcPixelCombinedPrePass(TaskFuncParams t)
{
    // Handles the rows of its range. It reads source rows y - 1 to y + 1 but writes only row y of
    // v.dst.
    const ImportTaskVariables& v = *MP_TaskVariables<ImportTaskVariables>(t);
    const MP_Params& p = *MP_TaskKernelParams(t);
    const int width = v.width;
    const int height = v.height;
    const float lumr = p.lumr, lumg = p.lumg, lumb = p.lumb;
    // Holds the same weights as lumr, lumg and lumb in 14-bit fixed point, for the neighbourhood
    // statistics. The pixel's own luminance below stays in float.
    const IntegerLuminance lumOf{int(lumr * 16383.0f), int(lumg * 16383.0f), int(lumb * 16383.0f)};
    const bool smooth = v.s >= 0.0f;
    const float s = v.s;
    const float s2 = s * s;
    // Widens the measured spread more at low strength: s = 1 gives 1, s = 0.5 gives 1 + 0.9375 *
    // 10 = 10.375, and s = 0 gives 11.
    const float spreadScale = 1.0f + (1.0f - s2 * s2) * 10.0f;
    // Final blend weight of the smoothing. s = 0.0625 gives 0.5, and s = 0 gives 0, which leaves
    // pixels unchanged.
    const float s4r = smooth ? MP_pow(s, 0.25f) : 0.0f;
    const float g = v.g;
    // In panorama mode the left and right edges wrap onto each other; rows never wrap.
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const float* a = v.m1;
    const float* b = v.m2;

    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* row = v.src + size_t(y) * size_t(width) * 3;
        uint16_t* out = v.dst + size_t(y) * size_t(width) * 3;
        const uint16_t* rows[3];
        int rowCount = 0;
        // Rows are clamped at the top and bottom edges, so row 0 gathers only rows 0 and 1. With
        // radius 1 there are at most three pointers, which is the size of rows.
        for (int k = MP_imax(0, y - v.radius); k <= MP_imin(height - 1, y + v.radius); ++k)
            rows[rowCount++] = v.src + size_t(k) * size_t(width) * 3;
        ColumnStats left{}, centre{}, right{};
        // The three columns slide along x. Left and centre start at x = -1 and x = 0, and each
        // step computes only column x + 1, so every column is read once per row.
        if (smooth) {
            left = columnStats(rows, rowCount, -1, width, wrap, lumOf);
            centre = columnStats(rows, rowCount, 0, width, wrap, lumOf);
        }
        for (int x = 0; x < width; ++x) {
            float R = row[x * 3];
            float G = row[x * 3 + 1];
            float B = row[x * 3 + 2];
            float lum = (lumr * R + lumg * G + lumb * B) * kInv65535;

            if (smooth) {
                right = columnStats(rows, rowCount, x + 1, width, wrap, lumOf);
                const int minimum = MP_imin(MP_imin(left.minimum, centre.minimum), right.minimum);
                const int maximum = MP_imax(MP_imax(left.maximum, centre.maximum), right.maximum);
                // A flat neighbourhood, where all luminances are equal, keeps the pixel as it is.
                if (maximum - minimum > 0) {
                    const int64_t sum = left.sum + centre.sum + right.sum;
                    const int count = left.count + centre.count + right.count;
                    // q is the neighbourhood's luminance spread, scaled and capped at 1. w = 1 - q
                    // smooths flat areas most and leaves strong edges alone. Example: a spread of
                    // 655 (about 0.01) with s = 0.5 gives q ≈ 0.104 and w ≈ 0.896.
                    const float q = MP_min(float(maximum - minimum) * kInv65535 * spreadScale, 1.0f);
                    const float w = 1.0f - q;
                    // S is the ratio of the neighbourhood mean to the pixel's own luminance. The
                    // 0.001 keeps black pixels from dividing by zero. A mean of 0.5 and a pixel at
                    // 0.4 give S ≈ 1.247.
                    const float S = (float(sum) / float(count) * kInv65535) /
                                    (float(int(lum * 65535.0f)) * kInv65535 + 0.001f);
                    // Equal to R * (1 + w * s4r * (S - 1)): the channel moves toward the
                    // brightness of its surroundings in proportion to w and s4r.
                    R = (R * (1.0f - w) + R * S * w) * s4r + (1.0f - s4r) * R;
                    G = (G * (1.0f - w) + G * S * w) * s4r + (1.0f - s4r) * G;
                    B = (B * (1.0f - w) + B * S * w) * s4r + (1.0f - s4r) * B;
                    // The dark-area step below needs the luminance after smoothing.
                    lum = (lumr * R + lumg * G + lumb * B) * kInv65535;
                }
                // Shifts the window so that the next x only has to compute its new right column.
                left = centre;
                centre = right;
            }

            // Only pixels below half luminance change; P runs from 1 at lum 0 down to 0 at lum
            // 0.5. Example: lum 0.25 gives P = 0.5 and P2 = 0.25, so with g = 1 a channel of 10000
            // becomes 0.75 * 10000 + 0.0625 ≈ 7500.06. g then blends that result with the
            // unchanged channel.
            if (lum < 0.5f) {
                const float P = (0.5f - lum) * 2.0f;
                const float P2 = P * P;
                R = (R * (1.0f - P2) + P2 * lum) * g + (1.0f - g) * R;
                G = (G * (1.0f - P2) + P2 * lum) * g + (1.0f - g) * G;
                B = (B * (1.0f - P2) + P2 * lum) * g + (1.0f - g) * B;
            }

            // White balance comes before the two matrices. m1 maps the channels to X, Y and Z,
            // then m2 maps them back, and toChannel clamps the result.
            R *= v.balance[0];
            G *= v.balance[1];
            B *= v.balance[2];

            const float X = a[0] * R + a[1] * G + a[2] * B;
            const float Y = a[3] * R + a[4] * G + a[5] * B;
            const float Z = a[6] * R + a[7] * G + a[8] * B;
            out[x * 3] = toChannel(b[0] * X + b[1] * Y + b[2] * Z);
            out[x * 3 + 1] = toChannel(b[3] * X + b[4] * Y + b[5] * Z);
            out[x * 3 + 2] = toChannel(b[6] * X + b[7] * Y + b[8] * Z);
        }
    }
}

// Returns 0 without doing any work for an empty image, and -1 if the staging buffer cannot be had.
int MP_calcPixelCombinedPrePass(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Three channels of two bytes each make 6 bytes per pixel.
    const size_t bytes = size_t(width) * size_t(height) * 6;
    uint16_t* staging = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!staging)
        return -1;

    // p[0][0] is the smoothing strength, and a value below 0 turns smoothing off. p[1][0] is the
    // dark-area weight and p[2] holds the white values. p[3] and p[4] hold 9 floats each for the
    // two matrices.
    ImportTaskVariables& v = TaskParamsV;
    v.width = width;
    v.height = height;
    v.radius = 1;
    v.s = params->p[0][0];
    v.g = params->p[1][0];
    for (int c = 0; c < 3; ++c)
        v.white[c] = params->p[2][c];
    // Each factor mirrors its white value around the mean plus one. Whites of 0.2, 0.5 and 0.8
    // give m ≈ 1.5 and factors ≈ 1.3, 1.0 and 0.7.
    const float m = (v.white[0] + v.white[1] + v.white[2]) * 0.33333f + 1.0f;
    for (int c = 0; c < 3; ++c)
        v.balance[c] = m - v.white[c];
    memcpy(v.m1, params->p[3], sizeof(v.m1));
    memcpy(v.m2, params->p[4], sizeof(v.m2));
    v.src = static_cast<const uint16_t*>(src);
    // The pass writes to the staging buffer, so dst is only touched after the whole pass has
    // finished.
    v.dst = staging;
    v.table = nullptr;
    TaskParams = MP_TaskParams(params, &v);
    // Created before the pass so that complete() reports on this pass.
    const MP_PassWatch watch;
    MP_RunChunkedPass(MP_Task_calcPixelCombinedPrePass, TaskParams, height, 0);

    // A cancelled pass left rows of an earlier user in the staging buffer.
    if (watch.complete())
        memcpy(dst, staging, bytes);
    return 0;
}

// --- Colour-space conversion in fixed point ---------------------------------------------

void MP_Task_calcPixelColorSpaceConversion(TaskFuncParams t)
{
    // Converts the matrices to fixed point with 10 fractional bits. int32_t truncates toward zero,
    // so 0.299 becomes 306 / 1024.
    const ImportTaskVariables& v = *MP_TaskVariables<ImportTaskVariables>(t);
    int64_t A[9], B[9];
    for (int k = 0; k < 9; ++k) {
        A[k] = int32_t(v.m1[k] * 1024.0f);
        B[k] = int32_t(v.m2[k] * 1024.0f);
    }
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* in = v.src + size_t(y) * width * 3;
        uint16_t* out = v.dst + size_t(y) * width * 3;
        for (size_t x = 0; x < width; ++x) {
            // 64-bit intermediates: matrices with large row sums cannot overflow.
            const int64_t R = in[x * 3], G = in[x * 3 + 1], Bl = in[x * 3 + 2];
            // A * R carries a scale of 1024; shifting right by 8 leaves 4 for y0 to y2. B * y then
            // carries 4096, which the shift by 12 removes. Example with identity matrices and R =
            // 1000: 1024000 >> 8 = 4000, then 4096000 >> 12 = 1000.
            const int64_t y0 = (A[0] * R + A[1] * G + A[2] * Bl) >> 8;
            const int64_t y1 = (A[3] * R + A[4] * G + A[5] * Bl) >> 8;
            const int64_t y2 = (A[6] * R + A[7] * G + A[8] * Bl) >> 8;
            for (int r = 0; r < 3; ++r) {
                const int64_t o = (B[r * 3] * y0 + B[r * 3 + 1] * y1 + B[r * 3 + 2] * y2) >> 12;
                // Clamps the result to the 16-bit range.
                out[x * 3 + r] = uint16_t(o < 0 ? 0 : (o > 65535 ? 65535 : o));
            }
        }
    }
}

// Writes dst directly and sets only the size, the matrices and the buffers, which is all its task
// reads.
int MP_calcPixelColorSpaceConversion(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                     int dstBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return 0;
    ImportTaskVariables& v = TaskParamsV;
    v.width = width;
    v.height = height;
    memcpy(v.m1, params->p[3], sizeof(v.m1));
    memcpy(v.m2, params->p[4], sizeof(v.m2));
    v.src = static_cast<const uint16_t*>(src);
    v.dst = static_cast<uint16_t*>(dst);
    TaskParams = MP_TaskParams(params, &v);
    MP_RunChunkedPass(MP_Task_calcPixelColorSpaceConversion, TaskParams, height, 0);
    return 0;
}

// --- Table kernels --------------------------------------------------------------------

namespace {

// Maps rows [first, end) of width * 3 values, with all three channels sharing one table. Every
// 16-bit value indexes the table directly, so the table needs 65536 entries.
void mapRowsThroughTable(const ImportTaskVariables& v, int first, int end)
{
    const uint16_t* table = v.table;
    const size_t count = size_t(v.width) * 3;
    for (int y = first; y < end; ++y) {
        const uint16_t* in = v.src + size_t(y) * count;
        uint16_t* out = v.dst + size_t(y) * count;
        for (size_t i = 0; i < count; ++i)
            out[i] = table[in[i]];
    }
}

// Callers set any further field, such as exponent, after this call and before the table pass.
void startTableKernel(int width, int height, void* src, void* dst, uint16_t* table, MP_Params* params)
{
    ImportTaskVariables& v = TaskParamsV;
    v.width = width;
    v.height = height;
    v.src = static_cast<const uint16_t*>(src);
    v.dst = static_cast<uint16_t*>(dst);
    v.table = table;
    TaskParams = MP_TaskParams(params, &v);
}

} // namespace

// Fills entries [first, end) with a power curve. Entries 0 and 65535 map to themselves, exponent 2
// maps 32768 to about 16384, and exponents below 1 brighten.
void MP_TaskPre_calcPixelReExposePicture(TaskFuncParams t)
{
    const ImportTaskVariables& v = *MP_TaskVariables<ImportTaskVariables>(t);
    const float exponent = v.exponent;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        v.table[i] = toChannel(MP_pow(float(i) * kInv65535, exponent) * 65535.0f);
}

void MP_Task_calcPixelReExposePicture(TaskFuncParams t)
{
    mapRowsThroughTable(*MP_TaskVariables<ImportTaskVariables>(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

int MP_calcPixelReExposePicture(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params)
{
    // Allocates one table per call and frees it after the row pass.
    uint16_t* table = static_cast<uint16_t*>(malloc(65536 * sizeof(uint16_t)));
    if (!table)
        return -1;
    // The exponent is ((1.5 - p[1][0]) / (1.5 - p[0][0]))^1.3. Equal parameters give 1 and an
    // identity table. p[0][0] = 0.5 with p[1][0] = 0 gives 1.5^1.3 ≈ 1.69, which darkens.
    const float a = 1.0f / MP_pow((1.0f - params->p[0][0]) + 0.5f, 1.3f);
    const float b = MP_pow((1.0f - params->p[1][0]) + 0.5f, 1.3f);
    startTableKernel(width, height, src, dst, table, params);
    TaskParamsV.exponent = a * b;
    // The table must be complete before any row is mapped through it, so the table pass runs
    // first.
    MP_RunTablePass(MP_TaskPre_calcPixelReExposePicture, TaskParams);
    MP_RunRowPass(MP_Task_calcPixelReExposePicture, TaskParams, MP_imax(0, height), true);
    free(table);
    return 0;
}

void MP_TaskPre1_calcPixelbwpoint(TaskFuncParams t)
{
    const MP_Params& p = *MP_TaskKernelParams(t);
    uint16_t* table = static_cast<uint16_t*>(MP_buffer);
    // k stretches [lummin, lummax] onto [0, 1]; an empty or inverted range uses k = 1. Example:
    // lummin 0.1 and lummax 0.9 give k = 1.25, so entry 52428 (0.8) maps to 0.875, which is 57343.
    const float k = p.lummax > p.lummin ? 1.0f / (p.lummax - p.lummin) : 1.0f;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float v = (float(i) * kInv65535 - p.lummin) * k;
        // Values above 1 give 65535; values at or below 0, and NaN, give 0.
        table[i] = v > 1.0f ? 65535 : (v > 0.0f ? uint16_t(int(v * 65535.0f)) : 0);
    }
}

void MP_Task_calcPixelbwpoint(TaskFuncParams t)
{
    mapRowsThroughTable(*MP_TaskVariables<ImportTaskVariables>(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

int MP_calcPixelbwpoint(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                        MP_Params* params)
{
    // Unlike the re-exposure driver, this one takes its table from MP_UpdateBuffer and does not
    // free it.
    uint16_t* table = static_cast<uint16_t*>(MP_UpdateBuffer(65536 * sizeof(uint16_t)));
    if (!table)
        return -1;
    startTableKernel(width, height, src, dst, table, params);
    // The table pass runs first so that every row reads a finished table.
    MP_RunTablePass(MP_TaskPre1_calcPixelbwpoint, TaskParams);
    MP_RunRowPass(MP_Task_calcPixelbwpoint, TaskParams, MP_imax(0, height), true);
    return 0;
}

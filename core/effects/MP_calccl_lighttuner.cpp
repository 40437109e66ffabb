// The light tuner on the effect frame.

#include "core/effects/MP_calccl_lighttuner.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_rangewalk.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"

#include <cmath>
#include <cstdlib>
#include <immintrin.h>

namespace {

// Offsets of the derivative kernel run from -50 to 50 (rows 0 and 1 of localexp).
constexpr int kMaxRadius = 50;

// Shared state of one light-tuner run. MP_calcPixelLightTuner fills it while holding MP_CoreLock
// before the passes start, every task reads it through MP_TaskVariables, and the run resets it at
// the end.
struct LightTunerTaskVariables
{
    MP_FramePass frame;
    MP_LightTunerParams light;
    // Each half-width that halfWidth returns is clamped to reach, and the kernel rows are filled
    // only for offsets -reach..reach, so no kernel read falls outside the filled entries.
    int reach = 1;                    // the largest half-width read, at most 50
    const int16_t* lx = nullptr;      // half-widths, entry 500 + dy
    const float* Y = nullptr;         // luminance plane 0..1
    const int32_t* pancols = nullptr; // panorama column map, or null
    // Each task claims one row of width floats from this scratch through RowFactors and reuses it
    // for every row in its range.
    MP_TaskScratch* factors = nullptr; // one row of factors per running task
    bool lanes = false;               // AVX2 lanes in the interior
    bool lanes512 = false;            // and AVX-512 lanes before them
};
LightTunerTaskVariables LightTunerTaskParamsV;
TaskFuncParams LightTunerTaskParams;

// The kernel pointers are indexed by a signed offset, so k[-3] is localexp[0][47].
inline const float* kernel() { return localexp[0] + kMaxRadius; }
inline const float* absKernel() { return localexp[1] + kMaxRadius; }

inline int halfWidth(const LightTunerTaskVariables& v, int dy)
{
    // A negative entry in lx becomes 0, so that row adds only its centre column.
    return MP_iclamp(v.lx[MP_RANGEWALK_MAX_RADIUS + dy], 0, v.reach);
}

// The factor of the light curve from the slope sums.
inline float lightFactor(const MP_LightTunerParams& l, float Hn, float Hd, float Vn, float Vd)
{
    // A zero weight sum leaves the raw numerator as the slope rather than dividing by zero.
    const float gx = Hd > 0.0f ? Hn / Hd : Hn;
    const float gy = Vd > 0.0f ? Vn / Vd : Vn;
    // Gives the cosine between the light direction (ax, ay, az) and the surface direction (-gx,
    // -gy, 1) built from the slopes. length is at least az = 0.1, so the divisor never reaches
    // zero. With ax = ay = 0 and a flat area (gx = gy = 0), lambda = 0.1 / 0.1 = 1.
    const float lambda = (l.ax * gx + l.ay * gy + l.az) / (sqrtf(gy * gy + gx * gx + 1.0f) * l.length);
    // MP_temp_table must already hold the curve from MP_TaskPre1_calcPixelLightTuner. Only the
    // magnitude of lambda is looked up.
    return MP_temp_table[MP_UnitIndex(fabsf(lambda))];
}

// The factor of one pixel with the column tests (borders, panorama mode).
float pixelFactor(const LightTunerTaskVariables& v, int x, int y)
{
    const int R = v.light.radius;
    const int width = v.frame.width;
    const float* k = kernel();
    const float* ak = absKernel();
    const float Y0 = v.Y[size_t(y) * size_t(width) + size_t(x)];
    float Hn = 0.0f, Hd = 0.0f, Vn = 0.0f, Vd = 0.0f;
    // Rows are clipped to the frame, so a pixel near the top or bottom sums fewer rows. Vd then
    // only counts the rows that were read.
    const int dy1 = MP_imin(R, v.frame.height - 1 - y);
    for (int dy = MP_imax(-R, -y); dy <= dy1; ++dy) {
        const float* row = v.Y + size_t(y + dy) * size_t(width);
        const int K = halfWidth(v, dy);
        float sum = 0.0f;
        int count = 0;
        if (v.pancols) {
            // In panorama mode each column offset goes through the column map, and the horizontal
            // walk is never clipped at the row ends.
            const int32_t* cols = v.pancols + (MP_RANGEWALK_MAX_RADIUS + 1) + x;
            for (int dx = -K; dx <= K; ++dx, ++count) {
                const float d = Y0 - row[cols[dx]];
                Hn += d * k[dx];
                Hd += ak[dx];
                sum += d;
            }
        } else {
            // Without the map, the columns are clipped to the row, and count records how many were
            // actually summed.
            const int dx1 = MP_imin(K, width - 1 - x);
            for (int dx = MP_imax(-K, -x); dx <= dx1; ++dx, ++count) {
                const float d = Y0 - row[x + dx];
                Hn += d * k[dx];
                Hd += ak[dx];
                sum += d;
            }
        }
        // Each row's plain difference sum is weighted by the kernel at that row's offset. Vd
        // weights the row's kernel entry by the number of pixels summed, so a clipped border row
        // weighs less.
        Vn += sum * k[dy];
        Vd += float(count) * ak[dy];
    }
    return lightFactor(v.light, Hn, Hd, Vn, Vd);
}

// Eight pixels x0..x0+7 whose every offset stays inside the row, one lane
// each, adding in the order of pixelFactor. The sums of the kernel weights do
// not depend on the pixel and are kept once.
// The weight sums of row y's interior: they depend on the row only, summed in the
// order the per-pixel walk sums them.
void interiorWeightSums(const LightTunerTaskVariables& v, int y, float& Hd, float& Vd)
{
    const int R = v.light.radius;
    const float* ak = absKernel();
    Hd = 0.0f;
    Vd = 0.0f;
    const int dy1 = MP_imin(R, v.frame.height - 1 - y);
    for (int dy = MP_imax(-R, -y); dy <= dy1; ++dy) {
        const int K = halfWidth(v, dy);
        // Interior pixels read all 2K+1 columns, so Hd and Vd match what pixelFactor would give
        // there. The addition order is the same, so lane and scalar results agree.
        for (int dx = -K; dx <= K; ++dx)
            Hd += ak[dx];
        Vd += float(2 * K + 1) * ak[dy];
    }
}

// Each offset row + dx must stay inside the row for all eight lanes. rowFactors ensures this by
// calling it only for x0 >= reach with x0 + 8 <= e.
__attribute__((target("avx2"))) void lanesFactor8(const LightTunerTaskVariables& v, int x0, int y, float Hd,
                                                  float Vd, float* out)
{
    const int R = v.light.radius;
    const size_t width = size_t(v.frame.width);
    const float* k = kernel();
    const __m256 Y0 = _mm256_loadu_ps(v.Y + size_t(y) * width + size_t(x0));
    __m256 Hn = _mm256_setzero_ps(), Vn = _mm256_setzero_ps();
    const int dy1 = MP_imin(R, v.frame.height - 1 - y);
    // The vertical clipping depends only on y, so all lanes share one row loop.
    for (int dy = MP_imax(-R, -y); dy <= dy1; ++dy) {
        const float* row = v.Y + size_t(y + dy) * width + size_t(x0);
        const int K = halfWidth(v, dy);
        __m256 sum = _mm256_setzero_ps();
        for (int dx = -K; dx <= K; ++dx) {
            const __m256 d = _mm256_sub_ps(Y0, _mm256_loadu_ps(row + dx));
            Hn = _mm256_add_ps(Hn, _mm256_mul_ps(d, _mm256_set1_ps(k[dx])));
            sum = _mm256_add_ps(sum, d);
        }
        Vn = _mm256_add_ps(Vn, _mm256_mul_ps(sum, _mm256_set1_ps(k[dy])));
    }
    // The per-lane sums are taken out of the vector so the table lookup of lightFactor runs once
    // per pixel.
    alignas(32) float hn[8], vn[8];
    _mm256_store_ps(hn, Hn);
    _mm256_store_ps(vn, Vn);
    for (int i = 0; i < 8; ++i)
        out[i] = lightFactor(v.light, hn[i], Hd, vn[i], Vd);
}

// Groups x 16 pixels from x0 whose every offset stays inside the row, in
// AVX-512 lanes, as lanesFactor8: several vectors side by side keep the adders
// busy where one vector would wait for its own sums.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <int Groups>
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) void lanesFactor16(const LightTunerTaskVariables& v, int x0,
                                                                              int y, float Hd, float Vd, float* out)
{
    const int R = v.light.radius;
    const size_t width = size_t(v.frame.width);
    const float* k = kernel();
    __m512 Y0[Groups], Hn[Groups], Vn[Groups];
    for (int g = 0; g < Groups; ++g) {
        Y0[g] = _mm512_loadu_ps(v.Y + size_t(y) * width + size_t(x0 + 16 * g));
        Hn[g] = Vn[g] = _mm512_setzero_ps();
    }
    const int dy1 = MP_imin(R, v.frame.height - 1 - y);
    for (int dy = MP_imax(-R, -y); dy <= dy1; ++dy) {
        const float* row = v.Y + size_t(y + dy) * width + size_t(x0);
        const int K = halfWidth(v, dy);
        __m512 sum[Groups];
        for (int g = 0; g < Groups; ++g)
            sum[g] = _mm512_setzero_ps();
        // The dx loop is outside the group loop, so one broadcast kernel weight serves every
        // group.
        for (int dx = -K; dx <= K; ++dx) {
            const __m512 kw = _mm512_set1_ps(k[dx]);
            for (int g = 0; g < Groups; ++g) {
                const __m512 d = _mm512_sub_ps(Y0[g], _mm512_loadu_ps(row + dx + 16 * g));
                Hn[g] = _mm512_add_ps(Hn[g], _mm512_mul_ps(d, kw));
                sum[g] = _mm512_add_ps(sum[g], d);
            }
        }
        const __m512 kv = _mm512_set1_ps(k[dy]);
        for (int g = 0; g < Groups; ++g)
            Vn[g] = _mm512_add_ps(Vn[g], _mm512_mul_ps(sum[g], kv));
    }
    alignas(64) float hn[16], vn[16];
    for (int g = 0; g < Groups; ++g) {
        _mm512_store_ps(hn, Hn[g]);
        _mm512_store_ps(vn, Vn[g]);
        for (int i = 0; i < 16; ++i)
            out[16 * g + i] = lightFactor(v.light, hn[i], Hd, vn[i], Vd);
    }
}
#pragma GCC diagnostic pop

// The factors of row y: borders pixel by pixel, the interior in lanes.
void rowFactors(const LightTunerTaskVariables& v, int y, float* out)
{
    const int width = v.frame.width;
    // Border pixels, where offsets could leave the row, go through pixelFactor. Example: width 100
    // and reach 10 give pixels 0..9 scalar, the interior in lanes while x + 8 <= e = 89, and the
    // rest scalar. Width 15 gives e = 10, so no lanes are used.
    const int left = MP_imin(v.reach, width);
    // A row narrower than the kernel is all left border.
    const int e = MP_imin(width, MP_imax(v.reach, width - 1 - v.reach));
    int x = 0;
    for (; x < left; ++x)
        out[x] = pixelFactor(v, x, y);
    // The row's weight sums are computed only when at least one group of eight fits.
    if (v.lanes && x + 8 <= e) {
        float Hd, Vd;
        interiorWeightSums(v, y, Hd, Vd);
        if (v.lanes512) {
            // Order of use: 64 pixels (four AVX-512 vectors), then 16, then 8, and the scalar tail
            // below takes what is left.
            for (; x + 64 <= e; x += 64)
                lanesFactor16<4>(v, x, y, Hd, Vd, out + x);
            for (; x + 16 <= e; x += 16)
                lanesFactor16<1>(v, x, y, Hd, Vd, out + x);
        }
        for (; x + 8 <= e; x += 8)
            lanesFactor8(v, x, y, Hd, Vd, out + x);
    }
    // Finishes the interior pixels left over after the lanes and the right border.
    for (; x < width; ++x)
        out[x] = pixelFactor(v, x, y);
}

// Claims a factor row on construction and releases it on destruction, so an early exit still
// returns the row. Copying is deleted so the row is never released twice.
struct RowFactors
{
    MP_TaskScratch* scratch;
    float* f;
    explicit RowFactors(MP_TaskScratch* s) : scratch(s), f(static_cast<float*>(s->claim())) {}
    ~RowFactors() { scratch->release(f); }
    RowFactors(const RowFactors&) = delete;
    RowFactors& operator=(const RowFactors&) = delete;
};

} // namespace

MP_LightTunerParams MP_LightTunerParams::decode(const MP_Params& params)
{
    MP_LightTunerParams l;
    // Example: p[0][0] = 0.2 with both multipliers at 1 gives raw = 10, so radius = 10 and
    // variance = 100.
    const float raw = 50.0f * params.p[0][0] * params.previewscalingfactor * params.unit_kernel_multiplier;
    // The kernel rows hold the offsets up to 50.
    l.radius = raw > 0.0f ? int(MP_min(raw, float(kMaxRadius))) : 0;
    // A zero, negative or NaN raw value fails raw > 0, becomes 0, and is raised to 1 here.
    if (l.radius < 1)
        l.radius = 1;
    l.variance = float(l.radius * l.radius);
    // The small addition keeps the exponent above zero, so the table entry at lambda = 0 stays 0.
    l.exponent = 2.0f * params.p[1][0] + 0.001f;
    l.ax = (params.p[2][0] - 0.5f) * 0.5f;
    l.ay = 0.5f * (params.p[2][1] - 0.5f);
    // A fixed positive z component keeps length nonzero even when both direction sliders sit at
    // 0.5.
    l.az = 0.1f;
    l.length = sqrtf(l.ax * l.ax + l.ay * l.ay + l.az * l.az);
    return l;
}

void MP_TaskPre1_calcPixelLightTuner(TaskFuncParams t)
{
    const LightTunerTaskVariables& v = *MP_TaskVariables<LightTunerTaskVariables>(t);
    const float pw = v.light.exponent;
    // The table entry for |lambda| = u is u^pw * (pw / 2 + 1). Example: p[1][0] = 0.5 gives pw
    // about 1.001, so a flat area facing the light (u = 1) is brightened by about 1.5 and u = 0.5
    // by about 0.75.
    const float top = pw * 0.5f + 1.0f;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = powf(float(i) * MP_UNIT, pw) * top;
}

void MP_TaskPre2_calcPixelLightTuner(TaskFuncParams t)
{
    const LightTunerTaskVariables& v = *MP_TaskVariables<LightTunerTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    // Luminance is taken in 14-bit fixed point: the weights are scaled by 16384 and the sum is
    // shifted back by 14 before converting to the 0..1 plane. Each source pixel is read as three
    // 16-bit channels.
    const int wr = int(16384.0f * p->lumr), wg = int(16384.0f * p->lumg), wb = int(16384.0f * p->lumb);
    // The plane is stored const in the shared state for the factor passes, and only this pass
    // writes it.
    float* Y = const_cast<float*>(v.Y);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        float* o = Y + size_t(y) * size_t(v.frame.width);
        for (int x = 0; x < v.frame.width; ++x, s += 3)
            o[x] = float((wr * s[0] + wg * s[1] + wb * s[2]) >> 14) * MP_UNIT;
    }
}

void MP_Task_calcPixelLightTuner(TaskFuncParams t)
{
    const LightTunerTaskVariables& v = *MP_TaskVariables<LightTunerTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    // Task_ and Reduced_split both need the whole factor row before the pixel loop, because pixels
    // of the row are combined with it by x.
    RowFactors row(v.factors);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        rowFactors(v, y, row.f);
        // Every channel is scaled by the pixel's factor, and MP_FrameFullRows writes rows y to y +
        // 1.
        MP_FrameFullRows(v.frame, params, y, y + 1, [&](int x, int, const MP_float3& s) {
            const float a = row.f[x];
            return MP_float3{s.x * a, s.y * a, s.z * a};
        });
    }
}

void MP_Task_calcPixelLightTunerReduced_split(TaskFuncParams t)
{
    const LightTunerTaskVariables& v = *MP_TaskVariables<LightTunerTaskVariables>(t);
    RowFactors row(v.factors);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        rowFactors(v, y, row.f);
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        for (int x = 0; x < v.frame.width; ++x, s += 3, d += 3) {
            const float a = row.f[x];
            for (int c = 0; c < 3; ++c) {
                const float n = float(s[c]) * a;
                // Factors are never negative, so only the top needs clamping. int() truncates the
                // fraction.
                d[c] = n > 65535.0f ? uint16_t(65535) : uint16_t(int(n));
            }
        }
    }
}

int MP_calcPixelLightTuner(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    // An empty frame returns 0 before any buffer is taken or dst is written.
    if (width <= 0 || height <= 0)
        return 0;
    LightTunerTaskVariables& v = LightTunerTaskParamsV;
    v.light = MP_LightTunerParams::decode(*params);
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 4);
    float* Y = planeBytes ? static_cast<float*>(MP_UpdateBuffer(planeBytes)) : nullptr;
    MP_TaskScratch factors;
    MP_Owned panorama;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    int32_t* pancols = nullptr;
    if (pano)
        pancols = static_cast<int32_t*>(panorama.p = malloc(MP_PanoramaColumnCount(width) * sizeof(int32_t)));
    // A missing plane, scratch or column map returns -1 before any pass, so dst is left untouched.
    if (!Y || !factors.allocate(MP_idealThreadCount, size_t(width) * sizeof(float)) || (pano && !pancols))
        return -1;
    if (pancols)
        MP_FillPanoramaColumns(pancols, width);

    MP_calcPrepareGeometry(width, height, 4, params);
    v.frame.set(width, height, src, dst, params->p[3]);
    v.Y = Y;
    v.lx = params->lx;
    v.pancols = pancols;
    v.factors = &factors;
    v.lanes = MP_UseAvx2();
    v.lanes512 = MP_UseAvx512();
    LightTunerTaskParams = MP_TaskParams(params, &v);
    MP_RunRowPass(MP_TaskPre2_calcPixelLightTuner, LightTunerTaskParams, height);

    // The derivative kernel for every half-width the walk reads.
    const int R = v.light.radius;
    // reach covers the vertical offsets up to R and every half-width in lx, capped at 50, so that
    // the kernel is filled wherever halfWidth can read.
    int reach = R;
    for (int dy = -R; dy <= R; ++dy)
        reach = MP_imax(reach, params->lx[MP_RANGEWALK_MAX_RADIUS + dy]);
    v.reach = MP_imin(reach, kMaxRadius);
    const float s = v.light.variance;
    for (int d = -v.reach; d <= v.reach; ++d) {
        // An odd derivative-of-Gaussian weight. Example: variance 100 at d = 10 gives 1 / (pi *
        // 100) * e^-1, about 0.00117, and -0.00117 at d = -10.
        const float k = MP_sign(float(d)) / (3.14159265f * s) * expf(-float(d * d) / s);
        localexp[0][kMaxRadius + d] = k;
        localexp[1][kMaxRadius + d] = fabsf(k);
    }

    // The curve table is built after the kernel and before the frame pass, because lightFactor
    // reads it for every pixel.
    MP_RunTablePass(MP_TaskPre1_calcPixelLightTuner, LightTunerTaskParams);
    MP_RunFramePixelPass(MP_Task_calcPixelLightTuner, MP_Task_calcPixelLightTunerReduced_split, v.frame.layer,
                         *params, LightTunerTaskParams, height, 1);
    // Clears the pointers to the plane, the scratch and the column map before those buffers go out
    // of scope.
    v = LightTunerTaskVariables{};
    return 0;
}

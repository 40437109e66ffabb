// The sharpening sub-step on the effect frame: each pixel from its own source
// pixel and the 3 x 3 neighbourhood of the luminance plane, written straight
// into dst. Every task works the plane rows it needs in a ring of three rows
// as it goes; in place, the rows at the boundaries of the tasks' ranges are
// copied before the pass. Pictures that overlap otherwise (and tasks without a
// ring) take the whole plane first, in a row pass.

#include "core/effects/MP_calccl_sharpen.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_rows3_simd.h"

#include <atomic>

namespace {

constexpr int kSpan = 256;      // columns per span
constexpr int kMaskSlot = 2;
constexpr float kHalfUnit = 4.656684e-10f; // 1 / (32768 x 65535)

struct SubSharpenTaskVariables
{
    int width = 0;
    int height = 0;
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    uint16_t* lum = nullptr; // the luminance plane, in the scratch buffer; null: each task's ring
    const MP_rows3::InPlaceHalo* halo = nullptr; // in place: the rows at the tasks' boundaries
    float c = 0.0f;          // strength
    float a = 0.0f;          // mix
};
SubSharpenTaskVariables SubSharpenTaskParamsV;
TaskFuncParams SubSharpenTaskParams;

// The three ring rows of every running task, kept between calls.
MP_rows3::KeptTaskRows& keptRings()
{
    static MP_rows3::KeptTaskRows rows;
    return rows;
}
// Set by a task that found no free ring: the driver then runs the plane passes.
std::atomic<bool> RingMissing{false};

// The plane rows of the 3 x 3 neighbourhoods of row y: rows clamped.
struct LumRows
{
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
};

LumRows planeRows(const SubSharpenTaskVariables& v, int y)
{
    const size_t w = size_t(v.width);
    return {v.lum + size_t(MP_imax(y - 1, 0)) * w, v.lum + size_t(y) * w,
            v.lum + size_t(MP_imin(y + 1, v.height - 1)) * w};
}

// The plane rows of row y from the ring of the task of rows [first, end),
// each worked once per task. A row is worked before the task writes it; in
// place the rows beyond the task's come from the copies made before the pass.
LumRows ringLumRows(const SubSharpenTaskVariables& v, const MP_rows3::LumPlaneWeights& weights,
                    MP_rows3::RowRing<uint16_t>& ring, int first, int end, int y)
{
    const auto fill = [&](int r, uint16_t* out) {
        const uint16_t* s = v.halo ? v.halo->original(r, first, end) : v.src + size_t(r) * size_t(v.width) * 3;
        MP_rows3::lumPlaneRow(s, out, v.width, weights);
    };
    const uint16_t* up = ring.row(MP_imax(y - 1, 0), fill);
    const uint16_t* mid = ring.row(y, fill);
    const uint16_t* down = ring.row(MP_imin(y + 1, v.height - 1), fill);
    return {up, mid, down};
}

// Runs a task's rows as work(rowsOf), rowsOf(y) giving the plane rows of row y
// (in rising y): from the plane, or from the task's ring. False when the task
// found no ring (nothing written).
template <typename Work>
bool withLumRows(const SubSharpenTaskVariables& v, const TaskFuncParams& t, Work&& work)
{
    const MP_Params* p = MP_TaskKernelParams(t);
    if (v.lum) {
        work([&](int y) { return planeRows(v, y); });
        return true;
    }
    MP_rows3::ClaimedRows slot(keptRings());
    if (!slot.as<uint16_t>()) {
        RingMissing.store(true, std::memory_order_relaxed);
        return false;
    }
    const MP_rows3::LumPlaneWeights weights = MP_rows3::LumPlaneWeights::of(p);
    MP_rows3::RowRing<uint16_t> ring(slot.as<uint16_t>(), v.width);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    work([&](int y) { return ringLumRows(v, weights, ring, first, end, y); });
    return true;
}

// The gain of one pixel of plane luminance v whose neighbourhood spans mn..mx:
// the pixel's luminance against the bounds pulled towards it by the mix.
struct SubSharpenGain
{
    int64_t f; // int(16384 x a)
    float c;

    static SubSharpenGain of(const SubSharpenTaskVariables& v)
    {
        // A mix far outside any round's value is limited before the conversion.
        return {int64_t(MP_clamp(v.a * 16384.0f, -1073741824.0f, 1073741824.0f)), v.c};
    }
    float operator()(int32_t v, int32_t mn, int32_t mx) const
    {
        const float lo = float((16384 - f) * v + f * mn) * kHalfUnit;
        const float hi = float((16384 - f) * v + f * mx) * kHalfUnit;
        const float l = float(v) * MP_UNIT;
        return (1.0f - c) + c * ((l - lo) / (((hi + 0.5f) - lo) * (l + 0.001f)));
    }
};

// Smallest and largest plane value of the 3 x 3 neighbourhoods of columns
// [x0, x1) of a row (its plane rows `rows`, clamped): columns clamped (a
// missing column left out comes to the same) or wrapped in panorama mode.
void neighbourhoodBounds(const SubSharpenTaskVariables& v, bool panorama, const LumRows& rows, int x0, int x1,
                         int32_t* mn, int32_t* mx)
{
    const uint16_t* up = rows.up;
    const uint16_t* mid = rows.mid;
    const uint16_t* down = rows.down;
    const int n = x1 - x0;
    int32_t colMin[kSpan + 2], colMax[kSpan + 2];
    for (int k = 0; k < n + 2; ++k) {
        int x = x0 + k - 1;
        if (x < 0 || x >= v.width)
            x = panorama ? (x < 0 ? v.width - 1 : 0) : MP_imin(MP_imax(x, 0), v.width - 1);
        const int32_t a = up[x], b = mid[x], c = down[x];
        colMin[k] = MP_imin(MP_imin(a, b), c);
        colMax[k] = MP_imax(MP_imax(a, b), c);
    }
    for (int i = 0; i < n; ++i) {
        mn[i] = MP_imin(MP_imin(colMin[i], colMin[i + 1]), colMin[i + 2]);
        mx[i] = MP_imax(MP_imax(colMax[i], colMax[i + 1]), colMax[i + 2]);
    }
}

// The reduced rule on columns [x0, x1) of row y.
void subSharpenColumns(const SubSharpenTaskVariables& v, const SubSharpenGain& gain, bool panorama,
                       const LumRows& rows, int y, int x0, int x1)
{
    int32_t mn[kSpan], mx[kSpan];
    const uint16_t* lum = rows.mid;
    for (int a = x0; a < x1; a += kSpan) {
        const int b = MP_imin(x1, a + kSpan);
        neighbourhoodBounds(v, panorama, rows, a, b, mn, mx);
        const size_t at = (size_t(y) * size_t(v.width) + size_t(a)) * 3;
        const uint16_t* s = v.src + at;
        uint16_t* d = v.dst + at;
        for (int i = 0; i < b - a; ++i, s += 3, d += 3) {
            const float f = gain(lum[a + i], mn[i], mx[i]);
            const uint16_t r = s[0], g = s[1], bl = s[2]; // read before the write: src may be dst
            d[0] = MP_Store16(float(r) * f);
            d[1] = MP_Store16(float(g) * f);
            d[2] = MP_Store16(float(bl) * f);
        }
    }
}

#if defined(MP_ROWS3_WIDE)
// The reduced rule on columns [x0, x1) of row y, eight at a time, for columns
// with both neighbours (1 <= x0, x1 <= width - 1) and a mix of 0..2 (the sums
// fit 32 bits); returns the first column left to the scalar rule.
MP_ROWS3_AVX2 int subSharpenColumnsAvx2(const SubSharpenTaskVariables& v, const SubSharpenGain& gain,
                                        const LumRows& rows, int y, int x0, int x1)
{
    using namespace MP_rows3;
    const size_t w = size_t(v.width);
    const uint16_t* up = rows.up;
    const uint16_t* mid = rows.mid;
    const uint16_t* down = rows.down;
    const __m256i keep = _mm256_set1_epi32(int32_t(16384 - gain.f)), f = _mm256_set1_epi32(int32_t(gain.f));
    const __m256 halfUnit = _mm256_set1_ps(kHalfUnit), unit = _mm256_set1_ps(MP_UNIT);
    const __m256 own = _mm256_set1_ps(1.0f - gain.c), c = _mm256_set1_ps(gain.c);
    const __m256 half = _mm256_set1_ps(0.5f), milli = _mm256_set1_ps(0.001f);
    const auto at = [](const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }; // SSE2
    int x = x0;
    for (; x + 8 <= x1; x += 8) {
        __m128i mn = _mm_min_epu16(_mm_min_epu16(at(up + x - 1), at(up + x)), at(up + x + 1));
        __m128i mx = _mm_max_epu16(_mm_max_epu16(at(up + x - 1), at(up + x)), at(up + x + 1));
        mn = _mm_min_epu16(mn, _mm_min_epu16(_mm_min_epu16(at(mid + x - 1), at(mid + x)), at(mid + x + 1)));
        mx = _mm_max_epu16(mx, _mm_max_epu16(_mm_max_epu16(at(mid + x - 1), at(mid + x)), at(mid + x + 1)));
        mn = _mm_min_epu16(mn, _mm_min_epu16(_mm_min_epu16(at(down + x - 1), at(down + x)), at(down + x + 1)));
        mx = _mm_max_epu16(mx, _mm_max_epu16(_mm_max_epu16(at(down + x - 1), at(down + x)), at(down + x + 1)));
        const __m256i l16 = _mm256_cvtepu16_epi32(at(mid + x));
        const __m256i base = _mm256_mullo_epi32(keep, l16);
        const __m256 lo = _mm256_mul_ps(
            toFloat(_mm256_add_epi32(base, _mm256_mullo_epi32(f, _mm256_cvtepu16_epi32(mn)))), halfUnit);
        const __m256 hi = _mm256_mul_ps(
            toFloat(_mm256_add_epi32(base, _mm256_mullo_epi32(f, _mm256_cvtepu16_epi32(mx)))), halfUnit);
        const __m256 l = _mm256_mul_ps(toFloat(l16), unit);
        const __m256 ratio = _mm256_div_ps(_mm256_sub_ps(l, lo), _mm256_mul_ps(_mm256_sub_ps(_mm256_add_ps(hi, half), lo),
                                                                          _mm256_add_ps(l, milli)));
        const __m256 factor = _mm256_add_ps(own, _mm256_mul_ps(c, ratio));
        __m256 f0, f1, f2;
        spread(factor, f0, f1, f2);
        const size_t o = (size_t(y) * w + size_t(x)) * 3;
        __m256i a0, a1, a2;
        load24(v.src + o, a0, a1, a2);
        store24(v.dst + o, _mm256_mul_ps(toFloat(a0), f0), _mm256_mul_ps(toFloat(a1), f1),
                _mm256_mul_ps(toFloat(a2), f2));
    }
    return x;
}

#define MP_SHARPEN_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
// The compiler's own 512-bit conversions start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// 16 values at p.
MP_SHARPEN_AVX512 inline __m256i at16(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
// The eight-pixel rule sixteen pixels at a time (the same operations in the
// same order in every lane), on the same columns and mixes; returns the first
// column left to the narrower rules.
MP_SHARPEN_AVX512 int subSharpenColumnsAvx512(const SubSharpenTaskVariables& v, const SubSharpenGain& gain,
                                              const LumRows& rows, int y, int x0, int x1)
{
    const size_t w = size_t(v.width);
    const uint16_t* up = rows.up;
    const uint16_t* mid = rows.mid;
    const uint16_t* down = rows.down;
    const __m512i keep = _mm512_set1_epi32(int32_t(16384 - gain.f)), f = _mm512_set1_epi32(int32_t(gain.f));
    const __m512 halfUnit = _mm512_set1_ps(kHalfUnit), unit = _mm512_set1_ps(MP_UNIT);
    const __m512 own = _mm512_set1_ps(1.0f - gain.c), c = _mm512_set1_ps(gain.c);
    const __m512 half = _mm512_set1_ps(0.5f), milli = _mm512_set1_ps(0.001f);
    // Pixel k's factor at value 3k + channel of the 48 interleaved values.
    int x = x0;
    for (; x + 16 <= x1; x += 16) {
        __m256i mn = _mm256_min_epu16(_mm256_min_epu16(at16(up + x - 1), at16(up + x)), at16(up + x + 1));
        __m256i mx = _mm256_max_epu16(_mm256_max_epu16(at16(up + x - 1), at16(up + x)), at16(up + x + 1));
        mn = _mm256_min_epu16(mn, _mm256_min_epu16(_mm256_min_epu16(at16(mid + x - 1), at16(mid + x)), at16(mid + x + 1)));
        mx = _mm256_max_epu16(mx, _mm256_max_epu16(_mm256_max_epu16(at16(mid + x - 1), at16(mid + x)), at16(mid + x + 1)));
        mn = _mm256_min_epu16(mn, _mm256_min_epu16(_mm256_min_epu16(at16(down + x - 1), at16(down + x)), at16(down + x + 1)));
        mx = _mm256_max_epu16(mx, _mm256_max_epu16(_mm256_max_epu16(at16(down + x - 1), at16(down + x)), at16(down + x + 1)));
        const __m512i l16 = _mm512_cvtepu16_epi32(at16(mid + x));
        const __m512i base = _mm512_mullo_epi32(keep, l16);
        const __m512 lo = _mm512_mul_ps(
            _mm512_cvtepi32_ps(_mm512_add_epi32(base, _mm512_mullo_epi32(f, _mm512_cvtepu16_epi32(mn)))), halfUnit);
        const __m512 hi = _mm512_mul_ps(
            _mm512_cvtepi32_ps(_mm512_add_epi32(base, _mm512_mullo_epi32(f, _mm512_cvtepu16_epi32(mx)))), halfUnit);
        const __m512 l = _mm512_mul_ps(_mm512_cvtepi32_ps(l16), unit);
        const __m512 ratio = _mm512_div_ps(_mm512_sub_ps(l, lo), _mm512_mul_ps(_mm512_sub_ps(_mm512_add_ps(hi, half), lo),
                                                                          _mm512_add_ps(l, milli)));
        const __m512 factor = _mm512_add_ps(own, _mm512_mul_ps(c, ratio));
        const size_t o = (size_t(y) * w + size_t(x)) * 3;
        // All 48 values are read before any is written: src may be dst.
        const __m512 a0 = _mm512_cvtepi32_ps(MP_rows3::widen16(v.src + o)),
                     a1 = _mm512_cvtepi32_ps(MP_rows3::widen16(v.src + o + 16)),
                     a2 = _mm512_cvtepi32_ps(MP_rows3::widen16(v.src + o + 32));
        __m512 f0, f1, f2;
        MP_rows3::spread48(factor, f0, f1, f2);
        MP_rows3::store16(v.dst + o, _mm512_mul_ps(a0, f0));
        MP_rows3::store16(v.dst + o + 16, _mm512_mul_ps(a1, f1));
        MP_rows3::store16(v.dst + o + 32, _mm512_mul_ps(a2, f2));
    }
    return x;
}
#pragma GCC diagnostic pop
#endif

} // namespace

void MP_TaskPre2_calcPixelSubSharpen(TaskFuncParams t)
{
    const SubSharpenTaskVariables& v = *MP_TaskVariables<SubSharpenTaskVariables>(t);
    const MP_rows3::LumPlaneWeights weights = MP_rows3::LumPlaneWeights::of(MP_TaskKernelParams(t));
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        MP_rows3::lumPlaneRow(v.src + size_t(y) * size_t(v.width) * 3, v.lum + size_t(y) * size_t(v.width), v.width,
                              weights);
}

void MP_Task_calcPixelSubSharpenReduced(TaskFuncParams t)
{
    const SubSharpenTaskVariables& v = *MP_TaskVariables<SubSharpenTaskVariables>(t);
    const SubSharpenGain gain = SubSharpenGain::of(v);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    // The eight-pixel rows hold their sums in 32 bits: for mixes of 0..2.
    const bool wide = MP_rows3::useAvx2() && gain.f >= 0 && gain.f <= 32768 && v.width >= 3;
    withLumRows(v, t, [&](auto&& rowsOf) {
        for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
            const LumRows rows = rowsOf(y);
            if (!wide) {
                subSharpenColumns(v, gain, panorama, rows, y, 0, v.width);
                continue;
            }
#if defined(MP_ROWS3_WIDE)
            subSharpenColumns(v, gain, panorama, rows, y, 0, 1);
            int done = 1;
            if (MP_UseAvx512())
                done = subSharpenColumnsAvx512(v, gain, rows, y, 1, v.width - 1);
            done = subSharpenColumnsAvx2(v, gain, rows, y, done, v.width - 1);
            subSharpenColumns(v, gain, panorama, rows, y, done, v.width);
#endif
        }
    });
}

void MP_Task_calcPixelSubSharpen(TaskFuncParams t)
{
    const SubSharpenTaskVariables& v = *MP_TaskVariables<SubSharpenTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const SubSharpenGain gain = SubSharpenGain::of(v);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = p->geometry_needed != 0;
    MP_GeometryRow mask;
    int32_t mn[kSpan], mx[kSpan];
    withLumRows(v, t, [&](auto&& rowsOf) {
        for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
            if (geometry)
                MP_calcGeometryRow(y, p, &mask);
            const LumRows rows = rowsOf(y);
            const uint16_t* lum = rows.mid;
            for (int x0 = 0; x0 < v.width; x0 += kSpan) {
                const int x1 = MP_imin(v.width, x0 + kSpan);
                neighbourhoodBounds(v, panorama, rows, x0, x1, mn, mx);
                const size_t at = (size_t(y) * size_t(v.width) + size_t(x0)) * 3;
                const uint16_t* s = v.src + at;
                uint16_t* d = v.dst + at;
                for (int i = 0; i < x1 - x0; ++i, s += 3, d += 3) {
                    const float w = MP_MaskWeight(geometry, mask, x0 + i);
                    const float r = s[0], g = s[1], b = s[2];
                    if (w <= 0.0f) {
                        d[0] = s[0], d[1] = s[1], d[2] = s[2];
                        continue;
                    }
                    const float f = gain(lum[x0 + i], mn[i], mx[i]);
                    MP_float3 o{MP_clamp(r * f, 0.0f, 65535.0f), MP_clamp(g * f, 0.0f, 65535.0f),
                                MP_clamp(b * f, 0.0f, 65535.0f)};
                    if (w < 1.0f)
                        o = MP_calcGeometryMethodBlend(r, g, b, o.x, o.y, o.z, w);
                    d[0] = uint16_t(int(o.x));
                    d[1] = uint16_t(int(o.y));
                    d[2] = uint16_t(int(o.z));
                }
            }
        }
    });
}

int MP_calcPixelSubSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);
    const bool inPlace = src == dst;
    const bool rings = (inPlace || MP_rows3::apart(src, dst, size_t(width) * size_t(height) * 6)) &&
                       keptRings().reserve(MP_imax(1, MP_idealThreadCount), size_t(width) * 3 * sizeof(uint16_t));

    SubSharpenTaskVariables& v = SubSharpenTaskParamsV;
    v.width = width;
    v.height = height;
    v.src = static_cast<const uint16_t*>(src);
    v.dst = static_cast<uint16_t*>(dst);
    v.lum = nullptr;
    v.halo = nullptr;
    v.c = params->p[0][0];
    v.a = params->p[1][0];
    SubSharpenTaskParams = MP_TaskParams(params, &v);
    const MP_TaskFunc pixels =
        params->geometry_needed ? MP_Task_calcPixelSubSharpen : MP_Task_calcPixelSubSharpenReduced;

    // The tasks work the plane rows in their rings, in place from the copies of
    // the rows at their boundaries (cut short, the picture stays as it is). A
    // task that found no ring wrote nothing: apart from dst, src is whole and
    // the plane passes below write every row again; in place that is reported
    // as a failure.
    static MP_rows3::InPlaceHalo halo;
    bool done = false;
    if (rings) {
        if (inPlace) {
            if (!halo.capture(v.src, width, height))
                return 0;
            v.halo = &halo;
        }
        RingMissing.store(false, std::memory_order_relaxed);
        MP_RunChunkedPassBalanced(pixels, SubSharpenTaskParams, height, 8);
        done = !RingMissing.load(std::memory_order_relaxed);
        if (!done && inPlace) {
            v.src = nullptr;
            v.dst = nullptr;
            v.halo = nullptr;
            return -1;
        }
    }
    if (!done) {
        v.lum = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 2));
        if (!v.lum) {
            v.src = nullptr;
            v.dst = nullptr;
            return -1;
        }
        // The pixels read the whole plane: a plane cut short by a cancel request
        // leaves the picture as it is.
        const MP_PassWatch watch;
        MP_RunRowPass(MP_TaskPre2_calcPixelSubSharpen, SubSharpenTaskParams, height);
        if (watch.complete())
            MP_RunChunkedPassBalanced(pixels, SubSharpenTaskParams, height, 8);
    }
    v.src = nullptr;
    v.dst = nullptr;
    v.lum = nullptr;
    v.halo = nullptr;
    return 0;
}

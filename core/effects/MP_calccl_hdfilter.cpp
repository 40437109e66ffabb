// The patch-similarity effects on the effect frame: a table pass (similarity
// weights and masking curve), a plane pass (the picture as floats) and the
// pixel pass, by column stripes for luminance and by row chunks for
// chrominance.
//
// One patch-comparison core serves every pixel task. Pixels whose patch and
// search window lie wholly inside the picture are done eight at a time along
// one axis (down a column for luminance, along a row for chrominance): the
// window around the eight is copied out of the plane into a task's working
// block, so that each candidate's patch distance for the eight pixels is a few
// contiguous loads with patch weights pre-normalised to sum 65535. Every other
// pixel takes the border path, which clips patch and window to the picture and
// normalises by the clipped patch's weight sum.

#include "core/effects/MP_calccl_hdfilter.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_rows3_simd.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kLanes = 8;           // pixels of one interior block
constexpr int kMaxPatchLum = 5;     // patch and search radii the tasks accept
constexpr int kMaxSearchLum = 40;
constexpr int kMaxPatchChroma = 20;
constexpr int kMaxSearchChroma = 20;
constexpr int kMaxPatchSide = 2 * kMaxPatchChroma + 1;

struct HDTaskVariables
{
    int width = 0;
    int height = 0;
    float a = 1.0f; // patch Gaussian width
    float h = 1.0f; // range width of the similarity weight
    int K = 1;      // patch radius
    int L = 1;      // search radius
    int splineSlot = 2;
    int maskSlot = 4;
    const uint16_t* src = nullptr;
    float* plane = nullptr;
    uint16_t* dst = nullptr;
    MP_LayerParams layer{0, 1.0f};
    MP_TaskScratch* scratch = nullptr; // one working block per task at once
};
HDTaskVariables HDTaskParamsV;
TaskFuncParams HDTaskParams;

// --- Patch and working block -----------------------------------------------------------------

// The patch of a task: the Gaussian G(dx, dy) = exp(-(dx^2 + dy^2) / a^2) for
// |dx|, |dy| <= K and the diamond |dx| + |dy| <= K as interior terms with
// weights G x 65535 / (sum of G over the diamond).
struct HDPatch
{
    int K = 0;
    int L = 0;
    int R = 0; // K + L: how far an interior pixel's work reaches
    float g[kMaxPatchSide * kMaxPatchSide];
    int terms = 0;

    HDPatch(int k, int l, float a)
        : K(k)
        , L(l)
        , R(k + l)
    {
        const float inv = 1.0f / (a * a);
        for (int dy = -K; dy <= K; ++dy)
            for (int dx = -K; dx <= K; ++dx)
                g[(dy + K) * (2 * K + 1) + dx + K] = expf(-float(dx * dx + dy * dy) * inv);
        terms = 2 * K * K + 2 * K + 1;
    }
    float G(int dx, int dy) const { return g[(dy + K) * (2 * K + 1) + dx + K]; }
};

// Floats of the working block of one task: the interior terms (offsets and
// weights), their centre values for the eight lanes and the windows: for
// luminance the luminance window of radius R and three colour windows of
// radius L, for chrominance three channel windows of radius R. A window
// spans 2r + 1 along the first axis and 8 + 2r along the lanes' axis.
size_t windowFloats(int r) { return size_t(2 * r + 1) * size_t(kLanes + 2 * r); }
size_t workFloats(int K, int L, bool chroma)
{
    const size_t terms = size_t(2 * K * K + 2 * K + 1);
    const size_t windows = chroma ? 3 * windowFloats(K + L) : windowFloats(K + L) + 3 * windowFloats(L);
    return 3 * terms + (chroma ? 3 : 1) * terms * kLanes + windows;
}

// Interior terms as offsets along the first axis (a) and the lanes' axis (b).
struct HDTerms
{
    int* pa;
    int* pb;
    float* w;
    int n;
};

// The working block of a task, claimed from the driver's scratch slots and
// given back at the end of the task; null when none is free (the task then
// takes the border path for every pixel).
struct HDWork
{
    MP_TaskScratch* scratch;
    float* p;
    explicit HDWork(MP_TaskScratch* s)
        : scratch(s)
        , p(s ? static_cast<float*>(s->claim()) : nullptr)
    {
    }
    ~HDWork()
    {
        if (p)
            scratch->release(p);
    }
    HDWork(const HDWork&) = delete;
    HDWork& operator=(const HDWork&) = delete;
};

HDTerms layTerms(float* block, const HDPatch& patch)
{
    HDTerms t;
    t.n = patch.terms;
    t.pa = reinterpret_cast<int*>(block);
    t.pb = reinterpret_cast<int*>(block + t.n);
    t.w = block + 2 * t.n;
    float sum = 0.0f;
    for (int dy = -patch.K; dy <= patch.K; ++dy)
        for (int dx = -patch.K; dx <= patch.K; ++dx)
            if (std::abs(dx) + std::abs(dy) <= patch.K)
                sum += patch.G(dx, dy);
    const float norm = 65535.0f / sum;
    int k = 0;
    for (int dy = -patch.K; dy <= patch.K; ++dy)
        for (int dx = -patch.K; dx <= patch.K; ++dx)
            if (std::abs(dx) + std::abs(dy) <= patch.K) {
                t.pa[k] = dy; // the patch is symmetric: either axis may be a
                t.pb[k] = dx;
                t.w[k] = patch.G(dx, dy) * norm;
                ++k;
            }
    return t;
}

// One interior block: the distance window (value at a, b: win[a x pitch + b],
// the block's lane i at b = R + i, a = R), the interior terms and their centre
// values ctr[t x 8 + i].
struct HDBlock
{
    const float* win;
    int pitch;
    int R;
    HDTerms terms;
    float* ctr;

    void centres() const
    {
        for (int t = 0; t < terms.n; ++t) {
            const float* c = win + (R + terms.pa[t]) * pitch + R + terms.pb[t];
            for (int i = 0; i < kLanes; ++i)
                ctr[t * kLanes + i] = c[i];
        }
    }
    const float* at(int oa, int ob, int t) const
    {
        return win + (R + oa + terms.pa[t]) * pitch + R + ob + terms.pb[t];
    }
};

// The quantised patch distances of candidate (oa, ob) for the eight lanes.
inline void blockDistances(const HDBlock& b, int oa, int ob, float* d)
{
    for (int i = 0; i < kLanes; ++i)
        d[i] = 0.0f;
    for (int t = 0; t < b.terms.n; ++t) {
        const float* p = b.at(oa, ob, t);
        const float* c = b.ctr + t * kLanes;
        const float w = b.terms.w[t];
        for (int i = 0; i < kLanes; ++i) {
            const float e = p[i] - c[i];
            d[i] = d[i] + w * (e * e);
        }
    }
}

// Sums of an interior luminance block over the search diamond: sums[0..7] the
// weights, then the weighted red, green and blue of the candidates, from the
// colour windows col[c] (radius L, pitch cpitch).
void lumCandidates(const HDBlock& b, const float* const col[3], int cpitch, int L, float* sums)
{
    for (int i = 0; i < 4 * kLanes; ++i)
        sums[i] = 0.0f;
    float d[kLanes];
    for (int oa = -L; oa <= L; ++oa) {
        const int half = L - std::abs(oa);
        for (int ob = -half; ob <= half; ++ob) {
            blockDistances(b, oa, ob, d);
            const int at = (L + oa) * cpitch + L + ob;
            for (int i = 0; i < kLanes; ++i) {
                const float W = MP_temp_table[MP_ScaledIndex(d[i])];
                sums[i] = sums[i] + W;
                for (int c = 0; c < 3; ++c)
                    sums[(c + 1) * kLanes + i] = sums[(c + 1) * kLanes + i] + W * col[c][at + i];
            }
        }
    }
}

// Sums of an interior chrominance block: per channel c the weights in
// sums[2c x 8 ..] and the weighted channel in sums[(2c + 1) x 8 ..].
void chromaCandidates(const HDBlock (&b)[3], int L, float* sums)
{
    for (int i = 0; i < 6 * kLanes; ++i)
        sums[i] = 0.0f;
    float d[kLanes];
    for (int oa = -L; oa <= L; ++oa) {
        const int half = L - std::abs(oa);
        for (int ob = -half; ob <= half; ++ob)
            for (int c = 0; c < 3; ++c) {
                blockDistances(b[c], oa, ob, d);
                const float* v = b[c].win + (b[c].R + oa) * b[c].pitch + b[c].R + ob;
                for (int i = 0; i < kLanes; ++i) {
                    const float W = MP_temp_table[MP_ScaledIndex(d[i])];
                    sums[2 * c * kLanes + i] = sums[2 * c * kLanes + i] + W;
                    sums[(2 * c + 1) * kLanes + i] = sums[(2 * c + 1) * kLanes + i] + W * v[i];
                }
            }
    }
}

#if defined(MP_ROWS3_WIDE)
// The same two in eight lanes: the same single-precision operations in the
// same order (no fused multiply-add), so both give the same bytes.
MP_ROWS3_AVX2 inline __m256 blockDistancesAvx2(const HDBlock& b, int oa, int ob)
{
    __m256 d = _mm256_setzero_ps();
    for (int t = 0; t < b.terms.n; ++t) {
        const __m256 e = _mm256_sub_ps(_mm256_loadu_ps(b.at(oa, ob, t)), _mm256_loadu_ps(b.ctr + t * kLanes));
        d = _mm256_add_ps(d, _mm256_mul_ps(_mm256_set1_ps(b.terms.w[t]), _mm256_mul_ps(e, e)));
    }
    return d;
}

MP_ROWS3_AVX2 inline __m256 weightsAvx2(__m256 d)
{
    const __m256 index = _mm256_min_ps(_mm256_max_ps(d, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
    return _mm256_i32gather_ps(MP_temp_table, _mm256_cvttps_epi32(index), 4);
}

MP_ROWS3_AVX2 void lumCandidatesAvx2(const HDBlock& b, const float* const col[3], int cpitch, int L, float* sums)
{
    __m256 sw = _mm256_setzero_ps(), sr = sw, sg = sw, sb = sw;
    for (int oa = -L; oa <= L; ++oa) {
        const int half = L - std::abs(oa);
        for (int ob = -half; ob <= half; ++ob) {
            const __m256 W = weightsAvx2(blockDistancesAvx2(b, oa, ob));
            const int at = (L + oa) * cpitch + L + ob;
            sw = _mm256_add_ps(sw, W);
            sr = _mm256_add_ps(sr, _mm256_mul_ps(W, _mm256_loadu_ps(col[0] + at)));
            sg = _mm256_add_ps(sg, _mm256_mul_ps(W, _mm256_loadu_ps(col[1] + at)));
            sb = _mm256_add_ps(sb, _mm256_mul_ps(W, _mm256_loadu_ps(col[2] + at)));
        }
    }
    _mm256_storeu_ps(sums, sw);
    _mm256_storeu_ps(sums + kLanes, sr);
    _mm256_storeu_ps(sums + 2 * kLanes, sg);
    _mm256_storeu_ps(sums + 3 * kLanes, sb);
}

MP_ROWS3_AVX2 void chromaCandidatesAvx2(const HDBlock (&b)[3], int L, float* sums)
{
    __m256 sw[3], sv[3];
    for (int c = 0; c < 3; ++c)
        sw[c] = sv[c] = _mm256_setzero_ps();
    for (int oa = -L; oa <= L; ++oa) {
        const int half = L - std::abs(oa);
        for (int ob = -half; ob <= half; ++ob)
            for (int c = 0; c < 3; ++c) {
                const __m256 W = weightsAvx2(blockDistancesAvx2(b[c], oa, ob));
                const float* v = b[c].win + (b[c].R + oa) * b[c].pitch + b[c].R + ob;
                sw[c] = _mm256_add_ps(sw[c], W);
                sv[c] = _mm256_add_ps(sv[c], _mm256_mul_ps(W, _mm256_loadu_ps(v)));
            }
    }
    for (int c = 0; c < 3; ++c) {
        _mm256_storeu_ps(sums + 2 * c * kLanes, sw[c]);
        _mm256_storeu_ps(sums + (2 * c + 1) * kLanes, sv[c]);
    }
}
#endif

// --- Border path ---------------------------------------------------------------------------------

// Sums of pixel (x, y) over its window clipped to the picture, each
// candidate's patch clipped like the pixel's: for luminance (one distance on
// the plane's Y) sw[0] and s[0..2]; for chrominance per channel sw[c], s[c].
template <bool Chroma>
void borderSums(const HDTaskVariables& v, const HDPatch& patch, int x, int y, float* sw, float* s)
{
    constexpr int stride = Chroma ? 3 : 4;
    constexpr int first = Chroma ? 0 : 3; // the compared values
    constexpr int count = Chroma ? 3 : 1;
    const int K = patch.K, L = patch.L;
    const size_t w = size_t(v.width);
    const auto at = [&](int u, int r) { return v.plane + (size_t(r) * w + size_t(u)) * stride; };
    const int KyS = MP_imax(0, y - K) - y, KyE = MP_imin(v.height - 1, y + K) - y;
    const int KxS = MP_imax(-K, -x), KxE = MP_imin(K, v.width - 1 - x);
    for (int c = 0; c < 3; ++c)
        sw[c] = s[c] = 0.0f;
    const int r0 = MP_imax(y - L, -KyS), r1 = MP_imin(y + L, v.height - 1 - KyE);
    for (int r = r0; r <= r1; ++r) {
        const int Lr = L - std::abs(r - y);
        const int u0 = MP_imax(x - Lr, -KxS), u1 = MP_imin(x + Lr, v.width - 1 - KxE);
        for (int u = u0; u <= u1; ++u) {
            float A[count] = {};
            float B = 0.0f;
            for (int dy = KyS; dy <= KyE; ++dy) {
                const int k = K - std::abs(dy);
                for (int dx = MP_imax(KxS, -k); dx <= MP_imin(KxE, k); ++dx) {
                    const float G = patch.G(dx, dy);
                    const float* q = at(u + dx, r + dy) + first;
                    const float* c = at(x + dx, y + dy) + first;
                    B += G;
                    for (int ch = 0; ch < count; ++ch) {
                        const float e = q[ch] - c[ch];
                        A[ch] += G * (e * e);
                    }
                }
            }
            const float f = 65535.0f / B;
            const float* cand = at(u, r);
            for (int ch = 0; ch < count; ++ch) {
                const float W = MP_temp_table[MP_ScaledIndex(A[ch] * f)];
                if (Chroma) {
                    sw[ch] += W;
                    s[ch] += W * cand[ch];
                } else {
                    sw[0] += W;
                    s[0] += W * cand[0];
                    s[1] += W * cand[1];
                    s[2] += W * cand[2];
                }
            }
        }
    }
}

// --- Combination and store -----------------------------------------------------------------------

// The luminance result of one channel c: the denoised c (1 - m) + S (m / SW),
// or sharpened: the pixel pushed 1.2 times its distance from the mean S / SW.
template <bool Sharpen>
inline float lumResult(float c, float S, float SW, float m)
{
    if (!Sharpen)
        return c * (1.0f - m) + S * (m / SW);
    const float mu = S * (1.0f / SW);
    const float twice = (c + c) - mu;
    const float sharp = twice + 0.2f * (twice - c);
    return c * (1.0f - m) + sharp * m;
}

// The chrominance result of one channel: the mean F = S / SW mixed in, or 2c - F.
template <bool Sharpen>
inline float chromaResult(float c, float S, float SW, float m)
{
    const float F = S / SW;
    return c * (1.0f - m) + (Sharpen ? (c + c) - F : F) * m;
}

// Writes pixel (x, y): the reduced path stores e limited to 0..1; the full
// path lays e over the pixel's plane colour c with the layer and the mask.
template <bool Full>
inline void storePixel(const HDTaskVariables& v, const MP_Params* p, int x, int y, const float* c, const float* e)
{
    uint16_t* d = v.dst + (size_t(y) * size_t(v.width) + size_t(x)) * 3;
    if (!Full) {
        d[0] = MP_StoreUnit(e[0]);
        d[1] = MP_StoreUnit(e[1]);
        d[2] = MP_StoreUnit(e[2]);
        return;
    }
    const float m =
        p->geometry_needed ? MP_calcGeometryMethodOpacity(x, y, v.width, v.height, v.maskSlot, p) : 1.0f;
    if (m <= 0.0f)
        MP_StoreSourcePixel(d, c[0], c[1], c[2]);
    else
        MP_StoreLayeredPixel(d, v.layer.blendmode, v.layer.opacity, c[0], c[1], c[2], e[0], e[1], e[2], m);
}

// Luminance pixel from its sums: c the plane colour, Y the plane luminance.
template <bool Sharpen, bool Full>
inline void storeLum(const HDTaskVariables& v, const MP_Params* p, int x, int y, const float* c, float Y, float SW,
                     const float* S)
{
    const float m = MP_temp2_table[MP_UnitIndex(Y)];
    const float e[3] = {lumResult<Sharpen>(c[0], S[0], SW, m), lumResult<Sharpen>(c[1], S[1], SW, m),
                        lumResult<Sharpen>(c[2], S[2], SW, m)};
    storePixel<Full>(v, p, x, y, c, e);
}

template <bool Sharpen, bool Full>
inline void storeChroma(const HDTaskVariables& v, const MP_Params* p, int x, int y, const float* c,
                        const float* SW, const float* S)
{
    const float m = MP_temp2_table[MP_UnitIndex(p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2])];
    const float e[3] = {chromaResult<Sharpen>(c[0], S[0], SW[0], m), chromaResult<Sharpen>(c[1], S[1], SW[1], m),
                        chromaResult<Sharpen>(c[2], S[2], SW[2], m)};
    storePixel<Full>(v, p, x, y, c, e);
}

// --- Luminance tasks -----------------------------------------------------------------------------

// The luminance patch of the task variables (K limited to 0..5, L to 0..40).
HDPatch lumPatch(const HDTaskVariables& v)
{
    return HDPatch(MP_iclamp(v.K, 0, kMaxPatchLum), MP_iclamp(v.L, 0, kMaxSearchLum), v.a);
}

// Eight interior pixels (x, y0 .. y0 + 7): windows down the column, then the
// candidates, then the stores.
template <bool Sharpen, bool Full>
void lumBlock(const HDTaskVariables& v, const MP_Params* p, const HDPatch& patch, const HDTerms& terms, float* work,
              int x, int y0, bool wide)
{
    const int R = patch.R, L = patch.L;
    const size_t w = size_t(v.width);
    HDBlock b;
    b.terms = terms;
    b.ctr = work + 3 * b.terms.n;
    float* win = b.ctr + b.terms.n * kLanes;
    b.win = win;
    b.pitch = kLanes + 2 * R;
    b.R = R;
    const int cpitch = kLanes + 2 * L;
    float* col[3] = {win + windowFloats(R), win + windowFloats(R) + windowFloats(L),
                     win + windowFloats(R) + 2 * windowFloats(L)};
    // The window is the plane turned: first axis the column, lanes the rows.
    for (int r = 0; r < b.pitch; ++r) {
        const float* s = v.plane + (size_t(y0 - R + r) * w + size_t(x - R)) * 4 + 3;
        for (int a = 0; a <= 2 * R; ++a)
            win[a * b.pitch + r] = s[4 * a];
    }
    for (int r = 0; r < cpitch; ++r) {
        const float* s = v.plane + (size_t(y0 - L + r) * w + size_t(x - L)) * 4;
        for (int a = 0; a <= 2 * L; ++a) {
            col[0][a * cpitch + r] = s[4 * a];
            col[1][a * cpitch + r] = s[4 * a + 1];
            col[2][a * cpitch + r] = s[4 * a + 2];
        }
    }
    b.centres();
    float sums[4 * kLanes];
#if defined(MP_ROWS3_WIDE)
    if (wide)
        lumCandidatesAvx2(b, col, cpitch, L, sums);
    else
#endif
        lumCandidates(b, col, cpitch, L, sums);
    (void)wide;
    for (int i = 0; i < kLanes; ++i) {
        const float* own = v.plane + (size_t(y0 + i) * w + size_t(x)) * 4;
        const float S[3] = {sums[kLanes + i], sums[2 * kLanes + i], sums[3 * kLanes + i]};
        storeLum<Sharpen, Full>(v, p, x, y0 + i, own, own[3], sums[i], S);
    }
}

// A luminance pixel task: its columns (start, start + step, ... below the
// end), each over its rows; eight-row blocks where the column and the rows are
// interior, the border path elsewhere.
template <bool Sharpen, bool Full>
void lumTask(TaskFuncParams t)
{
    const HDTaskVariables& v = *MP_TaskVariables<HDTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int x0 = MP_RangeFirst(t.w[0]), x1 = MP_RangeEnd(t.w[0]);
    const int step = MP_imax(1, int(uint32_t(t.w[2] >> 32)));
    const int y0 = MP_RangeFirst(t.w[1]), y1 = MP_RangeEnd(t.w[1]);
    if (x0 >= x1 || y0 >= y1)
        return;
    const HDPatch patch = lumPatch(v);
    const int R = patch.R;
    HDWork work(v.scratch);
    const HDTerms terms = work.p ? layTerms(work.p, patch) : HDTerms{};
    const bool wide = MP_rows3::useAvx2();
    const int blockEnd = MP_imin(y1, v.height - R); // interior rows end here
    float sw[3], s[3];
    for (int x = x0; x < x1; x += step) {
        const bool column = work.p && x - R >= 0 && x + R < v.width;
        for (int y = y0; y < y1;) {
            if (column && y >= R && y + kLanes <= blockEnd) {
                lumBlock<Sharpen, Full>(v, p, patch, terms, work.p, x, y, wide);
                y += kLanes;
                continue;
            }
            borderSums<false>(v, patch, x, y, sw, s);
            const float* own = v.plane + (size_t(y) * size_t(v.width) + size_t(x)) * 4;
            storeLum<Sharpen, Full>(v, p, x, y, own, own[3], sw[0], s);
            ++y;
        }
    }
}

// --- Chrominance tasks ---------------------------------------------------------------------------

HDPatch chromaPatch(const HDTaskVariables& v)
{
    return HDPatch(MP_iclamp(v.K, 0, kMaxPatchChroma), MP_iclamp(v.L, 0, kMaxSearchChroma), v.a);
}

// Eight interior pixels (x0 .. x0 + 7, y): one window per channel along the
// row, then the candidates, then the stores.
template <bool Sharpen, bool Full>
void chromaBlock(const HDTaskVariables& v, const MP_Params* p, const HDPatch& patch, const HDTerms& terms,
                 float* work, int x0, int y, bool wide)
{
    const int R = patch.R;
    const size_t w = size_t(v.width);
    HDBlock b[3];
    float* win = work + 3 * terms.n + 3 * terms.n * kLanes;
    for (int c = 0; c < 3; ++c) {
        b[c].terms = terms;
        b[c].ctr = work + 3 * terms.n + c * terms.n * kLanes;
        b[c].win = win + size_t(c) * windowFloats(R);
        b[c].pitch = kLanes + 2 * R;
        b[c].R = R;
    }
    const int pitch = kLanes + 2 * R;
    for (int a = 0; a <= 2 * R; ++a) {
        const float* s = v.plane + (size_t(y - R + a) * w + size_t(x0 - R)) * 3;
        float* o0 = win + a * pitch;
        float* o1 = o0 + windowFloats(R);
        float* o2 = o1 + windowFloats(R);
        for (int i = 0; i < pitch; ++i) {
            o0[i] = s[3 * i];
            o1[i] = s[3 * i + 1];
            o2[i] = s[3 * i + 2];
        }
    }
    for (int c = 0; c < 3; ++c)
        b[c].centres();
    float sums[6 * kLanes];
#if defined(MP_ROWS3_WIDE)
    if (wide)
        chromaCandidatesAvx2(b, patch.L, sums);
    else
#endif
        chromaCandidates(b, patch.L, sums);
    (void)wide;
    for (int i = 0; i < kLanes; ++i) {
        const float* own = v.plane + (size_t(y) * w + size_t(x0 + i)) * 3;
        const float SW[3] = {sums[i], sums[2 * kLanes + i], sums[4 * kLanes + i]};
        const float S[3] = {sums[kLanes + i], sums[3 * kLanes + i], sums[5 * kLanes + i]};
        storeChroma<Sharpen, Full>(v, p, x0 + i, y, own, SW, S);
    }
}

// A chrominance pixel task: the rows of its range, all columns.
template <bool Sharpen, bool Full>
void chromaTask(TaskFuncParams t)
{
    const HDTaskVariables& v = *MP_TaskVariables<HDTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const HDPatch patch = chromaPatch(v);
    const int R = patch.R;
    HDWork work(v.scratch);
    const HDTerms terms = work.p ? layTerms(work.p, patch) : HDTerms{};
    const bool wide = MP_rows3::useAvx2();
    float sw[3], s[3];
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const bool row = work.p && y - R >= 0 && y + R < v.height;
        for (int x = 0; x < v.width;) {
            if (row && x >= R && x + kLanes <= v.width - R) {
                chromaBlock<Sharpen, Full>(v, p, patch, terms, work.p, x, y, wide);
                x += kLanes;
                continue;
            }
            borderSums<true>(v, patch, x, y, sw, s);
            storeChroma<Sharpen, Full>(v, p, x, y, v.plane + (size_t(y) * size_t(v.width) + size_t(x)) * 3, sw, s);
            ++x;
        }
    }
}

// --- Tables and plane ----------------------------------------------------------------------------

// Similarity weight exp(-(i / 65535)^2 / h^2) of the quantised distance i, and
// the masking curve of the driver's spline slot.
void hdTables(TaskFuncParams t)
{
    const HDTaskVariables& v = *MP_TaskVariables<HDTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    const float r = 1.0f / (v.h * v.h);
    for (int i = first; i < end; ++i) {
        const float f = float(i);
        MP_temp_table[i] = expf(-((f * (f * MP_UNIT)) * MP_UNIT) * r);
    }
    MP_cubicSplineTableFromSlot(first, end, MP_temp2_table, p->p[v.splineSlot]);
}

// Plane rows: R, G, B scaled to 0..1 (and for luminance Y of these).
template <bool Lum>
void hdPlane(TaskFuncParams t)
{
    const HDTaskVariables& v = *MP_TaskVariables<HDTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const size_t w = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * w * 3;
        float* o = v.plane + size_t(y) * w * (Lum ? 4 : 3);
        for (size_t x = 0; x < w; ++x, s += 3, o += Lum ? 4 : 3) {
            const float r = s[0] * MP_UNIT, g = s[1] * MP_UNIT, b = s[2] * MP_UNIT;
            o[0] = r;
            o[1] = g;
            o[2] = b;
            if (Lum)
                o[3] = r * p->lumr + g * p->lumg + b * p->lumb;
        }
    }
}

// --- Drivers -------------------------------------------------------------------------------------

struct HDDriver
{
    bool chroma;
    MP_HDQuality::Kind kind;
    float factor;   // of the range width
    int stripes;    // column stripes per 64 N columns (luminance)
    int curveSlot;
    int layerSlot;
    int maskSlot;
    MP_TaskFunc table;
    MP_TaskFunc plane;
    MP_TaskFunc full[2];    // patch radius 1, 2 (chrominance: both the same)
    MP_TaskFunc reduced[2];
};

// The column stripes of a luminance pixel pass: N tasks per stripe, task j
// with the columns x0 + j, x0 + j + N, ... below the stripe's end over all
// rows; a wait and a progress report after every stripe.
void runColumnStripes(MP_TaskFunc task, TaskFuncParams base, int width, int height, int perStripe)
{
    const int N = MP_imax(1, MP_idealThreadCount);
    const int stripes = MP_imax(1, perStripe * int(float(width) / float(64 * N)));
    base.w[1] = MP_PackRange(0, height);
    base.w[2] = uint64_t(uint32_t(N)) << 32;
    for (int c = 0; c < stripes; ++c) {
        const int x0 = MP_imax(0, int(float(width) * (float(c) / float(stripes))));
        const int x1 = MP_imin(width, int(float(width) * (float(c + 1) / float(stripes))));
        if (x1 > x0) {
            for (int j = 0; j < N; ++j) {
                TaskFuncParams t = base;
                t.w[0] = MP_PackRange(x0 + j, x1);
                C_AddTask(task, t);
            }
            C_WaitTasks();
        }
        C_AddMessage(_category, float(c + 1) / float(stripes) * _progressdelta + _progressstart);
    }
}

// The passes of a driver from src into `out` over the caller's plane (12 or
// 16 bytes a pixel): tables, plane and, unless a cancel request cut those
// short, the pixel pass. Returns -1 when the tasks' working blocks cannot be
// had (nothing written).
int runHDPasses(const HDDriver& d, int width, int height, const void* src, void* out, float* plane,
                MP_Params* params)
{
    const MP_HDQuality quality = MP_HDQuality::of(d.kind, params->p[1][0]);
    const int K = MP_iclamp(quality.K, 0, d.chroma ? kMaxPatchChroma : kMaxPatchLum);
    const int L = MP_iclamp(quality.L, 0, d.chroma ? kMaxSearchChroma : kMaxSearchLum);
    const int N = MP_imax(1, MP_idealThreadCount);
    MP_TaskScratch scratch;
    if (!scratch.allocate(N, workFloats(K, L, d.chroma) * sizeof(float)))
        return -1;
    MP_calcPrepareGeometry(width, height, d.maskSlot, params);

    HDTaskVariables& v = HDTaskParamsV;
    v = HDTaskVariables();
    v.width = width;
    v.height = height;
    v.h = MP_HDRangeWidth(params->p[0][0], params->previewscalingfactor, d.factor);
    v.splineSlot = d.curveSlot;
    v.maskSlot = d.maskSlot;
    v.src = static_cast<const uint16_t*>(src);
    v.plane = plane;
    HDTaskParams = MP_TaskParams(params, &v);

    // The pixels read the whole plane and both tables: passes cut short by a
    // cancel request leave the picture as it is.
    const MP_PassWatch watch;
    MP_RunTablePass(d.table, HDTaskParams);
    MP_RunRowPass(d.plane, HDTaskParams, height);
    if (watch.complete()) {
        v.a = 1.0f;
        v.K = quality.K;
        v.L = quality.L;
        v.dst = static_cast<uint16_t*>(out);
        v.layer = MP_LayerParams::decode(params->p[d.layerSlot]);
        v.scratch = &scratch;
        const bool full = v.layer.needsFullPath(*params);
        const int variant = quality.K >= 2 ? 1 : 0;
        const MP_TaskFunc task = full ? d.full[variant] : d.reduced[variant];
        if (d.chroma)
            MP_RunChunkedPass(task, HDTaskParams, height, quality.q > 4 ? 1 : 4,
                              MP_imax(1, int(float(height) / float(16 * N))));
        else
            runColumnStripes(task, HDTaskParams, width, height, d.stripes);
    }
    v.src = nullptr;
    v.plane = nullptr;
    v.dst = nullptr;
    v.scratch = nullptr;
    return 0;
}

// A driver of its own: the plane in the core's scratch buffer.
int runHDDriver(const HDDriver& d, int width, int height, void* src, void* dst, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t bytes = MP_PlaneBytes(width, height, d.chroma ? 12 : 16);
    float* plane = bytes ? static_cast<float*>(MP_UpdateBuffer(bytes)) : nullptr;
    if (!plane)
        return -1;
    return runHDPasses(d, width, height, src, dst, plane, params);
}

const HDDriver kLumSharpenHD{false, MP_HDQuality::HD, 0.09f, 1, 2, 3, 4,
                             MP_TaskPre2_calcPixelHDLumSharpen, MP_TaskPre1_calcPixelHDLumSharpen,
                             {MP_Task_calcPixelHDLumSharpenk1, MP_Task_calcPixelHDLumSharpenk2},
                             {MP_Task_calcPixelHDLumSharpenk1Reduced, MP_Task_calcPixelHDLumSharpenk2Reduced}};
const HDDriver kLumSharpenUHD{false, MP_HDQuality::UHD, 0.09f, 1, 2, 3, 4,
                              MP_TaskPre2_calcPixelHDLumSharpen, MP_TaskPre1_calcPixelHDLumSharpen,
                              {MP_Task_calcPixelHDLumSharpenk1, MP_Task_calcPixelHDLumSharpenk2},
                              {MP_Task_calcPixelHDLumSharpenk1Reduced, MP_Task_calcPixelHDLumSharpenk2Reduced}};
const HDDriver kChromaSharpen{true, MP_HDQuality::HD, 0.27f, 1, 2, 3, 4,
                              MP_TaskPre2_calcPixelHDSharpen, MP_TaskPre1_calcPixelHDSharpen,
                              {MP_Task_calcPixelHDSharpen, MP_Task_calcPixelHDSharpen},
                              {MP_Task_calcPixelHDSharpenReduced, MP_Task_calcPixelHDSharpenReduced}};
const HDDriver kChromaDeNoise{true, MP_HDQuality::HD, 0.27f, 1, 2, 3, 4,
                              MP_TaskPre2_calcPixelDeNoiseHD, MP_TaskPre1_calcPixelDeNoiseHD,
                              {MP_Task_calcPixelDeNoiseHD, MP_Task_calcPixelDeNoiseHD},
                              {MP_Task_calcPixelDeNoiseHDReduced, MP_Task_calcPixelDeNoiseHDReduced}};
const HDDriver kLumDeNoiseHD{false, MP_HDQuality::HD, 0.09f, 1, 2, 3, 4,
                             MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD,
                             {MP_Task_calcPixelDeNoiseLumHDk1, MP_Task_calcPixelDeNoiseLumHDk2},
                             {MP_Task_calcPixelDeNoiseLumHDk1Reduced, MP_Task_calcPixelDeNoiseLumHDk2Reduced}};
const HDDriver kLumDeNoiseUHD{false, MP_HDQuality::UHD, 0.09f, 5, 2, 3, 4,
                              MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD,
                              {MP_Task_calcPixelDeNoiseLumHDk1, MP_Task_calcPixelDeNoiseLumHDk2},
                              {MP_Task_calcPixelDeNoiseLumHDk1Reduced, MP_Task_calcPixelDeNoiseLumHDk2Reduced}};
// The filters of the masked effects: curve slot 7, layer slot 8, mask slot 9.
const HDDriver kMaskLumSharpen{false, MP_HDQuality::HD, 0.09f, 1, 7, 8, 9,
                               MP_TaskPre2_calcPixelMaskHDLumSharpen, MP_TaskPre1_calcPixelHDLumSharpen,
                               {MP_Task_calcPixelHDLumSharpenk1, MP_Task_calcPixelHDLumSharpenk2},
                               {MP_Task_calcPixelHDLumSharpenk1Reduced, MP_Task_calcPixelHDLumSharpenk2Reduced}};
const HDDriver kMaskLumDeNoise{false, MP_HDQuality::HD, 0.09f, 1, 7, 8, 9,
                               MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD,
                               {MP_Task_calcPixelDeNoiseLumHDk1, MP_Task_calcPixelDeNoiseLumHDk2},
                               {MP_Task_calcPixelDeNoiseLumHDk1Reduced, MP_Task_calcPixelDeNoiseLumHDk2Reduced}};
const HDDriver kLumDeNoiseIter{false, MP_HDQuality::Iter, 0.09f, 5, 3, 4, 5,
                               MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD,
                               {MP_Task_calcPixelDeNoiseLumHDk1, MP_Task_calcPixelDeNoiseLumHDk2},
                               {MP_Task_calcPixelDeNoiseLumHDk1Reduced, MP_Task_calcPixelDeNoiseLumHDk2Reduced}};

} // namespace

MP_HDQuality MP_HDQuality::of(Kind kind, float slider)
{
    // Limited before the conversion: a value far outside (or no number) would
    // not fit an int.
    const float index = slider * 9.0f + 0.1f;
    const int q = index > 0.0f ? (index < 9.0f ? int(index) : 9) : 0;
    static const int kernelHD[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    switch (kind) {
    case UHD:
        return {q, 2, q + 11};
    case Iter:
        return {q, 1, q + 1};
    case HD:
    default:
        return {q, kernelHD[q], q + 1};
    }
}

float MP_HDRangeWidth(float strength, float previewScaling, float factor)
{
    return (1.0f - powf(1.0f - previewScaling, 0.5f)) * (strength * strength * previewScaling * factor) + 0.000001f;
}

void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams t) { hdTables(t); }
void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams t) { hdTables(t); }
void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams t) { hdTables(t); }
void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams t) { hdTables(t); }
void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams t) { hdTables(t); }
void MP_TaskPre1_calcPixelHDSharpen(TaskFuncParams t) { hdPlane<false>(t); }
void MP_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams t) { hdPlane<true>(t); }
void MP_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams t) { hdPlane<false>(t); }
void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams t) { hdPlane<true>(t); }

void MP_Task_calcPixelHDSharpen(TaskFuncParams t) { chromaTask<true, true>(t); }
void MP_Task_calcPixelHDSharpenReduced(TaskFuncParams t) { chromaTask<true, false>(t); }
void MP_Task_calcPixelDeNoiseHD(TaskFuncParams t) { chromaTask<false, true>(t); }
void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams t) { chromaTask<false, false>(t); }

void MP_Task_calcPixelHDLumSharpenk1(TaskFuncParams t) { lumTask<true, true>(t); }
void MP_Task_calcPixelHDLumSharpenk2(TaskFuncParams t) { lumTask<true, true>(t); }
void MP_Task_calcPixelHDLumSharpenk3(TaskFuncParams t) { lumTask<true, true>(t); }
void MP_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams t) { lumTask<true, false>(t); }
void MP_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams t) { lumTask<true, false>(t); }
void MP_Task_calcPixelHDLumSharpenk3Reduced(TaskFuncParams t) { lumTask<true, false>(t); }
void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams t) { lumTask<false, true>(t); }
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams t) { lumTask<false, true>(t); }
void MP_Task_calcPixelDeNoiseLumHDk3(TaskFuncParams t) { lumTask<false, true>(t); }
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams t) { lumTask<false, false>(t); }
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams t) { lumTask<false, false>(t); }
void MP_Task_calcPixelDeNoiseLumHDk3Reduced(TaskFuncParams t) { lumTask<false, false>(t); }

int MP_calcPixelHDLumSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kLumSharpenHD, width, height, src, dst, params);
}
int MP_calcPixelUHDLumSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kLumSharpenUHD, width, height, src, dst, params);
}
int MP_calcPixelHDSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kChromaSharpen, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseHD(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kChromaDeNoise, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseLumHD(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kLumDeNoiseHD, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseLumUHD(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kLumDeNoiseUHD, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseLumIterHD(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kLumDeNoiseIter, width, height, src, dst, params);
}

int MP_RunMaskedHDLumFilter(bool sharpen, int width, int height, const void* src, void* out, float* plane,
                            MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    return runHDPasses(sharpen ? kMaskLumSharpen : kMaskLumDeNoise, width, height, src, out, plane, params);
}

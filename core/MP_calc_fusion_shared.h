#pragma once
// What the fusions of a series share inside the core: the exposures a fusion
// includes, the spline regime's band set-up and row, the manual weights' balance
// map and the false-colour tables of the luminance and motion maps.

#include "core/MP_calc_fusion.h"
#include "core/MP_calc_luttables.h"

#include <cstddef>
#include <cstdint>

// The slots whose image, automatic and manual weight map are all set, in slot order
// into `members`; their number.
int MP_FusionIncludedExposures(const MP_HDRFUSION_DATA* data, int* members);

// Spline regime of the integral fusion. What depends only on the band is worked out
// once per call: the knots x_i = i / (n + 1), the factors of the natural spline's
// tridiagonal system that depend on the knots alone, and for every sample j its
// segment k and its offset t_j - x_k, with t_j summed up in single precision as the
// spline table sums it. Per pixel only the coefficients of the five series remain
// to be solved, and the samples are taken 4, 8 or 16 pixels at a time, each lane taking
// the single-precision steps of its pixel alone, so the bytes are those of the
// per-pixel spline tables.
struct MP_FusionSplineBand
{
    static constexpr int kMaxPoints = MP_HDR_MAX_EXPOSURES + 2;
    static constexpr int kMaxSamples = 1825;
    int points = 0;  // knots, n + 2 (1-based below, as the spline is written)
    int samples = 0; // S
    float x[kMaxPoints + 2];
    float h[kMaxPoints + 2];    // x[i + 1] - x[i]
    float span[kMaxPoints + 2]; // x[i + 1] - x[i - 1]
    float hh[kMaxPoints + 2];   // h[i] * h[i - 1]
    float l[kMaxPoints + 2];
    float mu[kMaxPoints + 2];
    float h3[kMaxPoints + 2];   // 3 h[i]
    float u[kMaxSamples + 1];
    int first[kMaxPoints + 2];  // first sample of segment k; first[points + 1] = S

    void build(int n, int sampleCount)
    {
        points = n + 2;
        samples = sampleCount;
        const int N = points;
        for (int i = 1; i <= N; ++i)
            x[i] = float(i - 1) / float(n + 1);
        for (int i = 1; i <= N - 1; ++i)
            h[i] = x[i + 1] - x[i];
        for (int i = 2; i <= N - 1; ++i) {
            span[i] = x[i + 1] - x[i - 1];
            hh[i] = h[i] * h[i - 1];
        }
        l[1] = 1.0f;
        mu[1] = 0.0f;
        for (int i = 2; i <= N - 1; ++i) {
            l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
            if (l[i] == 0.0f)
                l[i] = 0.001f;
            mu[i] = h[i] / l[i];
        }
        for (int j = 1; j <= N - 1; ++j) {
            if (h[j] == 0.0f)
                h[j] = 0.001f;
            h3[j] = 3.0f * h[j];
        }
        // The samples t_j = t_(j-1) + 1 / S from 0, each in the last segment whose
        // knot it has reached.
        const float dt = (1.0f / float(samples)) * (1.0f - 0.0f);
        float t = 0.0f;
        int k = 1;
        for (int i = 1; i <= N + 1; ++i)
            first[i] = samples;
        first[1] = 0;
        for (int j = 0; j < samples; ++j) {
            while (k < N && t >= x[k + 1]) {
                ++k;
                first[k] = j;
            }
            u[j] = t - x[k];
            t += dt;
        }
    }
};

// Spline regime of one row: the metric-weighted mean of the spline samples of n
// exposures, with weights v (n rows of w, non-negative, 65535 for 1), into acc (3 per column).
void MP_FusionSplineRow(int metric, const MP_FusionSplineBand& band, int n, const uint16_t* const* images,
                        const int32_t* v, size_t w, size_t row, float* acc);

// The weighted sum of one pixel's colours in the metric regime, and its mean where the
// weights add up to more than 0 (else the sum as it stands).
struct MP_WeightedColour
{
    float total = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
    void add(float weight, float cr, float cg, float cb)
    {
        total += weight;
        r += weight * cr;
        g += weight * cg;
        b += weight * cb;
    }
    void storeMean(float* out) const
    {
        const bool mean = total > 0.0f;
        out[0] = mean ? r / total : r;
        out[1] = mean ? g / total : g;
        out[2] = mean ? b / total : b;
    }
};

// Whether every entry of a manual weight-map row equals its first: no strokes in
// it, so one table offset serves the row (false for an empty row).
inline bool MP_FusionUniformManualRow(const int16_t* m, size_t w)
{
    if (w == 0)
        return false;
    int16_t differs = 0;
    for (size_t x = 0; x < w; ++x)
        differs |= int16_t(m[x] ^ m[0]);
    return differs == 0;
}

// Whether row `row` (w pixels from there) is uniform in each of `count` maps.
inline bool MP_FusionUniformManualRows(const int16_t* const* maps, int count, size_t row, size_t w)
{
    for (int j = 0; j < count; ++j)
        if (!MP_FusionUniformManualRow(maps[j] + row, w))
            return false;
    return w > 0;
}

// The amount by which the manual weights of `count` maps take exposures out at
// pixel `at`: the halves of their negative table offsets beyond the largest
// positive one, 0..32767.
inline int16_t MP_FusionTakeOutAmount(const int16_t* const* maps, int count, size_t at)
{
    int32_t positive = 0, negative = 0;
    for (int j = 0; j < count; ++j) {
        const int32_t v = MP_mwtemp_table[int(maps[j][at]) + 32768];
        if (v >= 0) {
            if (v > positive)
                positive = v;
        } else {
            negative += (-v) >> 1;
        }
    }
    const int32_t a = (negative < 32767 ? negative : 32767) - positive;
    return int16_t(a > 0 ? a : 0);
}

// The amount by which manual weights took exposures out, per pixel of the whole
// picture, blurred by a tenth of its larger side. The return of the blur (0, or -1
// without memory).
int MP_CalcManualWeightBalanceMap(MP_HDRFUSION_DATA* data, int width, int height, int16_t* amount);

// A 256-entry RGB48 table running through six control colours (0..1 channels).
void MP_BuildFalseColourTable(const float (&colours)[6][3], uint16_t (&table)[256][3]);

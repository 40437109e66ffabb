// Estimates of how far the borders of the series' pictures carry no structure,
// from the edge strength of bands growing inwards from each side.
#include "engine/exposureseries.h"

#include "core/MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Steps of 1 % of `size` inwards while the band's mean edge value stays low and
// grows slowly; the side's value is the step reached.
int growBand(float t, int maxSteps, int size, int otherSize, const std::vector<double>& lineSums, bool fromEnd)
{
    // When maxSteps is at most 1, or t is at or below about 0.985, the growth test below could
    // only pass for a mean that falls from step to step, so the side stays at step 1.
    if (maxSteps <= 1 || t * 1.015f <= 1.0f)
        return 1;
    auto bandMean = [&](int k) {
        // The band is k % of size, clamped to between 1 and size lines; for example, size 2000 and
        // k 3 give 60 lines.
        const int band = std::min(size, std::max(1, int(float(k) * float(size) / 100.0f)));
        double sum = 0.0;
        for (int i = 0; i < band; ++i)
            sum += lineSums[size_t(fromEnd ? size - 1 - i : i)];
        // Each interior line holds otherSize-2 pixels with four differences each, so this is the
        // mean per single difference.
        return float(sum / double(std::max(1, band * (4 * otherSize - 8))));
    };
    int k = 1;
    // A negative start makes the first ratio non-positive, so the first step always passes the
    // growth test for positive t.
    float previous = -1.0f;
    for (;;) {
        const float mean = bandMean(k);
        ++k;
        if (mean < t * 0.0045f && k < maxSteps && t * 1.015f > mean / previous)
            previous = mean;
        else
            break;
    }
    // k is one past the last band accepted and never exceeds maxSteps.
    return k;
}

} // namespace

void CExposureSeries::CalcSingleUnusedSideValues(float t, int width, int height, unsigned short* image, int maxLeft,
                                                 int maxRight, int maxTop, int maxBottom, int* left, int* right,
                                                 int* top, int* bottom)
{
    // Edge values need a 3×3 interior; on return here the outputs keep whatever the caller stored.
    if (!image || width < 3 || height < 3)
        return;
    const uint16_t* src = image;
    int w = width, h = height;
    // Both sides shrink by 1 % per step until the area is at most a million; for example,
    // 2000×1000 takes 35 steps to about 1406×703.
    if (int64_t(w) * h > 1000000) {
        float fw = float(w), fh = float(h);
        for (int i = 0; i < 1000 && int64_t(int(fw)) * int(fh) > 1000000; ++i) {
            fw *= 0.99f;
            fh *= 0.99f;
        }
        w = int(fw);
        h = int(fh);
        // The buffer holds three 16-bit channels per pixel; if allocation or scaling fails, the
        // outputs are left untouched.
        auto* small = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(w) * h * 6));
        if (!small || MP_MT_zoomPreviewPicture(image, small, 0, 0, 0, 0, float(w), float(h), float(w), float(width),
                                               float(height), 0.0f, 0.0f, float(width), float(height)) != 0)
            return;
        src = small;
    }
    const float L = MP_UI_GetAverageLuminanceFull(src, float(w), float(h));
    // The multiplier is 1 for mid luminance and rises linearly towards the extremes; for example,
    // L 0.1 gives 1.6.
    const float m = L < 0.25f ? 1.0f + 4.0f * (0.25f - L) : (L > 0.75f ? 1.0f + 4.0f * (L - 0.75f) : 1.0f);
    const float scale = m * 0.33333f / 65535.0f;
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("AvgLum: %f - Mul: %f\n", double(L), double(m));

    // Edge values of the interior pixels, summed per row and per column.
    std::vector<double> rowSums(size_t(h), 0.0), columnSums(size_t(w), 0.0);
    auto A = [&](int x, int y) {
        const uint16_t* p = src + (size_t(y) * w + x) * 3;
        return int(p[0]) + int(p[1]) + int(p[2]);
    };
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const int a = A(x, y);
            // The edge value is the sum of absolute channel-sum differences to the four direct
            // neighbours.
            const float e = float(std::abs(a - A(x - 1, y)) + std::abs(a - A(x, y - 1)) + std::abs(a - A(x, y + 1)) +
                                  std::abs(a - A(x + 1, y))) *
                            scale;
            rowSums[size_t(y)] += e;
            columnSums[size_t(x)] += e;
        }
    // Left and right bands run over columns, whose lines span the height; top and bottom bands run
    // over rows.
    const int l = growBand(t, maxLeft, w, h, columnSums, false);
    const int r = growBand(t, maxRight, w, h, columnSums, true);
    const int tp = growBand(t, maxTop, h, w, rowSums, false);
    const int b = growBand(t, maxBottom, h, w, rowSums, true);
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("T: %d B: %d L: %d R: %d\n", tp, b, l, r);
    if (left)
        *left = l;
    if (right)
        *right = r;
    if (top)
        *top = tp;
    if (bottom)
        *bottom = b;
}

void CExposureSeries::CalcUnusedSidesValues(float t, float fLeft, float fRight, float fTop, float fBottom, int* left,
                                            int* right, int* top, int* bottom)
{
    const int n = int(m_vecExposures.size());
    std::vector<unsigned short*> images;
    for (const CExposure* e : m_vecExposures)
        if (e->m_bMaster && e->m_pBuffer)
            images.push_back(e->m_pBuffer);
    // Exposures a quarter and three quarters into the series are added to the masters, so one
    // exposure can be measured twice.
    for (int position : {int(0.25f * float(n)), int(0.75f * float(n))})
        if (position < n && m_vecExposures[position]->m_pBuffer)
            images.push_back(m_vecExposures[position]->m_pBuffer);
    int best[4] = {50, 50, 50, 50}; // left, right, top, bottom
    for (unsigned short* image : images) {
        // Presetting v to the current best keeps a failed measurement from changing it; passing
        // best as the maximum means a side can only shrink.
        int v[4] = {best[0], best[1], best[2], best[3]};
        CalcSingleUnusedSideValues(t, m_iWidth, m_iHeight, image, best[0], best[1], best[2], best[3], &v[0], &v[1],
                                   &v[2], &v[3]);
        for (int i = 0; i < 4; ++i)
            best[i] = std::min(best[i], v[i]);
    }
    const float factor[4] = {fLeft, fRight, fTop, fBottom};
    int* out[4] = {left, right, top, bottom};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = std::max(0, int(std::floor(float(best[i]) * factor[i])) - 5);
}

// Global exposure weights (the presets of the exposure series panel) and the
// congruence of a new image with a series.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Sets each exposure's m_fGlobalWeight by one of seven rules, chosen through CalcGlobalHDRWeights.
// CalcCongruence rates how well a new image fits a series. Luminance rules use the average
// luminance of the full buffer. Congruence rules turn the master and each other exposure into
// smoothed bitmaps and compare them, and forEachCongruence shares that pass. The bitmap memory
// comes from allocateBitmaps and is freed by FreeDeleter when the ByteBuffer array leaves scope,
// on every return path.
const char* const kUnderscores = "_____________________________________________________________";

struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};
using ByteBuffer = std::unique_ptr<unsigned char, FreeDeleter>;

// Three bitmap-sized byte buffers, all or none.
bool allocateBitmaps(int width, int height, ByteBuffer (&buffers)[3])
{
    // Each buffer holds one byte per pixel, with the size computed in size_t. After a failed
    // allocation, the buffers already allocated stay in the array and are freed with it.
    if (width <= 0 || height <= 0)
        return false;
    const size_t bytes = size_t(width) * size_t(height);
    for (ByteBuffer& b : buffers) {
        b.reset(static_cast<unsigned char*>(malloc(bytes)));
        if (!b)
            return false;
    }
    return true;
}

float luminanceOf(const CExposureSeries* s, const CExposure* e)
{
    return MP_UI_GetAverageLuminance(e->m_pBuffer, float(s->m_iWidth), float(s->m_iHeight));
}

float clamp01(float v) { return MP_clamp(v, 0.0f, 1.0f); }

// The text after the last "." of a file name (empty without one).
QString extensionOf(const QString& name)
{
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    // For example, "a.tar.cr2" gives "cr2". A name ending in "." gives an empty string, the same
    // as a name with no dot.
    return dot < 0 ? QString() : name.mid(dot + 1);
}

} // namespace

void CExposureSeries::CalcGlobalHDRWeights(int preset)
{
    switch (preset) {
    case 1: CalcGlobalHDRWeightsEqual(); break;
    case 2: CalcGlobalHDRWeightsLuminance(); break;
    case 3: CalcGlobalHDRWeightsCongruence(); break;
    case 4: CalcGlobalHDRWeightsLuminanceCongruence(); break;
    case 5: CalcGlobalHDRWeightsMasterDominant(); break;
    case 6: CalcGlobalHDRWeightsLightDominant(); break;
    case 7: CalcGlobalHDRWeightsDarkDominant(); break;
    default: break; // 0 "custom" and unknown numbers keep the weights
    }
}

void CExposureSeries::CalcGlobalHDRWeightsEqual()
{
    for (CExposure* e : m_vecExposures)
        e->m_fGlobalWeight = 0.5f;
}

void CExposureSeries::CalcGlobalHDRWeightsLuminance()
{
    const double start = MP_UI_GetActualTime();
    printf("%s\nGlobal Luminance HDR Weights\n", kUnderscores);
    for (int i = 0; i < m_vecExposures.size(); ++i) {
        CExposure* e = m_vecExposures[i];
        // The weight peaks at luminance 0.4: 0.4 gives 1, and 0.8 gives 1 − sqrt(0.4) ≈ 0.368. The
        // printed value is the one before clamping.
        const float w = 1.0f - MP_sqrt(MP_fabs(0.4f - luminanceOf(this, e)));
        printf("GlobalWeight of Pic %d is %f\n", i, double(w));
        e->m_fGlobalWeight = clamp01(w);
    }
    printf("%11.4f ms CalcGlobalHDRWeightsLuminance()\n", MP_UI_CalcTimeDifference(start));
}

namespace {

// Runs weight(index, exposure, C) for every exposure with C the congruence of its
// smoothed bitmap with the master's (1 for the master and synthetic exposures). False,
// with no weight changed, when the bitmaps cannot be had.
template <typename Weight>
bool forEachCongruence(CExposureSeries* s, Weight weight)
{
    const CExposure* master = nullptr;
    for (const CExposure* e : s->m_vecExposures)
        if (e->m_bMaster)
            master = e;
    ByteBuffer buffers[3];
    if (!master || !master->m_pBuffer || !allocateBitmaps(s->m_iWidth, s->m_iHeight, buffers))
        return false;
    unsigned char* masterBitmap = buffers[0].get();
    unsigned char* bitmap = buffers[1].get();
    unsigned char* scratch = buffers[2].get();
    const int w = s->m_iWidth, h = s->m_iHeight;
    MP_convertToMTB(master->m_pBuffer, masterBitmap, w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, masterBitmap, scratch);
    for (int i = 0; i < s->m_vecExposures.size(); ++i) {
        CExposure* e = s->m_vecExposures[i];
        // The master and synthetic exposures count as references with congruence 1. A second
        // exposure flagged Master is treated the same way.
        if (e == master || e->m_bMaster || e->m_bSynthetic) {
            weight(i, e, 1.0f, true);
            continue;
        }
        if (!e->m_pBuffer)
            continue; // no picture to compare: its weight stays
        MP_convertToMTB(e->m_pBuffer, bitmap, w, h, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, w, h, bitmap, scratch);
        weight(i, e, MP_calcMTBcongruence(masterBitmap, bitmap, w, h), false);
    }
    return true;
}

} // namespace

void CExposureSeries::CalcGlobalHDRWeightsCongruence()
{
    const double start = MP_UI_GetActualTime();
    printf("%s\nGlobal HDR Weights\n", kUnderscores);
    // The weight is the squared congruence, so 0.9 gives 0.81. When the bitmaps cannot be had,
    // every weight stays unchanged.
    forEachCongruence(this, [](int i, CExposure* e, float c, bool) {
        e->m_fGlobalWeight = c * c;
        printf("GlobalWeight of Pic %d is %f\n", i, double(e->m_fGlobalWeight));
    });
    printf("%11.4f ms CalcGlobalHDRWeightsCongruence()\n", MP_UI_CalcTimeDifference(start));
}

void CExposureSeries::CalcGlobalHDRWeightsLuminanceCongruence()
{
    const double start = MP_UI_GetActualTime();
    printf("%s\nGlobal HDR Weights\n", kUnderscores);
    forEachCongruence(this, [this](int i, CExposure* e, float c, bool reference) {
        // References get factor 1. Otherwise luminance 0.5 gives 0.5, luminance 0 or 1 gives 1,
        // and 0.25 gives 0.5 + 0.5·0.5^0.25 ≈ 0.92, so pictures far from mid-grey are favoured.
        const float factor =
            reference ? 1.0f : 0.5f + 0.5f * MP_pow(2.0f * MP_fabs(0.5f - luminanceOf(this, e)), 0.25f);
        const float c2 = c * c;
        e->m_fGlobalWeight = c2 * factor;
        printf("GlobalWeight of Pic %d is %f * %f = %f\n", i, double(c2), double(factor),
               double(e->m_fGlobalWeight));
    });
    printf("%11.4f ms CalcGlobalHDRWeights()\n", MP_UI_CalcTimeDifference(start));
}

void CExposureSeries::CalcGlobalHDRWeightsMasterDominant()
{
    // The weight falls with index distance from the last flagged master, or from the middle index
    // when none is flagged. With n 5 and master 2, distance 1 gives 1 − 0.2^0.75 ≈ 0.70 and
    // distance 2 gives about 0.50.
    const int n = int(m_vecExposures.size());
    int master = -1;
    for (int i = 0; i < n; ++i)
        if (m_vecExposures[i]->m_bMaster)
            master = i;
    if (master < 0)
        master = n / 2;
    for (int j = 0; j < n; ++j)
        m_vecExposures[j]->m_fGlobalWeight = 1.0f - MP_pow(float(std::abs(master - j)) / float(n), 0.75f);
}

namespace {

void luminanceRange(const CExposureSeries* s, float* lmin, float* lmax)
{
    *lmin = 1.0f;
    *lmax = 0.0f;
    for (const CExposure* e : s->m_vecExposures) {
        const float l = luminanceOf(s, e);
        *lmin = MP_min(*lmin, l);
        *lmax = MP_max(*lmax, l);
    }
    // Equal luminances, or an empty series where lmin stays 1 and lmax 0, get a 0.001 gap so the
    // callers' divisions stay defined.
    if (!(*lmin < *lmax))
        *lmax = *lmin + 0.001f;
}

} // namespace

void CExposureSeries::CalcGlobalHDRWeightsLightDominant()
{
    float lmin, lmax;
    luminanceRange(this, &lmin, &lmax);
    for (CExposure* e : m_vecExposures) {
        // The darkest picture (t 0) gets 0.001^0.25 ≈ 0.178, and the brightest (t 1) gets 1.
        const float t = (luminanceOf(this, e) - lmin) / (lmax - lmin);
        e->m_fGlobalWeight = clamp01(MP_pow(t * 0.999f + 0.001f, 0.25f));
    }
}

void CExposureSeries::CalcGlobalHDRWeightsDarkDominant()
{
    float lmin, lmax;
    luminanceRange(this, &lmin, &lmax);
    // The extra 0.1 keeps the brightest weight above 0: with lmin 0.2 and lmax 0.6, the brightest
    // gets 1 − 0.4/0.5 = 0.2 and the darkest gets 1.
    for (CExposure* e : m_vecExposures)
        e->m_fGlobalWeight = clamp01(1.0f - (luminanceOf(this, e) - lmin) / (lmax + 0.1f - lmin));
}

// Returns 0 for a null image, an empty series, different sizes, a missing buffer, a different file
// extension than the first exposure, or a failed allocation. Otherwise it returns the mean
// congruence with sampled exposures, scaled by sqrt of a time factor.
float CExposureSeries::CalcCongruence(CExposure* exposure)
{
    const int n = int(m_vecExposures.size());
    if (!exposure || n == 0)
        return 0.0f;
    // The full size is compared as well: the bitmaps below are read at the series'
    // full size, which an image of another full size does not have.
    if (exposure->m_iWidthPrev != m_iWidthPrev || exposure->m_iHeightPrev != m_iHeightPrev ||
        exposure->m_iWidth != m_iWidth || exposure->m_iHeight != m_iHeight || !exposure->m_pBuffer)
        return 0.0f;
    if (extensionOf(exposure->m_strFileName) != extensionOf(m_vecExposures.first()->m_strFileName))
        return 0.0f;

    // h drops by 1 per 1200 units of m_iDateTime outside the series' time range, and only when t ≥
    // 0 and n > 2. For example, 600 after the latest gives h 0.5 and a scale of about 0.707.
    float h = 1.0f;
    const qint64 t = exposure->m_iDateTime;
    if (t >= 0 && n > 2) {
        qint64 tmin = INT_MAX, tmax = 0;
        for (const CExposure* e : m_vecExposures) {
            if (e->m_iDateTime < 0)
                continue;
            tmin = std::min(tmin, e->m_iDateTime);
            tmax = std::max(tmax, e->m_iDateTime);
        }
        if (t > tmax)
            h = 1.0f - float(t - tmax) / 1200.0f;
        else if (t < tmin)
            h = 1.0f - float(tmin - t) / 1200.0f;
        if (h < 0.0f)
            h = 0.0f;
    }

    ByteBuffer buffers[3];
    if (!allocateBitmaps(m_iWidth, m_iHeight, buffers))
        return 0.0f;
    unsigned char* own = buffers[0].get();
    unsigned char* scratch = buffers[1].get();
    unsigned char* bitmap = buffers[2].get();
    // The image's smoothed bitmap is made once and compared against every sampled exposure.
    MP_convertToMTB(exposure->m_pBuffer, own, m_iWidth, m_iHeight, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, m_iWidth, m_iHeight, own, scratch);

    // About 20 exposures are sampled. With n 45, step is 2 and indices 0, 2 … 44 (23 of them) are
    // compared, and the sum is divided by 45/2 = 22.5. Exposures without a buffer add 0 but still
    // count in the divisor.
    const int step = std::max(1, n / 20);
    float sum = 0.0f;
    for (int i = 0; i < n; i += step) {
        const CExposure* e = m_vecExposures[i];
        if (e->m_pBuffer)
            sum += MP_UI_CalcImageCongruenceConstantSrc(own, scratch, bitmap, e->m_pBuffer, m_iWidth, m_iHeight);
    }
    return MP_sqrt(h) * sum / (float(n) / float(step));
}

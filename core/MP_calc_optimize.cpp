// Exposure-latitude optimisation of one exposure.

#include "core/MP_calc_optimize.h"

#include "core/MP_calc_stats.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_zoom.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Lets unique_ptr release malloc'd buffers with free on every return path, including the early -1
// returns.
struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};

// Re-exposes with p[0][0] = 0.5 and p[1][0] = value.
int reExpose(int width, int height, unsigned short* image, float value)
{
    // With p[0][0] at 0.5 the exponent is (1.5 - value)^1.3, so a value above 0.5 gives e below 1
    // and brightens, and 0.5 gives e = 1 and leaves values as they are.
    std::unique_ptr<MP_Params> params(new (std::nothrow) MP_Params);
    if (!params)
        return -1;
    memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = 0.5f;
    params->p[1][0] = value;
    return MP_calcOptimizeReExposePicture(width, height, image, image, 6, 6, params.get());
}

} // namespace

int MP_calcOptimizeReExposePicture(int width, int height, const unsigned short* source, unsigned short* destination,
                                   int, int, MP_Params* params)
{
    if (!source || !destination || !params)
        return -2;
    // One entry per possible 16-bit value, so each channel value costs one lookup.
    std::unique_ptr<uint16_t, FreeDeleter> table(static_cast<uint16_t*>(malloc(65536 * sizeof(uint16_t))));
    if (!table)
        return -1;
    uint16_t* t = table.get();
    const float e = MP_pow(1.5f - params->p[1][0], 1.3f) / MP_pow(1.5f - params->p[0][0], 1.3f);
    for (int i = 0; i < 65536; ++i)
        t[i] = uint16_t(65535.0f * MP_pow(float(i) * 0.000015259022f, e));
    // The table is still built for an empty picture; nothing is written and 0 is returned.
    if (width <= 0 || height <= 0)
        return 0;
    const size_t values = size_t(width) * size_t(height) * 3;
    for (size_t i = 0; i < values; ++i)
        destination[i] = t[source[i]];
    return 0;
}

int MP_UI_OptimizeSingleExpose(int width, int height, int previewWidth, int previewHeight, unsigned short* image,
                               unsigned short*, float luminance, float targetLuminance, unsigned short* preview,
                               unsigned short*)
{
    if (!image || !preview || width <= 0 || height <= 0 || previewWidth <= 0 || previewHeight <= 0)
        return -2;
    // A 640x480 preview is searched on a 160x120 copy of 6 bytes per pixel; the copy is never
    // smaller than 2x2.
    int bw = previewWidth / 4, bh = previewHeight / 4;
    if (bw <= 1)
        bw = 2;
    if (bh <= 1)
        bh = 2;
    const size_t bytes = size_t(bw) * size_t(bh) * 6;
    std::unique_ptr<uint16_t, FreeDeleter> reduced(static_cast<uint16_t*>(malloc(bytes)));
    std::unique_ptr<uint16_t, FreeDeleter> work(static_cast<uint16_t*>(malloc(bytes)));
    if (!reduced || !work)
        return -1;
    MP_UI_zoomPreviewPicture(preview, reduced.get(), 0, 0, 0, 0, float(bw), float(bh), float(bw),
                             float(previewWidth), float(previewHeight), 0.0f, 0.0f, float(previewWidth),
                             float(previewHeight));

    const float L = luminance, target = targetLuminance;
    float best = L, bestP = 0.5f;
    // The first trial sits 64/128 from 0.5 (p = 1 or 0); the step then halves 32, 16, ..., 1, and
    // the halving of 1 gives 0 and ends the search after seven trials.
    int step = 64, pos = 64;
    float g = L - target;
    while (MP_fabs(g) > 0.001f) {
        // Each trial starts from the untouched copy so that curves do not compound.
        memcpy(work.get(), reduced.get(), bytes);
        float p = 0.5f;
        if (target > L)
            p = 0.5f + float(pos) * 0.0078125f;
        else if (target < L)
            p = 0.5f - float(pos) * 0.0078125f;
        reExpose(bw, bh, work.get(), p);
        const float m = MP_UI_GetAverageLuminanceFull(work.get(), float(bw), float(bh));
        g = m - target;
        // best starts at the current luminance, so a curve is kept only if it lands nearer the
        // target than no change.
        if (MP_fabs(best - target) > MP_fabs(g)) {
            best = m;
            bestP = p;
        }
        const int magnitude = step < 0 ? -step : step;
        const int o = magnitude == 1 ? 0 : magnitude / 2;
        step = m >= target ? -o : o;
        pos = target < L ? pos - step : pos + step;
        if (step == 0)
            break;
    }
    // bestP still 0.5 means no trial helped, and image and preview stay as they are.
    if (bestP != 0.5f) {
        reExpose(width, height, image, bestP);
        reExpose(previewWidth, previewHeight, preview, bestP);
    }
    return 0;
}

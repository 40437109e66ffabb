// The artefact reduction: the ring pass on the pool, the dither pass on the
// driver's thread.

#include "core/effects/MP_calccl_artifacts.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_morphology.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMaxRings = 10; // rings 0..9

struct ArtifactTaskVariables
{
    MP_FramePass frame;              // src read; dst written by the dither pass
    uint16_t* smoothed = nullptr;    // RGB48, width x height
    uint16_t* flatness = nullptr;    // width x height
    const int32_t* columns = nullptr; // 5 x width: entry x + 2 width + dx = clamped column x 3
    int rings = 1;
    float weights[kMaxRings] = {};   // W_k
};
ArtifactTaskVariables ArtifactTaskParamsV;
TaskFuncParams ArtifactTaskParams;

// The brightness of a sample's raw channels on 0..1 (0.3333 / 65535 per unit).
constexpr float kThird = 5.085832e-06f;

// Ring smoothing of pixel (x, y): the smoothed pixel and its flatness.
void ringPixel(const ArtifactTaskVariables& v, int x, int y, uint16_t* out, uint16_t* flat)
{
    const int width = v.frame.width, height = v.frame.height;
    const uint16_t* centre = v.frame.srcRow(y) + 3 * size_t(x);
    const float c0 = float(int(centre[0]) + int(centre[1]) + int(centre[2])) * kThird;
    const int32_t* cols = v.columns + x + 2 * width;
    float T = 0.0f, weightSum = 0.0f;
    float sum[3] = {0.0f, 0.0f, 0.0f};
    int samples = 0;
    for (int k = 0;; ++k) {
        const int D = MP_ArtifactRingHalfSize(k), F = MP_ArtifactRingStep(k);
        const int h = 2 * D / F + 1;
        int64_t s[3] = {0, 0, 0};
        for (int i = 0; i < h; ++i) {
            const int row = MP_iclamp(y - D + i * F, 0, height - 1);
            const uint16_t* p = v.frame.srcRow(row);
            for (int j = 0; j < h; ++j) {
                const uint16_t* q = p + cols[j * F - D];
                s[0] += q[0];
                s[1] += q[1];
                s[2] += q[2];
                const float t = float(int(q[0]) + int(q[1]) + int(q[2])) * kThird - c0;
                T += t * t;
            }
        }
        const float area = float(h * h), W = v.weights[k];
        for (int c = 0; c < 3; ++c)
            sum[c] += float(s[c]) * W / area;
        weightSum += W;
        samples += h * h;
        // Rings 0..n, or fewer when the next would reach the picture's width.
        const int next = MP_ArtifactRingHalfSize(k + 1);
        if ((1 << v.rings) < next || next >= width)
            break;
    }
    T /= float(samples);
    *flat = uint16_t(MP_ScaledIndex((1.0f - T) * 65535.0f));
    float g = sqrtf(T) * 1.5f;
    if (g > 1.0f)
        g = 1.0f;
    for (int c = 0; c < 3; ++c)
        out[c] = MP_Store16(float(centre[c]) * g + (sum[c] / weightSum) * (1.0f - g));
}

} // namespace

MP_ArtifactSettings MP_ArtifactSettings::decode(const MP_Params& params)
{
    MP_ArtifactSettings s;
    s.keep = 1.0f - params.p[0][0];
    // Values from presets are not trusted to stay inside the sliders' range.
    s.rings = MP_iclamp(int(1.0f + 8.0f * params.p[1][0]), 1, kMaxRings - 1);
    const float dither = MP_clamp(params.p[2][0], 0.0f, 1.0f);
    s.levels = (1.0f - powf(dither, 0.001f)) * 65521.0f + 14.0f;
    return s;
}

int MP_ArtifactRingHalfSize(int k) { return (1 << k) - 1; }

int MP_ArtifactRingStep(int k) { return k <= 2 ? 1 : MP_imin(1 << (k - 2), 256); }

void MP_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams t)
{
    const ArtifactTaskVariables& v = *MP_TaskVariables<ArtifactTaskVariables>(t);
    const size_t width = size_t(v.frame.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* out = v.smoothed + size_t(y) * width * 3;
        uint16_t* flat = v.flatness + size_t(y) * width;
        for (int x = 0; x < int(width); ++x)
            ringPixel(v, x, y, out + 3 * x, flat + x);
    }
}

int MP_calcPixelRemoveArtifacts(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const MP_ArtifactSettings settings = MP_ArtifactSettings::decode(*params);
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6), planeBytes = MP_PlaneBytes(width, height, 2);
    // The smoothed picture, the flatness map and the ring pass's column table.
    MP_Owned smoothed, flatness, columns;
    smoothed.p = rgbBytes ? MP_AllocLarge(size_t(rgbBytes)) : nullptr;
    flatness.p = planeBytes ? MP_AllocLarge(size_t(planeBytes)) : nullptr;
    columns.p = malloc(size_t(width) * 5 * sizeof(int32_t));
    if (!smoothed.p || !flatness.p || !columns.p)
        return -1;
    int32_t* cols = static_cast<int32_t*>(columns.p);
    for (int i = 0; i < 5 * width; ++i)
        cols[i] = MP_iclamp(i - 2 * width, 0, width - 1) * 3;
    MP_calcPrepareGeometry(width, height, 4, params);

    ArtifactTaskVariables& v = ArtifactTaskParamsV;
    v = ArtifactTaskVariables{};
    v.frame.set(width, height, src, dst, params->p[3]);
    v.smoothed = static_cast<uint16_t*>(smoothed.p);
    v.flatness = static_cast<uint16_t*>(flatness.p);
    v.columns = cols;
    v.rings = settings.rings;
    const float e = 1.0f + 8.0f * settings.keep;
    for (int k = 0; k <= settings.rings; ++k)
        v.weights[k] = powf(1.0f - float(k) / float(2 * settings.rings + 1), e);
    ArtifactTaskParams = MP_TaskParams(params, &v);

    // The ring pass reports 70 % of the progress span.
    const MP_PassWatch watch;
    const float span = _progressdelta;
    _progressdelta = span * 0.7f;
    MP_RunChunkedPass(MP_TaskLayer_calcPixelRemoveArtifacts, ArtifactTaskParams, height, 1);
    _progressdelta = span;
    // Rows a cancel left unsmoothed would be dithered from stale memory: dst keeps its rows.
    int status = 0;
    if (watch.complete()) {
        // The dither: each pixel of the smoothed picture quantised to the
        // levels, its error passed on in proportion to the receivers' flatness,
        // laid over the source with layer and mask into dst.
        MP_DiffusionDither d =
            MP_DiffusionDither::over(width, height, src, dst, v.frame.layer.blendmode, v.frame.layer.opacity);
        d.start = v.smoothed;
        d.multipliers = v.flatness;
        d.perPixel = true;
        d.levels = settings.levels;
        d.errorScale = 128.0f;
        status = MP_RunDiffusionDither(d, params);
    }
    v = ArtifactTaskVariables{};
    return status;
}

// The masked HD luminance sharpening and denoise: the HD filter into a picture
// of its own, the detail mask of the source, and the blend through the mask.

#include "core/effects/MP_calccl_hdmask.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_hdfilter.h"

namespace {

// What the mask passes and the blend read (one driver runs at a time).
MP_LumMaskTaskVars HDMaskParamsV;
MP_HDMaskBlendVars HDMaskBlendParamsV;

// The two parameter sets of the one driver: which filter, which blend task.
struct MaskedHDEffect
{
    bool sharpen;
    MP_TaskFunc blend;
};
const MaskedHDEffect kMaskedSharpen{true, MP_TaskBlend_calcPixelMaskHDLumSharpen};
const MaskedHDEffect kMaskedDeNoise{false, MP_TaskBlend_calcPixelMaskDeNoiseLumHD};

// Rows of the blend. Where the selective mask is 0 the filtered picture holds
// the source passed through the float plane, up to one level below it, which
// the gain would carry further: such a pixel takes its source as it stands.
void blendRows(TaskFuncParams t)
{
    const MP_HDMaskBlendVars& v = *MP_TaskVariables<MP_HDMaskBlendVars>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const bool masked = params->geometry_needed != 0;
    // 64-bit products: a strength beyond the slider's range must not overflow.
    const int64_t k0 = int(256.0f * v.gain);
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * width;
        const uint16_t* s = v.src + row * 3;
        const uint16_t* f = v.filtered + row * 3;
        const uint16_t* m = v.mask + row;
        uint16_t* d = v.dst + row * 3;
        MP_GeometryRow geo;
        if (masked)
            MP_calcGeometryRow(y, params, &geo);
        for (size_t x = 0; x < width; ++x, s += 3, f += 3, d += 3) {
            if (masked && MP_calcGeometryRowOpacity(geo, int(x)) <= 0.0f) {
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                continue;
            }
            const int64_t k = (k0 * m[x]) >> 10;
            for (int c = 0; c < 3; ++c)
                d[c] = MP_HDMaskBlendValue(s[c], f[c], k);
        }
    }
}

// The detail mask of the source: detail measure of the luminance, stretch,
// smoothing, stretch again (also when nothing was smoothed), inversion. The
// luminance picture itself only while the mask is to be shown (m.lumPicture
// is given then). False when the measure cannot get its rows.
bool buildDetailMask(MP_LumMaskTaskVars& m, const MP_DetailMaskSettings& s, MP_Params* params)
{
    if (!MP_RunLumDetailStretchPass(&m, params))
        return false;
    if (m.lumPicture)
        MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, MP_TaskParams(params, &m), m.height);
    MP_SmoothDetailMask(m.mask, m.width, m.height, s.blurRadius);
    MP_RunMaskStretchPass(&m, params, s.invert);
    return true;
}

int runMaskedHD(const MaskedHDEffect& e, int width, int height, void* src, void* dst, int srcBytes, int dstBytes,
                MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const MP_HDMaskParams s = MP_HDMaskParams::decode(*params);
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 16), rgbBytes = MP_PlaneBytes(width, height, 6),
                   maskBytes = MP_PlaneBytes(width, height, 2);
    if (planeBytes == 0 || rgbBytes == 0 || maskBytes == 0)
        return -1;

    // Without a selective mask the filter blends each pixel into the source
    // through the mask as it writes dst: the mask comes first, and there is no
    // filtered picture and no blend pass. With one, the filter writes a
    // picture of its own and the blend follows.
    const bool direct = !MP_GeometrySlotHasShape(*params, 9);
    // The filter's float plane lives in the core's scratch buffer, as with the
    // unmasked HD drivers: one block for both, kept between runs, so a run
    // after another driver's finds its pages mapped. Nothing the mask passes
    // run takes that buffer.
    MP_Owned filteredOwned, lumOwned, maskOwned, mapOwned;
    float* plane = static_cast<float*>(MP_UpdateBuffer(planeBytes));
    uint16_t* filtered = nullptr;
    if (!direct)
        filtered = static_cast<uint16_t*>(filteredOwned.p = MP_AllocLarge(size_t(rgbBytes)));
    // The luminance picture only for the display of the mask.
    const bool shown = s.mask.show > 2;
    uint16_t* L = shown ? static_cast<uint16_t*>(lumOwned.p = MP_AllocLarge(size_t(maskBytes))) : nullptr;
    uint16_t* D = static_cast<uint16_t*>(maskOwned.p = MP_AllocLarge(size_t(maskBytes)));
    // The colour map while the adaptive luminance mode asks for it (without it
    // the luminance weights serve).
    uint16_t* colmap = nullptr;
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0)
        colmap = static_cast<uint16_t*>(mapOwned.p = MP_AllocLarge(size_t(rgbBytes)));
    if (!plane || (!direct && !filtered) || (shown && !L) || !D)
        return -1;

    const MP_PassWatch watch;
    // The mask: luminance picture, detail mask.
    if (colmap)
        MP_calcTMcalcColmap(static_cast<const uint16_t*>(src), colmap, width, height, srcBytes, dstBytes,
                            params->p[0][0]);
    MP_LumMaskTaskVars& m = HDMaskParamsV;
    m = MP_LumMaskTaskVars{};
    m.width = width;
    m.height = height;
    m.lumSource = static_cast<const uint16_t*>(src);
    m.colourMap = colmap;
    m.lumPicture = L;
    m.mask = D;
    m.q = s.mask.details;
    m.e = s.mask.lumAdd;
    m.h = 1.0f; // the measure as computed, not complemented
    const bool built = buildDetailMask(m, s.mask, params);
    mapOwned.release();
    if (!built) {
        HDMaskParamsV = MP_LumMaskTaskVars{};
        return -1;
    }

    // The filter, only over a whole mask. Passes cut short by a cancel request
    // leave rows of the filtered picture (or, writing directly, of dst)
    // unwritten; with a picture of its own dst then keeps its rows. Otherwise
    // the blend and the overlay write every row, whatever a cancel request says.
    MP_HDMaskBlendTarget target;
    target.src = static_cast<const uint16_t*>(src);
    target.mask = D;
    target.gain256 = int(256.0f * s.gain);
    int status = 0;
    if (watch.complete())
        status = MP_RunMaskedHDLumFilter(e.sharpen, width, height, src, direct ? dst : filtered, plane, params,
                                         direct ? &target : nullptr);
    if (status == 0 && watch.complete()) {
        const MP_MustFinish whole;
        if (!direct) {
            MP_HDMaskBlendVars& b = HDMaskBlendParamsV;
            b.width = width;
            b.src = static_cast<const uint16_t*>(src);
            b.dst = static_cast<uint16_t*>(dst);
            b.filtered = filtered;
            b.mask = D;
            b.gain = s.gain;
            MP_RunChunkedPass(e.blend, MP_TaskParams(params, &b), height, 0);
        }
        if (shown) {
            m.displayStrength = s.mask.show;
            m.geometrySlot = 9;
            m.dst = static_cast<uint16_t*>(dst);
            MP_RunRowPass(MP_TaskPreDetShow_calcPixelMask, MP_TaskParams(params, &m), height);
        }
    }
    HDMaskParamsV = MP_LumMaskTaskVars{};
    HDMaskBlendParamsV = MP_HDMaskBlendVars{};
    return status;
}

} // namespace

MP_HDMaskParams MP_HDMaskParams::decode(const MP_Params& params)
{
    return {0.75f * params.p[0][0] + 1.0f, MP_DetailMaskSettings::decode(params)};
}

void MP_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams t) { blendRows(t); }
void MP_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams t) { blendRows(t); }

int MP_calcPixelMaskHDLumSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params)
{
    return runMaskedHD(kMaskedSharpen, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params)
{
    return runMaskedHD(kMaskedDeNoise, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

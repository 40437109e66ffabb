// Display renderers of exposures, weight maps and the sequence player.

#include "core/MP_calc_convert.h"
#include "core/MP_calc_fitview.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_preview.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"
#include "core/MP_calc_zoom.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Shared block that the entry points fill while holding the core lock and that the row tasks read
// back through MP_TaskVariables. The first group is used only by the weighted exposure view, the
// second only by the sequence player.
struct PreviewTaskVariables
{
    // Weighted exposure view.
    int width, height, pitch, srcWidth, srcHeight;
    // Source window in source pixels. Output column j reads source column x0 + j (x1 - x0) /
    // width, and rows are mapped the same way with y0 and y1.
    float x0, y0, x1, y1;
    const uint16_t* image;
    int share; // weight share in 1/16384
    // A null entry counts as a zero automatic weight for that channel in fusionRow.
    const uint16_t* autoMap[3];
    // A null entry means that channel uses the automatic weight alone, with no clamping.
    const int16_t* manualMap[3];
    uint32_t* dst;
    // When nonzero, image values go through MP_itemp_table, so the table must be filled before the
    // row pass starts.
    int gamma;
    // Sequence frame view.
    int frameWidth, frameHeight, viewWidth, viewHeight;
    const uint16_t* frameA;
    const uint16_t* frameB;
    const uint16_t* autoA;
    const uint16_t* autoB;
    const int16_t* manualA;
    const int16_t* manualB;
    // 0 shows only frame A and 256 only frame B.
    int blend;   // 1/256
    int overlay; // 0..255
};

// One instance serves every call, so two renders must not fill it at once. Both task entry points
// fill it only after taking MP_CoreLock.
PreviewTaskVariables TaskParamsV;

// Background and border grey of the film strip.
const uint16_t kFilmGrey = 0x2E00;

// Automatic weight plus twice the manual offset of the manual-weight table.
inline int effectiveWeight(const uint16_t* autoMap, const int16_t* manualMap, size_t i)
{
    // The +32768 shifts the signed manual value into the table's 0..65535 index range; a manual
    // value of 0 reads entry 32768. The sum can be negative, so each caller clamps it.
    return int(autoMap[i]) + 2 * int(MP_mwtemp_table[int(manualMap[i]) + 32768]);
}

// Source row of output row i of the single-threaded converters; kept inside the
// source when its height is known.
inline int sourceRow(int i, float y0, float y1, float height, int srcHeight)
{
    // Linear row mapping. With y0 = 0, y1 = 100 and height 50, output row 10 reads source row 20.
    int row = int(y0 + float(i) * (y1 - y0) / height);
    // A srcHeight of 0 or less skips the upper clamp.
    if (srcHeight > 0 && row > srcHeight - 1)
        row = srcHeight - 1;
    return row < 0 ? 0 : row;
}

// The common walk of the single-threaded converters: per output pixel the source
// pixel index, columns in 18.14 fixed point.
template <typename Pixel>
void convertRows(int width, int height, int pitch, int srcWidth, int srcHeight, float x0, float y0, float x1,
                 float y1, uint32_t* dst, Pixel pixel)
{
    // Window start in 18.14 fixed point; x0 = 2.5 gives 40960.
    const int start = int(x0 * 16384.0f);
    // A 200-pixel window on 100 output columns gives 32768, so each output column moves two source
    // columns. The step is truncated, so over long rows the position drifts slightly short of x1.
    const int step = int((x1 - x0) / float(width) * 16384.0f);
    for (int i = 0; i < height; ++i) {
        const size_t rowBase = size_t(sourceRow(i, y0, y1, float(height), srcHeight)) * size_t(srcWidth);
        uint32_t* out = dst + size_t(i) * size_t(pitch);
        // Only an exact step of 16384 takes the contiguous path.
        if (step == 16384) {
            // One source pixel per output pixel: the columns follow each other, and the
            // plain loop vectorises.
            const size_t first = rowBase + size_t(start >> 14);
            for (int j = 0; j < width; ++j)
                out[j] = pixel(first + size_t(j));
            continue;
        }
        int position = start;
        for (int j = 0; j < width; ++j, position += step)
            out[j] = pixel(rowBase + size_t(position >> 14));
    }
}

} // namespace

void MP_Pre_calcDisplayGammaTable()
{
    const float g = MP_hdrgammavalue;
    // Covers every 16-bit value, so any channel can index the table directly.
    for (int k = 0; k < 65536; ++k)
        MP_itemp_table[k] = int32_t(powf(float(k) / 65535.0f, g) * 65535.0f);
}

uint32_t MP_LimitPixelColor(const uint16_t* rgb)
{
    // Luminance r + 2g + b spans 0..262140; l4 brings it back to 0..65535.
    const uint32_t l = uint32_t(rgb[0]) + 2u * uint32_t(rgb[1]) + uint32_t(rgb[2]);
    const uint32_t l4 = l >> 2;
    // Highlights: red stays 255 while green falls with brightness. l4 = 57344 gives yellow, and l4
    // = 65535 gives green 255 - 255 = 0, pure red.
    if (l4 > 57343)
        return MP_OpaqueRGB(255, 255 - ((l4 - 57344) >> 5), 0);
    // Mid range: grey from 32 (l4 = 8192) up to about 223 (l4 = 57343).
    if (l4 > 8191)
        return MP_OpaqueRGB(l >> 10, l >> 10, l >> 10);
    // Shadows: blue 255, with red rising from 0 to 255 as l reaches 32767.
    return MP_OpaqueRGB(l >> 7, 0, 255);
}

void MP_UI_previewColor(const uint16_t* src, uint32_t* dst, int gamma, float width, float height, float pitch,
                        float srcWidth, float srcHeight, float x0, float y0, float x1, float y1)
{
    const int w = int(width), h = int(height);
    if (!src || !dst || w <= 0 || h <= 0)
        return;
    const int sw = int(srcWidth), sh = int(srcHeight);
    // Limit-pixel mode wins over gamma.
    if (MP_UI_GetLimitPixelMode() != 0) {
        convertRows(w, h, int(pitch), sw, sh, x0, y0, x1, y1, dst,
                    [src](size_t i) { return MP_LimitPixelColor(src + i * 3); });
    } else if (gamma) {
        // The table is rebuilt on every gamma call, so a changed MP_hdrgammavalue takes effect on
        // the next render.
        MP_Pre_calcDisplayGammaTable();
        const int32_t* t = MP_itemp_table;
        convertRows(w, h, int(pitch), sw, sh, x0, y0, x1, y1, dst, [src, t](size_t i) {
            const uint16_t* p = src + i * 3;
            // Table values are 16-bit, and >>8 keeps the display byte.
            return MP_OpaqueRGB(uint32_t(t[p[0]]) >> 8, uint32_t(t[p[1]]) >> 8, uint32_t(t[p[2]]) >> 8);
        });
    } else {
        convertRows(w, h, int(pitch), sw, sh, x0, y0, x1, y1, dst, [src](size_t i) {
            const uint16_t* p = src + i * 3;
            return MP_OpaqueRGB(p[0] >> 8, p[1] >> 8, p[2] >> 8);
        });
    }
}

void MP_UI_previewColorSimple(const uint16_t* src, uint32_t* dst, float width, float height, float pitch,
                              float srcWidth, float srcHeight, float x0, float y0, float x1, float y1)
{
    const int w = int(width), h = int(height);
    if (!src || !dst || w <= 0 || h <= 0)
        return;
    convertRows(w, h, int(pitch), int(srcWidth), int(srcHeight), x0, y0, x1, y1, dst, [src](size_t i) {
        const uint16_t* p = src + i * 3;
        return MP_OpaqueRGB(p[0] >> 8, p[1] >> 8, p[2] >> 8);
    });
}

void MP_UI_previewWeightmap(const uint16_t* autoMap, const int16_t* manualMap, uint32_t* dst, float width,
                            float height, float pitch, float mapWidth, float mapHeight, float x0, float y0, float x1,
                            float y1)
{
    const int w = int(width), h = int(height);
    if (!autoMap || !manualMap || !dst || w <= 0 || h <= 0)
        return;
    convertRows(w, h, int(pitch), int(mapWidth), int(mapHeight), x0, y0, x1, y1, dst,
                [autoMap, manualMap](size_t i) {
                    // The effective weight is 16-bit scale; >>8 and the clamp bring it to a 0..255
                    // grey, with negative sums shown black.
                    const int v = effectiveWeight(autoMap, manualMap, i) >> 8;
                    const uint32_t grey = v < 0 ? 0u : v > 255 ? 255u : uint32_t(v);
                    return MP_OpaqueRGB(grey, grey, grey);
                });
}

// --- Weighted exposure view -------------------------------------------------------------

namespace {

// One output row of the weighted view; `limit` shows the limit colours of the image.
void fusionRow(const PreviewTaskVariables& v, int i, bool limit)
{
    // The weight takes s/16384 of each channel and the image the remaining 16384 - s. A weight of
    // 0.25 gives s = 4096.
    const int s = v.share;
    const int64_t imageShare = 16384 - s;
    // Clamped to the last source row but not below row 0.
    const int row = int(MP_min(float(v.srcHeight - 1), v.y0 + float(i) * (v.y1 - v.y0) / float(v.height)));
    const size_t rowBase = size_t(row) * size_t(v.srcWidth);
    const float xStep = v.x1 - v.x0;
    const int32_t* gammaTable = MP_itemp_table;
    uint32_t* out = v.dst + size_t(i) * size_t(v.pitch);
    for (int j = 0; j < v.width; ++j) {
        const size_t p = rowBase + size_t(int(v.x0 + float(j) * xStep / float(v.width)));
        const uint16_t* rgb = v.image + p * 3;
        int64_t image[3];
        if (limit) {
            const uint32_t c = MP_LimitPixelColor(rgb);
            // Limit colours are 8-bit, so *256 brings them to the 16-bit scale of the other
            // branches before the shared >>22.
            image[0] = int64_t((c >> 16) & 0xFF) * 256 * imageShare;
            image[1] = int64_t((c >> 8) & 0xFF) * 256 * imageShare;
            image[2] = int64_t(c & 0xFF) * 256 * imageShare;
        } else if (v.gamma) {
            for (int c = 0; c < 3; ++c)
                image[c] = int64_t(gammaTable[rgb[c]]) * imageShare;
        } else {
            for (int c = 0; c < 3; ++c)
                image[c] = int64_t(rgb[c]) * imageShare;
        }
        uint32_t channel[3];
        for (int c = 0; c < 3; ++c) {
            const int64_t a = v.autoMap[c] ? int64_t(v.autoMap[c][p]) : 0;
            int64_t weight;
            if (v.manualMap[c]) {
                const int64_t w = a + 2 * int64_t(MP_mwtemp_table[int(v.manualMap[c][p]) + 32768]);
                // Negative weights give 0 and weights above 65535 saturate at 65535, so the weight
                // term never exceeds 65535 * s.
                weight = w < 0 ? 0 : w > 65535 ? int64_t(s) * 65535 : w * s;
            } else {
                weight = a * s;
            }
            // >>22 divides by 16384 * 256. Both terms are at most 65535 times their share, so the
            // sum tops out at 65535 * 16384 and the channel at 255.
            channel[c] = uint32_t((weight + image[c]) >> 22);
        }
        out[j] = MP_OpaqueRGB(channel[0], channel[1], channel[2]);
    }
}

} // namespace

void MP_task_previewWeightmapFusion(TaskFuncParams t)
{
    const PreviewTaskVariables& v = *MP_TaskVariables<PreviewTaskVariables>(t);
    // Each task handles the row range that MP_RunRowPass handed it in t.w[1].
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        fusionRow(v, i, false);
}

void MP_UI_previewWeightmapFusion(int width, int height, int pitch, int srcWidth, int srcHeight, float x0, float y0,
                                  float x1, float y1, const uint16_t* image, float weight, const uint16_t* autoR,
                                  const uint16_t* autoG, const uint16_t* autoB, const int16_t* manualR,
                                  const int16_t* manualG, const int16_t* manualB, uint32_t* dst, int gamma)
{
    MP_MustFinish finish;
    if (!dst || !image || width <= 0 || height <= 0)
        return;
    // The lock is held until the row pass ends, so TaskParamsV stays unchanged while tasks read
    // it.
    MP_CoreLock lock;
    PreviewTaskVariables& v = TaskParamsV;
    v.width = width;
    v.height = height;
    v.pitch = pitch;
    v.srcWidth = srcWidth;
    v.srcHeight = srcHeight;
    v.x0 = x0;
    v.y0 = y0;
    v.x1 = x1;
    v.y1 = y1;
    v.image = image;
    v.share = int(weight * 16384.0f);
    v.autoMap[0] = autoR;
    v.autoMap[1] = autoG;
    v.autoMap[2] = autoB;
    v.manualMap[0] = manualR;
    v.manualMap[1] = manualG;
    v.manualMap[2] = manualB;
    v.dst = dst;
    v.gamma = gamma;
    // Limit mode runs serially on the calling thread and returns before the gamma table is built,
    // since that path does not read it.
    if (MP_UI_GetLimitPixelMode() != 0) {
        for (int i = 0; i < height; ++i)
            fusionRow(v, i, true);
        return;
    }
    // Must precede the row pass, because fusionRow reads MP_itemp_table from every task.
    if (gamma)
        MP_Pre_calcDisplayGammaTable();
    MP_RunRowPass(MP_task_previewWeightmapFusion, MP_TaskParams(nullptr, &v), height);
}

// --- Sequence player --------------------------------------------------------------------

void MP_task_UI_previewSequenceBlend(TaskFuncParams t)
{
    const PreviewTaskVariables& v = *MP_TaskVariables<PreviewTaskVariables>(t);
    const int b = v.blend;
    const int64_t g = v.overlay;
    // Frame columns per view column; the frame is stretched to fill the whole view.
    const float columnScale = 1.0f / float(v.viewWidth) * float(v.frameWidth);
    for (int r = MP_RangeFirst(t.w[1]); r < MP_RangeEnd(t.w[1]); ++r) {
        const size_t rowBase =
            size_t(int(float(r) / float(v.viewHeight) * float(v.frameHeight))) * size_t(v.frameWidth);
        uint32_t* out = v.dst + size_t(r) * size_t(v.viewWidth);
        for (int c = 0; c < v.viewWidth; ++c) {
            const size_t p = rowBase + size_t(int(float(c) * columnScale));
            int wA = effectiveWeight(v.autoA, v.manualA, p);
            int wB = effectiveWeight(v.autoB, v.manualB, p);
            wA = wA < 0 ? 0 : wA;
            wB = wB < 0 ? 0 : wB;
            // Blended weight, brought to 0..255 and then scaled by 1.5. Both weights at 65535 with
            // b = 128 give 255 * 3 >> 1 = 382.
            const int64_t w = ((int64_t(wB) * b + int64_t(wA) * (256 - b)) >> 16) * 3 >> 1;
            uint32_t channel[3];
            for (int k = 0; k < 3; ++k) {
                // Crossfade of the two frames, still 16-bit.
                const int64_t col = (int64_t(v.frameB[p * 3 + k]) * b + int64_t(v.frameA[p * 3 + k]) * (256 - b)) >> 8;
                // overlay mixes the weight-scaled colour with the plain high byte; g = 0 gives col
                // >> 8. With g = 255, w = 382 and col = 65535, the value is about 381, so the
                // clamp to 255 applies.
                const int64_t value = (((w * col) >> 8) * g + col * (256 - g)) >> 16;
                channel[k] = uint32_t(value > 255 ? 255 : value);
            }
            out[c] = MP_OpaqueRGB(channel[0], channel[1], channel[2]);
        }
    }
}

int MP_UI_previewSequenceBlend(int frameWidth, int frameHeight, const uint16_t* frameA, const uint16_t* autoA,
                               const int16_t* manualA, const uint16_t* frameB, float blend, float overlay,
                               const uint16_t* autoB, const int16_t* manualB, int viewWidth, int viewHeight,
                               uint32_t* dst, int crossfade)
{
    MP_MustFinish finish;
    // Missing buffers return -2, and empty sizes return 0 without writing dst.
    if (!frameA || !autoA || !manualA || !frameB || !autoB || !manualB || !dst)
        return -2;
    if (viewWidth <= 0 || viewHeight <= 0 || frameWidth <= 0 || frameHeight <= 0)
        return 0;
    MP_CoreLock lock;
    PreviewTaskVariables& v = TaskParamsV;
    v.frameWidth = frameWidth;
    v.frameHeight = frameHeight;
    v.viewWidth = viewWidth;
    v.viewHeight = viewHeight;
    v.frameA = frameA;
    v.frameB = frameB;
    v.autoA = autoA;
    v.autoB = autoB;
    v.manualA = manualA;
    v.manualB = manualB;
    v.dst = dst;
    // Without crossfade the view cuts hard: blend below 0.5 shows frame A only.
    v.blend = crossfade ? int(blend * 256.0f) : (blend >= 0.5f ? 256 : 0);
    v.overlay = int(overlay * 255.0f);
    MP_RunRowPass(MP_task_UI_previewSequenceBlend, MP_TaskParams(nullptr, &v), viewHeight);
    return 0;
}

int MP_UI_previewSequenceTimeline(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frames,
                                  uint16_t** frameBuffers, uint32_t* dst, int interpolate)
{
    if (!frameBuffers || !dst || frames <= 0 || frameWidth <= 0 || frameHeight <= 0 || stripWidth <= 0 ||
        stripHeight <= 0)
        return 0;
    // Thumbnail width that keeps the frame's aspect at strip height; 1920 x 1080 frames on a
    // 54-row strip give 96.
    int tw = int(float(frameWidth) * float(stripHeight) / float(frameHeight));
    if (tw < 1)
        tw = 1;
    const size_t stripValues = size_t(stripWidth) * size_t(stripHeight) * 3;
    const size_t thumbValues = size_t(tw) * size_t(stripHeight) * 3;
    uint16_t* strip = static_cast<uint16_t*>(malloc(stripValues * 2));
    uint16_t* thumbA = static_cast<uint16_t*>(malloc(thumbValues * 2));
    uint16_t* thumbB = static_cast<uint16_t*>(malloc(thumbValues * 2));
    if (!strip || !thumbA || !thumbB) {
        free(strip);
        free(thumbA);
        free(thumbB);
        return -1;
    }
    // The background shows wherever no thumbnail lands.
    for (size_t i = 0; i < stripValues; ++i)
        strip[i] = kFilmGrey;

    // Scales a whole frame into one tw x stripHeight thumbnail.
    const auto zoom = [&](int frame, uint16_t* into) {
        MP_MT_zoomPreviewPicture(frameBuffers[frame], into, 0, 0, 0, 0, float(tw), float(stripHeight), float(tw),
                                 float(frameWidth), float(frameHeight), 0.0f, 0.0f, float(frameWidth),
                                 float(frameHeight));
    };
    // Number of thumbnails that fit side by side, at least one.
    const int n = MP_imax(1, stripWidth / tw);
    for (int k = 0; k < n; ++k) {
        // Spreads thumbnails evenly from 0 to stripWidth - tw. Width 500 with tw 96 gives n = 5 at
        // x = 0, 101, 202, 303 and 404; with n = 1 the single thumbnail sits at 0.
        const int x = int(float(k) / float(MP_imax(1, n - 1)) * float(stripWidth - tw));
        if (!interpolate) {
            // Without interpolation, each thumbnail shows the frame whose share of the sequence
            // matches x's share of the strip.
            zoom(MP_imin(frames - 1, int(float(x) * float(frames) / float(stripWidth))), thumbA);
        } else {
            // u is a fractional frame position. a and b are its neighbours and t is the 1/256 mix
            // toward b; at the last frame a equals b.
            const float u = float(x) * float(MP_imax(1, frames - 1)) / float(stripWidth);
            const int a = MP_imin(frames - 1, int(u));
            const int b = MP_imin(frames - 1, int(u) + 1);
            const int t = int((u - float(a)) * 256.0f);
            zoom(a, thumbA);
            zoom(b, thumbB);
            for (size_t i = 0; i < thumbValues; ++i)
                thumbA[i] = uint16_t((uint32_t(thumbA[i]) * uint32_t(256 - t) + uint32_t(thumbB[i]) * uint32_t(t)) >> 8);
        }
        for (int r = 0; r < stripHeight; ++r) {
            const uint16_t* in = thumbA + size_t(r) * size_t(tw) * 3;
            uint16_t* out = strip + size_t(r) * size_t(stripWidth) * 3;
            for (int c = 0; c < tw; ++c) {
                const int column = x + c;
                // Clips thumbnail columns that fall outside the strip, as happens when tw exceeds
                // stripWidth.
                if (column < 0 || column >= stripWidth)
                    continue;
                memcpy(out + size_t(column) * 3, in + size_t(c) * 3, 6);
            }
        }
    }
    // The film border with its sprocket holes.
    for (int i = 0; i < 7 && i < stripHeight; ++i) {
        const int rows[2] = {i, stripHeight - 1 - i};
        for (int row : rows) {
            uint16_t* out = strip + size_t(row) * size_t(stripWidth) * 3;
            for (int c = 0; c < stripWidth; ++c) {
                const int m = c % 8;
                if (i >= 3 && i <= 5 && m >= 2 && m <= 5)
                    continue;
                out[c * 3] = out[c * 3 + 1] = out[c * 3 + 2] = kFilmGrey;
            }
        }
    }
    // The strip is built in RGB48 and converted to ARGB8888 in one pass at the end.
    MP_UI_ConvertRGB48toARGB8888(stripWidth, stripHeight, strip, dst);
    free(strip);
    free(thumbA);
    free(thumbB);
    return 0;
}

// The crop window's view and the caption shadow of a cropped picture.

#include "core/MP_calc_cropview.h"
#include "core/MP_calc_fitview.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

namespace {

// The shadow window spans up to 11 x 11 mask pixels around each image pixel, fewer where it is
// clipped at the mask edges.
constexpr int s_shadowRadius = 5;

// The mask has three values per pixel like the image, but only its first channel is tested; any
// nonzero value counts as text.
struct TaskParamsV
{
    uint16_t* image;
    const uint16_t* mask;
    int imageWidth;
    int maskWidth;
    int maskHeight;
    int areaLeft;
    int areaTop;
    int firstColumn;
    int endColumn;
    int firstRow;
} s_vars;

} // namespace

void MP_task_calcCropViewShadowedText(TaskFuncParams t)
{
    const TaskParamsV& v = *MP_TaskVariables<TaskParamsV>(t);
    // The pass is given endRow - firstRow rows. Adding firstRow to the task's range turns it into
    // image rows.
    const int rowEnd = v.firstRow + MP_RangeEnd(t.w[1]);
    for (int r = v.firstRow + MP_RangeFirst(t.w[1]); r < rowEnd; ++r) {
        // n and m below are the pixel's row and column in the mask, whose origin sits at areaTop
        // and areaLeft in the image.
        const int n = r - v.areaTop;
        const int n0 = MP_imax(0, n - s_shadowRadius);
        const int n1 = MP_imin(n + s_shadowRadius, v.maskHeight - 1);
        if (n1 < n0)
            continue; // the row's neighbourhood misses the text picture
        const bool rowInMask = n < v.maskHeight;
        uint16_t* row = v.image + (size_t(r) * v.imageWidth) * 3;
        const uint16_t* maskRow = v.mask + size_t(rowInMask ? n : 0) * v.maskWidth * 3;
        for (int c = v.firstColumn; c < v.endColumn; ++c) {
            const int m = c - v.areaLeft;
            if (rowInMask && m < v.maskWidth && maskRow[m * 3] != 0)
                continue; // the caption itself stays as it is
            const int m0 = MP_imax(0, m - s_shadowRadius);
            const int m1 = MP_imin(m + s_shadowRadius, v.maskWidth - 1);
            if (m1 < m0)
                break; // this column and all further ones lie beyond the text picture
            int count = 0;
            for (int y = n0; y <= n1; ++y) {
                const uint16_t* p = v.mask + (size_t(y) * v.maskWidth + m0) * 3;
                for (int x = m0; x <= m1; ++x, p += 3)
                    count += p[0] != 0;
            }
            const int area = (n1 - n0 + 1) * (m1 - m0 + 1);
            // factor is the uncovered share of the window in 1/256 units. For example, 30 text
            // pixels in a full 121-pixel window give 91/121 * 256 ≈ 192.5, so factor 192 darkens
            // the pixel to 75%. An empty window gives 256 and leaves the pixel unchanged.
            const int factor = int(float(area - count) / float(area) * 256.0f);
            uint16_t* px = row + size_t(c) * 3;
            // The product is at most 65535 * 256, which fits in int.
            px[0] = uint16_t((px[0] * factor) >> 8);
            px[1] = uint16_t((px[1] * factor) >> 8);
            px[2] = uint16_t((px[2] * factor) >> 8);
        }
    }
}

namespace {

struct CropTaskVariables
{
    uint32_t* dst;
    int viewWidth;
    MP_FitRect fit;
    int pictureWidth, pictureHeight;
    const uint16_t* picture;
    int left, top, right, bottom; // the frame's edges in view pixels
} s_crop;

} // namespace

void MP_task_previewCropView(TaskFuncParams t)
{
    const CropTaskVariables& v = *MP_TaskVariables<CropTaskVariables>(t);
    const MP_FitRect& f = v.fit;
    const float fw = float(f.width()), fh = float(f.height());
    for (int r = f.y0 + MP_RangeFirst(t.w[1]); r < f.y0 + MP_RangeEnd(t.w[1]); ++r) {
        // Nearest-neighbour sampling with clamping to the last picture row. For example, a fit
        // height of 200 and a picture height of 1000 map r - y0 = 199 to row 995.
        const int sy = MP_imin(v.pictureHeight - 1, int(float(r - f.y0) / fh * float(v.pictureHeight)));
        const uint16_t* row = v.picture + size_t(sy) * size_t(v.pictureWidth) * 3;
        uint32_t* out = v.dst + size_t(r) * size_t(v.viewWidth);
        // The comparisons are strict, so the frame's own edge rows and columns are drawn grey like
        // the outside.
        const bool rowInside = v.top < r && r < v.bottom;
        for (int c = f.x0; c < f.x1; ++c) {
            const int sx = MP_imin(v.pictureWidth - 1, int(float(c - f.x0) / fw * float(v.pictureWidth)));
            const uint16_t* p = row + size_t(sx) * 3;
            const uint32_t red = p[0] >> 8, green = p[1] >> 8, blue = p[2] >> 8;
            if (rowInside && v.left < c && c < v.right) {
                out[c] = MP_OpaqueRGB(red, green, blue);
            } else {
                // Outside the frame the pixel becomes (R + 2G + B) / 4, then (+ 32) / 2, which
                // maps 0..255 onto 16..143. White, for example, becomes 143.
                out[c] = MP_OpaqueGrey((((red + 2 * green + blue) >> 2) + 32) >> 1);
            }
        }
    }
}

void MP_UI_calcCropViewShadowedText(uint16_t* image, const uint16_t* textMask, int imageWidth, int textWidth,
                                    int textHeight, int textLeft, int textRight, int textTop, int textBottom,
                                    int areaLeft, int areaRight, int areaTop, int areaBottom)
{
    MP_MustFinish finish;
    if (!image || !textMask || textWidth < 1 || textHeight < 1)
        return;
    MP_CoreLock lock;
    s_vars.image = image;
    s_vars.mask = textMask;
    s_vars.imageWidth = imageWidth;
    s_vars.maskWidth = textWidth;
    s_vars.maskHeight = textHeight;
    s_vars.areaLeft = areaLeft;
    s_vars.areaTop = areaTop;
    // Columns stay inside the image's rows; the area says where the rows are.
    s_vars.firstColumn = MP_imax(0, MP_iclamp(textLeft - s_shadowRadius, areaLeft, areaRight));
    s_vars.endColumn = MP_imin(imageWidth, MP_iclamp(textRight + s_shadowRadius, areaLeft, areaRight));
    s_vars.firstRow = MP_imax(0, MP_iclamp(textTop - s_shadowRadius, areaTop, areaBottom));
    const int endRow = MP_iclamp(textBottom + s_shadowRadius, areaTop, areaBottom);
    // An empty span means the caption and its shadow lie outside the area, so there is nothing to
    // shade.
    if (s_vars.endColumn <= s_vars.firstColumn || endRow <= s_vars.firstRow)
        return;
    MP_RunRowPass(MP_task_calcCropViewShadowedText, MP_TaskParams(nullptr, &s_vars), endRow - s_vars.firstRow);
}

int MP_UI_previewCropView(int viewWidth, int viewHeight, uint32_t* dst, int pictureWidth, int pictureHeight,
                          const uint16_t* picture, float cropLeft, float cropTop, float cropRight, float cropBottom,
                          float* left, float* top, float* right, float* bottom)
{
    // On invalid input every output that is given is set to -1 and the call returns 0.
    float* outputs[4] = {left, top, right, bottom};
    if (!dst || !picture || viewWidth <= 0 || viewHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) {
        for (float* o : outputs)
            if (o)
                *o = -1.0f;
        return 0;
    }
    // Passing left, top and right all non-null skips drawing, and only the fit is reported through
    // the outputs.
    const bool queryOnly = left && top && right;
    const MP_FitRect f = MP_CalcFitRect(viewWidth, viewHeight, pictureWidth, pictureHeight);
    if (!queryOnly) {
        MP_FillLetterbox(dst, viewWidth, viewWidth, viewHeight, f);
        if (!f.empty()) {
            const int w1 = f.width() - 1, h1 = f.height() - 1;
            MP_MustFinish finish;
            MP_CoreLock lock;
            CropTaskVariables& v = s_crop;
            v.dst = dst;
            v.viewWidth = viewWidth;
            v.fit = f;
            v.pictureWidth = pictureWidth;
            v.pictureHeight = pictureHeight;
            v.picture = picture;
            // Crop fractions map onto 0..width-1 of the fit. Edges at or past the middle move one
            // pixel outward, because the task's tests are strict. For example, with a fit width of
            // 101 and cropLeft 0.5, left is x0 + 50 - 1, so colour starts at x0 + 50.
            v.left = f.x0 + MP_f2int(float(w1) * cropLeft) - (cropLeft >= 0.5f ? 1 : 0);
            v.top = f.y0 + MP_f2int(float(h1) * cropTop) - (cropTop >= 0.5f ? 1 : 0);
            v.right = f.x0 + MP_f2int(float(w1) * cropRight) + (cropRight <= 0.5f ? 1 : 0);
            v.bottom = f.y0 + MP_f2int(float(h1) * cropBottom) + (cropBottom <= 0.5f ? 1 : 0);
            MP_RunRowPass(MP_task_previewCropView, MP_TaskParams(nullptr, &v), f.height());
        }
    }
    // Both modes report the fit rectangle through MP_WriteRelativeFit and return 1.
    MP_WriteRelativeFit(f, viewWidth, viewHeight, left, top, right, bottom);
    return 1;
}

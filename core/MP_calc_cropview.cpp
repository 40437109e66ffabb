// The caption shadow of a cropped picture.

#include "core/MP_calc_cropview.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

namespace {

constexpr int s_shadowRadius = 5;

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

void MP_task_calcCropViewShadowedText(TaskFuncParams t)
{
    const TaskParamsV& v = *MP_TaskVariables<TaskParamsV>(t);
    const int rowEnd = v.firstRow + MP_RangeEnd(t.w[1]);
    for (int r = v.firstRow + MP_RangeFirst(t.w[1]); r < rowEnd; ++r) {
        const int n = r - v.areaTop;
        const int n0 = MP_imax(0, n - s_shadowRadius);
        const int n1 = MP_imin(n + s_shadowRadius, v.maskHeight - 1);
        uint16_t* row = v.image + (size_t(r) * v.imageWidth) * 3;
        const uint16_t* maskRow = v.mask + size_t(n) * v.maskWidth * 3;
        for (int c = v.firstColumn; c < v.endColumn; ++c) {
            const int m = c - v.areaLeft;
            if (maskRow[m * 3] != 0)
                continue; // the caption itself stays as it is
            const int m0 = MP_imax(0, m - s_shadowRadius);
            const int m1 = MP_imin(m + s_shadowRadius, v.maskWidth - 1);
            int count = 0;
            for (int y = n0; y <= n1; ++y) {
                const uint16_t* p = v.mask + (size_t(y) * v.maskWidth + m0) * 3;
                for (int x = m0; x <= m1; ++x, p += 3)
                    count += p[0] != 0;
            }
            const int area = (n1 - n0 + 1) * (m1 - m0 + 1);
            const int factor = int(float(area - count) / float(area) * 256.0f);
            uint16_t* px = row + size_t(c) * 3;
            px[0] = uint16_t((px[0] * factor) >> 8);
            px[1] = uint16_t((px[1] * factor) >> 8);
            px[2] = uint16_t((px[2] * factor) >> 8);
        }
    }
}

} // namespace

void MP_UI_calcCropViewShadowedText(uint16_t* image, const uint16_t* textMask, int imageWidth, int textWidth,
                                    int textHeight, int textLeft, int textRight, int textTop, int textBottom,
                                    int areaLeft, int areaRight, int areaTop, int areaBottom)
{
    MP_MustFinish finish;
    if (!image || !textMask || textWidth < 1 || textHeight < 1)
        return;
    MP_CoreLock lock;
    // The mask covers the area from its top-left corner; nothing outside both is touched.
    areaRight = MP_imin(areaRight, areaLeft + textWidth);
    areaBottom = MP_imin(areaBottom, areaTop + textHeight);
    s_vars.image = image;
    s_vars.mask = textMask;
    s_vars.imageWidth = imageWidth;
    s_vars.maskWidth = textWidth;
    s_vars.maskHeight = textHeight;
    s_vars.areaLeft = areaLeft;
    s_vars.areaTop = areaTop;
    s_vars.firstColumn = MP_iclamp(textLeft - s_shadowRadius, areaLeft, areaRight);
    s_vars.endColumn = MP_iclamp(textRight + s_shadowRadius, areaLeft, areaRight);
    s_vars.firstRow = MP_iclamp(textTop - s_shadowRadius, areaTop, areaBottom);
    const int endRow = MP_iclamp(textBottom + s_shadowRadius, areaTop, areaBottom);
    if (s_vars.endColumn <= s_vars.firstColumn || endRow <= s_vars.firstRow)
        return;
    MP_RunRowPass(MP_task_calcCropViewShadowedText, MP_TaskParams(nullptr, &s_vars), endRow - s_vars.firstRow);
}

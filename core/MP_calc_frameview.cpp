// Framed small views: geometry painter, texture thumbnails, the loupe's pixel grid.

#include "core/MP_calc_frameview.h"
#include "core/MP_calc_fitview.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_textures.h"
#include "core/MP_calc_types.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// Draws three small previews into 0xAARRGGBB buffers: a picture fitted into a view, optionally
// dimmed under a mask of shaped regions; a texture fitted into a view and shown according to its
// type; and a grid of pixels enlarged into bordered cells. The two fitted views share one driver
// pattern. The driver checks its inputs, computes the fit rectangle and fills the letterbox. Then,
// under MP_CoreLock, it writes the file-wide s_frame and runs a row pass whose task reads s_frame
// back through MP_TaskVariables. Because s_frame is one static block, its fields must be set
// before MP_RunRowPass, and the core lock keeps two drivers from using it at once. The pixel grid
// runs on the calling thread and touches no shared state.
struct FrameTaskVariables
{
    // Start of the whole view buffer, with rows viewWidth pixels apart; the tasks write only the
    // rows and columns inside fit.
    uint32_t* dst;
    int viewWidth;
    // The part of the view that receives the picture; the tasks turn its local coordinates into
    // picture coordinates.
    MP_FitRect fit;
    // The geometry view.
    const uint16_t* picture;
    int pictureWidth, pictureHeight;
    int opacity;   // display intensity in 1/256
    int withMask;  // 0 without geometry values, 1 with values but no region, 2 with regions
    // Prepared by MP_calcPrepareGeometry in the driver and read by the mask opacity call, which is
    // made only when withMask is 2.
    const MP_Params* params;
    // The texture view.
    const void* texels;
    // textureType selects the display branch in MP_task_previewTextureView; eightBit picks the
    // 8-bit texel readers and is set when the slot's item size is 3.
    int textureWidth, textureHeight, textureType, eightBit;
};

// Shared by both previews and written only by their drivers while they hold the core lock.
FrameTaskVariables s_frame;

// Texture type 1's transparent key colour: magenta at full strength.
inline bool isKeyColour(int r, int g, int b) { return r > 0xFEFF && g == 0 && b > 0xFEFF; }

} // namespace

void MP_task_previewGeometryView(TaskFuncParams t)
{
    const FrameTaskVariables& v = *MP_TaskVariables<FrameTaskVariables>(t);
    const MP_FitRect& f = v.fit;
    const int fw = f.width(), fh = f.height();
    // Dividing by fw + 1 rather than fw keeps the last column's sample inside the picture: with fw
    // = 99 and a 400-pixel-wide picture, column 99 samples x = 99/100 * 400 = 396.
    const float xStep = 1.0f / float(fw + 1);
    const int o = v.opacity;
    // Each task covers the slice of fit rows given by t.w[1]; r is the row in the view and i the
    // row relative to the fit.
    for (int r = f.y0 + MP_RangeFirst(t.w[1]); r < f.y0 + MP_RangeEnd(t.w[1]); ++r) {
        const int i = r - f.y0;
        const float y = float(i) / float(fh + 1) * float(v.pictureHeight);
        uint32_t* out = v.dst + size_t(r) * size_t(v.viewWidth);
        for (int c = f.x0; c < f.x1; ++c) {
            const int j = c - f.x0;
            int rgb[3];
            MP_tex2D16intBilinearToInt(v.pictureWidth, v.pictureHeight, v.picture, &rgb[0], &rgb[1], &rgb[2],
                                       float(j) * xStep * float(v.pictureWidth), y);
            if (v.withMask == 0) {
                // Plain mode: shifting by 8 turns the 16-bit channels into 8-bit ones.
                out[c] = MP_OpaqueRGB(uint32_t(rgb[0]) >> 8, uint32_t(rgb[1]) >> 8, uint32_t(rgb[2]) >> 8);
                continue;
            }
            // With values but no regions m stays 0, so only the dimmed picture term remains.
            int64_t m = 0;
            if (v.withMask == 2)
                m = int64_t(MP_calcGeometryMethodOpacity(j, i, fw, fh, 0, v.params) * 65535.0f) * o;
            uint32_t ch[3];
            for (int k = 0; k < 3; ++k)
                ch[k] = uint32_t((m + int64_t(256 - o) * rgb[k]) >> 17);
            out[c] = MP_OpaqueRGB(ch[0], ch[1], ch[2]);
        }
    }
}

void MP_task_previewTextureView(TaskFuncParams t)
{
    const FrameTaskVariables& v = *MP_TaskVariables<FrameTaskVariables>(t);
    const MP_FitRect& f = v.fit;
    const int fw = f.width(), fh = f.height();
    const int tw = v.textureWidth, th = v.textureHeight;
    const float xStep = 1.0f / float(fw + 1);
    const uint8_t* t8 = static_cast<const uint8_t*>(v.texels);
    const uint16_t* t16 = static_cast<const uint16_t*>(v.texels);
    for (int r = f.y0 + MP_RangeFirst(t.w[1]); r < f.y0 + MP_RangeEnd(t.w[1]); ++r) {
        // Same mapping as the geometry view: dividing by fh + 1 keeps y below the texture height.
        const float y = float(r - f.y0) / float(fh + 1) * float(th);
        uint32_t* out = v.dst + size_t(r) * size_t(v.viewWidth);
        for (int c = f.x0; c < f.x1; ++c) {
            const float x = float(c - f.x0) * xStep * float(tw);
            // Type 0 shows only the green channel as grey, sampled bilinearly from either texel
            // width.
            if (v.textureType == 0) {
                const int g = v.eightBit ? MP_tex2D8intBilinearGreenToInt(tw, th, t8, x, y)
                                         : MP_tex2D16intBilinearGreenToInt(tw, th, t16, x, y);
                out[c] = MP_OpaqueGrey(uint32_t(g) >> 8);
                continue;
            }
            int red, green, blue;
            if (v.eightBit)
                MP_tex2D8intToInt(tw, th, t8, &red, &green, &blue, x, y);
            else
                MP_tex2D16intToInt(tw, th, t16, &red, &green, &blue, x, y);
            if (v.textureType == 2) {
                // The 0x7FFF offset and the shift by 9 squeeze 0..65535 into 63..191, so the
                // colours keep away from black and white.
                out[c] = MP_OpaqueRGB(uint32_t(red + 0x7FFF) >> 9, uint32_t(green + 0x7FFF) >> 9,
                                      uint32_t(blue + 0x7FFF) >> 9);
            } else if (v.textureType == 3) {
                // Red plus green shifted by 9 is their mean in 8 bits: (65535 + 65535) >> 9 = 255.
                out[c] = MP_OpaqueGrey(uint32_t(red + green) >> 9);
            } else if (isKeyColour(red, green, blue)) {
                // Key-coloured texels show a checkerboard of 8 x 8 squares in two dark greys,
                // taken from view coordinates rather than texture coordinates.
                out[c] = MP_OpaqueGrey(((c & 15) > 7) == ((r & 15) > 7) ? 0x2F : 0x4F);
            } else {
                // Type 1, and any type other than 0, 2 and 3, shows plain colour with 8-bit
                // channels.
                out[c] = MP_OpaqueRGB(uint32_t(red) >> 8, uint32_t(green) >> 8, uint32_t(blue) >> 8);
            }
        }
    }
}

// Fits by height first: fw is the picture width at the view's height. If the view is wide enough
// the picture is centred horizontally; otherwise it is fitted by width and centred vertically. For
// a 200 x 100 view and a 400 x 400 picture, fw = 100, x0 = 50 and x1 = 150, so left is 0.25 and
// right 0.75. A positive view with a picture size that is not positive returns the whole view,
// 0..1.
int MP_UI_previewGeometryViewCalcValues(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight,
                                        float* left, float* top, float* right, float* bottom)
{
    const float vw = float(viewWidth), vh = float(viewHeight);
    float x0 = 0.0f, x1 = vw, y0 = 0.0f, y1 = vh;
    if (viewWidth > 0 && viewHeight > 0 && pictureWidth > 0 && pictureHeight > 0) {
        const float fw = float(pictureWidth) * vh / float(pictureHeight);
        if (vw >= fw) {
            x0 = MP_max((vw - fw) * 0.5f, 0.0f);
            x1 = fw + (vw - fw) * 0.5f;
        } else {
            const float fh = float(pictureHeight) * vw / float(pictureWidth);
            y0 = (vh - fh) * 0.5f;
            y1 = fh + y0;
        }
    }
    // A view size that is not positive divides by 1 instead, so no division by zero occurs.
    const float w = viewWidth > 0 ? vw : 1.0f, h = viewHeight > 0 ? vh : 1.0f;
    if (left)
        *left = MP_min(x0, vw) / w;
    if (top)
        *top = MP_clamp(y0, 0.0f, vh) / h;
    if (right)
        *right = MP_clamp(x1, 0.0f, vw) / w;
    if (bottom)
        *bottom = MP_clamp(y1, 0.0f, vh) / h;
    return 1;
}

// Everything outside the fit is filled by MP_FillLetterbox before the fit is checked, so the
// buffer is written even when the fit is empty and 1 is returned.
int MP_UI_previewGeometryViewGeometries(int viewWidth, int viewHeight, uint32_t* dst, int pictureWidth,
                                        int pictureHeight, const uint16_t* picture, float intensity,
                                        const float* values, int valueCount)
{
    if (MP_UI_GetIsCalculatingMode() != 0)
        return 0;
    if (!dst || !picture || viewWidth <= 0 || viewHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return 0;
    const MP_FitRect f = MP_CalcFitRect(viewWidth, viewHeight, pictureWidth, pictureHeight);
    MP_FillLetterbox(dst, viewWidth, viewWidth, viewHeight, f);
    if (f.empty())
        return 1;
    // A parameter block of this call only; the mask tables it prepares are the
    // core's, so the whole view is drawn under the core lock.
    std::unique_ptr<MP_Params> params(new (std::nothrow) MP_Params);
    if (!params)
        return 0;
    // Zeroing gives every parameter not taken from values the value 0.
    memset(params.get(), 0, sizeof(MP_Params));
    MP_MustFinish finish;
    MP_CoreLock lock;
    FrameTaskVariables& v = s_frame;
    v.withMask = 0;
    if (values) {
        // values fill the parameter block from p[0][0] onward, capped at the block's size; a
        // negative valueCount copies nothing.
        const int most = MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS;
        const int n = MP_iclamp(valueCount, 0, most);
        memcpy(&params->p[0][0], values, size_t(n) * sizeof(float));
        // Prepared at the fit size, the same size in which the task passes j and i.
        MP_calcPrepareGeometry(f.width(), f.height(), 0, params.get());
        // geometry_needed decides whether there are regions to shade; values without regions give
        // mode 1.
        v.withMask = params->geometry_needed > 0 ? 2 : 1;
    }
    v.dst = dst;
    v.viewWidth = viewWidth;
    v.fit = f;
    v.picture = picture;
    v.pictureWidth = pictureWidth;
    v.pictureHeight = pictureHeight;
    // Intensity 1.0 becomes 256, so 256 - o is 0 and only the mask's grey remains.
    v.opacity = int(MP_clamp(intensity, 0.0f, 1.0f) * 256.0f);
    v.params = params.get();
    MP_RunRowPass(MP_task_previewGeometryView, MP_TaskParams(params.get(), &v), f.height());
    return 1;
}

// Takes the core lock before reading the slot's pointer and sizes. When the slot holds no pixels
// it returns 0 without touching dst.
int MP_UI_previewTextureView(int viewWidth, int viewHeight, uint32_t* dst, int textureId)
{
    if (!dst || viewWidth <= 0 || viewHeight <= 0)
        return 0;
    MP_MustFinish finish;
    MP_CoreLock lock;
    const void* texels = MP_UI_GetTexturePointer(textureId);
    const int tw = MP_UI_GetTextureSizeX(textureId), th = MP_UI_GetTextureSizeY(textureId);
    if (!texels || tw <= 0 || th <= 0)
        return 0;
    const MP_FitRect f = MP_CalcFitRect(viewWidth, viewHeight, tw, th);
    MP_FillLetterbox(dst, viewWidth, viewWidth, viewHeight, f);
    if (f.empty())
        return 1;
    FrameTaskVariables& v = s_frame;
    v.dst = dst;
    v.viewWidth = viewWidth;
    v.fit = f;
    v.texels = texels;
    v.textureWidth = tw;
    v.textureHeight = th;
    v.textureType = MP_UI_GetTextureTyp(textureId);
    v.eightBit = MP_UI_GetTextureItemsize(textureId) == 3;
    // No parameter block is needed: the texture task reads only s_frame.
    MP_RunRowPass(MP_task_previewTextureView, MP_TaskParams(nullptr, &v), f.height());
    return 1;
}

// Each grid value becomes a cell of cw x ch pixels. The integer division leaves any remainder
// columns at the right and rows at the bottom unwritten: with outputWidth 100 and gridWidth 9,
// cells are 11 pixels wide and column 99 keeps its old value.
void MP_UI_previewPixelGrid(int outputWidth, int outputHeight, int gridWidth, int gridHeight,
                            const uint32_t* grid, uint32_t* dst)
{
    if (!grid || !dst || outputWidth <= 0 || outputHeight <= 0 || gridWidth <= 0 || gridHeight <= 0)
        return;
    const int cw = outputWidth / gridWidth, ch = outputHeight / gridHeight;
    if (cw <= 0 || ch <= 0)
        return;
    const uint32_t white = MP_OpaqueGrey(255), grey = MP_OpaqueGrey(0x2E);
    // With an even grid size the centre cell is the one right of and below the middle; gridWidth 4
    // gives column 2.
    const int centreX = gridWidth / 2, centreY = gridHeight / 2;
    for (int gy = 0; gy < gridHeight; ++gy) {
        for (int gx = 0; gx < gridWidth; ++gx) {
            // Alpha is forced to 255 whatever the grid value holds.
            const uint32_t inner = grid[size_t(gy) * size_t(gridWidth) + size_t(gx)] | 0xFF000000u;
            const uint32_t border = gx == centreX && gy == centreY ? white : grey;
            for (int y = 0; y < ch; ++y) {
                const int oy = gy * ch + y;
                uint32_t* out = dst + size_t(oy) * size_t(outputWidth);
                for (int x = 0; x < cw; ++x) {
                    const int ox = gx * cw + x;
                    uint32_t value = inner;
                    // Only the outermost ring of each cell is border. Border pixels on the
                    // output's edge are white; the others are white for the centre cell and grey
                    // elsewhere.
                    if (x == 0 || y == 0 || x == cw - 1 || y == ch - 1)
                        value = (ox == 0 || oy == 0 || ox == outputWidth - 1 || oy == outputHeight - 1) ? white
                                                                                                          : border;
                    out[ox] = value;
                }
            }
        }
    }
}

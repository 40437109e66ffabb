// Exposure geometry: turns, mirror and crop of the image and of the painted
// (manual) weight maps at both sizes. The automatic weight maps are computed anew
// by the next merge and are left as they are.
#include "engine/exposure.h"
#include "engine/exposure_turn.h"

#include "core/MP_calc.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_quarterturn.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

enum Turn { FlipTurn, MirrorTurn, RightTurn, LeftTurn };

// Turns buf (w x h) a quarter in place through scratch, which holds at least w x h pixels.
void quarterTurnThrough(void* buf, void* scratch, int w, int h, int pixelBytes, bool right)
{
    if (!buf || w <= 0 || h <= 0)
        return;
    memcpy(scratch, buf, size_t(w) * size_t(h) * size_t(pixelBytes));
    MP_MT_QuarterTurnBuffer(scratch, buf, w, h, pixelBytes, right);
}

// Flip and mirror need no copy: rows, or the pixels of each row, trade places in place.
template <typename T>
void flipOrMirror(T* buf, int w, int h, bool flip)
{
    if (!buf || w <= 0 || h <= 0)
        return;
    if (flip) {
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(buf + size_t(y) * w, buf + size_t(y + 1) * w, buf + size_t(h - 1 - y) * w);
    } else {
        for (int y = 0; y < h; ++y)
            std::reverse(buf + size_t(y) * w, buf + size_t(y + 1) * w);
    }
}

struct Pixel48
{
    uint16_t c[3];
};
static_assert(sizeof(Pixel48) == 6);

// Moves the rectangle's rows to the front of the buffer, top row first; every row
// lands at or before its source, so nothing is overwritten before it is read.
void cropRows(unsigned char* buffer, int oldWidth, int x0, int y0, int W, int H, int bytes)
{
    if (!buffer)
        return;
    for (int k = 0; k < H; ++k)
        memmove(buffer + size_t(k) * W * bytes, buffer + (size_t(y0 + k) * oldWidth + x0) * bytes, size_t(W) * bytes);
}

} // namespace

bool CExposure::Turn(int operation)
{
    if (operation == FlipTurn || operation == MirrorTurn) {
        const bool flip = operation == FlipTurn;
        flipOrMirror(reinterpret_cast<Pixel48*>(m_pBuffer), m_iWidth, m_iHeight, flip);
        flipOrMirror(m_pMWeightMap, m_iWidth, m_iHeight, flip);
        flipOrMirror(reinterpret_cast<Pixel48*>(m_pBufferPrev), m_iWidthPrev, m_iHeightPrev, flip);
        flipOrMirror(m_pMWeightMapPrev, m_iWidthPrev, m_iHeightPrev, flip);
        return true;
    }
    void* spare = MP_AllocLarge(size_t(uint64_t(uint32_t(m_iWidth)) * uint32_t(m_iHeight) * 6));
    if (!spare)
        return false; // nothing is changed
    QuarterTurnExposure(*this, spare, operation == RightTurn);
    free(spare);
    return true;
}

void QuarterTurnExposure(CExposure& e, void*& spare, bool right)
{
    // The turned full-size image is written straight into the spare block, which then
    // takes its place; the old block serves as the scratch for the smaller buffers
    // (every one fits: the preview is never larger than the image) and comes back as
    // the spare.
    void* scratch = spare;
    if (e.m_pBuffer) {
        MP_MT_QuarterTurnBuffer(e.m_pBuffer, spare, e.m_iWidth, e.m_iHeight, 6, right);
        scratch = e.m_pBuffer;
        e.m_pBuffer = static_cast<unsigned short*>(spare);
        spare = scratch;
    }
    quarterTurnThrough(e.m_pMWeightMap, scratch, e.m_iWidth, e.m_iHeight, 2, right);
    quarterTurnThrough(e.m_pBufferPrev, scratch, e.m_iWidthPrev, e.m_iHeightPrev, 6, right);
    quarterTurnThrough(e.m_pMWeightMapPrev, scratch, e.m_iWidthPrev, e.m_iHeightPrev, 2, right);
    std::swap(e.m_iWidth, e.m_iHeight);
    std::swap(e.m_iWidthPrev, e.m_iHeightPrev);
}

bool CExposure::Flip()
{
    return Turn(FlipTurn);
}

bool CExposure::Mirror()
{
    return Turn(MirrorTurn);
}

bool CExposure::RotateRight()
{
    return Turn(RightTurn);
}

bool CExposure::RotateLeft()
{
    return Turn(LeftTurn);
}

void CExposure::Resize(int x0, int y0, int x1, int y1, bool crop)
{
    // Only a rectangle within the image can be cut out of it.
    x0 = MP_iclamp(x0, 0, m_iWidth);
    x1 = MP_iclamp(x1, 0, m_iWidth);
    y0 = MP_iclamp(y0, 0, m_iHeight);
    y1 = MP_iclamp(y1, 0, m_iHeight);
    if (x1 <= x0 || y1 <= y0)
        return;
    const int W = x1 - x0;
    const int H = y1 - y0;
    cropRows(reinterpret_cast<unsigned char*>(m_pBuffer), m_iWidth, x0, y0, W, H, 6);
    cropRows(reinterpret_cast<unsigned char*>(m_pMWeightMap), m_iWidth, x0, y0, W, H, 2);
    m_iWidth = W;
    m_iHeight = H;

    float pw = 0, ph = 0;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, float(W), float(H), MP_UI_GetPreviewSize());
    const int newW = int(pw), newH = int(ph);
    if (int64_t(newW) * newH > int64_t(m_iWidthPrev) * m_iHeightPrev) {
        const size_t n = size_t(newW) * size_t(newH);
        free(m_pBufferPrev);
        free(m_pAWeightMapPrev);
        free(m_pMWeightMapPrev);
        m_pBufferPrev = static_cast<unsigned short*>(malloc(n * 6));
        m_pAWeightMapPrev = static_cast<unsigned short*>(malloc(n * 2));
        m_pMWeightMapPrev = static_cast<short*>(malloc(n * 2));
    }
    m_iWidthPrev = newW;
    m_iHeightPrev = newH;
    if (m_pMWeightMapPrev)
        memset(m_pMWeightMapPrev, 0, size_t(newW) * size_t(newH) * 2);

    if (!crop)
        return;
    if (m_pBuffer && m_pBufferPrev)
        MP_UI_zoomPreviewPicture(m_pBuffer, m_pBufferPrev, 0, 0, 0, 0, float(newW), float(newH), float(newW),
                                 float(W), float(H), 0.0f, 0.0f, float(W), float(H));
    if (m_pMWeightMap && m_pMWeightMapPrev)
        MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(m_pMWeightMap, m_pMWeightMapPrev, 0, 0, 0, 0, float(newW),
                                                         float(newH), float(newW), float(W), float(H), 0.0f, 0.0f,
                                                         float(W), float(H));
}

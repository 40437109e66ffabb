// Exposure geometry: turns, mirror and crop of the image and of the painted
// (manual) weight maps at both sizes. The automatic weight maps are computed anew
// by the next merge and are left as they are.
#include "engine/exposure.h"

#include "core/MP_calc.h"

#include <cstdlib>
#include <cstring>

namespace {

enum Turn { FlipTurn, MirrorTurn, RightTurn, LeftTurn };

// Writes every pixel of dst (w x h of the old image) from the copy in scratch by the
// turn's mapping; T is one pixel (3 channels or one weight).
template <typename T>
void turnPixels(T* dst, T* scratch, int w, int h, int turn)
{
    if (!dst || w <= 0 || h <= 0)
        return;
    memcpy(scratch, dst, size_t(w) * size_t(h) * sizeof(T));
    for (int y = 0; y < h; ++y) {
        const T* in = scratch + size_t(y) * w;
        switch (turn) {
        case FlipTurn: memcpy(dst + size_t(h - 1 - y) * w, in, size_t(w) * sizeof(T)); break;
        case MirrorTurn: {
            T* out = dst + size_t(y) * w;
            for (int x = 0; x < w; ++x)
                out[w - 1 - x] = in[x];
            break;
        }
        case RightTurn: // (x, y) -> (h - 1 - y, x) in an image h wide
            for (int x = 0; x < w; ++x)
                dst[size_t(x) * h + (h - 1 - y)] = in[x];
            break;
        case LeftTurn: // (x, y) -> (y, w - 1 - x) in an image h wide
            for (int x = 0; x < w; ++x)
                dst[size_t(w - 1 - x) * h + y] = in[x];
            break;
        }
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
    void* scratch = malloc(size_t(uint64_t(uint32_t(m_iWidth)) * uint32_t(m_iHeight) * 6));
    if (!scratch)
        return false;
    auto* pixels = static_cast<Pixel48*>(scratch);
    auto* weights = static_cast<short*>(scratch);
    turnPixels(reinterpret_cast<Pixel48*>(m_pBuffer), pixels, m_iWidth, m_iHeight, operation);
    turnPixels(m_pMWeightMap, weights, m_iWidth, m_iHeight, operation);
    turnPixels(reinterpret_cast<Pixel48*>(m_pBufferPrev), pixels, m_iWidthPrev, m_iHeightPrev, operation);
    turnPixels(m_pMWeightMapPrev, weights, m_iWidthPrev, m_iHeightPrev, operation);
    if (operation == RightTurn || operation == LeftTurn) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iWidthPrev, m_iHeightPrev);
    }
    free(scratch);
    return true;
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

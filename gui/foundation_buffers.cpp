/*
 * Draws the checkerboard that stands for an empty image, widens 32-bit pixels to 16 bits per
 * channel, and combines the two to fill an RGB48 buffer through a temporary QImage, one row at a
 * time. CImageBufferIOBase keeps five parallel lists with one entry per buffer; AddIOBuffer
 * appends to all of them and ClrIOBuffer empties all of them. tRunBatch hands their raw arrays to
 * the save or load handler in one call, and a length mismatch or a non-zero handler result becomes
 * CExceptionIOFailure.
 */
#include "gui/foundation_buffers.h"
#include "engine/foundation_bufferfiles.h"

#include <QPainter>

#include <algorithm>

namespace Helper
{

bool DrawCheckerboard(QImage& image, int cells, const QColor& base, const QColor& squares)
{
    if (image.isNull() || cells < 1 || !base.isValid() || !squares.isValid())
        return false;
    QPainter painter(&image);
    // Source mode makes the fill replace pixels instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), base);
    // Cell side is the longer side divided by cells, at least 16. For 480x360 with 24 cells that
    // gives 20; for 200x100 it gives 16 rather than 8.33, so only the first 13 columns start
    // inside the image.
    const float s = std::max(float(std::max(image.width(), image.height())) / float(cells), 16.0f);
    for (int i = 0; i < cells; ++i) {
        // Even rows start at column 1 and odd rows at column 0, so squares sit where row + column
        // is odd.
        for (int j = (i % 2 == 0) ? 1 : 0; j < cells; j += 2) {
            const float x = float(j) * s;
            const float y = float(i) * s;
            if (x < float(image.width()) && y < float(image.height())) {
                // Squares in the last row or column get one extra pixel to cover the fractional
                // far edge.
                const float e = j == cells - 1 ? 1.0f : 0.0f;
                const float f = i == cells - 1 ? 1.0f : 0.0f;
                painter.fillRect(QRectF(x, y, s + e, s + f), squares);
            }
        }
    }
    painter.end();
    return true;
}

void ConvertRGB888toRGB48(const QSize& size, unsigned short* destination, const unsigned int* source)
{
    if (!destination || !source || size.width() < 1 || size.height() < 1)
        return;
    const size_t width = size_t(size.width());
    for (int y = 0; y < size.height(); ++y) {
        const unsigned int* s = source + size_t(y) * width;
        // Destination rows are width * 3 shorts apart, while source rows are width ints apart.
        unsigned short* d = destination + size_t(y) * width * 3;
        for (size_t x = 0; x < width; ++x) {
            const unsigned int p = s[x];
            // Multiplying by 257 maps 0..255 onto the full 16-bit range: 255 becomes 65535 and 128
            // becomes 32896.
            d[0] = static_cast<unsigned short>(((p >> 16) & 0xFF) * 257);
            d[1] = static_cast<unsigned short>(((p >> 8) & 0xFF) * 257);
            d[2] = static_cast<unsigned short>((p & 0xFF) * 257);
            d += 3;
        }
    }
}

bool CRGB48Buffer::SetCheckerboard()
{
    LogLine(QStringLiteral("CRGB48Buffer::SetCheckerboard()"));
    const CSize size = GetSize();
    size_t needed = 0;
    // Refused when ImageElementCount reports failure, or when the allocation holds fewer than
    // width * height * 3 elements.
    if (size.width() < 1 || size.height() < 1 || !ImageElementCount(size.width(), size.height(), 3, &needed) ||
        !Data() || GetCount() < needed)
        return false;
    QImage image(size, QImage::Format_RGB32);
    if (!DrawCheckerboard(image, 24, QColor(88, 88, 88), QColor(168, 168, 168)))
        return false;
    // Each row is read through constScanLine, so the conversion does not depend on the QImage's
    // bytes per line.
    for (int y = 0; y < size.height(); ++y)
        ConvertRGB888toRGB48(QSize(size.width(), 1), Data() + size_t(y) * size_t(size.width()) * 3,
                             reinterpret_cast<const unsigned int*>(image.constScanLine(y)));
    return true;
}

// --- Buffer file list ------------------------------------------------------------------------------

CImageBufferIOBase::CImageBufferIOBase()
{
    m_IOFileNames.reserve(256);
    m_IOBuffers.reserve(256);
    m_IOWidths.reserve(256);
    m_IOHeights.reserve(256);
    m_IOBytesPerPixel.reserve(256);
}

void CImageBufferIOBase::ClrIOBuffer()
{
    m_IOFileNames.clear();
    m_IOBuffers.clear();
    m_IOWidths.clear();
    m_IOHeights.clear();
    m_IOBytesPerPixel.clear();
}

void CImageBufferIOBase::AddIOBuffer(const QString& fileName, unsigned char* buffer, int width, int height,
                                     int bytesPerPixel)
{
    m_IOFileNames.append(fileName);
    m_IOBuffers.append(buffer);
    m_IOWidths.append(width);
    m_IOHeights.append(height);
    m_IOBytesPerPixel.append(bytesPerPixel);
}

void CImageBufferIOBase::tRunBatch(BatchFunction function)
{
    const qsizetype n = m_IOFileNames.size();
    // The handler takes the count as int, hence the INT_MAX limit.
    if (n < 1 || m_IOBuffers.size() != n || m_IOWidths.size() != n || m_IOHeights.size() != n ||
        m_IOBytesPerPixel.size() != n || n > INT_MAX)
        throw CExceptionIOFailure();
    // The handler receives pointers into the vectors' storage, so the lists must not change during
    // the call.
    if (function(int(n), m_IOFileNames.data(), m_IOBuffers.data(), m_IOWidths.data(), m_IOHeights.data(),
                 m_IOBytesPerPixel.data()) != 0)
        throw CExceptionIOFailure();
}

void CImageBufferIOBase::tSaveIOBuffer()
{
    tRunBatch(GetDataBufferSaveHandler());
}

void CImageBufferIOBase::tLoadIOBuffer()
{
    tRunBatch(GetDataBufferLoadHandler());
}

} // namespace Helper

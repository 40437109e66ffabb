#pragma once
// Helper image buffers: a grow-only element buffer, RGB48 / mono16 / ARGB32
// images on top of it, a light reference to an RGB48 image owned elsewhere, the
// checkerboard of an empty image, and the list of named buffers a tool saves
// into or loads from its data files in one multi-threaded batch.

#include "engine/foundation_bufferfiles.h"
#include "engine/foundation_log.h"
#include "gui/foundation_math.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstddef>
#include <cstring>
#include <exception>

namespace Helper
{

// --- Exceptions -------------------------------------------------------------------------------

class CExceptionIOFailure : public std::exception
{
public:
    const char* what() const noexcept override { return "System error: Failure during IO process detected."; }
};

class CExceptionInvalidParameter : public std::exception
{
public:
    const char* what() const noexcept override { return "System error: Invalid parameter detected."; }
};

// --- Growing buffer ------------------------------------------------------------------------------

// A buffer that only grows: Create reallocates (and zero-fills) only when more
// elements are asked for than it holds; a smaller request keeps the contents.
template <typename T>
class CGrowingBuffer
{
public:
    CGrowingBuffer() = default;
    virtual ~CGrowingBuffer() { Release(); }
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;

    // An allocation that fails throws std::bad_alloc and leaves the buffer empty.
    void Create(size_t count)
    {
        if (m_pData && m_Count >= count)
            return;
        Destroy();
        m_pData = new T[count];
        m_Count = count;
        if (count > 0)
            std::memset(static_cast<void*>(m_pData), 0, count * sizeof(T));
        LogLine(QStringLiteral("CGrowingBuffer::Create-> %1").arg(qulonglong(m_Count)));
    }
    // Null while the buffer holds nothing.
    T* Data() const { return m_pData && m_Count ? m_pData : nullptr; }
    size_t GetCount() const { return m_Count; }
    virtual void Destroy() { Release(); }

private:
    void Release()
    {
        if (!m_pData && m_Count == 0)
            return;
        LogLine(QStringLiteral("CGrowingBuffer::Destroy-> %1").arg(qulonglong(m_Count)));
        m_Count = 0;
        delete[] m_pData;
        m_pData = nullptr;
    }

    size_t m_Count = 0;
    T* m_pData = nullptr;
};

// --- Image buffers ---------------------------------------------------------------------------------

// An interleaved image of width * height pixels of N elements each.
template <typename T, int N>
class CImageBuffer : public CGrowingBuffer<T>
{
public:
    using CGrowingBuffer<T>::Create;

    // A width or height below 1, or a size whose element count overflows, is
    // refused with CExceptionInvalidParameter.
    void Create(const CSize& size)
    {
        size_t count = 0;
        if (size.width() < 1 || size.height() < 1 || !ImageElementCount(size.width(), size.height(), N, &count))
            throw CExceptionInvalidParameter();
        CGrowingBuffer<T>::Create(count);
        m_Size = size;
    }
    void Destroy() override
    {
        m_Size = CSize(0, 0);
        CGrowingBuffer<T>::Destroy();
    }
    const CSize& GetSize() const { return m_Size; }

private:
    CSize m_Size{0, 0};
};

class CRGB48Buffer : public CImageBuffer<unsigned short, 3>
{
public:
    // Fills the buffer with the grey checkerboard that stands for an empty image.
    bool SetCheckerboard();
};

class CMono16Buffer : public CImageBuffer<unsigned short, 1>
{
};

class CARGB32Buffer : public CImageBuffer<unsigned int, 1>
{
};

// A reference to an RGB48 image somebody else owns.
struct SImageMetric
{
    SImageMetric() = default;
    SImageMetric(unsigned short* data, const CSize& size) { Set(data, size); }
    void Set(unsigned short* data, const CSize& size)
    {
        Reset();
        m_pData = data;
        m_Size = size;
    }
    void Reset()
    {
        m_pData = nullptr;
        m_Size = CSize(0, 0);
    }
    bool IsValid() const { return m_pData && m_Size.width() > 0 && m_Size.height() > 0; }
    bool operator==(const SImageMetric& o) const
    {
        return m_pData == o.m_pData && m_Size.width() == o.m_Size.width() && m_Size.height() == o.m_Size.height();
    }
    bool operator!=(const SImageMetric& o) const { return !(*this == o); }

    unsigned short* m_pData = nullptr;
    CSize m_Size{0, 0};
};

// Draws cells x cells squares (where row + column is odd) over a base colour;
// the squares cover the longer side and are never smaller than 16 pixels.
bool DrawCheckerboard(QImage& image, int cells, const QColor& base, const QColor& squares);

// 32-bit pixels 0xAARRGGBB (alpha ignored) into RGB48, each channel c * 257.
void ConvertRGB888toRGB48(const QSize& size, unsigned short* destination, const unsigned int* source);

// --- Buffer file list ------------------------------------------------------------------------------

// One entry per buffer to be written to or read from its own data file. A
// derived class fills the lists after ClrIOBuffer() and calls tSaveIOBuffer()
// or tLoadIOBuffer(), which throw CExceptionIOFailure on any failure.
class CImageBufferIOBase
{
public:
    CImageBufferIOBase();

    void ClrIOBuffer();
    void tSaveIOBuffer();
    void tLoadIOBuffer();

protected:
    // A null buffer is skipped by the writer and the reader; 6 bytes per pixel for RGB48.
    void AddIOBuffer(const QString& fileName, unsigned char* buffer, int width, int height, int bytesPerPixel);

    QVector<QString> m_IOFileNames;
    QVector<unsigned char*> m_IOBuffers;
    QVector<int> m_IOWidths;
    QVector<int> m_IOHeights;
    QVector<int> m_IOBytesPerPixel;

private:
    typedef int (*BatchFunction)(int, QString*, unsigned char**, int*, int*, int*);
    void tRunBatch(BatchFunction function);
};

} // namespace Helper

#pragma once
// Test helpers for the image writer: pictures, read-back through the image library,
// a master JPEG with EXIF, and a spy on the progress channel's category 4.

#include "engine/hdrprogresswindow.h"

#include <FreeImage.h>

#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint16_t> px;
    uint16_t* data() { return px.data(); }
    uint16_t at(int x, int y, int c) const { return px[(size_t(y) * width + x) * 3 + c]; }
};

// Red rises to the right, green downwards, blue along the diagonal: rows and columns
// are told apart, so a flipped or mirrored file shows.
inline Picture GradientPicture(int w, int h)
{
    Picture p{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p.px[(size_t(y) * w + x) * 3];
            q[0] = uint16_t(x * 65535 / (w - 1));
            q[1] = uint16_t(y * 65535 / (h - 1));
            q[2] = uint16_t((x + y) * 65535 / (w + h - 2));
        }
    return p;
}

inline Picture UniformPicture(int w, int h, uint16_t value)
{
    return Picture{w, h, std::vector<uint16_t>(size_t(w) * h * 3, value)};
}

struct BitmapDel
{
    void operator()(FIBITMAP* b) const
    {
        if (b)
            FreeImage_Unload(b);
    }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, BitmapDel>;

inline BitmapPtr LoadBack(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT f = FreeImage_GetFileType(p.constData(), 0);
    if (f == FIF_UNKNOWN)
        return nullptr;
    return BitmapPtr(FreeImage_Load(f, p.constData(), 0));
}

// An RGB48 picture read back from a 16-bit RGB bitmap, upright.
inline Picture PictureFromRGB16(FIBITMAP* b)
{
    const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
    Picture p{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(b, h - 1 - y));
        std::copy(s, s + size_t(w) * 3, &p.px[size_t(y) * w * 3]);
    }
    return p;
}

// The EXIF block of a JPEG with Make and Model in the main directory.
inline std::vector<uint8_t> ExifBlock(const std::string& make, const std::string& model)
{
    std::vector<uint8_t> t = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0};
    auto put16 = [&](uint16_t v) { t.push_back(uint8_t(v)); t.push_back(uint8_t(v >> 8)); };
    auto put32 = [&](uint32_t v) { put16(uint16_t(v)); put16(uint16_t(v >> 16)); };
    const uint32_t dataAt = 8 + 2 + 2 * 12 + 4;
    put16(2);
    put16(0x010F); put16(2); put32(uint32_t(make.size() + 1)); put32(dataAt);
    put16(0x0110); put16(2); put32(uint32_t(model.size() + 1)); put32(uint32_t(dataAt + make.size() + 1));
    put32(0);
    for (const std::string* s : {&make, &model}) {
        t.insert(t.end(), s->begin(), s->end());
        t.push_back(0);
    }
    return t;
}

inline void SetAsciiTag(FREE_IMAGE_MDMODEL model, FIBITMAP* b, const char* key, const std::string& value)
{
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, DWORD(value.size() + 1));
    FreeImage_SetTagCount(tag, DWORD(value.size() + 1));
    FreeImage_SetTagValue(tag, value.c_str());
    FreeImage_SetMetadata(model, b, key, tag);
    FreeImage_DeleteTag(tag);
}

inline std::string XmpPacket(const std::string& title)
{
    return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1/\" dc:title=\"" +
           title + "\"/></rdf:RDF></x:xmpmeta>";
}

// Writes a small JPEG that carries the EXIF block and an XMP packet naming the model;
// true when written.
inline bool WriteMasterJpeg(const QString& path, const std::string& make, const std::string& model)
{
    BitmapPtr b(FreeImage_Allocate(64, 48, 24));
    SetAsciiTag(FIMD_XMP, b.get(), "XMLPacket", XmpPacket(model));
    std::vector<uint8_t> exif = ExifBlock(make, model);
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "ExifRaw");
    FreeImage_SetTagType(tag, FIDT_BYTE);
    FreeImage_SetTagLength(tag, DWORD(exif.size()));
    FreeImage_SetTagCount(tag, DWORD(exif.size()));
    FreeImage_SetTagValue(tag, exif.data());
    FreeImage_SetMetadata(FIMD_EXIF_RAW, b.get(), "ExifRaw", tag);
    FreeImage_DeleteTag(tag);
    return FreeImage_Save(FIF_JPEG, b.get(), QFile::encodeName(path).constData(), 90);
}

// The tag numbers of a little-endian TIFF's first directory.
inline std::vector<int> TiffMainTags(const QString& path)
{
    QFile f(path);
    std::vector<int> tags;
    if (!f.open(QIODevice::ReadOnly))
        return tags;
    const QByteArray d = f.readAll();
    auto u16 = [&](qsizetype at) { return at + 2 <= d.size() ? int(uint8_t(d[at]) | uint8_t(d[at + 1]) << 8) : 0; };
    auto u32 = [&](qsizetype at) { return at + 4 <= d.size() ? uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16 : 0u; };
    if (d.size() < 8 || d[0] != 'I')
        return tags;
    const uint32_t at = u32(4);
    const int n = u16(at);
    for (int i = 0; i < n; ++i)
        tags.push_back(u16(at + 2 + 12 * i));
    return tags;
}

inline QString TagText(FREE_IMAGE_MDMODEL model, FIBITMAP* b, const char* key)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(model, b, key, &tag) || !tag)
        return QString();
    return QString::fromLatin1(FreeImage_TagToString(model, tag));
}

// Opens the progress channel with category 4 and records what reaches it; ends it
// with "Fortfahren" pressed, so an error message never holds a test.
class ChannelSpy
{
public:
    ChannelSpy() : m_Channel(std::make_unique<HDRProgressThread>(1, 60000)), m_Spy(m_Channel.get(), &HDRProgressThread::sendMessage)
    {
        HDRProgressThread::OpenCategory(4, false);
    }
    ~ChannelSpy() { End(); }
    void End()
    {
        if (!m_Channel)
            return;
        HDRProgressThread* c = m_Channel.get();
        QTimer::singleShot(20, c, [c] { c->continueClicked(); });
        m_Channel.reset();
    }
    std::vector<SMessage> Messages() const
    {
        std::vector<SMessage> out;
        for (const QList<QVariant>& args : m_Spy)
            out.push_back(args.at(0).value<SMessage>());
        return out;
    }
    // Texts of the messages of one type.
    QStringList Texts(unsigned type) const
    {
        QStringList out;
        for (const SMessage& m : Messages())
            if (m.uiType == type && !m.sText.isEmpty())
                out << m.sText;
        return out;
    }

private:
    std::unique_ptr<HDRProgressThread> m_Channel;
    QSignalSpy m_Spy;
};

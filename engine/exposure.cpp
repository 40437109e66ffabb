// Exposure image and buffers: creation, clearing, sizes and rendering into the
// shared ARGB scratch.
#include "engine/exposure.h"

#include <atomic>

#include "core/MP_calc.h"
#include "engine/exposurelistener.h"
#include "engine/hdrprogresswindow.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Counts the live exposures; the destructor frees the shared scratch when this count drops to 0,
// so the next CreateBuffer makes it again.
unsigned int IExposure::m_uiInstances = 0;
// Shared ARGB scratch that every picture is rendered into, 4 bytes per pixel; sm_uiRGBAPixels is
// how many pixels it holds.
unsigned char* IExposure::sm_pbRGBA = nullptr;
uint64_t IExposure::sm_uiRGBAPixels = 0;
// The colour the view paints around a picture; it is measured from a picture's border or set to
// the fixed grey 46.
unsigned char IExposure::sm_pbBackgroundColor[3] = {0, 0, 0};

namespace {

// w x h pixels of `bytes` each; computed in 64 bits so that no size wraps.
size_t bufferBytes(int w, int h, int bytes)
{
    // A non-positive side gives 0 bytes, which the allocators below turn into a null pointer and
    // false.
    if (w <= 0 || h <= 0)
        return 0;
    // The sides are cast to unsigned only after the sign test, and the product is formed in 64
    // bits: 40000 x 40000 x 6 = 9.6e9 bytes would wrap in 32 bits.
    return size_t(uint64_t(uint32_t(w)) * uint64_t(uint32_t(h)) * uint64_t(bytes));
}

template <typename T>
bool allocate(T*& p, int w, int h, int bytes)
{
    const size_t n = bufferBytes(w, h, bytes);
    free(p); // a buffer left over by a caller is replaced, not leaked
    // The memory is left uncleared; callers that need zeros use allocateZeroed or zero.
    p = n ? static_cast<T*>(MP_AllocLarge(n)) : nullptr;
    return p != nullptr;
}

// As allocate, with every byte 0. Large blocks come zeroed from the system, so nothing
// touches their pages before the first pass that writes them (on all cores).
template <typename T>
bool allocateZeroed(T*& p, int w, int h, int bytes)
{
    const size_t n = bufferBytes(w, h, bytes);
    free(p);
    p = n ? static_cast<T*>(MP_AllocLargeZeroed(n)) : nullptr;
    return p != nullptr;
}

template <typename T>
void release(T*& p)
{
    // The pointer is nulled so that a second release, or a later allocate that frees first, sees
    // null.
    free(p);
    p = nullptr;
}

template <typename T>
void zero(T* p, int w, int h, int bytes)
{
    // A null buffer is skipped; the byte count comes from w and h, so callers pass the sizes the
    // buffer was made with.
    if (p)
        memset(p, 0, bufferBytes(w, h, bytes));
}

} // namespace

// --- IExposure ------------------------------------------------------------------------

IExposure::IExposure()
{
    ++m_uiInstances;
}

IExposure::~IExposure()
{
    --m_uiInstances;
    release(m_pBuffer);
    release(m_pBufferPrev);
    // The last exposure takes the shared scratch with it; the next CreateBuffer finds sm_pbRGBA
    // null and allocates it again through EnsureRGBA.
    if (m_uiInstances == 0 && sm_pbRGBA) {
        release(sm_pbRGBA);
        sm_uiRGBAPixels = 0;
    }
}

namespace {
// The engine's own preview switch, on by default; PreviewSwitch reads it only while no listener is
// installed.
std::atomic<bool> s_bPreviewSwitch{true};
IExposureListener* s_pListener = nullptr;
}

void IExposure::SetListener(IExposureListener* listener)
{
    s_pListener = listener;
}

IExposureListener* IExposure::Listener()
{
    return s_pListener;
}

bool IExposure::PreviewSwitch()
{
    // An installed listener's answer wins over the engine's stored value.
    return s_pListener ? s_pListener->PreviewSwitch() : s_bPreviewSwitch.load();
}

void IExposure::SetPreviewSwitch(bool on)
{
    // The value is stored even when a listener exists, so it still holds after the listener is
    // removed.
    s_bPreviewSwitch = on;
    if (s_pListener)
        s_pListener->SetPreviewSwitch(on);
}

bool IExposure::DisplayGammaView()
{
    // Without a listener the gamma view is off; with one it also needs the core's display-gamma
    // mode to be nonzero.
    return s_pListener && s_pListener->DisplayGammaView() && MP_UI_GetDisplayGammaHDRMode() != 0;
}

bool IExposure::LuminanceAuto()
{
    return s_pListener ? s_pListener->LuminanceAuto() : true;
}

void IExposure::LuminanceFromSliders()
{
    if (s_pListener)
        s_pListener->LuminanceFromSliders();
}

// Both image buffers are RGB48 (6 bytes per pixel) at full and preview size; a non-positive side
// at either size makes this fail with the out-of-memory message.
bool IExposure::CreateBuffer()
{
    // The new buffers are cleared already; a kind of exposure that keeps buffers of its
    // own across a new set clears those itself.
    if (!allocateZeroed(m_pBuffer, m_iWidth, m_iHeight, 6) ||
        !allocateZeroed(m_pBufferPrev, m_iWidthPrev, m_iHeightPrev, 6)) {
        SendOutOfMemMessage();
        return false;
    }
    // The scratch is made only when none exists, sized to the full image's pixel count
    // (bufferBytes with 1 byte per pixel); an existing smaller scratch is grown later by the
    // render paths.
    if (!sm_pbRGBA && !EnsureRGBA(uint64_t(bufferBytes(m_iWidth, m_iHeight, 1)))) {
        SendOutOfMemMessage();
        return false;
    }
    return true;
}

void IExposure::ClearBuffer()
{
    zero(m_pBuffer, m_iWidth, m_iHeight, 6);
    zero(m_pBufferPrev, m_iWidthPrev, m_iHeightPrev, 6);
}

void IExposure::SendOutOfMemMessage()
{
    HDRProgressThread::AddMessage(
        0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

// Never shrinks: a request at or below the current size returns at once, and a request for 0
// pixels succeeds only if a scratch exists.
bool IExposure::EnsureRGBA(uint64_t pixels)
{
    if (sm_pbRGBA && pixels <= sm_uiRGBAPixels)
        return true;
    if (pixels == 0)
        return sm_pbRGBA != nullptr;
    // A new block replaces the old one without copying its contents; when malloc fails the old
    // scratch stays in place. Example: 1000 pixels held, 1200 asked, 4800 bytes allocated.
    unsigned char* grown = static_cast<unsigned char*>(malloc(size_t(pixels) * 4));
    if (!grown)
        return false;
    free(sm_pbRGBA);
    sm_pbRGBA = grown;
    sm_uiRGBAPixels = pixels;
    return true;
}

QPixmap IExposure::MakePixmap(unsigned tw, unsigned th)
{
    // The QImage uses the scratch in place with a row stride of tw * 4 bytes, so the pixmap must
    // be made before the scratch is reused or grown.
    QImage image(sm_pbRGBA, int(tw), int(th), int(tw) * 4, QImage::Format_ARGB32);
    if (s_pListener)
        return s_pListener->CreatePixmap(image);
    return QPixmap::fromImage(image);
}

// Example: image 4000 x 3000 (ratio 1.33), box 800 x 800 (1.0) gives h = int(3000 * 800 / 4000) =
// 600, so 800 x 600; box 1600 x 900 (1.78) gives w = int(4000 * 900 / 3000) = 1200, so 1200 x 900.
bool IExposure::GetScaledSize(int& w, int& h, unsigned W, unsigned H)
{
    const int iw = int(W);
    const int ih = int(H);
    if (w <= 0) {
        // With w <= 0 the answer is still true when h was positive; only a box with no positive
        // side reports false.
        const bool result = h > 0;
        w = iw;
        h = ih;
        return result;
    }
    // A box wider or taller than the image, or with no positive height, is replaced by the image's
    // own size, so the result is never enlarged.
    if (w > iw || h <= 0 || h > ih) {
        w = iw;
        h = ih;
        return true;
    }
    const float box = float(w) / float(h);
    const float image = float(iw) / float(ih);
    if (box >= image)
        w = int(float(iw) * (float(h) / float(ih)));
    else
        h = int(float(ih) * (float(w) / float(iw)));
    return true;
}

bool IExposure::GetScaledSize(int& w, int& h) const
{
    if (PreviewSwitch())
        return GetScaledSize(w, h, unsigned(m_iWidthPrev), unsigned(m_iHeightPrev));
    return GetScaledSize(w, h, unsigned(m_iWidth), unsigned(m_iHeight));
}

unsigned short* IExposure::GetActualBuffer() const
{
    return PreviewSwitch() ? m_pBufferPrev : m_pBuffer;
}

int IExposure::GetActualWidth() const
{
    return PreviewSwitch() ? m_iWidthPrev : m_iWidth;
}

int IExposure::GetActualHeight() const
{
    return PreviewSwitch() ? m_iHeightPrev : m_iHeight;
}

namespace {

uint32_t* scratch()
{
    return reinterpret_cast<uint32_t*>(IExposure::sm_pbRGBA);
}

void setBackgroundFromBorder(unsigned w, unsigned h)
{
    // The core measures the border over the picture as it stands in the scratch, so it must run
    // after rendering and before the scratch is reused.
    MP_UI_GetBorderColorFromBuffer(int(w), int(h), reinterpret_cast<const uint32_t*>(IExposure::sm_pbRGBA),
                                   &IExposure::sm_pbBackgroundColor[0], &IExposure::sm_pbBackgroundColor[1],
                                   &IExposure::sm_pbBackgroundColor[2]);
}

} // namespace

QPixmap IExposure::CreatePixmap(unsigned short* buf, unsigned w, unsigned h, unsigned tw, unsigned th)
{
    unsigned fw = 0, fh = 0;
    // The core may change the target size; the scratch check and the rendering use the adjusted tw
    // x th.
    MP_UI_CalcImageSize(int(tw), int(th), &fw, &fh);
    tw = fw;
    th = fh;
    // The scratch grows for a picture larger than the image that allocated it.
    if (tw == 0 || th == 0 || !EnsureRGBA(uint64_t(tw) * th))
        return QPixmap();
    const int gamma = DisplayGammaView() ? 1 : 0;
    // The whole source rectangle (0, 0, w, h) is rendered into tw x th pixels with a row length of
    // tw.
    MP_UI_previewColor(buf, scratch(), gamma, float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f,
                       float(w), float(h));
    return MakePixmap(tw, th);
}

QPixmap IExposure::CreatePixmap(int tw, int th)
{
    const bool fitted = GetScaledSize(tw, th);
    QPixmap pixmap;
    unsigned rw = unsigned(tw), rh = unsigned(th);
    // If either target side is below 500 the preview buffer is used whatever the switch says, for
    // example 400 x 300; otherwise the buffer the switch selects is used.
    if (tw < 500 || th < 500)
        pixmap = CreatePixmap(m_pBufferPrev, unsigned(m_iWidthPrev), unsigned(m_iHeightPrev), rw, rh);
    else
        pixmap = CreatePixmap(GetActualBuffer(), unsigned(GetActualWidth()), unsigned(GetActualHeight()), rw, rh);
    // The natural size was asked for: the view paints the picture's border colour
    // around it (measured over the picture as rendered).
    if (!fitted && !pixmap.isNull())
        setBackgroundFromBorder(unsigned(pixmap.width()), unsigned(pixmap.height()));
    return pixmap;
}

QPixmap IExposure::CreatePixmapWeighted(unsigned short* buf, unsigned w, unsigned h, unsigned tw, unsigned th,
                                        float weight, CExposure* e1, CExposure* e2, CExposure* e3)
{
    const bool preview = PreviewSwitch();
    const unsigned short* a[3] = {nullptr, nullptr, nullptr};
    const short* m[3] = {nullptr, nullptr, nullptr};
    CExposure* e[3] = {e1, e2, e3};
    for (int i = 0; i < 3; ++i)
        if (e[i]) {
            // Each exposure given supplies its automatic and manual maps at the size the switch
            // selects; a missing exposure passes null maps.
            a[i] = preview ? e[i]->m_pAWeightMapPrev : e[i]->m_pAWeightMap;
            m[i] = preview ? e[i]->m_pMWeightMapPrev : e[i]->m_pMWeightMap;
        }
    unsigned fw = 0, fh = 0;
    MP_UI_CalcImageSize(int(tw), int(th), &fw, &fh);
    tw = fw;
    th = fh;
    if (tw == 0 || th == 0 || !EnsureRGBA(uint64_t(tw) * th))
        return QPixmap();
    const int gamma = DisplayGammaView() ? 1 : 0;
    MP_UI_previewWeightmapFusion(int(tw), int(th), int(tw), int(w), int(h), 0.0f, 0.0f, float(w), float(h), buf,
                                 weight, a[0], a[1], a[2], m[0], m[1], m[2], scratch(), gamma);
    return MakePixmap(tw, th);
}

QPixmap IExposure::CreatePixmapWeighted(int tw, int th, float weight, CExposure* e1, CExposure* e2, CExposure* e3)
{
    GetScaledSize(tw, th);
    QPixmap pixmap;
    if (tw < 500 || th < 500)
        pixmap = CreatePixmapWeighted(m_pBufferPrev, unsigned(m_iWidthPrev), unsigned(m_iHeightPrev), unsigned(tw),
                                      unsigned(th), weight, e1, e2, e3);
    else
        pixmap = CreatePixmapWeighted(GetActualBuffer(), unsigned(GetActualWidth()), unsigned(GetActualHeight()),
                                      unsigned(tw), unsigned(th), weight, e1, e2, e3);
    sm_pbBackgroundColor[0] = sm_pbBackgroundColor[1] = sm_pbBackgroundColor[2] = 46;
    return pixmap;
}

QPixmap IExposure::CreateHistogram(unsigned short* buf, unsigned w, unsigned h, unsigned tw, unsigned th, bool f1,
                                   bool f2, bool f3, bool f4, bool f5)
{
    // The histogram is never larger than its source; a side passed in as negative becomes a large
    // unsigned value and is clamped here to the buffer's side.
    tw = tw < w ? tw : w;
    th = th < h ? th : h;
    unsigned fw = 0, fh = 0;
    MP_UI_CalcImageSize(int(tw), int(th), &fw, &fh);
    tw = fw;
    th = fh;
    // The scratch grows for a picture larger than the image that allocated it.
    if (!EnsureRGBA(uint64_t(tw) * th) || tw == 0 || th == 0)
        return QPixmap();
    MP_UI_SetTime();
    MP_UI_calcHistogram(buf, reinterpret_cast<uint32_t*>(sm_pbRGBA), int(tw), int(w), int(h), int(tw), int(th), f1,
                        f2, f3, f4, f5, 1);
    // The kernel's time is printed only when the core's kernel-output flag is set; MP_UI_SetTime
    // above starts the measurement.
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms MP_UI_calcHistogram\n", MP_UI_GetTimeDifference());
    sm_pbBackgroundColor[0] = sm_pbBackgroundColor[1] = sm_pbBackgroundColor[2] = 46;
    return MakePixmap(tw, th);
}

QPixmap IExposure::CreateHistogram(int tw, int th, bool f1, bool f2, bool f3, bool f4, bool f5)
{
    if (tw < 0 && th < 0)
        GetScaledSize(tw, th);
    // Both sides at least 500 use the buffer the switch selects; anything smaller uses the preview
    // buffer, the same split as CreatePixmap.
    if (tw >= 500 && th >= 500)
        return CreateHistogram(GetActualBuffer(), unsigned(GetActualWidth()), unsigned(GetActualHeight()), unsigned(tw),
                               unsigned(th), f1, f2, f3, f4, f5);
    return CreateHistogram(m_pBufferPrev, unsigned(m_iWidthPrev), unsigned(m_iHeightPrev), unsigned(tw), unsigned(th),
                           f1, f2, f3, f4, f5);
}

// --- CExposure: construction, buffers, identity ------------------------------------

QPixmap CExposure::CreatePixmapFromWeightmap(int tw, int th)
{
    const bool fitted = GetScaledSize(tw, th);
    int fw = 0, fh = 0;
    MP_UI_CalcImageSizeSigned(tw, th, &fw, &fh);
    if (fw <= 0 || fh <= 0 || !EnsureRGBA(uint64_t(fw) * uint64_t(fh)))
        return QPixmap();
    const int W = GetActualWidth(), H = GetActualHeight();
    // The maps the switch selects are rendered over their full W x H area into fw x fh pixels.
    MP_UI_previewWeightmap(GetActualAWeightMap(), GetActualMWeightMap(), scratch(), float(fw), float(fh), float(fw),
                           float(W), float(H), 0.0f, 0.0f, float(W), float(H));
    if (!fitted)
        setBackgroundFromBorder(unsigned(fw), unsigned(fh));
    return MakePixmap(unsigned(fw), unsigned(fh));
}

CExposure::CExposure() = default;

CExposure::~CExposure()
{
    // Only the four weight maps are freed here; the base destructor then frees the image buffers
    // and perhaps the scratch.
    release(m_pAWeightMap);
    release(m_pMWeightMap);
    release(m_pAWeightMapPrev);
    release(m_pMWeightMapPrev);
}

bool CExposure::CreateBuffer()
{
    const bool keptM = m_pMWeightMap != nullptr;
    const bool keptMPrev = m_pMWeightMapPrev != nullptr;
    // The automatic maps are always made again, zeroed; a manual map that already exists keeps its
    // allocation and its painting through the && chain.
    const bool ok = allocateZeroed(m_pAWeightMap, m_iWidth, m_iHeight, 2) &&
                    (m_pMWeightMap || allocateZeroed(m_pMWeightMap, m_iWidth, m_iHeight, 2)) &&
                    allocateZeroed(m_pAWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2) &&
                    (m_pMWeightMapPrev || allocateZeroed(m_pMWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2));
    if (!ok) {
        SendOutOfMemMessage();
        return false;
    }
    if (!IExposure::CreateBuffer())
        return false;
    // Manual weight maps kept from before are cleared once, as ClearBuffer does.
    if (!m_bMWeightMapsCleared) {
        if (keptM)
            zero(m_pMWeightMap, m_iWidth, m_iHeight, 2);
        if (keptMPrev)
            zero(m_pMWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2);
    }
    m_bMWeightMapsCleared = true;
    return true;
}

void CExposure::ClearBuffer()
{
    zero(m_pAWeightMap, m_iWidth, m_iHeight, 2);
    // The automatic maps are cleared on every call; the manual maps only until the flag is set, so
    // painting survives later clears.
    if (!m_bMWeightMapsCleared)
        zero(m_pMWeightMap, m_iWidth, m_iHeight, 2);
    zero(m_pAWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2);
    if (!m_bMWeightMapsCleared)
        zero(m_pMWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2);
    m_bMWeightMapsCleared = true;
    IExposure::ClearBuffer();
}

void CExposure::FreeImageBuffers()
{
    // The manual maps stay, so painting survives; every pointer freed here is nulled for a later
    // allocation.
    release(m_pBuffer);
    release(m_pBufferPrev);
    release(m_pAWeightMap);
    release(m_pAWeightMapPrev);
}

QString CExposure::ExtractFileName(const QString& path)
{
    const QString a = path.section('\\', -1);
    const QString b = path.section('/', -1);
    // The shorter of the two tails is the part after the last separator of either kind:
    // "C:\a/b\c.tif" gives "c.tif" by backslash and "b\c.tif" by slash, so "c.tif" is taken. A
    // name without separators comes back whole.
    return a.length() < b.length() ? a : b;
}

void CExposure::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    m_strFileName = ExtractFileName(path);
}

void CExposure::RecalcPreview()
{
    float w = 0, h = 0;
    // The core derives the preview size from the full size and the preferences' preview size.
    MP_UI_calcPreviewResolution(&w, &h, nullptr, float(m_iWidth), float(m_iHeight), MP_UI_GetPreviewSize());
    m_iWidthPrev = int(w);
    m_iHeightPrev = int(h);
    release(m_pBufferPrev);
    release(m_pAWeightMapPrev);
    release(m_pMWeightMapPrev);
    // The preview image and automatic map are left uncleared until they are filled; only the
    // manual map is zeroed, since nothing else writes it before painting.
    allocate(m_pBufferPrev, m_iWidthPrev, m_iHeightPrev, 6);
    allocate(m_pAWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2);
    allocate(m_pMWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2);
    zero(m_pMWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2);
}

// --- CExposureBatch: buffers -----------------------------------------------------------

CExposureBatch::CExposureBatch() = default;
CExposureBatch::~CExposureBatch() = default;

bool CExposureBatch::CreateBuffer()
{
    bool ok;
    const bool preview = PreviewSwitch();
    const bool keptM = preview ? m_pMWeightMapPrev != nullptr : m_pMWeightMap != nullptr;
    // Only the maps at the size the switch selects are made; the other size is left as it is.
    if (preview)
        ok = allocateZeroed(m_pAWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2) &&
             (m_pMWeightMapPrev || allocateZeroed(m_pMWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2));
    else
        ok = allocateZeroed(m_pAWeightMap, m_iWidth, m_iHeight, 2) &&
             (m_pMWeightMap || allocateZeroed(m_pMWeightMap, m_iWidth, m_iHeight, 2));
    if (!ok) {
        SendOutOfMemMessage();
        return false;
    }
    if (!IExposure::CreateBuffer())
        return false;
    // A manual weight map kept from before is cleared, as ClearBuffer does.
    if (keptM) {
        if (preview)
            zero(m_pMWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2);
        else
            zero(m_pMWeightMap, m_iWidth, m_iHeight, 2);
    }
    return true;
}

void CExposureBatch::ClearBuffer()
{
    // Both maps at the size the switch selects are zeroed on every call, manual one included.
    if (PreviewSwitch()) {
        zero(m_pAWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2);
        zero(m_pMWeightMapPrev, m_iWidthPrev, m_iHeightPrev, 2);
    } else {
        zero(m_pAWeightMap, m_iWidth, m_iHeight, 2);
        zero(m_pMWeightMap, m_iWidth, m_iHeight, 2);
    }
    IExposure::ClearBuffer();
}

// The series model: construction, order, master, synthetic exposures, removal,
// accessors, memory reserve, change snapshot and naming.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "engine/hdrprogresswindow.h"
#include "engine/serieslistener.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Every constructor makes the newest series current here; the destructor clears it only while it
// still points at that series.
CExposureSeries* g_pExposureSeries = nullptr;

namespace {

// Shared by every series, not a member: SetListener on any series installs it for all of them.
// While it is null, RunMerge calls HDR directly and RunAlignment does nothing.
ISeriesListener* s_pListener = nullptr;

// Ascending average luminance; equal ones keep their order.
void BubbleSortByLuminance(QVector<CExposure*>& list)
{
    // Bubble sort with n passes over adjacent pairs. Only a strictly greater luminance causes a
    // swap, so ties never move and the sort is stable.
    const int n = int(list.size());
    for (int pass = 0; pass < n; ++pass)
        for (int j = 0; j + 1 < n; ++j)
            if (list[j]->m_fAvgLuminance > list[j + 1]->m_fAvgLuminance)
                std::swap(list[j], list[j + 1]);
}

void PostOutOfMemory()
{
    HDRProgressThread::AddMessage(
        2, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
}

} // namespace

CExposureSeries::CExposureSeries()
{
    // Clearing makes the snapshot empty. HasStateChanged then reports a change unless the series
    // is also empty, has no kernel name and has all HDR parameters at zero.
    m_State.Clear();
    // Reserving up front lets appends up to MaxExposures add entries without reallocating.
    m_vecExposures.reserve(MaxExposures);
    memset(m_afHDRParameters, 0, sizeof(m_afHDRParameters));
    m_fHDRDynamic = 1.0f;
    // Replaces any earlier series as the current one.
    g_pExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    // The series owns its exposures and deletes each one, so pointers to them held elsewhere
    // become invalid.
    for (CExposure* e : m_vecExposures)
        delete e;
    m_vecExposures.clear();
    m_pMaster = nullptr;
    free(m_pDepthMap);
    m_pDepthMap = nullptr;
    free(m_pDummyBuffer);
    m_pDummyBuffer = nullptr;
    // Another series (the batch window's) may have become current meanwhile: it stays.
    if (g_pExposureSeries == this)
        g_pExposureSeries = nullptr;
}

void CExposureSeries::SetListener(ISeriesListener* listener)
{
    s_pListener = listener;
}

ISeriesListener* CExposureSeries::Listener()
{
    return s_pListener;
}

void CExposureSeries::RunMerge(bool force)
{
    // With a listener the request and its force flag are handed over. Without one HDR runs at once
    // on the calling thread.
    if (s_pListener)
        s_pListener->MergeRequested(*this, force);
    else
        HDR(force, false);
}

void CExposureSeries::RunAlignment()
{
    // Alignment only happens through the listener; without one this call is a no-op.
    if (s_pListener)
        s_pListener->PrepareLoadedExposures(*this);
}

// --- Order and master ---------------------------------------------------------------------------

void CExposureSeries::Sort()
{
    BubbleSortByLuminance(m_vecExposures);
}

void CExposureSeries::UpdateMaster()
{
    const bool print = MP_UI_GetShowExecuteKernelOutput() != 0;
    if (print)
        printf("UpdateMaster()\n");
    QVector<CExposure*> real;
    // Synthetic exposures are skipped and never become master. Each real exposure has its flag
    // cleared, so none keeps a stale master flag.
    for (CExposure* e : m_vecExposures) {
        if (e->m_bSynthetic)
            continue;
        e->m_bMaster = false;
        real.append(e);
    }
    // With no real exposures, m_pMaster and the synthetics' flags are left as they were.
    if (real.isEmpty())
        return;
    // Only this copy is sorted; m_vecExposures keeps its order, and the indices below refer to the
    // copy.
    BubbleSortByLuminance(real);

    float minLum = 1.0f, maxLum = 0.0f;
    for (int i = 0; i < real.size(); ++i) {
        const float l = real[i]->m_fAvgLuminance;
        // Only luminances between 0.07 and 0.9 set the range, but exposures outside it can still
        // be picked as master below.
        const bool inRange = l >= 0.07f && l <= 0.9f;
        if (inRange) {
            minLum = std::min(minLum, l);
            maxLum = std::max(maxLum, l);
        }
        if (print)
            printf("%s%d - Lum: %f\n", inRange ? "->Exposure: " : "  Exposure: ", i, l);
    }
    // Example: in-range luminances 0.1 and 0.6 give 0.7*0.1 + 0.3*0.6 = 0.25. If none is in range,
    // minLum stays 1 and maxLum 0, so the fallback 0.25 is used.
    const float base = maxLum >= minLum ? 0.7f * minLum + 0.3f * maxLum : 0.25f;
    if (print)
        printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", minLum, maxLum, base);

    // The middle index is kept only if no distance is below 1.0. The strict < keeps the darker
    // exposure when distances tie. Example: luminances 0.1, 0.3 and 0.6 with base 0.25 give
    // distances 0.15, 0.05 and 0.35, so index 1 wins.
    int master = int(real.size()) / 2;
    float best = 1.0f;
    for (int i = 0; i < real.size(); ++i) {
        const float d = std::fabs(real[i]->m_fAvgLuminance - base);
        if (d < best) {
            best = d;
            master = i;
        }
    }
    if (print)
        printf("Masterindex: %d - Lum: %f\n", master, real[master]->m_fAvgLuminance);
    // The flags were cleared above: SetMaster must set the flag even when the master
    // stays the same exposure.
    SetMaster(real[master]);
}

void CExposureSeries::SetMaster(CExposure* e)
{
    // Null is ignored. Setting the same exposure again only restores its flag; synthetics are
    // rebuilt and EXIF read only when the master really changes.
    if (!e)
        return;
    CExposure* previous = m_pMaster;
    if (previous)
        previous->m_bMaster = false;
    m_pMaster = e;
    e->m_bMaster = true;
    if (e != previous) {
        UpdateSynthetics();
        e->GetExif();
    }
}

// --- Synthetic exposures and removal ------------------------------------------------------------

void CExposureSeries::UpdateSynthetics()
{
    // A master with at least its full-size or its preview image is needed.
    if (!m_pMaster || (!m_pMaster->m_pBuffer && !m_pMaster->m_pBufferPrev))
        return; // nothing to re-expose from
    // Each synthetic is rebuilt from the master at its own stored exposure value.
    for (CExposure* e : m_vecExposures)
        if (e->m_bSynthetic && e != m_pMaster)
            e->Synthetic(m_pMaster, e->m_fExposureValue);
}

bool CExposureSeries::AddSynthetic(CExposure* e, float value, bool append, bool recalculate)
{
    // A given exposure is rebuilt in place rather than added. An existing synthetic calls
    // Synthetic with no source and -1; a real non-master one calls it with the master and -1. If
    // that fails, it is removed and deleted. Every path except out of memory returns whether the
    // series is full.
    if (e) {
        if (e == m_pMaster || !Exists(e))
            return m_vecExposures.size() >= MaxExposures;
        if (e->m_bSynthetic) {
            if (!e->Synthetic(nullptr, -1.0f)) {
                // Since e is not the master, Remove deletes it, then picks a master again and
                // merges if any exposures remain.
                Remove(e, true, false);
                return m_vecExposures.size() >= MaxExposures;
            }
            // The rebuild may change the luminance, so the master and the order are worked out
            // again.
            UpdateMaster();
            Sort();
        } else if (!m_pMaster) {
            return m_vecExposures.size() >= MaxExposures; // nothing to re-expose from
        } else if (!e->Synthetic(m_pMaster, -1.0f)) {
            Remove(e, true, false);
            return m_vecExposures.size() >= MaxExposures;
        }
    } else {
        // A full series creates nothing and reports true.
        if (m_vecExposures.size() >= MaxExposures)
            return true;
        // The reserve block is held only while the new exposure is built. On failure the message
        // is posted and the use counted by CreateDummyBuffer is given back.
        if (!CreateDummyBuffer()) {
            PostOutOfMemory();
            ClearDummyBuffer();
            return false;
        }
        auto* created = new CExposure();
        // Without a master nothing is built, and the new object is deleted.
        const bool built = m_pMaster && created->Synthetic(m_pMaster, value);
        ClearDummyBuffer();
        if (!built) {
            delete created;
            return m_vecExposures.size() >= MaxExposures;
        }
        // The new exposure goes to the end or the front; it is not sorted here.
        if (append)
            m_vecExposures.append(created);
        else
            m_vecExposures.prepend(created);
    }
    // The merge runs only when asked for and when the listener reports real-time mode.
    if (recalculate && s_pListener && s_pListener->RealTime())
        RunMerge(false);
    return m_vecExposures.size() >= MaxExposures;
}

void CExposureSeries::Remove(CExposure* e, bool deleteIt, bool allowMaster)
{
    // The master is protected unless allowMaster is set. A pointer not in the list is ignored and
    // not deleted, even with deleteIt.
    if (!allowMaster && e == m_pMaster)
        return;
    const int index = int(m_vecExposures.indexOf(e));
    if (index < 0)
        return;
    m_vecExposures.removeAt(index);
    // m_pMaster is cleared before the delete so it never points at freed memory; UpdateMaster then
    // picks a new master.
    if (e == m_pMaster)
        m_pMaster = nullptr;
    if (deleteIt)
        delete e;
    // After the last exposure is removed, no master is chosen and no merge runs.
    if (!m_vecExposures.isEmpty()) {
        UpdateMaster();
        RunMerge(false);
    }
}

// --- Accessors -----------------------------------------------------------------------------------

bool CExposureSeries::Exists(CExposure* e) const
{
    return e && m_vecExposures.contains(e);
}

int CExposureSeries::GetNumActive() const
{
    int n = 0;
    for (const CExposure* e : m_vecExposures)
        if (e->m_bActive)
            ++n;
    return n;
}

int CExposureSeries::ClampIndex(int i) const
{
    // Out-of-range indices are pinned to the ends: in a list of 4, -3 becomes 0 and 10 becomes 3.
    return std::clamp(i, 0, int(m_vecExposures.size()) - 1);
}

QString CExposureSeries::GetFileName(int i) const
{
    return m_vecExposures[ClampIndex(i)]->m_strFileName;
}

unsigned short* CExposureSeries::GetExposureBuffer(int i) const
{
    const CExposure* e = m_vecExposures[ClampIndex(i)];
    // The preview switch decides which image is returned.
    return PreviewSwitch() ? e->m_pBufferPrev : e->m_pBuffer;
}

unsigned short* CExposureSeries::GetAWeightBuffer(int i) const
{
    return m_vecExposures[ClampIndex(i)]->GetActualAWeightMap();
}

short* CExposureSeries::GetMWeightBuffer(int i) const
{
    return m_vecExposures[ClampIndex(i)]->GetActualMWeightMap();
}

void CExposureSeries::ClearManualWeightmaps()
{
    // Negative sizes count as zero, so the memset length cannot wrap. Example: a 4000 x 3000 image
    // clears 12,000,000 shorts per map.
    const size_t full = size_t(std::max(0, m_iWidth)) * size_t(std::max(0, m_iHeight));
    const size_t prev = size_t(std::max(0, m_iWidthPrev)) * size_t(std::max(0, m_iHeightPrev));
    for (CExposure* e : m_vecExposures) {
        if (e->m_pMWeightMap)
            memset(e->m_pMWeightMap, 0, full * sizeof(short));
        if (e->m_pMWeightMapPrev)
            memset(e->m_pMWeightMapPrev, 0, prev * sizeof(short));
    }
}

void CExposureSeries::RemoveFullSizeBuffer()
{
    // The series' own full-size buffer is freed only while the previews are in use.
    if (!PreviewSwitch())
        return;
    free(m_pBuffer);
    m_pBuffer = nullptr;
}

// --- Memory reserve ------------------------------------------------------------------------------

bool CExposureSeries::CreateDummyBuffer()
{
    // The block is allocated once and shared. Each call counts one more user even when malloc
    // failed, so every call must be paired with ClearDummyBuffer.
    if (!m_pDummyBuffer)
        m_pDummyBuffer = static_cast<unsigned char*>(malloc(DummyBufferSize));
    ++m_iDummyBufferUsers;
    return m_pDummyBuffer != nullptr;
}

void CExposureSeries::ClearDummyBuffer()
{
    // Extra clears are ignored instead of taking the count below zero; the block is freed when the
    // last user leaves.
    if (m_iDummyBufferUsers == 0)
        return;
    if (--m_iDummyBufferUsers == 0) {
        free(m_pDummyBuffer);
        m_pDummyBuffer = nullptr;
    }
}

// --- Change snapshot -----------------------------------------------------------------------------

CExposureSeries::SState::SState()
{
    Clear();
}

void CExposureSeries::SState::Clear()
{
    std::fill(std::begin(apExposures), std::end(apExposures), nullptr);
    std::fill(std::begin(afAvgLuminance), std::end(afAvgLuminance), 0.0f);
    std::fill(std::begin(afGlobalWeight), std::end(afGlobalWeight), 0.0f);
    std::fill(std::begin(abActive), std::end(abActive), false);
    std::fill(std::begin(abMaster), std::end(abMaster), false);
    std::fill(std::begin(abSynthetic), std::end(abSynthetic), false);
    std::fill(std::begin(afExposureValue), std::end(afExposureValue), 0.0f);
    strHDRKernel.clear();
    memset(afHDRParameters, 0, sizeof(afHDRParameters));
    iCount = 0;
}

void CExposureSeries::SState::Remember(CExposureSeries* s)
{
    // Slots past the current count keep the values they held before.
    const int n = std::min(int(s->m_vecExposures.size()), int(MaxExposures));
    for (int i = 0; i < n; ++i) {
        const CExposure* e = s->m_vecExposures[i];
        apExposures[i] = s->m_vecExposures[i];
        afAvgLuminance[i] = e->m_fAvgLuminance;
        afGlobalWeight[i] = e->m_fGlobalWeight;
        abActive[i] = e->m_bActive;
        abMaster[i] = e->m_bMaster;
        abSynthetic[i] = e->m_bSynthetic;
        afExposureValue[i] = e->m_fExposureValue;
    }
    iCount = int(s->m_vecExposures.size());
    strHDRKernel = s->m_strHDRKernel;
    memcpy(afHDRParameters, s->m_afHDRParameters, sizeof(afHDRParameters));
}

bool CExposureSeries::SState::Compare(CExposureSeries* s) const
{
    // A different count means a change. Each slot compares the pointer and the saved fields, with
    // exact float equality, where NaN counts as changed.
    if (int(s->m_vecExposures.size()) != iCount)
        return false;
    for (int i = 0; i < iCount; ++i) {
        const CExposure* e = s->m_vecExposures[i];
        if (apExposures[i] != e || !(afAvgLuminance[i] == e->m_fAvgLuminance)
            || !(afGlobalWeight[i] == e->m_fGlobalWeight) || abActive[i] != e->m_bActive
            || abMaster[i] != e->m_bMaster || abSynthetic[i] != e->m_bSynthetic
            || !(afExposureValue[i] == e->m_fExposureValue))
            return false;
    }
    if (strHDRKernel != s->m_strHDRKernel) // QString: null equals empty
        return false;
    // The HDR parameter table is compared value by value over 11 rows of 256.
    for (int slot = 0; slot < 11; ++slot)
        for (int k = 0; k < 256; ++k)
            if (!(afHDRParameters[slot][k] == s->m_afHDRParameters[slot][k]))
                return false;
    return true;
}

void CExposureSeries::RememberState()
{
    m_State.Remember(this);
}

bool CExposureSeries::HasStateChanged(bool clear)
{
    // With clear set, the snapshot is forgotten after the check, so a later call without
    // RememberState compares against the empty state.
    const bool changed = !m_State.Compare(this);
    if (clear)
        m_State.Clear();
    return changed;
}

// --- Naming ---------------------------------------------------------------------------------------

bool CExposureSeries::caseInsensitiveLessThan(const QString& a, const QString& b)
{
    // Lowercased copies are compared, so names that differ only in case compare equal and
    // std::sort may place them either way.
    return a.toLower() < b.toLower();
}

bool CExposureSeries::caseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    return b.toLower() < a.toLower();
}

QString CExposureSeries::GetMergedFilename(int maxLength, bool addHDR) const
{
    QStringList names;
    for (const CExposure* e : m_vecExposures) {
        if (e->m_bSynthetic)
            continue;
        // The extension is cut at the last dot, so "IMG_0012.CR2" becomes "IMG_0012"; names
        // without a dot are kept whole.
        const int dot = int(e->m_strFileName.lastIndexOf('.'));
        names.append(dot < 0 ? e->m_strFileName : e->m_strFileName.left(dot));
    }
    if (names.isEmpty())
        return QString();
    // One particular import application name sorts the names in descending order; every other
    // sorts them ascending.
    const bool fromLightroom = s_pListener && s_pListener->ImportApplication() == QLatin1String("Lightroom");
    std::sort(names.begin(), names.end(), fromLightroom ? caseInsensitiveGreaterThan : caseInsensitiveLessThan);

    int shortest = int(names.first().size());
    for (const QString& n : names)
        shortest = std::min(shortest, int(n.size()));
    int prefix = 0;
    // Finds the longest prefix shared by all names, compared case-sensitively. Example: IMG_0012,
    // IMG_0013 and IMG_0014 share "IMG_001", giving "IMG_0012_3_4".
    for (int k = 1; k <= shortest; ++k) {
        const QStringView head = QStringView(names.first()).left(k);
        bool all = true;
        for (const QString& n : names)
            if (QStringView(n).left(k) != head) {
                all = false;
                break;
            }
        if (!all)
            break;
        prefix = k;
    }
    for (int i = 1; i < names.size(); ++i)
        names[i] = names[i].mid(prefix);
    QString result = names.first();
    for (int i = 1; i < names.size(); ++i)
        result += QLatin1Char('_') + names[i];
    // A single source gets "_HDR" appended, so the result differs from that file's own name.
    if (addHDR && names.size() == 1)
        result += QLatin1String("_HDR");
    // A result that is too long keeps the first, second and last names, e.g. "IMG_0012_3___9". The
    // shortened form is not checked against maxLength again.
    if (result.size() > maxLength) {
        result = names.first();
        if (names.size() >= 2)
            result += QLatin1Char('_') + names[1];
        if (names.size() >= 3)
            result += QLatin1String("___") + names.last();
    }
    return result;
}

QString CExposureSeries::GetProfileName(bool fileNameSafe) const
{
    static const char* const makers[30] = {
        "Canon", "Fujifilm", "Leica", "Nikon", "Olympus", "Panasonic", "Pentax", "Ricoh", "Samsung", "Sigma",
        "Sony", "Apple", "Asus", "BenQ", "Casio", "Epson", "Hewlett Packard", "HTC", "JVC", "Kodak",
        "Konica", "Kyocera", "LG Electronics", "Maxell", "Medion", "Minolta", "Motorola", "Sanyo",
        "Sony Ericsson", "Toshiba"};
    QString result;
    // Only exposures flagged as master contribute; if several are flagged, their texts are joined
    // together.
    for (const CExposure* e : m_vecExposures) {
        if (!e->m_bMaster)
            continue;
        QString maker = e->m_strCameraMaker.trimmed();
        QString model = e->m_strCameraModel.trimmed();
        // The maker becomes the listed spelling of the last listed name it contains. If the model
        // already contains a listed name, the maker is dropped so it does not appear twice.
        for (const char* m : makers)
            if (maker.contains(QLatin1String(m), Qt::CaseInsensitive))
                maker = QLatin1String(m);
        for (const char* m : makers)
            if (model.contains(QLatin1String(m), Qt::CaseInsensitive))
                maker.clear();
        // Parts shorter than 2 characters after truncation are left out, and the ISO value is
        // added only together with the model.
        model = model.left(25);
        maker = maker.left(20);
        if (maker.size() >= 2)
            result += maker + QLatin1Char(' ');
        if (model.size() >= 2) {
            result += model;
            if (e->m_iISOSpeedRatings > 0)
                result += QLatin1String(" - ISO ") + QString::number(e->m_iISOSpeedRatings);
        }
        // Listed names found in upper case in the result are replaced by their listed spelling.
        for (const char* m : makers) {
            const QString upper = QString::fromLatin1(m).toUpper();
            if (result.contains(upper))
                result.replace(upper, QLatin1String(m));
        }
    }
    // With no master, or only empty texts, the name is "Unknown".
    if (result.isEmpty())
        return QStringLiteral("Unknown");
    if (fileNameSafe) {
        static const QString allowed =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");
        // Every character outside ASCII letters, digits, "-+()_" and space becomes '_', so "X/Y"
        // becomes "X_Y"; the ends are then trimmed.
        for (QChar& c : result)
            if (!allowed.contains(c))
                c = QLatin1Char('_');
        result = result.trimmed();
    }
    return result;
}

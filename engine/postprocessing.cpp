// The effect chain of a preset and its INI preset file.

#include "engine/postprocessing.h"
#include "engine/postprocessinglistener.h"

#include "core/MP_calc.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSettings>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstdlib>

// These buffers are shared by every preset in the process. A size of -1 x -1 means no buffer has
// been sized yet. DeleteBuffer frees both buffers and clears their stale flags together.
unsigned short* CPostProcessing::_s_pusBuffer = nullptr;
QSize CPostProcessing::_s_Size(-1, -1);
unsigned short* CPostProcessing::_s_pusPreviewBuffer = nullptr;
QSize CPostProcessing::_s_PreviewSize(-1, -1);
bool CPostProcessing::_s_bBufferStale = false;
bool CPostProcessing::_s_bPreviewBufferStale = false;
IPostProcessingListener* CPostProcessing::s_pListener = nullptr;
SPostProcessingPanelSettings CPostProcessing::s_PanelSettings;

namespace {

// Leading values that carry meaning, by group kind; the reader keeps no more.
int usedValues(int kind)
{
    // The index is the group's eType. Any kind outside 0..6 yields 0, so no values are read for
    // it.
    static const int used[7] = {1, 2, 12, 5, 4, 2, 256};
    return kind >= 0 && kind <= 6 ? used[kind] : 0;
}

void printLine(const QString& text) { std::printf("%s\n", text.toLocal8Bit().constData()); }

// The file stores values times 1000 as unsigned integers; values are never
// negative, and what cannot be represented is kept to the nearest end.
unsigned storedValue(float v)
{
    // The negated test also sends NaN to 0, along with negatives and zero. For example, 0.25 is
    // stored as 250, and 1e7 would scale to 1e10, so it is held at 4294967295.
    if (!(v > 0.0f))
        return 0u;
    // Truncation drops fractions below 0.001: 0.0004 becomes 0, although ToSettings still writes
    // an entry for it.
    const double scaled = std::trunc(double(v) * 1000.0);
    return scaled >= 4294967295.0 ? 4294967295u : unsigned(scaled);
}

// Keys of a preset file compare without regard to case: the stored spelling of
// `name` among the current group's keys (or subgroups), else `name` itself.
QString storedKey(const QSettings& settings, const QString& name, bool group = false)
{
    // The first case-insensitive match wins. Falling back to `name` lets a missing key be written
    // or looked up under the caller's spelling.
    const QStringList names = group ? settings.childGroups() : settings.childKeys();
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return name;
}

QVariant readValue(const QSettings& settings, const QString& name, const QVariant& fallback)
{
    // A file that spells the key "timestamp" is still found when asked for "TimeStamp".
    return settings.value(storedKey(settings, name), fallback);
}

} // namespace

void SOperator::SetKernel(const QString& k)
{
    kernel = k;
    // The kernel name and its hashed id are set together, so they always describe the same kernel.
    id = quint32(qHash(k));
}

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

void CPostProcessing::SetStructureData(int type, float value1, float value2, float value3, float value4,
                                       float value5, bool flag, int colour1, int colour2, int colour3, int colour4)
{
    m_iStructureType = type;
    m_fStructureValues[0] = value1;
    m_fStructureValues[1] = value2;
    m_fStructureValues[2] = value3;
    m_fStructureValues[3] = value4;
    m_fStructureValues[4] = value5;
    m_bStructureFlag = flag;
    m_iStructureColors[0] = colour1;
    m_iStructureColors[1] = colour2;
    m_iStructureColors[2] = colour3;
    m_iStructureColors[3] = colour4;
}

QString CPostProcessing::GetDisplayName() const
{
    // User presets and the German locale get the stored name as it is; every other case looks it
    // up in the "PPPreset" translation context.
    if (m_sCategory == "user")
        return m_sDisplayName;
    if (QLocale().name() == "de_DE")
        return m_sDisplayName;
    return QCoreApplication::translate("PPPreset", m_sDisplayName.toUtf8().constData());
}

QString CPostProcessing::GetDisplayNameWithCategory() const
{
    if (m_sCategory.isEmpty())
        return GetDisplayName();
    return QCoreApplication::translate("PPPresetCategory", m_sCategory.toUtf8().constData()) + " " +
           GetDisplayName();
}

int CPostProcessing::GetLayerIconIndex(int row) const
{
    if (row < 0 || row >= int(m_vecOperators.size()))
        return 4;
    const SOperator& op = m_vecOperators[size_t(row)];
    // The starting value 4 stays only if no combo group exists. Each combo group replaces the
    // whole result with 1 or 0. A geometry group with any of its 32 records in use ORs in 2. For
    // example, a combo set to 1 followed by a used geometry gives 3, but a combo group listed
    // after the geometry group discards that bit. A NaN mode also counts as in use, since NaN != 0
    // holds.
    int result = 4;
    for (const SParameter& g : op.groups) {
        if (g.type == eCOMBO) {
            result = int(g.values[0]) != 0 ? 1 : 0;
        } else if (g.type == eGEO) {
            for (int s = 0; s < 32; ++s)
                if (g.values[8 * s] != 0.0f) {
                    result |= 2;
                    break;
                }
        }
    }
    return result;
}

void CPostProcessing::DeleteBuffer()
{
    // The lock keeps a kernel run from touching the buffers while they are freed.
    MP_CoreLock lock;
    free(_s_pusBuffer);
    _s_pusBuffer = nullptr;
    free(_s_pusPreviewBuffer);
    _s_pusPreviewBuffer = nullptr;
    _s_bBufferStale = false;
    _s_bPreviewBufferStale = false;
}

// --- Preset file -----------------------------------------------------------------

QString CPostProcessing::GetGroupNameByIndex(int index)
{
    // Indexes 0..9 map to Parameter_0..Parameter_9, and 10..15 map to Parameter_a..Parameter_f (12
    // gives Parameter_c). Anything above 15 gives an empty name, which ends writing and reading.
    if (index < 0 || index <= 9)
        return QString("Parameter_%1").arg(index);
    if (index <= 15)
        return QString("Parameter_") + QChar('a' + (index - 10));
    return QString();
}

void CPostProcessing::ToSettings(bool userPreset)
{
    // Clearing first means a shorter chain leaves none of the file's earlier operators behind.
    QSettings settings(m_sSettingsPath, QSettings::IniFormat);
    settings.clear();
    // Saving a non-user preset as a user preset stamps the current UTC seconds and sets the
    // category to "user". A preset that is already a user preset keeps its stored stamp.
    const bool asUser = userPreset && m_sCategory != "user";
    settings.setValue("TimeStamp", asUser ? uint(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()) : m_uiTimeStamp);
    settings.setValue("DisplayName", m_sDisplayName);
    settings.setValue("Category", asUser ? QString("user") : m_sCategory);
    settings.setValue("SearchTag", m_sSearchTag);
    settings.setValue("VersionMajor", 5);
    settings.setValue("VersionMinor", 52);
    settings.setValue("VersionBuild", 2653);
    settings.setValue("VersionFamily", 0);
    for (size_t i = 0; i < m_vecOperators.size(); ++i) {
        const SOperator& op = m_vecOperators[i];
        // The six-digit zero padding makes sorted group names follow chain order, which is what
        // readSettings relies on.
        settings.beginGroup(QString::asprintf("Operator_%06i", int(i)));
        settings.setValue("Kernel", op.kernel);
        settings.setValue("eType", op.type);
        settings.setValue("bActive", op.active);
        settings.setValue("iprecalcSmooth", op.precalcSmooth);
        settings.setValue("bReadBWPoint", op.readBWPoint);
        settings.setValue("bCalcBW", op.calcBW);
        settings.setValue("bCalcGradation", op.calcGradation);
        for (size_t j = 0; j < op.groups.size(); ++j) {
            const QString name = GetGroupNameByIndex(int(j));
            if (name.isEmpty())
                break; // no name beyond slot 15; a chain never holds such a group
            const SParameter& g = op.groups[j];
            settings.beginGroup(name);
            settings.setValue("eType", g.type);
            int n = 0;
            // `n` is one past the last value that is nonzero or NaN, so trailing zeros are never
            // written. For example, [0.5, 0, 0.2, 0, ...] gives n = 3.
            for (int v = 255; v >= 0; --v)
                if (g.values[v] != 0.0f || std::isnan(g.values[v])) {
                    n = v + 1;
                    break;
                }
            settings.beginWriteArray("pfValues", n);
            for (int v = 0; v < n; ++v) {
                settings.setArrayIndex(v);
                // Zero entries inside the array get an index but no key. The reader then leaves
                // those values as an SParameter is constructed.
                if (g.values[v] != 0.0f || std::isnan(g.values[v]))
                    settings.setValue("uiValue", storedValue(g.values[v]));
            }
            settings.endArray();
            settings.endGroup();
        }
        settings.endGroup();
    }
}

void CPostProcessing::ToSettings(const QString& path, bool userPreset)
{
    // The object's own path is restored, so later plain ToSettings calls still target its original
    // file.
    const QString kept = m_sSettingsPath;
    m_sSettingsPath = path;
    ToSettings(userPreset);
    m_sSettingsPath = kept;
}

bool CPostProcessing::FromSettings()
{
    QSettings settings(m_sSettingsPath, QSettings::IniFormat);
    bool result = true;
    readSettings(settings, result);
    return result;
}

void CPostProcessing::FromSettings(const QString& path)
{
    const QString kept = m_sSettingsPath;
    m_sSettingsPath = path;
    // Append mode keeps the current header and operators and adds the file's operators after them.
    // The missing-effect result is discarded here.
    m_bAppend = true;
    bool result = true;
    {
        QSettings settings(path, QSettings::IniFormat);
        readSettings(settings, result);
    }
    m_bAppend = false;
    m_sSettingsPath = kept;
}

void CPostProcessing::readSettings(QSettings& settings, bool& result)
{
    // Only a non-append read replaces the chain and the header fields.
    if (!m_bAppend) {
        m_vecOperators.clear();
        m_uiTimeStamp = readValue(settings, "TimeStamp", 0).toUInt();
        m_sDisplayName = readValue(settings, "DisplayName", QString("")).toString();
        m_sCategory = readValue(settings, "Category", QString("")).toString();
        // The search tag and its translation are set only when the key exists; otherwise both are
        // emptied.
        const QString searchTag = storedKey(settings, "SearchTag");
        if (settings.contains(searchTag)) {
            m_sSearchTag = settings.value(searchTag).toString();
            m_sSearchTagTranslated =
                QCoreApplication::translate("PPPresetCategory", m_sSearchTag.toUtf8().constData());
        } else {
            m_sSearchTag = QString("");
            m_sSearchTagTranslated = QString("");
        }
    }

    QStringList operators = settings.childGroups();
    // After sorting, reading stops at the first name that does not equal Operator_%06i for its
    // position. With Operator_000000 and Operator_000002, only the first is read.
    operators.sort();
    for (int i = 0; i < operators.size(); ++i) {
        if (operators[i].compare(QString::asprintf("Operator_%06i", i), Qt::CaseInsensitive) != 0)
            break;
        settings.beginGroup(operators[i]);
        SOperator op;
        op.kernel = readValue(settings, "Kernel", QString("")).toString();
        // With no listener there is no catalogue check. An unknown kernel is skipped and marks the
        // result false, but it still uses up its position, so later operators are read.
        if (s_pListener && !s_pListener->IsKernelInCatalogue(op.kernel)) {
            printLine(m_sSettingsPath + " - Missing Effect: " + op.kernel);
            result = false;
            settings.endGroup();
            continue;
        }
        op.SetKernel(op.kernel);
        op.type = readValue(settings, "eType", 0).toInt();
        op.precalcSmooth = readValue(settings, "iprecalcSmooth", 0).toInt();
        op.active = readValue(settings, "bActive", false).toBool();
        op.readBWPoint = readValue(settings, "bReadBWPoint", false).toBool();
        op.calcBW = readValue(settings, "bCalcBW", false).toBool();
        op.calcGradation = readValue(settings, "bCalcGradation", false).toBool();

        QStringList groups = settings.childGroups();
        groups.sort();
        bool geometrySeen = false;
        for (int k = 0; k < groups.size(); ++k) {
            // The same positional rule applies here, so a gap ends the operator's groups. Digits
            // sort before letters, so Parameter_a follows Parameter_9.
            if (groups[k].compare(GetGroupNameByIndex(k), Qt::CaseInsensitive) != 0)
                break;
            settings.beginGroup(groups[k]);
            SParameter g;
            g.type = readValue(settings, "eType", 0).toInt();
            // A group whose type is out of range is dropped, and the groups after it move up one
            // slot.
            if (g.type >= eSLIDER && g.type <= eGEO) {
                int n = settings.beginReadArray(storedKey(settings, "pfValues", true));
                // Values beyond the count that carries meaning for this type are never read.
                if (n > usedValues(g.type))
                    n = usedValues(g.type);
                for (int v = 0; v < n; ++v) {
                    settings.setArrayIndex(v);
                    const QString key = storedKey(settings, "uiValue");
                    if (settings.contains(key))
                        g.values[v] = float(settings.value(key).toUInt()) * 0.001f;
                }
                settings.endArray();
                if (g.type == eGEO)
                    geometrySeen = true;
                op.groups.push_back(g);
            }
            settings.endGroup();
        }
        // Every operator thus holds a geometry group; an absent one is appended with the values as
        // constructed.
        if (!geometrySeen) {
            printLine(op.kernel + " - added missing eGEO Param");
            SParameter g;
            g.type = eGEO;
            op.groups.push_back(g);
        }
        // A kernel receives 11 parameter slots: keep the first ten groups and the
        // final mask group.
        if (op.groups.size() > size_t(PP_MAX_GROUPS)) {
            printLine(op.kernel + QString(" - %1 parameter groups cut to %2").arg(op.groups.size()).arg(PP_MAX_GROUPS));
            // The last group overwrites the slot at the limit, and every group between that slot
            // and the last is dropped.
            op.groups[PP_MAX_GROUPS - 1] = op.groups.back();
            op.groups.resize(PP_MAX_GROUPS);
        }
        m_vecOperators.push_back(std::move(op));
        settings.endGroup();
    }
}

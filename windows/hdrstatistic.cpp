/*
 * Runs every HDRStatistic operation from one table, built from the HDR_STATISTIC_COUNTERS list.
 * The table pairs each counter's ini key with its member pointer and its kind, so loading,
 * writing, updating and lookup are each one loop over it under m_Mutex. The constructor zeroes all
 * counters, reads what the file holds and writes it straight back, so afterwards the file holds
 * every key. An atomic pointer holds the object that HDRCountUsage counts into.
 */
#include "windows/hdrstatistic.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

#include <atomic>
#include <limits>

namespace
{

// Sum counters add each n; Max counters keep the largest n reported.
enum ECounterKind
{
    Sum,
    Max
};

struct CounterEntry
{
    const char* key;
    int32_t HDRStatistic::*member;
    ECounterKind kind;
};

#define HDR_STATISTIC_ENTRY(name, kind) {#name, &HDRStatistic::name, kind},
// Each list entry becomes its name as a string key plus a pointer to the member of that name, so a
// key cannot differ from its field.
const CounterEntry kCounters[] = {HDR_STATISTIC_COUNTERS(HDR_STATISTIC_ENTRY)};
#undef HDR_STATISTIC_ENTRY

static_assert(sizeof(kCounters) / sizeof(kCounters[0]) == 75, "statistic.ini holds 75 counters");

// A sum that would leave the 32-bit range stops at its limit.
int32_t SaturatingAdd(int32_t a, int n)
{
    // Widened to 64 bits so the sum itself cannot overflow: a = 2147483640 and n = 10 give
    // 2147483650, which is returned as 2147483647.
    const int64_t sum = int64_t(a) + int64_t(n);
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(sum);
}

std::atomic<HDRStatistic*> g_pCurrentStatistic{nullptr};

} // namespace

void HDRStatistic::SetCurrent(HDRStatistic* statistic) { g_pCurrentStatistic.store(statistic); }

HDRStatistic* HDRStatistic::GetCurrent() { return g_pCurrentStatistic.load(); }

void HDRCountUsage(const QString& key, int n)
{
    if (HDRStatistic* statistic = HDRStatistic::GetCurrent())
        statistic->HandleValue(key, n);
}

HDRStatistic::HDRStatistic(QString path)
{
    SetIniPath(path);
    for (const CounterEntry& c : kCounters)
        this->*c.member = 0;
    FromSettings();
    ToSettings();
}

HDRStatistic::~HDRStatistic() = default;

void HDRStatistic::SetIniPath(QString path) { m_sIniPath = path; }

void HDRStatistic::FromSettings()
{
    QMutexLocker lock(&m_Mutex);
    const QString file = GetIniFile();
    if (!QFileInfo::exists(file))
        return;
    QSettings s(file, QSettings::IniFormat);
    // Keys that are absent from the file keep their current value.
    for (const CounterEntry& c : kCounters)
        if (s.contains(c.key))
            this->*c.member = s.value(c.key).toInt();
}

void HDRStatistic::ToSettings()
{
    QMutexLocker lock(&m_Mutex);
    WriteLocked();
}

void HDRStatistic::WriteLocked()
{
    // Expects m_Mutex held; QMutex is not recursive, so calling ToSettings from inside a locked
    // section would deadlock.
    QSettings s(GetIniFile(), QSettings::IniFormat);
    s.setValue("Title", "This values are generated for support and debug purposes.");
    s.setValue("VERSION_FAMILY", "HDR Lumentis");
    s.setValue("VERSION", 300);
    s.setValue("VERSION_MAJOR", 5);
    s.setValue("VERSION_MINOR", 52);
    s.setValue("VERSION_BUILD", 2653);
    for (const CounterEntry& c : kCounters)
        s.setValue(c.key, this->*c.member);
    s.sync();
}

void HDRStatistic::HandleValue(QString key, int n)
{
    QMutexLocker lock(&m_Mutex);
    for (const CounterEntry& c : kCounters) {
        // A key that names no counter changes nothing, yet the file is still rewritten below.
        if (key != QLatin1String(c.key))
            continue;
        int32_t& counter = this->*c.member;
        if (c.kind == Sum)
            counter = SaturatingAdd(counter, n);
        else if (n > counter)
            counter = n;
    }
    WriteLocked();
}

int HDRStatistic::GetValue(const QString& key) const
{
    QMutexLocker lock(&m_Mutex);
    for (const CounterEntry& c : kCounters)
        if (key == QLatin1String(c.key))
            return this->*c.member;
    return 0;
}

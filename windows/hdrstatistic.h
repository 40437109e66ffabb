#pragma once
// HDRStatistic: the usage counters. 75 integer counters in memory, mirrored in
// statistic.ini in the user folder; every HandleValue call updates one counter
// and rewrites the file at once. Commands on the GUI thread and the batch
// thread count into the same object: one lock covers each update together with
// the write that follows it, so no count is lost and writes never interleave.

#include "windows/hdrstatistic_counters.h"

#include <QMutex>
#include <QString>

#include <cstdint>

class HDRStatistic
{
public:
    // path: the folder of statistic.ini, ending with "/".
    explicit HDRStatistic(QString path);
    virtual ~HDRStatistic();

    void SetIniPath(QString path);
    void FromSettings();
    void ToSettings();
    void HandleValue(QString key, int n);
    // Builds the statistics page from the counters into m_sText and returns it
    // (hdrstatistic_page.cpp). Neither counts nor touches statistic.ini.
    QString CreateText();

    // The object the application counts into: the main window installs its
    // m_pHDRStatistic here right after creating it (null: nothing is counted).
    static void SetCurrent(HDRStatistic* statistic);
    static HDRStatistic* GetCurrent();

    QString GetIniFile() const { return m_sIniPath + "statistic.ini"; }
    // The counter of a key, or 0 for a key that names none.
    int GetValue(const QString& key) const;

    QString m_sIniPath;
    QString m_sText;

#define HDR_STATISTIC_DECLARE(name, kind) int32_t name = 0;
    HDR_STATISTIC_COUNTERS(HDR_STATISTIC_DECLARE)
#undef HDR_STATISTIC_DECLARE

private:
    void WriteLocked();

    mutable QMutex m_Mutex;
};

// Counts one use: HandleValue on the installed counters, nothing when none is
// installed. Callable from any thread.
void HDRCountUsage(const QString& key, int n);

#pragma once
// Plain log lines on standard output (during start-up it goes to startup.log).

#include <QString>

#include <cstdio>

namespace Helper
{

inline void LogLine(const QString& line)
{
    const QByteArray text = line.toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
}

} // namespace Helper

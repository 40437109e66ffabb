#pragma once
// The application's rich tool-tip form: the text as a heading over an empty
// paragraph, as every control of the windows and panels shows it.

#include <QString>

inline QString HDRToolTipText(const QString& title)
{
    return QStringLiteral("<H3><p>") + title + QStringLiteral("</p></H3><p></p>");
}

/*
 * Each reader passes the attribute's text to QString's own conversion, so an absent attribute
 * reads as empty text: false for a flag, 0 for a number. IsValid is built from the Flag and
 * Integer readers. Children and Descendants gather elements into a list for the callers to loop
 * over. FitsParameterSlots logs an error line and refuses any operator whose group count is over
 * MP_MAX_PARAMETER.
 */
#include "panels/operatordefinitions.h"

#include "core/MP_calc_types.h"
#include "engine/foundation_log.h"

#include <QCoreApplication>
#include <QDomNodeList>

namespace OperatorDefinitions
{

bool Flag(const QDomElement& element, const char* attribute)
{
    return element.attribute(QLatin1String(attribute)) == QLatin1String("1");
}

int Integer(const QDomElement& element, const char* attribute)
{
    return element.attribute(QLatin1String(attribute)).toInt();
}

unsigned Unsigned(const QDomElement& element, const char* attribute)
{
    return element.attribute(QLatin1String(attribute)).toUInt();
}

float Real(const QDomElement& element, const char* attribute)
{
    return element.attribute(QLatin1String(attribute)).toFloat();
}

bool IsValid(const QDomElement& element, int maxVersion)
{
    // An absent version reads 0 and passes any maxVersion of 0 or more; "4" against maxVersion 3
    // fails.
    return Flag(element, "visible") && Integer(element, "version") <= maxVersion;
}

QList<QDomElement> Children(const QDomElement& parent, const QString& tag)
{
    QList<QDomElement> list;
    // Tag-filtered sibling walking visits only direct children, never grandchildren.
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        list.append(e);
    return list;
}

QList<QDomElement> Descendants(const QDomElement& parent, const QString& tag)
{
    QList<QDomElement> list;
    // Searches every depth below the parent, the parent itself excluded.
    const QDomNodeList nodes = parent.elementsByTagName(tag);
    list.reserve(nodes.size());
    for (int i = 0; i < nodes.size(); ++i)
        list.append(nodes.at(i).toElement());
    return list;
}

QString Translate(const char* context, const QString& text)
{
    // translate takes the source text as bytes, hence the UTF-8 conversion.
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

bool FitsParameterSlots(const QString& file, const QString& kernel, int groups)
{
    // Exactly MP_MAX_PARAMETER groups still fits.
    if (groups <= MP_MAX_PARAMETER)
        return true;
    Helper::LogLine(QString("ERROR in %1: operator %2 has more than %3 parameters")
                        .arg(file)
                        .arg(kernel)
                        .arg(MP_MAX_PARAMETER));
    return false;
}

} // namespace OperatorDefinitions

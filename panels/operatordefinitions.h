#pragma once
// The reading rules shared by the two kinds of operator definitions (the HDR
// operators of the merge panel and the effects of the effect panel): how an
// attribute is read, when an operator or a parameter element counts as valid,
// and the refusal of operators with more parameter groups than a kernel receives.
// GUI thread only (the translation lookup reads the installed catalogues).

#include <QDomElement>
#include <QList>
#include <QString>

namespace OperatorDefinitions
{

// A flag is true only when its text is exactly "1" (no trimming, no other form).
bool Flag(const QDomElement& element, const char* attribute);
// A decimal integer; text that is not an integer (or is absent) reads 0.
int Integer(const QDomElement& element, const char* attribute);
// As Integer, read unsigned: a negative value reads 0 as well.
unsigned Unsigned(const QDomElement& element, const char* attribute);
// A decimal with a point; text that is not a number reads 0.
float Real(const QDomElement& element, const char* attribute);

// Visible "1" and a version of at most maxVersion.
bool IsValid(const QDomElement& element, int maxVersion);

// The elements of the tag directly below the parent, in document order.
QList<QDomElement> Children(const QDomElement& parent, const QString& tag);
// The elements of the tag anywhere below the parent, in document order.
QList<QDomElement> Descendants(const QDomElement& parent, const QString& tag);

// The text through the translation catalogue of the context; shown as written
// where no translation exists.
QString Translate(const char* context, const QString& text);

// The chain hands a kernel at most MP_MAX_PARAMETER parameter groups: an operator
// with more cannot run. False, with a log line naming the file and the kernel,
// when the operator has too many.
bool FitsParameterSlots(const QString& file, const QString& kernel, int groups);

} // namespace OperatorDefinitions

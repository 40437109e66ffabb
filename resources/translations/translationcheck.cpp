// lumentis_translation_check: brings translation files up to date with the sources
// through lupdate and lists what is left to do in each of them.
//
//   lumentis_translation_check --lupdate <lupdate> --sources <list file> [--tr-alias <alias>]...
//                              [--definitions <context>=<file.xml>]... [--update] <file.ts>...
//
// --tr-alias hands lupdate a -tr-function-alias (helpers that call tr() for a class).
// --definitions adds the display texts of an XML definition file (the attributes
// name, low, high and tooltip of every element, and "tooltip " + kernel of every
// element with a kernel), which the program translates in the given context.
//
// Without --update it works on copies in a temporary folder and fails (exit code 1)
// when a visible text of the sources has no finished translation in a file, or when
// a translation lost or gained a placeholder of its source text (%1, %2, ..., HTML
// tags). With --update lupdate rewrites the given files in place and the same list is
// printed for the translator; the exit code is then 0 unless lupdate failed.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>

namespace
{

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

struct STsMessage {
    QString context;
    QString source;
    QStringList translations; // one per plural form
    bool unfinished = false;
    bool obsolete = false;
};

// Reads every message of a .ts file; false with an error text when the file is not readable XML.
bool ReadTsFile(const QString& path, QList<STsMessage>& messages, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    STsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"context") {
            context.clear();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = STsMessage();
            message.context = context;
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            message.unfinished = type == u"unfinished";
            message.obsolete = type == u"obsolete" || type == u"vanished";
            // Plural messages hold their forms in <numerusform> children.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters()) {
                    text += xml.text();
                } else if (xml.isStartElement() && xml.name() == u"numerusform") {
                    message.translations.append(xml.readElementText());
                } else if (xml.isEndElement() && xml.name() == u"translation") {
                    break;
                }
            }
            if (message.translations.isEmpty())
                message.translations.append(text);
            messages.append(message);
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// The placeholders a translation must keep: the sorted argument markers (%1, %L2, %n)
// and the sorted HTML tags of a text.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?\\d{1,2}|%n|<[^<>]+>"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// The entries of `a` that `b` lacks, as a multiset difference.
QStringList Difference(QStringList a, const QStringList& b)
{
    for (const QString& s : b)
        a.removeOne(s);
    return a;
}

QString Quoted(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Lists the problems of one file; returns how many there are.
int ReportFile(const QString& path, const QString& shownName)
{
    QList<STsMessage> messages;
    QString error;
    if (!ReadTsFile(path, messages, error)) {
        Out() << shownName << ": not readable: " << error << "\n";
        return 1;
    }
    QStringList unfinished;
    QStringList broken;
    int total = 0;
    for (const STsMessage& m : messages) {
        if (m.obsolete)
            continue;
        ++total;
        const QString where = QStringLiteral("[%1] %2").arg(m.context, Quoted(m.source));
        const bool empty = std::all_of(m.translations.cbegin(), m.translations.cend(),
                                       [](const QString& t) { return t.isEmpty(); });
        if (m.unfinished || empty) {
            unfinished.append(where);
            continue;
        }
        const QStringList wanted = Placeholders(m.source);
        for (const QString& t : m.translations) {
            const QStringList have = Placeholders(t);
            // A plural form may spell the count out instead of using %n.
            QStringList lost = Difference(wanted, have);
            if (m.translations.size() > 1)
                lost.removeAll(QStringLiteral("%n"));
            const QStringList added = Difference(have, wanted);
            if (lost.isEmpty() && added.isEmpty())
                continue;
            QString line = where + QStringLiteral(" -> ") + Quoted(t);
            if (!lost.isEmpty())
                line += QStringLiteral("  (lost: ") + lost.join(QLatin1Char(' ')) + QLatin1Char(')');
            if (!added.isEmpty())
                line += QStringLiteral("  (added: ") + added.join(QLatin1Char(' ')) + QLatin1Char(')');
            broken.append(line);
        }
    }
    Out() << shownName << ": " << total << " texts, " << unfinished.size() << " without a finished translation, "
          << broken.size() << " with changed placeholders\n";
    for (const QString& line : unfinished)
        Out() << "  untranslated " << line << "\n";
    for (const QString& line : broken)
        Out() << "  placeholders " << line << "\n";
    return int(unfinished.size() + broken.size());
}

QString CppLiteral(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Writes the display texts of an XML definition file as QT_TRANSLATE_NOOP lines for lupdate.
bool WriteDefinitionTexts(const QString& context, const QString& xmlPath, const QString& cppPath)
{
    QFile in(xmlPath);
    QFile out(cppPath);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        Out() << "cannot read " << xmlPath << " or write " << cppPath << "\n";
        return false;
    }
    QTextStream cpp(&out);
    cpp << "// The display texts of " << QFileInfo(xmlPath).fileName() << ", for lupdate.\n";
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        QStringList texts;
        for (const char* name : {"name", "low", "high", "tooltip"})
            texts.append(attributes.value(QLatin1String(name)).toString());
        const QString kernel = attributes.value(QLatin1String("kernel")).toString();
        if (!kernel.isEmpty())
            texts.append(QStringLiteral("tooltip ") + kernel);
        for (const QString& text : texts)
            if (!text.trimmed().isEmpty())
                cpp << "QT_TRANSLATE_NOOP(" << CppLiteral(context) << ", " << CppLiteral(text) << ");\n";
    }
    if (xml.hasError()) {
        Out() << xmlPath << ": " << xml.errorString() << "\n";
        return false;
    }
    return true;
}

bool RunLupdate(const QString& lupdate, const QString& sourceList, const QStringList& aliases,
                const QStringList& extraSources, const QStringList& tsFiles)
{
    QStringList arguments{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none")};
    for (const QString& alias : aliases)
        arguments << QStringLiteral("-tr-function-alias") << alias;
    arguments << QLatin1Char('@') + sourceList;
    arguments += extraSources;
    arguments << QStringLiteral("-ts");
    arguments += tsFiles;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lupdate, arguments);
    const bool finished = process.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        Out() << "lupdate failed (" << lupdate << "):\n" << output << "\n";
        return false;
    }
    // lupdate's own summary ("Found n source text(s) (x new and y already existing)").
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("Found ")) || line.contains(QStringLiteral("Updating ")))
            Out() << line.trimmed() << "\n";
    return true;
}

int Usage()
{
    Out() << "usage: lumentis_translation_check --lupdate <lupdate> --sources <list file> [--tr-alias <alias>]... "
             "[--definitions <context>=<file.xml>]... [--update] <file.ts>...\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString lupdate;
    QString sourceList;
    bool update = false;
    QStringList aliases;
    QStringList definitions;
    QStringList tsFiles;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lupdate") && i + 1 < args.size())
            lupdate = args[++i];
        else if (args[i] == QLatin1String("--sources") && i + 1 < args.size())
            sourceList = args[++i];
        else if (args[i] == QLatin1String("--tr-alias") && i + 1 < args.size())
            aliases.append(args[++i]);
        else if (args[i] == QLatin1String("--definitions") && i + 1 < args.size() && args[i + 1].contains('='))
            definitions.append(args[++i]);
        else if (args[i] == QLatin1String("--update"))
            update = true;
        else if (args[i].startsWith(QLatin1String("--")))
            return Usage();
        else
            tsFiles.append(args[i]);
    }
    if (lupdate.isEmpty() || sourceList.isEmpty() || tsFiles.isEmpty())
        return Usage();

    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        Out() << "no temporary folder: " << scratch.errorString() << "\n";
        return 2;
    }
    QStringList extraSources;
    for (const QString& definition : definitions) {
        const qsizetype split = definition.indexOf(QLatin1Char('='));
        const QString cpp = scratch.filePath(QStringLiteral("definitions_%1.cpp").arg(extraSources.size()));
        if (!WriteDefinitionTexts(definition.left(split), definition.mid(split + 1), cpp))
            return 2;
        extraSources.append(cpp);
    }

    // Checking leaves the committed files alone: lupdate works on copies.
    QStringList worked = tsFiles;
    if (!update) {
        for (QString& file : worked) {
            const QString copy = scratch.filePath(QFileInfo(file).fileName());
            if (!QFile::copy(file, copy)) {
                Out() << "cannot copy " << file << "\n";
                return 2;
            }
            file = copy;
        }
    }
    if (!RunLupdate(lupdate, sourceList, aliases, extraSources, worked))
        return 2;

    int problems = 0;
    for (int i = 0; i < worked.size(); ++i)
        problems += ReportFile(worked[i], QFileInfo(tsFiles[i]).fileName());
    if (problems > 0) {
        Out() << "\nEvery visible text needs a finished translation in each of the " << tsFiles.size()
              << " files, with the placeholders (%1, HTML tags) of its source text.\n"
                 "Add the texts listed above to the files in resources/translations/ (scripts/update-translations "
                 "collects new texts into them), translate them and remove type=\"unfinished\".\n";
    }
    Out().flush();
    return update || problems == 0 ? 0 : 1;
}

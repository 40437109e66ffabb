/*
 * Reads keyboard shortcuts from an INI file through QSettings, one entry per "category/name" key,
 * with the category set beforehand by SetCategory. GetShortcut(name, modifier) turns the stored
 * text into a single key combination from one of three forms: a QKeySequence standard key name, a
 * "Qt::Key_..." name from a small table, or portable key text. It ORs in the requested modifier
 * and records each non-empty result in a two-level list of categories and names.
 * GetNumberOfShortcuts and the indexed GetShortcut read that record back. The helper owns the
 * QSettings object and every list entry; the destructor frees both.
 */
#include "gui/ShortcutHelper.h"

#include "gui/foundation_math.h"

#include <QCoreApplication>
#include <QSettings>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

CShortcutHelper::CShortcutHelper(const QString& fileName) : m_pSettings(new QSettings(fileName, QSettings::IniFormat))
{
}

CShortcutHelper::~CShortcutHelper()
{
    // The list entries are freed before the settings object.
    DestroyShortcutList();
    delete m_pSettings;
}

QString CShortcutHelper::InstalledFileName()
{
    QString dir = QCoreApplication::applicationDirPath();
    // For an application directory "x/app/bin" the result is "x/app/settings/shortcuts.ini"; a
    // path without "/" is kept whole.
    const qsizetype slash = dir.lastIndexOf('/');
    if (slash >= 0)
        dir.truncate(slash);
    return dir + "/settings/" + "shortcuts.ini";
}

void CShortcutHelper::SetCategory(const QString& category) { m_sCategory = category; }

QKeySequence CShortcutHelper::GetShortcut(const QString& name, EModifier modifier)
{
    // Without a category, nothing is read and nothing is recorded.
    if (m_sCategory.isEmpty() || !m_pSettings)
        return QKeySequence();
    const QString key = QString("%1/%2").arg(m_sCategory, name);
    if (!m_pSettings->contains(key))
        return QKeySequence();
    // An unquoted value with commas (two key combinations) comes back as a list.
    const QVariant raw = m_pSettings->value(key);
    // Joining with ", " restores the text of two combinations; only the first combination of it is
    // used below.
    const QString value =
        raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(", ") : raw.toString();
    if (value.isEmpty())
        return QKeySequence();

    // Modifier bits are or-ed: a Shift in the file and a requested Shift stay Shift.
    QKeySequence result;
    if (value.startsWith("QKeySequence::")) {
        // 14 is the length of "QKeySequence::". The requested modifier is not applied to standard
        // keys, and an unknown name gives UnknownKey, which yields an empty sequence that is not
        // recorded.
        result = QKeySequence(TranslateStandardKey(value.mid(14)));
    } else if (value.startsWith("Qt::")) {
        // 4 is the length of "Qt::". "Qt::Key_Left" with eMODIFIER_CTRL gives Qt::Key_Left |
        // 0x04000000, which is Ctrl+Left, since the enum values match Qt's Shift and Control
        // modifier bits.
        const int k = TranslateKey(value.mid(4));
        const int first = k ? QKeySequence(k)[0].toCombined() : 0;
        // An unknown key name requested with no modifier leaves the result empty.
        if (first | int(modifier))
            result = QKeySequence(first | int(modifier));
    } else {
        // "Ctrl+S" requested with eMODIFIER_SHIFT becomes Ctrl+Shift+S. Text that parses to
        // nothing or to Key_unknown leaves the result empty.
        const QKeySequence parsed(value, QKeySequence::PortableText);
        if (!parsed.isEmpty() && parsed[0].key() != Qt::Key_unknown)
            result = QKeySequence(parsed[0].toCombined() | int(modifier));
    }
    AddShortcutToList(name, result);
    return result;
}

QShortcut* CShortcutHelper::CreateShortcut(QWidget* parent, const QString& name, EModifier modifier)
{
    // The lookup, and so the recording, happens even when no parent is given.
    const QKeySequence sequence = GetShortcut(name, modifier);
    if (!parent)
        return nullptr;
    auto* shortcut = new QShortcut(parent);
    shortcut->setKey(sequence);
    // The shortcut fires while the parent's window is active.
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

int CShortcutHelper::GetNumberOfShortcuts(const QString& category, const QString& name) const
{
    const SKeyEntry* key = FindKey(FindCategory(category), name);
    return key ? int(key->vKeySequences.size()) : 0;
}

QKeySequence CShortcutHelper::GetShortcut(const QString& category, const QString& name, int index) const
{
    const SKeyEntry* key = FindKey(FindCategory(category), name);
    // A missing category or name, or an index that MathIsIndexValid rejects, gives an empty
    // sequence.
    if (!key || !Helper::MathIsIndexValid(index, int(key->vKeySequences.size())))
        return QKeySequence();
    return key->vKeySequences[index];
}

void CShortcutHelper::AddShortcutToList(const QString& name, const QKeySequence& sequence)
{
    // Empty sequences are never recorded, so GetNumberOfShortcuts counts only keys that resolved.
    if (m_sCategory.isEmpty() || name.isEmpty() || sequence.isEmpty())
        return;
    SCategoryEntry* category = FindCategory(m_sCategory);
    if (!category) {
        category = new SCategoryEntry{m_sCategory, {}};
        m_vCategories.append(category);
    }
    SKeyEntry* key = FindKey(category, name);
    if (!key) {
        key = new SKeyEntry{name, {}};
        category->vKeyEntries.append(key);
    }
    // Repeated lookups add nothing. GetShortcut("Zoom") and GetShortcut("Zoom", eMODIFIER_SHIFT)
    // leave two sequences under one name when the file defines Zoom.
    if (!key->vKeySequences.contains(sequence))
        key->vKeySequences.append(sequence);
}

void CShortcutHelper::DestroyShortcutList()
{
    // Every category and key entry is owned here; pointers from FindCategory, FindKey or
    // GetCategories dangle after this call.
    for (SCategoryEntry* category : m_vCategories) {
        qDeleteAll(category->vKeyEntries);
        delete category;
    }
    m_vCategories.clear();
}

// Linear search; the first entry with an equal name wins.
CShortcutHelper::SCategoryEntry* CShortcutHelper::FindCategory(const QString& category) const
{
    for (SCategoryEntry* entry : m_vCategories)
        if (entry->sName == category)
            return entry;
    return nullptr;
}

CShortcutHelper::SKeyEntry* CShortcutHelper::FindKey(SCategoryEntry* category, const QString& name) const
{
    if (!category)
        return nullptr;
    for (SKeyEntry* entry : category->vKeyEntries)
        if (entry->sName == name)
            return entry;
    return nullptr;
}

QKeySequence::StandardKey CShortcutHelper::TranslateStandardKey(const QString& name) const
{
// The macro stringizes each enumerator, so the table text is exactly the spelling written after
// "QKeySequence::" in the file.
#define LUMENTIS_STANDARD_KEY(k) {#k, QKeySequence::k}
    static const struct
    {
        const char* name;
        QKeySequence::StandardKey key;
    } table[] = {
        LUMENTIS_STANDARD_KEY(HelpContents),
        LUMENTIS_STANDARD_KEY(WhatsThis),
        LUMENTIS_STANDARD_KEY(Open),
        LUMENTIS_STANDARD_KEY(Close),
        LUMENTIS_STANDARD_KEY(Save),
        LUMENTIS_STANDARD_KEY(New),
        LUMENTIS_STANDARD_KEY(Delete),
        LUMENTIS_STANDARD_KEY(Cut),
        LUMENTIS_STANDARD_KEY(Copy),
        LUMENTIS_STANDARD_KEY(Paste),
        LUMENTIS_STANDARD_KEY(Undo),
        LUMENTIS_STANDARD_KEY(Redo),
        LUMENTIS_STANDARD_KEY(Back),
        LUMENTIS_STANDARD_KEY(Forward),
        LUMENTIS_STANDARD_KEY(Refresh),
        LUMENTIS_STANDARD_KEY(ZoomIn),
        LUMENTIS_STANDARD_KEY(ZoomOut),
        LUMENTIS_STANDARD_KEY(Print),
        LUMENTIS_STANDARD_KEY(AddTab),
        LUMENTIS_STANDARD_KEY(NextChild),
        LUMENTIS_STANDARD_KEY(PreviousChild),
        LUMENTIS_STANDARD_KEY(Find),
        LUMENTIS_STANDARD_KEY(FindNext),
        LUMENTIS_STANDARD_KEY(FindPrevious),
        LUMENTIS_STANDARD_KEY(Replace),
        LUMENTIS_STANDARD_KEY(SelectAll),
        LUMENTIS_STANDARD_KEY(Bold),
        LUMENTIS_STANDARD_KEY(Italic),
        LUMENTIS_STANDARD_KEY(Underline),
        LUMENTIS_STANDARD_KEY(MoveToNextChar),
        LUMENTIS_STANDARD_KEY(MoveToPreviousChar),
        LUMENTIS_STANDARD_KEY(MoveToNextWord),
        LUMENTIS_STANDARD_KEY(MoveToPreviousWord),
        LUMENTIS_STANDARD_KEY(MoveToNextLine),
        LUMENTIS_STANDARD_KEY(MoveToPreviousLine),
        LUMENTIS_STANDARD_KEY(MoveToNextPage),
        LUMENTIS_STANDARD_KEY(MoveToPreviousPage),
        LUMENTIS_STANDARD_KEY(MoveToStartOfLine),
        LUMENTIS_STANDARD_KEY(MoveToEndOfLine),
        LUMENTIS_STANDARD_KEY(MoveToStartOfBlock),
        LUMENTIS_STANDARD_KEY(MoveToEndOfBlock),
        LUMENTIS_STANDARD_KEY(MoveToStartOfDocument),
        LUMENTIS_STANDARD_KEY(MoveToEndOfDocument),
        LUMENTIS_STANDARD_KEY(SelectNextChar),
        LUMENTIS_STANDARD_KEY(SelectPreviousChar),
        LUMENTIS_STANDARD_KEY(SelectNextWord),
        LUMENTIS_STANDARD_KEY(SelectPreviousWord),
        LUMENTIS_STANDARD_KEY(SelectNextLine),
        LUMENTIS_STANDARD_KEY(SelectPreviousLine),
        LUMENTIS_STANDARD_KEY(SelectNextPage),
        LUMENTIS_STANDARD_KEY(SelectPreviousPage),
        LUMENTIS_STANDARD_KEY(SelectStartOfLine),
        LUMENTIS_STANDARD_KEY(SelectEndOfLine),
        LUMENTIS_STANDARD_KEY(SelectStartOfBlock),
        LUMENTIS_STANDARD_KEY(SelectEndOfBlock),
        LUMENTIS_STANDARD_KEY(SelectStartOfDocument),
        LUMENTIS_STANDARD_KEY(SelectEndOfDocument),
        LUMENTIS_STANDARD_KEY(DeleteStartOfWord),
        LUMENTIS_STANDARD_KEY(DeleteEndOfWord),
        LUMENTIS_STANDARD_KEY(DeleteEndOfLine),
        LUMENTIS_STANDARD_KEY(InsertParagraphSeparator),
        LUMENTIS_STANDARD_KEY(InsertLineSeparator),
        LUMENTIS_STANDARD_KEY(SaveAs),
        LUMENTIS_STANDARD_KEY(Preferences),
        LUMENTIS_STANDARD_KEY(Quit),
    };
#undef LUMENTIS_STANDARD_KEY
    // The comparison is exact and case-sensitive; anything unlisted gives UnknownKey.
    for (const auto& entry : table)
        if (name == QLatin1String(entry.name))
            return entry.key;
    return QKeySequence::UnknownKey;
}

int CShortcutHelper::TranslateKey(const QString& name) const
{
    // Only these eight names are recognised; any other name gives 0.
    static const struct
    {
        const char* name;
        int key;
    } table[] = {
        {"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
        {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
        {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
    };
    for (const auto& entry : table)
        if (name == QLatin1String(entry.name))
            return entry.key;
    return 0;
}

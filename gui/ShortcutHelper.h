#pragma once
// Every keyboard shortcut of the application is configurable in shortcuts.ini
// (settings folder). CShortcutHelper reads it per category and name, resolves
// the value into a key sequence and records every shortcut it resolved, per
// category and name, for the shortcut overview.

#include <QKeySequence>
#include <QString>
#include <QVector>

class QSettings;
class QShortcut;
class QWidget;

class CShortcutHelper
{
public:
    enum EModifier : int
    {
        eMODIFIER_NONE = 0,
        eMODIFIER_SHIFT = 0x02000000,
        eMODIFIER_CTRL = 0x04000000,
    };

    struct SKeyEntry
    {
        QString sName;
        QVector<QKeySequence> vKeySequences;
    };

    struct SCategoryEntry
    {
        QString sName;
        QVector<SKeyEntry*> vKeyEntries;
    };

    explicit CShortcutHelper(const QString& fileName);
    ~CShortcutHelper();
    CShortcutHelper(const CShortcutHelper&) = delete;
    CShortcutHelper& operator=(const CShortcutHelper&) = delete;

    // The installed file: the application directory cut at its last "/", plus
    // "/settings/shortcuts.ini".
    static QString InstalledFileName();

    void SetCategory(const QString& category);
    QKeySequence GetShortcut(const QString& name, EModifier modifier = eMODIFIER_NONE);
    // Never null for a parent: a name without a configured key gives a shortcut
    // with no key, which never fires but can be configured and connected.
    QShortcut* CreateShortcut(QWidget* parent, const QString& name, EModifier modifier = eMODIFIER_NONE);
    int GetNumberOfShortcuts(const QString& category, const QString& name) const;
    QKeySequence GetShortcut(const QString& category, const QString& name, int index) const;
    void AddShortcutToList(const QString& name, const QKeySequence& sequence);
    void DestroyShortcutList();
    SCategoryEntry* FindCategory(const QString& category) const;
    SKeyEntry* FindKey(SCategoryEntry* category, const QString& name) const;
    QKeySequence::StandardKey TranslateStandardKey(const QString& name) const;
    int TranslateKey(const QString& name) const;

    const QVector<SCategoryEntry*>& GetCategories() const { return m_vCategories; }

private:
    QSettings* m_pSettings = nullptr;
    QString m_sCategory;
    QVector<SCategoryEntry*> m_vCategories;
};

#pragma once
// HDRShortcutWindow: the keyboard shortcut overview. At start-up the main window
// hands it the CShortcutHelper that recorded every shortcut the main window and its
// tool windows installed; CreateText turns those records into an HTML page of ten
// categories, which the window shows and its browser button writes as
// shortcuts.html into the user folder and opens. The page is built once per start.
// GUI thread only.

#include "gui/hdrdialogs.h"

#include <QKeySequence>
#include <QSize>
#include <QString>

#include <functional>

class CShortcutHelper;
class QPushButton;
class QShowEvent;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent);
    ~HDRShortcutWindow() override;

    // Builds the page from the helper's records (null: nothing changes but the
    // emptied page) and shows it. The helper is only read.
    void CreateText(CShortcutHelper* helper);
    // Appends the entry of one command; nothing when it has no recorded key.
    void AddShortcutEntryToText(QString category, QString name, QString description, CShortcutHelper* helper);
    // Ends a modal run from outside (as rejected) and hides the window.
    void CloseControlled();

    // The text of one key sequence on the page: Qt's portable text with the
    // modifiers' "+" turned into blanks and the key names translated.
    static QString KeyText(const QKeySequence& sequence);
    // The text browser's size on a screen of the given size: a width of 0.7 of the
    // screen height and half of that as height, stepped down while too high.
    static QSize BrowserSize(const QSize& screen);
    // shortcuts.html in the user folder.
    static QString ShortcutFilePath();

    // Opens the written page; the main window installs the desktop's handler, tests
    // a recorder. Without one the page is written and not opened.
    using FileOpener = std::function<void(const QString& path)>;
    void SetFileOpener(FileOpener opener) { m_FileOpener = std::move(opener); }

    const QString& Text() const { return m_sText; }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* BrowserButton() const { return m_pBrowserButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_sText;
    int m_iWidth = 0;
    int m_iHeight = 0;
    FileOpener m_FileOpener;
};

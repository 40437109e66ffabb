// The keyboard shortcut overview: key texts with and without a translation, the
// page from a helper's records (fixed categories and commands, nothing else), the
// size rule on several screens, and the browser button that writes shortcuts.html
// in UTF-8 and opens it through the window's opener.
#include "windows/hdrshortcutwindow.h"

#include "engine/foundation_folders.h"
#include "gui/ShortcutHelper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTranslator>

namespace
{

const QString kShortcutHead = QStringLiteral("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
                                             "<center><p><font size=5>VERSION_NAME VERSION_PRO - V5.52.02653"
                                             "</font></p></center>");

QString ShortcutHeading(const char* category)
{
    return QStringLiteral("<br><center><p><font size=6><u>Category [%1]</u></font></p></center>").arg(category);
}

QString ShortcutEntry(const QString& description, const QString& keys)
{
    // Description and keys are joined in as given, with no escaping, so callers pass text that is
    // already escaped, as the escaping test does.
    return QStringLiteral("<center><p><font size=5>") + description + QStringLiteral("</font><br><font size=4><b>") +
           keys + QStringLiteral("</b></font></p></center>");
}

// The page of no entries: title, version line, the ten headings, the closing line end.
QString ShortcutPageWith(const QMap<QString, QString>& entriesAfterHeading)
{
    // The ten categories always appear in this fixed order. Each heading is followed by its
    // entries from the map, or by nothing when the map lacks that category, because QMap::value
    // then returns an empty string.
    QString page = kShortcutHead;
    for (const char* category : {"Menu", "Other", "RawModule", "HistoryViewer", "HDRAlgorithmBrowser", "PaintToolBar",
                                 "SelectivePainter", "StencilPainter", "GeometryPainter", "CropWindow"})
        page += ShortcutHeading(category) + entriesAfterHeading.value(QLatin1String(category));
    return page + QStringLiteral("<br>");
}

// Answers every text of the overview's context with a fixed wording, HTML specials and
// umlauts included, as a careless translation might.
class CShortcutMarkupTranslator : public QTranslator
{
public:
    // An empty result means "not translated", so any other context falls through to the source
    // text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("HDRShortcutWindow"))
            return QString();
        const QString key = QString::fromLatin1(source);
        // The angle brackets here must come out of the page as &lt; and &gt;.
        if (key == QLatin1String("KEY_Ctrl"))
            return QStringLiteral("<Strg>");
        // Descriptions such as "[Other]zoomIn" start with a bracket. They get an ampersand and
        // italic tags around them, which the page must escape.
        if (key.startsWith(QLatin1String("[")))
            return QStringLiteral("Öffnen & <i>") + key + QStringLiteral("</i>");
        return QString();
    }
    // Nothing is loaded, so the base class would report itself empty. This override keeps the
    // translator counted as holding texts.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(ShortcutOverview, KeyTextsWithAndWithoutTranslation)
{
    struct Case
    {
        QKeySequence sequence;
        const char* plain;
        const char* german;
    };
    // Tokens with no KEY_ name, such as Meta+X and F5, come out the same with or without a
    // translation.
    const Case cases[] = {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "KEY_Ctrl KEY_Shift S", "Strg Shift S"},
        {QKeySequence(Qt::SHIFT | Qt::Key_PageDown), "KEY_Shift KEY_PgD", "Shift Bild ab"},
        {QKeySequence(Qt::Key_PageUp), "KEY_PgU", "Bild auf"},
        {QKeySequence(Qt::Key_Up), "KEY_Up", "Pfeil hoch"},
        {QKeySequence(Qt::ALT | Qt::Key_Left), "KEY_Alt KEY_Left", "Alt Pfeil links"},
        {QKeySequence(Qt::META | Qt::Key_X), "Meta+X", "Meta+X"},
        // Backspace keeps "Back": the space key's name is found at its end.
        {QKeySequence(Qt::Key_Backspace), "BackKEY_Space", "BackLeertaste"},
        {QKeySequence(Qt::Key_Delete), "KEY_Del", "Entf"},
        {QKeySequence(Qt::Key_Home), "KEY_Home", "Pos1"},
        {QKeySequence(Qt::Key_End), "KEY_End", "Ende"},
        {QKeySequence(Qt::Key_Enter), "KEY_Enter", "Eingabe"},
        {QKeySequence(Qt::Key_F5), "F5", "F5"},
        // A sequence of two chords brings its own separator.
        {QKeySequence(QKeyCombination(Qt::CTRL | Qt::Key_K), QKeyCombination(Qt::Key_Down)), "KEY_Ctrl K, KEY_Down", "Strg K, Pfeil runter"},
    };
    // No translator is installed yet, so each KEY_ token appears as its source text.
    for (const Case& c : cases)
        EXPECT_EQ(HDRShortcutWindow::KeyText(c.sequence), QString::fromUtf8(c.plain)) << c.plain;

    QTranslator german;
    // ASSERT stops the test here when the translation file cannot be loaded, instead of failing
    // every German case.
    ASSERT_TRUE(german.load(QStringLiteral("durorevavoz_de_DE"), QStringLiteral(LUMENTIS_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    for (const Case& c : cases)
        EXPECT_EQ(HDRShortcutWindow::KeyText(c.sequence), QString::fromUtf8(c.german)) << c.plain;
    // Removed again so that later tests see untranslated texts. EXPECT failures do not return
    // early, so this line is always reached.
    QCoreApplication::removeTranslator(&german);
}

TEST(ShortcutOverview, PageListsRecordedCommandsOfTheTableOnly)
{
    QTemporaryDir dir;
    // The ini file does not exist in a fresh temporary folder, so the helper starts with no
    // records.
    CShortcutHelper helper(dir.path() + "/none.ini");
    HDRShortcutWindow w(nullptr);

    // Nothing recorded: the ten bare headings, and the browser shows them.
    w.CreateText(&helper);
    // The page is compared whole, so any change in spacing or tags in the window's markup breaks
    // the equality.
    EXPECT_EQ(w.Text(), ShortcutPageWith({}));
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains(QStringLiteral("Category [CropWindow]")));

    // Records in the order they were made; names the overview does not list, and
    // categories it does not know, appear nowhere.
    helper.SetCategory("Menu");
    helper.AddShortcutToList("saveProjectAsAct", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Two records for newProjectAct merge into one entry whose keys are joined by ", ", giving
    // "KEY_Ctrl N, F2". The expected page puts this entry before saveProjectAsAct, even though
    // save was recorded first.
    helper.AddShortcutToList("newProjectAct", QKeySequence(Qt::CTRL | Qt::Key_N));
    helper.AddShortcutToList("newProjectAct", QKeySequence(Qt::Key_F2));
    // statisticAct is recorded but the expected Menu entries leave it out. The check for absent
    // names confirms it, and its key F9, are nowhere on the page.
    helper.AddShortcutToList("statisticAct", QKeySequence(Qt::Key_F9));
    helper.SetCategory("SelectivePainter");
    helper.AddShortcutToList("brushSizePlusA", QKeySequence(Qt::Key_Plus));
    // Only brushSizePlusB appears, with "KEY_Shift +"; brushSizePlusA is dropped.
    helper.AddShortcutToList("brushSizePlusB", QKeySequence(Qt::SHIFT | Qt::Key_Plus));
    helper.SetCategory("CropWindow");
    helper.AddShortcutToList("moveDown", QKeySequence(Qt::Key_Down));
    helper.SetCategory("Unknown");
    // The same name under an unknown category must not leak into CropWindow. The absence of F12
    // shows this.
    helper.AddShortcutToList("moveDown", QKeySequence(Qt::Key_F12));
    w.CreateText(&helper);

    const QMap<QString, QString> entries = {
        {"Menu", ShortcutEntry("[Menu]newprojectact", "KEY_Ctrl N, F2") +
                     ShortcutEntry("[Menu]saveProjectAsAct", "KEY_Ctrl KEY_Shift S")},
        {"SelectivePainter", ShortcutEntry("[SelectivePainter]brushSizePlusB", "KEY_Shift +")},
        {"CropWindow", ShortcutEntry("[CropWindow]moveDown", "KEY_Down")},
    };
    EXPECT_EQ(w.Text(), ShortcutPageWith(entries));
    for (const char* absent : {"statisticAct", "brushSizePlusA", "F9", "F12"})
        EXPECT_FALSE(w.Text().contains(QLatin1String(absent))) << absent;
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains(QStringLiteral("KEY_Ctrl N, F2")));

    // A null helper empties the page and leaves the browser as it was.
    const QString shown = w.TextBrowser()->toHtml();
    w.CreateText(nullptr);
    EXPECT_TRUE(w.Text().isEmpty());
    EXPECT_EQ(w.TextBrowser()->toHtml(), shown);
}

TEST(ShortcutOverview, TranslatedTextsAndKeyNamesAreEscaped)
{
    QTemporaryDir dir;
    CShortcutHelper helper(dir.path() + "/none.ini");
    helper.SetCategory("Other");
    // Ctrl plus Less gives the key text "KEY_Ctrl <". With the markup translator this becomes
    // "<Strg> <", and both brackets must be escaped.
    helper.AddShortcutToList("zoomIn", QKeySequence(Qt::CTRL | Qt::Key_Less));
    CShortcutMarkupTranslator markup;
    QCoreApplication::installTranslator(&markup);
    HDRShortcutWindow w(nullptr);
    w.CreateText(&helper);
    // The translator is removed straight after CreateText, because it lives on the stack. The page
    // keeps the texts it had when it was built.
    QCoreApplication::removeTranslator(&markup);

    // On failure the whole page is printed to show what the escaping produced.
    EXPECT_TRUE(w.Text().contains(ShortcutEntry(QStringLiteral("Öffnen &amp; &lt;i&gt;[Other]zoomIn&lt;/i&gt;"),
                                                QStringLiteral("&lt;Strg&gt; &lt;"))))
        << w.Text().toStdString();
    // The page's own markup uses b, u and font tags but no i tag, so any raw <i> could only come
    // from the translation.
    EXPECT_FALSE(w.Text().contains(QStringLiteral("<i>")));
    EXPECT_FALSE(w.Text().contains(QStringLiteral("<Strg>")));
}

TEST(ShortcutOverview, BrowserSizeFollowsTheScreen)
{
    struct Case
    {
        QSize screen;
        QSize browser;
    };
    // Worked in single precision: 0.7 x 768 = 537.6; on the narrow 310 x 1234 screen
    // the fifth factor (0.5 less four float steps) gives 616.99994.
    const Case cases[] = {
        {{1024, 768}, {537, 268}},
        {{1920, 1080}, {756, 378}},
        {{350, 1111}, {666, 333}},
        {{310, 1234}, {616, 308}},
        // Never fits: the thirteenth attempt (factor 0.1) stays.
        {{50, 1234}, {123, 61}},
    };
    // In every case the height is half the width, truncated. For example, 1920 x 1080 gives 0.7 x
    // 1080 = 756 and 378, and 350 x 1111 gives 1111 x 0.6 = 666.6, so 666 and 333.
    for (const Case& c : cases)
        EXPECT_EQ(HDRShortcutWindow::BrowserSize(c.screen), c.browser) << c.screen.width() << "x" << c.screen.height();
}

TEST(ShortcutOverview, WindowIsLaidOutAsBuiltAndClosesAsRejected)
{
    HDRShortcutWindow w(nullptr);
    // No translator is installed, so the title is compared as its plain text.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Shortcut Window Title"));
    QTextBrowser* browser = w.TextBrowser();
    EXPECT_TRUE(browser->isReadOnly());
    EXPECT_TRUE(browser->toPlainText().isEmpty());
    // Context menus are switched off on the browser and on both of its scroll bars.
    for (QWidget* widget : {static_cast<QWidget*>(browser), static_cast<QWidget*>(browser->horizontalScrollBar()),
                            static_cast<QWidget*>(browser->verticalScrollBar())})
        EXPECT_EQ(widget->contextMenuPolicy(), Qt::NoContextMenu);
    // Equal minimum and maximum sizes fix the browser's size, and the width check shows the size
    // was actually set.
    EXPECT_EQ(browser->minimumSize(), browser->maximumSize());
    EXPECT_GT(browser->minimumWidth(), 0);

    struct Case
    {
        QPushButton* button;
        const char* text;
        const char* tip;
    };
    const Case cases[] = {
        {w.BrowserButton(), "im Browser öffnen", "<H3><p>Tooltip im Browser öffnen</p></H3><p></p>"},
        {w.CloseButton(), "Schließen", "<H3><p>Shortcut Window verlassen</p></H3><p></p>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.button->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.tip));
        EXPECT_EQ(c.button->size(), QSize(156, 34));
    }

    // The spy counts rejections. Both the close button and CloseControlled must go through reject,
    // so the count reaches two.
    QSignalSpy rejected(&w, &QDialog::rejected);
    w.show();
    w.CloseButton()->click();
    EXPECT_FALSE(w.isVisible());
    w.show();
    w.CloseControlled();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(rejected.size(), 2);
    // On a hidden window it changes nothing visible.
    w.CloseControlled();
    EXPECT_FALSE(w.isVisible());
}

TEST(ShortcutOverview, BrowserButtonWritesThePageInUtf8AndOpensIt)
{
    // The user folder is created so the button's write can succeed.
    QDir().mkpath(Helper::GetUserFolder());
    const QString path = HDRShortcutWindow::ShortcutFilePath();
    EXPECT_EQ(path, Helper::GetUserFolder() + "/shortcuts.html");
    // A stale file is removed so the existence check proves this run wrote it.
    QFile::remove(path);

    QTemporaryDir dir;
    CShortcutHelper helper(dir.path() + "/none.ini");
    helper.SetCategory("GeometryPainter");
    helper.AddShortcutToList("deleteSelected", QKeySequence(Qt::Key_Delete));
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("durorevavoz_de_DE"), QStringLiteral(LUMENTIS_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    HDRShortcutWindow w(nullptr);
    w.CreateText(&helper);
    // The translator is gone after CreateText, yet the page keeps its German texts for the file.
    QCoreApplication::removeTranslator(&german);

    // Without an opener the page is written and nothing is opened.
    w.BrowserButton()->click();
    ASSERT_TRUE(QFile::exists(path));

    QStringList opened;
    QStringList contents;
    // The opener reads the file as UTF-8 at the moment it is called. Each entry therefore shows
    // the file exactly as it was when opened.
    w.SetFileOpener([&](const QString& file) {
        opened.append(file);
        QFile f(file);
        contents.append(f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
    });
    {
        QFile edited(path);
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // This text is longer than nothing, so the exact content check below fails if a later
        // write leaves any of it behind.
        edited.write("edited by the user, much longer than nothing at all ..............................");
    }
    w.BrowserButton()->click();
    // Each click rewrites the file and opens it again, so two clicks give two identical path and
    // content entries.
    w.BrowserButton()->click();
    ASSERT_EQ(opened, QStringList({path, path}));
    // The file holds a charset line and a font line, then the page, then one newline.
    const QString expected =
        QStringLiteral("<meta charset=\"utf-8\"><font face=Arial,Verdana>") + w.Text() + QStringLiteral("\n");
    EXPECT_EQ(contents, QStringList({expected, expected}));
    // The German page has its umlauts as UTF-8 bytes, read back unchanged.
    EXPECT_TRUE(w.Text().contains(QStringLiteral("Entf")));
    // At least one umlaut must be present. Otherwise the UTF-8 round trip compared above would
    // prove nothing.
    EXPECT_TRUE(w.Text().contains(QStringLiteral("ö")) || w.Text().contains(QStringLiteral("ü")) ||
                w.Text().contains(QStringLiteral("ä")));
    // The file is removed so later runs start without it.
    QFile::remove(path);
}

// The application style sheet and the fixed sheets: every code replaced, Qt
// parses them without a word, and the images they name are compiled in.
#include "gui/stylesheets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The handler and Take both use the list, so every access goes through the mutex; Qt may call the
// handler from whichever thread logs.
QStringList s_Messages;
QMutex s_MessagesLock;

void CollectMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug and info output is dropped, so only warnings and worse count.
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // The offscreen platform's notice whenever a window's size hints change.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    QMutexLocker lock(&s_MessagesLock);
    s_Messages << message;
}

// Collects Qt's warnings while it lives.
class CMessageCatcher
{
public:
    CMessageCatcher()
    {
        s_Messages.clear();
        // The clear drops messages left over from an earlier catcher; the previous handler is kept
        // and put back by the destructor.
        m_Previous = qInstallMessageHandler(CollectMessage);
    }
    ~CMessageCatcher() { qInstallMessageHandler(m_Previous); }
    // Hands over the messages so far and empties the list, so a later call sees only new ones.
    QStringList Take()
    {
        QMutexLocker lock(&s_MessagesLock);
        QStringList m = s_Messages;
        s_Messages.clear();
        return m;
    }

private:
    QtMessageHandler m_Previous = nullptr;
};

// A main window holding every kind of widget the application sheet styles.
class CSampleWindow : public QMainWindow
{
public:
    CSampleWindow()
    {
        auto* central = new QWidget(this);
        central->setObjectName(QStringLiteral("properties_program"));
        auto* layout = new QVBoxLayout(central);
        auto* group = new QGroupBox(QStringLiteral("Gruppe"), central);
        // A checkable group, alternating rows with check states, a current row and checked and
        // disabled buttons put those states under the sheet as well.
        group->setCheckable(true);
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(new QLabel(QStringLiteral("Text"), group));
        groupLayout->addWidget(new QCheckBox(QStringLiteral("Schalter"), group));
        auto* progress = new QProgressBar(group);
        progress->setValue(40);
        groupLayout->addWidget(progress);
        layout->addWidget(group);
        auto* list = new QListWidget(central);
        list->setAlternatingRowColors(true);
        for (int i = 0; i < 4; ++i) {
            auto* item = new QListWidgetItem(QStringLiteral("Eintrag %1").arg(i), list);
            item->setCheckState(i % 2 ? Qt::Checked : Qt::Unchecked);
        }
        list->setCurrentRow(1);
        layout->addWidget(list);
        auto* checked = new QPushButton(QStringLiteral("An"), central);
        checked->setCheckable(true);
        checked->setChecked(true);
        auto* disabled = new QPushButton(QStringLiteral("Aus"), central);
        disabled->setEnabled(false);
        layout->addWidget(checked);
        layout->addWidget(disabled);
        layout->addWidget(new QSlider(Qt::Horizontal, central));
        auto* tabs = new QTabWidget(central);
        tabs->setObjectName(QStringLiteral("options_programm_tab"));
        tabs->addTab(new QWidget, QStringLiteral("Eins"));
        tabs->addTab(new QWidget, QStringLiteral("Zwei"));
        layout->addWidget(tabs);
        layout->addWidget(new QSpinBox(central));
        auto* doubleSpin = new QDoubleSpinBox(central);
        layout->addWidget(doubleSpin);
        auto* combo = new QComboBox(central);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        auto* editable = new QComboBox(central);
        editable->setEditable(true);
        layout->addWidget(combo);
        layout->addWidget(editable);
        auto* scroll = new QScrollArea(central);
        auto* tall = new QLabel(QStringLiteral("x"));
        // The label is larger than its scroll area, so scroll bars appear and are painted.
        tall->setMinimumSize(800, 800);
        scroll->setWidget(tall);
        layout->addWidget(scroll);
        layout->addWidget(new QTextBrowser(central));
        layout->addWidget(new QTextEdit(central));
        layout->addWidget(new QLineEdit(central));
        setCentralWidget(central);

        auto* dock = new QDockWidget(QStringLiteral("Dock"), this);
        dock->setWidget(new QLabel(QStringLiteral("Inhalt")));
        addDockWidget(Qt::RightDockWidgetArea, dock);

        auto* toolbar = addToolBar(QStringLiteral("Werkzeuge"));
        auto* tool = new QToolButton(toolbar);
        tool->setCheckable(true);
        toolbar->addWidget(tool);
        toolbar->addSeparator();
        toolbar->addWidget(new QPushButton(QStringLiteral("P"), toolbar));

        QMenu* menu = menuBar()->addMenu(QStringLiteral("Ansicht"));
        menu->addAction(QStringLiteral("Eins"));
        // statusBar() creates the status bar on its first call; the returned pointer is not
        // needed.
        statusBar();
        resize(640, 900);
    }
};

// Defaults to a mid grey with square borders.
SInterfaceStyle Style(int code, int fontSize, int color = 0x5F5F5F, bool border = false)
{
    SInterfaceStyle s;
    s.m_iStyleCode = code;
    s.m_iStyleColor = color;
    s.m_bStyleBorder = border;
    s.m_iStyleFontSize = fontSize;
    return s;
}

// Every style the application can be in: the seven presets, an unknown code,
// and free colours (dark and bright, square and round).
std::vector<SInterfaceStyle> AllStyles()
{
    std::vector<SInterfaceStyle> styles;
    // Three font sizes times eight codes and two free colours make 30 styles.
    for (int size = 0; size <= 2; ++size) {
        for (int code = 0; code <= 7; ++code)
            styles.push_back(Style(code, size));
        styles.push_back(Style(CStyleCodes::iSTYLE_FREE, size, 0x2080C0, true));
        styles.push_back(Style(CStyleCodes::iSTYLE_FREE, size, 0xE0D0C0, false));
    }
    return styles;
}

// Sets a sheet on the window, polishes and paints every widget, and returns Qt's warnings.
QStringList ApplyAndPaint(QMainWindow& window, const QString& sheet)
{
    // The catcher lives for the whole call, so warnings from parsing, polishing and painting are
    // all collected.
    CMessageCatcher catcher;
    window.setStyleSheet(sheet);
    window.ensurePolished();
    // Polishing each child applies the sheet to it now rather than when it next becomes visible.
    for (QWidget* w : window.findChildren<QWidget*>())
        w->ensurePolished();
    window.show();
    QApplication::processEvents();
    (void)window.grab();
    // Menus are popups that are not painted with the window, so each one is grabbed on its own.
    for (QMenu* m : window.findChildren<QMenu*>())
        (void)m->grab();
    // A second round handles events posted while painting, so their warnings arrive before Take.
    QApplication::processEvents();
    return catcher.Take();
}

} // namespace

TEST(ApplicationStyleSheet, IsCompiledInWithItsCodes)
{
    QString raw;
    ASSERT_TRUE(CStyleSheets::ReadApplicationStyleSheet(&raw));
    // The raw sheet still holds its codes; ApplicationStyleSheet is what replaces them.
    EXPECT_TRUE(raw.contains(QStringLiteral("#STYLE_BACKGROUND")));
    // These codes serve only the sheets that panels build in code.
    for (const char* code : {"STYLE_SELECTCOLOR", "STYLE_TEXTCOLOR-9", "STYLE_TEXTCOLOR-8", "STYLE_TEXTCOLOR+2"})
        EXPECT_FALSE(raw.contains(QLatin1String(code))) << code;
}

TEST(ApplicationStyleSheet, NamesOnlyCompiledInImages)
{
    QString raw;
    ASSERT_TRUE(CStyleSheets::ReadApplicationStyleSheet(&raw));
    // Captures whatever lies between url( and the next closing parenthesis.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QSet<QString> names;
    for (const QRegularExpressionMatch& m : url.globalMatch(raw))
        names.insert(m.captured(1));
    // Ten distinct names: the eight checkbox images checked below and two more.
    EXPECT_EQ(names.size(), 10);
    for (const QString& name : names) {
        // A ':/' name loads from compiled-in resources, so a null image means the file is not
        // among them.
        const QImage image(name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }
    for (const char* state : {"", "_hover", "_pressed", "_disabled"}) {
        EXPECT_TRUE(names.contains(QStringLiteral(":/checkbox_checked%1.png").arg(QLatin1String(state))));
        EXPECT_TRUE(names.contains(QStringLiteral(":/checkbox_unchecked%1.png").arg(QLatin1String(state))));
    }
}

TEST(ApplicationStyleSheet, ParsesWithoutWarningForEveryStyleAndFontSize)
{
    CSampleWindow window;
    // The catcher hears Qt's parser: a broken sheet is reported.
    const QStringList broken = ApplyAndPaint(window, QStringLiteral("QWidget { color: #12; "));
    // The broken sheet must raise both the parser's colour warning and its general failure;
    // otherwise the empty warning lists below would prove nothing.
    EXPECT_TRUE(broken.contains(QStringLiteral("QCssParser::parseHexColor: Unknown color name '#12'")));
    EXPECT_FALSE(broken.filter(QStringLiteral("Could not parse stylesheet")).isEmpty()) << broken.join('|').toStdString();

    // Every style is applied to the same window, each sheet replacing the one before.
    for (const SInterfaceStyle& style : AllStyles()) {
        const QString sheet = CStyleSheets::ApplicationStyleSheet(style);
        ASSERT_FALSE(sheet.isEmpty());
        // Any STYLE_ left over means some code was not replaced for this style and font size.
        EXPECT_FALSE(sheet.contains(QStringLiteral("STYLE_"))) << style.m_iStyleCode << "/" << style.m_iStyleFontSize;
        const QStringList warnings = ApplyAndPaint(window, sheet);
        EXPECT_TRUE(warnings.isEmpty()) << style.m_iStyleCode << "/" << style.m_iStyleFontSize << ": "
                                        << warnings.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST(ApplicationStyleSheet, ThemedValuesReachTheSheet)
{
    const QString dark = CStyleSheets::ApplicationStyleSheet(Style(2, 2));
    EXPECT_TRUE(dark.contains(QStringLiteral("background-color: #282828;")));
    EXPECT_TRUE(dark.contains(QStringLiteral("font: bold 16px;")));   // menu, size 2
    EXPECT_TRUE(dark.contains(QStringLiteral("font: bold 13px;")));   // headline, size 2
    EXPECT_TRUE(dark.contains(QStringLiteral("border-radius: 1px;")));
    // The 16px and 13px match the size 2 font codes, and f1e7df matches the dark palette's
    // STYLE_PROBARTEXTCOL.
    EXPECT_TRUE(dark.contains(QStringLiteral("color: #f1e7df;")));    // progress bar text, dark
    // A free colour with its border flag set gives 6px radii; font size 0 gives bold 11px.
    const QString round = CStyleSheets::ApplicationStyleSheet(Style(CStyleCodes::iSTYLE_FREE, 0, 0x656565, true));
    EXPECT_TRUE(round.contains(QStringLiteral("border-radius: 6px;")));
    EXPECT_TRUE(round.contains(QStringLiteral("font: bold 11px;")));

    QMainWindow window;
    ASSERT_TRUE(CStyleSheets::SetStyleSheetFromCSS(&window, Style(3, 1)));
    // The window receives exactly the sheet ApplicationStyleSheet builds, and a null widget makes
    // the call return false.
    EXPECT_EQ(window.styleSheet(), CStyleSheets::ApplicationStyleSheet(Style(3, 1)));
    EXPECT_FALSE(CStyleSheets::SetStyleSheetFromCSS(nullptr, Style(3, 1)));
}

TEST(FixedStyleSheets, SendToMenuKeepsBoldElevenPixels)
{
    QMenu menu;
    CStyleSheets::SetStylesheetSendResultImageToMenu(&menu, Style(2, 2));
    EXPECT_FALSE(menu.styleSheet().contains(QStringLiteral("STYLE_")));
    // The menu stays at bold 11px even at font size 2, where the application sheet uses 16px.
    EXPECT_TRUE(menu.styleSheet().contains(QStringLiteral("font: bold 11px;")));
    // The gradient's two colours are preset 2's STYLE_BACKGROUND+3 and STYLE_BOXCOLOR.
    EXPECT_TRUE(menu.styleSheet().contains(QStringLiteral("stop:0 #373737, stop: 1 #323232")));
    CStyleSheets::SetStylesheetSendResultImageToMenu(nullptr, Style(2, 2));  // ignored

    CMessageCatcher catcher;
    menu.addAction(QStringLiteral("Senden"));
    // Polishing and painting the menu with an action in it must raise no warning.
    menu.ensurePolished();
    (void)menu.grab();
    EXPECT_TRUE(catcher.Take().isEmpty());
}

TEST(FixedStyleSheets, RedAndGreenButtonsDifferOnlyInTheirNormalBackground)
{
    QPushButton red, green;
    CStyleSheets::SetButtonStyleRed(&red, Style(3, 1));
    CStyleSheets::SetButtonStyleGreen(&green, Style(3, 1));
    CStyleSheets::SetButtonStyleRed(nullptr, Style(3, 1));  // ignored
    EXPECT_FALSE(red.styleSheet().contains(QStringLiteral("STYLE_")));
    EXPECT_TRUE(red.styleSheet().contains(QStringLiteral("stop: 0 #8f6f6f, stop: 1 #7f5f5f")));
    EXPECT_TRUE(green.styleSheet().contains(QStringLiteral("stop: 0 #6f8f6f, stop: 1 #5f7f5f")));
    QString g = green.styleSheet();
    // Swapping green's two gradient colours for red's gives red's sheet exactly, so nothing else
    // differs between them.
    g.replace(QStringLiteral("#6f8f6f"), QStringLiteral("#8f6f6f")).replace(QStringLiteral("#5f7f5f"), QStringLiteral("#7f5f5f"));
    EXPECT_EQ(g, red.styleSheet());

    CMessageCatcher catcher;
    for (QPushButton* b : {&red, &green}) {
        // Making the buttons checkable before painting puts the checkable state under the sheet as
        // well.
        b->setCheckable(true);
        b->ensurePolished();
        (void)b->grab();
    }
    EXPECT_TRUE(catcher.Take().isEmpty());
}

/*
 * Supplies the application's style sheets and applies them to widgets. The application sheet is
 * read from a Qt resource, while the menu and button sheets are literals. Each sheet passes
 * through CStyleCodes::ReplaceStyleSheetCodes for the given style before it is set, so each
 * application also refreshes the core's theme colours. Null widgets are ignored.
 */
#include "gui/stylesheets.h"

#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTextStream>
#include <QWidget>

// The ":/" prefix makes this a path in the Qt resource system.
const char* const CStyleSheets::pcAPPLICATION_SHEET = ":/styles/style_flat.css";

// The codes carry their own "#" because RGBToHexString returns bare digits. Every code used here
// appears in the tables of stylecodes.cpp.
const char* const CStyleSheets::pcSEND_TO_MENU_SHEET =
    "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; } "
    "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; color: "
    "#STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }";

// The red and green sheets differ only in the normal state's background.
#define LUMENTIS_BUTTON_SHEET(top, bottom)                                                                             \
    "QPushButton { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " top ", stop: 1 " bottom "); "     \
    "border-width: 1px; border-style: solid; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "      \
    "#1f1f1f, stop: 1 #3f3f3f); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "                   \
    "QPushButton:disabled { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, "    \
    "stop: 1 #STYLE_BACKGROUND+5); border-width: 1px; border-style: solid; border-color: qlineargradient(x1: 0, y1: " \
    "0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "                   \
    "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR-4; } "                                                             \
    "QPushButton:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 "  \
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; color: "        \
    "#STYLE_TEXTCOLOR+1; } "                                                                                          \
    "QPushButton:hover:checked { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "                    \
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "          \
    "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "                                                             \
    "QPushButton:checked { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: "  \
    "1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1; color: "        \
    "#STYLE_TEXTCOLOR+1; } "                                                                                          \
    "QPushButton:pressed { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: " \
    "1 #STYLE_MAINCOLOR-1); border-width: 1px; border-style: solid; border-color: qlineargradient(x1: 0, y1: 0, x2: " \
    "0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "    \
    "color: #STYLE_TEXTCOLOR+1; }"

// Reddish normal-state gradient; the other states come from the style codes.
const char* const CStyleSheets::pcRED_BUTTON_SHEET = LUMENTIS_BUTTON_SHEET("#8f6f6f", "#7f5f5f");
const char* const CStyleSheets::pcGREEN_BUTTON_SHEET = LUMENTIS_BUTTON_SHEET("#6f8f6f", "#5f7f5f");

#undef LUMENTIS_BUTTON_SHEET

bool CStyleSheets::ReadApplicationStyleSheet(QString* text)
{
    QFile file{QString::fromLatin1(pcAPPLICATION_SHEET)};
    // Text mode converts line endings to "\n" while reading.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    *text = stream.readAll();
    file.close();
    return true;
}

// An unreadable resource gives an empty string, which looks the same as an empty sheet.
QString CStyleSheets::ApplicationStyleSheet(const SInterfaceStyle& style)
{
    QString text;
    if (!ReadApplicationStyleSheet(&text))
        return QString();
    // The sheet passes through Latin-1, so only Latin-1 characters are sure to come through
    // unchanged.
    return QString::fromLatin1(CStyleCodes::ReplaceStyleSheetCodes(text, style).toLatin1());
}

bool CStyleSheets::SetStyleSheetFromCSS(QWidget* mainWindow, const SInterfaceStyle& style)
{
    QString text;
    // Returns false for a null window or an unreadable resource; the window's current sheet then
    // stays as it is.
    if (!mainWindow || !ReadApplicationStyleSheet(&text))
        return false;
    mainWindow->setStyleSheet(QString::fromLatin1(CStyleCodes::ReplaceStyleSheetCodes(text, style).toLatin1()));
    return true;
}

void CStyleSheets::SetStylesheetSendResultImageToMenu(QMenu* menu, const SInterfaceStyle& style)
{
    // Unlike the application sheet, these literal sheets skip the Latin-1 conversion.
    if (menu)
        menu->setStyleSheet(CStyleCodes::ReplaceStyleSheetCodes(QLatin1String(pcSEND_TO_MENU_SHEET), style));
}

void CStyleSheets::SetButtonStyleRed(QPushButton* button, const SInterfaceStyle& style)
{
    if (button)
        button->setStyleSheet(CStyleCodes::ReplaceStyleSheetCodes(QLatin1String(pcRED_BUTTON_SHEET), style));
}

void CStyleSheets::SetButtonStyleGreen(QPushButton* button, const SInterfaceStyle& style)
{
    if (button)
        button->setStyleSheet(CStyleCodes::ReplaceStyleSheetCodes(QLatin1String(pcGREEN_BUTTON_SHEET), style));
}

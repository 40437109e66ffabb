#pragma once
// The application style sheet (the compiled-in resource ":/styles/style_flat.css")
// and the fixed sheets of the send-to menu and the red and green buttons, each
// themed through the style codes just before it is set. The main window's
// setStyleSheetFromCSS, SetStylesheetSendResultImageToMenu, SetButtonStyleRed and
// SetButtonStyleGreen forward here with its current style. GUI thread only.

#include "gui/stylecodes.h"

#include <QString>

class QMenu;
class QPushButton;
class QWidget;

class CStyleSheets
{
public:
    static const char* const pcAPPLICATION_SHEET;  // ":/styles/style_flat.css"
    static const char* const pcSEND_TO_MENU_SHEET;
    static const char* const pcRED_BUTTON_SHEET;
    static const char* const pcGREEN_BUTTON_SHEET;

    // The raw application sheet with its codes; false when the resource cannot be opened.
    static bool ReadApplicationStyleSheet(QString* text);

    // The application sheet themed for the style and passed through 8-bit text,
    // as it is set on the main window; empty when the resource cannot be opened.
    static QString ApplicationStyleSheet(const SInterfaceStyle& style);

    // Sets the themed application sheet on the window; nothing changes when the
    // resource cannot be opened (returns false then).
    static bool SetStyleSheetFromCSS(QWidget* mainWindow, const SInterfaceStyle& style);

    // The send-to menu's sheet (a null menu is ignored); it keeps bold 11px whatever the font size.
    static void SetStylesheetSendResultImageToMenu(QMenu* menu, const SInterfaceStyle& style);

    // A null button is ignored.
    static void SetButtonStyleRed(QPushButton* button, const SInterfaceStyle& style);
    static void SetButtonStyleGreen(QPushButton* button, const SInterfaceStyle& style);
};

// HDRMainWindow: the interface style (stylecode.ini, the style and font-size
// menus, the free style's window, the application sheet and the refresh of every
// themed part after a change) and the default welcome text.

#include "app/hdrmainwindow.h"

#include "app/hdrcontrollerpanels.h"
#include "core/MP_calc.h"
#include "engine/foundation_folders.h"
#include "gui/stylesheets.h"
#include "panels/hdroperatordockwidget.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrstyleselectwindow.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>

#include <iostream>

namespace
{
// The seven presets: code, stored colour and stored round flag.
struct SStylePreset {
    int code;
    int color;
    bool round;
};
const SStylePreset STYLE_PRESETS[7] = {{0, 0x635F67, true},  {1, 0x67675F, false}, {2, 0x676767, true},
                                       {3, 0xBFBFBF, false}, {4, 0x5F5F67, true},  {5, 0x6F5F5F, false},
                                       {6, 0x6F675F, true}};

// Empty by default, so the free style's window runs through exec(); once SetStyleSelectRunner
// installs a runner, that runner drives the window instead, and the colour and border are read
// back from the window the same way.
HDRMainWindow::StyleSelectRunner s_StyleSelectRunner;

// Reads one key: the default of a missing file, else the default of a missing key.
QVariant ReadStyleValue(const char* key, const QVariant& fileMissing, const QVariant& keyMissing)
{
    // The file's existence is checked first, so a missing file and a missing key get different
    // defaults: with no stylecode.ini, "stylecode" reads 2, but with the file present and the key
    // absent it reads 0.
    const QString path = HDRMainWindow::StyleCodeIniPath();
    if (!QFile::exists(path))
        return fileMissing;
    QSettings settings(path, QSettings::IniFormat);
    return settings.contains(QLatin1String(key)) ? settings.value(QLatin1String(key)) : keyMissing;
}

int ReadStyleInt(const char* key, int fileMissing)
{
    bool ok = false;
    // The missing-key default is 0, and a stored value that toInt rejects also gives 0; only a
    // missing file yields the caller's default.
    const int value = ReadStyleValue(key, fileMissing, 0).toInt(&ok);
    return ok ? value : 0;
}
} // namespace

void HDRMainWindow::SetStyleSelectRunner(StyleSelectRunner runner) { s_StyleSelectRunner = std::move(runner); }

void HDRMainWindow::CreateStyleSelectWindow()
{
    m_pStyleSelectWindow = new HDRStyleSelectWindow(this);
    m_pStyleSelectWindow->setObjectName(QStringLiteral("styleseelect_window"));
}

// The same path serves every read and the write in StyleCodeToFolderSettings, so what the menus
// store is what the next start reads.
QString HDRMainWindow::StyleCodeIniPath() { return Helper::GetUserFolder() + QStringLiteral("/stylecode.ini"); }

int HDRMainWindow::StyleCodeFromFolderSettings()
{
    const int value = ReadStyleInt("stylecode", 2);
    std::cout << "StyleCodeFromFolderSettings: " << value << std::endl;
    return value;
}

int HDRMainWindow::StyleColorFromFolderSettings()
{
    const int value = ReadStyleInt("stylecolor", 0x5F5F5F);
    // std::dec is restored after the hex print so that later integers on std::cout are not printed
    // in hex.
    std::cout << "StyleColorFromFolderSettings: " << std::hex << value << std::dec << std::endl;
    return value;
}

bool HDRMainWindow::StyleBorderFromFolderSettings()
{
    const bool value = ReadStyleValue("styleborder", false, false).toBool();
    std::cout << "StyleBorderFromFolderSettings: " << (value ? 1 : 0) << std::endl;
    return value;
}

int HDRMainWindow::StyleFontSizeFromFolderSettings()
{
    // The font size is an index 0..2 into fontSize1Act..fontSize3Act; 1 is used only when the file
    // is missing.
    const int value = ReadStyleInt("stylefontsize", 1);
    std::cout << "StyleFontSizeFromFolderSettings: " << value << std::endl;
    return value;
}

void HDRMainWindow::StyleCodeToFolderSettings(int code, int color, bool border, int fontSize)
{
    {
        // Ending the QSettings in this inner scope lets its destructor write the values to the
        // file before m_Style is updated, which keeps m_Style in step with the file.
        QSettings settings(StyleCodeIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("stylecode"), code);
        settings.setValue(QStringLiteral("stylecolor"), color);
        settings.setValue(QStringLiteral("styleborder"), border);
        settings.setValue(QStringLiteral("stylefontsize"), fontSize);
    }
    m_Style.m_iStyleCode = code;
    m_Style.m_iStyleColor = color;
    m_Style.m_bStyleBorder = border;
    m_Style.m_iStyleFontSize = fontSize;
}

void HDRMainWindow::setStyleSheetFromCSS() { CStyleSheets::SetStyleSheetFromCSS(this, m_Style); }

// The int argument is ignored: the replacement depends only on m_Style.
QString HDRMainWindow::ReplaceStyleSheetCodes(const QString& sheet, int)
{
    return CStyleCodes::ReplaceStyleSheetCodes(sheet, m_Style);
}

void HDRMainWindow::SetStylesheetSendResultImageToMenu()
{
    CStyleSheets::SetStylesheetSendResultImageToMenu(sendResultImageToMenu, m_Style);
}

void HDRMainWindow::setStyleCodeMenuActTextIcon()
{
    // Action i stands for style code i, matching the index of STYLE_PRESETS.
    QAction* const presets[7] = {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act,
                                 styleSheet5Act, styleSheet6Act, styleSheet7Act};
    // A code that is neither 0..6 nor iSTYLE_FREE leaves every action unchecked and the menu title
    // and icon unchanged.
    QAction* current = nullptr;
    for (int i = 0; i < 7; ++i) {
        presets[i]->setChecked(m_Style.m_iStyleCode == i);
        if (m_Style.m_iStyleCode == i)
            current = presets[i];
    }
    styleSheetFreeAct->setChecked(m_Style.m_iStyleCode == CStyleCodes::iSTYLE_FREE);
    if (m_Style.m_iStyleCode == CStyleCodes::iSTYLE_FREE)
        current = styleSheetFreeAct;
    if (current && styleMenu) {
        // The title names the checked action, for example "Styles... (" + text + ")".
        styleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + current->text() + QStringLiteral(")"));
        styleMenu->setIcon(current->icon());
    }
}

void HDRMainWindow::setStyleFontSizeMenuActTextIcon()
{
    QAction* const sizes[3] = {fontSize1Act, fontSize2Act, fontSize3Act};
    for (int i = 0; i < 3; ++i)
        sizes[i]->setChecked(m_Style.m_iStyleFontSize == i);
    // The range check guards the array index; an out-of-range size leaves all three actions
    // unchecked and the icon as it was.
    if (fontSizeMenu && m_Style.m_iStyleFontSize >= 0 && m_Style.m_iStyleFontSize <= 2)
        fontSizeMenu->setIcon(sizes[m_Style.m_iStyleFontSize]->icon());
}

void HDRMainWindow::styleSheetActClicked()
{
    // The starting values come from the file, not from m_Style, so a click is always compared with
    // what is stored.
    const int storedCode = StyleCodeFromFolderSettings();
    const int storedColor = StyleColorFromFolderSettings();
    const bool storedBorder = StyleBorderFromFolderSettings();
    const int storedFontSize = StyleFontSizeFromFolderSettings();

    // One slot serves the seven presets, the free action and the three font sizes; sender()
    // decides which values change.
    QObject* source = sender();
    int code = storedCode;
    int color = storedColor;
    // A font-size action keeps the stored round flag: changing the font size leaves
    // the free style's corners as the user chose them.
    bool border = storedBorder;
    int fontSize = storedFontSize;

    QAction* const presets[7] = {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act,
                                 styleSheet5Act, styleSheet6Act, styleSheet7Act};
    for (int i = 0; i < 7; ++i) {
        if (source == presets[i]) {
            code = STYLE_PRESETS[i].code;
            color = STYLE_PRESETS[i].color;
            // A preset takes its code, colour and round flag from the table and keeps the stored
            // font size.
            border = STYLE_PRESETS[i].round;
        }
    }
    if (source == styleSheetFreeAct && m_pStyleSelectWindow) {
        // The window hands back what the user confirmed; any other end of the run
        // hands back the stored values, and nothing changes.
        m_pStyleSelectWindow->SetData(storedColor, storedBorder);
        if (s_StyleSelectRunner)
            s_StyleSelectRunner(*m_pStyleSelectWindow);
        else
            m_pStyleSelectWindow->exec();
        color = m_pStyleSelectWindow->Color();
        border = m_pStyleSelectWindow->Border();
        // The code becomes iSTYLE_FREE only when the window returns a different colour or border;
        // confirming unchanged values keeps the old code, so preset 3 stays 3.
        if (color != storedColor || border != storedBorder)
            code = CStyleCodes::iSTYLE_FREE;
    }
    QAction* const sizes[3] = {fontSize1Act, fontSize2Act, fontSize3Act};
    for (int i = 0; i < 3; ++i)
        if (source == sizes[i])
            fontSize = i;

    // The values are written even when nothing changed, which creates stylecode.ini from the
    // defaults just read if it was missing.
    StyleCodeToFolderSettings(code, color, border, fontSize);
    if (code == storedCode && color == storedColor && border == storedBorder && fontSize == storedFontSize) {
        // The clicked action toggled its own check mark; put the marks back.
        setStyleCodeMenuActTextIcon();
        setStyleFontSizeMenuActTextIcon();
        return;
    }
    RefreshStyledParts();
}

void HDRMainWindow::RefreshStyledParts()
{
    // The menus and the application sheet are set first, then each themed part re-applies its own
    // sheets and colours.
    setStyleCodeMenuActTextIcon();
    setStyleFontSizeMenuActTextIcon();
    setStyleSheetFromCSS();
    if (m_pImagePreview)
        m_pImagePreview->updateFrameColor(m_pImagePreview->IsFrameAmbient());
    SetStylesheetSendResultImageToMenu();
    if (g_pHDROperatorDockWidget) {
        g_pHDROperatorDockWidget->SetOperatorStackedWidgetStylesheet();
        g_pHDROperatorDockWidget->SetDynamicStylesheets();
    }

    if (IHDRControllerPanels* panels = m_pControllerPanels) {
        if (panels->HasPresetsPanel()) {
            const bool visible = panels->IsPresetsPanelVisible();
            if (!visible) {
                updateExposureDisplay(false, true, false);
                // The weight colours belong to weight-map editing; off it they go.
                if (panels->IsExposureDockVisible() >= 0 && m_pExposureSeries && editWeightMapsAct &&
                    !editWeightMapsAct->isChecked())
                    panels->ClearAllWeightColors();
            }
            panels->SetPresetsDynamicStyleSheets();
            // The selected tile is reapplied after the presets sheets are reset, so it is shown
            // with the new style; this happens only while the panel is visible and post-processing
            // is active.
            if (visible && m_pCurrentPostProcessing)
                if (HDRPresetGroupBox* tile = panels->GetSelectedPresetGroupBox())
                    panels->ReapplyPresetTile(tile);
        }
        if (panels->HasPostProcessingPanel()) {
            panels->SetPostProcessingDynamicStyleSheets();
            // Only a visible post-processing dock is repainted; a hidden one gets its new sheets
            // without a repaint.
            if (panels->IsPostProcessingDockVisible())
                panels->RepaintPostProcessingPanel();
        }
    }
    UpdateCompareWindow();
    // The welcome text takes the background colour the application sheet has just set.
    setDefaultWelcomeTextWithBackground();
    UpdateInfoDockText(m_sDefaultWelcomeText);
    // The preview's image is swapped only when an exposure series is loaded.
    if (m_pImagePreview && m_pExposureSeries)
        m_pImagePreview->OnSwapImage(false);
}

void HDRMainWindow::setDefaultWelcomeTextWithBackground()
{
    // The background colour is masked to 24 bits and written as six zero-padded hex digits; for
    // example 0xFF03A0F0 becomes "03a0f0".
    QString text = QStringLiteral("<html><body bgcolor=\"#") +
                   QStringLiteral("%1").arg(MP_UI_GetBackgroundColor() & 0xFFFFFF, 6, 16, QLatin1Char('0')) +
                   QStringLiteral("\">");
    QString picture = QStringLiteral("<center> <p><img src=\"images\\") + QStringLiteral("back") +
                      QStringLiteral("pro") + QStringLiteral(".png\" ></p></center>");
    // The source is built with a backslash folder and then rewritten, so the final tag points to
    // "../images/backpro.png".
    picture.replace(QStringLiteral("<img src=\"images\\"), QStringLiteral("<img src=\"../images/"));
    m_sDefaultWelcomeText = text + picture;
}

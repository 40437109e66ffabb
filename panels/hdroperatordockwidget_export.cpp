// HDROperatorDockWidget: the export area at the top of the panel. When a calling
// application started the program through a hand-over file, its buttons send the
// result back to that application or cancel; otherwise they stay hidden.

#include "panels/hdroperatordockwidget.h"

#include "core/MP_calc_settings.h"
#include "gui/hdrshellservices.h"
#include "gui/hdrtooltip.h"
#include "gui/stylesheets.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>


namespace
{

// Runs a sheet constant from CStyleSheets through HDRShellServices::ReplaceCodes before any button
// receives it.
QString ButtonSheet(const char* sheet) { return HDRShellServices::ReplaceCodes(QLatin1String(sheet)); }

} // namespace

void HDROperatorDockWidget::InitializeExportArea()
{
    // Each button starts hidden and is appended to the main layout in call order, so the area
    // lists the three send buttons and then cancel. SetExportAreaByImportApplication later shows
    // only the ones that apply.
    auto button = [this](const char* icon, const QString& text, const QString& tip, int height,
                         void (HDROperatorDockWidget::*slot)()) {
        auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), "  " + text, m_pContent);
        b->setFlat(true);
        b->setFixedHeight(height);
        b->setToolTip(HDRToolTipText(tip));
        b->hide();
        m_pMainLayout->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_pExportLRButton = button("PluginSendTo", tr("Export -> Lightroom"), tr("tooltip Abschließen and Export to LR"),
                               46, &HDROperatorDockWidget::exportLRButtonClicked);
    m_pExportPSButton = button("PluginSendTo", tr("Export -> Photoshop"),
                               tr("tooltip Abschließen and Export to Photoshop"), 46,
                               &HDROperatorDockWidget::exportPSButtonClicked);
    m_pExportPSEButton = button("PluginSendTo", tr("Export -> Photoshop Elements"),
                                tr("tooltip Abschließen and Export to Photoshop Elements"), 46,
                                &HDROperatorDockWidget::exportPSEButtonClicked);
    m_pExportCancelButton = button("PluginCancel", tr("Abbrechen"), tr("tooltip Export Abbrechen"), 36,
                                   &HDROperatorDockWidget::exportCancelButtonClicked);
    // Runs after all four pointers are set, since it styles each of them. The de-ghost optimize
    // button, if it is not built yet, is passed over by its null check.
    SetDynamicStylesheets();
}

// The comparisons are exact and case-sensitive. At most one send button shows, and none shows for
// an empty or unknown application. The cancel button depends on the plugin type alone, so an empty
// application with type FILTER shows cancel only.
void HDROperatorDockWidget::SetExportAreaByImportApplication(const QString& application, const QString& pluginType)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

void HDROperatorDockWidget::SetDynamicStylesheets()
{
    // Without the window's style services the buttons keep the plain look.
    if (!HDRShellServices::Get())
        return;
    // The de-ghost optimize button shares the green sheet with the send buttons; cancel gets the
    // red one.
    for (QPushButton* b : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pDeGhostOptimizeButton})
        if (b)
            b->setStyleSheet(ButtonSheet(CStyleSheets::pcGREEN_BUTTON_SHEET));
    if (m_pExportCancelButton)
        m_pExportCancelButton->setStyleSheet(ButtonSheet(CStyleSheets::pcRED_BUTTON_SHEET));
}

void HDROperatorDockWidget::exportLRButtonClicked()
{
    // The three send buttons act alike: the host alone decides where the result goes, and without
    // a host a click does nothing.
    if (Host())
        Host()->SendToImportApplication();
}

void HDROperatorDockWidget::exportPSButtonClicked()
{
    if (Host())
        Host()->SendToImportApplication();
}

void HDROperatorDockWidget::exportPSEButtonClicked()
{
    if (Host())
        Host()->SendToImportApplication();
}

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    // The window closes without asking to save the project.
    MP_UI_SetAskForSaveProjectMode(0);
    if (Host())
        Host()->CloseMainWindow();
}

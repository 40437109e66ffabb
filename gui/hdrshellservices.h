#pragma once
// What the widgets of the GUI foundation need of the main window and of the help
// dock, which live in layers above this one. The main window implements this
// interface and installs itself while it is constructed (before it creates any
// dock, tool window or themed widget); tests install a stand-in.

#include <QRect>
#include <QString>

class HDRShellServices
{
public:
    virtual ~HDRShellServices();

    // HDRMainWindow::ReplaceStyleSheetCodes: every style placeholder code of the
    // sheet replaced by the current interface style's value.
    virtual QString ReplaceStyleSheetCodes(const QString& sheet, int groups) = 0;

    // The main window's show-info action and help dock hand-over.
    virtual bool IsShowInfoActChecked() const = 0;
    virtual void SetShowInfoActChecked(bool checked) = 0;
    virtual void showInfoClickedExternal(bool show) = 0;
    virtual QRect MainWindowGeometry() const = 0;

    // The main preview's radius display (HDRImagePreview::SetRadiusText).
    virtual void SetPreviewRadiusText(const QString& text) = 0;

    // The help dock (g_pInfoDockWidget): its text as HTML, its visibility, new text.
    virtual QString InfoDockHtml() const = 0;
    virtual void SetInfoDockVisible(bool visible) = 0;
    virtual void UpdateInfoDockText(const QString& html) = 0;

    static HDRShellServices* Get();
    // Installs the services (null uninstalls); returns the previous ones.
    static HDRShellServices* Install(HDRShellServices* services);

    // The sheet with its codes replaced (all groups); without installed services
    // the sheet comes back unchanged.
    static QString ReplaceCodes(const QString& sheet);
};

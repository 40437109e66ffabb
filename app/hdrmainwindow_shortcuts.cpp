// HDRMainWindow: the keyboard shortcuts of the window, read once from shortcuts.ini.

#include "app/hdrmainwindow.h"
#include "panels/hdralgorithmbrowser.h"

#include "app/hdrcontrollerpanels.h"
#include "gui/ShortcutHelper.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrshortcutwindow.h"

#include <QAction>
#include <QShortcut>

#include <initializer_list>

namespace
{
// An empty name means the installed file from CShortcutHelper is used.
QString s_ShortcutFileName;
} // namespace

void HDRMainWindow::SetShortcutFileName(const QString& fileName) { s_ShortcutFileName = fileName; }

QString HDRMainWindow::ShortcutFileName()
{
    // A name set through SetShortcutFileName takes precedence over the installed file.
    return s_ShortcutFileName.isEmpty() ? CShortcutHelper::InstalledFileName() : s_ShortcutFileName;
}

void HDRMainWindow::setShortcut(QAction* action, const QString& name)
{
    // m_pShortcutHelper exists only while createShortcuts runs, so a call at any other time does
    // nothing.
    if (!action || !m_pShortcutHelper)
        return;
    // Only unmodified sequences are looked up. An empty result leaves any shortcut the action
    // already has in place.
    const QKeySequence sequence = m_pShortcutHelper->GetShortcut(name, CShortcutHelper::eMODIFIER_NONE);
    if (!sequence.isEmpty())
        action->setShortcut(sequence);
}

void HDRMainWindow::createShortcuts()
{
    // The helper reads ShortcutFileName at this moment, so SetShortcutFileName must be called
    // before the window is built to take effect.
    m_pShortcutHelper = new CShortcutHelper(ShortcutFileName());

    // The commands of the menus and the paint tools, by the names of their members.
    struct SNamedAction
    {
        QAction* action;
        const char* name;
    };
    // The category is set before each group, and every action is looked up by the member name
    // given as text. A null action is skipped by setShortcut.
    auto bindCategory = [this](const char* category, std::initializer_list<SNamedAction> actions) {
        m_pShortcutHelper->SetCategory(QLatin1String(category));
        for (const SNamedAction& entry : actions)
            setShortcut(entry.action, QLatin1String(entry.name));
    };
    bindCategory("Menu", {{newProjectAct, "newProjectAct"},
                          {openProjectAct, "openProjectAct"},
                          {saveProjectAct, "saveProjectAct"},
                          {saveProjectAsAct, "saveProjectAsAct"},
                          {loadImageAct, "loadImageAct"},
                          {loadExposureLatitudeAct, "loadExposureLatitudeAct"},
                          {saveResultImageAct, "saveResultImageAct"},
                          {sendResultImageToAct, "sendResultImageToAct"},
                          {exportExposureSeriesAct, "exportExposureSeriesAct"},
                          {setUndoAct, "setUndoAct"},
                          {timelineWindowAct, "timelineWindowAct"},
                          {exitAct, "exitAct"},
                          {rawModuleAct, "rawModuleAct"},
                          {editExposureLatitudeAct, "editExposureLatitudeAct"},
                          {editWeightMapsAct, "editWeightMapsAct"},
                          {postProcessingAct, "postProcessingAct"},
                          {rawDevelopmentAct, "rawDevelopmentAct"},
                          {restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct"},
                          {propertiesAct, "propertiesAct"},
                          {batchProcessingAct, "batchProcessingAct"},
                          {homepageAct, "homepageAct"},
                          {aboutAct, "aboutAct"},
                          {showInfoAct, "showInfoAct"},
                          {showExifAct, "showExifAct"},
                          {showHistogramMenuAct, "showHistogramMenuAct"},
                          {showFullscreenAct, "showFullscreenAct"},
                          {frameColorAct, "frameColorAct"}});
    // The paint toolbar's actions form a category of their own, separate from the menu commands.
    bindCategory("PaintToolBar", {{paintColorRedAct, "paintColorRedAct"},
                                  {paintColorGreenAct, "paintColorGreenAct"},
                                  {paintColorBlueAct, "paintColorBlueAct"},
                                  {paintBrushAct, "paintBrushAct"},
                                  {paintStampAct, "paintStampAct"},
                                  {paintSoftenAct, "paintSoftenAct"},
                                  {paintFlatAct, "paintFlatAct"},
                                  {paintEraseAct, "paintEraseAct"},
                                  {paintSizeMinusAct, "paintSizeMinusAct"},
                                  {paintSizePlusAct, "paintSizePlusAct"},
                                  {paintFullDeGhostAct, "paintFullDeGhostAct"},
                                  {paintFullEraseAct, "paintFullEraseAct"}});

    // The window's own shortcuts: a name without a key gets no shortcut and no connection.
    m_pShortcutHelper->SetCategory(QStringLiteral("Other"));
    // A shortcut that gets no key from the file is deleted right away and the member stays null,
    // so the connections below are skipped.
    auto create = [this](const char* name) -> QShortcut* {
        QShortcut* shortcut = m_pShortcutHelper->CreateShortcut(this, QLatin1String(name));
        if (shortcut && shortcut->key().isEmpty()) {
            delete shortcut;
            shortcut = nullptr;
        }
        return shortcut;
    };
    zoomInShortcut = create("zoomIn");
    // Each zoom shortcut also needs the preview. The constructor creates the preview before
    // calling createShortcuts.
    if (zoomInShortcut && m_pImagePreview)
        connect(zoomInShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomInClicked);
    zoomOutShortcut = create("zoomOut");
    if (zoomOutShortcut && m_pImagePreview)
        connect(zoomOutShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomOutClicked);
    zoomActualSizeShortcut = create("zoomActualSize");
    if (zoomActualSizeShortcut && m_pImagePreview)
        connect(zoomActualSizeShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::actualSizeClicked);
    magnifierLockShortcut = create("magnifierLock");
    if (magnifierLockShortcut) {
        // The effect panel's magnifier lock, through the window's way to its panels.
        connect(magnifierLockShortcut, &QShortcut::activated, this, [this] {
            // The panels are checked each time the shortcut fires, not when it is connected, so
            // the lock works only while m_pControllerPanels is set.
            if (m_pControllerPanels)
                m_pControllerPanels->OnRadarLock();
        });
    }

    // The tool windows with a category of their own. The overview lists what was
    // installed; then the helper goes, and with it every way to it.
    if (m_pAlgorithmBrowser)
        m_pAlgorithmBrowser->CreateShortcuts(m_pShortcutHelper);
    if (m_pShortcutWindow)
        m_pShortcutWindow->CreateText(m_pShortcutHelper);
    // Once the helper is deleted and the pointer cleared, setShortcut returns without effect until
    // createShortcuts runs again.
    delete m_pShortcutHelper;
    m_pShortcutHelper = nullptr;
}

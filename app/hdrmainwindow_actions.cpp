// HDRMainWindow: the commands, the menu bar and the three tool bars.

#include "app/hdrmainwindow.h"

#include "gui/GUI_ComboBox.h"
#include "gui/hdrtooltip.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QWidgetAction>

namespace
{
// Returns the named icon from the current icon theme, or an empty icon when the theme has no such
// name, so a missing theme entry leaves the action without an icon instead of failing.
QIcon ThemeIcon(const char* name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

// Builds an empty horizontal, icon-only tool bar for the window. The object name is what
// QMainWindow uses to save and restore the bar's position. When toggleable is false the bar's
// toggle-view entry is disabled, so the user cannot hide it from the window's context menu; only
// the paint bar passes true.
QToolBar* CreateMainWindowToolBar(QMainWindow* window, const char* objectName, const QString& title, bool toggleable)
{
    QToolBar* bar = new QToolBar(window);
    bar->setObjectName(QLatin1String(objectName));
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The 38 pixel icon height matches the 38 pixel height of the logo button, so the start tool
    // bar keeps one row height.
    bar->setIconSize(QSize(38, 38));
    bar->toggleViewAction()->setEnabled(toggleable);
    bar->setWindowTitle(title);
    // Only top and bottom are allowed, which keeps every bar horizontal, as set above.
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    return bar;
}
} // namespace

// Creates a command owned by the window, so Qt deletes it together with the window. The checked
// flag is applied only to checkable actions; every caller passing enabled false gets a command
// that starts greyed out.
QAction* HDRMainWindow::CreateAction(const QString& text, const char* icon, bool checkable, bool checked, bool enabled)
{
    QAction* action = new QAction(ThemeIcon(icon), text, this);
    if (checkable) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
    action->setEnabled(enabled);
    return action;
}

// Style and font size commands are checkable, start unchecked and enabled, and all run the same
// slot. No action group is made here, so checking one of them does not uncheck the others.
QAction* HDRMainWindow::CreateStyleAction(const QString& text, const char* icon)
{
    QAction* action = CreateAction(text, icon, true, false, true);
    connect(action, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    return action;
}

// Must run before createMenus, createToolBar and setupToolBar, which only place the actions and
// widget entries built here.
void HDRMainWindow::createActions()
{
    // File menu. A command whose work this program does not offer has no
    // connection: the action is shown but triggers nothing.
    newProjectAct = CreateAction(tr("Startseite"), "newProject", false, false, true);
    loadImageAct = CreateAction(tr("Einzelbild laden..."), "loadImage", false, false, true);
    loadExposureLatitudeAct = CreateAction(tr("Belichtungsreihe laden..."), "loadExposureLatitude", false, false, true);
    exposureSeriesBrowseAct = CreateAction(tr("Belichtungsreihen-Browser..."), "batchbrowser", false, false, true);
    historyShowAct = CreateAction(tr("History anzeigen..."), "History", false, false, true);
    saveResultImageAct = CreateAction(tr("Ergebnisbild speichern..."), "saveResultImage", false, false, false);
    // The lambda drops the checked flag that triggered carries, so saveResultImage is called with
    // no argument.
    connect(saveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
    sendResultImageToAct = CreateAction(tr("Ergebnisbild extern öffnen"), "sendResultImageTo_menu", false, false, false);
    exportExposureSeriesAct =
        CreateAction(tr("Belichtungsreihe exportieren..."), "exportExposureSeries", false, false, false);
    openProjectAct = CreateAction(tr("Projekt öffnen..."), "openProject", false, false, true);
    // The installed example projects; the action that sends the signal names the number.
    example1Act = CreateAction(tr("Beispiel laden"), "Example1", false, false, true);
    example2Act = CreateAction(tr("Beispiel laden"), "Example2", false, false, true);
    example3Act = CreateAction(tr("Beispiel laden"), "Example3", false, false, true);
    saveProjectAct = CreateAction(tr("Projekt speichern"), "saveProject", false, false, false);
    saveProjectAsAct = CreateAction(tr("Projekt speichern unter..."), "saveProjectAs", false, false, false);
    exitAct = CreateAction(tr("Beenden"), "ProgramQuit", false, false, true);
    connect(exitAct, &QAction::triggered, this, &HDRMainWindow::exit);

    // Edit menu.
    rawModuleAct = CreateAction(tr("Raw Adjust Window"), "RAWadjust", false, false, false);
    editExposureLatitudeAct =
        CreateAction(tr("Belichtungsreihe bearbeiten"), "editExposureLatitude", true, false, false);
    editWeightMapsAct = CreateAction(tr("Gewichtungsmaps bearbeiten"), "editWeightMaps", true, false, false);
    postProcessingAct = CreateAction(tr("Tonemapping/Post-Processing"), "postProcessing", true, false, false);

    // View menu.
    showInfoAct = CreateAction(tr("Informationsfenster"), "help", true, false, false);
    showExifAct = CreateAction(tr("Exif"), "showExifInfo", true, false, false);
    showHistogramMenuAct = CreateAction(tr("Histogramm"), "histogramm", true, false, false);
    showFullscreenAct = CreateAction(tr("Interface ein/ausblenden"), "HideInterface", true, false, false);
    styleSheetFreeAct = CreateStyleAction(tr("StyleSheet free"), "StyleSheetFree");
    styleSheet1Act = CreateStyleAction(tr("StyleSheet 1"), "StyleSheet1");
    styleSheet2Act = CreateStyleAction(tr("StyleSheet 2"), "StyleSheet2");
    styleSheet3Act = CreateStyleAction(tr("StyleSheet 3"), "StyleSheet3");
    styleSheet4Act = CreateStyleAction(tr("StyleSheet 4"), "StyleSheet4");
    styleSheet5Act = CreateStyleAction(tr("StyleSheet 5"), "StyleSheet5");
    styleSheet6Act = CreateStyleAction(tr("StyleSheet 6"), "StyleSheet6");
    styleSheet7Act = CreateStyleAction(tr("StyleSheet 7"), "StyleSheet7");
    fontSize1Act = CreateStyleAction(tr("Fontsize 1"), "FontSize1");
    fontSize2Act = CreateStyleAction(tr("Fontsize 2"), "FontSize2");
    fontSize3Act = CreateStyleAction(tr("Fontsize 3"), "FontSize3");
    // Checked before it is connected: building the window does not run its slot.
    frameColorAct = CreateAction(QString(), "FrameColor", true, true, false);
    // Connected to toggled rather than triggered, so any later setChecked on this action also runs
    // the slot, not only a click.
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
    restoreDefaultWindowStateAct =
        CreateAction(tr("Fenster zurücksetzen"), "ResetWindowPositions", false, false, true);
    connect(restoreDefaultWindowStateAct, &QAction::triggered, this, &HDRMainWindow::resetWindowState);
    connect(showFullscreenAct, &QAction::triggered, this, &HDRMainWindow::showFullscreenClicked);

    // Extras menu.
    batchProcessingAct = CreateAction(tr("Stapelverarbeitung (HDR + Tonemapping)..."), "batch", false, false, true);
    batchProcessingHDR32Act = CreateAction(tr("Stapelverarbeitung (HDR)..."), "batch", false, false, true);
    rawDevelopmentAct = CreateAction(tr("RAW-Entwicklung..."), "rawdevelopment", false, false, true);
    benchmarkAct = CreateAction(tr("Benchmark"), "Benchmark", false, false, true);
    propertiesAct = CreateAction(tr("Einstellungen..."), "properties", false, false, true);
    setUndoAct = CreateAction(tr("Undopunkt setzen"), "UndoSpeichern", false, false, false);
    getUndoAct = CreateAction(tr("Undopunkt holen"), "UndoLaden", false, false, false);
    timelineWindowAct = CreateAction(tr("Timeline"), "Timeline", true, false, false);

    // Add-on menu.
    importAddonAct = CreateAction(tr("Addon importieren"), "AddonImport", false, false, true);
    removeAddonAct = CreateAction(tr("Addon entfernen"), "AddonRemove", false, false, true);
    infoAddonAct = CreateAction(tr("Addon Informationen"), "AddonInfo", false, false, true);
    connect(importAddonAct, &QAction::triggered, this, &HDRMainWindow::importAddonClicked);
    connect(removeAddonAct, &QAction::triggered, this, &HDRMainWindow::removeAddonClicked);
    connect(infoAddonAct, &QAction::triggered, this, &HDRMainWindow::infoAddonClicked);

    // Information menu.
    homepageAct = CreateAction(tr("HDR Lumentis Homepage"), "Web", false, false, true);
    connect(homepageAct, &QAction::triggered, this, &HDRMainWindow::homepage);
    shortcutWindowAct = CreateAction(tr("Shortcut Window..."), "ShortCutWindow", false, false, true);
    statisticAct = CreateAction(tr("Statistik"), "Statistic", false, false, true);
    rawFormatWindowAct = CreateAction(tr("Rawformat Window..."), "RawFormatWindow", false, false, true);
    aboutAct = CreateAction(tr("Über HDR Lumentis..."), "About", false, false, true);

    // Tool bar only.
    sendResultImageToLumentisAct = CreateAction(
        HDRToolTipText(tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumentis'-Produktfamilie.")),
        "sendResultImageToLumentis", false, false, false);
    sequencePlayerAct = CreateAction(tr("Bildsequenz Player"), "SequencePlayer", false, false, false);
    panoramaViewAct = CreateAction(tr("Panorama Viewer"), "panorama", false, false, true);
    compareWindowAct = CreateAction(tr("Compare Window"), "CompareWindow", true, false, true);
    showHistogramAct = CreateAction(tr("Histogramm"), "histogramm", true, false, false);

    // The publisher's logo on the start tool bar.
    talvernLogoButton = new QPushButton(ThemeIcon("Talvern"), QString(), this);
    talvernLogoButton->setCheckable(false);
    talvernLogoButton->setEnabled(true);
    // The fixed 68 by 38 size keeps the logo button as tall as the 38 pixel tool bar icons.
    talvernLogoButton->setFixedSize(68, 38);
    // The logo fills the button instead of the small default icon size of a push button.
    talvernLogoButton->setIconSize(QSize(64, 30));
    connect(talvernLogoButton, &QPushButton::clicked, this, &HDRMainWindow::talvernLogo);
    // Wrapping the button in a widget action lets setupToolBar add and remove it like any other
    // action on each rebuild.
    m_pTalvernLogoEntry = new QWidgetAction(this);
    m_pTalvernLogoEntry->setDefaultWidget(talvernLogoButton);

    // The send-to target among the other installed applications of the family.
    lumentisApplicationsComboBox = new GUI::CComboBox(nullptr);
    // Items follow the order of the display-name list; with an empty list the box stays empty, and
    // setupToolBar then leaves both the box and the send button off the bar.
    for (const QString& name : m_slLumentisDisplayNames)
        lumentisApplicationsComboBox->addItem(name);
    lumentisApplicationsComboBox->setToolTip(
        HDRToolTipText(tr("Wählen Sie eine Anwendung der 'Lumentis'-Produktfamilie für die Übertragung.")));
    lumentisApplicationsComboBox->adjustSize();
    // Freezes the width reached by adjustSize for the current items; setupToolBar lifts and
    // reapplies this limit before showing the box.
    lumentisApplicationsComboBox->setFixedWidth(lumentisApplicationsComboBox->width());
    // Up to 30 names are listed in the open popup before it scrolls.
    lumentisApplicationsComboBox->setMaxVisibleItems(30);
    LoadSelectedLumentisVersionFromIni();
    // Connected after the remembered entry is selected, so that start-up does not store it again.
    connect(lumentisApplicationsComboBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedLumentisComboBoxChanged);
    m_pLumentisComboEntry = new QWidgetAction(this);
    m_pLumentisComboEntry->setDefaultWidget(lumentisApplicationsComboBox);

    // The external editors, labelled as in the preferences.
    // A Qt child of the window like the other menus, so that it goes with it.
    sendResultImageToMenu = new QMenu(this);
    // QT_TRANSLATE_NOOP only marks these labels for extraction under the options window's context;
    // the translate call in the loop looks them up at run time in that same context, so menu and
    // preferences show the same wording.
    const char* const editorLabels[4] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter"),
                                         QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter CS6"),
                                         QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter LR4"),
                                         QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter ELE11")};
    // Pointers to the four member fields, so the loop writes each new action into its own member.
    QAction** editorActions[4] = {&sendResultImageToNo1Act, &sendResultImageToNo2Act, &sendResultImageToNo3Act,
                                  &sendResultImageToNo4Act};
    for (int i = 0; i < 4; ++i) {
        *editorActions[i] = CreateAction(QCoreApplication::translate("HDROptionsWindow", editorLabels[i]),
                                         "sendResultImageTo_menu", false, false, true);
        sendResultImageToMenu->addAction(*editorActions[i]);
    }
    SetStylesheetSendResultImageToMenu();
    // Attaching the menu makes this entry a submenu in the File menu and a button with a drop-down
    // arrow on the tool bar, which is the part styled in createToolBar.
    sendResultImageToAct->setMenu(sendResultImageToMenu);
}

void HDRMainWindow::createActionsPaint()
{
    // One row of the paint tool table: the member to fill, the untranslated text key, the theme
    // icon name, and whether the tool stays pressed.
    struct SPaintAction {
        QAction** action;
        const char* key;
        const char* icon;
        bool checkable;
    };
    // QT_TR_NOOP marks each key for extraction in this class's context; tr translates it later in
    // the loop. The two size steps have no key and are plain push commands, while every other
    // entry is checkable.
    const SPaintAction paintActions[] = {
        {&paintColorRedAct, QT_TR_NOOP("paintColorRedAct"), "PaintRed", true},
        {&paintColorGreenAct, QT_TR_NOOP("paintColorGreenAct"), "PaintGreen", true},
        {&paintColorBlueAct, QT_TR_NOOP("paintColorBlueAct"), "PaintBlue", true},
        {&paintBrushAct, QT_TR_NOOP("paintBrushAct"), "PaintBrush", true},
        {&paintSoftenAct, QT_TR_NOOP("paintSoftenAct"), "PaintSoften", true},
        {&paintFlatAct, QT_TR_NOOP("paintFlatAct"), "PaintFlat", true},
        {&paintStampAct, QT_TR_NOOP("paintStampAct"), "PaintStamp", true},
        {&paintEraseAct, QT_TR_NOOP("paintEraseAct"), "PaintErase", true},
        {&paintSizeMinusAct, nullptr, "PaintMinus", false},
        {&paintSizePlusAct, nullptr, "PaintPlus", false},
        {&paintFullDeGhostAct, QT_TR_NOOP("paintFullDeGhostAct"), "PaintDeGhostFull", true},
        {&paintPanoramaAct, QT_TR_NOOP("painter Panorama Mode"), "PaintPanorama", true},
        {&paintFullEraseAct, QT_TR_NOOP("paintFullEraseAct"), "PaintEraseFull", true},
    };
    for (const SPaintAction& entry : paintActions) {
        // A null key yields empty text, so the size buttons get no tool tip; others get their
        // translated key in tool-tip format.
        const QString text = entry.key ? HDRToolTipText(tr(entry.key)) : QString();
        *entry.action = CreateAction(text, entry.icon, entry.checkable, false, true);
    }
}

// Needs createActions to have run, since it only places existing actions; the submenus made with
// addMenu belong to their parent menu.
void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadImageAct);
    fileMenu->addAction(loadExposureLatitudeAct);
    fileMenu->addAction(exposureSeriesBrowseAct);
    fileMenu->addAction(historyShowAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addAction(exportExposureSeriesAct);
    fileMenu->addSeparator();
    projectMenu = fileMenu->addMenu(ThemeIcon("menuProject"), tr("Projekte..."));
    projectMenu->addAction(openProjectAct);
    for (QAction* example : {example1Act, example2Act, example3Act})
        projectMenu->addAction(example);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(rawModuleAct);
    editMenu->addAction(editExposureLatitudeAct);
    editMenu->addAction(editWeightMapsAct);
    editMenu->addAction(postProcessingAct);

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showInfoAct);
    viewMenu->addAction(showExifAct);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addSeparator();
    viewMenu->addSeparator();
    styleMenu = viewMenu->addMenu(ThemeIcon("StyleMenu"), tr("Styles..."));
    for (QAction* action : {styleSheetFreeAct, styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act,
                            styleSheet5Act, styleSheet6Act, styleSheet7Act})
        styleMenu->addAction(action);
    // Called only after the eight style actions sit in the submenu, and the font size call
    // likewise after its three actions.
    setStyleCodeMenuActTextIcon();
    fontSizeMenu = viewMenu->addMenu(ThemeIcon("FontMenu"), tr("Fontsize..."));
    for (QAction* action : {fontSize1Act, fontSize2Act, fontSize3Act})
        fontSizeMenu->addAction(action);
    setStyleFontSizeMenuActTextIcon();
    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addAction(batchProcessingAct);
    extrasMenu->addAction(batchProcessingHDR32Act);
    extrasMenu->addAction(rawDevelopmentAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(setUndoAct);
    extrasMenu->addAction(getUndoAct);
    extrasMenu->addAction(timelineWindowAct);

    informationMenu = new QMenu(tr("Information"), this);
    informationMenu->addAction(homepageAct);
    informationMenu->addAction(shortcutWindowAct);
    informationMenu->addAction(statisticAct);
    informationMenu->addAction(rawFormatWindowAct);
    informationMenu->addSeparator();
    informationMenu->addAction(aboutAct);

    addonMenu = new QMenu(tr("Addons"), this);
    addonMenu->addAction(importAddonAct);
    addonMenu->addAction(removeAddonAct);
    addonMenu->addAction(infoAddonAct);

    // The menu bar order is set here, not by construction order: Addons comes before Information
    // although it was built after it.
    for (QMenu* menu : {fileMenu, editMenu, viewMenu, extrasMenu, addonMenu, informationMenu})
        menuBar()->addMenu(menu);
}

void HDRMainWindow::createToolBar()
{
    // Neither main bar can be hidden by the user; the image bar is only created here and gets no
    // actions in this method.
    toolBar = CreateMainWindowToolBar(this, "toolBar", tr("Werkzeugleiste"), false);
    toolBarImage = CreateMainWindowToolBar(this, "toolBarImage", tr("Bildfunktionen"), false);
    // A button whose action carries a menu (the external editors) opens it from a
    // narrow arrow part beside the icon; the application sheet leaves that part to
    // the platform, which paints it as a black bar on the dark styles.
    toolBar->setStyleSheet(QStringLiteral("QToolButton::menu-button { border: none; background: transparent; width: 12px; }"
                                          "QToolButton::menu-arrow { image: url(:/combobox_downarrow.png); }"));
    // Starts with the start-screen layout; this needs createActions first, since the layout uses
    // the logo entry.
    setupToolBar(false);
}

void HDRMainWindow::createToolBarPaint()
{
    // Unlike the main bars this one may be hidden by the user, and it starts hidden.
    toolBarPaint = CreateMainWindowToolBar(this, "toolBarPaint", tr("Zeichenutensilien"), true);
    toolBarPaint->hide();

    // Pushes the paint tools to the far end of the tool bar.
    paintToolBarSpacer = new QWidget();
    // An expanding spacer placed first takes up all free width, so the following tools line up at
    // the right end.
    paintToolBarSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Transparent so the application style sheet paints no visible block in the stretched space.
    paintToolBarSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    toolBarPaint->addWidget(paintToolBarSpacer);

    toolBarPaint->addAction(paintColorRedAct);
    toolBarPaint->addAction(paintColorGreenAct);
    toolBarPaint->addAction(paintColorBlueAct);
    toolBarPaint->addSeparator();
    for (QAction* action : {paintBrushAct, paintSoftenAct, paintFlatAct, paintStampAct, paintEraseAct,
                            paintSizeMinusAct, paintSizePlusAct})
        toolBarPaint->addAction(action);
    toolBarPaint->addSeparator();
    toolBarPaint->addAction(paintPanoramaAct);
    toolBarPaint->addSeparator();
    toolBarPaint->addAction(paintFullDeGhostAct);
    toolBarPaint->addAction(paintFullEraseAct);
    toolBarPaint->addSeparator();
}

// Rebuilds the main tool bar for one of two states: false gives the start layout with logo,
// browsing, loading and batch commands; true gives the editing layout for a loaded series. Both
// layouts share actions such as the history command, so clearing first prevents them from
// appearing twice.
void HDRMainWindow::setupToolBar(bool series)
{
    // Clearing takes the logo button and the combo box off without deleting them.
    toolBar->clear();
    if (!series) {
        toolBar->addAction(m_pTalvernLogoEntry);
        toolBar->addSeparator();
        toolBar->addAction(exposureSeriesBrowseAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(loadImageAct);
        toolBar->addAction(loadExposureLatitudeAct);
        toolBar->addAction(openProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(batchProcessingAct);
    } else {
        toolBar->addAction(newProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(saveProjectAct);
        toolBar->addSeparator();
        for (QAction* action : {rawModuleAct, editExposureLatitudeAct, editWeightMapsAct, postProcessingAct})
            toolBar->addAction(action);
        toolBar->addSeparator();
        toolBar->addAction(saveResultImageAct);
        // The send button and its target box appear only when at least one application name is
        // known; otherwise the bar moves on directly to the next separator.
        if (!m_slLumentisDisplayNames.isEmpty()) {
            toolBar->addAction(sendResultImageToLumentisAct);
            // Lifting the fixed width first lets adjustSize and the size hint follow the current
            // item texts before the width is frozen again.
            lumentisApplicationsComboBox->setMinimumWidth(0);
            lumentisApplicationsComboBox->setMaximumWidth(QWIDGETSIZE_MAX);
            lumentisApplicationsComboBox->adjustSize();
            lumentisApplicationsComboBox->setFixedWidth(lumentisApplicationsComboBox->sizeHint().width());
            toolBar->addAction(m_pLumentisComboEntry);
        }
        toolBar->addSeparator();
        toolBar->addAction(sendResultImageToAct);
        toolBar->addAction(exportExposureSeriesAct);
        toolBar->addSeparator();
        toolBar->addAction(setUndoAct);
        toolBar->addAction(timelineWindowAct);
        toolBar->addSeparator();
        for (QAction* action : {sequencePlayerAct, panoramaViewAct, compareWindowAct})
            toolBar->addAction(action);
        toolBar->addSeparator();
        toolBar->addAction(showHistogramAct);
    }
    // Once the buttons are rebuilt, the main window takes the keyboard focus.
    setFocus(Qt::OtherFocusReason);
}

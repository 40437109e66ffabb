/*
 * Builds the five-page settings dialog, reads it from options.ini in the user folder, writes it
 * back there, and pushes most values into the core through the MP_UI_ setters. The constructor
 * first resets every page to its defaults and writes a file if none exists. It then reads the file
 * over the defaults with FromSettings and stores the result with applyClicked. applyClicked clears
 * the file and writes every key, while FromSettings changes only controls whose key is present, so
 * a missing key keeps the control's current value. Nearly every control runs anythingChanged,
 * which updates the export-name example and enables Apply; Cancel reads the file again. A
 * mutex-guarded snapshot copies the luminance and file-format values for callers on other threads.
 */
#include "windows/hdroptionswindow.h"

#include "core/MP_calc_colorwheel.h"
#include "core/MP_calc_curves.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "engine/foundation_folders.h"
#include "gui/GUI_ComboBox.h"
#include "gui/GUI_LineEdit.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/hdrshellservices.h"
#include "gui/hdrslider.h"
#include "gui/hdrtooltip.h"
#include "gui/options.h"
#include "platform/platformservices.h"
#include "windows/hdrinfodockwidget.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

// Set once the controls exist, and cleared by the destructor only while it still points at this
// window.
HDROptionsWindow* g_pOptionsWindow = nullptr;

// One rate per sample-rate button, in the same order; the file stores the rate itself, and
// FromSettings finds the button again by comparing within 0.01.
const float HDROptionsWindow::SAMPLE_RATES[6] = {0.45f, 0.65f, 1.0f, 1.7f, 2.5f, 3.9f};
// One amount per undo combo entry, in the same order; the last goes with the entry that has no
// number.
const int HDROptionsWindow::UNDO_AMOUNTS[6] = {1, 5, 10, 20, 50, 134217727};

namespace
{

// Indexed by EPaths, in the order of the path rows on the program page.
const char* const kPathKeys[HDROptionsWindow::ePathCount] = {"paths/projects", "paths/series", "paths/single",
                                                             "paths/results", "paths/presets"};
const char* const kExternalKeys[HDROptionsWindow::eExternalCount] = {
    "external/editor", "external/editor_cs6", "external/editor_lr4", "external/editor_ele11"};
// Written into the editor slots by a reset of the export page; slot 0 starts empty, so that reset
// selects slot 1.
const char* const kExternalDefaults[HDROptionsWindow::eExternalCount] = {
    "", "com.adobe.photoshop", "com.adobe.lightroom6", "com.adobe.photoshopelements"};
const char* const kLuminanceKeys[3] = {"luminance/r", "luminance/g", "luminance/b"};
// The file extension of each export-format entry.
const char* const kExportExtensions[3] = {".tif", ".jpg", ".tiff"};

// What GetSampleRate reports when no button is checked; it equals SAMPLE_RATES[1].
constexpr float kDefaultSampleRate = 0.65f;
// Passed to the core's per-pixel mode while the supersampling box is checked; 0 turns the mode
// off.
constexpr int kPerPixelOn = 4641;
constexpr int kPageWidth = 798;
// Grey level of the picture labels' background.
constexpr int kPictureBackground = 46;

// An empty hook means the real message box or file chooser is used; an installed hook is called in
// its place.
HDROptionsWindow::MessageBoxRunner s_MessageBoxRunner;
HDROptionsWindow::FolderDialogRunner s_FolderDialogRunner;
HDROptionsWindow::ApplicationDialogRunner s_ApplicationDialogRunner;

// Where a bool preference is written as a check state.
int CheckState(bool on) { return on ? 2 : 0; }

// A missing key or a text that is not a number reads as 0.
float ReadFloat(const QSettings& s, const char* key) { return s.value(key).toFloat(); }

// A choice index read from the file: only an index of the list is taken.
bool ReadIndex(const QSettings& s, const char* key, int count, int* index)
{
    // Example: count 3 and a stored 5 give false and leave *index alone; a stored text that is not
    // a number reads as 0 and is taken.
    if (!s.contains(key))
        return false;
    const int i = s.value(key).toInt();
    if (i < 0 || i >= count)
        return false;
    *index = i;
    return true;
}

// An editor identifier from the file: one that is not of the reverse-DNS form
// reads as empty, so no other text can reach the launch of an editor.
QString ReadIdentifier(const QSettings& s, const char* key)
{
    const QString identifier = s.value(key).toString();
    // An identifier longer than 255 characters or without a dot also reads as empty.
    return HDROptionsWindow::IsValidBundleIdentifier(identifier) ? identifier : QString();
}

template <class W> W* WithTip(W* widget, const QString& title)
{
    // Returns the same pointer, so a widget can be made and given its tooltip in one expression.
    widget->setToolTip(HDRToolTipText(title));
    return widget;
}

// A group box of the page's width with a vertical layout inside.
QVBoxLayout* AddGroup(QVBoxLayout* page, const QString& title, QGroupBox** box = nullptr)
{
    // The group belongs to the page's widget, and the new layout is installed on the group itself.
    auto* group = new QGroupBox(title, page->parentWidget());
    group->setFixedWidth(kPageWidth);
    page->addWidget(group);
    if (box)
        *box = group;
    return new QVBoxLayout(group);
}

QLabel* FixedLabel(const QString& text, int width, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(width);
    return label;
}

QDoubleSpinBox* NumberBox(QWidget* parent, double min, double max, int decimals, double step, int width)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setAccelerated(true);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setDecimals(decimals);
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setFixedSize(width, 24);
    return box;
}

QLineEdit* LineEdit(QWidget* parent, int width)
{
    auto* edit = new GUI::QLineEditExt(parent);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFixedSize(width, 24);
    return edit;
}

GUI::CComboBox* ComboBox(QWidget* parent, const QStringList& entries, int width)
{
    auto* box = new GUI::CComboBox(parent);
    box->addItems(entries);
    box->setFixedWidth(width);
    return box;
}

QPushButton* CheckableButton(const QString& text, QWidget* parent, int width)
{
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setFixedSize(width, 18);
    return button;
}

QPushButton* ChooserButton(QWidget* parent, const QString& tip)
{
    auto* button = WithTip(new QPushButton(QStringLiteral("..."), parent), tip);
    button->setFixedSize(64, 24);
    return button;
}

HDRSlider* Slider(QWidget* parent, const QString& name, const QString& low, const QString& high, const QString& unit,
                  int min, int max, int step, int centre, const char* gradient, int width)
{
    // The centre is both the starting value and the value SetToCenterValue returns to later, as
    // the defaults do.
    auto* slider = new HDRSlider(parent, name, low, high, unit, min, max, step, 1, true, QString::fromLatin1(gradient),
                                 false);
    slider->SetCenterValueInt(centre);
    slider->SetToCenterValue();
    slider->setFixedWidth(width);
    return slider;
}

QHBoxLayout* Row(QVBoxLayout* column, int spacing = 10)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    column->addLayout(row);
    return row;
}

// A label that shows a core-painted picture centred on a dark grey ground.
QLabel* PictureLabel(QWidget* parent, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(false);
    // ReplaceCodes fills in the border-colour code; the picture is centred and kept at its own
    // size rather than stretched.
    label->setStyleSheet(HDRShellServices::ReplaceCodes(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                       "background: rgb(%1,%1,%1);")
            .arg(kPictureBackground)));
    return label;
}

QString DefaultFolderDialog(QWidget* parent, const QString& caption, const QString& folder)
{
    // Cancelling gives an empty string, which the caller takes as no change.
    return QFileDialog::getExistingDirectory(parent, caption, folder, QFileDialog::ShowDirsOnly);
}

// An application bundle is a folder: the chooser picks folders and offers the
// "*.app" ones by their name.
QString DefaultApplicationDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    QFileDialog dialog(parent, caption, start, filter);
    // Directory mode lets a bundle be picked although it is a folder; cancelling or selecting
    // nothing gives an empty string.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

void HDROptionsWindow::SetMessageBoxRunner(MessageBoxRunner runner) { s_MessageBoxRunner = std::move(runner); }
void HDROptionsWindow::SetFolderDialogRunner(FolderDialogRunner runner) { s_FolderDialogRunner = std::move(runner); }
void HDROptionsWindow::SetApplicationDialogRunner(ApplicationDialogRunner runner)
{
    s_ApplicationDialogRunner = std::move(runner);
}

QString HDROptionsWindow::FilterFileNameText(const QString& text)
{
    // Each character outside ASCII letters, digits and "-+()_ #" becomes '_', so the length stays
    // the same: "a/b:ä" gives "a_b__".
    static const QString allowed = QStringLiteral("-+()_ #");
    QString clean = text;
    for (QChar& c : clean) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                        allowed.contains(c);
        if (!ok)
            c = QLatin1Char('_');
    }
    return clean;
}

bool HDROptionsWindow::IsValidBundleIdentifier(const QString& identifier)
{
    // Needs at least two parts joined by single dots, each of ASCII letters, digits or hyphens,
    // and at most 255 characters: "com.example.tool" passes, while "tool", "com..tool" and
    // "com.tool " do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"));
    return identifier.size() <= 255 && pattern.match(identifier).hasMatch();
}

QString HDROptionsWindow::ExportFileName(const QString& name) const
{
    // Prefix and suffix go through the same character filter as when they are stored.
    const QString prefix = FilterFileNameText(m_pExportPrefixEdit->text());
    const QString suffix = FilterFileNameText(m_pExportSuffixEdit->text());
    const int format = m_pSaveFormatComboBox->currentIndex();
    QString result;
    // Example: prefix "Export", name "pic", suffix "HDR" and format 1 give "Export_pic_HDR.jpg";
    // an empty prefix or suffix brings no underscore, and a format index of -1 brings no
    // extension.
    if (!prefix.isEmpty())
        result += prefix + QLatin1Char('_');
    result += name;
    if (!suffix.isEmpty())
        result += QLatin1Char('_') + suffix;
    if (format >= 0 && format < int(std::size(kExportExtensions)))
        result += QLatin1String(kExportExtensions[format]);
    return result;
}

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setObjectName("options_window");
    // Every control must exist before the defaults, the file reading and the pictures below can
    // touch them.
    BuildControls();
    g_pOptionsWindow = this;
    // Each page is reset in its own call, and only the controls change; nothing is written yet.
    defaultClickedSelective(true, false, false, false, false);
    defaultClickedSelective(false, true, false, false, false);
    defaultClickedSelective(false, false, true, false, false);
    defaultClickedSelective(false, false, false, true, false);
    defaultClickedSelective(false, false, false, false, true);
    // Without a file, the defaults are written first, so the read that follows finds every key.
    if (!QFileInfo::exists(GetOptionsIniPath()))
        applyClicked();
    FromSettings();
    // Stores what was read, pushes it to the core and turns Apply off again, since the pictures
    // redrawn by FromSettings turn it on.
    applyClicked();
    m_pOkButton->setFocus();
    CreateInfoArea();
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}

QString HDROptionsWindow::GetOptionsIniPath() { return Helper::GetUserFolder() + "/options.ini"; }

double HDROptionsWindow::MeasureTotalDiskSpace() const
{
    double total = -1.0;
    double freeSpace = -1.0;
    const QByteArray folder = QDir::toNativeSeparators(Helper::GetUserFolder()).toLocal8Bit();
    // The total stays -1 when the core does not fill it in, which the callers treat as unknown.
    MP_UI_GetDiskSpaceInformationInGB(folder.constData(), &total, &freeSpace);
    return total;
}

void HDROptionsWindow::FillLanguageComboBox()
{
    // The display names of COptions::LOCALES, in the same order.
    static const char* const kLocaleNames[6] = {QT_TR_NOOP("Deutsch"), QT_TR_NOOP("English GB"),
                                                QT_TR_NOOP("English US"), QT_TR_NOOP("French"),
                                                QT_TR_NOOP("Italian"), QT_TR_NOOP("Espanol")};
    static_assert(std::size(kLocaleNames) == std::size(COptions::LOCALES));
    // Only the languages whose translation is installed and usable can be chosen.
    const COptions* options = COptions::getInstance();
    for (size_t i = 0; i < std::size(kLocaleNames); ++i) {
        const QString locale = QString::fromLatin1(COptions::LOCALES[i]);
        // The item data is the locale code that applyClicked hands to COptions and FromLocale
        // searches for.
        if (options->IsLocaleAvailable(locale))
            m_pLanguageComboBox->addItem(tr(kLocaleNames[i]), locale);
    }
    // The list is never empty: with no usable translation, a single British English entry is
    // offered.
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
}

void HDROptionsWindow::FromLocale()
{
    // A locale without an entry leaves the selection as it is.
    const int index = m_pLanguageComboBox->findData(COptions::getInstance()->m_sLocale);
    if (index >= 0)
        m_pLanguageComboBox->setCurrentIndex(index);
}

void HDROptionsWindow::BuildControls()
{
    // The user folder is made first, as options.ini is written there.
    QDir().mkpath(Helper::GetUserFolder());
    setWindowIcon(QIcon::fromTheme("properties"));
    setWindowTitle(tr("Einstellungen"));

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(column);

    // The pages are built before the tab widget, in the order they are added below.
    QWidget* program = BuildProgramPage();
    QWidget* exportPage = BuildExportPage();
    QWidget* calculation = BuildCalculationPage();
    QWidget* fileFormats = BuildFileFormatsPage();
    QWidget* automatics = BuildAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName("options_programm_tab");
    // The tab order must match EPage, since SetCurrentPage and GetCurrentPage convert between the
    // two by plain casts.
    m_pTabWidget->addTab(program, tr("Programm"));
    m_pTabWidget->addTab(exportPage, tr("Export"));
    m_pTabWidget->addTab(calculation, tr("Berechnung"));
    m_pTabWidget->addTab(fileFormats, tr("Speicherformate"));
    m_pTabWidget->addTab(automatics, tr("Automatiken"));
    column->addWidget(m_pTabWidget);
    // A tab switch replaces the help text with the text for that page.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    auto* buttons = Row(column);
    m_pResetButton = WithTip(new QPushButton(this), tr("Einstellungen auf Standardwerte zurücksetzen"));
    m_pResetButton->setIcon(QIcon::fromTheme("SetDefault"));
    m_pResetButton->setFixedSize(34, 34);
    buttons->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttons->addStretch();
    m_pOkButton = WithTip(new QPushButton(tr("OK"), this), tr("Einstellungen Bestätigen"));
    m_pCancelButton = WithTip(new QPushButton(tr("Abbrechen"), this), tr("Einstellungen Abbrechen"));
    m_pApplyButton = WithTip(new QPushButton(tr("Übernehmen"), this), tr("Einstellungen Übernehmen"));
    for (QPushButton* button : {m_pOkButton, m_pCancelButton, m_pApplyButton}) {
        button->setFixedSize(106, 34);
        buttons->addWidget(button);
    }
    // Reset works on the shown page only; OK stores and closes, Cancel rereads the file and
    // closes, and Apply stores without closing.
    connect(m_pResetButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
}

namespace
{
// A page of the dialog: fixed width, its groups one below the other.
QVBoxLayout* NewPage(QWidget* parent, const char* objectName, QWidget** page)
{
    *page = new QWidget(parent);
    (*page)->setObjectName(QString::fromLatin1(objectName));
    (*page)->setFixedWidth(kPageWidth);
    // The fixed-size constraint makes each page exactly as big as its groups.
    auto* layout = new QVBoxLayout(*page);
    layout->setSpacing(20);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return layout;
}
} // namespace

QWidget* HDROptionsWindow::BuildProgramPage()
{
    QWidget* page = nullptr;
    QVBoxLayout* layout = NewPage(this, "properties_program", &page);

    // Default folders.
    QVBoxLayout* group = AddGroup(layout, tr("Standardpfade"));
    group->setSpacing(6);
    const char* const pathLabels[ePathCount] = {QT_TR_NOOP("Projekte"), QT_TR_NOOP("Belichtungsreihen"),
                                                QT_TR_NOOP("Einzelbilder"), QT_TR_NOOP("Ergebnisbilder"),
                                                QT_TR_NOOP("Voreinstellungen")};
    // The presets row gets no tooltip.
    const char* const pathTips[ePathCount] = {QT_TR_NOOP("PATH_PROJECTS"), QT_TR_NOOP("PATH_SERIES"),
                                              QT_TR_NOOP("PATH_SINGLE"), QT_TR_NOOP("PATH_RESULTS"), nullptr};
    for (int i = 0; i < ePathCount; ++i) {
        QHBoxLayout* row = Row(group);
        row->addWidget(FixedLabel(tr(pathLabels[i]), 194, page));
        m_pPathEdit[i] = LineEdit(page, 400);
        if (pathTips[i])
            m_pPathEdit[i]->setToolTip(HDRToolTipText(tr(pathTips[i])));
        row->addWidget(m_pPathEdit[i]);
        m_pPathButton[i] = ChooserButton(page, tr("Pfad auswählen"));
        row->addWidget(m_pPathButton[i], 0, Qt::AlignRight);
        row->addSpacing(100);
        // Typing in a path marks the dialog as changed; the chooser button sets the text and so
        // has the same effect.
        connect(m_pPathEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
    }

    // Gamma.
    group = AddGroup(layout, tr("Gamma Optionen"));
    QHBoxLayout* row = Row(group);
    row->addWidget(FixedLabel(tr("HDR Gamma-Wert"), 157, page));
    // Gamma runs from 0.1 to 9.9 in steps of 0.1.
    m_pGammaSpinBox = WithTip(NumberBox(page, 0.1, 9.9, 1, 0.1, 50), tr("Tooltip HDR Gamma Wert"));
    row->addWidget(m_pGammaSpinBox);
    m_pGammaHintLabel = new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), page);
    // Made but kept out of sight.
    m_pGammaHintLabel->setVisible(false);
    row->addWidget(m_pGammaHintLabel);
    row->addStretch();
    m_pGammaViewCheckBox =
        WithTip(new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), page), tr("Tooltip HDR Gamma View"));
    group->addWidget(m_pGammaViewCheckBox);
    connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);

    // Language: connected only after the current locale is selected.
    group = AddGroup(layout, tr("Sprache"));
    row = Row(group);
    row->addWidget(FixedLabel(tr("Anzeigesprache"), 160, page));
    m_pLanguageComboBox = ComboBox(page, {}, 150);
    // The current locale is selected before the connection below, so building the dialog never
    // brings up the restart notice.
    FillLanguageComboBox();
    FromLocale();
    row->addWidget(m_pLanguageComboBox);
    row->addWidget(new QLabel(tr("Erfordert einen Neustart des Programms."), page));
    row->addStretch();
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    // OpenCL: never shown, the core runs on the CPU.
    group = AddGroup(layout, tr("GPU Beschleunigung"), &m_pOpenCLGroupBox);
    m_pOpenCLCheckBox = WithTip(new QCheckBox(tr("OpenCL verwenden"), page), tr("OpenCL aktivieren/deaktivieren"));
    group->addWidget(m_pOpenCLCheckBox);
    // The box can be changed only when the core's force mode is 0 at the time the page is built.
    m_bOpenCLAvailable = MP_UI_GetCalcForceMode() == 0;
    m_pOpenCLCheckBox->setEnabled(m_bOpenCLAvailable);
    if (!m_bOpenCLAvailable)
        m_pOpenCLGroupBox->setTitle(m_pOpenCLGroupBox->title() + " (" + tr("OpenCL nicht verfügbar") + ")");
    m_pOpenCLGroupBox->setVisible(false);
    connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);

    group = AddGroup(layout, tr("Groupbox ToolTips"));
    m_pToolTipsCheckBox =
        WithTip(new QCheckBox(tr("ToolTips Aktivieren"), page), tr("ToolTips aktivieren/deaktivieren"));
    m_pToolTipsCheckBox->setChecked(true);
    group->addWidget(m_pToolTipsCheckBox);
    connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);

    // Project compression.
    group = AddGroup(layout, tr("Projekte"));
    row = Row(group);
    row->addWidget(FixedLabel(tr("Kompression"), 157, page));
    // Six levels, 0 to 5, starting at 2; the core receives five times the slider's value, rounded
    // down.
    m_pCompressionSlider = WithTip(Slider(page, tr("Stufe"), tr("aus"), tr("hoch"), " ", 0, 5, 1, 2,
                                          "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", 220),
                                   tr("Tooltip Projektkompression"));
    row->addWidget(m_pCompressionSlider);
    row->addStretch();
    // Moving the slider pushes the level to the core at once, before Apply.
    connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);

    // Undo.
    group = AddGroup(layout, tr("Undo"));
    row = Row(group);
    row->addWidget(FixedLabel(tr("Undo-Speicherung"), 157, page));
    m_pUndoSaveCheckBox = WithTip(new QCheckBox(tr("Undo Stufen in Projekten speichern"), page),
                                  tr("Tooltip Undo in Projekten speichern"));
    m_pUndoSaveCheckBox->setChecked(true);
    row->addWidget(m_pUndoSaveCheckBox);
    row->addStretch();
    row = Row(group);
    row->addWidget(FixedLabel(QString(), 157, page));
    row->addWidget(FixedLabel(tr("maximale Undo-Stufen"), 152, page));
    m_pUndoAmountComboBox =
        WithTip(ComboBox(page, {"1", "5", "10", "20", "50", tr("beliebig")}, 115), tr("tooltip m_pUndoMaxAmount"));
    row->addWidget(m_pUndoAmountComboBox);
    row->addWidget(FixedLabel(QString(), 20, page));
    row->addWidget(FixedLabel(tr("minimal freier Speicherplatz"), 197, page));
    // The range starts as 1 to 1 and widens only once the disk size is known.
    m_pUndoSafetyMemSpinBox = WithTip(NumberBox(page, 1.0, 1.0, 0, 1.0, 70), tr("Tooltip UndoSafetySpeicherplatz"));
    m_pUndoSafetyMemSpinBox->setSuffix(tr(" GB"));
    const double total = MeasureTotalDiskSpace();
    // Example: 465.8 GB in all gives a range of 1 to 465 and a value of 46; a failed measurement
    // leaves the box held at 1.
    if (total >= 1.0) {
        m_pUndoSafetyMemSpinBox->setRange(1.0, std::floor(total));
        m_pUndoSafetyMemSpinBox->setValue(std::floor(total / 10.0));
    }
    row->addWidget(m_pUndoSafetyMemSpinBox);
    row->addStretch();
    // clicked fires only for the user's clicks, unlike toggled, so setChecked from code never
    // pushes the mode to the core from here.
    connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
    connect(m_pUndoAmountComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pUndoSafetyMemSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);

    // Preview size.
    group = AddGroup(layout, tr("Groupbox Previewgröße"));
    row = Row(group, 0);
    row->addWidget(FixedLabel(tr("Previewgröße"), 157, page));
    m_pPreview1to1Button = WithTip(CheckableButton(tr("1:1 Pixel"), page, 120), tr("Tooltip 1:1 Pixel"));
    m_pPreviewFastButton = WithTip(CheckableButton(tr("schnell"), page, 120), tr("Tooltip Schnell"));
    row->addWidget(m_pPreview1to1Button);
    row->addWidget(m_pPreviewFastButton);
    row->addSpacing(30);
    // An empty label used as a spacer.
    row->addWidget(new QLabel(page));
    // The megapixel size, from 0.3 to 2.5 in steps of 0.1; usable only while neither mode button
    // is on.
    m_pPreviewSizeSpinBox = WithTip(NumberBox(page, 0.3, 2.5, 2, 0.1, 150), tr("Tooltip HDR Preview Size"));
    m_pPreviewSizeSpinBox->setSuffix(" " + tr("Megapixel"));
    row->addWidget(m_pPreviewSizeSpinBox);
    row->addStretch();
    // Both buttons share one slot, which keeps at most one of them on.
    connect(m_pPreview1to1Button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
    connect(m_pPreviewFastButton, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
    connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    return page;
}

QWidget* HDROptionsWindow::BuildExportPage()
{
    QWidget* page = nullptr;
    QVBoxLayout* layout = NewPage(this, "properties_program", &page);
    QVBoxLayout* group = AddGroup(layout, tr("Externe Programme"));

    QHBoxLayout* row = Row(group);
    row->addWidget(FixedLabel(tr("Exportformat:"), 208, page));
    m_pSaveFormatComboBox =
        WithTip(ComboBox(page, {tr("TIF 8-Bit (*.tif)"), tr("Jpeg 8-Bit (*.jpg)"), tr("TIFF 16-Bit (*.tiff)")}, 155),
                tr("tooltip Exportformat"));
    // The item data is the extension, in the same order as kExportExtensions.
    for (int i = 0; i < 3; ++i)
        m_pSaveFormatComboBox->setItemData(i, QString::fromLatin1(kExportExtensions[i]));
    // 16-bit TIFF is selected until the file or a reset says otherwise.
    m_pSaveFormatComboBox->setCurrentIndex(2);
    row->addWidget(m_pSaveFormatComboBox);
    row->addStretch();
    m_pUseOriginalPathCheckBox = WithTip(new QCheckBox(tr("Exportdateien im Originalpfad speichern"), page),
                                         tr("Tooltip im Originalpfad speichern"));
    row->addWidget(m_pUseOriginalPathCheckBox);
    row->addSpacing(100);
    connect(m_pSaveFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    // Only user clicks mark the dialog as changed, not setChecked from code.
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);

    group->addSpacing(10);
    row = Row(group);
    m_pExportPrefixLabel = FixedLabel(tr("Datei-Prefix:"), 90, page);
    m_pExportPrefixEdit = WithTip(LineEdit(page, 110), tr("Prefix eingeben"));
    // The starting prefix, kept until FromSettings or a reset of the export page sets another.
    m_pExportPrefixEdit->setText(QStringLiteral("Export"));
    m_pExportSuffixLabel = FixedLabel(tr("Datei-Suffix:"), 90, page);
    m_pExportSuffixEdit = WithTip(LineEdit(page, 110), tr("Suffix eingeben"));
    // Filled by anythingChanged with the example file name in bold.
    m_pExportExampleLabel = FixedLabel(QString(), 210, page);
    m_pExportExampleLabel->setTextFormat(Qt::RichText);
    row->addWidget(m_pExportPrefixLabel);
    row->addWidget(m_pExportPrefixEdit);
    row->addSpacing(20);
    row->addWidget(m_pExportSuffixLabel);
    row->addWidget(m_pExportSuffixEdit);
    row->addSpacing(20);
    row->addWidget(m_pExportExampleLabel);
    row->addStretch();
    row->addSpacing(100);
    connect(m_pExportPrefixEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportSuffixEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);

    group->addSpacing(10);
    auto* editors = new QVBoxLayout;
    editors->setSpacing(0);
    group->addLayout(editors);
    const char* const captions[eExternalCount] = {QT_TR_NOOP("Bildbearbeiter"), QT_TR_NOOP("Bildbearbeiter CS6"),
                                                  QT_TR_NOOP("Bildbearbeiter LR4"),
                                                  QT_TR_NOOP("Bildbearbeiter ELE11")};
    for (int i = 0; i < eExternalCount; ++i) {
        m_sExternalCaption[i] = tr(captions[i]);
        row = Row(editors);
        m_pExternalCheckBox[i] = new QCheckBox(m_sExternalCaption[i], page);
        m_pExternalCheckBox[i]->setFixedWidth(204);
        m_pExternalEdit[i] = LineEdit(page, 400);
        // Only the first editor row gets a tooltip.
        if (i == 0)
            m_pExternalEdit[i]->setToolTip(HDRToolTipText(tr("EXTERNAL_EDITOR")));
        m_pExternalButton[i] = ChooserButton(page, tr("Programm auswählen"));
        row->addWidget(m_pExternalCheckBox[i]);
        row->addWidget(m_pExternalEdit[i]);
        row->addWidget(m_pExternalButton[i], 0, Qt::AlignRight);
        row->addSpacing(100);
        // A click on a box selects its slot; typing or choosing changes only that slot's
        // identifier.
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        connect(m_pExternalEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pExternalButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
    }
    return page;
}

QWidget* HDROptionsWindow::BuildCalculationPage()
{
    QWidget* page = nullptr;
    QVBoxLayout* layout = NewPage(this, "properties_calc", &page);
    const char* const greyRamp = "stop:0 #3f3f3f, stop:1 #bfbfbf";

    // Quality: kernel size and shape with their preview, the sample rate.
    QVBoxLayout* group = AddGroup(layout, tr("Qualität"));
    QHBoxLayout* row = Row(group);
    auto* warning = new QLabel(tr("Warnung CalcOptions"), page);
    warning->setAlignment(Qt::AlignLeft);
    row->addWidget(warning);
    auto* gap = new QLabel(QStringLiteral(" "), page);
    gap->setFixedSize(10, 6);
    row->addWidget(gap);
    row->addStretch();
    row = Row(group, 0);
    auto* sliders = new QVBoxLayout;
    // Quality runs from 1 to 200 % around 100, and the superquadric from 1 to 100 % around 50;
    // both redraw the kernel picture beside them.
    m_pQualitySlider = WithTip(Slider(page, tr("Berechnungsqualität"), tr("minimal"), tr("maximal"), "%", 1, 200, 5,
                                      100, greyRamp, 320),
                               tr("m_pQualitySlider"));
    m_pSuperquadricSlider = WithTip(
        Slider(page, tr("Superquadrik"), tr("klein"), tr("groß"), "%", 1, 100, 5, 50, greyRamp, 320),
        tr("m_pSuperquadricSlider"));
    sliders->addWidget(m_pQualitySlider);
    sliders->addWidget(m_pSuperquadricSlider);
    row->addLayout(sliders);
    row->addSpacing(10);
    // The 101 x 101 label in which qualityChanged draws the kernel.
    m_pQualityLabel = WithTip(PictureLabel(page, 101, 101), tr("m_pQualityLabel"));
    row->addWidget(m_pQualityLabel);
    row->addSpacing(10);
    auto* rates = new QVBoxLayout;
    rates->setSpacing(13);
    auto* rateLabel = new QLabel(tr("Abtastrate"), page);
    rateLabel->setFixedSize(160, 18);
    rateLabel->setAlignment(Qt::AlignTop);
    rates->addWidget(rateLabel);
    const char* const rateNames[6] = {QT_TR_NOOP("niedrig"), QT_TR_NOOP("normal"), QT_TR_NOOP("hoch"),
                                      QT_TR_NOOP("ultra"),   QT_TR_NOOP("extrem"), QT_TR_NOOP("ultimativ")};
    for (int i = 0; i < 6; ++i) {
        // All six buttons share one tooltip.
        m_pSampleRateButton[i] =
            WithTip(CheckableButton(tr(rateNames[i]), page, 181), tr("Tooltip Abtastrate low"));
        rates->addWidget(m_pSampleRateButton[i], 0, Qt::AlignLeft);
        connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
    }
    // The two highest rates are too slow to offer.
    for (int i = 4; i < 6; ++i) {
        m_pSampleRateButton[i]->setFlat(true);
        m_pSampleRateButton[i]->setVisible(false);
    }
    row->addLayout(rates);
    row->addSpacing(131);
    row->addStretch();
    connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
    connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);

    // HDR: smoothing and the exposure curve with its preview.
    group = AddGroup(layout, tr("HDR Optionen"));
    row = Row(group);
    row->addWidget(FixedLabel(tr("Glättungsmodus"), 160, page));
    m_pBlurModeComboBox = WithTip(
        ComboBox(page, {tr("Linear"), tr("Bilinear"), tr("Trilinear"), tr("Quadlinear")}, 150),
        tr("m_pBlurModeComboBox"));
    // The item data equals the index; applyClicked sends the data to the core and the index to the
    // file.
    for (int i = 0; i < 4; ++i)
        m_pBlurModeComboBox->setItemData(i, i);
    row->addWidget(m_pBlurModeComboBox);
    row->addStretch();
    connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    group->addSpacing(5);
    auto* line = new QWidget(page);
    line->setFixedHeight(1);
    line->setStyleSheet(HDRShellServices::ReplaceCodes(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;")));
    group->addWidget(line);
    group->addSpacing(5);
    row = Row(group, 0);
    // A range from -100 to 100 % around 0, which a reset of the page returns to.
    m_pOptimizeSlider = WithTip(Slider(page, tr("Belichtungskurve"), tr("dunkel"), tr("hell"), "%", -100, 100, 5, 0,
                                       "stop:0 #0f0f0f, stop:1 #efefef", 320),
                                tr("m_pOptimizeSlider"));
    row->addWidget(m_pOptimizeSlider);
    row->addSpacing(10);
    // The 101 x 51 label in which optimizeChanged draws the curve.
    m_pOptimizeLabel = WithTip(PictureLabel(page, 101, 51), tr("m_pOptimizeLabel"));
    row->addWidget(m_pOptimizeLabel);
    row->addStretch();
    connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);

    // Tone-mapping iterations: never shown.
    group = AddGroup(layout, tr("Tonemapping Optionen"), &m_pTonemappingGroupBox);
    // The group is hidden, but the slider still exists, and a reset sets it to 0.
    m_pTM3dRSlider = WithTip(Slider(page, tr("Iterationen"), tr("keine"), tr("maximal"), " ", 0, 20, 1, 0,
                                    "stop:0 #1f1f1f, stop:1 #dfdfdf", 320),
                             tr("Tooltip Options m_pTM3dRSlider"));
    group->addWidget(m_pTM3dRSlider);
    m_pTonemappingGroupBox->setVisible(false);
    connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);

    // Luminance conversion.
    group = AddGroup(layout, tr("Luminanzkonvertierung"));
    m_pLuminanceAutoCheckBox = WithTip(new QCheckBox(tr("SCA (Smart Colorspace Adaption) verwenden"), page),
                                       tr("Tooltip SCA (Smart Colorspace Adaption) verwenden"));
    m_pLuminancePerPixelCheckBox = WithTip(new QCheckBox(tr("Supersampling (erhöhte Berechnungszeit)"), page),
                                           tr("Tooltip Supersampling"));
    // Both boxes stay out of sight; their states are still read, written and pushed to the core.
    m_pLuminanceAutoCheckBox->setVisible(false);
    m_pLuminancePerPixelCheckBox->setVisible(false);
    group->addWidget(m_pLuminanceAutoCheckBox);
    group->addWidget(m_pLuminancePerPixelCheckBox);
    connect(m_pLuminanceAutoCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::luminanceAutoCheckBoxClicked);
    connect(m_pLuminancePerPixelCheckBox, &QCheckBox::clicked, this,
            &HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked);
    row = Row(group);
    row->addWidget(FixedLabel(tr("Voreinstellungen"), 160, page));
    m_pLuminancePresetsComboBox =
        WithTip(ComboBox(page, {tr("Benutzer"), tr("Linear"), tr("SDTV"), tr("HDTV")}, 150),
                tr("m_pLuminancePresetsComboBox"));
    // The item data is the preset type handed to MP_UI_GetLuminanzConvFromType; entry 0's -1 never
    // reaches the core, since the preset code returns for index 0.
    const int presetData[4] = {-1, 1, 3, 2};
    for (int i = 0; i < 4; ++i)
        m_pLuminancePresetsComboBox->setItemData(i, presetData[i]);
    row->addWidget(m_pLuminancePresetsComboBox);
    row->addStretch();
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::luminancePresetSelected);
    row = Row(group, 0);
    sliders = new QVBoxLayout;
    const char* const weightNames[3] = {QT_TR_NOOP("Rot"), QT_TR_NOOP("Grün"), QT_TR_NOOP("Blau")};
    const char* const weightTips[3] = {QT_TR_NOOP("m_pLuminanceRSlider"), QT_TR_NOOP("m_pLuminanceGSlider"),
                                       QT_TR_NOOP("m_pLuminanceBSlider")};
    const char* const weightRamps[3] = {"stop:0 #080000, stop:1 #f80000", "stop:0 #000800, stop:1 #00f800",
                                        "stop:0 #000008, stop:1 #0000f8"};
    for (int i = 0; i < 3; ++i) {
        m_pLuminanceSlider[i] = WithTip(
            Slider(page, tr(weightNames[i]), QString(), QString(), "%", 0, 100, 5, 50, weightRamps[i], 320),
            tr(weightTips[i]));
        sliders->addWidget(m_pLuminanceSlider[i]);
        // Moving one weight rebalances the other two so that all three keep adding up to the
        // whole; see luminanceSliderUpdated.
        connect(m_pLuminanceSlider[i], &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
    }
    row->addLayout(sliders);
    row->addSpacing(10);
    // Colour circle on the left, its greyscale conversion on the right, both drawn by
    // luminanceUpdated.
    m_pLuminanceColorLabel = WithTip(PictureLabel(page, 101, 101), tr("m_pLuminanceColorLabel"));
    row->addWidget(m_pLuminanceColorLabel);
    row->addSpacing(10);
    auto* arrow = new QLabel(page);
    arrow->setFixedSize(34, 101);
    arrow->setAlignment(Qt::AlignCenter);
    const QIcon arrowIcon = QIcon::fromTheme("PfeilRechts");
    // Without the icon, the arrow label stays empty.
    if (!arrowIcon.isNull())
        arrow->setPixmap(arrowIcon.pixmap(32, 16));
    row->addWidget(arrow);
    row->addSpacing(10);
    m_pLuminanceGrayLabel = WithTip(PictureLabel(page, 101, 101), tr("m_pLuminanceGrayLabel"));
    row->addWidget(m_pLuminanceGrayLabel);
    row->addStretch();
    return page;
}

QWidget* HDROptionsWindow::BuildFileFormatsPage()
{
    QWidget* page = nullptr;
    QVBoxLayout* layout = NewPage(this, "properties_fileformat", &page);

    QVBoxLayout* group = AddGroup(layout, tr("Jpeg"));
    // From 10 to 100 % around 95, which is also what a reset returns to.
    m_pFFjpgQualitySlider = WithTip(Slider(page, tr("Qualität"), tr("kleine Datei"), tr("hoch"), "%", 10, 100, 1, 95,
                                           "stop:0 #bf3f3f, stop:1 #3fbf3f", 250),
                                    tr("Tooltip jpg qualität"));
    Row(group)->addWidget(m_pFFjpgQualitySlider);
    m_pFFjpgOptimizeCheckBox = WithTip(new QCheckBox(tr("Optimiertes Jpeg"), page), tr("Tooltip Jpeg optimize"));
    Row(group)->addWidget(m_pFFjpgOptimizeCheckBox);
    m_pFFjpgProgressiveCheckBox =
        WithTip(new QCheckBox(tr("Progressive Jpeg speichern"), page), tr("Tooltip Jpeg progressive"));
    Row(group)->addWidget(m_pFFjpgProgressiveCheckBox);
    connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);

    group = AddGroup(layout, tr("Tiff"));
    QHBoxLayout* row = Row(group);
    row->addWidget(FixedLabel(tr("Kompression"), 120, page));
    m_pFFtifCompressionComboBox =
        WithTip(ComboBox(page, {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")}, 200),
                tr("Tooltip Fileformat Tif Compression Type"));
    row->addWidget(m_pFFtifCompressionComboBox);

    group = AddGroup(layout, tr("Png"));
    row = Row(group);
    row->addWidget(FixedLabel(tr("Kompression"), 120, page));
    m_pFFpngCompressionComboBox = WithTip(ComboBox(page,
                                                   {tr("nicht komprimiert"), tr("png compress schnell"),
                                                    tr("png compress normal"), tr("png compress maximal")},
                                                   200),
                                          tr("Tooltip Fileformat Png Compression Type"));
    row->addWidget(m_pFFpngCompressionComboBox);
    m_pFFpngInterlaceCheckBox = WithTip(new QCheckBox(tr("Interlaced"), page), tr("Tooltip png interlace"));
    Row(group)->addWidget(m_pFFpngInterlaceCheckBox);

    // Runs after all rows are filled, so each stretch lands at a row's right end; the search also
    // reaches rows nested in the group boxes.
    for (QHBoxLayout* r : page->findChildren<QHBoxLayout*>())
        r->addStretch();
    for (QCheckBox* box : {m_pFFjpgOptimizeCheckBox, m_pFFjpgProgressiveCheckBox, m_pFFpngInterlaceCheckBox})
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    for (GUI::CComboBox* box : {m_pFFtifCompressionComboBox, m_pFFpngCompressionComboBox})
        connect(box, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    return page;
}

QWidget* HDROptionsWindow::BuildAutomaticsPage()
{
    QWidget* page = nullptr;
    QVBoxLayout* layout = NewPage(this, "properties_automatics", &page);

    QVBoxLayout* group = AddGroup(layout, tr("Primäre Anzeige"));
    QHBoxLayout* row = Row(group);
    row->addWidget(FixedLabel(tr("Erste Bildanzeige:"), 150, page));
    // Index 0 starts with the HDR picture and index 1 with the tone-mapped one; a reset selects 1.
    m_pAutoFirstImageComboBox = WithTip(ComboBox(page, {tr("HDR-Bild"), tr("Tonemapping/Post-Processing")}, 300),
                                        tr("Tooltip AutoFirstImage ComboBox"));
    row->addWidget(m_pAutoFirstImageComboBox);
    row->addStretch();
    connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    // Makes a box with its tooltip, adds it to the group and wires toggled, so any change,
    // including one made from code, marks the dialog as changed.
    auto addSwitch = [this, page](QVBoxLayout* to, const QString& text, const QString& tip) {
        auto* box = WithTip(new QCheckBox(text, page), tip);
        to->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        return box;
    };
    group = AddGroup(layout, tr("HDR-Algorithmen"));
    m_pResetHDRAlgorithmCheckBox =
        addSwitch(group, tr("HDR-Algorithmen zurücksetzen"), tr("tooltip HDR-Algorithmen"));
    group = AddGroup(layout, tr("Post-Processing Automatik Groupbox"), &m_pGrainEngineGroupBox);
    m_pResetGrainEngineCheckBox = addSwitch(group, tr("Körnungs-Engine auf Standardwerte zurücksetzen"),
                                            tr("tooltip Körnungs-Engine zurücksetzen"));
    // Hidden groups keep their boxes, which are still read, written and reset.
    m_pGrainEngineGroupBox->setVisible(false);
    group = AddGroup(layout, tr("Sicherheitsabfragen"));
    m_pAutoSafeBoxCheckBox = addSwitch(group, tr("Sicherheitsabfragen immer anzeigen"),
                                       tr("Tooltip Sicherheitsabfragen CheckBox"));
    group = AddGroup(layout, tr("automatische Undo-Punkte"));
    group->setSpacing(20);
    m_pAutoUndoRAWCheckBox = addSwitch(group, tr("automatischen Undo-Punkt vor der RAW-Entwicklung"),
                                       tr("Tooltip AutoUndoRAW CheckBox"));
    m_pAutoUndoHDRpaintCheckBox = addSwitch(group, tr("automatischen Undo-Punkt vor dem HDR-Painter"),
                                            tr("Tooltip AutoUndoHDRpaint CheckBox"));
    m_pAutoUndoStencilCheckBox = addSwitch(group, tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
                                           tr("Tooltip AutoUndoStencil CheckBox"));
    m_pAutoUndoSelectivePaintCheckBox = addSwitch(
        group, tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"), tr("Tooltip AutoUndoSelectivePaint CheckBox"));
    group = AddGroup(layout, tr("Bildvorbereitung"));
    m_pAutoRawDevOnImportCheckBox = addSwitch(group, tr("Bildvorbereitung bei Import anzeigen"),
                                              tr("Tooltip BildvorbereitungImport CheckBox"));
    // This group is left empty and kept out of sight.
    AddGroup(layout, tr("Bildspeicherung"), &m_pImageSavingGroupBox);
    m_pImageSavingGroupBox->setVisible(false);
    group = AddGroup(layout, tr("Point of Interest"));
    m_pAutoPOIFullsizeCheckBox = addSwitch(group, tr("bei Aktivierung automatisch volle Auflösung aktivieren"),
                                           tr("Tooltip AutoPOIFullsize CheckBox"));
    group = AddGroup(layout, tr("Bilddatenbrowser / Stapelverarbeitung"));
    group->setSpacing(20);
    m_pBatchAutoLoadCheckBox =
        addSwitch(group, tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
                  tr("Tooltip BatchAutoLoad CheckBox"));
    m_pBatchRecsursiveCheckBox = addSwitch(
        group, tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
        tr("Tooltip BatchRecursive CheckBox"));
    return page;
}

// ---------------------------------------------------------------------------
// Dependent controls

void HDROptionsWindow::SelectLuminancePreset(int index)
{
    // Out of range means the user's own weights, entry 0.
    if (index < 0 || index >= m_pLuminancePresetsComboBox->count())
        index = 0;
    // Compared before the selection changes, so asking for the entry already shown loads no
    // weights: asked for 2 while 2 is shown, the sliders stay as they are.
    const bool changed = index != m_pLuminancePresetsComboBox->currentIndex();
    m_pLuminancePresetsComboBox->SetCurrentIndex(index, true);
    if (index == 0 || !changed)
        return;
    float w[3] = {0.0f, 0.0f, 0.0f};
    // The preset type from the item data, not the index, selects the weights in the core.
    MP_UI_GetLuminanzConvFromType(m_pLuminancePresetsComboBox->itemData(index).toInt(), &w[0], &w[1], &w[2]);
    for (int i = 0; i < 3; ++i)
        m_pLuminanceSlider[i]->SetValueF(w[i]);
}

void HDROptionsWindow::SetLuminanceElementsEnabled()
{
    const bool automatic = m_pLuminanceAutoCheckBox->isChecked();
    if (automatic) {
        // The manual weights fall back to the linear preset, loaded even when
        // the preset is chosen already.
        m_pLuminancePresetsComboBox->SetCurrentIndex(1, true);
        luminancePresetSelected();
    }
    // Supersampling can be set only in automatic mode; the preset, the weights and both pictures
    // can be set only outside it.
    m_pLuminancePerPixelCheckBox->setEnabled(automatic);
    m_pLuminancePresetsComboBox->setEnabled(!automatic);
    for (HDRSlider* slider : m_pLuminanceSlider)
        slider->SetEnabled(!automatic);
    m_pLuminanceColorLabel->setEnabled(!automatic);
    m_pLuminanceGrayLabel->setEnabled(!automatic);
}

void HDROptionsWindow::SetSampleRateIndex(int index)
{
    // An index outside 0..5 leaves every button off.
    for (int i = 0; i < 6; ++i)
        m_pSampleRateButton[i]->setChecked(i == index);
}

float HDROptionsWindow::GetSampleRate() const
{
    // The highest checked button wins, and no checked button gives the default: buttons 1 and 3
    // both on give 1.7.
    float rate = m_pSampleRateButton[0]->isChecked() ? SAMPLE_RATES[0] : kDefaultSampleRate;
    for (int i = 1; i < 6; ++i)
        if (m_pSampleRateButton[i]->isChecked())
            rate = SAMPLE_RATES[i];
    return rate;
}

int HDROptionsWindow::GetPreviewScaleMode() const
{
    // Fast wins over 1:1; 0 is the megapixel mode.
    if (m_pPreviewFastButton->isChecked())
        return 2;
    return m_pPreview1to1Button->isChecked() ? 1 : 0;
}

void HDROptionsWindow::SetPreviewScaleMode(int mode)
{
    m_pPreview1to1Button->setChecked(mode == 1);
    m_pPreviewFastButton->setChecked(mode == 2);
    // The megapixel box is usable only in mode 0 or a mode outside 0..2.
    m_pPreviewSizeSpinBox->setEnabled(mode != 1 && mode != 2);
}

void HDROptionsWindow::SetExternalIndex(int slot)
{
    // Callers check the range first; a slot outside it would leave every box off.
    m_iExternalIndex = slot;
    for (int i = 0; i < eExternalCount; ++i)
        m_pExternalCheckBox[i]->setChecked(i == slot);
}

void HDROptionsWindow::SetExternalIndexToFirstNonEmpty()
{
    int slot = 0;
    // The first slot with text, or slot 0 when all are empty.
    for (int i = 0; i < eExternalCount; ++i) {
        if (!m_pExternalEdit[i]->text().isEmpty()) {
            slot = i;
            break;
        }
    }
    SetExternalIndex(slot);
}

void HDROptionsWindow::UpdateSnapshot()
{
    HDROptionsSnapshot s;
    // Values are gathered from the widgets first, so the lock is held only for the copy.
    s.luminanceR = m_pLuminanceSlider[0]->GetValueF();
    s.luminanceG = m_pLuminanceSlider[1]->GetValueF();
    s.luminanceB = m_pLuminanceSlider[2]->GetValueF();
    s.luminanceAuto = m_pLuminanceAutoCheckBox->isChecked();
    s.luminancePerPixel = m_pLuminancePerPixelCheckBox->isChecked();
    s.jpgQuality = m_pFFjpgQualitySlider->GetValueF();
    s.jpgProgressive = m_pFFjpgProgressiveCheckBox->isChecked();
    s.jpgOptimize = m_pFFjpgOptimizeCheckBox->isChecked();
    s.tifCompression = m_pFFtifCompressionComboBox->currentIndex();
    s.pngCompression = m_pFFpngCompressionComboBox->currentIndex();
    s.pngInterlace = m_pFFpngInterlaceCheckBox->isChecked();
    QMutexLocker lock(&m_SnapshotMutex);
    m_Snapshot = s;
}

HDROptionsSnapshot HDROptionsWindow::GetSnapshot() const
{
    // A copy made under the lock, so another thread never sees a half-written snapshot.
    QMutexLocker lock(&m_SnapshotMutex);
    return m_Snapshot;
}

// ---------------------------------------------------------------------------
// Reading

void HDROptionsWindow::FromSettings()
{
    QSettings s(GetOptionsIniPath(), QSettings::IniFormat);

    // Paths are always set: a missing key empties the edit.
    for (int i = 0; i < ePathCount; ++i)
        m_pPathEdit[i]->setText(s.value(kPathKeys[i]).toString());

    if (s.contains("external/useoriginalpath"))
        m_pUseOriginalPathCheckBox->setChecked(s.value("external/useoriginalpath").toBool());
    int index = 0;
    // An index outside the list keeps the current format.
    if (ReadIndex(s, "external/saveformat", m_pSaveFormatComboBox->count(), &index))
        m_pSaveFormatComboBox->SetCurrentIndex(index, false);
    m_iExternalIndex = 0;
    // Slot 0 is always read, so a missing or invalid identifier empties it; the other slots change
    // only when their key exists.
    m_pExternalEdit[0]->setText(ReadIdentifier(s, kExternalKeys[0]));
    for (int i = 1; i < eExternalCount; ++i)
        if (s.contains(kExternalKeys[i]))
            m_pExternalEdit[i]->setText(ReadIdentifier(s, kExternalKeys[i]));
    int slot = 0;
    if (s.contains("external/index")) {
        slot = s.value("external/index").toInt();
        // A slot outside the list falls back to 0.
        slot = (slot >= 0 && slot < eExternalCount) ? slot : 0;
    }
    SetExternalIndex(slot);
    // A hand-edited file cannot put path separators or quotes into a file name.
    if (s.contains("external/exportprefix"))
        m_pExportPrefixEdit->setText(FilterFileNameText(s.value("external/exportprefix").toString()));
    if (s.contains("external/exportsuffix"))
        m_pExportSuffixEdit->setText(FilterFileNameText(s.value("external/exportsuffix").toString()));

    if (s.contains("gamma/value"))
        m_pGammaSpinBox->setValue(s.value("gamma/value").toDouble());
    // A missing key reads as off.
    m_pGammaViewCheckBox->setChecked(s.value("gamma/view", false).toBool());

    // The language comes from COptions, not from this file.
    FromLocale();

    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(false);
    else
        m_pOpenCLCheckBox->setChecked(s.value("OpenCL/activated", 0).toInt() != 0);
    // After the file is read, a core force mode of 0 checks the box whatever the file said.
    if (MP_UI_GetCalcForceMode() == 0)
        m_pOpenCLCheckBox->setChecked(true);

    if (s.contains("compression/level")) {
        m_pCompressionSlider->SetValueF(ReadFloat(s, "compression/level"));
        // Pushed at once: the stored value times 5, rounded down.
        MP_UI_SetCompressionLevel(int(std::floor(5.0f * m_pCompressionSlider->GetValueF())));
    }
    if (s.contains("compression/undosave")) {
        m_pUndoSaveCheckBox->setChecked(s.value("compression/undosave").toBool());
        MP_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    }
    // An index outside the list keeps the current amount.
    if (ReadIndex(s, "compression/undoamountindex", m_pUndoAmountComboBox->count(), &index))
        m_pUndoAmountComboBox->SetCurrentIndex(index, false);
    if (s.contains("compression/undosafetymem"))
        m_pUndoSafetyMemSpinBox->setValue(s.value("compression/undosafetymem").toDouble());

    if (s.contains("previewsize/value"))
        m_pPreviewSizeSpinBox->setValue(s.value("previewsize/value").toDouble());
    if (s.contains("previewsize/mode")) {
        // A mode outside 0..2 shows and pushes the megapixel mode.
        SetPreviewScaleMode(s.value("previewsize/mode").toInt());
        // The mode shown, after SetPreviewScaleMode has mapped it, is what reaches the core.
        MP_UI_SetPreviewScaleMode(GetPreviewScaleMode());
    }

    if (s.contains("ToolTips/enabled"))
        m_pToolTipsCheckBox->setChecked(s.value("ToolTips/enabled").toInt() != 0);

    if (s.contains("quality/quality"))
        m_pQualitySlider->SetValueF(ReadFloat(s, "quality/quality"));
    if (s.contains("quality/kernelexp"))
        m_pSuperquadricSlider->SetValueF(ReadFloat(s, "quality/kernelexp"));
    // Example: a stored 1.7 finds button 3; a stored 0.8 matches none and selects button 1.
    if (s.contains("quality/samplerate")) {
        const float stored = ReadFloat(s, "quality/samplerate");
        int chosen = 1;
        for (int i = 0; i < 6; ++i) {
            if (std::fabs(SAMPLE_RATES[i] - stored) <= 0.01f) {
                chosen = i;
                break;
            }
        }
        SetSampleRateIndex(chosen);
    }

    if (ReadIndex(s, "hdr/blurmode", m_pBlurModeComboBox->count(), &index))
        m_pBlurModeComboBox->SetCurrentIndex(index, false);
    if (s.contains("hdr/optimize"))
        m_pOptimizeSlider->SetValueF(ReadFloat(s, "hdr/optimize"));

    if (s.contains("luminance/auto"))
        m_pLuminanceAutoCheckBox->setChecked(s.value("luminance/auto").toBool());
    m_pLuminancePerPixelCheckBox->setChecked(s.value("luminance/perpixel", false).toBool());
    // A missing key reads as off, and the mode is pushed to the core at once.
    MP_UI_SetAdaptiveLumPerPixelMode(m_pLuminancePerPixelCheckBox->isChecked() ? kPerPixelOn : 0);
    // In automatic mode this loads the linear preset; a stored preset and weights read next
    // replace it.
    SetLuminanceElementsEnabled();
    if (s.contains("luminance/preset")) {
        // An index outside the list counts as the user's own weights.
        SelectLuminancePreset(s.value("luminance/preset").toInt());
        // The stored weights come after the preset, so they win over the preset's own values.
        for (int i = 0; i < 3; ++i)
            if (s.contains(kLuminanceKeys[i]))
                m_pLuminanceSlider[i]->SetValueF(ReadFloat(s, kLuminanceKeys[i]));
    }
    // The three pictures are redrawn for the values read; each redraw ends in anythingChanged.
    qualityChanged();
    optimizeChanged();
    luminanceUpdated();

    if (s.contains("fileformat/m_pFFjpgQualitySlider"))
        m_pFFjpgQualitySlider->SetValueF(ReadFloat(s, "fileformat/m_pFFjpgQualitySlider"));
    if (s.contains("fileformat/m_pFFjpgProgressiveCheckBox"))
        m_pFFjpgProgressiveCheckBox->setChecked(s.value("fileformat/m_pFFjpgProgressiveCheckBox").toBool());
    if (s.contains("fileformat/m_pFFjpgOptimizeCheckBox"))
        m_pFFjpgOptimizeCheckBox->setChecked(s.value("fileformat/m_pFFjpgOptimizeCheckBox").toBool());
    if (ReadIndex(s, "fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox->count(), &index))
        m_pFFtifCompressionComboBox->SetCurrentIndex(index, false);
    if (ReadIndex(s, "fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox->count(), &index))
        m_pFFpngCompressionComboBox->SetCurrentIndex(index, false);
    if (s.contains("fileformat/m_pFFpngInterlaceCheckBox"))
        m_pFFpngInterlaceCheckBox->setChecked(s.value("fileformat/m_pFFpngInterlaceCheckBox").toBool());

    if (ReadIndex(s, "automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox->count(), &index))
        m_pAutoFirstImageComboBox->SetCurrentIndex(index, false);
    const std::pair<const char*, QCheckBox*> automatics[] = {
        {"automatics/m_pResetHDRAlgorithmCheckBox", m_pResetHDRAlgorithmCheckBox},
        {"automatics/m_pResetGrainEngineCheckBox", m_pResetGrainEngineCheckBox},
        {"automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox},
        {"automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox},
        {"automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox},
        {"automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox},
        {"automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox},
        {"automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox},
        {"automatics/m_pAutoPOIFullsizeCheckBox", m_pAutoPOIFullsizeCheckBox},
        {"automatics/m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox},
        {"automatics/m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox}};
    // Only boxes whose key exists change.
    for (const auto& [key, box] : automatics)
        if (s.contains(key))
            box->setChecked(s.value(key).toBool());

    // The snapshot now holds the values just read.
    UpdateSnapshot();
}

// ---------------------------------------------------------------------------
// Applying

void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;
    QSettings s(GetOptionsIniPath(), QSettings::IniFormat);
    // Clearing first makes the file hold exactly the keys written below, whatever it held before.
    s.clear();

    for (int i = 0; i < ePathCount; ++i)
        s.setValue(kPathKeys[i], m_pPathEdit[i]->text());

    s.setValue("external/useoriginalpath", m_pUseOriginalPathCheckBox->isChecked());
    // The format is stored by its index, which ExportFileName and FromSettings use the same way.
    s.setValue("external/saveformat", m_pSaveFormatComboBox->currentIndex());
    // Only identifiers of the reverse-DNS form are kept; anything else is
    // cleared so that it can never reach the launch of an editor.
    for (int i = 0; i < eExternalCount; ++i) {
        if (!IsValidBundleIdentifier(m_pExternalEdit[i]->text()))
            m_pExternalEdit[i]->clear();
        s.setValue(kExternalKeys[i], m_pExternalEdit[i]->text());
    }
    s.setValue("external/index", m_iExternalIndex);
    // Stored after the same filter that ExportFileName applies.
    s.setValue("external/exportprefix", FilterFileNameText(m_pExportPrefixEdit->text()));
    s.setValue("external/exportsuffix", FilterFileNameText(m_pExportSuffixEdit->text()));

    s.setValue("gamma/value", m_pGammaSpinBox->value());
    // The core gets the gamma at once; the view switch below is only stored.
    MP_UI_SetHDRGammaValue(float(m_pGammaSpinBox->value()));
    s.setValue("gamma/view", m_pGammaViewCheckBox->isChecked());

    // COptions receives the locale code held as the entry's item data.
    COptions::getInstance()->SetLocale(m_pLanguageComboBox->currentData().toString());

    // Force mode 0 when checked and 1 otherwise; the file stores the check state 2 or 0.
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? 0 : 1);
    s.setValue("OpenCL/activated", CheckState(m_pOpenCLCheckBox->isChecked()));

    const float compression = m_pCompressionSlider->GetValueF();
    // Example: a slider value of 0.5 pushes level floor(2.5) = 2.
    MP_UI_SetCompressionLevel(int(std::floor(5.0f * compression)));
    s.setValue("compression/level", compression);
    s.setValue("compression/undosave", m_pUndoSaveCheckBox->isChecked());
    MP_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    s.setValue("compression/undoamountindex", m_pUndoAmountComboBox->currentIndex());
    s.setValue("compression/undosafetymem", m_pUndoSafetyMemSpinBox->value());

    s.setValue("previewsize/value", m_pPreviewSizeSpinBox->value());
    MP_UI_SetPreviewSize(float(m_pPreviewSizeSpinBox->value()));
    const int mode = GetPreviewScaleMode();
    s.setValue("previewsize/mode", mode);
    // The same mode goes to the file and to the core.
    MP_UI_SetPreviewScaleMode(mode);

    s.setValue("ToolTips/enabled", CheckState(m_pToolTipsCheckBox->isChecked()));

    const float q = m_pQualitySlider->GetValueF();
    // Example: q = 1 gives 1.0, q = 0.5 gives about 0.50 and q = 0 gives about 0.13.
    MP_UI_SetCalculationQuality(MP_pow(0.75f * q + 0.25f, 1.464f));
    s.setValue("quality/quality", q);
    const float k = m_pSuperquadricSlider->GetValueF();
    // Example: k = 0.5 gives 3.5 and k = 1 gives 0; the file stores k, not the exponent.
    MP_UI_SetKernelExponent(7.0f * (1.0f - k));
    s.setValue("quality/kernelexp", k);
    const float rate = GetSampleRate();
    MP_UI_SetKernelSampleRate(rate);
    // The file gets the rate itself; FromSettings maps it back to a button.
    s.setValue("quality/samplerate", rate);

    MP_UI_SetBlurMode(m_pBlurModeComboBox->currentData().toInt());
    s.setValue("hdr/blurmode", m_pBlurModeComboBox->currentIndex());
    const float o = m_pOptimizeSlider->GetValueF();
    // Example: o = 1 gives 0.25, o = 0.5 gives 2.125 and o = 0 gives 4.0; optimizeChanged draws
    // its picture with the same formula.
    MP_UI_SetLatitudeOptimizeExponent(0.25f + 3.75f * (1.0f - o));
    s.setValue("hdr/optimize", o);

    s.setValue("luminance/auto", m_pLuminanceAutoCheckBox->isChecked());
    s.setValue("luminance/perpixel", m_pLuminancePerPixelCheckBox->isChecked());
    s.setValue("luminance/preset", m_pLuminancePresetsComboBox->currentIndex());
    MP_UI_SetLuminanzConvRGB(m_pLuminanceSlider[0]->GetValueF(), m_pLuminanceSlider[1]->GetValueF(),
                             m_pLuminanceSlider[2]->GetValueF());
    float w[3] = {0.0f, 0.0f, 0.0f};
    // The weights are read back from the core, then shown and stored as the core holds them rather
    // than as they stood on the sliders.
    MP_UI_GetLuminanzConvRGB(&w[0], &w[1], &w[2]);
    for (int i = 0; i < 3; ++i) {
        m_pLuminanceSlider[i]->SetValueF(w[i]);
        s.setValue(kLuminanceKeys[i], w[i]);
    }

    // File-format values are only stored here; other code reads them through GetSnapshot.
    s.setValue("fileformat/m_pFFjpgQualitySlider", m_pFFjpgQualitySlider->GetValueF());
    s.setValue("fileformat/m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox->isChecked());
    s.setValue("fileformat/m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox->isChecked());
    s.setValue("fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox->currentIndex());
    s.setValue("fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox->currentIndex());
    s.setValue("fileformat/m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox->isChecked());

    s.setValue("automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox->currentIndex());
    s.setValue("automatics/m_pResetHDRAlgorithmCheckBox", m_pResetHDRAlgorithmCheckBox->isChecked());
    s.setValue("automatics/m_pResetGrainEngineCheckBox", m_pResetGrainEngineCheckBox->isChecked());
    s.setValue("automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox->isChecked());
    s.setValue("automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox->isChecked());
    s.setValue("automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox->isChecked());
    s.setValue("automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox->isChecked());
    s.setValue("automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox->isChecked());
    s.setValue("automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox->isChecked());
    s.setValue("automatics/m_pAutoPOIFullsizeCheckBox", m_pAutoPOIFullsizeCheckBox->isChecked());
    s.setValue("automatics/m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox->isChecked());
    s.setValue("automatics/m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox->isChecked());

    // Taken after all writes, so other threads see the applied values.
    UpdateSnapshot();
    // Done last, so that changes made while storing do not leave Apply on.
    m_pApplyButton->setEnabled(false);
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    // Stores first, then closes.
    close();
}

void HDROptionsWindow::cancelClicked()
{
    // Reading the file puts every control back to its stored value, and again pushes compression,
    // undo saving, preview mode and per-pixel mode to the core.
    FromSettings();
    close();
}

void HDROptionsWindow::CloseControlled() { close(); }

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    // Each showing starts as not applied.
    m_bApplied = false;
    // The help dock's text is kept so that done can put it back after the pages have shown their
    // own.
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->m_sSavedText = g_pInfoDockWidget->Text();
    // If the program page is shown already, no currentChanged follows, so its help is set
    // directly.
    if (m_pTabWidget->currentIndex() != ePageProgram)
        m_pTabWidget->setCurrentIndex(ePageProgram);
    else
        tabChanged(ePageProgram);
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
}

void HDROptionsWindow::done(int r)
{
    // Runs for every way of closing, before the base class ends the dialog.
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(g_pInfoDockWidget->m_sSavedText);
    HDRInfoDialog::done(r);
}

// ---------------------------------------------------------------------------
// Defaults

void HDROptionsWindow::defaultClickedSelective(bool program, bool exportGroup, bool calculation, bool fileFormats,
                                               bool automatics)
{
    if (program) {
        // Only controls change; the file and most core values wait for Apply.
        for (QLineEdit* edit : m_pPathEdit)
            edit->clear();
        // The default is on whenever the box can be used.
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->SetValueF(0.2f);
        m_pUndoSaveCheckBox->setChecked(true);
        const double total = MeasureTotalDiskSpace();
        // A failed measurement keeps the current value.
        if (total > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(std::floor(total / 10.0));
        // The last undo entry, the one without a number.
        m_pUndoAmountComboBox->SetCurrentIndex(5, false);
        m_pPreviewSizeSpinBox->setValue(1.0);
        SetPreviewScaleMode(0);
    }
    if (exportGroup) {
        m_pSaveFormatComboBox->SetCurrentIndex(2, false);
        m_pUseOriginalPathCheckBox->setChecked(true);
        for (int i = 0; i < eExternalCount; ++i)
            m_pExternalEdit[i]->setText(QString::fromLatin1(kExternalDefaults[i]));
        // With the default identifiers this selects slot 1, since slot 0 is empty.
        SetExternalIndexToFirstNonEmpty();
        m_pExportPrefixEdit->clear();
        m_pExportSuffixEdit->setText("HDR Lumentis");
        // Called directly so that the name parts' visibility and the example follow the new
        // values.
        anythingChanged();
    }
    if (calculation) {
        // Quality, superquadric and curve sliders return to the centres set when they were made.
        m_pQualitySlider->SetToCenterValue();
        m_pSuperquadricSlider->SetToCenterValue();
        m_pOptimizeSlider->SetToCenterValue();
        SetSampleRateIndex(1);
        m_pBlurModeComboBox->SetCurrentIndex(1, false);
        m_pTM3dRSlider->SetValueInt(0);
        // This loads weights only if the selection changed; the lines below load preset type 1
        // once more, so the sliders match even when it was selected already.
        SelectLuminancePreset(1);
        float w[3] = {0.0f, 0.0f, 0.0f};
        MP_UI_GetLuminanzConvFromType(1, &w[0], &w[1], &w[2]);
        for (int i = 0; i < 3; ++i)
            m_pLuminanceSlider[i]->SetValueF(w[i]);
        // Automatic on; SetLuminanceElementsEnabled then locks the manual weights.
        m_pLuminanceAutoCheckBox->setChecked(true);
        m_pLuminancePerPixelCheckBox->setChecked(false);
        // The core's per-pixel mode is turned off at once.
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        SetLuminanceElementsEnabled();
        qualityChanged();
        optimizeChanged();
    }
    if (fileFormats) {
        m_pFFjpgQualitySlider->SetToCenterValue();
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        // The LZW entry for TIFF and the normal entry for PNG.
        m_pFFtifCompressionComboBox->SetCurrentIndex(3, false);
        m_pFFpngCompressionComboBox->SetCurrentIndex(2, false);
        m_pFFpngInterlaceCheckBox->setChecked(false);
    }
    if (automatics) {
        // The tone-mapped picture comes first after a reset.
        m_pAutoFirstImageComboBox->SetCurrentIndex(1, false);
        m_pResetHDRAlgorithmCheckBox->setChecked(true);
        m_pResetGrainEngineCheckBox->setChecked(true);
        m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pAutoUndoRAWCheckBox->setChecked(false);
        m_pAutoUndoHDRpaintCheckBox->setChecked(false);
        m_pAutoUndoStencilCheckBox->setChecked(false);
        m_pAutoUndoSelectivePaintCheckBox->setChecked(false);
        m_pAutoRawDevOnImportCheckBox->setChecked(true);
        m_pAutoPOIFullsizeCheckBox->setChecked(false);
        m_pBatchRecsursiveCheckBox->setChecked(false);
        m_pBatchAutoLoadCheckBox->setChecked(false);
    }
}

void HDROptionsWindow::defaultClicked()
{
    // Only the shown page is reset, and nothing is stored until Apply.
    const EPage page = GetCurrentPage();
    defaultClickedSelective(page == ePageProgram, page == ePageExport, page == ePageCalculation,
                            page == ePageFileFormats, page == ePageAutomatics);
}

void HDROptionsWindow::SetCurrentPage(EPage page) { m_pTabWidget->setCurrentIndex(page); }

// An empty tab widget would give -1.
HDROptionsWindow::EPage HDROptionsWindow::GetCurrentPage() const { return EPage(m_pTabWidget->currentIndex()); }

void HDROptionsWindow::ResetToDefaults(bool program, bool exportGroup, bool calculation, bool fileFormats,
                                       bool automatics)
{
    // Unlike the reset button, this stores the defaults and pushes them to the core at once.
    defaultClickedSelective(program, exportGroup, calculation, fileFormats, automatics);
    applyClicked();
}

// ---------------------------------------------------------------------------
// Readers

namespace
{
// A folder that is set but no longer exists gives the working folder.
QString ExistingOrWorkingFolder(const QString& folder)
{
    // Example: "" stays "", an existing folder is kept, and a folder that no longer exists gives
    // QDir::currentPath().
    if (folder.isEmpty() || QDir(folder).exists())
        return folder;
    return QDir::currentPath();
}
} // namespace

QString HDROptionsWindow::GetPath(EPaths kind) const
{
    // A kind outside the list gives the working folder.
    if (kind < 0 || kind >= ePathCount)
        return QDir::currentPath();
    // Reads the edit, so a path typed but not yet applied counts.
    return ExistingOrWorkingFolder(m_pPathEdit[kind]->text());
}

QString HDROptionsWindow::GetPathFromSettings(EPaths kind)
{
    if (kind < 0 || kind >= ePathCount)
        return QDir::currentPath();
    // Reads the file directly, so no dialog is needed.
    const QSettings s(GetOptionsIniPath(), QSettings::IniFormat);
    return ExistingOrWorkingFolder(s.value(QLatin1String(kPathKeys[kind])).toString());
}

QString HDROptionsWindow::GetExternal(EExternals slot) const
{
    if (slot < 0 || slot >= eExternalCount)
        return QString();
    // The edit's text, which may not have been applied yet.
    return m_pExternalEdit[slot]->text();
}

void HDROptionsWindow::SetExternalCheckboxByIndex(unsigned slot)
{
    // The check is unsigned, so a negative slot converted to it is refused as well.
    if (slot >= unsigned(eExternalCount))
        return;
    SetExternalIndex(int(slot));
}

void HDROptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    const float w[3] = {r, g, b};
    for (int i = 0; i < 3; ++i)
        m_pLuminanceSlider[i]->SetValueF(w[i]);
    // The core gets what the sliders hold after being set, and the snapshot follows.
    MP_UI_SetLuminanzConvRGB(m_pLuminanceSlider[0]->GetValueF(), m_pLuminanceSlider[1]->GetValueF(),
                             m_pLuminanceSlider[2]->GetValueF());
    UpdateSnapshot();
}

void HDROptionsWindow::SetLuminanceRGBBySliderValues()
{
    // Off the dialog's thread no widget is touched; the weights come from the last snapshot.
    if (QThread::currentThread() != thread()) {
        const HDROptionsSnapshot s = GetSnapshot();
        MP_UI_SetLuminanzConvRGB(s.luminanceR, s.luminanceG, s.luminanceB);
        return;
    }
    MP_UI_SetLuminanzConvRGB(m_pLuminanceSlider[0]->GetValueF(), m_pLuminanceSlider[1]->GetValueF(),
                             m_pLuminanceSlider[2]->GetValueF());
}

void HDROptionsWindow::SetLuminanceAutoMode(bool automatic, bool supersampling)
{
    m_pLuminanceAutoCheckBox->setChecked(automatic);
    m_pLuminancePerPixelCheckBox->setChecked(supersampling);
    // SetLuminanceElementsEnabled loads the linear preset when automatic is on.
    SetLuminanceElementsEnabled();
    UpdateSnapshot();
}

// ---------------------------------------------------------------------------
// Reactions of the dialog

void HDROptionsWindow::ShowNotice(const QString& text, const QString& title)
{
    HDRMessageBox box(this, QMessageBox::Warning, title, text, QString(), tr("Ok"));
    // An installed hook receives the box in place of exec.
    if (s_MessageBoxRunner)
        s_MessageBoxRunner(box);
    else
        box.exec();
}

void HDROptionsWindow::anythingChanged()
{
    const QObject* source = sender();
    // sender is the control whose signal started the reaction, also when a slot calls this
    // directly; it is null when no signal is being handled.
    if (source && source == m_pLanguageComboBox)
        ShowNotice(tr("Messagebox Erfordert einen Neustart des Programms."));
    // The warning comes only when the safety box is turned off, not when it is turned on.
    if (source && source == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked())
        ShowNotice(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

    // Prefix, suffix and example are shown only while export files go to the original path.
    const bool nameParts = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget* part : std::initializer_list<QWidget*>{m_pExportPrefixLabel, m_pExportPrefixEdit,
                                                         m_pExportSuffixLabel, m_pExportSuffixEdit,
                                                         m_pExportExampleLabel})
        part->setVisible(nameParts);

    // Putting a cleaned text back reports the change, and this reaction runs
    // once more on the clean text.
    for (QLineEdit* edit : {m_pExportPrefixEdit, m_pExportSuffixEdit}) {
        // Each of the two edits is filtered in turn; the first that changes ends this run.
        const QString clean = FilterFileNameText(edit->text());
        if (clean != edit->text()) {
            edit->setText(clean);
            return;
        }
    }
    // Example: prefix "Export", an empty suffix and the TIFF entry show "-> Export_<name>.tiff" in
    // bold, with the translated placeholder name HTML-escaped.
    m_pExportExampleLabel->setText("-> <b>" + ExportFileName(tr("Dateiname")).toHtmlEscaped() + "</b>");
    m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::previewSizeClicked()
{
    // The buttons toggle themselves; the other one goes off.
    if (sender() == m_pPreview1to1Button)
        m_pPreviewFastButton->setChecked(false);
    else if (sender() == m_pPreviewFastButton)
        m_pPreview1to1Button->setChecked(false);
    // The megapixel box is usable only while neither button is on.
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreview1to1Button->isChecked() && !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

void HDROptionsWindow::CompressionLevelChanged()
{
    // Pushed at once, before Apply.
    MP_UI_SetCompressionLevel(int(std::floor(5.0f * m_pCompressionSlider->GetValueF())));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    const auto* clicked = qobject_cast<const QCheckBox*>(sender());
    // A sender that is not one of the boxes does nothing.
    const auto* found = std::find(std::begin(m_pExternalCheckBox), std::end(m_pExternalCheckBox), clicked);
    if (found == std::end(m_pExternalCheckBox))
        return;
    // The boxes act as one choice: the clicked one stays on, also when it was on
    // before the click, and it names the slot that is stored.
    SetExternalIndex(int(found - std::begin(m_pExternalCheckBox)));
    anythingChanged();
}

void HDROptionsWindow::selectExternalClicked()
{
    const auto* found = std::find(std::begin(m_pExternalButton), std::end(m_pExternalButton), sender());
    if (found == std::end(m_pExternalButton))
        return;
    const int slot = int(found - std::begin(m_pExternalButton));
    const QString caption = tr("Programm auswählen");
    // The chooser starts at the slot's current text.
    const QString start = m_pExternalEdit[slot]->text();
    const QString filter = QStringLiteral("APP (*.app)");
    const QString bundle = s_ApplicationDialogRunner ? s_ApplicationDialogRunner(this, caption, start, filter)
                                                     : DefaultApplicationDialog(this, caption, start, filter);
    // Cancelling keeps the slot as it is.
    if (bundle.isEmpty())
        return;
    // An identifier that is not of the reverse-DNS form is refused like a
    // missing one.
    const QString identifier = Platform().ApplicationBundleIdentifier(QDir::toNativeSeparators(bundle));
    if (identifier.isEmpty() || !IsValidBundleIdentifier(identifier)) {
        ShowNotice(tr("BundleIndentifier nicht gefuneden"), tr("Warnung"));
        return;
    }
    // Setting the text marks the dialog as changed through textChanged.
    m_pExternalEdit[slot]->setText(identifier);
}

void HDROptionsWindow::selectPathClicked()
{
    const auto* found = std::find(std::begin(m_pPathButton), std::end(m_pPathButton), sender());
    if (found == std::end(m_pPathButton))
        return;
    QLineEdit* edit = m_pPathEdit[found - std::begin(m_pPathButton)];
    const QString caption = tr("Pfad auswählen");
    // The chooser starts at the edit's current path.
    const QString folder = s_FolderDialogRunner ? s_FolderDialogRunner(this, caption, edit->text())
                                                : DefaultFolderDialog(this, caption, edit->text());
    // Cancelling keeps the path.
    if (!folder.isEmpty())
        edit->setText(folder);
}

void HDROptionsWindow::tabChanged(int index)
{
    QString help;
    switch (index) {
    case ePageProgram:
    case ePageExport:
        // The program and export pages share one help text.
        help = tr("HDROptionsWindow Programm") + tr("HDROptionsWindow ToolTips") +
               tr("HDROptionsWindow GammaConversion") + tr("HDROptionsWindow Compression") +
               tr("HDROptionsWindow Undo") + tr("HDROptionsWindow Previewsize");
        break;
    case ePageCalculation:
        help = tr("HDROptionsWindow Berechnung");
        break;
    case ePageFileFormats:
        help = tr("HDROptionsWindow Fileformat");
        break;
    case ePageAutomatics:
        help = tr("HDROptionsWindow Automatics");
        break;
    default:
        break;
    }
    if (g_pInfoDockWidget) {
        if (!help.isEmpty())
            g_pInfoDockWidget->UpdateText(help);
        // The browser shows the dock's document as HTML; without a dock it gets the help text as
        // it stands, and for an index outside the pages the dock keeps its text.
        help = g_pInfoDockWidget->TextView()->document()->toHtml();
    }
    if (m_pInfoBrowser)
        m_pInfoBrowser->setHtml(help);
}

// ---------------------------------------------------------------------------
// Calculation page

void HDROptionsWindow::ShowPicture(QLabel* label, const uint32_t* pixels, int width, int height)
{
    // The image reads the caller's buffer as 32-bit ARGB rows of width * 4 bytes, so the buffer
    // must stay valid while the pixmap is made.
    QImage image(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    label->setPixmap(creator.m_Pixmap);
}

void HDROptionsWindow::sampleRateClicked()
{
    const auto* found = std::find(std::begin(m_pSampleRateButton), std::end(m_pSampleRateButton), sender());
    if (found == std::end(m_pSampleRateButton))
        return;
    const int index = int(found - std::begin(m_pSampleRateButton));
    SetSampleRateIndex(index);
    // Choosing one of the two highest rates brings a warning before the change is marked.
    if (index == 4)
        ShowNotice(tr("Achtung: Abtastdichte Stufe 5"));
    else if (index == 5)
        ShowNotice(tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    // Example: a slider value of 0.5 gives 10 iterations.
    MP_UI_SetTM3dIterations(int(std::floor(20.0f * m_pTM3dRSlider->GetValueF())));
    anythingChanged();
}

void HDROptionsWindow::qualityChanged()
{
    const float q = m_pQualitySlider->GetValueF();
    const float k = m_pSuperquadricSlider->GetValueF();
    const QSize area = m_pQualityLabel->size();
    // The kernel grows with the quality: 40 % of the label at the lowest, 95 % at the highest.
    const float scale = 0.55f * q + 0.4f;
    // Example: in the 101 x 101 label, q = 1 gives floor(95.95) = 95 pixels and q = 0 gives
    // floor(40.4) = 40; no side goes below 5.
    const int w = std::clamp(int(std::floor(float(area.width()) * scale)), 5, std::max(5, area.width()));
    const int h = std::clamp(int(std::floor(float(area.height()) * scale)), 5, std::max(5, area.height()));
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    // The kernel exponent uses the same formula as applyClicked, so the picture matches what Apply
    // sends.
    MP_UI_argb_paintSuperquadricKernel(pixels.data(), w, h, w, 7.0f * (1.0f - k));
    ShowPicture(m_pQualityLabel, pixels.data(), w, h);
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const float o = m_pOptimizeSlider->GetValueF();
    const int w = m_pOptimizeLabel->width();
    const int h = m_pOptimizeLabel->height();
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    // Drawn at the label's full size with the exponent formula of applyClicked.
    MP_UI_argb_paintOptimizeLatitudeExponent(pixels.data(), w, h, w, 0.25f + 3.75f * (1.0f - o));
    ShowPicture(m_pOptimizeLabel, pixels.data(), w, h);
    anythingChanged();
}

void HDROptionsWindow::luminanceAutoCheckBoxClicked()
{
    // Turning automatic off also turns supersampling off, both in the box and in the core.
    if (!m_pLuminanceAutoCheckBox->isChecked()) {
        m_pLuminancePerPixelCheckBox->setChecked(false);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
    SetLuminanceElementsEnabled();
    anythingChanged();
}

void HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked()
{
    MP_UI_SetAdaptiveLumPerPixelMode(m_pLuminancePerPixelCheckBox->isChecked() ? kPerPixelOn : 0);
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    const int index = m_pLuminancePresetsComboBox->currentIndex();
    // The user's entry, or no selection, loads nothing.
    if (index <= 0)
        return;
    float w[3] = {0.0f, 0.0f, 0.0f};
    // The preset type from the item data selects the weights, which then redraw the grey picture.
    MP_UI_GetLuminanzConvFromType(m_pLuminancePresetsComboBox->itemData(index).toInt(), &w[0], &w[1], &w[2]);
    for (int i = 0; i < 3; ++i)
        m_pLuminanceSlider[i]->SetValueF(w[i]);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    const auto* found = std::find(std::begin(m_pLuminanceSlider), std::end(m_pLuminanceSlider), sender());
    if (found == std::end(m_pLuminanceSlider))
        return;
    const int moved = int(found - std::begin(m_pLuminanceSlider));
    HDRSlider* m = m_pLuminanceSlider[moved];
    // a and b are the two sliders that were not moved: moving slider 1 makes them 0 and 2.
    HDRSlider* a = m_pLuminanceSlider[moved == 0 ? 1 : 0];
    HDRSlider* b = m_pLuminanceSlider[moved == 2 ? 1 : 2];
    // Switching to the user's entry runs luminancePresetSelected, which returns at once for entry
    // 0.
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
    // The other two share what the moved one leaves in their old proportion;
    // the moved one takes up what their rounding leaves, so the three add up to 100.
    const float rest = 1.0f - m->GetValueF();
    const float sum = a->GetValueF() + b->GetValueF();
    // Example: R moved to 0.6 with G at 0.3 and B at 0.2 leaves 0.4, shared 0.6 : 0.4, so G
    // becomes 0.24 and B 0.16; with both near 0 the rest is split evenly.
    const float shareA = sum > 0.01f ? a->GetValueF() / sum : 0.5f;
    const float shareB = sum > 0.01f ? b->GetValueF() / sum : 0.5f;
    a->SetValueF(rest * shareA);
    b->SetValueF(rest * shareB);
    // The moved slider is set last, so the three add up to the whole even after the others round.
    m->SetValueF(1.0f - (a->GetValueF() + b->GetValueF()));
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    const float r = m_pLuminanceSlider[0]->GetValueF();
    const float g = m_pLuminanceSlider[1]->GetValueF();
    const float b = m_pLuminanceSlider[2]->GetValueF();
    const int w = m_pLuminanceColorLabel->width();
    const int h = m_pLuminanceColorLabel->height();
    if (!m_pColorCircle) {
        // Painted once per dialog life, at the size the label has now.
        m_pColorCircle = std::make_unique<uint32_t[]>(size_t(w) * size_t(h));
        MP_UI_argb_paintColorCircle(m_pColorCircle.get(), w, h, w);
        ShowPicture(m_pLuminanceColorLabel, m_pColorCircle.get(), w, h);
    }
    // The grey picture uses the colour label's size and is redrawn for every change of the
    // weights.
    std::vector<uint32_t> grey(size_t(w) * size_t(h));
    MP_UI_argb_paintColorCircleGreyscale(grey.data(), w, h, w, r, g, b);
    ShowPicture(m_pLuminanceGrayLabel, grey.data(), w, h);
    // Ends like the other picture redraws by marking the dialog as changed.
    anythingChanged();
}

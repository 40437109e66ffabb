// HDROperatorDockWidget: the panel's settings in the project file (the keys of the
// group "OperatorDock") and as fusion profiles, INI files with the extension ".pfp" in
// the profile folder, with the fusion-profile area that chooses, saves, deletes,
// imports and exports them. Both forms share one list of keys; only a profile carries
// the five version keys, only a project the name of the chosen profile.

#include "panels/hdroperatordockwidget.h"

#include "engine/foundation_folders.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrslider.h"
#include "gui/hdrtooltip.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>

namespace
{

// This build's version as a profile records it, and the first build a profile may not
// come from: 5.52.2654, composed as major x 100000000 + minor x 100000 + build.
constexpr int kVersionMajor = 5;
constexpr int kVersionMinor = 52;
constexpr int kVersionBuild = 2653;
// Family and edition must equal these exactly for a profile to be imported. A profile without
// VersionFamily reads −1 and so never matches 0.
constexpr int kVersionFamily = 0;
constexpr int kVersionEdition = 300;
// Import refuses a profile whose composed version is this or higher. This build writes 5, 52 and
// 2653, which compose to 505202653, one below it.
constexpr qint64 kFirstNewerVersion = 505202654;

// The characters SanitizedProfileName keeps. Every other one, dots and slashes included, becomes
// '_', so "My/Profile.v2" is saved as "My_Profile_v2".
const char* const kAllowedNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #";
// Profiles are found by this suffix and shown with it chopped off, so a combo box text plus this
// suffix names the file again.
const char* const kProfileExtension = ".pfp";
const char* const kProfileFilter = "pfp (*.pfp)";
const char* const kSmallButtonSheet = "QPushButton{min-width:50px; min-height: 20px}";
const char* const kLargeButtonSheet = "QPushButton{min-width:80px; min-height: 25px}";

// Keys are relative paths under the group OperatorDock. The version keys, written only to
// profiles, have no group.
const QString kPreset = QStringLiteral("OperatorDock/Preset");
const QString kOperator = QStringLiteral("OperatorDock/Operator");
const QString kProfileName = QStringLiteral("OperatorDock/FusionProfileName");
const QString kSigmoid = QStringLiteral("OperatorDock/Sigmoid");
const QString kDepthSmooth = QStringLiteral("OperatorDock/DepthSmooth");
const QString kDepthInverted = QStringLiteral("OperatorDock/DepthInverted");
const QString kBWMode = QStringLiteral("OperatorDock/BWMode");
const QString kIntegralFusion = QStringLiteral("OperatorDock/IntegralFusion");
const QString kMetricIndex = QStringLiteral("OperatorDock/IntegralMetricIndex");
// The de-ghost keys use widget names as they stand. Files already written can only be read while
// these strings stay unchanged.
const QString kDeGhostOn = QStringLiteral("OperatorDock/m_pDeGhostGroupBox");
const QString kDeGhostLocal = QStringLiteral("OperatorDock/m_pDeGhostLocalCheckBox");
const QString kDeGhostMethod = QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox");
const QString kDeGhostBlend = QStringLiteral("OperatorDock/m_pDeGhostBlendSlider");
const QString kDeGhostSharpness = QStringLiteral("OperatorDock/m_pDeGhostSlider");
const QString kDeGhostPanorama = QStringLiteral("OperatorDock/m_pDeGhostPanoramaCheckBox");
// The de-ghost method used when a file has no valid index for it.
constexpr int kDeGhostMethodDefault = 2;

QString ParameterKey(int row, int slot)
{
    // Row 3, slot 12 gives "OperatorDock/Operator0003/Parameter0012"; four digits are the minimum
    // width, not a limit.
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot);
}

// An index read from a file: the stored value when it is a number inside 0..count-1,
// else `fallback` (a missing key as well).
int StoredIndex(const QSettings& settings, const QString& key, int count, int fallback)
{
    if (!settings.contains(key))
        return fallback;
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    // With count 3, "2" gives 2, while "3", "-1" and "abc" all give the fallback.
    return ok && value >= 0 && value < count ? value : fallback;
}

// A slider position read from a file: the stored fraction, `fallback` when the key is
// missing or holds no finite number.
float StoredFraction(const QSettings& settings, const QString& key, float fallback)
{
    if (!settings.contains(key))
        return fallback;
    bool ok = false;
    const float value = settings.value(key).toFloat(&ok);
    // Only finiteness is checked. A stored 1.7 reaches the slider as it is, while "nan", "inf" or
    // other text give the fallback.
    return ok && std::isfinite(value) ? value : fallback;
}

// A version number of a profile: `missing` without the key; a number beyond 32 bits
// is held at the nearest 32-bit bound, so that no stored number can wrap around.
qint64 StoredVersionPart(const QSettings& settings, const QString& key, qint64 missing)
{
    if (!settings.contains(key))
        return missing;
    const QString text = settings.value(key).toString().trimmed();
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // Numbers that fit 64 bits are clamped: "9999999999" becomes 2147483647. Surrounding spaces
    // were trimmed, so " 7 " reads 7.
    if (ok)
        return std::clamp<qlonglong>(value, INT_MIN, INT_MAX);
    // A run of digits too long even for 64 bits: its sign decides the bound. Any other
    // text counts 0, as the settings store reads it.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    // "12abc" fails both tests and reads 0. Twenty digits fail toLongLong but match here and
    // become INT_MAX, or INT_MIN with a leading minus.
    if (!digits.match(text).hasMatch())
        return 0;
    return text.startsWith(QLatin1Char('-')) ? INT_MIN : INT_MAX;
}

// Copies `source` over `target` in one step: the target is replaced only when the whole
// copy was written, so a failed copy leaves an existing profile as it was.
bool ReplaceFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file. Returning before commit() discards it, and commit()
    // replaces the target in one step.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[16384];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof(buffer));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        // A short write counts as failure, like a read error.
        if (out.write(buffer, n) != n)
            return false;
    }
    return out.commit();
}

bool IsSameFile(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a file that does not exist, so a missing file never counts as
    // the same, not even as itself.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

// --- what the window offers (defaults for a host without these dialogs) -------------------

int HDROperatorPanelHost::RunInputDialog(QInputDialog&) { return QDialog::Rejected; }

// With these defaults every command that needs a dialog ends early: there are no files to import,
// no export path, and the name dialog for saving counts as rejected.
QStringList HDROperatorPanelHost::OpenFilesDialog(const QString&, const QString&, const QString&) { return {}; }

QString HDROperatorPanelHost::SaveFileDialog(const QString&, const QString&, const QString&) { return {}; }

QString HDROperatorPanelHost::ProfileDialogFolder() { return {}; }

// Without an override in the window, the export and cancel buttons do nothing.
void HDROperatorPanelHost::SendToImportApplication() {}

void HDROperatorPanelHost::CloseMainWindow() {}

// --- the fusion-profile area ----------------------------------------------------------------

void HDROperatorDockWidget::BuildFusionProfileGroup()
{
    m_pFusionProfileGroupBox = new QGroupBox(tr("HDR-Fusions Profile"), m_pContent);
    auto* layout = new QVBoxLayout(m_pFusionProfileGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* selectorRow = new QHBoxLayout;
    m_pFusionProfileComboBox = new GUI::CComboBox(m_pFusionProfileGroupBox);
    m_pFusionProfileComboBox->setMaxVisibleItems(30);
    m_pFusionProfileComboBox->setFixedHeight(26);
    m_pFusionProfileComboBox->setFixedWidth(188);
    m_pFusionProfileComboBox->setToolTip(HDRToolTipText(tr("tooltip Fusion Profile Combobox")));
    auto iconButton = [this](const char* icon, const QString& tip) {
        auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), QString(),
                                       m_pFusionProfileGroupBox);
        // Square 26-pixel buttons, matching the combo box's height.
        button->setFixedSize(26, 26);
        button->setToolTip(HDRToolTipText(tip));
        return button;
    };
    m_pFusionProfileSaveButton = iconButton("HDRProfileSave", tr("tooltip Fusion Profile Save Button"));
    m_pFusionProfileDeleteButton = iconButton("HDRProfileDelete", tr("tooltip Fusion Profile Delete Button"));
    selectorRow->addWidget(m_pFusionProfileComboBox);
    selectorRow->addWidget(m_pFusionProfileSaveButton);
    selectorRow->addWidget(m_pFusionProfileDeleteButton);

    auto* transferRow = new QHBoxLayout;
    auto textButton = [this](const QString& text, const QString& tip) {
        auto* button = new QPushButton(text, m_pFusionProfileGroupBox);
        button->setFixedHeight(26);
        button->setToolTip(HDRToolTipText(tip));
        return button;
    };
    m_pFusionProfileImportButton =
        textButton(tr("Profil importieren"), tr("tooltip Fusion Profile Import Button"));
    m_pFusionProfileExportButton =
        textButton(tr("Profil exportieren"), tr("tooltip Fusion Profile Export Button"));
    transferRow->addWidget(m_pFusionProfileImportButton);
    transferRow->addWidget(m_pFusionProfileExportButton);
    layout->addLayout(selectorRow);
    layout->addLayout(transferRow);
    m_pMainLayout->addWidget(m_pFusionProfileGroupBox);

    // Filled before it is connected: building the panel applies no profile.
    FillFusionProfileComboBox();
    connect(m_pFusionProfileComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionProfileComboBoxIndexChanged);
    connect(m_pFusionProfileSaveButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::fusionProfileSaveButtonClicked);
    connect(m_pFusionProfileDeleteButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::fusionProfileDeleteButtonClicked);
    connect(m_pFusionProfileImportButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::importFusionProfileClicked);
    connect(m_pFusionProfileExportButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::exportFusionProfileClicked);
}

// The trailing slash lets callers append a profile name and the suffix directly.
QString HDROperatorDockWidget::ProfileFolder() { return Helper::GetUserFolder() + QStringLiteral("/profiles/"); }

QString HDROperatorDockWidget::SanitizedProfileName(const QString& name)
{
    const QString allowed = QString::fromLatin1(kAllowedNameCharacters);
    QString sanitized = name;
    // Works per UTF-16 unit, so a character outside the basic plane, stored as two units, becomes
    // "__".
    for (QChar& c : sanitized)
        if (!allowed.contains(c))
            c = QLatin1Char('_');
    return sanitized;
}

void HDROperatorDockWidget::FillFusionProfileComboBox()
{
    // Entries are rebuilt in a fixed layout: the placeholder, the separator, then the names, so
    // entry indexes shift after every refill.
    m_pFusionProfileComboBox->clear();
    m_pFusionProfileComboBox->addItem(tr("Profil auswählen"));
    m_pFusionProfileComboBox->insertSeparator(1);
    // CaseSensitive makes the pattern match only a lower-case ".pfp". NoSort is used because the
    // names are sorted below.
    QStringList files = QDir(ProfileFolder())
                            .entryList({QStringLiteral("*") + QLatin1String(kProfileExtension)},
                                       QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    // By character code: upper-case letters before lower-case ones.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) { return a < b; });
    for (QString& file : files) {
        // Removes the four characters of ".pfp". "Zebra.pfp" is listed as "Zebra", before "apple".
        file.chop(int(qstrlen(kProfileExtension)));
        m_pFusionProfileComboBox->addItem(file);
    }
}

void HDROperatorDockWidget::FusionProfileComboBoxSetToIndexZero()
{
    // Goes back to the placeholder entry, for which the change handler loads nothing. The null
    // check lets it run before the area is built.
    if (m_pFusionProfileComboBox)
        m_pFusionProfileComboBox->setCurrentIndex(iNO_PROFILE_ENTRY);
}

QStringList HDROperatorDockWidget::FusionProfileNames() const
{
    QStringList names;
    for (int i = iFIRST_PROFILE_ENTRY; i < m_pFusionProfileComboBox->count(); ++i)
        names << m_pFusionProfileComboBox->itemText(i);
    return names;
}

int HDROperatorDockWidget::FusionProfileIndex() const
{
    const int index = m_pFusionProfileComboBox->currentIndex();
    // The placeholder and the separator both report iNO_PROFILE_ENTRY.
    return index >= iFIRST_PROFILE_ENTRY ? index : iNO_PROFILE_ENTRY;
}

bool HDROperatorDockWidget::ChooseFusionProfile(int index)
{
    // An index below the first profile or past the end of the list is refused without a change;
    // the no-profile entry itself is allowed.
    if (index != iNO_PROFILE_ENTRY && (index < iFIRST_PROFILE_ENTRY || index >= m_pFusionProfileComboBox->count()))
        return false;
    // setCurrentIndex on the current index emits nothing, so the handler is called directly.
    // Choosing the current profile again therefore reloads it from its file and drops unsaved
    // changes.
    if (m_pFusionProfileComboBox->currentIndex() == index)
        fusionProfileComboBoxIndexChanged(index);
    else
        m_pFusionProfileComboBox->setCurrentIndex(index);
    return true;
}

void HDROperatorDockWidget::RefillFusionProfilesAndSelect(const QString& name)
{
    FillFusionProfileComboBox();
    // The fill resets the selection. Selecting by name then restores the given profile, or the
    // placeholder for an empty or vanished name.
    SelectFusionProfileSilently(name);
}

void HDROperatorDockWidget::SelectFusionProfileSilently(const QString& name)
{
    int index = iNO_PROFILE_ENTRY;
    // Searches from the last entry down and stops at the first match; an empty name skips the
    // search.
    if (!name.isEmpty())
        for (int i = m_pFusionProfileComboBox->count() - 1; i >= iFIRST_PROFILE_ENTRY && index == iNO_PROFILE_ENTRY; --i)
            if (m_pFusionProfileComboBox->itemText(i) == name)
                index = i;
    m_pFusionProfileComboBox->SetCurrentIndex(index, true);
}

void HDROperatorDockWidget::ShowProfileInformation(const QString& title, const QString& text, const QString& sheet)
{
    // Without a host no box appears.
    if (!Host())
        return;
    HDRMessageBox box(this, QMessageBox::Information, title, text, QString(), tr("Ok"));
    box.setStyleSheet(sheet);
    Host()->RunMessageBox(box);
}

// --- the keys of both forms ---------------------------------------------------------------------

QList<QPair<QString, QVariant>> HDROperatorDockWidget::PanelKeys(bool project) const
{
    // The project form has no version keys but records the chosen profile's name; the profile form
    // is the reverse.
    QList<QPair<QString, QVariant>> keys;
    if (!project) {
        keys.append({QStringLiteral("VersionMajor"), kVersionMajor});
        keys.append({QStringLiteral("VersionMinor"), kVersionMinor});
        keys.append({QStringLiteral("VersionBuild"), kVersionBuild});
        keys.append({QStringLiteral("VersionFamily"), kVersionFamily});
        keys.append({QStringLiteral("VersionVersion"), kVersionEdition});
    }
    keys.append({kPreset, m_pHDRPresetComboBox->currentIndex()});
    keys.append({kOperator, m_pOperatorListWidget->currentRow()});
    // A row/slot pair without a slider writes no key, and loading skips the same pair.
    for (int row = 0; row < m_iOperatorCount; ++row)
        for (int slot = 0; slot < MP_MAX_PARAMETER; ++slot)
            if (const HDRSlider* slider = GetParameterSlider(row, slot))
                keys.append({ParameterKey(row, slot), slider->GetValueF()});
    // With no profile chosen this records the placeholder text. On loading, that text matches no
    // profile entry and selects the placeholder.
    if (project)
        keys.append({kProfileName, m_pFusionProfileComboBox->currentText()});
    keys.append({kSigmoid, m_pSigmoidSlider->GetValueF()});
    keys.append({kDepthSmooth, m_pDepthmapSmoothSlider->GetValueF()});
    keys.append({kDepthInverted, m_pDepthmapInvertButton->isChecked()});
    keys.append({kBWMode, m_pBWCheckBox->isChecked()});
    keys.append({kIntegralFusion, m_pFusionComboBox->currentIndex()});
    keys.append({kMetricIndex, m_pFusionMetricComboBox->currentIndex()});
    keys.append({kDeGhostOn, m_pDeGhostGroupBox->isChecked()});
    keys.append({kDeGhostLocal, m_pDeGhostLocalCheckBox->isChecked()});
    keys.append({kDeGhostMethod, m_pDeGhostLocalComboBox->currentIndex()});
    keys.append({kDeGhostBlend, m_pDeGhostBlendSlider->GetValueF()});
    keys.append({kDeGhostSharpness, m_pDeGhostSlider->GetValueF()});
    keys.append({kDeGhostPanorama, m_pDeGhostPanoramaCheckBox->isChecked()});
    return keys;
}

void HDROperatorDockWidget::SaveProject(QSettings& settings, const QString&) const
{
    // Keys are written relative to whatever group the caller has open on the settings, the same
    // way LoadProject reads them.
    for (const auto& [key, value] : PanelKeys(true))
        settings.setValue(key, value);
}

void HDROperatorDockWidget::LoadProject(QSettings& settings, const QString&) { ApplyPanelKeys(settings, true); }

void HDROperatorDockWidget::SaveProfile(const QString& path) const
{
    QSettings settings(path, QSettings::IniFormat);
    for (const auto& [key, value] : PanelKeys(false))
        settings.setValue(key, value);
    // sync() writes the file at once rather than when the settings object is destroyed.
    settings.sync();
}

int HDROperatorDockWidget::LoadProfile(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    ApplyPanelKeys(settings, false);
    // Returns the operator row after loading, which a preset applied during the load may have
    // changed.
    return m_pOperatorListWidget->currentRow();
}

void HDROperatorDockWidget::ApplyPanelKeys(const QSettings& settings, bool project)
{
    // No operatorUpdated or operatorUpdatedForced leaves the panel while it loads.
    const QSignalBlocker panelBlocker(this);

    // Parameters come first, so that a preset applied below can overwrite them. A missing
    // parameter key sets 0.0, not the slider's centre.
    for (int row = 0; row < m_iOperatorCount; ++row)
        for (int slot = 0; slot < MP_MAX_PARAMETER; ++slot)
            if (HDRSlider* slider = GetParameterSlider(row, slot))
                slider->SetValueF(StoredFraction(settings, ParameterKey(row, slot), 0.0f));

    // The list and the preset selector notify: the page follows the row, and a preset
    // other than the first applies its operator and values over the loaded ones. An
    // index outside the list counts as missing (a preset outside it as "custom").
    if (m_iOperatorCount > 0)
        m_pOperatorListWidget->setCurrentRow(StoredIndex(settings, kOperator, m_iOperatorCount, 0));
    m_pHDRPresetComboBox->setCurrentIndex(StoredIndex(settings, kPreset, m_pHDRPresetComboBox->count(), 0));

    // Only a project restores the selected profile name. An unknown name, or the placeholder text
    // a project may hold, selects the placeholder.
    if (project && settings.contains(kProfileName))
        SelectFusionProfileSilently(settings.value(kProfileName).toString());

    // A missing Sigmoid key falls back to the centre, 0.5, and the curve is then redrawn
    // explicitly.
    m_pSigmoidSlider->SetValueF(StoredFraction(settings, kSigmoid, m_pSigmoidSlider->GetCenterValueF()));
    UpdateHDRSigmoidLabel();
    m_pDepthmapSmoothSlider->SetValueF(
        StoredFraction(settings, kDepthSmooth, m_pDepthmapSmoothSlider->GetCenterValueF()));
    // A missing key unchecks the depth-map inversion, while a missing BWMode leaves the box as it
    // is.
    m_pDepthmapInvertButton->setChecked(settings.value(kDepthInverted, false).toBool());
    if (settings.contains(kBWMode)) {
        const QSignalBlocker blocker(m_pBWCheckBox);
        m_pBWCheckBox->setChecked(settings.value(kBWMode).toBool());
    }
    {
        const QSignalBlocker blocker(m_pFusionMetricComboBox);
        // Metric and method are set with their signals held back, so neither asks for a merge
        // here. A missing method key gives 0, discrete fusion, unlike the panel's start at
        // integral.
        m_pFusionMetricComboBox->setCurrentIndex(
            StoredIndex(settings, kMetricIndex, m_pFusionMetricComboBox->count(), 0));
    }
    {
        const QSignalBlocker blocker(m_pFusionComboBox);
        m_pFusionComboBox->setCurrentIndex(StoredIndex(settings, kIntegralFusion, m_pFusionComboBox->count(), 0));
    }
    // Brings the mode buttons and the metric row into line with the loaded method, since nothing
    // else does so during the load.
    SetHdrFusionButtonState();

    {
        // The group box is not held back; setting its state is no click.
        const QSignalBlocker b1(m_pDeGhostLocalCheckBox), b2(m_pDeGhostLocalComboBox), b3(m_pDeGhostBlendSlider),
            b4(m_pDeGhostSlider), b5(m_pDeGhostPanoramaCheckBox);
        // Missing de-ghost keys give: off, local on, method 2 and centre values; a missing
        // panorama key leaves its box as it is.
        m_pDeGhostGroupBox->setChecked(settings.value(kDeGhostOn, false).toBool());
        m_pDeGhostLocalCheckBox->setChecked(settings.value(kDeGhostLocal, true).toBool());
        m_pDeGhostLocalComboBox->setCurrentIndex(
            StoredIndex(settings, kDeGhostMethod, m_pDeGhostLocalComboBox->count(), kDeGhostMethodDefault));
        m_pDeGhostBlendSlider->SetValueF(
            StoredFraction(settings, kDeGhostBlend, m_pDeGhostBlendSlider->GetCenterValueF()));
        m_pDeGhostSlider->SetValueF(StoredFraction(settings, kDeGhostSharpness, m_pDeGhostSlider->GetCenterValueF()));
        if (settings.contains(kDeGhostPanorama))
            m_pDeGhostPanoramaCheckBox->setChecked(settings.value(kDeGhostPanorama).toBool());
        // These two run after every de-ghost widget holds its loaded value.
        SetDeGhostValuesToRAWDevelopment();
        SetDeGhostComboBoxTypeDisabledState();
    }
}

int HDROperatorDockWidget::IsProfileCompatible(const QString& path)
{
    // Codes: −1 wrong family, −2 wrong edition, −3 too new, 1 usable. The checks run in this
    // order, so only the first failure is reported.
    const QSettings settings(path, QSettings::IniFormat);
    // Composed in 64 bits from parts held to 32 bits: no stored number can wrap around
    // into an older version.
    const qint64 version = StoredVersionPart(settings, QStringLiteral("VersionMajor"), 0) * 100000000 +
                           StoredVersionPart(settings, QStringLiteral("VersionMinor"), 0) * 100000 +
                           StoredVersionPart(settings, QStringLiteral("VersionBuild"), 0);
    const qint64 family = StoredVersionPart(settings, QStringLiteral("VersionFamily"), -1);
    const qint64 edition = StoredVersionPart(settings, QStringLiteral("VersionVersion"), 0);
    // A file without any version keys composes 0, but its family reads −1, so it is refused with
    // −1.
    if (family != kVersionFamily)
        return -1;
    if (edition != kVersionEdition)
        return -2;
    if (version >= kFirstNewerVersion)
        return -3;
    return 1;
}

// --- the commands ---------------------------------------------------------------------------------

void HDROperatorDockWidget::fusionProfileComboBoxIndexChanged(int index)
{
    // Entry 0 is the placeholder and entry 1 the separator: neither names a profile.
    if (index < iFIRST_PROFILE_ENTRY)
        return;
    // The file is found by the shown name, so entries must match file names with the suffix
    // removed.
    const QString path = ProfileFolder() + m_pFusionProfileComboBox->itemText(index) + QLatin1String(kProfileExtension);
    const bool deGhostBefore = m_pDeGhostGroupBox->isChecked();
    LoadProfile(path);
    const bool deGhostNow = m_pDeGhostGroupBox->isChecked();
    // The de-ghost result is recomputed only when de-ghosting was on before or is on now. On now
    // runs DeGhostFull, switched off runs DeGhostErase, and off both times runs neither.
    if ((deGhostBefore || deGhostNow) && Host()) {
        if (deGhostNow)
            Host()->DeGhostFull(false);
        else
            Host()->DeGhostErase(false);
    }
    // Needed because ApplyPanelKeys blocked the panel's own update signals during the load.
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionProfileSaveButtonClicked()
{
    // Suggests the shown name for any entry past the placeholder, else "Neues Profil".
    const QString suggested = m_pFusionProfileComboBox->currentIndex() > 0 ? m_pFusionProfileComboBox->currentText()
                                                                          : tr("Neues Profil");
    HDRInputDialog dialog(this, tr("Profilme benennen"), tr("Vergeben Sie einen Profil-Namen:"), suggested, tr("OK"),
                          tr("Abbrechen"));
    dialog.setStyleSheet(QLatin1String(kLargeButtonSheet));
    dialog.setModal(true);
    // Nothing is saved without a host, after a cancelled dialog, or for an empty text.
    if (!Host() || Host()->RunInputDialog(dialog) != QDialog::Accepted || dialog.textValue().isEmpty())
        return;
    const QString name = SanitizedProfileName(dialog.textValue());
    // The profile folder is created on the first save.
    QDir().mkpath(ProfileFolder());
    // An existing profile of that name is overwritten without a question.
    SaveProfile(ProfileFolder() + name + QLatin1String(kProfileExtension));
    // The list is reread so a new name appears, and the saved profile becomes the selection.
    RefillFusionProfilesAndSelect(name);
}

void HDROperatorDockWidget::fusionProfileDeleteButtonClicked()
{
    if (m_pFusionProfileComboBox->currentIndex() < iFIRST_PROFILE_ENTRY) {
        ShowProfileInformation(tr("Keine Profile aktiv"), tr("Es ist kein Profil zum Löschen aktiviert."),
                               QLatin1String(kSmallButtonSheet));
        return;
    }
    const QString name = m_pFusionProfileComboBox->currentText();
    // When the host asks no safety questions the profile is deleted at once; without a host it is
    // deleted too.
    if (Host() && Host()->AskSafetyQuestions() &&
        !AskYesNo(tr("Löschen eines Profiles"), tr("Wollen Sie das Profil '%1' löschen?").arg(name)))
        return;
    QFile::remove(ProfileFolder() + name + QLatin1String(kProfileExtension));
    // The panel's settings stay as they are.
    RefillFusionProfilesAndSelect(QString());
}

void HDROperatorDockWidget::importFusionProfileClicked()
{
    if (!Host())
        return;
    const QStringList chosen = Host()->OpenFilesDialog(tr("Profile importieren"), Host()->ProfileDialogFolder(),
                                                       QLatin1String(kProfileFilter));
    // Nothing chosen ends the import with no report.
    if (chosen.isEmpty())
        return;
    QDir().mkpath(ProfileFolder());
    QString imported, refused;
    for (QString path : chosen) {
        // Backslashes become slashes so the file name is found after the last '/': "C:\x\My.pfp"
        // gives "My.pfp".
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        // Escaped because the report is shown as rich text.
        const QString shown = fileName.toHtmlEscaped();
        const int code = IsProfileCompatible(path);
        // Each path and its compatibility code go to standard output.
        std::cout << path.toLocal8Bit().constData() << " -> " << code << std::endl;
        if (code < 1) {
            // Refused profiles are listed with their code, for example "- Old.pfp (Fehlercode:
            // -3)".
            refused += "- " + shown + " (" + tr("Fehlercode") + ": " + QString::number(code) + ")" + "<br/>";
            continue;
        }
        // A profile of the same name is replaced; one chosen from the profile folder
        // itself is there already.
        const QString target = ProfileFolder() + fileName;
        if (IsSameFile(path, target) || ReplaceFile(path, target))
            imported += "- " + shown + "<br/>";
        else
            refused += "- " + shown + " (" + tr("Kopieren fehlgeschlagen") + ")" + "<br/>";
    }
    QString report;
    if (!imported.isEmpty())
        report += "<u>" + tr("Importierte Profile") + "</u><br/>" + imported;
    // Imported names come first; refused ones follow under their own heading.
    if (!refused.isEmpty())
        report += "<br/><u>" + tr("Nicht importierte Profile") + "</u><br/>" + refused;
    ShowProfileInformation(tr("FusionProfile Import Messagetitle"), report, QLatin1String(kLargeButtonSheet));
    // Afterwards the placeholder is selected, and no imported profile is applied.
    RefillFusionProfilesAndSelect(QString());
}

void HDROperatorDockWidget::exportFusionProfileClicked()
{
    // A chosen profile is required even though its file is not what gets written.
    if (m_pFusionProfileComboBox->currentIndex() < iFIRST_PROFILE_ENTRY) {
        ShowProfileInformation(tr("Keine Profil aktiv"), tr("Es ist kein Profil zum Export aktiviert."),
                               QLatin1String(kSmallButtonSheet));
        return;
    }
    if (!Host())
        return;
    QString name = m_pFusionProfileComboBox->currentText();
    // An empty name falls back to "MyProfile" in the suggested path.
    if (name.isEmpty())
        name = tr("MyProfile");
    // The suggested path is the dialog folder, a slash and the name, without the suffix.
    const QString path = Host()->SaveFileDialog(tr("FusionProfile exportieren"),
                                                Host()->ProfileDialogFolder() + "/" + name,
                                                QLatin1String(kProfileFilter));
    // What the panel holds now, changes after choosing the profile included.
    if (!path.isEmpty())
        SaveProfile(path);
}

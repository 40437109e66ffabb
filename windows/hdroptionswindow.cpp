#include "windows/hdroptionswindow.h"

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "gui/GUI_ComboBox.h"
#include "engine/foundation_folders.h"
#include "gui/hdrslider.h"
#include "gui/options.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

HDROptionsWindow* g_pOptionsWindow = nullptr;

const float HDROptionsWindow::SAMPLE_RATES[6] = {0.45f, 0.65f, 1.0f, 1.7f, 2.5f, 3.9f};
const int HDROptionsWindow::UNDO_AMOUNTS[6] = {1, 5, 10, 20, 50, 134217727};

namespace
{

const char* const kPathKeys[HDROptionsWindow::ePathCount] = {"paths/projects", "paths/series", "paths/single",
                                                             "paths/results", "paths/presets"};
const char* const kExternalKeys[HDROptionsWindow::eExternalCount] = {
    "external/editor", "external/editor_cs6", "external/editor_lr4", "external/editor_ele11"};
const char* const kExternalDefaults[HDROptionsWindow::eExternalCount] = {
    "", "com.adobe.photoshop", "com.adobe.lightroom6", "com.adobe.photoshopelements"};
const char* const kLuminanceKeys[3] = {"luminance/r", "luminance/g", "luminance/b"};

constexpr float kDefaultSampleRate = 0.65f;
constexpr int kPerPixelOn = 4641;

// Where a bool preference is written as a check state.
int CheckState(bool on) { return on ? 2 : 0; }

float ReadFloat(const QSettings& s, const char* key) { return s.value(key).toFloat(); }

// A choice index read from the file: only an index of the list is taken.
bool ReadIndex(const QSettings& s, const char* key, int count, int* index)
{
    if (!s.contains(key))
        return false;
    const int i = s.value(key).toInt();
    if (i < 0 || i >= count)
        return false;
    *index = i;
    return true;
}

QCheckBox* AddCheckBox(QFormLayout* form, const QString& text)
{
    auto* box = new QCheckBox(text, form->parentWidget());
    form->addRow(box);
    return box;
}

GUI::CComboBox* AddComboBox(QFormLayout* form, const QString& label, const QStringList& entries)
{
    auto* box = new GUI::CComboBox(form->parentWidget());
    box->addItems(entries);
    form->addRow(label, box);
    return box;
}

HDRSlider* AddSlider(QFormLayout* form, const QString& name, const QString& low, const QString& high,
                     const QString& unit, int min, int max)
{
    auto* slider = new HDRSlider(form->parentWidget(), name, low, high, unit, min, max, 5, 1, false, " ", false);
    form->addRow(slider);
    return slider;
}

} // namespace

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setObjectName("options_window");
    BuildControls();
    g_pOptionsWindow = this;
    defaultClickedSelective(true, true, true, true, true);
    if (!QFileInfo::exists(GetOptionsIniPath()))
        applyClicked();
    FromSettings();
    applyClicked();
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
        if (options->IsLocaleAvailable(locale))
            m_pLanguageComboBox->addItem(tr(kLocaleNames[i]), locale);
    }
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
}

void HDROptionsWindow::BuildControls()
{
    QDir().mkpath(Helper::GetUserFolder());

    auto* column = new QVBoxLayout;
    auto* pages = new QStackedWidget(this);
    column->addWidget(pages);
    auto newPage = [pages]() {
        auto* page = new QWidget(pages);
        auto* form = new QFormLayout(page);
        pages->addWidget(page);
        return form;
    };

    // Page "Programm".
    QFormLayout* form = newPage();
    const char* const pathLabels[ePathCount] = {QT_TR_NOOP("Projekte"), QT_TR_NOOP("Belichtungsreihen"),
                                                QT_TR_NOOP("Einzelbilder"), QT_TR_NOOP("Ergebnisse"),
                                                QT_TR_NOOP("Presets")};
    for (int i = 0; i < ePathCount; ++i) {
        m_pPathEdit[i] = new QLineEdit(form->parentWidget());
        form->addRow(tr(pathLabels[i]), m_pPathEdit[i]);
    }
    m_pGammaSpinBox = new QDoubleSpinBox(form->parentWidget());
    m_pGammaSpinBox->setRange(0.1, 9.9);
    m_pGammaSpinBox->setDecimals(1);
    m_pGammaSpinBox->setSingleStep(0.1);
    form->addRow(tr("HDR-Gamma"), m_pGammaSpinBox);
    m_pGammaViewCheckBox = AddCheckBox(form, tr("HDR-Gamma in der Bildanzeige"));
    m_pLanguageComboBox = new GUI::CComboBox(form->parentWidget());
    FillLanguageComboBox();
    form->addRow(tr("Sprache"), m_pLanguageComboBox);
    m_pOpenCLCheckBox = AddCheckBox(form, tr("OpenCL verwenden"));
    m_bOpenCLAvailable = MP_UI_GetCalcForceMode() == 0;
    m_pOpenCLCheckBox->setEnabled(m_bOpenCLAvailable);
    m_pCompressionSlider = AddSlider(form, tr("Kompression"), tr("aus"), tr("hoch"), " ", 0, 5);
    m_pUndoSaveCheckBox = AddCheckBox(form, tr("Undo Stufen in Projekten speichern"));
    m_pUndoAmountComboBox =
        AddComboBox(form, tr("maximale Undo Stufen"), {"1", "5", "10", "20", "50", tr("beliebig")});
    for (int i = 0; i < 6; ++i)
        m_pUndoAmountComboBox->setItemData(i, UNDO_AMOUNTS[i]);
    m_pUndoSafetyMemSpinBox = new QDoubleSpinBox(form->parentWidget());
    m_pUndoSafetyMemSpinBox->setDecimals(0);
    const double total = MeasureTotalDiskSpace();
    if (total >= 1.0) {
        m_pUndoSafetyMemSpinBox->setRange(1.0, std::floor(total));
        m_pUndoSafetyMemSpinBox->setValue(std::floor(total / 10.0));
    } else {
        m_pUndoSafetyMemSpinBox->setRange(1.0, 1.0);
        m_pUndoSafetyMemSpinBox->setValue(1.0);
    }
    form->addRow(tr("minimal freier Speicherplatz"), m_pUndoSafetyMemSpinBox);
    m_pPreviewSizeSpinBox = new QDoubleSpinBox(form->parentWidget());
    m_pPreviewSizeSpinBox->setRange(0.3, 2.5);
    m_pPreviewSizeSpinBox->setDecimals(2);
    m_pPreviewSizeSpinBox->setSingleStep(0.1);
    form->addRow(tr("Vorschaugröße"), m_pPreviewSizeSpinBox);
    m_pPreview1to1CheckBox = AddCheckBox(form, tr("1:1 Pixel"));
    m_pPreviewFastCheckBox = AddCheckBox(form, tr("schnell"));
    m_pToolTipsCheckBox = AddCheckBox(form, tr("Tooltips anzeigen"));
    m_pToolTipsCheckBox->setChecked(true);

    // Page "Export".
    form = newPage();
    m_pUseOriginalPathCheckBox = AddCheckBox(form, tr("im Ordner des Quellbildes speichern"));
    m_pSaveFormatComboBox = AddComboBox(form, tr("Dateityp"),
                                        {tr("TIF 8-Bit (*.tif)"), tr("Jpeg 8-Bit (*.jpg)"), tr("TIFF 16-Bit (*.tiff)")});
    m_pSaveFormatComboBox->setItemData(0, ".tif");
    m_pSaveFormatComboBox->setItemData(1, ".jpg");
    m_pSaveFormatComboBox->setItemData(2, ".tiff");
    const char* const editorLabels[eExternalCount] = {QT_TR_NOOP("Bildbearbeiter"), QT_TR_NOOP("Bildbearbeiter CS6"),
                                                      QT_TR_NOOP("Bildbearbeiter LR4"),
                                                      QT_TR_NOOP("Bildbearbeiter ELE11")};
    m_pExternalComboBox = new GUI::CComboBox(form->parentWidget());
    for (int i = 0; i < eExternalCount; ++i) {
        m_pExternalEdit[i] = new QLineEdit(form->parentWidget());
        form->addRow(tr(editorLabels[i]), m_pExternalEdit[i]);
        m_pExternalComboBox->addItem(tr(editorLabels[i]));
    }
    form->addRow(tr("Bildbearbeiter"), m_pExternalComboBox);
    m_pExportPrefixEdit = new QLineEdit(form->parentWidget());
    form->addRow(tr("Präfix"), m_pExportPrefixEdit);
    m_pExportSuffixEdit = new QLineEdit(form->parentWidget());
    form->addRow(tr("Suffix"), m_pExportSuffixEdit);

    // Page "Berechnung".
    form = newPage();
    m_pQualitySlider = AddSlider(form, tr("Berechnungsqualität"), tr("niedrig"), tr("hoch"), "%", 1, 200);
    m_pKernelExpSlider = AddSlider(form, tr("Superquadrik"), tr("rund"), tr("eckig"), "%", 1, 100);
    const char* const rateNames[6] = {QT_TR_NOOP("niedrig"), QT_TR_NOOP("normal"), QT_TR_NOOP("hoch"),
                                      QT_TR_NOOP("ultra"),   QT_TR_NOOP("extrem"), QT_TR_NOOP("ultimativ")};
    auto* rates = new QWidget(form->parentWidget());
    auto* rateRow = new QHBoxLayout(rates);
    for (int i = 0; i < 6; ++i) {
        m_pSampleRateButton[i] = new QRadioButton(tr(rateNames[i]), rates);
        rateRow->addWidget(m_pSampleRateButton[i]);
    }
    form->addRow(tr("Abtastrate"), rates);
    m_pBlurModeComboBox =
        AddComboBox(form, tr("Glättungsmodus"), {tr("Linear"), tr("Bilinear"), tr("Trilinear"), tr("Quadlinear")});
    for (int i = 0; i < 4; ++i)
        m_pBlurModeComboBox->setItemData(i, i);
    m_pOptimizeSlider = AddSlider(form, tr("Belichtungskurve"), tr("dunkel"), tr("hell"), "%", -100, 100);
    m_pTM3dIterationsSlider = AddSlider(form, tr("Iterationen"), tr("keine"), tr("maximal"), " ", 0, 20);
    m_pTM3dIterationsSlider->SetCenterValueInt(0);
    m_pTM3dIterationsSlider->SetToCenterValue();
    m_pLuminanceAutoCheckBox = AddCheckBox(form, tr("SCA (Smart Colorspace Adaption) verwenden"));
    m_pLuminancePerPixelCheckBox = AddCheckBox(form, tr("Supersampling (erhöhte Berechnungszeit)"));
    m_pLuminancePresetComboBox =
        AddComboBox(form, tr("Luminanz"), {tr("Benutzer"), tr("Linear"), tr("SDTV"), tr("HDTV")});
    const int presetData[4] = {-1, 1, 3, 2};
    for (int i = 0; i < 4; ++i)
        m_pLuminancePresetComboBox->setItemData(i, presetData[i]);
    const char* const weightNames[3] = {QT_TR_NOOP("Rot"), QT_TR_NOOP("Grün"), QT_TR_NOOP("Blau")};
    for (int i = 0; i < 3; ++i)
        m_pLuminanceSlider[i] = AddSlider(form, tr(weightNames[i]), "0", "100", "%", 0, 100);

    // Page "Speicherformate".
    form = newPage();
    m_pFFjpgQualitySlider = AddSlider(form, tr("Jpeg Qualität"), tr("kleine Datei"), tr("hoch"), " ", 10, 100);
    m_pFFjpgQualitySlider->SetCenterValueInt(95);
    m_pFFjpgProgressiveCheckBox = AddCheckBox(form, tr("Progressives Jpeg"));
    m_pFFjpgOptimizeCheckBox = AddCheckBox(form, tr("Optimiertes Jpeg"));
    m_pFFtifCompressionComboBox = AddComboBox(form, tr("TIFF Kompression"),
                                              {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")});
    m_pFFpngCompressionComboBox =
        AddComboBox(form, tr("PNG Kompression"),
                    {tr("nicht komprimiert"), tr("png compress schnell"), tr("png compress normal"),
                     tr("png compress maximal")});
    m_pFFpngInterlaceCheckBox = AddCheckBox(form, tr("Interlaced"));

    // Page "Automatiken".
    form = newPage();
    m_pAutoFirstImageComboBox =
        AddComboBox(form, tr("Erste Bildanzeige"), {tr("HDR-Bild"), tr("Tonemapping/Post-Processing")});
    m_pResetHDRAlgorithmCheckBox = AddCheckBox(form, tr("HDR-Algorithmen zurücksetzen"));
    m_pResetGrainEngineCheckBox = AddCheckBox(form, tr("Körnungs-Engine auf Standardwerte zurücksetzen"));
    m_pAutoSafeBoxCheckBox = AddCheckBox(form, tr("Sicherheitsabfragen immer anzeigen"));
    m_pAutoUndoRAWCheckBox = AddCheckBox(form, tr("Undo vor RAW-Anpassung"));
    m_pAutoUndoHDRpaintCheckBox = AddCheckBox(form, tr("Undo vor HDR-Painter"));
    m_pAutoUndoStencilCheckBox = AddCheckBox(form, tr("Undo vor Sensorfehlerkorrektur"));
    m_pAutoUndoSelectivePaintCheckBox = AddCheckBox(form, tr("Undo vor selektivem Malen"));
    m_pAutoRawDevOnImportCheckBox = AddCheckBox(form, tr("Bildvorbereitung bei Import anzeigen"));
    m_pAutoPOIFullsizeCheckBox = AddCheckBox(form, tr("Point of Interest in voller Auflösung"));
    m_pBatchRecsursiveCheckBox = AddCheckBox(form, tr("Unterordner einbeziehen"));
    m_pBatchAutoLoadCheckBox = AddCheckBox(form, tr("Browser mit zuletzt genutztem Ordner starten"));

    auto* buttons = new QHBoxLayout;
    auto* resetButton = new QPushButton(tr("Einstellungen auf Standardwerte zurücksetzen"), this);
    auto* cancelButton = new QPushButton(tr("Abbrechen"), this);
    auto* applyButton = new QPushButton(tr("Übernehmen"), this);
    auto* okButton = new QPushButton(tr("OK"), this);
    buttons->addWidget(resetButton);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(applyButton);
    buttons->addWidget(okButton);
    column->addLayout(buttons);
    connect(resetButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(cancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(applyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
    connect(okButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    m_pLayout->addLayout(column);
    CreateInfoArea();
}

// ---------------------------------------------------------------------------
// Dependent controls

void HDROptionsWindow::SelectLuminancePreset(int index)
{
    if (index < 0 || index >= m_pLuminancePresetComboBox->count())
        index = 0;
    const bool changed = index != m_pLuminancePresetComboBox->currentIndex();
    m_pLuminancePresetComboBox->SetCurrentIndex(index, true);
    if (index == 0 || !changed)
        return;
    float w[3] = {0.0f, 0.0f, 0.0f};
    MP_UI_GetLuminanzConvFromType(m_pLuminancePresetComboBox->itemData(index).toInt(), &w[0], &w[1], &w[2]);
    for (int i = 0; i < 3; ++i)
        m_pLuminanceSlider[i]->SetValueF(w[i]);
}

void HDROptionsWindow::UpdateLuminanceControls()
{
    const bool automatic = m_pLuminanceAutoCheckBox->isChecked();
    if (automatic) {
        // The manual weights fall back to the linear preset, loaded even when
        // the preset is chosen already.
        m_pLuminancePresetComboBox->SetCurrentIndex(1, true);
        float w[3] = {0.0f, 0.0f, 0.0f};
        MP_UI_GetLuminanzConvFromType(1, &w[0], &w[1], &w[2]);
        for (int i = 0; i < 3; ++i)
            m_pLuminanceSlider[i]->SetValueF(w[i]);
    }
    m_pLuminancePerPixelCheckBox->setEnabled(automatic);
    m_pLuminancePresetComboBox->setEnabled(!automatic);
    for (HDRSlider* slider : m_pLuminanceSlider)
        slider->SetEnabled(!automatic);
}

float HDROptionsWindow::GetSampleRate() const
{
    float rate = m_pSampleRateButton[0]->isChecked() ? SAMPLE_RATES[0] : kDefaultSampleRate;
    for (int i = 1; i < 6; ++i)
        if (m_pSampleRateButton[i]->isChecked())
            rate = SAMPLE_RATES[i];
    return rate;
}

int HDROptionsWindow::GetPreviewScaleMode() const
{
    if (m_pPreviewFastCheckBox->isChecked())
        return 2;
    return m_pPreview1to1CheckBox->isChecked() ? 1 : 0;
}

void HDROptionsWindow::SetPreviewScaleMode(int mode)
{
    m_pPreview1to1CheckBox->setChecked(mode == 1);
    m_pPreviewFastCheckBox->setChecked(mode == 2);
    m_pPreviewSizeSpinBox->setEnabled(mode != 1 && mode != 2);
}

void HDROptionsWindow::SetExternalIndexToFirstNonEmpty()
{
    m_iExternalIndex = 0;
    for (int i = 0; i < eExternalCount; ++i) {
        if (!m_pExternalEdit[i]->text().isEmpty()) {
            m_iExternalIndex = i;
            break;
        }
    }
    m_pExternalComboBox->SetCurrentIndex(m_iExternalIndex, true);
}

void HDROptionsWindow::UpdateSnapshot()
{
    HDROptionsSnapshot s;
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
    QMutexLocker lock(&m_SnapshotMutex);
    return m_Snapshot;
}

// ---------------------------------------------------------------------------
// Reading

void HDROptionsWindow::FromSettings()
{
    QSettings s(GetOptionsIniPath(), QSettings::IniFormat);

    for (int i = 0; i < ePathCount; ++i)
        m_pPathEdit[i]->setText(s.value(kPathKeys[i]).toString());

    if (s.contains("external/useoriginalpath"))
        m_pUseOriginalPathCheckBox->setChecked(s.value("external/useoriginalpath").toBool());
    int index = 0;
    if (ReadIndex(s, "external/saveformat", m_pSaveFormatComboBox->count(), &index))
        m_pSaveFormatComboBox->SetCurrentIndex(index, false);
    m_iExternalIndex = 0;
    m_pExternalEdit[0]->setText(s.value(kExternalKeys[0]).toString());
    for (int i = 1; i < eExternalCount; ++i)
        if (s.contains(kExternalKeys[i]))
            m_pExternalEdit[i]->setText(s.value(kExternalKeys[i]).toString());
    if (s.contains("external/index")) {
        const int slot = s.value("external/index").toInt();
        m_iExternalIndex = (slot >= 0 && slot < eExternalCount) ? slot : 0;
    }
    m_pExternalComboBox->SetCurrentIndex(m_iExternalIndex, true);
    if (s.contains("external/exportprefix"))
        m_pExportPrefixEdit->setText(s.value("external/exportprefix").toString());
    if (s.contains("external/exportsuffix"))
        m_pExportSuffixEdit->setText(s.value("external/exportsuffix").toString());

    if (s.contains("gamma/value"))
        m_pGammaSpinBox->setValue(s.value("gamma/value").toDouble());
    m_pGammaViewCheckBox->setChecked(s.value("gamma/view", false).toBool());

    const int language = m_pLanguageComboBox->findData(COptions::getInstance()->m_sLocale);
    if (language >= 0)
        m_pLanguageComboBox->SetCurrentIndex(language, true);

    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(false);
    else
        m_pOpenCLCheckBox->setChecked(s.value("OpenCL/activated", 0).toInt() != 0);
    if (MP_UI_GetCalcForceMode() == 0)
        m_pOpenCLCheckBox->setChecked(true);

    if (s.contains("compression/level")) {
        m_pCompressionSlider->SetValueF(ReadFloat(s, "compression/level"));
        MP_UI_SetCompressionLevel(int(std::floor(5.0f * m_pCompressionSlider->GetValueF())));
    }
    if (s.contains("compression/undosave")) {
        m_pUndoSaveCheckBox->setChecked(s.value("compression/undosave").toBool());
        MP_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    }
    if (ReadIndex(s, "compression/undoamountindex", m_pUndoAmountComboBox->count(), &index))
        m_pUndoAmountComboBox->SetCurrentIndex(index, false);
    if (s.contains("compression/undosafetymem"))
        m_pUndoSafetyMemSpinBox->setValue(s.value("compression/undosafetymem").toDouble());

    if (s.contains("previewsize/value"))
        m_pPreviewSizeSpinBox->setValue(s.value("previewsize/value").toDouble());
    if (s.contains("previewsize/mode")) {
        // A mode outside 0..2 shows and pushes the megapixel mode.
        SetPreviewScaleMode(s.value("previewsize/mode").toInt());
        MP_UI_SetPreviewScaleMode(GetPreviewScaleMode());
    }

    if (s.contains("ToolTips/enabled"))
        m_pToolTipsCheckBox->setChecked(s.value("ToolTips/enabled").toInt() != 0);

    if (s.contains("quality/quality"))
        m_pQualitySlider->SetValueF(ReadFloat(s, "quality/quality"));
    if (s.contains("quality/kernelexp"))
        m_pKernelExpSlider->SetValueF(ReadFloat(s, "quality/kernelexp"));
    if (s.contains("quality/samplerate")) {
        const float stored = ReadFloat(s, "quality/samplerate");
        int chosen = 1;
        for (int i = 0; i < 6; ++i) {
            if (std::fabs(SAMPLE_RATES[i] - stored) <= 0.01f) {
                chosen = i;
                break;
            }
        }
        m_pSampleRateButton[chosen]->setChecked(true);
    }

    if (ReadIndex(s, "hdr/blurmode", m_pBlurModeComboBox->count(), &index))
        m_pBlurModeComboBox->SetCurrentIndex(index, false);
    if (s.contains("hdr/optimize"))
        m_pOptimizeSlider->SetValueF(ReadFloat(s, "hdr/optimize"));

    if (s.contains("luminance/auto"))
        m_pLuminanceAutoCheckBox->setChecked(s.value("luminance/auto").toBool());
    m_pLuminancePerPixelCheckBox->setChecked(s.value("luminance/perpixel", false).toBool());
    MP_UI_SetAdaptiveLumPerPixelMode(m_pLuminancePerPixelCheckBox->isChecked() ? kPerPixelOn : 0);
    UpdateLuminanceControls();
    if (s.contains("luminance/preset")) {
        // An index outside the list counts as the user's own weights.
        SelectLuminancePreset(s.value("luminance/preset").toInt());
        for (int i = 0; i < 3; ++i)
            if (s.contains(kLuminanceKeys[i]))
                m_pLuminanceSlider[i]->SetValueF(ReadFloat(s, kLuminanceKeys[i]));
    }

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
    for (const auto& [key, box] : automatics)
        if (s.contains(key))
            box->setChecked(s.value(key).toBool());

    UpdateSnapshot();
}

// ---------------------------------------------------------------------------
// Applying

void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;
    QSettings s(GetOptionsIniPath(), QSettings::IniFormat);
    s.clear();

    for (int i = 0; i < ePathCount; ++i)
        s.setValue(kPathKeys[i], m_pPathEdit[i]->text());

    s.setValue("external/useoriginalpath", m_pUseOriginalPathCheckBox->isChecked());
    s.setValue("external/saveformat", m_pSaveFormatComboBox->currentIndex());
    for (int i = 0; i < eExternalCount; ++i)
        s.setValue(kExternalKeys[i], m_pExternalEdit[i]->text());
    s.setValue("external/index", m_iExternalIndex);
    s.setValue("external/exportprefix", m_pExportPrefixEdit->text());
    s.setValue("external/exportsuffix", m_pExportSuffixEdit->text());

    s.setValue("gamma/value", m_pGammaSpinBox->value());
    MP_UI_SetHDRGammaValue(float(m_pGammaSpinBox->value()));
    s.setValue("gamma/view", m_pGammaViewCheckBox->isChecked());

    COptions::getInstance()->SetLocale(m_pLanguageComboBox->currentData().toString());

    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? 0 : 1);
    s.setValue("OpenCL/activated", CheckState(m_pOpenCLCheckBox->isChecked()));

    const float compression = m_pCompressionSlider->GetValueF();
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
    MP_UI_SetPreviewScaleMode(mode);

    s.setValue("ToolTips/enabled", CheckState(m_pToolTipsCheckBox->isChecked()));

    const float q = m_pQualitySlider->GetValueF();
    MP_UI_SetCalculationQuality(MP_pow(0.75f * q + 0.25f, 1.464f));
    s.setValue("quality/quality", q);
    const float k = m_pKernelExpSlider->GetValueF();
    MP_UI_SetKernelExponent(7.0f * (1.0f - k));
    s.setValue("quality/kernelexp", k);
    const float rate = GetSampleRate();
    MP_UI_SetKernelSampleRate(rate);
    s.setValue("quality/samplerate", rate);

    MP_UI_SetBlurMode(m_pBlurModeComboBox->currentData().toInt());
    s.setValue("hdr/blurmode", m_pBlurModeComboBox->currentIndex());
    const float o = m_pOptimizeSlider->GetValueF();
    MP_UI_SetLatitudeOptimizeExponent(0.25f + 3.75f * (1.0f - o));
    s.setValue("hdr/optimize", o);

    s.setValue("luminance/auto", m_pLuminanceAutoCheckBox->isChecked());
    s.setValue("luminance/perpixel", m_pLuminancePerPixelCheckBox->isChecked());
    s.setValue("luminance/preset", m_pLuminancePresetComboBox->currentIndex());
    MP_UI_SetLuminanzConvRGB(m_pLuminanceSlider[0]->GetValueF(), m_pLuminanceSlider[1]->GetValueF(),
                             m_pLuminanceSlider[2]->GetValueF());
    float w[3] = {0.0f, 0.0f, 0.0f};
    MP_UI_GetLuminanzConvRGB(&w[0], &w[1], &w[2]);
    for (int i = 0; i < 3; ++i) {
        m_pLuminanceSlider[i]->SetValueF(w[i]);
        s.setValue(kLuminanceKeys[i], w[i]);
    }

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

    UpdateSnapshot();
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    FromSettings();
    close();
}

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    m_bApplied = false;
    HDRInfoDialog::showEvent(event);
}

// ---------------------------------------------------------------------------
// Defaults

void HDROptionsWindow::defaultClickedSelective(bool program, bool exportGroup, bool calculation, bool fileFormats,
                                               bool automatics)
{
    if (program) {
        for (QLineEdit* edit : m_pPathEdit)
            edit->clear();
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->SetValueF(0.2f);
        m_pUndoSaveCheckBox->setChecked(true);
        const double total = MeasureTotalDiskSpace();
        if (total > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(std::floor(total / 10.0));
        m_pUndoAmountComboBox->SetCurrentIndex(5, false);
        m_pPreviewSizeSpinBox->setValue(1.0);
        SetPreviewScaleMode(0);
    }
    if (exportGroup) {
        m_pSaveFormatComboBox->SetCurrentIndex(2, false);
        m_pUseOriginalPathCheckBox->setChecked(true);
        for (int i = 0; i < eExternalCount; ++i)
            m_pExternalEdit[i]->setText(QString::fromLatin1(kExternalDefaults[i]));
        SetExternalIndexToFirstNonEmpty();
        m_pExportPrefixEdit->clear();
        m_pExportSuffixEdit->setText("HDR Lumentis");
        m_pExportPrefixEdit->setVisible(m_pUseOriginalPathCheckBox->isChecked());
        m_pExportSuffixEdit->setVisible(m_pUseOriginalPathCheckBox->isChecked());
    }
    if (calculation) {
        m_pQualitySlider->SetToCenterValue();
        m_pKernelExpSlider->SetToCenterValue();
        m_pOptimizeSlider->SetToCenterValue();
        m_pSampleRateButton[1]->setChecked(true);
        m_pBlurModeComboBox->SetCurrentIndex(1, false);
        m_pTM3dIterationsSlider->SetValueInt(0);
        SelectLuminancePreset(1);
        float w[3] = {0.0f, 0.0f, 0.0f};
        MP_UI_GetLuminanzConvFromType(1, &w[0], &w[1], &w[2]);
        for (int i = 0; i < 3; ++i)
            m_pLuminanceSlider[i]->SetValueF(w[i]);
        m_pLuminanceAutoCheckBox->setChecked(true);
        m_pLuminancePerPixelCheckBox->setChecked(false);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        UpdateLuminanceControls();
    }
    if (fileFormats) {
        m_pFFjpgQualitySlider->SetToCenterValue();
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        m_pFFtifCompressionComboBox->SetCurrentIndex(3, false);
        m_pFFpngCompressionComboBox->SetCurrentIndex(2, false);
        m_pFFpngInterlaceCheckBox->setChecked(false);
    }
    if (automatics) {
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
    defaultClickedSelective(m_eCurrentPage == ePageProgram, m_eCurrentPage == ePageExport,
                            m_eCurrentPage == ePageCalculation, m_eCurrentPage == ePageFileFormats,
                            m_eCurrentPage == ePageAutomatics);
}

void HDROptionsWindow::ResetToDefaults(bool program, bool exportGroup, bool calculation, bool fileFormats,
                                       bool automatics)
{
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
    if (folder.isEmpty() || QDir(folder).exists())
        return folder;
    return QDir::currentPath();
}
} // namespace

QString HDROptionsWindow::GetPath(EPaths kind) const
{
    if (kind < 0 || kind >= ePathCount)
        return QDir::currentPath();
    return ExistingOrWorkingFolder(m_pPathEdit[kind]->text());
}

QString HDROptionsWindow::GetPathFromSettings(EPaths kind)
{
    if (kind < 0 || kind >= ePathCount)
        return QDir::currentPath();
    const QSettings s(GetOptionsIniPath(), QSettings::IniFormat);
    return ExistingOrWorkingFolder(s.value(QLatin1String(kPathKeys[kind])).toString());
}

QString HDROptionsWindow::GetExternal(EExternals slot) const
{
    if (slot < 0 || slot >= eExternalCount)
        return QString();
    return m_pExternalEdit[slot]->text();
}

void HDROptionsWindow::SetExternalCheckboxByIndex(unsigned slot)
{
    if (slot >= unsigned(eExternalCount))
        return;
    m_iExternalIndex = int(slot);
    m_pExternalComboBox->SetCurrentIndex(m_iExternalIndex, true);
}

void HDROptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    const float w[3] = {r, g, b};
    for (int i = 0; i < 3; ++i)
        m_pLuminanceSlider[i]->SetValueF(w[i]);
    MP_UI_SetLuminanzConvRGB(m_pLuminanceSlider[0]->GetValueF(), m_pLuminanceSlider[1]->GetValueF(),
                             m_pLuminanceSlider[2]->GetValueF());
    UpdateSnapshot();
}

void HDROptionsWindow::SetLuminanceRGBBySliderValues()
{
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
    UpdateLuminanceControls();
    UpdateSnapshot();
}

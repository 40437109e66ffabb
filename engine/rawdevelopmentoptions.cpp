/*
 * Holds the RAW development options as one double per key, checked against a table of setting
 * name, kind, item count, range and default. The setters reject or clamp values by that table.
 * Settings files in the user folder are written and read key by key in table order, with sliders
 * stored as relative 0..1 values and turned back into positions on load. The six group box states
 * can be remembered, switched off and restored, so rememberGroupboxStates must run before
 * recoverGroupboxStates. The quality and image type are derived from button flags.
 */
#include "engine/rawdevelopmentoptions.h"

#include "engine/foundation_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <cmath>

HDRRAWDevelopmentOptions* g_pRAWDevelopment = nullptr;

namespace {

using O = HDRRAWDevelopmentOptions;

// Table order is file order; the defaults are those of the options' reset.
const O::Definition kDefinitions[O::KeyCount] = {
    {"Typ1Button", O::Bool, 0, 0, 0, 0},
    {"Typ2Button", O::Bool, 0, 0, 0, 0},
    {"Typ3Button", O::Bool, 0, 0, 0, 0},
    {"Typ4Button", O::Bool, 0, 0, 0, 0},
    {"Typ5Button", O::Bool, 0, 0, 0, 0},
    {"Typ6Button", O::Bool, 0, 0, 0, 0},
    {"Typ7Button", O::Bool, 0, 0, 0, 0},
    {"Typ8Button", O::Bool, 0, 0, 0, 0},
    {"Typ9Button", O::Bool, 0, 0, 0, 0},
    {"m_pColorspaceGroupBox", O::Bool, 0, 0, 0, 0},
    {"m_pColorspaceComboBox", O::Index, 24, 0, 0, 1},
    {"m_pOrientationCheckBox", O::Bool, 0, 0, 0, 0},
    {"m_pRAWOptimizeCheckBox", O::Bool, 0, 0, 0, 0},
    {"m_pScaleSpinBox", O::Scale, 0, 10, 400, 100},
    {"m_pScaleComboBox", O::Index, 6, 0, 0, 4},
    {"m_pWhiteBalanceGroupBox", O::Bool, 0, 0, 0, 0},
    {"m_pDenoiseGroupBox", O::Bool, 0, 0, 0, 0},
    {"m_pDenoiseQualityButton1", O::Bool, 0, 0, 0, 0},
    {"m_pDenoiseQualityButton2", O::Bool, 0, 0, 0, 1},
    {"m_pDenoiseQualityButton3", O::Bool, 0, 0, 0, 0},
    {"m_pDenoiseSlider", O::Slider, 0, 1, 100, 25},
    {"m_pDenoiseDarkCheckBox", O::Bool, 0, 0, 0, 1},
    {"m_pDenoiseHotPixelCheckBox", O::Bool, 0, 0, 0, 0},
    {"m_pOptimizeGroupBox", O::Bool, 0, 0, 0, 0},
    {"m_pOptimizeExposureCheckBox", O::Bool, 0, 0, 0, 1},
    {"m_pOptimizeDarkGreyCheckBox", O::Bool, 0, 0, 0, 0},
    {"m_pOptimizeLightsCheckBox", O::Bool, 0, 0, 0, 0},
    {"m_pOptimizeUseSensorDataCheckBox", O::Bool, 0, 0, 0, 1},
    {"m_pAlignmentGroupBox", O::Bool, 0, 0, 0, 1},
    {"m_pAlignmentQualityButton1", O::Bool, 0, 0, 0, 0},
    {"m_pAlignmentQualityButton2", O::Bool, 0, 0, 0, 1},
    {"m_pAlignmentQualityButton3", O::Bool, 0, 0, 0, 0},
    {"m_pAlignmentQualityButton4", O::Bool, 0, 0, 0, 0},
    {"m_pAlignmentAutoCropCheckBox", O::Bool, 0, 0, 0, 1},
    {"m_pAlignmentReduceArtifactsComboBox", O::Index, 7, 0, 0, 6},
    {"m_pAlignmentDisplacementCheckBox", O::Bool, 0, 0, 0, 1},
    {"m_pAlignmentRotateCheckBox", O::Bool, 0, 0, 0, 1},
    {"m_pAlignmentZoomCheckBox", O::Bool, 0, 0, 0, 1},
    {"m_pAlignmentDetailCheckBox", O::Bool, 0, 0, 0, 0},
    {"m_pAlignmentMicroDetailsCheckBox", O::Bool, 0, 0, 0, 0},
    {"m_pAlignmentAlignGeneticCheckBox", O::Bool, 0, 0, 0, 1},
    {"m_pDeGhostGroupBox", O::Bool, 0, 0, 0, 0},
    {"m_pDeGhostLocalCheckBox", O::Bool, 0, 0, 0, 1},
    {"m_pDeGhostLocalComboBox", O::Index, 4, 0, 0, 2},
    {"m_pDeGhostBlendSlider", O::Slider, 0, 0, 200, 100},
    {"m_pDeGhostSlider", O::Slider, 0, 1, 100, 50},
    {"m_pDeGhostPanoramaCheckBox", O::Bool, 0, 0, 0, 0},
    {"m_pShowAgainCheckBox", O::Bool, 0, 0, 0, 1},
};

// The six group boxes in a fixed order: entry g here and entry g of m_abRememberedGroups refer to
// the same group in remember and recover.
const O::Key kGroups[6] = {O::m_pColorspaceGroupBox, O::m_pWhiteBalanceGroupBox, O::m_pDenoiseGroupBox,
                           O::m_pOptimizeGroupBox,   O::m_pAlignmentGroupBox,    O::m_pDeGhostGroupBox};

} // namespace

// 24 labels, matching the item count 24 of m_pColorspaceComboBox, so every index that
// setCurrentIndex accepts has a label.
const char* const HDRRAWDevelopmentOptions::ColorspaceLabels[24] = {
    "Colorspace sRGB",           "Colorspace Adobe RGB",          "Colorspace ProPhoto RGB",
    "Colorspace Apple RGB",      "Colorspace Best RGB",           "Colorspace Wide Gamut RGB",
    "Colorspace Colormatch RGB", "Colorspace NTSC RGB",           "Colorspace PAL/SECAM RGB",
    "Colorspace Beta RGB",       "Colorspace Bruce RGB",          "Colorspace CIE RGB",
    "Colorspace Don RGB 4",      "Colorspace ECI RGB",            "Colorspace Ekta Space PS5",
    "Colorspace SMPTE-C RGB",    "Colorspace sRGB-D65",           "Colorspace Adobe RGB-D65",
    "Colorspace Apple RGB-D65",  "Colorspace Bruce RGB-D65",      "Colorspace PAL/SECAM RGB-D65",
    "Colorspace SMPTE-C RGB-D65", "Colorspace NTSC RGB-C",        "Colorspace CIE RGB-E"};

// 6 labels, matching the item count 6 of m_pScaleComboBox.
const char* const HDRRAWDevelopmentOptions::ScaleMethodLabels[6] = {
    "1st order BSpline", "bilinear", "cubic bspline", "cubic", "O-Spline", "sinc filter"};

const HDRRAWDevelopmentOptions::Definition& HDRRAWDevelopmentOptions::definition(Key key)
{
    // No bounds check: key must be below KeyCount.
    return kDefinitions[key];
}

HDRRAWDevelopmentOptions::HDRRAWDevelopmentOptions()
{
    for (int k = 0; k < KeyCount; ++k)
        m_adValue[k] = kDefinitions[k].defaultValue;
}

void HDRRAWDevelopmentOptions::setChecked(Key key, bool checked)
{
    m_adValue[key] = checked ? 1.0 : 0.0;
}

void HDRRAWDevelopmentOptions::setCurrentIndex(Key key, int index)
{
    // An index outside 0..items-1 is ignored and the old value stays; for example, 24 is refused
    // for the colour space.
    if (index >= 0 && index < kDefinitions[key].items)
        m_adValue[key] = index;
}

void HDRRAWDevelopmentOptions::setValue(Key key, double value)
{
    const Definition& d = kDefinitions[key];
    // NaN leaves the stored value unchanged.
    if (std::isnan(value))
        return;
    // Rounds first and then clamps to the range; for the scale 10..400, 450.6 becomes 451 and then
    // 400, and 9.4 becomes 9 and then 10.
    value = std::round(value);
    m_adValue[key] = value < d.minimum ? d.minimum : (value > d.maximum ? d.maximum : value);
}

void HDRRAWDevelopmentOptions::setSliderPosition(Key key, int position)
{
    const Definition& d = kDefinitions[key];
    // Clamps to the table range; for the denoise slider 1..100, a position of 0 is stored as 1.
    m_adValue[key] = position < d.minimum ? d.minimum : (position > d.maximum ? d.maximum : position);
}

float HDRRAWDevelopmentOptions::GetValueF(Key key) const
{
    const Definition& d = kDefinitions[key];
    // The relative position inside the range; for the denoise slider 1..100 at 25, this gives
    // (25-1)/99 ≈ 0.242. ToSettings calls it only for Slider keys.
    return (float(m_adValue[key]) - float(d.minimum)) / (float(d.maximum) - float(d.minimum));
}

void HDRRAWDevelopmentOptions::SetValueF(Key key, float value)
{
    const Definition& d = kDefinitions[key];
    // Negative values and NaN both become 0.
    if (!(value >= 0.0f)) // also NaN
        value = 0.0f;
    if (value > 1.0f)
        value = 1.0f;
    // Splits 0..1 into range+1 steps and truncates, so the value written by GetValueF reads back
    // as the same position. Denoise: 1 + int(100*0.242) = 25. DeGhost blend 0..200 at 0.5:
    // int(201*0.5) = 100. A value of 1.0 gives maximum+1, which setSliderPosition clamps.
    setSliderPosition(key, d.minimum + int(float(d.maximum - d.minimum + 1) * value));
}

void HDRRAWDevelopmentOptions::SetDefaultValues()
{
    // The panorama check box keeps its current value on reset.
    for (int k = 0; k < KeyCount; ++k)
        if (k != m_pDeGhostPanoramaCheckBox)
            m_adValue[k] = kDefinitions[k].defaultValue;
    // The white balance returns to automatic.
    m_fWhiteBalanceTemperature = -1.0f;
}

QString HDRRAWDevelopmentOptions::SettingsPath(const QString& name)
{
    // The file lies in the user folder, named after the given name with ".ini" added.
    return Helper::GetUserFolder() + "/" + name + ".ini";
}

void HDRRAWDevelopmentOptions::ToSettings(const QString& name) const
{
    const QString path = SettingsPath(name);
    // Creates the folder first so that QSettings has somewhere to write the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    for (int k = 0; k < KeyCount; ++k) {
        const Definition& d = kDefinitions[k];
        switch (d.kind) {
        // Bools are written as true/false, indices as int, the scale as its plain number and
        // sliders as relative floats.
        case Bool: settings.setValue(d.key, m_adValue[k] != 0.0); break;
        case Index: settings.setValue(d.key, int(m_adValue[k])); break;
        case Scale: settings.setValue(d.key, m_adValue[k]); break;
        case Slider: settings.setValue(d.key, QVariant(GetValueF(Key(k)))); break;
        }
    }
}

void HDRRAWDevelopmentOptions::FromSettings(const QString& name)
{
    const QString path = SettingsPath(name);
    // A missing file leaves every value as it is.
    if (!QFileInfo::exists(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    for (int k = 0; k < KeyCount; ++k) {
        const Definition& d = kDefinitions[k];
        // A key missing from the file keeps its current value, so a file without newer keys still
        // loads.
        if (!settings.contains(d.key))
            continue;
        const QVariant v = settings.value(d.key);
        switch (d.kind) {
        // Read values go through the same setters, so out-of-range entries from a file are clamped
        // or ignored.
        case Bool: setChecked(Key(k), v.toBool()); break;
        case Index: setCurrentIndex(Key(k), v.toInt()); break;
        case Scale: setValue(Key(k), v.toDouble()); break;
        case Slider: SetValueF(Key(k), v.toFloat()); break;
        }
    }
}

int HDRRAWDevelopmentOptions::GetAlignQualityByCheckdState() const
{
    // The highest checked button wins, so with buttons 2 and 4 both checked the result is 3. With
    // none checked the result is 1, the level of the default button 2.
    if (isChecked(m_pAlignmentQualityButton4))
        return 3;
    if (isChecked(m_pAlignmentQualityButton3))
        return 2;
    if (isChecked(m_pAlignmentQualityButton2))
        return 1;
    if (isChecked(m_pAlignmentQualityButton1))
        return 0;
    return 1;
}

int HDRRAWDevelopmentOptions::GetDenoiseQualityByCheckdState() const
{
    // The highest checked button wins; with none checked the result is 1, matching the default
    // button 2.
    if (isChecked(m_pDenoiseQualityButton3))
        return 2;
    if (isChecked(m_pDenoiseQualityButton2))
        return 1;
    if (isChecked(m_pDenoiseQualityButton1))
        return 0;
    return 1;
}

int HDRRAWDevelopmentOptions::getImageTypeIndex() const
{
    // Relies on Typ1Button..Typ9Button being consecutive keys. Returns the 1-based number of the
    // first checked type (Typ3 gives 3), or 0 if none is checked.
    for (int k = 0; k < 9; ++k)
        if (isChecked(Key(Typ1Button + k)))
            return k + 1;
    return 0;
}

void HDRRAWDevelopmentOptions::rememberGroupboxStates()
{
    // Overwrites any earlier memory, so recover restores the most recent call.
    for (int g = 0; g < 6; ++g)
        m_abRememberedGroups[g] = isChecked(kGroups[g]);
}

void HDRRAWDevelopmentOptions::disableAllGroupboxStates()
{
    // Leaves the remembered states untouched, so recoverGroupboxStates can bring them back.
    for (Key g : kGroups)
        setChecked(g, false);
}

void HDRRAWDevelopmentOptions::recoverGroupboxStates()
{
    for (int g = 0; g < 6; ++g)
        setChecked(kGroups[g], m_abRememberedGroups[g]);
}

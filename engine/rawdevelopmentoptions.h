#pragma once
// The RAW development options: how new exposures are loaded, developed, aligned,
// optimised, de-ghosted and merged. One process-wide object (g_pRAWDevelopment)
// holds them as plain values; the options dialog presents and edits them, the
// loader, the merge and the alignment read them. Each option is known by its key in
// rawdev.ini, which is also the name of the dialog control that shows it.

#include <QString>

class HDRRAWDevelopmentOptions
{
public:
    // Every option, in the order in which rawdev.ini is written and read.
    enum Key {
        Typ1Button, Typ2Button, Typ3Button, Typ4Button, Typ5Button, Typ6Button, Typ7Button, Typ8Button,
        Typ9Button,
        m_pColorspaceGroupBox,
        m_pColorspaceComboBox,
        m_pOrientationCheckBox,
        m_pRAWOptimizeCheckBox,
        m_pScaleSpinBox,
        m_pScaleComboBox,
        m_pWhiteBalanceGroupBox,
        m_pDenoiseGroupBox,
        m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3,
        m_pDenoiseSlider,
        m_pDenoiseDarkCheckBox,
        m_pDenoiseHotPixelCheckBox,
        m_pOptimizeGroupBox,
        m_pOptimizeExposureCheckBox,
        m_pOptimizeDarkGreyCheckBox,
        m_pOptimizeLightsCheckBox,
        m_pOptimizeUseSensorDataCheckBox,
        m_pAlignmentGroupBox,
        m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
        m_pAlignmentQualityButton4,
        m_pAlignmentAutoCropCheckBox,
        m_pAlignmentReduceArtifactsComboBox,
        m_pAlignmentDisplacementCheckBox,
        m_pAlignmentRotateCheckBox,
        m_pAlignmentZoomCheckBox,
        m_pAlignmentDetailCheckBox,
        m_pAlignmentMicroDetailsCheckBox,
        m_pAlignmentAlignGeneticCheckBox,
        m_pDeGhostGroupBox,
        m_pDeGhostLocalCheckBox,
        m_pDeGhostLocalComboBox,
        m_pDeGhostBlendSlider,
        m_pDeGhostSlider,
        m_pDeGhostPanoramaCheckBox,
        m_pShowAgainCheckBox,
        KeyCount
    };

    enum Kind { Bool, Index, Scale, Slider };

    // How an option is kept: a check state, an item index below `items`, the scaling
    // percentage, or a slider position from `minimum` to `maximum`.
    struct Definition
    {
        const char* key;
        Kind kind;
        int items;   // Index: number of items
        int minimum; // Slider
        int maximum; // Slider
        double defaultValue; // check state 0/1, index, percentage or slider position
    };
    static const Definition& definition(Key key);

    // The colour-space list, in item order: item i converts with matrix i of the core.
    static const char* const ColorspaceLabels[24];
    // The scaling methods, in item order.
    static const char* const ScaleMethodLabels[6];

    HDRRAWDevelopmentOptions();

    bool isChecked(Key key) const { return m_adValue[key] != 0.0; }
    void setChecked(Key key, bool checked);
    int currentIndex(Key key) const { return int(m_adValue[key]); }
    // An index outside the items is refused: the option keeps its value.
    void setCurrentIndex(Key key, int index);
    double value(Key key) const { return m_adValue[key]; }
    // The scaling percentage, kept within 10 to 400 and rounded to a whole number.
    void setValue(Key key, double value);
    int sliderPosition(Key key) const { return int(m_adValue[key]); }
    void setSliderPosition(Key key, int position);
    // A slider's position as 0..1: (position - minimum) / (maximum - minimum).
    float GetValueF(Key key) const;
    // Limits value to 0..1 and sets minimum + truncated((maximum - minimum + 1) * value).
    void SetValueF(Key key, float value);

    // Sets every option to its default (the panorama switch of the de-ghosting keeps
    // its value); the file is not written.
    void SetDefaultValues();
    // Writes all keys to, or reads those present from, name + ".ini" in the user folder.
    void ToSettings(const QString& name) const;
    void FromSettings(const QString& name);
    static QString SettingsPath(const QString& name);

    // 3, 2, 1 or 0 for the highest checked alignment quality button; 1 when none is.
    int GetAlignQualityByCheckdState() const;
    // 2, 1 or 0 for the highest checked noise-reduction quality button; 1 when none is.
    int GetDenoiseQualityByCheckdState() const;
    // 1..9 for the lowest checked image-type button, 0 when none is.
    int getImageTypeIndex() const;

    // The six switchable groups: remember their states, uncheck them all, restore them.
    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

    // The chosen white-balance temperature in kelvin (1000..16500); negative means
    // automatic (taken from each picture). Not stored in rawdev.ini.
    float m_fWhiteBalanceTemperature = -1.0f;
    // The alignment sliders "Suchradius" and "Genauigkeit" (0..100, centre 50) as
    // fractions 0..1. Not stored in rawdev.ini.
    float m_fAlignSearchRadius = 0.5f;
    float m_fAlignAccuracy = 0.5f;

private:
    double m_adValue[KeyCount];
    bool m_abRememberedGroups[6] = {false, false, false, false, true, false};
};

// The process-wide RAW development options; null until the application creates them.
extern HDRRAWDevelopmentOptions* g_pRAWDevelopment;

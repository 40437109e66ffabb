// The RAW development options: defaults, rawdev.ini, the quality and type queries
// and the switchable groups.

#include "engine/rawdevelopmentoptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

namespace {

using O = HDRRAWDevelopmentOptions;

// Each test starts and ends with no rawdev settings file, so defaults are what FromSettings
// produces when the file is absent and no case reads keys left by another.
class RawDevelopmentOptions : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(O::SettingsPath("rawdev")); }
    void TearDown() override { QFile::remove(O::SettingsPath("rawdev")); }

    // Writes only the given keys in INI format, which gives a partial file. The QSettings object
    // flushes when it leaves scope, before the test reads the file. Keys already in the file stay,
    // so a second call adds to or overwrites the first.
    static void writeFile(const QList<QPair<QString, QVariant>>& values)
    {
        QSettings s(O::SettingsPath("rawdev"), QSettings::IniFormat);
        for (const auto& v : values)
            s.setValue(v.first, v.second);
    }
};

// With no file, FromSettings must leave every option at its default value.
TEST_F(RawDevelopmentOptions, DefaultsWithoutFile)
{
    O o;
    o.FromSettings("rawdev");
    struct Case { O::Key key; bool on; };
    // The expected checked state of each switchable option: most alignment options start on, and
    // every group box except alignment starts off.
    const Case checks[] = {
        {O::m_pAlignmentGroupBox, true},        {O::m_pAlignmentDisplacementCheckBox, true},
        {O::m_pAlignmentRotateCheckBox, true},  {O::m_pAlignmentZoomCheckBox, true},
        {O::m_pAlignmentAutoCropCheckBox, true}, {O::m_pAlignmentAlignGeneticCheckBox, true},
        {O::m_pShowAgainCheckBox, true},        {O::m_pDenoiseDarkCheckBox, true},
        {O::m_pOptimizeExposureCheckBox, true}, {O::m_pOptimizeUseSensorDataCheckBox, true},
        {O::m_pDeGhostLocalCheckBox, true},     {O::m_pColorspaceGroupBox, false},
        {O::m_pWhiteBalanceGroupBox, false},    {O::m_pDenoiseGroupBox, false},
        {O::m_pOptimizeGroupBox, false},        {O::m_pDeGhostGroupBox, false},
        {O::m_pOrientationCheckBox, false},     {O::m_pRAWOptimizeCheckBox, false},
        {O::m_pAlignmentDetailCheckBox, false}, {O::m_pAlignmentMicroDetailsCheckBox, false},
    };
    for (const Case& c : checks)
        EXPECT_EQ(o.isChecked(c.key), c.on) << O::definition(c.key).key;
    EXPECT_EQ(o.value(O::m_pScaleSpinBox), 100.0);
    EXPECT_EQ(o.currentIndex(O::m_pScaleComboBox), 4);
    // The scale combo's default index 4 is the label "O-Spline" in ScaleMethodLabels.
    EXPECT_STREQ(O::ScaleMethodLabels[4], "O-Spline");
    EXPECT_EQ(o.currentIndex(O::m_pColorspaceComboBox), 1);
    EXPECT_EQ(o.currentIndex(O::m_pAlignmentReduceArtifactsComboBox), 6);
    EXPECT_EQ(o.currentIndex(O::m_pDeGhostLocalComboBox), 2);
    // With nothing in the file, the quality queries answer 1 and the image type index is 0.
    EXPECT_EQ(o.GetAlignQualityByCheckdState(), 1);
    EXPECT_EQ(o.GetDenoiseQualityByCheckdState(), 1);
    EXPECT_EQ(o.getImageTypeIndex(), 0);
    // The default denoise slider position 25 reads back as (25 - 1) / 99 = 24/99, the same mapping
    // SliderValuesAreLimited checks.
    EXPECT_FLOAT_EQ(o.GetValueF(O::m_pDenoiseSlider), 24.0f / 99.0f);
    EXPECT_FLOAT_EQ(o.GetValueF(O::m_pDeGhostBlendSlider), 0.5f);
    // The default white balance temperature is below zero.
    EXPECT_LT(o.m_fWhiteBalanceTemperature, 0.0f);
}

// Round trip: changes made through the setters are written by ToSettings and read back into a
// second object.
TEST_F(RawDevelopmentOptions, FileKeepsEveryOptionAndSlidersReadBackTheirPosition)
{
    O a;
    a.setChecked(O::m_pDenoiseGroupBox, true);
    a.setCurrentIndex(O::m_pColorspaceComboBox, 17);
    a.setValue(O::m_pScaleSpinBox, 250);
    a.setSliderPosition(O::m_pDenoiseSlider, 25);
    a.setSliderPosition(O::m_pDeGhostSlider, 77);
    a.setChecked(O::m_pAlignmentGroupBox, false);
    a.ToSettings("rawdev");

    QSettings raw(O::SettingsPath("rawdev"), QSettings::IniFormat);
    // Every key is written, not only the changed ones, so the file holds exactly KeyCount entries,
    // and that count is 48.
    EXPECT_EQ(raw.allKeys().size(), O::KeyCount);
    EXPECT_EQ(O::KeyCount, 48);
    // Sliders are stored as a fraction rather than a position: position 25 is saved as 24/99.
    EXPECT_FLOAT_EQ(raw.value("m_pDenoiseSlider").toFloat(), 24.0f / 99.0f);
    // Index 17 is kept as written, while IndexOutsideTheItemsKeepsTheOption shows that 24 is
    // refused.
    EXPECT_EQ(raw.value("m_pColorspaceComboBox").toInt(), 17);

    O b;
    b.FromSettings("rawdev");
    // Compares every key by value, whatever kind of option it is.
    for (int k = 0; k < O::KeyCount; ++k)
        EXPECT_EQ(b.value(O::Key(k)), a.value(O::Key(k))) << O::definition(O::Key(k)).key;
}

// A file with only some keys changes only those options. The quality and type queries are worked
// out from which buttons the file sets.
TEST_F(RawDevelopmentOptions, PartialFileChangesOnlyItsKeysAndQueriesResolveRows)
{
    writeFile({{"m_pAlignmentQualityButton1", true},
               {"m_pAlignmentQualityButton2", false},
               {"m_pAlignmentQualityButton3", true},
               {"m_pDenoiseQualityButton2", false},
               {"Typ3Button", true},
               {"Typ5Button", true},
               {"m_pDeGhostBlendSlider", 0.5},
               {"m_pScaleSpinBox", 1000}});
    O o;
    o.FromSettings("rawdev");
    // Alignment buttons 1 and 3 are both set and button 2 is off; the query answers 2.
    EXPECT_EQ(o.GetAlignQualityByCheckdState(), 2);
    EXPECT_EQ(o.GetDenoiseQualityByCheckdState(), 1); // no denoise quality button: high
    // Typ3Button and Typ5Button are both set, and the image type index is 3.
    EXPECT_EQ(o.getImageTypeIndex(), 3);
    // The blend slider maps 0.5 to position 100, unlike the denoise slider's (p - 1) / 99 mapping.
    EXPECT_EQ(o.sliderPosition(O::m_pDeGhostBlendSlider), 100);
    EXPECT_EQ(o.value(O::m_pScaleSpinBox), 400.0); // the spin box's range
    EXPECT_TRUE(o.isChecked(O::m_pAlignmentGroupBox));  // untouched
    // The colorspace key is not in the file, so its default index 1 stays.
    EXPECT_EQ(o.currentIndex(O::m_pColorspaceComboBox), 1);

    // The file still holds button 2 as false from the first write, so all three alignment buttons
    // are now off.
    writeFile({{"m_pAlignmentQualityButton1", false}, {"m_pAlignmentQualityButton3", false}});
    o.FromSettings("rawdev");
    EXPECT_EQ(o.GetAlignQualityByCheckdState(), 1); // none checked: normal
}

// A stored index that falls outside a combo's items is ignored: 24 and -1 keep the defaults 1 and
// 4. Index 3 is accepted for the de-ghost combo, which therefore has more than three items.
TEST_F(RawDevelopmentOptions, IndexOutsideTheItemsKeepsTheOption)
{
    writeFile({{"m_pColorspaceComboBox", 24}, {"m_pScaleComboBox", -1}, {"m_pDeGhostLocalComboBox", 3}});
    O o;
    o.FromSettings("rawdev");
    EXPECT_EQ(o.currentIndex(O::m_pColorspaceComboBox), 1);
    EXPECT_EQ(o.currentIndex(O::m_pScaleComboBox), 4);
    EXPECT_EQ(o.currentIndex(O::m_pDeGhostLocalComboBox), 3);
}

// SetValueF clamps to [0, 1] and gives position 1 + value * 99. For example, 24/99 becomes 25,
// while -0.5 and 7 clamp to positions 1 and 100.
TEST_F(RawDevelopmentOptions, SliderValuesAreLimited)
{
    O o;
    struct Case { float value; int position; };
    const Case cases[] = {{-0.5f, 1}, {0.0f, 1}, {24.0f / 99.0f, 25}, {1.0f, 100}, {7.0f, 100}};
    for (const Case& c : cases) {
        o.SetValueF(O::m_pDenoiseSlider, c.value);
        EXPECT_EQ(o.sliderPosition(O::m_pDenoiseSlider), c.position) << c.value;
    }
}

// rememberGroupboxStates must run before disableAllGroupboxStates, because recoverGroupboxStates
// restores only what was remembered.
TEST_F(RawDevelopmentOptions, GroupsAreRememberedDisabledAndRecovered)
{
    O o;
    o.setChecked(O::m_pDenoiseGroupBox, true);
    o.setChecked(O::m_pOrientationCheckBox, true);
    o.rememberGroupboxStates();
    // Only group boxes are switched off. The orientation option is a check box and keeps its true
    // value.
    o.disableAllGroupboxStates();
    EXPECT_FALSE(o.isChecked(O::m_pDenoiseGroupBox));
    EXPECT_FALSE(o.isChecked(O::m_pAlignmentGroupBox));
    EXPECT_TRUE(o.isChecked(O::m_pOrientationCheckBox));
    EXPECT_TRUE(o.isChecked(O::m_pDenoiseDarkCheckBox)); // options inside keep their values
    o.recoverGroupboxStates();
    EXPECT_TRUE(o.isChecked(O::m_pDenoiseGroupBox));
    EXPECT_TRUE(o.isChecked(O::m_pAlignmentGroupBox));
    // The de-ghost group was off when remembered, so it is restored as off and not switched on.
    EXPECT_FALSE(o.isChecked(O::m_pDeGhostGroupBox));
}

// SetDefaultValues resets white balance, including its temperature, but leaves the panorama check
// box as it was set.
TEST_F(RawDevelopmentOptions, DefaultsKeepThePanoramaSwitch)
{
    O o;
    o.setChecked(O::m_pDeGhostPanoramaCheckBox, true);
    o.setChecked(O::m_pWhiteBalanceGroupBox, true);
    o.m_fWhiteBalanceTemperature = 5000.0f;
    o.SetDefaultValues();
    EXPECT_TRUE(o.isChecked(O::m_pDeGhostPanoramaCheckBox));
    EXPECT_FALSE(o.isChecked(O::m_pWhiteBalanceGroupBox));
    EXPECT_LT(o.m_fWhiteBalanceTemperature, 0.0f);
}

} // namespace

// The preferences: options.ini written with all 53 keys, read back key by key,
// reset by group, and the calculation values pushed into the core on reading
// and on apply; readers off the GUI thread see the value snapshot.
#include "windows/hdroptionswindow.h"

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrslider.h"
#include "gui/options.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <cmath>
#include <map>
#include <memory>
#include <thread>

namespace
{

using KeyMap = std::map<QString, QVariant>;

// The whole options.ini as a sorted map, so two files compare with one ==.
KeyMap ReadAll()
{
    QSettings s(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
    KeyMap map;
    for (const QString& key : s.allKeys())
        map[key] = s.value(key);
    return map;
}

// Removing the file first leaves only the given keys. The QSettings object writes the file when it
// goes out of scope.
void WriteFile(const KeyMap& keys)
{
    QFile::remove(HDROptionsWindow::GetOptionsIniPath());
    QSettings s(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
    for (const auto& [key, value] : keys)
        s.setValue(key, value);
}

// A preferences object as start-up builds it: the core forced to the CPU first.
std::unique_ptr<HDROptionsWindow> Build()
{
    // The constructor reads the force mode to decide whether the OpenCL switch is offered, so it
    // is set first.
    MP_UI_SetCalcForceMode(1);
    return std::make_unique<HDROptionsWindow>(nullptr);
}

// With no file, the constructor writes all 53 default keys.
std::unique_ptr<HDROptionsWindow> BuildWithoutFile()
{
    QFile::remove(HDROptionsWindow::GetOptionsIniPath());
    return Build();
}

// Which reset group a key belongs to (-1: none).
int GroupOf(const QString& key)
{
    // The group is the part of the key before the first slash. A group not listed, such as
    // ToolTips, belongs to no reset page.
    const QString group = key.section('/', 0, 0);
    if (group == "paths" || group == "gamma" || group == "OpenCL" || group == "compression" || group == "previewsize")
        return HDROptionsWindow::ePageProgram;
    if (group == "external")
        return HDROptionsWindow::ePageExport;
    if (group == "quality" || group == "hdr" || group == "luminance")
        return HDROptionsWindow::ePageCalculation;
    if (group == "fileformat")
        return HDROptionsWindow::ePageFileFormats;
    if (group == "automatics")
        return HDROptionsWindow::ePageAutomatics;
    return -1;
}

// Moves every preference away from its default.
void SetNonDefaults(HDROptionsWindow& w, const QString& folder)
{
    // Paths are the folder's p0, p1 and so on. Only p0 exists (made in SetUp), which matters
    // because missing folders read back as the current path.
    for (int i = 0; i < HDROptionsWindow::ePathCount; ++i)
        w.m_pPathEdit[i]->setText(folder + QString("/p%1").arg(i));
    w.m_pGammaSpinBox->setValue(3.5);
    w.m_pGammaViewCheckBox->setChecked(true);
    w.m_pCompressionSlider->SetValueInt(4);
    w.m_pUndoSaveCheckBox->setChecked(false);
    w.m_pUndoAmountComboBox->SetCurrentIndex(2, false);
    QDoubleSpinBox* mem = w.m_pUndoSafetyMemSpinBox;
    // Whichever end the value is not at is chosen, so the value always changes.
    mem->setValue(mem->value() == mem->minimum() ? mem->maximum() : mem->minimum());
    w.m_pPreviewSizeSpinBox->setValue(2.0);
    // 1:1 stores preview mode 1 and disables the megapixel number.
    w.m_pPreview1to1Button->setChecked(true);
    w.m_pToolTipsCheckBox->setChecked(false);

    w.m_pUseOriginalPathCheckBox->setChecked(false);
    w.m_pSaveFormatComboBox->SetCurrentIndex(0, false);
    const char* editors[4] = {"org.one", "org.two", "org.three", "org.four"};
    for (int i = 0; i < 4; ++i)
        w.m_pExternalEdit[i]->setText(editors[i]);
    w.SetExternalCheckboxByIndex(3);
    w.m_pExportPrefixEdit->setText("pre-");
    w.m_pExportSuffixEdit->setText("suf");

    w.m_pQualitySlider->SetValueInt(150);
    w.m_pSuperquadricSlider->SetValueInt(20);
    // Button 4 stores a sample rate of 2.5.
    w.m_pSampleRateButton[4]->setChecked(true);
    w.m_pBlurModeComboBox->SetCurrentIndex(3, false);
    w.m_pOptimizeSlider->SetValueInt(-40);
    // Adaption off is needed for the weights below to be accepted; 20/50/30 sum to 100.
    w.SetLuminanceAutoMode(false, false);
    w.m_pLuminancePresetsComboBox->SetCurrentIndex(0, true);
    w.m_pLuminanceSlider[0]->SetValueInt(20);
    w.m_pLuminanceSlider[1]->SetValueInt(50);
    w.m_pLuminanceSlider[2]->SetValueInt(30);

    w.m_pFFjpgQualitySlider->SetValueInt(70);
    w.m_pFFjpgProgressiveCheckBox->setChecked(true);
    w.m_pFFjpgOptimizeCheckBox->setChecked(true);
    w.m_pFFtifCompressionComboBox->SetCurrentIndex(1, false);
    w.m_pFFpngCompressionComboBox->SetCurrentIndex(3, false);
    w.m_pFFpngInterlaceCheckBox->setChecked(true);

    w.m_pAutoFirstImageComboBox->SetCurrentIndex(0, false);
    // Each box is flipped from whatever its default is.
    for (QCheckBox* box : {w.m_pResetHDRAlgorithmCheckBox, w.m_pResetGrainEngineCheckBox, w.m_pAutoSafeBoxCheckBox,
                           w.m_pAutoUndoRAWCheckBox, w.m_pAutoUndoHDRpaintCheckBox, w.m_pAutoUndoStencilCheckBox,
                           w.m_pAutoUndoSelectivePaintCheckBox, w.m_pAutoRawDevOnImportCheckBox,
                           w.m_pAutoPOIFullsizeCheckBox, w.m_pBatchRecsursiveCheckBox, w.m_pBatchAutoLoadCheckBox})
        box->setChecked(!box->isChecked());
}

// Reads, writes and resets options.ini through whole dialogs; each test builds its own.
class Preferences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // p0 exists, so a stored path that points there reads back as itself.
        QDir().mkpath(folder.path() + "/p0");
        // The installed translations decide which languages can be chosen.
        COptions::SetTranslationsFolder(QStringLiteral(LUMENTIS_TRANSLATIONS_DIR));
        // The dialog's notices (switching the safety questions off) answer at once.
        HDROptionsWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
    }
    // This puts back the real message boxes and translations folder for later tests.
    void TearDown() override
    {
        HDROptionsWindow::SetMessageBoxRunner({});
        COptions::SetTranslationsFolder(QString());
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(Preferences, FirstStartWritesTheDefaultsAndPushesThemIntoTheCore)
{
    // Every core value is set away from its default, so each one the first start pushes is seen to
    // change.
    MP_UI_SetHDRGammaValue(5.0f);
    MP_UI_SetCompressionLevel(4);
    MP_UI_SetPreviewSize(2.0f);
    MP_UI_SetPreviewScaleMode(2);
    MP_UI_SetBlurMode(3);
    MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
    auto w = BuildWithoutFile();
    // The constructor registers itself as the global options window.
    EXPECT_EQ(g_pOptionsWindow, w.get());

    const KeyMap file = ReadAll();
    EXPECT_EQ(file.size(), 53u);
    double total = -1.0, freeSpace = -1.0;
    MP_UI_GetDiskSpaceInformationInGB(QDir::homePath().toLocal8Bit().constData(), &total, &freeSpace);
    // The undo memory default is a tenth of the home disk's total size in GB, rounded down, or 1
    // below 10 GB; 256 GB gives 25.
    const double mem = total >= 10.0 ? std::floor(total / 10.0) : 1.0;
    EXPECT_EQ(file.at("external/exportsuffix").toString(), "HDR Lumentis");
    EXPECT_EQ(file.at("external/index").toInt(), 1);
    EXPECT_EQ(file.at("external/editor_cs6").toString(), "com.adobe.photoshop");
    EXPECT_EQ(file.at("external/editor").toString(), "");
    EXPECT_DOUBLE_EQ(file.at("compression/undosafetymem").toDouble(), mem);
    EXPECT_EQ(file.at("compression/undoamountindex").toInt(), 5);
    EXPECT_EQ(file.at("OpenCL/activated").toInt(), 0);
    EXPECT_EQ(file.at("ToolTips/enabled").toInt(), 2);
    // Compression is stored as a fraction of its 0 to 5 range: level 1 gives 0.2.
    EXPECT_FLOAT_EQ(file.at("compression/level").toFloat(), 0.2f);
    EXPECT_FLOAT_EQ(file.at("quality/samplerate").toFloat(), 0.65f);
    EXPECT_EQ(file.at("fileformat/m_pFFtifCompressionComboBox").toInt(), 3);
    EXPECT_EQ(file.at("automatics/m_pAutoFirstImageComboBox").toInt(), 1);
    for (const char* key : {"luminance/r", "luminance/g", "luminance/b"})
        EXPECT_NEAR(file.at(key).toFloat(), 1.0f / 3.0f, 1e-6f);

    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 1.0f);
    EXPECT_EQ(MP_UI_GetPreviewScaleMode(), 0);
    // Quality centre 100 gives (0.75*99/199+0.25)^1.464, about 0.5003. Superquadric centre 50
    // gives 7*50/99, about 3.5354.
    EXPECT_NEAR(MP_UI_GetCalculationQuality(), 0.5003f, 1e-4f);
    EXPECT_NEAR(MP_UI_GetKernelExponent(), 3.5354f, 1e-4f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.65f);
    EXPECT_EQ(MP_UI_GetBlurMode(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetLatitudeOptimizeExponent(), 2.125f);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 1);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(g, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(b, 1.0f / 3.0f, 1e-6f);
    // Mode 1 was forced before building, so the OpenCL switch is disabled.
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isEnabled());
}

// Every changed preference is written, read back by a new dialog and pushed into the core.
TEST_F(Preferences, EveryKeyRoundTripsThroughTheFile)
{
    KeyMap written;
    {
        auto w = BuildWithoutFile();
        const KeyMap defaults = ReadAll();
        SetNonDefaults(*w, folder.path());
        w->applyClicked();
        written = ReadAll();
        ASSERT_EQ(written.size(), 53u);
        // Every key but the unavailable OpenCL switch moved away from its default.
        for (const auto& [key, value] : written) {
            // The unavailable OpenCL switch cannot move; supersampling is off while adaption is.
            if (key != "OpenCL/activated" && key != "luminance/perpixel") {
                // Each of these keys differs from what the first start wrote.
                EXPECT_NE(value, defaults.at(key)) << key.toStdString();
            }
        }
    }
    // Build keeps the file, and the constructor leaves it exactly as written.
    auto w = Build();
    EXPECT_EQ(ReadAll(), written);
    EXPECT_EQ(w->m_iExternalIndex, 3);
    EXPECT_EQ(w->m_pQualitySlider->GetValueInt(), 150);
    EXPECT_EQ(w->m_pOptimizeSlider->GetValueInt(), -40);
    EXPECT_EQ(w->m_pLuminanceSlider[1]->GetValueInt(), 50);
    EXPECT_TRUE(w->m_pSampleRateButton[4]->isChecked());
    // The stored 1:1 mode disables the megapixel number again.
    EXPECT_FALSE(w->m_pPreviewSizeSpinBox->isEnabled());
    EXPECT_EQ(w->GetPath(HDROptionsWindow::ePathProjects), folder.path() + "/p0");
    EXPECT_EQ(w->GetExternal(HDROptionsWindow::eExternalEditorELE11), "org.four");
    // The calculation values reached the core.
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 3.5f);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 4);
    EXPECT_EQ(MP_UI_GetPreviewScaleMode(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 2.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 2.5f);
    EXPECT_EQ(MP_UI_GetBlurMode(), 3);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 0);
    // Superquadric 20 gives 7*(1-19/99).
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 7.0f * (1.0f - 19.0f / 99.0f));
    // Optimize -40 gives 0.25+3.75*(1-60/200).
    EXPECT_FLOAT_EQ(MP_UI_GetLatitudeOptimizeExponent(), 0.25f + 3.75f * (1.0f - 60.0f / 200.0f));
    // Quality 150 gives (0.75*149/199+0.25)^1.464.
    EXPECT_FLOAT_EQ(MP_UI_GetCalculationQuality(), powf(0.75f * (149.0f / 199.0f) + 0.25f, 1.464f));
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, 0.2f, 1e-6f);
    EXPECT_NEAR(g, 0.5f, 1e-6f);
    EXPECT_NEAR(b, 0.3f, 1e-6f);
}

TEST_F(Preferences, EachGroupResetsOnlyItsOwnPreferences)
{
    // The defaults come from a first start with no file.
    KeyMap defaults;
    {
        auto w = BuildWithoutFile();
        defaults = ReadAll();
    }
    for (int page = 0; page < 5; ++page) {
        auto w = BuildWithoutFile();
        SetNonDefaults(*w, folder.path());
        w->applyClicked();
        const KeyMap changed = ReadAll();
        // The reset acts on the current page only.
        w->SetCurrentPage(HDROptionsWindow::EPage(page));
        w->defaultClicked();
        // A reset reaches neither the file nor the core before the next apply.
        EXPECT_EQ(ReadAll(), changed) << page;
        // Gamma is still 3.5 in the core.
        EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 3.5f);
        w->applyClicked();
        const KeyMap after = ReadAll();
        for (const auto& [key, value] : after) {
            // After apply, keys of the reset page's group are back at their defaults and every
            // other key keeps its change.
            const KeyMap& expected = GroupOf(key) == page ? defaults : changed;
            EXPECT_EQ(value, expected.at(key)) << "page " << page << " key " << key.toStdString();
        }
    }
}

TEST_F(Preferences, ReadingPushesOnlyItsFourCoreSettings)
{
    // The file is replaced after construction, so only FromSettings sees these seven keys.
    auto w = BuildWithoutFile();
    WriteFile({{"gamma/value", 4.0},
               {"compression/level", 0.8f},
               {"compression/undosave", false},
               {"previewsize/mode", 2},
               {"luminance/perpixel", true},
               {"quality/samplerate", 1.695f},
               {"hdr/blurmode", 2}});
    // Compression level, undo saving, preview mode and per-pixel mode reach the core at once.
    // Level 0.8*5 gives 4.
    w->FromSettings();
    // Gamma, blur mode and sample rate keep their old core values until apply.
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_EQ(MP_UI_GetBlurMode(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.65f);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 4);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 0);
    EXPECT_EQ(MP_UI_GetPreviewScaleMode(), 2);
    EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 4641);
    // Preview mode 2 also disables the megapixel number.
    EXPECT_FALSE(w->m_pPreviewSizeSpinBox->isEnabled());

    w->applyClicked();
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 4.0f);
    EXPECT_EQ(MP_UI_GetBlurMode(), 2);
    // A stored rate of 1.695 is applied as 1.7.
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 1.7f);
    EXPECT_EQ(MP_UI_GetPreviewScaleMode(), 2);
    // Apply leaves the per-pixel mode to the controls that change it.
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    w->applyClicked();
    EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 0);
}

TEST_F(Preferences, HandEditedFilesReadAsTheirNearestValidValues)
{
    struct Case
    {
        const char* name;
        KeyMap file;
        void (*check)(HDROptionsWindow&);
    };
    // Missing keys read as defaults, except external/index, which reads as 0 and is written back
    // into a full 53-key file. An index outside the slots also gives 0. A rate of 1.2 gives 0.65
    // and 1.695 gives 1.7. Weights are read only when the preset key is there; preset 9 falls back
    // to entry 0 with the stored weights. Out-of-list indices and out-of-range numbers read as the
    // values checked below; a non-number compression reads as level 0.
    const Case cases[] = {
        {"only gamma", {{"gamma/value", 3.5}},
         [](HDROptionsWindow& w) {
             EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 3.5);
             EXPECT_EQ(w.m_iExternalIndex, 0);
             EXPECT_EQ(w.m_pExportSuffixEdit->text(), "HDR Lumentis");
             EXPECT_EQ(ReadAll().size(), 53u);
             EXPECT_EQ(ReadAll().at("external/index").toInt(), 0);
         }},
        {"index 7", {{"external/index", 7}}, [](HDROptionsWindow& w) { EXPECT_EQ(w.m_iExternalIndex, 0); }},
        {"index 2", {{"external/index", 2}, {"external/editor_lr4", "org.lr"}},
         [](HDROptionsWindow& w) {
             EXPECT_EQ(w.GetExternal(HDROptionsWindow::EExternals(w.m_iExternalIndex)), "org.lr");
         }},
        {"rate 1.2", {{"quality/samplerate", 1.2f}},
         [](HDROptionsWindow& w) { EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.65f); }},
        {"rate 1.695", {{"quality/samplerate", 1.695f}},
         [](HDROptionsWindow& w) { EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 1.7f); }},
        {"weights without preset", {{"luminance/auto", false}, {"luminance/r", 0.2f}, {"luminance/g", 0.5f}},
         [](HDROptionsWindow& w) {
             EXPECT_EQ(w.m_pLuminanceSlider[0]->GetValueInt(), 33);
             EXPECT_EQ(w.m_pLuminanceSlider[1]->GetValueInt(), 33);
         }},
        {"weights with preset",
         {{"luminance/auto", false}, {"luminance/preset", 0}, {"luminance/r", 0.2f}, {"luminance/g", 0.5f},
          {"luminance/b", 0.3f}},
         [](HDROptionsWindow& w) {
             EXPECT_EQ(w.m_pLuminanceSlider[0]->GetValueInt(), 20);
             EXPECT_EQ(w.m_pLuminanceSlider[1]->GetValueInt(), 50);
             EXPECT_TRUE(w.m_pLuminanceSlider[0]->isEnabled());
             EXPECT_FALSE(w.m_pLuminancePerPixelCheckBox->isEnabled());
         }},
        {"preset out of list",
         {{"luminance/auto", false}, {"luminance/preset", 9}, {"luminance/r", 0.1f}, {"luminance/g", 0.45f},
          {"luminance/b", 0.45f}},
         [](HDROptionsWindow& w) {
             EXPECT_EQ(w.m_pLuminancePresetsComboBox->currentIndex(), 0);
             EXPECT_EQ(w.m_pLuminanceSlider[0]->GetValueInt(), 10);
         }},
        {"SDTV preset", {{"luminance/auto", false}, {"luminance/preset", 2}},
         [](HDROptionsWindow& w) {
             EXPECT_EQ(w.m_pLuminanceSlider[0]->GetValueInt(), 30);
             EXPECT_EQ(w.m_pLuminanceSlider[1]->GetValueInt(), 59);
             EXPECT_EQ(w.m_pLuminanceSlider[2]->GetValueInt(), 11);
         }},
        {"indices out of lists",
         {{"hdr/blurmode", 7}, {"external/saveformat", -1}, {"fileformat/m_pFFpngCompressionComboBox", 4},
          {"compression/undoamountindex", 6}, {"previewsize/mode", 5}},
         [](HDROptionsWindow& w) {
             EXPECT_EQ(w.m_pBlurModeComboBox->currentIndex(), 1);
             EXPECT_EQ(w.m_pSaveFormatComboBox->currentIndex(), 2);
             EXPECT_EQ(w.m_pFFpngCompressionComboBox->currentIndex(), 2);
             EXPECT_EQ(w.m_pUndoAmountComboBox->currentIndex(), 5);
             EXPECT_EQ(MP_UI_GetPreviewScaleMode(), 0);
             EXPECT_TRUE(w.m_pPreviewSizeSpinBox->isEnabled());
         }},
        {"numbers out of range",
         {{"gamma/value", 20.0}, {"previewsize/value", 0.1}, {"quality/quality", 3.0f}, {"hdr/optimize", -1.0f},
          {"compression/level", "x"}},
         [](HDROptionsWindow& w) {
             EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 9.9);
             EXPECT_DOUBLE_EQ(w.m_pPreviewSizeSpinBox->value(), 0.3);
             EXPECT_EQ(w.m_pQualitySlider->GetValueInt(), 200);
             EXPECT_EQ(w.m_pOptimizeSlider->GetValueInt(), -100);
             EXPECT_EQ(MP_UI_GetCompressionLevel(), 0);
         }},
    };
    for (const Case& c : cases) {
        // The trace names the failing case.
        SCOPED_TRACE(c.name);
        // Each case writes its own file and reads it in a new dialog.
        WriteFile(c.file);
        auto w = Build();
        c.check(*w);
    }
}

TEST_F(Preferences, EverySliderPositionReadsBackAsItself)
{
    auto w = BuildWithoutFile();
    // Adaption off lets the weight slider move.
    w->SetLuminanceAutoMode(false, false);
    const std::pair<HDRSlider*, const char*> sliders[] = {
        {w->m_pCompressionSlider, "compression/level"}, {w->m_pQualitySlider, "quality/quality"},
        {w->m_pSuperquadricSlider, "quality/kernelexp"},   {w->m_pOptimizeSlider, "hdr/optimize"},
        {w->m_pFFjpgQualitySlider, "fileformat/m_pFFjpgQualitySlider"}, {w->m_pLuminanceSlider[0], "luminance/r"}};
    for (const auto& [slider, key] : sliders) {
        SCOPED_TRACE(key);
        // Apply writes the position's fraction, reading restores the position:
        // the ends and the centre through the whole file ...
        for (int pos : {slider->minimum(), slider->GetCenterValueInt(), slider->maximum()}) {
            slider->SetValueInt(pos);
            // Slider 1 takes 100 minus slider 0 and slider 2 takes 0, so the weights stay at 100.
            // The stored normalised r then equals slider 0's own fraction.
            w->m_pLuminanceSlider[1]->SetValueInt(100 - w->m_pLuminanceSlider[0]->GetValueInt());
            w->m_pLuminanceSlider[2]->SetValueInt(0);
            w->applyClicked();
            // The slider is moved away first, so FromSettings has to restore the position.
            slider->SetValueInt(pos == slider->minimum() ? slider->maximum() : slider->minimum());
            w->FromSettings();
            ASSERT_EQ(slider->GetValueInt(), pos);
        }
        // ... and every position through the same float form in one file.
        const QString ini = QDir::homePath() + "/positions.ini";
        // A file left from an earlier slider would mix in its keys.
        QFile::remove(ini);
        {
            // The scope ends the writer, which writes the file before it is read back.
            QSettings positions(ini, QSettings::IniFormat);
            for (int pos = slider->minimum(); pos <= slider->maximum(); ++pos) {
                slider->SetValueInt(pos);
                // The float fraction goes to the ini as text, and each position must come back
                // from it exactly.
                positions.setValue(QString::number(pos), slider->GetValueF());
            }
        }
        QSettings positions(ini, QSettings::IniFormat);
        for (int pos = slider->minimum(); pos <= slider->maximum(); ++pos) {
            slider->SetValueInt(pos == slider->minimum() ? slider->maximum() : slider->minimum());
            slider->SetValueF(positions.value(QString::number(pos)).toFloat());
            ASSERT_EQ(slider->GetValueInt(), pos);
        }
    }
}

TEST_F(Preferences, LuminanceWeightsAreStoredNormalised)
{
    auto w = BuildWithoutFile();
    w->SetLuminanceAutoMode(false, false);
    // Entry 0 keeps the weights set below instead of loading preset values.
    w->m_pLuminancePresetsComboBox->SetCurrentIndex(0, true);
    for (HDRSlider* s : w->m_pLuminanceSlider)
        s->SetValueInt(20);
    w->applyClicked();
    // Weights are stored divided by their sum: 20/20/20 gives 1/3 each.
    for (const char* key : {"luminance/r", "luminance/g", "luminance/b"})
        EXPECT_NEAR(ReadAll().at(key).toFloat(), 1.0f / 3.0f, 1e-6f);
    for (HDRSlider* s : w->m_pLuminanceSlider)
        s->SetValueInt(0);
    w->applyClicked();
    // When all weights are zero, 0 is stored for each.
    for (const char* key : {"luminance/r", "luminance/g", "luminance/b"})
        EXPECT_EQ(ReadAll().at(key).toFloat(), 0.0f);
}

TEST_F(Preferences, PathsExternalSlotsAndCancel)
{
    auto w = BuildWithoutFile();
    EXPECT_EQ(w->GetPath(HDROptionsWindow::ePathSeries), "");
    w->m_pPathEdit[1]->setText(folder.path() + "/p0");
    EXPECT_EQ(w->GetPath(HDROptionsWindow::ePathSeries), folder.path() + "/p0");
    w->m_pPathEdit[1]->setText(folder.path() + "/removed");
    // A folder that no longer exists reads as the current path, and so does an index past the path
    // list.
    EXPECT_EQ(w->GetPath(HDROptionsWindow::ePathSeries), QDir::currentPath());
    EXPECT_EQ(w->GetPath(HDROptionsWindow::EPaths(9)), QDir::currentPath());
    // Slot 4 is past the last editor, so it gives an empty string.
    EXPECT_EQ(w->GetExternal(HDROptionsWindow::EExternals(4)), "");

    EXPECT_EQ(w->m_iExternalIndex, 1);
    // An index past the slots is ignored.
    w->SetExternalCheckboxByIndex(4);
    EXPECT_EQ(w->m_iExternalIndex, 1);
    w->SetExternalCheckboxByIndex(3);
    EXPECT_EQ(w->m_iExternalIndex, 3);
    for (int i = 0; i < HDROptionsWindow::eExternalCount; ++i)
        EXPECT_EQ(w->m_pExternalCheckBox[i]->isChecked(), i == 3) << i;

    w->m_pCompressionSlider->SetValueInt(5);
    // SetValueInt sends no report, so the core is set here directly.
    MP_UI_SetCompressionLevel(5); // the dialog's live reaction
    // Cancel rereads the file: index 1, level 1 in both core and slider.
    w->cancelClicked();
    EXPECT_EQ(w->m_iExternalIndex, 1);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(w->m_pCompressionSlider->GetValueInt(), 1);
}

TEST_F(Preferences, ApplyWritesTheChosenLanguage)
{
    auto w = BuildWithoutFile();
    const int fr = w->m_pLanguageComboBox->findData("fr_FR");
    ASSERT_GE(fr, 0);
    w->m_pLanguageComboBox->SetCurrentIndex(fr, true);
    w->applyClicked();
    // The locale goes to the separate language ini, not options.ini.
    EXPECT_EQ(QSettings(COptions::GetLanguageIniPath(), QSettings::IniFormat).value("locale").toString(), "fr_FR");
    EXPECT_TRUE(w->m_bApplied);
}

TEST_F(Preferences, LanguageChoiceOffersTheUsableTranslationsByName)
{
    // All six translations are installed: every language, in the fixed order, named
    // in the interface language.
    QTranslator french;
    // With this translator installed, the language names appear in French.
    ASSERT_TRUE(french.load(QStringLiteral("durorevavoz_fr_FR"), QStringLiteral(LUMENTIS_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&french);
    {
        auto w = BuildWithoutFile();
        const QStringList wanted = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"};
        const QStringList names = {"Allemand", "Anglais (R.-U.)", "Anglais (É.-U.)", "Français", "Italien", "Espagnol"};
        // Six entries in a fixed order, each with its locale as item data.
        ASSERT_EQ(w->m_pLanguageComboBox->count(), wanted.size());
        for (int i = 0; i < wanted.size(); ++i) {
            EXPECT_EQ(w->m_pLanguageComboBox->itemData(i).toString(), wanted[i]);
            EXPECT_EQ(w->m_pLanguageComboBox->itemText(i), names[i]);
        }
    }
    // After removal, names are no longer translated.
    QCoreApplication::removeTranslator(&french);

    // A folder with only the Italian file offers Italian; an empty one offers English.
    QTemporaryDir translations;
    // A folder with one translation file offers only that language.
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMENTIS_TRANSLATIONS_DIR "/durorevavoz_it_IT.qm"),
                            translations.filePath("durorevavoz_it_IT.qm")));
    COptions::SetTranslationsFolder(translations.path());
    {
        auto w = BuildWithoutFile();
        ASSERT_EQ(w->m_pLanguageComboBox->count(), 1);
        EXPECT_EQ(w->m_pLanguageComboBox->itemData(0).toString(), "it_IT");
        EXPECT_EQ(w->m_pLanguageComboBox->itemText(0), "Italian");
    }
    QFile::remove(translations.filePath("durorevavoz_it_IT.qm"));
    {
        auto w = BuildWithoutFile();
        ASSERT_EQ(w->m_pLanguageComboBox->count(), 1);
        // With no translation files, English GB is the one entry.
        EXPECT_EQ(w->m_pLanguageComboBox->itemData(0).toString(), "en_GB");
        EXPECT_EQ(w->m_pLanguageComboBox->itemText(0), "English GB");
    }
}

TEST_F(Preferences, WorkerThreadsReadTheSnapshot)
{
    auto w = BuildWithoutFile();
    w->SetLuminanceAutoMode(false, false);
    // The weights are set as fractions, and apply stores them in the snapshot along with JPEG
    // slider 55.
    w->SetLuminanceRGBSliderValues(0.2f, 0.5f, 0.3f);
    w->m_pFFjpgQualitySlider->SetValueInt(55);
    w->applyClicked();
    // The core's weights are overwritten, so the worker's push is visible.
    MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);

    HDROptionsSnapshot seen;
    // From another thread, the worker pushes the applied weights back into the core and copies the
    // snapshot.
    std::thread batch([&] {
        g_pOptionsWindow->SetLuminanceRGBBySliderValues();
        seen = g_pOptionsWindow->GetSnapshot();
    });
    // Joining before the reads makes the worker's writes visible here.
    batch.join();
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, 0.2f, 1e-6f);
    EXPECT_NEAR(g, 0.5f, 1e-6f);
    EXPECT_NEAR(b, 0.3f, 1e-6f);
    // JPEG slider 55 appears in the snapshot as 0.5.
    EXPECT_FLOAT_EQ(seen.jpgQuality, 0.5f);
    EXPECT_FALSE(seen.luminanceAuto);

    // Edits that are not applied stay out of the snapshot.
    w->m_pFFjpgQualitySlider->SetValueInt(100);
    // An unapplied slider move does not reach the snapshot.
    EXPECT_FLOAT_EQ(w->GetSnapshot().jpgQuality, 0.5f);
}

TEST_F(Preferences, OpenCLSwitchIsOfferedOnlyWhenTheCoreMayUseIt)
{
    {
        // Start-up forced the CPU: the switch is disabled, written off, and the mode stays 1.
        WriteFile({{"OpenCL/activated", 2}});
        auto w = Build();
        EXPECT_FALSE(w->m_pOpenCLCheckBox->isEnabled());
        EXPECT_FALSE(w->m_pOpenCLCheckBox->isChecked());
        // Although the file said 2, the constructor writes 0 back.
        EXPECT_EQ(ReadAll().at("OpenCL/activated").toInt(), 0);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    }
    // With the automatic mode the switch is on, and switching it off forces the CPU.
    WriteFile({{"OpenCL/activated", 0}});
    MP_UI_SetCalcForceMode(0);
    // In automatic mode the stored 0 is overridden: the switch is offered, checked and written as
    // 2.
    HDROptionsWindow w(nullptr);
    EXPECT_TRUE(w.m_pOpenCLCheckBox->isEnabled());
    EXPECT_TRUE(w.m_pOpenCLCheckBox->isChecked());
    EXPECT_EQ(ReadAll().at("OpenCL/activated").toInt(), 2);
    w.m_pOpenCLCheckBox->setChecked(false);
    // Unchecking and applying forces the CPU and writes 0.
    w.applyClicked();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    EXPECT_EQ(ReadAll().at("OpenCL/activated").toInt(), 0);
    // Mode 1 is restored, as later tests expect start-up to leave it.
    MP_UI_SetCalcForceMode(1);
}

// A merge of the series takes the operator and the slider values the HDR operator
// panel fills into the merge settings its caller hands in.
#include "panels/hdroperatordockwidget.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/hdrslider.h"

#include "listener_support.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QThread>

#include <cstring>

TEST(OperatorPanelMerge, MergeTakesThePanelsOperatorAndSliderValues)
{
    MP_UI_Init(nullptr, QThread::idealThreadCount());
    MP_UI_SetPanoramaMode(0);
    HDRRAWDevelopmentOptions options;
    options.disableAllGroupboxStates();
    g_pRAWDevelopment = &options;

    HDROperatorDockWidget panel("HDR", nullptr);
    // The settings as the main window hands them to every merge: the series' record
    // with the panel's operator and parameters.
    auto fromPanel = [&panel](const CExposureSeries& s) {
        HDRMergeSettings settings = s.m_MergeSettings;
        panel.FillMergeSettings(settings);
        return settings;
    };
    TestSeriesListener listener;
    listener.merge = [&](CExposureSeries& s, bool force) { s.HDR(force, fromPanel(s)); };
    CExposureSeries series;
    QVector<SExposure> files;
    for (int i = 1; i <= 3; ++i)
        files.append(SExposure{QString(LUMENTIS_TESTDATA) + QString("/merianos-oldhouse/OldHouse%1.jpg").arg(i),
                               nullptr, -1.0f});
    series.AddSeries(files); // loading merges with the panel's current operator
    ASSERT_EQ(series.m_vecExposures.size(), 3);
    EXPECT_EQ(series.m_strHDRKernel.toStdString(), panel.GetKernelName().toStdString());

    struct Case
    {
        int row;
        const char* kernel;
        int slot;
        int position;
        float value;
    };
    const Case cases[] = {
        {1, "MP_calcPixelFastHDRentropy", 3, 180, 0.75f},   // "Nacht-Tag", -360..360
        {6, "MP_calcPixelHDRlinear", 1, 20, 0.2f},           // "Halo-Anpassung", 0..100
        {13, "MP_calcPixelFastHDRrgbabsdist", 4, 35, 0.35f}, // "Glättung"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        panel.m_pOperatorListWidget->setCurrentRow(c.row);
        HDRSlider* slider = panel.GetParameterSlider(c.row, c.slot);
        ASSERT_NE(slider, nullptr);
        slider->SetValueInt(c.position);
        ASSERT_TRUE(series.HDR(false, fromPanel(series))); // the panel's change is a change of the series
        EXPECT_EQ(series.m_strHDRKernel.toStdString(), c.kernel);
        EXPECT_FLOAT_EQ(series.m_afHDRParameters[c.slot][0], c.value);
        EXPECT_EQ(series.m_MergeSettings.kernelName, c.kernel);
        float panelValues[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
        panel.GetParameterValues(&panelValues[0][0]);
        EXPECT_EQ(std::memcmp(panelValues, series.m_afHDRParameters, sizeof(panelValues)), 0);
    }
    // Unchanged panel, unchanged series: no merge.
    series.RememberState();
    EXPECT_FALSE(series.HDR(false, fromPanel(series)));
    g_pRAWDevelopment = nullptr;
}

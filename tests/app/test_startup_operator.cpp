// A new user's first merge: the window loads a bracket and merges it with the
// program's start-up operator, "Entropie" with its start-up parameters, taken from the
// operator panel that the window builds.

#include "app/hdrmainwindow.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/options.h"
#include "panels/hdroperatordockwidget.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QMessageBox>

#include <memory>

namespace {

class StartupOperator : public CWindowTestSettings
{
protected:
    void SetUp() override
    {
        CWindowTestSettings::SetUp();
        HDRMainWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
    }
    void TearDown() override
    {
        HDRMainWindow::SetOpenFilesDialogRunner({});
        HDRMainWindow::SetMessageBoxRunner({});
        CWindowTestSettings::TearDown();
    }
};

} // namespace

TEST_F(StartupOperator, LoadThroughTheWindowMergesWithEntropieAndItsSlots)
{
    auto window = std::make_unique<HDRMainWindow>(QString());
    // The panel exists from the start, hidden until the user opens it.
    ASSERT_NE(g_pHDROperatorDockWidget, nullptr);
    EXPECT_EQ(g_pHDROperatorDockWidget->parent(), window.get());
    EXPECT_EQ(g_pHDROperatorDockWidget->objectName(), QStringLiteral("m_pHDROperatorDock"));
    EXPECT_TRUE(g_pHDROperatorDockWidget->isHidden());

    const QString house = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/OldHouse%1.jpg");
    HDRMainWindow::SetOpenFilesDialogRunner(
        [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
            return QStringList{house.arg(1), house.arg(2), house.arg(3)};
        });
    window->loadExposureLatitudeFromAction();
    CExposureSeries* series = window->ExposureSeries();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->m_vecExposures.size(), 3);

    // The merge that ran took the start-up operator (row 1 of the operator list) and
    // its slider values as fractions: "Entrauschung" 0, "Nacht-Tag" 0.5, "Glättung"
    // 0.2. "Radius" and "Halo-Anpassung" have no slider for this operator, so their
    // slots deliver 0 (the definitions' defaults 0.01 and 0.5 are not used).
    EXPECT_EQ(series->m_MergeSettings.kernelName, "MP_calcPixelFastHDRentropy");
    EXPECT_EQ(series->m_strHDRKernel, QStringLiteral("MP_calcPixelFastHDRentropy"));
    const float startValues[5] = {0.0f, 0.0f, 0.0f, 0.5f, 0.2f};
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_NEAR(series->m_MergeSettings.parameters[slot][0], startValues[slot], 1e-6f) << slot;
        EXPECT_NEAR(series->m_afHDRParameters[slot][0], startValues[slot], 1e-6f) << slot;
    }
    for (int slot = 5; slot < MP_MAX_PARAMETER; ++slot)
        EXPECT_EQ(series->m_MergeSettings.parameters[slot][0], 0.0f) << slot;
    int w = 0, h = 0;
    EXPECT_NE(window->GetActualHDRBuffer(&w, &h), nullptr);
    EXPECT_GT(w, 0);

    window.reset();
    EXPECT_EQ(g_pHDROperatorDockWidget, nullptr);
}

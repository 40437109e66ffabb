#pragma once
// Set-up shared by the tests that load and merge series through the engine.

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/rawdevelopmentoptions.h"

#include <gtest/gtest.h>

#include <QThread>

// Starts the core once per test process, on all cores.
inline void StartCoreOnce()
{
    static bool started = false;
    if (!started) {
        MP_UI_Init("", QThread::idealThreadCount());
        started = true;
    }
}

// The global modes a plain merge of a bracketed series runs under: quiet kernels,
// no HDR-file loading, no panorama and no heat map.
inline void SetPlainMergeModes()
{
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetLoadedIsHDRMode(0);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetPainterPanoramaMode(0);
    MP_UI_SetHeatmapMode(0);
}

// A test that merges under the plain modes, with default development options in
// place of the window's and the preview switch on (as loading leaves it).
class CPlainMergeTest : public ::testing::Test
{
protected:
    HDRRAWDevelopmentOptions options;
    void SetUp() override
    {
        StartCoreOnce();
        options.disableAllGroupboxStates();
        g_pRAWDevelopment = &options;
        SetPlainMergeModes();
        IExposure::SetPreviewSwitch(true);
    }
    void TearDown() override
    {
        g_pRAWDevelopment = nullptr;
        IExposure::SetPreviewSwitch(true);
    }
};

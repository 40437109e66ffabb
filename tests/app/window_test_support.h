#pragma once
// The settings the main window's load tests run under: set before each test, given
// back after it.

#include "core/MP_calc.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/options.h"

#include <gtest/gtest.h>

class CWindowTestSettings : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        // Alignment off: the exposures' previews are made while they are prepared.
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox, false);
        g_pRAWDevelopment = &rawOptions;
        // Loads replace the loaded series without a save question.
        MP_UI_SetAskForSaveProjectMode(0);
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bAutoRecalculation = true;
    }
    void TearDown() override
    {
        g_pRAWDevelopment = nullptr;
        MP_UI_SetAskForSaveProjectMode(1);
    }
    HDRRAWDevelopmentOptions rawOptions;
};

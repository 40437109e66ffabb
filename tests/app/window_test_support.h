#pragma once
// The settings the main window's load tests run under: set before each test, given
// back after it.

#include "app/hdrmainwindow.h"
#include "core/MP_calc.h"
#include "engine/postprocessing.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/options.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QString>

#include <memory>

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

// The same settings with a main window built for each test and taken down after it,
// with the chain's shared buffer.
class CWindowTest : public CWindowTestSettings
{
protected:
    void SetUp() override
    {
        CWindowTestSettings::SetUp();
        window = std::make_unique<HDRMainWindow>(QString());
    }
    void TearDown() override
    {
        window.reset();
        CPostProcessing::DeleteBuffer();
        COptions::getInstance()->m_bPreviewMode = true;
        CWindowTestSettings::TearDown();
    }
    std::unique_ptr<HDRMainWindow> window;
};

// A JPEG of w x h in `folder`: a diagonal gradient scaled by `brightness` (above 1
// it clips), blue falling as red rises; its path.
inline QString WindowTestWriteJpeg(const QString& folder, const QString& name, int w, int h, float brightness)
{
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < w; ++x) {
            const float v = float(x + 2 * y) / float(w + 2 * h) * 255.0f * brightness;
            const BYTE b = BYTE(v > 255.0f ? 255 : int(v));
            row[x * 3 + FI_RGBA_RED] = b;
            row[x * 3 + FI_RGBA_GREEN] = BYTE(b * 3 / 4);
            row[x * 3 + FI_RGBA_BLUE] = BYTE(255 - b / 2);
        }
    }
    const QString path = folder + "/" + name;
    FreeImage_Save(FIF_JPEG, bitmap, path.toLocal8Bit().constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(bitmap);
    return path;
}

#pragma once
// A recording kernel entry and progress sink for the processing run, and a fixture
// that gives every test the run's environment and panel settings fresh.

#include "engine/postprocessing.h"

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

struct RecordedCall
{
    std::string name;
    int category;
    float start, span;
    bool upload, download;
    float groupSlot[MP_MAX_PARAMETER][16];
    float lummin, lummax, scaling;
    bool hasSource;
};

struct RecordedProgress
{
    unsigned category;
    QString text;
    float progress;
};

inline std::vector<RecordedCall> g_calls;
inline std::vector<RecordedProgress> g_progress;
inline int g_panoramaSeen = -1;

inline int recordKernel(const char* name, unsigned, unsigned, float* src, float*, unsigned, unsigned,
                        MP_Params* params, int category, float start, float span, bool upload, bool download)
{
    RecordedCall c;
    c.name = name;
    c.category = category;
    c.start = start;
    c.span = span;
    c.upload = upload;
    c.download = download;
    for (int s = 0; s < MP_MAX_PARAMETER; ++s)
        for (int v = 0; v < 16; ++v)
            c.groupSlot[s][v] = params->p[s][v];
    c.lummin = params->lummin;
    c.lummax = params->lummax;
    c.scaling = params->previewscalingfactor;
    c.hasSource = src != nullptr;
    g_panoramaSeen = MP_UI_GetPanoramaMode();
    g_calls.push_back(c);
    return 0;
}

inline void recordProgress(unsigned category, const QString& text, float progress)
{
    g_progress.push_back({category, text, progress});
}

inline std::vector<std::string> callNames()
{
    std::vector<std::string> names;
    for (const RecordedCall& c : g_calls)
        names.push_back(c.name);
    return names;
}

class PostProcessingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const bool initialised = [] {
            MP_UI_Init("", 4);
            return true;
        }();
        (void)initialised;
        m_env = CPostProcessing::s_Environment;
        m_panel = CPostProcessing::s_PanelSettings;
        CPostProcessing::s_Environment = SPostProcessingEnvironment();
        CPostProcessing::s_PanelSettings = SPostProcessingPanelSettings();
        // The chain's tests see the chain alone; the optimiser's tests switch it on.
        optimizers(false);
        g_calls.clear();
        g_progress.clear();
        g_panoramaSeen = -1;
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetTM3dIterations(0);
        MP_UI_SetFilmTypeAfterPPMode(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAnimMode(0);
    }
    void TearDown() override
    {
        CPostProcessing::s_Environment = m_env;
        CPostProcessing::s_PanelSettings = m_panel;
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetTM3dIterations(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    // Switches all five optimiser entries on or off.
    static void optimizers(bool on)
    {
        for (SPostProcessingPanelSettings::SOptimizerEntry& e : CPostProcessing::s_PanelSettings.optimizer)
            e.bOn = on;
    }
    // Kernels and progress go to the recorders.
    void record()
    {
        CPostProcessing::s_Environment.executeKernel = recordKernel;
        CPostProcessing::s_Environment.progress = recordProgress;
    }

    SPostProcessingEnvironment m_env;
    SPostProcessingPanelSettings m_panel;
};

// An operator with the given kernel and groups of the given kinds; slider values 0.5,
// the layer group normal at 100 %.
inline SOperator makeOperator(const char* kernel, std::initializer_list<int> kinds)
{
    SOperator op;
    op.SetKernel(kernel);
    for (int k : kinds) {
        SParameter g;
        g.type = k;
        if (k == eSLIDER)
            g.values[0] = 0.5f;
        if (k == eCOMBO)
            g.values[1] = 100.0f;
        op.groups.push_back(g);
    }
    return op;
}

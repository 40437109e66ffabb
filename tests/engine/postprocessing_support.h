#pragma once
// A recording kernel entry, progress channel and listener for the processing run, and
// a fixture that gives every test its own listener and fresh panel settings.

#include "engine/postprocessing.h"
#include "engine/postprocessinglistener.h"

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/hdrprogresswindow.h"

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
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

// What the run tells its listener; the catalogue offers the kernels `catalogue`
// accepts, every kernel while it is empty.
struct RecordingListener : IPostProcessingListener
{
    int mainRuns = 0;
    int cancelled = 0;
    int outOfMemory = 0;
    std::vector<std::pair<int, float>> shown;
    std::function<bool(const QString&)> catalogue;

    void MainRunStarted() override { ++mainRuns; }
    void MainRunCancelled() override { ++cancelled; }
    void ShowEstimate(int entry, float estimate) override { shown.push_back({entry, estimate}); }
    bool IsKernelInCatalogue(const QString& kernel) override { return !catalogue || catalogue(kernel); }
    void OutOfMemory() override { ++outOfMemory; }
};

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
        m_pKeptListener = CPostProcessing::Listener();
        m_pKeptEntry = CPostProcessing::s_pKernelEntry;
        m_pKeptAllocate = CPostProcessing::s_pAllocate;
        m_KeptLocale = QLocale();
        m_panel = CPostProcessing::s_PanelSettings;
        CPostProcessing::SetListener(&listener);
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
        m_pChannel.reset();
        CPostProcessing::SetListener(m_pKeptListener);
        CPostProcessing::s_pKernelEntry = m_pKeptEntry;
        CPostProcessing::s_pAllocate = m_pKeptAllocate;
        QLocale::setDefault(m_KeptLocale);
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
        CPostProcessing::s_pKernelEntry = recordKernel;
        recordProgress();
    }
    // Opens a progress channel with the run's categories 5, 12 and 13 (as the window
    // does before a main run) and keeps every message it sends in g_progress.
    void recordProgress()
    {
        if (m_pChannel)
            return;
        m_pChannel = std::make_unique<HDRProgressThread>(3, 60000);
        for (unsigned category : {5u, 12u, 13u})
            HDRProgressThread::OpenCategory(category, false);
        // Direct: the core's tasks report as well, from the threads of its pool.
        QObject::connect(
            m_pChannel.get(), &HDRProgressThread::sendMessage, m_pChannel.get(),
            [](SMessage m, f32) {
                static std::mutex mutex;
                std::lock_guard<std::mutex> lock(mutex);
                g_progress.push_back({m.uiCategory, m.sText, m.fProgress});
            },
            Qt::DirectConnection);
    }
    HDRProgressThread* channel() const { return m_pChannel.get(); }

    RecordingListener listener;

private:
    IPostProcessingListener* m_pKeptListener = nullptr;
    CPostProcessing::KernelEntry m_pKeptEntry = nullptr;
    void* (*m_pKeptAllocate)(size_t) = nullptr;
    QLocale m_KeptLocale;
    SPostProcessingPanelSettings m_panel;
    std::unique_ptr<HDRProgressThread> m_pChannel;
};

// A smooth colour gradient with a little noise, so that no estimate saturates.
inline std::vector<unsigned short> gentlePicture(int w, int h)
{
    std::vector<unsigned short> p(size_t(w) * size_t(h) * 3);
    uint32_t s = 99;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                const int base = x * 200 + y * 100 + c * 7000;
                p[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    static_cast<unsigned short>(base + int(s >> 25));
            }
    return p;
}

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

// The three aligned exposures of the house, averaged into one RGB48 picture: the
// stand-in for the merged picture of the series.
inline std::vector<unsigned short> MergedHouse(int& w, int& h)
{
    std::vector<unsigned short> sum;
    std::vector<uint32_t> acc;
    int n = 0;
    for (const char* name : {"OldHouse1.jpg", "OldHouse2.jpg", "OldHouse3.jpg"}) {
        const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/" + name;
        FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), JPEG_ACCURATE);
        if (!bitmap)
            return {};
        w = int(FreeImage_GetWidth(bitmap));
        h = int(FreeImage_GetHeight(bitmap));
        std::vector<unsigned short> one(size_t(w) * size_t(h) * 3);
        CExposure::own_FreeImage_ConvertToRGB16(bitmap, one.data(), false);
        FreeImage_Unload(bitmap);
        acc.resize(one.size(), 0);
        for (size_t k = 0; k < one.size(); ++k)
            acc[k] += one[k];
        ++n;
    }
    sum.resize(acc.size());
    for (size_t k = 0; k < acc.size(); ++k)
        sum[k] = static_cast<unsigned short>(acc[k] / uint32_t(n));
    return sum;
}

// Runs the chain once over a copy of src (w x h RGB48) and returns the result.
inline std::vector<unsigned short> RunChainOnPicture(CPostProcessing& pp, const std::vector<unsigned short>& src, int w,
                                                     int h)
{
    pp.InitBuffer(const_cast<unsigned short*>(src.data()), QSize(w, h), QSize(w, h), false);
    pp.Process(unsigned(w), unsigned(h), false);
    const unsigned short* out = CPostProcessing::GetBuffer();
    return std::vector<unsigned short>(out, out + src.size());
}

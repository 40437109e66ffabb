#pragma once
// Test doubles of the engine's listeners. Each installs itself for its lifetime and
// gives the listener it replaced back at the end. The exposure listener answers with
// the values the test sets and counts the slider calls; the series listener counts
// what it is told and hands every call on to the listener it replaced (the main
// window's in the application tests), unless the test put its own answer in place.

#include "engine/exposure.h"
#include "engine/exposurelistener.h"
#include "engine/exposureseries.h"
#include "engine/serieslistener.h"

#include <QImage>
#include <QPixmap>

#include <functional>

class TestExposureListener : public IExposureListener
{
public:
    TestExposureListener() : m_pReplaced(IExposure::Listener()) { IExposure::SetListener(this); }
    ~TestExposureListener() override { IExposure::SetListener(m_pReplaced); }
    TestExposureListener(const TestExposureListener&) = delete;
    TestExposureListener& operator=(const TestExposureListener&) = delete;

    bool previewSwitch = true;
    bool displayGamma = false;
    bool luminanceAuto = true;
    int sliderCalls = 0;
    // Runs on every LuminanceFromSliders call (e.g. to set the core's weights).
    std::function<void()> onSliders;

    bool PreviewSwitch() override { return previewSwitch; }
    void SetPreviewSwitch(bool on) override { previewSwitch = on; }
    bool DisplayGammaView() override { return displayGamma; }
    bool LuminanceAuto() override { return luminanceAuto; }
    void LuminanceFromSliders() override
    {
        ++sliderCalls;
        if (onSliders)
            onSliders();
    }
    QPixmap CreatePixmap(QImage& image) override { return QPixmap::fromImage(image); }

private:
    IExposureListener* m_pReplaced;
};

class TestSeriesListener : public ISeriesListener
{
public:
    TestSeriesListener() : m_pReplaced(CExposureSeries::Listener()) { CExposureSeries::SetListener(this); }
    ~TestSeriesListener() override { CExposureSeries::SetListener(m_pReplaced); }
    TestSeriesListener(const TestSeriesListener&) = delete;
    TestSeriesListener& operator=(const TestSeriesListener&) = delete;

    int mergeRequests = 0;
    int forcedMergeRequests = 0;
    int preparedLoads = 0;
    int runsStarted = 0;
    int runsFinished = 0;
    // Answers without a replaced listener.
    bool realTime = false;
    QString importApplication;
    // Put in place of the replaced listener's answer when set.
    std::function<void(CExposureSeries&, bool)> merge;
    std::function<void(const MP_RAWADJUST_DATA&, int, int, const unsigned short*, unsigned short*, int, float, float,
                       float)>
        develop;
    // Runs at the start of every merge run (after the replaced listener's part).
    std::function<void()> onRunStarted;
    // The preview's picture area the series adapts its previews to (empty: the
    // replaced listener's, or none).
    QSize previewArea;

    void MergeRequested(CExposureSeries& series, bool force) override
    {
        ++mergeRequests;
        forcedMergeRequests += force ? 1 : 0;
        if (merge)
            merge(series, force);
        else if (m_pReplaced)
            m_pReplaced->MergeRequested(series, force);
    }
    void PrepareLoadedExposures(CExposureSeries& series) override
    {
        ++preparedLoads;
        if (m_pReplaced)
            m_pReplaced->PrepareLoadedExposures(series);
    }
    bool RealTime() override { return m_pReplaced ? m_pReplaced->RealTime() : realTime; }
    QString ImportApplication() override
    {
        return m_pReplaced ? m_pReplaced->ImportApplication() : importApplication;
    }
    void MergeRunStarted() override
    {
        ++runsStarted;
        if (m_pReplaced)
            m_pReplaced->MergeRunStarted();
        if (onRunStarted)
            onRunStarted();
    }
    void MergeRunFinished() override
    {
        ++runsFinished;
        if (m_pReplaced)
            m_pReplaced->MergeRunFinished();
    }
    void DevelopRAW(const MP_RAWADJUST_DATA& data, int width, int height, const unsigned short* src,
                    unsigned short* dst, int category, float offset, float scale, float divisor) override
    {
        if (develop)
            develop(data, width, height, src, dst, category, offset, scale, divisor);
        else if (m_pReplaced)
            m_pReplaced->DevelopRAW(data, width, height, src, dst, category, offset, scale, divisor);
    }

    QSize PreviewImageArea() override
    {
        if (previewArea.isValid() || !m_pReplaced)
            return previewArea;
        return m_pReplaced->PreviewImageArea();
    }

private:
    ISeriesListener* m_pReplaced;
};

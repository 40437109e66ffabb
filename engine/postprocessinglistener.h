#pragma once
// What a post-processing run tells the application around it, or asks of it. The
// application implements this once and installs it with CPostProcessing::SetListener;
// tests implement it in a few lines. Every call comes on the thread of the run.

#include <QString>

class IPostProcessingListener
{
public:
    virtual ~IPostProcessingListener() = default;

    // A main run (not a tile run) has started: the window fits the preview to the
    // screen on its first calculation and marks the project.
    virtual void MainRunStarted() = 0;
    // A main run ended with a cancel request: the preview offers the run again
    // through its refresh button.
    virtual void MainRunCancelled() = 0;
    // The optimiser measured a new estimate for one of its entries (never in batch
    // mode): the effect panel shows it on the entry's slider.
    virtual void ShowEstimate(int entry, float estimate) = 0;
    // Whether the effect catalogue offers the kernel; an effect of a preset file that
    // it does not offer is left out of the chain.
    virtual bool IsKernelInCatalogue(const QString& kernel) = 0;
    // A work buffer could not be allocated: its preparation failed and the buffer
    // still holds the previous picture.
    virtual void OutOfMemory() = 0;
};

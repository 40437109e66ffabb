#pragma once
// The application's side of the post-processing run: the main window's marks when a
// main run starts, and the critical message when a work buffer cannot be allocated.

#include "engine/postprocessinglistener.h"

class CPostProcessingListener : public IPostProcessingListener
{
public:
    // The one listener of the program; the main window installs it with its
    // processing services and removes it when it goes.
    static CPostProcessingListener* Instance();

    void MainRunStarted() override;
    void MainRunCancelled() override;
    void ShowEstimate(int entry, float estimate) override;
    bool IsKernelInCatalogue(const QString& kernel) override;
    void OutOfMemory() override;
};

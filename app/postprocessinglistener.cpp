// The application's side of the post-processing run.

#include "app/postprocessinglistener.h"

#include "app/hdrmainwindow.h"

#include <QCoreApplication>
#include <QMessageBox>

CPostProcessingListener* CPostProcessingListener::Instance()
{
    static CPostProcessingListener listener;
    return &listener;
}

void CPostProcessingListener::MainRunStarted()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->FitToScreenOnFirstCalculation();
}

// Nothing in this program cancels a main run (the progress window's cancel button
// serves only batch runs), and the window's own commands set the refresh button.
void CPostProcessingListener::MainRunCancelled() {}

// This program has no effect panel with optimiser sliders; the run keeps every
// estimate in CPostProcessing::s_PanelSettings, where a panel would read it.
void CPostProcessingListener::ShowEstimate(int, float) {}

// Without an effect catalogue every effect of a preset file stays in the chain; the
// kernel entry decides at run time whether it knows the kernel.
bool CPostProcessingListener::IsKernelInCatalogue(const QString&) { return true; }

// The run has already failed and kept the previous picture; the user learns why, and
// the program goes on with the work it has.
void CPostProcessingListener::OutOfMemory()
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                    QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                    QMessageBox::Ok);
    HDRMainWindow::RunMessageBox(box);
}

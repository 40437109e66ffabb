// The variant generators of the effect panel: a browser button beside a choice
// box computes the current picture once for every choice at preview size, shows
// the 8-bit copies side by side in the variant browser and applies the variant
// the user picks, or the choice that was in use when the browser closes without
// a pick.
#include "panels/hdrpostprocessingdockwidget.h"

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrdialogs.h"
#include "panels/hdralgorithmbrowser.h"
#include "panels/hdreffectlistwidgets.h"
#include "panels/hdroperatordockwidget.h"

#include <QSignalBlocker>

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

unsigned short* HDRPostProcessingPanelHost::ActualResultBuffer(int* width, int* height)
{
    *width = 0;
    *height = 0;
    return nullptr;
}

void HDRPostProcessingDockWidget::CopyHighBytes(const unsigned short* source, unsigned char* target, int width,
                                               int height)
{
    const size_t values = size_t(width) * size_t(height) * 3;
    for (size_t i = 0; i < values; ++i)
        target[i] = static_cast<unsigned char>(source[i] >> 8);
}

void HDRPostProcessingDockWidget::RecomputeHDRImage()
{
    if (HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get())
        host->UpdateHDRForced();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::RunVariantGeneration(const SVariantGenerator& generator)
{
    HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get();
    HDRAlgorithmBrowser* browser = host ? host->AlgorithmBrowser() : nullptr;
    if (!browser)
        return;

    // 1. Every variant at preview size.
    const bool previewMode = host->IsPreviewMode();
    host->StopPresetPreviews();
    if (!previewMode)
        host->TogglePreviewMode();

    // 2. The choices.
    const int count = generator.count;
    if (generator.printAmount)
        printf("HDR-Alg.Amount: %d - selected: %d\n", count, generator.start);

    // 3. The core's preview-generation mode, with its progress and time.
    MP_UI_SetShowPreviewGenerationMode(1);
    MP_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = MP_UI_GetActualTime();

    // 4. One variant per choice. The browser borrows the copies until it closes;
    // a slot whose copy could not be made stays empty and shows a placeholder.
    browser->ClearImageBufferPointers();
    // A starting choice that is not among the variants frames none.
    browser->m_iReferenceIndex = -1;
    std::vector<std::unique_ptr<unsigned char[]>> images;
    std::vector<int> choiceOfVariant;
    QList<QString> captions;
    for (int j = 0; j < count; ++j) {
        MP_UI_SetPreviewGenerationProgress(float(j + 1) / float(count));
        if (generator.skip && generator.skip(j))
            continue;
        generator.applyDuring(j);
        MP_UI_SetPreviewGenerationProgressTime(float(MP_UI_CalcTimeDifference(start)));
        const int k = int(choiceOfVariant.size());
        int width = 0, height = 0;
        const unsigned short* result = host->ActualResultBuffer(&width, &height);
        std::unique_ptr<unsigned char[]> copy;
        if (result && width > 0 && height > 0 && k < HDRAlgorithmBrowser::MaxImages)
            copy.reset(new (std::nothrow) unsigned char[size_t(width) * size_t(height) * 3]);
        if (copy) {
            CopyHighBytes(result, copy.get(), width, height);
            browser->SetImageBufferPointer(copy.get(), k, width, height);
        }
        images.push_back(std::move(copy));
        captions.append(generator.caption(j));
        if (j == generator.start)
            browser->m_iReferenceIndex = k;
        choiceOfVariant.push_back(j);
    }

    // 5. End of the generation mode.
    MP_UI_SetShowPreviewGenerationMode(0);
    if (generator.printTime)
        printf("Create Images: %d ms\n", int(MP_UI_CalcTimeDifference(start)));
    host->StopPresetPreviews();

    // 6. The browser, modal; the copies go when it has closed.
    browser->m_iImageCount = int(choiceOfVariant.size());
    browser->m_Captions = captions;
    browser->exec();
    browser->ClearImageBufferPointers();
    images.clear();

    // 7. Closed by the application: a new project is being started.
    const int result = browser->m_iResultIndex;
    if (result == -2)
        return;

    // 8. The chosen variant's choice, or the starting one.
    const int choice = result >= 0 && result < int(choiceOfVariant.size()) ? choiceOfVariant[size_t(result)]
                                                                           : generator.start;
    if (choice >= 0 && choice < count)
        generator.applyAtEnd(choice);

    // 9. Back to the preview mode of the start, which recomputes; else recompute.
    if (host->IsPreviewMode() != previewMode)
        host->TogglePreviewMode();
    else if (generator.recompute)
        generator.recompute();

    // 10.
    if (generator.restartPresetPreviews)
        host->RestartPresetPreviews();
}

HDRPostProcessingDockWidget::SVariantGenerator
HDRPostProcessingDockWidget::MergeBoxGenerator(GUI::CComboBox* box, int start, const std::function<void(int)>& select)
{
    SVariantGenerator g;
    g.count = box->count();
    g.start = start;
    g.printAmount = true;
    g.applyDuring = [this, select](int i) {
        select(i);
        RecomputeHDRImage();
    };
    g.caption = [box](int i) { return box->itemText(i); };
    g.applyAtEnd = select;
    g.recompute = [this] { RecomputeHDRImage(); };
    return g;
}

void HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked()
{
    HDROperatorDockWidget* operators = g_pHDROperatorDockWidget;
    if (!operators)
        return;
    HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get();
    SVariantGenerator g;
    g.count = operators->GetHDRAlgorithmAmount();
    g.start = operators->GetCurrentHDRAlgorithmIndex();
    g.printAmount = true;
    g.applyDuring = [this, operators, host](int i) {
        operators->SetOperatorByIndex(i);
        if (host)
            host->RePrepareSeries();
        RecomputeHDRImage();
    };
    g.caption = [operators](int i) { return operators->GetOperatorName(i); };
    g.applyAtEnd = [operators, host](int i) {
        operators->SetOperatorByIndex(i);
        if (host)
            host->RePrepareSeries();
    };
    g.recompute = [this] { RecomputeHDRImage(); };
    RunVariantGeneration(g);
}

void HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked()
{
    HDROperatorDockWidget* operators = g_pHDROperatorDockWidget;
    GUI::CComboBox* box = operators ? operators->m_pFusionMetricComboBox : nullptr;
    if (!box)
        return;
    HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get();
    // The metric reaches the merge through the operator panel's box, which the
    // merge settings read; selecting with its signals blocked and merging here
    // computes each variant once.
    auto select = [box, host](int i) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(i);
        if (host)
            host->RePrepareSeries();
    };
    RunVariantGeneration(MergeBoxGenerator(box, box->currentIndex(), select));
}

void HDRPostProcessingDockWidget::fusionProfileBrowserButtonClicked()
{
    HDROperatorDockWidget* operators = g_pHDROperatorDockWidget;
    GUI::CComboBox* box = operators ? operators->m_pFusionProfileComboBox : nullptr;
    if (!box)
        return;
    HDRPostProcessingPanelHost* host = HDRPostProcessingPanelHost::Get();
    // Entry 0 ("Profil auswählen") and the separator after it name no profile.
    if (box->count() <= HDROperatorDockWidget::iFIRST_PROFILE_ENTRY) {
        if (host) {
            HDRMessageBox message(this, QMessageBox::Information, tr("Keine Profile vorhanden"),
                                  tr("Es sind keine Profile für die Anzeige vorhanden."), QString(), tr("Ok"));
            host->RunMessageBox(message);
        }
        return;
    }
    // The selector's own handler loads the profile and de-ghosts as the profile asks;
    // the panel's request for a merge is held back, so that the series is prepared
    // and merged once here. Entry 0 only sets the selector back to it: the panel
    // keeps the values of the last profile loaded.
    auto choose = [operators, host](int entry) {
        {
            const QSignalBlocker blocker(operators);
            operators->ChooseFusionProfile(entry);
        }
        if (host)
            host->RePrepareSeries();
    };
    // Entry 0 when no profile is in use: that starting choice frames no variant.
    SVariantGenerator g = MergeBoxGenerator(box, operators->FusionProfileIndex(), choose);
    g.skip = [](int i) { return i < HDROperatorDockWidget::iFIRST_PROFILE_ENTRY; };
    RunVariantGeneration(g);
}

void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    // The first blend-mode box of the page of the applied effect in the current row.
    const int row = m_pChoosenFilterListWidget ? m_pChoosenFilterListWidget->currentRow() : -1;
    const int page = row >= 0 ? CatalogueIndexOfRow(row) : -1;
    if (page < 0 || page >= int(m_ParameterSets.size()) || m_ParameterSets[size_t(page)].layerModes.isEmpty())
        return;
    GUI::CComboBox* box = m_ParameterSets[size_t(page)].layerModes[0];
    SVariantGenerator g;
    g.count = box->count();
    g.start = box->currentIndex();
    g.printTime = true;
    g.restartPresetPreviews = false;
    // Separators have no text.
    g.skip = [box](int i) { return box->itemText(i).isEmpty(); };
    // With its signals on, the box's change stores the blend mode in the effect's
    // layer group and recomputes.
    g.applyDuring = [box](int i) { box->setCurrentIndex(i); };
    g.caption = [box](int i) { return box->itemText(i); };
    g.applyAtEnd = [box](int i) { box->setCurrentIndex(i); };
    g.recompute = [this] { UpdatePostProcessing(true, true); };
    RunVariantGeneration(g);
}

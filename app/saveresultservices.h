#pragma once
// ISaveResultServices: what saving and printing the result picture need of the series,
// the panels, the preview and the crop window. The processing controller installs its
// implementation on the main window (HDRMainWindow::SetSaveResultServices) once a series
// exists; without it there is nothing to save or print.

#include <QString>

#include <cstdint>

struct FIBITMAP;
struct SCropData;
struct SCropResult;
class QPainter;

class ISaveResultServices
{
public:
    virtual ~ISaveResultServices() = default;

    // The series' merged picture at the size the preview switch of COptions selects.
    virtual const uint16_t* MergedBuffer(int* width, int* height) = 0;
    // The post-processing output (same size as the merged picture), null when none.
    virtual const uint16_t* PostProcessingBuffer() = 0;
    // The exposure series panel is shown: the HDR stage, the merged picture is saved.
    virtual bool IsExposureSeriesPanelVisible() const = 0;
    // The post-processing panel is shown (the crop window is offered before the dialog).
    virtual bool IsPostProcessingPanelVisible() const = 0;
    // The master exposure's source file and destination DPI (300 by default).
    virtual QString MasterFileName() const = 0;
    virtual int MasterDestDPI() const = 0;
    // The series' merged file name, no folder or extension (GetMergedFilename(30, true)).
    virtual QString MergedFileName() const = 0;
    // The crop window of the result, run modally.
    virtual SCropResult ShowCropWindow() = 0;
    // The crop window's caption painter.
    virtual void DrawCaption(QPainter& painter, const SCropData& data) = 0;
    // Toggles the preview's preview-mode switch; its handler switches COptions' preview
    // switch and recalculates at the new size before it returns.
    virtual void TogglePreviewMode() = 0;
    // Fills a FIT_RGBF bitmap of the series' current size by integral fusion; false
    // when the series cannot (the writer then converts the picture).
    virtual bool FuseSeriesIntoFloat(FIBITMAP* /*rgbfBitmap*/) { return false; }
    // Steps around the save that other panels own (tile previews, weight painting, heat
    // map, optimiser values, point of interest); by default there is nothing to do.
    virtual void PrepareForSave(bool /*previewRecalculation*/) {}
    virtual void RestoreAfterSave() {}
};

#pragma once
// What an exposure asks of the application around it: the preview switch, the
// preferences' display gamma and luminance choices, and pixmaps made on the GUI
// thread. The application implements it once and installs it with
// IExposure::SetListener. Without one the engine keeps the preview switch itself
// (on), shows no display gamma, takes the luminance weights from each picture and
// converts pixmaps directly.

class QImage;
class QPixmap;

class IExposureListener
{
public:
    virtual ~IExposureListener() = default;

    // The preview switch: true works on the previews, false at full size.
    virtual bool PreviewSwitch() = 0;
    // Takes the preview switch the engine sets (the merge run sets it for each pass).
    virtual void SetPreviewSwitch(bool on) = 0;
    // The preferences' "gamma/view" check box.
    virtual bool DisplayGammaView() = 0;
    // The preferences' "luminance/auto" check box: true takes the luminance weights
    // from the picture, false from the preferences' sliders.
    virtual bool LuminanceAuto() = 0;
    // Sets the core's luminance weights from the preferences' sliders.
    virtual void LuminanceFromSliders() = 0;
    // The picture as a pixmap, made on the GUI thread.
    virtual QPixmap CreatePixmap(QImage& image) = 0;
};

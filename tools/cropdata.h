#pragma once
// The crop and caption settings of the crop window, handed by value to the image
// writer, and the caption painter that the crop window's canvas and the writer share.

#include "gui/foundation_math.h"

#include <QString>

class QPainter;

struct SCropData
{
    SCropData() { Reset(); }
    void Reset()
    {
        bUsed = false;
        bTextBottom = true;
        bTextBackground = false;
        bCenterMark = false;
        bFlipX = false;
        bFlipY = false;
        bSpiralFrames = true;
        fAspect = -1.0f;
        fHelperRatio = -1.0f;
        iHelperType = 0;
        iFontSize = 1;
        strText.clear();
        strFont = QStringLiteral("Arial");
        rectRel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    }

    bool bUsed;            // the crop rectangle is to be applied
    bool bTextBottom;      // caption at the bottom (true) or the top
    bool bTextBackground;  // caption on a dark box
    bool bCenterMark;      // guides: canvas only
    bool bFlipX;
    bool bFlipY;
    bool bSpiralFrames;
    float fAspect;         // fixed width / height of the crop; <= 0 free
    float fHelperRatio;
    int iHelperType;
    int iFontSize;         // 0 small, 1 medium, 2 large
    QString strText;       // caption, empty for none
    QString strFont;
    Helper::SRangedRectRel rectRel; // left, top, right, bottom as fractions of the picture
};

struct SCropResult
{
    SCropResult() { Reset(); }
    void Reset()
    {
        bCancelled = true;
        CropData.Reset();
    }
    bool bCancelled;
    SCropData CropData;
};

// Shrinks the pixel rectangle [l, r) x [t, b) about its centre to the aspect ratio
// (width / height, above 0; within 0.001 of 1 the longer side shrinks to the shorter),
// never enlarging it, then moves it back into the W x H picture without changing its
// size where possible and clamps each side to the picture.
void CropFitAspect(float aspect, int W, int H, int& l, int& r, int& t, int& b);

class CCropCaption
{
public:
    // Paints the caption of `data` into `rect` of the painter's device: white, one line,
    // centred at the bottom (or top), its size following the rectangle's smaller side;
    // with `box` and the record's background flag on a translucent dark box.
    static void DrawText(QPainter& painter, const Helper::SRangedRect<int>& rect, const SCropData& data, bool box);
    // The caption over the painter's whole device, without box (what the image writer burns in).
    static void DrawText(QPainter& painter, const SCropData& data);
};

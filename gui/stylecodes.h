#pragma once
// Style placeholder codes. Every style sheet of the application is written with
// codes such as STYLE_MAINCOLOR-2 or STYLE_BORDERRADIUS instead of literal
// colours, radii and font sizes; before it is applied it passes through
// CStyleCodes::ReplaceStyleSheetCodes, which puts in the values of the current
// interface style and hands the theme's colours to the computation core.
//
// The main window keeps the current style (its m_iStyleCode, m_iStyleColor,
// m_bStyleBorder, m_iStyleFontSize) and forwards its ReplaceStyleSheetCodes,
// ReplaceStyleSheetCodefromColor and RGBToHexString here. GUI thread only.

#include <QString>

// The interface style: preset 0..6 or 99 for the free colour, the free colour
// 0xRRGGBB and its round-corner flag, and the font size 0..2.
struct SInterfaceStyle {
    int m_iStyleCode = 2;
    int m_iStyleColor = 0x5F5F5F;
    bool m_bStyleBorder = false;
    int m_iStyleFontSize = 1;
};

class CStyleCodes
{
public:
    // Groups of codes for ReplaceStyleSheetCodefromColor.
    static const int iGROUP_BACKGROUND = 0x1;
    static const int iGROUP_BORDERCOLOR = 0x2;
    static const int iGROUP_BOXCOLOR = 0x4;
    static const int iGROUP_BORDERRADIUS = 0x8;
    static const int iGROUP_TEXTCOLOR = 0x10;
    static const int iGROUP_MAINCOLOR = 0x20;
    static const int iGROUP_PROBARTEXTCOL = 0x40;
    static const int iGROUP_SELECTCOLOR = 0x80;
    static const int iGROUP_CORECOLORS = 0x8000000;
    static const int iGROUP_ALL = 0x7FFFFFFF;

    static const int iSTYLE_FREE = 99;

    // Six lowercase hexadecimal digits (no "#") of each channel times factor,
    // multiplied in single precision, truncated and clamped to 0..255.
    static QString RGBToHexString(int red, int green, int blue, float factor);

    // True when the grey of the colour's mean channel is above 127.
    static bool IsBrightPalette(int red, int green, int blue);

    // The main colour and round-corner flag that a style yields: the presets
    // have fixed colours and square corners, only the free colour honours the flag.
    static void StyleMainColor(int styleCode, int styleColor, bool styleBorder, int* red, int* green, int* blue,
                               bool* round);

    // The text with the codes of the selected groups replaced for the main
    // colour; with iGROUP_CORECOLORS the core's theme colours are set as well.
    static QString ReplaceStyleSheetCodefromColor(QString text, int red, int green, int blue, bool round, int groups);

    // The text with every code replaced for the style, the font size codes
    // included (a font size outside 0..2 leaves them); sets the core's colours.
    static QString ReplaceStyleSheetCodes(QString text, const SInterfaceStyle& style);
};

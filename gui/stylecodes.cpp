/*
 * Turns the placeholder codes of a style sheet into concrete values. StyleMainColor derives one
 * main colour and a round-corner flag from the style. ReplaceStyleSheetCodefromColor picks the
 * bright or dark palette from the mean channel, then replaces each selected group of codes:
 * colours are scaled from the main colour, text codes from its grey, and radius codes follow the
 * round flag. ReplaceStyleSheetCodes then adds the font sizes. The core-colours group also pushes
 * theme colours into the computation core, so every full replacement refreshes them.
 */
#include "gui/stylecodes.h"

#include "core/MP_calc.h"

namespace
{

// A colour code with its factors for the bright and the dark palette. Within a
// family the codes with an offset stand before the bare code, which is a prefix
// of them.
struct SColorCode {
    const char* code;
    // Factor for each channel when the mean channel is above 127; dark is used otherwise.
    float bright;
    float dark;
};

// Default preset 2 is (101,101,101), whose mean of 101 makes it dark. STYLE_BACKGROUND then
// becomes 101×0.40=40.4, truncated to 40, giving "282828".
const SColorCode BACKGROUND_CODES[] = {
    {"STYLE_BACKGROUND+9", 0.89f, 1.0f}, {"STYLE_BACKGROUND+6", 0.86f, 0.80f}, {"STYLE_BACKGROUND+5", 0.85f, 0.65f},
    {"STYLE_BACKGROUND+4", 0.84f, 0.60f}, {"STYLE_BACKGROUND+3", 0.83f, 0.55f}, {"STYLE_BACKGROUND+2", 0.82f, 0.50f},
    {"STYLE_BACKGROUND+1", 0.81f, 0.45f}, {"STYLE_BACKGROUND", 0.80f, 0.40f},
};
const SColorCode BORDERCOLOR_CODES[] = {
    {"STYLE_BORDERCOLOR+3", 0.73f, 0.38f},
    {"STYLE_BORDERCOLOR+2", 0.72f, 0.37f},
    {"STYLE_BORDERCOLOR+1", 0.71f, 0.36f},
    {"STYLE_BORDERCOLOR", 0.70f, 0.25f},
};
// Only the bare code has to come last; +1 and -1 are not prefixes of each other.
const SColorCode BOXCOLOR_CODES[] = {
    {"STYLE_BOXCOLOR+1", 0.91f, 0.51f},
    {"STYLE_BOXCOLOR-1", 0.89f, 0.49f},
    {"STYLE_BOXCOLOR", 0.90f, 0.50f},
};
// From the grey of the main colour's mean channel.
const SColorCode TEXTCOLOR_CODES[] = {
    {"STYLE_TEXTCOLOR-9", 0.31f, 1.55f}, {"STYLE_TEXTCOLOR-8", 0.32f, 1.6f},  {"STYLE_TEXTCOLOR-4", 0.36f, 1.8f},
    {"STYLE_TEXTCOLOR-1", 0.39f, 1.95f}, {"STYLE_TEXTCOLOR+1", 0.41f, 2.05f}, {"STYLE_TEXTCOLOR+2", 0.42f, 2.1f},
    {"STYLE_TEXTCOLOR", 0.40f, 2.0f},
};
// The bright factors stay close to 1, so in the bright palette the main colour passes nearly
// unchanged.
const SColorCode MAINCOLOR_CODES[] = {
    {"STYLE_MAINCOLOR-2", 0.98f, 0.78f}, {"STYLE_MAINCOLOR-1", 0.99f, 0.79f}, {"STYLE_MAINCOLOR+1", 1.01f, 0.81f},
    {"STYLE_MAINCOLOR+2", 1.02f, 0.82f}, {"STYLE_MAINCOLOR+3", 1.03f, 0.83f}, {"STYLE_MAINCOLOR+5", 1.15f, 0.93f},
    {"STYLE_MAINCOLOR", 1.0f, 0.80f},
};

struct SRadiusCode {
    const char* code;
    const char* round;
    const char* square;
};
// Radius strings are inserted as they are; for example, STYLE_BORDERRADIUS-3 gives 4px when round
// and 0px when square.
const SRadiusCode RADIUS_CODES[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

struct SFontCode {
    const char* code;
    // Indexed by the style's font size 0..2.
    const char* sizes[3];
};
const SFontCode FONT_CODES[] = {
    {"STYLE_FONTSIZEMENU", {"11px", "13px", "16px"}},
    {"STYLE_FONTSIZETOOLTIP", {"10px", "11px", "13px"}},
    {"STYLE_FONTSIZEHEADLINE", {"10px", "11px", "13px"}},
    {"STYLE_FONTSIZESPINBOX", {"11px", "11px", "13px"}},
};

struct SPreset {
    int red, green, blue;
};
// Main colours of the presets 0..6; 6 and unknown codes share the last one.
const SPreset PRESET_COLORS[] = {
    {88, 85, 101}, {100, 97, 75}, {101, 101, 101}, {191, 191, 191}, {79, 79, 100}, {100, 69, 69}, {100, 84, 70},
};

// Each code is replaced everywhere in the text before the next code is tried, so the table order
// decides which code a longer occurrence matches.
template <size_t N>
void ReplaceColors(QString& text, const SColorCode (&codes)[N], int red, int green, int blue, bool bright)
{
    for (const SColorCode& c : codes)
        text.replace(QLatin1String(c.code),
                     CStyleCodes::RGBToHexString(red, green, blue, bright ? c.bright : c.dark));
}

int ScaledChannel(int channel, float factor)
{
    // Truncates, then clamps: 127×2.1=266.7 becomes 266, then 255.
    return MP_iclamp(int(float(channel) * factor), 0, 255);
}

} // namespace

QString CStyleCodes::RGBToHexString(int red, int green, int blue, float factor)
{
    const int value = (ScaledChannel(red, factor) << 16) | (ScaledChannel(green, factor) << 8) | ScaledChannel(blue, factor);
    // Padded to six digits, so 0x050505 gives "050505".
    return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0'));
}

bool CStyleCodes::IsBrightPalette(int red, int green, int blue)
{
    // Integer division: (128+127+127)/3 is 127, which is not bright. This must agree with the test
    // in ReplaceStyleSheetCodefromColor.
    return (red + green + blue) / 3 > 127;
}

void CStyleCodes::StyleMainColor(int styleCode, int styleColor, bool styleBorder, int* red, int* green, int* blue,
                                 bool* round)
{
    // The free colour is unpacked from 0xRRGGBB; the default 0x5F5F5F gives 95,95,95. Only this
    // path passes styleBorder on.
    if (styleCode == iSTYLE_FREE) {
        *red = (styleColor >> 16) & 0xFF;
        *green = (styleColor >> 8) & 0xFF;
        *blue = styleColor & 0xFF;
        *round = styleBorder;
        return;
    }
    const int count = int(sizeof(PRESET_COLORS) / sizeof(PRESET_COLORS[0]));
    // An unknown code such as 7 or -1 takes index 6, giving (100,84,70).
    const SPreset& p = PRESET_COLORS[styleCode >= 0 && styleCode < count ? styleCode : count - 1];
    *red = p.red;
    *green = p.green;
    *blue = p.blue;
    *round = false;
}

QString CStyleCodes::ReplaceStyleSheetCodefromColor(QString text, int red, int green, int blue, bool round, int groups)
{
    const int d = (red + green + blue) / 3;
    const bool bright = d > 127;

    if (groups & iGROUP_BACKGROUND)
        ReplaceColors(text, BACKGROUND_CODES, red, green, blue, bright);
    if (groups & iGROUP_BORDERCOLOR)
        ReplaceColors(text, BORDERCOLOR_CODES, red, green, blue, bright);
    // This group changes no text; it only sets the core's state.
    if (groups & iGROUP_CORECOLORS) {
        // The background the preview and overlay renderers paint with equals STYLE_BACKGROUND.
        const float f = bright ? 0.8f : 0.4f;
        // Same factors as bare STYLE_BACKGROUND, and truncated the same way, so the core's
        // background matches the sheets.
        MP_UI_SetBackgroundColor((int(float(red) * f) << 16) | (int(float(green) * f) << 8) | int(float(blue) * f));
        MP_UI_SetHighlightColor(0xFFFFFF);
        MP_UI_SetHighlightOpacity(0.09f);
        MP_UI_SetLineColor(bright ? 0x5F5F5F : 0xAFAFAF);
        MP_UI_SetFillColor(bright ? 0x7F7F7F : 0x9F9F9F);
        MP_UI_SetBorderColor(bright ? 0x4F4F4F : 0x2F2F2F);
    }
    if (groups & iGROUP_BOXCOLOR)
        ReplaceColors(text, BOXCOLOR_CODES, red, green, blue, bright);
    // Fixed colours that depend only on the palette, not on the main colour.
    if (groups & iGROUP_PROBARTEXTCOL)
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), QLatin1String(bright ? "212121" : "f1e7df"));
    if (groups & iGROUP_TEXTCOLOR)
        ReplaceColors(text, TEXTCOLOR_CODES, d, d, d, bright);
    if (groups & iGROUP_SELECTCOLOR)
        text.replace(QLatin1String("STYLE_SELECTCOLOR"), QLatin1String(bright ? "7fff7f" : "57af57"));
    if (groups & iGROUP_MAINCOLOR)
        ReplaceColors(text, MAINCOLOR_CODES, red, green, blue, bright);
    if (groups & iGROUP_BORDERRADIUS) {
        // Presets always arrive with round false, so they get the square values.
        for (const SRadiusCode& c : RADIUS_CODES)
            text.replace(QLatin1String(c.code), QLatin1String(round ? c.round : c.square));
    }
    return text;
}

QString CStyleCodes::ReplaceStyleSheetCodes(QString text, const SInterfaceStyle& style)
{
    int red = 0, green = 0, blue = 0;
    bool round = false;
    StyleMainColor(style.m_iStyleCode, style.m_iStyleColor, style.m_bStyleBorder, &red, &green, &blue, &round);
    text = ReplaceStyleSheetCodefromColor(text, red, green, blue, round, iGROUP_ALL);
    // A font size outside 0..2 leaves the font codes in the text literally.
    if (style.m_iStyleFontSize >= 0 && style.m_iStyleFontSize <= 2) {
        for (const SFontCode& c : FONT_CODES)
            text.replace(QLatin1String(c.code), QLatin1String(c.sizes[style.m_iStyleFontSize]));
    }
    return text;
}

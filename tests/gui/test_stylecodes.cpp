// Style placeholder codes: colour arithmetic per preset and palette, offsets,
// radius and font size codes, and the theme colours handed to the core.
#include "gui/stylecodes.h"

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace
{
// Replaces "#<code>" for one code alone and returns the six digits.
QString Hex(const char* code, const SInterfaceStyle& style)
{
    // The replacement keeps the leading '#', so mid(1) leaves the six digits, or the code itself
    // where nothing was replaced.
    const QString out = CStyleCodes::ReplaceStyleSheetCodes(QStringLiteral("#") + QLatin1String(code), style);
    return out.mid(1);
}

SInterfaceStyle Preset(int code, int fontSize = 1)
{
    SInterfaceStyle s;
    s.m_iStyleCode = code;
    s.m_iStyleColor = 0x123456;  // ignored by the presets
    s.m_bStyleBorder = true;     // ignored by the presets
    s.m_iStyleFontSize = fontSize;
    return s;
}
} // namespace

TEST(StyleCodes, HexStringMultipliesInSinglePrecision)
{
    struct Case {
        int r, g, b;
        float f;
        const char* expected;
    } cases[] = {
        {10, 0, 0, 1.0f, "0a0000"}, {0, 0, 0, 2.1f, "000000"},   {100, 100, 100, 2.1f, "d1d1d1"},
        {100, 0, 0, 0.89f, "590000"}, {200, 200, 200, 2.0f, "ffffff"}, {1, 2, 3, 1.0f, "010203"},
        {-5, 300, 128, 1.0f, "00ff80"},
    };
    // The expected digits follow from multiplying each channel by f in float, truncating, and
    // clamping to 0..255. 100 x 2.1f rounds to 209.99998 and gives d1, not d2. 100 x 0.89f rounds
    // to exactly 89.0 in float and gives 59, where double arithmetic would give 88.999998 and 58.
    // -5 and 300 clamp to 00 and ff, and 200 x 2 to ff.
    for (const Case& c : cases)
        EXPECT_EQ(CStyleCodes::RGBToHexString(c.r, c.g, c.b, c.f), QLatin1String(c.expected)) << c.expected;
}

TEST(StyleCodes, PaletteTurnsBrightAboveGrey127)
{
    // One channel at 128 is not enough; the palette counts as bright only with all three at 128.
    EXPECT_FALSE(CStyleCodes::IsBrightPalette(128, 127, 127));
    EXPECT_TRUE(CStyleCodes::IsBrightPalette(128, 128, 128));
    // In the dark palette the two codes give 57af57 and f1e7df, and one step brighter they give
    // 7fff7f and 212121, so the palette switch changes both codes at once.
    EXPECT_EQ(CStyleCodes::ReplaceStyleSheetCodefromColor(QStringLiteral("STYLE_SELECTCOLOR STYLE_PROBARTEXTCOL"), 128,
                                                          127, 127, false, CStyleCodes::iGROUP_ALL),
              QStringLiteral("57af57 f1e7df"));
    EXPECT_EQ(CStyleCodes::ReplaceStyleSheetCodefromColor(QStringLiteral("STYLE_SELECTCOLOR STYLE_PROBARTEXTCOL"), 128,
                                                          128, 128, false, CStyleCodes::iGROUP_ALL),
              QStringLiteral("7fff7f 212121"));
}

TEST(StyleCodes, EveryPresetYieldsItsColours)
{
    struct Case {
        int code;
        const char *background, *border, *box, *text, *main;
        int coreBackground;
    } cases[] = {
        {0, "232228", "161519", "2c2a32", "b6b6b6", "464450", 0x232228},
        {1, "28261e", "191812", "323025", "b4b4b4", "504d3c", 0x28261e},
        {2, "282828", "191919", "323232", "cacaca", "505050", 0x282828},
        {3, "989898", "858585", "ababab", "4c4c4c", "bfbfbf", 0x989898},
        {4, "1f1f28", "131319", "272732", "acacac", "3f3f50", 0x1f1f28},
        {5, "281b1b", "191111", "322222", "9e9e9e", "503737", 0x281b1b},
        {6, "28211c", "191511", "322a23", "a8a8a8", "504338", 0x28211c},
        {7, "28211c", "191511", "322a23", "a8a8a8", "504338", 0x28211c},   // unknown: as 6
        {-1, "28211c", "191511", "322a23", "a8a8a8", "504338", 0x28211c},  // unknown: as 6
    };
    for (const Case& c : cases) {
        // Preset sets a colour and a border flag that presets ignore, so only the code chooses the
        // colours.
        const SInterfaceStyle s = Preset(c.code);
        EXPECT_EQ(Hex("STYLE_BACKGROUND", s), QLatin1String(c.background)) << c.code;
        EXPECT_EQ(Hex("STYLE_BORDERCOLOR", s), QLatin1String(c.border)) << c.code;
        EXPECT_EQ(Hex("STYLE_BOXCOLOR", s), QLatin1String(c.box)) << c.code;
        EXPECT_EQ(Hex("STYLE_TEXTCOLOR", s), QLatin1String(c.text)) << c.code;
        EXPECT_EQ(Hex("STYLE_MAINCOLOR", s), QLatin1String(c.main)) << c.code;
        // Replacing the codes also hands the preset's background to the core, so the getter shows
        // the style replaced last.
        EXPECT_EQ(MP_UI_GetBackgroundColor(), c.coreBackground) << c.code;
    }
    // The free colour 0x2080C0 (grey 117, dark).
    SInterfaceStyle free;
    free.m_iStyleCode = CStyleCodes::iSTYLE_FREE;
    free.m_iStyleColor = 0x2080C0;
    EXPECT_EQ(Hex("STYLE_BACKGROUND", free), QStringLiteral("0c334c"));
    EXPECT_EQ(Hex("STYLE_TEXTCOLOR", free), QStringLiteral("eaeaea"));
    EXPECT_EQ(Hex("STYLE_MAINCOLOR", free), QStringLiteral("196699"));
    // The free colour's background reaches the core the same way.
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x0c334c);
}

TEST(StyleCodes, EveryOffsetOfTheDarkAndBrightGreyPresets)
{
    struct Case {
        const char* code;
        const char* dark;    // preset 2, (101, 101, 101)
        const char* bright;  // preset 3, (191, 191, 191)
    } cases[] = {
        {"STYLE_BACKGROUND+9", "656565", "a9a9a9"}, {"STYLE_BACKGROUND+6", "505050", "a4a4a4"},
        {"STYLE_BACKGROUND+5", "414141", "a2a2a2"}, {"STYLE_BACKGROUND+4", "3c3c3c", "a0a0a0"},
        {"STYLE_BACKGROUND+3", "373737", "9e9e9e"}, {"STYLE_BACKGROUND+2", "323232", "9c9c9c"},
        {"STYLE_BACKGROUND+1", "2d2d2d", "9a9a9a"}, {"STYLE_BACKGROUND", "282828", "989898"},
        {"STYLE_BORDERCOLOR+3", "262626", "8b8b8b"}, {"STYLE_BORDERCOLOR+2", "252525", "898989"},
        {"STYLE_BORDERCOLOR+1", "242424", "878787"}, {"STYLE_BORDERCOLOR", "191919", "858585"},
        {"STYLE_BOXCOLOR+1", "333333", "adadad"},   {"STYLE_BOXCOLOR-1", "313131", "a9a9a9"},
        {"STYLE_BOXCOLOR", "323232", "ababab"},     {"STYLE_TEXTCOLOR-9", "9c9c9c", "3b3b3b"},
        {"STYLE_TEXTCOLOR-8", "a1a1a1", "3d3d3d"},  {"STYLE_TEXTCOLOR-4", "b5b5b5", "444444"},
        {"STYLE_TEXTCOLOR-1", "c4c4c4", "4a4a4a"},  {"STYLE_TEXTCOLOR+1", "cfcfcf", "4e4e4e"},
        {"STYLE_TEXTCOLOR+2", "d4d4d4", "505050"},  {"STYLE_TEXTCOLOR", "cacaca", "4c4c4c"},
        {"STYLE_MAINCOLOR-2", "4e4e4e", "bbbbbb"},  {"STYLE_MAINCOLOR-1", "4f4f4f", "bdbdbd"},
        {"STYLE_MAINCOLOR+1", "515151", "c0c0c0"},  {"STYLE_MAINCOLOR+2", "525252", "c2c2c2"},
        {"STYLE_MAINCOLOR+3", "535353", "c4c4c4"},  {"STYLE_MAINCOLOR+5", "5d5d5d", "dbdbdb"},
        {"STYLE_MAINCOLOR", "505050", "bfbfbf"},
    };
    // All codes in one sheet, so that a bare code replaced too early would show.
    QStringList sheet;
    for (const Case& c : cases)
        sheet << QStringLiteral("#") + QLatin1String(c.code);
    // Both presets replace the same sheet; splitting on spaces works because each replacement is
    // six digits with no space in them.
    const QStringList dark = CStyleCodes::ReplaceStyleSheetCodes(sheet.join(' '), Preset(2)).split(' ');
    const QStringList bright = CStyleCodes::ReplaceStyleSheetCodes(sheet.join(' '), Preset(3)).split(' ');
    // Exactly one token per code shows that no replacement merged or split tokens.
    ASSERT_EQ(dark.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // In the dark preset STYLE_BACKGROUND+9 gives back the input grey 101 (65 hex), and in the
        // bright preset STYLE_MAINCOLOR gives back 191 (bf).
        EXPECT_EQ(dark[qsizetype(i)], QStringLiteral("#") + QLatin1String(cases[i].dark)) << cases[i].code;
        EXPECT_EQ(bright[qsizetype(i)], QStringLiteral("#") + QLatin1String(cases[i].bright)) << cases[i].code;
    }
}

TEST(StyleCodes, WorkedValuesAtTheEdgesOfSinglePrecision)
{
    // 90 x 2.1 lies just below 189.
    EXPECT_EQ(Hex("STYLE_TEXTCOLOR+2", Preset(1)), QStringLiteral("bcbcbc"));
    // A grey of 127 in the dark palette: 127 x 2.1 is clamped.
    EXPECT_EQ(CStyleCodes::ReplaceStyleSheetCodefromColor(QStringLiteral("STYLE_TEXTCOLOR+2"), 127, 127, 127, false,
                                                          CStyleCodes::iGROUP_TEXTCOLOR),
              QStringLiteral("ffffff"));
    // An offset missing from the tables keeps its rest after the digits.
    EXPECT_EQ(Hex("STYLE_MAINCOLOR+4", Preset(2)), QStringLiteral("505050+4"));
}

TEST(StyleCodes, RadiusCodesFollowTheRoundFlagOfTheFreeColourOnly)
{
    const QString codes = QStringLiteral(
        "STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS-1 STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS");
    SInterfaceStyle free;
    free.m_iStyleCode = CStyleCodes::iSTYLE_FREE;
    free.m_bStyleBorder = true;
    EXPECT_EQ(CStyleCodes::ReplaceStyleSheetCodes(codes, free), QStringLiteral("4px 5px 5px 6px 6px"));
    free.m_bStyleBorder = false;
    EXPECT_EQ(CStyleCodes::ReplaceStyleSheetCodes(codes, free), QStringLiteral("0px 0px 1px 6px 1px"));
    // Only the free style with its border flag set rounds corners; with the flag off, and for
    // every preset whatever its flag, the codes give 0, 0, 1, 6 and 1 px. STYLE_BORDERRADIUS+1 is
    // 6px in both cases.
    for (int preset = 0; preset <= 7; ++preset)
        EXPECT_EQ(CStyleCodes::ReplaceStyleSheetCodes(codes, Preset(preset)), QStringLiteral("0px 0px 1px 6px 1px"));
}

TEST(StyleCodes, FontSizeCodesPerSize)
{
    const QString codes =
        QStringLiteral("STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX");
    struct Case {
        int size;
        const char* expected;
    } cases[] = {{0, "11px 10px 10px 11px"},
                 {1, "13px 11px 11px 11px"},
                 {2, "16px 13px 13px 13px"},
                 {3, "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX"},
                 {-1, "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX"}};
    for (const Case& c : cases)
        EXPECT_EQ(CStyleCodes::ReplaceStyleSheetCodes(codes, Preset(2, c.size)), QLatin1String(c.expected)) << c.size;
}

TEST(StyleCodes, GroupsReplaceOnlyTheirCodes)
{
    const QString sheet = QStringLiteral("STYLE_BACKGROUND STYLE_MAINCOLOR STYLE_BORDERRADIUS");
    // With a group given, only that group's codes are replaced and the rest stay as text.
    EXPECT_EQ(CStyleCodes::ReplaceStyleSheetCodefromColor(sheet, 101, 101, 101, false, CStyleCodes::iGROUP_MAINCOLOR),
              QStringLiteral("STYLE_BACKGROUND 505050 STYLE_BORDERRADIUS"));
    EXPECT_EQ(CStyleCodes::ReplaceStyleSheetCodefromColor(sheet, 101, 101, 101, true, CStyleCodes::iGROUP_BORDERRADIUS),
              QStringLiteral("STYLE_BACKGROUND STYLE_MAINCOLOR 6px"));

    // The core's colours change only with their group.
    MP_UI_SetBackgroundColor(0x123456);
    // Replacing the background group through ReplaceStyleSheetCodefromColor leaves the core's
    // background as set above, unlike ReplaceStyleSheetCodes in EveryPresetYieldsItsColours.
    CStyleCodes::ReplaceStyleSheetCodefromColor(sheet, 101, 101, 101, false, CStyleCodes::iGROUP_BACKGROUND);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x123456);
}

TEST(StyleCodes, CoreReceivesThemeColoursEvenForASheetWithoutCodes)
{
    struct Case {
        int code;
        int background, line, fill, border;
    } cases[] = {{2, 0x282828, 0xAFAFAF, 0x9F9F9F, 0x2F2F2F}, {3, 0x989898, 0x5F5F5F, 0x7F7F7F, 0x4F4F4F}};
    for (const Case& c : cases) {
        // Highlight colour and opacity are zeroed first, so the values checked below can only come
        // from the replacement call.
        MP_UI_SetHighlightOpacity(0.0f);
        MP_UI_SetHighlightColor(0);
        const QString plain = QStringLiteral("QWidget { color: red; }");
        // A sheet without codes comes back unchanged, yet the core still receives the theme's
        // colours.
        EXPECT_EQ(CStyleCodes::ReplaceStyleSheetCodes(plain, Preset(c.code)), plain);
        EXPECT_EQ(MP_UI_GetBackgroundColor(), c.background);
        EXPECT_EQ(MP_linecolor, c.line);
        EXPECT_EQ(MP_fillcolor, c.fill);
        EXPECT_EQ(MP_bordercolor, c.border);
        EXPECT_EQ(MP_highlightcolor, 0xFFFFFF);
        // The highlight colour and opacity are the same for the dark and the bright preset.
        EXPECT_FLOAT_EQ(MP_highlightopacity, 0.09f);
    }
}

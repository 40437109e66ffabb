// Themed widgets through the real style replacement: for every interface style
// no placeholder code is left and the label colours follow the style.
#include "widget_test_support.h"

#include "gui/GUI_BaseLabel.h"
#include "gui/GUI_SectionFrame.h"
#include "gui/hdrcollapsible.h"
#include "gui/stylecodes.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace
{
// Routes the shell's code replacement through the real CStyleCodes with the style held in the
// field below, so the widgets see what a real interface style produces; the int argument is
// ignored.
class StyleShell : public FakeShell
{
public:
    QString ReplaceStyleSheetCodes(const QString& sheet, int) override
    {
        return CStyleCodes::ReplaceStyleSheetCodes(sheet, style);
    }
    // Filled in at the start of each loop pass, before any widget is built.
    SInterfaceStyle style;
};
} // namespace

TEST(ThemedWidgets, EveryStyleReplacesAllCodes)
{
    // Codes 0 to 6 plus 99; 99 lies outside the consecutive run, so a branch for unlisted codes is
    // covered as well.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 99}) {
        StyleShell shell;
        shell.style.m_iStyleCode = code;
        shell.style.m_iStyleColor = 0xC08040;

        // The frame's sheet is checked after show, because the frame applies its sheet when it is
        // shown.
        GUI::CSectionFrame frame(nullptr);
        frame.show();
        EXPECT_FALSE(frame.styleSheet().contains("STYLE_")) << frame.styleSheet().toStdString();

        HDRCollapsible section(nullptr);
        // Switching collapse off and back on changes the title label's state, and its sheet must
        // then hold no STYLE_ code.
        section.EnableCollapse(false);
        section.EnableCollapse(true);
        EXPECT_FALSE(section.GetTitleLabel()->styleSheet().contains("STYLE_")) << code;

        GUI::CBaseLabel label(nullptr);
        bool ok = false;
        // The expected colour is the replacement of the bare background code read as hexadecimal;
        // ORing in 0xFF000000 gives it full alpha, so it compares with the opaque label colour.
        const uint expected = CStyleCodes::ReplaceStyleSheetCodes("STYLE_BACKGROUND", shell.style).toUInt(&ok, 16);
        ASSERT_TRUE(ok) << code;
        EXPECT_EQ(label.BackgroundColor(), QColor::fromRgb(QRgb(0xFF000000u | expected))) << code;
        // Black is what an unparsable code gives, so this shows that every style yields a real
        // number.
        EXPECT_NE(label.BackgroundColor(), QColor(Qt::black)) << code;
    }
}

// Collapsible sections, the dialog bases and the dock base.
#include "widget_test_support.h"

#include "gui/hdrcollapsible.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrdockwidget.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

namespace
{
// Renders the themed icon at 16 x 16 in its normal, off state, so that it can be compared pixel
// for pixel with what the section shows; a name the theme cannot find gives a null image.
QImage IconImage(const QString& name)
{
    return QIcon::fromTheme(name).pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).toImage();
}

// Reads the pixmap back from the section's icon label, so a comparison with IconImage checks the
// arrow actually on screen and not only the stored icon name.
QImage ShownArrow(const HDRCollapsible& section) { return section.GetIconLabel()->pixmap().toImage(); }

class SectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The theme name is set before the section is built, so the arrows the section asks for
        // while it is constructed come from this theme.
        QIcon::setThemeName("lumentis");
        section = new HDRCollapsible(&window);
        hidden = new QLabel("content", &window);
        // hidden is the widget that closing must hide and opening must show again.
        section->AddWidget(hidden, true, true);
        squeezed = new QHBoxLayout();
        // Four different margins let the reopen checks tell a restored layout apart from one reset
        // to zero or given another side's value.
        squeezed->setContentsMargins(5, 6, 7, 8);
        section->InsertLayout(squeezed, true);
    }

    // Declared before window, so it is built before, and destroyed after, every widget in the
    // fixture.
    FakeShell shell;
    QWidget window;
    HDRCollapsible* section = nullptr;
    QLabel* hidden = nullptr;
    QHBoxLayout* squeezed = nullptr;
};
} // namespace

TEST_F(SectionTest, ArrowIconsAreCompiledIn)
{
    for (const char* name : {"CollapsableArrowUp", "CollapsableArrowDown", "CollapsableArrowUp_Changed",
                             "CollapsableArrowDown_Changed", "help"})
        EXPECT_FALSE(IconImage(name).isNull()) << name;
    EXPECT_NE(IconImage("CollapsableArrowUp"), IconImage("CollapsableArrowDown"));
    // A fresh section starts opened, with the up arrow and a hover colour on its title.
    EXPECT_EQ(ShownArrow(*section), IconImage("CollapsableArrowUp"));
    EXPECT_TRUE(section->GetTitleLabel()->styleSheet().contains("QLabel:hover { color: #a0b0c0; }"));
    QMargins m = section->GetLayout()->contentsMargins();
    // The bottom margin of 11 belongs to the opened state; HeaderClickClosesAndReopens sees it
    // drop to 2 once the section is closed.
    EXPECT_EQ(m, QMargins(11, 2, 11, 11));
}

TEST_F(SectionTest, HeaderClickClosesAndReopens)
{
    // The spy counts collapse emissions; the last check below shows the signal also fires when the
    // requested state equals the current one.
    QSignalSpy collapsed(section, &HDRCollapsible::collapse);
    QTest::mouseClick(section->GetHeader(), Qt::LeftButton);
    EXPECT_FALSE(section->IsOpened());
    EXPECT_TRUE(hidden->isHidden());
    // Closing zeroes the margins of a layout inserted while open, and the section's own bottom
    // margin shrinks from 11 to 2.
    EXPECT_EQ(squeezed->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(section->GetLayout()->contentsMargins(), QMargins(11, 2, 11, 2));
    EXPECT_EQ(section->IconName(), "CollapsableArrowDown");
    EXPECT_EQ(ShownArrow(*section), IconImage("CollapsableArrowDown"));
    EXPECT_EQ(collapsed.count(), 1);

    // A layout added while closed keeps its margins until the next close.
    auto* late = new QVBoxLayout();
    late->setContentsMargins(1, 2, 3, 4);
    section->InsertLayout(late, true);
    EXPECT_EQ(late->contentsMargins(), QMargins(1, 2, 3, 4));

    QTest::mouseClick(section->GetHeader(), Qt::LeftButton);
    EXPECT_TRUE(section->IsOpened());
    EXPECT_FALSE(hidden->isHidden());
    EXPECT_EQ(squeezed->contentsMargins(), QMargins(5, 6, 7, 8));
    // Reopening leaves late as it is, since late was inserted while closed and never had its
    // margins zeroed.
    EXPECT_EQ(late->contentsMargins(), QMargins(1, 2, 3, 4));
    EXPECT_EQ(section->GetLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
    EXPECT_EQ(collapsed.count(), 2);

    // Collapse(true) opens; on a section that is already open it keeps the restored margins and
    // still emits collapse a third time.
    section->Collapse(true);
    EXPECT_EQ(squeezed->contentsMargins(), QMargins(5, 6, 7, 8));
    EXPECT_EQ(collapsed.count(), 3);
}

TEST_F(SectionTest, ModifiedArrowIsLoadedOnChangeOnly)
{
    // Collapse(false) closes the section, so the changed arrow has to be the down variant.
    section->Collapse(false);
    section->SetModified(true);
    EXPECT_EQ(section->IconName(), "CollapsableArrowDown_Changed");
    EXPECT_EQ(ShownArrow(*section), IconImage("CollapsableArrowDown_Changed"));
    // A pixmap's cache key identifies the loaded image; the same key after a second
    // SetModified(true) shows the arrow is not reloaded when nothing changes.
    const qint64 key = section->GetIconLabel()->pixmap().cacheKey();
    section->SetModified(true);
    EXPECT_EQ(section->GetIconLabel()->pixmap().cacheKey(), key);
    section->Collapse(true);
    // Opening while modified switches to the up variant of the changed arrow, so the modified flag
    // outlives a change of state.
    EXPECT_EQ(ShownArrow(*section), IconImage("CollapsableArrowUp_Changed"));
}

TEST_F(SectionTest, DisabledCollapsingOpensAndRemembers)
{
    section->Collapse(false);
    // Turning collapsing off forces the section open, hides the arrow and drops the hover rule
    // from the title.
    section->EnableCollapse(false);
    EXPECT_TRUE(section->IsOpened());
    EXPECT_FALSE(hidden->isHidden());
    EXPECT_TRUE(section->GetIconLabel()->isHidden());
    EXPECT_FALSE(section->GetTitleLabel()->styleSheet().contains("hover"));

    QSignalSpy collapsed(section, &HDRCollapsible::collapse);
    // While collapsing is off, neither a header click nor Collapse(false) closes the section, and
    // no collapse signal is sent.
    QTest::mouseClick(section->GetHeader(), Qt::LeftButton);
    section->Collapse(false);
    EXPECT_TRUE(section->IsOpened());
    EXPECT_EQ(collapsed.count(), 0);

    // Turning collapsing back on returns to the closed state chosen before, along with the arrow
    // and the hover colour.
    section->EnableCollapse(true);
    EXPECT_FALSE(section->IsOpened());
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(section->GetIconLabel()->isHidden());
    EXPECT_TRUE(section->GetTitleLabel()->styleSheet().contains("#a0b0c0"));
}

TEST(MessageBox, NoIsDefaultUnlessYesIsMadeStandard)
{
    // An empty yes text creates no yes button, and the single no button becomes the default.
    HDRMessageBox single(nullptr, QMessageBox::Warning, "Titel", "Text", "", "Nein");
    EXPECT_EQ(single.GetYesButton(), nullptr);
    EXPECT_EQ(single.buttons().size(), 1);
    EXPECT_EQ(single.defaultButton(), single.GetNoButton());
    EXPECT_FALSE(single.YesClicked());

    HDRMessageBox both(nullptr, QMessageBox::Question, "Titel", "Text", "Ja", "Nein");
    EXPECT_EQ(both.defaultButton(), both.GetNoButton());
    EXPECT_EQ(both.GetYesButton()->text(), "Ja");
    // Only this call makes yes the default; both boxes above default to no.
    both.SetYesIsStandardButton();
    EXPECT_EQ(both.defaultButton(), both.GetYesButton());
    both.GetYesButton()->click();
    EXPECT_TRUE(both.YesClicked());
    // YesClicked follows the last button clicked, so a later click on no clears an earlier yes.
    both.GetNoButton()->click();
    EXPECT_FALSE(both.YesClicked());
}

TEST(MessageBox, EveryButtonShowsItsText)
{
    // A box given one answer shows that one button and no blank second one.
    struct Case
    {
        const char* yes;
        const char* no;
        QStringList texts;
    };
    // An empty text on either side leaves one button; two texts give two.
    const Case cases[] = {{"Ok", "", {"Ok"}}, {"", "Ok", {"Ok"}}, {"Ja", "Nein", {"Ja", "Nein"}}};
    for (const Case& c : cases) {
        HDRMessageBox box(nullptr, QMessageBox::Information, "Titel", "Text", c.yes, c.no);
        QStringList texts;
        for (QAbstractButton* b : box.buttons())
            texts << b->text();
        // Both lists are sorted, so the comparison does not depend on the order in which the box
        // lists its buttons.
        texts.sort();
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(texts, expected) << c.yes << "/" << c.no;
        // Every case must have a default, including the one whose only button is the yes button.
        EXPECT_NE(box.defaultButton(), nullptr);
    }
}

TEST(InputDialog, WidenedLabelAndTexts)
{
    HDRInputDialog dialog(nullptr, "Titel", "Name:", "Vorgabe", "OK", "Abbrechen");
    EXPECT_EQ(dialog.windowTitle(), "Titel");
    // The label comes back with 50 spaces appended to the text given.
    EXPECT_EQ(dialog.labelText(), "Name:" + QString(50, ' '));
    EXPECT_EQ(dialog.textValue(), "Vorgabe");
    EXPECT_EQ(dialog.okButtonText(), "OK");
    EXPECT_EQ(dialog.cancelButtonText(), "Abbrechen");
    EXPECT_EQ(dialog.inputMode(), QInputDialog::TextInput);
}

TEST(TextBrowser, RightClickOpensNoMenu)
{
    for (bool own : {false, true}) {
        // The plain QTextBrowser does open a menu, which shows the event reaches a widget able to
        // open one; _QTextBrowser must not.
        QTextBrowser* browser = own ? new _QTextBrowser(nullptr) : new QTextBrowser(nullptr);
        browser->setPlainText("Hilfe");
        browser->resize(200, 100);
        browser->show();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), browser->mapToGlobal(QPoint(10, 10)));
        // The event is sent to the viewport, the widget inside a scroll area that receives mouse
        // input.
        QApplication::sendEvent(browser->viewport(), &event);
        bool menuShown = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(w) && w->isVisible()) {
                menuShown = true;
                // Closing each menu found keeps it from being counted again in the next round of
                // the loop.
                w->close();
            }
        EXPECT_EQ(menuShown, !own) << (own ? "own browser" : "plain browser");
        delete browser;
    }
}

TEST(InfoDialog, HelpColumnFollowsTheShowInfoAction)
{
    FakeShell shell;
    // The shell starts with info shown and a help text, which the dialog picks up when it is
    // shown.
    shell.showInfoChecked = true;
    shell.infoHtml = "<p>Hilfetext zum Dialog</p>";
    HDRInfoDialog dialog(nullptr);
    auto* content = new QLabel("Inhalt des Dialogs", &dialog);
    content->setFixedSize(200, 150);
    dialog.GetLayout()->addWidget(content);
    dialog.CreateInfoArea();
    QSignalSpy showInfo(&dialog, &HDRInfoDialog::showInfo);

    dialog.show();
    EXPECT_TRUE(dialog.GetInfoButton()->isChecked());
    EXPECT_FALSE(dialog.GetInfoBrowser()->isHidden());
    EXPECT_TRUE(dialog.GetInfoBrowser()->toPlainText().contains("Hilfetext zum Dialog"));
    // While the dialog shows the help itself, the shell's info dock is hidden.
    EXPECT_FALSE(shell.infoDockVisible);
    // The dialog is centred on the main window's geometry to within two pixels.
    EXPECT_LE((dialog.frameGeometry().center() - shell.mainGeometry.center()).manhattanLength(), 2);
    const int wide = dialog.width();
    const QPoint pos = dialog.pos();

    // Unchecking hides the help column, emits showInfo(false) once, passes false on to the shell
    // and narrows the dialog without moving it.
    dialog.GetInfoButton()->click();
    EXPECT_TRUE(dialog.GetInfoBrowser()->isHidden());
    ASSERT_EQ(showInfo.count(), 1);
    EXPECT_FALSE(showInfo.at(0).at(0).toBool());
    EXPECT_EQ(shell.externalShowInfo, QList<bool>{false});
    EXPECT_LT(dialog.width(), wide);
    EXPECT_EQ(dialog.pos(), pos);

    dialog.GetInfoButton()->click();
    EXPECT_EQ(dialog.width(), wide);
    // Accepting writes the setting back once, with the last checked state, and shows the dock
    // again.
    dialog.accept();
    EXPECT_EQ(shell.setShowInfoCalls, 1);
    EXPECT_TRUE(shell.showInfoChecked);
    EXPECT_TRUE(shell.infoDockVisible);
}

namespace
{
class HelpDock : public HDRDockWidget
{
public:
    using HDRDockWidget::HDRDockWidget;
    // Counting each request makes the expected texts show how many times the dock was asked.
    void GetInfoText(QString& text) override { text = QString("<p>Hilfe %1</p>").arg(++asked); }
    QWidget* Content() const { return m_pContent; }
    int asked = 0;
};
} // namespace

TEST(DockWidget, HighlightMarksTitleAndHandsOverHelp)
{
    FakeShell shell;
    HelpDock dock("Belichtungen", nullptr);
    EXPECT_EQ(dock.windowTitle(), "Belichtungen");
    // The dock is 312 wide and its content 302, ten pixels less.
    EXPECT_EQ(dock.width(), 312);
    EXPECT_EQ(dock.Content()->width(), 302);
    EXPECT_EQ(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_NE(qobject_cast<QScrollArea*>(dock.widget()), nullptr);
    EXPECT_TRUE(shell.infoUpdates.isEmpty());

    dock.SetHighlighted(true);
    // Highlighting twice asks for help twice: the second call is not skipped although the title is
    // already marked.
    dock.SetHighlighted(true);
    EXPECT_EQ(dock.windowTitle(), ">> Belichtungen <<");
    EXPECT_EQ(shell.infoUpdates, (QStringList{"<p>Hilfe 1</p>", "<p>Hilfe 2</p>"}));
    dock.SetHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), "Belichtungen");
    // Unhighlighting restores the title without asking for help again, so the shell keeps the last
    // text.
    EXPECT_EQ(shell.infoUpdates.size(), 2);
    EXPECT_EQ(shell.infoHtml, "<p>Hilfe 2</p>");
}

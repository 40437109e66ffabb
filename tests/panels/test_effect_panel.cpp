// The effect panel: which definitions become catalogue effects, what their pages
// hold, the blend-mode box, the three effect lists with their context menus and
// reordering, and the catalogue filters; then the shipped definitions.
#include "panels/hdrpostprocessingdockwidget.h"

#include "core/MP_calc_registry.h"
#include "core/MP_calc_textures.h"
#include "engine/foundation_folders.h"
#include "gui/GUI_ComboBox.h"
#include "gui/GUI_LineEdit.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrslider.h"
#include "panels/hdreffectlistwidgets.h"
#include "panels/hdrpositionpicker.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <memory>
#include <set>
#include <vector>

namespace
{

// The built-in definitions of one test, written to a temporary file.
class EffectDefinitions
{
public:
    // Writes the given definitions to a fresh temporary file and points the panel's static
    // definitions path at it, so every panel built while this object lives reads them. With wrap
    // set, the body is placed inside the XML header and the operators root. With wrap cleared, the
    // text is written as it stands, so a test can supply an empty or malformed file.
    explicit EffectDefinitions(const QString& body, bool wrap = true)
    {
        // The file sits inside m_dir, which QTemporaryDir deletes with its contents when this
        // object is destroyed.
        m_path = m_dir.path() + "/PPOperators.xml";
        WriteEffectFile(m_path, wrap ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n" + body +
                                           "</operators>\n"
                                     : body);
        // The path is static and shared by all panels, so it is set only after the file exists and
        // must be reset by the destructor.
        HDRPostProcessingDockWidget::SetDefinitionsPath(m_path);
    }
    // Clears the static path in the destructor body, which runs before the member m_dir is
    // destroyed, so no panel built later is pointed at a deleted file.
    ~EffectDefinitions() { HDRPostProcessingDockWidget::SetDefinitionsPath(QString()); }

    // Static so that EffectAddons and EffectIconTheme can reuse it. An ASSERT in a void helper
    // returns only from the helper: the test is marked failed, but the caller carries on. The text
    // is written as UTF-8 so the German names in the definitions keep their umlauts.
    static void WriteEffectFile(const QString& path, const QString& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

private:
    // Declared before m_path and deleted with its whole contents when the object goes away.
    QTemporaryDir m_dir;
    QString m_path;
};

// The add-on table of one test: files in the user folder's "Addons/xml/".
class EffectAddons : public IHDRAddonDefinitions
{
public:
    // Registers this object as the panel's add-on source, so panels built during its lifetime ask
    // it which slots are valid and which file each slot names.
    EffectAddons() { HDRPostProcessingDockWidget::SetAddonDefinitions(this); }
    // Unregisters first, then deletes the whole Addons folder below the real user folder, which
    // removes every file Add wrote there.
    ~EffectAddons() override
    {
        HDRPostProcessingDockWidget::SetAddonDefinitions(nullptr);
        QDir(Helper::GetUserFolder() + "/Addons").removeRecursively();
    }
    // Records the name and validity of one slot and, unless text is null, writes the file under
    // Addons/xml/. A null text writes nothing, so a slot can name a missing file or a path outside
    // the folder. The slot must lie in 0..127, the size of both arrays, because it indexes them
    // here without a check.
    void Add(int slot, const QString& name, const QString& text, bool valid = true)
    {
        const QString folder = Helper::GetUserFolder() + "/Addons/xml/";
        // mkpath creates any missing parent folders and also succeeds when the folder already
        // exists.
        QDir().mkpath(folder);
        if (!text.isNull())
            EffectDefinitions::WriteEffectFile(folder + name, text);
        m_names[slot] = name;
        m_valid[slot] = valid;
    }
    // Slots outside 0..127 report invalid. Slots that Add never touched also report invalid,
    // because the array is value-initialised to false.
    bool AddonIsValid(int slot) const override { return slot >= 0 && slot < 128 && m_valid[slot]; }
    // Out-of-range slots, and slots that Add never filled, give a null QString.
    QString AddonGetXmlName(int slot) const override { return slot >= 0 && slot < 128 ? m_names[slot] : QString(); }

private:
    // Indexed directly by slot number, in parallel with m_valid.
    QString m_names[128];
    bool m_valid[128] = {};
};

// Produces the same header and operators root that EffectDefinitions adds with wrap set, for
// add-on files that must be whole documents.
QString EffectDoc(const QString& operators)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n" + operators + "</operators>\n";
}

// Builds one operator whose name and kernel are both the kernel (%2 is used twice), so the
// catalogue shows the kernel name unless a test then replaces name="...". The given elements come
// first, followed every time by a visible version-0 combo and geometry. For example,
// EffectOp("MP_calcPixelA", "visible=\"1\"") yields an operator with name and kernel
// MP_calcPixelA, type exposure, and only those two trailing elements.
QString EffectOp(const QString& kernel, const QString& attributes, const QString& elements = QString(),
                 const QString& type = "exposure")
{
    // The multi-argument arg fills %1 to %4 in a single pass, so a % inside an argument is not
    // substituted again.
    return QString("<operator %1 name=\"%2\" kernel=\"%2\" type=\"%3\">%4<combo visible=\"1\" version=\"0\"/>"
                   "<geometry visible=\"1\" version=\"0\"/></operator>\n")
        .arg(attributes, kernel, type, elements);
}

// Builds one slider with a fixed range of 0 to 100 and a default of 0.5. The extra text is
// appended raw, so tests can add attributes such as isradius or hastexture. The unit="%" in the
// template is not a placeholder, because no digit follows the percent sign.
QString EffectSlider(const char* name, const char* visible = "1", const QString& extra = QString())
{
    return QString("<slider visible=\"%1\" version=\"0\" name=\"%2\" low=\"l\" high=\"h\" unit=\"%\" min=\"0\" "
                   "max=\"100\" default=\"0.5\" style=\" \" %3/>")
        .arg(visible, name, extra);
}

// Builds a parentless panel. The tests set the definitions path and the add-on source before
// calling this, because the panel reads its definitions while it is being constructed.
std::unique_ptr<HDRPostProcessingDockWidget> MakeEffectPanel()
{
    return std::make_unique<HDRPostProcessingDockWidget>("Expertenmodus", nullptr);
}

// The vertical spacings of a page, in layout order.
std::vector<int> PageSpacings(QWidget* page)
{
    // Only spacers whose size-hint width is 0 are counted as vertical. Horizontal spacers, widgets
    // and nested layouts are skipped. Heights are taken exactly as the hint reports them, and some
    // are negative.
    std::vector<int> list;
    QLayout* layout = page->layout();
    // Only the page's own top-level layout is scanned. spacerItem() gives null for widget and
    // layout items, so those drop out.
    for (int i = 0; i < layout->count(); ++i)
        if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem())
            if (spacer->sizeHint().width() == 0)
                list.push_back(spacer->sizeHint().height());
    return list;
}

// Gives every item in model order, including hidden ones. Comparing it with VisibleTexts shows
// that the filters hide rows rather than remove them.
QStringList ItemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Skips hidden rows, so the result is what the catalogue filters leave shown.
QStringList VisibleTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden())
            texts << list->item(i)->text();
    return texts;
}

// The menus a test opened, as texts ("-" for a separator).
std::vector<QStringList> g_effectMenus;
// Stands in for the list's menu-exec hook. Instead of running the menu modally, which would block
// the test, it stores the menu's action texts. The position is ignored. A separator is recorded as
// "-", and an action without text as an empty string.
void RecordEffectMenu(QMenu* menu, const QPoint&)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    g_effectMenus.push_back(texts);
}

// Swaps the static s_pExecMenu for RecordEffectMenu while it lives. The catalogue-list menus in
// the tests are recorded through the same hook.
class EffectMenuRecorder
{
public:
    EffectMenuRecorder()
    {
        // Records left by an earlier test would otherwise be counted in this one.
        g_effectMenus.clear();
        // Keeps the previous hook so that the destructor can put it back and the recorder does not
        // outlive its test.
        m_previous = HDRAppliedEffectsListWidget::s_pExecMenu;
        HDRAppliedEffectsListWidget::s_pExecMenu = RecordEffectMenu;
    }
    ~EffectMenuRecorder() { HDRAppliedEffectsListWidget::s_pExecMenu = m_previous; }

private:
    void (*m_previous)(QMenu*, const QPoint&) = nullptr;
};

// Sends a mouse-reason context-menu event synchronously to the viewport, the widget a real
// right-click reaches. pos is in viewport coordinates, as RowCentre gives them, and the global
// position is derived from it.
void OpenContextMenu(QListWidget* list, const QPoint& pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(list->viewport(), &event);
}

// A small icon theme holding the given names, installed while it lives, so that
// the icons the lists choose can be told apart by name.
class EffectIconTheme
{
public:
    // Builds a theme folder with an index.theme and one 16×16 PNG per name, then installs it by
    // replacing the search paths and the theme name. Icons the lists look up by theme name then
    // report that name through icon().name(), which is what the catalogue menu test compares. The
    // files are written before the theme is switched, and the previous settings are saved for the
    // destructor.
    explicit EffectIconTheme(const QStringList& names)
    {
        QDir(m_dir.path()).mkpath("effecttest/16x16");
        EffectDefinitions::WriteEffectFile(m_dir.path() + "/effecttest/index.theme",
                                           "[Icon Theme]\nName=effecttest\nDirectories=16x16\n\n[16x16]\nSize=16\n");
        // Only the file names matter. The fill gives the images defined pixels, because
        // Format_ARGB32 does not initialise them.
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        for (const QString& name : names)
            image.save(m_dir.path() + "/effecttest/16x16/" + name + ".png");
        m_paths = QIcon::themeSearchPaths();
        m_theme = QIcon::themeName();
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName("effecttest");
    }
    // Puts back the search paths and theme name saved by the constructor, so later tests see the
    // original icons.
    ~EffectIconTheme()
    {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_theme);
    }

private:
    QTemporaryDir m_dir;
    QStringList m_paths;
    QString m_theme;
};

// Gives the centre of a row's visual rectangle in viewport coordinates. The tests call it only
// after resizing and showing the list.
QPoint RowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

} // namespace

// ---------------------------------------------------------------------------
// Which definitions become catalogue effects

TEST(EffectCatalogue, OperatorTestDecidesWhichEffectsAreAccepted)
{
    // Holds a raw attribute text and whether the operator carrying it is expected in the
    // catalogue.
    struct Case
    {
        const char* attributes;
        bool accepted;
    };
    // Together the cases lay out the acceptance rule. Visible must be exactly "1": "true", " 1", a
    // missing attribute and "0" are refused. Version "3" passes while "4" and "14" are refused. An
    // empty, non-numeric or missing version passes.
    const Case cases[] = {
        {"visible=\"1\" version=\"3\"", true},  {"visible=\"1\" version=\"4\"", false},
        {"visible=\"1\" version=\"14\"", false}, {"visible=\"1\" version=\"\"", true},
        {"visible=\"1\" version=\"drei\"", true}, {"visible=\"1\"", true},
        {"visible=\"true\" version=\"0\"", false}, {"visible=\" 1\" version=\"0\"", false},
        {"version=\"0\"", false},                 {"visible=\"0\" version=\"0\"", false},
    };
    QString body;
    // Each case gets its own kernel name with its index, so every outcome can be checked
    // separately.
    for (size_t i = 0; i < std::size(cases); ++i)
        body += EffectOp(QString("MP_calcPixelCase%1").arg(i), cases[i].attributes);
    EffectDefinitions definitions(body);
    auto panel = MakeEffectPanel();

    // Looked up by kernel. A failure prints the attributes of the case.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(panel->IsKernelInWidgetList(QString("MP_calcPixelCase%1").arg(i)), cases[i].accepted)
            << cases[i].attributes;
    // The four parallel arrays hold one entry per accepted effect.
    const int accepted = int(std::count_if(std::begin(cases), std::end(cases), [](const Case& c) { return c.accepted; }));
    // Four of the ten cases are accepted, so each container must hold exactly four entries. A
    // refused definition that still left a page or a parameter set behind would make one of them
    // larger.
    EXPECT_EQ(panel->m_ListWidgetItems.size(), accepted);
    EXPECT_EQ(panel->m_vecOperators.size(), accepted);
    EXPECT_EQ(panel->m_pStackedWidget->count(), accepted);
    EXPECT_EQ(int(panel->m_ParameterSets.size()), accepted);
}

TEST(EffectCatalogue, FirstDefinitionOfAKernelWinsAcrossResourceAndAddons)
{
    // The second operator differs from the first only in letter case. The third is refused in the
    // resource file because of its version 14.
    EffectDefinitions definitions(EffectOp("MP_calcPixelSharpen", "visible=\"1\" version=\"0\"") +
                                  EffectOp("mp_calcpixelSHARPEN", "visible=\"1\" version=\"0\"") +
                                  EffectOp("MP_calcPixelDropped", "visible=\"1\" version=\"14\""));
    EffectAddons addons;
    // Slot 3 offers an accepted Dropped and a second Sharpen, each with one "Neu" slider. Resource
    // entries are read before add-ons.
    addons.Add(3, "mine.xml",
               EffectDoc(EffectOp("MP_calcPixelDropped", "visible=\"1\" version=\"0\"", EffectSlider("Neu")) +
                         EffectOp("MP_calcPixelSharpen", "visible=\"1\" version=\"0\"", EffectSlider("Neu"))));
    auto panel = MakeEffectPanel();

    // Two entries, not three: mp_calcpixelSHARPEN counts as the same kernel as
    // MP_calcPixelSharpen, so kernels are compared without regard to case.
    ASSERT_EQ(panel->m_vecOperators.size(), 2);
    EXPECT_EQ(panel->m_vecOperators[0].kernel, "MP_calcPixelSharpen");
    EXPECT_EQ(panel->m_vecOperators[1].kernel, "MP_calcPixelDropped");
    // The add-on's page of the dropped built-in is the one in the catalogue.
    EXPECT_EQ(panel->m_ParameterSets[1].sliders.size(), 1);
    // Index 0 is the resource Sharpen, which has no sliders, so the add-on's Sharpen with its
    // slider did not replace it.
    EXPECT_EQ(panel->m_ParameterSets[0].sliders.size(), 0);
    // Kernel names are kept in catalogue order, in step with m_vecOperators.
    EXPECT_EQ(panel->m_KernelNames, QStringList({"MP_calcPixelSharpen", "MP_calcPixelDropped"}));
}

TEST(EffectCatalogue, BrokenOrMisnamedAddonsAreSkippedAndTheNextSlotIsRead)
{
    // An empty resource file, so every kernel that appears can only have come from an add-on.
    EffectDefinitions definitions(QString(), false);
    EffectAddons addons;
    // Slot 0 holds malformed XML, slot 1 names a file that was never written, slot 2 is marked
    // invalid, slot 3 points outside the xml folder, and slot 4 is well-formed.
    addons.Add(0, "broken.xml", "<operators><operator visible=\"1\"");
    addons.Add(1, "missing.xml", QString());
    addons.Add(2, "invalid.xml", EffectDoc(EffectOp("MP_calcPixelInvalidSlot", "visible=\"1\"")), false);
    addons.Add(3, "../outside.xml", QString());
    addons.Add(4, "good.xml", EffectDoc(EffectOp("MP_calcPixelGood", "visible=\"1\" version=\"0\"")));

    // Capturing stdout only around construction means the log holds just what the panel wrote
    // while loading. CaptureStdout belongs to gtest's internal namespace.
    testing::internal::CaptureStdout();
    auto panel = MakeEffectPanel();
    const QString log = QString::fromLocal8Bit(testing::internal::GetCapturedStdout().c_str());

    const QString folder = Helper::GetUserFolder() + "/Addons/xml/";
    // Exactly one error line names broken.xml.
    EXPECT_EQ(log.count("ERROR in " + folder + "broken.xml: "), 1) << log.toStdString();
    // No other error line names the folder, so the missing, invalid and outside slots are skipped
    // without an error, and reading goes on to slot 4.
    EXPECT_EQ(log.count("ERROR in " + folder), 1);
    EXPECT_TRUE(log.contains("Addon XML " + folder + "good.xml successful"));
    EXPECT_FALSE(log.contains("outside.xml successful"));
    // The kernel in the invalid slot's file is absent even though the file exists.
    EXPECT_EQ(panel->m_KernelNames, QStringList({"MP_calcPixelGood"}));
}

TEST(EffectCatalogue, OperatorsThatCannotRunAreRefusedWithALogLine)
{
    // Ten sliders. EffectOp adds a combo and a geometry, giving 12 elements, one more than the
    // limit in the log line, so this operator is refused.
    QString twelve;
    for (int i = 0; i < 10; ++i)
        twelve += EffectSlider("S");
    // Nine sliders plus the combo and geometry give 11, which is still accepted.
    QString eleven;
    for (int i = 0; i < 9; ++i)
        eleven += EffectSlider("S");
    // OddType appears twice: first with "Exposure", refused because type names are matched with
    // case, then with "color".
    EffectDefinitions definitions(EffectOp("MP_calcPixelTwelve", "visible=\"1\" version=\"0\"", twelve) +
                                  EffectOp("MP_calcPixelEleven", "visible=\"1\" version=\"0\"", eleven) +
                                  EffectOp("MP_calcPixelOddType", "visible=\"1\" version=\"0\"", "", "Exposure") +
                                  EffectOp("MP_calcPixelOddType", "visible=\"1\" version=\"0\"", "", "color"));
    testing::internal::CaptureStdout();
    auto panel = MakeEffectPanel();
    const QString log = QString::fromLocal8Bit(testing::internal::GetCapturedStdout().c_str());

    EXPECT_TRUE(log.contains("MP_calcPixelTwelve has more than 11 parameters")) << log.toStdString();
    EXPECT_TRUE(log.contains("MP_calcPixelOddType has the unknown type \"Exposure\""));
    // The refused definition does not block a later one of the same kernel.
    ASSERT_EQ(panel->m_vecOperators.size(), 2);
    EXPECT_EQ(panel->m_vecOperators[0].kernel, "MP_calcPixelEleven");
    // The surviving OddType is the colour one, and the "color" type is stored as 4.
    EXPECT_EQ(panel->m_vecOperators[1].type, 4);
}

TEST(EffectCatalogue, CatalogueEntriesCarryNameIdTintAndFlags)
{
    // Only "1" sets a flag: calcGradation="true" stays false, just as visible="true" was refused
    // earlier. precalcSmooth is read as the integer 7.
    EffectDefinitions definitions(
        EffectOp("MP_calcPixelA", "visible=\"1\" version=\"0\" precalcSmooth=\"7\" readBWpoint=\"1\" calcBW=\"1\" "
                                  "calcGradation=\"true\" pano=\"1\"",
                 "", "smooth"));
    auto panel = MakeEffectPanel();
    ASSERT_EQ(panel->m_vecOperators.size(), 1);
    const SOperator& op = panel->m_vecOperators[0];
    // The id is the qHash of the kernel name cast to quint32. The list item stores the same id
    // under Qt::UserRole.
    EXPECT_EQ(op.id, quint32(qHash(QString("MP_calcPixelA"))));
    EXPECT_EQ(op.type, 5);
    EXPECT_EQ(op.precalcSmooth, 7);
    EXPECT_TRUE(op.readBWPoint);
    EXPECT_TRUE(op.calcBW);
    EXPECT_FALSE(op.calcGradation);
    EXPECT_TRUE(op.pano);
    EXPECT_TRUE(op.groups.empty());
    QListWidgetItem* item = panel->m_ListWidgetItems[0];
    EXPECT_EQ(item->data(Qt::UserRole).toUInt(), op.id);
    EXPECT_EQ(item->background().color(), QColor(187, 57, 255, 28));
    // CatalogueIndexOfId maps an id back to the catalogue index and gives -1 for an id it does not
    // hold.
    EXPECT_EQ(panel->CatalogueIndexOfId(op.id), 0);
    EXPECT_EQ(panel->CatalogueIndexOfId(op.id + 1), -1);
}

// ---------------------------------------------------------------------------
// What the pages hold

TEST(EffectPages, HiddenSlidersKeepTheirGroupsAndNarrowTheSpacing)
{
    // Radius and the two detail sliders are hidden by visible="0". The last slider is hidden by
    // its version 4, yet it still gets a slider, so the slot positions of later elements are kept.
    const QString fattal = EffectSlider("Radius", "0", "isradius=\"1\"") + EffectSlider("Intensität") +
                           EffectSlider("Lichtkompression") + EffectSlider("Makrodetail", "0") +
                           EffectSlider("Mikrodetail", "0") + EffectSlider("Neu").replace("version=\"0\"", "version=\"4\"");
    EffectDefinitions definitions(
        EffectOp("MP_calcPixelTMfattal", "visible=\"1\" version=\"0\"", fattal, "tonemapping"));
    auto panel = MakeEffectPanel();
    ASSERT_EQ(panel->m_ParameterSets.size(), 1u);
    const auto& set = panel->m_ParameterSets[0];
    // All six sliders exist, the version-4 one included. Hidden elements are not dropped.
    ASSERT_EQ(set.sliders.size(), 6);
    ASSERT_EQ(set.sliderButtons.size(), 6);
    const bool hidden[6] = {true, false, false, true, true, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(set.sliders[i]->isHidden(), hidden[i]) << i;
        EXPECT_EQ(set.sliderButtons[i]->isHidden(), hidden[i]) << i;
    }
    // m_bIsRadius is set only by isradius="1".
    EXPECT_TRUE(set.sliders[0]->m_bIsRadius);
    EXPECT_FALSE(set.sliders[1]->m_bIsRadius);
    // Page: 5 first, -10 around the geometry row, then -8 after a hidden and -20
    // after a shown slider, 15 last.
    EXPECT_EQ(PageSpacings(panel->m_pStackedWidget->widget(0)),
              std::vector<int>({5, -10, -10, -8, -20, -20, -8, -8, -8, 15}));
    // No direct-child label, because the "no parameters" label appears only for an operator
    // without elements.
    EXPECT_EQ(panel->m_pStackedWidget->widget(0)->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
}

TEST(EffectPages, TextureSliderMarksItsWholeRangeAndShowsOnlyItsButton)
{
    // The texture-needed table is global and outlives each panel, so the range is cleared first to
    // start from a known state.
    for (int id = 900; id <= 917; ++id)
        MP_UI_SetTextureNeeded(id, 0);
    const QString texture = "hastexture=\"1\" min=\"900\" max=\"917\"";
    // The texture slider is written out by hand with only name, min, max and default, rather than
    // through EffectSlider.
    EffectDefinitions definitions(
        EffectOp("MP_calcPixelShown", "visible=\"1\" version=\"0\"",
                 QString("<slider visible=\"1\" version=\"0\" name=\"Typ\" %1 default=\"0\"/>").arg(texture)) +
        EffectOp("MP_calcPixelHidden", "visible=\"1\" version=\"0\"",
                 QString("<slider visible=\"0\" version=\"0\" name=\"Typ\" min=\"950\" max=\"951\" "
                         "hastexture=\"1\"/>")) +
        // A range reaching past the texture table ends at its last id.
        EffectOp("MP_calcPixelHuge", "visible=\"1\" version=\"0\"",
                 QString("<slider visible=\"1\" version=\"0\" name=\"Typ\" min=\"1023\" max=\"2147483647\" "
                         "hastexture=\"1\"/>")));
    // Building the panel is what marks the textures.
    auto panel = MakeEffectPanel();

    // Checking 899 to 952 covers both ends of each range. 899, 918 to 949 and 952 must stay
    // unmarked, so marking runs from min to max inclusive, and ranges from hidden sliders count
    // too.
    for (int id = 899; id <= 952; ++id)
        EXPECT_EQ(MP_UI_GetTextureNeeded(id) != 0, (id >= 900 && id <= 917) || id == 950 || id == 951) << id;
    // The min of 1023 with a max of INT_MAX still marks id 1023.
    EXPECT_NE(MP_UI_GetTextureNeeded(1023), 0);
    const auto& shown = panel->m_ParameterSets[0];
    ASSERT_EQ(shown.sliders.size(), 1);
    // A shown texture slider hides the slider itself and shows only its button, at the height
    // asserted here.
    EXPECT_TRUE(shown.sliders[0]->isHidden());
    EXPECT_FALSE(shown.sliderButtons[0]->isHidden());
    EXPECT_EQ(shown.sliderButtons[0]->height(), 51);
    EXPECT_TRUE(panel->m_ParameterSets[1].sliderButtons[0]->isHidden());
    // Every id marked above is cleared again, so the global table leaves no state for later tests.
    for (int id : {950, 951, 1023})
        MP_UI_SetTextureNeeded(id, 0);
    for (int id = 900; id <= 917; ++id)
        MP_UI_SetTextureNeeded(id, 0);
}

TEST(EffectPages, LabelOnlyForEffectsWithoutElementsAndGeometryButtonsFollowTheElement)
{
    // A self-closing operator without combo or geometry, so its page has no elements at all.
    const QString bare = "<operator visible=\"1\" version=\"0\" name=\"Leer\" kernel=\"MP_calcPixelBare\" "
                         "type=\"color\"/>\n";
    // Has a hidden slider, a combo with visible 0 and a geometry whose version 9 is refused.
    // Nothing on the page shows, but it does have elements.
    const QString hiddenAll = "<operator visible=\"1\" version=\"0\" name=\"Versteckt\" kernel=\"MP_calcPixelHid\" "
                              "type=\"color\">" +
                              EffectSlider("S", "0") +
                              "<combo visible=\"0\"/><geometry visible=\"1\" version=\"9\"/></operator>\n";
    EffectDefinitions definitions(bare + hiddenAll);
    auto panel = MakeEffectPanel();

    // Only direct children are searched, so labels inside sliders or other child widgets are not
    // counted.
    auto labels = [&](int page) {
        QStringList texts;
        for (QLabel* label : panel->m_pStackedWidget->widget(page)->findChildren<QLabel*>(
                 QString(), Qt::FindDirectChildrenOnly))
            texts << label->text();
        return texts;
    };
    // The label appears only on the page without elements.
    EXPECT_EQ(labels(0), QStringList({"keine Parameter verfügbar"}));
    // A page whose elements are all hidden gets no label.
    EXPECT_TRUE(labels(1).isEmpty());
    const auto& set = panel->m_ParameterSets[1];
    ASSERT_EQ(set.geometryEdit.size(), 1);
    // The geometry buttons follow the refused geometry element and are hidden.
    for (const auto* list : {&set.geometryEdit, &set.geometryCopy, &set.geometryPaste, &set.geometryClear,
                             &set.geometryPreset})
        EXPECT_TRUE((*list)[0]->isHidden());
    // The layer row follows the combo with visible 0.
    EXPECT_TRUE(set.layerModes[0]->isHidden());
    EXPECT_TRUE(set.layerOpacities[0]->isHidden());
    // Being hidden does not touch the enabled state: copy stays enabled while paste is disabled.
    EXPECT_TRUE(set.geometryCopy[0]->isEnabled());
    EXPECT_FALSE(set.geometryPaste[0]->isEnabled());
}

TEST(EffectPages, GroupsAreListedInOrderOfFirstAppearance)
{
    // Nine operators across seven distinct groups. Enhance and tonemapping each appear twice.
    const char* types[] = {"tonemapping", "enhance", "geometry", "exposure", "enhance", "color", "smooth", "artwork",
                           "tonemapping"};
    QString body;
    for (size_t i = 0; i < std::size(types); ++i)
        body += EffectOp(QString("MP_calcPixelG%1").arg(i), "visible=\"1\" version=\"0\"", "", types[i]);
    EffectDefinitions definitions(body);
    auto panel = MakeEffectPanel();
    // Each group name is listed once, where it first appears.
    EXPECT_EQ(panel->m_GroupNames,
              QList<QString>({"tonemapping", "enhance", "geometry", "exposure", "color", "smooth", "artwork"}));
    EXPECT_EQ(panel->m_GroupMembers.value("enhance").size(), 2);
    // The two tonemapping effects go to their own list. The other seven go to the post-process
    // list (2 + 7 = 9).
    EXPECT_EQ(panel->m_pTonemappingListWidget->count(), 2);
    EXPECT_EQ(panel->m_pPostProcessListWidget->count(), 7);
}

// ---------------------------------------------------------------------------
// The blend-mode box

TEST(EffectLayerRow, BlendBoxOffersEveryModeOnceBetweenNineSeparators)
{
    EffectDefinitions definitions(EffectOp("MP_calcPixelA", "visible=\"1\" version=\"0\""));
    auto panel = MakeEffectPanel();
    GUI::CComboBox* box = panel->m_ParameterSets[0].layerModes[0];
    // 52 rows: 43 modes plus 9 separators.
    ASSERT_EQ(box->count(), 52);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(box->currentText(), "Blendmode Normal");
    // maxVisibleItems equals the row count, so the whole list shows without scrolling.
    EXPECT_EQ(box->maxVisibleItems(), 52);
    std::multiset<int> modes;
    int separators = 0;
    for (int r = 0; r < box->count(); ++r) {
        // Separator rows carry no UserRole data, which is how they are told apart from mode rows.
        if (box->itemData(r, Qt::UserRole).isValid())
            modes.insert(box->itemData(r, Qt::UserRole).toInt());
        else
            ++separators;
    }
    EXPECT_EQ(separators, 9);
    ASSERT_EQ(modes.size(), 43u);
    // Every mode from 0 to 42 occurs exactly once.
    for (int mode = 0; mode <= 42; ++mode)
        EXPECT_EQ(modes.count(mode), 1u) << mode;
    // Display order is not mode order: mode 3 stands in row 5.
    EXPECT_EQ(box->findData(3, Qt::UserRole), 5);
    EXPECT_EQ(box->itemText(5), "Blendmode Multiplizieren");
    EXPECT_EQ(box->findData(30, Qt::UserRole), 10);

    // The opacity box starts at its maximum of 100 with a "%" suffix.
    const auto* opacity = panel->m_ParameterSets[0].layerOpacities[0];
    EXPECT_EQ(opacity->value(), 100.0);
    EXPECT_EQ(opacity->maximum(), 100.0);
    EXPECT_EQ(opacity->suffix(), "%");
    // A null box is left alone; another box grows by the same 52 rows.
    panel->FillLayerEffectComboBox(nullptr);
    GUI::CComboBox extra(nullptr);
    extra.addItem("x");
    panel->FillLayerEffectComboBox(&extra);
    EXPECT_EQ(extra.count(), 53);
    EXPECT_EQ(extra.itemText(1), "Blendmode Normal");
}

// ---------------------------------------------------------------------------
// The applied list: reordering and context menus

TEST(EffectLists, MovingFromTheMenuRecordsTheOldRowsAndSignalsOnlyRealChanges)
{
    // The recorder keeps the context menu from blocking, so the actions are triggered after it has
    // "closed".
    EffectMenuRecorder recorder;
    HDRAppliedEffectsListWidget list(nullptr);
    // The list names itself "_QListWidget" on construction.
    EXPECT_EQ(list.objectName(), "_QListWidget");
    for (const char* text : {"A", "B", "C", "D"})
        list.addItem(text);
    list.resize(200, 200);
    list.show();
    QSignalSpy order(&list, &HDRAppliedEffectsListWidget::orderChanged);
    QSignalSpy rowChanged(&list, &QListWidget::currentRowChanged);

    // Opened on row 2 ("C"), so the menu's commands target that row.
    OpenContextMenu(&list, RowCentre(&list, 2));
    list.m_pTopAct->trigger();
    EXPECT_EQ(ItemTexts(&list), QStringList({"C", "A", "B", "D"}));
    // OldIndexList is static and gives, for each new row, the row it came from. After C A B D, C
    // came from 2, A and B from 0 and 1, and D stayed at 3.
    EXPECT_EQ(std::vector<unsigned>(HDRAppliedEffectsListWidget::OldIndexList.begin(),
                                    HDRAppliedEffectsListWidget::OldIndexList.end()),
              std::vector<unsigned>({2, 0, 1, 3}));
    EXPECT_EQ(order.count(), 1);
    // The move leaves row 0 current without emitting currentRowChanged.
    EXPECT_EQ(rowChanged.count(), 0);
    EXPECT_EQ(list.currentRow(), 0);

    // Moving the row that is already at the top changes nothing.
    OpenContextMenu(&list, RowCentre(&list, 0));
    list.m_pTopAct->trigger();
    // No signal for a move that changes nothing, yet OldIndexList is rewritten as the identity, so
    // it reflects the latest move attempt.
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(std::vector<unsigned>(HDRAppliedEffectsListWidget::OldIndexList.begin(),
                                    HDRAppliedEffectsListWidget::OldIndexList.end()),
              std::vector<unsigned>({0, 1, 2, 3}));

    // Row 1 is now "A", in C A B D.
    OpenContextMenu(&list, RowCentre(&list, 1));
    list.m_pBottomAct->trigger();
    EXPECT_EQ(ItemTexts(&list), QStringList({"C", "B", "D", "A"}));
    // After C B D A, B came from 2, D from 3 and A from 1, while C stayed at 0.
    EXPECT_EQ(std::vector<unsigned>(HDRAppliedEffectsListWidget::OldIndexList.begin(),
                                    HDRAppliedEffectsListWidget::OldIndexList.end()),
              std::vector<unsigned>({0, 2, 3, 1}));
    EXPECT_EQ(order.count(), 2);
}

// The applied list with its drop handler in reach, fed an event directly (no
// drag session exists offscreen).
namespace
{
class DropReachableList : public HDRAppliedEffectsListWidget
{
public:
    // The using-declaration makes the protected dropEvent callable from the test.
    DropReachableList() : HDRAppliedEffectsListWidget(nullptr) {}
    using HDRAppliedEffectsListWidget::dropEvent;
};
} // namespace

TEST(EffectLists, DropThatLeavesEveryRowInPlaceSignalsNothing)
{
    DropReachableList list;
    list.setDragEnabled(true);
    // InternalMove makes the list treat the drop as moving its own rows.
    list.setDragDropMode(QAbstractItemView::InternalMove);
    for (const char* text : {"A", "B", "C", "D"})
        list.addItem(text);
    list.resize(200, 200);
    list.show();
    QSignalSpy order(&list, &HDRAppliedEffectsListWidget::orderChanged);

    // Row 1 dropped onto its own place: the rows stay as they were.
    list.setCurrentRow(1);
    // The model's mime data for row 1, as a drag would carry it. The event does not own it, so the
    // unique_ptr does.
    std::unique_ptr<QMimeData> mime(list.model()->mimeData({list.model()->index(1, 0)}));
    const QPoint place = RowCentre(&list, 1);
    QDropEvent drop(QPointF(place), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // Cleared first so that the identity found afterwards proves the drop itself wrote the list.
    HDRAppliedEffectsListWidget::OldIndexList.clear();
    list.dropEvent(&drop);

    EXPECT_EQ(ItemTexts(&list), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(std::vector<unsigned>(HDRAppliedEffectsListWidget::OldIndexList.begin(),
                                    HDRAppliedEffectsListWidget::OldIndexList.end()),
              std::vector<unsigned>({0, 1, 2, 3}));
    // No orderChanged signal when the rows end where they started.
    EXPECT_EQ(order.count(), 0);
}

TEST(EffectLists, AppliedMenuOffersWhatTheRowAllows)
{
    EffectMenuRecorder recorder;
    HDRAppliedEffectsListWidget list(nullptr);
    for (const char* text : {"A", "B", "C"}) {
        auto* item = new QListWidgetItem(text, &list);
        // Row "B" is unchecked and the others are checked, so the first menu entry differs by row.
        item->setCheckState(text[0] == 'B' ? Qt::Unchecked : Qt::Checked);
    }
    // Making the list 300 high leaves empty space below the three rows. Point (100, 290) falls
    // there.
    list.resize(200, 300);
    list.show();
    // The first ten entries of every row menu. The toggle reads "deaktivieren" for a checked row.
    const QStringList head = {"deaktivieren", "-", "m_pFilterAllActivateAct", "m_pFilterAllToggleAct",
                              "m_pFilterAllSingleAct", "m_pFilterAllDeactivateAct", "-", "kopieren", "zurücksetzen",
                              "-"};
    struct Case
    {
        QPoint pos;
        QStringList menu;
    };
    const Case cases[] = {
        {QPoint(100, 290), {"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "-", "alle entfernen"}},
        {RowCentre(&list, 0), head + QStringList({"zum Listenende", "-", "entfernen", "alle entfernen"})},
        {RowCentre(&list, 2), head + QStringList({"zum Listenanfang", "-", "entfernen", "alle entfernen"})},
    };
    for (const Case& c : cases) {
        g_effectMenus.clear();
        OpenContextMenu(&list, c.pos);
        ASSERT_EQ(g_effectMenus.size(), 1u);
        EXPECT_EQ(g_effectMenus[0], c.menu);
    }
    // The middle, switched-off row offers "aktivieren" and both moves.
    g_effectMenus.clear();
    OpenContextMenu(&list, RowCentre(&list, 1));
    // An unchecked row offers "aktivieren", and triggering it checks the row.
    EXPECT_EQ(g_effectMenus[0].first(), "aktivieren");
    EXPECT_TRUE(g_effectMenus[0].contains("zum Listenanfang") && g_effectMenus[0].contains("zum Listenende"));
    list.m_pActivateAct->trigger();
    EXPECT_EQ(list.item(1)->checkState(), Qt::Checked);

    // One row: neither move and no separator for them.
    HDRAppliedEffectsListWidget single(nullptr);
    single.addItem("A");
    single.resize(200, 200);
    single.show();
    g_effectMenus.clear();
    OpenContextMenu(&single, RowCentre(&single, 0));
    // mid(10) skips the ten-entry head. Only the remove entries are left, so a single row gets
    // neither move nor its separator.
    EXPECT_EQ(g_effectMenus[0].mid(10), QStringList({"entfernen", "alle entfernen"}));

    // The commands name the item under the mouse when the menu opened.
    QSignalSpy copy(&list, &HDRAppliedEffectsListWidget::itemContextCopyClicked);
    QSignalSpy removeAll(&list, &HDRAppliedEffectsListWidget::itemContextRemoveAllClicked);
    OpenContextMenu(&list, RowCentre(&list, 2));
    // The current row is changed after the menu opened, yet copy still names row 2, the row under
    // the mouse.
    list.setCurrentRow(0);
    list.m_pCopyAct->trigger();
    list.m_pRemoveAllAct->trigger();
    ASSERT_EQ(copy.count(), 1);
    EXPECT_EQ(copy.at(0).at(0).value<QListWidgetItem*>(), list.item(2));
    EXPECT_EQ(removeAll.count(), 1);
}

TEST(EffectLists, CatalogueMenusAddAndShowTheCategoryState)
{
    EffectMenuRecorder recorder;
    EffectIconTheme theme({"FilterListColorActive", "FilterListColorInActive", "FilterListPanoramaActive",
                           "FilterListPanoramaInActive"});
    EffectDefinitions definitions(EffectOp("MP_calcPixelA", "visible=\"1\" version=\"0\"", "", "tonemapping") +
                                  EffectOp("MP_calcPixelB", "visible=\"1\" version=\"0\"", "", "color"));
    auto panel = MakeEffectPanel();
    panel->show();
    HDRTonemappingListWidget* tm = panel->m_pTonemappingListWidget;
    HDRPostProcessListWidget* effects = panel->m_pPostProcessListWidget;

    // Five pixels above the bottom lies below the only row, and there no menu is opened at all.
    OpenContextMenu(tm, QPoint(10, tm->height() - 5));
    EXPECT_TRUE(g_effectMenus.empty());
    QSignalSpy add(tm, &HDRTonemappingListWidget::contextItemAdd);
    OpenContextMenu(tm, RowCentre(tm, 0));
    ASSERT_EQ(g_effectMenus.size(), 1u);
    EXPECT_EQ(g_effectMenus[0], QStringList({"hinzufügen"}));
    // The add command emits contextItemAdd with the row under the mouse.
    tm->m_pAddAct->trigger();
    ASSERT_EQ(add.count(), 1);
    EXPECT_EQ(add.at(0).at(0).value<QListWidgetItem*>(), tm->item(0));

    // The none action unchecks every category; the menu then shows them inactive.
    effects->m_pFilterActs[HDRPostProcessListWidget::eNone]->trigger();
    for (int c = HDRPostProcessingDockWidget::eFilterEnhance; c <= HDRPostProcessingDockWidget::eFilterArtistic; ++c)
        EXPECT_FALSE(panel->m_pFilterButtons[c]->isChecked());
    EXPECT_EQ(VisibleTexts(effects), QStringList());
    g_effectMenus.clear();
    OpenContextMenu(effects, QPoint(10, effects->height() - 5));
    ASSERT_EQ(g_effectMenus.size(), 1u);
    EXPECT_EQ(g_effectMenus[0],
              QStringList({"m_pFilterAllAct", "m_pFilterNoneAct", "-", "m_pFilterEnhanceAct", "m_pFilterGeometryAct",
                           "m_pFilterExposureAct", "m_pFilterColorizeAct", "m_pFilterSmoothAct", "m_pFilterArtisticAct",
                           "-", "m_pFilterPanoramaAct"}));
    // Each category action's icon reflects whether its category is on, looked up by name in the
    // theme installed above.
    EXPECT_EQ(effects->m_pFilterActs[HDRPostProcessListWidget::eColorize]->icon().name(), "FilterListColorInActive");
    effects->m_pFilterActs[HDRPostProcessListWidget::eColorize]->trigger();
    OpenContextMenu(effects, RowCentre(effects, 0));
    // A row menu starts with "hinzufügen" and a separator.
    EXPECT_EQ(g_effectMenus.back().mid(0, 2), QStringList({"hinzufügen", "-"}));
    EXPECT_EQ(effects->m_pFilterActs[HDRPostProcessListWidget::eColorize]->icon().name(), "FilterListColorActive");
    // Switching colour on does not change the panorama icon.
    EXPECT_EQ(effects->m_pFilterActs[HDRPostProcessListWidget::ePanorama]->icon().name(), "FilterListPanoramaInActive");
}

// ---------------------------------------------------------------------------
// The catalogue filters

class EffectFilters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Importance from the kernel table: LocalContrast 1, Sharpen 2, LightTuner 2, HistogramEqualize 3.
        m_definitions = std::make_unique<EffectDefinitions>(
            EffectOp("MP_calcPixelSoftContrast", "visible=\"1\" version=\"0\"", "", "exposure")
                .replace("name=\"MP_calcPixelSoftContrast\"", "name=\"Weicher Kontrast\"") +
            EffectOp("MP_calcPixelLocalContrast", "visible=\"1\" version=\"0\" pano=\"1\"", "", "exposure") +
            EffectOp("MP_calcPixelSharpen", "visible=\"1\" version=\"0\"", "", "enhance") +
            EffectOp("MP_calcPixelLightTuner", "visible=\"1\" version=\"0\" pano=\"1\"", "", "color") +
            EffectOp("MP_calcPixelHistogramEqualize", "visible=\"1\" version=\"0\"", "", "artwork") +
            EffectOp("MP_calcPixelTMfattal", "visible=\"1\" version=\"0\"", "", "tonemapping"));
        // The TMfattal operator goes to the tonemapping list, which leaves five effects in the
        // post-process list.
        m_panel = MakeEffectPanel();
    }
    QStringList Visible() const { return VisibleTexts(m_panel->m_pPostProcessListWidget); }
    // Clicks the filter button stored at that index in m_pFilterButtons.
    void Click(int button) { m_panel->m_pFilterButtons[button]->click(); }

    std::unique_ptr<EffectDefinitions> m_definitions;
    std::unique_ptr<HDRPostProcessingDockWidget> m_panel;
};

TEST_F(EffectFilters, SearchCategoriesPanoramaAndImportanceCombine)
{
    using P = HDRPostProcessingDockWidget;
    // Groups in order of first appearance, each sorted by name without regard to case.
    const QStringList all = {"MP_calcPixelLocalContrast", "Weicher Kontrast", "MP_calcPixelSharpen",
                             "MP_calcPixelLightTuner", "MP_calcPixelHistogramEqualize"};
    // Exposure comes first, and within it "MP_calcPixelLocalContrast" sorts before "Weicher
    // Kontrast". Then enhance, colour and artwork follow.
    EXPECT_EQ(ItemTexts(m_panel->m_pPostProcessListWidget), all);
    EXPECT_EQ(Visible(), all);
    EXPECT_EQ(m_panel->m_pTonemappingListWidget->count(), 1);

    // The search ignores case: "KONTRAST" finds "Weicher Kontrast".
    m_panel->m_pSearchLineEdit->setText("KONTRAST");
    EXPECT_EQ(Visible(), QStringList({"Weicher Kontrast"}));
    // "contrast" does not find "Weicher Kontrast" even though its kernel is
    // MP_calcPixelSoftContrast, so the search looks at the shown text, not the kernel.
    m_panel->m_pSearchLineEdit->setText("contrast");
    EXPECT_EQ(Visible(), QStringList({"MP_calcPixelLocalContrast"}));
    m_panel->m_pSearchLineEdit->clear();
    EXPECT_EQ(Visible(), all);

    // Clicking a checked category turns it off and hides that group's two effects. A second click
    // brings them back.
    Click(P::eFilterExposure);
    EXPECT_EQ(Visible(), QStringList({"MP_calcPixelSharpen", "MP_calcPixelLightTuner", "MP_calcPixelHistogramEqualize"}));
    Click(P::eFilterExposure);
    EXPECT_EQ(Visible(), all);

    Click(P::eFilterPanorama);
    EXPECT_EQ(Visible(), QStringList({"MP_calcPixelLocalContrast", "MP_calcPixelLightTuner"}));
    // None hides everything but leaves panorama checked.
    Click(P::eFilterNone);
    EXPECT_EQ(Visible(), QStringList());
    EXPECT_TRUE(m_panel->m_pFilterButtons[P::eFilterPanorama]->isChecked());
    // All brings the categories back, while panorama still narrows the list to the two pano
    // effects.
    Click(P::eFilterAll);
    EXPECT_EQ(Visible(), QStringList({"MP_calcPixelLocalContrast", "MP_calcPixelLightTuner"}));
    Click(P::eFilterPanorama);

    m_panel->m_pImportanceButtons[P::eImportance2]->click();
    EXPECT_EQ(Visible(), QStringList({"MP_calcPixelSharpen", "MP_calcPixelLightTuner"}));
    // Clicking a checked importance button keeps it checked and does not fall back to All.
    m_panel->m_pImportanceButtons[P::eImportance2]->click();
    EXPECT_TRUE(m_panel->m_pImportanceButtons[P::eImportance2]->isChecked());
    EXPECT_FALSE(m_panel->m_pImportanceButtons[P::eImportanceAll]->isChecked());
    EXPECT_EQ(Visible(), QStringList({"MP_calcPixelSharpen", "MP_calcPixelLightTuner"}));
    m_panel->m_pImportanceButtons[P::eImportance1]->click();
    EXPECT_EQ(Visible(), QStringList({"MP_calcPixelLocalContrast", "Weicher Kontrast"}));
    m_panel->m_pImportanceButtons[P::eImportanceAll]->click();
    EXPECT_EQ(Visible(), all);
    // The title shows five of five with all effects visible. The tonemapping effect is not among
    // them.
    EXPECT_EQ(m_panel->m_pPostProcessCollapsible->GetTitleLabel()->text(), "Post-Processing Filter (5/5)");
}

TEST(EffectPanelFrame, ToneMappingListHeightFollowsItsRows)
{
    // Each row count builds its own definitions and panel within the loop body, so the path is
    // reset before the next count.
    for (int rows : {0, 1, 4, 5, 13}) {
        QString body;
        for (int i = 0; i < rows; ++i)
            body += EffectOp(QString("MP_calcPixelT%1").arg(i), "visible=\"1\" version=\"0\"", "", "tonemapping");
        EffectDefinitions definitions(body);
        auto panel = MakeEffectPanel();
        // Heights as the test asserts them: 0, 1 and 4 rows share one height, 5 rows give another,
        // and 13 rows a third.
        const int expected = rows <= 4 ? 69 : (rows == 5 ? 87 : 231);
        EXPECT_EQ(panel->m_pTonemappingListWidget->height(), expected) << rows;
        EXPECT_EQ(panel->m_pTonemappingListWidget->count(), rows);
    }
    // No readable definitions still build an empty panel.
    EffectDefinitions missing(QString(), false);
    // Replaces the path that missing set. The panel is destroyed before missing, and missing's
    // destructor clears the path afterwards.
    HDRPostProcessingDockWidget::SetDefinitionsPath("/nonexistent/PPOperators.xml");
    auto panel = MakeEffectPanel();
    EXPECT_EQ(panel->m_pTonemappingListWidget->count(), 0);
    EXPECT_EQ(panel->m_pPostProcessListWidget->count(), 0);
    EXPECT_EQ(panel->m_pStackedWidget->count(), 0);
    EXPECT_EQ(panel->m_pTonemappingListWidget->height(), 69);
    // The global panel pointer refers to the panel built last.
    EXPECT_EQ(g_pHDRPostProcessingDockWidget, panel.get());
}

TEST(EffectPanelFrame, SameNamesKeepTheirReadingOrderAndSortIgnoresCase)
{
    EffectDefinitions definitions(
        EffectOp("MP_calcPixelZ", "visible=\"1\" version=\"0\"", "", "color").replace("name=\"MP_calcPixelZ\"", "name=\"beta\"") +
        EffectOp("MP_calcPixelY", "visible=\"1\" version=\"0\"", "", "color").replace("name=\"MP_calcPixelY\"", "name=\"Alpha\"") +
        EffectOp("MP_calcPixelX", "visible=\"1\" version=\"0\"", "", "color").replace("name=\"MP_calcPixelX\"", "name=\"beta\"") +
        EffectOp("MP_calcPixelW", "visible=\"1\" version=\"0\"", "", "enhance").replace("name=\"MP_calcPixelW\"", "name=\"Zeta\""));
    auto panel = MakeEffectPanel();
    QListWidget* list = panel->m_pPostProcessListWidget;
    ASSERT_EQ(list->count(), 4);
    // The sort ignores case, so "Alpha" comes before "beta". "Zeta" comes last because the enhance
    // group appears after colour.
    EXPECT_EQ(ItemTexts(list), QStringList({"Alpha", "beta", "beta", "Zeta"}));
    // m_ListWidgetItems is in reading order. The beta read first (Z, index 0) stays above the one
    // read later (X, index 2).
    EXPECT_EQ(list->item(1), panel->m_ListWidgetItems[0]);
    EXPECT_EQ(list->item(2), panel->m_ListWidgetItems[2]);
}

// ---------------------------------------------------------------------------
// The shipped definitions

TEST(EffectResource, ShippedEntriesMatchTheCatalogueAndTheirKernelsSlotLayout)
{
    struct Entry
    {
        const char* kernel;
        const char* name;
        const char* group;
        int version;
    };
    // Name, group and version of the effects shipped so far.
    const Entry entries[] = {
        {"MP_calcPixelTMfattal", "Tonemapping Fattal", "tonemapping", 0},
        {"MP_calcPixelTMmeanlog", "Tonemapping Mittelwert", "tonemapping", 0},
        {"MP_calcPixelTMmeanexp", "Tonemapping Mittelwert-Exponent", "tonemapping", 0},
        {"MP_calcPixelTMsigmoid", "Tonemapping Sigmoid", "tonemapping", 0},
        {"MP_calcPixelTMmeandiff", "Tonemapping Surreal", "tonemapping", 0},
        {"MP_calcPixelTMmeanlin", "Tonemapping Quotient", "tonemapping", 0},
        {"MP_calcPixelTMgradlum", "Tonemapping Gradient-Luminanz", "tonemapping", 0},
        {"MP_calcPixelTMconstgradlum", "Tonemapping Konstanter Gradient", "tonemapping", 0},
        {"MP_calcPixelTMlummeangrad", "Tonemapping Mittelwert-Gradient", "tonemapping", 0},
        {"MP_calcPixelTMintense", "Tonemapping Intensiv", "tonemapping", 0},
        {"MP_calcPixelRetinex", "Tonemapping Retinex", "tonemapping", 14},
        {"MP_calcPixelLumRetinex", "Tonemapping Color Constancy", "tonemapping", 0},
        {"MP_calcPixelTMitercontrast", "Iter Tonemapping Kontrast", "tonemapping", 0},
        {"MP_calcPixelTMiterbrillance", "Iter Tonemapping Brillanz", "tonemapping", 0},
        {"MP_calcPixelTMiterHDcontrast", "Iter Tonemapping Kontrast HD", "tonemapping", 14},
        {"MP_calcPixelTMiterHDbrillance", "Iter Tonemapping Brillanz HD", "tonemapping", 14},
        {"MP_calcPixelSharpen", "Schärfen", "enhance", 0},
        {"MP_calcPixelDeNoiseAverage", "Entrauschen", "enhance", 0},
        {"MP_calcPixelDeNoiseMinMax", "Entrauschen (Min-Max)", "enhance", 0},
        {"MP_calcPixelMaskLocalContrast", "Local Contrast (Mask)", "exposure", 0},
        {"MP_calcPixelLocalContrast", "Local Contrast", "exposure", 0},
        {"MP_calcPixelVeilingGlare", "Veiling Glare", "exposure", 0},
        {"MP_calcPixelLocalContour", "Local Contour", "exposure", 14},
        {"MP_calcPixelSoftContrast", "Weicher Kontrast", "exposure", 0},
        {"MP_calcPixelSoftDetail", "Weiche Details", "exposure", 0},
        {"MP_calcPixelLightTuner", "Lichttuner", "exposure", 0},
        {"MP_calcPixelTiltGamma", "Helligkeitsverlauf", "exposure", 0},
        {"MP_calcPixelVignette", "Vignettierung", "exposure", 0},
        {"MP_calcPixelCenterLight", "Zentrum belichten", "exposure", 14},
        {"MP_calcPixelGradationLagrange", "Gradationskurve", "exposure", 0},
        {"MP_calcPixelWeighedBW", "gewogener Schwarz/Weißpunkt", "exposure", 0},
        {"MP_calcPixelHistogramEqualize", "Histogramm Abgleich", "exposure", 0},
        {"MP_calcPixelColorGradation", "Farbkanal Gradation", "color", 0},
        {"MP_calcPixelColorIntensity", "Farbleuchtkraft", "color", 0},
        {"MP_calcPixelMandelbrot", "Mandelbrot", "artwork", 14},
        {"MP_calcPixelErode", "Erosion", "enhance", 14},
        {"MP_calcPixelDilate", "Dilatation", "enhance", 14},
        {"MP_calcPixelDoppler", "Doppler", "enhance", 14},
        {"MP_calcPixelDitherFS", "Dither (Floyd Steinberg)", "enhance", 14},
        {"MP_calcPixelDeNoiseMedian", "Entrauschen (Median)", "enhance", 0},
        {"MP_calcPixelDeNoiseGapfill", "Entrauschen (Gap Fill)", "enhance", 14},
        {"MP_calcPixelDeNoiseVariance", "Entrauschen (Varianz)", "enhance", 3},
        {"MP_calcPixelDeNoiseIterative", "Entrauschen (Iterativ)", "enhance", 0},
        {"MP_calcPixelLogGradationLagrange", "Gradationskurve (logarithm.)", "exposure", 3},
        {"MP_calcPixelAdjustLuminance", "Tonwerte justieren", "exposure", 14},
        {"MP_calcPixelDynamicLuminance", "Dynamische Helligkeit", "exposure", 0},
        {"MP_calcPixelmanualbwpoint", "manueller Schwarz/Weißpunkt", "exposure", 0},
        {"MP_calcPixelautomaticbwpoint", "automatischer Schwarz/Weißpunkt", "exposure", 0},
        {"MP_calcPixelpercentbwpoint", "Percentile justieren", "exposure", 14},
        {"MP_calcPixelBWcorrection", "Weißkorrektur", "exposure", 0},
        {"MP_calcPixelHighlightRecover", "Spitzlichter wiederherstellen", "exposure", 0},
        {"MP_calcPixelBasicTools", "Helligkeit Kontrast Gamma", "exposure", 0},
        {"MP_calcPixelHDLumSharpen", "Schärfen Luminance (HD)", "enhance", 0},
        {"MP_calcPixelUHDLumSharpen", "Schärfen Luminance (UHD)", "enhance", 14},
        {"MP_calcPixelHDSharpen", "Schärfen Chrominance (HD)", "enhance", 14},
        {"MP_calcPixelDeNoiseHD", "Entrauschen Chrominance (HD)", "enhance", 14},
        {"MP_calcPixelDeNoiseLumHD", "Entrauschen Luminance (HD)", "enhance", 14},
        {"MP_calcPixelDeNoiseLumUHD", "Entrauschen Luminance (UHD)", "enhance", 14},
        {"MP_calcPixelDeNoiseLumIterHD", "Entrauschen Luminance (HD iter)", "enhance", 14},
        {"MP_calcPixelGradientSharpen", "adaptive Bildschärfe", "enhance", 14},
        {"MP_calcPixelGradientSoften", "Entrauschen (soften)", "enhance", 14},
        {"MP_calcPixelGradientHDSharpen", "Schärfen HD Gradient", "enhance", 14},
        {"MP_calcPixelDirSharpen", "Bewegungsunschärfe reduzieren", "enhance", 14},
        {"MP_calcPixelDeNoiseFlatten", "Entrauschen (Flächen glätten)", "enhance", 14},
        {"MP_calcPixelDeNoiseBanding", "Entrauschen (Banding)", "enhance", 0},
        {"MP_calcPixelColorClouds", "Entrauschen Farbwolken", "enhance", 0},
        {"MP_calcPixelDeNoiseColor", "Entrauschen (Farbe)", "enhance", 14},
        {"MP_calcPixelDeNoiseRecover", "Details restaurieren", "enhance", 14},
        {"MP_calcPixelMaskHDLumSharpen", "Mask Schärfen Luminance (HD)", "enhance", 3},
        {"MP_calcPixelMaskDeNoiseLumHD", "Mask Entrauschen Luminance (HD)", "enhance", 3},
        {"MP_calcPixelGreyscale", "Graustufenumwandlung", "exposure", 0},
        {"MP_calcPixelBlackWhite", "Schwarz-Weiß", "exposure", 14},
        {"MP_calcPixelBleachBypass", "Bleach Bypass", "exposure", 0},
        {"MP_calcPixelAddGrain", "Körnung hinzufügen", "exposure", 0},
        {"MP_calcPixelFractalGrain", "Fraktales_Korn", "exposure", 3},
        {"MP_calcPixelAnalogGrain", "Analoges_Korn", "exposure", 0},
        {"MP_calcPixelSoftContour", "Weiche Kontur", "exposure", 14},
        {"MP_calcPixelSoftBorderlight", "Randlicht-Verteilung", "exposure", 0},
        {"MP_calcPixelLuminanceContrast", "Luminanz Kontrast", "exposure", 14},
        {"MP_calcPixelLightShadow", "Licht/Schatten anpassen", "exposure", 0},
        {"MP_calcPixelFlattenLuminance", "Helligkeit ebnen", "exposure", 14},
        {"MP_calcPixelReduceFog", "Nebel reduzieren", "exposure", 0},
        {"MP_calcPixelEnhance", "Kantenverstärker", "enhance", 0},
        {"MP_calcPixelColorEnhance", "Farbton Kantenverstärker", "enhance", 0},
        {"MP_calcPixelArtworkEnhance", "künstlerischer Kantenverstärker", "artwork", 3},
        {"MP_calcPixelSkySmooth", "Himmel entrauschen", "enhance", 0},
        {"MP_calcPixelRemoveArtifacts", "Artefakte reduzieren", "enhance", 14},
        {"MP_calcPixelKernelSharpen", "Verwacklungen reduzieren", "enhance", 14},
    };
    // A Qt resource path, so the test binary must have the shipped definitions compiled in.
    QFile file(":/operators/PPOperators.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(&file));
    const QDomNodeList ops = doc.documentElement().elementsByTagName("operator");
    // Compared index by index, so the file has to list the effects in exactly the order of this
    // table.
    ASSERT_EQ(ops.size(), int(std::size(entries)));
    std::set<QString> acceptedKernels;
    for (int i = 0; i < ops.size(); ++i) {
        const QDomElement op = ops.at(i).toElement();
        const Entry& e = entries[i];
        EXPECT_EQ(op.attribute("kernel"), e.kernel) << i;
        EXPECT_EQ(op.attribute("name"), QString::fromUtf8(e.name)) << e.kernel;
        EXPECT_EQ(op.attribute("type"), e.group) << e.kernel;
        EXPECT_EQ(op.attribute("version").toInt(), e.version) << e.kernel;
        EXPECT_EQ(op.attribute("visible"), "1") << e.kernel;
        // Versions above 3 are refused, as the first test shows, and are left out of the slot
        // checks.
        if (e.version > 3)
            continue;
        acceptedKernels.insert(e.kernel);
        // Groups: sliders, positions, lines, splines, colours, layer, geometry;
        // the geometry group is the kernel's mask slot.
        int before = 0;
        // elementsByTagName searches all descendants, not only direct children.
        for (const char* kind : {"slider", "position", "line", "spline", "color"})
            before += op.elementsByTagName(kind).size();
        EXPECT_EQ(op.elementsByTagName("combo").size(), 1) << e.kernel;
        EXPECT_EQ(op.elementsByTagName("geometry").size(), 1) << e.kernel;
        // The geometry slot comes right after the layer slot, which follows the other groups. For
        // Vignettierung: 3 sliders, 1 position and 1 colour give 5, the layer takes slot 5, and
        // the geometry slot is 6.
        EXPECT_EQ(before + 1, MP_UI_getKernelGeometryIndex(e.kernel)) << e.kernel;
    }

    // No test path is set here, and the panel's catalogue is compared with the kernels accepted
    // above.
    auto panel = MakeEffectPanel();
    EXPECT_EQ(panel->m_vecOperators.size(), int(acceptedKernels.size()));
    for (const SOperator& op : panel->m_vecOperators)
        EXPECT_EQ(acceptedKernels.count(op.kernel), 1u) << op.kernel.toStdString();
    // 16 tonemapping entries minus the three at version 14 (Retinex, Kontrast HD, Brillanz HD)
    // gives 13, the same height case as the 13-row frame test.
    EXPECT_EQ(panel->m_pTonemappingListWidget->count(), 13);
    EXPECT_EQ(panel->m_pTonemappingListWidget->height(), 231);
    // No shipped effect has the geometry or smooth type. Artwork comes from the version-3 artistic
    // enhancer, since Mandelbrot is refused.
    EXPECT_EQ(panel->m_GroupNames, QList<QString>({"tonemapping", "enhance", "exposure", "color", "artwork"}));
    // "Vignettierung": three sliders, a position, a colour, the layer and the geometry row.
    const int vignette = panel->CatalogueIndexOfId(quint32(qHash(QString("MP_calcPixelVignette"))));
    ASSERT_GE(vignette, 0);
    const auto& set = panel->m_ParameterSets[size_t(vignette)];
    EXPECT_EQ(set.sliders.size(), 3);
    EXPECT_EQ(set.positions.size(), 1);
    EXPECT_EQ(set.colors.size(), 1);
    EXPECT_EQ(set.layerModes.size(), 1);
    EXPECT_EQ(set.geometries.size(), 1);
}

TEST(EffectPages, PickersTakeTheirDefaultsAndTheGeometryPickerNeverShows)
{
    // The second position has version 4 and the second spline has visible 0. Each spline has a
    // different category.
    const QString elements =
        "<position visible=\"1\" version=\"0\" name=\"Position\" type=\"2\" x=\"0.25\" y=\"0.75\"/>"
        "<position visible=\"1\" version=\"4\" name=\"Alt\" x=\"0.5\" y=\"0.5\"/>"
        "<line visible=\"1\" version=\"0\" name=\"Linie\" x1=\"0.1\" y1=\"0.2\" x2=\"0.9\" y2=\"0.8\"/>"
        "<spline visible=\"1\" version=\"0\" name=\"Maskierung\" category=\"1\" default=\"3\"/>"
        "<spline visible=\"0\" version=\"0\" name=\"Kurve\" category=\"-1\" default=\"x\" color=\"2\"/>"
        "<color visible=\"1\" version=\"0\" name=\"Farbton\" r=\"1.0\" g=\"0.5\" b=\"0.0\"/>";
    // Operator B has only a hidden geometry and no combo.
    EffectDefinitions definitions(EffectOp("MP_calcPixelA", "visible=\"1\" version=\"0\"", elements) +
                                  "<operator visible=\"1\" version=\"0\" name=\"B\" kernel=\"MP_calcPixelB\" "
                                  "type=\"color\"><geometry visible=\"0\" version=\"0\"/></operator>\n");
    auto panel = MakeEffectPanel();
    const auto& set = panel->m_ParameterSets[0];
    ASSERT_EQ(set.positions.size(), 2);
    ASSERT_EQ(set.lines.size(), 1);
    ASSERT_EQ(set.splines.size(), 2);
    ASSERT_EQ(set.colors.size(), 1);
    ASSERT_EQ(set.geometries.size(), 1);

    float x = 0.0f, y = 0.0f;
    set.positions[0]->GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    // Index 1 gives the line's second endpoint (x2, y2).
    set.lines[0]->GetPos(&x, &y, 1);
    EXPECT_FLOAT_EQ(x, 0.9f);
    EXPECT_FLOAT_EQ(y, 0.8f);
    // Category 1 gives eEffect and category -1 gives eGradation.
    EXPECT_EQ(set.splines[0]->GetSplineMode(), HDRPositionPicker::eEffect);
    EXPECT_EQ(set.splines[1]->GetSplineMode(), HDRPositionPicker::eGradation);
    // A spline without a colour attribute draws in mode 0; one with it takes its number.
    EXPECT_EQ(set.splines[0]->GetDisplayColorMode(), 0u);
    EXPECT_EQ(set.splines[1]->GetDisplayColorMode(), 2u);

    // Shown and enabled when valid, hidden and disabled when not.
    EXPECT_FALSE(set.positions[0]->isHidden());
    EXPECT_TRUE(set.positions[0]->isEnabled());
    EXPECT_TRUE(set.positions[1]->isHidden());
    EXPECT_FALSE(set.positions[1]->isEnabled());
    EXPECT_TRUE(set.splines[1]->isHidden());
    EXPECT_FALSE(set.colors[0]->isHidden());
    // The geometry picker: hidden even when valid, enabled only when valid.
    EXPECT_TRUE(set.geometries[0]->isHidden());
    EXPECT_TRUE(set.geometries[0]->isEnabled());
    // x and y still hold 0.9 and 0.8 from the line call, so the zeros read below prove that GetPos
    // wrote them.
    const auto& bare = panel->m_ParameterSets[1];
    ASSERT_EQ(bare.geometries.size(), 1);
    EXPECT_TRUE(bare.geometries[0]->isHidden());
    EXPECT_FALSE(bare.geometries[0]->isEnabled());
    // With no combo element, no layer row is built.
    EXPECT_EQ(bare.layerModes.size(), 0);
    for (unsigned n : {0u, 64u, 127u}) {
        bare.geometries[0]->GetPos(&x, &y, n);
        EXPECT_EQ(x, 0.0f);
        EXPECT_EQ(y, 0.0f);
    }
}

// Cursors and keyboard shortcuts.
#include "gui/ShortcutHelper.h"
#include "gui/hdrcursor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPixmap>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>

#include <vector>

// Before HDRCursor::Init all fourteen static cursors are plain arrows; Init turns each one into a
// 32 by 32 bitmap cursor with its own hot spot.
TEST(Cursors, ArrowsUntilInitThenImagesWithHotSpots)
{
    QCursor* all[] = {&HDRCursor::Arrow,      &HDRCursor::Pipette,     &HDRCursor::ClosedHand, &HDRCursor::OpenHand,
                      &HDRCursor::Cross,      &HDRCursor::Paint,       &HDRCursor::PaintStamp, &HDRCursor::Smooth,
                      &HDRCursor::SmoothStamp, &HDRCursor::DeGhost,    &HDRCursor::Clear,      &HDRCursor::ClearStamp,
                      &HDRCursor::DragDirection, &HDRCursor::Fill};
    for (QCursor* c : all)
        EXPECT_EQ(c->shape(), Qt::ArrowCursor);

    HDRCursor::Init();
    for (QCursor* c : all) {
        EXPECT_EQ(c->shape(), Qt::BitmapCursor);
        EXPECT_EQ(c->pixmap().size(), QSize(32, 32));
    }
    // These are hot spots for a sample of the cursors; the pipette's lies at the bottom-left
    // corner, (0, 31), of its 32 by 32 image.
    struct Case
    {
        const QCursor& cursor;
        QPoint hotSpot;
    } cases[] = {{HDRCursor::Arrow, {0, 0}},       {HDRCursor::Pipette, {0, 31}},   {HDRCursor::ClosedHand, {8, 8}},
                 {HDRCursor::Cross, {16, 16}},     {HDRCursor::Fill, {10, 21}},     {HDRCursor::DragDirection, {8, 8}},
                 {HDRCursor::PaintStamp, {0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(c.cursor.hotSpot(), c.hotSpot);
    // The pipette's tip is drawn where it clicks.
    EXPECT_EQ(qAlpha(HDRCursor::Pipette.pixmap().toImage().pixel(0, 31)), 255);
}

namespace
{
// A shortcut file written for one test.
class ShortcutFile
{
public:
    // The QFile is closed by its destructor at the end of the constructor, so the contents are on
    // disk before a helper reads the path.
    explicit ShortcutFile(const QByteArray& contents)
    {
        QFile file(dir.filePath("shortcuts.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QString Path() const { return dir.filePath("shortcuts.ini"); }

private:
    // The folder and the file in it are removed when the ShortcutFile is destroyed.
    QTemporaryDir dir;
};

using M = CShortcutHelper::EModifier;
// These are short names for the three modifiers a shortcut can be asked for with.
constexpr M NONE = CShortcutHelper::eMODIFIER_NONE;
constexpr M SHIFT = CShortcutHelper::eMODIFIER_SHIFT;
constexpr M CTRL = CShortcutHelper::eMODIFIER_CTRL;
} // namespace

TEST(Shortcuts, EveryValueFormBindsAsWritten)
{
    // The file holds one value of each form: a standard key, the same key in the wrong case, a
    // quoted and an unquoted list, a plain and a shifted combination, an unknown Qt key, nonsense
    // and an empty value. The CropWindow entries are single Qt keys.
    ShortcutFile file("[Menu]\n"
                      "save=QKeySequence::Save\n"
                      "wrongCase=QKeySequence::save\n"
                      "two=\"Ctrl+A, Ctrl+B\"\n"
                      "twoList=Ctrl+A, Ctrl+B\n"
                      "plain=Ctrl+Shift+D\n"
                      "shifted=Shift+D\n"
                      "unknownKey=Qt::Key_Foo\n"
                      "junk=NotAKey+++\n"
                      "empty=\n"
                      "[CropWindow]\n"
                      "moveLeft=Qt::Key_Left\n"
                      "select=Qt::Key_Enter\n");
    CShortcutHelper helper(file.Path());
    helper.SetCategory("Menu");
    // A standard key ignores the modifier. A name in the wrong case, an unknown key, nonsense, an
    // empty value and a missing name all give an empty sequence. A list yields its first sequence,
    // with Shift added for SHIFT, so Ctrl+A becomes Ctrl+Shift+A. A combination that already holds
    // modifiers comes back as written, and an unknown key asked for with SHIFT leaves a bare
    // Shift.
    struct Case
    {
        const char* name;
        M modifier;
        QKeySequence expected;
    } cases[] = {
        {"save", NONE, QKeySequence(QKeySequence::Save)},
        {"save", SHIFT, QKeySequence(QKeySequence::Save)},
        {"wrongCase", NONE, QKeySequence()},
        {"two", NONE, QKeySequence("Ctrl+A")},
        {"two", SHIFT, QKeySequence("Ctrl+Shift+A")},
        {"twoList", NONE, QKeySequence("Ctrl+A")},
        {"plain", CTRL, QKeySequence("Ctrl+Shift+D")},
        {"shifted", SHIFT, QKeySequence("Shift+D")},
        {"unknownKey", NONE, QKeySequence()},
        {"unknownKey", SHIFT, QKeySequence(Qt::SHIFT)},
        {"junk", NONE, QKeySequence()},
        {"empty", CTRL, QKeySequence()},
        {"missing", NONE, QKeySequence()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helper.GetShortcut(c.name, c.modifier), c.expected) << c.name << " " << int(c.modifier);
    // The counts are none for an empty or missing entry, two for the two-item list and one for the
    // standard key.
    EXPECT_EQ(helper.GetNumberOfShortcuts("Menu", "empty"), 0);
    EXPECT_EQ(helper.GetNumberOfShortcuts("Menu", "missing"), 0);
    EXPECT_EQ(helper.GetNumberOfShortcuts("Menu", "two"), 2);
    EXPECT_EQ(helper.GetNumberOfShortcuts("Menu", "save"), 1);

    helper.SetCategory("CropWindow");
    // A single key takes the requested modifier: Left, Shift+Left or Ctrl+Left.
    EXPECT_EQ(helper.GetShortcut("moveLeft", NONE), QKeySequence(Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut("moveLeft", SHIFT), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut("moveLeft", CTRL), QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut("moveLeft", CTRL), QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut("select", NONE), QKeySequence(Qt::Key_Enter));
    // After these calls moveLeft counts three entries, reachable by index 0 to 2, where index 1 is
    // the Shift variant. An index of 3 or -1, or an unknown category, gives an empty sequence.
    ASSERT_EQ(helper.GetNumberOfShortcuts("CropWindow", "moveLeft"), 3);
    EXPECT_EQ(helper.GetShortcut("CropWindow", "moveLeft", 1), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut("CropWindow", "moveLeft", 3), QKeySequence());
    EXPECT_EQ(helper.GetShortcut("CropWindow", "moveLeft", -1), QKeySequence());
    EXPECT_EQ(helper.GetShortcut("Never", "moveLeft", 0), QKeySequence());
    EXPECT_EQ(helper.GetNumberOfShortcuts("Never", "moveLeft"), 0);

    // Categories are kept in the order in which SetCategory first named them.
    ASSERT_EQ(helper.GetCategories().size(), 2);
    EXPECT_EQ(helper.GetCategories()[0]->sName, "Menu");
    EXPECT_EQ(helper.GetCategories()[1]->sName, "CropWindow");
    // After DestroyShortcutList the counted entries are gone.
    helper.DestroyShortcutList();
    EXPECT_EQ(helper.GetNumberOfShortcuts("CropWindow", "moveLeft"), 0);

    // With an empty category nothing is found.
    helper.SetCategory("");
    EXPECT_EQ(helper.GetShortcut("moveLeft", NONE), QKeySequence());
}

// The translation tables match names exactly. Lower case, or a name outside the table, gives
// UnknownKey for standard keys and 0 for keys, as Key_Return does here.
TEST(Shortcuts, TranslationTablesAreExact)
{
    CShortcutHelper helper{QString()};
    EXPECT_EQ(helper.TranslateStandardKey("HelpContents"), QKeySequence::HelpContents);
    EXPECT_EQ(helper.TranslateStandardKey("Quit"), QKeySequence::Quit);
    EXPECT_EQ(helper.TranslateStandardKey("SaveAs"), QKeySequence::SaveAs);
    EXPECT_EQ(helper.TranslateStandardKey("FullScreen"), QKeySequence::UnknownKey);
    EXPECT_EQ(helper.TranslateStandardKey("quit"), QKeySequence::UnknownKey);
    EXPECT_EQ(int(helper.TranslateStandardKey("Quit")), 65);
    EXPECT_EQ(helper.TranslateKey("Key_Plus"), 0x2B);
    EXPECT_EQ(helper.TranslateKey("Key_Enter"), 0x01000005);
    EXPECT_EQ(helper.TranslateKey("Key_Return"), 0);
}

TEST(Shortcuts, MissingNamesGiveUnboundShortcutsNotNull)
{
    ShortcutFile file("[GeometryPainter]\ndeleteSelected=Del\n");
    CShortcutHelper helper(file.Path());
    helper.SetCategory("GeometryPainter");
    QWidget window;
    // A name found in the file gives a QShortcut with that key, a window context and the widget as
    // its parent.
    QShortcut* bound = helper.CreateShortcut(&window, "deleteSelected");
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->key(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(bound->context(), Qt::WindowShortcut);
    EXPECT_EQ(bound->parent(), &window);

    // A name missing from the file still yields a QShortcut that can be configured, with an empty
    // key, and it is not counted as an entry.
    QShortcut* unbound = helper.CreateShortcut(&window, "selectNext", SHIFT);
    ASSERT_NE(unbound, nullptr);
    EXPECT_TRUE(unbound->key().isEmpty());
    unbound->setAutoRepeat(false);
    EXPECT_EQ(helper.GetNumberOfShortcuts("GeometryPainter", "selectNext"), 0);

    // A path that does not exist gives empty sequences, and CreateShortcut with such a path and no
    // parent returns nullptr.
    CShortcutHelper noFile("/nonexistent/folder/shortcuts.ini");
    noFile.SetCategory("GeometryPainter");
    EXPECT_TRUE(noFile.GetShortcut("deleteSelected").isEmpty());
    EXPECT_EQ(noFile.CreateShortcut(nullptr, "deleteSelected"), nullptr);
}

TEST(Shortcuts, InstalledFileHoldsEveryRequestedName)
{
    // The painters and the crop window also ask for these direction names with Shift and Ctrl.
    const QString moves = "moveLeft moveRight moveUp moveDown";
    struct Category
    {
        const char* name;
        QString names;
        bool allModifiers; // the windows also ask with Shift and Ctrl
    } categories[] = {
        {"Menu",
         "newProjectAct openProjectAct saveProjectAct saveProjectAsAct loadImageAct loadExposureLatitudeAct "
         "saveResultImageAct sendResultImageToAct exportExposureSeriesAct setUndoAct timelineWindowAct exitAct "
         "rawModuleAct editExposureLatitudeAct editWeightMapsAct postProcessingAct rawDevelopmentAct "
         "restoreDefaultWindowStateAct propertiesAct batchProcessingAct homepageAct aboutAct showInfoAct showExifAct "
         "showHistogramMenuAct showFullscreenAct frameColorAct",
         false},
        {"PaintToolBar",
         "paintColorRedAct paintColorGreenAct paintColorBlueAct paintBrushAct paintStampAct paintSoftenAct "
         "paintFlatAct paintEraseAct paintSizeMinusAct paintSizePlusAct paintFullDeGhostAct paintFullEraseAct",
         false},
        {"Other", "zoomIn zoomOut zoomActualSize magnifierLock", false},
        {"GeometryPainter", "deleteSelected selectPrevious selectNext displayNone displaySelected displayAll", false},
        {"GeometryPainter", moves, true},
        {"StencilPainter",
         "zoomIn zoomOut enableStencils newStencil deleteSelected sizePlus sizeMinus selectPrevious selectNext",
         false},
        {"StencilPainter", moves, true},
        {"HistoryViewer", "previousPage nextPage toStart toEnd toPrev toNext", false},
        {"RawModule", "zoomIn zoomOut", false},
        {"SelectivePainter",
         "toggleMaskOpacity zoomIn zoomOut zoom1To1 paintModeAdd paintModeAddClip paintModeSubtract "
         "paintModeSubtractClip paintModeSmooth paintModePick paintModeFill brushModeFill brushModeRaycast "
         "brushSizePlusA brushSizeMinusA brushSizePlusB brushSizeMinusB brushOpacityPlus brushOpacityMinus "
         "brushEdgeDetectPlus brushEdgeDetectMinus brushSoftnessPlus brushSoftnessMinus undo",
         false},
        {"HDRAlgorithmBrowser", "zoomIn zoomOut moveLeft moveRight moveUp moveDown toStart toCenter select", false},
        {"CropWindow", moves, true},
    };
    // The installed file's path comes from the build.
    const QString path = LUMENTIS_INSTALLED_SHORTCUTS;
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    QSettings settings(path, QSettings::IniFormat);
    CShortcutHelper helper(path);
    for (const Category& c : categories) {
        helper.SetCategory(c.name);
        // The painters and the crop window configure their shortcuts unconditionally.
        const bool mustBind = QString(c.name) == "GeometryPainter" || QString(c.name) == "StencilPainter" ||
                              QString(c.name) == "CropWindow";
        // Each requested name must be a key in the file. For the painters and the crop window,
        // each requested modifier must also resolve to a non-empty sequence.
        for (const QString& name : c.names.split(' ')) {
            EXPECT_TRUE(settings.contains(QString("%1/%2").arg(c.name, name))) << c.name << "/" << name.toStdString();
            for (M m : c.allModifiers ? std::vector<M>{NONE, SHIFT, CTRL} : std::vector<M>{NONE})
                if (mustBind) {
                    EXPECT_FALSE(helper.GetShortcut(name, m).isEmpty()) << c.name << "/" << name.toStdString();
                }
        }
    }
    // Every configured value resolves to a shortcut.
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        // Values that are empty strings are skipped.
        if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
            continue;
        // A key reads Category/name: the first section selects the category, and the rest is the
        // shortcut name.
        helper.SetCategory(key.section('/', 0, 0));
        EXPECT_FALSE(helper.GetShortcut(key.section('/', 1)).isEmpty()) << key.toStdString();
    }
    // InstalledFileName must end in /settings/shortcuts.ini.
    EXPECT_TRUE(CShortcutHelper::InstalledFileName().endsWith("/settings/shortcuts.ini"));
}

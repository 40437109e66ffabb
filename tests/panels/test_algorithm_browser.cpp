// The variant browser (grid tables, mouse, wheel and zoom limits, shortcuts) and
// the variant generators of the effect panel (one variant per choice at preview
// size, the 8-bit copies, the reference frame, restoring the starting choice),
// driven with synthetic mouse events under a recording host; on the old house
// series the operator browser merges with every listed operator.
#include "panels/hdralgorithmbrowser.h"

#include "core/MP_calc.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"
#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/GUI_ComboBox.h"
#include "gui/ShortcutHelper.h"
#include "panels/hdroperatordockwidget.h"
#include "panels/hdrpostprocessingdockwidget.h"

#include "listener_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{

// A clock whose every redraw takes 10 ms: the frame interval becomes 16.66.
class BrowserTestClock : public HDRAlgorithmBrowserClock
{
public:
    BrowserTestClock() { m_pPrevious = Install(this); }
    ~BrowserTestClock() override { Install(m_pPrevious); }
    double Now() override { return 0.0; }
    double Since(double) override { return 50.0; }

private:
    HDRAlgorithmBrowserClock* m_pPrevious = nullptr;
};

// A solid 8-bit RGB picture.
std::vector<unsigned char> BrowserSolid(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    std::vector<unsigned char> image(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < image.size(); i += 3) {
        image[i] = r;
        image[i + 1] = g;
        image[i + 2] = b;
    }
    return image;
}

void BrowserMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void BrowserWheel(QWidget* w, QPoint pos, int delta, Qt::MouseButtons buttons)
{
    QWheelEvent e(QPointF(pos), w->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, delta), buttons, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// The centre of a cell at zoom 1 and centre (0.5, 0.5).
QPoint BrowserCellCentre(const HDRAlgorithmBrowser& b, int cell)
{
    const int column = cell % b.m_iGridColumns, row = cell / b.m_iGridColumns;
    return QPoint(int(float(b.m_iViewWidth) * (float(column) + 0.5f) / float(b.m_iGridColumns)),
                  int(float(b.m_iViewHeight) * (float(row) + 0.5f) / float(b.m_iGridRows)));
}

// Redraws until every image has grown in, then moves the pointer over a cell and
// redraws, so that the cell is the hovered one.
void BrowserHover(HDRAlgorithmBrowser& b, int cell)
{
    for (int i = 0; i < 40; ++i)
        b.calcView();
    BrowserMouse(b.View()->viewport(), QEvent::MouseMove, BrowserCellCentre(b, cell), Qt::NoButton,
                 b.View()->m_bLeftButtonDown ? Qt::LeftButton : Qt::NoButton);
    b.calcView();
}

QRgb BrowserPixel(const HDRAlgorithmBrowser& b, QPoint at) { return b.Surface().pixel(at) & 0xFFFFFFu; }

// Four solid variants in a 2 x 2 grid, shown.
class BrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        browser = std::make_unique<HDRAlgorithmBrowser>(nullptr);
        const unsigned char colours[4][3] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}};
        for (int i = 0; i < 4; ++i) {
            images.push_back(BrowserSolid(64, 40, colours[i][0], colours[i][1], colours[i][2]));
            browser->SetImageBufferPointer(images.back().data(), i, 64, 40);
        }
        browser->m_iImageCount = 4;
        browser->m_Captions = {"A", "B", "C", "D"};
        browser->m_iReferenceIndex = 0;
        browser->show();
        QApplication::processEvents();
    }

    QWidget* Viewport() const { return browser->View()->viewport(); }

    BrowserTestClock clock;
    std::vector<std::vector<unsigned char>> images;
    std::unique_ptr<HDRAlgorithmBrowser> browser;
};

} // namespace

// ---------------------------------------------------------------------------
// The browser

TEST(AlgorithmBrowserGrid, CountAndFirstImageChooseTheGrid)
{
    BrowserTestClock clock;
    HDRAlgorithmBrowser browser(nullptr);
    const std::vector<unsigned char> landscape = BrowserSolid(40, 30, 10, 20, 30);
    const std::vector<unsigned char> portrait = BrowserSolid(30, 40, 10, 20, 30);
    const std::vector<unsigned char> square = BrowserSolid(30, 30, 10, 20, 30);
    struct Case
    {
        int count;
        const std::vector<unsigned char>* image;
        int width, height;
        int firstFilled; // slots before it stay empty
        int columns, rows;
    };
    const Case cases[] = {
        {0, nullptr, 0, 0, 0, 1, 1},        {181, &landscape, 40, 30, 0, 21, 10}, {171, &landscape, 40, 30, 0, 19, 9},
        {172, &landscape, 40, 30, 0, 20, 9}, {450, &landscape, 40, 30, 0, 30, 15}, {451, &landscape, 40, 30, 0, 32, 16},
        {480, &portrait, 30, 40, 0, 40, 12}, {481, &portrait, 30, 40, 0, 42, 13},  {3, &square, 30, 30, 0, 2, 2},
        {3, &portrait, 30, 40, 0, 3, 1},     {5, &portrait, 30, 40, 1, 4, 2},      {5, &landscape, 40, 30, 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " images of " << c.width << " x " << c.height);
        browser.ClearImageBufferPointers();
        for (int i = c.firstFilled; c.image && i < c.count; ++i)
            browser.SetImageBufferPointer(const_cast<unsigned char*>(c.image->data()), i, c.width, c.height);
        browser.m_iImageCount = c.count;
        browser.calcView();
        EXPECT_EQ(browser.m_iGridColumns, c.columns);
        EXPECT_EQ(browser.m_iGridRows, c.rows);
        EXPECT_FLOAT_EQ(browser.m_fMarginX, 0.5f / float(c.columns));
        EXPECT_FLOAT_EQ(browser.m_fMarginY, 0.5f / float(c.rows));
    }
}

TEST(AlgorithmBrowserGrid, WithoutImagesNothingCanBeChosen)
{
    BrowserTestClock clock;
    HDRAlgorithmBrowser browser(nullptr);
    browser.m_iImageCount = 0;
    browser.show();
    QApplication::processEvents();
    EXPECT_EQ(browser.m_iGridColumns, 1);
    EXPECT_EQ(browser.m_iGridRows, 1);
    BrowserHover(browser, 0);
    EXPECT_EQ(browser.m_iHoveredIndex, -1);
    BrowserMouse(browser.View()->viewport(), QEvent::MouseButtonDblClick, BrowserCellCentre(browser, 0),
                 Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(browser.m_iResultIndex, -1);
    EXPECT_TRUE(browser.isVisible());
    // The placeholder: a black veil at opacity 0.1 over the grey 46 background.
    const QRgb centre = BrowserPixel(browser, BrowserCellCentre(browser, 0));
    EXPECT_LT(qRed(centre), 46);
    EXPECT_GT(qRed(centre), 36);
    EXPECT_EQ(BrowserPixel(browser, QPoint(1, 1)), qRgb(46, 46, 46) & 0xFFFFFFu);
}

TEST_F(BrowserTest, ShowingMeasuresTheFrameIntervalAndStartsTheTimer)
{
    // Five redraws of 50 ms in all: 10 ms each, times 1.5 gives 15, below 16.
    EXPECT_FLOAT_EQ(browser->m_fFrameInterval, 16.66f);
    ASSERT_NE(browser->RedrawTimer(), nullptr);
    EXPECT_EQ(browser->RedrawTimer()->interval(), 16);
    EXPECT_TRUE(browser->RedrawTimer()->isActive());
    EXPECT_EQ(browser->m_iResultIndex, -1);
    browser->exitClicked();
    EXPECT_EQ(browser->RedrawTimer(), nullptr);
    EXPECT_FALSE(browser->isVisible());
}

TEST_F(BrowserTest, VariantsAreDrawnInTheirCellsWithTheReferenceFramed)
{
    BrowserHover(*browser, 3);
    const QRgb expected[4] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(BrowserPixel(*browser, BrowserCellCentre(*browser, i) + QPoint(0, 10)), expected[i] & 0xFFFFFFu)
            << "cell " << i;
    EXPECT_EQ(browser->m_iHoveredIndex, 3);
    // The reference (cell 0) has a green dashed frame 4 pixels outside its picture:
    // find the picture's left edge on the centre row, then look 3..5 pixels left of it.
    const QPoint c0 = BrowserCellCentre(*browser, 0);
    int left = c0.x();
    while (left > 0 && BrowserPixel(*browser, QPoint(left - 1, c0.y() + 10)) == (expected[0] & 0xFFFFFFu))
        --left;
    bool green = false;
    for (int y = c0.y() - 30; y < c0.y() + 30; ++y)
        for (int dx = 3; dx <= 6; ++dx) {
            const QRgb p = BrowserPixel(*browser, QPoint(left - dx, y));
            green = green || (qGreen(p) > qRed(p) + 20 && qGreen(p) > qBlue(p) + 20);
        }
    EXPECT_TRUE(green);
}

TEST_F(BrowserTest, ShownPictureStaysWhenTheCoreScratchBufferIsOverwritten)
{
    // A kernel on another thread writes into the core's grow-only scratch buffer;
    // the browser draws into a surface of its own, so its picture stays.
    BrowserHover(*browser, 3);
    const QImage before = browser->Surface().copy();
    const QImage shown = browser->Label()->pixmap().toImage();
    const uint64_t bytes = uint64_t(browser->m_iViewWidth) * uint64_t(browser->m_iViewHeight) * 4;
    auto* scratch = static_cast<unsigned char*>(MP_UpdateBuffer(bytes));
    ASSERT_NE(scratch, nullptr);
    std::memset(scratch, 0xA5, size_t(bytes));
    EXPECT_TRUE(browser->Surface() == before);
    EXPECT_TRUE(browser->Label()->pixmap().toImage() == shown);
    EXPECT_NE(static_cast<const void*>(browser->Surface().constBits()), static_cast<const void*>(scratch));
}

TEST_F(BrowserTest, DoubleClickChoosesTheHoveredVariantOnly)
{
    // Empty space between the cells: nothing chosen, the window stays.
    for (int i = 0; i < 40; ++i)
        browser->calcView();
    BrowserMouse(Viewport(), QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    browser->calcView();
    EXPECT_EQ(browser->m_iHoveredIndex, -1);
    BrowserMouse(Viewport(), QEvent::MouseButtonDblClick, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(browser->m_iResultIndex, -1);
    EXPECT_TRUE(browser->isVisible());

    BrowserHover(*browser, 2);
    BrowserMouse(Viewport(), QEvent::MouseButtonDblClick, BrowserCellCentre(*browser, 2), Qt::LeftButton,
                 Qt::LeftButton);
    EXPECT_EQ(browser->m_iResultIndex, 2);
    EXPECT_FALSE(browser->isVisible());
}

TEST_F(BrowserTest, ClickMarksTheReferenceAndDragPansWithoutIt)
{
    BrowserHover(*browser, 1);
    const QPoint at = BrowserCellCentre(*browser, 1);
    // A press and release that moves 4 pixels is a click.
    BrowserMouse(Viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    BrowserMouse(Viewport(), QEvent::MouseButtonRelease, at + QPoint(4, -4), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(browser->m_iReferenceIndex, 1);
    EXPECT_FLOAT_EQ(browser->m_fTargetCenterX, 0.5f);

    // Moving 20 pixels right with the left button pans and leaves the reference.
    BrowserHover(*browser, 3);
    const QPoint from = BrowserCellCentre(*browser, 3);
    BrowserMouse(Viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        BrowserMouse(Viewport(), QEvent::MouseMove, from + QPoint(5 * step, 0), Qt::NoButton, Qt::LeftButton);
    BrowserMouse(Viewport(), QEvent::MouseButtonRelease, from + QPoint(20, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(browser->m_iReferenceIndex, 1);
    // The shown zoom is 1: the centre moves by 20 / view width, within the margins 0.25..0.75.
    EXPECT_NEAR(browser->m_fTargetCenterX, 0.5f + 20.0f / float(browser->m_iViewWidth), 1e-6f);
    EXPECT_FLOAT_EQ(browser->m_fTargetCenterY, 0.5f);
    // A long drag stops at the margin.
    BrowserMouse(Viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    BrowserMouse(Viewport(), QEvent::MouseMove, from + QPoint(-browser->m_iViewWidth, 0), Qt::NoButton,
                 Qt::LeftButton);
    BrowserMouse(Viewport(), QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    EXPECT_FLOAT_EQ(browser->m_fTargetCenterX, 0.25f);
}

TEST_F(BrowserTest, RightButtonShowsTheReferenceInTheHoveredCellUntilRelease)
{
    BrowserHover(*browser, 3);
    const QPoint at = BrowserCellCentre(*browser, 3) + QPoint(0, 10);
    ASSERT_EQ(BrowserPixel(*browser, at), qRgb(200, 200, 0) & 0xFFFFFFu);
    BrowserMouse(Viewport(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    browser->calcView();
    EXPECT_EQ(browser->ReferenceShownInCell(), 3);
    EXPECT_EQ(BrowserPixel(*browser, at), qRgb(200, 0, 0) & 0xFFFFFFu);
    // Over the reference itself there is nothing to compare.
    BrowserMouse(Viewport(), QEvent::MouseMove, BrowserCellCentre(*browser, 0), Qt::NoButton, Qt::RightButton);
    browser->calcView();
    browser->calcView();
    EXPECT_EQ(browser->ReferenceShownInCell(), -1);
    BrowserMouse(Viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::RightButton);
    browser->calcView();
    browser->calcView();
    EXPECT_EQ(browser->ReferenceShownInCell(), 3);
    BrowserMouse(Viewport(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    browser->calcView();
    EXPECT_EQ(browser->ReferenceShownInCell(), -1);
    EXPECT_EQ(BrowserPixel(*browser, at), qRgb(200, 200, 0) & 0xFFFFFFu);
    EXPECT_EQ(browser->m_iReferenceIndex, 0);
}

TEST_F(BrowserTest, WheelZoomsOnlyWithoutTheLeftButtonAndWithinTheLimits)
{
    browser->calcView();
    // 64 x 40 pictures in cells of W/2 x H/2: the zoom at their own size.
    const float fit = std::min(float(browser->m_iViewWidth / 2) / 64.0f, float(browser->m_iViewHeight / 2) / 40.0f);
    const float maxZoom = 1.0f / (0.95f * fit);
    ASSERT_FLOAT_EQ(browser->m_fMaxZoom, maxZoom);
    const QPoint at = BrowserCellCentre(*browser, 0);

    // These pictures are smaller than their cells: the maximum zoom is below 1,
    // and every zoom command lands on it.
    ASSERT_LT(maxZoom, 1.0f);
    BrowserMouse(Viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    BrowserWheel(Viewport(), at, 120, Qt::LeftButton);
    EXPECT_FLOAT_EQ(browser->m_fTargetZoom, 1.0f);
    BrowserMouse(Viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    BrowserWheel(Viewport(), at, 120, Qt::NoButton);
    EXPECT_FLOAT_EQ(browser->m_fTargetZoom, maxZoom);
    browser->shortcutToStart();
    browser->shortcutZoomIn();
    EXPECT_FLOAT_EQ(browser->m_fTargetZoom, maxZoom);
    browser->shortcutToStart();
    browser->shortcutZoomOut();
    EXPECT_FLOAT_EQ(browser->m_fTargetZoom, maxZoom);
}

TEST(AlgorithmBrowserZoom, ZoomStaysBetweenOneAndTheOwnSizeOfTheImages)
{
    BrowserTestClock clock;
    HDRAlgorithmBrowser browser(nullptr);
    // Pictures much larger than their cells.
    std::vector<unsigned char> big = BrowserSolid(3000, 2000, 1, 2, 3);
    for (int i = 0; i < 4; ++i)
        browser.SetImageBufferPointer(big.data(), i, 3000, 2000);
    browser.m_iImageCount = 4;
    browser.show();
    QApplication::processEvents();
    const float fit =
        std::min(float(browser.m_iViewWidth / 2) / 3000.0f, float(browser.m_iViewHeight / 2) / 2000.0f);
    const float maxZoom = 1.0f / (0.95f * fit);
    ASSERT_FLOAT_EQ(browser.m_fMaxZoom, maxZoom);
    ASSERT_GT(maxZoom, 2.0f);
    // Up to 150 images a step is half the range: two steps reach the limit.
    browser.shortcutZoomIn();
    EXPECT_FLOAT_EQ(browser.m_fTargetZoom, 1.0f + (maxZoom - 1.0f) * 0.5f);
    browser.shortcutZoomIn();
    browser.shortcutZoomIn();
    EXPECT_FLOAT_EQ(browser.m_fTargetZoom, maxZoom);
    QWidget* viewport = browser.View()->viewport();
    BrowserWheel(viewport, QPoint(10, 10), 1200, Qt::NoButton);
    EXPECT_FLOAT_EQ(browser.m_fTargetZoom, maxZoom);
    // The wheel: delta x frame interval x 0.0001.
    BrowserWheel(viewport, QPoint(10, 10), -120, Qt::NoButton);
    EXPECT_NEAR(browser.m_fTargetZoom, maxZoom - 120.0f * 16.66f * 0.0001f, 1e-5f);
    for (int i = 0; i < 4; ++i)
        browser.shortcutZoomOut();
    EXPECT_FLOAT_EQ(browser.m_fTargetZoom, 1.0f);
    // Keys move by one cell within the margins; start and centre go back.
    browser.shortcutMoveLeft();
    EXPECT_FLOAT_EQ(browser.m_fTargetCenterX, 0.75f);
    browser.shortcutMoveDown();
    EXPECT_FLOAT_EQ(browser.m_fTargetCenterY, 0.25f);
    browser.shortcutZoomIn();
    browser.shortcutToCenter();
    EXPECT_FLOAT_EQ(browser.m_fTargetCenterX, 0.5f);
    EXPECT_GT(browser.m_fTargetZoom, 1.0f);
    browser.shortcutToStart();
    EXPECT_FLOAT_EQ(browser.m_fTargetZoom, 1.0f);
    // The shown zoom eases towards its target with every redraw.
    browser.shortcutZoomIn();
    const float before = browser.m_fZoom;
    browser.calcView();
    EXPECT_NEAR(browser.m_fZoom, before + (browser.m_fTargetZoom - before) * 16.66f * 0.01f, 1e-5f);
}

TEST(AlgorithmBrowserShortcuts, ConfiguredCommandsGetShortcutsThatWork)
{
    QTemporaryDir dir;
    const QString ini = dir.path() + "/shortcuts.ini";
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[HDRAlgorithmBrowser]\nzoomIn=Qt::Key_Plus\nselect=Qt::Key_Enter\ntoStart=Qt::Key_Space\n");
    file.close();
    CShortcutHelper helper(ini);
    HDRAlgorithmBrowser browser(nullptr);
    browser.CreateShortcuts(nullptr);
    browser.CreateShortcuts(&helper);
    EXPECT_NE(browser.Shortcut(HDRAlgorithmBrowser::eZoomIn), nullptr);
    EXPECT_NE(browser.Shortcut(HDRAlgorithmBrowser::eSelect), nullptr);
    EXPECT_NE(browser.Shortcut(HDRAlgorithmBrowser::eToStart), nullptr);
    EXPECT_EQ(browser.Shortcut(HDRAlgorithmBrowser::eZoomOut), nullptr);
    EXPECT_EQ(browser.Shortcut(HDRAlgorithmBrowser::eMoveLeft), nullptr);
    EXPECT_EQ(browser.Shortcut(HDRAlgorithmBrowser::eZoomIn)->key(), QKeySequence(Qt::Key_Plus));
    browser.m_fMaxZoom = 3.0f;
    emit browser.Shortcut(HDRAlgorithmBrowser::eZoomIn)->activated();
    EXPECT_FLOAT_EQ(browser.m_fTargetZoom, 2.0f);
    emit browser.Shortcut(HDRAlgorithmBrowser::eToStart)->activated();
    EXPECT_FLOAT_EQ(browser.m_fTargetZoom, 1.0f);
    EXPECT_EQ(helper.GetNumberOfShortcuts("HDRAlgorithmBrowser", "zoomIn"), 1);
}

TEST(AlgorithmBrowserClose, CloseControlledAnswersMinusTwo)
{
    BrowserTestClock clock;
    HDRAlgorithmBrowser browser(nullptr);
    QTimer::singleShot(0, &browser, [&browser] { browser.CloseControlled(); });
    browser.exec();
    EXPECT_EQ(browser.m_iResultIndex, -2);
    EXPECT_EQ(browser.RedrawTimer(), nullptr);
    // The next showing starts without a choice again.
    QTimer::singleShot(0, &browser, [&browser] {
        EXPECT_EQ(browser.m_iResultIndex, -1);
        browser.exitClicked();
    });
    browser.exec();
    EXPECT_EQ(browser.m_iResultIndex, -1);
}

// ---------------------------------------------------------------------------
// The variant generators

namespace
{

// Stands in for the main window: renders a picture whose 16-bit samples carry a
// value of the current choice in their high bytes (and noise in the low bytes),
// at 48 x 32 in preview mode and 96 x 64 otherwise, and counts what it is asked.
class VariantHost : public HDRPostProcessingPanelHost
{
public:
    VariantHost() { m_pPrevious = Install(this); }
    ~VariantHost() override { Install(m_pPrevious); }

    void UpdateCurrentPostProcessing() override
    {
        if (chain && (chain->m_bChanged || chain->m_bForceUpdate)) {
            chain->m_bChanged = false;
            ++chainRuns;
            Render();
        }
    }
    bool IsPreviewMode() const override { return preview; }
    void TogglePreviewMode() override
    {
        preview = !preview;
        ++toggles;
        Render();
    }
    double NowMilliseconds() override { return 0.0; }
    void ProcessEvents() override {}
    HDRAlgorithmBrowser* AlgorithmBrowser() override { return browser; }
    unsigned short* ActualResultBuffer(int* w, int* h) override
    {
        if (noResult && noResult()) {
            *w = *h = 0;
            return nullptr;
        }
        *w = width;
        *h = height;
        return picture.data();
    }
    void UpdateHDRForced() override
    {
        ++merges;
        Render();
    }
    void RePrepareSeries() override { ++prepares; }
    void StopPresetPreviews() override { ++presetStops; }
    void RestartPresetPreviews() override { ++presetRestarts; }
    int RunMessageBox(QMessageBox& box) override
    {
        boxTitles << box.windowTitle();
        boxTexts << box.text();
        QStringList buttons;
        for (QAbstractButton* b : box.buttons())
            buttons << b->text();
        boxButtons << buttons;
        return 0;
    }

    void Render()
    {
        value = valueOf ? valueOf() : 0;
        width = preview ? 48 : 96;
        height = preview ? 32 : 64;
        picture.assign(size_t(width) * size_t(height) * 3, 0);
        for (size_t i = 0; i < picture.size(); i += 3) {
            picture[i] = static_cast<unsigned short>((value << 8) | (i & 0xFF));
            picture[i + 1] = static_cast<unsigned short>(((value + 1) << 8) | 0x11);
            picture[i + 2] = static_cast<unsigned short>(((value + 2) << 8) | 0xFF);
        }
    }

    HDRAlgorithmBrowser* browser = nullptr;
    CPostProcessing* chain = nullptr;
    std::function<int()> valueOf;
    std::function<bool()> noResult;
    bool preview = true;
    int value = 0, width = 0, height = 0;
    std::vector<unsigned short> picture;
    int toggles = 0, merges = 0, prepares = 0, chainRuns = 0, presetStops = 0, presetRestarts = 0;
    QStringList boxTitles, boxTexts;
    QList<QStringList> boxButtons;

private:
    HDRPostProcessingPanelHost* m_pPrevious = nullptr;
};

// The effect definitions of one test in a temporary file: one effect with a layer row.
class VariantDefinitions
{
public:
    VariantDefinitions()
    {
        const QString path = m_dir.path() + "/PPOperators.xml";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n"
                   "<operator visible=\"1\" version=\"0\" name=\"Schärfe\" kernel=\"MP_calcPixelVariantA\" "
                   "type=\"enhance\"><slider visible=\"1\" version=\"0\" name=\"Stärke\" low=\"l\" high=\"h\" "
                   "unit=\"%\" min=\"0\" max=\"100\" default=\"0.5\" style=\" \"/><combo visible=\"1\" "
                   "version=\"0\"/><geometry visible=\"1\" version=\"0\"/></operator>\n</operators>\n");
        file.close();
        HDRPostProcessingDockWidget::SetDefinitionsPath(path);
    }
    ~VariantDefinitions() { HDRPostProcessingDockWidget::SetDefinitionsPath(QString()); }

private:
    QTemporaryDir m_dir;
};

// What a variant shows: its size and the high bytes of its first pixel.
struct SVariantSeen
{
    int width = 0, height = 0;
    int r = -1, g = -1, b = -1;
    bool uniform = false;
};

std::vector<SVariantSeen> VariantsSeen(const HDRAlgorithmBrowser& b)
{
    std::vector<SVariantSeen> seen;
    for (int k = 0; k < b.m_iImageCount; ++k) {
        SVariantSeen s;
        if (const unsigned char* p = b.m_pImages[k]) {
            s.width = b.m_iImageWidths[k];
            s.height = b.m_iImageHeights[k];
            s.r = p[0];
            s.g = p[1];
            s.b = p[2];
            s.uniform = true;
            for (int i = 0; i < s.width * s.height * 3; i += 3)
                s.uniform = s.uniform && p[i] == s.r && p[i + 1] == s.g && p[i + 2] == s.b;
        }
        seen.push_back(s);
    }
    return seen;
}

// Runs a click while the browser is open: `whileOpen` inspects it and then
// chooses or closes.
void VariantsWhileOpen(HDRAlgorithmBrowser& b, std::function<void()> whileOpen)
{
    // A failed check inside leaves the browser open: it is closed then, so that
    // the generation never waits for a user.
    QTimer::singleShot(0, &b, [&b, whileOpen] {
        whileOpen();
        if (b.isVisible())
            b.exitClicked();
    });
}

void VariantsChoose(HDRAlgorithmBrowser& b, int k)
{
    BrowserHover(b, k);
    ASSERT_EQ(b.m_iHoveredIndex, k);
    b.shortcutSelect();
}

class VariantGenerationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        browser = std::make_unique<HDRAlgorithmBrowser>(nullptr);
        host.browser = browser.get();
    }

    BrowserTestClock clock;
    VariantHost host;
    std::unique_ptr<HDRAlgorithmBrowser> browser;
};

} // namespace

TEST_F(VariantGenerationTest, LayerModeBrowserSkipsSeparatorsAndMapsBackToTheBoxEntries)
{
    VariantDefinitions definitions;
    HDRPostProcessingDockWidget panel("Expertenmodus", nullptr);
    CPostProcessing chain;
    host.chain = &chain;
    panel.SetCurrentPostProcessing(&chain);
    ASSERT_FALSE(panel.m_ListWidgetItems.isEmpty());
    panel.addNewOperator(panel.m_ListWidgetItems[0]);
    ASSERT_EQ(chain.Operators().size(), 1u);
    GUI::CComboBox* box = panel.m_ParameterSets[0].layerModes[0];
    // The picture's value follows the blend mode stored in the effect's layer group.
    size_t layer = 0;
    while (layer < chain.Operators()[0].groups.size() && chain.Operators()[0].groups[layer].type != eCOMBO)
        ++layer;
    ASSERT_LT(layer, chain.Operators()[0].groups.size());
    auto storedMode = [&chain, layer] { return int(chain.Operators()[0].groups[layer].values[0]); };
    host.valueOf = [storedMode] { return storedMode() * 4 + 3; };
    // The box entries that are variants: every entry with text.
    std::vector<int> entries;
    QList<QString> texts;
    for (int i = 0; i < box->count(); ++i)
        if (!box->itemText(i).isEmpty()) {
            entries.push_back(i);
            texts.append(box->itemText(i));
        }
    ASSERT_EQ(entries.size(), 43u);
    ASSERT_EQ(box->count(), 52);
    const int start = entries[7];
    box->setCurrentIndex(start);
    const int startMode = box->itemData(start).toInt();
    ASSERT_EQ(storedMode(), startMode);
    host.preview = false;
    host.Render();

    // The page's browser button starts it.
    QPushButton* button = nullptr;
    for (QPushButton* b : panel.findChildren<QPushButton*>())
        if (b->toolTip().contains("Tooltip LayerMode Browser Button"))
            button = b;
    ASSERT_NE(button, nullptr);

    for (const int chosen : {20, -1}) {
        SCOPED_TRACE(chosen);
        host.toggles = 0;
        bool opened = false;
        VariantsWhileOpen(*browser, [&] {
            opened = true;
            EXPECT_TRUE(host.preview);
            EXPECT_EQ(browser->m_iImageCount, 43);
            EXPECT_EQ(browser->m_Captions, texts);
            EXPECT_EQ(browser->m_iReferenceIndex, 7);
            const std::vector<SVariantSeen> seen = VariantsSeen(*browser);
            for (int k = 0; k < 43; ++k) {
                const int v = box->itemData(entries[size_t(k)]).toInt() * 4 + 3;
                EXPECT_EQ(seen[size_t(k)].width, 48) << k;
                EXPECT_EQ(seen[size_t(k)].height, 32) << k;
                EXPECT_EQ(seen[size_t(k)].r, v) << k;
                EXPECT_EQ(seen[size_t(k)].g, v + 1) << k;
                EXPECT_EQ(seen[size_t(k)].b, v + 2) << k;
                EXPECT_TRUE(seen[size_t(k)].uniform) << k;
            }
            EXPECT_FLOAT_EQ(MP_UI_GetPreviewGenerationProgress(), 1.0f);
            if (chosen >= 0)
                VariantsChoose(*browser, chosen);
            else
                browser->exitClicked();
        });
        button->click();
        EXPECT_TRUE(opened);
        const int entry = chosen >= 0 ? entries[size_t(chosen)] : start;
        EXPECT_EQ(box->currentIndex(), entry);
        EXPECT_EQ(storedMode(), box->itemData(entry).toInt());
        // Back to the preview mode of the start, which recomputed the picture.
        EXPECT_FALSE(host.preview);
        EXPECT_EQ(host.toggles, 2);
        EXPECT_EQ(host.width, 96);
        EXPECT_EQ(host.value, box->itemData(entry).toInt() * 4 + 3);
        // The presets panel is not restarted after a layer-mode generation.
        EXPECT_EQ(host.presetRestarts, 0);
        // The next run starts from the mode in use.
        box->setCurrentIndex(start);
    }
}

TEST_F(VariantGenerationTest, OperatorAndMetricBrowsersComputeEveryChoiceAndRestoreTheStart)
{
    VariantDefinitions definitions;
    HDRPostProcessingDockWidget panel("Expertenmodus", nullptr);
    HDROperatorDockWidget operators("HDR", nullptr);
    ASSERT_EQ(g_pHDROperatorDockWidget, &operators);
    GUI::CComboBox* metric = operators.m_pFusionMetricComboBox;
    const int amount = operators.GetHDRAlgorithmAmount();
    ASSERT_GT(amount, 4);
    ASSERT_GT(metric->count(), 3);

    struct Case
    {
        const char* name;
        void (HDRPostProcessingDockWidget::*slot)();
        int start;
        int chosen;
    };
    const Case cases[] = {
        {"operator", &HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked, 2, 4},
        {"operator", &HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked, 3, -1},
        {"metric", &HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked, 1, 3},
        {"metric", &HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " from " << c.start << " choosing " << c.chosen);
        const bool isOperator = std::strcmp(c.name, "operator") == 0;
        auto current = [&] { return isOperator ? operators.GetCurrentHDRAlgorithmIndex() : metric->currentIndex(); };
        host.valueOf = [&] { return current() * 10 + 1; };
        const int count = isOperator ? amount : metric->count();
        if (isOperator)
            operators.SetOperatorByIndex(c.start);
        else
            metric->setCurrentIndex(c.start);
        host.preview = true;
        host.Render();
        host.merges = host.prepares = host.toggles = host.presetRestarts = 0;
        int mergesWhileOpen = 0;
        VariantsWhileOpen(*browser, [&] {
            mergesWhileOpen = host.merges;
            EXPECT_EQ(browser->m_iImageCount, count);
            EXPECT_EQ(browser->m_iReferenceIndex, c.start);
            for (int k = 0; k < count; ++k)
                EXPECT_EQ(browser->m_Captions[k], isOperator ? operators.GetOperatorName(k) : metric->itemText(k));
            const std::vector<SVariantSeen> seen = VariantsSeen(*browser);
            for (int k = 0; k < count; ++k) {
                EXPECT_EQ(seen[size_t(k)].r, k * 10 + 1) << k;
                EXPECT_EQ(seen[size_t(k)].width, 48) << k;
            }
            if (c.chosen >= 0)
                VariantsChoose(*browser, c.chosen);
            else
                browser->exitClicked();
        });
        (panel.*c.slot)();
        const int applied = c.chosen >= 0 ? c.chosen : c.start;
        EXPECT_EQ(current(), applied);
        // One merge per variant, one more for the applied choice; the series is
        // prepared for each of them.
        EXPECT_EQ(mergesWhileOpen, count);
        EXPECT_EQ(host.merges, count + 1);
        EXPECT_EQ(host.prepares, count + 1);
        EXPECT_EQ(host.value, applied * 10 + 1);
        EXPECT_EQ(host.toggles, 0);
        EXPECT_EQ(host.presetRestarts, 1);
    }
}

namespace
{

// The operator panel with the fusion profiles of one test in the profile folder: each
// profile holds an operator row and a fusion-metric entry, and the picture's value
// tells them apart (row * 10 + metric + 1). The panel's request for a merge merges as
// the main window does in real-time mode.
class ProfileVariants
{
public:
    explicit ProfileVariants(VariantHost& host) : m_Host(host)
    {
        QDir(HDROperatorDockWidget::ProfileFolder()).removeRecursively();
        QDir().mkpath(HDROperatorDockWidget::ProfileFolder());
        QObject::connect(&operators, &HDROperatorDockWidget::operatorUpdatedForced, &operators,
                         [this] { m_Host.UpdateHDRForced(); });
        host.valueOf = [this] { return Value(); };
    }
    ~ProfileVariants()
    {
        m_Host.valueOf = nullptr;
        QDir(HDROperatorDockWidget::ProfileFolder()).removeRecursively();
    }

    void Set(int row, int metric)
    {
        operators.SetOperatorByIndex(row);
        operators.m_pHDRPresetComboBox->SetCurrentIndex(0, true);
        operators.m_pFusionMetricComboBox->SetCurrentIndex(metric, true);
    }
    void Save(const QString& name, int row, int metric)
    {
        Set(row, metric);
        operators.SaveProfile(HDROperatorDockWidget::ProfileFolder() + name + ".pfp");
    }
    int Value() const
    {
        return operators.GetCurrentHDRAlgorithmIndex() * 10 + operators.m_pFusionMetricComboBox->currentIndex() + 1;
    }

    HDROperatorDockWidget operators{"HDR", nullptr};

private:
    VariantHost& m_Host;
};

} // namespace

TEST_F(VariantGenerationTest, ProfileBrowserComputesEveryProfileAndAppliesThePickOrTheStart)
{
    VariantDefinitions definitions;
    HDRPostProcessingDockWidget panel("Expertenmodus", nullptr);
    ProfileVariants profiles(host);
    HDROperatorDockWidget& operators = profiles.operators;
    GUI::CComboBox* box = operators.m_pFusionProfileComboBox;
    ASSERT_GT(operators.GetHDRAlgorithmAmount(), 4);
    ASSERT_GT(operators.m_pFusionMetricComboBox->count(), 5);
    // Saved in the other order: the selector lists them by name.
    profiles.Save("Beta", 4, 5);
    profiles.Save("Alpha", 1, 2);
    operators.FillFusionProfileComboBox();
    ASSERT_EQ(operators.FusionProfileNames(), QStringList({"Alpha", "Beta"}));
    const int alpha = 1 * 10 + 2 + 1, beta = 4 * 10 + 5 + 1;

    struct Case
    {
        int startEntry;   // the selector entry in use before the click
        bool preview;     // the preview switch before the click
        int chosen;       // the variant picked, -1: closed without a pick
        int entryAfter;   // the selector entry afterwards
        int valueAfter;   // the picture afterwards
    };
    const Case cases[] = {
        // "Profil auswählen" over the panel's own values: no variant is framed.
        {0, true, 1, 3, beta},
        {0, false, 0, 2, alpha},
        // Closing restores the starting profile after the last variant (Beta) was computed.
        {2, false, -1, 2, alpha},
        {3, true, 0, 2, alpha},
        // Back to "Profil auswählen": the panel keeps the values of the last profile loaded.
        {0, true, -1, 0, beta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from entry " << c.startEntry << " choosing " << c.chosen);
        profiles.Set(0, 0);
        if (c.startEntry > 0)
            ASSERT_TRUE(operators.ChooseFusionProfile(c.startEntry));
        else
            box->SetCurrentIndex(0, true);
        ASSERT_EQ(operators.FusionProfileIndex(), c.startEntry);
        host.preview = c.preview;
        host.Render();
        host.merges = host.prepares = host.toggles = host.presetRestarts = 0;
        int mergesWhileOpen = -1;
        bool previewWhileOpen = false;
        VariantsWhileOpen(*browser, [&] {
            mergesWhileOpen = host.merges;
            previewWhileOpen = host.preview;
            EXPECT_EQ(browser->m_iImageCount, 2);
            EXPECT_EQ(browser->m_Captions, QList<QString>({"Alpha", "Beta"}));
            EXPECT_EQ(browser->m_iReferenceIndex, c.startEntry >= 2 ? c.startEntry - 2 : -1);
            const std::vector<SVariantSeen> seen = VariantsSeen(*browser);
            ASSERT_EQ(seen.size(), 2u);
            EXPECT_EQ(seen[0].r, alpha);
            EXPECT_EQ(seen[1].r, beta);
            for (const SVariantSeen& v : seen) {
                EXPECT_EQ(v.width, 48);
                EXPECT_TRUE(v.uniform);
            }
            if (c.chosen >= 0)
                VariantsChoose(*browser, c.chosen);
            else
                browser->exitClicked();
        });
        panel.fusionProfileBrowserButtonClicked();
        ASSERT_GE(mergesWhileOpen, 0) << "the browser did not open";
        EXPECT_TRUE(previewWhileOpen);
        EXPECT_EQ(box->currentIndex(), c.entryAfter);
        EXPECT_EQ(profiles.Value(), c.valueAfter);
        EXPECT_EQ(host.value, c.valueAfter);
        // One merge per profile, however the panel asks for it.
        EXPECT_EQ(mergesWhileOpen, 2);
        if (c.preview) {
            // Recomputed once more for the applied choice.
            EXPECT_EQ(host.merges, 3);
            EXPECT_EQ(host.toggles, 0);
        } else {
            // The preview mode of the start returns, which recomputes.
            EXPECT_EQ(host.merges, 2);
            EXPECT_EQ(host.toggles, 2);
            EXPECT_FALSE(host.preview);
            EXPECT_EQ(host.width, 96);
        }
        EXPECT_EQ(host.prepares, 3);
        EXPECT_EQ(host.presetRestarts, 1);
    }
    EXPECT_TRUE(host.boxTitles.isEmpty());
}

TEST_F(VariantGenerationTest, ProfileBrowserWithoutProfilesShowsTheInformationBoxOnly)
{
    VariantDefinitions definitions;
    HDRPostProcessingDockWidget panel("Expertenmodus", nullptr);
    ProfileVariants profiles(host);
    HDROperatorDockWidget& operators = profiles.operators;
    operators.FillFusionProfileComboBox();
    ASSERT_EQ(operators.m_pFusionProfileComboBox->count(), 2);
    host.preview = false;
    host.Render();
    bool opened = false;
    // Closes the browser should it open, so that the test never waits.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, browser.get(), [&] {
        opened = true;
        browser->exitClicked();
    });
    guard.start(0);
    panel.fusionProfileBrowserButtonClicked();
    guard.stop();
    EXPECT_FALSE(opened);
    EXPECT_EQ(host.boxTitles, QStringList({"Keine Profile vorhanden"}));
    EXPECT_EQ(host.boxTexts, QStringList({QString::fromUtf8("Es sind keine Profile für die Anzeige vorhanden.")}));
    EXPECT_EQ(host.boxButtons, QList<QStringList>({QStringList({"Ok"})}));
    // Nothing else: no preview switch, no merge, the presets panel untouched.
    EXPECT_EQ(host.toggles, 0);
    EXPECT_EQ(host.merges, 0);
    EXPECT_EQ(host.presetStops, 0);
    EXPECT_EQ(operators.m_pFusionProfileComboBox->currentIndex(), 0);

    // One profile is enough for a browser with one variant.
    profiles.Save("Einzig", 2, 1);
    operators.FillFusionProfileComboBox();
    VariantsWhileOpen(*browser, [&] {
        EXPECT_EQ(browser->m_iImageCount, 1);
        EXPECT_EQ(browser->m_Captions, QList<QString>({"Einzig"}));
        browser->exitClicked();
    });
    panel.fusionProfileBrowserButtonClicked();
    EXPECT_EQ(host.boxTitles.size(), 1);
    EXPECT_EQ(host.merges, 1);
}

TEST_F(VariantGenerationTest, FrameEmptiesMissingSlotsFramesOnlyTheChoiceInUseAndStopsWhenClosedByTheProgram)
{
    VariantDefinitions definitions;
    HDRPostProcessingDockWidget panel("Expertenmodus", nullptr);
    int choice = 0;
    std::vector<int> appliedAtEnd;
    int recomputes = 0;
    host.valueOf = [&choice] { return choice + 100; };
    auto generator = [&](int start) {
        HDRPostProcessingDockWidget::SVariantGenerator g;
        g.count = 4;
        g.start = start;
        g.applyDuring = [&](int i) {
            choice = i;
            host.Render();
        };
        g.caption = [](int i) { return QString("Wahl %1").arg(i); };
        g.applyAtEnd = [&](int i) {
            choice = i;
            appliedAtEnd.push_back(i);
        };
        g.recompute = [&] { ++recomputes; };
        return g;
    };

    // A first generation fills all four slots.
    VariantsWhileOpen(*browser, [&] {
        EXPECT_NE(browser->m_pImages[1], nullptr);
        EXPECT_EQ(browser->m_iReferenceIndex, 3);
        browser->exitClicked();
    });
    panel.RunVariantGeneration(generator(3));
    EXPECT_EQ(appliedAtEnd, std::vector<int>({3}));
    EXPECT_EQ(browser->m_pImages[0], nullptr); // the copies are gone with the browser closed

    // Choice 1 yields no picture: its variant keeps caption and place, its slot
    // stays empty (no picture of the earlier generation). The skipped starting
    // choice is not among the variants, so none is framed.
    host.noResult = [&choice] { return choice == 1; };
    HDRPostProcessingDockWidget::SVariantGenerator g = generator(0);
    g.skip = [](int i) { return i == 0; };
    VariantsWhileOpen(*browser, [&] {
        EXPECT_EQ(browser->m_iImageCount, 3);
        EXPECT_EQ(browser->m_Captions, QList<QString>({"Wahl 1", "Wahl 2", "Wahl 3"}));
        EXPECT_EQ(browser->m_pImages[0], nullptr);
        ASSERT_NE(browser->m_pImages[1], nullptr);
        EXPECT_EQ(browser->m_pImages[1][0], 102);
        EXPECT_EQ(browser->m_iReferenceIndex, -1);
        // The empty slot shows a placeholder and cannot be chosen.
        BrowserHover(*browser, 0);
        EXPECT_EQ(browser->m_iHoveredIndex, -1);
        VariantsChoose(*browser, 2);
    });
    panel.RunVariantGeneration(g);
    EXPECT_EQ(appliedAtEnd, std::vector<int>({3, 3}));
    host.noResult = nullptr;

    // Closed by the program (a new project): nothing is applied or restored.
    host.preview = false;
    host.toggles = 0;
    recomputes = 0;
    VariantsWhileOpen(*browser, [&] { browser->CloseControlled(); });
    panel.RunVariantGeneration(generator(2));
    EXPECT_EQ(appliedAtEnd, std::vector<int>({3, 3}));
    EXPECT_EQ(host.toggles, 1);
    EXPECT_TRUE(host.preview);
    EXPECT_EQ(recomputes, 0);
    EXPECT_EQ(host.presetRestarts, 2);
}

// ---------------------------------------------------------------------------
// The old house series

TEST(VariantGenerationOldHouse, OperatorBrowserShowsOneDistinctVariantPerOperatorAndMergesWithThePick)
{
    MP_UI_Init(nullptr, QThread::idealThreadCount());
    MP_UI_SetPanoramaMode(0);
    HDRRAWDevelopmentOptions options;
    options.disableAllGroupboxStates();
    g_pRAWDevelopment = &options;
    TestExposureListener exposureListener;
    exposureListener.previewSwitch = true;

    VariantDefinitions definitions;
    HDRPostProcessingDockWidget panel("Expertenmodus", nullptr);
    HDROperatorDockWidget operators("HDR", nullptr);
    auto fromPanel = [&operators](const CExposureSeries& s) {
        HDRMergeSettings settings = s.m_MergeSettings;
        operators.FillMergeSettings(settings);
        return settings;
    };
    TestSeriesListener seriesListener;
    seriesListener.merge = [&](CExposureSeries& s, bool force) { s.HDR(force, fromPanel(s)); };
    CExposureSeries series;
    QVector<SExposure> files;
    for (int i = 1; i <= 3; ++i)
        files.append(SExposure{QString(LUMENTIS_TESTDATA) + QString("/merianos-oldhouse/OldHouse%1.jpg").arg(i),
                               nullptr, -1.0f});
    series.AddSeries(files);
    ASSERT_EQ(series.m_vecExposures.size(), 3);

    // The window's part: merges of the series in the preview mode of the switch.
    class OldHouseHost : public VariantHost
    {
    public:
        CExposureSeries* series = nullptr;
        TestExposureListener* listener = nullptr;
        std::function<HDRMergeSettings()> settings;
        unsigned short* ActualResultBuffer(int* w, int* h) override
        {
            *w = series->GetActualWidth();
            *h = series->GetActualHeight();
            return series->GetActualBuffer();
        }
        void UpdateHDRForced() override
        {
            ++merges;
            series->HDR(true, settings());
        }
        void RePrepareSeries() override { series->RememberState(); }
        bool IsPreviewMode() const override { return listener->previewSwitch; }
        void TogglePreviewMode() override
        {
            listener->previewSwitch = !listener->previewSwitch;
            series->HDR(true, settings());
        }
    };
    BrowserTestClock clock;
    HDRAlgorithmBrowser browser(nullptr);
    OldHouseHost host;
    host.browser = &browser;
    host.series = &series;
    host.listener = &exposureListener;
    host.settings = [&] { return fromPanel(series); };

    const int amount = operators.GetHDRAlgorithmAmount();
    ASSERT_GT(amount, 5);
    operators.SetOperatorByIndex(0);
    series.HDR(true, fromPanel(series));
    const int chosen = 5;
    std::vector<unsigned char> chosenVariant;
    VariantsWhileOpen(browser, [&] {
        ASSERT_EQ(browser.m_iImageCount, amount);
        EXPECT_EQ(browser.m_iReferenceIndex, 0);
        const size_t bytes = size_t(series.m_iWidthPrev) * size_t(series.m_iHeightPrev) * 3;
        for (int k = 0; k < amount; ++k) {
            ASSERT_NE(browser.m_pImages[k], nullptr) << k;
            EXPECT_EQ(browser.m_iImageWidths[k], series.m_iWidthPrev);
            EXPECT_EQ(browser.m_iImageHeights[k], series.m_iHeightPrev);
            EXPECT_EQ(browser.m_Captions[k], operators.GetOperatorName(k));
            for (int l = 0; l < k; ++l)
                EXPECT_NE(std::memcmp(browser.m_pImages[k], browser.m_pImages[l], bytes), 0)
                    << operators.GetOperatorName(k).toStdString() << " equals "
                    << operators.GetOperatorName(l).toStdString();
        }
        chosenVariant.assign(browser.m_pImages[chosen], browser.m_pImages[chosen] + bytes);
        const QByteArray screenshot = qgetenv("LUMENTIS_BROWSER_SCREENSHOT");
        if (!screenshot.isEmpty()) {
            // The pointer over the chosen variant, the first operator framed as in use.
            BrowserHover(browser, chosen);
            QApplication::processEvents();
            EXPECT_TRUE(browser.grab().save(QString::fromLocal8Bit(screenshot)));
        }
        VariantsChoose(browser, chosen);
    });
    panel.HDRAlgorithmBrowserButtonClicked();
    EXPECT_EQ(operators.GetCurrentHDRAlgorithmIndex(), chosen);
    EXPECT_EQ(series.m_strHDRKernel.toStdString(), operators.GetKernelName().toStdString());
    // The series now holds the merge of the chosen operator: the variant's picture.
    ASSERT_EQ(series.GetActualWidth(), series.m_iWidthPrev);
    std::vector<unsigned char> now(chosenVariant.size());
    HDRPostProcessingDockWidget::CopyHighBytes(series.GetActualBuffer(), now.data(), series.GetActualWidth(),
                                               series.GetActualHeight());
    EXPECT_TRUE(now == chosenVariant);
    g_pRAWDevelopment = nullptr;
}

TEST(VariantGenerationHelp, HelpTextJoinsThePanelPlaybackAndPanoramaTexts)
{
    VariantDefinitions definitions;
    HDRPostProcessingDockWidget panel("Expertenmodus", nullptr);
    QString text;
    panel.GetInfoText(text);
    // Without a translator the keys stand for their texts.
    EXPECT_EQ(text, QString("HDRPostProcessingDockWidgetHDRPostProcessingDockWidget RealtimeAnimMode"
                            "HDRPostProcessingDockWidget PanoramaMode</br>"));
}

// The catalogue builder of the effect panel: turns one definition document into
// catalogue items, catalogue operators, effect pages and parameter sets, and
// fills the pages' blend-mode boxes.

#include "panels/hdrpostprocessingdockwidget.h"

#include "core/MP_calc_tables.h"
#include "core/MP_calc_textures.h"
#include "engine/foundation_log.h"
#include "gui/GUI_ComboBox.h"
#include "gui/GUI_SpinBox.h"
#include "gui/hdrslider.h"
#include "panels/operatordefinitions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

using namespace OperatorDefinitions;

// The same context is used to translate definition attributes here and effect tool tips in
// EffectToolTipText.
const char* const kEffectContext = "PPOperators.xml";
// An effect element is valid up to this version (operators and their elements alike).
constexpr int kMaxEffectVersion = 3;

// A word's index is its group number and also indexes s_PPOperatorColors for the item's tint, so
// the order of these words fixes each group's colour.
const char* const kGroupWords[7] = {"tonemapping", "enhance", "geometry", "exposure", "color", "smooth", "artwork"};

// The group number of a type word (exact, case-sensitive), or -1.
int EffectGroupOfType(const QString& type)
{
    // For example, "color" gives 4, while "Color" gives -1 because the comparison is
    // case-sensitive.
    for (int i = 0; i < 7; ++i)
        if (type == QLatin1String(kGroupWords[i]))
            return i;
    return -1;
}

QString DefinitionText(const QDomElement& e, const char* attribute)
{
    return Translate(kEffectContext, e.attribute(QLatin1String(attribute)));
}

// The rows of a blend-mode box: source text and mode, -1 for a separator.
struct SBlendRow
{
    // The source text is only marked for extraction here. It is translated with tr when the box is
    // filled, under the same class context.
    const char* text;
    // The mode is stored as the row's item data. -1 marks a separator.
    int mode;
};
// Table order is box order, and the modes are not in numeric order. FillPage therefore looks a
// stored mode up by item data, not by index.
const SBlendRow kBlendRows[52] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal"), 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen"), 1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln"), 2},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt"), 4},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren"), 3},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge"), 5},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke"), 6},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch"), 26},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch"), 27},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden"), 30},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz"), 7},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation"), 8},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss"), 10},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren"), 31},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren"), 9},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht"), 12},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht"), 13},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht"), 18},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht"), 19},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt"), 20},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln"), 14},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten"), 15},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln"), 16},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten"), 17},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren"), 22},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten"), 23},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren"), 28},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren"), 29},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung"), 21},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division"), 11},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix"), 24},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division"), 25},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren"), 32},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren"), 33},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren"), 34},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren"), 35},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren"), 36},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal"), 37},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal"), 38},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal"), 39},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal"), 40},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal"), 41},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal"), 42},
};

// The builder's time and element count per step, written as its timing log.
struct SBuildTimes
{
    // The steps index both arrays, and eStepCount is their size.
    enum EStep { eInit = 0, eBase, eCombo, eGeo, eSlider, eSpline, eLine, ePos, eColor, eStepCount };
    // Milliseconds and element counts add up across all operators of one document.
    double ms[eStepCount] = {};
    int count[eStepCount] = {};

    void Log() const
    {
        // The labels follow the enum order.
        static const char* const kLabels[eStepCount] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                                        " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
        qint64 total = 0;
        for (int i = 0; i < eStepCount; ++i) {
            // Each line truncates its time to whole milliseconds. The total sums the truncated
            // values, so it can fall below the true sum.
            Helper::LogLine(QString("%1%2 ms (%3)").arg(kLabels[i]).arg(qint64(ms[i])).arg(count[i]));
            total += qint64(ms[i]);
        }
        Helper::LogLine(QString(" total   %1 ms").arg(total));
    }
};

} // namespace

void HDRPostProcessingDockWidget::FillLayerEffectComboBox(GUI::CComboBox* box)
{
    // A null box is left alone.
    if (!box)
        return;
    // Each separator goes at the current end, so the box keeps the table's order, and each mode
    // row carries its mode for FillPage.
    for (const SBlendRow& row : kBlendRows) {
        if (row.mode < 0)
            box->insertSeparator(box->count());
        else
            box->addItem(QIcon(), tr(row.text), QVariant(row.mode));
    }
}

QPushButton* HDRPostProcessingDockWidget::MakeButton(QWidget* parent, const char* tooltip, const char* icon,
                                                     const QSize& size)
{
    auto* button = new QPushButton(parent);
    // tooltip is a source text and is translated here. Callers pass it marked with QT_TR_NOOP.
    button->setToolTip(FormatToolTip(tr(tooltip)));
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    // A positive width fixes the whole size. Otherwise only the height is fixed. For example,
    // QSize(0, 51) gives the texture button a free width.
    if (size.width() > 0)
        button->setFixedSize(size);
    else
        button->setFixedHeight(size.height());
    return button;
}

void HDRPostProcessingDockWidget::AddToStackedWidgetFromDoc(QDomDocument doc)
{
    SBuildTimes times;
    const QDomElement root = doc.documentElement();

    // The init step covers collecting and validating the operator elements.
    double start = MP_UI_GetActualTime();
    QList<QDomElement> accepted;
    const QList<QDomElement> operators = Descendants(root, "operator");
    for (const QDomElement& op : operators)
        if (IsValid(op, kMaxEffectVersion))
            accepted.append(op);
    // The init count records every operator element found, including those IsValid refused.
    times.count[SBuildTimes::eInit] = int(operators.size());
    times.ms[SBuildTimes::eInit] += MP_UI_CalcTimeDifference(start);

    // This order sets a page's row order (all layer rows first, then geometry, and so on) and the
    // group count checked below.
    static const char* const kKinds[7] = {"combo", "geometry", "slider", "line", "position", "spline", "color"};
    for (const QDomElement& op : accepted) {
        start = MP_UI_GetActualTime();
        const QString name = DefinitionText(op, "name");
        const QString kernel = op.attribute("kernel");
        // A kernel already in the catalogue, compared case-insensitively, is skipped, so the first
        // definition wins, also across later documents.
        if (m_KernelNames.contains(kernel, Qt::CaseInsensitive))
            continue;
        const QString type = op.attribute("type");
        const int group = EffectGroupOfType(type);
        // A type outside the seven has no group number and no tint: refused.
        if (group < 0) {
            Helper::LogLine("ERROR in operator definitions: operator " + kernel + " has the unknown type \"" + type +
                            "\"");
            continue;
        }
        // One list of elements per kind, in the order of kKinds.
        QList<QDomElement> elements[7];
        int groups = 0;
        for (int k = 0; k < 7; ++k) {
            elements[k] = Descendants(op, kKinds[k]);
            groups += int(elements[k].size());
        }
        // A refused operator leaves no trace, not even its kernel name, so a later definition of
        // the same kernel can still be accepted.
        if (!FitsParameterSlots("operator definitions", kernel, groups))
            continue;

        // The kernel is recorded only after every check has passed.
        m_KernelNames.append(kernel);
        // The id is the kernel's qHash. It is stored as the row's user data and as the operator's
        // id.
        const quint32 id = quint32(qHash(kernel));
        // The item is created without a list. It is kept in m_ListWidgetItems and under its type
        // word.
        auto* item = new QListWidgetItem(nullptr, 0);
        m_ListWidgetItems.append(item);
        // Type words are recorded in the order they are first seen.
        if (!m_GroupMembers.contains(type)) {
            m_GroupNames.append(type);
            m_GroupMembers.insert(type, {});
        }
        m_GroupMembers[type].append(item);
        item->setText(name);
        item->setData(Qt::UserRole, QVariant(uint(id)));
        item->setBackground(s_PPOperatorColors[group]);

        // The catalogue operator carries no parameter groups. addNewOperator builds them from this
        // page's controls.
        SOperator catalogueOp;
        catalogueOp.kernel = kernel;
        catalogueOp.id = id;
        catalogueOp.name = name;
        catalogueOp.type = group;
        catalogueOp.active = true;
        catalogueOp.precalcSmooth = Integer(op, "precalcSmooth");
        catalogueOp.readBWPoint = Flag(op, "readBWpoint");
        catalogueOp.calcBW = Flag(op, "calcBW");
        catalogueOp.calcGradation = Flag(op, "calcGradation");
        catalogueOp.pano = Flag(op, "pano");
        m_vecOperators.append(catalogueOp);

        // From here to m_ParameterSets.push_back there is no early exit. The catalogue item,
        // operator, stack page and parameter set are therefore appended together, and one index
        // addresses all four.
        auto* page = new QGroupBox(m_pContent);
        m_pStackedWidget->addWidget(page);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // With SetFixedSize, the page always takes its layout's size hint.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(9, 0, 10, 11);
        layout->addSpacing(5);
        page->setTitle(name);
        SParameterSet set;
        times.count[SBuildTimes::eBase] += 1;
        times.ms[SBuildTimes::eBase] += MP_UI_CalcTimeDifference(start);

        // Maps kind index k to its timing step, in the order of kKinds.
        static const SBuildTimes::EStep kSteps[7] = {SBuildTimes::eCombo, SBuildTimes::eGeo,  SBuildTimes::eSlider,
                                                     SBuildTimes::eLine,  SBuildTimes::ePos,  SBuildTimes::eSpline,
                                                     SBuildTimes::eColor};
        for (int k = 0; k < 7; ++k) {
            start = MP_UI_GetActualTime();
            for (const QDomElement& e : elements[k]) {
                switch (k) {
                // Line, position, spline and colour elements all go to AddPickerRow with their
                // kind word.
                case 0: AddLayerRow(page, layout, e, set); break;
                case 1: AddGeometryRow(page, layout, e, set); break;
                case 2: AddSliderRow(page, layout, e, set); break;
                default: AddPickerRow(page, layout, e, kKinds[k], set); break;
                }
            }
            times.count[kSteps[k]] += int(elements[k].size());
            times.ms[kSteps[k]] += MP_UI_CalcTimeDifference(start);
        }
        // The page's controls are connected only once all of them exist.
        ConnectPageControls(set);
        m_ParameterSets.push_back(set);

        // A page without parameters gets a notice instead of controls.
        if (groups == 0) {
            auto* label = new QLabel(tr("keine Parameter verfügbar"), page);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setStyleSheet("font: italic");
            label->setFixedSize(253, 15);
            layout->addWidget(label);
        }
        layout->addSpacing(15);
    }
    // One timing log is written per document.
    times.Log();
}

void HDRPostProcessingDockWidget::AddLayerRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e,
                                              SParameterSet& set)
{
    // Each row holds a browser button, a blend-mode box and an opacity spin box, in that order.
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    QPushButton* browser = MakeButton(m_pContent, QT_TR_NOOP("Tooltip LayerMode Browser Button"), "HDRBrowser",
                                      QSize(32, 26));
    browser->setFlat(true);
    browser->setCheckable(false);
    connect(browser, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
    row->addWidget(browser);

    auto* box = new GUI::CComboBox(page);
    row->addWidget(box);
    FillLayerEffectComboBox(box);
    box->setToolTip(FormatToolTip(DefinitionText(e, "tooltip")));
    // All rows, separators included, show without scrolling.
    box->setMaxVisibleItems(box->count());
    box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    box->setStyleSheet("font: 10px;");
    // Boxes and opacity spin boxes are appended in pairs, so FillPage's layer index addresses
    // both.
    set.layerModes.append(box);

    auto* opacity = new GUI::CDoubleSpinBox(m_pContent);
    opacity->setToolTip(FormatToolTip(tr("Tooltip LayerEffekt SpinBox")));
    opacity->setFixedSize(55, 22);
    opacity->setDecimals(0);
    // Whole percentages from 0 to 100, starting at 100, the same as FillPage's reset value.
    opacity->setRange(0.0, 100.0);
    opacity->setSingleStep(10.0);
    opacity->setAccelerated(true);
    opacity->setValue(100.0);
    opacity->setSuffix("%");
    row->addWidget(opacity);
    set.layerOpacities.append(opacity);

    // An invalid element still gets its controls, only hidden. Their counts therefore keep
    // matching the element counts that addNewOperator and FillPage rely on.
    if (!IsValid(e, kMaxEffectVersion)) {
        browser->hide();
        box->hide();
        opacity->hide();
    }
}

void HDRPostProcessingDockWidget::AddGeometryRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e,
                                                 SParameterSet& set)
{
    const bool valid = IsValid(e, kMaxEffectVersion);
    AddPickerRow(page, layout, e, "geometry", set);
    // The negative spacing pulls the picker and the button row closer together.
    layout->addSpacing(-10);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    // Each entry describes one button and the list it is appended to, so every geometry element
    // adds one button to each list.
    struct SGeometryButton
    {
        const char* tooltip;
        const char* icon;
        QSize size;
        Qt::Alignment alignment;
        QVarLengthArray<QPushButton*, 256>* list;
    };
    const SGeometryButton buttons[5] = {
        {QT_TR_NOOP("Tooltip GeometryButton Select"), "GeometryEdit", QSize(52, 32), Qt::AlignLeft | Qt::AlignVCenter,
         &set.geometryEdit},
        {QT_TR_NOOP("Tooltip GeometryButtonCopy Select"), "GeometryCopy", QSize(32, 32),
         Qt::AlignRight | Qt::AlignVCenter, &set.geometryCopy},
        {QT_TR_NOOP("Tooltip GeometryButtonPaste Select"), "GeometryPaste", QSize(32, 32),
         Qt::AlignLeft | Qt::AlignVCenter, &set.geometryPaste},
        {QT_TR_NOOP("Tooltip GeometryButtonPreset Select"), "GeometryPreset", QSize(32, 32), Qt::AlignCenter,
         &set.geometryPreset},
        {QT_TR_NOOP("Tooltip GeometryButtonClear Select"), "GeometryDelete", QSize(40, 32),
         Qt::AlignRight | Qt::AlignVCenter, &set.geometryClear}};
    for (const SGeometryButton& b : buttons) {
        QPushButton* button = MakeButton(page, b.tooltip, b.icon, b.size);
        row->addWidget(button, 0, b.alignment);
        b.list->append(button);
        // The paste button starts disabled.
        if (b.list == &set.geometryPaste)
            button->setEnabled(false);
        if (!valid)
            button->hide();
    }
    layout->addSpacing(-10);
}

void HDRPostProcessingDockWidget::AddSliderRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e,
                                               SParameterSet& set)
{
    const bool valid = IsValid(e, kMaxEffectVersion);
    const bool texture = Flag(e, "hastexture");
    const int min = Integer(e, "min");
    const int max = Integer(e, "max");
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    QPushButton* button = nullptr;
    if (texture) {
        // The core ignores ids outside its table; walking only the table's ids also
        // keeps a range up to the largest integer from overflowing the counter.
        for (int id = std::max(min, 0); id <= std::min(max, MP_MAX_TEXTURES - 1); ++id)
            MP_UI_SetTextureNeeded(id, 1);
        // Width 0 fixes only the button's height.
        button = MakeButton(page, QT_TR_NOOP("Tooltip SliderButton Texture Select"), "TextureSelect", QSize(0, 51));
        row->addWidget(button);
        layout->addItem(new QSpacerItem(10, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
    }
    // Invalid rows are pulled together less.
    layout->addSpacing(valid ? -20 : -8);
    if (!texture) {
        button = MakeButton(page, QT_TR_NOOP("Tooltip SliderButton Realtime Preview"), "Play", QSize(14, 18));
        row->addWidget(button);
    }
    // button is set in one of the two branches above, so it is never null here.
    if (!valid)
        button->hide();
    // A texture slider's button chooses the texture; any other plays the value back.
    if (texture)
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
    else
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::sliderButtonPressed);
    // One button per slider, appended in step with set.sliders.
    set.sliderButtons.append(button);

    auto* slider = new HDRSlider(page, DefinitionText(e, "name"), DefinitionText(e, "low"), DefinitionText(e, "high"),
                                 e.attribute("unit"), min, max, 5, unsigned(Integer(e, "grating")), false,
                                 DefinitionText(e, "style"), false);
    slider->setFixedWidth(239);
    row->addWidget(slider);
    slider->setToolTip(FormatToolTip(DefinitionText(e, "tooltip")));
    // A texture slider never shows: its texture button stands in its row.
    if (!valid || texture)
        slider->hide();
    // The default becomes both the value and the centre. addNewOperator and FillPage's reset take
    // the centre as the group's value.
    const float value = Real(e, "default");
    slider->SetValueF(value);
    slider->SetCenterValueF(value);
    // This flag feeds FillPage's radius result.
    slider->m_bIsRadius = Flag(e, "isradius");
    set.sliders.append(slider);
}

// The picker rows of the effect pages: one position picker per "position",
// "line", "spline", "color" and "geometry" element.

#include "panels/hdrpostprocessingdockwidget.h"

#include "panels/hdrpositionpicker.h"
#include "panels/operatordefinitions.h"

#include <QVBoxLayout>

namespace
{

using namespace OperatorDefinitions;

const char* const kPickerContext = "PPOperators.xml";
constexpr int kMaxPickerVersion = 3;

} // namespace

void HDRPostProcessingDockWidget::AddPickerRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e,
                                               const char* kind, SParameterSet& set)
{
    const QLatin1String k(kind);
    const bool valid = IsValid(e, kMaxPickerVersion);
    HDRPositionPicker::EMode mode = HDRPositionPicker::ePosition;
    if (k == QLatin1String("line"))
        mode = HDRPositionPicker::eLine;
    else if (k == QLatin1String("spline"))
        mode = HDRPositionPicker::eSpline;
    else if (k == QLatin1String("color"))
        mode = HDRPositionPicker::eColor;
    else if (k == QLatin1String("geometry"))
        mode = HDRPositionPicker::eGeometry;
    // The picker knows the curve families 0 and 1 (the definitions use no other); a
    // number outside them reads as family 0 instead of a value the family enum lacks.
    const HDRPositionPicker::ESplineMode family =
        Unsigned(e, "category") == 1 ? HDRPositionPicker::eEffect : HDRPositionPicker::eGradation;

    auto* picker = new HDRPositionPicker(mode, Translate(kPickerContext, e.attribute("name")), page, family);
    picker->setFixedWidth(253);
    layout->addWidget(picker);
    picker->setToolTip(FormatToolTip(Translate(kPickerContext, e.attribute("tooltip"))));

    switch (mode) {
    case HDRPositionPicker::ePosition:
        picker->SetPositionType(Unsigned(e, "type"));
        picker->SetDefaultValue(Real(e, "x"), Real(e, "y"), 0u);
        picker->ResetToDefaultValues(false);
        set.positions.append(picker);
        break;
    case HDRPositionPicker::eLine:
        picker->SetDefaultValue(Real(e, "x1"), Real(e, "y1"), 0u);
        picker->SetDefaultValue(Real(e, "x2"), Real(e, "y2"), 1u);
        picker->ResetToDefaultValues(false);
        set.lines.append(picker);
        break;
    case HDRPositionPicker::eSpline:
        picker->SetSplineMode(family, Unsigned(e, "default"));
        picker->SetDisplayColorMode(Unsigned(e, "color"));
        set.splines.append(picker);
        break;
    case HDRPositionPicker::eColor:
        picker->SetDefaultValue(Real(e, "r"), Real(e, "g"), Real(e, "b"));
        picker->ResetToDefaultValues(false);
        set.colors.append(picker);
        break;
    default:
        // The geometry picker only holds the mask values, which the geometry
        // buttons edit: it is never shown.
        for (unsigned n = 0; n < unsigned(HDRPositionPicker::PositionCount); ++n)
            picker->SetDefaultValue(0.0f, 0.0f, n);
        picker->ResetToDefaultValues(false);
        picker->hide();
        set.geometries.append(picker);
        break;
    }
    if (!valid) {
        picker->hide();
        picker->setEnabled(false);
    }
}

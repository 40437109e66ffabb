// The picker rows of the effect pages: one position picker per "position",
// "line", "spline", "color" and "geometry" element.
//
// The position picker widget is not part of the program yet: until it is, the
// rows of these elements are left out of the pages and the picker lists of the
// parameter sets stay empty. This function is the one place that builds them.

#include "panels/hdrpostprocessingdockwidget.h"

void HDRPostProcessingDockWidget::AddPickerRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e,
                                               const char* kind, SParameterSet& set)
{
    (void)page;
    (void)layout;
    (void)e;
    (void)kind;
    (void)set;
}

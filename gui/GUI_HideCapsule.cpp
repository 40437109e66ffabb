/*
 * Buttons are switched through Qt's enabled state, sliders through CSlider's own
 * SetEnabled/IsEnabled. The index is not checked here; SetActiveObject only passes indices below
 * the object count.
 */
#include "gui/GUI_HideCapsule.h"

namespace GUI
{

CPushButtonHideCapsule::CPushButtonHideCapsule(QWidget* parent) : CHideCapsuleBase<QPushButton>(parent) {}
CPushButtonHideCapsule::~CPushButtonHideCapsule() = default;
void CPushButtonHideCapsule::ActivateObject(int index, bool active) { m_vObjects[index]->setEnabled(active); }
bool CPushButtonHideCapsule::IsObjectActive(int index) const { return m_vObjects[index]->isEnabled(); }

CSliderHideCapsule::CSliderHideCapsule(QWidget* parent) : CHideCapsuleBase<CSlider>(parent) {}
CSliderHideCapsule::~CSliderHideCapsule() = default;
void CSliderHideCapsule::ActivateObject(int index, bool active) { m_vObjects[index]->SetEnabled(active); }
bool CSliderHideCapsule::IsObjectActive(int index) const { return m_vObjects[index]->IsEnabled(); }

} // namespace GUI

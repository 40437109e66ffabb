/*
 * Page 0 of the stack is the placeholder, and object i sits on page i + 1. SetActiveObject enables
 * only the chosen object through the subclass hooks and shows its page, falling back to the
 * placeholder for an invalid index. Objects go in through AddObject, which also fixes the
 * capsule's size constraints from the first object.
 */
#pragma once
// Hide capsules keep several alternative controls in one place and show and
// enable only the active one; an empty placeholder page keeps the space when
// none is active.

#include "gui/GUI_Slider.h"
#include "engine/foundation_log.h"
#include "gui/foundation_math.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QVector>

namespace GUI
{

template <typename T>
class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget* parent) : QStackedWidget(parent) {}
    ~CHideCapsuleBase() override = default;

    virtual void ActivateObject(int index, bool active) = 0;
    virtual bool IsObjectActive(int index) const = 0;

    // The object's index, or -1 for a null object.
    int AddObject(T* object)
    {
        if (!object)
            return -1;
        // A duplicate object returns its existing index and is not added twice.
        int index = int(m_vObjects.indexOf(object));
        if (index >= 0)
            return index;
        // Only the first object sets the size limits of the capsule and the placeholder, so
        // switching to the placeholder keeps the layout; later objects change nothing.
        if (count() == 0) {
            setSizePolicy(object->sizePolicy());
            setMinimumSize(object->minimumSize());
            setMaximumSize(object->maximumSize());
            auto* placeholder = new QWidget(this);
            placeholder->setSizePolicy(object->sizePolicy());
            placeholder->setMinimumSize(object->minimumSize());
            placeholder->setMaximumSize(object->maximumSize());
            placeholder->setVisible(true);
            addWidget(placeholder);
        }
        m_vObjects.append(object);
        object->setVisible(true);
        addWidget(object);
        // Object i maps to page i + 1 because the placeholder holds page 0.
        return int(m_vObjects.size()) - 1;
    }

    T* GetObject(int index) const
    {
        if (!Helper::MathIsIndexValid(index, int(m_vObjects.size()))) {
            Helper::LogLine("GUI::CHideCapsuleBase::GetObject() -> Index out of range!");
            return nullptr;
        }
        return m_vObjects[index];
    }

    void SetActiveObject(int index)
    {
        const int n = int(m_vObjects.size());
        // ActivateObject is called only where the state must change.
        for (int j = 0; j < n; ++j)
            if (IsObjectActive(j) != (j == index))
                ActivateObject(j, j == index);
        // E.g. index 2 shows page 3; -1 or an out-of-range index shows the placeholder page 0.
        const int page = Helper::MathIsIndexValid(index, n) ? index + 1 : 0;
        if (page != currentIndex() && page < count())
            setCurrentIndex(page);
    }

protected:
    // addWidget reparents the objects to the stack, which deletes them with itself.
    QVector<T*> m_vObjects;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
    Q_OBJECT
public:
    explicit CPushButtonHideCapsule(QWidget* parent);
    ~CPushButtonHideCapsule() override;

    void ActivateObject(int index, bool active) override;
    bool IsObjectActive(int index) const override;
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider>
{
    Q_OBJECT
public:
    explicit CSliderHideCapsule(QWidget* parent);
    ~CSliderHideCapsule() override;

    void ActivateObject(int index, bool active) override;
    bool IsObjectActive(int index) const override;
};

} // namespace GUI

#pragma once
// A Qt control that paints itself with an adjustable opacity (1 = fully opaque).

#include <QWidget>

namespace GUI
{

template <typename T>
class COpacityBase : public T
{
public:
    explicit COpacityBase(QWidget* parent = nullptr) : T(parent) {}
    ~COpacityBase() override = default;

    // Stores a new opacity and repaints when it differs from the stored one
    // (a not-a-number on either side always counts as different).
    void SetOpacity(float opacity)
    {
        if (opacity == m_fOpacity)
            return;
        m_fOpacity = opacity;
        T::update();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

} // namespace GUI

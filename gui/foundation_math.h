/*
 * The ranged types nest: SRangedRect holds two SRangedPoint corners, each point holds two
 * SRangedValue coordinates, and each value clamps itself into its own SRange on every Set and
 * every SetRange. A default range is 0..0, so a value set before any range is given reads back as
 * 0. A later SetRange re-clamps the stored value rather than restoring the one first passed, so
 * ranges are best set before values. The Rel classes install 0..1 ranges in their constructors,
 * and CombineRects turns such a relative rectangle into coordinates inside an absolute one.
 * Several scalar functions widen to int64_t or accept reversed bounds instead of requiring
 * ordered, in-range arguments.
 */
#pragma once
// Helper: the small value types and pure functions the GUI side computes with:
// rounding, clamping, interpolation and wrapping, ranges and values, points and
// rectangles that keep themselves inside a range (absolute and relative 0..1),
// sizes and rectangles, and array fill helpers. Header-only, no state.

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QThread>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace Helper
{

// --- Rounding and scalar functions -------------------------------------------------------

// Halves away from zero, in single precision. Not-a-number gives 0 and values
// beyond the int range saturate, so no caller ever converts out of range.
inline int MathRound(float x)
{
    // Adding plus or minus 0.5 and then truncating toward zero gives half away from zero: 2.5
    // gives 3, -2.5 gives -3, 2.4 gives 2.
    const float r = x >= 0.0f ? x + 0.5f : x - 0.5f;
    // Only not-a-number compares unequal to itself.
    if (!(r == r))
        return 0;
    // 2147483648 is 2^31, one above INT_MAX; a float at or beyond it cannot be converted to int.
    if (r >= 2147483648.0f)
        return INT_MAX;
    if (r <= -2147483648.0f)
        return INT_MIN;
    return int(r);
}

// Rounded to `digits` decimals through a 32-bit int; above 8 digits x stays.
inline float MathRound(float x, unsigned digits)
{
    if (digits > 8)
        return x;
    if (digits == 0)
        return float(MathRound(x));
    // Example: x = 1.2345 with 2 digits gives f = 100, 123.45 rounds to 123, and the result is
    // 1.23.
    float f = 1.0f;
    for (unsigned i = 0; i < digits; ++i)
        f *= 10.0f;
    return float(MathRound(x * f)) / f;
}

// v clamped into the closed interval between a and b, whichever is smaller
// being the lower end.
template <typename T>
inline T MathClamp(T v, T a, T b)
{
    if (a <= b) {
        if (v < a)
            return a;
        if (v > b)
            return b;
        return v;
    }
    // With a above b the ends swap roles: v = 12, a = 10, b = 0 gives 10, and v = -3 gives 0.
    if (v < b)
        return b;
    if (v > a)
        return a;
    return v;
}
template <>
inline QPoint MathClamp<QPoint>(QPoint v, QPoint a, QPoint b)
{
    // Each axis clamps independently, so a point can be pulled back along one axis only.
    return QPoint(MathClamp(v.x(), a.x(), b.x()), MathClamp(v.y(), a.y(), b.y()));
}
template <>
inline QPointF MathClamp<QPointF>(QPointF v, QPointF a, QPointF b)
{
    return QPointF(MathClamp(v.x(), a.x(), b.x()), MathClamp(v.y(), a.y(), b.y()));
}

class CSize;

template <typename T>
inline T MathMax(T a, T b)
{
    return a >= b ? a : b;
}
template <typename T>
inline T MathMin(T a, T b)
{
    return a <= b ? a : b;
}
template <>
inline QPoint MathMax<QPoint>(QPoint a, QPoint b)
{
    return QPoint(MathMax(a.x(), b.x()), MathMax(a.y(), b.y()));
}
template <>
inline QSize MathMin<QSize>(QSize a, QSize b)
{
    return QSize(MathMin(a.width(), b.width()), MathMin(a.height(), b.height()));
}

inline int MathAbs(int v) { return v < 0 ? -v : v; }
inline float MathAbs(float v) { return std::fabs(v); }

template <typename T>
inline T MathMean(T a, T b);
template <>
inline int MathMean<int>(int a, int b)
{
    // Integer division truncates toward zero: (3, 4) gives 3 and (-3, 0) gives -1.
    return (a + b) / 2;
}
template <>
inline float MathMean<float>(float a, float b)
{
    return (a + b) * 0.5f;
}

// Linear interpolation; t is not clamped, the result always lies between a and b.
template <typename T>
inline T MathLerp(T a, T b, float t);
template <>
inline int MathLerp<int>(int a, int b, float t)
{
    // b - a is formed in 64 bits so that extremes such as INT_MIN and INT_MAX do not overflow. The
    // clamp accepts a above b and keeps a t outside 0..1 inside the interval: a = 10, b = 20, t =
    // 1.5 gives 25, returned as 20.
    return MathClamp(MathRound(float(a) + float(int64_t(b) - a) * t), a, b);
}
template <>
inline unsigned short MathLerp<unsigned short>(unsigned short a, unsigned short b, float t)
{
    // Goes through the int version; because that result lies between a and b, the cast back cannot
    // wrap.
    return static_cast<unsigned short>(MathLerp<int>(a, b, t));
}
template <>
inline QColor MathLerp<QColor>(QColor c1, QColor c2, float t)
{
    QColor c;
    // Each channel, alpha included, is interpolated and clamped on its own.
    c.setRgb(MathLerp<int>(c1.red(), c2.red(), t), MathLerp<int>(c1.green(), c2.green(), t),
             MathLerp<int>(c1.blue(), c2.blue(), t), MathLerp<int>(c1.alpha(), c2.alpha(), t));
    return c;
}

// A triangle: a at t = 0, b at t = 0.5, a again at t = 1.
inline int MathCycle(int a, int b, float t)
{
    t = MathClamp<float>(t, 0.0f, 1.0f);
    // For t up to 0.5, f = 2t; above it, f falls from 1 back to 0. With a = 0 and b = 100, both t
    // = 0.25 and t = 0.75 give f = 0.5 and so 50.
    const float f = !(t <= 0.5f) ? (t - 0.5f) * -2.0f + 1.0f : t + t;
    return MathLerp<int>(a, b, f);
}
inline QColor MathCycle(const QColor& c1, QColor c2, float t)
{
    QColor c;
    c.setRgb(MathCycle(c1.red(), c2.red(), t), MathCycle(c1.green(), c2.green(), t),
             MathCycle(c1.blue(), c2.blue(), t), MathCycle(c1.alpha(), c2.alpha(), t));
    return c;
}

// v wrapped into min..max: (360, 0, 359) gives 0, (-1, 0, 359) gives 359.
inline int MathLoop(int v, int min, int max)
{
    // n counts the values in min..max, in 64 bits. With max below min it is 0 or less, no offset
    // is added, and the clamp alone decides.
    const int64_t n = int64_t(max) - min + 1;
    int64_t offset = 0;
    // Whole periods are added until v lands in range: v = 725, min 0, max 359 gives floor(-366 /
    // 360) = -2, an offset of -720 and a result of 5.
    if (n > 0 && v < min)
        offset = n * int64_t(std::ceil(float(int64_t(min) - v) / float(n)));
    else if (n > 0 && v > max)
        offset = n * int64_t(std::floor(float(int64_t(max) - v) / float(n)));
    const int64_t r = MathClamp<int64_t>(int64_t(v) + offset, min, max);
    return int(r);
}

// A phase 0..1 of value in max; with a positive offset the phase wraps.
inline float MathLimitToMax(float value, float max, float offset)
{
    float r = 0.0f;
    // A value or max of 0 or less gives phase 0. Example: value 3, max 4, offset 0.5 gives 0.75 +
    // 0.5 = 1.25, whose fractional part is 0.25.
    if (value > 0.0f && max > 0.0f) {
        r = value / max;
        if (offset > 0.0f)
            r = (r + offset) - std::floor(r + offset);
    }
    return MathClamp(r, 0.0f, 1.0f);
}

inline float MathLogB(float base, float x)
{
    // A base at or below 1, or an x below 1, yields 0 rather than a negative or infinite
    // logarithm.
    if (base > 1.0f && x >= 1.0f)
        return std::log(x) / std::log(base);
    return 0.0f;
}

// Ten times the single-precision epsilon.
inline bool MathIsEqualFlt(float a, float b)
{
    return std::fabs(a - b) < std::bit_cast<float>(uint32_t(0x35A00000u));
}

// A reversed range contains nothing.
inline bool MathIsInRange(int v, int min, int max)
{
    // With min above max this returns false for every v, unlike MathClamp, which swaps the ends.
    return min <= max && min <= v && v <= max;
}
inline bool MathIsIndexValid(int index, int count)
{
    // A count of 0 or less gives false; otherwise the valid indices are 0..count-1.
    return count > 0 && MathIsInRange(index, 0, count - 1);
}

// The largest size of the wanted aspect that fits into size.
inline QSizeF MathAdjustAspect(const QSizeF& size, const QSizeF& aspect)
{
    // Any dimension of 0 or less returns size unchanged.
    if (size.width() <= 0.0 || size.height() <= 0.0 || aspect.width() <= 0.0 || aspect.height() <= 0.0)
        return size;
    const float ratio = float(aspect.width() / aspect.height());
    const float current = float(size.width() / size.height());
    QSizeF r = size;
    // If size is wider than the aspect, the width shrinks; if it is taller, the height shrinks.
    // Size 200 x 100 with aspect 1 x 1 has current 2 above ratio 1, so the width becomes 100.
    if (current > ratio)
        r.setWidth(double(ratio) * size.height());
    else if (current < ratio)
        r.setHeight(size.width() / double(ratio));
    return r;
}
inline QSize MathAdjustAspect(const QSize& size, const QSize& aspect)
{
    const QSizeF r = MathAdjustAspect(QSizeF(size), QSizeF(aspect));
    // Each component is rounded half up after the fit is done in floating point.
    return QSize(int(std::floor(r.width() + 0.5)), int(std::floor(r.height() + 0.5)));
}

// --- Array helpers ------------------------------------------------------------------------

template <typename T>
inline void MemFill(T* destination, unsigned int count, const T& value)
{
    // A null destination is ignored, and a count of 0 writes nothing.
    if (!destination)
        return;
    for (unsigned int i = 0; i < count; ++i)
        destination[i] = value;
}
template <typename T, unsigned N>
inline void ArrFill(T (&array)[N], const T& value)
{
    MemFill(array, N, value);
}
template <typename T, unsigned N, unsigned M>
inline void ArrFill(T (&array)[N][M], const T& value)
{
    // Fills row by row, M elements at a time.
    for (unsigned i = 0; i < N; ++i)
        MemFill(array[i], M, value);
}
template <typename T>
inline void Swap(T& a, T& b)
{
    T t = a;
    a = b;
    b = t;
}

// --- Ranges and ranged values ---------------------------------------------------------------

// Two values stored unchanged; a minimum above the maximum is legal.
template <typename T>
class SRange
{
public:
    SRange() = default;
    SRange(T minimum, T maximum) : m_Min(minimum), m_Max(maximum) {}
    SRange(const SRange& other) = default;
    SRange& operator=(const SRange& other)
    {
        // Self-assignment returns early; otherwise the fields are reset and then copied.
        if (this == &other)
            return *this;
        Clr();
        m_Min = other.m_Min;
        m_Max = other.m_Max;
        return *this;
    }
    void Set(T minimum, T maximum)
    {
        m_Min = minimum;
        m_Max = maximum;
    }
    void Set(const SRange& other) { Set(other.m_Min, other.m_Max); }
    void Clr() { Set(T(0), T(0)); }
    T Min() const { return m_Min; }
    T Max() const { return m_Max; }
    bool operator==(const SRange& o) const { return m_Min == o.m_Min && m_Max == o.m_Max; }

private:
    T m_Min = T(0);
    T m_Max = T(0);
};

template <typename T>
class SRange2D
{
public:
    SRange2D() = default;
    SRange2D(const SRange<T>& x, const SRange<T>& y) : m_X(x), m_Y(y) {}
    const SRange<T>& X() const { return m_X; }
    const SRange<T>& Y() const { return m_Y; }
    void Set(const SRange<T>& x, const SRange<T>& y)
    {
        m_X = x;
        m_Y = y;
    }
    void Clr()
    {
        m_X.Clr();
        m_Y.Clr();
    }

private:
    SRange<T> m_X;
    SRange<T> m_Y;
};

// A value that always equals itself clamped into its range.
template <typename T>
class SRangedValue
{
public:
    SRangedValue() = default;
    void Set(T v)
    {
        m_Value = v;
        Normalise();
    }
    void Clr() { Set(T(0)); }
    T operator=(T v)
    {
        // Returns the clamped value, not v: with range 0..1, assigning 5 returns 1.
        Clr();
        Set(v);
        return m_Value;
    }
    void SetRange(const SRange<T>& range)
    {
        m_Range = range;
        // Narrowing the range re-clamps the stored value; widening it again does not bring back
        // the earlier value.
        Normalise();
    }
    // MathClamp orders the ends itself, so a reversed SRange still clamps correctly.
    void Normalise() { m_Value = MathClamp(m_Value, m_Range.Min(), m_Range.Max()); }
    T Get() const { return m_Value; }
    operator T() const { return m_Value; }
    const SRange<T>& GetRange() const { return m_Range; }

private:
    T m_Value = T(0);
    SRange<T> m_Range;
};

template <typename T>
class SRangedPoint
{
public:
    SRangedPoint() = default;
    // Each coordinate clamps only against its own axis range.
    void SetX(T v) { m_X.Set(v); }
    void SetY(T v) { m_Y.Set(v); }
    void Set(T x, T y)
    {
        SetX(x);
        SetY(y);
    }
    void Clr() { Set(T(0), T(0)); }
    T X() const { return m_X.Get(); }
    T Y() const { return m_Y.Get(); }
    void SetXRange(const SRange<T>& r) { m_X.SetRange(r); }
    void SetYRange(const SRange<T>& r) { m_Y.SetRange(r); }
    const SRange<T>& GetXRange() const { return m_X.GetRange(); }
    const SRange<T>& GetYRange() const { return m_Y.GetRange(); }
    void SetRange(const SRange2D<T>& r)
    {
        SetXRange(r.X());
        SetYRange(r.Y());
    }
    void SetRange(T xMin, T xMax, T yMin, T yMax) { SetRange(SRange2D<T>(SRange<T>(xMin, xMax), SRange<T>(yMin, yMax))); }
    // Compares the coordinates only, not the ranges.
    bool operator==(const SRangedPoint& o) const { return X() == o.X() && Y() == o.Y(); }
    bool operator!=(const SRangedPoint& o) const { return !(*this == o); }
    operator QPoint() const
        requires std::is_same_v<T, int>
    {
        return QPoint(X(), Y());
    }

private:
    SRangedValue<T> m_X;
    SRangedValue<T> m_Y;
};

// Four coordinates, each kept in its own range; left <= right is not enforced.
template <typename T>
class SRangedRect
{
public:
    SRangedRect() = default;
    void SetLeft(T v) { m_TopLeft.SetX(v); }
    void SetTop(T v) { m_TopLeft.SetY(v); }
    void SetRight(T v) { m_BottomRight.SetX(v); }
    void SetBottom(T v) { m_BottomRight.SetY(v); }
    void Set(T left, T top, T right, T bottom)
    {
        SetLeft(left);
        SetTop(top);
        SetRight(right);
        SetBottom(bottom);
    }
    void Clr() { Set(T(0), T(0), T(0), T(0)); }
    T Left() const { return m_TopLeft.X(); }
    T Top() const { return m_TopLeft.Y(); }
    T Right() const { return m_BottomRight.X(); }
    T Bottom() const { return m_BottomRight.Y(); }
    void SetXRange(const SRange<T>& r)
    {
        // Both corners share each axis range, so either corner may end up the smaller one.
        m_TopLeft.SetXRange(r);
        m_BottomRight.SetXRange(r);
    }
    void SetYRange(const SRange<T>& r)
    {
        m_TopLeft.SetYRange(r);
        m_BottomRight.SetYRange(r);
    }
    void SetRange(const SRange<T>& x, const SRange<T>& y)
    {
        SetXRange(x);
        SetYRange(y);
    }
    const SRange<T>& GetXRange() const { return m_TopLeft.GetXRange(); }
    const SRange<T>& GetYRange() const { return m_TopLeft.GetYRange(); }
    SRange2D<T> GetRange() const { return SRange2D<T>(GetXRange(), GetYRange()); }
    void CopyRange(const SRangedRect& other)
    {
        SetXRange(other.GetXRange());
        SetYRange(other.GetYRange());
    }
    // The current extent becomes the range.
    void InheritRange()
    {
        // After this the rectangle can shrink within its present extent but never move beyond it.
        const SRange<T> x(Left(), Right());
        const SRange<T> y(Top(), Bottom());
        SetXRange(x);
        SetYRange(y);
    }
    void Maximise()
    {
        // Left and top take the range minima and right and bottom the maxima, so the rectangle
        // covers the whole range.
        SetLeft(m_TopLeft.GetXRange().Min());
        SetTop(m_TopLeft.GetYRange().Min());
        SetRight(m_BottomRight.GetXRange().Max());
        SetBottom(m_BottomRight.GetYRange().Max());
    }
    // No + 1, unlike QRect.
    T Width() const { return MathMax<T>(Right() - Left(), T(0)); }
    // Left 2 and right 5 give a width of 3 where QRect would give 4; a right below left gives 0.
    T Height() const { return MathMax<T>(Bottom() - Top(), T(0)); }
    // Empty also covers rectangles whose right lies left of their left, since Width then reads 0.
    bool IsEmpty() const { return Width() == T(0) || Height() == T(0); }
    bool operator==(const SRangedRect& o) const { return m_TopLeft == o.m_TopLeft && m_BottomRight == o.m_BottomRight; }
    bool operator!=(const SRangedRect& o) const { return !(*this == o); }
    // QRect keeps both corners as given, so the converted rectangle reports Right - Left + 1 as
    // its width.
    operator QRect() const
        requires std::is_same_v<T, int>
    {
        return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom()));
    }

private:
    SRangedPoint<T> m_TopLeft;
    SRangedPoint<T> m_BottomRight;
};

// --- Relative variants (ranges fixed to 0..1) ----------------------------------------------

class SRangedValueRel : public SRangedValue<float>
{
public:
    SRangedValueRel() { SetRange(SRange<float>(0.0f, 1.0f)); }
    SRangedValueRel(float v)
    {
        SetRange(SRange<float>(0.0f, 1.0f));
        Clr();
        Set(v);
    }
    // Declared again because the implicitly declared copy assignment of the derived class hides
    // the base operator=(T).
    float operator=(float v) { return SRangedValue<float>::operator=(v); }
};

class SRangedPointRel : public SRangedPoint<float>
{
public:
    SRangedPointRel() { SetRange(0.0f, 1.0f, 0.0f, 1.0f); }
    SRangedPointRel(float x, float y)
    {
        SetRange(0.0f, 1.0f, 0.0f, 1.0f);
        Clr();
        Set(x, y);
    }
};

class SRangedRectRel : public SRangedRect<float>
{
public:
    SRangedRectRel() { SetRange(SRange<float>(0.0f, 1.0f), SRange<float>(0.0f, 1.0f)); }
};

// Maps a relative area into an absolute frame; (0, 0, 1, 1) reproduces the frame.
template <typename T>
SRangedRect<T> CombineRects(const SRangedRect<T>& frame, const SRangedRectRel& relative);
template <>
inline SRangedRect<int> CombineRects<int>(const SRangedRect<int>& frame, const SRangedRectRel& relative)
{
    SRangedRect<int> r;
    // The frame's ranges are copied first, so each computed edge is clamped into them.
    r.CopyRange(frame);
    // Example: frame 10, 20, 110, 220 (100 x 200) with relative 0.25, 0.5, 0.75, 1 gives 35, 120,
    // 85, 220.
    r.SetLeft(MathRound(relative.Left() * float(frame.Width())) + frame.Left());
    r.SetTop(MathRound(relative.Top() * float(frame.Height())) + frame.Top());
    r.SetRight(MathRound(relative.Right() * float(frame.Width())) + frame.Left());
    r.SetBottom(MathRound(relative.Bottom() * float(frame.Height())) + frame.Top());
    return r;
}

// --- Sizes and rectangles -----------------------------------------------------------------

class CSize : public QSize
{
public:
    using QSize::QSize;
    CSize() = default;
    CSize(const QSize& s) : QSize(s) {}
};
template <>
inline CSize MathMax<CSize>(CSize a, CSize b)
{
    // Works component by component, so the result can take its width from one size and its height
    // from the other.
    return CSize(MathMax(a.width(), b.width()), MathMax(a.height(), b.height()));
}

class CSizeF : public QSizeF
{
public:
    using QSizeF::QSizeF;
    CSizeF() = default;
    CSizeF(const QSizeF& s) : QSizeF(s) {}
    // With round: each component rounded by MathRound; without: truncated.
    CSize ToCSize(bool round) const
    {
        // Example: 2.6 x 3.5 gives 3 x 4 when rounded and 2 x 3 when truncated.
        if (round)
            return CSize(MathRound(float(width())), MathRound(float(height())));
        return CSize(int(width()), int(height()));
    }
};

class CRect : public QRect
{
public:
    using QRect::QRect;
    CRect() = default;
    CRect(const QRect& r) : QRect(r) {}
    void Clamp(const QRect& bounds)
    {
        // Each edge is clamped on its own, so a rectangle lying wholly outside bounds collapses
        // onto the nearest edge.
        setLeft(MathClamp(left(), bounds.left(), bounds.right()));
        setRight(MathClamp(right(), bounds.left(), bounds.right()));
        setTop(MathClamp(top(), bounds.top(), bounds.bottom()));
        setBottom(MathClamp(bottom(), bounds.top(), bounds.bottom()));
    }
    bool IsGreaterOrEqual(const CSize& s) const
    {
        // Extents are inclusive as in QRect: left 0 and right 9 make 10 wide. A reversed rectangle
        // is never greater or equal.
        return left() <= right() && top() <= bottom() && right() - left() + 1 >= s.width() &&
               bottom() - top() + 1 >= s.height();
    }
    bool IsGreater(const CSize& s) const
    {
        // Strictly larger on both axes.
        return left() <= right() && top() <= bottom() && right() - left() + 1 > s.width() &&
               bottom() - top() + 1 > s.height();
    }
};

// Suspends the calling thread.
class CSleep : public QThread
{
public:
    // A static, publicly reachable entry point to QThread::msleep.
    static void msleep(unsigned long milliseconds) { QThread::msleep(milliseconds); }
};

} // namespace Helper

#pragma once
// A titled panel section that the user opens and closes by clicking its header.
// Closing hides the registered widgets and squeezes the registered layouts so
// that only the header row remains.

#include <QGroupBox>
#include <QMargins>
#include <QVarLengthArray>

class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT
public:
    explicit HDRCollapsibleHeader(QWidget* parent);
    ~HDRCollapsibleHeader() override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRCollapsible() override;

    bool IsOpened() const;
    void SetHeader(const QString& title);
    void AddWidget(QWidget* widget, bool addToLayout, bool hideWhenClosed);
    void AddWidgetToHideList(QWidget* widget);
    void InsertLayout(QLayout* layout, bool squeezeWhenClosed);
    void Collapse(bool open);
    void SetModified(bool modified);
    void EnableCollapse(bool enable);
    void SetIcon();
    void updateContentsMargins();

    // The name of the arrow icon shown for the current state.
    QString IconName() const;
    HDRCollapsibleHeader* GetHeader() const { return m_pHeader; }
    QLabel* GetTitleLabel() const { return m_pTitleLabel; }
    QLabel* GetIconLabel() const { return m_pIconLabel; }
    QVBoxLayout* GetLayout() const { return m_pLayout; }
    bool IsCollapseEnabled() const { return m_bCollapseEnabled; }

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    QVBoxLayout* m_pLayout = nullptr;
    HDRCollapsibleHeader* m_pHeader = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pIconLabel = nullptr;
    bool m_bOpened = true;
    bool m_bModified = false;
    bool m_bCollapseEnabled = true;
    bool m_bOpenedBeforeDisable = true;
    QVarLengthArray<QWidget*, 256> m_HideList;
    QVarLengthArray<QLayout*, 256> m_CollapsedLayouts;
    QVarLengthArray<QMargins, 256> m_LayoutMargins;
};

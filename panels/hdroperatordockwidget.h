#pragma once
// HDROperatorDockWidget: the dock in which the user chooses the HDR weighting
// operator of the merge and sets its parameters. The operators and their
// parameter sliders come from the compiled-in operator definitions; the panel
// turns the current operator into the kernel name and the kernel parameter
// block that the main window hands to every merge (FillMergeSettings). Around the operator list it
// offers the HDR presets and the smoothing selector. GUI thread only.

#include "core/MP_calc_types.h"
#include "gui/hdrdockwidget.h"

#include <QDomElement>
#include <QList>
#include <QListWidget>
#include <QString>

#include <array>
#include <vector>

class QGroupBox;
class QStackedWidget;
class QVBoxLayout;
class HDRSlider;
struct HDRMergeSettings;

namespace GUI
{
class CComboBox;
}

// The operator list with a context menu holding "zurücksetzen".
class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent);
    ~_QListWidgetWithContextMenu() override;

    QAction* m_pResetAction = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;

    // Runs the context menu (overridden by tests, which must not block).
    static void (*s_pExecMenu)(QMenu* menu, const QPoint& globalPos);

signals:
    void itemContextResetClicked(QListWidgetItem* item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The HDR presets: element 0 the operator's list row (-1 none), 1..5 the
// values of parameter slots 0..4 as fractions.
constexpr int HDR_PRESET_COUNT = 49;
extern const float HDRpresets[HDR_PRESET_COUNT][6];

class HDROperatorDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;

    // The operator definitions the next panel is built from (a resource or file
    // path); an empty path restores the compiled-in definitions.
    static void SetDefinitionsPath(const QString& path);
    static QString GetDefinitionsPath();

    QString GetKernelName() const;
    // Fills 11 x 256 floats: all 0, then value 0 of each slot with a slider.
    void GetParameterValues(float* block) const;
    // The merge's record: kernel name and parameter slots of the current operator.
    void FillMergeSettings(HDRMergeSettings& settings) const;

    int GetCurrentHDRAlgorithmIndex() const;
    int GetHDRAlgorithmAmount() const;
    QString GetOperatorName(int row) const;
    QString GetHDRAlgorithmText(int row) const;
    void SetOperatorByIndex(int row);
    void ResetValues(unsigned row);
    void ResetAllValues();
    void ResetPreset();
    bool IsChangedToPreset() const;
    void GetInfoText(QString& text) override;
    void SetOperatorStackedWidgetStylesheet();

    // The slider of a parameter slot of a row, or null.
    HDRSlider* GetParameterSlider(int row, int slot) const;

    _QListWidgetWithContextMenu* m_pOperatorListWidget = nullptr;
    int m_iOperatorCount = 0;
    std::vector<std::array<HDRSlider*, MP_MAX_PARAMETER>> m_pParameterSliders;
    QStackedWidget* m_pOperatorStackedWidget = nullptr;
    QGroupBox* m_pOperatorGroupBox = nullptr;
    QGroupBox* m_pHDRPresetGroupBox = nullptr;
    GUI::CComboBox* m_pHDRPresetComboBox = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void comboBoxIndexChanged(int index);
    void smoothingSelected(int index);
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);

private:
    static bool IsListed(const QDomElement& op);
    void BuildPages(const QList<QDomElement>& listed);
    void UpdateSmoothingComboBox();
    void ApplyPresetChangeTest();
    void ConnectToParent(QWidget* parent);

    QVBoxLayout* m_pOperatorLayout = nullptr;
    bool m_bConstructed = false;
};

// The one operator panel (null until it is built).
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;

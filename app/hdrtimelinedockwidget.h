#pragma once
// HDRTimelineDockWidget: the undo timeline at the bottom of the main window. One entry
// per undo point, oldest on the left: its date, a 160 x 120 thumbnail whose tool tip
// shows the larger timeline picture, a load and a delete button. The title counts the
// entries and shows the disk space of the undo folders and the free space left.
//
// Entry k shows the undo folder numbered k ("temp%d" of the user folder, named by the
// host). The dock keeps the folders in step with its entries: deleting an entry moves
// its folder aside, renumbers the folders above it and only then deletes it; when a
// folder cannot be moved, every move is taken back and the entry stays.
//
// It reaches the main window only through HDRTimelineHost (SetHost). GUI thread only.

#include "app/hdrtimeline.h"

#include <QDockWidget>
#include <QString>
#include <QVector>

#include <functional>

class HDRExposureLabel;
class QCloseEvent;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QShowEvent;

class HDRTimelineDockWidget : public QDockWidget, public IHDRTimeline
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRTimelineDockWidget() override;

    // The main window's side (undo level, undo points, folders); null: none.
    void SetHost(HDRTimelineHost* host) { m_pHost = host; }
    HDRTimelineHost* Host() const { return m_pHost; }

    // --- IHDRTimeline
    int GetEntryAmount() const override { return int(m_vGroupBoxes.size()); }
    void Reset() override;
    int GetAutoDeleteAmount(int maxEntries, double minFreeGB) override;
    void AutoDeleteCheck(int maxEntries, double minFreeGB, int amount) override;
    void AddItem(unsigned short* rgb48, int width, int height, int index, QString title, bool updateTitle) override;
    void DeleteItem(int index) override;
    void SetTitle() override;
    void SetAllUnselected() override;
    void SetSelectedByIndex(int index) override;
    int LastIndex() const override { return m_iLastIndex; }
    void SetLastIndex(int index) override { m_iLastIndex = index; }
    void SetKeepEntries(bool keep) override { m_bKeepEntries = keep; }
    bool KeepEntries() const { return m_bKeepEntries; }

    // When floating and `adjust`, the dock takes its size hint.
    void SetDefaultSizing(bool adjust);
    // GiB the files of the undo folders 0 to the last index take (one byte below zero
    // for folders without files, -1 / 2^30 without entries).
    double GetUsedHDDMemoryInGB() const;
    // The free space of the user folder's file system in GiB, -1 when it cannot be
    // queried. Tests install their own measurement (an empty function restores it).
    using FreeSpaceProbe = std::function<double(const QString& folder)>;
    static void SetFreeSpaceProbe(FreeSpaceProbe probe);
    double FreeSpaceInGB() const;

    // The widgets of entry k (tests and the main window's screenshots).
    HDRExposureLabel* Label(int k) const { return m_vLabels.value(k); }
    QPushButton* LoadButton(int k) const { return m_vLoadButtons.value(k); }
    QPushButton* DeleteButton(int k) const { return m_vDeleteButtons.value(k); }
    QGroupBox* GroupBox(int k) const { return m_vGroupBoxes.value(k); }
    // The thumbnail's tool tip: the title and the timeline picture of `folder`.
    static QString ThumbnailToolTip(const QString& title, const QString& folder);

signals:
    void SigClosed();

public slots:
    void loadButtonClicked();
    void deleteButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The undo folder of entry k.
    QString Folder(int k) const;
    // Deletes entry `index` with its folder; false (with a message, nothing changed)
    // when the folders could not be renumbered.
    bool DeleteEntry(int index);
    // Takes entry k's widgets out of the row and out of the four lists.
    void RemoveEntryWidgets(int k);
    void ShowFolderMessage(const QString& text, const QString& folder);

    HDRTimelineHost* m_pHost = nullptr;
    QString m_strTitle;
    int m_iLastIndex = -1;
    bool m_bKeepEntries = false;
    QHBoxLayout* m_pRowLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pRowWidget = nullptr;
    QVector<HDRExposureLabel*> m_vLabels;
    QVector<QPushButton*> m_vLoadButtons;
    QVector<QPushButton*> m_vDeleteButtons;
    QVector<QGroupBox*> m_vGroupBoxes;
};

#pragma once
// What the main window needs of the undo timeline dock, and what the dock needs of the
// main window. The dock (HDRTimelineDockWidget) implements IHDRTimeline; the main window
// implements HDRTimelineHost. Tests put their own timeline or host here.

#include <QString>

class IHDRTimeline
{
public:
    virtual ~IHDRTimeline() = default;
    // The number of undo points listed.
    virtual int GetEntryAmount() const = 0;
    // Empties the list of undo points (keeps them once when SetKeepEntries(true) was
    // called before); the last index becomes -1 in either case.
    virtual void Reset() = 0;
    // How many of the oldest undo points must go to keep at most `maximum` points and
    // `minimumFreeGB` of free space; below 1 when nothing must go.
    virtual int GetAutoDeleteAmount(int maximum, double minimumFreeGB) = 0;
    // Deletes the oldest undo points one by one while the limits are exceeded,
    // reporting the share of `expected` done on progress category 17.
    virtual void AutoDeleteCheck(int maximum, double minimumFreeGB, int expected) = 0;
    // Appends the entry of undo point `index` with its thumbnail (RGB48, width x height)
    // and title; `updateTitle` also selects it and refreshes the dock's title.
    virtual void AddItem(unsigned short* rgb48, int width, int height, int index, QString title,
                         bool updateTitle) = 0;
    // Deletes the entry and undo folder `index`, renumbering the folders above it.
    virtual void DeleteItem(int index) = 0;
    // Refreshes the title (entry count, disk use of the undo folders, free space).
    virtual void SetTitle() = 0;
    virtual void SetAllUnselected() = 0;
    virtual void SetSelectedByIndex(int index) = 0;
    // The number of the newest entry, -1 when empty (m_iLastIndex).
    virtual int LastIndex() const = 0;
    virtual void SetLastIndex(int index) = 0;
    // When true, the next Reset keeps the entries (m_bKeepEntries).
    virtual void SetKeepEntries(bool keep) = 0;
};

// The main window's side of the timeline: undo points, restoring them and the undo level.
class HDRTimelineHost
{
public:
    virtual ~HDRTimelineHost() = default;
    // Edits counted since the last undo point (m_iEditCount).
    virtual int EditCount() const = 0;
    // Takes an undo point of the current work (without pruning).
    virtual void SaveUndo() = 0;
    // Replaces the current work by undo point `n`, keeping every undo point.
    virtual void RestoreTimeline(int n) = 0;
    // The undo level (-1 without undo points) and its setter, which also updates
    // "Undopunkt holen".
    virtual int UndoLevel() const = 0;
    virtual void setUndoLevel(int level) = 0;
    // The undo folder "temp%d" of the user folder (no trailing "/").
    virtual QString UndoFolder(int level) const = 0;
    // Shows the timeline with its first entry and hides it with its last (the window
    // triggers "Timeline" when its checked state differs from having entries).
    virtual void SetTimelineVisibleByEntryAmount() {}
};

#pragma once
// What the main window needs of the undo timeline dock: the number of undo points it
// lists, its reset on a new project and its automatic clean-up under the undo
// preferences. The dock implements it; tests put their own timeline here.

class IHDRTimeline
{
public:
    virtual ~IHDRTimeline() = default;
    // The number of undo points listed.
    virtual int GetEntryAmount() const = 0;
    // Empties the list of undo points.
    virtual void Reset() = 0;
    // How many of the oldest undo points must go to keep at most `maximum` points and
    // `minimumFreeGB` of free space; below 1 when nothing must go.
    virtual int GetAutoDeleteAmount(int maximum, double minimumFreeGB) = 0;
    // Deletes the oldest undo points one by one while the limits are exceeded,
    // reporting the share of `expected` done on progress category 17.
    virtual void AutoDeleteCheck(int maximum, double minimumFreeGB, int expected) = 0;
};

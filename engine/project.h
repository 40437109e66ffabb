#pragma once
// Participants of a project file. Every object that keeps state in a project file
// derives from IProject; the static table lets the project file code reach all of them
// without knowing them: Save and Load call every registered participant in slot order.

#include <QString>

class QSettings;

class IProject
{
public:
    enum { MaxParticipants = 8 };

    IProject();
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    virtual void SaveProject(QSettings& settings, const QString& dataFolder) const = 0;
    virtual void LoadProject(QSettings& settings, const QString& dataFolder) = 0;

    static void Save(QSettings& settings, const QString& dataFolder);
    static void Load(QSettings& settings, const QString& dataFolder);

    // Whether this participant found a free slot (a refused one takes part in no project
    // file; its refusal was reported when it was constructed).
    bool IsRegistered() const;
    // Participants refused because every slot was taken, since program start.
    static unsigned RefusedCount() { return s_uiRefused; }

    static IProject* s_ppPtr[MaxParticipants];
    static bool s_bLoading;

private:
    static unsigned s_uiRefused;
};

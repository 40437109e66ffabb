#pragma once
// COptions: the process-wide options object. It holds the preview-mode and
// automatic-recalculation switches that the whole application reads, the chosen
// locale and the translator of the user interface. The application start
// creates it and calls init() before any window exists, then installs
// m_Translator; after the event loop it calls destroy().
//
// The switches are written on the GUI thread and read by worker threads, so
// they are atomic. Everything else runs on the GUI thread.

#include <QString>
#include <QTranslator>

#include <atomic>

class COptions
{
public:
    // The supported locales, in the order of the fall-back search.
    static const char* const LOCALES[6];

    static COptions* getInstance();
    static COptions* getInstancePtr();
    static void destroy();

    // Resets both switches, chooses and loads the locale and writes it back to language.ini.
    void init();

    static bool CheckValidLocale(const QString& locale);
    // True when the locale's translation file loads and translates "VERSION_NAME" in "Program".
    bool IsLocaleAvailable(const QString& locale) const;
    // Stores a valid locale in language.ini and m_sLocale; does not reload the translator.
    void SetLocale(const QString& locale);

    // The translations folder (the installed one unless a test sets another; empty restores it).
    static QString GetTranslationsFolder();
    static void SetTranslationsFolder(const QString& folder);
    // The system locale's name, such as "de_AT" (a test may set it; empty restores the system's).
    static QString GetSystemLocaleName();
    static void SetSystemLocaleName(const QString& name);
    // language.ini in the user folder.
    static QString GetLanguageIniPath();

    std::atomic<bool> m_bPreviewMode{true};
    std::atomic<bool> m_bAutoRecalculation{true};
    QString m_sLocale;
    QTranslator m_Translator;

private:
    COptions() = default;
    ~COptions() = default;
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    static bool LoadTranslation(QTranslator& translator, const QString& locale);
    static bool IsUsable(const QTranslator& translator);

    static COptions* m_pInstance;
};

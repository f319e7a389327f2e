#ifndef WINDOWSETTINGS_H
#define WINDOWSETTINGS_H

#include <QString>

class QWidget;

// The editor's own settings as the window uses them: read at start, and each choice of the pilot
// stored as soon as it is made, so that a window started later reads it, and another window open
// meanwhile does not take it back, since each window stores only its own choices.
class WindowSettings
{
public:
    // Reads the settings file.
    WindowSettings();

    bool IsExpertMode() const { return myExpertMode; }

    // Where the file dialogs start.
    QString Directory() const { return myDirectory; }
    // Takes theDirectory and stores it at once.
    void StoreDirectory(const QString &theDirectory);

    // False when the settings file names no language: the first start.
    bool HasLanguage() const;
    QString Language() const { return myLanguage; }
    // Takes theLanguage; StoreChanged stores it.
    void SetLanguage(const QString &theLanguage) { myLanguage = theLanguage; }
    // Takes theLanguage and stores it at once.
    void StoreLanguage(const QString &theLanguage);

    // What this window holds otherwise than it read or stored: the first start's, or a language
    // code the window replaced.
    void StoreChanged();

    // The window's place and size, as the pilot left it; Qt moves it back onto a screen that is
    // there now.
    static void RestoreGeometry(QWidget &theWindow);
    static void StoreGeometry(const QWidget &theWindow);

private:
    static void Store(const char *theKey, const QString &theValue, QString &theStored);

    bool myExpertMode = false;
    QString myDirectory;
    QString myLanguage;
    // Directory and Language as the settings file gave them or this window last stored them.
    QString myStoredDirectory;
    QString myStoredLanguage;
};

#endif // WINDOWSETTINGS_H

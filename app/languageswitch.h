#ifndef LANGUAGESWITCH_H
#define LANGUAGESWITCH_H

#include <QObject>
#include <QString>
#include <QTranslator>

class QAction;
class QActionGroup;
class WindowSettings;

// The program's language: asked for at the first start, its catalogues installed before the form
// is built, and chosen in the language menu, where a new choice takes effect at the next start.
class LanguageSwitch : public QObject
{
    Q_OBJECT

public:
    // Asks for the language when theSettings name none, and installs its catalogues; belongs to
    // theWindow.
    LanguageSwitch(WindowSettings &theSettings, QWidget &theWindow);

    // The language menu's actions, once the form is built; the one of the language in use is
    // checked (English for a code the program does not know).
    void ShowInMenu(QAction *theGerman, QAction *theEnglish, QAction *theFrench);
    // The pilot chose theLanguage in the menu: stored at once, and the restart notice shown.
    void Choose(const QString &theLanguage);
    // The language of the program's catalogue installed, "en" when none is.
    QString InstalledLanguage() const;

private:
    static QString AskAtFirstStart();
    static void ShowRestartNotice();
    // Checks the action of theLanguage, or English's for a code the program does not know, and
    // gives the language checked.
    QString CheckAction(const QString &theLanguage);

    WindowSettings &mySettings;
    QTranslator myTranslator;
    QActionGroup *myActions = nullptr;
};

#endif // LANGUAGESWITCH_H

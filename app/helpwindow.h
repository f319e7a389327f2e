#ifndef HELPWINDOW_H
#define HELPWINDOW_H

#include <QDialog>
#include <QList>

class QAction;
class QTextBrowser;

// How the editor works and its keys, in the language the program speaks, from the program itself:
// no browser and no network needed.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    // theLanguage: "en", "de" or "fr"; theCommands: the window's actions, whose keys are listed
    // as the menus name them.
    HelpWindow(const QString &theLanguage, const QList<QAction *> &theCommands, QWidget *theParent);

    // The page's resource for theLanguage, English where there is none.
    static QString PagePath(const QString &theLanguage);

private:
    QString KeyTable(const QList<QAction *> &theCommands) const;

    QTextBrowser *myBrowser;
};

#endif // HELPWINDOW_H

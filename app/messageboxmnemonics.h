#ifndef MESSAGEBOXMNEMONICS_H
#define MESSAGEBOXMNEMONICS_H

#include <QObject>

class QMessageBox;

// Gives the buttons of every message box an Alt letter: Qt's own texts have none for most of
// them, in English as in its German and French catalogues. The standard buttons take the
// catalogue's letters, the others the first letter that is free; a button whose text has one
// already (set by the question itself) keeps it.
class MessageBoxMnemonics : public QObject
{
    Q_OBJECT

public:
    // Watches the application's message boxes as long as theOwner lives.
    static void Install(QObject *theOwner);

protected:
    bool eventFilter(QObject *theWatched, QEvent *theEvent) override;

private:
    using QObject::QObject;
    static void GiveLetters(QMessageBox &theBox);
};

#endif // MESSAGEBOXMNEMONICS_H

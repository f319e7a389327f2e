#ifndef FIELDUNDOKEYS_H
#define FIELDUNDOKEYS_H

#include <QObject>

class QWidget;

// Hands Ctrl+Z and Ctrl+Shift+Z on to the window's Undo and Redo while the focus is in a text or
// number field that has no typing of its own left to undo or redo: the field would otherwise
// take the keys and do nothing, right where the pilot is after typing and Tab.
class FieldUndoKeys : public QObject
{
    Q_OBJECT

public:
    // Watches every text and number field of theWindow; belongs to theWindow.
    static void Install(QWidget &theWindow);

protected:
    bool eventFilter(QObject *theWatched, QEvent *theEvent) override;

private:
    using QObject::QObject;
};

#endif // FIELDUNDOKEYS_H

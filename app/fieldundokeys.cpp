#include "app/fieldundokeys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>

void FieldUndoKeys::Install(QWidget &theWindow)
{
    auto *filter = new FieldUndoKeys(&theWindow);
    for (QLineEdit *field : theWindow.findChildren<QLineEdit *>()) {
        field->installEventFilter(filter);
    }
    // A spin box holds the focus itself and hands the keys to its line edit directly.
    for (QAbstractSpinBox *field : theWindow.findChildren<QAbstractSpinBox *>()) {
        field->installEventFilter(filter);
    }
}

bool FieldUndoKeys::eventFilter(QObject *theWatched, QEvent *theEvent)
{
    if (theEvent->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto *field = qobject_cast<QLineEdit *>(theWatched);
    if (!field) {
        field = theWatched->findChild<QLineEdit *>();
    }
    if (!field) {
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(theEvent);
    const bool isForWindow = (key->matches(QKeySequence::Undo) && !field->isUndoAvailable()) ||
                             (key->matches(QKeySequence::Redo) && !field->isRedoAvailable());
    if (!isForWindow) {
        return false;
    }
    // Not overridden: the key goes to the window's shortcut.
    theEvent->ignore();
    return true;
}

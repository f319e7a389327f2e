#include "binding/editorinputfilter.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QWheelEvent>

void EditorInputFilter::Install(QWidget *theEditor)
{
    if (!qobject_cast<QAbstractSpinBox *>(theEditor) && !qobject_cast<QComboBox *>(theEditor)) {
        return;
    }
    // Not WheelFocus: a wheel turned over the editor while scrolling the page must not take it.
    theEditor->setFocusPolicy(Qt::StrongFocus);
    theEditor->installEventFilter(this);
}

bool EditorInputFilter::eventFilter(QObject *theWatched, QEvent *theEvent)
{
    auto *editor = static_cast<QWidget *>(theWatched);
    if (theEvent->type() == QEvent::Wheel && !editor->hasFocus()) {
        // Ignored, the event goes on to the parents: the scroll area of the page.
        theEvent->ignore();
        return true;
    }
    return false;
}

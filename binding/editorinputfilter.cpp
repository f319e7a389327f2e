#include "binding/editorinputfilter.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QWheelEvent>

namespace
{

bool IsSeparator(const QString &theText)
{
    return theText == QLatin1String(".") || theText == QLatin1String(",");
}

// Whether the typed key is taken as it stands; a separator that a decimal editor's locale does
// not use is typed again as the locale's decimal point.
bool TakesKey(QAbstractSpinBox *theEditor, const QKeyEvent &theKey)
{
    if (!IsSeparator(theKey.text()))
        return true;
    // Taken as a group separator, it would vanish silently: "2.5" would read 25.
    if (!qobject_cast<QDoubleSpinBox *>(theEditor))
        return false;
    const QString point = theEditor->locale().decimalPoint();
    if (theKey.text() == point)
        return true;
    QKeyEvent typed(theKey.type(), theKey.key(), theKey.modifiers(), point, theKey.isAutoRepeat(),
                    theKey.count());
    QCoreApplication::sendEvent(theEditor, &typed);
    return false;
}

} // namespace

void EditorInputFilter::Install(QWidget *theEditor)
{
    if (!qobject_cast<QAbstractSpinBox *>(theEditor) && !qobject_cast<QComboBox *>(theEditor))
        return;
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
    if (theEvent->type() == QEvent::KeyPress) {
        if (auto *spinBox = qobject_cast<QAbstractSpinBox *>(editor))
            return !TakesKey(spinBox, *static_cast<QKeyEvent *>(theEvent));
    }
    return false;
}

#include "app/windowaccessibility.h"

#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBox>

namespace
{

QList<QAbstractButton *> PageButtons(const QToolBox &theToolBox)
{
    return theToolBox.findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
}

} // namespace

void WindowAccessibility::Install(QWidget &theWindow, Ui_MainWindow &theUi)
{
    auto *aids = new WindowAccessibility(&theWindow);
    aids->MarkCurrentPage(theUi);
    aids->DescribeUnits(*theUi.stackedWidget);
    // Enter on a focused button does what Space does, as it does in a dialog.
    for (QPushButton *button : theWindow.findChildren<QPushButton *>()) {
        button->installEventFilter(aids);
    }
    for (QAbstractButton *button : PageButtons(*theUi.toolBox)) {
        button->installEventFilter(aids);
    }
}

void WindowAccessibility::FocusFirstEditor(QWidget &thePage)
{
    for (QWidget *widget = thePage.nextInFocusChain(); thePage.isAncestorOf(widget);
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&thePage) &&
            widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The page list's buttons are checkable, the one of the page shown checked: a screen reader then
// says which page is shown. A click never unchecks it; the list's index alone decides.
void WindowAccessibility::MarkCurrentPage(Ui_MainWindow &theUi)
{
    QToolBox *toolBox = theUi.toolBox;
    const auto mark = [toolBox] {
        const QList<QAbstractButton *> buttons = PageButtons(*toolBox);
        for (int index = 0; index < buttons.size(); ++index) {
            buttons.at(index)->setChecked(index == toolBox->currentIndex());
        }
    };
    for (QAbstractButton *button : PageButtons(*toolBox)) {
        button->setCheckable(true);
        connect(button, &QAbstractButton::toggled, this, mark);
    }
    connect(toolBox, &QToolBox::currentChanged, this, mark);
    mark();
}

// A number or list editor with a unit beside it says the unit first in its description (its tool
// tip otherwise), kept up to date as the tool tip follows the unit lists.
void WindowAccessibility::DescribeUnits(QWidget &thePages)
{
    for (QGridLayout *grid : thePages.findChildren<QGridLayout *>()) {
        for (int index = 0; index < grid->count(); ++index) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            QLayoutItem *unitCell = grid->itemAtPosition(row, column + 1);
            auto *unit = unitCell ? qobject_cast<QLabel *>(unitCell->widget()) : nullptr;
            QWidget *editor = grid->itemAt(index)->widget();
            if (!unit ||
                !(qobject_cast<QAbstractSpinBox *>(editor) || qobject_cast<QComboBox *>(editor))) {
                continue;
            }
            myUnitOf.insert(editor, unit);
            editor->installEventFilter(this);
            DescribeWithUnit(editor);
        }
    }
}

void WindowAccessibility::DescribeWithUnit(QWidget *theEditor)
{
    QString unitText = myUnitOf.value(theEditor)->text();
    // Spoken as the unit, not as its brackets.
    unitText.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    theEditor->setAccessibleDescription(
        theEditor->toolTip().isEmpty() ? unitText
                                       : unitText + QStringLiteral(". ") + theEditor->toolTip());
}

bool WindowAccessibility::eventFilter(QObject *theWatched, QEvent *theEvent)
{
    if (theEvent->type() == QEvent::ToolTipChange) {
        DescribeWithUnit(static_cast<QWidget *>(theWatched));
        return false;
    }
    if (theEvent->type() != QEvent::KeyPress) {
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(theEvent);
    auto *button = qobject_cast<QAbstractButton *>(theWatched);
    if (!button || key->modifiers() & ~Qt::KeypadModifier ||
        (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) {
        return false;
    }
    // As a dialog's button takes Enter: at once, without the pressed look of a click.
    button->click();
    return true;
}

#include "app/pagenavigation.h"

#include "app/windowaccessibility.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusFrame>
#include <QMessageBox>
#include <QScrollArea>

namespace
{

const int AdvancedPageIdx = 7;

} // namespace

PageNavigation::PageNavigation(Ui_MainWindow &theUi, QWidget &theWindow)
    : QObject(&theWindow), myUi(theUi), myWindow(theWindow)
{
    MakePagesReachable();
}

void PageNavigation::ShowFirstPage()
{
    myUi.toolBox->setCurrentIndex(0);
    myUi.stackedWidget->setCurrentIndex(0);
    myCurrentPageIdx = 0;
}

void PageNavigation::ShowChosenPage(int theIndex)
{
    if (theIndex != AdvancedPageIdx) {
        myCurrentPageIdx = theIndex;
        myUi.stackedWidget->setCurrentIndex(theIndex);
        return;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        &myWindow, tr("potentially dangerous settings"),
        tr("Changing any settings on this page might be dangerous.\n\nYou should consult "
           "the user manual of the Celvari, and be absolutely sure what you do, by "
           "changing any of this values."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        myUi.toolBox->setCurrentIndex(myCurrentPageIdx);
        return;
    }
    myCurrentPageIdx = AdvancedPageIdx;
    myUi.stackedWidget->setCurrentIndex(AdvancedPageIdx);
}

void PageNavigation::MakePagesReachable()
{
    // The page list's buttons take no focus of their own, and its scroll areas are stops that
    // say nothing: a keyboard user would never leave the first page.
    QWidget *previous = myUi.btnSave;
    for (QAbstractButton *button :
         myUi.toolBox->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        button->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    for (QScrollArea *area :
         myUi.toolBox->findChildren<QScrollArea *>(Qt::FindDirectChildrenOnly)) {
        area->setFocusPolicy(Qt::NoFocus);
    }
    // The style draws no focus on a page button: a frame shows where the keyboard is.
    auto *focusFrame = new QFocusFrame(myUi.toolBox);
    QToolBox *toolBox = myUi.toolBox;
    connect(qApp, &QApplication::focusChanged, focusFrame,
            [toolBox, focusFrame](QWidget *, QWidget *theNow) {
                focusFrame->setWidget(theNow && theNow->parentWidget() == toolBox ? theNow
                                                                                  : nullptr);
            });
    myWindow.addAction(myUi.action_NextPage);
    myWindow.addAction(myUi.action_PreviousPage);
    connect(myUi.action_NextPage, &QAction::triggered, this, [this] { StepPage(1); });
    connect(myUi.action_PreviousPage, &QAction::triggered, this, [this] { StepPage(-1); });
}

void PageNavigation::StepPage(int theStep)
{
    const QList<QAbstractButton *> buttons =
        myUi.toolBox->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    const bool wasOnButton = buttons.contains(QApplication::focusWidget());
    const int count = myUi.toolBox->count();
    myUi.toolBox->setCurrentIndex((myUi.toolBox->currentIndex() + theStep + count) % count);
    // The stack moves the focus into the new page by itself when it was in the old one; on the
    // page list it stays with the page shown; from elsewhere (Load, Save) it goes into the page.
    if (wasOnButton) {
        buttons.at(myUi.toolBox->currentIndex())->setFocus(Qt::TabFocusReason);
    } else if (!myUi.stackedWidget->currentWidget()->isAncestorOf(QApplication::focusWidget())) {
        WindowAccessibility::FocusFirstEditor(*myUi.stackedWidget->currentWidget());
    }
}

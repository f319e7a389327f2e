#include "app/windowsizing.h"

#include "binding/listbinding.h"

#include "ui_mainwindow.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleOption>
#include <QToolBox>

#include <algorithm>

namespace
{

// Qt's tool box asks for the width of its titles alone, but its style draws a title in a narrower
// part of the tab: less the tab's slanted end and a padding of 4 + 8 pixels.
int ToolBoxWidthForTitles(const QToolBox &theToolBox)
{
    QStyleOptionToolBox option;
    option.initFrom(&theToolBox);
    option.rect.setWidth(1000);
    const int textWidth = theToolBox.style()
                              ->subElementRect(QStyle::SE_ToolBoxTabContents, &option, &theToolBox)
                              .width();
    int widest = 0;
    for (int i = 0; i < theToolBox.count(); ++i) {
        widest = std::max(
            widest,
            theToolBox.fontMetrics().size(Qt::TextSingleLine, theToolBox.itemText(i)).width());
    }
    return widest + option.rect.width() - textWidth + 12;
}

// Where the form sets a minimum width or height (above 0), it becomes at least what the widget's
// contents need.
template <typename Widget> void RaiseSetMinimums(const QWidget &theArea)
{
    for (Widget *widget : theArea.findChildren<Widget *>()) {
        const QSize set = widget->minimumSize();
        if (set.isNull()) {
            continue;
        }
        const QSize needed = widget->minimumSizeHint();
        widget->setMinimumSize(set.width() > 0 ? std::max(set.width(), needed.width()) : 0,
                               set.height() > 0 ? std::max(set.height(), needed.height()) : 0);
    }
}

// Qt brings a layout up to date with its children's new minimums through events it handles once
// the window is shown; the start size is measured before, so this does it from the innermost out.
void UpdateLayouts(QWidget &theWidget)
{
    for (QWidget *child : theWidget.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        UpdateLayouts(*child);
    }
    if (QLayout *layout = theWidget.layout()) {
        layout->invalidate();
        layout->activate();
    }
}

// An editor that keeps at least its own width and takes no spare room; one that may shrink
// below it (the filter bytes' fields) keeps its row's width instead.
bool IsEditorOfItsOwnWidth(const QWidget *theWidget)
{
    if (!theWidget) {
        return false;
    }
    const QSizePolicy::Policy policy = theWidget->sizePolicy().horizontalPolicy();
    return (qobject_cast<const QAbstractSpinBox *>(theWidget) ||
            qobject_cast<const QComboBox *>(theWidget) ||
            qobject_cast<const QLineEdit *>(theWidget)) &&
           (policy == QSizePolicy::Fixed || policy == QSizePolicy::Minimum ||
            policy == QSizePolicy::Preferred);
}

// The editors of one grid column share the width of the widest, so that the units beside them
// stay in line and close; captions keep the style's spacing from their editors, which grows with
// the font where the form's spacing does not.
void AlignColumns(const QWidget &thePages)
{
    for (QGridLayout *grid : thePages.findChildren<QGridLayout *>()) {
        const QWidget *owner = grid->parentWidget();
        grid->setHorizontalSpacing(std::max(
            grid->horizontalSpacing(),
            owner->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, owner)));
        QMap<int, QList<QWidget *>> editorsOfColumn;
        for (int index = 0; index < grid->count(); ++index) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            QWidget *widget = grid->itemAt(index)->widget();
            if (columnSpan == 1 && IsEditorOfItsOwnWidth(widget)) {
                editorsOfColumn[column] << widget;
            }
        }
        for (const QList<QWidget *> &editors : std::as_const(editorsOfColumn)) {
            int width = 0;
            for (const QWidget *editor : editors) {
                width = std::max({width, editor->minimumWidth(), editor->sizeHint().width()});
            }
            for (QWidget *editor : editors) {
                editor->setMinimumWidth(width);
            }
        }
    }
}

// The form's sizes in pixels suit the normal font. With a larger one, the layout's minimum becomes
// a size at which every text is whole: captions, lists and group boxes keep what their contents
// need (a squeezed grid column would cut a caption at the form's width), the tool box the width
// of its titles, and the acoustics page, which scrolls only vertically, that of its contents.
void WidenToTexts(QMainWindow &theWindow, Ui_MainWindow &theUi)
{
    const QWidget &pages = *theUi.stackedWidget;
    RaiseSetMinimums<QLabel>(pages);
    for (QComboBox *combo : pages.findChildren<QComboBox *>()) {
        combo->setMinimumWidth(std::max(combo->minimumWidth(), ListBinding::WidthForItems(*combo)));
    }
    AlignColumns(pages);
    RaiseSetMinimums<QGroupBox>(pages);
    theUi.toolBox->setMinimumWidth(ToolBoxWidthForTitles(*theUi.toolBox));
    QScrollArea &area = *theUi.scrollArea;
    UpdateLayouts(*area.widget());
    area.setMinimumWidth(area.widget()->minimumSizeHint().width() +
                         area.verticalScrollBar()->sizeHint().width() + 2 * area.frameWidth());
    UpdateLayouts(theWindow);
}

} // namespace

QSize WindowSizing::StartSize(QMainWindow &theWindow, Ui_MainWindow &theUi)
{
    // What the style sets when it polishes a widget (fonts, margins) counts as well.
    theWindow.ensurePolished();
    WidenToTexts(theWindow, theUi);
    // The tool box's page area is empty and may shrink: the pages alone set the height.
    const QMargins margins = theUi.horizontalLayout->contentsMargins();
    const int height = theUi.menuBar->sizeHint().height() + margins.top() + margins.bottom() +
                       theUi.stackedWidget->minimumSizeHint().height() +
                       theWindow.statusBar()->sizeHint().height();
    const QSize needed(theWindow.minimumSizeHint().width(), height);
    return theWindow.size().expandedTo(needed).boundedTo(theWindow.screen()->availableSize());
}

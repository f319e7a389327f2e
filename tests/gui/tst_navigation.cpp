// Page navigation by mouse and keyboard, the question before the advanced page, the focus
// order, undo by key in the fields, and expert mode.
#include "app/mainwindow.h"
#include "config/celvariconfig.h"
#include "guitest.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBox>
#include <QtTest>

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { QFile::remove(GuiTest::AppSettingsPath()); }

    void ordinaryPagesSwitchAtOnce();
    void advancedPageAsks_data();
    void advancedPageAsks();
    void askedAgainAfterLeaving();
    void stackFollowsToolBox();
    void expertGroups_data();
    void expertGroups();
    void pageButtonsByKeyboard();
    void pageKeysStepThroughPages();
    void pageKeysFromLoadAndSave_data();
    void pageKeysFromLoadAndSave();
    void pageKeysWaitForAFile();
    void tabOrderFollowsLayout_data();
    void tabOrderFollowsLayout();
    void undoKeysInFields_data();
    void undoKeysInFields();
};

namespace
{

struct Pages {
    explicit Pages(MainWindow &theWindow)
        : toolBox(theWindow.findChild<QToolBox *>("toolBox")),
          stack(theWindow.findChild<QStackedWidget *>("stackedWidget"))
    {
    }
    QToolBox *toolBox;
    QStackedWidget *stack;
};

// A window shown and active, with a file loaded, so that keys reach it and its pages are enabled.
class LoadedWindow
{
public:
    explicit LoadedWindow(const QByteArray &theSettings = "[Global]\nLanguage=en\n")
    {
        GuiTest::WriteAppSettings(theSettings);
        Window = std::make_unique<MainWindow>();
        const QString path = myDir.filePath("CVxPILOT.cfg");
        QFile::copy(QFINDTESTDATA("data/CVxPILOT.cfg"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Window->OpenFile(path);
        Window->show();
    }
    // Active again, also after a question the offscreen platform does not give it back from.
    bool IsReady() const { return GuiTest::ActivateWindow(Window.get()); }
    QList<QAbstractButton *> PageButtons() const
    {
        return Window->findChild<QToolBox *>("toolBox")->findChildren<QAbstractButton *>(
            Qt::FindDirectChildrenOnly);
    }
    std::unique_ptr<MainWindow> Window;

private:
    QTemporaryDir myDir;
};

// A key as the user presses it: to the focused widget, else to the active window.
void PressKey(int theKey, Qt::KeyboardModifiers theModifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : QApplication::activeWindow(), Qt::Key(theKey), theModifiers);
}

// The widgets the user edits a value with; the line edit inside a spin box is part of it.
bool IsEditor(const QWidget *theWidget)
{
    if (qobject_cast<QAbstractSpinBox *>(theWidget->parentWidget()) ||
        qobject_cast<QComboBox *>(theWidget->parentWidget())) {
        return false;
    }
    return qobject_cast<const QLineEdit *>(theWidget) ||
           qobject_cast<const QAbstractSpinBox *>(theWidget) ||
           qobject_cast<const QComboBox *>(theWidget) || qobject_cast<const QCheckBox *>(theWidget);
}

// Reading order of the editors of thePage: group boxes from the top, then within a group's grid
// row by row, each row from the left.
QStringList ReadingOrder(QWidget *thePage)
{
    struct Place {
        int GroupTop;
        int Row;
        int Column;
        QString Name;
    };
    QList<Place> places;
    for (QWidget *widget : thePage->findChildren<QWidget *>()) {
        if (!IsEditor(widget) || !widget->isVisibleTo(thePage)) {
            continue;
        }
        QWidget *group = widget->parentWidget();
        auto *grid = qobject_cast<QGridLayout *>(group->layout());
        int row = 0, column = 0, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        places.append({group->mapTo(thePage, QPoint()).y(), row, column, widget->objectName()});
    }
    std::sort(places.begin(), places.end(), [](const Place &theOne, const Place &theOther) {
        return std::tie(theOne.GroupTop, theOne.Row, theOne.Column) <
               std::tie(theOther.GroupTop, theOther.Row, theOther.Column);
    });
    QStringList names;
    for (const Place &place : places) {
        names << place.Name;
    }
    return names;
}

} // namespace

void TestNavigation::ordinaryPagesSwitchAtOnce()
{
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    MainWindow window;
    Pages pages(window);
    for (int index : {1, 2, 3, 4, 5, 6, 0}) {
        pages.toolBox->setCurrentIndex(index);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(pages.stack->currentIndex(), index);
    }
}

void TestNavigation::advancedPageAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expectedPage");
    QTest::newRow("Ok") << int(QMessageBox::Ok) << 7;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << 4;
    QTest::newRow("Escape") << int(QMessageBox::Escape) << 4;
}

void TestNavigation::advancedPageAsks()
{
    QFETCH(int, answer);
    QFETCH(int, expectedPage);
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    MainWindow window;
    Pages pages(window);
    pages.toolBox->setCurrentIndex(4);

    QString question;
    if (answer == QMessageBox::Escape) {
        GuiTest::AnswerNextModal([&question](QWidget *theBox) {
            question = theBox->windowTitle();
            QTest::keyClick(theBox, Qt::Key_Escape);
        });
    } else {
        GuiTest::AnswerMessageBox(QMessageBox::StandardButton(answer), &question);
    }
    pages.toolBox->setCurrentIndex(7);

    QVERIFY(question.startsWith("potentially dangerous settings"));
    QCOMPARE(pages.stack->currentIndex(), expectedPage);
    QCOMPARE(pages.toolBox->currentIndex(), expectedPage);
}

void TestNavigation::askedAgainAfterLeaving()
{
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    MainWindow window;
    Pages pages(window);
    int questions = 0;
    for (int round = 0; round < 2; ++round) {
        GuiTest::AnswerNextModal([&questions](QWidget *theBox) {
            ++questions;
            qobject_cast<QMessageBox *>(theBox)->button(QMessageBox::Ok)->click();
        });
        pages.toolBox->setCurrentIndex(7);
        QCOMPARE(pages.stack->currentIndex(), 7);
        pages.toolBox->setCurrentIndex(2);
        QCOMPARE(pages.stack->currentIndex(), 2);
    }
    QCOMPARE(questions, 2);
}

void TestNavigation::stackFollowsToolBox()
{
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    MainWindow window;
    Pages pages(window);
    pages.stack->setCurrentIndex(5);
    QCOMPARE(pages.toolBox->currentIndex(), 5);
}

void TestNavigation::expertGroups_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("visible");
    QTest::newRow("no expert section") << QByteArray("[Global]\nLanguage=en\n") << false;
    QTest::newRow("ExpertMode=false")
        << QByteArray("[Global]\nLanguage=en\n[ExpertMode]\nExpertMode=false\n") << false;
    QTest::newRow("ExpertMode=true")
        << QByteArray("[Global]\nLanguage=en\n[ExpertMode]\nExpertMode=true\n") << true;
}

void TestNavigation::expertGroups()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, visible);
    GuiTest::WriteAppSettings(settings);
    MainWindow window;
    window.show();
    Pages pages(window);
    pages.stack->setCurrentIndex(3);
    QCOMPARE(window.findChild<QGroupBox *>("grpExpertAcoustic")->isVisible(), visible);
    pages.stack->setCurrentIndex(5);
    QCOMPARE(window.findChild<QGroupBox *>("grpExpertGps")->isVisible(), visible);
}

// The page list takes the focus: Tab reaches its buttons after Save, and Space shows a page, the
// advanced one after its question.
void TestNavigation::pageButtonsByKeyboard()
{
    LoadedWindow loaded;
    QVERIFY(loaded.IsReady());
    Pages pages(*loaded.Window);
    loaded.Window->findChild<QPushButton *>("btnSave")->setFocus();
    const QList<QAbstractButton *> buttons = loaded.PageButtons();
    QCOMPARE(buttons.size(), 8);
    for (QAbstractButton *button : buttons) {
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
    }
    buttons.at(2)->setFocus();
    PressKey(Qt::Key_Space);
    QCOMPARE(pages.stack->currentIndex(), 2);
    // Enter does what Space does, on a page button as on Load.
    buttons.at(4)->setFocus();
    PressKey(Qt::Key_Return);
    QTRY_COMPARE(pages.stack->currentIndex(), 4);
    buttons.at(1)->setFocus();
    PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(pages.stack->currentIndex(), 1);
    buttons.at(7)->setFocus();
    GuiTest::AnswerMessageBox(QMessageBox::Ok);
    PressKey(Qt::Key_Space);
    QCOMPARE(pages.stack->currentIndex(), 7);
    QVERIFY(loaded.IsReady());
    QString dialogTitle;
    GuiTest::AnswerNextModal([&dialogTitle](QWidget *theDialog) {
        dialogTitle = theDialog->windowTitle();
        theDialog->close();
    });
    loaded.Window->findChild<QPushButton *>("btnOpen")->setFocus();
    PressKey(Qt::Key_Return);
    QTRY_COMPARE(dialogTitle, QStringLiteral("load configuration"));
}

// Ctrl+PgDown and Ctrl+PgUp step through the pages as in a tab widget, around the ends, from an
// editor or from the page list; the advanced page still asks.
void TestNavigation::pageKeysStepThroughPages()
{
    LoadedWindow loaded;
    QVERIFY(loaded.IsReady());
    Pages pages(*loaded.Window);
    loaded.Window->findChild<QWidget *>("edtName")->setFocus();
    for (int page : {1, 2, 3, 4, 5, 6}) {
        PressKey(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(pages.stack->currentIndex(), page);
        // The focus goes along into the page shown.
        QVERIFY2(pages.stack->currentWidget()->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : QStringLiteral("no focus")));
    }
    QString question;
    GuiTest::AnswerMessageBox(QMessageBox::Cancel, &question);
    PressKey(Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(question.startsWith("potentially dangerous settings"));
    QCOMPARE(pages.stack->currentIndex(), 6);
    QVERIFY(loaded.IsReady());
    GuiTest::AnswerMessageBox(QMessageBox::Ok);
    PressKey(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(pages.stack->currentIndex(), 7);
    QVERIFY(loaded.IsReady());
    PressKey(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(pages.stack->currentIndex(), 0);

    loaded.PageButtons().at(0)->setFocus();
    PressKey(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(pages.stack->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), loaded.PageButtons().at(1));
    PressKey(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(pages.stack->currentIndex(), 0);
    // Back around the start to the advanced page: asked, and cancelled.
    question.clear();
    GuiTest::AnswerMessageBox(QMessageBox::Cancel, &question);
    PressKey(Qt::Key_PageUp, Qt::ControlModifier);
    QVERIFY(!question.isEmpty());
    QCOMPARE(pages.stack->currentIndex(), 0);
}

void TestNavigation::pageKeysFromLoadAndSave_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Load") << QStringLiteral("btnOpen");
    QTest::newRow("Save") << QStringLiteral("btnSave");
}

// From Load or Save, the page key takes the focus into the page it shows, at its first editor.
void TestNavigation::pageKeysFromLoadAndSave()
{
    QFETCH(QString, button);
    LoadedWindow loaded;
    QVERIFY(loaded.IsReady());
    Pages pages(*loaded.Window);
    loaded.Window->findChild<QPushButton *>(button)->setFocus();
    PressKey(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(pages.stack->currentIndex(), 1);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cobAlti"));
}

void TestNavigation::pageKeysWaitForAFile()
{
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    MainWindow window;
    window.show();
    QVERIFY(GuiTest::ActivateWindow(&window));
    QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(Pages(window).stack->currentIndex(), 0);
}

void TestNavigation::tabOrderFollowsLayout_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 8; ++page) {
        QTest::addRow("page %d", page) << page;
    }
}

// Tab runs from Load through Save and the page list into the shown page in reading order and
// back to Load: every stop is a button or an editor, none on a hidden page.
void TestNavigation::tabOrderFollowsLayout()
{
    QFETCH(int, page);
    LoadedWindow loaded("[Global]\nLanguage=en\n[ExpertMode]\nExpertMode=true\n");
    QVERIFY(loaded.IsReady());
    Pages pages(*loaded.Window);
    if (page == 7) { // only the advanced page asks; an answer never used would poll on
        GuiTest::AnswerMessageBox(QMessageBox::Ok);
    }
    pages.toolBox->setCurrentIndex(page);
    QCOMPARE(pages.stack->currentIndex(), page);
    QVERIFY(loaded.IsReady());

    QWidget *load = loaded.Window->findChild<QPushButton *>("btnOpen");
    QStringList expected = {"btnOpen", "btnSave"};
    for (QAbstractButton *button : loaded.PageButtons()) {
        expected << pages.toolBox->itemText(loaded.PageButtons().indexOf(button));
    }
    expected << ReadingOrder(pages.stack->currentWidget());

    load->setFocus();
    QStringList stops;
    do {
        // A window taken back gets its focus back; a lost activation takes it away.
        QVERIFY(loaded.IsReady());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        auto *button = qobject_cast<QAbstractButton *>(focus);
        const bool isPageButton = loaded.PageButtons().contains(button);
        stops << (isPageButton ? button->text() : focus->objectName());
        QVERIFY2(isPageButton || IsEditor(focus) || qobject_cast<QPushButton *>(focus),
                 qPrintable(QStringLiteral("a stop that does nothing after ") + stops.join(", ")));
        QVERIFY2(stops.size() <= expected.size(), qPrintable(stops.join(", ")));
        PressKey(Qt::Key_Tab);
    } while (QApplication::focusWidget() != load);
    QCOMPARE(stops, expected);
}

void TestNavigation::undoKeysInFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::newRow("text field") << "edtName"
                                << "Joan" << 0;
    QTest::newRow("number field") << "edtSpeedStart"
                                  << "20" << 6;
}

// Type into a field, Tab on into the next one: Ctrl+Z there gives the value back, and
// Ctrl+Shift+Z brings it again, though the focus is in a text or number field.
void TestNavigation::undoKeysInFields()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, page);
    LoadedWindow loaded;
    QVERIFY(loaded.IsReady());
    Pages(*loaded.Window).toolBox->setCurrentIndex(page);
    const QStringList before = loaded.Window->Config()->Values();
    auto *editor = loaded.Window->findChild<QWidget *>(field);
    editor->setFocus();
    PressKey(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    PressKey(Qt::Key_Tab);
    // The step settles once the typing's events are through.
    QCoreApplication::processEvents();
    const QStringList after = loaded.Window->Config()->Values();
    QVERIFY(after != before);
    QWidget *next = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit *>(next) || qobject_cast<QAbstractSpinBox *>(next) ||
            qobject_cast<QAbstractSpinBox *>(next->parentWidget()));

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(loaded.Window->Config()->Values(), before);
    PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(loaded.Window->Config()->Values(), after);
    QCOMPARE(QApplication::focusWidget(), next);
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"

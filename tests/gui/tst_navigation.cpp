// Page navigation, the question before the advanced page, and expert mode.
#include "app/mainwindow.h"
#include "guitest.h"

#include <QGroupBox>
#include <QStackedWidget>
#include <QStandardPaths>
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

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"

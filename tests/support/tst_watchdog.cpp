#include "questionwatchdog.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>

// The suite's own watchdog: CTest passes this program only when its output names the question
// below and it ends in time (tests/CMakeLists.txt). A short limit shows the watchdog at work
// without the wait every other program allows its dialogs.
class TestWatchdog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unansweredQuestionFailsTheTest();
};

void TestWatchdog::initTestCase()
{
    QuestionWatchdog::SetLimit(1);
}

void TestWatchdog::unansweredQuestionFailsTheTest()
{
    QElapsedTimer clock;
    clock.start();
    QMessageBox::question(nullptr, QStringLiteral("Replace file?"),
                          QStringLiteral("CVxPILOT.cfg exists already."));
    QVERIFY(clock.elapsed() < QuestionWatchdog::DefaultLimitMs);
}

QTEST_MAIN(TestWatchdog)
#include "tst_watchdog.moc"

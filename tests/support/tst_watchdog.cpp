#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>

// The suite's own watchdog: CTest passes this program only when its output names the question
// below and it ends well before CTest's limit (tests/CMakeLists.txt).
class TestWatchdog : public QObject
{
    Q_OBJECT

private slots:
    void unansweredQuestionFailsTheTest();
};

void TestWatchdog::unansweredQuestionFailsTheTest()
{
    QElapsedTimer clock;
    clock.start();
    QMessageBox::question(nullptr, QStringLiteral("Replace file?"),
                          QStringLiteral("CVxPILOT.cfg exists already."));
    QVERIFY(clock.elapsed() < 10000);
}

QTEST_MAIN(TestWatchdog)
#include "tst_watchdog.moc"

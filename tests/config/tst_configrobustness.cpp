#include "filefixture.h"
#include "freezelimit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

using namespace FileFixture;

// Files no device writes, and saves that do not finish: the model stays within its limits,
// answers quickly, and never leaves a torn file.
class TestConfigRobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void oddFileLoadsQuickly_data();
    void oddFileLoadsQuickly();
#ifdef Q_OS_UNIX
    // A child process killed by a signal at any moment of its save: POSIX only.
    void interruptedSaveLeavesOldOrNewFile_data();
    void interruptedSaveLeavesOldOrNewFile();
#endif

private:
    QTemporaryDir myDir;
};

void TestConfigRobustness::oddFileLoadsQuickly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loads");
    QTest::newRow("10 MB") << "10 MB" << true;
    QTest::newRow("binary garbage") << "garbage" << false; // a stray quote
    QTest::newRow("100,000 sections") << "sections" << true;
    QTest::newRow("empty") << "empty" << true;
    QTest::newRow("folder") << "folder" << false;
}

void TestConfigRobustness::oddFileLoadsQuickly()
{
    QFETCH(QString, kind);
    QFETCH(bool, loads);
    const QString path = myDir.filePath(kind + ".cfg");
    // Values out of range for every parameter, so that each one is clamped.
    QByteArray parameters = "[General]\n";
    const CelvariConfig defaults;
    for (const ConfigValue *parameter : defaults.Parameters()) {
        parameters += parameter->GetKey().toLatin1() + "=99999999999\n";
    }
    QByteArray content;
    if (kind == "10 MB") {
        content = parameters;
        for (int index = 0; content.size() < 10'000'000; ++index) {
            content += "Foreign" + QByteArray::number(index) + "=" + QByteArray(60, 'v') + "\n";
        }
    } else if (kind == "garbage") {
        QRandomGenerator random(8);
        content.resize(1'000'000);
        random.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
        content = parameters + content;
    } else if (kind == "sections") {
        content = parameters;
        for (int index = 0; index < 100'000; ++index) {
            content += "[Section" + QByteArray::number(index) + "]\nKey=1\n";
        }
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    }
    if (kind != "folder") {
        QVERIFY(WriteBytes(path, content));
    }
    CelvariConfig config;
    QElapsedTimer clock;
    clock.start();

    QCOMPARE(bool(config.LoadFromFile(path, true)), loads);

    QVERIFY2(clock.elapsed() < FreezeLimitMs, qPrintable(QString::number(clock.elapsed()) + " ms"));
    for (const ConfigValue *parameter : config.Parameters()) {
        QVERIFY2(parameter->IsWithinLimits(), qPrintable(parameter->GetKey()));
    }
}

#ifdef Q_OS_UNIX
void TestConfigRobustness::interruptedSaveLeavesOldOrNewFile_data()
{
    QTest::addColumn<int>("foreignKeys");
    for (int foreignKeys : {0, 100, 10'000, 60'000}) {
        QTest::addRow("%d foreign keys", foreignKeys) << foreignKeys;
    }
}

void TestConfigRobustness::interruptedSaveLeavesOldOrNewFile()
{
    QFETCH(int, foreignKeys);
    QByteArray oldContent = "[General]\nQNH_Pa=101325\n";
    for (int index = 0; index < foreignKeys; ++index) {
        oldContent += "Foreign" + QByteArray::number(index) + "=some value\n";
    }
    // Returns true only for a helper that ends by itself with code 0 within ten seconds; a
    // negative delay means no kill. A killed helper is waited for as well, so that the file is not
    // read while the process is still ending.
    const auto runHelper = [](const QString &theFolder, int theKillAfterMicroseconds) {
        QProcess helper;
        helper.start(QStringLiteral(CONFIG_SAVE_HELPER), {theFolder + "/CVx00001.cfg", "102000"});
        if (theKillAfterMicroseconds >= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(theKillAfterMicroseconds));
            helper.kill();
        }
        return helper.waitForFinished(10000) && helper.exitStatus() == QProcess::NormalExit &&
               helper.exitCode() == 0;
    };
    const QString newFolder = myDir.filePath(QStringLiteral("new%1").arg(foreignKeys));
    QVERIFY(QDir().mkpath(newFolder));
    QVERIFY(WriteBytes(newFolder + "/CVx00001.cfg", oldContent));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(runHelper(newFolder, -1));
    const qint64 fullRun = clock.nsecsElapsed() / 1000;
    const QByteArray newContent = ReadBytes(newFolder + "/CVx00001.cfg");
    // Without this, a helper that exits well but saves nothing would make old and new the same,
    // and the loop below would prove nothing.
    QVERIFY(newContent.contains("QNH_Pa=102000"));

    // Kill the save at moments spread over the whole run, a little beyond it too.
    const int steps = 12;
    for (int step = 0; step <= steps; ++step) {
        const QString folder =
            myDir.filePath(QStringLiteral("kill%1-%2").arg(foreignKeys).arg(step));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteBytes(folder + "/CVx00001.cfg", oldContent));

        // Step 0 kills at once, step 6 after 0.55 and step 12 after 1.1 of the full run (12 * 11 /
        // 120). The result is ignored, since a killed run and a finished one are both fine.
        runHelper(folder, int(fullRun * step * 11 / (steps * 10)));

        const QByteArray content = ReadBytes(folder + "/CVx00001.cfg");
        QVERIFY2(content == oldContent || content == newContent,
                 qPrintable(QStringLiteral("torn file after %1 of %2 steps").arg(step).arg(steps)));
    }
}
#endif

QTEST_GUILESS_MAIN(TestConfigRobustness)
#include "tst_configrobustness.moc"

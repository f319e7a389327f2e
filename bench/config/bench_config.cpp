// Load and save of a typical device file and of files with many keys of other programs.

#include "config/celvariconfig.h"

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class BenchConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void load_data() { AddFiles(); }
    void load();
    void save_data() { AddFiles(); }
    void save();

private:
    static void AddFiles();
    QString FileWith(int theForeignKeys, bool inOwnSection);

    QTemporaryDir myDir;
    QByteArray myDeviceFile;
};

void BenchConfig::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QFile device(QStringLiteral(DEVICE_FILE));
    QVERIFY(device.open(QIODevice::ReadOnly));
    myDeviceFile = device.readAll();
}

// Keys of other programs beside the parameters, where QSettings reads them with the parameters,
// and in a section of their own, which it only skims when the parameters are read.
void BenchConfig::AddFiles()
{
    QTest::addColumn<int>("foreignKeys");
    QTest::addColumn<bool>("inOwnSection");
    QTest::newRow("device file") << 0 << false;
    for (int foreignKeys : {10, 1'000, 100'000}) {
        QTest::addRow("%d foreign keys", foreignKeys) << foreignKeys << false;
        QTest::addRow("%d foreign keys in a section", foreignKeys) << foreignKeys << true;
    }
}

QString BenchConfig::FileWith(int theForeignKeys, bool inOwnSection)
{
    QByteArray content = myDeviceFile + (inOwnSection ? "[Logbook]\n" : "");
    for (int index = 0; index < theForeignKeys; ++index) {
        content += "Flight" + QByteArray::number(index) + "=2024-06-01 Wasserkuppe 02:14\n";
    }
    const QString path =
        myDir.filePath(QStringLiteral("CVx%1%2.cfg").arg(theForeignKeys).arg(inOwnSection));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

void BenchConfig::load()
{
    QFETCH(int, foreignKeys);
    QFETCH(bool, inOwnSection);
    const QString path = FileWith(foreignKeys, inOwnSection);
    QFile touch(path);
    QVERIFY(touch.open(QIODevice::ReadOnly));
    QDateTime time = QDateTime::currentDateTimeUtc();
    CelvariConfig config;
    QBENCHMARK
    {
        // A new time makes QSettings read the file again instead of answering from its cache,
        // as on the first load of a file.
        time = time.addSecs(1);
        touch.setFileTime(time, QFileDevice::FileModificationTime);
        config.LoadFromFile(path, true);
    }
}

void BenchConfig::save()
{
    QFETCH(int, foreignKeys);
    QFETCH(bool, inOwnSection);
    const QString path = FileWith(foreignKeys, inOwnSection);
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(102000);
    QBENCHMARK
    {
        config.SaveToFile(path, true);
    }
}

QTEST_GUILESS_MAIN(BenchConfig)
#include "bench_config.moc"

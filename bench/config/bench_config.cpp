// Load and save of a typical device file and of files with many keys of other programs.

#include "config/celvariconfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

namespace
{

constexpr int SaveClickForeignKeys = 1'000;

// The model's part of a Save click: the replace question's details, then the save itself.
void SaveClick(CelvariConfig &theConfig, const QString &thePath, int theQnh)
{
    theConfig.QNH_Pa()->SetValue(theQnh);
    const FileOutcome<SavePreview> preview = theConfig.File().PreviewSave(thePath, true);
    const FileOutcome<> saved =
        preview ? theConfig.SaveToFile(thePath, true) : FileOutcome<>(preview.Failure());
    if (!saved) {
        qFatal("save failed: %s", qPrintable(saved.Reason()));
    }
}

// The same change written by QSettings alone.
void PlainWrite(const QString &thePath, int theQnh)
{
    QSettings settings(thePath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("QNH_Pa"), QString::number(theQnh));
    settings.sync();
}

qint64 Median(std::vector<qint64> theTimes)
{
    std::sort(theTimes.begin(), theTimes.end());
    return theTimes[theTimes.size() / 2];
}

} // namespace

class BenchConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void load_data() { AddFiles(); }
    void load();
    void save_data() { AddFiles(); }
    void save();
    void saveClick_data();
    void saveClick();
    void saveClickAgainstPlainWrite();
    void openAgainstQSettingsRead_data();
    void openAgainstQSettingsRead();

private:
    static void AddFiles();
    QString FileWith(int theForeignKeys, bool inOwnSection);

    // Beside the program, on a disk like the device's card, wherever the temporary folder is.
    QTemporaryDir myDir{QCoreApplication::applicationDirPath() + QStringLiteral("/files-XXXXXX")};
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
        QVERIFY(config.LoadFromFile(path, true));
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
        QVERIFY(config.SaveToFile(path, true));
    }
}

// Each row alone, for counting the flushes to disk with strace.
void BenchConfig::saveClick_data()
{
    QTest::addColumn<bool>("isPlain");
    QTest::newRow("save click") << false;
    QTest::newRow("plain QSettings write") << true;
}

void BenchConfig::saveClick()
{
    QFETCH(bool, isPlain);
    const QString path = FileWith(SaveClickForeignKeys, false);
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    int qnh = 100000;
    QBENCHMARK
    {
        ++qnh;
        if (isPlain) {
            PlainWrite(path, qnh);
        } else {
            SaveClick(config, path, qnh);
        }
    }
}

// Both in turns in one run, so that the load of the shared machine meets both alike.
void BenchConfig::saveClickAgainstPlainWrite()
{
    const QString clickPath = FileWith(SaveClickForeignKeys, false);
    const QString plainPath = myDir.filePath(QStringLiteral("CVxPLAIN.cfg"));
    QVERIFY(QFile::copy(clickPath, plainPath));
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(clickPath, true));
    std::vector<qint64> clickTimes;
    std::vector<qint64> plainTimes;
    QElapsedTimer clock;
    for (int round = 0; round < 400; ++round) {
        clock.start();
        SaveClick(config, clickPath, 100000 + round);
        clickTimes.push_back(clock.nsecsElapsed());
        clock.start();
        PlainWrite(plainPath, 100000 + round);
        plainTimes.push_back(clock.nsecsElapsed());
    }
    const qint64 click = Median(clickTimes);
    const qint64 plain = Median(plainTimes);
    qInfo("save click %.3f ms, plain QSettings write and sync %.3f ms: %.2f times", click / 1e6,
          plain / 1e6, double(click) / double(plain));
}

void BenchConfig::openAgainstQSettingsRead_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("on disk") << QCoreApplication::applicationDirPath();
    QTest::newRow("on tmpfs") << QStringLiteral("/dev/shm");
}

// Open of the device file (about 1 KB), the model's load and its notice, and one QSettings read of
// every parameter of a copy of it, in turns in one run; a new time for each read makes both read
// the file anew.
void BenchConfig::openAgainstQSettingsRead()
{
    QFETCH(QString, folder);
    const QTemporaryDir dir(folder + QStringLiteral("/open-XXXXXX"));
    if (!dir.isValid()) {
        QSKIP("no such folder");
    }
    const QString openPath = dir.filePath(QStringLiteral("CVx00042.cfg"));
    const QString readPath = dir.filePath(QStringLiteral("CVxREAD1.cfg"));
    for (const QString &path : {openPath, readPath}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(myDeviceFile) > 0);
    }
    const CelvariConfig defaults;
    QStringList keys;
    for (const ConfigValue *parameter : defaults.Parameters()) {
        keys.append(parameter->GetKey());
    }
    QFile openFile(openPath);
    QFile readFile(readPath);
    QVERIFY(openFile.open(QIODevice::ReadOnly) && readFile.open(QIODevice::ReadOnly));
    QDateTime time = QDateTime::currentDateTimeUtc();
    std::vector<qint64> openTimes;
    std::vector<qint64> readTimes;
    QElapsedTimer clock;
    CelvariConfig config;
    for (int round = 0; round < 2000; ++round) {
        time = time.addSecs(1);
        openFile.setFileTime(time, QFileDevice::FileModificationTime);
        readFile.setFileTime(time, QFileDevice::FileModificationTime);
        clock.start();
        const FileOutcome<> loaded = config.LoadFromFile(openPath, true);
        if (!loaded) {
            qFatal("load failed: %s", qPrintable(loaded.Reason()));
        }
        config.File().LoadNoticeLines(true);
        openTimes.push_back(clock.nsecsElapsed());
        clock.start();
        {
            const QSettings settings(readPath, QSettings::IniFormat);
            for (const QString &key : std::as_const(keys)) {
                settings.value(key);
            }
        }
        readTimes.push_back(clock.nsecsElapsed());
    }
    const qint64 open = Median(openTimes);
    const qint64 read = Median(readTimes);
    qInfo("%s: open %.3f ms, one QSettings read %.3f ms: %.2f times", QTest::currentDataTag(),
          open / 1e6, read / 1e6, double(open) / double(read));
}

QTEST_GUILESS_MAIN(BenchConfig)
#include "bench_config.moc"

// What the binding costs: the whole window against the bare form, loading, saving, unit switches.
#include "app/mainwindow.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class BenchWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructBareForm();
    void constructWindow();
    void loadThroughWindow();
    void save();
    void loadWithForeignKeys_data();
    void loadWithForeignKeys();
    void openAgainstOneLoad();
    void openChangingEveryValueAgainstNone();
    void unitSwitch_data();
    void unitSwitch();

private:
    QTemporaryDir myDir;
};

void BenchWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QFile settings(QCoreApplication::applicationDirPath() + "/CelvariConfig.ini");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Global]\nLanguage=en\n");
    settings.close();
    // Fonts, style and icons load on the first form; neither figure should carry that.
    MainWindow warmUp;
}

void BenchWindow::constructBareForm()
{
    QBENCHMARK
    {
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
    }
}

void BenchWindow::constructWindow()
{
    QBENCHMARK
    {
        MainWindow window;
    }
}

void BenchWindow::loadThroughWindow()
{
    // The device file and one with every key at its default differ on every page, so each load
    // updates every widget. One iteration is two loads.
    const QString defaultsFile = myDir.filePath("CVxDFLT.cfg");
    {
        const CelvariConfig defaults;
        QSettings file(defaultsFile, QSettings::IniFormat);
        for (const ConfigValue *parameter : defaults.Parameters()) {
            file.setValue(parameter->GetKey(), parameter->GetFileText());
        }
    }
    MainWindow window;
    QBENCHMARK
    {
        window.OpenFile(DEVICE_FILE);
        window.OpenFile(defaultsFile);
    }
}

void BenchWindow::save()
{
    MainWindow window;
    QVERIFY(window.Config()->LoadFromFile(DEVICE_FILE, true));
    const QString path = myDir.filePath("CVxBENCH.cfg");
    QFile::copy(DEVICE_FILE, path);
    QBENCHMARK
    {
        QVERIFY(window.Config()->SaveToFile(path, true));
    }
}

void BenchWindow::loadWithForeignKeys_data()
{
    QTest::addColumn<int>("foreignKeys");
    for (int count : {10, 1000, 100000}) {
        QTest::addRow("%d foreign keys", count) << count;
    }
}

void BenchWindow::loadWithForeignKeys()
{
    QFETCH(int, foreignKeys);
    QFile device(DEVICE_FILE);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QByteArray content = device.readAll();
    for (int key = 0; key < foreignKeys; ++key) {
        content += "Foreign" + QByteArray::number(key) + "=" + QByteArray::number(key) + "\n";
    }
    const QString path = myDir.filePath(QStringLiteral("CVx%1.cfg").arg(foreignKeys));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    MainWindow window;
    QBENCHMARK
    {
        window.OpenFile(path);
    }
}

// Open through the window against one LoadFromFile of the same file, 1,000 foreign keys, timed
// in turns in one run; prints both and their ratio.
void BenchWindow::openAgainstOneLoad()
{
    QFile device(DEVICE_FILE);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QByteArray content = device.readAll();
    for (int key = 0; key < 1000; ++key) {
        content += "Foreign" + QByteArray::number(key) + "=" + QByteArray::number(key) + "\n";
    }
    // One file each, grown by a line before every read, so that neither is answered from
    // QSettings' cache of what it read before.
    const QString openPath = myDir.filePath(QStringLiteral("CVxRATIO.cfg"));
    const QString loadPath = myDir.filePath(QStringLiteral("CVxRATI2.cfg"));
    const auto grow = [](const QString &thePath, const QByteArray &theLine) {
        QFile file(thePath);
        return file.open(QIODevice::Append) && file.write(theLine) == theLine.size();
    };
    QVERIFY(grow(openPath, content) && grow(loadPath, content));

    MainWindow window;
    CelvariConfig config;
    const int rounds = 200;
    qint64 openTime = 0;
    qint64 loadTime = 0;
    QElapsedTimer clock;
    for (int round = 0; round < rounds; ++round) {
        QVERIFY(grow(openPath, "\n") && grow(loadPath, "\n"));
        clock.start();
        window.OpenFile(openPath);
        openTime += clock.nsecsElapsed();
        clock.start();
        QVERIFY(config.LoadFromFile(loadPath, true));
        loadTime += clock.nsecsElapsed();
    }
    qInfo("Open %.3f ms, LoadFromFile %.3f ms, ratio %.2f", openTime / 1e6 / rounds,
          loadTime / 1e6 / rounds, double(openTime) / double(loadTime));
}

// Open of a file that changes every shown value against Open of the same file again, which
// changes none, timed in turns in one run; prints both and their ratio. One path for both, so
// that the folder the window remembers stays the same.
void BenchWindow::openChangingEveryValueAgainstNone()
{
    QFile device(DEVICE_FILE);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const QByteArray pilot = device.readAll();
    QByteArray defaults = "[General]\n";
    const CelvariConfig catalogue;
    for (const ConfigValue *parameter : catalogue.Parameters()) {
        defaults += parameter->GetKey().toLatin1() + '=' + parameter->GetFileText().toUtf8() + '\n';
    }
    const QString path = myDir.filePath("CVxTURNS.cfg");
    // A new size before every read, so that QSettings never answers from its cache.
    int lines = 0;
    const auto write = [&path, &lines](const QByteArray &theContent) {
        QFile file(path);
        const QByteArray content = theContent + QByteArray(++lines, '\n');
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    MainWindow window;
    const int rounds = 200;
    qint64 changingTime = 0;
    qint64 unchangedTime = 0;
    QElapsedTimer clock;
    for (int round = 0; round < rounds; ++round) {
        const QByteArray &content = round % 2 ? pilot : defaults;
        QVERIFY(write(content));
        clock.start();
        window.OpenFile(path);
        changingTime += clock.nsecsElapsed();
        QVERIFY(write(content));
        clock.start();
        window.OpenFile(path);
        unchangedTime += clock.nsecsElapsed();
    }
    qInfo("Open changing every value %.3f ms, changing none %.3f ms, ratio %.2f",
          changingTime / 1e6 / rounds, unchangedTime / 1e6 / rounds,
          double(changingTime) / double(unchangedTime));
}

void BenchWindow::unitSwitch_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("other");
    QTest::newRow("altitude") << "cobAlti" << 1;
    QTest::newRow("vertical speed") << "cobVario" << 1;
    QTest::newRow("speed") << "cobSpeed" << 2;
    QTest::newRow("pressure") << "cobPressure" << 1;
}

void BenchWindow::unitSwitch()
{
    QFETCH(QString, list);
    QFETCH(int, other);
    MainWindow window;
    QVERIFY(window.Config()->LoadFromFile(DEVICE_FILE, true));
    auto *units = window.findChild<QComboBox *>(list);
    // One iteration is two switches: to the other unit and back.
    QBENCHMARK
    {
        units->setCurrentIndex(other);
        units->setCurrentIndex(0);
    }
}

QTEST_MAIN(BenchWindow)
#include "bench_window.moc"

// Hostile device files and a damaged settings file: the window stays usable, values stay in limits.
#include "app/mainwindow.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "freezelimit.h"
#include "guitest.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

QByteArray TenMegabytes()
{
    QByteArray content = "[General]\nQNH_Pa=102000\n";
    const QByteArray line = "ForeignKeyWithALongName0000=some value that the editor keeps\n";
    while (content.size() < 10 * 1024 * 1024) {
        content += line;
    }
    return content;
}

QByteArray BinaryGarbage()
{
    QByteArray content(1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(20261220);
    for (char &byte : content) {
        byte = char(generator.bounded(256));
    }
    return content;
}

QByteArray ManySections()
{
    QByteArray content;
    for (int section = 0; section < 100000; ++section) {
        content += "[Section" + QByteArray::number(section) + "]\nKey=1\n";
    }
    return content + "[General]\nGPSMinCNO=12\n";
}

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each data row, so no row inherits the settings an earlier one left behind.
    void cleanup() { QFile::remove(GuiTest::AppSettingsPath()); }

    void hostileDeviceFile_data();
    void hostileDeviceFile();
    void damagedSettingsFile_data();
    void damagedSettingsFile();
};

void TestRobustness::hostileDeviceFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isFolder");
    // Whether the title should name the file afterwards. The checks on limits and editing apply to
    // every row, loaded or not.
    QTest::addColumn<bool>("loads");
    QTest::newRow("10 MB") << TenMegabytes() << false << true;
    QTest::newRow("binary garbage") << BinaryGarbage() << false << false; // a stray quote
    QTest::newRow("100,000 sections") << ManySections() << false << true;
    QTest::newRow("empty") << QByteArray() << false << true;
    QTest::newRow("folder") << QByteArray() << true << false;
}

void TestRobustness::hostileDeviceFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, isFolder);
    QFETCH(bool, loads);
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n[ExpertMode]\nExpertMode=true\n");
    QTemporaryDir dir;
    const QString path = dir.filePath("CVxHOSTL.cfg");
    if (isFolder) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    MainWindow window;
    // A warning or an adjusted-values notice may come; answer whatever appears.
    QPointer<QTimer> answer =
        GuiTest::AnswerNextModal([](QWidget *theModal) { theModal->close(); });
    QElapsedTimer clock;
    clock.start();
    window.OpenFile(path);
    const qint64 elapsed = clock.elapsed();
    delete answer;

    qInfo("%s: %lld ms", QTest::currentDataTag(), elapsed);
    QVERIFY2(elapsed < FreezeLimitMs, qPrintable(QString("%1 ms").arg(elapsed)));
    QCOMPARE(GuiTest::ShownTitle(window).endsWith("<CVxHOSTL.cfg>"), loads);
    for (const ConfigValue *parameter : window.Config()->Parameters()) {
        QVERIFY2(parameter->IsWithinLimits(), qPrintable(parameter->GetKey()));
    }
    // Still usable: an edit reaches its parameter.
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1001.0);
    QCOMPARE(window.Config()->QNH_Pa()->GetValueUInt32(), 100100u);
}

void TestRobustness::damagedSettingsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<bool>("expertMode");
    // QSettings reads an unquoted comma as a list, and a list of two has no single string value,
    // so directory and language are expected to fall back to "." and "en".
    QTest::newRow("wrong types") << QByteArray("[Global]\nDirectory=one, two\nLanguage=de, fr\n"
                                               "[ExpertMode]\nExpertMode=\n[Other]\nKey=1\n")
                                 << "." << false;
    QTest::newRow("binary before the sections")
        << BinaryGarbage().left(4096) + "\n[Other]\nKey=1\n[Global]\nLanguage=en\n"
        << "." << false;
    // Only the unknown language is replaced; the directory and expert mode beside it must survive.
    QTest::newRow("usable values kept")
        << QByteArray("[Global]\nDirectory=/flights/\nLanguage=xx\n[ExpertMode]\n"
                      "ExpertMode=true\n[Other]\nKey=1\n")
        << "/flights/" << true;
}

void TestRobustness::damagedSettingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, directory);
    QFETCH(bool, expertMode);
    GuiTest::WriteAppSettings(content);
    {
        MainWindow window;
        window.show();
        QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01"));
        // The group lies on a page that isn't showing, where isVisible() would be false either
        // way; isHidden() tells whether the group itself was hidden.
        QCOMPARE(!window.findChild<QWidget *>("grpExpertGps")->isHidden(), expertMode);
        window.close();
    }
    // Read only after the window is closed and destroyed, so that what it saves by then is seen.
    QSettings settings(GuiTest::AppSettingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Global/Language").toString(), QStringLiteral("en"));
    QCOMPARE(settings.value("Global/Directory").toString(), directory);
    // A key in a foreign section has to outlast the repair of the others.
    QCOMPARE(settings.value("Other/Key").toString(), QStringLiteral("1"));
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"

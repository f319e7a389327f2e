// Loading a device file and saving it without edits gives back its values, in every unit.
#include "app/mainwindow.h"
#include "binding/unitconversion.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "guitest.h"

#include <QComboBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Checks that the form's bound editors do not round the values of a device file. Each row builds a
// MainWindow, loads a temporary file into its config and moves the unit lists, so that editors
// show the same stored number in other units. The result is compared with values that passed
// through no form, first in memory and then from the saved file read into a fresh CelvariConfig.
// One test crosses the units of a whole file, the other takes single values at the ends of editor
// ranges. The app settings are written before a row's window is built and removed after it.
class TestBindingRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first row, so paths taken from QStandardPaths lead to its test
    // locations and not to the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before each data row, not once per function, so a row starts from the
    // same settings whatever the row before did.
    void init()
    {
        GuiTest::FailOnConnectWarnings();
        GuiTest::WriteAppSettings("[Global]\nLanguage=en\n[ExpertMode]\nExpertMode=true\n");
    }
    // Runs after a failed row too, so no settings file carries over.
    void cleanup() { QFile::remove(GuiTest::AppSettingsPath()); }

    void loadAndSaveKeepValues_data();
    void loadAndSaveKeepValues();
    void rangeEndsKeepTheirValues_data();
    void rangeEndsKeepTheirValues();
};

// One row for each combination of the four unit lists, doubled by the moment of selection. Counts
// of 2, 2, 4 and 2, for example, would give 32 combinations and 64 rows.
void TestBindingRoundTrip::loadAndSaveKeepValues_data()
{
    QTest::addColumn<bool>("unitsAfterLoad");
    QTest::addColumn<QList<int>>("units");
    for (const bool after : {false, true}) {
        for (int alt = 0; alt < UnitConversion::UnitCount(UnitConversion::Altitude); ++alt) {
            for (int vario = 0; vario < UnitConversion::UnitCount(UnitConversion::VerticalSpeed);
                 ++vario) {
                for (int speed = 0; speed < UnitConversion::UnitCount(UnitConversion::Speed);
                     ++speed) {
                    for (int pressure = 0;
                         pressure < UnitConversion::UnitCount(UnitConversion::Qnh); ++pressure) {
                        // The order altitude, vario, speed, pressure is a contract with the test,
                        // which pairs these numbers with its list names by position.
                        QTest::addRow("%s alt %d vario %d speed %d pressure %d",
                                      after ? "after" : "before", alt, vario, speed, pressure)
                            << after << QList<int>{alt, vario, speed, pressure};
                    }
                }
            }
        }
    }
}

void TestBindingRoundTrip::loadAndSaveKeepValues()
{
    QFETCH(bool, unitsAfterLoad);
    QFETCH(QList<int>, units);

    QTemporaryDir dir;
    const QString path = dir.filePath("CVxROUND.cfg");
    QVERIFY(QFile::copy(QFINDTESTDATA("data/CVxROUND.cfg"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    CelvariConfig expected;
    QVERIFY(expected.LoadFromFile(path, true));

    MainWindow window;
    const QStringList lists = {"cobAlti", "cobVario", "cobSpeed", "cobPressure"};
    const auto selectUnits = [&] {
        for (int i = 0; i < lists.size(); ++i) {
            window.findChild<QComboBox *>(lists[i])->setCurrentIndex(units[i]);
        }
    };
    if (!unitsAfterLoad) {
        selectUnits();
    }
    QVERIFY(window.Config()->LoadFromFile(path, true));
    if (unitsAfterLoad) {
        selectUnits();
        // The units are values of the file as well; nothing else moves.
        expected.UnitAlt()->SetValue(units[0]);
        expected.UnitVario()->SetValue(units[1]);
        expected.UnitSpeed()->SetValue(units[2]);
        expected.UnitPressure()->SetValue(units[3]);
    }
    QCOMPARE(window.Config()->Values(), expected.Values());

    QVERIFY(window.Config()->SaveToFile(path, true));
    CelvariConfig saved;
    QVERIFY(saved.LoadFromFile(path, true));
    QCOMPARE(saved.Values(), expected.Values());
}

// Each value is the stored number, and fileUnit is the list index the file names for showing it.
// 300 is 3 m but 9.84 ft, so a trip through whole feet would bring back 305 or 274.
void TestBindingRoundTrip::rangeEndsKeepTheirValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("unitKey");
    QTest::addColumn<QString>("unitList");
    QTest::addColumn<int>("fileUnit");
    QTest::addColumn<int>("value");
    // The device values at the ends of an editor's range in one unit, in a file of another unit.
    QTest::newRow("3 m in feet") << "FlightAltLDiff"
                                 << "UnitAlt"
                                 << "cobAlti" << 1 << 300;
    QTest::newRow("1000 m in feet") << "FlightAltLDiff"
                                    << "UnitAlt"
                                    << "cobAlti" << 1 << 100000;
    // 9 ft is 274.32 cm, stored as 274. That is 2.74 m, just under the 3 m where the range in
    // metres ends, so clamping to that range would change it.
    QTest::newRow("9 ft in metres") << "FlightAltLDiff"
                                    << "UnitAlt"
                                    << "cobAlti" << 0 << 274;
    // 3281 ft stores 100005 cm, which the parameter holds as its maximum.
    QTest::newRow("3281 ft in metres") << "FlightAltLDiff"
                                       << "UnitAlt"
                                       << "cobAlti" << 0 << 100000;
    QTest::newRow("30 m in feet") << "FlightAltHDiff"
                                  << "UnitAlt"
                                  << "cobAlti" << 1 << 3000;
    QTest::newRow("1000 m in feet, start") << "FlightAltHDiff"
                                           << "UnitAlt"
                                           << "cobAlti" << 1 << 100000;
    // 98 × 30.48 gives 2987.04, stored as 2987, or 29.87 m against a range end of 30 m.
    QTest::newRow("98 ft in metres") << "FlightAltHDiff"
                                     << "UnitAlt"
                                     << "cobAlti" << 0 << 2987;
    QTest::newRow("3281 ft in metres, start") << "FlightAltHDiff"
                                              << "UnitAlt"
                                              << "cobAlti" << 0 << 100000;
    QTest::newRow("9 m/s in ft/min") << "FlightVarioFast"
                                     << "UnitVario"
                                     << "cobVario" << 1 << 900;
    QTest::newRow("0 m/s in ft/min") << "FlightVarioSlow"
                                     << "UnitVario"
                                     << "cobVario" << 1 << 0;
    QTest::newRow("50 km/h in mph") << "FlightSpeedFast"
                                    << "UnitSpeed"
                                    << "cobSpeed" << 1 << 1389;
    QTest::newRow("50 km/h in mph, stop") << "FlightSpeedSlow"
                                          << "UnitSpeed"
                                          << "cobSpeed" << 1 << 1389;
    // 1 km/h is 27.78 cm/s and is stored as 28, which reads back as 1.008 km/h.
    QTest::newRow("1 km/h in m/s") << "FlightSpeedSlow"
                                   << "UnitSpeed"
                                   << "cobSpeed" << 3 << 28;
    QTest::newRow("1100 hPa in inHg") << "QNH_Pa"
                                      << "UnitPressure"
                                      << "cobPressure" << 1 << 110000;
    QTest::newRow("950 hPa in inHg") << "QNH_Pa"
                                     << "UnitPressure"
                                     << "cobPressure" << 1 << 95000;
    QTest::newRow("-10 hPa offset in inHg") << "PressOffset"
                                            << "UnitPressure"
                                            << "cobPressure" << 1 << -10000;
}

// Loaded in the file's units, then through every other unit and back, then saved: the stored
// value never moves and the load reports nothing adjusted.
void TestBindingRoundTrip::rangeEndsKeepTheirValues()
{
    QFETCH(QString, key);
    QFETCH(QString, unitKey);
    QFETCH(QString, unitList);
    QFETCH(int, fileUnit);
    QFETCH(int, value);

    QTemporaryDir dir;
    const QString path = dir.filePath("CVxENDS1.cfg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file holds just the parameter and its unit. The first row gives FlightAltLDiff=300 and
    // UnitAlt=1 under [General].
    file.write(QStringLiteral("[General]\n%1=%2\n%3=%4\n")
                   .arg(key)
                   .arg(value)
                   .arg(unitKey)
                   .arg(fileUnit)
                   .toUtf8());
    // Closing flushes the buffered text, which the load then reads through the path.
    file.close();

    MainWindow window;
    CelvariConfig &config = *window.Config();
    QVERIFY(config.LoadFromFile(path, true));
    QCOMPARE(config.Find(key)->GetInt(), value);
    QVERIFY(config.File().AdjustedValues(true).isEmpty());
    auto *list = window.findChild<QComboBox *>(unitList);
    // Checked after each step, so a failure points at the unit that moved the value and a later
    // step cannot hide it.
    for (int unit = 0; unit < list->count(); ++unit) {
        list->setCurrentIndex(unit);
        QCOMPARE(config.Find(key)->GetInt(), value);
    }
    // The save then happens in the unit the file came with.
    list->setCurrentIndex(fileUnit);
    QVERIFY(config.SaveToFile(path, true));
    CelvariConfig saved;
    QVERIFY(saved.LoadFromFile(path, true));
    QCOMPARE(saved.Find(key)->GetInt(), value);
}

// Supplies the QApplication that widgets need before any of them is built.
QTEST_MAIN(TestBindingRoundTrip)
#include "tst_bindingroundtrip.moc"

// The conversions between device units and display units, without a window.
#include "binding/roundhalfaway.h"
#include "binding/timezonetable.h"
#include "binding/unitconversion.h"

#include <QStandardPaths>
#include <QtTest>

// QTest::addColumn and QFETCH carry values through QVariant, which takes a type of its own only
// once it is declared as a metatype. The conversion, list index and label tables have a column of
// this type.
Q_DECLARE_METATYPE(UnitConversion::Quantity)

class TestUnitConversion : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points the QStandardPaths locations at folders kept for tests, so a run does not
    // touch the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void roundHalfAway_data();
    void roundHalfAway();
    void conversion_data();
    void conversion();
    void unitOfListIndex_data();
    void unitOfListIndex();
    void labels_data();
    void labels();
    void timeZones_data();
    void timeZones();
};

void TestUnitConversion::roundHalfAway_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // A half goes away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. Rounding halves to
    // even would give 2, and floor(x + 0.5) would give -2 for the negative one.
    QTest::newRow("2.5") << 2.5 << 3.0;
    QTest::newRow("-2.5") << -2.5 << -3.0;
    QTest::newRow("0.0") << 0.0 << 0.0;
    // QCOMPARE takes a negative zero as equal to 0.0, but beside a zero it tolerates no other
    // difference, however small.
    QTest::newRow("-0.4") << -0.4 << 0.0;
    QTest::newRow("0.49") << 0.49 << 0.0;
    QTest::newRow("-0.5") << -0.5 << -1.0;
    QTest::newRow("1013.25 x 100") << 1013.25 * 100 << 101325.0;
    // In binary floating point 1.15 * 100 is slightly below 115, so a plain cast to int would give
    // 114.
    QTest::newRow("1.15 x 100") << 1.15 * 100 << 115.0;
}

void TestUnitConversion::roundHalfAway()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(RoundHalfAway(value), rounded);
}

void TestUnitConversion::conversion_data()
{
    QTest::addColumn<UnitConversion::Quantity>("quantity");
    // The unit is a position in the label list of its quantity, the order that labels() checks:
    // for an altitude 0 is metres and 1 is feet.
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("device");
    // What the editor shows for the device value, what the pilot enters, and what that stores.
    QTest::addColumn<double>("shown");
    // The two directions are tested independently, so the entered number need not be the shown
    // one: the first row shows 30 but enters 29.
    QTest::addColumn<double>("entered");
    QTest::addColumn<int>("stored");

    // The device keeps altitudes in whole centimetres, and a foot is 30.48 cm.
    const auto alt = UnitConversion::Altitude;
    // Whole units, to the nearest one.
    QTest::newRow("m: 2987 cm rounds to 30") << alt << 0 << 0 << 2987 << 30.0 << 29.0 << 2900;
    QTest::newRow("m: 3000 cm") << alt << 0 << 0 << 3000 << 30.0 << 30.0 << 3000;
    // 9 ft is 274.32 cm and is stored as 274. In metres that shows as 3, and entering this 3
    // stores 300: a shown value that is entered again may change the stored one.
    QTest::newRow("m: 274 cm, what 9 ft stores, rounds to 3")
        << alt << 0 << 0 << 274 << 3.0 << 3.0 << 300;
    QTest::newRow("m: 250 cm, a half, rounds up") << alt << 0 << 0 << 250 << 3.0 << 2.0 << 200;
    QTest::newRow("m: 249 cm rounds down") << alt << 0 << 0 << 249 << 2.0 << 1000.0 << 100000;
    // 3000 / 30.48 is 98.43, shown as 98, and 98 * 30.48 is 2987.04, stored as 2987.
    QTest::newRow("ft: 3000 cm") << alt << 1 << 0 << 3000 << 98.0 << 98.0 << 2987;
    QTest::newRow("ft: 2987 cm is 97.9987 ft, what 98 ft stores")
        << alt << 1 << 0 << 2987 << 98.0 << 97.0 << 2957;
    QTest::newRow("ft: 2986 cm is 97.96 ft") << alt << 1 << 0 << 2986 << 98.0 << 97.0 << 2957;
    QTest::newRow("ft: 300 cm") << alt << 1 << 0 << 300 << 10.0 << 10.0 << 305;
    QTest::newRow("ft: 274 cm is 8.99 ft") << alt << 1 << 0 << 274 << 9.0 << 9.0 << 274;
    QTest::newRow("ft: 3048 cm is exactly 100 ft")
        << alt << 1 << 0 << 3048 << 100.0 << 100.0 << 3048;
    QTest::newRow("ft: 21 ft is 640 cm") << alt << 1 << 0 << 641 << 21.0 << 21.0 << 640;
    // 3281 * 30.48 is 100004.88, so entering the shown number stores 5 cm more than the value it
    // was shown for.
    QTest::newRow("ft: 100000 cm is 3280.84 ft")
        << alt << 1 << 0 << 100000 << 3281.0 << 3281.0 << 100005;

    // The device unit is cm/s. The number of decimals changes only what is shown, so metres per
    // second appear here with two decimals and with one.
    const auto vario = UnitConversion::VerticalSpeed;
    QTest::newRow("m/s: 0.15") << vario << 0 << 2 << 10 << 0.10 << 0.15 << 15;
    QTest::newRow("m/s: -0.50") << vario << 0 << 2 << -50 << -0.50 << -5.00 << -500;
    QTest::newRow("m/s: 1.5") << vario << 0 << 1 << 150 << 1.5 << 0.1 << 10;
    QTest::newRow("m/s: -10.0") << vario << 0 << 1 << -1000 << -10.0 << -10.0 << -1000;
    // One ft/min is 0.508 cm/s: 150 / 0.508 is 295.28, shown as 295, and 20 * 0.508 is 10.16,
    // stored as 10.
    QTest::newRow("ft/min: 150 cm/s") << vario << 1 << 0 << 150 << 295.0 << 20.0 << 10;
    QTest::newRow("ft/min: -1000 cm/s") << vario << 1 << 0 << -1000 << -1969.0 << -1969.0 << -1000;
    // The smallest step of the device is about 2 ft/min. Entering 1 ft/min gives 0.508 cm/s, which
    // rounds up to 1 and not down to 0.
    QTest::newRow("ft/min: 1 cm/s") << vario << 1 << 0 << 1 << 2.0 << 1.0 << 1;

    // Speeds are stored in cm/s too. For 1389 in mph, 1389 / 44.704 is 31.07, shown as 31.1, while
    // 31.0 * 44.704 is 1385.8, stored as 1386.
    const auto speed = UnitConversion::Speed;
    QTest::newRow("km/h: 278") << speed << 0 << 1 << 278 << 10.0 << 10.0 << 278;
    QTest::newRow("km/h: 28") << speed << 0 << 1 << 28 << 1.0 << 1.0 << 28;
    QTest::newRow("mph: 278") << speed << 1 << 1 << 278 << 6.2 << 6.2 << 277;
    QTest::newRow("mph: 1389") << speed << 1 << 1 << 1389 << 31.1 << 31.0 << 1386;
    QTest::newRow("kts: 278") << speed << 2 << 1 << 278 << 5.4 << 5.4 << 278;
    QTest::newRow("kts: 1389") << speed << 2 << 1 << 1389 << 27.0 << 27.0 << 1389;
    QTest::newRow("m/s: 278") << speed << 3 << 2 << 278 << 2.78 << 2.78 << 278;
    QTest::newRow("m/s: 28") << speed << 3 << 2 << 28 << 0.28 << 0.28 << 28;

    // The pressure is stored in whole pascals, with 100 Pa to the hPa and about 3386.39 Pa to the
    // inHg: 29.92 inHg is 101320.8 Pa, stored as 101321.
    const auto qnh = UnitConversion::Qnh;
    QTest::newRow("hPa: 101325") << qnh << 0 << 2 << 101325 << 1013.25 << 1020.5 << 102050;
    QTest::newRow("inHg: 101325") << qnh << 1 << 2 << 101325 << 29.92 << 29.92 << 101321;
    QTest::newRow("inHg: 110000") << qnh << 1 << 2 << 110000 << 32.48 << 32.48 << 109990;
    QTest::newRow("inHg: 95000") << qnh << 1 << 2 << 95000 << 28.05 << 28.05 << 94988;

    // The offset has a finer device unit than the pressure above: 2500 is 2.5 hPa, so one step is
    // 0.1 Pa. In inHg, 0.15 * 33863.9 is 5079.6, stored as 5080.
    const auto offset = UnitConversion::PressureOffset;
    QTest::newRow("hPa: 2500") << offset << 0 << 1 << 2500 << 2.5 << 2.3 << 2300;
    QTest::newRow("hPa: -1500") << offset << 0 << 1 << -1500 << -1.5 << -1.5 << -1500;
    QTest::newRow("inHg: 5000") << offset << 1 << 2 << 5000 << 0.15 << 0.15 << 5080;
    QTest::newRow("inHg: -10000") << offset << 1 << 2 << -10000 << -0.30 << -0.30 << -10159;
}

void TestUnitConversion::conversion()
{
    QFETCH(UnitConversion::Quantity, quantity);
    QFETCH(int, unit);
    QFETCH(int, decimals);
    QFETCH(int, device);
    QFETCH(double, shown);
    QFETCH(double, entered);
    QFETCH(int, stored);

    QCOMPARE(UnitConversion::Shown(quantity, unit, device, decimals), shown);
    // ToDevice is not given the number of decimals; it gets the entered number as it is.
    QCOMPARE(UnitConversion::ToDevice(quantity, unit, entered), stored);
}

void TestUnitConversion::unitOfListIndex_data()
{
    QTest::addColumn<UnitConversion::Quantity>("quantity");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("unit");
    QTest::newRow("altitude 1") << UnitConversion::Altitude << 1 << 1;
    // Index -1, a list with nothing selected, gives unit 1 here, which is feet.
    QTest::newRow("altitude none") << UnitConversion::Altitude << -1 << 1;
    QTest::newRow("speed 2") << UnitConversion::Speed << 2 << 2;
    // An index past the end gives the last unit: 7 becomes 3, the last of the four speed units,
    // and 5 becomes 1 for the pressure below.
    QTest::newRow("speed 7 is m/s") << UnitConversion::Speed << 7 << 3;
    QTest::newRow("pressure 5") << UnitConversion::Qnh << 5 << 1;
}

void TestUnitConversion::unitOfListIndex()
{
    QFETCH(UnitConversion::Quantity, quantity);
    QFETCH(int, index);
    QFETCH(int, unit);
    QCOMPARE(UnitConversion::UnitOf(quantity, index), unit);
}

void TestUnitConversion::labels_data()
{
    QTest::addColumn<UnitConversion::Quantity>("quantity");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("altitude") << UnitConversion::Altitude << QStringList{"[m]", "[ft]"};
    QTest::newRow("vario") << UnitConversion::VerticalSpeed << QStringList{"[m/s]", "[ft/min]"};
    QTest::newRow("speed") << UnitConversion::Speed
                           << QStringList{"[km/h]", "[mph]", "[kts]", "[m/s]"};
    QTest::newRow("qnh") << UnitConversion::Qnh << QStringList{"[hPa]", "[inHg]"};
    QTest::newRow("offset") << UnitConversion::PressureOffset << QStringList{"[hPa]", "[inHg]"};
}

void TestUnitConversion::labels()
{
    QFETCH(UnitConversion::Quantity, quantity);
    QFETCH(QStringList, labels);
    QStringList actual;
    for (int unit = 0; unit < UnitConversion::UnitCount(quantity); ++unit) {
        actual << UnitConversion::UnitLabel(quantity, unit);
    }
    QCOMPARE(actual, labels);
}

void TestUnitConversion::timeZones_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("index");
    // Offsets are in seconds east of UTC: -12 * 3600 is -43200, and +03:30 is 3 * 3600 + 30 * 60 =
    // 12600.
    QTest::newRow("-12:00") << -43200 << 0;
    QTest::newRow("+03:30") << 12600 << 19;
    QTest::newRow("+05:30") << 19800 << 23;
    QTest::newRow("+05:45") << 20700 << 24;
    QTest::newRow("+14:00") << 50400 << 39;
    // One second beside +01:00 is not matched to the nearest zone.
    QTest::newRow("3601 is not listed") << 3601 << -1;
}

void TestUnitConversion::timeZones()
{
    QFETCH(int, offset);
    QFETCH(int, index);
    QCOMPARE(TimeZoneTable::IndexOf(offset), index);
    QCOMPARE(TimeZoneTable::ShownIndex(offset), index >= 0 ? index : 15);
    if (index >= 0) {
        QCOMPARE(TimeZoneTable::Offset(index), offset);
    }
}

// This main creates a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"

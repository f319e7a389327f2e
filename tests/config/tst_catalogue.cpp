/*
 * The program's list of parameters is compared with an independent table here, so a change to
 * either side alone makes a test fail. The data function turns the table into one test row per
 * entry, named by its key and carrying only the index. The test function then looks the entry up
 * again and asks a freshly constructed CelvariConfig, untouched by any file, for the accessor,
 * position, key, type, default and limits. Two further tests cover what the table cannot hold:
 * which parameter carries the expert mark, and the 64-bit upper limit of the byte list.
 */
#include "config/celvariconfig.h"

#include <QStandardPaths>
#include <QTest>

namespace
{

using Accessor = ConfigValue *(CelvariConfig::*)() const;

// One row of the table. Get is a pointer to a const member function, so a row also ties the
// accessor's name to the key's text.
struct Expected {
    const char *Key;
    Accessor Get;
    ConfigValue::ValueType Type;
    const char *Default; // as the file states it
    // For texts this field is never compared; the test looks only at the maximum length there.
    int Minimum;         // texts: 0
    int Maximum;         // texts: the maximum length
};

constexpr ConfigValue::ValueType U8 = ConfigValue::TypeUInt8;
constexpr ConfigValue::ValueType U16 = ConfigValue::TypeUInt16;
constexpr ConfigValue::ValueType U32 = ConfigValue::TypeUInt32;
constexpr ConfigValue::ValueType I16 = ConfigValue::TypeInt16;
constexpr ConfigValue::ValueType I32 = ConfigValue::TypeInt32;
constexpr ConfigValue::ValueType Txt = ConfigValue::TypeString;

// The device's catalogue, written down a second time to check the program's copy.
const Expected Catalogue[] = {
    {"GPSIniFix3D", &CelvariConfig::GPSIniFix3D, U8, "0", 0, 1},
    {"GPSMinCNO", &CelvariConfig::GPSMinCNO, U8, "7", 0, 30},
    {"GPSMaxSVs", &CelvariConfig::GPSMaxSVs, U8, "16", 5, 16},
    {"GPSMinSVs", &CelvariConfig::GPSMinSVs, U8, "3", 3, 5},
    {"GPSStaticHoldTr", &CelvariConfig::GPSStaticHoldTr, U8, "0", 0, 130},
    {"GPSMinElevation", &CelvariConfig::GPSMinElevation, U8, "5", 1, 60},
    {"LoggerInterval", &CelvariConfig::LoggerInterval, U16, "1", 1, 3600},
    {"LoggerStartType", &CelvariConfig::LoggerStartType, U8, "0", 0, 2},
    {"GPSDynModel", &CelvariConfig::GPSDynModel, U8, "0", 0, 8},
    {"PressFiltType", &CelvariConfig::PressFiltType, U8, "1", 0, 3},
    {"PressOffset", &CelvariConfig::PressOffset, I32, "0", -1000000, 1000000},
    {"PilotName", &CelvariConfig::PilotName, Txt, "", 0, 32},
    {"CrewMember", &CelvariConfig::CrewMember, Txt, "", 0, 32},
    {"GliderType", &CelvariConfig::GliderType, Txt, "", 0, 16},
    {"GliderID", &CelvariConfig::GliderID, Txt, "", 0, 16},
    {"FlightSpeedFast", &CelvariConfig::FlightSpeedFast, U16, "278", 28, 1389},
    {"FlightSpeedSlow", &CelvariConfig::FlightSpeedSlow, U16, "278", 28, 1389},
    {"FlightVarioFast", &CelvariConfig::FlightVarioFast, U16, "150", 0, 900},
    {"FlightVarioSlow", &CelvariConfig::FlightVarioSlow, U16, "10", 0, 900},
    {"FlightAltHDiff", &CelvariConfig::FlightAltHDiff, U32, "3000", 0, 100000},
    {"FlightAltLDiff", &CelvariConfig::FlightAltLDiff, U32, "300", 0, 100000},
    {"UnitAlt", &CelvariConfig::UnitAlt, U8, "0", 0, 1},
    {"UnitVario", &CelvariConfig::UnitVario, U8, "0", 0, 1},
    {"UnitPressure", &CelvariConfig::UnitPressure, U8, "0", 0, 1},
    {"UnitTime", &CelvariConfig::UnitTime, U8, "0", 0, 1},
    {"UnitSpeed", &CelvariConfig::UnitSpeed, U8, "0", 0, 3},
    {"TimeUTCOffset", &CelvariConfig::TimeUTCOffset, I32, "0", -43200, 50400},
    {"AudioVolume", &CelvariConfig::AudioVolume, U8, "2", 0, 4},
    {"QNH_Pa", &CelvariConfig::QNH_Pa, U32, "101325", 95000, 110000},
    {"AudioFilters", &CelvariConfig::AudioFilters, ConfigValue::TypeUInt64,
     "10 ,8 ,6 ,4 ,8 ,11 ,13 ,14 ", 0, std::numeric_limits<int>::max()},
    {"BFreqRise", &CelvariConfig::BFreqRise, U16, "800", 600, 1400},
    {"BFreqSink", &CelvariConfig::BFreqSink, U16, "600", 300, 1400},
    {"AudioRiseThr", &CelvariConfig::AudioRiseThr, I16, "10", 0, 20},
    {"AudioSinkThr", &CelvariConfig::AudioSinkThr, I16, "-50", -2000, -10},
    {"SinkAlarmThr", &CelvariConfig::SinkAlarmThr, I16, "-1000", -9990, -10},
    {"FreqGainRise", &CelvariConfig::FreqGainRise, U8, "2", 0, 4},
    {"PitchGainRise", &CelvariConfig::PitchGainRise, U8, "2", 1, 5},
    {"PreThermThr", &CelvariConfig::PreThermThr, I16, "-50", -100, 0},
    {"MinLogLength", &CelvariConfig::MinLogLength, U16, "0", 0, 3600},
    {"AudioVarioFlags", &CelvariConfig::AudioVarioFlags, U8, "15", 0, 255},
};

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points the standard locations at separate test folders, so a run does not touch
    // the settings of the user who starts it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void parameterInCatalogueOrder_data();
    void parameterInCatalogueOrder();
    void onlyAudioFiltersIsExpert();
    void byteListUpperLimit();
};

void TestCatalogue::parameterInCatalogueOrder_data()
{
    QTest::addColumn<int>("index");
    // Only the index travels through the test data, so Expected needs no registration as a Qt meta
    // type.
    for (int index = 0; index < int(std::size(Catalogue)); ++index) {
        QTest::newRow(Catalogue[index].Key) << index;
    }
}

void TestCatalogue::parameterInCatalogueOrder()
{
    QFETCH(int, index);
    const Expected &expected = Catalogue[index];
    const CelvariConfig config;
    // The count comes first: a parameter added to the program without a row here fails in every
    // row, and the at(index) below stays in range.
    QCOMPARE(config.Parameters().size(), qsizetype(std::size(Catalogue)));

    const ConfigValue *parameter = (config.*expected.Get)();
    // This compares pointers, not values: the accessor must hand out the very object that stands
    // at this position of the list.
    QCOMPARE(parameter, config.Parameters().at(index));
    QCOMPARE(parameter->GetKey(), QString::fromLatin1(expected.Key));
    QCOMPARE(parameter->GetType(), expected.Type);
    QCOMPARE(parameter->GetFileText(), QString::fromLatin1(expected.Default));
    if (expected.Type == ConfigValue::TypeString) {
        QCOMPARE(parameter->GetMaxLength(), expected.Maximum);
    } else {
        // AudioFilters passes through here too. Its limits are asked for as int, so its row
        // expects the largest int; the true 64-bit limit is checked in byteListUpperLimit.
        QCOMPARE(parameter->GetMinInt(), expected.Minimum);
        QCOMPARE(parameter->GetMaxInt(), expected.Maximum);
    }
}

void TestCatalogue::onlyAudioFiltersIsExpert()
{
    const CelvariConfig config;
    for (const ConfigValue *parameter : config.Parameters()) {
        // Comparing the mark with the identity of the object checks both directions: AudioFilters
        // must have it, and no other parameter may.
        QCOMPARE(parameter->IsExpert(), parameter == config.AudioFilters());
    }
}

void TestCatalogue::byteListUpperLimit()
{
    CelvariConfig config;
    config.AudioFilters()->SetValue(~quint64(0));
    // All 64 bits set lies above the maximum, so the value is lowered to it. The highest byte
    // becomes 0xEF, which is 239, and the seven others stay 255. The text below shows that the
    // highest byte is written first.
    QCOMPARE(config.AudioFilters()->GetValueUInt64(), quint64(0xEFFFFFFFFFFFFFFF));
    QCOMPARE(config.AudioFilters()->GetFileText(),
             QStringLiteral("239 ,255 ,255 ,255 ,255 ,255 ,255 ,255 "));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"

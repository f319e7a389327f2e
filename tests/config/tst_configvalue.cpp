#include "filefixture.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The clamping, signal and text rules of one parameter, tried on the parameters of the catalogue.
class TestConfigValue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void setIntClampsAtFullWidth_data();
    void setIntClampsAtFullWidth();
    void setIntIgnoredByOtherTypes_data();
    void setIntIgnoredByOtherTypes();
    void typedOverloads();
    void setTextCutsAndEmits_data();
    void setTextCutsAndEmits();
    void textKeepsWholeCharacters();
    void textFitsTheRule_data();
    void textFitsTheRule();
    void fileTextLenientAndStrict_data();
    void fileTextLenientAndStrict();
    void fileNumbersAsQtReadsThem_data();
    void fileNumbersAsQtReadsThem();
    void getters();
    void limitsAreReadAtTheirType();
    void bindableBySignature();
};

using FileFixture::Parameter;

void TestConfigValue::setIntClampsAtFullWidth_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("emits");

    QTest::newRow("in range") << "GPSMinCNO" << 7 << 12 << "12" << true;
    QTest::newRow("same value is silent") << "GPSMinCNO" << 30 << 30 << "30" << false;
    QTest::newRow("300 lands on 30, not on its low byte 44")
        << "GPSMinCNO" << 7 << 300 << "30" << true;
    // The row with 300 cannot tell the two apart by itself, as 44 is above 30 and would be clamped
    // to it too. 261 - 256 = 5 is below the upper limit, so a value narrowed before the clamp
    // would show.
    QTest::newRow("261 lands on 30, not on its low byte 5")
        << "GPSMinCNO" << 7 << 261 << "30" << true;
    // The request is compared with the held value before it is clamped: 40 differs from 30, so the
    // signal goes out with 30 although the stored value stays the same.
    QTest::newRow("above the limit held emits the limit")
        << "GPSMinCNO" << 30 << 40 << "30" << true;
    QTest::newRow("negative to unsigned 8 bit") << "GPSMinElevation" << 5 << -1 << "1" << true;
    QTest::newRow("65537 lands on 3600, not on 1")
        << "LoggerInterval" << 5 << 65537 << "3600" << true;
    // Read as unsigned, -1 would be 4294967295 and land on the upper limit, 110000.
    QTest::newRow("-1 to unsigned 32 bit lands on the lower limit")
        << "QNH_Pa" << 101325 << -1 << "95000" << true;
    // Both limits of this parameter are negative, -2000 and -10, so 0 is above its range.
    QTest::newRow("16 bit signed above") << "AudioSinkThr" << -50 << 0 << "-10" << true;
    QTest::newRow("16 bit signed below") << "AudioSinkThr" << -50 << -3000 << "-2000" << true;
    // In 16 bits 40000 turns into 40000 - 65536 = -25536, which would be clamped to the wrong end.
    QTest::newRow("40000 lands on -10, not on -2000")
        << "AudioSinkThr" << -50 << 40000 << "-10" << true;
    QTest::newRow("-5 lands on -10") << "AudioSinkThr" << -50 << -5 << "-10" << true;
    QTest::newRow("32 bit signed below") << "PressOffset" << 0 << -2000000 << "-1000000" << true;
    QTest::newRow("32 bit signed at the limit") << "TimeUTCOffset" << 0 << 50400 << "50400" << true;
    QTest::newRow("32 bit signed above") << "TimeUTCOffset" << 0 << 54000 << "50400" << true;
    QTest::newRow("MinLogLength 120") << "MinLogLength" << 0 << 120 << "120" << true;
    QTest::newRow("MinLogLength 5000") << "MinLogLength" << 0 << 5000 << "3600" << true;
    QTest::newRow("MinLogLength 0") << "MinLogLength" << 0 << 0 << "0" << false;
}

void TestConfigValue::setIntClampsAtFullWidth()
{
    QFETCH(QString, key);
    QFETCH(int, start);
    QFETCH(int, request);
    QFETCH(QString, stored);
    QFETCH(bool, emits);

    CelvariConfig config;
    ConfigValue *parameter = Parameter(config, key);
    parameter->SetValue(start);
    QSignalSpy changed(parameter, qOverload<int>(&ConfigValue::ValueChanged));

    parameter->SetValue(request);

    QCOMPARE(parameter->GetFileText(), stored);
    QVERIFY(parameter->IsWithinLimits());
    QCOMPARE(changed.count(), emits ? 1 : 0);
    if (emits) {
        QCOMPARE(QString::number(changed.at(0).at(0).toInt()), stored);
    }
}

void TestConfigValue::setIntIgnoredByOtherTypes_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("text") << "PilotName";
    QTest::newRow("byte list") << "AudioFilters";
}

void TestConfigValue::setIntIgnoredByOtherTypes()
{
    QFETCH(QString, key);
    CelvariConfig config;
    ConfigValue *parameter = Parameter(config, key);
    const QString before = parameter->GetValueString();
    QSignalSpy changed(parameter, qOverload<int>(&ConfigValue::ValueChanged));
    QSignalSpy changedBytes(parameter, qOverload<quint64>(&ConfigValue::ValueChanged));
    QSignalSpy changedText(parameter, qOverload<QString>(&ConfigValue::ValueChanged));

    parameter->SetValue(5);

    QCOMPARE(parameter->GetValueString(), before);
    QCOMPARE(changed.count() + changedBytes.count() + changedText.count(), 0);
}

void TestConfigValue::typedOverloads()
{
    CelvariConfig config;
    QSignalSpy cnoChanged(config.GPSMinCNO(), qOverload<int>(&ConfigValue::ValueChanged));
    config.GPSMinCNO()->SetValue(quint32(300));
    QCOMPARE(config.GPSMinCNO()->GetValueUInt8(), quint8(30));
    QCOMPARE(cnoChanged.count(), 1);

    QSignalSpy sinkChanged(config.AudioSinkThr(), qOverload<int>(&ConfigValue::ValueChanged));
    config.AudioSinkThr()->SetValue(qint16(-3000));
    QCOMPARE(config.AudioSinkThr()->GetValueInt16(), qint16(-2000));
    QCOMPARE(sinkChanged.takeFirst().at(0).toInt(), -2000);

    QSignalSpy filtersChanged(config.AudioFilters(),
                              qOverload<quint64>(&ConfigValue::ValueChanged));
    // The eight bytes are clamped as one 64-bit number here: the result is the whole upper limit.
    // Clamping byte by byte would give 0xEF00000000000000.
    config.AudioFilters()->SetValue(quint64(0xF000000000000000));
    QCOMPARE(config.AudioFilters()->GetValueUInt64(), quint64(0xEFFFFFFFFFFFFFFF));
    QCOMPARE(filtersChanged.takeFirst().at(0).toULongLong(), quint64(0xEFFFFFFFFFFFFFFF));
    config.AudioFilters()->SetValue(quint64(0xEFFFFFFFFFFFFFFF));
    // takeFirst emptied the spy above, so 0 shows that setting the held value again is silent.
    QCOMPARE(filtersChanged.count(), 0);

    config.AudioVarioFlags()->SetValue(quint8(200));
    QCOMPARE(config.AudioVarioFlags()->GetValueUInt8(), quint8(200));

    // The limits count at the parameter's own width, whatever the argument's: 3600 is 16 in its
    // low byte, and -5 must not land in the low 16 bits of a 32-bit value.
    config.LoggerInterval()->SetValue(quint8(200));
    QCOMPARE(config.LoggerInterval()->GetInt(), 200);
    // The 16 bits of -5 are 0xFFFB; copied without the sign they would read as 65531.
    config.PressOffset()->SetValue(qint16(-5));
    QCOMPARE(config.PressOffset()->GetInt(), -5);
    // An unsigned argument with all bits set is a huge positive number, not -1, so it ends at the
    // upper limit. The signed -1 below ends at 0, the lower limit of the unsigned list, not at all
    // ones.
    config.PressOffset()->SetValue(quint64(0xFFFFFFFFFFFFFFFF));
    QCOMPARE(config.PressOffset()->GetInt(), config.PressOffset()->GetMaxInt());
    config.AudioFilters()->SetValue(qint8(-1));
    QCOMPARE(config.AudioFilters()->GetValueUInt64(), quint64(0));
}

void TestConfigValue::setTextCutsAndEmits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("emits");

    const QString sixteen = QStringLiteral("ABCDEFGHIJKLMNOP");
    QTest::newRow("too long is cut") << "Ka-6E" << sixteen + "QRST" << sixteen << true;
    QTest::newRow("same text is silent") << "Ka-6E"
                                         << "Ka-6E"
                                         << "Ka-6E" << false;
    // The 20 characters differ from the 16 held, so a signal is sent even though the cut leaves
    // the same text.
    QTest::newRow("compared before the cut") << sixteen << sixteen + "QRST" << sixteen << true;
    QTest::newRow("cleared") << "Ka-6E"
                             << ""
                             << "" << true;
}

void TestConfigValue::setTextCutsAndEmits()
{
    QFETCH(QString, start);
    QFETCH(QString, request);
    QFETCH(QString, stored);
    QFETCH(bool, emits);

    CelvariConfig config;
    ConfigValue *glider = config.GliderType();
    glider->SetValue(start);
    QSignalSpy changed(glider, qOverload<QString>(&ConfigValue::ValueChanged));

    glider->SetValue(request);

    QCOMPARE(glider->GetValueString(), stored);
    QCOMPARE(changed.count(), emits ? 1 : 0);
    if (emits) {
        QCOMPARE(changed.at(0).at(0).toString(), stored);
    }
}

void TestConfigValue::textKeepsWholeCharacters()
{
    CelvariConfig config;
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // two UTF-16 units
    // 15 + 2 = 17 units, one over the limit of 16. A cut at 16 would leave half of the surrogate
    // pair, so the whole character goes and 15 units remain.
    config.GliderType()->SetValue(QString(15, QLatin1Char('x')) + clef);
    QCOMPARE(config.GliderType()->GetValueString(), QString(15, QLatin1Char('x')));
    // Here the pair fills units 15 and 16, so the cut falls behind it and only the y is lost.
    config.GliderType()->SetValue(QString(14, QLatin1Char('x')) + clef + QLatin1Char('y'));
    QCOMPARE(config.GliderType()->GetValueString(), QString(14, QLatin1Char('x')) + clef);
}

// What a text value may hold and where it is cut, the rule every editor of a text follows.
void TestConfigValue::textFitsTheRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("fitted");
    QTest::addColumn<uint>("refused");                          // 0 for none
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // two UTF-16 units
    QTest::newRow("fits") << "Ka-6E" << 16 << "Ka-6E" << 0u;
    QTest::newRow("cut") << "ABCDEFGHIJKLMNOPQ" << 16 << "ABCDEFGHIJKLMNOP" << 0u;
    QTest::newRow("cut before a character that would be split") << "abc" + clef << 4 << "abc" << 0u;
    QTest::newRow("character ending at the limit") << "ab" + clef + "c" << 4 << "ab" + clef << 0u;
    QTest::newRow("tab") << "a\tb" << 16 << "a\tb" << 0x9u;
    QTest::newRow("NUL") << QString::fromUtf8("a\0b", 3) << 16 << QString::fromUtf8("a\0b", 3)
                         << 0x0u;
    QTest::newRow("delete") << "a\x7F" << 16 << "a\x7F" << 0x7Fu;
    QTest::newRow("control character beyond ASCII") << "a\u0085" << 16 << "a\u0085" << 0x85u;
    const QString mark(QChar(0xFEFF)); // a literal would lose it to the UTF-8 decoding
    QTest::newRow("byte order mark") << mark + "Anna" << 16 << mark + "Anna" << 0xFEFFu;
    QTest::newRow("the first one is named") << "a\x01\t" << 16 << "a\x01\t" << 0x1u;
    QTest::newRow("refused beyond the cut") << "Anna\n" << 4 << "Anna" << 0xAu;
    QTest::newRow("zero-width space is a letter of its own")
        << "a\u200Bb" << 16 << "a\u200Bb" << 0u;
}

void TestConfigValue::textFitsTheRule()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(QString, fitted);
    QFETCH(uint, refused);
    const ConfigValue::TextFit fit = ConfigValue::FitText(text, maxLength);
    QCOMPARE(fit.Text, fitted);
    QCOMPARE(fit.Refused.value_or(0), char32_t(refused));
}

void TestConfigValue::fileTextLenientAndStrict_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // What each check stores, or "refused" when it stores nothing.
    QTest::addColumn<QString>("lenient");
    QTest::addColumn<QString>("strict");
    const QString refused = "refused";
    QTest::newRow("whole byte list") << "AudioFilters"
                                     << "1,2,3,4,5,6,7,8"
                                     << "1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 "
                                     << "1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 ";
    QTest::newRow("short byte list") << "AudioFilters"
                                     << "1,2"
                                     << "1 ,2 ,6 ,4 ,8 ,11 ,13 ,14 " << refused;
    QTest::newRow("byte list with no number") << "AudioFilters"
                                              << "1,x,3,4,5,6,7,8"
                                              << "1 ,8 ,3 ,4 ,5 ,6 ,7 ,8 " << refused;
    QTest::newRow("elements out of range") << "AudioFilters"
                                           << "300,1,2,3,-4,5,6,256"
                                           << "239 ,1 ,2 ,3 ,0 ,5 ,6 ,255 "
                                           << "239 ,1 ,2 ,3 ,0 ,5 ,6 ,255 ";
    QTest::newRow("number beyond 64 bits") << "QNH_Pa"
                                           << "99999999999999999999"
                                           << "110000"
                                           << "110000";
    // Nineteen digits: beyond the quick reading of plain digits, which cannot hold them all.
    QTest::newRow("19 digits beyond 64 bits") << "QNH_Pa"
                                              << "9999999999999999999"
                                              << "110000"
                                              << "110000";
    QTest::newRow("19 digits beyond 64 bits, negative") << "QNH_Pa"
                                                        << "-9999999999999999999"
                                                        << "95000"
                                                        << "95000";
    QTest::newRow("no number") << "QNH_Pa"
                               << "high" << refused << refused;
    QTest::newRow("text") << "PilotName"
                          << "Doe, Jane"
                          << "Doe, Jane"
                          << "Doe, Jane";
    // A file's text is taken as it is and named in the notice; one given by hand is refused.
    QTest::newRow("text with a tab") << "PilotName"
                                     << "Doe\tJane"
                                     << "Doe\tJane" << refused;
    const QString markedJane = QChar(0xFEFF) + QStringLiteral("Jane");
    QTest::newRow("text with a byte order mark")
        << "PilotName" << markedJane << markedJane << refused;
}

void TestConfigValue::fileTextLenientAndStrict()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, lenient);
    QFETCH(QString, strict);
    for (const auto &[check, expected] :
         {std::pair{ConfigValue::Lenient, lenient}, std::pair{ConfigValue::Strict, strict}}) {
        // Each check gets a new model, or the text stored by Lenient would be the starting point
        // of Strict.
        CelvariConfig config;
        ConfigValue *parameter = Parameter(config, key);
        const QString before = parameter->GetFileText();
        const bool isStored = parameter->SetFileText(text, check);
        QCOMPARE(isStored, expected != "refused");
        QCOMPARE(parameter->GetFileText(), isStored ? expected : before);
    }
}

// Numbers on either side of the quick reading of plain digits, each read as Qt reads it.
void TestConfigValue::fileNumbersAsQtReadsThem_data()
{
    QTest::addColumn<QString>("text");
    // clang-format off
    const char *const texts[] = {
        "0", "7", "-0", "+5", "-5", "007", "-1000", "999999", "-999999", "1000001",
        "123456789012345678", "-123456789012345678", "1234567890123456789",
        "-1234567890123456789", "9223372036854775807", "-9223372036854775808", " 5", "5 ",
        "  -5  ", " +5 ", "- 5", "5 5", " ", "11 ,", "\t-5", "", "-", "+", "--5", "+-5", "5-",
        "1e3", "0x10", "1 000", "1,5", "5."};
    // clang-format on
    for (const char *text : texts) {
        // The row holds no expected result; the test works it out with toLongLong. These texts are
        // read as Latin-1, so the characters beyond it get rows of their own below.
        QTest::newRow(text) << QString::fromLatin1(text);
    }
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663");
    QTest::newRow("full-width digit") << QStringLiteral("\uFF15");
    QTest::newRow("minus sign") << QStringLiteral("\u22125");
}

void TestConfigValue::fileNumbersAsQtReadsThem()
{
    QFETCH(QString, text);
    CelvariConfig config;
    ConfigValue *parameter = config.PressOffset();
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    const qint64 held = std::clamp<qint64>(number, parameter->GetMinInt(), parameter->GetMaxInt());
    QCOMPARE(parameter->SetFileText(text), isNumber);
    // 0 is the value PressOffset has in a new model: text that is no number leaves it untouched.
    QCOMPARE(parameter->GetInt(), isNumber ? held : 0);
    // True only when the text is a number that needs no clamping. 007 counts as held once 7 is
    // stored, since the number matters and not its spelling; -123456789012345678 is stored as
    // -1000000, so it does not.
    QCOMPARE(parameter->HoldsFileText(text), isNumber && held == number);
}

void TestConfigValue::getters()
{
    CelvariConfig config;
    // -50 in 16 bits is 65536 - 50 = 65486 = 0xFFCE. The wider reading fills up with zeros and
    // does not extend the sign, while GetValueInt16 gets -50 back.
    QCOMPARE(config.AudioSinkThr()->GetValueString(), QStringLiteral("0x000000000000ffce"));
    QCOMPARE(config.AudioSinkThr()->GetValueUInt64(), quint64(0xFFCE));
    QCOMPARE(config.AudioSinkThr()->GetValueInt16(), qint16(-50));
    // The first element is the highest byte: 10 is 0a, and 14, the last, is 0e.
    QCOMPARE(config.AudioFilters()->GetValueString(), QStringLiteral("0x0a080604080b0d0e"));
    QCOMPARE(config.AudioFilters()->GetFileText(), QStringLiteral("10 ,8 ,6 ,4 ,8 ,11 ,13 ,14 "));
    QCOMPARE(config.QNH_Pa()->GetFileText(), QStringLiteral("101325"));

    config.AudioVarioFlags()->SetValue(200);
    QCOMPARE(config.AudioVarioFlags()->GetValueInt16(), qint16(200));
    QCOMPARE(config.AudioVarioFlags()->GetValueUInt32(), quint32(200));
    // The same eight bits read with a sign: 200 - 256 = -56.
    QCOMPARE(config.AudioVarioFlags()->GetValueInt8(), qint8(-56));

    config.PilotName()->SetValue(QStringLiteral("Doe, Jane"));
    QCOMPARE(config.PilotName()->GetValueString(), QStringLiteral("Doe, Jane"));
}

void TestConfigValue::limitsAreReadAtTheirType()
{
    CelvariConfig config;
    QCOMPARE(config.AudioSinkThr()->GetMinInt(), -2000);
    QCOMPARE(config.AudioSinkThr()->GetMaxInt(), -10);
    QCOMPARE(config.TimeUTCOffset()->GetMinDouble(), -43200.0);
    QCOMPARE(config.QNH_Pa()->GetMaxDouble(), 110000.0);
    QCOMPARE(config.AudioVarioFlags()->GetMaxInt(), 255);
    QCOMPARE(config.PilotName()->GetMaxLength(), 32);
}

void TestConfigValue::bindableBySignature()
{
    const QMetaObject &meta = ConfigValue::staticMetaObject;
    QCOMPARE(meta.className(), "ConfigValue");
    const char *const signalNames[] = {"ValueChanged(int)", "ValueChanged(quint64)",
                                       "ValueChanged(double)", "ValueChanged(QString)"};
    const char *const slotNames[] = {"SetValue(qint8)",   "SetValue(quint8)", "SetValue(qint16)",
                                     "SetValue(quint16)", "SetValue(int)",    "SetValue(quint32)",
                                     "SetValue(quint64)", "SetValue(double)", "SetValue(QString)"};
    // indexOfSignal and indexOfSlot return -1 for an unknown signature, so the one comparison with
    // previous catches both a missing name and a changed order.
    int previous = -1;
    for (const char *name : signalNames) {
        const int index = meta.indexOfSignal(QMetaObject::normalizedSignature(name));
        QVERIFY2(index > previous, name);
        previous = index;
    }
    // previous is not reset, so the slots must follow the signals, as they do in the tables moc
    // writes.
    for (const char *name : slotNames) {
        const int index = meta.indexOfSlot(QMetaObject::normalizedSignature(name));
        QVERIFY2(index > previous, name);
        previous = index;
    }

    // The window's way of binding: by signature strings.
    CelvariConfig config;
    // Signature strings are looked up at run time; a name that does not match gives a connection
    // that tests false, where the pointer syntax would fail to compile.
    QVERIFY(connect(config.GPSMinCNO(), SIGNAL(ValueChanged(int)), config.GPSMaxSVs(),
                    SLOT(SetValue(int))));
    QVERIFY(connect(config.AudioFilters(), SIGNAL(ValueChanged(quint64)), config.AudioFilters(),
                    SLOT(SetValue(quint64))));
    QVERIFY(connect(config.PilotName(), SIGNAL(ValueChanged(QString)), config.CrewMember(),
                    SLOT(SetValue(QString))));
    config.GPSMinCNO()->SetValue(9);
    // Both objects live in one thread, so the slot has run before SetValue returns and no event
    // loop is needed.
    QCOMPARE(config.GPSMaxSVs()->GetValueUInt8(), quint8(9));
    config.PilotName()->SetValue(QStringLiteral("Jane"));
    QCOMPARE(config.CrewMember()->GetValueString(), QStringLiteral("Jane"));
}

QTEST_GUILESS_MAIN(TestConfigValue)
#include "tst_configvalue.moc"

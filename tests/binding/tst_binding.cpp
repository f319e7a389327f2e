// Every editor bound to its parameter, through the real window.
#include "app/mainwindow.h"
#include "binding/unitconversion.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "guitest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// Lets the enum be the type of a test data column. The macro has to stand outside any namespace,
// hence its place before the anonymous one.
Q_DECLARE_METATYPE(UnitConversion::Quantity)

namespace
{

// The tests use the result without a check, so theKey must be the exact key of a parameter, as it
// is written in the device file.
ConfigValue *Parameter(const MainWindow &theWindow, const QString &theKey)
{
    return theWindow.Config()->Find(theKey);
}

// The value a spin box of either kind shows.
double Shown(const MainWindow &theWindow, const QString &theEditor)
{
    if (const auto *doubleBox = theWindow.findChild<QDoubleSpinBox *>(theEditor)) {
        return doubleBox->value();
    }
    return theWindow.findChild<QSpinBox *>(theEditor)->value();
}

// Goes through the list as the pilot's choice does. A QComboBox reports only a changed index, so
// choosing the unit already shown sets nothing in motion.
void SelectUnit(MainWindow &theWindow, const QString &theList, int theIndex)
{
    theWindow.findChild<QComboBox *>(theList)->setCurrentIndex(theIndex);
}

// A device file with theContent in a folder of its own.
class DeviceFile
{
public:
    explicit DeviceFile(const QByteArray &theContent)
    {
        QFile file(Path());
        if (file.open(QIODevice::WriteOnly)) {
            file.write("[General]\n" + theContent);
        }
    }
    QString Path() const { return myDir.filePath("CVxTEST1.cfg"); }

private:
    // Deletes the folder together with this object, so a DeviceFile has to live as long as its
    // file is read or written.
    QTemporaryDir myDir;
};

QString FilterTexts(const MainWindow &theWindow)
{
    QStringList texts;
    for (const char *name : {"edtAudioHyst_00", "edtAudioHyst_01", "edtAudioHyst_02",
                             "edtAudioHyst_03", "edtAudioTreshFact_00", "edtAudioTreshFact_01",
                             "edtAudioTreshFact_02", "edtAudioTreshFact_03"}) {
        texts << theWindow.findChild<QLineEdit *>(name)->text();
    }
    return texts.join(' ');
}

// Counts how often a widget's tool tip is set.
class ToolTipWrites : public QObject
{
public:
    explicit ToolTipWrites(QWidget *theWidget) { theWidget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *theEvent) override
    {
        if (theEvent->type() == QEvent::ToolTipChange) {
            ++Count;
        }
        return false;
    }
};

} // namespace

class TestBinding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QStandardPaths now answers with test folders in place of the user's own. It has to be
        // set before the first window or helper asks for a path.
        QStandardPaths::setTestModeEnabled(true);
        // The tool tips write numbers as the pilot's locale does; these tests read English ones.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init()
    {
        GuiTest::FailOnConnectWarnings();
        // Written before the window is built in the test body. The language matters because item
        // texts and tool tips are compared word for word in English.
        GuiTest::WriteAppSettings("[Global]\nLanguage=en\n[ExpertMode]\nExpertMode=true\n");
    }
    // Also runs after a failed test, so settings changed by one row do not reach the next.
    void cleanup() { QFile::remove(GuiTest::AppSettingsPath()); }

    void startUpFillChangesNoParameter();
    void startUpFillShowsDefaults_data();
    void startUpFillShowsDefaults();
    void textEditorsFollowTheirParameters();
    void unitSwitch_data();
    void unitSwitch();
    void rangeReachesOutUntilTheValueChanges();
    void switchingUnitsBackAndForthKeepsValues();
    void editsStoreConvertedValues_data();
    void editsStoreConvertedValues();
    void typingInACoarseUnitIsNotDisturbed();
    void steppingBackStoresTheStartingValue_data();
    void steppingBackStoresTheStartingValue();
    void valueTheEditorCannotShowTakesItsValue_data();
    void valueTheEditorCannotShowTakesItsValue();
    void everyShownValueSurvivesTheDevice_data();
    void everyShownValueSurvivesTheDevice();
    void valueTheListDoesNotOfferIsKept();
    void audioFlagsShown_data();
    void audioFlagsShown();
    void audioFlagsEdited();
    void filterBytesTyped_data();
    void filterBytesTyped();
    void emptiedFilterByteChangesNothing();
    void dynamicModelList();
    void pitchList();
    void timeZoneChosen_data();
    void timeZoneChosen();
    void timeZoneShown_data();
    void timeZoneShown();
    void offsetMissingFromTheListIsKept_data();
    void offsetMissingFromTheListIsKept();
    void convertedToolTipFollowsValueAndUnit();
    void toolTipWrittenOnlyForAChange_data();
    void toolTipWrittenOnlyForAChange();
    void plainToolTips_data();
    void plainToolTips();
    void timeZoneToolTip();
};

// Filling an editor makes it emit its change signal, and a rounded or clamped value could travel
// back into the parameter. A configuration that was never bound to editors serves as the
// reference.
void TestBinding::startUpFillChangesNoParameter()
{
    const CelvariConfig defaults;
    MainWindow window;
    QCOMPARE(window.Config()->Values(), defaults.Values());
}

void TestBinding::startUpFillShowsDefaults_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QVariant>("shown");
    const QList<QPair<const char *, QVariant>> rows = {
        {"edtRaiseTreshold", 0.10},
        {"edtSinkTreshold", -0.50},
        {"edtSinkAlarmThreshold", -10.0},
        {"edtPreThermTreshold", -0.50},
        {"edtQnh", 1013.25},
        {"edtPressureOffset", 0.0},
        {"edtSpeedStart", 10.0},
        {"edtSpeedStop", 10.0},
        {"edtVarioStart", 1.5},
        {"edtVarioStop", 0.1},
        {"edtAltiStart", 30},
        {"edtAltiStop", 3},
        {"edtRaiseBeep", 800},
        {"edtSinkBeep", 600},
        {"edtLoggingIntervall", 1},
        {"edtMinCno", 7},
        {"edtMinSvs", 3},
        {"edtMaxSvs", 16},
        {"edtStaticHoldTresh", 0},
        {"edtMinElevation", 5},
        {"cobAlti", 0},
        {"cobPressure", 0},
        {"cobSpeed", 0},
        {"cobTime", 0},
        {"cobVario", 0},
        {"cobVarioFilter", 1},
        {"cobAudioVolume", 2},
        {"cbxRaiseModulation", 2},
        {"cbxRaisePitch", 1},
        {"cobUtcOffset", 15},
        {"cobRaiseModulationMode", 1},
        {"cobLoggingStartMode", 0},
        {"cobInitFix3D", 0},
        {"cbxRaiseAcousticEnabled", true},
        {"cbxSinkAlarmEnabled", true},
        {"cbxPreThermEnabled", true},
        {"edtName", QString()},
        {"edtName2", QString()},
        {"edtGliderType", QString()},
        {"edtGliderId", QString()},
        {"lblLoggingAltiStart", "[m]"},
        {"lblLoggingVarioStop", "[m/s]"},
        {"lblRaiseAccTresholdUnit", "[m/s]"},
        {"lblLoggingSpeedStart", "[km/h]"},
        {"lblQnhUnit", "[hPa]"},
        {"lblPressureOffsetUnit", "[hPa]"},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.first) << row.first << row.second;
    }
    QTest::newRow("filter bytes") << "filters" << QVariant("0a 08 06 04 08 0b 0d 0e");
}

void TestBinding::startUpFillShowsDefaults()
{
    QFETCH(QString, widget);
    QFETCH(QVariant, shown);
    MainWindow window;
    QWidget *editor = window.findChild<QWidget *>(widget);
    if (widget == "filters") {
        QCOMPARE(FilterTexts(window), shown.toString());
    } else if (auto *box = qobject_cast<QDoubleSpinBox *>(editor)) {
        QCOMPARE(box->value(), shown.toDouble());
    } else if (auto *box = qobject_cast<QSpinBox *>(editor)) {
        QCOMPARE(box->value(), shown.toInt());
    } else if (auto *list = qobject_cast<QComboBox *>(editor)) {
        QCOMPARE(list->currentIndex(), shown.toInt());
    } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
        QCOMPARE(check->isChecked(), shown.toBool());
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        QCOMPARE(line->text(), shown.toString());
    } else {
        QCOMPARE(qobject_cast<QLabel *>(editor)->text(), shown.toString());
    }
}

void TestBinding::textEditorsFollowTheirParameters()
{
    MainWindow window;
    // A device file without any keys leaves the parameters at their defaults.
    const DeviceFile file("");
    window.OpenFile(file.Path());
    auto *name = window.findChild<QLineEdit *>("edtName");
    QCOMPARE(name->maxLength(), 32);
    QCOMPARE(window.findChild<QLineEdit *>("edtName2")->maxLength(), 32);
    QCOMPARE(window.findChild<QLineEdit *>("edtGliderType")->maxLength(), 16);
    QCOMPARE(window.findChild<QLineEdit *>("edtGliderId")->maxLength(), 16);
    name->setFocus();
    // The text must arrive in the parameter with the keys themselves; neither Enter nor a change
    // of focus follows before the comparison.
    QTest::keyClicks(name, "Jo");
    QCOMPARE(window.Config()->PilotName()->GetValueString(), QStringLiteral("Jo"));
    // The opposite direction: a value set on the parameter has to appear in its editor.
    window.Config()->GliderID()->SetValue(QStringLiteral("D-KXYZ"));
    QCOMPARE(window.findChild<QLineEdit *>("edtGliderId")->text(), QStringLiteral("D-KXYZ"));
}

// Each row sets a parameter in device units, chooses a unit and then describes the editor: label,
// range, decimals and value. Shown and stored are separate columns because a switch of unit may
// round what is shown but not what is stored.
void TestBinding::unitSwitch_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("shown");
    // What the parameter holds after the switch.
    QTest::addColumn<int>("stored");

    // 3000 cm is 98.43 ft, shown as 98. The limits of 30 m and 1000 m are converted as well: 98.43
    // ft gives 98, and 3280.84 ft gives 3281.
    QTest::newRow("ft: 3000 cm") << "FlightAltHDiff" << 3000 << "cobAlti" << 1 << "edtAltiStart"
                                 << "lblLoggingAltiStart"
                                 << "[ft]" << 98.0 << 3281.0 << 0 << 98.0 << 3000;
    // 3 m, the least in metres, is 9.84 ft: the feet range reaches down to it.
    QTest::newRow("ft: 300 cm keeps") << "FlightAltLDiff" << 300 << "cobAlti" << 1 << "edtAltiStop"
                                      << "lblLoggingAltiStop"
                                      << "[ft]" << 9.0 << 3281.0 << 0 << 10.0 << 300;
    // 29.6 m shows as 30 m, but as 97 ft, below the feet minimum: the range reaches out to it.
    QTest::newRow("ft: 2960 cm keeps")
        << "FlightAltHDiff" << 2960 << "cobAlti" << 1 << "edtAltiStart"
        << "lblLoggingAltiStart"
        << "[ft]" << 97.0 << 3281.0 << 0 << 97.0 << 2960;
    // 2.5 m shows as 3 m, but as 8 ft.
    QTest::newRow("ft: 250 cm keeps") << "FlightAltLDiff" << 250 << "cobAlti" << 1 << "edtAltiStop"
                                      << "lblLoggingAltiStop"
                                      << "[ft]" << 8.0 << 3281.0 << 0 << 8.0 << 250;
    // 2987 cm is 97.9987 ft, so it shows as 98.
    QTest::newRow("ft: 2987 cm") << "FlightAltLDiff" << 2987 << "cobAlti" << 1 << "edtAltiStop"
                                 << "lblLoggingAltiStop"
                                 << "[ft]" << 9.0 << 3281.0 << 0 << 98.0 << 2987;
    // Metres are already chosen by default, so this row sees no switch: 29.87 m shows as 30 while
    // 2987 stays stored.
    QTest::newRow("m: 2987 cm") << "FlightAltLDiff" << 2987 << "cobAlti" << 0 << "edtAltiStop"
                                << "lblLoggingAltiStop"
                                << "[m]" << 3.0 << 1000.0 << 0 << 30.0 << 2987;
    // 1 cm/s is 1.9685 ft/min, so 150 gives 295.28, shown without decimals as 295.
    QTest::newRow("ft/min: 150") << "FlightVarioFast" << 150 << "cobVario" << 1 << "edtVarioStart"
                                 << "lblLoggingVarioStart"
                                 << "[ft/min]" << 0.0 << 1772.0 << 0 << 295.0 << 150;
    QTest::newRow("ft/min: rise 10")
        << "AudioRiseThr" << 10 << "cobVario" << 1 << "edtRaiseTreshold"
        << "lblRaiseAccTresholdUnit"
        << "[ft/min]" << 0.0 << 39.0 << 0 << 20.0 << 10;
    QTest::newRow("ft/min: sink -50")
        << "AudioSinkThr" << -50 << "cobVario" << 1 << "edtSinkTreshold"
        << "lblSinkAccTressholdUnit"
        << "[ft/min]" << -3937.0 << -19.0 << 0 << -98.0 << -50;
    // -1000 cm/s is -1968.5 ft/min, which rounds away from zero to -1969.
    QTest::newRow("ft/min: alarm -1000")
        << "SinkAlarmThr" << -1000 << "cobVario" << 1 << "edtSinkAlarmThreshold"
        << "lblSinkAlarmTresholdUnit"
        << "[ft/min]" << -19665.0 << -19.0 << 0 << -1969.0 << -1000;
    QTest::newRow("ft/min: pre-thermal -50")
        << "PreThermThr" << -50 << "cobVario" << 1 << "edtPreThermTreshold"
        << "lblPreThermUnit"
        << "[ft/min]" << -19685.0 << 0.0 << 0 << -98.0 << -50;
    // 278 cm/s is 6.219 mph, shown with one decimal as 6.2.
    QTest::newRow("mph: 278") << "FlightSpeedFast" << 278 << "cobSpeed" << 1 << "edtSpeedStart"
                              << "lblLoggingSpeedStart"
                              << "[mph]" << 0.6 << 31.1 << 1 << 6.2 << 278;
    // 50 km/h, the most in km/h, is 31.07 mph: the mph range reaches up to it.
    QTest::newRow("mph: 1389 keeps")
        << "FlightSpeedSlow" << 1389 << "cobSpeed" << 1 << "edtSpeedStop"
        << "lblLoggingSpeedStop"
        << "[mph]" << 0.6 << 31.1 << 1 << 31.1 << 1389;
    QTest::newRow("kts: 278") << "FlightSpeedFast" << 278 << "cobSpeed" << 2 << "edtSpeedStart"
                              << "lblLoggingSpeedStart"
                              << "[kts]" << 0.5 << 27.0 << 1 << 5.4 << 278;
    // With two decimals m/s shows single cm/s, so 278 appears unrounded as 2.78. The upper limit
    // is 50 km/h / 3.6 = 13.89.
    QTest::newRow("m/s: 278") << "FlightSpeedFast" << 278 << "cobSpeed" << 3 << "edtSpeedStart"
                              << "lblLoggingSpeedStart"
                              << "[m/s]" << 0.28 << 13.89 << 2 << 2.78 << 278;
    QTest::newRow("m/s: slowest 28") << "FlightSpeedSlow" << 28 << "cobSpeed" << 3 << "edtSpeedStop"
                                     << "lblLoggingSpeedStop"
                                     << "[m/s]" << 0.28 << 13.89 << 2 << 0.28 << 28;
    // 101325 Pa is 29.921 inHg. The limits 28.05 and 32.48 are 950 and 1100 hPa.
    QTest::newRow("inHg: 101325") << "QNH_Pa" << 101325 << "cobPressure" << 1 << "edtQnh"
                                  << "lblQnhUnit"
                                  << "[inHg]" << 28.05 << 32.48 << 2 << 29.92 << 101325;
    QTest::newRow("inHg: offset 0")
        << "PressOffset" << 0 << "cobPressure" << 1 << "edtPressureOffset"
        << "lblPressureOffsetUnit"
        << "[inHg]" << -0.30 << 0.30 << 2 << 0.0 << 0;
    // The offset is stored in thousandths of a hPa, unlike the QNH, which is stored in Pa: -1500
    // is -1.5 hPa or -0.044 inHg, shown as -0.04.
    QTest::newRow("inHg: offset -1500")
        << "PressOffset" << -1500 << "cobPressure" << 1 << "edtPressureOffset"
        << "lblPressureOffsetUnit"
        << "[inHg]" << -0.30 << 0.30 << 2 << -0.04 << -1500;
}

void TestBinding::unitSwitch()
{
    QFETCH(QString, key);
    QFETCH(int, value);
    QFETCH(QString, list);
    QFETCH(int, unit);
    QFETCH(QString, editor);
    QFETCH(QString, label);
    QFETCH(QString, labelText);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimals);
    QFETCH(double, shown);
    QFETCH(int, stored);

    MainWindow window;
    ConfigValue *parameter = Parameter(window, key);
    // The value goes in before the unit changes, since the range of the new unit depends on the
    // value held at the switch.
    parameter->SetValue(value);
    SelectUnit(window, list, unit);

    QCOMPARE(window.findChild<QLabel *>(label)->text(), labelText);
    if (auto *box = window.findChild<QDoubleSpinBox *>(editor)) {
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        QCOMPARE(box->decimals(), decimals);
        // One step of the arrows is one in the last decimal shown: 0.01 for two decimals, 1 for
        // none.
        QCOMPARE(box->singleStep(), std::pow(10.0, -decimals));
    } else {
        // The altitude editors are whole-number boxes. They have no decimals to compare, and their
        // limits are ints.
        auto *intBox = window.findChild<QSpinBox *>(editor);
        QCOMPARE(intBox->minimum(), int(minimum));
        QCOMPARE(intBox->maximum(), int(maximum));
    }
    QCOMPARE(Shown(window, editor), shown);
    // Guards against the shown value being written back. 2960 cm shows as 97 ft, which would
    // return as 2957 cm.
    QCOMPARE(parameter->GetInt(), stored);
}

// An editor range is widened for a stored value just outside it, but only as long as that value is
// held. 2960 cm is 97.1 ft, one below the usual minimum of 98 ft.
void TestBinding::rangeReachesOutUntilTheValueChanges()
{
    MainWindow window;
    ConfigValue *start = window.Config()->FlightAltHDiff();
    auto *editor = window.findChild<QSpinBox *>("edtAltiStart");
    start->SetValue(2960);
    // The second round shows that the widening comes back with each switch to feet and that going
    // through both units twice does not wear the value down.
    for (int round = 0; round < 2; ++round) {
        SelectUnit(window, "cobAlti", 1);
        QCOMPARE(editor->minimum(), 97);
        QCOMPARE(editor->value(), 97);
        SelectUnit(window, "cobAlti", 0);
        QCOMPARE(editor->value(), 30);
        QCOMPARE(start->GetInt(), 2960);
    }
    SelectUnit(window, "cobAlti", 1);
    // 3000 cm is 98.4 ft and fits the usual range, so the widened minimum of 97 has to go.
    start->SetValue(3000);
    QCOMPARE(editor->minimum(), 98);
    QCOMPARE(editor->value(), 98);
    // Below the range now, so the editor's least value is stored.
    start->SetValue(2960);
    // The editor now stops at 98 ft, and 98 * 30.48 = 2987.04 is stored as 2987. The same 2960 was
    // kept above because there it was held before the unit changed.
    QCOMPARE(start->GetInt(), 2987);
}

void TestBinding::switchingUnitsBackAndForthKeepsValues()
{
    MainWindow window;
    QVERIFY(window.Config()->LoadFromFile(QFINDTESTDATA("data/CVxROUND.cfg"), true));
    const QStringList loaded = window.Config()->Values();
    const QList<QPair<const char *, int>> lists = {
        {"cobAlti", 2}, {"cobVario", 2}, {"cobSpeed", 4}, {"cobPressure", 2}};
    for (const auto &list : lists) {
        const int start = window.findChild<QComboBox *>(list.first)->currentIndex();
        for (int step = 1; step <= list.second; ++step) {
            SelectUnit(window, list.first, (start + step) % list.second);
        }
    }
    QCOMPARE(window.Config()->Values(), loaded);
    QCOMPARE(Shown(window, "edtAltiStop"), 98.0);
    QCOMPARE(Shown(window, "edtQnh"), 30.06);
    QCOMPARE(Shown(window, "edtSpeedStart"), 8.1);
}

// The reverse of the unit switch: a number is entered in the chosen unit, and both the stored
// device value and the number shown afterwards are compared.
void TestBinding::editsStoreConvertedValues_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<double>("entered");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stored");
    // What the editor shows afterwards: the stored value, clamped by the parameter.
    QTest::addColumn<double>("shown");

    QTest::newRow("m/s 0.15") << "cobVario" << 0 << "edtRaiseTreshold" << 0.15 << "AudioRiseThr"
                              << 15 << 0.15;
    // 20 ft/min is 10.16 cm/s, stored as 10. That is 19.7 ft/min and still shows as 20.
    QTest::newRow("ft/min 20") << "cobVario" << 1 << "edtRaiseTreshold" << 20.0 << "AudioRiseThr"
                               << 10 << 20.0;
    // The editor accepts -5.00 m/s, but the parameter ends at -100 cm/s. The clamped value has to
    // come back, so the editor reads -1.00.
    QTest::newRow("pre-thermal -5.00 clamps")
        << "cobVario" << 0 << "edtPreThermTreshold" << -5.0 << "PreThermThr" << -100 << -1.0;
    QTest::newRow("ft 100") << "cobAlti" << 1 << "edtAltiStart" << 100.0 << "FlightAltHDiff" << 3048
                            << 100.0;
    // 21 * 30.48 = 640.08 is stored as 640 cm, which is 20.997 ft and shows as 21 again.
    QTest::newRow("ft 21") << "cobAlti" << 1 << "edtAltiStop" << 21.0 << "FlightAltLDiff" << 640
                           << 21.0;
    QTest::newRow("m 29") << "cobAlti" << 0 << "edtAltiStop" << 29.0 << "FlightAltLDiff" << 2900
                          << 29.0;
    QTest::newRow("hPa offset 2.5")
        << "cobPressure" << 0 << "edtPressureOffset" << 2.5 << "PressOffset" << 2500 << 2.5;
    // 30.06 inHg is 101794.9 Pa and is stored as 101795.
    QTest::newRow("inHg QNH 30.06")
        << "cobPressure" << 1 << "edtQnh" << 30.06 << "QNH_Pa" << 101795 << 30.06;
    // 6.3 mph is 281.6 cm/s, stored as 282; that is 6.308 mph, shown as 6.3.
    QTest::newRow("mph 6.3") << "cobSpeed" << 1 << "edtSpeedStart" << 6.3 << "FlightSpeedFast"
                             << 282 << 6.3;
    QTest::newRow("m/s 0.28") << "cobSpeed" << 3 << "edtSpeedStop" << 0.28 << "FlightSpeedSlow"
                              << 28 << 0.28;
}

void TestBinding::editsStoreConvertedValues()
{
    QFETCH(QString, list);
    QFETCH(int, unit);
    QFETCH(QString, editor);
    QFETCH(double, entered);
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(double, shown);

    MainWindow window;
    SelectUnit(window, list, unit);
    if (auto *box = window.findChild<QDoubleSpinBox *>(editor)) {
        box->setValue(entered);
    } else {
        window.findChild<QSpinBox *>(editor)->setValue(int(entered));
    }
    QCOMPARE(Parameter(window, key)->GetInt(), stored);
    QCOMPARE(Shown(window, editor), shown);
}

// ft/min is coarser on the device than in the editor, so a value reported back in the middle of
// typing could differ from the text typed so far.
void TestBinding::typingInACoarseUnitIsNotDisturbed()
{
    MainWindow window;
    const DeviceFile file("");
    window.OpenFile(file.Path());
    window.show();
    SelectUnit(window, "cobVario", 1);
    auto *box = window.findChild<QDoubleSpinBox *>("edtVarioStart");
    box->setFocus();
    // With the old number selected, the first key replaces it.
    box->selectAll();
    // On the way, 29 ft/min stores 15 cm/s, which is 29.5 ft/min.
    QTest::keyClicks(box, "295");
    // Had the box been refilled after 29, it would read 30 and the last key could not complete
    // 295. 295 ft/min is 149.9 cm/s, stored as 150.
    QCOMPARE(box->value(), 295.0);
    QCOMPARE(window.Config()->FlightVarioFast()->GetValueUInt16(), quint16(150));
}

void TestBinding::steppingBackStoresTheStartingValue_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("unitList");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("firstKey");
    // Each value shows in a unit it does not convert back from exactly: 3000 cm as 98 ft
    // (2987 cm), 278 cm/s as 6.2 mph (277), 101325 Pa as 30.40 inHg (101333).
    for (const int first : {int(Qt::Key_Up), int(Qt::Key_Down)}) {
        const char *order = first == Qt::Key_Up ? "Up, Down" : "Down, Up";
        // 98 ft is the least the editor offers.
        if (first == Qt::Key_Up) {
            QTest::addRow("feet, %s", order) << "edtAltiStart"
                                             << "cobAlti" << 1 << "FlightAltHDiff" << first;
        }
        QTest::addRow("mph, %s", order) << "edtSpeedStart"
                                        << "cobSpeed" << 1 << "FlightSpeedFast" << first;
        QTest::addRow("inHg, %s", order) << "edtQnh"
                                         << "cobPressure" << 1 << "QNH_Pa" << first;
    }
}

void TestBinding::steppingBackStoresTheStartingValue()
{
    QFETCH(QString, editor);
    QFETCH(QString, unitList);
    QFETCH(int, unit);
    QFETCH(QString, key);
    QFETCH(int, firstKey);
    MainWindow window;
    const DeviceFile file("");
    window.OpenFile(file.Path());
    window.show();
    SelectUnit(window, unitList, unit);
    const int before = Parameter(window, key)->GetInt();
    const double shownBefore = Shown(window, editor);
    auto *box = window.findChild<QAbstractSpinBox *>(editor);
    box->setFocus();

    QTest::keyClick(box, Qt::Key(firstKey));
    QVERIFY(Parameter(window, key)->GetInt() != before);
    QTest::keyClick(box, firstKey == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up);

    QCOMPARE(Shown(window, editor), shownBefore);
    QCOMPARE(Parameter(window, key)->GetInt(), before);
}

void TestBinding::valueTheEditorCannotShowTakesItsValue_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("shownBefore");
    // With the default of 3000 cm the editor already stands at 30 m. Clamping 10 m to its minimum
    // then leaves its value as it was, so a spin box emits no change signal, and the parameter has
    // to be corrected without one.
    QTest::newRow("editor showed its minimum already") << QByteArray() << 30;
    // Here the editor goes from 45 to 30 m, so its value does change.
    QTest::newRow("editor showed another value") << QByteArray("FlightAltHDiff=4500\n") << 45;
}

void TestBinding::valueTheEditorCannotShowTakesItsValue()
{
    QFETCH(QByteArray, before);
    QFETCH(int, shownBefore);
    MainWindow window;
    const DeviceFile first(before);
    // Brings the editor to the starting value of the row; the second file then arrives in the same
    // window.
    QVERIFY(window.Config()->LoadFromFile(first.Path(), true));
    QCOMPARE(Shown(window, "edtAltiStart"), double(shownBefore));

    // 10 m, below the editor's 30 m.
    const DeviceFile second("FlightAltHDiff=1000\n");
    QVERIFY(window.Config()->LoadFromFile(second.Path(), true));
    QCOMPARE(Shown(window, "edtAltiStart"), 30.0);
    // The parameter itself accepts 1000 cm. It must take over what the editor shows, or the window
    // would show 30 m and the file hold 10 m.
    QCOMPARE(window.Config()->FlightAltHDiff()->GetValueUInt32(), 3000u);
}

void TestBinding::everyShownValueSurvivesTheDevice_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("unit");
    QTest::addColumn<UnitConversion::Quantity>("quantity");
    QTest::addColumn<QString>("editor");
    // Links each unit list to a quantity and its editors. The pressure list appears twice because
    // QNH and pressure offset share the list but are converted with different factors.
    const struct {
        const char *List;
        UnitConversion::Quantity Quantity;
        QStringList Editors;
    } quantities[] = {
        {"cobAlti", UnitConversion::Altitude, {"edtAltiStart", "edtAltiStop"}},
        {"cobVario",
         UnitConversion::VerticalSpeed,
         {"edtVarioStart", "edtVarioStop", "edtRaiseTreshold", "edtSinkTreshold",
          "edtSinkAlarmThreshold", "edtPreThermTreshold"}},
        {"cobSpeed", UnitConversion::Speed, {"edtSpeedStart", "edtSpeedStop"}},
        {"cobPressure", UnitConversion::Qnh, {"edtQnh"}},
        {"cobPressure", UnitConversion::PressureOffset, {"edtPressureOffset"}},
    };
    for (const auto &quantity : quantities) {
        // UnitCount() sets the number of rows, so a unit added to the conversion is covered as
        // soon as its list offers it.
        for (int unit = 0; unit < UnitConversion::UnitCount(quantity.Quantity); ++unit) {
            for (const QString &editor : quantity.Editors) {
                QTest::addRow("%s %d", qPrintable(editor), unit)
                    << quantity.List << unit << quantity.Quantity << editor;
            }
        }
    }
}

void TestBinding::everyShownValueSurvivesTheDevice()
{
    QFETCH(QString, list);
    QFETCH(int, unit);
    QFETCH(UnitConversion::Quantity, quantity);
    QFETCH(QString, editor);

    MainWindow window;
    SelectUnit(window, list, unit);
    auto *doubleBox = window.findChild<QDoubleSpinBox *>(editor);
    auto *intBox = window.findChild<QSpinBox *>(editor);
    const int decimals = doubleBox ? doubleBox->decimals() : 0;
    const double scale = std::pow(10.0, decimals);
    const qint64 first =
        std::llround((doubleBox ? doubleBox->minimum() : intBox->minimum()) * scale);
    const qint64 last =
        std::llround((doubleBox ? doubleBox->maximum() : intBox->maximum()) * scale);
    // One device unit, in the unit shown.
    const double deviceStep = std::abs(UnitConversion::ToDisplay(quantity, unit, 1) -
                                       UnitConversion::ToDisplay(quantity, unit, 0));

    for (qint64 step = first; step <= last; ++step) {
        // The value as the spin box holds it.
        const double shown = QString::number(step / scale, 'f', decimals).toDouble();
        const int device = UnitConversion::ToDevice(quantity, unit, shown);
        const double shownAgain = UnitConversion::Shown(quantity, unit, device, decimals);
        if (deviceStep <= 1 / scale) {
            if (shownAgain != shown) {
                QFAIL(qPrintable(QStringLiteral("%1 stores %2, which shows as %3")
                                     .arg(shown)
                                     .arg(device)
                                     .arg(shownAgain)));
            }
        } else {
            // The device is coarser than the editor: the nearest device value, and it stays.
            QVERIFY(std::abs(UnitConversion::ToDisplay(quantity, unit, device) - shown) <=
                    deviceStep / 2 + 1e-9);
            QCOMPARE(UnitConversion::ToDevice(quantity, unit, shownAgain), device);
        }
    }
}

void TestBinding::valueTheListDoesNotOfferIsKept()
{
    MainWindow window;
    // The parameter allows 4, the list offers 0 to 3.
    const DeviceFile file("AudioVolume=4\n");
    QVERIFY(window.Config()->LoadFromFile(file.Path(), true));
    auto *list = window.findChild<QComboBox *>("cobAudioVolume");
    // The list gets an extra item for the stored value, so the window neither shows a wrong volume
    // nor has to change the parameter.
    QCOMPARE(list->currentText(), QStringLiteral("other value (4)"));
    QCOMPARE(int(window.Config()->AudioVolume()->GetValueUInt8()), 4);
    QCOMPARE(list->toolTip(),
             QStringLiteral("Volume of the acoustic signals.\nStored as 4, which the "
                            "list does not offer; unless you choose an item, the "
                            "file keeps 4.\nDevice default: 66 %."));
    // Choosing a regular item replaces the 4. The extra item and the sentence about it in the tool
    // tip have to go with it, which leaves the four regular items.
    list->setCurrentIndex(3);
    QCOMPARE(int(window.Config()->AudioVolume()->GetValueUInt8()), 3);
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->toolTip(),
             QStringLiteral("Volume of the acoustic signals.\nDevice default: 66 %."));
}

// The bits are worth 4 for the climb tone, 8 for the sink alarm, 2 for the pre-thermal tone and 1
// for the modulation mode. 0xF5 has 4 and 1 set, 0x0A has 8 and 2, so between them the two rows
// see each bit both set and clear.
void TestBinding::audioFlagsShown_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("raise");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("preTherm");
    QTest::addColumn<int>("mode");
    QTest::newRow("15") << 15 << true << true << true << 1;
    QTest::newRow("0") << 0 << false << false << false << 0;
    QTest::newRow("0xF5") << 0xF5 << true << false << false << 1;
    QTest::newRow("0x0A") << 0x0A << false << true << true << 0;
}

void TestBinding::audioFlagsShown()
{
    QFETCH(int, flags);
    QFETCH(bool, raise);
    QFETCH(bool, alarm);
    QFETCH(bool, preTherm);
    QFETCH(int, mode);
    MainWindow window;
    window.Config()->AudioVarioFlags()->SetValue(flags);
    QCOMPARE(window.findChild<QCheckBox *>("cbxRaiseAcousticEnabled")->isChecked(), raise);
    QCOMPARE(window.findChild<QCheckBox *>("cbxSinkAlarmEnabled")->isChecked(), alarm);
    QCOMPARE(window.findChild<QCheckBox *>("cbxPreThermEnabled")->isChecked(), preTherm);
    QCOMPARE(window.findChild<QComboBox *>("cobRaiseModulationMode")->currentIndex(), mode);
    // Showing the flags must not write them. In 0xF5 the upper four bits have no editor and would
    // be lost if the byte were put together from the widgets.
    QCOMPARE(int(window.Config()->AudioVarioFlags()->GetValueUInt8()), flags);
}

void TestBinding::audioFlagsEdited()
{
    MainWindow window;
    const DeviceFile file("");
    window.OpenFile(file.Path());
    ConfigValue *flags = window.Config()->AudioVarioFlags();
    // click() toggles the box as the mouse would: 15 loses the 8 and becomes 7. The modulation
    // mode then takes away the 1, leaving 6.
    window.findChild<QCheckBox *>("cbxSinkAlarmEnabled")->click();
    QCOMPARE(int(flags->GetValueUInt8()), 7);
    window.findChild<QComboBox *>("cobRaiseModulationMode")->setCurrentIndex(0);
    QCOMPARE(int(flags->GetValueUInt8()), 6);

    // Only bits without an editor are set. The two clicks below add 2 and then 4, and the upper
    // half, 0xF0, has to survive both.
    flags->SetValue(0xF0);
    window.findChild<QCheckBox *>("cbxPreThermEnabled")->click();
    QCOMPARE(int(flags->GetValueUInt8()), 0xF2);
    window.findChild<QCheckBox *>("cbxRaiseAcousticEnabled")->click();
    QCOMPARE(int(flags->GetValueUInt8()), 0xF6);
}

// The typed text, the whole 64-bit number and the text of all eight editors are given, so a change
// to a neighbouring byte shows up. The last column is what the device file holds before the
// typing.
void TestBinding::filterBytesTyped_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint64>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("content");
    // edtAudioTreshFact_03 is the lowest byte, so only the last two digits of the number change.
    QTest::newRow("1f over 0e") << "edtAudioTreshFact_03"
                                << "1f" << Q_UINT64_C(0x0A080604080B0D1F)
                                << "0a 08 06 04 08 0b 0d 1f" << QByteArray();
    QTest::newRow("05 over 08") << "edtAudioHyst_01"
                                << "05" << Q_UINT64_C(0x0A050604080B0D0E)
                                << "0a 05 06 04 08 0b 0d 0e" << QByteArray();
    // The editor keeps the letters as typed: AB stays in upper case beside the lower-case bytes
    // that were filled in.
    QTest::newRow("upper case AB")
        << "edtAudioHyst_03"
        << "AB" << Q_UINT64_C(0x0A0806AB080B0D0E) << "0a 08 06 AB 08 0b 0d 0e" << QByteArray();
    // Above the maximum 0xefffffffffffffff: the byte alone is lowered, the seven others stay.
    QTest::newRow("f0 above the maximum")
        << "edtAudioHyst_00"
        << "f0" << Q_UINT64_C(0xEF080604080B0D0E) << "ef 08 06 04 08 0b 0d 0e" << QByteArray();
    // The file already holds ef as its highest byte: 239 is 0xef and 255 is 0xff. Lowering f0 to
    // ef leaves the parameter as it was, so no change can correct the editor, and yet it must read
    // ef.
    QTest::newRow("f0 over ef, no change to send")
        << "edtAudioHyst_00"
        << "f0" << Q_UINT64_C(0xEF08060408FF0D0E) << "ef 08 06 04 08 ff 0d 0e"
        << QByteArray("AudioFilters=\"239 ,8 ,6 ,4 ,8 ,255 ,13 ,14 \"\n");
}

void TestBinding::filterBytesTyped()
{
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(quint64, stored);
    QFETCH(QString, shown);
    QFETCH(QByteArray, content);

    MainWindow window;
    const DeviceFile file(content);
    window.OpenFile(file.Path());
    window.show();
    auto *byteEditor = window.findChild<QLineEdit *>(editor);
    byteEditor->setFocus();
    // Home only moves the cursor and selects nothing. The two keys have to replace the old digits
    // one by one, not push them along.
    QTest::keyClick(byteEditor, Qt::Key_Home);
    QTest::keyClicks(byteEditor, typed);
    QCOMPARE(window.Config()->AudioFilters()->GetValueUInt64(), stored);
    QCOMPARE(FilterTexts(window), shown);
}

void TestBinding::emptiedFilterByteChangesNothing()
{
    MainWindow window;
    const DeviceFile file("");
    window.OpenFile(file.Path());
    window.show();
    auto *byteEditor = window.findChild<QLineEdit *>("edtAudioHyst_02");
    byteEditor->setFocus();
    byteEditor->selectAll();
    // An empty editor is a step on the way to a new byte. It stays empty on screen while the
    // parameter keeps its byte; it must not be taken for 00.
    QTest::keyClick(byteEditor, Qt::Key_Backspace);
    QCOMPARE(byteEditor->text(), QString());
    QCOMPARE(window.Config()->AudioFilters()->GetValueUInt64(), Q_UINT64_C(0x0A080604080B0D0E));
}

void TestBinding::dynamicModelList()
{
    MainWindow window;
    auto *list = window.findChild<QComboBox *>("comboBox_2");
    ConfigValue *model = window.Config()->GPSDynModel();
    // The codes are not the item numbers: 8 belongs to item 1 and 0 to item 0. 6 is in neither, so
    // it gets an extra item behind them. It comes last because the checks after the loop need that
    // item to be there.
    for (const auto &[code, item] : {std::pair{8, 1}, std::pair{0, 0}, std::pair{6, 2}}) {
        model->SetValue(code);
        QCOMPARE(list->currentIndex(), item);
        // Showing a code must not change it, least of all one that the list does not offer.
        QCOMPARE(model->GetInt(), code);
    }
    QCOMPARE(list->currentText(), QStringLiteral("other model (code 6)"));
    QVERIFY(list->toolTip().contains("Stored as 6"));
    // A regular choice stores its code, not its index, and takes the extra item away, leaving two.
    list->setCurrentIndex(1);
    QCOMPARE(model->GetInt(), 8);
    QCOMPARE(list->count(), 2);
    list->setCurrentIndex(0);
    QCOMPARE(model->GetInt(), 0);
}

// The gain is the item plus one in both directions: gain 5 shows as item 4, and choosing item 2
// stores 3.
void TestBinding::pitchList()
{
    MainWindow window;
    auto *pitch = window.findChild<QComboBox *>("cbxRaisePitch");
    ConfigValue *gain = window.Config()->PitchGainRise();
    gain->SetValue(1);
    QCOMPARE(pitch->currentIndex(), 0);
    gain->SetValue(5);
    QCOMPARE(pitch->currentIndex(), 4);
    pitch->setCurrentIndex(2);
    QCOMPARE(int(gain->GetValueUInt8()), 3);
}

// Offsets are seconds, so +03:30 is 3.5 * 3600 = 12600. The rows include both ends of the list,
// items 0 and 39.
void TestBinding::timeZoneChosen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("offset");
    QTest::newRow("+03:30") << 19 << 12600;
    QTest::newRow("+14:00") << 39 << 50400;
    QTest::newRow("-12:00") << 0 << -43200;
}

void TestBinding::timeZoneChosen()
{
    QFETCH(int, index);
    QFETCH(int, offset);
    MainWindow window;
    window.findChild<QComboBox *>("cobUtcOffset")->setCurrentIndex(index);
    QCOMPARE(window.Config()->TimeUTCOffset()->GetValueInt32(), offset);
}

// The items are not evenly spaced: item 15 is 00:00, item 16 is +01:00 and item 19 is +03:30. An
// index therefore has to be looked up and cannot be worked out from the offset.
void TestBinding::timeZoneShown_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("index");
    QTest::newRow("+05:30") << 19800 << 23;
    QTest::newRow("-12:00") << -43200 << 0;
    QTest::newRow("+12:45") << 45900 << 37;
}

void TestBinding::timeZoneShown()
{
    QFETCH(int, offset);
    QFETCH(int, index);
    MainWindow window;
    window.Config()->TimeUTCOffset()->SetValue(offset);
    QCOMPARE(window.findChild<QComboBox *>("cobUtcOffset")->currentIndex(), index);
    // Selecting the item in the list must not send another offset back to the parameter.
    QCOMPARE(window.Config()->TimeUTCOffset()->GetValueInt32(), offset);
}

void TestBinding::offsetMissingFromTheListIsKept_data()
{
    QTest::addColumn<QByteArray>("before");
    // The list starts at the offset only one second away from the one loaded next, so taking the
    // nearest item would go unnoticed in the list but fail the test.
    QTest::newRow("list showed +01:00") << QByteArray("TimeUTCOffset=3600\n");
    QTest::newRow("list showed 00:00") << QByteArray();
}

void TestBinding::offsetMissingFromTheListIsKept()
{
    QFETCH(QByteArray, before);
    MainWindow window;
    const DeviceFile first(before);
    QVERIFY(window.Config()->LoadFromFile(first.Path(), true));
    const DeviceFile second("TimeUTCOffset=3601\n");
    QVERIFY(window.Config()->LoadFromFile(second.Path(), true));
    auto *list = window.findChild<QComboBox *>("cobUtcOffset");
    // The regular items are 0 to 39, so 40 is the extra one. Its text includes the seconds, which
    // sets it apart from +01:00.
    QCOMPARE(list->currentIndex(), 40);
    QCOMPARE(list->currentText(), QStringLiteral("+01:00:01"));
    QCOMPARE(window.Config()->TimeUTCOffset()->GetValueInt32(), 3601);
    // The save keeps it; choosing an offset replaces it, and its item goes.
    const DeviceFile saved(QByteArray{});
    // Saves over a file that has only the group line, so the offset read back can only come from
    // this save. It is read with QSettings directly and not through the configuration's own
    // loader.
    QVERIFY(window.Config()->SaveToFile(saved.Path(), true));
    QCOMPARE(QSettings(saved.Path(), QSettings::IniFormat).value("TimeUTCOffset").toInt(), 3601);
    // Item 16 is +01:00, or 3600 s.
    list->setCurrentIndex(16);
    QCOMPARE(window.Config()->TimeUTCOffset()->GetValueInt32(), 3600);
    QCOMPARE(list->count(), 40);
    // 5430 s is 1 h 30 min 30 s. The sign has to cover the whole offset; hours and minutes rounded
    // separately for a negative number would give another text.
    window.Config()->TimeUTCOffset()->SetValue(-5430);
    QCOMPARE(list->currentText(), QStringLiteral("-01:30:30"));
}

void TestBinding::convertedToolTipFollowsValueAndUnit()
{
    MainWindow window;
    const DeviceFile file("FlightAltLDiff=2987\n");
    QVERIFY(window.Config()->LoadFromFile(file.Path(), true));
    auto *editor = window.findChild<QSpinBox *>("edtAltiStop");
    const QString purpose = "Altitude difference condition for the automatic stop of logging.";
    const QString stored = "Stored as 2987 cm (29.87 m, 98.0 ft).";
    // 29.87 m appears as 30, so the tool tip says that the number is rounded and that the file
    // keeps the stored one.
    QCOMPARE(editor->toolTip(),
             QStringList({purpose, "Range: 3 to 1000 m.", stored,
                          "The editor shows it rounded to 30 m; unless you change it, the file "
                          "keeps the stored value.",
                          "Device default: 3 m."})
                 .join('\n'));

    // The range and the default follow the unit, while the stored line lists the units side by
    // side and stays the same. The note on rounding stays too: 98.0 is itself rounded from 97.9987
    // ft.
    SelectUnit(window, "cobAlti", 1);
    QCOMPARE(editor->toolTip(),
             QStringList({purpose, "Range: 9 to 3281 ft.", stored,
                          "The editor shows it rounded to 98 ft; unless you change it, the file "
                          "keeps the stored value.",
                          "Device default: 10 ft."})
                 .join('\n'));

    // 100 ft is exactly 3048 cm, so nothing is rounded and the note has to disappear.
    editor->setValue(100);
    QCOMPARE(editor->toolTip(),
             QStringList({purpose, "Range: 9 to 3281 ft.", "Stored as 3048 cm (30.48 m, 100.0 ft).",
                          "Device default: 10 ft."})
                 .join('\n'));

    auto *speed = window.findChild<QDoubleSpinBox *>("edtSpeedStart");
    // Shows the conversions of one value next to each other, each with two decimals: 278 cm/s is
    // 10.008 km/h, 6.219 mph and 5.404 kts.
    QVERIFY2(speed->toolTip().contains("Stored as 278 cm/s (10.01 km/h, 6.22 mph, 5.40 kts, "
                                       "2.78 m/s)."),
             qPrintable(speed->toolTip()));
    QVERIFY(speed->toolTip().contains("Range: 1.0 to 50.0 km/h."));
    // The parameter stops at -1.00 m/s, whatever the editor lets through.
    QVERIFY(window.findChild<QDoubleSpinBox *>("edtPreThermTreshold")
                ->toolTip()
                .contains("Range: -1.00 to 0.00 m/s."));
}

// The expected count is 0 when a request ends at the value already held and 1 when the value or
// the unit really changes. A tool tip put together from several signals must not be written once
// for each.
void TestBinding::toolTipWrittenOnlyForAChange_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("start");
    // A value asked of the parameter, or else a unit chosen in unitList.
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("unitList");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("writes");
    // The parameter clamps the request to the value it holds, and still reports it.
    QTest::newRow("spin box, clamped request")
        << "edtPreThermTreshold"
        << "PreThermThr" << -100 << -500 << QString() << 0 << 0;
    // 9 is clamped to 4, the most the parameter allows and the value it already holds. Likewise
    // 60000 s in the next row ends at 50400, or +14:00.
    QTest::newRow("list, clamped request") << "cobAudioVolume"
                                           << "AudioVolume" << 4 << 9 << QString() << 0 << 0;
    QTest::newRow("time-zone list, clamped request")
        << "cobUtcOffset"
        << "TimeUTCOffset" << 50400 << 60000 << QString() << 0 << 0;
    QTest::newRow("spin box, new value") << "edtAltiStop"
                                         << "FlightAltLDiff" << 300 << 2987 << QString() << 0 << 1;
    // Label, range and value all change with the unit, yet the text is to be written once. The
    // request of 0 is not used, as a unit list is named.
    QTest::newRow("spin box, new unit") << "edtAltiStop"
                                        << "FlightAltLDiff" << 2987 << 0 << "cobAlti" << 1 << 1;
    // The feet range reaches out to 97 ft (see unitSwitch).
    QTest::newRow("spin box, new unit beyond the range")
        << "edtAltiStart"
        << "FlightAltHDiff" << 2960 << 0 << "cobAlti" << 1 << 1;
    QTest::newRow("list, new value") << "cobAudioVolume"
                                     << "AudioVolume" << 4 << 2 << QString() << 0 << 1;
}

void TestBinding::toolTipWrittenOnlyForAChange()
{
    QFETCH(QString, editor);
    QFETCH(QString, key);
    QFETCH(int, start);
    QFETCH(int, request);
    QFETCH(QString, unitList);
    QFETCH(int, unit);
    QFETCH(int, writes);

    MainWindow window;
    ConfigValue *parameter = Parameter(window, key);
    parameter->SetValue(start);
    ToolTipWrites toolTipWrites(window.findChild<QWidget *>(editor));
    if (unitList.isEmpty()) {
        parameter->SetValue(request);
    } else {
        SelectUnit(window, unitList, unit);
    }
    QCOMPARE(toolTipWrites.Count, writes);
}

// One row for each kind of editor without a unit to choose. The purpose comes first, then the
// limits where there are any, then the device default in the form the editor shows it.
void TestBinding::plainToolTips_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("text") << "edtGliderId"
                          << "Identification of the glider, kept by the device.\n"
                             "At most 16 characters.\nDevice default: empty.";
    QTest::newRow("number with unit")
        << "edtRaiseBeep"
        << "Beep frequency of the climb tone.\nRange: 600 to 1400 Hz.\nDevice default: 800 Hz.";
    QTest::newRow("limited by the parameter")
        << "edtMinElevation"
        << "Minimum elevation of a satellite for the GPS receiver (expert setting).\n"
           "Range: 1 to 60.\nDevice default: 5.";
    QTest::newRow("list") << "cobVarioFilter"
                          << "How strongly the variometer is filtered: slight for quiet air, "
                             "strong for turbulent air.\nDevice default: 1 - slight.";
    QTest::newRow("switch") << "cbxSinkAlarmEnabled"
                            << "Switches the sink alarm on.\nDevice default: on.";
    // The upper limit is ef and not ff because this is the highest byte of a number whose maximum
    // begins with ef.
    QTest::newRow("byte") << "edtAudioHyst_00"
                          << "Byte B0 of the audio hysteresis (expert setting).\n"
                             "Two hexadecimal digits, 00 to ef.\nDevice default: 0a.";
}

void TestBinding::plainToolTips()
{
    QFETCH(QString, editor);
    QFETCH(QString, toolTip);
    MainWindow window;
    QCOMPARE(window.findChild<QWidget *>(editor)->toolTip(), toolTip);
}

void TestBinding::timeZoneToolTip()
{
    MainWindow window;
    auto *list = window.findChild<QComboBox *>("cobUtcOffset");
    window.Config()->TimeUTCOffset()->SetValue(19800);
    // Only the end is compared; the purpose in front of it is left open. 19800 s is 5.5 h, and the
    // seconds are left out because they are zero.
    QVERIFY2(list->toolTip().endsWith("\nStored as 19800 s (+05:30 h).\nDevice default: 00:00 h."),
             qPrintable(list->toolTip()));
    // One second more than a listed offset is enough for the longer text. It gives the offset with
    // seconds, as the extra item of the list does.
    window.Config()->TimeUTCOffset()->SetValue(3601);
    QVERIFY2(list->toolTip().endsWith("\nStored as 3601 s, an offset the list does not offer; the "
                                      "list shows +01:00:01 h, and unless you choose an offset the "
                                      "file keeps 3601 s.\nDevice default: 00:00 h."),
             qPrintable(list->toolTip()));
}

QTEST_MAIN(TestBinding)
#include "tst_binding.moc"

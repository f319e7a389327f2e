// Loading a device file and saving it without edits gives back its values, in every unit.
#include "app/mainwindow.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "guitest.h"

#include <QComboBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

QStringList ParameterValues(const CelvariConfig &theConfig)
{
    QStringList values;
    for (const ConfigValue *parameter : theConfig.Parameters)
        values << parameter->GetValueString();
    return values;
}

} // namespace

class TestBindingRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        GuiTest::WriteAppSettings("[Global]\nLanguage=en\n[ExpertMode]\nExpertMode=true\n");
    }
    void cleanup() { QFile::remove(GuiTest::AppSettingsPath()); }

    void loadAndSaveKeepValues_data();
    void loadAndSaveKeepValues();
};

void TestBindingRoundTrip::loadAndSaveKeepValues_data()
{
    QTest::addColumn<bool>("unitsAfterLoad");
    QTest::addColumn<QList<int>>("units");
    for (const bool after : {false, true}) {
        for (int alt = 0; alt < 2; ++alt) {
            for (int vario = 0; vario < 2; ++vario) {
                for (int speed = 0; speed < 4; ++speed) {
                    for (int pressure = 0; pressure < 2; ++pressure) {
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
        for (int i = 0; i < lists.size(); ++i)
            window.findChild<QComboBox *>(lists[i])->setCurrentIndex(units[i]);
    };
    if (!unitsAfterLoad)
        selectUnits();
    QVERIFY(window.Config()->LoadFromFile(path, true));
    if (unitsAfterLoad) {
        selectUnits();
        // The units are values of the file as well; nothing else moves.
        expected.UnitAlt()->SetValue(units[0]);
        expected.UnitVario()->SetValue(units[1]);
        expected.UnitSpeed()->SetValue(units[2]);
        expected.UnitPressure()->SetValue(units[3]);
    }
    QCOMPARE(ParameterValues(*window.Config()), ParameterValues(expected));

    QVERIFY(window.Config()->SaveToFile(path, true));
    CelvariConfig saved;
    QVERIFY(saved.LoadFromFile(path, true));
    QCOMPARE(ParameterValues(saved), ParameterValues(expected));
}

QTEST_MAIN(TestBindingRoundTrip)
#include "tst_bindingroundtrip.moc"

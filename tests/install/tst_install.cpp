// The installed program: its files in their places, and a headless start that finds its catalogues.
#include "app/languagecatalogues.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#ifdef Q_OS_WIN
const char *const ProgramName = "CelvariConfig.exe";
#else
const char *const ProgramName = "CelvariConfig";
#endif

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void filesInTheirPlaces_data();
    void filesInTheirPlaces();
    void cataloguesFoundFromProgram_data();
    void cataloguesFoundFromProgram();
    void startsHeadless();
};

void TestInstall::filesInTheirPlaces_data()
{
    QTest::addColumn<QString>("path");
    const QString bin = QStringLiteral(INSTALLED_BIN_DIR);
    const QString data = QStringLiteral(INSTALLED_DATA_DIR);
    QTest::newRow("program") << bin + "/" + ProgramName;
    QTest::newRow("German catalogue") << data + "/celvariconfig/translations/CelvariConfig_de.qm";
    QTest::newRow("French catalogue") << data + "/celvariconfig/translations/CelvariConfig_fr.qm";
    QTest::newRow("desktop entry") << data + "/applications/celvariconfig.desktop";
    QTest::newRow("icon") << data + "/icons/hicolor/64x64/apps/celvariconfig.png";
}

void TestInstall::filesInTheirPlaces()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

void TestInstall::cataloguesFoundFromProgram_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("de") << "de"
                        << "Datei";
    QTest::newRow("fr") << "fr"
                        << "Fichier";
}

void TestInstall::cataloguesFoundFromProgram()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    // Nothing beside the installed program: the second folder the program looks in has them.
    const QStringList folders = LanguageCatalogues::ProgramFolders(INSTALLED_BIN_DIR);
    QVERIFY(!QFile::exists(folders.first() + "/CelvariConfig_" + language + ".qm"));
    QTranslator translator;
    QVERIFY(translator.load("CelvariConfig_" + language, folders.at(1)));
    QCOMPARE(translator.translate("MainWindow", "File"), file);
}

void TestInstall::startsHeadless()
{
    const QString bin = QStringLiteral(INSTALLED_BIN_DIR);
    QSettings settings(bin + "/CelvariConfig.ini", QSettings::IniFormat);
    settings.setValue("Global/Language", "de");
    settings.sync();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(bin + "/" + ProgramName);
    QVERIFY(program.waitForStarted());
    QVERIFY2(!program.waitForFinished(1500), program.readAllStandardError().constData());
    program.kill();
    program.waitForFinished();
    QFile::remove(bin + "/CelvariConfig.ini");
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"

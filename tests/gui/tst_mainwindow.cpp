// The window frame right after start, and the editor's own settings file.
#include "app/mainwindow.h"
#include "guitest.h"
#include "settings/appsettings.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBox>
#include <QtTest>

#include <memory>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        GuiTest::FailOnConnectWarnings();
        GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    }
    void cleanup() { QFile::remove(GuiTest::AppSettingsPath()); }

    void startsWithFrameAndDisabledPages();
    void toolBoxAndPagesInOrder();
    void shortcutsAndMenus();
    void imagesHaveTheirSizes();
    void quitClosesAndWritesSettings();
    void absentSettingsGiveDefaults();
    void handWrittenKeysSurvive();
    void slotsInDeclaredOrder();
    void settingsFileLocation_data();
    void settingsFileLocation();
};

void TestMainWindow::startsWithFrameAndDisabledPages()
{
    MainWindow window;
    QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01"));
    QCOMPARE(window.size(), QSize(740, 477));
    QCOMPARE(window.minimumSize(), QSize(708, 477));
    QVERIFY(!window.findChild<QToolBox *>("toolBox")->isEnabled());
    QVERIFY(!window.findChild<QStackedWidget *>("stackedWidget")->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>("btnSave")->isEnabled());
    QVERIFY(!window.findChild<QAction *>("action_Save")->isEnabled());
    QVERIFY(window.findChild<QPushButton *>("btnOpen")->isEnabled());
    QVERIFY(window.findChild<QAction *>("action_Load")->isEnabled());
    QVERIFY(window.findChild<QMenu *>("menu_Language")->isEnabled());
    QVERIFY(window.findChild<QAction *>("action_English")->isChecked());
    QCOMPARE(window.findChild<QToolBox *>("toolBox")->currentIndex(), 0);
    QCOMPARE(window.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
}

void TestMainWindow::toolBoxAndPagesInOrder()
{
    const QStringList titles = {"Device informations",
                                "Units",
                                "Vario",
                                "Variometer acousitc",
                                "Altitude",
                                "GPS",
                                "Logging",
                                "Advanced sensor settings"};
    MainWindow window;
    auto *toolBox = window.findChild<QToolBox *>("toolBox");
    auto *stack = window.findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(toolBox->count(), titles.size());
    QCOMPARE(stack->count(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(toolBox->itemText(i), titles.at(i));
        QCOMPARE(toolBox->widget(i)->objectName(), QStringLiteral("page_1_%1").arg(i));
        QCOMPARE(stack->widget(i)->objectName(), QStringLiteral("page_2_%1").arg(i));
    }
}

void TestMainWindow::shortcutsAndMenus()
{
    MainWindow window;
    const struct {
        const char *action;
        const char *text;
        const char *shortcut;
    } actions[] = {{"action_Load", "&Load", "Ctrl+O"},
                   {"action_Save", "&Save", "Ctrl+S"},
                   {"action_exit", "&Quit", "Ctrl+Q"},
                   {"action_English", "&English", ""},
                   {"action_Deutsch", "&Deutsch", ""},
                   {"action_Francais", "&Français", ""},
                   {"action_NextPage", "&Next page", "Ctrl+PgDown"},
                   {"action_PreviousPage", "&Previous page", "Ctrl+PgUp"}};
    for (const auto &expected : actions) {
        auto *action = window.findChild<QAction *>(expected.action);
        QVERIFY2(action, expected.action);
        QCOMPARE(action->text(), QString::fromUtf8(expected.text));
        QCOMPARE(action->shortcut(), QKeySequence(QString::fromUtf8(expected.shortcut)));
    }
    QCOMPARE(window.findChild<QMenu *>("menu_File")->title(), QStringLiteral("&File"));
    QCOMPARE(window.findChild<QMenu *>("menu_Language")->title(), QStringLiteral("La&nguage"));
    QCOMPARE(window.findChild<QPushButton *>("btnOpen")->text(), QStringLiteral("&Load"));
    QCOMPARE(window.findChild<QPushButton *>("btnSave")->text(), QStringLiteral("&Save"));
}

void TestMainWindow::imagesHaveTheirSizes()
{
    MainWindow window;
    QCOMPARE(window.findChild<QLabel *>("lblLogoVexdal")->pixmap().size(), QSize(200, 42));
    QCOMPARE(window.findChild<QLabel *>("lblLogoKestmaren")->pixmap().size(), QSize(200, 32));
    QCOMPARE(QImage(":/images/OpenFile.png").size(), QSize(30, 30));
    QCOMPARE(QImage(":/images/SaveFile.png").size(), QSize(30, 30));
    QCOMPARE(QImage(":/images/CelvariConfig.png").size(), QSize(64, 64));
    QVERIFY(!window.windowIcon().isNull());
}

void TestMainWindow::quitClosesAndWritesSettings()
{
    MainWindow window;
    window.show();
    // A shortcut reaches only the active window; other programs' windows (tests run side by side
    // on one display) may take that from a window just shown.
    QVERIFY(GuiTest::ActivateWindow(&window));
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!window.isVisible());
    QSettings settings(GuiTest::AppSettingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Global/Directory").toString(), QStringLiteral("."));
    QCOMPARE(settings.value("Global/Language").toString(), QStringLiteral("en"));
}

void TestMainWindow::absentSettingsGiveDefaults()
{
    QFile::remove(GuiTest::AppSettingsPath());
    // No language stored yet: the first-start dialog comes before the window; Ok keeps English.
    GuiTest::AnswerNextModal(
        [](QWidget *theDialog) { theDialog->findChild<QPushButton *>()->click(); });
    {
        MainWindow window;
        QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01"));
        window.close();
    }
    QSettings settings(GuiTest::AppSettingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Global/Directory").toString(), QStringLiteral("."));
    QCOMPARE(settings.value("Global/Language").toString(), QStringLiteral("en"));
    QVERIFY(!settings.childGroups().contains("ExpertMode"));
}

void TestMainWindow::handWrittenKeysSurvive()
{
    GuiTest::WriteAppSettings("[ExpertMode]\nExpertMode=true\n\n[Global]\nLanguage=en\n"
                              "Directory=/tmp/flights/\nWindowSize=big\n\n[Other]\nKey=1\n");
    {
        MainWindow window;
        window.close();
    }
    QSettings settings(GuiTest::AppSettingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("ExpertMode/ExpertMode").toString(), QStringLiteral("true"));
    QCOMPARE(settings.value("Global/Directory").toString(), QStringLiteral("/tmp/flights/"));
    QCOMPARE(settings.value("Global/WindowSize").toString(), QStringLiteral("big"));
    QCOMPARE(settings.value("Other/Key").toString(), QStringLiteral("1"));
}

void TestMainWindow::slotsInDeclaredOrder()
{
    // Connections are made by these signatures, so they are the window's interface (Qt 6
    // normalizes quint64 to qulonglong).
    const QStringList expected = {"MenuLoadActivated()",
                                  "MenuSaveActivated()",
                                  "FrenchSelected()",
                                  "EnglishSelected()",
                                  "GermanSelected()",
                                  "CurrentToolTabChanged(int)",
                                  "CurrentPageTabChanged(int)",
                                  "UnitAltiChanged(int)",
                                  "UnitSpeedChanged(int)",
                                  "UnitVarioChanged(int)",
                                  "UnitPressureChanged(int)",
                                  "AudioRaiseTresholdChangedGui(double)",
                                  "AudioRaiseTresholdChangedCfg(int)",
                                  "AudioSinkTresholdChangedGui(double)",
                                  "AudioSinkTresholdChangedCfg(int)",
                                  "AudioSinkAlarmChangedGui(double)",
                                  "AudioSinkAlarmChangedCfg(int)",
                                  "AudioPreThermChangedGui(double)",
                                  "AudioPreThermChangedCfg(int)",
                                  "LoggingStartVarioChangedGui(double)",
                                  "LoggingStartVarioChangedCfg(int)",
                                  "LoggingStopVarioChangedGui(double)",
                                  "LoggingStopVarioChangedCfg(int)",
                                  "LoggingStartAltiChangedGui(int)",
                                  "LoggingStartAltiChangedCfg(int)",
                                  "LoggingStopAltiChangedGui(int)",
                                  "LoggingStopAltiChangedCfg(int)",
                                  "QnhChangedGui(double)",
                                  "QnhChangedCfg(int)",
                                  "PressureOffsetChangedGui(double)",
                                  "PressureOffsetChangedCfg(int)",
                                  "LoggingStartSpeedChangedGui(double)",
                                  "LoggingStartSpeedChangedCfg(int)",
                                  "LoggingStopSpeedChangedGui(double)",
                                  "LoggingStopSpeedChangedCfg(int)",
                                  "AudioRaisePitchChangedGui(int)",
                                  "AudioRaisePitchChangedCfg(int)",
                                  "UtcOffsetValueChangedGui(int)",
                                  "UtcOffsetChangedCfg(int)",
                                  "AudioHystB0ChangedGui(QString)",
                                  "AudioHystB1ChangedGui(QString)",
                                  "AudioHystB2ChangedGui(QString)",
                                  "AudioHystB3ChangedGui(QString)",
                                  "AudioRsTrFactB0ChangedGui(QString)",
                                  "AudioRsTrFactB1ChangedGui(QString)",
                                  "AudioRsTrFactB2ChangedGui(QString)",
                                  "AudioRsTrFactB3ChangedGui(QString)",
                                  "AudioFiltersChangedCfg(qulonglong)",
                                  "AudioFlagsChangedRaiseGui(bool)",
                                  "AudioFlagsChangedAlarmGui(bool)",
                                  "AudioFlagsChangedPreThermGui(bool)",
                                  "AudioFlagsChangedModulationModeGui(int)",
                                  "AudioFlagsChangedCfg(int)"};
    const QMetaObject &meta = MainWindow::staticMetaObject;
    QStringList declared;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        QCOMPARE(meta.method(i).methodType(), QMetaMethod::Slot);
        QCOMPARE(meta.method(i).access(), QMetaMethod::Private);
        declared << QString::fromLatin1(meta.method(i).methodSignature());
    }
    QCOMPARE(declared, expected);
}

void TestMainWindow::settingsFileLocation_data()
{
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<bool>("createFile");
    QTest::addColumn<bool>("besideProgram");
    // A path below a regular file can be written by nobody, root included.
    QTest::newRow("writable folder, no file yet") << QString() << false << true;
    QTest::newRow("writable folder and file") << QString() << true << true;
    QTest::newRow("folder that cannot be written")
        << QStringLiteral("plain-file/bin") << false << false;
    // Installed programs, also where the folder could be written (as root): never beside them.
#ifdef Q_OS_WIN
    QTest::newRow("Program Files") << QStringLiteral("<Program Files>") << false << false;
#else
    for (const char *installed : {"/usr/bin", "/usr/local/bin", "/opt/celvari/bin"})
        QTest::newRow(installed) << QString::fromLatin1(installed) << false << false;
#endif
}

void TestMainWindow::settingsFileLocation()
{
    QFETCH(QString, programDir);
    QFETCH(bool, createFile);
    QFETCH(bool, besideProgram);
#ifdef Q_OS_WIN
    // A folder in Program Files that can be written (under Wine, or as administrator), so that the
    // rule refuses it, not the permissions.
    std::unique_ptr<QTemporaryDir> installed;
    if (programDir == "<Program Files>") {
        installed = std::make_unique<QTemporaryDir>(qEnvironmentVariable("ProgramFiles") +
                                                    "/CelvariConfig-XXXXXX");
        if (!installed->isValid())
            QSKIP("Program Files cannot be written here: the permissions refuse already");
        programDir = installed->path();
    }
#endif
    QTemporaryDir temp;
    QFile plainFile(temp.filePath("plain-file"));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const QString dir = programDir.isEmpty()               ? temp.path()
                        : QDir::isAbsolutePath(programDir) ? programDir
                                                           : temp.filePath(programDir);
    if (createFile) {
        QFile existing(dir + "/CelvariConfig.ini");
        QVERIFY(existing.open(QIODevice::WriteOnly));
    }

    // The command line finds the same file without trying the folder or making one.
    const QString lookedUp = AppSettings::LookUpFilePathFor(dir);
    const QString path = AppSettings::FilePathFor(dir);
    QCOMPARE(lookedUp, path);
    const QString userPath =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/CelvariConfig.ini";
    QCOMPARE(path, besideProgram ? dir + "/CelvariConfig.ini" : userPath);
    QCOMPARE(QDir(temp.path()).entryList(QDir::Files).size(), createFile ? 2 : 1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

// The window frame right after start, and the editor's own settings file.
#include "app/mainwindow.h"
#include "app/outsidechangewatch.h"
#include "celvariversion.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "guitest.h"
#include "settings/appsettings.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBox>
#include <QtTest>

#include <chrono>
#include <memory>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Moves the standard paths to test locations, which also keeps the user path expected in
    // settingsFileLocation() away from the real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        GuiTest::FailOnConnectWarnings();
        // A stored language lets the window start without the first-start dialog and fixes the
        // texts the tests compare.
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
    void aboutNamesVersionLicenceAndSettings();
    void geometryKeptAcrossStarts();
    void recentFilesInFileMenu();
    void outsideChangeShownAtOnce();
    void outsideChangeWithUnsavedEdits_data();
    void outsideChangeWithUnsavedEdits();
};

namespace
{

// A copy of the pilot's file in theFolder, named theName.
QString PilotFile(const QTemporaryDir &theFolder, const QString &theName = "CVxPILOT.cfg")
{
    const QString path = theFolder.filePath(theName);
    QFile::copy(QFINDTESTDATA("data/CVxPILOT.cfg"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Another program rewrites the key theKey of thePath with theValue, in place.
void ChangeOutside(const QString &thePath, const QByteArray &theKey, const QByteArray &theValue)
{
    QFile file(thePath);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArrayList lines = file.readAll().split('\n');
    for (QByteArray &line : lines) {
        if (line.startsWith(theKey + '=')) {
            line = theKey + '=' + theValue;
        }
    }
    file.resize(0);
    file.write(lines.join('\n'));
}

// The window's watch takes a burst of writes as done after a short quiet time instead of the
// editor's own, which a test would spend waiting.
void SettleQuickly(MainWindow &theWindow)
{
    theWindow.findChild<OutsideChangeWatch *>()->SetSettleTime(std::chrono::milliseconds(20));
}

QList<QAction *> RecentEntries(MainWindow &theWindow)
{
    auto *menu = theWindow.findChild<QMenu *>("menu_Recent");
    emit menu->aboutToShow();
    return menu->actions();
}

} // namespace

void TestMainWindow::startsWithFrameAndDisabledPages()
{
    MainWindow window;
    QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01"));
    QCOMPARE(window.size(), QSize(740, 477));
    QCOMPARE(window.minimumSize(), QSize(708, 477));
    // Pages and Save stay disabled until a file is loaded; Load and the language menu have to work
    // before that, or there would be no way on.
    QVERIFY(!window.findChild<QToolBox *>("toolBox")->isEnabled());
    QVERIFY(!window.findChild<QStackedWidget *>("stackedWidget")->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>("btnSave")->isEnabled());
    QVERIFY(!window.findChild<QAction *>("action_Save")->isEnabled());
    QVERIFY(window.findChild<QPushButton *>("btnOpen")->isEnabled());
    QVERIFY(window.findChild<QAction *>("action_Load")->isEnabled());
    QVERIFY(window.findChild<QMenu *>("menu_Language")->isEnabled());
    // Follows from the language that init() stored.
    QVERIFY(window.findChild<QAction *>("action_English")->isChecked());
    QCOMPARE(window.findChild<QToolBox *>("toolBox")->currentIndex(), 0);
    QCOMPARE(window.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
}

void TestMainWindow::toolBoxAndPagesInOrder()
{
    // Compared letter by letter as the window shows them. The position counts too: entry i of the
    // tool box belongs to page i of the stack.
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
    // Both counts are checked before the loop; with a page missing, widget(i) would return null
    // and the loop would crash instead of reporting a failure.
    QCOMPARE(toolBox->count(), titles.size());
    QCOMPARE(stack->count(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(toolBox->itemText(i), titles.at(i));
        // The object names carry the index, so a page moved to another place is noticed even if
        // its title was moved along with it.
        QCOMPARE(toolBox->widget(i)->objectName(), QStringLiteral("page_1_%1").arg(i));
        QCOMPARE(stack->widget(i)->objectName(), QStringLiteral("page_2_%1").arg(i));
    }
}

void TestMainWindow::shortcutsAndMenus()
{
    MainWindow window;
    // Expected text and shortcut by object name. The ampersand marks the access key and belongs to
    // the text; an empty shortcut means that the action must have none.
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
        // Checked before use, with the name as the message, so a renamed action fails with its
        // name instead of a crash.
        QVERIFY2(action, expected.action);
        // Decoded as UTF-8 because of the ç in one of the names; the shortcut goes the same way.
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
    // An image that cannot be loaded has the size 0 x 0, so these checks also show that the
    // resource is built into the program.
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
    // The key press may take effect only when the event loop runs, hence the wait. The settings
    // are read after it, since closing is what writes them.
    QTRY_VERIFY(!window.isVisible());
    QSettings settings(GuiTest::AppSettingsPath(), QSettings::IniFormat);
    // No file was loaded, so the default directory is written.
    QCOMPARE(settings.value("Global/Directory").toString(), QStringLiteral("."));
    QCOMPARE(settings.value("Global/Language").toString(), QStringLiteral("en"));
}

void TestMainWindow::absentSettingsGiveDefaults()
{
    // init() has just written a settings file with a language; it has to go for this to count as a
    // first start.
    QFile::remove(GuiTest::AppSettingsPath());
    // No language stored yet: the first-start dialog comes before the window; Ok keeps English.
    GuiTest::AnswerNextModal(
        [](QWidget *theDialog) { theDialog->findChild<QPushButton *>()->click(); });
    {
        MainWindow window;
        QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01"));
        // The settings file does not exist until something writes it; closing the window does,
        // with the defaults checked below.
        window.close();
    }
    QSettings settings(GuiTest::AppSettingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Global/Directory").toString(), QStringLiteral("."));
    QCOMPARE(settings.value("Global/Language").toString(), QStringLiteral("en"));
    // Expert mode is switched on by hand in the file. The program must not write the group by
    // itself, or its existence would be given away and its value fixed.
    QVERIFY(!settings.childGroups().contains("ExpertMode"));
}

void TestMainWindow::handWrittenKeysSurvive()
{
    // A mix of keys the window uses and keys it does not know. Closing rewrites the settings, and
    // that must neither drop the unknown ones nor put the default in place of the stored
    // directory.
    GuiTest::WriteAppSettings("[ExpertMode]\nExpertMode=true\n\n[Global]\nLanguage=en\n"
                              "Directory=/tmp/flights/\nWindowSize=big\n\n[Other]\nKey=1\n");
    {
        MainWindow window;
        window.close();
    }
    QSettings settings(GuiTest::AppSettingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("ExpertMode/ExpertMode").toString(), QStringLiteral("true"));
    // Kept as written, with its slash at the end: no file was loaded, so there is no new path to
    // store.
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
    // Counting from methodOffset() leaves out the methods inherited from the Qt base classes, so
    // the list holds what the window itself declares.
    const QMetaObject &meta = MainWindow::staticMetaObject;
    QStringList declared;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        // The class may declare private slots and nothing else. A signal or an invokable method
        // would fail here before the lists are compared.
        QCOMPARE(meta.method(i).methodType(), QMetaMethod::Slot);
        QCOMPARE(meta.method(i).access(), QMetaMethod::Private);
        declared << QString::fromLatin1(meta.method(i).methodSignature());
    }
    // The order counts as well, so a new slot has to be entered above at the place where the
    // header declares it.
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
    for (const char *installed : {"/usr/bin", "/usr/local/bin", "/opt/celvari/bin"}) {
        QTest::newRow(installed) << QString::fromLatin1(installed) << false << false;
    }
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
        // QTemporaryDir replaces the X characters to get a name not yet in use. The pointer lives
        // outside this block, so the folder lasts until the test ends.
        installed = std::make_unique<QTemporaryDir>(qEnvironmentVariable("ProgramFiles") +
                                                    "/CelvariConfig-XXXXXX");
        // Without write access the result would be the same for another reason, and the test would
        // prove nothing about the rule; it is skipped instead.
        if (!installed->isValid())
            QSKIP("Program Files cannot be written here: the permissions refuse already");
        programDir = installed->path();
    }
#endif
    QTemporaryDir temp;
    // Created for every row, also where no path leads below it, so the file count at the end
    // starts from one.
    QFile plainFile(temp.filePath("plain-file"));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    // For example, plain-file/bin becomes a path inside the temporary folder, while /usr/bin stays
    // as it is.
    const QString dir = programDir.isEmpty()               ? temp.path()
                        : QDir::isAbsolutePath(programDir) ? programDir
                                                           : temp.filePath(programDir);
    if (createFile) {
        // An empty file is enough, since only its presence matters. It is closed at the end of the
        // block, before the lookup.
        QFile existing(dir + "/CelvariConfig.ini");
        QVERIFY(existing.open(QIODevice::WriteOnly));
    }

    // The command line finds the same file without trying the folder or making one.
    const QString lookedUp = AppSettings::LookUpFilePathFor(dir);
    // Called after the lookup, because this call may try out the folder; the other way round, the
    // lookup could profit from something it left there.
    const QString path = AppSettings::FilePathFor(dir);
    QCOMPARE(lookedUp, path);
    const QString userPath =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/CelvariConfig.ini";
    QCOMPARE(path, besideProgram ? dir + "/CelvariConfig.ini" : userPath);
    // Looks for leftovers: plain-file alone makes one, with the prepared settings file two. A
    // trial file that was not removed, or a settings file created by asking for its path, would
    // raise the count.
    QCOMPARE(QDir(temp.path()).entryList(QDir::Files).size(), createFile ? 2 : 1);
}

// About says the version, the licence as the package gives it, and the settings file's place.
void TestMainWindow::aboutNamesVersionLicenceAndSettings()
{
    MainWindow window;
    QString text;
    GuiTest::AnswerNextModal([&text](QWidget *theBox) {
        text = qobject_cast<QMessageBox *>(theBox)->text();
        theBox->close();
    });
    window.findChild<QAction *>("action_About")->trigger();
    QVERIFY2(text.contains(QStringLiteral("CelvariConfig " CELVARI_VERSION)), qPrintable(text));
    QFile copyright(QFINDTESTDATA("../../packaging/copyright"));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    QVERIFY2(text.contains(QString::fromUtf8(copyright.readAll()).toHtmlEscaped()),
             qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(AppSettings::FilePath()).toHtmlEscaped()),
             qPrintable(text));
}

// The window opens where the pilot left it, and on the screen even if that place is gone.
void TestMainWindow::geometryKeptAcrossStarts()
{
    const QRect left(40, 30, 720, 500);
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(left);
        QTRY_COMPARE(window.geometry(), left);
        window.close();
    }
    {
        MainWindow window;
        QCOMPARE(window.geometry(), left);
        window.move(5000, 4000);
        window.close();
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(screen.contains(window.geometry().topLeft()),
             qPrintable(QStringLiteral("%1,%2").arg(window.x()).arg(window.y())));
    QCOMPARE(window.size(), left.size());
}

// File lists the files opened last, newest first, across starts; one that is gone is greyed.
void TestMainWindow::recentFilesInFileMenu()
{
    QTemporaryDir folder;
    QStringList files;
    for (int index = 0; index < 8; ++index) {
        files << PilotFile(folder, QStringLiteral("CVx0000%1.cfg").arg(index));
    }
    {
        MainWindow window;
        QVERIFY(RecentEntries(window).isEmpty());
        for (const QString &file : files) {
            window.OpenFile(file);
        }
        window.OpenFile(files.at(5));
    }
    QFile::remove(files.at(7));
    MainWindow window;
    const QList<QAction *> entries = RecentEntries(window);
    QCOMPARE(entries.size(), 6);
    const QStringList expected = {files.at(5), files.at(7), files.at(6),
                                  files.at(4), files.at(3), files.at(2)};
    for (int index = 0; index < entries.size(); ++index) {
        const QString name = QFileInfo(expected.at(index)).fileName();
        QVERIFY2(entries.at(index)->text().contains(name), qPrintable(entries.at(index)->text()));
        QCOMPARE(entries.at(index)->isEnabled(), index != 1);
    }
    entries.at(2)->trigger();
    QVERIFY(GuiTest::ShownTitle(window).contains("<CVx00006.cfg>"));
}

// With nothing unsaved, another program's change shows at once, and the status bar says so; the
// editor's own save is no such change.
void TestMainWindow::outsideChangeShownAtOnce()
{
    QTemporaryDir folder;
    const QString path = PilotFile(folder);
    MainWindow window;
    SettleQuickly(window);
    window.OpenFile(path);
    auto *name = window.findChild<QLineEdit *>("edtName");
    QCOMPARE(name->text(), QStringLiteral("Jane Doe"));
    auto *watch = window.findChild<OutsideChangeWatch *>();
    QSignalSpy changed(watch, &OutsideChangeWatch::Changed);
    ChangeOutside(path, "PilotName", "Maria Muster");
    QVERIFY(changed.wait());
    QCOMPARE(name->text(), QStringLiteral("Maria Muster"));
    QVERIFY(!window.isWindowModified());
    QVERIFY2(window.statusBar()->currentMessage().contains("Changed by another program"),
             qPrintable(window.statusBar()->currentMessage()));

    window.statusBar()->clearMessage();
    window.Config()->GliderType()->SetValue(QStringLiteral("Other Glider"));
    changed.clear();
    GuiTest::AnswerMessageBox(QMessageBox::Save);
    window.findChild<QAction *>("action_Save")->trigger();
    QVERIFY(!window.isWindowModified());
    QVERIFY(!changed.isEmpty() || changed.wait());
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());

    changed.clear();
    QFile::remove(path);
    QVERIFY(changed.wait());
    QVERIFY2(window.statusBar()->currentMessage().contains("Deleted"),
             qPrintable(window.statusBar()->currentMessage()));
}

void TestMainWindow::outsideChangeWithUnsavedEdits_data()
{
    QTest::addColumn<bool>("reload");
    QTest::newRow("keep editing") << false;
    QTest::newRow("reload") << true;
}

// With unsaved edits the pilot chooses: keep them, or take the file's new values.
void TestMainWindow::outsideChangeWithUnsavedEdits()
{
    QFETCH(bool, reload);
    QTemporaryDir folder;
    const QString path = PilotFile(folder);
    MainWindow window;
    SettleQuickly(window);
    window.OpenFile(path);
    window.Config()->PilotName()->SetValue(QStringLiteral("Edited Here"));
    QString question;
    GuiTest::AnswerNextModal([&](QWidget *theModal) {
        auto *box = qobject_cast<QMessageBox *>(theModal);
        question = box->text();
        const QString wanted = reload ? QStringLiteral("&Reload") : QStringLiteral("&Keep editing");
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == wanted) {
                button->click();
            }
        }
    });
    QSignalSpy changed(window.findChild<OutsideChangeWatch *>(), &OutsideChangeWatch::Changed);
    ChangeOutside(path, "CrewMember", "Crew From Outside");
    QVERIFY(changed.wait());
    QVERIFY(!question.isEmpty());
    QVERIFY2(question.contains("CVxPILOT.cfg"), qPrintable(question));
    auto *crew = window.findChild<QLineEdit *>("edtName2");
    auto *pilot = window.findChild<QLineEdit *>("edtName");
    if (reload) {
        QCOMPARE(crew->text(), QStringLiteral("Crew From Outside"));
        QCOMPARE(pilot->text(), QStringLiteral("Jane Doe"));
        QVERIFY(!window.isWindowModified());
    } else {
        QCOMPARE(crew->text(), QStringLiteral("John Roe"));
        QCOMPARE(pilot->text(), QStringLiteral("Edited Here"));
        QVERIFY(window.isWindowModified());
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

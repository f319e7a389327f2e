// What the window does with folders and its settings file as a pilot on Windows expects it: paths
// written the system's way, a first Load dialog that starts where the pilot's files are, and
// windows side by side that keep each other's choices.
#include "app/mainwindow.h"
#include "app/windowfolders.h"
#include "guitest.h"

#include <QAction>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestWindowHabits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void nativeFolder_data();
    void nativeFolder();
    void loadDialogStart_data();
    void loadDialogStart();
    void firstLoadDialogLeavesTheProgramsFolder();
    void secondWindowTakesTheFirstOnesLanguage();
    void closingKeepsTheOtherWindowsChoices();

private:
    QString Stored(const char *theKey) const;
    QString DeviceFile(const QString &theName) const;
    static QString Documents();

    std::unique_ptr<QTemporaryDir> myScratch;
    QString myOldCurrent;
};

void TestWindowHabits::init()
{
    GuiTest::FailOnConnectWarnings();
    myScratch = std::make_unique<QTemporaryDir>();
    myOldCurrent = QDir::currentPath();
    QFile::remove(GuiTest::AppSettingsPath());
    // No instrument unless a test connects one.
    qputenv("CELVARI_DEVICE_ROOTS", QFile::encodeName(myScratch->filePath("no-instrument")));
}

void TestWindowHabits::cleanup()
{
    QDir::setCurrent(myOldCurrent);
    qunsetenv("CELVARI_DEVICE_ROOTS");
    QFile::remove(GuiTest::AppSettingsPath());
}

QString TestWindowHabits::Stored(const char *theKey) const
{
    return QSettings(GuiTest::AppSettingsPath(), QSettings::IniFormat)
        .value(QLatin1String("Global/") + QLatin1String(theKey))
        .toString();
}

QString TestWindowHabits::Documents()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString TestWindowHabits::DeviceFile(const QString &theName) const
{
    const QString path = myScratch->filePath(theName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::copy(QFINDTESTDATA("data/CVxSMALL.cfg"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void TestWindowHabits::nativeFolder_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
#ifdef Q_OS_WIN
    QTest::newRow("drive's root") << "E:/CVx00001.cfg"
                                  << "E:\\";
    QTest::newRow("below the root") << "E:/LOGS/CVx00001.cfg"
                                    << "E:\\LOGS\\";
#else
    QTest::newRow("system's root") << "/CVx00001.cfg"
                                   << "/";
    QTest::newRow("below the root") << "/media/card/CVx00001.cfg"
                                    << "/media/card/";
#endif
}

void TestWindowHabits::nativeFolder()
{
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QCOMPARE(WindowFolders::NativeFolder(fileName), folder);
}

void TestWindowHabits::loadDialogStart_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("startInProgramFolder");
    QTest::addColumn<bool>("instrument");
    QTest::addColumn<QString>("start");

    const QString documents = Documents();
    const QString program = QCoreApplication::applicationDirPath();
    QTest::newRow("first start from the program's folder") << "." << true << false << documents;
    QTest::newRow("first start, an instrument connected")
        << "." << true << true << "<instrument>/CVx00001.cfg";
    QTest::newRow("first start from another folder") << "." << false << false << "<current>";
    QTest::newRow("saved into the program's folder")
        << QDir::toNativeSeparators(program + '/') << false << false << documents;
    QTest::newRow("a file loaded elsewhere")
        << "<scratch>/CVx00002.cfg" << true << true << "<scratch>/CVx00002.cfg";
}

void TestWindowHabits::loadDialogStart()
{
    QFETCH(QString, stored);
    QFETCH(bool, startInProgramFolder);
    QFETCH(bool, instrument);
    QFETCH(QString, start);
    const auto resolved = [this](QString thePath) {
        return thePath.replace("<instrument>", myScratch->filePath("card"))
            .replace("<scratch>", myScratch->path())
            .replace("<current>", myScratch->path());
    };
    if (instrument) {
        DeviceFile("card/CVx00001.cfg");
        qputenv("CELVARI_DEVICE_ROOTS", QFile::encodeName(myScratch->filePath("card")));
    }
    QVERIFY(QDir::setCurrent(startInProgramFolder ? QCoreApplication::applicationDirPath()
                                                  : myScratch->path()));

    QCOMPARE(QDir::cleanPath(WindowFolders::LoadDialogStart(resolved(stored))),
             QDir::cleanPath(resolved(start)));
}

// As Windows starts a program from its Start menu: in the program's folder, "." stored.
void TestWindowHabits::firstLoadDialogLeavesTheProgramsFolder()
{
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    MainWindow window;
    QString startDir;
    GuiTest::AnswerFileDialog(QString(), &startDir);
    window.findChild<QAction *>("action_Load")->trigger();
    QCOMPARE(QDir::cleanPath(startDir), QDir::cleanPath(Documents()));
    window.close();
}

// The first window asked and stored the language at once: a second one started beside it asks
// nothing and speaks the same language.
void TestWindowHabits::secondWindowTakesTheFirstOnesLanguage()
{
    GuiTest::AnswerNextModal([](QWidget *theDialog) {
        for (QRadioButton *button : theDialog->findChildren<QRadioButton *>()) {
            if (button->text() == QStringLiteral("Deutsch")) {
                button->click();
            }
        }
        theDialog->findChild<QPushButton *>()->click();
    });
    MainWindow first;
    QCOMPARE(Stored("Language"), QStringLiteral("de"));

    bool asked = false;
    QTimer *unexpected = GuiTest::AnswerNextModal([&asked](QWidget *theDialog) {
        asked = true;
        theDialog->findChild<QPushButton *>()->click();
    });
    {
        MainWindow second;
        QVERIFY(!asked);
        QVERIFY(second.findChild<QAction *>("action_Deutsch")->isChecked());
    }
    delete unexpected;
    first.close();
}

// Each window stores a choice when the pilot makes it; closing a window writes nothing it did not
// change, so the last window closed does not take back what the other chose meanwhile.
void TestWindowHabits::closingKeepsTheOtherWindowsChoices()
{
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\nDirectory=.\n");
    const QString one = DeviceFile("one/CVx00001.cfg");
    const QString other = DeviceFile("other/CVx00002.cfg");
    auto first = std::make_unique<MainWindow>();
    auto second = std::make_unique<MainWindow>();

    GuiTest::AnswerFileDialog(one);
    first->findChild<QAction *>("action_Load")->trigger();
    QCOMPARE(Stored("Directory"), QDir::toNativeSeparators(one));
    GuiTest::AnswerFileDialog(other);
    second->findChild<QAction *>("action_Load")->trigger();
    QCOMPARE(Stored("Directory"), QDir::toNativeSeparators(other));
    GuiTest::AnswerMessageBox(QMessageBox::Ok);
    second->findChild<QAction *>("action_Francais")->trigger();
    QCOMPARE(Stored("Language"), QStringLiteral("fr"));
    // The first window's English was read at its start; chosen again, it is the latest choice.
    GuiTest::AnswerMessageBox(QMessageBox::Ok);
    first->findChild<QAction *>("action_English")->trigger();
    QCOMPARE(Stored("Language"), QStringLiteral("en"));
    GuiTest::AnswerMessageBox(QMessageBox::Ok);
    second->findChild<QAction *>("action_Francais")->trigger();

    first->close();
    first.reset();
    QCOMPARE(Stored("Directory"), QDir::toNativeSeparators(other));
    QCOMPARE(Stored("Language"), QStringLiteral("fr"));
    second->close();
}

QTEST_MAIN(TestWindowHabits)
#include "tst_windowhabits.moc"

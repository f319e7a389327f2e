// Files on real storage through the window: a removed card, a read-only file, a huge value.
#include "app/filecommands.h"
#include "app/mainwindow.h"
#include "config/celvariconfig.h"
#include "freezelimit.h"
#include "guitest.h"
#include "nearlyfullfolder.h"
#include "settings/appsettings.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace
{

// Set in the child process that runs readOnlyFileIsRefused as an ordinary user, who may not read
// the source tree (a clone in root's home): the folder to work in and a copy of the fixture.
const char *const OrdinaryUserFolder = "CELVARI_ORDINARY_USER_FOLDER";
const char *const OrdinaryUserFixture = "CELVARI_ORDINARY_USER_FIXTURE";
#ifdef Q_OS_UNIX
const uid_t OrdinaryUser = 65534;
#endif

QByteArray ReadBytes(const QString &thePath)
{
    QFile file(thePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString CopyFixture(const QString &theFolder)
{
    const QString path = theFolder + "/CVxCARD1.cfg";
    QDir().mkpath(theFolder);
    const QString fixture = qEnvironmentVariableIsSet(OrdinaryUserFixture)
                                ? qEnvironmentVariable(OrdinaryUserFixture)
                                : QFINDTESTDATA("data/CVxPILOT.cfg");
    QFile::copy(fixture, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void LoadAndEdit(MainWindow &theWindow, const QString &thePath)
{
    GuiTest::AnswerFileDialog(thePath);
    theWindow.findChild<QPushButton *>("btnOpen")->click();
    theWindow.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1000.0);
}

// The permission bits of the owner, the group and the others.
QFile::Permissions Mode(const QString &thePath)
{
    return QFileInfo(thePath).permissions() &
           ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

} // namespace

class TestFileSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { QFile::remove(AppSettings::FilePath()); }

    void removedCardIsRefused_data();
    void removedCardIsRefused();
    void readOnlyFileIsRefused();
#ifdef Q_OS_UNIX
    // Unix user ids and the rename that replaces a file in a writable folder; Windows guards a
    // file by its read-only attribute, which readOnlyFileIsRefused covers.
    void readOnlyFileIsRefusedForAnOrdinaryUser();
#endif
    void hugeValueGivesAShortNotice();
#ifdef Q_OS_UNIX
    // A child process holds the lock; Windows' LockFileEx is tried under Wine by hand.
    void stoppedWriterIsNamedAtOnce();
    void saveGoesThroughAnotherProgramsLoop();
    // Hard links as POSIX makes them.
    void otherNameIsNamedInTheQuestion();
    // A small file system mounted for the test.
    void fullScratchFolderIsNamed_data();
    void fullScratchFolderIsNamed();
#endif
};

void TestFileSafety::init()
{
    QFile file(AppSettings::FilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write("[Global]\nLanguage=en\n");
    }
}

void TestFileSafety::removedCardIsRefused_data()
{
    QTest::addColumn<bool>("leavesMountFolder");
    QTest::newRow("card folder gone") << false;
#ifdef Q_OS_UNIX
    // A card on Windows is a drive letter, gone with the card; a mount folder left on the
    // computer's disk is a Unix mount's matter, and QFile::link makes a shortcut there, no folder.
    QTest::newRow("mount folder left behind") << true;
#endif
}

// A card that is pulled takes its folder along or leaves its mount folder behind, empty and on
// the computer's own disk. Either way nothing may be written there.
void TestFileSafety::removedCardIsRefused()
{
    QFETCH(bool, leavesMountFolder);
    QTemporaryDir dir;
    QString path;
    QString card;
    std::unique_ptr<QTemporaryDir> cardVolume;
    std::unique_ptr<QTemporaryDir> computerDisk;
    if (leavesMountFolder) {
        // The mount folder is a link, so that a test without mount rights can move it from one
        // file system to another.
        const QStringList folders = {QDir::tempPath(), QStringLiteral("/dev/shm"),
                                     QCoreApplication::applicationDirPath()};
        for (const QString &first : folders) {
            for (const QString &second : folders) {
                if (!cardVolume && QFileInfo(first).isWritable() &&
                    QFileInfo(second).isWritable() &&
                    QStorageInfo(first).rootPath() != QStorageInfo(second).rootPath()) {
                    cardVolume = std::make_unique<QTemporaryDir>(first + "/card-XXXXXX");
                    computerDisk = std::make_unique<QTemporaryDir>(second + "/mount-XXXXXX");
                }
            }
        }
        if (!cardVolume) {
            QSKIP("needs two writable folders on different file systems");
        }
        card = dir.filePath("card");
        QVERIFY(QFile::link(cardVolume->path(), card));
        path = CopyFixture(card);
    } else {
        card = dir.filePath("card");
        path = CopyFixture(card + "/CVX");
    }
    MainWindow window;
    LoadAndEdit(window, path);
    if (leavesMountFolder) {
        QVERIFY(QFile::remove(card) && QFile::link(computerDisk->path(), card));
    } else {
        QVERIFY(QDir(card).removeRecursively());
    }

    QString warning;
    GuiTest::AnswerMessageBox(QMessageBox::Ok, &warning);
    window.findChild<QPushButton *>("btnSave")->click();

    QCOMPARE(warning, QStringLiteral("Save configuration\nThe file %1 could not be saved.\n\nThe "
                                     "file is no longer there; the instrument may have been "
                                     "removed. Nothing was written: Save As keeps your changes "
                                     "in another file.")
                          .arg(QDir::toNativeSeparators(path)));
    if (leavesMountFolder) {
        QCOMPARE(QDir(computerDisk->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    } else {
        QVERIFY(!QFileInfo::exists(card));
    }
}

void TestFileSafety::readOnlyFileIsRefused()
{
    QTemporaryDir dir;
    const QString folder = qEnvironmentVariableIsSet(OrdinaryUserFolder)
                               ? qEnvironmentVariable(OrdinaryUserFolder)
                               : dir.path();
    const QString path = CopyFixture(folder);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = ReadBytes(path);
    MainWindow window;
    LoadAndEdit(window, path);

    const QString warning = GuiTest::SaveForWarning(window);
    QVERIFY2(warning.endsWith("could not be saved.\n\nThe file is read-only."),
             qPrintable(warning));
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(Mode(path), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

// Root may replace any file, so the editor itself must refuse; an ordinary user in a folder of
// its own could replace the file too, through a rename. Both must see the same refusal.
#ifdef Q_OS_UNIX
void TestFileSafety::readOnlyFileIsRefusedForAnOrdinaryUser()
{
    if (qEnvironmentVariableIsSet(OrdinaryUserFolder)) {
        QSKIP("this is the child process");
    }
    if (geteuid() != 0) {
        QSKIP("the tests run as an ordinary user already: readOnlyFileIsRefused covers it");
    }
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty()) {
        QSKIP("no setpriv to run the child process as an ordinary user");
    }
    QTemporaryDir dir;
    QVERIFY(chown(QFile::encodeName(dir.path()).constData(), OrdinaryUser, OrdinaryUser) == 0);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString fixture = dir.filePath("CVxPILOT.cfg");
    QVERIFY(QFile::copy(QFINDTESTDATA("data/CVxPILOT.cfg"), fixture));
    QVERIFY(QFile::setPermissions(fixture, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    environment.insert(OrdinaryUserFolder, dir.path() + "/card");
    environment.insert(OrdinaryUserFixture, fixture);
    environment.insert("HOME", dir.path());
    environment.remove("XDG_RUNTIME_DIR");
    environment.remove("XDG_CONFIG_HOME");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                          QCoreApplication::applicationFilePath(), "readOnlyFileIsRefused"});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    if (output.contains("setpriv:")) {
        QSKIP(qPrintable("cannot run as an ordinary user: " + QString::fromLocal8Bit(output)));
    }
    QVERIFY2(child.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : TestFileSafety::readOnlyFileIsRefused()"),
             output.constData());
    const QString path = dir.path() + "/card/CVxCARD1.cfg";
    QCOMPARE(QFileInfo(path).ownerId(), OrdinaryUser);
    QCOMPARE(ReadBytes(path), ReadBytes(QFINDTESTDATA("data/CVxPILOT.cfg")));
}
#endif

void TestFileSafety::hugeValueGivesAShortNotice()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CVxHUGE1.cfg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nPilotName=" + QByteArray(1'000'000, 'x') + "\nQNH_Pa=101800\n");
    file.close();
    MainWindow window;

    QString notice;
    GuiTest::AnswerMessageBox(QMessageBox::Ok, &notice);
    QElapsedTimer clock;
    clock.start();
    window.OpenFile(path);

    QVERIFY2(clock.elapsed() < FreezeLimitMs, qPrintable(QString::number(clock.elapsed()) + " ms"));
    QVERIFY2(
        notice.contains("\n\nPilotName: " + QString(60, 'x') + "… → " + QString(32, 'x') + "\n\n"),
        qPrintable(notice.right(200)));
}

// Another program saves the file again and again, one key: every Save of the window goes
// through, with the pilot's value and the other program's key as the file has it.
#ifdef Q_OS_UNIX
void TestFileSafety::saveGoesThroughAnotherProgramsLoop()
{
    QTemporaryDir dir;
    const QString path = CopyFixture(dir.path());
    MainWindow window;
    LoadAndEdit(window, path);
    QProcess loop;
    const QString helper = QStringLiteral(CONFIG_SAVE_HELPER);
    loop.start("sh",
               {"-c", "while :; do \"$0\" \"$1\" GPSMinCNO=5; \"$0\" \"$1\" GPSMinCNO=6; done",
                helper, path});
    QVERIFY(loop.waitForStarted());
    const auto endLoop = qScopeGuard([&loop] {
        loop.kill();
        loop.waitForFinished(10000);
    });
    auto *qnh = window.findChild<QDoubleSpinBox *>("edtQnh");
    for (int press = 0; press < 20; ++press) {
        const double hPa = 990.0 + press;
        qnh->setValue(hPa);
        QString text;
        GuiTest::AnswerMessageBox(QMessageBox::Save, &text);
        window.findChild<QPushButton *>("btnSave")->click();

        QVERIFY2(text.startsWith("File exists"), qPrintable(text));
        QVERIFY2(!window.isWindowModified(), qPrintable(QString::number(press)));
        const QByteArray saved = ReadBytes(path);
        QVERIFY2(saved.contains("\nQNH_Pa=" + QByteArray::number(int(hPa * 100)) + '\n'),
                 saved.constData());
        const QString cno =
            QString::fromLatin1(saved).section("\nGPSMinCNO=", 1).section('\n', 0, 0);
        QVERIFY2(cno == "5" || cno == "6", qPrintable(cno));
    }
}
#endif

// Another run that hangs while it writes the file: the window says so at once, before any
// question, and answers the pilot meanwhile.
#ifdef Q_OS_UNIX
void TestFileSafety::stoppedWriterIsNamedAtOnce()
{
    QTemporaryDir dir;
    const QString path = CopyFixture(dir.path());
    const QByteArray before = ReadBytes(path);
    MainWindow window;
    // The wait for the other run shortened: the test needs its warning, not the whole wait.
    window.findChild<FileCommands *>()->SetBusyWait(std::chrono::milliseconds(100));
    LoadAndEdit(window, path);
    QProcess holder;
    holder.start(QStringLiteral(CONFIG_SAVE_HELPER), {path, "hold"});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine(), QByteArray("held\n"));
    QVERIFY(::kill(pid_t(holder.processId()), SIGSTOP) == 0);
    const auto endHolder = qScopeGuard([&holder] {
        holder.kill();
        holder.waitForFinished(10000);
    });

    QElapsedTimer clock;
    clock.start();
    const QString warning = GuiTest::SaveForWarning(window);

    QVERIFY2(clock.elapsed() < FreezeLimitMs, qPrintable(QString::number(clock.elapsed()) + " ms"));
    QVERIFY2(warning.endsWith(QStringLiteral("could not be saved.\n\nAnother run of this program "
                                             "(process %1) is writing the file. Nothing was "
                                             "written.")
                                  .arg(holder.processId())),
             qPrintable(warning));
    QCOMPARE(ReadBytes(path), before);
    QVERIFY(window.isWindowModified());
}
#endif

#ifdef Q_OS_UNIX
void TestFileSafety::fullScratchFolderIsNamed_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::newRow("runtime folder") << QByteArray("XDG_RUNTIME_DIR");
    QTest::newRow("TMPDIR") << QByteArray("TMPDIR");
}

// The window's save with 8 KiB left where the copies are worked out: after the question, the
// warning names the folder and the system's reason, and the file and the pages stay as they were.
void TestFileSafety::fullScratchFolderIsNamed()
{
    QFETCH(QByteArray, variable);
    QTemporaryDir dir;
    const QString scratch = dir.filePath("scratch");
    const NearlyFullFolder full(scratch, 10);
    if (!full.IsMounted()) {
        QSKIP("no small file system can be mounted here (needs root and mount rights)");
    }
    QVERIFY(full.IsFilled());
    const QString path = CopyFixture(dir.filePath("card"));
    const QByteArray before = ReadBytes(path);
    MainWindow window;
    LoadAndEdit(window, path);
    const QByteArray other = variable == "TMPDIR" ? "XDG_RUNTIME_DIR" : "TMPDIR";
    const std::optional<QByteArray> savedOther =
        qEnvironmentVariableIsSet(other) ? std::optional(qgetenv(other)) : std::nullopt;
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt;
    qunsetenv(other);
    qputenv(variable, QFile::encodeName(scratch));
    const auto restore = qScopeGuard([&] {
        for (const auto &[name, value] :
             {std::pair(variable, saved), std::pair(other, savedOther)}) {
            if (value) {
                qputenv(name, *value);
            } else {
                qunsetenv(name);
            }
        }
    });

    QString warning;
    GuiTest::AnswerNextModal([&warning](QWidget *theQuestion) {
        GuiTest::AnswerMessageBox(QMessageBox::Ok, &warning);
        qobject_cast<QMessageBox *>(theQuestion)->button(QMessageBox::Save)->click();
    });
    window.findChild<QPushButton *>("btnSave")->click();

    QVERIFY2(warning.endsWith(QStringLiteral("could not be saved.\n\nThe temporary copy in "
                                             "%1/CelvariConfig-%2 could not be written whole: No "
                                             "space left on device. Nothing was written.")
                                  .arg(scratch)
                                  .arg(geteuid())),
             qPrintable(warning));
    QCOMPARE(ReadBytes(path), before);
    QVERIFY(window.isWindowModified());
}

void TestFileSafety::otherNameIsNamedInTheQuestion()
{
    QTemporaryDir dir;
    const QString path = CopyFixture(dir.path());
    const QString other = dir.filePath("CVxBACK1.cfg");
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
    const QByteArray before = ReadBytes(path);
    MainWindow window;
    LoadAndEdit(window, path);

    QString question;
    GuiTest::AnswerMessageBox(QMessageBox::Save, &question);
    window.findChild<QPushButton *>("btnSave")->click();

    QVERIFY2(question.endsWith("\n\nThe file has another name (a hard link), 1 in all; the other "
                               "names keep the old content, since a save puts a new file in the "
                               "file's place."),
             qPrintable(question));
    QCOMPARE(ReadBytes(other), before);
    QVERIFY(ReadBytes(path) != before);
}
#endif

QTEST_MAIN(TestFileSafety)
#include "tst_filesafety.moc"

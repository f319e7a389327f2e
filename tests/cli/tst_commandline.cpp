// The command line as a script meets it: the built program, started without any display.
#include "nearlyfullfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using KeyTextMap = QMap<QString, QString>;

namespace
{

// Stands for the path in the data tables. QtTest fills a table before init() makes the scratch
// folder of a row, so the real path is not known there; WithFile() puts it in when the test runs.
const QString FileArgument = QStringLiteral("FILE");

// Copies of the built programs in a folder of their own: no settings file of the editor lies
// beside them, so they speak English whatever language the build tree's editor was given.
QTemporaryDir ProgramFolder;
// Both paths are empty until initTestCase() sets them. Default arguments that name them are
// evaluated at each call, and the data functions run after initTestCase(), so both see the final
// values.
QString ConsoleProgram;
QString WindowProgram;

// Gives the path of the copy, or an empty string if copying failed. QFile::copy does not
// overwrite, so a copy that is already there counts as success; it also takes over the
// permissions, which keeps the copy executable.
QString CopyOfProgram(const QString &theProgram)
{
    const QString copy = ProgramFolder.filePath(QFileInfo(theProgram).fileName());
    return QFile::exists(copy) || QFile::copy(theProgram, copy) ? copy : QString();
}

// What one run left behind. ExitCode stays -1 if the program did not start, crashed or ran out of
// time, a value that no test here expects.
struct Outcome {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// The environment of the test with the variables that lead to a display taken out. QT_QPA_PLATFORM
// goes as well: if the test itself is run with it set to offscreen, a mode that wrongly opens a
// window would otherwise go unnoticed.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

// The program's console output with LF line ends. A Windows console program ends its lines with
// CRLF, as every Windows program does; there a line without the CR stays marked and fails.
QString ConsoleText(const QByteArray &theOutput)
{
    QString text = QString::fromUtf8(theOutput);
#ifdef Q_OS_WIN
    // The lone LFs must be marked before CRLF is folded, since afterwards the two look alike.
    // "a\r\nb\n" becomes "a\nb<LF without CR>", which matches no expected text.
    text.replace(QRegularExpression(QStringLiteral("(?<!\r)\n")),
                 QStringLiteral("<LF without CR>"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return text;
}

#ifdef Q_OS_LINUX
// For a program run under strace: LeakSanitizer cannot work under a tracer and fails the run.
QProcessEnvironment TracedEnvironment()
{
    QProcessEnvironment environment = WithoutDisplay();
    // This replaces any ASAN_OPTIONS inherited from the caller. Only a build with the sanitizer
    // reads the variable.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return environment;
}
#endif

Outcome RunProgram(QProcess &theProgram, const QStringList &theArguments,
                   const QString &theProgramPath = ConsoleProgram)
{
    theProgram.setProcessEnvironment(WithoutDisplay());
    theProgram.start(theProgramPath, theArguments);
#ifdef Q_OS_WIN
    // Under Wine a new process now and then dies in Wine's own start-up, before any of the
    // program runs (docs/windows.md): CreateProcess fails. Such a run did nothing, so it is
    // started once more, and said.
    if (theProgram.state() == QProcess::NotRunning &&
        theProgram.error() == QProcess::FailedToStart) {
        qWarning("%s did not start (%s); started once more", qPrintable(theArguments.join(' ')),
                 qPrintable(theProgram.errorString()));
        theProgram.start(theProgramPath, theArguments);
    }
#endif
    Outcome outcome;
    if (!theProgram.waitForFinished(30000) || theProgram.exitStatus() != QProcess::NormalExit) {
        // Told apart: a crash is a fault of the program, a stall one of the machine, and a
        // start that failed one of the system.
        outcome.Err =
            (theProgram.error() == QProcess::FailedToStart
                 ? QStringLiteral("failed to start (%1): ").arg(theProgram.errorString())
             : theProgram.state() == QProcess::NotRunning
                 ? QStringLiteral("crashed (%1): ").arg(quint32(theProgram.exitCode()), 0, 16)
                 : QStringLiteral("timed out: ")) +
            ConsoleText(theProgram.readAllStandardError());
        return outcome;
    }
    outcome.ExitCode = theProgram.exitCode();
    outcome.Out = ConsoleText(theProgram.readAllStandardOutput());
    outcome.Err = ConsoleText(theProgram.readAllStandardError());
    return outcome;
}

Outcome RunProgram(const QStringList &theArguments, const QString &theProgramPath = ConsoleProgram)
{
    QProcess program;
    return RunProgram(program, theArguments, theProgramPath);
}

// Works on its own copy of the list. The anchors limit the replacement to an argument that is
// exactly FILE; a longer argument that contains the word stays as it is.
QStringList WithFile(QStringList theArguments, const QString &thePath)
{
    theArguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), thePath);
    return theArguments;
}

// A file that cannot be opened reads as empty. The bytes are taken without text translation, so
// line ends count in comparisons.
QByteArray ReadBytes(const QString &thePath)
{
    QFile file(thePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings as QSettings decodes them, independent of the order of the lines and of quoting.
// Keys of the [General] section come without a section prefix. Text with an unquoted comma is read
// as a list, whose toString() is empty, so a save that forgot the quotes shows up as a changed
// value.
KeyTextMap KeyTexts(const QString &thePath)
{
    KeyTextMap texts;
    const QSettings settings(thePath, QSettings::IniFormat);
    for (const QString &key : settings.allKeys()) {
        texts.insert(key, settings.value(key).toString());
    }
    return texts;
}

QString Fixture(const QString &theName)
{
    // CLI_TEST_DATA is joined to the slash by the preprocessor's literal concatenation, so the
    // build has to define it as a quoted string.
    return QStringLiteral(CLI_TEST_DATA "/") + theName;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void versionAndHelp_data();
    void versionAndHelp();
    void dump_data();
    void dump();
    void check_data();
    void check();
    void diff_data();
    void diff();
    void get_data();
    void get();
    void set_data();
    void set();
    void errors_data();
    void errors();
#ifdef Q_OS_UNIX
    // Hard links and owners as POSIX has them.
    void fullScratchFolderRefusesTheSave_data();
    void fullScratchFolderRefusesTheSave();
    void scratchFolderNeverInRoot_data();
    void scratchFolderNeverInRoot();
    void setNamesWhatTheFileLoses_data();
    void setNamesWhatTheFileLoses();
    // A limit on the size of written files (setrlimit) is POSIX only.
    void refusedSave();
#endif
    void concurrentSetsLoseNoUpdate();
#ifdef Q_OS_LINUX
    // What the system sees of a run, through strace, which only Linux has.
    void saveFlushesTheFolderAndOpensNoFileForWriting_data();
    void saveFlushesTheFolderAndOpensNoFileForWriting();
    void dumpWritesNothing_data();
    void dumpWritesNothing();
#endif
    void windowProgramHandsOver_data();
    void windowProgramHandsOver();
    void speaksTheWindowsLanguage_data();
    void speaksTheWindowsLanguage();
    void droppedLinesAreNamed_data();
    void droppedLinesAreNamed();
    void readingWritesNothing_data();
    void readingWritesNothing();
#ifdef Q_OS_UNIX
    // Whether the run that left a folder has ended is asked of the system by kill(); elsewhere
    // every folder is kept.
    void leftoversOfKilledRunsAreRemoved();
#endif
    void windowStillOpens_data();
    void windowStillOpens();

private:
    // A copy of a fixture in a scratch folder, so that a test may change it.
    QString Copy(const QString &theFixture);

    // Replaced by init() for each row, which deletes the previous folder with its contents. A path
    // from Copy() is therefore valid only within the row that asked for it.
    std::unique_ptr<QTemporaryDir> myScratch;
};

void TestCommandLine::initTestCase()
{
    ConsoleProgram = CopyOfProgram(QStringLiteral(CLI_PROGRAM));
    WindowProgram = CopyOfProgram(QStringLiteral(WINDOW_PROGRAM));
    // If this fails, QtTest runs none of the tests, which could only report programs that do not
    // start.
    QVERIFY(!ConsoleProgram.isEmpty() && !WindowProgram.isEmpty());
}

void TestCommandLine::init()
{
    myScratch = std::make_unique<QTemporaryDir>();
    QVERIFY(myScratch->isValid());
}

QString TestCommandLine::Copy(const QString &theFixture)
{
    const QString path = myScratch->filePath(theFixture);
    // QFile::copy takes over the permissions of the fixture, which may be read-only in a source
    // tree. Without write access for the owner, the tests that rewrite the file in place would
    // fail. An empty path tells the caller that the copy failed.
    if (!QFile::copy(Fixture(theFixture), path) ||
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)) {
        return QString();
    }
    return path;
}

void TestCommandLine::versionAndHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // The version is compared as a whole. Of the help only a fragment is looked for, so its
    // wording may grow without breaking the test.
    QTest::addColumn<bool>("isWholeOutput");
    QTest::newRow("version") << QStringList{"--version"} << "CelvariConfig 1.01\n" << true;
    QTest::newRow("version, short") << QStringList{"-v"} << "CelvariConfig 1.01\n" << true;
    QTest::newRow("help") << QStringList{"--help"} << "--set <KEY=VALUE>" << false;
    // Without the help option this would be an error, since --dump has no file here.
    QTest::newRow("help wins over a mode") << QStringList{"--dump", "-h"} << "--get <KEY>" << false;
}

void TestCommandLine::versionAndHelp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(bool, isWholeOutput);
    const Outcome outcome = RunProgram(arguments);
    // The error output is compared before the exit code, here and in the similar tests: the first
    // failed comparison ends the row, and the program's own message says more than a number.
    QCOMPARE(outcome.Err, QString());
    QCOMPARE(outcome.ExitCode, 0);
    if (isWholeOutput) {
        QCOMPARE(outcome.Out, expected);
    } else {
        QVERIFY2(outcome.Out.contains(expected), qPrintable(outcome.Out));
    }
}

void TestCommandLine::dump_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withExpert");
    QTest::newRow("expert parameter left out") << QStringList{"--dump", FileArgument} << false;
    QTest::newRow("with the expert parameter")
        << QStringList{"--expert", "--dump", FileArgument} << true;
}

void TestCommandLine::dump()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withExpert);
    // Catalogue order, the device's units, a missing key (CrewMember) at its default.
    QStringList expected =
        QString::fromUtf8(ReadBytes(Fixture("CVxCLUB1.dump"))).split('\n', Qt::SkipEmptyParts);
    // Guards the fixture itself: a file that could not be read gives an empty list, and a changed
    // one another count. The 40 lines include the expert parameter.
    QCOMPARE(expected.size(), 40);
    if (!withExpert) {
        // The text must match the line exactly, with the blank at its end. If it does not,
        // removeOne() removes nothing and the comparison below fails on the extra line.
        expected.removeOne("AudioFilters=12 ,9 ,6 ,4 ,8 ,11 ,13 ,15 ");
    }
    const Outcome outcome = RunProgram(WithFile(arguments, Fixture("CVxCLUB1.cfg")));
    QCOMPARE(outcome.Err, QString());
    QCOMPARE(outcome.ExitCode, 0);
    // Compares the order of the lines as well as their text. Empty lines are dropped on both
    // sides, so the LF at the end adds no element.
    QCOMPARE(outcome.Out.split('\n', Qt::SkipEmptyParts), expected);
}

void TestCommandLine::check_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected");
    const QString adjusted = "GPSMinCNO: 300 → 30\n"
                             "PilotName: Johanna Margaretha Elisabeth Schneider-Hohenberg → "
                             "Johanna Margaretha Elisabeth Sch\n";
    const QString noNumber = "QNH_Pa: 'high' is not a number; 101325 is kept\n";
    const QString rewritten = "GPSMaxSVs: +12 → 12\n"; // what a save would rewrite
    QTest::newRow("nothing adjusted")
        << QStringList{"--check", FileArgument} << "CVxCLUB1.cfg" << 0 << "";
    QTest::newRow("adjusted") << QStringList{"--check", FileArgument} << "CVxADJ01.cfg" << 1
                              << adjusted + noNumber + rewritten;
    QTest::newRow("adjusted, expert")
        << QStringList{"--check", "--expert", FileArgument} << "CVxADJ01.cfg" << 1
        << adjusted +
               "AudioFilters: \"10 ,300 ,6 ,4 ,8 ,11 ,13 ,14 \" → 10 ,255 ,6 ,4 ,8 ,11 ,13 ,14 \n" +
               noNumber + rewritten;
    const QString refused = ", which the instrument cannot be expected to read\n";
    QTest::newRow("control characters in texts")
        << QStringList{"--check", FileArgument} << "CVxCTRL1.cfg" << 1
        << "PilotName: the text holds the control character U+0009" + refused +
               "GliderID: the text holds the control character U+0001" + refused +
               "Line rewritten: PilotName=Doe\\x09Jane\n"
               "Line rewritten: GliderID=\"D\\x1\"\n";
    // QSettings on Windows takes a key in any case for the same key; the device does not.
    QTest::newRow("key in another case")
        << QStringList{"--check", FileArgument} << "CVxCASE1.cfg" << 1
        << QString("qnh_pa (line 3) is not read: the device's key is QNH_Pa\n")
#ifdef Q_OS_WIN
               + "Line dropped: qnh_pa=102000\n"
#endif
        ;
}

void TestCommandLine::check()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fixture);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);
    const QString path = Copy(fixture);
    const QByteArray before = ReadBytes(path);
    const Outcome outcome = RunProgram(WithFile(arguments, path));
    QCOMPARE(outcome.Err, QString());
    QCOMPARE(outcome.Out, expected);
    QCOMPARE(outcome.ExitCode, exitCode);
    // A check may only report. It runs on a copy that could be written, so an unwanted save would
    // show here as changed bytes.
    QCOMPARE(ReadBytes(path), before);
}

void TestCommandLine::diff_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // In catalogue order as loaded (-5000 clamped, a missing key at its default), the expert
    // value too, then the keys this editor does not know.
    QTest::newRow("differ") << "CVxCLUB2.cfg" << 1
                            << "AudioFilters: 12 ,9 ,6 ,4 ,8 ,11 ,13 ,15  → "
                               "12 ,9 ,6 ,4 ,8 ,11 ,13 ,16 \n"
                               "BFreqSink: 450 → 600 (not in the file)\n"
                               "AudioRiseThr: 12 → 15\n"
                               "AudioSinkThr: -150 → -2000\n"
                               "ClubSerial: CV-00042 → CV-00043\n"
                               "Group: only in the second file, B\n"
                               "Logbook/Flights: only in the first file, 17\n"
                            << "";
    // Other order, "+12", an empty text that the device reads as none.
    QTest::newRow("same values written otherwise") << "CVxCLUB3.cfg" << 0 << ""
                                                   << "";
    QTest::newRow("missing file") << "CVxNONE0.cfg" << 2 << ""
                                  << "Cannot load CVxNONE0.cfg: The file does not exist.\n";
}

void TestCommandLine::diff()
{
    QFETCH(QString, second);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    program.setWorkingDirectory(QStringLiteral(CLI_TEST_DATA));
    const Outcome outcome = RunProgram(program, {"--diff", "CVxCLUB1.cfg", second});
    QCOMPARE(outcome.Err, err);
    QCOMPARE(outcome.Out, out);
    QCOMPARE(outcome.ExitCode, exitCode);
}

void TestCommandLine::get_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in the order asked")
        << QStringList{"--get", "QNH_Pa",       "--get",     "PilotName",
                       "--get", "AudioSinkThr", FileArgument}
        << "CVxCLUB1.cfg"
        << "101000\nClub Pilot\n-150\n";
    QTest::newRow("missing key gives the default")
        << QStringList{"--get", "CrewMember", "--get=GPSMinCNO", FileArgument} << "CVxCLUB1.cfg"
        << "\n12\n";
    QTest::newRow("expert") << QStringList{"--expert", "--get", "AudioFilters", FileArgument}
                            << "CVxCLUB1.cfg"
                            << "12 ,9 ,6 ,4 ,8 ,11 ,13 ,15 \n";
    QTest::newRow("key in another case is not read")
        << QStringList{"--get", "QNH_Pa", FileArgument} << "CVxCASE1.cfg"
        << "101200\n";
}

void TestCommandLine::get()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fixture);
    QFETCH(QString, expected);
    const Outcome outcome = RunProgram(WithFile(arguments, Fixture(fixture)));
    QCOMPARE(outcome.Err, QString());
    QCOMPARE(outcome.ExitCode, 0);
    QCOMPARE(outcome.Out, expected);
}

void TestCommandLine::set_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<KeyTextMap>("changed");
    // What the program writes to its error output: empty when the value was taken as given,
    // otherwise one line with the old and the new text.
    QTest::addColumn<QString>("reported");
    const QString longName = "Johanna Margaretha Elisabeth Schneider-Hohenberg";
    // Text is limited to 32 characters, so the longer name is stored cut and the cut is reported.
    const QString cutName = longName.left(32);
    QTest::newRow("number") << QStringList{"--set", "QNH_Pa=102000"}
                            << KeyTextMap{{"QNH_Pa", "102000"}} << "";
    QTest::newRow("negative") << QStringList{"--set", "AudioSinkThr=-60"}
                              << KeyTextMap{{"AudioSinkThr", "-60"}} << "";
    // A plus sign and surrounding blanks are dropped without a report, because the number itself
    // is unchanged.
    QTest::newRow("sign and blanks")
        << QStringList{"--set", "GPSMaxSVs= +14 "} << KeyTextMap{{"GPSMaxSVs", "14"}} << "";
    QTest::newRow("above the limit") << QStringList{"--set", "GPSMinCNO=300"}
                                     << KeyTextMap{{"GPSMinCNO", "30"}} << "GPSMinCNO: 300 → 30\n";
    // The number lies below the 32-bit range. Wrapped, it would turn into +1294967296; it has to
    // arrive as a large negative number and end at the lower limit of 95000.
    QTest::newRow("beyond 32 bits")
        << QStringList{"--set", "QNH_Pa=-3000000000"} << KeyTextMap{{"QNH_Pa", "95000"}}
        << "QNH_Pa: -3000000000 → 95000\n";
    // The default after another value in the file is written, as Save writes it.
    QTest::newRow("back to the default")
        << QStringList{"--set", "GPSMinCNO=7"} << KeyTextMap{{"GPSMinCNO", "7"}} << "";
    QTest::newRow("text with a comma") << QStringList{"--set", "PilotName=Doe, Jane"}
                                       << KeyTextMap{{"PilotName", "Doe, Jane"}} << "";
    QTest::newRow("text cut") << QStringList{"--set", "PilotName=" + longName}
                              << KeyTextMap{{"PilotName", cutName}}
                              << "PilotName: " + longName + " → " + cutName + "\n";
    // The key must stay in the file with an empty text. If it were removed, the maps compared in
    // set() would differ by one key.
    QTest::newRow("text cleared") << QStringList{"--set", "PilotName="}
                                  << KeyTextMap{{"PilotName", ""}} << "";
    // Only the first equals sign separates: the key is GliderID and the value D=1.
    QTest::newRow("equals sign in the value")
        << QStringList{"--set", "GliderID=D=1"} << KeyTextMap{{"GliderID", "D=1"}} << "";
    // Both keys are changed by one run. For QNH_Pa the 99000 is replaced by the later 100500, and
    // nothing is reported about it.
    QTest::newRow("several, the last one of a key counts")
        << QStringList{"--set", "QNH_Pa=99000", "--set=PilotName=Max", "--set", "QNH_Pa=100500"}
        << KeyTextMap{{"QNH_Pa", "100500"}, {"PilotName", "Max"}} << "";
    // Commas without blanks are accepted, while the stored form has a blank before each comma and
    // one at the end. This change of form alone is not reported.
    QTest::newRow("byte list") << QStringList{"--expert", "--set",
                                              "AudioFilters=10,8,6,4,8,11,13,14"}
                               << KeyTextMap{{"AudioFilters", "10 ,8 ,6 ,4 ,8 ,11 ,13 ,14 "}} << "";
    // Each element out of range changes its own byte only; the others keep their values.
    QTest::newRow("byte list clamped")
        << QStringList{"--expert", "--set", "AudioFilters=300,1,2,3,-4,5,6,256"}
        << KeyTextMap{{"AudioFilters", "239 ,1 ,2 ,3 ,0 ,5 ,6 ,255 "}}
        << "AudioFilters: 300,1,2,3,-4,5,6,256 → 239 ,1 ,2 ,3 ,0 ,5 ,6 ,255 \n";
    // The first byte has a lower maximum than the last one: 240 becomes 239 here, while 256 at the
    // end of the list above becomes 255.
    QTest::newRow("byte list above its maximum")
        << QStringList{"--expert", "--set", "AudioFilters=240,1,2,3,4,5,6,7"}
        << KeyTextMap{{"AudioFilters", "239 ,1 ,2 ,3 ,4 ,5 ,6 ,7 "}}
        << "AudioFilters: 240,1,2,3,4,5,6,7 → 239 ,1 ,2 ,3 ,4 ,5 ,6 ,7 \n";
}

void TestCommandLine::set()
{
    QFETCH(QStringList, arguments);
    QFETCH(KeyTextMap, changed);
    QFETCH(QString, reported);
    const QString path = Copy("CVxCLUB1.cfg");
    // The expectation starts from all keys of the file before the run, with only the changed ones
    // replaced. The comparison at the end thus finds a lost, added or altered key.
    KeyTextMap expected = KeyTexts(path);
    for (auto change = changed.cbegin(); change != changed.cend(); ++change) {
        expected.insert(change.key(), change.value());
    }
    const Outcome outcome = RunProgram(arguments << path);
    // Adjustments go to the error output and the standard output stays empty. The exit code is 0
    // even for a value that was limited, unlike --check, which gives 1.
    QCOMPARE(outcome.Err, reported);
    QCOMPARE(outcome.Out, QString());
    QCOMPARE(outcome.ExitCode, 0);
    // Every other key, the foreign ones and the expert one without --expert included, stays.
    QCOMPARE(KeyTexts(path), expected);
}

void TestCommandLine::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString missing = "CVxNONE0.cfg";
    QTest::newRow("unknown option")
        << QStringList{"--dupm", FileArgument} << "Unknown option 'dupm'.";
    QTest::newRow("no mode") << QStringList{"--expert", FileArgument}
                             << "Give one of --dump, --check, --diff, --get and --set.";
    QTest::newRow("two modes") << QStringList{"--dump", "--check", FileArgument}
                               << "Give one of --dump, --check, --diff, --get and --set.";
    QTest::newRow("no file") << QStringList{"--dump"} << "Give exactly one file.";
    QTest::newRow("two files") << QStringList{"--dump", FileArgument, FileArgument}
                               << "Give exactly one file.";
    QTest::newRow("diff with one file")
        << QStringList{"--diff", FileArgument} << "Give exactly two files to compare.";
    QTest::newRow("get without key")
        << QStringList{FileArgument, "--get"} << "Missing value after '--get'.";
    QTest::newRow("unknown key") << QStringList{"--get", "QNH", FileArgument} << "Unknown key: QNH";
    QTest::newRow("key in another case")
        << QStringList{"--set", "qnh_pa=101000", FileArgument} << "Unknown key: qnh_pa";
    QTest::newRow("expert key, get")
        << QStringList{"--get", "AudioFilters", FileArgument}
        << "AudioFilters is an expert parameter: add --expert to use it.";
    QTest::newRow("expert key, set")
        << QStringList{"--set", "AudioFilters=1,2,3,4,5,6,7,8", FileArgument}
        << "AudioFilters is an expert parameter: add --expert to use it.";
    QTest::newRow("no equals sign")
        << QStringList{"--set", "QNH_Pa", FileArgument} << "Not of the form KEY=VALUE: QNH_Pa";
    QTest::newRow("no key") << QStringList{"--set", "=101000", FileArgument}
                            << "Not of the form KEY=VALUE: =101000";
    QTest::newRow("no number") << QStringList{"--set", "QNH_Pa=high", FileArgument}
                               << "QNH_Pa: high is not a number";
    QTest::newRow("empty number") << QStringList{"--set", "QNH_Pa=", FileArgument}
                                  << "QNH_Pa:  is not a number";
    QTest::newRow("hexadecimal") << QStringList{"--set", "AudioVarioFlags=0x0F", FileArgument}
                                 << "AudioVarioFlags: 0x0F is not a number";
    QTest::newRow("short byte list")
        << QStringList{"--expert", "--set", "AudioFilters=1,2,3", FileArgument}
        << "AudioFilters: 1,2,3 is not a list of eight bytes";
    QTest::newRow("byte list with no number")
        << QStringList{"--expert", "--set", "AudioFilters=1,2,x,4,5,6,7,8", FileArgument}
        << "AudioFilters: 1,2,x,4,5,6,7,8 is not a list of eight bytes";
    QTest::newRow("long byte list")
        << QStringList{"--expert", "--set", "AudioFilters=1,2,3,4,5,6,7,8,9", FileArgument}
        << "AudioFilters: 1,2,3,4,5,6,7,8,9 is not a list of eight bytes";
    QTest::newRow("one bad among good ones")
        << QStringList{"--set", "QNH_Pa=99000", "--set", "Foo=1", FileArgument}
        << "Unknown key: Foo";
    const QString noControl = "; a text may hold no control character and no byte order mark";
    QTest::newRow("tab in a text")
        << QStringList{"--set", "PilotName=Doe\tJane", FileArgument}
        << "PilotName: the text holds the control character U+0009" + noControl;
    QTest::newRow("control character in a text")
        << QStringList{"--set", "GliderID=D\x01", FileArgument}
        << "GliderID: the text holds the control character U+0001" + noControl;
    QTest::newRow("byte order mark in a text")
        << QStringList{"--set", "PilotName=" + QString(QChar(0xFEFF)) + "Jane", FileArgument}
        << "PilotName: the text holds the byte order mark U+FEFF" + noControl;
    QTest::newRow("missing file") << QStringList{"--set", "QNH_Pa=99000", missing}
                                  << "Cannot load " + missing + ": The file does not exist.";
    QTest::newRow("folder") << QStringList{"--check", "."}
                            << "Cannot load .: The path is a folder, not a file.";
}

void TestCommandLine::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QString path = Copy("CVxCLUB1.cfg");
    const QByteArray before = ReadBytes(path);
    QProcess program;
    program.setWorkingDirectory(myScratch->path());
    const Outcome outcome = RunProgram(program, WithFile(arguments, path));
    QCOMPARE(outcome.Err, message + "\n");
    QCOMPARE(outcome.Out, QString());
    QCOMPARE(outcome.ExitCode, 2);
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(QDir(myScratch->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"CVxCLUB1.cfg"});
}

#ifdef Q_OS_UNIX
void TestCommandLine::fullScratchFolderRefusesTheSave_data()
{
    QTest::addColumn<QString>("variable");
    QTest::newRow("runtime folder") << "XDG_RUNTIME_DIR";
    QTest::newRow("TMPDIR") << "TMPDIR";
}

// 8 KiB left where the save works out its copies: refused with the reason, exit code 2, the
// device's file byte for byte as it was.
void TestCommandLine::fullScratchFolderRefusesTheSave()
{
    QFETCH(QString, variable);
    const QString scratch = myScratch->filePath("scratch");
    const NearlyFullFolder full(scratch, 10);
    if (!full.IsMounted()) {
        QSKIP("no small file system can be mounted here (needs root and mount rights)");
    }
    QVERIFY(full.IsFilled());
    const QString path = Copy("CVxCLUB1.cfg");
    const QByteArray before = ReadBytes(path);
    QProcess program;
    QProcessEnvironment environment = WithoutDisplay();
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert(variable, scratch);
    program.setProcessEnvironment(environment);

    program.start(ConsoleProgram, {"--set", "QNH_Pa=100000", path});

    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(ConsoleText(program.readAllStandardError()),
             QStringLiteral("Cannot save %1: The temporary copy in %2/CelvariConfig-%3 could not "
                            "be written whole: No space left on device. Nothing was written.\n")
                 .arg(path, scratch)
                 .arg(geteuid()));
    QCOMPARE(ReadBytes(path), before);
}

void TestCommandLine::scratchFolderNeverInRoot_data()
{
    QTest::addColumn<QString>("temporaryFolder");
    QTest::addColumn<bool>("isTmpWritable");
    QTest::newRow("TMPDIR names a missing folder") << "/nonexistent-celvari" << true;
    QTest::newRow("TMPDIR names a file") << "FILE" << true;
    QTest::newRow("no folder works") << "/nonexistent-celvari" << false;
}

// With neither a runtime folder nor a usable TMPDIR the next place that works takes the locks
// and copies, never "/" or the current folder; where none works, the save is refused with why.
void TestCommandLine::scratchFolderNeverInRoot()
{
    QFETCH(QString, temporaryFolder);
    QFETCH(bool, isTmpWritable);
    const QString path = Copy("CVxCLUB1.cfg");
    const QByteArray before = ReadBytes(path);
    QProcessEnvironment environment = WithoutDisplay();
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", temporaryFolder == "FILE" ? path : temporaryFolder);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(myScratch->path());
    QStringList arguments{ConsoleProgram, "--set", "QNH_Pa=99000", path};
    if (!isTmpWritable) {
        // In a mount namespace of its own, /tmp read-only: the file is reached through a bind
        // mount beside the build, outside /tmp. (RunProgram sets the environment anew, so the
        // script sets the variables.)
        const QString unshare = QStandardPaths::findExecutable("unshare");
        if (geteuid() != 0 || unshare.isEmpty()) {
            QSKIP("needs root and unshare for a read-only /tmp of the run's own");
        }
        // The run hides /tmp, and with it a build that lies there.
        if (QCoreApplication::applicationDirPath().startsWith("/tmp/") ||
            QStringLiteral(CLI_PROGRAM).startsWith("/tmp/")) {
            QSKIP("the build lies in /tmp, which this run hides");
        }
        QTemporaryDir outside(QCoreApplication::applicationDirPath() + "/outside-XXXXXX");
        QVERIFY(outside.isValid());
        const QString reached = outside.filePath("CVxCLUB1.cfg");
        const QString script = QStringLiteral("mount --bind \"$1\" \"$2\" && mount -t tmpfs -o "
                                              "ro,size=16k tmpfs /tmp && shift 2 && cd / && "
                                              "unset XDG_RUNTIME_DIR && "
                                              "TMPDIR=/nonexistent-celvari exec \"$@\"");
        for (const QString &mode : {QStringLiteral("--check"), QStringLiteral("--set")}) {
            // The build's own program: the copy lies in /tmp.
            const QString console = QStringLiteral(CLI_PROGRAM);
            const QStringList modeArguments =
                mode == "--check" ? QStringList{console, "--check", reached}
                                  : QStringList{console, "--set", "QNH_Pa=99000", reached};
            const Outcome outcome =
                RunProgram(program,
                           QStringList{"-m", "--propagation", "private", "sh", "-c", script, "sh",
                                       myScratch->path(), outside.path()} +
                               modeArguments,
                           unshare);
            QCOMPARE(outcome.ExitCode, 2);
            QVERIFY2(outcome.Err.contains(
                         ": No folder for temporary files can be used (/nonexistent-celvari is no "
                         "folder; /tmp/CelvariConfig-0: Read-only file system)"),
                     qPrintable(outcome.Err));
        }
        QCOMPARE(ReadBytes(path), before);
        return;
    }
    const QStringList root = QDir::root().entryList(QDir::AllEntries | QDir::Hidden);

    program.start(arguments.takeFirst(), arguments);

    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(KeyTexts(path).value("QNH_Pa"), QStringLiteral("99000"));
    QCOMPARE(QDir::root().entryList(QDir::AllEntries | QDir::Hidden), root);
    QCOMPARE(QDir(myScratch->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"CVxCLUB1.cfg"});
}

void TestCommandLine::setNamesWhatTheFileLoses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("note");
    QTest::newRow("another name") << "hard link"
                                  << "The file has another name (a hard link), 1 in all; the other "
                                     "names keep the old content, since a save puts a new file in "
                                     "the file's place.";
    QTest::newRow("another owner")
        << "owner"
        << "The file belongs to root (group root); after this save it belongs to you.";
}

// A save puts a new file in the old one's place: what that cannot keep is said on standard
// error, and the save goes on.
void TestCommandLine::setNamesWhatTheFileLoses()
{
    QFETCH(QString, kind);
    QFETCH(QString, note);
    const QString path = Copy("CVxCLUB1.cfg");
    QProcess program;
    QStringList arguments{"--set", "QNH_Pa=99000", path};
    QString programPath = ConsoleProgram;
    if (kind == "hard link") {
        QVERIFY(::link(QFile::encodeName(path).constData(),
                       QFile::encodeName(myScratch->filePath("CVxCOPY1.cfg")).constData()) == 0);
    } else {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (geteuid() != 0 || setpriv.isEmpty()) {
            QSKIP("needs root and setpriv to save a file of root's as another user");
        }
        // The folder is the other user's, so that it may replace the file of root's in it, which
        // everyone may write.
        QVERIFY(::chown(QFile::encodeName(myScratch->path()).constData(), 65534, 65534) == 0);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
        arguments =
            QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--", ConsoleProgram} +
            arguments;
        programPath = setpriv;
    }

    const Outcome outcome = RunProgram(program, arguments, programPath);

    QCOMPARE(outcome.ExitCode, 0);
    QVERIFY2(outcome.Err.split('\n').contains(note), qPrintable(outcome.Err));
    QCOMPARE(KeyTexts(path).value("QNH_Pa"), QStringLiteral("99000"));
}

void TestCommandLine::refusedSave()
{
    const QString path = Copy("CVxCLUB1.cfg");
    const QByteArray before = ReadBytes(path);
    // A limit on the size of written files refuses the save even to root; the save adds a key
    // and so needs more room than the file has.
    const QStringList growing{"--set", "CrewMember=Maximiliane Oberhuber-Lindqvist"};
    const rlim_t limitBytes = rlim_t(before.size()) + 4;
    QCOMPARE(RunProgram(growing + QStringList{path}).ExitCode, 0);
    QVERIFY(ReadBytes(path).size() > qsizetype(limitBytes));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(before), qint64(before.size()));
    }
    QProcess program;
    // As a shell leaves it: the signal would kill the program mid save.
    program.setChildProcessModifier([limitBytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{limitBytes, limitBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    const Outcome outcome = RunProgram(program, growing + QStringList{path});
    QVERIFY2(outcome.Err.startsWith("Cannot save " + path + ": The temporary copy in ") &&
                 outcome.Err.endsWith(" could not be written whole: File too large. Nothing was "
                                      "written.\n"),
             qPrintable(outcome.Err));
    QCOMPARE(outcome.ExitCode, 2);
    QCOMPARE(ReadBytes(path), before);
}
#endif

// Two scripts set different keys of one file at the same time; each reads its key back after
// every set, so a save of the other that merged into an older state shows.
void TestCommandLine::concurrentSetsLoseNoUpdate()
{
    const QString path = Copy("CVxCLUB1.cfg");
    constexpr int Rounds = 100;
    const auto loop = [&path](const QString &theKey, QStringList *theLost) {
        for (int round = 1; round <= Rounds; ++round) {
            const QString value = QString::number(round);
            const Outcome set = RunProgram({"--set", theKey + '=' + value, path});
            const Outcome get = RunProgram({"--get", theKey, path});
            if (set.ExitCode != 0 || get.Out != value + '\n') {
                theLost->append(QStringLiteral("%1=%2: exit %3 %4, then %5 %6")
                                    .arg(theKey, value, QString::number(set.ExitCode),
                                         set.Err.trimmed(), get.Out.trimmed(), get.Err.trimmed()));
            }
        }
    };
    QStringList lost;
    QStringList otherLost;
    // A QThread, not a thread that Qt adopts: under Wine the end of an adopted thread that ran
    // processes crashed the test now and then.
    const std::unique_ptr<QThread> other(
        QThread::create(loop, QStringLiteral("MinLogLength"), &otherLost));
    other->start();
    loop(QStringLiteral("LoggerInterval"), &lost);
    other->wait();

    lost += otherLost;
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
    const KeyTextMap saved = KeyTexts(path);
    QCOMPARE(saved.value("LoggerInterval"), QString::number(Rounds));
    QCOMPARE(saved.value("MinLogLength"), QString::number(Rounds));
}

#ifdef Q_OS_LINUX
void TestCommandLine::saveFlushesTheFolderAndOpensNoFileForWriting_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("the file") << false;
    QTest::newRow("a link to it in another folder") << true;
}
#endif

// What a save does to the device's folder, as the system sees it: the only file opened for
// writing there is the new one, and the folder is flushed after the rename, so that a card
// pulled after "saved" holds the new file. Through a link, that is the folder of the file the
// link names, and the link stays.
#ifdef Q_OS_LINUX
void TestCommandLine::saveFlushesTheFolderAndOpensNoFileForWriting()
{
    QFETCH(bool, throughLink);
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty()) {
        QSKIP("strace is not installed");
    }
    QString path = Copy("CVxCLUB1.cfg");
    QString given = path;
    if (throughLink) {
        QVERIFY(QDir().mkpath(myScratch->filePath("card")));
        QVERIFY(QFile::rename(path, myScratch->filePath("card/CVxCLUB1.cfg")));
        path = myScratch->filePath("card/CVxCLUB1.cfg");
        given = myScratch->filePath("CVxLINK1.cfg");
        QVERIFY(QFile::link(path, given));
    }
    const QString log = myScratch->filePath("trace.log");
    QProcess program;
    program.setProcessEnvironment(TracedEnvironment());
    program.start(strace, {"-f", "-qq", "-o", log, "-e",
                           "trace=open,openat,rename,renameat,renameat2,fsync,fdatasync",
                           ConsoleProgram, "--set", "QNH_Pa=99000", given});
    QVERIFY(program.waitForFinished(30000));
    const QByteArray trace = ReadBytes(log);
    if (program.exitCode() != 0 && trace.isEmpty()) {
        QSKIP("strace cannot trace here");
    }
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(KeyTexts(path).value("QNH_Pa"), QStringLiteral("99000"));

    QVERIFY(QFileInfo(given).isSymLink() == throughLink);
    const QString quotedFile = '"' + path + '"';
    const QString quotedFolder = '"' + QFileInfo(path).absolutePath() + '"';
    QString folderHandle;
    bool isRenamed = false;
    bool isFlushed = false;
    for (const QString &line : QString::fromUtf8(trace).split('\n')) {
        if (line.contains(quotedFile + ", O_WRONLY") || line.contains(quotedFile + ", O_RDWR")) {
            QFAIL(qPrintable("the device's file is opened for writing: " + line));
        }
        if (line.contains(quotedFolder) && line.contains("O_DIRECTORY")) {
            folderHandle = line.section(QStringLiteral(" = "), -1).trimmed();
        }
        if (line.contains("rename") && line.contains(", " + quotedFile) && line.endsWith(" = 0")) {
            isRenamed = true;
        }
        if (isRenamed && line.contains("fsync(" + folderHandle + ")") && line.endsWith(" = 0")) {
            isFlushed = true;
        }
    }
    QVERIFY2(isRenamed, trace.constData());
    QVERIFY2(isFlushed, trace.constData());
}
#endif

#ifdef Q_OS_LINUX
void TestCommandLine::dumpWritesNothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("console program") << ConsoleProgram;
    QTest::newRow("editor handing over") << WindowProgram;
}
#endif

// Each program lies in a folder of its own that could take the editor's settings file: looking
// for that file tries nothing there, and no folder is made for it.
#ifdef Q_OS_LINUX
void TestCommandLine::dumpWritesNothing()
{
    QFETCH(QString, program);
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty()) {
        QSKIP("strace is not installed");
    }
    const QString path = Copy("CVxCLUB1.cfg");
    const QString log = myScratch->filePath("trace.log");
    QProcess run;
    QProcessEnvironment environment = TracedEnvironment();
    environment.insert("XDG_CONFIG_HOME", myScratch->filePath("config"));
    // A runtime folder of the test's own, where no other run left anything to clean up.
    QVERIFY(QDir().mkpath(myScratch->filePath("run")));
    environment.insert("XDG_RUNTIME_DIR", myScratch->filePath("run"));
    run.setProcessEnvironment(environment);
    run.start(strace, {"-f", "-qq", "-o", log, "-e",
                       "trace=open,openat,creat,mkdir,mkdirat,unlink,unlinkat,rename,renameat,"
                       "renameat2,truncate",
                       program, "--dump", path});
    QVERIFY(run.waitForFinished(30000));
    const QByteArray trace = ReadBytes(log);
    if (run.exitCode() != 0 && trace.isEmpty()) {
        QSKIP("strace cannot trace here");
    }
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(run.readAllStandardOutput().startsWith("GPSIniFix3D=1\n"));
    for (const QString &line : QString::fromUtf8(trace).split('\n')) {
        const bool writes = line.contains("O_WRONLY") || line.contains("O_RDWR") ||
                            line.contains("O_CREAT") ||
                            QRegularExpression("^\\d+ +(creat|mkdir|unlink|rename|truncate)")
                                .match(line)
                                .hasMatch();
        QVERIFY2(!writes, qPrintable(line));
    }
    QVERIFY(!QFileInfo::exists(myScratch->filePath("config")));
}
#endif

void TestCommandLine::windowProgramHandsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("dump") << QStringList{"--expert", "--dump", FileArgument};
    QTest::newRow("get") << QStringList{"--get", "QNH_Pa", FileArgument};
    QTest::newRow("unknown option") << QStringList{"--bogus", FileArgument};
    QTest::newRow("no file") << QStringList{"--dump"};
}

void TestCommandLine::windowProgramHandsOver()
{
    QFETCH(QStringList, arguments);
    const QStringList withFile = WithFile(arguments, Fixture("CVxCLUB1.cfg"));
    // The console program sets the standard, so no expected texts are repeated here; the other
    // tests check them. The rows cover success and errors, and with them both output channels.
    const Outcome console = RunProgram(withFile);
    const Outcome window = RunProgram(withFile, WindowProgram);
    // Two programs that both failed to start would have equal, empty outcomes and pass the
    // comparisons below.
    QVERIFY(!(console.Out + console.Err).isEmpty());
    QCOMPARE(window.Out, console.Out);
    QCOMPARE(window.Err, console.Err);
    QCOMPARE(window.ExitCode, console.ExitCode);
}

void TestCommandLine::speaksTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    // A fragment of the text in the language of the row, enough to tell which catalogue was used.
    QTest::addColumn<QString>("expected");
    // The program's own texts and Qt's texts of the parser.
    QTest::newRow("de, own help") << "de" << QStringList{"--help"} << "Zeigt diese Hilfe";
    QTest::newRow("de, parser's help") << "de" << QStringList{"--help"} << "Aufruf:";
    QTest::newRow("de, own error") << "de" << QStringList{"--dump"} << "Geben Sie genau eine Datei";
    QTest::newRow("de, parser's error") << "de" << QStringList{"--bogus"} << "Unbekannte Option";
    QTest::newRow("fr, own help") << "fr" << QStringList{"--help"} << "Affiche cette aide";
    QTest::newRow("fr, parser's error") << "fr" << QStringList{"--bogus"} << "Option inconnue";
    QTest::newRow("en") << "en" << QStringList{"--bogus"} << "Unknown option";
}

void TestCommandLine::speaksTheWindowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // A copy of the program with the catalogues and a settings file of its own beside it, as in a
    // portable folder.
    const QString program = myScratch->filePath(QFileInfo(CLI_PROGRAM).fileName());
    // The copy in the program folder shared by the other tests cannot serve here: a settings file
    // beside it would change the language for all of them.
    QVERIFY(QFile::copy(CLI_PROGRAM, program));
    QStringList catalogues = {"CelvariConfig_de.qm", "CelvariConfig_fr.qm"};
#ifdef Q_OS_WIN
    // Windows has no shared folder of Qt's own catalogues: a portable folder brings them too.
    catalogues << "qtbase_de.qm"
               << "qtbase_fr.qm";
#endif
    for (const QString &catalogue : catalogues) {
        QVERIFY(QFile::copy(QStringLiteral(CATALOGUE_DIR "/") + catalogue,
                            myScratch->filePath(catalogue)));
    }
    QFile settings(myScratch->filePath("CelvariConfig.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Global]\nLanguage=" + language.toLatin1() + "\n");
    // Closing flushes the file, so the program finds the complete setting when it starts.
    settings.close();
    const Outcome outcome = RunProgram(arguments, program);
    // Help goes to the standard output and errors to the error output; joining the two lets one
    // comparison serve both kinds of row.
    QVERIFY2((outcome.Out + outcome.Err).contains(expected), qPrintable(outcome.Out + outcome.Err));
}

void TestCommandLine::droppedLinesAreNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("dropped");
    // A line that the saved file holds.
    QTest::addColumn<QByteArray>("savedLine");
    // A hand-edited file: its mark, line ends, comment and empty text do not survive a save.
    const QByteArray handEdited =
        "\xEF\xBB\xBF[General]\r\n; by hand\r\nCrewMember=\r\nQNH_Pa=101000\r\n";
    QString handEditedDropped = "CrewMember: removed\n"
                                "Byte order mark dropped\n"
                                "Line ends rewritten: CR LF becomes LF\n"
                                "Comment dropped: ; by hand\n";
#ifdef Q_OS_WIN
    // QSettings writes CR LF on Windows: the line ends stay as they are.
    handEditedDropped.remove("Line ends rewritten: CR LF becomes LF\n");
#endif
    QTest::newRow("set") << QStringList{"--set", "QNH_Pa=99000"} << handEdited << 0
                         << handEditedDropped << QByteArray("QNH_Pa=99000");
    QTest::newRow("check") << QStringList{"--check"} << handEdited << 1 << handEditedDropped
                           << QByteArray();
    // QSettings reads the last line of a key: the earlier one is dropped.
    QTest::newRow("key twice") << QStringList{"--set", "AudioVolume=3"}
                               << QByteArray("QNH_Pa=100000\nAudioVolume=3\nQNH_Pa=101000\n") << 0
                               << "Line dropped: QNH_Pa=100000\n"
                               << QByteArray("QNH_Pa=101000");
    // QSettings reads a key after a backslash in another form, which it writes in its own.
    QTest::newRow("key in another form")
        << QStringList{"--set", "QNH_Pa=99000"} << QByteArray("QNH_Pa=101000\n\\Note=1\n") << 0
        << "Line rewritten: \\Note=1\n"
        << QByteArray("Note=1");
    // The device's own key is written, whatever QSettings would make of the other case.
    QTest::newRow("key in another case")
        << QStringList{"--set", "AudioVolume=2"}
        << QByteArray("[General]\nQNH_Pa=101200\nqnh_pa=102000\nAudioVolume=3\n") << 0
#ifdef Q_OS_WIN
        << "Line dropped: qnh_pa=102000\n"
#else
        << ""
#endif
        << QByteArray("QNH_Pa=101200");
}

void TestCommandLine::droppedLinesAreNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, content);
    QFETCH(int, exitCode);
    QFETCH(QString, dropped);
    QFETCH(QByteArray, savedLine);
    const bool isWritten = !savedLine.isEmpty();
    const QString path = myScratch->filePath("CVxEDIT1.cfg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();

    const Outcome outcome = RunProgram(arguments << path);

    QCOMPARE(isWritten ? outcome.Err : outcome.Out, dropped);
    QCOMPARE(isWritten ? outcome.Out : outcome.Err, QString());
    QCOMPARE(outcome.ExitCode, exitCode);
    const QByteArray saved = ReadBytes(path);
    QCOMPARE(saved != content, isWritten);
    if (isWritten) {
        QVERIFY2(saved.contains("\n" + savedLine + "\r\n") ||
                     saved.contains("\n" + savedLine + "\n"),
                 saved.constData());
    }
}

void TestCommandLine::readingWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dump") << QStringList{"--dump"} << "GPSIniFix3D=1\n";
    QTest::newRow("get") << QStringList{"--get", "QNH_Pa"} << "101000\n";
}

// Reading needs no temporary folder: one below a regular file can hold nothing.
void TestCommandLine::readingWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const QString path = Copy("CVxCLUB1.cfg");
    QProcess program;
    QProcessEnvironment environment = WithoutDisplay();
    // Where the system looks for its temporary folder.
#ifdef Q_OS_WIN
    const QStringList names = {"TMP", "TEMP"};
#else
    const QStringList names = {"TMPDIR", "XDG_RUNTIME_DIR"};
#endif
    for (const QString &name : names) {
        environment.insert(name, path);
    }
    program.setProcessEnvironment(environment);
    program.start(ConsoleProgram, arguments << path);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QVERIFY(ConsoleText(program.readAllStandardOutput()).startsWith(expected));
    QCOMPARE(program.exitCode(), 0);
}

// A run killed mid save leaves its scratch folder and, where the file system has no unnamed
// files (FAT), the save's temporary file beside the device's file.
#ifdef Q_OS_UNIX
void TestCommandLine::leftoversOfKilledRunsAreRemoved()
{
    const QString path = Copy("CVxCLUB1.cfg");
    QProcess ended;
    ended.start(QStringLiteral("true"));
    QVERIFY(ended.waitForStarted());
    const qint64 endedId = ended.processId();
    QVERIFY(ended.waitForFinished());
    const QString scratch = myScratch->filePath("scratch");
    const QString own = scratch + QStringLiteral("/CelvariConfig-%1").arg(geteuid());
    const QString deadFolder = own + QStringLiteral("/copy-%1-AbCdEf").arg(endedId);
    const QString liveFolder =
        own + QStringLiteral("/copy-%1-AbCdEf").arg(QCoreApplication::applicationPid());
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const QString killedSave = path + ".AbCdEf";
    // The last two are young: another run may be saving with them now.
    const QStringList kept{path + ".AbCdE1", path + ".AbCdEfg", path + "~", path + ".XyZabd",
                           path + ".XyZabc"};
    for (const QString &folder : {deadFolder, liveFolder}) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(path, folder + "/copy.cfg"));
    }
    const QStringList leftovers = kept + QStringList{killedSave};
    for (const QString &leftover : leftovers) {
        QVERIFY(QFile::copy(path, leftover));
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime time = leftover == kept.last() ? QDateTime::currentDateTimeUtc()
                               : leftover == kept.at(kept.size() - 2)
                                   ? QDateTime::currentDateTimeUtc().addSecs(-30)
                                   : old;
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    QProcess program;
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert("XDG_RUNTIME_DIR", scratch);
    program.setProcessEnvironment(environment);

    program.start(ConsoleProgram, {"--get", "QNH_Pa", path});

    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(deadFolder));
    QVERIFY(QFileInfo::exists(liveFolder + "/copy.cfg"));
    // A read leaves the device's folder as it is; the next save cleans up there.
    QVERIFY(QFileInfo::exists(killedSave));
    program.start(ConsoleProgram, {"--set", "QNH_Pa=99000", path});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(killedSave));
    for (const QString &other : kept) {
        QVERIFY2(QFileInfo::exists(other), qPrintable(other));
    }
}
#endif

void TestCommandLine::windowStillOpens_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("byEnvironment");
    QTest::newRow("nothing") << QStringList{} << true;
    QTest::newRow("a file") << QStringList{FileArgument} << true;
    QTest::newRow("the toolkit's option")
        << QStringList{"-platform", "minimal", FileArgument} << false;
}

// Qt's minimal platform, asked to, saves each window it paints to a picture and says so: the sign
// that the program shows a window (the first start asks for the language) and waits for its
// user, where a command line mode shows none and ends.
void TestCommandLine::windowStillOpens()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, byEnvironment);
    QProcessEnvironment environment = WithoutDisplay();
    if (byEnvironment) {
        environment.insert("QT_QPA_PLATFORM", "minimal");
    }
    environment.insert("QT_DEBUG_BACKINGSTORE", "1");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1"); // a Windows program without a console
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(myScratch->path()); // where the pictures go
    program.start(WindowProgram, WithFile(arguments, Fixture("CVxCLUB1.cfg")));
    QVERIFY(program.waitForStarted());
    const QByteArray painted = "QMinimalBackingStore::flush() saving contents to";
    QByteArray output;
    while (!output.contains(painted) && program.waitForReadyRead(30'000)) {
        output += program.readAll();
    }
    QVERIFY2(output.contains(painted), output.constData());
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

// The test itself needs no display either; only the programs it starts may open a window.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

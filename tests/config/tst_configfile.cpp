#include "filefixture.h"
#include "nearlyfullfolder.h"

#include "config/configfilereader.h"
#include "config/confignotice.h"
#include "config/filelock.h"
#include "config/safecommit.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace FileFixture;

namespace
{

// Environment variables set for the life of the object, then as they were.
class ChangedEnvironment
{
public:
    explicit ChangedEnvironment(const QMap<QByteArray, std::optional<QByteArray>> &theValues)
    {
        for (auto entry = theValues.cbegin(); entry != theValues.cend(); ++entry) {
            const QByteArray &name = entry.key();
            mySaved.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                 : std::nullopt);
            if (entry.value()) {
                qputenv(name, *entry.value());
            } else {
                qunsetenv(name);
            }
        }
    }
    ~ChangedEnvironment()
    {
        for (auto entry = mySaved.cbegin(); entry != mySaved.cend(); ++entry) {
            if (entry.value()) {
                qputenv(entry.key(), *entry.value());
            } else {
                qunsetenv(entry.key());
            }
        }
    }
    ChangedEnvironment(const ChangedEnvironment &) = delete;
    ChangedEnvironment &operator=(const ChangedEnvironment &) = delete;

private:
    // The earlier value per variable name; an entry without a value stands for a variable that was
    // not set.
    QMap<QByteArray, std::optional<QByteArray>> mySaved;
};

// No scratch folder can be made below a regular file, not even by root: while this lives, the
// temporary folders that the environment names name one.
class NoScratchSpace : public ChangedEnvironment
{
public:
    explicit NoScratchSpace(const QString &theFile)
#ifdef Q_OS_WIN
        : ChangedEnvironment({{"TMP", QFile::encodeName(theFile)},
                              { "TEMP",
                                QFile::encodeName(theFile) }})
#else
        : ChangedEnvironment({{"TMPDIR", QFile::encodeName(theFile)},
                              {"XDG_RUNTIME_DIR", QFile::encodeName(theFile)}})
#endif
    {
    }
};

} // namespace

// Reading and writing configuration files: the write-or-remove rule, the text forms, the
// expert mark, files that cannot be read or written, and the notices of adjusted and pending
// values.
class TestConfigFile : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the standard locations away from those of the user who runs the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before each test function and again for each data row. Replacing the
    // pointer deletes the previous folder with its content, so a row starts with an empty one and
    // file names may be reused between tests.
    void init() { myDir = std::make_unique<QTemporaryDir>(); }

    void freshSaveWritesTheThirteenKeys_data();
    void freshSaveWritesTheThirteenKeys();
    void roundTripKeepsEveryValue_data();
    void roundTripKeepsEveryValue();
    void saveWritesOrRemoves_data();
    void saveWritesOrRemoves();
    void loadReadsValues_data();
    void loadReadsValues();
    void listValuedTextIsWrittenQuoted();
    void expertMark_data();
    void expertMark();
    void otherKeysSurviveASave();
    void keyInAnotherFormNeverReachesAParameter_data();
    void keyInAnotherFormNeverReachesAParameter();
    void secondLoadKeepsWhatItLacks();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void unwritableTargetIsReported_data();
    void unwritableTargetIsReported();
    void strayLineFileLoadsAndSaves();
#ifdef Q_OS_UNIX
    // A limit on the size of written files (setrlimit) and a child process that saves: POSIX only.
    void failedSaveLeavesTheOldFileWhole_data();
    void failedSaveLeavesTheOldFileWhole();
#endif
#ifdef Q_OS_UNIX
    // A limit on the size of written files (setrlimit) and a child process that saves: POSIX only.
    void copyCutAnywhereIsRefused_data();
    void copyCutAnywhereIsRefused();
#endif
    void adjustedValuesListTheAdjustedKeys_data();
    void adjustedValuesListTheAdjustedKeys();
    void adjustedValuesIncludeValuesMovedAfterTheLoad();
    void pendingChangesListWhatTheSaveChanges();
    void pendingChangesSeeTheFileOnDisk_data();
    void pendingChangesSeeTheFileOnDisk();
    void unusableScratchFoldersArePassedOver();
    void loadNeedsNoScratchSpace();
    void misreadFileIsRefused_data();
    void misreadFileIsRefused();
    void loadNoticeNamesWhatTheLinesSay_data();
    void loadNoticeNamesWhatTheLinesSay();
    void previewNamesLinesTheSaveDropsOrRewrites();
    void loadAndSaveSeeTheCurrentBytes();
    void loadSeesSameSizeAndTimeRewrite_data();
    void loadSeesSameSizeAndTimeRewrite();
    void saveRefusalNamesItsCause_data();
    void keyQSettingsCannotKeepIsNamed();
    void saveRefusalNamesItsCause();
    void saveOntoDeletedFileStartsFromTheLoadedBytes();
#ifdef Q_OS_UNIX
    // Unix mode bits; Windows has the read-only attribute only, which the refusal tests cover.
    void writableFileKeepsItsMode();
#endif
#ifdef Q_OS_UNIX
    // Unix owners and groups (chown); Windows guards files by their access lists.
    void saveKeepsOwnerAndGroup();
    void ownerThatCannotBeKeptIsNamed();
#endif
    void copyToANewFileIsWhole();
#ifdef Q_OS_UNIX
    // A child process that holds the lock: POSIX only (the Windows lock is LockFileEx's).
    void lockEndsWithItsHolder();
#endif
    void lockNameIsOneForEveryNameOfAFile_data();
    void lockNameIsOneForEveryNameOfAFile();
    void lockFileGoesWithItsLock();
    void commitRefusesAFileChangedMeanwhile();
    void fullOrReadOnlyFileSystemIsReported_data();
    void fullOrReadOnlyFileSystemIsReported();
    void fullScratchFolderIsRefused_data();
    void fullScratchFolderIsRefused();
    void noticeTextsAreCut_data();
    void noticeTextsAreCut();

private:
    QString Path(const QString &theName) const
    {
        return myDir->filePath(theName);
    }
    QString Copy(const QString &theFixture) const;
    // The folder of the program's own under theBase.
    static QString OwnFolder(const QString &theBase)
    {
#ifdef Q_OS_UNIX
        return theBase + QStringLiteral("/CelvariConfig-%1").arg(geteuid());
#else
        return theBase + QStringLiteral("/CelvariConfig");
#endif
    }
    // A child's environment with a runtime folder of the test's own.
    QProcessEnvironment WithRuntimeFolder() const
    {
        QDir().mkpath(Path("run"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", Path("run"));
        return environment;
    }
    // A save's refusal when its copy in theBase's own folder cannot be written whole.
    QByteArray NotWhole(const QString &theReason, const QString &theBase = QString()) const
    {
        return QStringLiteral("The temporary copy in %1 could not be written whole: %2. Nothing "
                              "was written.")
            .arg(QDir::toNativeSeparators(OwnFolder(theBase.isNull() ? Path("run") : theBase)),
                 theReason)
            .toUtf8();
    }
    QString Write(const QString &theName, const QByteArray &theContent) const;
    static QStringList Texts(const QList<ConfigChange> &theChanges);
    // The permission bits of the owner, the group and the others, as the file states them.
    static QFile::Permissions Mode(const QString &thePath)
    {
        return QFileInfo(thePath).permissions() &
               ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    }

    // Held by pointer because init() exchanges the folder while the test object lives on.
    std::unique_ptr<QTemporaryDir> myDir;
};

QString TestConfigFile::Copy(const QString &theFixture) const
{
    const QString path = Path(theFixture);
    // QFile::copy also copies the permissions, and the fixtures may lie in a read-only source
    // tree. The owner's read and write rights are therefore set explicitly, or a later save onto
    // the copy would be refused.
    if (!QFile::copy(FixturePath(theFixture), path) ||
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)) {
        // The checking macros of Qt Test leave the function with a plain return, which a function
        // returning a value does not allow. A broken setup therefore ends the whole run here.
        qFatal("cannot copy %s", qPrintable(theFixture));
    }
    return path;
}

QString TestConfigFile::Write(const QString &theName, const QByteArray &theContent) const
{
    const QString path = Path(theName);
    if (!WriteBytes(path, theContent)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Turns changes into one line of text each, so that a failed comparison shows the differing entry
// in readable form.
QStringList TestConfigFile::Texts(const QList<ConfigChange> &theChanges)
{
    QStringList texts;
    for (const ConfigChange &change : theChanges) {
        // Null and empty mean different things here. A null Before is a key the file lacks, a null
        // After is a key the save takes out, while a text that was cleared shows as nothing behind
        // the arrow, as in "PilotName: Jane -> ".
        texts.append(QStringLiteral("%1: %2 -> %3")
                         .arg(change.Key,
                              change.Before.isNull() ? QStringLiteral("(none)") : change.Before,
                              change.After.isNull() ? QStringLiteral("(removed)") : change.After));
    }
    return texts;
}

void TestConfigFile::freshSaveWritesTheThirteenKeys_data()
{
    QTest::addColumn<bool>("withExpert");
    // Both rows expect the same keys: the byte list is at its default in a fresh configuration, so
    // it stays out of the file even when expert parameters are admitted.
    QTest::newRow("expert") << true;
    QTest::newRow("no expert") << false;
}

void TestConfigFile::freshSaveWritesTheThirteenKeys()
{
    QFETCH(bool, withExpert);
    CelvariConfig config;
    const QString path = Path("CVxforce.cfg");

    QVERIFY(config.SaveToFile(path, withExpert));

    const QMap<QString, QString> expected{
        {"LoggerInterval", "1"}, {"LoggerStartType", "0"}, {"PressOffset", "0"},
        {"UnitAlt", "0"},        {"UnitVario", "0"},       {"UnitPressure", "0"},
        {"UnitTime", "0"},       {"UnitSpeed", "0"},       {"TimeUTCOffset", "0"},
        {"AudioVolume", "2"},    {"QNH_Pa", "101325"},     {"FreqGainRise", "2"},
        {"PitchGainRise", "2"}};
    QCOMPARE(KeyTexts(path), expected);
}

void TestConfigFile::roundTripKeepsEveryValue_data()
{
    QTest::addColumn<quint32>("sequence");
    // Fixed seeds give the same values in each run, so a failing row can be repeated under its
    // name.
    for (quint32 sequence : {1u, 2u, 3u, 4u}) {
        QTest::addRow("random values %u", sequence) << sequence;
    }
}

void TestConfigFile::roundTripKeepsEveryValue()
{
    QFETCH(quint32, sequence);
    QRandomGenerator random(sequence);
    // Pieces of text that need escaping or quoting in the file.
    const QStringList pieces{"a", "Z", "0", " ",  ",",  ";", "=", "\"", "'", "\\",         "@", "#",
                             "%", "[", "]", "\t", "\n", "ä", "€", "ß",  "Ø", "\U0001D11E", "/"};
    CelvariConfig config;
    for (ConfigValue *parameter : config.Parameters()) {
        switch (parameter->GetType()) {
        case ConfigValue::TypeString: {
            QString text;
            // Up to three pieces more than the maximum length are drawn: for a limit of 16,
            // between 0 and 19. Some texts are thus too long and must be cut by SetValue. The
            // piece U+1D11E takes two UTF-16 units, so a cut can fall in its middle.
            const int pieceCount = int(random.bounded(parameter->GetMaxLength() + 4));
            for (int piece = 0; piece < pieceCount; ++piece) {
                text += pieces.at(int(random.bounded(int(pieces.size()))));
            }
            parameter->SetValue(text);
            break;
        }
        case ConfigValue::TypeUInt64:
            // The remainder lies between 0 and 0xEFFFFFFFFFFFFFFF, which is exactly the range of
            // the byte list. GetMinInt and GetMaxInt could not describe it in an int.
            parameter->SetValue(quint64(random.generate64() % 0xF000000000000000));
            break;
        default:
            // The upper bound of bounded() is exclusive, hence the added 1: for limits of 0 and 30
            // the call is bounded(0, 31). Working in 64 bits keeps that addition from overflowing
            // whatever int the maximum is.
            parameter->SetValue(int(random.bounded(qint64(parameter->GetMinInt()),
                                                   qint64(parameter->GetMaxInt()) + 1)));
            break;
        }
        // The comparison after the reload only makes sense for values that a load leaves alone, so
        // SetValue must already have cut or clamped the overlong ones.
        QVERIFY(parameter->IsWithinLimits());
    }
    const QString path = Path("CVx00001.cfg");

    QVERIFY(config.SaveToFile(path, true));
    CelvariConfig loaded;
    QVERIFY(loaded.LoadFromFile(path, true));

    QCOMPARE(Values(loaded), Values(config));
    // Equal values alone would not show an adjustment reported by mistake; the loaded file must
    // also count as read without any change.
    QVERIFY(loaded.File().AdjustedValues(true).isEmpty());
}

void TestConfigFile::saveWritesOrRemoves_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("edit");     // null: no edit after the load
    QTest::addColumn<QString>("expected"); // null: the key is not in the saved file

    // A default-constructed QString is null, while "" in a row becomes an empty text that is not
    // null. The test relies on this to tell "no edit" and "key absent" from "edited to empty" and
    // "present but empty".
    const QString none;
    // Eight characters more than the 32 that PilotName may hold.
    const QByteArray forty(40, 'x');
    // Neither the value read nor the value held differs from the default, so the key says nothing
    // and the save takes it out.
    QTest::newRow("default read is removed")
        << QByteArray("GPSMinCNO=7\n") << "GPSMinCNO" << none << none;
    // The value held is the default again, but the file had stated 12. The key is then written
    // with the default instead of being removed; compare the row above, where the file itself
    // stated 7.
    QTest::newRow("edited back to the default is written")
        << QByteArray("GPSMinCNO=12\n") << "GPSMinCNO"
        << "7"
        << "7";
    // 300 is lowered to the maximum of 30 during the load. That differs from the default of 7, so
    // the clamped value replaces the line.
    QTest::newRow("clamped on load is written clamped")
        << QByteArray("GPSMinCNO=300\n") << "GPSMinCNO" << none << "30";
    QTest::newRow("signed read and edited") << QByteArray("AudioSinkThr=-50\n") << "AudioSinkThr"
                                            << "-60"
                                            << "-60";
    QTest::newRow("signed default read is removed")
        << QByteArray("AudioSinkThr=-50\n") << "AudioSinkThr" << none << none;
    // UnitAlt is one of the keys that a fresh save writes even at their default, so it appears
    // although the loaded file does not have it.
    QTest::newRow("omit 0 at its default is written") << QByteArray() << "UnitAlt" << none << "0";
    // The same rule for texts: the empty default is written because the file had stated something
    // else.
    QTest::newRow("text read and cleared is written empty")
        << QByteArray("PilotName=Jane\n") << "PilotName"
        << ""
        << "";
    QTest::newRow("empty text read is removed")
        << QByteArray("PilotName=\n") << "PilotName" << none << none;
    QTest::newRow("text cut on load is written cut")
        << QByteArray("PilotName=" + forty + "\n") << "PilotName" << none
        << QString(32, QLatin1Char('x'));
    QTest::newRow("list-valued text is kept")
        << QByteArray("PilotName=Doe, Jane\n") << "PilotName" << none << "Doe, Jane";
    QTest::newRow("byte list at its default read is removed")
        << QByteArray("AudioFilters=\"10 ,8 ,6 ,4 ,8 ,11 ,13 ,14 \"\n") << "AudioFilters" << none
        << none;
}

void TestConfigFile::saveWritesOrRemoves()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, edit);
    QFETCH(QString, expected);
    // The foreign key behind the tested line is there in each row, so that even the row without
    // content loads a file with a key, and the test can see that the save keeps what is not its
    // own.
    const QString path = Write("CVx00002.cfg", "[General]\n" + content + "Other=1\n");
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    ConfigValue *parameter = Parameter(config, key);
    // An empty edit is still an edit, as in the row that clears the pilot's name; only null skips
    // this step.
    if (!edit.isNull()) {
        if (parameter->GetType() == ConfigValue::TypeString) {
            parameter->SetValue(edit);
        } else {
            parameter->SetValue(edit.toInt());
        }
    }

    QVERIFY(config.SaveToFile(path, true));

    const QMap<QString, QString> saved = KeyTexts(path);
    // value() returns a null text for an absent key, and QCOMPARE takes null and empty as equal.
    // Only contains() tells a removed key from one written with an empty text.
    QCOMPARE(saved.contains(key), !expected.isNull());
    QCOMPARE(saved.value(key), expected);
    QCOMPARE(saved.value("Other"), QStringLiteral("1"));
}

void TestConfigFile::loadReadsValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("held");

    // 3000000000 fits into 32 unsigned bits but not into a signed int, whose largest value is
    // 2147483647. It must end at the upper limit and not turn negative on the way, which would
    // give 95000.
    QTest::newRow("unsigned too large for 32 bits") << QByteArray("QNH_Pa=3000000000") << "QNH_Pa"
                                                    << "110000";
    QTest::newRow("too large for 64 bits") << QByteArray("QNH_Pa=99999999999999999999") << "QNH_Pa"
                                           << "110000";
    QTest::newRow("too small for 64 bits") << QByteArray("QNH_Pa=-99999999999999999999") << "QNH_Pa"
                                           << "95000";
    // Taken as an unsigned number, -1 would wrap to a huge value and end at 110000; the row
    // expects the lower limit.
    QTest::newRow("negative for unsigned") << QByteArray("QNH_Pa=-1") << "QNH_Pa"
                                           << "95000";
    // A value that is no number is treated like a missing key.
    QTest::newRow("no number") << QByteArray("QNH_Pa=high") << "QNH_Pa"
                               << "101325";
    // Only decimal digits count. Read as hexadecimal this would give 16, which lies within the
    // limits and would be kept unnoticed.
    QTest::newRow("hexadecimal") << QByteArray("GPSMinCNO=0x10") << "GPSMinCNO"
                                 << "7";
    QTest::newRow("empty") << QByteArray("GPSMinCNO=") << "GPSMinCNO"
                           << "7";
    QTest::newRow("exponent") << QByteArray("QNH_Pa=1e3") << "QNH_Pa"
                              << "101325";
    // QSettings splits an unquoted value at its commas, so this arrives as a list of two texts,
    // not as a number, and the default of 2 stays.
    QTest::newRow("decimal comma") << QByteArray("AudioVolume=1,5") << "AudioVolume"
                                   << "2";
    QTest::newRow("plus sign") << QByteArray("GPSMinCNO=+5") << "GPSMinCNO"
                               << "5";
    QTest::newRow("quoted blanks") << QByteArray("GPSMinCNO=\"  12 \"") << "GPSMinCNO"
                                   << "12";
    // Forced into 16 signed bits, 40000 would become -25536 and be clamped to the lower limit of
    // -2000. Clamping before narrowing gives the upper limit of -10.
    QTest::newRow("16 bit signed far above") << QByteArray("AudioSinkThr=40000") << "AudioSinkThr"
                                             << "-10";
    QTest::newRow("32 bit signed lower limit")
        << QByteArray("TimeUTCOffset=-43200") << "TimeUTCOffset"
        << "-43200";
    QTest::newRow("unquoted comma in a text") << QByteArray("PilotName=Doe, Jane") << "PilotName"
                                              << "Doe, Jane";
    QTest::newRow("quoted comma in a text") << QByteArray("PilotName=\"Doe, Jane\"") << "PilotName"
                                            << "Doe, Jane";
    // The first 16 characters remain, counting the hyphen and the blank.
    QTest::newRow("text cut") << QByteArray("GliderType=Schempp-Hirth Discus 2c") << "GliderType"
                              << "Schempp-Hirth Di";
    // Half of a surrogate pair has no UTF-8 form. It is replaced on load, so that memory and the
    // file agree after the next save.
    QTest::newRow("half a surrogate pair") << QByteArray("PilotName=\"\\xd800 z\"") << "PilotName"
                                           << "? z"; // as a save would write it
    QTest::newRow("byte list") << QByteArray("AudioFilters=\"1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 \"")
                               << "AudioFilters"
                               << "1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 ";
    QTest::newRow("byte list without blanks")
        << QByteArray("AudioFilters=\"1,2,3,4,5,6,7,8\"") << "AudioFilters"
        << "1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 ";
    // Without quotes QSettings delivers a list of texts instead of one text; both forms must lead
    // to the same eight bytes.
    QTest::newRow("byte list without quotes")
        << QByteArray("AudioFilters=1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 ") << "AudioFilters"
        << "1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 ";
    // Only the byte that takes the list above its maximum is lowered, only as far as needed.
    QTest::newRow("byte list above its limit")
        << QByteArray("AudioFilters=\"240 ,1 ,2 ,3 ,4 ,5 ,6 ,7 \"") << "AudioFilters"
        << "239 ,1 ,2 ,3 ,4 ,5 ,6 ,7 ";
    // Two limits apply in turn: a byte ends at 255, and the highest byte must not lift the list
    // above its maximum, which leaves 239 for it. The lower bytes keep what the file says.
    QTest::newRow("highest element above 255")
        << QByteArray("AudioFilters=\"300 ,8 ,6 ,4 ,8 ,11 ,13 ,14 \"") << "AudioFilters"
        << "239 ,8 ,6 ,4 ,8 ,11 ,13 ,14 ";
    QTest::newRow("element far above 255")
        << QByteArray("AudioFilters=\"10 ,8 ,6 ,4 ,8 ,11 ,13 ,99999999999999999999 \"")
        << "AudioFilters"
        << "10 ,8 ,6 ,4 ,8 ,11 ,13 ,255 ";
    QTest::newRow("element above 255 gives 255")
        << QByteArray("AudioFilters=\"10 ,300 ,6 ,4 ,8 ,11 ,13 ,14 \"") << "AudioFilters"
        << "10 ,255 ,6 ,4 ,8 ,11 ,13 ,14 ";
    QTest::newRow("negative element gives 0")
        << QByteArray("AudioFilters=\"10 ,-3 ,6 ,4 ,8 ,11 ,13 ,14 \"") << "AudioFilters"
        << "10 ,0 ,6 ,4 ,8 ,11 ,13 ,14 ";
    // The second element, x, and the empty fourth one leave the bytes held before in place. In a
    // fresh configuration these are the defaults 8 and 4.
    QTest::newRow("element no number keeps its byte")
        << QByteArray("AudioFilters=\"1 ,x ,3 ,,5 ,6 ,7 ,8 \"") << "AudioFilters"
        << "1 ,8 ,3 ,4 ,5 ,6 ,7 ,8 ";
    // Two elements are given; the remaining six bytes come from the default list.
    QTest::newRow("missing elements keep their bytes")
        << QByteArray("AudioFilters=\"1 ,2 \"") << "AudioFilters"
        << "1 ,2 ,6 ,4 ,8 ,11 ,13 ,14 ";
    QTest::newRow("the first eight elements count")
        << QByteArray("AudioFilters=\"1,2,3,4,5,6,7,8,9\"") << "AudioFilters"
        << "1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 ";
}

void TestConfigFile::loadReadsValues()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QString, held);
    const QString path = Write("CVx00003.cfg", "[General]\n" + line + "\n");
    CelvariConfig config;

    QVERIFY(config.LoadFromFile(path, true));

    QCOMPARE(Parameter(config, key)->GetFileText(), held);
    // A value read from a file must satisfy the same limits as one set by the program, however far
    // outside the line was.
    QVERIFY(Parameter(config, key)->IsWithinLimits());
    // What was read is what a save writes, whether or not it equals the default.
    QVERIFY(config.SaveToFile(path, true));
    // A second object starts from the defaults, so the value can come only from the saved file, or
    // from the default where the save left the key out. Reloading into the first object would also
    // pass if the save had lost the value.
    CelvariConfig reloaded;
    QVERIFY(reloaded.LoadFromFile(path, true));
    QCOMPARE(Parameter(reloaded, key)->GetFileText(), held);
}

void TestConfigFile::listValuedTextIsWrittenQuoted()
{
    const QString path = Write("CVx00004.cfg", "[General]\nPilotName=Doe, Jane\n");
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    QVERIFY(config.SaveToFile(path, true));
    // Checked in the raw bytes because both forms read back as the same text, so KeyTexts could
    // not tell them apart. The quotes show that the value was stored as one text and not as a
    // list.
    QVERIFY(ReadBytes(path).contains("PilotName=\"Doe, Jane\"" + WrittenLineEnd));
}

void TestConfigFile::expertMark_data()
{
    QTest::addColumn<bool>("withExpert");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("saved");
    // Without the mark the load ignores the line, so the default list is held, and the save leaves
    // the line as it stands even though the parameter was changed in between.
    QTest::newRow("off") << false << "10 ,8 ,6 ,4 ,8 ,11 ,13 ,14 "
                         << "1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 ";
    QTest::newRow("on") << true << "1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 "
                        << "1 ,2 ,3 ,4 ,5 ,6 ,7 ,9 ";
}

void TestConfigFile::expertMark()
{
    QFETCH(bool, withExpert);
    QFETCH(QString, loaded);
    QFETCH(QString, saved);
    const QString path =
        Write("CVx00005.cfg", "[General]\nAudioFilters=\"1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 \"\n");
    CelvariConfig config;

    QVERIFY(config.LoadFromFile(path, withExpert));
    QCOMPARE(config.AudioFilters()->GetFileText(), loaded);
    // The bytes 1 to 7 and then 9: only the last one differs from the file, which is enough to see
    // whether the save wrote the parameter.
    config.AudioFilters()->SetValue(quint64(0x0102030405060709));
    QVERIFY(config.SaveToFile(path, withExpert));

    QCOMPARE(KeyTexts(path).value("AudioFilters"), saved);
}

void TestConfigFile::otherKeysSurviveASave()
{
    // GPSMinCNO is both a key at its default, which the save removes, and the name of a section.
    // Removing a key by name in QSettings also removes the keys below it, so the note in that
    // section would be lost with a plain removal.
    const QString path = Write("CVx00006.cfg", "[General]\n"
                                               "FirmwareVersion=2.14\n"
                                               "GPSMinCNO=7\n"
                                               "[GPSMinCNO]\n"
                                               "Note=a section named like a parameter\n"
                                               "[Device]\n"
                                               "Serial=00042\n"
                                               "Owner=\"Doe, Jane\"\n");
    const QMap<QString, QString> before = KeyTexts(path);
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));

    QVERIFY(config.SaveToFile(path, true));

    const QMap<QString, QString> after = KeyTexts(path);
    QVERIFY(!after.contains("GPSMinCNO")); // its default, read from the file
    for (const QString &key :
         QStringList{"FirmwareVersion", "GPSMinCNO/Note", "Device/Serial", "Device/Owner"}) {
        // Compared with the text read before the save, so that leading zeros as in 00042 and the
        // comma in the owner's name must come through unchanged.
        QCOMPARE(after.value(key), before.value(key));
    }
}

void TestConfigFile::keyInAnotherFormNeverReachesAParameter_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("withExpert");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("held");
    QTest::newRow("section without a name")
        << QByteArray("[]\nBFreqRise=820\n[General]\nOther=1\n") << true << "BFreqRise"
        << "800";
    QTest::newRow("unclosed section")
        << QByteArray("[General]\nOther=1\n[\nBFreqRise=820\n") << true << "BFreqRise"
        << "800";
    // The value below the odd key is out of range as well: if it reached the parameter it would
    // show as 95000, not as the 102000 of the proper key.
    QTest::newRow("leading slash")
        << QByteArray("[General]\n/QNH_Pa=90000\nQNH_Pa=102000\nOther=1\n") << true << "QNH_Pa"
        << "102000";
    QTest::newRow("trailing slash")
        << QByteArray("[General]\nBFreqRise/=820\nOther=1\n") << true << "BFreqRise"
        << "800";
    QTest::newRow("empty key in a section named like a parameter")
        << QByteArray("[General]\nOther=1\nGPSMinCNO=7\n[GPSMinCNO]\n=12\n") << true << "GPSMinCNO"
        << "7";
    // Here the parameter is not admitted, so its default stays. The stray list must not turn into
    // a proper AudioFilters line through the save either.
    QTest::newRow("expert key not admitted")
        << QByteArray("[]\nAudioFilters=\"1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 \"\n[General]\nOther=1\n") << false
        << "AudioFilters"
        << "10 ,8 ,6 ,4 ,8 ,11 ,13 ,14 ";
}

// QSettings writes such a key as the parameter's own: the saved file must still state the
// value that the parameter holds.
void TestConfigFile::keyInAnotherFormNeverReachesAParameter()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, withExpert);
    QFETCH(QString, key);
    QFETCH(QString, held);
    const QString path = Write("CVx00012.cfg", content);
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, withExpert));
    QCOMPARE(Parameter(config, key)->GetFileText(), held);

    QVERIFY(config.SaveToFile(path, withExpert));

    // A second save has nothing left to change.
    const FileOutcome<SavePreview> secondSave = config.File().PreviewSave(path, withExpert);
    QVERIFY_OUTCOME(secondSave);
    for (const ConfigChange &change : secondSave->Changes) {
        QVERIFY2(change.Key != key, qPrintable(change.Key));
    }
    const QString copy = Path("CVx00013.cfg"); // read afresh, not from what QSettings keeps
    QVERIFY(QFile::copy(path, copy));
    CelvariConfig reloaded;
    QVERIFY(reloaded.LoadFromFile(copy, true));
    QCOMPARE(Parameter(reloaded, key)->GetFileText(), held);
    QCOMPARE(KeyTexts(copy).value("Other"), QStringLiteral("1"));
}

void TestConfigFile::secondLoadKeepsWhatItLacks()
{
    const QString first = Write("CVx0000A.cfg", "[General]\nQNH_Pa=102000\nGPSMinCNO=12\n");
    const QString second = Write("CVx0000B.cfg", "[General]\nUnitAlt=1\n");
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(first, true));

    // A load does not reset the object first. QNH_Pa is absent from the second file and therefore
    // keeps the 102000 of the first one.
    QVERIFY(config.LoadFromFile(second, true));

    QCOMPARE(config.QNH_Pa()->GetValueUInt32(), 102000u);
    QCOMPARE(config.UnitAlt()->GetValueUInt8(), quint8(1));
    // The loaded value of the first file stays too: set back to the default, it is written.
    config.GPSMinCNO()->SetValue(7);
    const QString saved = Path("CVx0000C.cfg");
    QVERIFY(config.SaveToFile(saved, true));
    // The 12 read from the first file is still remembered as the value read, so the default of 7
    // is written out instead of being omitted, although the second file never mentioned the key.
    QCOMPARE(KeyTexts(saved).value("GPSMinCNO"), QStringLiteral("7"));
}

void TestConfigFile::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << "missing"
                             << "The file does not exist.";
    QTest::newRow("no name") << "no name"
                             << "The file does not exist.";
    QTest::newRow("folder") << "folder"
                            << "The path is a folder, not a file.";
    // 16 MiB are 16 * 1024 * 1024 = 16777216 bytes; the file of this row is one byte longer, the
    // smallest size that must be refused.
    QTest::newRow("far too large")
        << "too large"
        << "The file is 16777217 bytes long, far more than any settings file of the instrument "
           "(at most 16 MiB are read); it was not read.";
#ifdef Q_OS_UNIX
    QTest::newRow("name not UTF-8") << "not UTF-8"
                                    << "The file name is not valid UTF-8 text, so the file cannot "
                                       "be found under it; rename the file.";
    QTest::newRow("device") << "device"
                            << "The path is not a regular file.";
    QTest::newRow("no permission") << "no permission"
                                   << "The file cannot be read: Permission denied.";
    // A file of the kernel that can only be written. It exists and is a regular file by its type,
    // so only the attempt to open it shows the problem.
    QTest::newRow("write-only kernel file") << "kernel"
                                            << "The file cannot be read: Permission denied.";
#endif
#ifdef Q_OS_WIN
    // The system's words end with a period there already.
    QTest::newRow("held by another program")
        << "held"
        << "The file cannot be read: " + qt_error_string(ERROR_SHARING_VIOLATION);
#endif
}

void TestConfigFile::unreadableFileChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QString path;
    if (kind == "missing") {
        path = Path("CVx99999.cfg");
    } else if (kind == "folder") {
        path = Path("CVxfolder.cfg");
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "too large") {
        path = Write("CVx00006.cfg", "[General]\nQNH_Pa=102000\n");
        QFile file(path);
        QVERIFY(file.resize(ConfigFileReader::MaxFileSize + 1)); // sparse: no time, no room
    } else if (kind == "not UTF-8") {
        const QByteArray name =
            QFile::encodeName(Path("CVx\u00E4.cfg")).replace("\xC3\xA4", "\xE4");
        FILE *file = fopen(name.constData(), "w");
        QVERIFY(file && fputs("[General]\nQNH_Pa=102000\n", file) >= 0 && fclose(file) == 0);
        path = QString::fromLocal8Bit(name);
    } else if (kind == "device") {
        path = "/dev/null";
    } else if (kind == "no permission") {
        path = Write("CVx00007.cfg", "[General]\nQNH_Pa=102000\n");
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    } else if (kind == "kernel") {
        path = "/proc/sys/vm/compact_memory";
    }
#ifdef Q_OS_WIN
    // Opened for itself alone, as some programs keep their files.
    HANDLE held = INVALID_HANDLE_VALUE;
    const auto release = qScopeGuard([&held] {
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
    });
    if (kind == "held") {
        path = Write("CVx00008.cfg", "[General]\nQNH_Pa=102000\n");
        held =
            CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                        GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
    }
#endif
    if (kind == "no permission" || kind == "kernel") {
        QFile probe(path);
        if (!probe.exists() || probe.open(QIODevice::ReadOnly)) {
            QSKIP("this user can read the file anyway");
        }
    }
    CelvariConfig config;
    config.GPSMinCNO()->SetValue(12);
    config.PilotName()->SetValue(QStringLiteral("Jane"));
    const QStringList before = Values(config);

    const FileOutcome<> loaded = config.LoadFromFile(path, true);

    QCOMPARE(loaded.Reason(), error);
    QCOMPARE(Values(config), before);
}

void TestConfigFile::unwritableTargetIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("folder") << "folder"
                            << "The path is a folder, not a file.";
    QTest::newRow("inside a file") << "inside a file"
                                   << "The folder of the file is gone; the device may have been "
                                      "removed. Nothing was written.";
    QTest::newRow("no name") << "no name"
                             << "The file does not exist.";
#ifdef Q_OS_LINUX
    QTest::newRow("kernel file") << "kernel"
                                 << "The file is read-only.";
    // The name itself has 249 characters and is allowed. With 7 more it reaches 256, one above the
    // 255 bytes that common Linux file systems permit, so only the temporary file fails.
    QTest::newRow("name too long for the save's temporary file")
        << "long name"
        << "The file could not be written: File name too long. A save writes a temporary file "
           "beside it whose name is 7 bytes longer; give the file a shorter name.";
#endif
#ifdef Q_OS_UNIX
    QTest::newRow("unreadable file") << "unreadable"
                                     << "The file cannot be read: Permission denied.";
    QTest::newRow("read-only folder") << "read-only folder"
                                      << "The file could not be written: Permission denied.";
#endif
}

void TestConfigFile::unwritableTargetIsReported()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QByteArray content = "[General]\nQNH_Pa=102000\nOther=1\n";
    QString path;
    QString untouched; // a file that must keep its content
    if (kind == "folder") {
        path = Path("CVxfolder.cfg");
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "inside a file") {
        untouched = Write("CVx00008.cfg", content);
        path = untouched + "/CVx00009.cfg";
    } else if (kind == "kernel") {
        path = "/proc/self/status";
    } else if (kind == "long name") {
        path = untouched = Write(QString(249, QLatin1Char('a')), content);
    } else if (kind == "unreadable") {
        path = untouched = Write("CVx0000D.cfg", content);
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly)) {
            QSKIP("this user can read the file anyway");
        }
    } else if (kind == "read-only folder") {
        const QString folder = Path("locked");
        QVERIFY(QDir().mkpath(folder));
        path = untouched = folder + "/CVx0000E.cfg";
        QVERIFY(WriteBytes(path, content));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
#ifdef Q_OS_UNIX
        if (geteuid() == 0) {
            QSKIP("permission bits do not stop root");
        }
#endif
    }
    CelvariConfig config;
    config.QNH_Pa()->SetValue(99000);

    const FileOutcome<> saved = config.SaveToFile(path, true);

    QCOMPARE(saved.Reason(), error);
    if (!untouched.isEmpty()) {
        QFile::setPermissions(untouched, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(ReadBytes(untouched), content);
    }
    QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestConfigFile::strayLineFileLoadsAndSaves()
{
    const QString path = Copy("stray.cfg");
    CelvariConfig config;

    QVERIFY(config.LoadFromFile(path, true));
    QCOMPARE(config.GPSMinCNO()->GetValueUInt8(), quint8(12));
    QCOMPARE(config.QNH_Pa()->GetValueUInt32(), 102000u);
    config.QNH_Pa()->SetValue(101000);

    // The parse error of the stray line must not be taken for a failed write.
    QVERIFY_OUTCOME(config.SaveToFile(path, true));
    const QMap<QString, QString> saved = KeyTexts(path);
    QCOMPARE(saved.value("QNH_Pa"), QStringLiteral("101000"));
    QCOMPARE(saved.value("GPSMinCNO"), QStringLiteral("12"));
    QCOMPARE(saved.value("Contest"), QStringLiteral("Rhoen 2024"));
}

#ifdef Q_OS_UNIX
void TestConfigFile::failedSaveLeavesTheOldFileWhole_data()
{
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<int>("foreignKeys");
    QTest::addColumn<QString>("maxBytes");
    QTest::newRow("clean file") << QByteArray("[General]\n") << 2000 << "4096";
    QTest::newRow("file with a stray line")
        << QByteArray("# by hand\n[General]\n") << 2000 << "4096";
    // The copy of the small file fits, the longer one QSettings writes does not; QSettings does
    // not notice that its write was cut short.
    QTest::newRow("cut rewrite") << QByteArray("[General]\n") << 0 << "64";
}

void TestConfigFile::failedSaveLeavesTheOldFileWhole()
{
    QFETCH(QByteArray, firstLine);
    QFETCH(int, foreignKeys);
    QFETCH(QString, maxBytes);
    QByteArray content = firstLine + "QNH_Pa=102000\n";
    for (int index = 0; index < foreignKeys; ++index) {
        content += "Foreign" + QByteArray::number(index) + "=kept value\n";
    }
    const QString path = Write("CVx0000F.cfg", content);
    QProcess helper;
    helper.setProcessEnvironment(WithRuntimeFolder());

    // As on a full disk: no file may grow beyond maxBytes while the editor saves.
    helper.start(QStringLiteral(CONFIG_SAVE_HELPER), {path, "99000", maxBytes});
    QVERIFY(helper.waitForFinished(10000));
    QCOMPARE(helper.exitCode(), 2);
    QCOMPARE(helper.readAllStandardError(), NotWhole("File too large") + '\n');
    QCOMPARE(ReadBytes(path), content);

    // Without the limit the same save succeeds.
    helper.start(QStringLiteral(CONFIG_SAVE_HELPER), {path, "99000"});
    QVERIFY(helper.waitForFinished(10000));
    QCOMPARE(helper.exitCode(), 0);
    const QMap<QString, QString> saved = KeyTexts(path);
    QCOMPARE(saved.value("QNH_Pa"), QStringLiteral("99000"));
    if (foreignKeys > 0) {
        QCOMPARE(saved.value("Foreign" + QString::number(foreignKeys - 1)),
                 QStringLiteral("kept value"));
    }
}
#endif

#ifdef Q_OS_UNIX
void TestConfigFile::copyCutAnywhereIsRefused_data()
{
    // Bytes that the limit cuts off the end of the rewrite, whose last line is "Zeta=12345".
    QTest::addColumn<int>("cutBytes");
    QTest::newRow("inside the last value") << 4;
    QTest::newRow("at a line end") << 11;
}
#endif

// A rewrite cut inside a foreign value still holds every key; one cut at a line end still ends
// with a whole line. Each must be told from a whole one.
#ifdef Q_OS_UNIX
void TestConfigFile::copyCutAnywhereIsRefused()
{
    QFETCH(int, cutBytes);
    const QByteArray content = "[General]\nQNH_Pa=102000\nZeta=12345\n";
    const QString whole = Write("CVx00028.cfg", content);
    QProcess helper;
    helper.setProcessEnvironment(WithRuntimeFolder());
    helper.start(QStringLiteral(CONFIG_SAVE_HELPER), {whole, "99000"});
    QVERIFY(helper.waitForFinished(10000));
    QCOMPARE(helper.exitCode(), 0);
    const QByteArray rewrite = ReadBytes(whole);
    QVERIFY(rewrite.endsWith("\nZeta=12345\n"));
    const QString path = Write("CVx00029.cfg", content);

    helper.start(QStringLiteral(CONFIG_SAVE_HELPER),
                 {path, "99000", QString::number(rewrite.size() - cutBytes)});
    QVERIFY(helper.waitForFinished(10000));

    QCOMPARE(helper.readAllStandardError(), NotWhole("File too large") + '\n');
    QCOMPARE(helper.exitCode(), 2);
    QCOMPARE(ReadBytes(path), content);
}
#endif

void TestConfigFile::adjustedValuesListTheAdjustedKeys_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("withExpert");
    QTest::addColumn<QStringList>("notice");

    const QStringList numbersAndTexts{"GPSMinCNO: 300 → 30",
                                      "GliderType: Schempp-Hirth Discus 2c → Schempp-Hirth Di"};
    // This line comes after the adjusted values in the expected lists, although QNH_Pa stands
    // before AudioFilters in the catalogue: values that are no number are reported separately,
    // behind the others.
    const QString noNumber = "QNH_Pa: 'high' is not a number; 101325 is kept";
    QTest::newRow("clamped, cut, no number, byte list")
        << "adjusted.cfg" << true
        << numbersAndTexts + QStringList{"AudioFilters: \"10 ,300 ,6 ,4 ,8 ,11 ,13 ,14 \" → "
                                         "10 ,255 ,6 ,4 ,8 ,11 ,13 ,14 ",
                                         "AudioSinkThr: 40000 → -10", noNumber};
    // The same file without expert parameters: the byte list is not read, so nothing is said about
    // it even though one of its elements is out of range.
    QTest::newRow("expert key not read")
        << "adjusted.cfg" << false
        << numbersAndTexts + QStringList{"AudioSinkThr: 40000 → -10", noNumber};
    QTest::newRow("highest byte above 255")
        << "bytesabove.cfg" << true
        << QStringList{
               "AudioFilters: \"300 ,8 ,6 ,4 ,8 ,11 ,13 ,14 \" → 239 ,8 ,6 ,4 ,8 ,11 ,13 ,14 "};
    QTest::newRow("clean device file") << "CVx00042.cfg" << true << QStringList();
}

void TestConfigFile::adjustedValuesListTheAdjustedKeys()
{
    QFETCH(QString, fixture);
    QFETCH(bool, withExpert);
    QFETCH(QStringList, notice);
    const QString path = Copy(fixture);
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, withExpert));

    // Whole lists are compared, so the order of the lines counts, and the clean file must give no
    // line at all.
    QCOMPARE(config.File().LoadNoticeLines(withExpert), notice);
}

void TestConfigFile::adjustedValuesIncludeValuesMovedAfterTheLoad()
{
    const QString path = Copy("CVx00042.cfg");
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));

    config.FlightAltLDiff()->SetValue(500); // as an editor with a narrower range would

    QCOMPARE(Texts(config.File().AdjustedValues(true)), QStringList{"FlightAltLDiff: 300 -> 500"});

    // A text too, and a value moved back holds its line again.
    config.FlightAltLDiff()->SetValue(300);
    config.PilotName()->SetValue(QStringLiteral("Doe"));
    QCOMPARE(Texts(config.File().AdjustedValues(true)),
             QStringList{"PilotName: \"Doe, Jane\" -> Doe"});
}

void TestConfigFile::pendingChangesListWhatTheSaveChanges()
{
    const QByteArray content = "[General]\n"
                               "GPSMinCNO=7\n"
                               "PilotName=Jane\n"
                               "QNH_Pa=101800\n"
                               "LoggerInterval=1\nLoggerStartType=0\nPressOffset=0\nUnitAlt=1\n"
                               "UnitVario=0\nUnitPressure=0\nUnitTime=0\nUnitSpeed=0\n"
                               "TimeUTCOffset=0\nAudioVolume=2\nFreqGainRise=2\nPitchGainRise=2\n"
                               "Contest=Rhoen\n"
                               "[Device]\nSerial=00042\n";
    const QString path = Write("CVx00010.cfg", content);
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(102000);
    config.PilotName()->SetValue(QString());
    config.GPSMaxSVs()->SetValue(10);

    const FileOutcome<SavePreview> preview = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(preview);
    const QList<ConfigChange> pending = preview->Changes;

    const QStringList expected{"GPSMaxSVs: (none) -> 10", "GPSMinCNO: 7 -> (removed)",
                               "PilotName: Jane -> ", "QNH_Pa: 101800 -> 102000"};
    QCOMPARE(Texts(pending), expected);
    QCOMPARE(ReadBytes(path), content); // only a copy was written

    // The list is the difference that the real save then makes.
    const QMap<QString, QString> before = KeyTexts(path);
    QVERIFY(config.SaveToFile(path, true));
    const QMap<QString, QString> after = KeyTexts(path);
    for (const ConfigChange &change : pending) {
        QCOMPARE(before.value(change.Key), change.Before);
        QCOMPARE(after.value(change.Key), change.After);
    }
    QCOMPARE(after.size(), before.size()); // one key added, one removed
    const FileOutcome<SavePreview> second = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(second);
    QVERIFY(second->Changes.isEmpty());
}

void TestConfigFile::pendingChangesSeeTheFileOnDisk_data()
{
    QTest::addColumn<QString>("pilotKey");
    QTest::addColumn<int>("pilotValue");
    QTest::addColumn<bool>("keepTheirs");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("conflicts");
    QTest::addColumn<QString>("savedQnh");
    QTest::newRow("pilot changed nothing")
        << QString() << 0 << false << QStringList() << QStringList() << "99000";
    QTest::newRow("pilot changed another key")
        << "GPSMinCNO" << 12 << false << QStringList{"GPSMinCNO: (none) -> 12"} << QStringList()
        << "99000";
    QTest::newRow("both changed QNH_Pa, the pilot's value kept")
        << "QNH_Pa" << 102000 << false << QStringList{"QNH_Pa: 99000 -> 102000"}
        << QStringList{"QNH_Pa"} << "102000";
    QTest::newRow("both changed QNH_Pa, the other program's value kept")
        << "QNH_Pa" << 102000 << true << QStringList() << QStringList{"QNH_Pa"} << "99000";
}

// Another program changes the file after the load: a save writes the pilot's own changes onto
// the file as it is then, and only a key that both changed needs a choice.
void TestConfigFile::pendingChangesSeeTheFileOnDisk()
{
    QFETCH(QString, pilotKey);
    QFETCH(int, pilotValue);
    QFETCH(bool, keepTheirs);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, conflicts);
    QFETCH(QString, savedQnh);
    const QString path = Write("CVx00011.cfg", "[General]\nQNH_Pa=101800\n");
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    QVERIFY(config.SaveToFile(path, true));
    const FileOutcome<SavePreview> saved = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(saved);
    QVERIFY(saved->Changes.isEmpty());
    QByteArray changed = ReadBytes(path);
    changed.replace("QNH_Pa=101800", "QNH_Pa=99000").replace("UnitAlt=0", "UnitAlt=1");
    QVERIFY(WriteBytes(path, changed + "[Contest]\nName=Rhoen 2024\n"));
    if (!pilotKey.isEmpty()) {
        Parameter(config, pilotKey)->SetValue(pilotValue);
    }
    const ConflictChoice choice =
        keepTheirs ? ConflictChoice::KeepTheirs : ConflictChoice::KeepMine;

    const FileOutcome<SavePreview> preview = config.File().PreviewSave(path, true, choice);
    QVERIFY_OUTCOME(preview);
    QCOMPARE(Texts(preview->Changes), changes);
    QCOMPARE(preview->Conflicts, conflicts);
    QCOMPARE(Texts(preview->OutsideChanges),
             (QStringList{"Contest/Name: (none) -> Rhoen 2024", "QNH_Pa: 101800 -> 99000",
                          "UnitAlt: 0 -> 1"}));
    QVERIFY_OUTCOME(config.SaveToFile(path, true, &*preview, choice));

    const QMap<QString, QString> texts = KeyTexts(path);
    QCOMPARE(texts.value("QNH_Pa"), savedQnh);
    QCOMPARE(texts.value("UnitAlt"), QStringLiteral("1"));
    QCOMPARE(texts.value("Contest/Name"), QStringLiteral("Rhoen 2024"));
    // The editor shows what the file now holds, so the next save keeps it too.
    QCOMPARE(config.QNH_Pa()->GetFileText(), savedQnh);
    QCOMPARE(config.UnitAlt()->GetFileText(), QStringLiteral("1"));
    const FileOutcome<SavePreview> next = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(next);
    QVERIFY(!next->IsChangedOutside);
    QCOMPARE(Texts(next->Changes), QStringList());
}

// A temporary folder that cannot be used is passed over for the next, and nothing lands in the
// current folder or in "/".
void TestConfigFile::unusableScratchFoldersArePassedOver()
{
    const QString path = Write("CVx00012.cfg", "[General]\nQNH_Pa=101800\n");
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    const QStringList root = QDir::root().entryList(QDir::AllEntries | QDir::Hidden);
    const QStringList current = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
    const NoScratchSpace noSpace(path);
    config.QNH_Pa()->SetValue(99000);

    const FileOutcome<SavePreview> preview = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(preview);
    QVERIFY_OUTCOME(config.SaveToFile(path, true, &*preview));

    QCOMPARE(KeyTexts(path).value("QNH_Pa"), QStringLiteral("99000"));
    QCOMPARE(QDir::root().entryList(QDir::AllEntries | QDir::Hidden), root);
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), current);
}

// Open only reads: a full or missing temporary folder does not stop it, nor its notice.
void TestConfigFile::loadNeedsNoScratchSpace()
{
    const QString path = Write("CVx00013.cfg", "[General]\nQNH_Pa=101800\nGliderType=\"Zeno, 2\"\n"
                                               "GliderID=D-1,D-2\nPilotName=Johanna Margaretha "
                                               "Elisabeth Schneider-Hohenberg\n");
    CelvariConfig config;
    const NoScratchSpace noSpace(path);

    QVERIFY_OUTCOME(config.LoadFromFile(path, true));

    QCOMPARE(config.GliderType()->GetValueString(), QStringLiteral("Zeno, 2"));
    QCOMPARE(config.GliderID()->GetValueString(), QStringLiteral("D-1,D-2"));
    QCOMPARE(config.File().LoadNoticeLines(true),
             QStringList{"PilotName: Johanna Margaretha Elisabeth Schneider-Hohenberg → "
                         "Johanna Margaretha Elisabeth Sch"});
}

void TestConfigFile::misreadFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    const QString utf16 = "The file is UTF-16 text; save it as UTF-8 text and load it again.";
    QTest::newRow("Notepad's Unicode") << ReadBytes(FixturePath("notepad-utf16.cfg")) << utf16;
    QTest::newRow("UTF-16 big endian") << QByteArray("\xFE\xFF\0[\0G") << utf16;
    QTest::newRow("UTF-16 without a mark")
        << QByteArray("[\0G\0e\0n\0e\0r\0a\0l\0]\0\n\0", 20) << utf16;
    QTest::newRow("stray quote") << ReadBytes(FixturePath("strayquote.cfg"))
                                 << "Line 3 opens a double quote that is not closed on that line: "
                                    "GliderType=Mini-Nimbus 15\"";
    QTest::newRow("escaped quote does not close")
        << QByteArray("[General]\nPilotName=\"Jane\\\"\nQNH_Pa=99000\n")
        << "Line 2 opens a double quote that is not closed on that line: PilotName=\"Jane\\\"";
    QTest::newRow("stray quote in a line without a key")
        << QByteArray("[General]\nnote \"x\nQNH_Pa=99000\n")
        << "Line 2 opens a double quote that is not closed on that line: note \"x";
    QTest::newRow("stray quote on a section line")
        << QByteArray("[General]x\"\nQNH_Pa=99000\n")
        << "Line 1 opens a double quote that is not closed on that line: [General]x\"";
    QTest::newRow("Qt's binary form")
        << QByteArray("[General]\nGliderType=@Variant(\\0\\0\\0\\n\\xff\\xff\\xff\\xf0)\n")
        << "Line 2 holds a value in Qt's binary form (@Variant), which this editor does not read: "
           "GliderType=@Variant(\\0\\0\\0\\n\\xff\\xff\\xff\\xf0)";
    QTest::newRow("binary form behind an escape, in a list")
        << QByteArray("[Logbook]\nNote=a, \\x40Variant(\\0)\n")
        << "Line 2 holds a value in Qt's binary form (@Variant), which this editor does not read: "
           "Note=a, \\x40Variant(\\0)";
    QTest::newRow("backslash at the end")
        << QByteArray("[General]\r\nPilotName=Jane\\\r\nQNH_Pa=99000\r\n")
        << "Line 2 ends in a backslash, which joins the next line to it: PilotName=Jane\\";
}

void TestConfigFile::misreadFileIsRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const QString path = Write("CVx00020.cfg", content);
    CelvariConfig config;
    config.QNH_Pa()->SetValue(102000);
    const QStringList before = Values(config);

    const FileOutcome<> loaded = config.LoadFromFile(path, true);

    QCOMPARE(loaded.Reason(), error);
    QCOMPARE(Values(config), before);
    QCOMPARE(ReadBytes(path), content);
}

void TestConfigFile::loadNoticeNamesWhatTheLinesSay_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QStringList>("notice");

    QTest::newRow("comments and quotes in texts")
        << ReadBytes(FixturePath("commentintext.cfg")) << "GliderType"
        << "Zeno 2"
        << QStringList{"PilotName: Anna;Bob → Anna", "CrewMember: Ann ; Bob → Ann",
                       "GliderType: Zeno \"2\" → Zeno 2"};
    QTest::newRow("NUL in a text")
        << QByteArray("[General]\nPilotName=a\0b\n", 24) << "PilotName"
        << QString::fromUtf8("a\0b", 3)
        << QStringList{"PilotName: the text holds the control character U+0000, which the "
                       "instrument cannot be expected to read"};
    QTest::newRow("list keeps its spacing")
        << QByteArray("[General]\nPilotName=Doe,Jane\nGliderType=a,b,c,d,e,f,g,h\n") << "GliderType"
        << "a,b,c,d,e,f,g,h" << QStringList();
    QTest::newRow("quoted as QSettings writes it")
        << QByteArray("[General]\nPilotName=\"Doe; \\\"Jane\\\"\"\n") << "PilotName"
        << "Doe; \"Jane\"" << QStringList();
    // QSettings on Windows reads keys in any case as one key; the device does not.
    QTest::newRow("case variant and twice")
        << ReadBytes(FixturePath("casevariant.cfg")) << "AudioVolume"
        << "1"
        << QStringList{"qnh_pa (line 3) is not read: the device's key is QNH_Pa",
                       "AudioVolume stands on lines 4, 5: line 5 is read, the others are not"};
    QTest::newRow("case variant is not read")
        << QByteArray("[General]\nQNH_Pa=101325\nqnh_pa=99000\n") << "QNH_Pa"
        << "101325" << QStringList{"qnh_pa (line 3) is not read: the device's key is QNH_Pa"};
    QTest::newRow("Latin-1") << ReadBytes(FixturePath("latin1.cfg")) << "PilotName"
                             << "Müller"
                             << QStringList{
                                    "PilotName: the file is not UTF-8 text; its letters were read "
                                    "as Windows-1252",
                                    "GliderType: the file is not UTF-8 text; its letters were read "
                                    "as Windows-1252"};
    QTest::newRow("Windows-1252 letters in 0x80 to 0x9F")
        << QByteArray("[General]\nPilotName=\x8A\x9E \x80\x92\x84\x85\x81\n") << "PilotName"
        << QString::fromUtf8("Šž €’„…\u0081")
        << QStringList{"PilotName: the text holds the control character U+0081, which the "
                       "instrument cannot be expected to read",
                       "PilotName: the file is not UTF-8 text; its letters were read as "
                       "Windows-1252"};
    QTest::newRow("carriage return alone ends a line")
        << QByteArray("[General]\rqnh_pa=99000\rQNH_Pa=99000\r") << "QNH_Pa"
        << "99000" << QStringList{"qnh_pa (line 2) is not read: the device's key is QNH_Pa"};
    QTest::newRow("mark and CRLF")
        << QByteArray("\xEF\xBB\xBF[General]\r\nQNH_Pa=99000\r\n") << "QNH_Pa"
        << "99000" << QStringList();
    for (const char *number : {"", "12abc", "0x10", "1e3", "12,5"}) {
        QTest::addRow("no number '%s'", number)
            << QByteArray("[General]\nQNH_Pa=") + number + "\n"
            << "QNH_Pa"
            << "101325"
            << QStringList{
                   QStringLiteral("QNH_Pa: '%1' is not a number; 101325 is kept").arg(number)};
    }
    QTest::newRow("top level named in another case, key with an escape")
        << QByteArray("[Other]\nX=1\n[general;\nAudio%56olume=9\n") << "AudioVolume"
        << "4" << QStringList{"AudioVolume: 9 → 4"};
    QTest::newRow("top level name ending in white space")
        << QByteArray("[Other]\nX=1\n[General\v\nAudioVolume=9\n") << "AudioVolume"
        << "4" << QStringList{"AudioVolume: 9 → 4"};
    QTest::newRow("number out of range is still clamped")
        << QByteArray("[General]\nAudioVolume=9\n") << "AudioVolume"
        << "4" << QStringList{"AudioVolume: 9 → 4"};
}

void TestConfigFile::loadNoticeNamesWhatTheLinesSay()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, held);
    QFETCH(QStringList, notice);
    const QString path = Write("CVx00021.cfg", content);
    CelvariConfig config;

    QVERIFY_OUTCOME(config.LoadFromFile(path, true));

    QCOMPARE(Parameter(config, key)->GetFileText(), held);
    QCOMPARE(config.File().LoadNoticeLines(true), notice);
}

void TestConfigFile::previewNamesLinesTheSaveDropsOrRewrites()
{
    const QString path = Copy("comments.cfg");
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));

    const FileOutcome<SavePreview> preview = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(preview);

    QCOMPARE(preview->RewrittenLines,
             (QStringList{"Comment dropped: ; my note", "Line dropped: # by hand",
                          "Line rewritten: Foo Bar=1", "Line rewritten: At=@foo",
                          "Line rewritten: UnitAlt = 0", "Line rewritten: [Sub/Sec]",
                          "Line rewritten: Key=1"}));
    QVERIFY(!preview->IsChangedOutside);
    QVERIFY(config.SaveToFile(path, true));
    const FileOutcome<SavePreview> second = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(second);
    QCOMPARE(second->RewrittenLines, QStringList());

    // A file that is not UTF-8 text keeps its letters, and the question says it becomes UTF-8.
    const QString latin1 = Copy("latin1.cfg");
    QVERIFY(config.LoadFromFile(latin1, true));
    const FileOutcome<SavePreview> latin1Preview = config.File().PreviewSave(latin1, true);
    QVERIFY_OUTCOME(latin1Preview);
    QCOMPARE(latin1Preview->RewrittenLines, QStringList{ConfigNotice::Windows1252SaveLine()});
    QVERIFY(config.SaveToFile(latin1, true));
    QVERIFY(ReadBytes(latin1).contains("PilotName=M\xC3\xBCller" + WrittenLineEnd));
}

// QSettings answers from what it read of a path while the file keeps its size and time, as a
// rewrite on FAT or with "cp -p" does.
void TestConfigFile::loadAndSaveSeeTheCurrentBytes()
{
    const QString path = Write("CVx00022.cfg", "[General]\nQNH_Pa=101800\nOther=aaa\n");
    const QDateTime time = QFileInfo(path).lastModified();
    const auto rewrite = [&](const QByteArray &theContent) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QCOMPARE(file.write(theContent), qint64(theContent.size()));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));

    rewrite("[General]\nQNH_Pa=102900\nOther=aaa\n");
    QVERIFY(config.LoadFromFile(path, true));
    QCOMPARE(config.QNH_Pa()->GetValueUInt32(), 102900u);

    rewrite("[General]\nQNH_Pa=102900\nOther=bbb\n");
    const FileOutcome<SavePreview> preview = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(preview);
    QVERIFY(preview->IsChangedOutside);
    QCOMPARE(Texts(preview->OutsideChanges), QStringList{"Other: aaa -> bbb"});
    // Written only onto what the preview showed.
    QVERIFY(config.SaveToFile(path, true).IsChangedOutside());
    QVERIFY(config.SaveToFile(path, true, &*preview));
    QCOMPARE(KeyTexts(path).value("Other"), QStringLiteral("bbb"));
    const FileOutcome<SavePreview> after = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(after);
    QVERIFY(!after->IsChangedOutside);

    // A file that changed again since its preview takes the save onto what it holds now.
    rewrite("[General]\nQNH_Pa=102900\nOther=ccc\n");
    QVERIFY_OUTCOME(config.SaveToFile(path, true, &*after));
    QCOMPARE(KeyTexts(path).value("Other"), QStringLiteral("ccc"));
}

void TestConfigFile::loadSeesSameSizeAndTimeRewrite_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("held");
    QTest::newRow("plain") << QByteArray("QNH_Pa=101800") << QByteArray("QNH_Pa=102900") << "QNH_Pa"
                           << "102900";
    QTest::newRow("quoted") << QByteArray("PilotName=\"Anna\"") << QByteArray("PilotName=\"Bert\"")
                            << "PilotName"
                            << "Bert";
    QTest::newRow("list") << QByteArray("GliderID=a,b") << QByteArray("GliderID=c,d") << "GliderID"
                          << "c,d";
    QTest::newRow("comment, left to QSettings")
        << QByteArray("QNH_Pa=101800;a") << QByteArray("QNH_Pa=102900;b") << "QNH_Pa"
        << "102900";
    // A key that vanished is the opposite case: an outdated answer would give 99000, while the
    // current content has no such key and leaves the default.
    QTest::newRow("key gone") << QByteArray("QNH_Pa=99000") << QByteArray("Other_=99000")
                              << "QNH_Pa"
                              << "101325";
}

// The same rewrite as above for each form of line that the load checks in its own way.
void TestConfigFile::loadSeesSameSizeAndTimeRewrite()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, key);
    QFETCH(QString, held);
    // The rewrite is hard to notice only if the lengths agree, so a carelessly added row fails
    // here instead of testing nothing.
    QCOMPARE(before.size(), after.size());
    const QString path = Write("CVx00023.cfg", "[General]\n" + before + "\n");
    const QDateTime time = QFileInfo(path).lastModified();
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    QVERIFY(WriteBytes(path, "[General]\n" + after + "\n"));
    QFile file(path);
    // Opened without truncation, as only the time is to be changed; the new content is already
    // there.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));

    // A new object has no values from the first load, so an old value could come only from what
    // QSettings keeps for the path within the process.
    CelvariConfig second;
    QVERIFY(second.LoadFromFile(path, true));

    QCOMPARE(second.Find(key)->GetFileText(), held);
}

void TestConfigFile::saveRefusalNamesItsCause_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("folder gone") << "folder gone"
                                 << "The file is no longer there; the instrument may have been "
                                    "removed. Nothing was written: Save As keeps your changes in "
                                    "another file.";
    QTest::newRow("read-only file") << "read-only"
                                    << "The file is read-only.";
}

void TestConfigFile::saveRefusalNamesItsCause()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QString card = Path("card");
    QVERIFY(QDir().mkpath(card + "/CVX"));
    const QString path = card + "/CVX/CVxCARD1.cfg";
    const QByteArray content = "[General]\nQNH_Pa=101800\n";
    QVERIFY(WriteBytes(path, content));
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(99000);
    if (kind == "folder gone") {
        QVERIFY(QDir(card).removeRecursively());
    } else {
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }

    const FileOutcome<> saved = config.SaveToFile(path, true);

    QCOMPARE(saved.Reason(), error);
    if (kind == "folder gone") {
        QVERIFY(!QFileInfo::exists(card));
    } else {
        QCOMPARE(ReadBytes(path), content);
        QCOMPARE(Mode(path), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

// The loaded file that another program deleted, its folder still there, is written anew from the
// loaded bytes once the pilot agreed; only a gone folder or file system is refused.
void TestConfigFile::saveOntoDeletedFileStartsFromTheLoadedBytes()
{
    const QString path = Write("CVxGONE1.cfg", "[General]\nQNH_Pa=101800\n[Contest]\nName=Rhoen\n");
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(99000);
    QVERIFY(QFile::remove(path));

    const FileOutcome<SavePreview> preview = config.File().PreviewSave(path, true);
    QVERIFY2(preview, qPrintable(preview.Reason()));
    QVERIFY(preview->IsDeleted);
    const FileOutcome<> saved = config.SaveToFile(path, true, &*preview);

    QVERIFY2(saved, qPrintable(saved.Reason()));
    const QByteArray content = ReadBytes(path);
    QVERIFY(content.contains("QNH_Pa=99000"));
    QVERIFY(content.contains("Name=Rhoen"));
}

// A section that QSettings reads as [General] but writes apart: the save would move the key, so it
// is refused with the key named, not blamed on the scratch folder.
void TestConfigFile::keyQSettingsCannotKeepIsNamed()
{
    const QByteArray content = "[%general]\nFoo=1\n[General]\nQNH_Pa=100000\n";
    const QString path = Write("CVxKEEP1.cfg", content);
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.AudioVolume()->SetValue(3);

    const FileOutcome<> saved = config.SaveToFile(path, true);

    QVERIFY(!saved);
    QCOMPARE(saved.Reason(),
             QStringLiteral("The key General/Foo cannot be written back as the file "
                            "states it, so the file cannot be saved as it stands. "
                            "Nothing was written."));
    QCOMPARE(ReadBytes(path), content);
}

#ifdef Q_OS_UNIX
void TestConfigFile::writableFileKeepsItsMode()
{
    const QString path = Write("CVx00023.cfg", "[General]\nQNH_Pa=101800\n");
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, mode));
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(99000);

    QVERIFY(config.SaveToFile(path, true));

    QCOMPARE(KeyTexts(path).value("QNH_Pa"), QStringLiteral("99000"));
    QCOMPARE(Mode(path), mode);
    QVERIFY(!QFileInfo::exists(path + ".lock"));
}
#endif

#ifdef Q_OS_UNIX
void TestConfigFile::saveKeepsOwnerAndGroup()
{
    if (geteuid() != 0) {
        QSKIP("only root may give a file to another user");
    }
    const QString path = Write("CVx00024.cfg", "[General]\nQNH_Pa=101800\n");
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(chown(name.constData(), 65534, 65534) == 0);
    QVERIFY(chmod(name.constData(), 0600) == 0);
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(99000);
    const FileOutcome<SavePreview> preview = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(preview);
    QVERIFY(preview->OwnerChange.isNull());

    QVERIFY(config.SaveToFile(path, true));

    struct stat status {
    };
    QVERIFY(stat(name.constData(), &status) == 0);
    QCOMPARE(status.st_uid, uid_t(65534));
    QCOMPARE(status.st_gid, gid_t(65534));
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
    QCOMPARE(KeyTexts(path).value("QNH_Pa"), QStringLiteral("99000"));
}
#endif

// An ordinary user who may write another user's file takes it over with a save: the question
// says so. Run as root, which may act as an ordinary user for a while.
#ifdef Q_OS_UNIX
void TestConfigFile::ownerThatCannotBeKeptIsNamed()
{
    if (geteuid() != 0) {
        QSKIP("needs root to make a file that an ordinary user may write but does not own");
    }
    const QByteArray folder = QFile::encodeName(myDir->path());
    QVERIFY(chmod(folder.constData(), 0777) == 0);
    const QString path = Write("CVx00025.cfg", "[General]\nQNH_Pa=101800\n");
    QVERIFY(chmod(QFile::encodeName(path).constData(), 0666) == 0);
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(99000);
    QVERIFY(seteuid(65534) == 0);
    const auto asRoot = qScopeGuard([] { QVERIFY(seteuid(0) == 0); });

    const FileOutcome<SavePreview> preview = config.File().PreviewSave(path, true);
    QVERIFY_OUTCOME(preview);
    QVERIFY_OUTCOME(config.SaveToFile(path, true, &*preview));

    QCOMPARE(preview->OwnerChange,
             QStringLiteral("The file belongs to root (group root); after this save it belongs "
                            "to you."));
    QCOMPARE(QFileInfo(path).ownerId(), uint(65534));
}
#endif

// Save As keeps a whole copy of the open file: its other keys and the expert parameter that
// normal mode does not show.
void TestConfigFile::copyToANewFileIsWhole()
{
    const QString path = Write("CVx00026.cfg", "[General]\n"
                                               "AudioFilters=\"1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 \"\n"
                                               "FirmwareVersion=2.14\n"
                                               "QNH_Pa=101800\n"
                                               "[Device]\n"
                                               "Serial=00042\n");
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, false));
    config.QNH_Pa()->SetValue(99000);
    const QString copy = Path("CVx00027.cfg");

    QVERIFY(config.SaveToFile(copy, false));

    const QMap<QString, QString> copied = KeyTexts(copy);
    QCOMPARE(copied.value("AudioFilters"), QStringLiteral("1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 "));
    QCOMPARE(copied.value("FirmwareVersion"), QStringLiteral("2.14"));
    QCOMPARE(copied.value("Device/Serial"), QStringLiteral("00042"));
    QCOMPARE(copied.value("QNH_Pa"), QStringLiteral("99000"));
    QCOMPARE(KeyTexts(path).value("QNH_Pa"), QStringLiteral("101800"));
}

// Another run's lock refuses a save at once, naming the run; it goes with the run however that
// ends, and a lock file left behind holds nothing.
#ifdef Q_OS_UNIX
void TestConfigFile::lockEndsWithItsHolder()
{
    const QString path = Write("CVx0003A.cfg", "[General]\nQNH_Pa=101800\n");
    const FileOutcome<QString> lockName = FileLock::LockFileName(path);
    QVERIFY_OUTCOME(lockName);
    QVERIFY(WriteBytes(*lockName, QByteArray())); // as a run killed before it wrote a word
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(99000);
    QElapsedTimer clock;
    clock.start();
    QVERIFY_OUTCOME(config.SaveToFile(path, true));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));

    QProcess holder;
    holder.start(QStringLiteral(CONFIG_SAVE_HELPER), {path, "hold"});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine(), QByteArray("held\n"));
    QVERIFY(::kill(pid_t(holder.processId()), SIGSTOP) == 0); // a writer that hangs
    config.QNH_Pa()->SetValue(98000);
    clock.restart();
    const FileOutcome<> refused = config.SaveToFile(path, true);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    QCOMPARE(refused.Reason(), QStringLiteral("Another run of this program (process %1) is writing "
                                              "the file. Nothing was written.")
                                   .arg(holder.processId()));
    QCOMPARE(KeyTexts(path).value("QNH_Pa"), QStringLiteral("99000"));

    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY_OUTCOME(config.SaveToFile(path, true));
    QCOMPARE(KeyTexts(path).value("QNH_Pa"), QStringLiteral("98000"));
}
#endif

void TestConfigFile::lockNameIsOneForEveryNameOfAFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the name itself") << "card/CVx0003B.cfg";
    QTest::newRow("through a step back") << "card/../card/CVx0003B.cfg";
    QTest::newRow("a link to the file") << "CVxLINK1.cfg";
    QTest::newRow("through a link to the folder") << "link/CVx0003B.cfg";
}

// Two runs that name one file differently must take one lock.
// A lock file lives only while its lock is held (on Unix), so that saves of many files leave
// nothing behind; one taken again within the process stays until the last release.
void TestConfigFile::lockFileGoesWithItsLock()
{
    const QString path = Write("CVx0003C.cfg", "[General]\nQNH_Pa=101800\n");
    const FileOutcome<QString> lockName = FileLock::LockFileName(path);
    QVERIFY_OUTCOME(lockName);
    {
        const FileLock lock(path);
        QVERIFY_OUTCOME(lock.Outcome());
        QVERIFY(QFileInfo::exists(*lockName));
        {
            const FileLock again(path);
            QVERIFY_OUTCOME(again.Outcome());
        }
        QVERIFY(QFileInfo::exists(*lockName));
    }
#ifdef Q_OS_UNIX
    QVERIFY(!QFileInfo::exists(*lockName));
#endif
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(99000);
    QVERIFY(config.SaveToFile(path, true));
#ifdef Q_OS_UNIX
    QVERIFY(!QFileInfo::exists(*lockName));
#endif
}

void TestConfigFile::lockNameIsOneForEveryNameOfAFile()
{
    QFETCH(QString, name);
    QVERIFY(QDir().mkpath(Path("card")));
    const QString path = Write("card/CVx0003B.cfg", "[General]\nQNH_Pa=101800\n");
#ifdef Q_OS_WIN
    if (name.contains("link", Qt::CaseInsensitive))
        QSKIP("QFile::link makes shortcuts on Windows, which the system does not follow");
#endif
    if (!QFile::link(path, Path("CVxLINK1.cfg")) || !QFile::link(Path("card"), Path("link"))) {
        QSKIP("no links can be made here");
    }
    const FileOutcome<QString> expected = FileLock::LockFileName(path);
    QVERIFY_OUTCOME(expected);

    const QDir here(myDir->path());
    const QString relative = QDir::current().relativeFilePath(here.filePath(name));
    QCOMPARE(*FileLock::LockFileName(relative), *expected);
    QCOMPARE(*FileLock::LockFileName(here.filePath(name)), *expected);
    // A file that a save is to make has its name in its folder's true name.
    if (name.contains('/')) {
        const QString newFile = QFileInfo(here.filePath(name)).path() + "/CVxNEW01.cfg";
        QCOMPARE(*FileLock::LockFileName(newFile),
                 *FileLock::LockFileName(Path("card/CVxNEW01.cfg")));
    }
}

// The file changes while its new bytes are checked: the commit refuses, and the other program's
// bytes stay.
void TestConfigFile::commitRefusesAFileChangedMeanwhile()
{
    const QByteArray before = "[General]\nQNH_Pa=101800\n";
    const QByteArray other = "[General]\nQNH_Pa=99000\n";
    const QString path = Write("CVx0003C.cfg", before);
    const auto otherProgramWrites = [&](const QString &) {
        return WriteBytes(path, other) ? FileOutcome<>() : FileOutcome<>(FileFailure("no write"));
    };

    const FileOutcome<> written =
        SafeCommit::Write(path, "[General]\nQNH_Pa=100000\n", before, otherProgramWrites);

    QVERIFY(written.IsChangedOutside());
    QCOMPARE(ReadBytes(path), other);
    QCOMPARE(QDir(myDir->path()).entryList(QDir::Files), QStringList{"CVx0003C.cfg"});
}

void TestConfigFile::fullOrReadOnlyFileSystemIsReported_data()
{
    QTest::addColumn<QString>("remount");
    QTest::addColumn<QString>("error");
    QTest::newRow("no space left")
        << QString()
        << "The file could not be written: No space left on device. Nothing was written.";
    // Found before anything is written.
    QTest::newRow("read-only file system")
        << "remount,ro"
        << "The file could not be written: Read-only file system.";
}

void TestConfigFile::fullOrReadOnlyFileSystemIsReported()
{
    QFETCH(QString, remount);
    QFETCH(QString, error);
    const QString card = Path("card");
    QVERIFY(QDir().mkpath(card));
    const auto mount = [&card](const QString &theOptions) {
        return QProcess::execute("mount", {"-t", "tmpfs", "-o", theOptions, "tmpfs", card}) == 0;
    };
    // A card of 64 kB, too small for the new file beside the old one.
    if (!mount("size=64k")) {
        QSKIP("no small file system can be mounted here (needs root and mount rights)");
    }
    const auto unmount = qScopeGuard([&card] { QProcess::execute("umount", {card}); });
    QByteArray content = "[General]\nQNH_Pa=101800\n";
    while (content.size() < 40'000) {
        content += "Flight" + QByteArray::number(content.size()) + "=2024-06-01 Wasserkuppe\n";
    }
    const QString path = card + "/CVxCARD1.cfg";
    QVERIFY(WriteBytes(path, content));
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(99000);
    if (!remount.isNull()) {
        QVERIFY(mount(remount));
    }

    const FileOutcome<> saved = config.SaveToFile(path, true);

    QCOMPARE(saved.Reason(), error);
    QCOMPARE(ReadBytes(path), content);
}

void TestConfigFile::fullScratchFolderIsRefused_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<int>("freeKiB");
    QTest::addColumn<bool>("fits");
    for (const char *variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        // Too little room for the copy, for QSettings' rewrite of it, and for both at once.
        for (const int freeKiB : {4, 12, 24, 40}) {
            QTest::addRow("%s, %d KiB free", variable, freeKiB)
                << QByteArray(variable) << freeKiB << false;
        }
        QTest::addRow("%s, room enough", variable) << QByteArray(variable) << 400 << true;
    }
}

// The copies that a save works out in the scratch folder are cut short on a full one; what
// replaces the device's file is checked there and then, as it reads.
void TestConfigFile::fullScratchFolderIsRefused()
{
    QFETCH(QByteArray, variable);
    QFETCH(int, freeKiB);
    QFETCH(bool, fits);
    const QString scratch = Path("scratch");
    const NearlyFullFolder full(scratch, freeKiB, 512);
    if (!full.IsMounted()) {
        QSKIP("no small file system can be mounted here (needs root and mount rights)");
    }
    QVERIFY(full.IsFilled());
    QByteArray content = "[General]\nQNH_Pa=101800\n";
    for (int index = 0; index < 1000; ++index) {
        content += "Foreign" + QByteArray::number(index) + "=kept value\n";
    }
    const QString path = Write("CVx0002F.cfg", content);
    const ChangedEnvironment environment(
        {{variable, QFile::encodeName(scratch)},
         {variable == "TMPDIR" ? "XDG_RUNTIME_DIR" : "TMPDIR", std::nullopt}});
    CelvariConfig config;
    QVERIFY(config.LoadFromFile(path, true));
    config.QNH_Pa()->SetValue(99000);

    const FileOutcome<> saved = config.SaveToFile(path, true);

    if (fits) {
        QVERIFY_OUTCOME(saved);
        const QMap<QString, QString> texts = KeyTexts(path);
        QCOMPARE(texts.value("QNH_Pa"), QStringLiteral("99000"));
        QCOMPARE(texts.value("Foreign999"), QStringLiteral("kept value"));
        QCOMPARE(texts.size(), 1013); // and the thirteen keys that every save writes
    } else {
        QCOMPARE(saved.Reason().toUtf8(), NotWhole("No space left on device", scratch));
        QCOMPARE(ReadBytes(path), content);
    }
}

void TestConfigFile::noticeTextsAreCut_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shownEnd");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("short") << 3 << "xxx" << 30 << "line";
    // The limits themselves still fit: 60 characters are shown without an ellipsis, and the first
    // row does the same for 30 lines.
    QTest::newRow("at the limit") << 60 << "xx" << 1 << "line";
    // One line too many already costs the last place: 30 lines are shown and the 31st becomes "and
    // 1 more".
    QTest::newRow("one beyond") << 61 << "xx…" << 31 << "and 1 more";
    QTest::newRow("a megabyte") << 1'000'000 << "xx…" << 1000 << "and 970 more";
}

void TestConfigFile::noticeTextsAreCut()
{
    QFETCH(int, length);
    QFETCH(QString, shownEnd);
    QFETCH(int, lines);
    QFETCH(QString, lastLine);

    const QString shown = ConfigNotice::Shown(QString(length, QLatin1Char('x')));
    const QStringList joined =
        ConfigNotice::Joined(QStringList(lines, QStringLiteral("line"))).split(QLatin1Char('\n'));

    // The ellipsis comes on top of the limit, so a text of 61 characters is shown with 60 of them
    // and the sign, again 61 in length.
    QCOMPARE(shown.size(), qMin(length, ConfigNotice::MaxTextLength) + int(length > 60));
    QVERIFY(shown.endsWith(shownEnd));
    // The closing line counts too: 1000 lines give 30 and the line "and 970 more", together 31.
    QCOMPARE(joined.size(), qMin(lines, ConfigNotice::MaxLines + 1));
    QCOMPARE(joined.constLast(), lastLine);
}

// Starts the tests with a QCoreApplication, so they run without a display.
QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"

#include "app/devicefinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Where the instrument's files are found, in folders named through CELVARI_DEVICE_ROOTS.
class TestDeviceFinder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every data row, so no row sees the files of
    // another.
    void init();
    void cleanup();

    void findsInRootAndFirstLevel_data();
    void findsInRootAndFirstLevel();
    void eachFileOnce_data();
    void eachFileOnce();
#ifdef Q_OS_UNIX
    // Taking every permission bit from a folder is Unix's way to lock it; Windows has no such bits.
    void unreadableFolderDoesNotStopTheSearch();
    // Unix devices such as /dev/zero; Windows has no device files in folders.
    void linkToADeviceIsNotOffered();
#endif
    void refusesSystemVolumes_data();
    void refusesSystemVolumes();
#ifdef Q_OS_WIN
    void findsOnRemovableDrive();
#endif

private:
    void SetRoots(const QStringList &theRoots);
    // Files and (with a trailing slash) folders below the temporary folder.
    void Create(const QStringList &theEntries);
    QStringList FoundPaths() const;

    std::unique_ptr<QTemporaryDir> myBase;
    QString myOldCurrent;
};

// The temporary folder is the current one too, so that an empty entry taken for it shows.
void TestDeviceFinder::init()
{
    // The assignment also deletes the folder of the previous row with all its files; the last one
    // goes with the test object.
    myBase = std::make_unique<QTemporaryDir>();
    myOldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(myBase->path()));
}

void TestDeviceFinder::cleanup()
{
    // The variable must not outlive the test: findsOnRemovableDrive() relies on a search without
    // named roots.
    qunsetenv("CELVARI_DEVICE_ROOTS");
    // The temporary folder must not stay current, since Windows does not remove a folder that is a
    // process's current one.
    QDir::setCurrent(myOldCurrent);
}

void TestDeviceFinder::SetRoots(const QStringList &theRoots)
{
    QStringList paths;
    for (const QString &root : theRoots) {
        paths.append(root.isEmpty() ? root : myBase->filePath(root));
    }
    qputenv("CELVARI_DEVICE_ROOTS", QFile::encodeName(paths.join(QDir::listSeparator())));
}

void TestDeviceFinder::Create(const QStringList &theEntries)
{
    for (const QString &entry : theEntries) {
        const QString path = myBase->filePath(entry);
        if (entry.endsWith(QLatin1Char('/'))) {
            // A failing QVERIFY returns from Create() only: the calling test goes on, but already
            // counts as failed.
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        // The files stay empty, and the tests still expect them to be found: the name decides, not
        // the content.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

QStringList TestDeviceFinder::FoundPaths() const
{
    QStringList paths;
    const QDir base(myBase->path());
    for (const DeviceFinder::DeviceFile &found : DeviceFinder::Find()) {
        paths.append(base.relativeFilePath(found.FilePath));
    }
    return paths;
}

void TestDeviceFinder::findsInRootAndFirstLevel_data()
{
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("one file in the root")
        << QStringList{"a"} << QStringList{"a/CVx12345.cfg"} << QStringList{"a/CVx12345.cfg"};
    QTest::newRow("one folder down") << QStringList{"a"} << QStringList{"a/CELVARI/CVx00042.cfg"}
                                     << QStringList{"a/CELVARI/CVx00042.cfg"};
    // Folder one is the first level below the root and two the second, so the search must stop
    // before this file.
    QTest::newRow("two levels down is not looked at")
        << QStringList{"a"} << QStringList{"a/one/two/CVx12345.cfg"} << QStringList{};
    QTest::newRow("none") << QStringList{"a"} << QStringList{"a/readme.txt", "a/sub/"}
                          << QStringList{};
    QTest::newRow("two roots, sorted by path whatever their order")
        << QStringList{"b", "a"} << QStringList{"a/sub/CVxforce.cfg", "b/CVx00001.cfg"}
        << QStringList{"a/sub/CVxforce.cfg", "b/CVx00001.cfg"};
    QTest::newRow("three roots") << QStringList{"a", "b", "c"}
                                 << QStringList{"a/CVx00001.cfg", "b/x/CVx00002.cfg",
                                                "c/CVx00003.cfg"}
                                 << QStringList{"a/CVx00001.cfg", "b/x/CVx00002.cfg",
                                                "c/CVx00003.cfg"};
    // CVx00009.cfg lies directly in the temporary folder and would turn up if an empty entry were
    // searched.
    QTest::newRow("empty entries name no folder")
        << QStringList{"", "a", ""} << QStringList{"CVx00009.cfg", "a/CVx00001.cfg"}
        << QStringList{"a/CVx00001.cfg"};
    QTest::newRow("a root that does not exist")
        << QStringList{"missing", "a"} << QStringList{"a/CVx12345.cfg"}
        << QStringList{"a/CVx12345.cfg"};
    // A match is CVx, exactly five characters and .cfg, in any case: "force" and "1 2 3" both have
    // five, while 1234 has four and 123456 six. Upper case sorts before lower case, so
    // CVXFORCE.CFG comes first.
    QTest::newRow("names that nearly match")
        << QStringList{"a"}
        << QStringList{"a/CVx1234.cfg",     "a/CVx123456.cfg", "a/CVx12345.cfg.bak",
                       "a/XCVx12345.cfg",   "a/CVx12345.cf",   "a/CVx12345_cfg",
                       "a/CVxforce.txt",    "a/cvx12345.CFG",  "a/CVXFORCE.CFG",
                       "a/sub/cVx1 2 3.Cfg"}
        << QStringList{"a/CVXFORCE.CFG", "a/cvx12345.CFG", "a/sub/cVx1 2 3.Cfg"};
    // The folder itself must not be offered as a file, yet it is searched like any other
    // first-level folder.
    QTest::newRow("a folder with a device file's name")
        << QStringList{"a"} << QStringList{"a/CVx12345.cfg/CVx00001.cfg"}
        << QStringList{"a/CVx12345.cfg/CVx00001.cfg"};
#ifndef Q_OS_WIN
    // A leading dot hides a folder on Unix only; on Windows this folder would be an ordinary one.
    QTest::newRow("hidden folder left out, the search goes on")
        << QStringList{"a"} << QStringList{"a/.Trash-1000/CVx00001.cfg", "a/z/CVx00002.cfg"}
        << QStringList{"a/z/CVx00002.cfg"};
#endif
}

void TestDeviceFinder::findsInRootAndFirstLevel()
{
    QFETCH(QStringList, roots);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, found);

    Create(entries);
    SetRoots(roots);

    QCOMPARE(FoundPaths(), found);
    const QStorageInfo volume(myBase->path());
    // Where the system names no volume for the folder (in a chroot, say), the folder stands for it;
    // a volume without a label shows its root as the system writes it.
    for (const DeviceFinder::DeviceFile &file : DeviceFinder::Find()) {
        if (volume.isValid()) {
            QCOMPARE(file.VolumeName, volume.name().isEmpty()
                                          ? QDir::toNativeSeparators(volume.rootPath())
                                          : volume.name());
            QCOMPARE(file.VolumeRoot, volume.rootPath());
        } else {
            QVERIFY(file.FilePath.startsWith(file.VolumeRoot + '/'));
            QCOMPARE(file.VolumeName, QDir::toNativeSeparators(file.VolumeRoot));
        }
    }
}

void TestDeviceFinder::eachFileOnce_data()
{
    QTest::addColumn<QStringList>("roots");

    QTest::newRow("root named twice") << QStringList{"a", "a/"};
    // The file is on the first level of a and directly in a/sub, so both roots reach it.
    QTest::newRow("root inside another root") << QStringList{"a", "a/sub"};
#ifndef Q_OS_WIN
    // link points to a, so link/sub/CVx12345.cfg is the same file. The rows with it are left out
    // on Windows, where QFile::link() makes a shortcut instead of a symbolic link.
    QTest::newRow("root through a symbolic link") << QStringList{"a", "link"};
    QTest::newRow("first level through a symbolic link") << QStringList{"a/sub", "link"};
#endif
}

void TestDeviceFinder::eachFileOnce()
{
    QFETCH(QStringList, roots);

    Create({"a/sub/CVx12345.cfg"});
    QVERIFY(QFile::link(myBase->filePath("a"), myBase->filePath("link")));
    SetRoots(roots);

    QCOMPARE(FoundPaths(), QStringList{"a/sub/CVx12345.cfg"});
}

#ifdef Q_OS_UNIX
void TestDeviceFinder::unreadableFolderDoesNotStopTheSearch()
{
    Create({"locked/", "a/locked/", "a/open/CVx00002.cfg", "b/CVx00003.cfg"});
    const QStringList locked = {myBase->filePath("locked"), myBase->filePath("a/locked")};
    for (const QString &folder : locked) {
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions()));
    }
    SetRoots({"locked", "a", "b"});

    const QStringList found = FoundPaths();

    for (const QString &folder : locked) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
    QCOMPARE(found, (QStringList{"a/open/CVx00002.cfg", "b/CVx00003.cfg"}));
}
#endif

#ifdef Q_OS_UNIX
void TestDeviceFinder::linkToADeviceIsNotOffered()
{
    // Reading /dev/zero never ends; a link to a regular file is offered.
    Create({"a/sub/CVx00001.cfg"});
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), myBase->filePath("a/CVxZERO0.cfg")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), myBase->filePath("a/sub/CVxZERO1.cfg")));
    QVERIFY(
        QFile::link(myBase->filePath("a/sub/CVx00001.cfg"), myBase->filePath("a/CVxLINK0.cfg")));
    SetRoots({"a"});

    QCOMPARE(FoundPaths(), (QStringList{"a/CVxLINK0.cfg"}));
}
#endif

void TestDeviceFinder::refusesSystemVolumes_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("the system's root") << QDir::rootPath();
    // QStorageInfo is not valid for such a path, and that has to count as a refusal too.
    QTest::newRow("a folder that does not exist") << QStringLiteral("/no/such/volume");
#ifdef Q_OS_LINUX
    QTest::newRow("proc") << QStringLiteral("/proc");
    QTest::newRow("sysfs") << QStringLiteral("/sys");
#endif
}

void TestDeviceFinder::refusesSystemVolumes()
{
    QFETCH(QString, path);

    QVERIFY(!DeviceFinder::CanBeInstrument(QStorageInfo(path)));
}

#ifdef Q_OS_WIN
// The instrument plugged in by USB is a drive letter of its own; nothing names it, the finder looks
// through the mounted volumes, but not through network shares. The drives are given from outside
// (under Wine: folders mapped as a removable and a network drive), since a test must not write onto
// whatever stick or share a real Windows has.
void TestDeviceFinder::findsOnRemovableDrive()
{
    const QString removable = qEnvironmentVariable("CELVARI_TEST_REMOVABLE_DRIVE");
    const QString network = qEnvironmentVariable("CELVARI_TEST_NETWORK_DRIVE");
    if (removable.isEmpty() || network.isEmpty()) {
        QSKIP("needs a removable and a network drive to write on, named by "
              "CELVARI_TEST_REMOVABLE_DRIVE and CELVARI_TEST_NETWORK_DRIVE");
    }
    const QString root = QStorageInfo(removable + '/').rootPath();
    const QString share = QStorageInfo(network + '/').rootPath();
    QCOMPARE(root, removable.toUpper() + '/');
    QVERIFY(DeviceFinder::CanBeInstrument(QStorageInfo(root)));
    QVERIFY(!DeviceFinder::CanBeInstrument(QStorageInfo(share)));
    const QStringList files = {root + "CVx00077.cfg", root + "FLIGHTS/CVx00078.cfg",
                               share + "CVx00079.cfg"};
    QVERIFY(QDir(root).mkpath("FLIGHTS"));
    for (const QString &path : files) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    }

    QStringList found;
    QStringList names;
    for (const DeviceFinder::DeviceFile &file : DeviceFinder::Find()) {
        if (file.VolumeRoot == root || file.VolumeRoot == share) {
            found.append(file.FilePath);
            names.append(file.VolumeName);
        }
    }

    for (const QString &path : files) {
        QFile::remove(path);
    }
    QDir(root).rmdir("FLIGHTS");
    QCOMPARE(found, files.mid(0, 2));
    // A drive without a label is shown as Explorer writes it, never "E:/".
    const QString label = QStorageInfo(root).name();
    const QString shown = label.isEmpty() ? removable.toUpper() + '\\' : label;
    QCOMPARE(names, QStringList(2, shown));
}
#endif

// The guiless main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestDeviceFinder)
#include "tst_devicefinder.moc"

#include "devicefinder.h"

#include <QByteArrayList>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QStringList>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace
{

const char *const RootsVariable = "CELVARI_DEVICE_ROOTS";

// "CVx?????.cfg"; "CVxforce.cfg" has five characters in place of the question marks too. In any
// letter case, as FAT names may come. Compiled once for every folder listed.
const QRegularExpression &DeviceFileName()
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("CVx.{5}\\.cfg")),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Kernel and in-memory file systems, and the images and layers that snaps, live systems and
// containers mount: none can be an instrument's storage, and some are large or slow to list.
const QByteArrayList NonInstrumentFileSystems = {
    "autofs",   "binfmt_misc", "bpf",      "cgroup",  "cgroup2",    "configfs",   "debugfs",
    "devpts",   "devtmpfs",    "efivarfs", "fusectl", "hugetlbfs",  "mqueue",     "nsfs",
    "overlay",  "proc",        "pstore",   "ramfs",   "rpc_pipefs", "securityfs", "selinuxfs",
    "squashfs", "sysfs",       "tmpfs",    "tracefs"};

// Where Linux mounts its boot and firmware partitions, and macOS the system's own volumes.
const QStringList BootMountPoints = {QStringLiteral("/boot"), QStringLiteral("/efi"),
                                     QStringLiteral("/System/Volumes")};

struct Place {
    QString Path;
    QString VolumeName;
    QString VolumeRoot;
};

bool IsBootMount(const QString &theRootPath)
{
    return std::any_of(BootMountPoints.cbegin(), BootMountPoints.cend(),
                       [&theRootPath](const QString &mountPoint) {
                           return theRootPath == mountPoint ||
                                  theRootPath.startsWith(mountPoint + QLatin1Char('/'));
                       });
}

// The volume's label, or for a volume without one its root as the system writes paths ("E:\\",
// where Qt's own display name would say "E:/").
QString ShownName(const QStorageInfo &theVolume)
{
    return theVolume.name().isEmpty() ? QDir::toNativeSeparators(theVolume.rootPath())
                                      : theVolume.name();
}

QList<Place> NamedPlaces(const QStringList &theFolders)
{
    QList<Place> places;
    for (const QString &folder : theFolders) {
        const QString path = QDir(folder).absolutePath();
        const QStorageInfo volume(path);
        if (volume.isValid()) {
            places.append({path, ShownName(volume), volume.rootPath()});
        } else {
            places.append({path, QDir::toNativeSeparators(path), path});
        }
    }
    return places;
}

QList<Place> VolumePlaces()
{
    QList<Place> places;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (DeviceFinder::CanBeInstrument(volume)) {
            places.append({volume.rootPath(), ShownName(volume), volume.rootPath()});
        }
    }
    return places;
}

QList<Place> PlacesToLook()
{
    const QStringList named =
        qEnvironmentVariable(RootsVariable).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return named.isEmpty() ? VolumePlaces() : NamedPlaces(named);
}

// Lists theFolder once: its device files into theFiles, its folders into theFolders when given.
// A folder that cannot be read, or is gone meanwhile, lists nothing and the search goes on.
// Hidden folders are left out: trash and system folders hold copies, not the instrument's file.
// A device file is a regular file: a link to a device (/dev/zero) would never end a read.
void ListFolder(const QString &theFolder, QStringList &theFiles, QStringList *theFolders)
{
    const auto take = [&](const QString &theName, const QFileInfo &theEntry) {
        if (theEntry.isFile()) {
            if (DeviceFileName().match(theName).hasMatch()) {
                theFiles.append(theEntry.absoluteFilePath());
            }
        } else if (theFolders && theEntry.isDir()) {
            theFolders->append(theEntry.absoluteFilePath());
        }
    };
#ifdef Q_OS_UNIX
    // Qt's directory iterator makes a QFileInfo of every entry, which on a card full of flight
    // logs costs as much as the listing itself; the entry's type from readdir spares that for
    // all but links. Hidden names start with a dot here.
    DIR *folder = opendir(QFile::encodeName(theFolder).constData());
    if (!folder) {
        return;
    }
    const QString prefix =
        theFolder.endsWith(QLatin1Char('/')) ? theFolder : theFolder + QLatin1Char('/');
    while (const dirent *entry = readdir(folder)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (entry->d_type == DT_DIR && theFolders) {
            theFolders->append(prefix + name);
        } else if (entry->d_type == DT_REG && DeviceFileName().match(name).hasMatch()) {
            theFiles.append(prefix + name);
        } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            take(name, QFileInfo(prefix + name));
        }
    }
    closedir(folder);
#else
    QDirIterator entries(theFolder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        take(entries.fileName(), entries.fileInfo());
    }
#endif
}

QStringList DeviceFilesUnder(const QString &theRoot)
{
    QStringList files;
    QStringList folders;
    ListFolder(theRoot, files, &folders);
    for (const QString &folder : std::as_const(folders)) {
        ListFolder(folder, files, nullptr);
    }
    return files;
}

} // namespace

QList<DeviceFinder::DeviceFile> DeviceFinder::Find()
{
    QList<DeviceFile> found;
    QSet<QString> seen;
    for (const Place &place : PlacesToLook()) {
        for (const QString &path : DeviceFilesUnder(place.Path)) {
            // Through links and nested places one file can be reached by several paths.
            const QString canonicalPath = QFileInfo(path).canonicalFilePath();
            if (canonicalPath.isEmpty() || seen.contains(canonicalPath)) {
                continue;
            }
            seen.insert(canonicalPath);
            found.append({path, place.VolumeName, place.VolumeRoot});
        }
    }
    std::sort(found.begin(), found.end(), [](const DeviceFile &one, const DeviceFile &other) {
        return one.FilePath < other.FilePath;
    });
    return found;
}

bool DeviceFinder::CanBeInstrument(const QStorageInfo &theVolume)
{
#ifdef Q_OS_WIN
    // Windows names no file system apart for network shares and discs, its drive type does: a
    // share may be slow or offline, a disc spins up; the instrument is a local drive.
    const std::wstring root = QDir::toNativeSeparators(theVolume.rootPath()).toStdWString();
    const UINT driveType = GetDriveTypeW(root.c_str());
    if (driveType != DRIVE_REMOVABLE && driveType != DRIVE_FIXED) {
        return false;
    }
#endif
    return theVolume.isValid() && theVolume.isReady() && !theVolume.isRoot() &&
           !IsBootMount(theVolume.rootPath()) &&
           !NonInstrumentFileSystems.contains(theVolume.fileSystemType());
}

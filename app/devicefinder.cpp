#include "devicefinder.h"

#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QStringList>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace
{

const char *const RootsVariable = "CELVARI_DEVICE_ROOTS";

// "CVxforce.cfg" has five characters in place of the question marks too. QDir matches names in
// any letter case unless told otherwise, which is what FAT names need.
const QStringList DeviceFileNames = {QStringLiteral("CVx?????.cfg")};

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

QList<Place> NamedPlaces(const QStringList &theFolders)
{
    QList<Place> places;
    for (const QString &folder : theFolders) {
        const QString path = QDir(folder).absolutePath();
        const QStorageInfo volume(path);
        if (volume.isValid() && !volume.displayName().isEmpty())
            places.append({path, volume.displayName(), volume.rootPath()});
        else
            places.append({path, QFileInfo(path).fileName(), path});
    }
    return places;
}

QList<Place> VolumePlaces()
{
    QList<Place> places;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (DeviceFinder::CanBeInstrument(volume))
            places.append({volume.rootPath(), volume.displayName(), volume.rootPath()});
    }
    return places;
}

QList<Place> PlacesToLook()
{
    const QStringList named =
        qEnvironmentVariable(RootsVariable).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return named.isEmpty() ? VolumePlaces() : NamedPlaces(named);
}

// A folder that cannot be read, or is gone meanwhile, lists nothing and the search goes on.
void AppendDeviceFilesIn(const QString &theFolder, QStringList &theFiles)
{
    const QFileInfoList files = QDir(theFolder).entryInfoList(DeviceFileNames, QDir::Files);
    for (const QFileInfo &file : files)
        theFiles.append(file.absoluteFilePath());
}

// Hidden folders are left out: trash and system folders hold copies, not the instrument's file.
QStringList DeviceFilesUnder(const QString &theRoot)
{
    QStringList files;
    AppendDeviceFilesIn(theRoot, files);
    const QFileInfoList folders = QDir(theRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders)
        AppendDeviceFilesIn(folder.absoluteFilePath(), files);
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
            if (canonicalPath.isEmpty() || seen.contains(canonicalPath))
                continue;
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
    if (driveType != DRIVE_REMOVABLE && driveType != DRIVE_FIXED)
        return false;
#endif
    return theVolume.isValid() && theVolume.isReady() && !theVolume.isRoot() &&
           !IsBootMount(theVolume.rootPath()) &&
           !NonInstrumentFileSystems.contains(theVolume.fileSystemType());
}

#ifndef DEVICEFINDER_H
#define DEVICEFINDER_H

#include <QList>
#include <QString>

class QStorageInfo;

// Finds the instrument's settings files on the drives the computer has mounted, for the pilot who
// plugs the instrument in by USB and would otherwise look for its drive in a file dialog.
class DeviceFinder
{
public:
    // A found file with what a list to choose from shows beside it.
    struct DeviceFile {
        QString FilePath;   // absolute
        QString VolumeName; // the label, or the root in native separators
        QString VolumeRoot;
    };

    // The device files in the root and the first level of folders of each place to look: the
    // folders that CELVARI_DEVICE_ROOTS names, else every mounted volume that can be an instrument.
    // Sorted by path; a file reached twice is listed once.
    static QList<DeviceFile> Find();

    // Whether theVolume may be an instrument's storage: mounted, ready, neither the system's root
    // nor its boot volume, and not a kernel or in-memory file system.
    static bool CanBeInstrument(const QStorageInfo &theVolume);
};

#endif // DEVICEFINDER_H

#ifndef CONFIGFILEREADER_H
#define CONFIGFILEREADER_H

#include "fileoutcome.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class ConfigFileScan;

// Reads a configuration file as the load takes it: its bytes as they are now, and the values
// that QSettings reads of those bytes, never what it read of the path before.
class ConfigFileReader
{
    Q_DECLARE_TR_FUNCTIONS(ConfigFileReader)

public:
    // A device's file holds about a kilobyte; a larger file than this is refused unread, so that
    // a stray large file neither blocks the program nor exhausts its memory.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // The bytes of theFileName, and into theVolume, where given, the file system it lies on as
    // Volume names it, from the same look at the file.
    static FileOutcome<QByteArray> ReadBytes(const QString &theFileName,
                                             QString *theVolume = nullptr);
    // The same, with none for a file that does not exist.
    static FileOutcome<std::optional<QByteArray>> ReadBytesIfAny(const QString &theFileName);

    // The file system that theFileName lies on, named alike at each look while it stays there,
    // or a null text when neither the file nor its folder is there. A card's mount folder stays
    // behind when the card is pulled, then on the computer's own disk. The file system is the
    // file's own where the file is there (for a link, the link's), else its folder's: the two
    // differ only for a file mounted on its own or on an overlay that names its files' layers.
    static QString Volume(const QString &theFileName);

    // The value that QSettings reads of the scanned bytes for each of theKeys, in their order,
    // invalid for a key they lack. theFileName holds those bytes.
    static FileOutcome<QVariantList> ReadValues(const QString &theFileName,
                                                const ConfigFileScan &theScan,
                                                const QStringList &theKeys);

    // The text of every key that QSettings reads of theFileName, a name it has not read before.
    static FileOutcome<QMap<QString, QString>> ReadKeyTexts(const QString &theFileName);
};

#endif // CONFIGFILEREADER_H

#include "configfilereader.h"

#include "configfilescan.h"
#include "configvalue.h"
#include "scratchcopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{

// The value that theSettings read for each of theKeys, in their order, invalid for a key they
// lack.
QVariantList ValuesOf(const QSettings &theSettings, const QStringList &theKeys)
{
    QVariantList values;
    values.reserve(theKeys.size());
    for (const QString &key : theKeys) {
        values.append(theSettings.value(key));
    }
    return values;
}

// Whether theValues of the scan's keys hold for every parameter what the lines of the scanned
// bytes state: then they are what QSettings reads of those bytes, whatever it read of the path
// before.
bool ReadsAsLines(const QVariantList &theValues, const ConfigFileScan &theScan)
{
    for (qsizetype index = 0; index < theValues.size(); ++index) {
        const QStringView lineText = theScan.LineText(index);
        const QVariant &value = theValues.at(index);
        if (lineText.isNull() || !value.isValid()) {
            if (!lineText.isNull() || value.isValid()) {
                return false;
            }
            continue;
        }
        if (!theScan.ReadsAsStated(index, value)) {
            return false;
        }
    }
    return true;
}

// The bytes of theFileName up to theLimit, asked for theFirst at first, and the file's size when
// the limit is reached; the system's reason when that fails, or a null text.
QString ReadUpTo(const QString &theFileName, qint64 theFirst, qint64 theLimit,
                 QByteArray &theContent, qint64 &theSize)
{
#ifdef Q_OS_UNIX
    // The system's own calls: QFile asks the system about the opened file twice more, each call
    // as costly as the read itself.
    int handle = -1;
    do {
        handle = ::open(QFile::encodeName(theFileName).constData(), O_RDONLY | O_CLOEXEC);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0) {
        return qt_error_string(errno);
    }
    theContent.resize(theFirst);
    qint64 done = 0;
    ssize_t count = 0;
    // A regular file reads short only at its end: a short read that reaches the size it was
    // asked for less one byte needs no further read to find the end.
    bool isShortAtSize = false;
    do {
        if (done == theContent.size()) {
            theContent.resize(theLimit);
        }
        const qint64 asked = theContent.size() - done;
        count = ::read(handle, theContent.data() + done, size_t(asked));
        done += std::max<ssize_t>(count, 0);
        isShortAtSize = count >= 0 && count < asked && done >= theFirst - 1;
    } while ((count < 0 && errno == EINTR) || (count > 0 && done < theLimit && !isShortAtSize));
    const QString error = count < 0 ? qt_error_string(errno) : QString();
    struct stat status = {};
    theSize = done == theLimit && ::fstat(handle, &status) == 0 ? qint64(status.st_size) : done;
    ::close(handle);
    theContent.resize(done);
    return error;
#else
    QFile file(theFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    theContent = file.read(theFirst);
    if (theContent.size() == theFirst && file.error() == QFileDevice::NoError) {
        theContent += file.read(theLimit - theContent.size());
    }
    theSize = file.size();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
#endif
}

// What one look at a file tells before it is read.
struct FileLook {
    bool Exists = false;
    bool IsFolder = false;
    bool IsFile = false; // a regular file
    qint64 Size = 0;
};

#ifdef Q_OS_UNIX
QString VolumeName(const struct stat &theStatus)
{
    return QString::number(quint64(theStatus.st_dev));
}
#endif

// The look at theFileName, and into theVolume, where given, the file system it lies on.
FileLook LookAt(const QString &theFileName, QString *theVolume)
{
    FileLook look;
#ifdef Q_OS_UNIX
    // The system's own calls, as for the read: QFileInfo's bookkeeping around them costs about
    // as much again. The look at the file itself tells its file system too; a link's target
    // needs a look of its own.
    const QByteArray name = QFile::encodeName(theFileName);
    struct stat status = {};
    if (::lstat(name.constData(), &status) != 0) {
        return look;
    }
    if (theVolume) {
        *theVolume = VolumeName(status);
    }
    if (S_ISLNK(status.st_mode) && ::stat(name.constData(), &status) != 0) {
        return look;
    }
    look = {true, S_ISDIR(status.st_mode), S_ISREG(status.st_mode), qint64(status.st_size)};
#else
    const QFileInfo info(theFileName);
    // isFile() first: its one look at the file also answers exists(), which alone looks again.
    look.IsFile = info.isFile();
    look.Exists = look.IsFile || info.exists();
    look.IsFolder = look.Exists && info.isDir();
    look.Size = look.IsFile ? info.size() : 0;
    if (theVolume) {
        *theVolume = ConfigFileReader::Volume(theFileName);
    }
#endif
    return look;
}

// The bytes of theFileName, or none when it is missing and mayBeMissing.
FileOutcome<std::optional<QByteArray>> Read(const QString &theFileName, bool mayBeMissing,
                                            QString *theVolume = nullptr)
{
    const FileLook look = LookAt(theFileName, theVolume);
    if (!look.Exists) {
        // The system's names that are no UTF-8 text reach the program with their bytes replaced.
        if (theFileName.contains(QChar::ReplacementCharacter)) {
            return FileFailure(
                ConfigFileReader::tr("The file name is not valid UTF-8 text, so the file cannot "
                                     "be found under it; rename the file."));
        }
        if (mayBeMissing && !theFileName.isEmpty()) {
            return std::optional<QByteArray>();
        }
        return FileFailure(ConfigFileReader::tr("The file does not exist."));
    }
    if (look.IsFolder) {
        return FileFailure(ConfigFileReader::tr("The path is a folder, not a file."));
    }
    if (!look.IsFile) {
        return FileFailure(ConfigFileReader::tr("The path is not a regular file."));
    }
    const auto tooLarge = [](qint64 theSize) {
        return FileFailure(
            ConfigFileReader::tr(
                "The file is %1 bytes long, far more than any settings file of the instrument "
                "(at most %2 MiB are read); it was not read.")
                .arg(theSize)
                .arg(ConfigFileReader::MaxFileSize / (1024 * 1024)));
    };
    if (look.Size > ConfigFileReader::MaxFileSize) {
        return tooLarge(look.Size);
    }
    // One byte more than its size tells a file that grew since it was looked at; it is read on
    // up to one byte beyond the limit.
    QByteArray content;
    qint64 size = 0;
    const QString error =
        ReadUpTo(theFileName, look.Size + 1, ConfigFileReader::MaxFileSize + 1, content, size);
    if (!error.isNull()) {
        return FileFailure::NotRead(error);
    }
    if (content.size() > ConfigFileReader::MaxFileSize) {
        return tooLarge(size);
    }
    return std::optional(content);
}

} // namespace

FileOutcome<QByteArray> ConfigFileReader::ReadBytes(const QString &theFileName, QString *theVolume)
{
    FileOutcome<std::optional<QByteArray>> read = Read(theFileName, false, theVolume);
    if (!read) {
        return read.Failure();
    }
    return std::move(**read);
}

FileOutcome<std::optional<QByteArray>> ConfigFileReader::ReadBytesIfAny(const QString &theFileName)
{
    return Read(theFileName, true);
}

QString ConfigFileReader::Volume(const QString &theFileName)
{
#ifdef Q_OS_UNIX
    // The device number names the file system in one look; QStorageInfo reads the whole mount
    // table.
    struct stat status = {};
    if (::lstat(QFile::encodeName(theFileName).constData(), &status) == 0 ||
        ::stat(QFile::encodeName(QFileInfo(theFileName).absolutePath()).constData(), &status) ==
            0) {
        return VolumeName(status);
    }
    return QString();
#else
    const QStorageInfo volume(QFileInfo(theFileName).absolutePath());
    return volume.isValid()
               ? volume.rootPath() + QLatin1Char('\n') + QString::fromLocal8Bit(volume.device())
               : QString();
#endif
}

FileOutcome<QVariantList> ConfigFileReader::ReadValues(const QString &theFileName,
                                                       const ConfigFileScan &theScan,
                                                       const QStringList &theKeys)
{
    // QSettings reads the file itself where what it read can be checked against the bytes of its
    // lines: it may answer from what it read of the path before. Else it reads a copy of the
    // bytes under a name it has never seen.
    if (!theScan.IsWindows1252()) {
        const QSettings settings(theFileName, QSettings::IniFormat);
        QVariantList values = ValuesOf(settings, theKeys);
        if (settings.status() != QSettings::AccessError && ReadsAsLines(values, theScan)) {
            return values;
        }
    }
    const ScratchCopy copy(theScan.ContentForReading());
    if (!copy.Outcome()) {
        return copy.Outcome().Failure();
    }
    const QSettings settings(copy.FileName(), QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError) {
        return FileFailure(tr("The file cannot be read."));
    }
    return ValuesOf(settings, theKeys);
}

FileOutcome<QMap<QString, QString>> ConfigFileReader::ReadKeyTexts(const QString &theFileName)
{
    const QSettings settings(theFileName, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError) {
        return FileFailure(tr("The file cannot be read."));
    }
    QMap<QString, QString> texts;
    for (const QString &key : settings.allKeys()) {
        texts.insert(key, ConfigValue::TextOf(settings.value(key)));
    }
    return texts;
}

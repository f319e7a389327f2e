#include "configfile.h"

#include "celvariconfig.h"
#include "configfilescan.h"
#include "confignotice.h"
#include "filelock.h"
#include "saveleftovers.h"
#include "scratchcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStorageInfo>
#include <QStringTokenizer>

#include <algorithm>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h> // Windows.h without its min and max macros
#endif

namespace
{

// The system's words for a failure end one of our sentences, which brings its own period;
// Windows' words end with one already.
QString SystemReason(const QString &theReason)
{
    return theReason.endsWith(QLatin1Char('.')) ? theReason.chopped(1) : theReason;
}

bool IsAdmitted(const ConfigValue *theParameter, bool withExpert)
{
    return withExpert || !theParameter->IsExpert();
}

QMap<QString, QString> KeyTexts(const QSettings &theSettings)
{
    QMap<QString, QString> texts;
    for (const QString &key : theSettings.allKeys()) {
        if (!key.isEmpty()) { // a line "=value" has a key that QSettings cannot read
            texts.insert(key, ConfigValue::TextOf(theSettings.value(key)));
        }
    }
    return texts;
}

QMap<QString, QString> KeyTexts(const QByteArray &theContent, const QStringList &theParameterKeys)
{
    const ScratchCopy copy(ConfigFileScan(theContent, theParameterKeys).ContentForReading());
    return KeyTexts(QSettings(copy.FileName(), QSettings::IniFormat));
}

QList<ConfigChange> Differences(const QMap<QString, QString> &theBefore,
                                const QMap<QString, QString> &theAfter)
{
    QStringList keys = theBefore.keys() + theAfter.keys();
    keys.sort();
    keys.removeDuplicates();
    QList<ConfigChange> changes;
    for (const QString &key : std::as_const(keys)) {
        const auto before = theBefore.constFind(key);
        const auto after = theAfter.constFind(key);
        const bool isInBefore = before != theBefore.cend();
        const bool isInAfter = after != theAfter.cend();
        if (isInBefore != isInAfter || (isInBefore && *before != *after)) {
            changes.append({key, isInBefore ? *before : QString(), isInAfter ? *after : QString()});
        }
    }
    return changes;
}

// The lines of theOldLines that the new content does not hold as they stand, except those of
// keys whose values change: those the value changes show.
QStringList RewrittenLines(const QStringList &theOldLines, const QByteArray &theNewContent,
                           const QList<ConfigChange> &theChanges)
{
    QHash<QString, int> newLines;
    for (QString line : QString::fromUtf8(theNewContent).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        ++newLines[line];
    }
    QSet<QString> changedKeys;
    for (const ConfigChange &change : theChanges) {
        changedKeys.insert(change.Key);
    }
    QStringList rewritten;
    QSet<QString> seenKeys;
    QString section;
    for (const QString &line : theOldLines) {
        const QString trimmed = ConfigFileScan::Trimmed(line);
        const bool isSection = trimmed.startsWith(QLatin1Char('['));
        if (isSection) {
            section = ConfigFileScan::SectionName(trimmed);
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key =
            equals < 0 ? QString() : ConfigFileScan::Trimmed(line.left(equals), true);
        const QString fullKey =
            section.isEmpty() || section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0
                ? key
                : section + QLatin1Char('/') + key;
        if (trimmed.isEmpty() || (newLines.value(line) > 0 && !seenKeys.contains(fullKey))) {
            --newLines[line];
        } else if (trimmed.startsWith(QLatin1Char(';'))) {
            rewritten.append(ConfigNotice::DroppedCommentLine(line));
        } else if (isSection) {
            rewritten.append(ConfigNotice::RewrittenLine(line));
        } else if (equals < 0 || seenKeys.contains(fullKey)) {
            rewritten.append(ConfigNotice::DroppedLine(line));
        } else if (!changedKeys.contains(fullKey)) {
            rewritten.append(ConfigNotice::RewrittenLine(line));
        }
        if (!key.isEmpty()) {
            seenKeys.insert(fullKey);
        }
    }
    return rewritten;
}

// The text of a line's value without the double quotes around all of it.
QStringView Unquoted(QStringView theLineText)
{
    if (theLineText.size() >= 2 && theLineText.startsWith(QLatin1Char('"')) &&
        theLineText.endsWith(QLatin1Char('"'))) {
        return theLineText.sliced(1, theLineText.size() - 2);
    }
    return theLineText;
}

// The value text that QSettings writes for each text, to compare with the lines of a file.
QMap<QString, QString> WrittenTexts(const QMap<QString, QString> &theTexts)
{
    const ScratchCopy copy{QByteArray()};
    {
        QSettings settings(copy.FileName(), QSettings::IniFormat);
        settings.setAtomicSyncRequired(false);
        for (auto entry = theTexts.cbegin(); entry != theTexts.cend(); ++entry) {
            settings.setValue(entry.key(), entry.value());
        }
    }
    QFile file(copy.FileName());
    QMap<QString, QString> written;
    if (file.open(QIODevice::ReadOnly)) {
        const QStringList keys = theTexts.keys();
        const ConfigFileScan scan(file.readAll(), keys);
        for (const QString &key : keys) {
            written.insert(key, scan.LineText(key));
        }
    }
    return written;
}

// QSettings' own form of a key: no slash at either end, none doubled.
bool IsNormalForm(const QString &theKey)
{
    return !theKey.startsWith(QLatin1Char('/')) && !theKey.endsWith(QLatin1Char('/')) &&
           !theKey.contains(QLatin1String("//"));
}

QString NormalForm(const QString &theKey)
{
    return theKey.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// A key such as "/QNH_Pa" or "QNH_Pa/" (from a line "[]" or "/QNH_Pa=") is no parameter's key
// when read, but QSettings writes it as QNH_Pa: the next load would find a value that the
// parameter never held.
bool HidesParameter(const QStringList &theKeys, const QSet<QString> &theParameterKeys)
{
    return std::any_of(
        theKeys.cbegin(), theKeys.cend(), [&theParameterKeys](const QString &theKey) {
            return !IsNormalForm(theKey) && theParameterKeys.contains(NormalForm(theKey));
        });
}

// QSettings can neither read nor remove a key that is not in its normal form, so all keys are
// set anew in that form, each with the value of its namesake in normal form; a key without one
// is dropped, as is the empty key.
void NormalizeKeys(QSettings &theSettings, const QStringList &theKeys)
{
    QVariantMap values;
    for (const QString &key : theKeys) {
        if (!key.isEmpty() && IsNormalForm(key)) {
            values.insert(key, theSettings.value(key));
        }
    }
    theSettings.clear();
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry) {
        theSettings.setValue(entry.key(), entry.value());
    }
}

// The texts of theKeys that the settings hold.
QMap<QString, QString> KeyTexts(const QSettings &theSettings, const QStringList &theKeys)
{
    QMap<QString, QString> texts;
    for (const QString &key : theKeys) {
        if (theSettings.contains(key)) {
            texts.insert(key, ConfigValue::TextOf(theSettings.value(key)));
        }
    }
    return texts;
}

// Qt takes a write that the system cut short at the end for a whole one. The system does so only
// where a file meets the process's size limit or fills its disk, so only then need a copy be read
// back.
bool MayBeCutShort(const QString &theFileName)
{
    const QFileInfo file(theFileName);
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        quint64(file.size()) >= quint64(limit.rlim_cur)) {
        return true;
    }
#endif
    const QStorageInfo volume(file.absolutePath());
    return !volume.isValid() || volume.bytesAvailable() < std::max(volume.blockSize(), 4096);
}

// QSettings takes a write that the system cut short (a full disk, a size limit) for a whole one;
// what it loses is the end of the file. So its copy must end with a whole line and read back,
// under a name QSettings has not seen, with as many keys as it was given and the parameters'
// texts. (Key names alone do not tell: QSettings writes some foreign names in another form.)
bool IsWholeCopy(const QByteArray &theContent, QStringList theKeys,
                 const QMap<QString, QString> &theParameterTexts)
{
    if (!theContent.isEmpty() && !theContent.endsWith('\n')) {
        return false;
    }
    const ScratchCopy copy(theContent);
    if (!copy.Error().isNull()) {
        return false;
    }
    const QSettings reread(copy.FileName(), QSettings::IniFormat);
    QStringList readKeys = reread.allKeys();
    // Keys such as "/Note" read back in their normal form; an empty key ("Sec/") not at all.
    for (QStringList *keys : {&theKeys, &readKeys}) {
        keys->removeIf([](const QString &theKey) {
            return theKey.isEmpty() || theKey.endsWith(QLatin1Char('/'));
        });
        std::transform(keys->begin(), keys->end(), keys->begin(), NormalForm);
        keys->removeDuplicates();
    }
    return readKeys.size() >= theKeys.size() &&
           KeyTexts(reread, theParameterTexts.keys()) == theParameterTexts;
}

// The file system that theFileName's folder lies on, or a null text when the folder is gone. A
// card's mount folder stays behind when the card is pulled, then on the computer's own disk.
QString FolderVolume(const QString &theFileName)
{
    const QString folder = QFileInfo(theFileName).absolutePath();
#ifdef Q_OS_UNIX
    // Every Open asks this: the folder's device number names its file system at the cost of
    // one stat, where QStorageInfo reads the whole mount table.
    struct stat status = {};
    return ::stat(QFile::encodeName(folder).constData(), &status) == 0
               ? QString::number(quint64(status.st_dev))
               : QString();
#else
    const QStorageInfo volume(folder);
    return volume.isValid()
               ? volume.rootPath() + QLatin1Char('\n') + QString::fromLocal8Bit(volume.device())
               : QString();
#endif
}

#ifdef Q_OS_UNIX
// Whether this process may give a new file the owner and group of theStatus: only root may give
// a file away, and an ordinary user only a group of their own.
bool MayKeepOwner(const struct stat &theStatus)
{
    if (geteuid() == 0) {
        return true;
    }
    if (theStatus.st_uid != geteuid()) {
        return false;
    }
    QVector<gid_t> groups(std::max(getgroups(0, nullptr), 0));
    groups.resize(std::max(getgroups(int(groups.size()), groups.data()), 0));
    return theStatus.st_gid == getegid() || groups.contains(theStatus.st_gid);
}

// QSaveFile's new file belongs to whoever saves: it gets the old file's owner, group and mode as
// far as the system allows. A change of owner clears the set-user and set-group bits, so the
// mode comes last.
void KeepOwner(int theHandle, const struct stat &theStatus)
{
    if (fchown(theHandle, theStatus.st_uid, theStatus.st_gid) != 0) {
        (void)!fchown(theHandle, uid_t(-1), theStatus.st_gid);
    }
    (void)!fchmod(theHandle, theStatus.st_mode & 07777);
}
#endif

// A save is on the card only once the folder's new entry is: a card pulled right after the
// rename may still hold the old file. Why that failed, or a null text.
QString FlushFolder(const QString &theFileName)
{
#ifdef Q_OS_WIN
    // Windows flushes no folder by handle; flushing the renamed file writes its entry through.
    const HANDLE file = CreateFileW(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(theFileName).utf16()),
        GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool isFlushed = file != INVALID_HANDLE_VALUE && FlushFileBuffers(file);
    const QString error = isFlushed ? QString() : qt_error_string(int(GetLastError()));
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    return error;
#else
    const int folder = ::open(QFile::encodeName(QFileInfo(theFileName).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0) {
        const QString error = qt_error_string(errno);
        if (folder >= 0) {
            ::close(folder);
        }
        return error;
    }
    ::close(folder);
    return QString();
#endif
}

// Whether theValue is how QSettings reads theLineText in the common forms: plain, a list of plain
// elements, or wholly quoted; false for the forms left to QSettings alone (escapes, comments, "@"
// forms, inner quotes).
bool ReadsPlainly(QStringView theLineText, const QVariant &theValue)
{
    qsizetype quotes = 0;
    bool hasComma = false;
    for (const QChar character : theLineText) {
        if (character == QLatin1Char('\\') || character == QLatin1Char(';') ||
            character == QLatin1Char('@')) {
            return false;
        }
        quotes += character == QLatin1Char('"');
        hasComma |= character == QLatin1Char(',');
    }
    if (quotes == 0 && hasComma) {
        if (theValue.typeId() != QMetaType::QStringList) {
            return false;
        }
        const QStringList elements = theValue.toStringList();
        qsizetype index = 0;
        for (const QStringView element : QStringTokenizer(theLineText, QLatin1Char(','))) {
            if (index == elements.size() ||
                elements.at(index++) != ConfigFileScan::TrimmedView(element)) {
                return false;
            }
        }
        return index == elements.size();
    }
    const bool isWhollyQuoted = quotes == 2 && theLineText.startsWith(QLatin1Char('"')) &&
                                theLineText.endsWith(QLatin1Char('"'));
    return (quotes == 0 || isWhollyQuoted) && theValue.typeId() == QMetaType::QString &&
           theValue.toString() == Unquoted(theLineText);
}

// The value that theSettings read for each of theKeys, in their order, invalid for a key they
// lack.
QVariantList ReadValues(const QSettings &theSettings, const QStringList &theKeys)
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
        if (!ReadsPlainly(lineText, value)) {
            return false;
        }
    }
    return true;
}

// The value text that QSettings writes for theText where no character needs an escape: the text
// itself, in double quotes where a separator or a blank at either end needs them.
std::optional<QString> PlainWrittenText(const QString &theText)
{
    const bool needsEscape =
        theText.startsWith(QLatin1Char('@')) ||
        std::any_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
            return theCharacter == QLatin1Char('"') || theCharacter == QLatin1Char('\\') ||
                   theCharacter.unicode() < 0x20 || theCharacter.unicode() == 0x7F;
        });
    if (needsEscape) {
        return std::nullopt;
    }
    const bool needsQuotes =
        theText.startsWith(QLatin1Char(' ')) || theText.endsWith(QLatin1Char(' ')) ||
        std::any_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
            return theCharacter == QLatin1Char(',') || theCharacter == QLatin1Char(';') ||
                   theCharacter == QLatin1Char('=');
        });
    return needsQuotes ? QLatin1Char('"') + theText + QLatin1Char('"') : theText;
}

// The bytes of theFileName up to theLimit, asked for theFirst at first, and the file's size when
// the limit is reached; the system's reason when that fails, or a null text.
QString ReadBytes(const QString &theFileName, qint64 theFirst, qint64 theLimit,
                  QByteArray &theContent, qint64 &theSize)
{
#ifdef Q_OS_UNIX
    // Every Open reads the file: the system's own calls, since QFile asks the system about the
    // opened file twice more, each call as costly as the read itself.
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
    do {
        if (done == theContent.size()) {
            theContent.resize(theLimit);
        }
        count = ::read(handle, theContent.data() + done, size_t(theContent.size() - done));
        done += std::max<ssize_t>(count, 0);
    } while ((count < 0 && errno == EINTR) || (count > 0 && done < theLimit));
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

// QSaveFile names its temporary file after the file, with a dot and six letters.
constexpr int SaveFileSuffixLength = 7;

// The longest name of a file in theFolder, in bytes.
qint64 MaxNameLength(const QString &theFolder)
{
#ifdef Q_OS_UNIX
    const long length = pathconf(QFile::encodeName(theFolder).constData(), _PC_NAME_MAX);
    if (length > 0) {
        return length;
    }
#else
    Q_UNUSED(theFolder);
#endif
    return 255; // NTFS, FAT's long names and the common Unix file systems
}

} // namespace

ConfigFile::ConfigFile(const CelvariConfig &theConfig) : myConfig(theConfig) {}

QString ConfigFile::ReadFile(const QString &theFileName, bool mayBeMissing, QByteArray &theContent)
{
    theContent.clear();
    const QFileInfo info(theFileName);
    // isFile() first: its one look at the file also answers exists(), which alone looks again.
    const bool isFile = info.isFile();
    if (!isFile && !info.exists()) {
        // The system's names that are no UTF-8 text reach the program with their bytes replaced.
        if (theFileName.contains(QChar::ReplacementCharacter)) {
            return tr("The file name is not valid UTF-8 text, so the file cannot be found under "
                      "it; rename the file.");
        }
        return mayBeMissing && !theFileName.isEmpty() ? QString() : tr("The file does not exist.");
    }
    if (info.isDir()) {
        return tr("The path is a folder, not a file.");
    }
    if (!isFile) {
        return tr("The path is not a regular file.");
    }
    const auto tooLarge = [](qint64 theSize) {
        return tr("The file is %1 bytes long, far more than any settings file of the instrument "
                  "(at most %2 MiB are read); it was not read.")
            .arg(theSize)
            .arg(MaxFileSize / (1024 * 1024));
    };
    if (info.size() > MaxFileSize) {
        return tooLarge(info.size());
    }
    // One byte more than its size tells a file that grew since it was looked at; it is read on
    // up to one byte beyond the limit.
    qint64 size = 0;
    const QString error =
        ReadBytes(theFileName, info.size() + 1, MaxFileSize + 1, theContent, size);
    if (!error.isNull()) {
        theContent.clear();
        return tr("The file cannot be read: %1.").arg(SystemReason(error));
    }
    if (theContent.size() > MaxFileSize) {
        theContent.clear();
        return tooLarge(size);
    }
    return QString();
}

// Root passes every permission check of the system, so the owner's write bit is looked at here.
QString ConfigFile::WriteProblem(const QString &theFileName)
{
    const QFileInfo info(theFileName);
    if (theFileName.isEmpty()) {
        return tr("The file does not exist.");
    }
    if (!info.absoluteDir().exists()) {
        return tr("The folder of the file is gone; the device may have been removed. "
                  "Nothing was written.");
    }
    if (!info.exists()) {
        return QString();
    }
    if (info.isDir()) {
        return tr("The path is a folder, not a file.");
    }
    if (!info.isFile()) {
        return tr("The path is not a regular file.");
    }
    if (!info.permissions().testFlag(QFileDevice::WriteOwner)) {
        return tr("The file is read-only.");
    }
    if (QFile::encodeName(info.fileName()).size() + SaveFileSuffixLength >
        MaxNameLength(info.absolutePath())) {
        return tr("The file could not be written: %1. A save writes a temporary file beside it "
                  "whose name is %2 bytes longer; give the file a shorter name.")
            .arg(qt_error_string(ENAMETOOLONG))
            .arg(SaveFileSuffixLength);
    }
#ifdef Q_OS_UNIX
    // Asks what an open for writing would, without opening the device's file before the commit.
    if (::access(QFile::encodeName(theFileName).constData(), W_OK) != 0) {
        return tr("The file could not be written: %1.").arg(qt_error_string(errno));
    }
#endif
    return QString();
}

bool ConfigFile::IsLoadedFile(const QString &theFileName) const
{
    return !myFileName.isEmpty() && QFileInfo(theFileName).absoluteFilePath() == myFileName;
}

void ConfigFile::Remember(const QString &theFileName, const QByteArray &theContent)
{
    myFileContent = theContent;
    myFileName = QFileInfo(theFileName).absoluteFilePath();
    myFolderVolume = FolderVolume(theFileName);
}

bool ConfigFile::Load(const QString &theFileName, bool withExpert, LoadBase theBase)
{
#ifdef Q_OS_WIN
    // Windows refuses to replace a file that another process holds open, and keeps the new file
    // closed to others for a moment after the rename: so this program's reads wait for its saves
    // and keep out of them. (Elsewhere a read takes no lock: it writes nothing.) A read is sound
    // without the lock; one not taken costs only that.
    const FileLock lock(theFileName);
#endif
    QByteArray content;
    myErrorString = ReadFile(theFileName, false, content);
    if (!myErrorString.isNull()) {
        return false;
    }
    const QStringList &keys = myConfig.ParameterKeys();
    const ConfigFileScan scan(content, keys);
    myErrorString = scan.Problem();
    if (!myErrorString.isNull()) {
        return false;
    }
    // QSettings reads the file itself where what it read can be checked against the bytes of its
    // lines: it may answer from what it read of the path before. Else it reads a copy of the
    // bytes under a name it has never seen.
    std::optional<QVariantList> values;
    if (!scan.IsWindows1252()) {
        const QSettings settings(theFileName, QSettings::IniFormat);
        values = ReadValues(settings, keys);
        if (settings.status() == QSettings::AccessError || !ReadsAsLines(*values, scan)) {
            values.reset();
        }
    }
    if (!values) {
        const ScratchCopy copy(scan.ContentForReading());
        if (!copy.Error().isNull()) {
            myErrorString = tr("The file cannot be read: %1.").arg(SystemReason(copy.Error()));
            return false;
        }
        const QSettings settings(copy.FileName(), QSettings::IniFormat);
        if (settings.status() == QSettings::AccessError) {
            myErrorString = tr("The file cannot be read.");
            return false;
        }
        values = ReadValues(settings, keys);
    }
    const QVector<ConfigValue *> &parameters = myConfig.Parameters();
    myLoadedText = scan.Text();
    myLineTexts.fill(QStringView(), parameters.size());
    myLoadRemarks.clear();
    myNoNumberKeys.clear();
    for (const qsizetype index : myConfig.UnitsFirst()) {
        ConfigValue *parameter = parameters.at(index);
        const QString &key = keys.at(index);
        const QVariant &value = values->at(index);
        if (!IsAdmitted(parameter, withExpert)) {
            continue;
        }
        const QStringView lineText = scan.LineText(index);
        const bool isTaken = value.isValid() && parameter->LoadFromSettings(value, lineText);
        // The device takes its default for a key the file lacks or states no number for.
        if (!isTaken && theBase == OntoDefaults) {
            parameter->ResetToDefault();
        }
        if (!value.isValid()) {
            continue;
        }
        if (!isTaken) {
            myLoadRemarks.append(
                ConfigNotice::NoNumberLine(key, lineText.toString(), parameter->GetFileText()));
            myNoNumberKeys.append(key);
            continue;
        }
        myLineTexts[index] = lineText;
        if (scan.IsWindows1252() &&
            std::any_of(lineText.cbegin(), lineText.cend(),
                        [](QChar theCharacter) { return theCharacter.unicode() > 0x7F; })) {
            myLoadRemarks.append(ConfigNotice::Windows1252Line(key));
        }
    }
    myLoadRemarks += scan.Remarks();
    Remember(theFileName, content);
    myTrialSave.reset();
    return true;
}

bool ConfigFile::Save(const QString &theFileName, bool withExpert,
                      const SavePreview *theAgreedPreview)
{
    myWasChangedBeforeSave = false;
    const auto refuseAsChanged = [this] {
        myWasChangedBeforeSave = true;
        myErrorString = tr("Another program changed or deleted the file since it was read. "
                           "Nothing was written.");
    };
    const FileLock lock(theFileName);
    myErrorString = lock.Error();
    // A save cleans up after a killed one: it writes in the folder anyway, and Open only reads.
    if (myErrorString.isNull()) {
        SaveLeftovers::Remove(theFileName);
    }
    const bool isLoadedFile = IsLoadedFile(theFileName);
    if (myErrorString.isNull() && isLoadedFile && FolderVolume(theFileName) != myFolderVolume) {
        myErrorString = tr("The file is no longer there; the instrument may have been removed. "
                           "Nothing was written: Save As keeps your changes in another file.");
    }
    // An unreadable file would be rewritten without the keys of other programs; a file that
    // can be written but not read is named as unreadable.
    QByteArray content;
    if (myErrorString.isNull()) {
        myErrorString = ReadFile(theFileName, true, content);
    }
    if (myErrorString.isNull()) {
        myErrorString = WriteProblem(theFileName);
    }
    if (!myErrorString.isNull()) {
        return false;
    }
    const std::optional<QByteArray> current =
        QFileInfo::exists(theFileName) ? std::optional(content) : std::nullopt;
    const bool isAsExpected = theAgreedPreview ? theAgreedPreview->FileContent == current
                                               : !isLoadedFile || current == myFileContent;
    const TrialSave *trial =
        isAsExpected ? SaveOnCopy(current.value_or(myFileContent.value_or(QByteArray())),
                                  withExpert, myErrorString)
                     : nullptr;
    if (!isAsExpected) {
        refuseAsChanged();
    }
    if (!trial) {
        return false;
    }
#ifdef Q_OS_UNIX
    struct stat status = {};
    const bool keepsOwner =
        current && ::stat(QFile::encodeName(theFileName).constData(), &status) == 0;
#endif
    QSaveFile file(theFileName);
    // Unbuffered, so that a failed write names the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        myErrorString =
            tr("The file could not be written: %1.").arg(SystemReason(file.errorString()));
        return false;
    }
#ifdef Q_OS_UNIX
    if (keepsOwner) {
        KeepOwner(file.handle(), status);
    }
#endif
    if (!ScratchCopy::WriteAll(file, trial->SavedContent)) {
        myErrorString =
            tr("The file could not be written: %1.").arg(SystemReason(file.errorString()));
        return false;
    }
    // The work above takes time: what another program wrote meanwhile must not be lost.
    QByteArray again;
    const QString readError = ReadFile(theFileName, true, again);
    if (!readError.isNull() || QFileInfo::exists(theFileName) != current.has_value() ||
        (current && again != *current)) {
        file.cancelWriting();
        refuseAsChanged();
        return false;
    }
    if (!file.commit()) {
        myErrorString =
            tr("The file could not be written: %1.").arg(SystemReason(file.errorString()));
        return false;
    }
    Remember(theFileName, trial->SavedContent);
    myErrorString = FlushFolder(theFileName);
    if (!myErrorString.isNull()) {
        myErrorString =
            tr("The file may not have reached the storage: %1.").arg(SystemReason(myErrorString));
        return false;
    }
    return true;
}

QString ConfigFile::ErrorString() const
{
    return myErrorString;
}

QList<ConfigChange> ConfigFile::AdjustedValues(bool withExpert) const
{
    const QVector<ConfigValue *> &parameters = myConfig.Parameters();
    QMap<QString, QString> escapedTexts; // their written form is left to QSettings
    for (qsizetype index = 0; index < myLineTexts.size(); ++index) {
        const ConfigValue *parameter = parameters.at(index);
        if (parameter->GetType() == ConfigValue::TypeString && !myLineTexts.at(index).isNull() &&
            !PlainWrittenText(parameter->GetValueString())) {
            escapedTexts.insert(parameter->GetKey(), parameter->GetValueString());
        }
    }
    const QMap<QString, QString> escapedWritten =
        escapedTexts.isEmpty() ? escapedTexts : WrittenTexts(escapedTexts);
    QList<ConfigChange> adjusted;
    for (qsizetype index = 0; index < myLineTexts.size(); ++index) {
        const ConfigValue *parameter = parameters.at(index);
        const QString key = parameter->GetKey();
        const QStringView lineText = myLineTexts.at(index);
        if (!IsAdmitted(parameter, withExpert) || lineText.isNull()) {
            continue;
        }
        const auto isWritten = [&escapedWritten, &key, parameter](QStringView theLineText) {
            const QString written =
                PlainWrittenText(parameter->GetValueString()).value_or(escapedWritten.value(key));
            return theLineText == written || Unquoted(theLineText) == Unquoted(written);
        };
        const bool isHeld = parameter->GetType() == ConfigValue::TypeString
                                ? isWritten(lineText)
                                : parameter->HoldsFileText(Unquoted(lineText));
        if (!isHeld) {
            adjusted.append({key, lineText.toString(), parameter->GetFileText()});
        }
    }
    return adjusted;
}

QStringList ConfigFile::LoadNoticeLines(bool withExpert) const
{
    return ConfigNotice::ChangeLines(AdjustedValues(withExpert)) + myLoadRemarks;
}

QStringList ConfigFile::LoadNoticeKeys(bool withExpert) const
{
    QStringList keys = myNoNumberKeys;
    for (const ConfigChange &change : AdjustedValues(withExpert)) {
        keys.append(change.Key);
    }
    return keys;
}

std::optional<SavePreview> ConfigFile::PreviewSave(const QString &theFileName,
                                                   bool withExpert) const
{
    const bool isLoadedFile = IsLoadedFile(theFileName);
    if (isLoadedFile && FolderVolume(theFileName) != myFolderVolume) {
        return std::nullopt; // the save refuses
    }
    QByteArray content;
#ifdef Q_OS_WIN
    const FileLock lock(theFileName); // as in Load
#endif
    QString error = ReadFile(theFileName, true, content);
    const std::optional<QByteArray> current =
        QFileInfo::exists(theFileName) ? std::optional(content) : std::nullopt;
    const QByteArray base = current.value_or(myFileContent.value_or(QByteArray()));
    const TrialSave *trial = error.isNull() ? SaveOnCopy(base, withExpert, error) : nullptr;
    if (!trial) {
        return std::nullopt;
    }
    SavePreview preview;
    preview.FileContent = current;
    preview.Changes = Differences(trial->Before, trial->After);
    preview.RewrittenLines = RewrittenLines(trial->Lines, trial->SavedContent, preview.Changes);
    // The file's text as a whole: what no line of it shows.
    const QByteArray byteOrderMark("\xEF\xBB\xBF");
    if (base.contains('\r') && !trial->SavedContent.contains('\r')) {
        preview.RewrittenLines.prepend(ConfigNotice::RewrittenLineEndsLine());
    }
    if (base.startsWith(byteOrderMark) && !trial->SavedContent.startsWith(byteOrderMark)) {
        preview.RewrittenLines.prepend(ConfigNotice::DroppedByteOrderMarkLine());
    }
    if (trial->IsWindows1252) {
        preview.RewrittenLines.prepend(ConfigNotice::Windows1252SaveLine());
    }
    // What the file held when it was loaded says nothing about another file.
    preview.IsChangedOutside = isLoadedFile && myFileContent && current != myFileContent;
    preview.IsDeleted = preview.IsChangedOutside && !current;
    if (preview.IsChangedOutside && current) {
        preview.OutsideChanges = Differences(KeyTexts(*myFileContent, myConfig.ParameterKeys()),
                                             KeyTexts(*current, myConfig.ParameterKeys()));
    }
#ifdef Q_OS_UNIX
    struct stat status = {};
    if (current && ::stat(QFile::encodeName(theFileName).constData(), &status) == 0 &&
        !MayKeepOwner(status)) {
        const QFileInfo info(theFileName);
        preview.OwnerChange = tr("The file belongs to %1 (group %2); after this save it "
                                 "belongs to you.")
                                  .arg(info.owner(), info.group());
    }
#endif
    return preview;
}

// The real save, run on a copy of theContent; the last one is kept, so that the save after its
// question does not do the work again.
const ConfigFile::TrialSave *ConfigFile::SaveOnCopy(const QByteArray &theContent, bool withExpert,
                                                    QString &theError) const
{
    const QStringList values = myConfig.Values();
    if (myTrialSave && myTrialSave->Content == theContent && myTrialSave->Values == values &&
        myTrialSave->WithExpert == withExpert) {
        return &*myTrialSave;
    }
    const ConfigFileScan scan(theContent, myConfig.ParameterKeys());
    if (!scan.Problem().isNull()) { // another program has changed the file since it was loaded
        theError = scan.Problem();
        return nullptr;
    }
    const ScratchCopy copy(scan.ContentForReading());
    if (!copy.Error().isNull()) {
        theError = tr("The file could not be written: %1.").arg(SystemReason(copy.Error()));
        return nullptr;
    }
    TrialSave trial{theContent, values, withExpert, {}, scan.Lines(), scan.IsWindows1252(), {}, {}};
    QSettings settings(copy.FileName(), QSettings::IniFormat);
    // The copy lies off the device and is checked below: it needs no atomic write.
    settings.setAtomicSyncRequired(false);
    const QStringList parameterKeys = myConfig.ParameterKeys();
    const QStringList keys = scan.HasKeysInOtherForms() ? settings.allKeys() : QStringList();
    // Other keys change only when keys are put in their normal form: only then are all
    // compared.
    const bool isNormalizing =
        HidesParameter(keys, QSet<QString>(parameterKeys.cbegin(), parameterKeys.cend()));
    trial.Before = isNormalizing ? KeyTexts(settings) : KeyTexts(settings, parameterKeys);
    if (isNormalizing) {
        NormalizeKeys(settings, keys);
    }
    for (const ConfigValue *parameter : myConfig.Parameters()) {
        if (IsAdmitted(parameter, withExpert)) {
            parameter->SaveToSettings(&settings);
        }
    }
    trial.After = isNormalizing ? KeyTexts(settings) : KeyTexts(settings, parameterKeys);
    settings.sync();
    // status() keeps only its first error, so after a parse error it cannot tell a failed
    // write; what the copy holds is read below in any case.
    if (settings.status() == QSettings::AccessError) {
        theError = tr("The file could not be written.");
        return nullptr;
    }
    QFile saved(copy.FileName());
    if (!saved.open(QIODevice::ReadOnly)) {
        theError = tr("The file could not be written: %1.").arg(SystemReason(saved.errorString()));
        return nullptr;
    }
    trial.SavedContent = saved.readAll();
    if (MayBeCutShort(copy.FileName()) &&
        !IsWholeCopy(trial.SavedContent, settings.allKeys(), KeyTexts(settings, parameterKeys))) {
        theError = tr("The file could not be written: the temporary copy is incomplete "
                      "(is the disk full?).");
        return nullptr;
    }
    myTrialSave = trial;
    return &*myTrialSave;
}
